// A code converted as the window's Convert converts it, or why it does not:
// one answer for irurc-cli's conversions and the window's list.
#pragma once

#include <cstdint>
#include <optional>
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
    Direction direction = Direction::IrToUrc;
    // Both codes, when converted; the one converted from, when it is a code
    // the table pairs with none or with one outside 0-255.
    Code ir = 0;
    Code urc = 0;
    Code partner = 0;                         // PartnerOutside: the code outside 0-255
    NotACode notACode = NotACode::NotANumber;  // NotACode: why the text is none

    // Why it did not convert, in English as it follows the code: "is not a
    // number", "has no pair", "is paired with URC code 300, outside 0-255";
    // empty when it did.
    std::string why() const;

    bool converted() const { return outcome == Outcome::Converted; }
    // Whether `ir` (or `urc`) holds a code.
    bool knowsIr() const { return converted() || (outcome != Outcome::NotACode && direction == Direction::IrToUrc); }
    bool knowsUrc() const { return converted() || (outcome != Outcome::NotACode && direction == Direction::UrcToIr); }
};

// The form of the codes a conversion reads: IR codes in `irForm`, URC codes
// always in decimal.
CodeForm SourceForm(Direction direction, CodeForm irForm);

// `code` (0-255, in the direction's source numbering) and its partner.
Conversion ConvertCode(const CodeTable& table, Direction direction, Code code);

// A text read in the direction's source form, then converted.
Conversion ConvertText(const CodeTable& table, Direction direction, CodeForm irForm, std::string_view text);

// A listed code's text, blanks around it gone, read in the direction's
// source form (ReadListed): an IR code marked as hex ("0x1F", "1Fh") reads as
// hex in either IR form, being no other; a URC code is decimal alone, so one
// marked as hex is none. An IR code that is no code of either form may be
// a frame as the databases write one (a Pronto frame, or a 32-bit word as
// 0x20DF10EF): its command, where it decodes to one. The one rule for a
// code in a list's cell.
CodeReading ReadCellCode(Direction direction, CodeForm irForm, std::u16string_view text);

}  // namespace irurc
