// Rows of codes as people bring them: a block copied from a device's manual
// or a spreadsheet, or a CSV file, each row a command's name (and notes) and
// its code in any column, maybe under a heading. One reading for the list
// window and irurc-cli alike.
//
// A row ends at a CR, an LF or a CR LF outside a quoted cell. Its cells are
// split by one separator for the whole list, chosen by its first lines: the
// tab, the semicolon or the comma that splits the most of them (outside
// quotes that open at a line's start or after any of the three), unless more
// of them are words split by blanks alone (then runs of blanks split cells).
// A quoted cell (a quote at the cell's start) is taken whole, as spreadsheets
// write CSV: "" is a quote inside it, and its separators, tabs and line ends
// are its own. The code is in the column whose cells read as codes in the
// most of the first rows, and a first row whose cell there is no code, over
// rows that are codes, is the heading.
//
// Texts are read as UTF-16 code units or as bytes widened one to one (the
// cells' places are the same in both): only ASCII characters split cells or
// make codes, so any encoding that keeps ASCII as it is reads alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/conversion.hpp"
#include "numtext/code_forms.hpp"

namespace irurc {

// What tells a row's cells apart.
enum class CellSeparator : std::uint8_t { Tab, Semicolon, Comma, Blanks };

// A cell's place in its line, from its first to past its last character,
// blanks around it left out, quotes left in.
struct CellSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin == end; }
    std::size_t size() const { return end - begin; }
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// The separator of a list whose text begins with `text`, by its first lines
// (as many as its layout is found by: see LayoutRows).
CellSeparator SeparatorOfList(std::u16string_view text);

// At most so many cells of a row are told apart, and its last one: the
// cells between them are one, as written, separators and all (empty where
// each of them is).
inline constexpr std::size_t MostCells = 256;

// The line's cells, in `cells` (emptied first). A blank line has none; a
// line with separators has one more cell than separators, empty ones too
// (of a line with more than MostCells + 1, the first MostCells - 1, the rest
// but the last as one, and the last).
void SplitCells(std::u16string_view line, CellSeparator separator, std::vector<CellSpan>& cells);

// A quoted cell goes on over line ends for at most so many characters from
// its opening quote; one that closes no sooner, or never, is no quoted cell:
// its quote is a character like any other and its line ends end rows.
inline constexpr std::size_t MostQuotedCharacters = std::size_t{1} << 16;

// Where the rows of a text end, found as the text comes: each character is
// looked at once (a quote that turns out never to close aside). Rows split
// by blanks have no quoted cells over line ends.
class RowEnds {
public:
    explicit RowEnds(CellSeparator separator);

    // Where a row ends: its characters up to `end`, the next row's from
    // `next`, with so many line ends inside its quoted cells.
    struct End {
        std::size_t end = 0;
        std::size_t next = 0;
        std::size_t lineEnds = 0;
    };

    // The end of the row whose characters (as far as they have come) are
    // `text`, from the row's start; more follow unless `whole`. None while
    // the text so far does not tell, and at the end of a whole text. Once a
    // row's end is found, the next call is given the next row's text.
    std::optional<End> find(std::u16string_view text, bool whole);

private:
    void reset();
    void unclosed();

    bool blanks_;
    char16_t mark_;
    std::size_t at_ = 0;
    bool cellStart_ = true;
    std::size_t open_;  // where the quoted cell being read opened; npos outside one
    std::size_t lineEnds_ = 0;
    std::size_t lineEndsBefore_ = 0;
    bool crossed_ = false;  // the quoted cell has gone on over a line end
};

// The row of a whole text that begins at `from`, by `ends` (made for the
// list's separator and given the text's rows in order).
struct RowSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;      // where the next row begins
    std::size_t lineEnds = 0;  // inside its quoted cells
};
std::optional<RowSpan> NextRow(RowEnds& ends, std::u16string_view text, std::size_t from);

// A cell's text as the person meant it: quotes around it taken off and each
// "" inside them read as one ", the blanks inside the quotes kept. A quote
// never closed is a character like any other.
std::u16string CellText(std::u16string_view line, CellSpan cell);
// The same without copying, where the cell has no quotes inside: what a code
// is read from.
std::u16string_view CellCode(std::u16string_view line, CellSpan cell);

// The column a list's codes are in: counted from a row's first cell, or,
// where rows split by blanks have names of more or fewer words, from its
// last.
struct CodeColumn {
    std::size_t index = 0;
    bool fromEnd = false;

    friend bool operator==(const CodeColumn&, const CodeColumn&) = default;
};

// How a list is read: how its cells are split, where its codes are, and
// whether its first row that is not blank is the heading.
struct ListLayout {
    CodeColumn column;
    bool heading = false;
    CellSeparator separator = CellSeparator::Blanks;

    friend bool operator==(const ListLayout&, const ListLayout&) = default;
};

// How many of a list's first rows (blank lines not counted) its layout is
// found by, and in how many characters of whole lines at most: the layout
// is the same however the text arrives, once it has so much of it.
inline constexpr std::size_t LayoutRows = 1000;
inline constexpr std::size_t LayoutCharacters = std::size_t{1} << 20;

// How much of a text beginning a list its layout is found by: whole lines,
// up to the LayoutRows-th that is not blank or the first to end past
// LayoutCharacters. Its size; none while the text so far is shorter (and
// not `whole`).
std::optional<std::size_t> LayoutPart(std::u16string_view text, bool whole);

// The same as the text comes: each call is given the text so far (from the
// list's start) and looks only at what came since the last.
class LayoutPartFinder {
public:
    std::optional<std::size_t> find(std::u16string_view text, bool whole);
    // The lines so far that are not blank.
    std::size_t filled() const { return filled_; }

private:
    std::size_t at_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t filled_ = 0;
    bool lineFilled_ = false;
};

// The layout of a list whose text begins with `text` (all of it where
// `whole`), by its first rows (see LayoutPart): the separator chosen by its
// first lines, the codes in `chosen` (a column a person chose) or, without
// one, in the column whose cells read as codes in the most rows, the last of
// those that tie (a column counted from the end wins only with more rows
// than any counted from the start); the last cell of each row where no cell
// reads as a code. The first row is the heading when its code cell is
// missing, or is text that no form reads as a code (a word, not "1F", "0x1F"
// or "300"), over rows of codes: one at least, and a third of the rows below
// at least.
ListLayout FindLayout(Direction direction, CodeForm irForm, std::optional<CodeColumn> chosen, std::u16string_view text,
                      bool whole);
// The same by rows already split, their cells by `separator`.
ListLayout GuessLayout(Direction direction, CodeForm irForm, CellSeparator separator,
                       const std::vector<std::u16string_view>& rows);
ListLayout LayoutFor(Direction direction, CodeForm irForm, CodeColumn column, CellSeparator separator,
                     const std::vector<std::u16string_view>& rows);

// Whether a cell's text is written as a code of some form, read in this
// list's direction or not: one or two hex digits, a code marked as hex, or
// a decimal number.
bool LooksLikeACode(std::u16string_view text);

// A row read by a layout.
struct ListedRow {
    enum class Kind : std::uint8_t {
        Blank,       // no cell at all
        Heading,     // the list's heading: its kept cells name the columns
        Code,        // its code cell reads as a code
        NotACode,    // its code cell reads as none (reading.why says why)
        NoCodeCell,  // it has fewer cells than the code column needs
    };
    Kind kind = Kind::Blank;
    CodeReading reading;  // Code, NotACode
    CellSpan code;        // the code cell, where there is one
    // The other cells, in their order: the row's name and notes. Of a row
    // split by blanks, the text before the code cell and the text after it,
    // each one cell.
    std::vector<CellSpan> kept;

    // How many of the kept cells name the row: up to the last one that
    // holds anything, so that a row's empty cells at the end open no column.
    std::size_t names() const;
};

// Reads a list's rows one by one, in order, by its layout.
class ListReader {
public:
    ListReader(Direction direction, CodeForm irForm, ListLayout layout);

    // The row that `line` is (a row's text, line ends in its quoted cells
    // and all); valid until the next read.
    const ListedRow& read(std::u16string_view line);

    // The same reading for a row read away from the list's order (a row
    // shown again): never the heading unless `heading` says so.
    static void Read(std::u16string_view line, Direction direction, CodeForm irForm, const ListLayout& layout,
                     bool heading, ListedRow& row, std::vector<CellSpan>& cells);

    const ListLayout& layout() const { return layout_; }

private:
    Direction direction_;
    CodeForm irForm_;
    ListLayout layout_;
    bool first_ = true;
    ListedRow row_;
    std::vector<CellSpan> cells_;
};

// A field of a CSV row as spreadsheets read it: in quotes, its quotes
// doubled, where it holds a comma, a semicolon, a quote, a line end or
// blanks at an end; as it is otherwise. A field that a spreadsheet would
// take for a formula (one that begins with =, +, -, @, a tab or a CR and is
// no number) gets an apostrophe first, so that it shows as the text it is.
void AppendCsvField(std::string& out, std::string_view field);

// Whether a spreadsheet would read `field` as a formula.
bool ReadsAsFormula(std::string_view field);

// A line's bytes widened one to one, so that a row read from bytes has its
// cells where the bytes have them.
std::u16string Widened(std::string_view bytes);

}  // namespace irurc
