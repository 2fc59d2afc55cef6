#include "window/shared/paste_validator.hpp"

#include <algorithm>

#include <QLineEdit>
#include <QRegularExpression>

namespace irurc {
namespace {

// The lines of a text that hold more than blanks: CR LF, CR and LF each
// end one.
qsizetype linesIn(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return 1;
    static const QRegularExpression end(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = text.split(end);
    return std::ranges::count_if(lines, [](const QString& line) { return !line.trimmed().isEmpty(); });
}

}  // namespace

PasteValidator::PasteValidator(QLineEdit* field, CodeForm form)
    : QValidator(field), form_(form), last_(field->text()) {}

QValidator::State PasteValidator::validate(QString& input, int& pos) const {
    // What changed since the last text: the same start and end, and the
    // inserted part between them, which ends at the caret.
    const qsizetype caret = std::clamp<qsizetype>(pos, 0, input.size());
    qsizetype end = 0;
    while (end < input.size() - caret && end < last_.size() &&
           input[input.size() - 1 - end] == last_[last_.size() - 1 - end]) {
        ++end;
    }
    qsizetype start = 0;
    while (start < input.size() - end && start < last_.size() - end && input[start] == last_[start]) ++start;
    const QString inserted = input.mid(start, input.size() - start - end);
    if (pasted_ && inserted.size() > 1 && pasted_(inserted, linesIn(inserted))) {
        input = last_;
        pos = static_cast<int>(std::min(start, last_.size()));
        return Acceptable;
    }
    if (severalLines_) {
        if (const qsizetype lines = linesIn(inserted); lines > 1) {
            input = last_;
            pos = static_cast<int>(std::min(start, last_.size()));
            severalLines_(inserted, lines);
            return Acceptable;
        }
    }
    // A key types one character, and of those the rule would change only a
    // blank: a typed blank stays, for the field's rule to judge.
    if (inserted != QStringLiteral(" ")) {
        const QString pasted = QString::fromStdU16String(Pasted(form_, inserted.toStdU16String()));
        if (pasted != inserted) {
            input = input.left(start) + pasted + input.right(end);
            pos = static_cast<int>(start + pasted.size());
        }
    }
    last_ = input;
    return Acceptable;
}

}  // namespace irurc
