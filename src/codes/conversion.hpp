// A code converted as the window's Convert converts it, or why it does not:
// one answer for irurc-cli's conversions and the window's list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codes/code_table.hpp"
#include "numtext/code_forms.hpp"

namespace irurc {

enum class Direction : std::uint8_t { IrToUrc, UrcToIr };

struct Conversion {
    enum class Outcome : std::uint8_t {
        Converted,
        NotACode,        // the text is no code of its form
        NoPair,          // the table pairs the code with nothing
        PartnerOutside,  // the table pairs it with a code outside 0-255
    };
    Outcome outcome = Outcome::NotACode;
    Code ir = 0;   // both codes, when converted
    Code urc = 0;
    // Why it did not convert, said as it follows the code: "is not a
    // number", "has no pair", "is paired with URC code 300, outside 0-255".
    std::string why;

    bool converted() const { return outcome == Outcome::Converted; }
};

// The form of the codes a conversion reads: IR codes in `irForm`, URC codes
// always in decimal.
CodeForm SourceForm(Direction direction, CodeForm irForm);

// `code` (0-255, in the direction's source numbering) and its partner.
Conversion ConvertCode(const CodeTable& table, Direction direction, Code code);

// A text read in the direction's source form, then converted.
Conversion ConvertText(const CodeTable& table, Direction direction, CodeForm irForm, std::string_view text);

}  // namespace irurc
