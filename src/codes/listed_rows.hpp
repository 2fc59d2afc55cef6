// Rows of codes as people bring them: a block copied from a device's manual
// or a spreadsheet, or a CSV file, each row a command's name (and notes) and
// its code in any column, maybe under a heading. One reading for the list
// window and irurc-cli alike.
//
// A row is one line. Its cells are split by tabs; else, outside quotes, by
// semicolons, else by commas (as spreadsheets write CSV, a quoted cell with
// "" for a quote inside it); else by runs of blanks. The code is in the
// column whose cells read as codes in the most of the first rows, and a first
// row whose cell there is no code, over rows that are codes, is the heading.
//
// Lines are read as UTF-16 code units or as bytes widened one to one (the
// cells' places are the same in both): only ASCII characters split cells or
// make codes, so any encoding that keeps ASCII as it is reads alike.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The separator a line's cells are split by.
CellSeparator SeparatorOf(std::u16string_view line);

// The line's cells, in `cells` (emptied first). A blank line has none; a
// line with separators has one more cell than separators, empty ones too.
void SplitCells(std::u16string_view line, CellSeparator separator, std::vector<CellSpan>& cells);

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

// How a list is read: where its codes are, and whether its first row that
// is not blank is the heading.
struct ListLayout {
    CodeColumn column;
    bool heading = false;

    friend bool operator==(const ListLayout&, const ListLayout&) = default;
};

// How many of a list's first rows (blank lines not counted) its layout is
// found by.
inline constexpr std::size_t LayoutRows = 1000;

// The layout of a list by its first rows (blank lines among them change
// nothing; LayoutRows of them are enough): the column whose cells read as
// codes in the most rows, the last of those that tie (a column counted from
// the end wins only with more rows than any counted from the start); the
// last cell of each row where no cell reads as a code. The first row is the
// heading when its code cell is missing, or is text that no form reads as a
// code (a word, not "1F", "0x1F" or "300"), over rows of codes: two at
// least, and a third of the rows below at least.
ListLayout GuessLayout(Direction direction, CodeForm irForm, const std::vector<std::u16string_view>& rows);
// The layout with the codes in `column` (one a person chose): whether the
// first row is the heading, by the same rule.
ListLayout LayoutFor(Direction direction, CodeForm irForm, CodeColumn column,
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

    // The row that `line` is; valid until the next read.
    const ListedRow& read(std::u16string_view line);

    // The same reading for a line read away from the list's order (a row
    // shown again): never the heading unless `heading` says so.
    static void Read(std::u16string_view line, Direction direction, CodeForm irForm, CodeColumn column, bool heading,
                     ListedRow& row, std::vector<CellSpan>& cells);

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
// blanks at an end; as it is otherwise.
void AppendCsvField(std::string& out, std::string_view field);

// A line's bytes widened one to one, so that a row read from bytes has its
// cells where the bytes have them.
std::u16string Widened(std::string_view bytes);

}  // namespace irurc
