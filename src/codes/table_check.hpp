// What is wrong with a code table, line by line: lines that are no pair and
// why, lines past the 256th pair, text after a Ctrl-Z, lines read as a pair
// without '>', codes outside 0-255, codes on more than one line, codes
// without a pair; and a summary. The window and irurc-cli show the same
// findings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"

namespace irurc {

// Which column of the table a code stands in.
enum class Side : std::uint8_t { IR, URC };

// How a finding writes its codes: every code in decimal, as irurc-cli does;
// or as the table window's grid by IR code shows them, an IR code as two hex
// digits with its decimal after it ("2E (46)"), a URC code in decimal. An IR
// code outside 0-255 is written in decimal either way.
enum class Notation : std::uint8_t { Decimal, HexIR };

// Why a line is no pair.
struct SkipReason {
    enum class Kind : std::uint8_t { TooLong, Empty, NoGt, MoreThanOneGt, UrcCode, IrCode };
    // Why a code's text (UrcCode, IrCode) is no number as TextToInt reads it.
    enum class Number : std::uint8_t { Missing, OnlyBlanks, BlankAfter, Tab, Beyond32Bits, BeyondRange, NotANumber };

    Kind kind = Kind::Empty;
    Number number = Number::Missing;
    std::uint64_t length = 0;  // TooLong: the line's bytes
    std::string quoted;        // NotANumber: the code's text as it stands in the line, quoted

    // In English: "IR code: 'x' is not a number".
    std::string said() const;
};

// One thing the check found, with what it is about in fields of its own.
struct Finding {
    // A line that is no pair, and why.
    struct Skipped {
        std::string text;  // the line's first bytes as they stand
        SkipReason why;
    };
    // A pair past the 256th, so not in the table.
    struct Ignored {
        std::string text;
        CodePair pair;
    };
    // A line without '>', read as a pair all the same.
    struct ReadWithoutGt {
        std::string text;
        CodePair pair;
    };
    // A code that no field can ask for, on a loaded line.
    struct Outside {
        Side side = Side::IR;
        Code code = 0;
        Code partner = 0;  // the other code of the line
    };
    // Bytes after the Ctrl-Z that ends the data.
    struct TextAfterCtrlZ {};
    // A code that more than one loaded line pairs; the last line wins.
    struct Duplicate {
        Side side = Side::IR;
        Code code = 0;
        std::vector<std::uint64_t> lines;  // every line with the code, in order
        std::vector<Code> partners;        // the other code of each of those lines
    };
    // Every code 0-255 of one side that the table does not pair.
    struct WithoutPair {
        Side side = Side::IR;
        std::vector<Code> codes;
    };
    using What = std::variant<Skipped, Ignored, ReadWithoutGt, Outside, TextAfterCtrlZ, Duplicate, WithoutPair>;

    std::uint64_t line = 0;  // the line it is about (a duplicate's first); 0: the whole table
    What what;

    // In words, as irurc-cli prints it after "FILE:LINE: " (in decimal).
    std::string describe(Notation notation = Notation::Decimal) const;

    // The codes of `side` that the finding is about, in the order it names
    // them, each once; none for a line that is no pair.
    std::vector<Code> codesAbout(Side side) const;

    // About one line of the file (a file can have any number of these),
    // rather than about codes or the whole table.
    bool aboutOneLine() const;
};

struct CheckSummary {
    CodeTable table;  // as loaded
    std::uint64_t skipped = 0;
    std::uint64_t ignored = 0;  // text after a Ctrl-Z counts as one
    std::uint64_t duplicates = 0;
    std::uint64_t withoutGt = 0;  // loaded pairs read from lines without '>'
    std::size_t irWithoutPair = 0;
    std::size_t urcWithoutPair = 0;
    std::map<LineEnd, std::uint64_t> lineEnds;
    bool clean = false;  // pairs every code 0-255 one to one, nothing else found

    // "6 pairs loaded, 1 line skipped, ...; line ends: CR LF"
    std::string describe() const;
};

// What a reading looks like, as a table or not: a file chosen to be the
// table is taken as one only when it holds a pair, and asked about when most
// of its lines are no pair (a text that is no table, most likely) or most of
// its pairs come from lines without '>' (a list of codes, one a line, reads
// as pairs of its first digit and the line). irurc-cli check says the same.
struct TableLook {
    enum class Kind : std::uint8_t { Table, NoPair, MostlyNotPairs, ListOfCodes };

    Kind kind = Kind::NoPair;
    std::uint64_t pairs = 0;      // loaded
    std::uint64_t notPairs = 0;   // lines skipped
    std::uint64_t withoutGt = 0;  // loaded pairs read from lines without '>'

    // In English, for a table that looks like none: "no table, most likely:
    // 1 pair, 5 lines that are no pair"; empty for a table.
    std::string said() const;
};

TableLook LookOf(const CheckSummary& summary);

// Reads the whole table from `in` and hands each finding to `report` as it
// is found (so a file of any length costs no memory); then the summary. A
// source that fails throws std::system_error.
CheckSummary CheckTable(ByteSource& in, const std::function<void(const Finding&)>& report);
CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report);
// The same, but only the first `mostLineFindings` findings about single
// lines are made and reported; the rest are only counted in `notReported`.
CheckSummary CheckTable(ByteSource& in, const std::function<void(const Finding&)>& report,
                        std::uint64_t mostLineFindings, std::uint64_t& notReported);
CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report,
                        std::uint64_t mostLineFindings, std::uint64_t& notReported);
// The same for a file opened as ReadDataFile opens it (and throws).
CheckSummary CheckTableFile(const std::filesystem::path& name, const std::function<void(const Finding&)>& report);

// The findings about a loaded table's codes, as CheckTable reports them
// after those about single lines: codes on more than one of its lines (IR
// codes first), then each side's codes without a pair. `lines` holds the
// line each of the table's slots was read from.
std::vector<Finding> CodeFindings(const CodeTable& table, const std::vector<std::uint64_t>& lines);

// Whether the pair in `slot` decides no lookup: a later slot pairs its URC
// code, and a later slot its IR code (the last pair with a code wins). Such a
// pair can go, or give way to another, and no lookup changes.
bool DecidesNothing(const CodeTable& table, std::size_t slot);

// The lines of `duplicate` whose pairs decide nothing, in order: the lines
// an edit that drops the code's idle lines takes away; none when each of its
// lines still decides a code. `table` is the one loaded by the same reading
// as `duplicate`. Costs one pass over the table for each of its lines.
std::vector<std::uint64_t> IdleLines(const Finding::Duplicate& duplicate, const CodeTable& table);

// The lone gap of a table's findings: the one IR code and the one URC code
// that are each the only code of their side without a pair, so that pairing
// them mends both; none where either side has no such code or more than one.
std::optional<CodePair> LoneGap(const std::vector<Finding>& findings);

// The codes of a finding as written in `notation`: one code of `side`, and
// compact ranges of them ("0A (10), 1F-2F (31-47)" for IR codes in HexIR).
std::string WrittenCode(Side side, Code code, Notation notation);
std::string WrittenRanges(Side side, const std::vector<Code>& codes, Notation notation);

// A line's text as a finding quotes it: made printable, at most 60
// characters, in single quotes.
std::string Quoted(std::string_view text);

// A text made safe for a terminal: control and non-ASCII bytes escaped,
// cut to `limit` characters with "..." after.
std::string Printable(std::string_view text, std::size_t limit = 60);

// Codes as compact ranges: "0-4, 7, 9-255".
std::string Ranges(const std::vector<Code>& codes);

}  // namespace irurc
