// The selected code in every form people look a code up in, below the
// list's rows: its command in hex and decimal, bit-reversed and
// complemented, its device, its frame as Pronto words and its 32-bit word
// in the three orders. Each form is a field of its own, to be copied.
#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "frames/frame.hpp"

class QLabel;
class QLineEdit;

namespace irurc {

class CodeFormsPane final : public QWidget {
    Q_OBJECT
public:
    explicit CodeFormsPane(QWidget* parent = nullptr);

    // The forms of a decoding; none: every field empty.
    void showCode(const std::optional<frames::Decoding>& decoding);

    QLineEdit* CommandHex;
    QLineEdit* CommandDec;
    QLineEdit* ReversedHex;
    QLineEdit* ReversedDec;
    QLineEdit* ComplementHex;
    QLineEdit* ComplementDec;
    QLineEdit* DeviceText;
    std::array<QLineEdit*, 3> Words;  // in WordOrder's order
    QLineEdit* Pronto;
};

}  // namespace irurc
