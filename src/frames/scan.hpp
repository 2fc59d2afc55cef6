// Small text scanners the code files' readers share: no allocation, no
// locale, a number read the way the file's own tools read it.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace irurc::frames::scan {

// The most durations one frame may have: past what a real remote sends (an
// air conditioner's frames stay below a thousand), far below what would
// hurt to hold.
constexpr std::size_t MaxDurations = 4096;
// The longest line read; longer ones are said to be too long and left out.
constexpr std::size_t MaxLine = 256 * 1024;

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A line as the readers take it: a leading UTF-8 byte-order mark and a
// trailing carriage return gone.
inline std::string_view Clean(std::string_view line) {
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

inline bool StartsNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualNoCase(text.substr(0, start.size()), start);
}

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each byte's value as a hex digit; -1 for a byte that is none.
inline constexpr auto kHexValue = [] {
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c) {
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(
            c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1);
    }
    return values;
}();

// Four hex digits as one word; none for anything else.
inline std::optional<std::uint16_t> HexWord(std::string_view text) {
    if (text.size() != 4) return std::nullopt;
    const auto at = [&](std::size_t i) { return static_cast<int>(kHexValue[static_cast<unsigned char>(text[i])]); };
    const int a = at(0), b = at(1), c = at(2), d = at(3);
    if ((a | b | c | d) < 0) return std::nullopt;
    return static_cast<std::uint16_t>(a << 12 | b << 8 | c << 4 | d);
}

// The next token of `text` (runs of characters that are not blanks), moved past.
inline std::string_view NextToken(std::string_view& text) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    const std::string_view token = text.substr(start, end - start);
    text.remove_prefix(end);
    return token;
}

// An unsigned number as C's strtoull reads it with base 0 (the way LIRC
// reads its files): 0x.. hex, 0.. octal, else decimal; the whole text.
inline std::optional<std::uint64_t> CNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        base = 8;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number as a person writes it in a table: decimal, or hex after 0x.
inline std::optional<std::uint64_t> PlainNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline std::string Hex(std::uint64_t value, int digits = 0) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0 || static_cast<int>(text.size()) < digits);
    return text;
}

inline std::uint8_t Reverse8(std::uint8_t byte) {
    byte = static_cast<std::uint8_t>((byte & 0xF0) >> 4 | (byte & 0x0F) << 4);
    byte = static_cast<std::uint8_t>((byte & 0xCC) >> 2 | (byte & 0x33) << 2);
    byte = static_cast<std::uint8_t>((byte & 0xAA) >> 1 | (byte & 0x55) << 1);
    return byte;
}

// A text shown in a problem: cut where it would run long, any control
// character made a dot, so that binary junk prints harmlessly.
inline std::string Shown(std::string_view text, std::size_t most = 40) {
    std::string shown;
    for (char c : text.substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7F) ? '.' : c;
    }
    if (text.size() > most) shown += "...";
    return shown;
}

}  // namespace irurc::frames::scan
