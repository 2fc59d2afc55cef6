/*
 * Finds what an edit inserted by comparing the field's text with the one before it, and cuts that
 * part at its first line end. Each text is Acceptable, and what is left of it is kept for the next
 * comparison.
 */
#include "paste_validator.hpp"

#include <algorithm>

#include <QLineEdit>

namespace irurc {

PasteValidator::PasteValidator(QLineEdit* field) : QValidator(field), last_(field->text()) {}

QValidator::State PasteValidator::validate(QString& input, int& pos) const {
    // what changed since the last text: the same start and end, and
    // the inserted part between them
    const qsizetype shorter = std::min(input.size(), last_.size());
    qsizetype start = 0;
    while (start < shorter && input[start] == last_[start]) ++start;
    // The end stops where the start's match begins, so no character counts twice: from "11" to
    // "111", start is 2 and end 0.
    qsizetype end = 0;
    while (end < shorter - start && input[input.size() - 1 - end] == last_[last_.size() - 1 - end]) ++end;
    const QString inserted = input.mid(start, input.size() - start - end);
    const qsizetype lineEnd =
        std::find_if(inserted.begin(), inserted.end(), [](QChar c) { return c == u'\r' || c == u'\n'; }) -
        inserted.begin();
    if (lineEnd < inserted.size()) {
        input = input.left(start) + inserted.left(lineEnd) + input.right(end);
        pos = static_cast<int>(start + lineEnd);
    }
    last_ = input;
    return Acceptable;
}

}  // namespace irurc
