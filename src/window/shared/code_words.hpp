// The window's words for what the core finds and answers: a table's
// findings and its summary, and why a text is no code or a code does not
// convert, in the user's language (irurc-cli says the same in English).
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "codes/conversion.hpp"
#include "codes/table_check.hpp"

namespace irurc {

class CodeWords {
    Q_DECLARE_TR_FUNCTIONS(CodeWords)

public:
    // A finding, its IR codes in hex with the decimal after them:
    // "IR code 2E (46) is on lines 58, 201; line 201 wins (URC 7)".
    static QString finding(const Finding& finding);
    // "6 pairs loaded, 1 line skipped, …; line ends: CR LF", a line end's
    // name never split.
    static QString summary(const CheckSummary& summary);
    // Why a text is no code, as it follows the text: "is not a number".
    static QString notACode(NotACode why);
    // A text that is no code, quoted, and why: "'zz' is not a hex code …".
    static QString refused(const QString& text, NotACode why);
    // Why a conversion gave no code, as it follows the code: "has no pair";
    // empty when it converted.
    static QString whyNot(const Conversion& conversion);
    // Why a listed row has no code: it has no cell in the codes' column.
    static QString noCodeCell();
    // What a table's findings come to, as the converter names the table:
    // "1 gap, 1 duplicate" (the codes still to pair, the duplicated lines,
    // and whatever else was found); empty when nothing was.
    static QString brief(const std::vector<Finding>& found, std::uint64_t notShown);
    // An IR code in hex as the table window writes it, two digits: "0D".
    static QString hexDigits(Code code);
    // A decoded code's device: "NEC1, device 4", "NEC1, device 131,
    // subdevice 85".
    static QString device(const QString& protocol, std::uint32_t device, std::optional<std::uint32_t> subdevice);

private:
    static QString skipReason(const SkipReason& why);
};

}  // namespace irurc
