// What is wrong with a code table, line by line: lines that are no pair and
// why, lines past the 256th pair, text after a Ctrl-Z, lines read as a pair
// without '>', codes outside 0-255, codes on more than one line, codes
// without a pair; and a summary. The window and irurc-cli show the same
// findings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"

namespace irurc {

struct Finding {
    enum class Kind : std::uint8_t {
        Skipped,         // no pair: `why`
        Ignored,         // a pair past the 256th
        ReadWithoutGt,   // a pair all the same: `codes` URC, IR
        Outside,         // `codes`: the code; `urcSide`
        TextAfterCtrlZ,
        Duplicate,       // `codes`: the code, the winning line's partner; `lines`; `urcSide`
        WithoutPair,     // `codes`: every code 0-255 without one; `urcSide`
    };
    Kind kind = Kind::Skipped;
    std::uint64_t line = 0;            // the line it is about; 0: the whole table
    bool urcSide = false;              // about URC codes rather than IR codes
    std::vector<Code> codes;
    std::vector<std::uint64_t> lines;  // every line with the code
    std::string text;                  // the line's first bytes as they stand
    std::string why;

    // In words, as irurc-cli prints it after "FILE:LINE: ".
    std::string describe() const;
};

struct CheckSummary {
    CodeTable table;  // as loaded
    std::uint64_t skipped = 0;
    std::uint64_t ignored = 0;  // text after a Ctrl-Z counts as one
    std::uint64_t duplicates = 0;
    std::size_t irWithoutPair = 0;
    std::size_t urcWithoutPair = 0;
    std::map<LineEnd, std::uint64_t> lineEnds;
    bool clean = false;  // pairs every code 0-255 one to one, nothing else found

    // "6 pairs loaded, 1 line skipped, ...; line ends: CR LF"
    std::string describe() const;
};

// Reads the whole table from `in` and hands each finding to `report` as it
// is found (so a file of any length costs no memory); then the summary. A
// stream that fails throws std::system_error.
CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report);
// The same for a file opened as ReadDataFile opens it (and throws).
CheckSummary CheckTableFile(const std::filesystem::path& name, const std::function<void(const Finding&)>& report);

// A text made safe for a terminal: control and non-ASCII bytes escaped,
// cut to `limit` characters with "..." after.
std::string printable(std::string_view text, std::size_t limit = 60);

// Codes as compact ranges: "0-4, 7, 9-255".
std::string ranges(const std::vector<Code>& codes);

}  // namespace irurc
