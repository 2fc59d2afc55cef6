/*
 * Cuts a line into cells and finds in them the code and the text that goes with it. Cells are
 * spans into the line rather than copies, so a span means something only beside the line it was
 * cut from. GuessLayout counts which column reads as codes and hands its choice to LayoutFor,
 * which decides whether the first row is a heading. Both that decision and ListReader go through
 * the static ListReader::Read, so a row is judged the same way when guessing and when reading.
 * ListReader must get the rows in order, because it remembers whether the first row with content
 * has passed.
 */
#include "listed_rows.hpp"

#include <algorithm>

namespace irurc {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

char16_t separatorCharacter(CellSeparator separator) {
    switch (separator) {
        case CellSeparator::Tab: return u'\t';
        case CellSeparator::Semicolon: return u';';
        case CellSeparator::Comma: return u',';
        // SplitCells deals with blanks before it asks for a character, so the space returned below
        // only gives this case a value.
        case CellSeparator::Blanks: break;
    }
    return u' ';
}

// Where the quotes opened at `open` close: the quote after them, or npos
// where none closes them (the quote is then a character like any other).
// A doubled quote is one inside.
std::size_t closingQuote(std::u16string_view text, std::size_t open) {
    std::size_t at = open + 1;
    while (at < text.size()) {
        if (text[at] == u'"') {
            if (at + 1 < text.size() && text[at + 1] == u'"') {
                at += 2;
                continue;
            }
            return at;
        }
        ++at;
    }
    return std::u16string_view::npos;
}

}  // namespace

CellSeparator SeparatorOf(std::u16string_view line) {
    // This search does not look at quotes, so a tab between quotes also makes the row
    // tab-separated; SplitCells still keeps such a tab inside its cell.
    if (line.find(u'\t') != std::u16string_view::npos) return CellSeparator::Tab;
    bool comma = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char16_t c = line[at];
        if (c == u'"') {
            const std::size_t close = closingQuote(line, at);
            if (close != std::u16string_view::npos) at = close;  // what the quotes hold splits nothing
        } else if (c == u';') {
            // A semicolon decides at once, while a comma is only noted, since a semicolon may
            // still follow: "1,5;2" is split by the semicolon into "1,5" and "2".
            return CellSeparator::Semicolon;
        } else if (c == u',') {
            comma = true;
        }
    }
    return comma ? CellSeparator::Comma : CellSeparator::Blanks;
}

void SplitCells(std::u16string_view line, CellSeparator separator, std::vector<CellSpan>& cells) {
    cells.clear();
    const std::size_t size = line.size();
    // past a run of text, quotes and what they hold taken whole
    const auto past = [&](std::size_t at, auto ends) {
        while (at < size && !ends(line[at])) {
            const std::size_t close = line[at] == u'"' ? closingQuote(line, at) : std::u16string_view::npos;
            // With no closing quote the step is one character, so the separators after a stray
            // quote still split.
            at = close == std::u16string_view::npos ? at + 1 : close + 1;
        }
        return at;
    };
    std::size_t at = 0;
    if (separator == CellSeparator::Blanks) {
        for (;;) {
            while (at < size && isBlank(line[at])) ++at;
            // Blanks at the end of the line stop here, before a cell is begun, so they add no
            // empty cell.
            if (at == size) return;
            const std::size_t begin = at;
            at = past(at, isBlank);
            cells.push_back({begin, at});
        }
    }
    const char16_t mark = separatorCharacter(separator);
    // Each turn makes one cell. The skip over leading blanks has to stop at the separator, because
    // a tab is itself a blank: without that test "a", tab, tab, "b" would lose its empty middle
    // cell and the columns after it would shift.
    for (;;) {
        while (at < size && line[at] != mark && isBlank(line[at])) ++at;
        const std::size_t begin = at;
        at = past(at, [&](char16_t c) { return c == mark; });
        std::size_t end = at;
        while (end > begin && isBlank(line[end - 1])) --end;
        cells.push_back({begin, end});
        if (at == size) return;
        ++at;  // past the separator; one at the end leaves an empty cell
    }
}

std::u16string CellText(std::u16string_view line, CellSpan cell) {
    const std::u16string_view text = line.substr(cell.begin, cell.size());
    const std::size_t close = text.starts_with(u'"') ? closingQuote(text, 0) : std::u16string_view::npos;
    if (close == std::u16string_view::npos) return std::u16string(text);
    std::u16string kept;
    for (std::size_t at = 1; at < close; ++at) {
        kept += text[at];
        // Skipping the twin is enough, because closingQuote has stepped over doubled quotes, so
        // each quote before `close` is the first of two. The cell "a ""b""" within its outer
        // quotes gives a "b".
        if (text[at] == u'"') ++at;  // "" is one
    }
    // Text after the closing quote belongs to the cell too: "ab"c gives abc.
    if (close + 1 < text.size()) kept += text.substr(close + 1);
    return kept;
}

std::u16string_view CellCode(std::u16string_view line, CellSpan cell) {
    std::u16string_view text = line.substr(cell.begin, cell.size());
    // The quotes must close on the very last character; a cell such as "1"x is returned as it
    // stands. The size test comes first because front() needs a character.
    if (text.size() >= 2 && text.front() == u'"' && closingQuote(text, 0) == text.size() - 1) {
        text = text.substr(1, text.size() - 2);
        // Doubled quotes can't be undone in a view, so the cell is given back whole, outer quotes
        // included.
        if (text.find(u'"') != std::u16string_view::npos) return line.substr(cell.begin, cell.size());
        while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    }
    return text;
}

ListLayout GuessLayout(Direction direction, CodeForm irForm, const std::vector<std::u16string_view>& rows) {
    // Entry i counts the rows whose cell i, from the start or from the end, reads as a code. Both
    // are kept because names of one and two words move the code: if only the numbers read as
    // codes, "Power 1" and "Vol up 2" give 0, 1, 1 from the start but 2, 0, 0 from the end, so the
    // last cell wins.
    std::vector<std::size_t> fromStart;
    std::vector<std::size_t> fromEnd;
    std::vector<CellSpan> cells;
    std::size_t read = 0;  // the rows that are not blank
    for (const std::u16string_view line : rows) {
        if (read == LayoutRows) break;
        SplitCells(line, SeparatorOf(line), cells);
        if (std::all_of(cells.begin(), cells.end(), [](const CellSpan& cell) { return cell.empty(); })) continue;
        ++read;
        if (cells.size() > fromStart.size()) {
            fromStart.resize(cells.size());
            fromEnd.resize(cells.size());
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!ReadCellCode(direction, irForm, CellCode(line, cells[i])).code) continue;
            ++fromStart[i];
            ++fromEnd[cells.size() - 1 - i];
        }
    }
    ListLayout layout;
    std::size_t most = 0;
    for (std::size_t i = 0; i < fromStart.size(); ++i) {
        // The >= lets a later column take a tie.
        if (fromStart[i] > 0 && fromStart[i] >= most) {
            most = fromStart[i];
            layout.column = {i, false};
        }
    }
    // Walking down to 0 goes from the left of the row to its right, so among columns counted from
    // the end a tie also goes to the rightmost.
    for (std::size_t i = fromEnd.size(); i-- > 0;) {
        if (fromEnd[i] > most || (fromEnd[i] == most && layout.column.fromEnd && most > 0)) {
            most = fromEnd[i];
            layout.column = {i, true};
        }
    }
    if (most == 0) layout.column = {0, true};  // no code anywhere: each row's last cell
    return LayoutFor(direction, irForm, layout.column, rows);
}

ListLayout LayoutFor(Direction direction, CodeForm irForm, CodeColumn column,
                     const std::vector<std::u16string_view>& rows) {
    ListedRow row;
    std::vector<CellSpan> cells;
    // Heading is passed as false so that the row's real kind comes back. Each call overwrites
    // `row` and `cells`.
    const auto read = [&](std::u16string_view line) {
        ListReader::Read(line, direction, irForm, column, false, row, cells);
        return row.kind;
    };
    // the first row that is not blank, its code cell no code of any form
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [&](std::u16string_view line) { return read(line) != ListedRow::Kind::Blank; });
    if (first == rows.end() || read(*first) == ListedRow::Kind::Code) return {column, false};
    // `row` still holds the first row here, so this test must stay ahead of the loop below. A
    // first row with too few cells goes on to the count.
    if (row.kind == ListedRow::Kind::NotACode && LooksLikeACode(CellCode(*first, row.code))) return {column, false};
    // over rows of codes: two at least, and a third of them at least
    std::size_t below = 0;
    std::size_t codes = 0;
    for (auto at = first + 1; at != rows.end() && below < LayoutRows; ++at) {
        const ListedRow::Kind kind = read(*at);
        if (kind == ListedRow::Kind::Blank) continue;
        ++below;
        if (kind == ListedRow::Kind::Code) ++codes;
    }
    // Two codes in six rows make 6 >= 6, a heading; two in seven make 6 >= 7, none.
    return {column, codes >= 2 && 3 * codes >= below};
}

bool LooksLikeACode(std::u16string_view text) {
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // The emptiness test is needed because all_of is true for an empty text.
    return ReadListed(CodeForm::Hex, text).code || MarkedAsHex(text) ||
           (!text.empty() && std::all_of(text.begin(), text.end(), digit));
}

std::size_t ListedRow::names() const {
    const auto last = std::find_if(kept.rbegin(), kept.rend(), [](const CellSpan& cell) { return !cell.empty(); });
    // The distance from the last filled cell to the reverse end is its index plus one: for "a",
    // empty, "b", empty it is 3, and 0 when no cell holds anything.
    return static_cast<std::size_t>(kept.rend() - last);
}

ListReader::ListReader(Direction direction, CodeForm irForm, ListLayout layout)
    : direction_(direction), irForm_(irForm), layout_(layout) {}

const ListedRow& ListReader::read(std::u16string_view line) {
    Read(line, direction_, irForm_, layout_.column, first_ && layout_.heading, row_, cells_);
    // Blank rows leave the flag set, so a heading below empty lines is still found.
    if (row_.kind != ListedRow::Kind::Blank) first_ = false;
    return row_;
}

void ListReader::Read(std::u16string_view line, Direction direction, CodeForm irForm, CodeColumn column,
                      bool heading, ListedRow& row, std::vector<CellSpan>& cells) {
    // The caller reuses `row`, so what the row before left in it is cleared before any return.
    row.kept.clear();
    row.code = {};
    row.reading = {};
    const CellSeparator separator = SeparatorOf(line);
    SplitCells(line, separator, cells);
    if (std::all_of(cells.begin(), cells.end(), [](const CellSpan& cell) { return cell.empty(); })) {
        row.kind = ListedRow::Kind::Blank;
        return;
    }
    const std::size_t count = cells.size();
    const bool blanks = separator == CellSeparator::Blanks;
    // An index counted from the end needs as many cells as one from the start, so one test serves
    // both and keeps the subtraction below from wrapping.
    if (column.index >= count) {
        row.kind = heading ? ListedRow::Kind::Heading : ListedRow::Kind::NoCodeCell;
        if (blanks) {
            row.kept.push_back({cells.front().begin, cells.back().end});
        } else {
            row.kept = cells;
        }
        return;
    }
    const std::size_t at = column.fromEnd ? count - 1 - column.index : column.index;
    row.code = cells[at];
    row.reading = ReadCellCode(direction, irForm, CellCode(line, row.code));
    // A heading stays one even if its cell reads as a code.
    row.kind = heading ? ListedRow::Kind::Heading
               : row.reading.code ? ListedRow::Kind::Code
                                  : ListedRow::Kind::NotACode;
    if (blanks) {
        // One span from the first word to the last keeps the blanks between them, so "Vol up 12"
        // with its code last keeps "Vol up" as one cell.
        if (at > 0) row.kept.push_back({cells.front().begin, cells[at - 1].end});
        if (at + 1 < count) row.kept.push_back({cells[at + 1].begin, cells.back().end});
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i != at) row.kept.push_back(cells[i]);
    }
}

void AppendCsvField(std::string& out, std::string_view field) {
    const bool quoted = field.find_first_of(",;\"\r\n\t") != std::string_view::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // A quote is written twice: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::u16string Widened(std::string_view bytes) {
    std::u16string wide(bytes.size(), u'\0');
    // Going through unsigned char matters where char is signed: the byte E9 would otherwise widen
    // to FFE9.
    std::transform(bytes.begin(), bytes.end(), wide.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    return wide;
}

}  // namespace irurc
