// Edits made to any bytes as a table's file. The first byte gives how many
// edits (up to 7), then four bytes each; the rest is the file. Each edit, made
// alone on the file as the ones before it left it, must do what the same edit
// does to a plain list of the file's lines: the same outcome, the same line
// replaced, the same lines gone; loading the result must give the list's
// table; and every line the edit did not reach must still be there, in
// order, with its own bytes and its own end, the byte-order mark first if
// there was one, and all from the Ctrl-Z on as it was. The lines that
// dropping a code's idle lines takes away are those the check names for its
// duplicate, and all the edits made at once leave what they leave one by one.
// An edit buffer, however it cuts the lines into stretches, makes the same
// edits and finds the same table on the same lines, before and after.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
#include "codes/table_check.hpp"
#include "codes/table_edit.hpp"

namespace {

using irurc::Code;
using irurc::CodePair;
using irurc::EditOutcome;
using irurc::LineEnd;
using irurc::Side;
using irurc::TableEdit;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t Slots = irurc::CodeTable::Slots;

void require(bool holds) {
    if (!holds) __builtin_trap();
}

struct PlainLine {
    std::string_view text;
    LineEnd end = LineEnd::None;
};

// The data's lines by a plain split of the whole file.
std::vector<PlainLine> plainLines(std::string_view data) {
    if (data.starts_with(ByteOrderMark)) data.remove_prefix(ByteOrderMark.size());
    data = data.substr(0, data.find('\x1a'));
    std::vector<PlainLine> lines;
    while (!data.empty()) {
        const std::size_t end = data.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back({data, LineEnd::None});
            break;
        }
        const bool crlf = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n';
        lines.push_back({data.substr(0, end), crlf ? LineEnd::CRLF : data[end] == '\r' ? LineEnd::CR : LineEnd::LF});
        data.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

// A line of the file as an edit leaves it.
struct ModelLine {
    std::string text;
    std::optional<LineEnd> end;  // nothing: a line end, whichever the file's usual one is
    std::optional<CodePair> pair;
    std::uint64_t number = 0;  // in the file before the edit; 0 for a new line
};

bool samePair(const CodePair& a, const CodePair& b) { return a.urc == b.urc && a.ir == b.ir; }

Code codeOn(const CodePair& pair, Side side) { return side == Side::URC ? pair.urc : pair.ir; }

// The file's lines, each a pair as LoadTable reads it.
std::vector<ModelLine> modelOf(std::string_view file) {
    std::vector<ModelLine> lines;
    std::istringstream in{std::string(file)};
    irurc::DataReader reader(in);
    irurc::DataLine read;
    const std::vector<PlainLine> plain = plainLines(file);
    for (const PlainLine& line : plain) {
        require(reader.next(read));
        require(read.length == line.text.size() && read.end == line.end);
        lines.push_back({std::string(line.text), line.end, irurc::ParsePair(read.text), lines.size() + 1});
    }
    require(!reader.next(read));
    return lines;
}

// Where the loaded lines stand: the first 256 with a pair.
std::vector<std::size_t> loadedOf(const std::vector<ModelLine>& lines) {
    std::vector<std::size_t> loaded;
    for (std::size_t i = 0; i < lines.size() && loaded.size() < Slots; ++i) {
        if (lines[i].pair) loaded.push_back(i);
    }
    return loaded;
}

// The `n`th loaded line decides nothing: each of its codes stands on a later
// loaded line too.
bool idle(const std::vector<ModelLine>& lines, const std::vector<std::size_t>& loaded, std::size_t n) {
    const CodePair& pair = *lines[loaded[n]].pair;
    bool urc = false;
    bool ir = false;
    for (std::size_t later = n + 1; later < loaded.size(); ++later) {
        urc = urc || lines[loaded[later]].pair->urc == pair.urc;
        ir = ir || lines[loaded[later]].pair->ir == pair.ir;
    }
    return urc && ir;
}

irurc::EditResult resultOf(EditOutcome outcome, std::uint64_t replacedLine = 0) {
    irurc::EditResult result;
    result.outcome = outcome;
    result.replacedLine = replacedLine;
    return result;
}

// `lines` without the lines `goes` picks.
template <typename Goes>
irurc::EditResult removeLines(std::vector<ModelLine>& lines, Goes&& goes) {
    irurc::EditResult result = resultOf(EditOutcome::Unchanged);
    std::vector<ModelLine> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (goes(i)) {
            result.outcome = EditOutcome::Changed;
            result.linesGone.push_back(lines[i].number);
        } else {
            kept.push_back(std::move(lines[i]));
        }
    }
    lines = std::move(kept);
    return result;
}

irurc::EditResult makeEdit(std::vector<ModelLine>& lines, const TableEdit& edit) {
    const std::vector<std::size_t> loaded = loadedOf(lines);
    const auto hasCode = [&](std::size_t i) { return lines[i].pair && codeOn(*lines[i].pair, edit.side) == edit.code; };
    if (edit.kind == TableEdit::Kind::DropIdle) {
        std::vector<bool> goes(lines.size());
        for (std::size_t n = 0; n < loaded.size(); ++n) goes[loaded[n]] = hasCode(loaded[n]) && idle(lines, loaded, n);
        return removeLines(lines, [&](std::size_t i) { return goes[i]; });
    }
    if (edit.partner) {
        const CodePair wanted =
            edit.side == Side::URC ? CodePair{edit.code, *edit.partner} : CodePair{*edit.partner, edit.code};
        ModelLine* deciding = nullptr;
        for (const std::size_t i : loaded) {
            if (hasCode(i)) deciding = &lines[i];
        }
        const std::string text = std::to_string(wanted.urc) + ">" + std::to_string(wanted.ir);
        if (deciding) {
            if (samePair(*deciding->pair, wanted)) return resultOf(EditOutcome::Unchanged);
            deciding->text = text;
            deciding->pair = wanted;
            return resultOf(EditOutcome::Changed);
        }
        if (loaded.size() == Slots) {
            for (std::size_t n = 0; n < loaded.size(); ++n) {
                if (!idle(lines, loaded, n)) continue;
                ModelLine& line = lines[loaded[n]];
                line.text = text;
                line.pair = wanted;
                return resultOf(EditOutcome::ReplacedIdleLine, line.number);
            }
            return resultOf(EditOutcome::TableFull);
        }
        const bool open = !lines.empty() && lines.back().end == LineEnd::None;
        if (open) lines.back().end.reset();
        lines.push_back({text, open ? std::optional(LineEnd::None) : std::nullopt, wanted, 0});
        return resultOf(EditOutcome::Changed);
    }
    // the lines that go are those loaded once the ones before them have gone
    std::size_t pairs = 0;
    return removeLines(lines, [&](std::size_t i) {
        if (!lines[i].pair || pairs == Slots) return false;
        if (hasCode(i)) return true;
        ++pairs;
        return false;
    });
}

// The lines a check names as deciding nothing among those of `side`'s
// duplicate `code`; none when no two loaded lines share the code.
std::vector<std::uint64_t> idleLinesOfDuplicate(std::string_view file, Side side, Code code) {
    std::istringstream in{std::string(file)};
    std::vector<irurc::Finding> duplicates;
    const irurc::CheckSummary summary = irurc::CheckTable(in, [&](const irurc::Finding& f) {
        const auto* d = std::get_if<irurc::Finding::Duplicate>(&f.what);
        if (d && d->side == side && d->code == code) duplicates.push_back(f);
    });
    require(duplicates.size() <= 1);
    if (duplicates.empty()) return {};
    return irurc::IdleLines(std::get<irurc::Finding::Duplicate>(duplicates[0].what), summary.table);
}

// `edited` is `file` with an edit made that left `model`.
void requireMadeAsModelled(std::string_view file, std::string_view edited, const std::vector<ModelLine>& model) {
    // the table
    std::istringstream in{std::string(edited)};
    irurc::CodeTable table;
    irurc::LoadTable(in, table);
    std::size_t slot = 0;
    for (const ModelLine& line : model) {
        if (!line.pair || slot == Slots) continue;
        require(slot < table.size() && samePair({table.urc(slot), table.ir(slot)}, *line.pair));
        ++slot;
    }
    require(slot == table.size());

    // the lines: the model's in order, with no others than empty lines
    // ended by CR LF, which keep lines apart where one went
    const std::vector<PlainLine> result = plainLines(edited);
    std::size_t next = 0;
    for (const PlainLine& line : result) {
        if (next < model.size() && line.text == model[next].text &&
            (model[next].end ? line.end == *model[next].end : line.end != LineEnd::None)) {
            ++next;
        } else {
            require(line.text.empty() && line.end == LineEnd::CRLF);
        }
    }
    require(next == model.size());

    require(file.starts_with(ByteOrderMark) == edited.starts_with(ByteOrderMark));
    const std::size_t ctrlZ = file.find('\x1a');
    if (ctrlZ != std::string::npos) {
        const std::string_view after = file.substr(ctrlZ);
        require(edited.ends_with(after) && edited.find('\x1a') == edited.size() - after.size());
    }
}

// The pairs a table holds, as LoadTable reads them from `file`, each with
// its line number as an edit buffer finds them (0 where LoadTable has none).
std::vector<std::pair<std::pair<Code, Code>, std::uint64_t>> tableOf(std::string_view file) {
    std::istringstream in{std::string(file)};
    irurc::CodeTable table;
    irurc::LoadTable(in, table);
    std::vector<std::pair<std::pair<Code, Code>, std::uint64_t>> pairs;
    std::uint64_t number = 0;
    std::size_t slot = 0;
    for (const ModelLine& line : modelOf(file)) {
        ++number;
        if (!line.pair || slot == table.size()) continue;
        pairs.push_back({{table.urc(slot), table.ir(slot)}, number});
        ++slot;
    }
    return pairs;
}

std::vector<std::pair<std::pair<Code, Code>, std::uint64_t>> tableOf(const irurc::EditBuffer& buffer) {
    const irurc::EditBuffer::Loaded loaded = buffer.loaded();
    std::vector<std::pair<std::pair<Code, Code>, std::uint64_t>> pairs;
    for (std::size_t slot = 0; slot < loaded.table.size(); ++slot) {
        pairs.push_back({{loaded.table.urc(slot), loaded.table.ir(slot)}, loaded.lines.at(slot)});
    }
    return pairs;
}

std::vector<TableEdit> editsOf(std::span<const std::uint8_t>& input) {
    std::vector<TableEdit> edits;
    if (input.empty()) return edits;
    std::size_t count = input[0] % 8;
    input = input.subspan(1);
    for (; count > 0 && input.size() >= 4; --count, input = input.subspan(4)) {
        // codes from -2 to 257: just outside the fields' range too
        const auto code = [](std::uint8_t low, std::uint8_t flags) {
            return static_cast<Code>(low) - 2 + ((flags & 2) ? 4 : 0);
        };
        TableEdit one{(input[0] & 1) ? Side::URC : Side::IR, code(input[1], input[0]), std::nullopt};
        if (input[2] & 1) {
            one.partner = code(input[3], input[2]);
        } else if (input[2] & 4) {
            one.kind = TableEdit::Kind::DropIdle;
        }
        edits.push_back(one);
    }
    return edits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::span<const std::uint8_t> input(bytes, size);
    const std::vector<TableEdit> edits = editsOf(input);
    const std::string file(reinterpret_cast<const char*>(input.data()), input.size());

    std::string edited = file;
    std::vector<irurc::EditResult> results;
    for (const TableEdit& one : edits) {
        irurc::EditedFile step = irurc::EditTable(edited, std::span(&one, 1));
        require(step.outcomes.size() == 1 && step.results.size() == 1);
        const irurc::EditResult& result = step.results[0];
        require(step.outcomes[0] == result.outcome);
        const bool changes = result.outcome == EditOutcome::Changed || result.outcome == EditOutcome::ReplacedIdleLine;
        require(changes || step.bytes == edited);

        std::vector<ModelLine> model = modelOf(edited);
        require(makeEdit(model, one) == result);
        if (one.kind == TableEdit::Kind::DropIdle) {
            require(idleLinesOfDuplicate(edited, one.side, one.code) == result.linesGone);
        }
        requireMadeAsModelled(edited, step.bytes, model);

        edited = std::move(step.bytes);
        results.push_back(result);
    }

    const irurc::EditedFile atOnce = irurc::EditTable(file, edits);
    require(atOnce.bytes == edited && atOnce.results == results);

    // An edit buffer, its lines in stretches short and long, makes the same
    // edits; its changes undone give the file back, and made again the edits'.
    for (const std::size_t stretchBytes : {std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
        irurc::EditBuffer buffer(file, stretchBytes);
        const irurc::EditBuffer::Edited made = buffer.edit(edits);
        require(buffer.bytes() == edited && made.results == results);
        require(tableOf(buffer) == tableOf(edited));
        for (auto change = made.changes.rbegin(); change != made.changes.rend(); ++change) {
            buffer.apply(change->undone());
        }
        require(buffer.bytes() == file && tableOf(buffer) == tableOf(file));
        for (const irurc::ByteChange& change : made.changes) buffer.apply(change);
        require(buffer.bytes() == edited && tableOf(buffer) == tableOf(edited));
    }
    return 0;
}
