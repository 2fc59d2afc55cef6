// What a paste puts into a code field.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace irurc {

// Keeps what an edit gets inserted (pasted, dropped) to its first line, as
// a single-line edit does: cut at its first CR or LF. The rest is the field's
// rule's business.
class PasteValidator final : public QValidator {
public:
    explicit PasteValidator(QLineEdit* field);

    State validate(QString& input, int& pos) const override;

private:
    mutable QString last_;
};

}  // namespace irurc
