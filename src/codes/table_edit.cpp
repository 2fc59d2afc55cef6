#include "table_edit.hpp"

#include <algorithm>
#include <utility>

#include "codes/code_table.hpp"

namespace irurc {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// How many bytes a line's end takes in the file.
std::size_t lineEndLength(LineEnd end) {
    switch (end) {
        case LineEnd::CRLF: return 2;
        case LineEnd::CR:
        case LineEnd::LF: return 1;
        case LineEnd::None: break;
    }
    return 0;
}

// The bytes a new line ends with, where the file's lines end with `end`:
// CR LF for none.
std::string_view writtenLineEnd(LineEnd end) {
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

    std::size_t next() const { return offset + length + lineEndLength(end); }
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
    BytesSource in(file);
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

// A replacement an edit makes: `length` bytes at `at` (in the bytes as
// they stood before the edit) give way to `with`.
struct Piece {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string with;
};

// `bytes` with `pieces` (in order, none overlapping) made.
std::string replaced(std::string_view bytes, const std::vector<Piece>& pieces) {
    std::string result;
    result.reserve(bytes.size() + 2 * pieces.size());
    std::size_t copied = 0;
    for (const Piece& piece : pieces) {
        result.append(bytes.substr(copied, piece.at - copied));
        result += piece.with;
        copied = piece.at + piece.length;
    }
    result.append(bytes.substr(copied));
    return result;
}

// A file's bytes held plainly: its lines found by reading it all, each edit.
class PlainText {
public:
    explicit PlainText(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string_view bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

    // Hands `visit` each line with a pair, until it returns false.
    template <typename Visit>
    Data forEachPair(Visit&& visit) const {
        return forEachLine(bytes_, [&](const Line& line) { return !line.pair || visit(line); });
    }

    void apply(const std::vector<Piece>& pieces) {
        if (pieces.size() == 1) {
            bytes_.replace(pieces[0].at, pieces[0].length, pieces[0].with);
        } else {
            bytes_ = replaced(bytes_, pieces);
        }
    }

private:
    std::string bytes_;
};

// The loaded lines, in order, and the table they load.
struct Loaded {
    std::vector<Line> lines;
    CodeTable table;
    Data data;  // the whole data's only if fewer than 256 pairs were loaded
};

template <typename Text>
Loaded loadedLines(const Text& text) {
    Loaded loaded;
    loaded.lines.reserve(CodeTable::Slots);
    loaded.data = text.forEachPair([&](const Line& line) {
        loaded.lines.push_back(line);
        loaded.table.add(line.pair->urc, line.pair->ir);
        return !loaded.table.full();
    });
    return loaded;
}

// Taking `gone`, lines of `file` in order, each with its end, as pieces.
std::vector<Piece> removalOf(std::string_view file, const std::vector<Line>& gone) {
    std::vector<Piece> pieces;
    std::size_t copied = 0;  // the file's bytes before this are dealt with
    bool kept = false;       // bytes stand before the next line that goes
    char last = '\0';        // the last of them
    for (const Line& line : gone) {
        if (line.offset > copied) {
            kept = true;
            last = file[line.offset - 1];
        }
        copied = line.next();
        // The lines on either side must stay lines of their own: a bare CR
        // before an empty line ended by LF would read as one CR LF, and a
        // file would start with a byte-order mark that was a line's text.
        const std::string_view after = file.substr(copied);
        const bool apart = (kept && last == '\r' && after.starts_with('\n')) ||
                           (!kept && after.starts_with(ByteOrderMark));
        pieces.push_back({line.offset, line.next() - line.offset, apart ? "\r\n" : ""});
        if (apart) {
            kept = true;
            last = '\n';
        }
    }
    return pieces;
}

EditResult resultOf(EditOutcome outcome, std::uint64_t replacedLine = 0) {
    EditResult result;
    result.outcome = outcome;
    result.replacedLine = replacedLine;
    return result;
}

// `gone` taken from `text`, as an edit's result.
template <typename Text>
EditResult removed(Text& text, const std::vector<Line>& gone) {
    if (gone.empty()) return resultOf(EditOutcome::Unchanged);
    text.apply(removalOf(text.bytes(), gone));
    EditResult result = resultOf(EditOutcome::Changed);
    for (const Line& line : gone) result.linesGone.push_back(line.number);
    return result;
}

template <typename Text>
EditResult pair(Text& text, Side side, Code code, Code partner) {
    const CodePair wanted = side == Side::URC ? CodePair{code, partner} : CodePair{partner, code};
    const Loaded loaded = loadedLines(text);
    // the last loaded line with the code decides it
    const auto deciding = std::find_if(loaded.lines.rbegin(), loaded.lines.rend(),
                                       [&](const Line& line) { return codeOn(*line.pair, side) == code; });

    if (deciding != loaded.lines.rend()) {
        // a code written another way ("$10") keeps its form
        if (deciding->pair->urc == wanted.urc && deciding->pair->ir == wanted.ir) {
            return resultOf(EditOutcome::Unchanged);
        }
        text.apply({{deciding->offset, deciding->length, PairText(wanted)}});
        return resultOf(EditOutcome::Changed);
    }
    if (loaded.table.full()) {
        for (std::size_t slot = 0; slot < loaded.table.size(); ++slot) {
            if (!DecidesNothing(loaded.table, slot)) continue;
            const Line& idle = loaded.lines[slot];
            text.apply({{idle.offset, idle.length, PairText(wanted)}});
            return resultOf(EditOutcome::ReplacedIdleLine, idle.number);
        }
        return resultOf(EditOutcome::TableFull);
    }

    // Fewer than 256 pairs in the whole data, all of it read: a line at its
    // end is loaded.
    const Data& data = loaded.data;
    const std::string_view end = writtenLineEnd(data.usualEnd());
    const std::string line = PairText(wanted);
    const bool lastLineOpen = !data.empty && data.lastEnd == LineEnd::None;
    text.apply({{data.end, 0, lastLineOpen ? std::string(end) + line : line + std::string(end)}});
    return resultOf(EditOutcome::Changed);
}

// The lines that go are those loaded once the ones before them have gone.
template <typename Text>
EditResult unpair(Text& text, Side side, Code code) {
    std::vector<Line> gone;
    std::size_t kept = 0;  // pairs kept so far
    text.forEachPair([&](const Line& line) {
        if (codeOn(*line.pair, side) != code) return ++kept < CodeTable::Slots;
        gone.push_back(line);
        return true;
    });
    return removed(text, gone);
}

template <typename Text>
EditResult dropIdle(Text& text, Side side, Code code) {
    const Loaded loaded = loadedLines(text);
    std::vector<Line> gone;
    for (std::size_t slot = 0; slot < loaded.lines.size(); ++slot) {
        const Line& line = loaded.lines[slot];
        if (codeOn(*line.pair, side) == code && DecidesNothing(loaded.table, slot)) gone.push_back(line);
    }
    return removed(text, gone);
}

template <typename Text>
EditResult editOf(Text& text, const TableEdit& edit) {
    if (edit.kind == TableEdit::Kind::DropIdle) return dropIdle(text, edit.side, edit.code);
    if (edit.partner) return pair(text, edit.side, edit.code, *edit.partner);
    return unpair(text, edit.side, edit.code);
}

}  // namespace

EditedFile EditTable(std::string_view file, std::span<const TableEdit> edits) {
    PlainText text{std::string(file)};
    EditedFile edited;
    edited.outcomes.reserve(edits.size());
    edited.results.reserve(edits.size());
    for (const TableEdit& edit : edits) {
        EditResult result = editOf(text, edit);
        edited.outcomes.push_back(result.outcome);
        edited.results.push_back(std::move(result));
    }
    edited.bytes = text.take();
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

namespace irurc {

ByteChange ByteChange::undone() const {
    ByteChange back;
    std::ptrdiff_t grown = 0;  // by the pieces before
    for (const Piece& piece : pieces) {
        back.pieces.push_back({static_cast<std::size_t>(static_cast<std::ptrdiff_t>(piece.at) + grown), piece.after,
                               piece.before});
        grown += static_cast<std::ptrdiff_t>(piece.after.size()) - static_cast<std::ptrdiff_t>(piece.before.size());
    }
    return back;
}

// A stretch of whole lines: where it stands, and what its lines hold. Its
// first line starts where a reading of the whole file starts one.
struct EditBuffer::Stretch {
    // A line with a pair, where it stands in the stretch.
    struct PairLine {
        std::size_t offset = 0;
        std::uint64_t number = 0;  // 1 for the stretch's first line
        std::size_t length = 0;
        LineEnd end = LineEnd::None;
        CodePair pair;
    };

    std::size_t start = 0;
    std::size_t size = 0;
    std::uint64_t linesBefore = 0;  // in the stretches before
    std::uint64_t lines = 0;
    std::uint64_t cr = 0;  // lines with each end
    std::uint64_t lf = 0;
    std::uint64_t crlf = 0;
    LineEnd lastEnd = LineEnd::None;
    std::size_t dataEnd = 0;  // from its start: where its last line ends
    bool endsData = false;    // a Ctrl-Z in it ends the data; it runs to the end of the file
    std::uint64_t pairs = 0;
    std::vector<PairLine> first;  // its first pairs: no more than a table holds

    std::size_t end() const { return start + size; }
};

// What the edits ask of an EditBuffer: its lines with a pair, and changes.
struct TextLines {
    using Stretch = EditBuffer::Stretch;

    EditBuffer& text;
    std::vector<ByteChange>* changes = nullptr;  // each change made, when wanted

    std::string_view bytes() const { return text.bytes_; }

    // Reads lines from `from` (where a line starts) on, each handed to
    // `visit` until it returns false. Whether the data ended before, and
    // whether at a Ctrl-Z.
    template <typename Visit>
    static std::pair<bool, bool> readFrom(std::string_view bytes, std::size_t from, Visit&& visit) {
        const std::string_view rest = bytes.substr(from);
        BytesSource in(rest);
        DataReader reader(in, DataReader::BufferBytes, from == 0);
        std::size_t offset = from == 0 && rest.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
        DataLine read;
        while (reader.next(read)) {
            const Line line{read.number, from + offset, static_cast<std::size_t>(read.length), read.end,
                            ParsePair(read.text)};
            if (!visit(line)) return {false, false};
            offset = line.next() - from;
        }
        return {true, reader.endedAtCtrlZ()};
    }

    template <typename Visit>
    Data forEachPair(Visit&& visit) const {
        return pairsOf(text, visit);
    }

    // Hands `visit` each line of `text` with a pair, until it returns false;
    // the stretches without one are passed over.
    template <typename Visit>
    static Data pairsOf(const EditBuffer& text, Visit&& visit) {
        Data data;
        for (const Stretch& s : text.stretches_) {
            const auto give = [&](const Stretch::PairLine& p) {
                return visit(Line{s.linesBefore + p.number, s.start + p.offset, p.length, p.end, p.pair});
            };
            for (const Stretch::PairLine& p : s.first) {
                if (!give(p)) return data;
            }
            if (s.pairs > s.first.size()) {
                // the rest of its pairs are read again
                std::uint64_t seen = 0;
                bool stopped = false;
                readFrom(text.bytes_, s.start, [&](const Line& line) {
                    if (line.offset >= s.end()) return false;
                    if (!line.pair || ++seen <= s.first.size()) return true;
                    stopped = !visit(Line{s.linesBefore + line.number, line.offset, line.length, line.end, line.pair});
                    return !stopped;
                });
                if (stopped) return data;
            }
            if (s.lines > 0) {
                data.empty = false;
                data.lastEnd = s.lastEnd;
            }
            data.cr += s.cr;
            data.lf += s.lf;
            data.crlf += s.crlf;
            data.end = s.start + s.dataEnd;
            if (s.endsData) break;
        }
        return data;
    }

    void apply(const std::vector<Piece>& pieces) {
        ByteChange change;
        for (const Piece& piece : pieces) {
            change.pieces.push_back({piece.at, text.bytes_.substr(piece.at, piece.length), piece.with});
        }
        text.apply(change);
        if (changes) changes->push_back(std::move(change));
    }
};

EditBuffer::EditBuffer(std::string bytes, std::size_t stretchBytes)
    : bytes_(std::move(bytes)), stretchBytes_(std::max<std::size_t>(stretchBytes, 1)) {
    stretches_.push_back({});
    stretches_.back().size = bytes_.size();
    restretch(0, 0, 0);
}

EditBuffer::EditBuffer(EditBuffer&&) noexcept = default;
EditBuffer& EditBuffer::operator=(EditBuffer&&) noexcept = default;
EditBuffer::~EditBuffer() = default;

// The stretches from `first` to `last` read again, their bytes having grown
// by `grown`: those from the start of `first` on until a line ends where an
// old stretch after `last` starts (or the data ends).
void EditBuffer::restretch(std::size_t first, std::size_t last, std::ptrdiff_t grown) {
    const std::size_t from = stretches_[first].start;
    std::size_t next = last + 1;  // the first old stretch not yet read again
    std::size_t until = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(stretches_[last].end()) + grown);
    std::vector<Stretch> read;
    Stretch s;
    s.start = from;
    s.dataEnd = from == 0 && bytes_.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    const auto close = [&](std::size_t at) {
        s.size = at - s.start;
        if (s.size > 0 || (read.empty() && at == bytes_.size())) read.push_back(std::move(s));
        s = Stretch{};
        s.start = at;
    };
    const auto [dataEnded, atCtrlZ] = TextLines::readFrom(bytes_, from, [&](const Line& line) {
        const std::size_t after = line.next();
        ++s.lines;
        s.cr += line.end == LineEnd::CR;
        s.lf += line.end == LineEnd::LF;
        s.crlf += line.end == LineEnd::CRLF;
        s.lastEnd = line.end;
        s.dataEnd = after - s.start;
        if (line.pair) {
            if (s.first.size() < CodeTable::Slots) {
                s.first.push_back({line.offset - s.start, s.lines, line.length, line.end, *line.pair});
            }
            ++s.pairs;
        }
        // a line that reaches past the old stretches read so far takes in
        // the next ones
        while (next < stretches_.size() && after > until) {
            until += stretches_[next].size;
            ++next;
        }
        if (after == until && next < stretches_.size()) {
            close(after);
            return false;
        }
        if (after - s.start >= stretchBytes_) close(after);
        return true;
    });
    if (dataEnded) {
        // the rest of the file is the last stretch's
        s.endsData = atCtrlZ;
        next = stretches_.size();
        close(bytes_.size());
    }
    if (read.empty()) read.push_back(Stretch{});  // an empty file: one empty stretch
    // the data may end in the last stretch only
    if (!dataEnded) read.back().endsData = false;
    stretches_.erase(stretches_.begin() + static_cast<std::ptrdiff_t>(first),
                     stretches_.begin() + static_cast<std::ptrdiff_t>(next));
    stretches_.insert(stretches_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(read.begin()),
                      std::make_move_iterator(read.end()));
    for (std::size_t i = first; i < stretches_.size(); ++i) {
        Stretch& t = stretches_[i];
        t.start = i == 0 ? 0 : stretches_[i - 1].end();
        t.linesBefore = i == 0 ? 0 : stretches_[i - 1].linesBefore + stretches_[i - 1].lines;
    }
}

void EditBuffer::apply(const ByteChange& change) {
    if (change.pieces.empty()) return;
    const ByteChange::Piece& firstPiece = change.pieces.front();
    const ByteChange::Piece& lastPiece = change.pieces.back();
    const std::size_t lastEnd = lastPiece.at + lastPiece.before.size();
    // The stretches the change reaches; and the one before, when it reaches
    // a stretch's first byte, which decides how the line before ends (a CR
    // then an LF are one end). A line that runs on past the last is read on
    // into the stretches after it.
    const auto holding = [&](std::size_t at) {
        const auto after = std::upper_bound(stretches_.begin(), stretches_.end(), at,
                                            [](std::size_t a, const Stretch& s) { return a < s.start; });
        return static_cast<std::size_t>(after - stretches_.begin()) - 1;
    };
    std::size_t first = holding(firstPiece.at);
    if (first > 0 && firstPiece.at == stretches_[first].start) --first;
    const std::size_t last = std::max(first, holding(lastEnd > firstPiece.at ? lastEnd - 1 : lastEnd));
    std::ptrdiff_t grown = 0;
    for (const ByteChange::Piece& piece : change.pieces) {
        grown += static_cast<std::ptrdiff_t>(piece.after.size()) - static_cast<std::ptrdiff_t>(piece.before.size());
    }
    if (change.pieces.size() == 1) {
        bytes_.replace(firstPiece.at, firstPiece.before.size(), firstPiece.after);
    } else {
        std::vector<Piece> pieces;
        for (const ByteChange::Piece& piece : change.pieces) pieces.push_back({piece.at, piece.before.size(), piece.after});
        bytes_ = replaced(bytes_, pieces);
    }
    restretch(first, last, grown);
}

EditBuffer::Edited EditBuffer::edit(std::span<const TableEdit> edits) {
    Edited edited;
    TextLines lines{*this, &edited.changes};
    for (const TableEdit& one : edits) edited.results.push_back(editOf(lines, one));
    return edited;
}

EditBuffer::Loaded EditBuffer::loaded() const {
    Loaded loaded;
    loaded.lines.reserve(CodeTable::Slots);
    TextLines::pairsOf(*this, [&](const Line& line) {
        loaded.table.add(line.pair->urc, line.pair->ir);
        loaded.lines.push_back(line.number);
        return !loaded.table.full();
    });
    return loaded;
}

}  // namespace irurc
