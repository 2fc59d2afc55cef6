// irurc-cli: checks code tables and converts lists of codes with the same
// loader, number texts and lookups as the window.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace irurc::cli {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit statuses.
inline constexpr int Ok = 0;
inline constexpr int Findings = 1;  // findings, or codes that did not convert
inline constexpr int Unreadable = 2;  // no table, or a wrong command line

int check(const std::filesystem::path& file, Streams io);
int grid(const std::filesystem::path& file, bool byUrc, Streams io);
// `hex`: IR codes in hex (1 or 2 digits) rather than decimal. Without codes,
// they are read from `io.in`, separated by any white space.
int irToUrc(const std::filesystem::path& file, bool hex, std::vector<std::string> codes,
            Streams io);
int urcToIr(const std::filesystem::path& file, std::vector<std::string> codes, Streams io);

// A text made safe for a terminal: control and non-ASCII bytes escaped,
// cut to `limit` characters with "..." after.
std::string printable(std::string_view text, std::size_t limit = 60);

// Codes as compact ranges: "0-4, 7, 9-255".
std::string ranges(const std::vector<int>& codes);

}  // namespace irurc::cli
