// Edits made to any bytes as a table's file. The first byte gives how many
// edits (up to 7), then four bytes each; the rest is the file. Loading the
// result must give the table that the same edits give when made to a plain
// list of the file's lines, with the same outcomes; and every line no edit
// reached must still be there, in order, with its own bytes and its own end,
// the byte-order mark first if there was one, and all from the Ctrl-Z on as
// it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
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

// A line of the file as the edits leave it.
struct ModelLine {
    std::string text;
    std::optional<LineEnd> end;  // nothing: a line end, whichever the file's usual one is
    std::optional<CodePair> pair;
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
        lines.push_back({std::string(line.text), line.end, irurc::ParsePair(read.text)});
    }
    require(!reader.next(read));
    return lines;
}

EditOutcome makeEdit(std::vector<ModelLine>& lines, const TableEdit& edit) {
    if (edit.partner) {
        const CodePair wanted =
            edit.side == Side::URC ? CodePair{edit.code, *edit.partner} : CodePair{*edit.partner, edit.code};
        std::size_t loaded = 0;
        ModelLine* deciding = nullptr;
        for (ModelLine& line : lines) {
            if (!line.pair) continue;
            if (loaded == Slots) break;
            ++loaded;
            if (codeOn(*line.pair, edit.side) == edit.code) deciding = &line;
        }
        const std::string text = std::to_string(wanted.urc) + ">" + std::to_string(wanted.ir);
        if (deciding) {
            if (samePair(*deciding->pair, wanted)) return EditOutcome::Unchanged;
            deciding->text = text;
            deciding->pair = wanted;
            return EditOutcome::Changed;
        }
        if (loaded == Slots) return EditOutcome::TableFull;
        const bool open = !lines.empty() && lines.back().end == LineEnd::None;
        if (open) lines.back().end.reset();
        lines.push_back({text, open ? std::optional(LineEnd::None) : std::nullopt, wanted});
        return EditOutcome::Changed;
    }
    std::vector<ModelLine> kept;
    std::size_t pairs = 0;
    for (ModelLine& line : lines) {
        if (line.pair && pairs < Slots && codeOn(*line.pair, edit.side) == edit.code) continue;
        if (line.pair) ++pairs;
        kept.push_back(std::move(line));
    }
    const bool removed = kept.size() < lines.size();
    lines = std::move(kept);
    return removed ? EditOutcome::Changed : EditOutcome::Unchanged;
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
        if (input[2] & 1) one.partner = code(input[3], input[2]);
        edits.push_back(one);
    }
    return edits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::span<const std::uint8_t> input(bytes, size);
    const std::vector<TableEdit> edits = editsOf(input);
    const std::string file(reinterpret_cast<const char*>(input.data()), input.size());

    // One edit at a time, so that one that changes nothing can be seen to
    // leave every byte.
    irurc::EditedFile edited{file, {}};
    for (const TableEdit& one : edits) {
        irurc::EditedFile step = irurc::EditTable(edited.bytes, std::span(&one, 1));
        require(step.outcomes.size() == 1);
        require(step.outcomes[0] == EditOutcome::Changed || step.bytes == edited.bytes);
        edited.bytes = std::move(step.bytes);
        edited.outcomes.push_back(step.outcomes[0]);
    }

    std::vector<ModelLine> model = modelOf(file);
    for (std::size_t i = 0; i < edits.size(); ++i) require(makeEdit(model, edits[i]) == edited.outcomes[i]);

    // the table
    std::istringstream in(edited.bytes);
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
    const std::vector<PlainLine> result = plainLines(edited.bytes);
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

    require(file.starts_with(ByteOrderMark) == edited.bytes.starts_with(ByteOrderMark));
    const std::size_t ctrlZ = file.find('\x1a');
    if (ctrlZ != std::string::npos) {
        const std::string_view after = std::string_view(file).substr(ctrlZ);
        require(edited.bytes.ends_with(after) && edited.bytes.find('\x1a') == edited.bytes.size() - after.size());
    }
    return 0;
}
