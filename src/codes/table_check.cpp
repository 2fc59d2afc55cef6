#include "table_check.hpp"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <optional>

namespace irurc {
namespace {

std::string inQuotes(std::string_view text) {
    return '\'' + printable(text) + '\'';
}

std::string side(bool urc) { return urc ? "URC" : "IR"; }

// Why a text is not a code as TextToInt reads it.
std::string whyNotANumber(std::string_view text) {
    if (text.empty()) return "missing";
    if (text.find_first_not_of(' ') == std::string_view::npos) return "only blanks";
    if (text.back() == ' ') return "a blank after the number";
    if (text.find('\t') != std::string_view::npos) return "a tab (only blanks may come first)";
    const std::string_view trimmed = text.substr(text.find_first_not_of(' '));
    const bool digits = trimmed.find_first_not_of("+-0123456789") == std::string_view::npos;
    if (digits && trimmed.find_first_of("0123456789") != std::string_view::npos &&
        trimmed.find_first_of("+-", 1) == std::string_view::npos) {
        return "beyond the 32-bit range";
    }
    return inQuotes(text) + " is not a number";
}

// Why a line that ParsePair refused is no pair.
std::string whySkipped(const DataLine& line) {
    if (line.overlong) return "too long for a code pair (" + std::to_string(line.length) + " bytes)";
    const std::string_view text = line.text;
    if (text.empty()) return "empty line";
    const std::size_t split = text.find('>');
    if (split == std::string_view::npos) return "no '>' between the URC and the IR code";
    const std::string_view left = text.substr(0, split);
    const std::string_view right = text.substr(split + 1);
    if (right.find('>') != std::string_view::npos) return "more than one '>'";
    if (!TextToInt(left)) return "URC code: " + whyNotANumber(left);
    return "IR code: " + whyNotANumber(right);
}

std::string counted(std::uint64_t n, std::string_view thing) {
    std::string text = std::to_string(n);
    text += ' ';
    text += thing;
    if (n != 1) text += 's';
    return text;
}

std::string lineEndName(LineEnd end) {
    switch (end) {
        case LineEnd::CRLF: return "CR LF";
        case LineEnd::CR: return "CR";
        case LineEnd::LF: return "LF";
        case LineEnd::None: break;
    }
    return "none";
}

std::string joined(const std::vector<std::uint64_t>& numbers) {
    std::string text;
    for (const auto n : numbers) {
        if (!text.empty()) text += ", ";
        text += std::to_string(n);
    }
    return text;
}

struct LoadedLine {
    std::uint64_t number;
    CodePair pair;
};

// Codes that more than one loaded line pairs, on one side.
std::vector<Finding> duplicates(const std::vector<LoadedLine>& loaded, bool urcSide) {
    std::map<Code, std::vector<std::uint64_t>> lines;
    for (const LoadedLine& l : loaded) lines[urcSide ? l.pair.urc : l.pair.ir].push_back(l.number);
    std::vector<Finding> found;
    for (const auto& [code, numbers] : lines) {
        if (numbers.size() < 2) continue;
        const auto winner = std::find_if(loaded.begin(), loaded.end(),
                                         [last = numbers.back()](const LoadedLine& l) { return l.number == last; });
        Finding f;
        f.kind = Finding::Kind::Duplicate;
        f.line = numbers.front();
        f.urcSide = urcSide;
        f.codes = {code, urcSide ? winner->pair.ir : winner->pair.urc};
        f.lines = numbers;
        found.push_back(std::move(f));
    }
    return found;
}

std::vector<Code> withoutPair(const CodeTable& table, bool urcSide) {
    std::vector<Code> codes;
    for (Code c = 0; c <= MaxCode; ++c) {
        if (!(urcSide ? table.URCtoIR(c) : table.IRtoURC(c))) codes.push_back(c);
    }
    return codes;
}

}  // namespace

std::string Finding::describe() const {
    switch (kind) {
        case Kind::Skipped: return "skipped, " + why + ": " + inQuotes(text);
        case Kind::Ignored: return "ignored, the table is full after 256 pairs: " + inQuotes(text);
        case Kind::ReadWithoutGt:
            return "no '>': read as URC " + std::to_string(codes[0]) + " > IR " + std::to_string(codes[1]) +
                   ": " + inQuotes(text);
        case Kind::Outside:
            return side(urcSide) + " code " + std::to_string(codes[0]) + " is outside 0-255, no field can ask for it";
        case Kind::TextAfterCtrlZ: return "ignored, text after a Ctrl-Z (end of data)";
        case Kind::Duplicate:
            return side(urcSide) + " code " + std::to_string(codes[0]) + " is on lines " + joined(lines) +
                   "; line " + std::to_string(lines.back()) + " wins (" + side(!urcSide) + " " +
                   std::to_string(codes[1]) + ")";
        case Kind::WithoutPair: return side(urcSide) + " codes without a pair: " + ranges(codes);
    }
    return {};
}

std::string CheckSummary::describe() const {
    std::string style;
    for (const auto& [end, count] : lineEnds) {
        if (!style.empty()) style += ", ";
        style += lineEndName(end);
        if (lineEnds.size() > 1) style += " (" + std::to_string(count) + ')';
    }
    return counted(table.size(), "pair") + " loaded, " + counted(skipped, "line") + " skipped, " +
           std::to_string(ignored) + " ignored, " + counted(duplicates, "duplicate code") + ", " +
           std::to_string(irWithoutPair) + " IR and " + counted(urcWithoutPair, "URC code") +
           " without a pair; line ends: " + (style.empty() ? "none" : style);
}

CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report) {
    CheckSummary summary;
    DataReader reader(in);
    DataLine line;
    std::vector<LoadedLine> loaded;
    bool other = false;  // a finding that no count below covers
    while (reader.next(line)) {
        if (line.end != LineEnd::None) ++summary.lineEnds[line.end];
        Finding f;
        f.line = line.number;
        f.text = line.head;
        const std::optional<CodePair> pair = ParsePair(line.text);
        if (!pair) {
            ++summary.skipped;
            f.kind = Finding::Kind::Skipped;
            f.why = whySkipped(line);
            report(f);
            continue;
        }
        if (!summary.table.add(pair->urc, pair->ir)) {
            ++summary.ignored;
            f.kind = Finding::Kind::Ignored;
            report(f);
            continue;
        }
        loaded.push_back({line.number, *pair});
        if (line.text.find('>') == std::string_view::npos) {
            other = true;
            f.kind = Finding::Kind::ReadWithoutGt;
            f.codes = {pair->urc, pair->ir};
            report(f);
        }
        for (const bool urcSide : {true, false}) {
            const Code code = urcSide ? pair->urc : pair->ir;
            if (code >= 0 && code <= MaxCode) continue;
            other = true;
            Finding outside;
            outside.kind = Finding::Kind::Outside;
            outside.line = line.number;
            outside.urcSide = urcSide;
            outside.codes = {code};
            report(outside);
        }
    }
    if (reader.textAfterCtrlZ()) {
        ++summary.ignored;
        Finding f;
        f.kind = Finding::Kind::TextAfterCtrlZ;
        f.line = reader.ctrlZLine();
        report(f);
    }
    for (const bool urcSide : {false, true}) {
        for (const Finding& f : duplicates(loaded, urcSide)) {
            ++summary.duplicates;
            report(f);
        }
    }
    for (const bool urcSide : {false, true}) {
        Finding f;
        f.kind = Finding::Kind::WithoutPair;
        f.urcSide = urcSide;
        f.codes = withoutPair(summary.table, urcSide);
        (urcSide ? summary.urcWithoutPair : summary.irWithoutPair) = f.codes.size();
        if (!f.codes.empty()) report(f);
    }
    summary.clean = summary.skipped == 0 && summary.ignored == 0 && summary.duplicates == 0 && !other &&
                    summary.irWithoutPair == 0 && summary.urcWithoutPair == 0;
    return summary;
}

CheckSummary CheckTableFile(const std::filesystem::path& name, const std::function<void(const Finding&)>& report) {
    CheckSummary summary;
    ReadDataFile(name, [&](std::istream& in) { summary = CheckTable(in, report); });
    return summary;
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (const char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    if (text.size() > limit) shown += "...";
    return shown;
}

std::string ranges(const std::vector<Code>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(codes[i]);
        if (j > i) text += '-' + std::to_string(codes[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace irurc
