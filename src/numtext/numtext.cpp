/*
 * Converts between numbers and their decimal or hex text. TextToInt is the strict reader: it
 * strips leading spaces, picks the base by prefix, and refuses leftovers and overflow through
 * wholeNumber. HexToDec takes bare digits only and leaves the length to its caller.
 */
#include "numtext.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace irurc {
namespace {

// Parses all of `digits` with from_chars; nothing may be left over.
template <typename T>
std::optional<T> wholeNumber(std::string_view digits, int base) {
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, base);
    // "12a" stops at 'a' and a value too large for T sets `ec`; both give nothing, as does a
    // trailing space.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::size_t hexPrefixLength(std::string_view s) {
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) return 1;
    if (s.starts_with("0x") || s.starts_with("0X")) return 2;
    return 0;
}

}  // namespace

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::optional<Code> TextToInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    if (const std::size_t prefix = hexPrefixLength(text)) {
        const std::string_view digits = text.substr(prefix);
        // from_chars would take no prefix but would take nothing else either;
        // the first-digit check keeps "$-5" and "$+5" out.
        if (digits.empty() || !IsHexDigit(digits.front())) return std::nullopt;
        const auto value = wholeNumber<std::uint32_t>(digits, 16);
        if (!value) return std::nullopt;
        return static_cast<Code>(*value);  // two's complement, as the form says
    }

    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) {
        return std::nullopt;
    }
    const auto magnitude = wholeNumber<std::uint32_t>(digits, 10);
    if (!magnitude) return std::nullopt;
    // The sign is applied in 64 bits, so that -2147483648 is accepted while 2147483648 is refused
    // by the range test below.
    const std::int64_t value = negative ? -std::int64_t{*magnitude} : std::int64_t{*magnitude};
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<Code>(value);
}

std::string IntToText(Code n) {
    return std::to_string(n);
}

// An empty text gives 0 and a foreign character -1. More than eight digits wrap modulo 2^32, so
// "100000001" gives 1.
Code HexToDec(std::string_view text) {
    std::uint32_t value = 0;
    for (const char c : text) {
        if (!IsHexDigit(c)) return -1;
        // Setting bit 0x20 makes a letter lower case: "1F" runs 1, then 1 * 16 + 15 = 31.
        const auto digit = static_cast<std::uint32_t>(
            c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        value = value * 16 + digit;
    }
    return static_cast<Code>(value);
}

std::string DecToHex(Code n) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(std::begin(buffer), std::end(buffer), n, 16);
    std::string digits(std::begin(buffer), end);
    // to_chars writes small letters: 31 comes as "1f" and leaves as "1F". A negative number keeps
    // its minus sign.
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return digits;
}

}  // namespace irurc
