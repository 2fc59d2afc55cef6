#include "table_edit.hpp"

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
        const Line line{offset, static_cast<std::size_t>(read.length), read.end, ParsePair(read.text)};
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

EditOutcome pair(std::string& file, Side side, Code code, Code partner) {
    const CodePair wanted = side == Side::URC ? CodePair{code, partner} : CodePair{partner, code};
    std::size_t loaded = 0;
    std::optional<Line> deciding;  // the last loaded line with the code
    const Data data = forEachLine(file, [&](const Line& line) {
        if (!line.pair) return true;
        if (codeOn(*line.pair, side) == code) deciding = line;
        return ++loaded < CodeTable::Slots;
    });

    if (deciding) {
        // a code written another way ("$10") keeps its form
        if (deciding->pair->urc == wanted.urc && deciding->pair->ir == wanted.ir) return EditOutcome::Unchanged;
        file.replace(deciding->offset, deciding->length, PairText(wanted));
        return EditOutcome::Changed;
    }
    if (loaded == CodeTable::Slots) return EditOutcome::TableFull;

    // Fewer than 256 pairs in the whole data, all of it read: a line at its
    // end is loaded.
    const std::string_view end = textOf(data.usualEnd());
    const std::string line = PairText(wanted);
    const bool lastLineOpen = !data.empty && data.lastEnd == LineEnd::None;
    file.insert(data.end, lastLineOpen ? std::string(end) + line : line + std::string(end));
    return EditOutcome::Changed;
}

EditOutcome unpair(std::string& file, Side side, Code code) {
    std::string result;
    std::size_t copied = 0;  // the file's bytes before this are in `result`
    std::size_t kept = 0;    // pairs kept so far
    bool removed = false;
    forEachLine(file, [&](const Line& line) {
        if (!line.pair) return true;
        if (codeOn(*line.pair, side) != code) return ++kept < CodeTable::Slots;
        if (!removed) result.reserve(file.size());
        removed = true;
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
        return true;
    });
    if (!removed) return EditOutcome::Unchanged;
    result.append(file, copied);
    file = std::move(result);
    return EditOutcome::Changed;
}

}  // namespace

EditedFile EditTable(std::string_view file, std::span<const TableEdit> edits) {
    EditedFile edited{std::string(file), {}};
    edited.outcomes.reserve(edits.size());
    for (const TableEdit& edit : edits) {
        edited.outcomes.push_back(edit.partner ? pair(edited.bytes, edit.side, edit.code, *edit.partner)
                                               : unpair(edited.bytes, edit.side, edit.code));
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
