// A file of codes read by what its lines hold: the kind found from the
// first lines that decide it, then each line handed to that kind's reader.
#include <string>
#include <vector>

#include "frames/code_lines.hpp"
#include "frames/codes_file.hpp"
#include "frames/file_readers.hpp"
#include "frames/nec_word.hpp"
#include "frames/scan.hpp"

namespace irurc::frames {

std::string_view NameOf(FileKind kind) {
    switch (kind) {
    case FileKind::Pronto: return "Pronto hex";
    case FileKind::Lircd: return "lircd.conf";
    case FileKind::SignalFile: return "IR signal file";
    case FileKind::Words: return "32-bit NEC words";
    case FileKind::ToolCsv: return "CSV of protocol, device and command";
    case FileKind::Unknown: break;
    }
    return "unknown";
}

namespace {

// The lines read while the kind is open: past these, a file is of none of
// the kinds (each real kind shows itself within its first few lines).
constexpr std::size_t kMostUndecidedLines = 200;
constexpr std::size_t kMostUndecidedBytes = 1024 * 1024;

bool IsComment(std::string_view trimmed) {
    return trimmed.front() == '#' || trimmed.substr(0, 2) == "//" || trimmed.front() == ';';
}

// The kind one line shows, Unknown where it shows none (a blank, a comment,
// a heading of other text).
FileKind KindOfLine(std::string_view line) {
    const std::string_view trimmed = scan::Trim(scan::Clean(line));
    if (trimmed.empty()) return FileKind::Unknown;
    if (scan::StartsNoCase(trimmed, "Filetype:")) return FileKind::SignalFile;
    if (detail::IsLircdStart(trimmed)) return FileKind::Lircd;
    if (IsComment(trimmed)) return FileKind::Unknown;
    detail::NamedCode split;
    if (detail::SplitPronto(trimmed, split)) return FileKind::Pronto;
    std::uint32_t word = 0;
    if (detail::SplitWord(trimmed, split, word)) return FileKind::Words;
    if (detail::IsToolCsvHeading(trimmed)) return FileKind::ToolCsv;
    return FileKind::Unknown;
}

// Whether a line holds a token that looks like a code (four or more hex
// digits), so that a line of neither form is said rather than passed over.
bool HoldsHexCode(std::string_view line) {
    for (std::string_view rest = line;;) {
        std::string_view token = scan::NextToken(rest);
        if (token.empty()) return false;
        if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) token.remove_prefix(2);
        if (token.size() < 4) continue;
        bool hex = true;
        for (char c : token) hex = hex && scan::HexDigit(c) >= 0;
        if (hex) return true;
    }
}

// Lines of Pronto frames and 32-bit words, each maybe after a name; the two
// mix freely, as pasted notes do.
class CodeLineReader final : public detail::LineReader {
public:
    explicit CodeLineReader(const CodesReader::Sink& sink) : sink_(sink) {}

    void line(std::uint64_t number, std::string_view text) override {
        const std::string_view trimmed = scan::Trim(text);
        // a name on a line of its own ("Power:") names the frame on the
        // line right after it, as posts write them
        const std::string heading = std::move(heading_);
        heading_.clear();
        if (trimmed.empty() || IsComment(trimmed)) return;
        entry_.line = number;
        entry_.name.clear();
        entry_.readings.clear();
        entry_.problem.clear();
        detail::NamedCode split;
        std::uint32_t word = 0;
        if (detail::SplitPronto(trimmed, split, &words_)) {
            entry_.name.assign(split.name);
            detail::ReadProntoWords(words_, frame_, entry_);
        } else if (detail::SplitWord(trimmed, split, word)) {
            entry_.name.assign(split.name);
            entry_.readings = ReadNecWord(word);
            if (entry_.readings.empty())
                entry_.problem = "0x" + scan::Hex(word, 8) +
                                 " is no NEC-family word: its command's complement stands in no order's place";
        } else if (HoldsHexCode(trimmed)) {
            entry_.problem = "\"" + scan::Shown(trimmed) + "\" is neither a Pronto frame nor a 32-bit word";
        } else {
            if (trimmed.size() > 1 && trimmed.size() <= kLongestHeading && trimmed.back() == ':')
                heading_.assign(scan::Trim(trimmed.substr(0, trimmed.size() - 1)));
            return;
        }
        if (entry_.name.empty()) entry_.name = heading;
        sink_(entry_);
    }
    void end() override {}

private:
    static constexpr std::size_t kLongestHeading = 80;

    const CodesReader::Sink& sink_;
    std::string heading_;  // the line before, where it is a name and a colon
    std::vector<std::uint16_t> words_;
    Frame frame_;
    CodeEntry entry_;
};

}  // namespace

struct CodesReader::State {
    Sink sink;
    FileKind kind = FileKind::Unknown;
    bool gaveUp = false;
    bool ended = false;
    std::uint64_t number = 0;
    std::vector<std::string> pending;
    std::size_t pendingBytes = 0;
    std::unique_ptr<detail::LineReader> reader;

    void decide(FileKind found) {
        kind = found;
        switch (found) {
        case FileKind::Lircd: reader = detail::MakeLircdReader(sink); break;
        case FileKind::SignalFile: reader = detail::MakeSignalFileReader(sink); break;
        case FileKind::ToolCsv: reader = detail::MakeToolCsvReader(sink); break;
        default: reader = std::make_unique<CodeLineReader>(sink); break;
        }
        const std::uint64_t first = number - pending.size() + 1;
        for (std::size_t i = 0; i < pending.size(); ++i) reader->line(first + i, pending[i]);
        pending.clear();
        pending.shrink_to_fit();
    }
};

CodesReader::CodesReader(Sink sink) : state_(std::make_unique<State>()) { state_->sink = std::move(sink); }
CodesReader::~CodesReader() = default;

void CodesReader::line(std::string_view text) {
    State& s = *state_;
    if (s.ended) return;
    ++s.number;
    text = scan::Clean(text);
    if (s.reader) {
        if (text.size() > scan::MaxLine) {
            CodeEntry entry;
            entry.line = s.number;
            entry.problem = "a line of " + std::to_string(text.size()) + " characters: longer than any code; left out";
            s.sink(entry);
            return;
        }
        s.reader->line(s.number, text);
        return;
    }
    if (s.gaveUp) return;
    const FileKind found = text.size() > scan::MaxLine ? FileKind::Unknown : KindOfLine(text);
    s.pending.emplace_back(text.size() > scan::MaxLine ? std::string_view() : text);
    s.pendingBytes += s.pending.back().size();
    if (found != FileKind::Unknown) {
        s.decide(found);
    } else if (s.pending.size() >= kMostUndecidedLines || s.pendingBytes >= kMostUndecidedBytes) {
        s.gaveUp = true;
        s.pending.clear();
        s.pending.shrink_to_fit();
    }
}

void CodesReader::end() {
    State& s = *state_;
    if (s.ended) return;
    s.ended = true;
    if (s.reader) {
        s.reader->end();
        return;
    }
    if (s.pending.empty() && !s.gaveUp && s.number == 0) return;  // an empty file holds no codes
    bool blank = !s.gaveUp;
    for (const std::string& line : s.pending) blank = blank && scan::Trim(line).empty();
    s.pending.clear();
    if (blank) return;
    CodeEntry entry;
    entry.line = 1;
    entry.problem = "none of the kinds of code files read here (Pronto hex, lircd.conf, IR signal file, "
                    "32-bit NEC words, CSV of protocol, device and command)";
    s.sink(entry);
}

FileKind CodesReader::kind() const { return state_->kind; }

FileKind CodesReader::KindOf(const std::vector<std::string_view>& firstLines) {
    for (const std::string_view line : firstLines) {
        if (line.size() > scan::MaxLine) continue;
        const FileKind found = KindOfLine(line);
        if (found != FileKind::Unknown) return found;
    }
    return FileKind::Unknown;
}

}  // namespace irurc::frames
