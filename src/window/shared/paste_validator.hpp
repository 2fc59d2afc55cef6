// What a paste puts into a code field.
#pragma once

#include <functional>

#include <QString>
#include <QValidator>

#include "numtext/code_forms.hpp"

class QLineEdit;

namespace irurc {

// Applies the paste rule of the field's code form (Pasted) to what the
// field gets inserted (pasted, dropped): a code copied from a list or a
// spreadsheet goes in as the code alone. Keys typed one at a time keep the
// field's own rule; the rest is that rule's business.
class PasteValidator final : public QValidator {
public:
    PasteValidator(QLineEdit* field, CodeForm form);

    // Told of a text of more than one line (not counting blank ones)
    // inserted: then the field keeps what it had, and the text is the
    // teller's to place. Without a teller, the first line goes in.
    void onSeveralLines(std::function<void(const QString& text, qsizetype lines)> told) {
        severalLines_ = std::move(told);
    }

    // Told first of every text of more than one character inserted, and
    // how many lines it has: a teller that takes it (a frame pasted, to be
    // decoded) returns true, and the field keeps what it had.
    void onPasted(std::function<bool(const QString& text, qsizetype lines)> told) { pasted_ = std::move(told); }

    State validate(QString& input, int& pos) const override;

private:
    CodeForm form_;
    mutable QString last_;
    std::function<void(const QString&, qsizetype)> severalLines_;
    std::function<bool(const QString&, qsizetype)> pasted_;
};

}  // namespace irurc
