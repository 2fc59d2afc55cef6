#include "table_edit.hpp"

#include <algorithm>
#include <istream>
#include <utility>

#include "codes/code_table.hpp"

namespace irurc {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::size_t bytesOf(LineEnd end) {
    switch (end) {
        case LineEnd::CRLF: return 2;
        case LineEnd::CR:
        case LineEnd::LF: return 1;
        case LineEnd::None: break;
    }
    return 0;
}

std::string_view textOf(LineEnd end) {
    switch (end) {
        case LineEnd::CR: return "\r";
        case LineEnd::LF: return "\n";
        case LineEnd::CRLF:
        case LineEnd::None: break;
    }
    return "\r\n";
}

Code codeOn(const CodePair& pair, Side side) { return side == Side::URC ? pair.urc : pair.ir; }

// A line as LoadTable reads it, and where its bytes stand in the file.
struct Line {
    std::uint64_t number = 0;
    std::size_t offset = 0;
    std::size_t length = 0;  // without its end
    LineEnd end = LineEnd::None;
    std::optional<CodePair> pair;

    std::size_t next() const { return offset + length + bytesOf(end); }
};

struct Data {
    std::size_t end = 0;  // at the Ctrl-Z that ends it, or the end of the file
    bool empty = true;
    LineEnd lastEnd = LineEnd::None;
    std::size_t cr = 0;  // lines with each end
    std::size_t lf = 0;
    std::size_t crlf = 0;

    LineEnd usualEnd() const {
        if (cr > lf && cr > crlf) return LineEnd::CR;
        if (lf > cr && lf > crlf) return LineEnd::LF;
        return LineEnd::CRLF;
    }
};

// Hands each line of the data to `visit`, found by the reader LoadTable
// uses, so that an edit sees exactly the lines the table came from; until
// `visit` returns false, when the rest need not be read. `Data` is the whole
// data's only if every line was seen.
template <typename Visit>
Data forEachLine(std::string_view file, Visit&& visit) {
    // read in place: a table's file may be large, and each edit reads it
    BytesBuffer buffer(file);
    std::istream in(&buffer);
    DataReader reader(in);
    Data data;
    std::size_t offset = file.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    DataLine read;
    while (reader.next(read)) {
        const Line line{read.number, offset, static_cast<std::size_t>(read.length), read.end, ParsePair(read.text)};
        if (!visit(line)) break;
        offset = line.next();
        data.empty = false;
        data.lastEnd = line.end;
        data.cr += line.end == LineEnd::CR;
        data.lf += line.end == LineEnd::LF;
        data.crlf += line.end == LineEnd::CRLF;
    }
    data.end = offset;
    return data;
}

// The loaded lines, in order, and the table they load.
struct Loaded {
    std::vector<Line> lines;
    CodeTable table;
    Data data;  // the whole data's only if fewer than 256 pairs were loaded
};

Loaded loadedLines(std::string_view file) {
    Loaded loaded;
    loaded.lines.reserve(CodeTable::Slots);
    loaded.data = forEachLine(file, [&](const Line& line) {
        if (!line.pair) return true;
        loaded.lines.push_back(line);
        loaded.table.add(line.pair->urc, line.pair->ir);
        return !loaded.table.full();
    });
    return loaded;
}

// `file` without `gone`, lines of it in order, each with its end.
void removeLines(std::string& file, const std::vector<Line>& gone) {
    std::string result;
    result.reserve(file.size());
    std::size_t copied = 0;  // the file's bytes before this are in `result`
    for (const Line& line : gone) {
        result.append(file, copied, line.offset - copied);
        copied = line.next();
        // The lines on either side must stay lines of their own: a bare CR
        // before an empty line ended by LF would read as one CR LF, and a
        // file would start with a byte-order mark that was a line's text.
        const std::string_view after = std::string_view(file).substr(copied);
        if ((result.ends_with('\r') && after.starts_with('\n')) ||
            (result.empty() && after.starts_with(ByteOrderMark))) {
            result += "\r\n";
        }
    }
    result.append(file, copied);
    file = std::move(result);
}

EditResult resultOf(EditOutcome outcome, std::uint64_t replacedLine = 0) {
    EditResult result;
    result.outcome = outcome;
    result.replacedLine = replacedLine;
    return result;
}

// `file` without `gone`, as an edit's result.
EditResult removed(std::string& file, const std::vector<Line>& gone) {
    if (gone.empty()) return resultOf(EditOutcome::Unchanged);
    removeLines(file, gone);
    EditResult result = resultOf(EditOutcome::Changed);
    for (const Line& line : gone) result.linesGone.push_back(line.number);
    return result;
}

EditResult pair(std::string& file, Side side, Code code, Code partner) {
    const CodePair wanted = side == Side::URC ? CodePair{code, partner} : CodePair{partner, code};
    const Loaded loaded = loadedLines(file);
    // the last loaded line with the code decides it
    const auto deciding = std::find_if(loaded.lines.rbegin(), loaded.lines.rend(),
                                       [&](const Line& line) { return codeOn(*line.pair, side) == code; });

    if (deciding != loaded.lines.rend()) {
        // a code written another way ("$10") keeps its form
        if (deciding->pair->urc == wanted.urc && deciding->pair->ir == wanted.ir) {
            return resultOf(EditOutcome::Unchanged);
        }
        file.replace(deciding->offset, deciding->length, PairText(wanted));
        return resultOf(EditOutcome::Changed);
    }
    if (loaded.table.full()) {
        for (std::size_t slot = 0; slot < loaded.table.size(); ++slot) {
            if (!DecidesNothing(loaded.table, slot)) continue;
            const Line& idle = loaded.lines[slot];
            file.replace(idle.offset, idle.length, PairText(wanted));
            return resultOf(EditOutcome::ReplacedIdleLine, idle.number);
        }
        return resultOf(EditOutcome::TableFull);
    }

    // Fewer than 256 pairs in the whole data, all of it read: a line at its
    // end is loaded.
    const Data& data = loaded.data;
    const std::string_view end = textOf(data.usualEnd());
    const std::string line = PairText(wanted);
    const bool lastLineOpen = !data.empty && data.lastEnd == LineEnd::None;
    file.insert(data.end, lastLineOpen ? std::string(end) + line : line + std::string(end));
    return resultOf(EditOutcome::Changed);
}

// The lines that go are those loaded once the ones before them have gone.
EditResult unpair(std::string& file, Side side, Code code) {
    std::vector<Line> gone;
    std::size_t kept = 0;  // pairs kept so far
    forEachLine(file, [&](const Line& line) {
        if (!line.pair) return true;
        if (codeOn(*line.pair, side) != code) return ++kept < CodeTable::Slots;
        gone.push_back(line);
        return true;
    });
    return removed(file, gone);
}

EditResult dropIdle(std::string& file, Side side, Code code) {
    const Loaded loaded = loadedLines(file);
    std::vector<Line> gone;
    for (std::size_t slot = 0; slot < loaded.lines.size(); ++slot) {
        const Line& line = loaded.lines[slot];
        if (codeOn(*line.pair, side) == code && DecidesNothing(loaded.table, slot)) gone.push_back(line);
    }
    return removed(file, gone);
}

}  // namespace

EditedFile EditTable(std::string_view file, std::span<const TableEdit> edits) {
    EditedFile edited{std::string(file), {}, {}};
    edited.outcomes.reserve(edits.size());
    edited.results.reserve(edits.size());
    for (const TableEdit& edit : edits) {
        std::string& bytes = edited.bytes;
        EditResult result = edit.kind == TableEdit::Kind::DropIdle ? dropIdle(bytes, edit.side, edit.code)
                            : edit.partner ? pair(bytes, edit.side, edit.code, *edit.partner)
                                           : unpair(bytes, edit.side, edit.code);
        edited.outcomes.push_back(result.outcome);
        edited.results.push_back(std::move(result));
    }
    return edited;
}

std::string TableText(const CodeTable& table) {
    std::string text;
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        text += PairText(CodePair{table.urc(slot), table.ir(slot)}) + "\r\n";
    }
    return text;
}

LineEnd UsualLineEnd(std::string_view file) {
    return forEachLine(file, [](const Line&) { return true; }).usualEnd();
}

}  // namespace irurc
