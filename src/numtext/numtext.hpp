// Number texts: the decimal integer form that every field and the data file
// accept, and the bare hexadecimal digits of the Hex field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace irurc {

// Every code in the table and every number read from a field.
using Code = std::int32_t;

// The largest code a field holds; codes run from 0 to MaxCode.
inline constexpr Code MaxCode = 255;

// 0-9, A-F, a-f.
bool IsHexDigit(char c);

// Reads a whole text as a 32-bit integer, or nothing when the text is not one.
// Accepted: blanks (code 32 only) first, then either an optional sign and one
// or more decimal digits, or a hex prefix ("$", "x", "X", "0x", "0X") and one
// or more hex digits; nothing may follow the last digit. Decimal values must
// fit in 32 bits; hex values may reach FFFFFFFF and are read as two's
// complement, so "$FFFFFFFF" is -1.
std::optional<Code> TextToInt(std::string_view text);

// Decimal digits, a leading "-" when negative; "0" for zero.
std::string IntToText(Code n);

// The value of a text of hex digits (0-9, A-F, a-f); the empty text is 0.
// Any other character makes the result negative (-1), so a typo can never
// pass for a code. Digits beyond the eighth wrap around modulo 2^32.
Code HexToDec(std::string_view text);

// Bare uppercase hex digits without leading zeros; "0" for zero.
std::string DecToHex(Code n);

}  // namespace irurc
