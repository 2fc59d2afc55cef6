// The two forms a code is written in, one codec each: hex (one or two hex
// digits, the IR / Hex field) and decimal (any number TextToInt reads, from
// 0 to 255: the IR / Dec and URC / Dec fields). What a field keeps of what
// is typed into it, what a paste puts into it, what a text reads as (or why
// it reads as no code) and how a code is written: the fields, their arrows,
// irurc-cli and the list conversion all go by these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.hpp"

namespace irurc {

enum class CodeForm : std::uint8_t { Hex, Decimal };

// Why a text is no code.
enum class NotACode : std::uint8_t {
    NotHex,         // no hex code of one or two digits
    NotANumber,     // no number at all
    Outside,        // a number outside 0-255
    HexNotDecimal,  // a code marked as hex where a decimal one is read
};

// In English, as it follows the text: "is not a number" (irurc-cli says it
// so; the window words it in the user's language).
std::string_view Said(NotACode why);

// A text read as a code: the code, or why the text is none.
struct CodeReading {
    std::optional<Code> code;
    NotACode why = NotACode::NotANumber;  // counts only without a code

    // "is not a hex code (one or two hex digits)"; empty with a code.
    std::string_view said() const { return code ? std::string_view() : Said(why); }
};

struct HexCode {
    static constexpr std::size_t MostCharacters = 2;

    // What the field keeps of a text: its first two characters (a surrogate
    // pair is one character), with a-f in capitals. Any other character
    // stays, for Convert to refuse.
    static std::u16string Kept(std::u16string_view text);

    // One or two hex digits, and nothing else.
    static CodeReading Read(std::string_view text);

    // Bare capital hex digits without leading zeros ("1F", "0").
    static std::string Written(Code code) { return DecToHex(code); }

    // Two capital hex digits ("1F", "0C"), as lists, the table window and
    // irurc-cli write a code.
    static std::string Padded(Code code) { return code < 16 ? "0" + DecToHex(code) : DecToHex(code); }
};

struct DecimalCode {
    // What a field keeps of a text: the text as it stands when it reads as
    // a code from 0 to 255 (in whatever form it came); "255" for a larger
    // number; nothing for anything else.
    static std::string Kept(std::string_view text);

    // A number TextToInt reads, from 0 to 255.
    static CodeReading Read(std::string_view text);

    // `code` brought into 0-255: what a step of the arrows may reach.
    static Code Clamped(Code code);

    static std::string Written(Code code) { return IntToText(code); }
};

CodeReading ReadCode(CodeForm form, std::string_view text);

// What a field of `form` keeps of a text typed or pasted into it: the
// field's one rule. Hex: HexCode::Kept. Decimal: DecimalCode::Kept of the
// text in 8 bits, each character beyond Latin-1 read as '?' (so no number).
std::u16string Kept(CodeForm form, std::u16string_view text);

// What a paste puts into a field of `form`: of the pasted text, its first
// line; of that, its first cell (up to a tab), without the blanks after it.
// Into a hex field, a "0x" or "$" before the hex digits goes too. Blanks
// before the code stay, as typed ones do.
std::u16string Pasted(CodeForm form, std::u16string_view text);

// Whether a listed code's text is marked as hex: "0x1F", "$1F", "x1F" or
// "1Fh" (any case), the mark and one or more hex digits.
bool MarkedAsHex(std::u16string_view text);

// A listed code's text read as people write codes in a list:
// in hex, one or two hex digits, bare or marked as hex; in decimal, decimal
// digits alone, so that a code marked as hex is none ("is a hex code, not a
// decimal one"). A line of any length is read without copying it.
CodeReading ReadListed(CodeForm form, std::u16string_view text);

// Cuts each run of leading zeros in a text read a character at a time to
// two zeros, which changes nothing of how TextToInt reads it, so that a code
// of any length can be read in a fixed space. A zero after a hex digit may
// be a digit of worth, so only zeros after anything else count as leading.
class LeadingZeros {
public:
    // Whether `c`, coming after `last` (the last character kept; '\0' for
    // none), is kept.
    bool keeps(char c, char last);
    // Whether every further zero is cut, however many come.
    bool cutsEveryZero() const { return count_ >= 2; }
    void reset() { count_ = 0; }

private:
    int count_ = 0;
};

}  // namespace irurc
