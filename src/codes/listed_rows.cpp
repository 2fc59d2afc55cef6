#include "listed_rows.hpp"

#include <algorithm>
#include <array>

namespace irurc {
namespace {

constexpr std::size_t npos = std::u16string_view::npos;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// A row of nothing but blanks and separators, of whatever kind, holds no cell.
bool isBlankRow(std::u16string_view row) {
    return std::all_of(row.begin(), row.end(), [](char16_t c) { return isBlank(c) || c == u';' || c == u','; });
}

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
    return npos;
}

// The cells of `line`: with more than `most` + 1, the first `most` - 1 of
// them, then the rest but the last as one (empty where each of them is),
// then the last. A quote opens a quoted cell only at the cell's start
// (blanks before it aside); the cell goes on after its closing quote up to
// the separator. Each character is looked at a bounded number of times: a
// quote that never closes is looked past once, and the quotes it was
// looked past are all doubled, so that none of them opens another search
// to the end.
void splitCells(std::u16string_view line, CellSeparator separator, std::size_t most, std::vector<CellSpan>& cells) {
    cells.clear();
    const std::size_t size = line.size();
    const bool blanks = separator == CellSeparator::Blanks;
    const char16_t mark = separatorCharacter(separator);
    bool restFilled = false;
    const auto add = [&](CellSpan cell) {
        if (cells.size() <= most) {
            cells.push_back(cell);
            return;
        }
        // the last but one joins the rest
        CellSpan& rest = cells[most - 1];
        restFilled = restFilled || !rest.empty() || !cells[most].empty();
        rest.end = cells[most].end;
        cells[most] = cell;
    };
    std::size_t at = 0;
    for (;;) {
        while (at < size && isBlank(line[at]) && (blanks || line[at] != mark)) ++at;
        if (blanks && at == size) break;
        const std::size_t begin = at;
        if (at < size && line[at] == u'"') {
            const std::size_t close = closingQuote(line, at);
            if (close != npos) at = close + 1;
        }
        if (blanks) {
            while (at < size && !isBlank(line[at])) ++at;
        } else {
            at = std::min(line.find(mark, at), size);
        }
        std::size_t end = at;
        while (end > begin && isBlank(line[end - 1])) --end;
        add({begin, end});
        if (at == size) break;
        if (!blanks) ++at;  // past the separator; one at the end leaves an empty cell
    }
    if (cells.size() > most && !restFilled) cells[most - 1].end = cells[most - 1].begin;
}

// Which of the tab, the semicolon and the comma split `line` outside its
// quoted cells (a quote at the line's start or after any of them opens
// one), in one look at the line.
std::array<bool, 3> marksIn(std::u16string_view line) {
    std::array<bool, 3> found{};
    bool cellStart = true;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char16_t c = line[at];
        const std::size_t mark = c == u'\t' ? 0 : c == u';' ? 1 : c == u',' ? 2 : found.size();
        if (mark < found.size()) {
            found[mark] = true;
            if (found[0] && found[1] && found[2]) break;
            cellStart = true;
            continue;
        }
        if (c == u'"' && cellStart) {
            const std::size_t close = closingQuote(line, at);
            if (close != npos) at = close;
        }
        if (!isBlank(c)) cellStart = false;
    }
    return found;
}

}  // namespace

namespace {
CellSeparator separatorOf(std::u16string_view text);
}  // namespace

CellSeparator SeparatorOfList(std::u16string_view text) { return separatorOf(text.substr(0, *LayoutPart(text, true))); }

namespace {

// The separator by the lines of `text`, all of them.
CellSeparator separatorOf(std::u16string_view text) {
    // how many lines each mark splits, and how many are words split by blanks alone
    constexpr std::array<CellSeparator, 3> marks = {CellSeparator::Tab, CellSeparator::Semicolon, CellSeparator::Comma};
    std::array<std::size_t, 3> split{};
    std::size_t words = 0;
    std::vector<CellSpan> cells;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), isLineEnd);
        const std::u16string_view line = text.substr(at, static_cast<std::size_t>(end - text.begin()) - at);
        at += line.size() + (end == text.end() ? 0 : 1);  // a CR LF is a line and an empty one here
        if (isBlankRow(line)) continue;
        const std::array<bool, 3> found = marksIn(line);
        bool any = false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            split[i] += found[i] ? 1 : 0;
            any = any || found[i];
        }
        if (any) continue;
        splitCells(line, CellSeparator::Blanks, 1, cells);
        if (cells.size() > 1) ++words;
    }
    const auto most = std::max_element(split.begin(), split.end());  // the first of those that tie
    if (*most == 0 || *most <= words) return CellSeparator::Blanks;
    return marks[static_cast<std::size_t>(most - split.begin())];
}

}  // namespace

void SplitCells(std::u16string_view line, CellSeparator separator, std::vector<CellSpan>& cells) {
    splitCells(line, separator, MostCells, cells);
}

std::u16string CellText(std::u16string_view line, CellSpan cell) {
    const std::u16string_view text = line.substr(cell.begin, cell.size());
    const std::size_t close = text.starts_with(u'"') ? closingQuote(text, 0) : npos;
    if (close == npos) return std::u16string(text);
    std::u16string kept;
    for (std::size_t at = 1; at < close; ++at) {
        kept += text[at];
        if (text[at] == u'"') ++at;  // "" is one
    }
    if (close + 1 < text.size()) kept += text.substr(close + 1);
    return kept;
}

std::u16string_view CellCode(std::u16string_view line, CellSpan cell) {
    std::u16string_view text = line.substr(cell.begin, cell.size());
    if (text.size() >= 2 && text.front() == u'"' && closingQuote(text, 0) == text.size() - 1) {
        text = text.substr(1, text.size() - 2);
        if (text.find(u'"') != npos) return line.substr(cell.begin, cell.size());
        while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    }
    return text;
}

RowEnds::RowEnds(CellSeparator separator)
    : blanks_(separator == CellSeparator::Blanks), mark_(separatorCharacter(separator)), open_(npos) {}

void RowEnds::reset() {
    at_ = 0;
    cellStart_ = true;
    open_ = npos;
    lineEnds_ = 0;
    crossed_ = false;
}

// The quoted cell never closed: its quote is a character, and the row is
// read on from after it.
void RowEnds::unclosed() {
    at_ = open_ + 1;
    open_ = npos;
    cellStart_ = false;
    lineEnds_ = lineEndsBefore_;
    crossed_ = false;
}

std::optional<RowEnds::End> RowEnds::find(std::u16string_view text, bool whole) {
    const std::size_t size = text.size();
    for (;;) {
        while (at_ < size) {
            const char16_t c = text[at_];
            if (open_ != npos) {
                if (c == u'"') {
                    if (at_ + 1 == size && !whole) return std::nullopt;  // doubled or closing: not told yet
                    if (at_ + 1 < size && text[at_ + 1] == u'"') {
                        at_ += 2;
                        continue;
                    }
                    open_ = npos;
                } else if (isLineEnd(c)) {
                    if (blanks_) {
                        unclosed();
                        continue;
                    }
                    if (c == u'\r') {
                        if (at_ + 1 == size && !whole) return std::nullopt;
                        if (at_ + 1 < size && text[at_ + 1] == u'\n') ++at_;
                    }
                    ++lineEnds_;
                    crossed_ = true;
                }
                ++at_;
                if (crossed_ && at_ - open_ > MostQuotedCharacters) unclosed();
                continue;
            }
            if (isLineEnd(c)) {
                std::size_t next = at_ + 1;
                if (c == u'\r') {
                    if (next == size && !whole) return std::nullopt;  // CR LF or CR: not told yet
                    if (next < size && text[next] == u'\n') ++next;
                }
                const End end{at_, next, lineEnds_};
                reset();
                return end;
            }
            if (c == mark_ || (blanks_ && isBlank(c))) {
                cellStart_ = true;
            } else if (c == u'"' && cellStart_) {
                open_ = at_;
                lineEndsBefore_ = lineEnds_;
                crossed_ = false;
            } else if (!isBlank(c)) {
                cellStart_ = false;
            }
            ++at_;
        }
        if (!whole) return std::nullopt;
        if (open_ == npos) break;
        unclosed();  // the text ended inside it
    }
    if (size == 0) return std::nullopt;
    const End end{size, size, lineEnds_};
    reset();
    return end;
}

std::optional<RowSpan> NextRow(RowEnds& ends, std::u16string_view text, std::size_t from) {
    if (from >= text.size()) return std::nullopt;
    const std::optional<RowEnds::End> end = ends.find(text.substr(from), true);
    if (!end) return std::nullopt;
    return RowSpan{from, from + end->end, from + end->next, end->lineEnds};
}

std::optional<std::size_t> LayoutPart(std::u16string_view text, bool whole) {
    return LayoutPartFinder().find(text, whole);
}

std::optional<std::size_t> LayoutPartFinder::find(std::u16string_view text, bool whole) {
    const std::size_t size = text.size();
    std::size_t at = at_;
    bool filled = lineFilled_;
    std::optional<std::size_t> part;
    while (at < size) {
        const char16_t c = text[at];
        if (!isLineEnd(c)) {
            filled = filled || (c != u' ' && c != u'\t');
            ++at;
            continue;
        }
        std::size_t next = at + 1;
        if (c == u'\r') {
            if (next == size && !whole) break;  // CR LF or CR: not told yet
            if (next < size && text[next] == u'\n') ++next;
        }
        if (filled) ++filled_;
        filled = false;
        at = lineStart_ = next;
        if (filled_ == LayoutRows || lineStart_ >= LayoutCharacters) {
            part = lineStart_;
            break;
        }
    }
    at_ = at;
    lineFilled_ = filled;
    if (part || !whole || at < size) return part;
    return size;
}

ListLayout FindLayout(Direction direction, CodeForm irForm, std::optional<CodeColumn> chosen, std::u16string_view text,
                      bool whole) {
    // the lines the layout goes by: a row cut off at their end is left out
    const std::optional<std::size_t> part = LayoutPart(text, whole);
    const std::u16string_view first = text.substr(0, part.value_or(text.size()));
    const CellSeparator separator = separatorOf(first);
    std::vector<std::u16string_view> rows;
    RowEnds ends(separator);
    for (std::size_t from = 0; from < first.size();) {
        // whole lines: a quoted cell open at their end is read as never closed
        const std::optional<RowEnds::End> end = ends.find(first.substr(from), part.has_value());
        if (!end) break;
        rows.push_back(first.substr(from, end->end));
        from += end->next;
    }
    return chosen ? LayoutFor(direction, irForm, *chosen, separator, rows)
                  : GuessLayout(direction, irForm, separator, rows);
}

ListLayout GuessLayout(Direction direction, CodeForm irForm, CellSeparator separator,
                       const std::vector<std::u16string_view>& rows) {
    std::vector<std::size_t> fromStart;
    std::vector<std::size_t> fromEnd;
    std::vector<CellSpan> cells;
    std::size_t read = 0;  // the rows that are not blank
    for (const std::u16string_view line : rows) {
        if (read == LayoutRows) break;
        if (isBlankRow(line)) continue;
        SplitCells(line, separator, cells);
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
    CodeColumn column;
    std::size_t most = 0;
    for (std::size_t i = 0; i < fromStart.size(); ++i) {
        if (fromStart[i] > 0 && fromStart[i] >= most) {
            most = fromStart[i];
            column = {i, false};
        }
    }
    for (std::size_t i = fromEnd.size(); i-- > 0;) {
        if (fromEnd[i] > most || (fromEnd[i] == most && column.fromEnd && most > 0)) {
            most = fromEnd[i];
            column = {i, true};
        }
    }
    if (most == 0) column = {0, true};  // no code anywhere: each row's last cell
    return LayoutFor(direction, irForm, column, separator, rows);
}

ListLayout LayoutFor(Direction direction, CodeForm irForm, CodeColumn column, CellSeparator separator,
                     const std::vector<std::u16string_view>& rows) {
    const ListLayout plain{column, false, separator};
    ListedRow row;
    std::vector<CellSpan> cells;
    const auto read = [&](std::u16string_view line) {
        ListReader::Read(line, direction, irForm, plain, false, row, cells);
        return row.kind;
    };
    // the first row that is not blank, its code cell no code of any form
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [&](std::u16string_view line) { return read(line) != ListedRow::Kind::Blank; });
    if (first == rows.end() || row.kind == ListedRow::Kind::Code) return plain;
    if (row.kind == ListedRow::Kind::NotACode && LooksLikeACode(CellCode(*first, row.code))) return plain;
    // over rows of codes: one at least, and a third of them at least
    std::size_t below = 0;
    std::size_t codes = 0;
    for (auto at = first + 1; at != rows.end() && below < LayoutRows; ++at) {
        const ListedRow::Kind kind = read(*at);
        if (kind == ListedRow::Kind::Blank) continue;
        ++below;
        if (kind == ListedRow::Kind::Code) ++codes;
    }
    return {column, codes >= 1 && 3 * codes >= below, separator};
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
    Read(line, direction_, irForm_, layout_, first_ && layout_.heading, row_, cells_);
    if (row_.kind != ListedRow::Kind::Blank) first_ = false;
    return row_;
}

void ListReader::Read(std::u16string_view line, Direction direction, CodeForm irForm, const ListLayout& layout,
                      bool heading, ListedRow& row, std::vector<CellSpan>& cells) {
    row.kept.clear();
    row.code = {};
    row.reading = {};
    const CellSeparator separator = layout.separator;
    const CodeColumn column = layout.column;
    if (isBlankRow(line)) {
        cells.clear();
        row.kind = ListedRow::Kind::Blank;
        return;
    }
    SplitCells(line, separator, cells);
    const std::size_t count = cells.size();
    const bool blanks = separator == CellSeparator::Blanks;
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
    row.kind = heading ? ListedRow::Kind::Heading
               : row.reading.code ? ListedRow::Kind::Code
                                  : ListedRow::Kind::NotACode;
    if (blanks) {
        if (at > 0) row.kept.push_back({cells.front().begin, cells[at - 1].end});
        if (at + 1 < count) row.kept.push_back({cells[at + 1].begin, cells.back().end});
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i != at) row.kept.push_back(cells[i]);
    }
}

bool ReadsAsFormula(std::string_view field) {
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string_view::npos) return false;
    // a number, signed, maybe with a fraction and an exponent, is one
    std::size_t at = field.front() == '+' || field.front() == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < field.size() && field[at] >= '0' && field[at] <= '9') ++at;
        return at - from;
    };
    std::size_t whole = digits();
    if (at < field.size() && field[at] == '.') {
        ++at;
        whole += digits();
    }
    if (whole == 0) return true;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
        if (digits() == 0) return true;
    }
    return at != field.size();
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (ReadsAsFormula(field)) {
        // as text: the apostrophe is the spreadsheets' own mark for it
        std::string text(1, '\'');
        text += field;
        AppendCsvField(out, text);
        return;
    }
    const bool quoted = field.find_first_of(",;\"\r\n\t") != std::string_view::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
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
