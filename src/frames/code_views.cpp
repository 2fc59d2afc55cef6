#include "frames/code_views.hpp"

#include <algorithm>
#include <cstdio>

#include "frames/code_lines.hpp"
#include "frames/pronto.hpp"

namespace irurc::frames {
namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < text.size() && !isBlank(text[at])) ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

bool allHex(std::string_view word) {
    for (const char c : word) {
        if (!isHex(c)) return false;
    }
    return !word.empty();
}

}  // namespace

CodeViews ViewsOf(const Decoding& decoding) {
    CodeViews views;
    if (decoding.command <= 0xFF) {
        const auto command = static_cast<std::uint8_t>(decoding.command);
        views.reversed = Reversed(command);
        views.complemented = static_cast<std::uint8_t>(~command);
    }
    if (const std::optional<Frame> frame = Encode(decoding)) views.pronto = ProntoText(*frame);
    for (const WordOrder order : {WordOrder::AsSent, WordOrder::ByteValues, WordOrder::LittleEndian}) {
        views.words[static_cast<std::size_t>(order)] = NecWord(decoding, order);
    }
    return views;
}

std::string WordText(std::uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(word));
    return text;
}

std::optional<WordOrder> OrderOf(std::string_view how) {
    if (how == "as sent") return WordOrder::AsSent;
    if (how == "as byte values") return WordOrder::ByteValues;
    if (how == "little-endian") return WordOrder::LittleEndian;
    return std::nullopt;
}

const std::vector<FileKind>& FileKinds() {
    static const std::vector<FileKind> kinds{FileKind::Pronto, FileKind::Lircd, FileKind::SignalFile,
                                             FileKind::Words, FileKind::ToolCsv};
    return kinds;
}

std::optional<CodeEntry> ReadPastedFrame(std::string_view text) {
    std::vector<std::string_view> words = wordsOf(text);
    if (words.empty()) return std::nullopt;
    if (const std::string_view first = words.front(); !allHex(first) && !(first.size() > 2 && first[0] == '0' &&
                                                                         (first[1] == 'x' || first[1] == 'X'))) {
        // a line copied whole from a list or a post, the code after its name
        // ("Power: 0000 006D ...", "Power 0x20DF10EF"): its code, where that
        // decodes; else the text is the field's business
        std::vector<std::string_view> lines;
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            if (!wordsOf(text.substr(at, end - at)).empty()) lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        detail::NamedCode named;
        std::uint32_t word = 0;
        if (lines.size() != 1 ||
            !(detail::SplitPronto(lines.front(), named) || detail::SplitWord(lines.front(), named, word)) ||
            named.name.empty())
            return std::nullopt;
        std::optional<CodeEntry> entry = ReadPastedFrame(named.code);
        if (!entry || entry->readings.empty()) return std::nullopt;
        entry->name = std::string(named.name);
        return entry;
    }
    if (words.size() == 1) {
        std::string_view word = words.front();
        const bool marked = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
        if (marked) word.remove_prefix(2);
        if (!allHex(word)) return std::nullopt;
        // a word printed without its leading zeros is marked as hex, and
        // longer than any single code
        if (word.size() == 8 || (marked && word.size() > 4 && word.size() < 8)) {
            CodeEntry entry;
            entry.line = 1;
            entry.readings = ReadNecWord(static_cast<std::uint32_t>(std::stoul(std::string(word), nullptr, 16)));
            if (entry.readings.empty()) entry.problem = "the word's complement does not check: it is no NEC-family code";
            return entry;
        }
        // a Pronto frame written without blanks, four digits a word
        if (marked || word.size() < 16 || word.size() % 4 != 0) return std::nullopt;
        words.clear();
        for (std::size_t at = 0; at < word.size(); at += 4) words.push_back(word.substr(at, 4));
    }
    // Pronto words: four hex digits each, and more than a heading's four
    if (words.size() < 4) return std::nullopt;
    for (const std::string_view word : words) {
        if (word.size() != 4 || !allHex(word)) return std::nullopt;
    }
    std::string line;
    for (const std::string_view word : words) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    CodeEntry entry = ReadPronto(line);
    entry.line = 1;
    if (entry.readings.empty() && entry.problem.empty()) entry.problem = "no protocol known here decodes it";
    return entry;
}

}  // namespace irurc::frames
