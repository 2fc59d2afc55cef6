#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "cli.hpp"
#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
#include "numtext/numtext.hpp"
#include "system/system.hpp"

namespace irurc::cli {
namespace {

std::string inQuotes(std::string_view text) {
    std::string q(1, '\'');
    q += printable(text);
    q += '\'';
    return q;
}

std::string display(const std::filesystem::path& file) { return printablePath(sys::TextOf(file)); }

std::string reason(const std::error_code& error) { return printablePath(error.message()); }

// Opens the table by the window's own test: anything but a regular file is
// no table.
std::unique_ptr<sys::FileBuffer> openTable(const std::filesystem::path& file, std::ostream& err) {
    std::error_code error;
    auto in = sys::FileBuffer::OpenRegular(file, error);
    if (!in) err << "irurc-cli: " << display(file) << ": " << reason(error) << "\n";
    return in;
}

std::optional<CodeTable> loadTable(const std::filesystem::path& file, std::ostream& err) {
    CodeTable table;
    const std::error_code error = ReadTableFile(file, table);
    if (!error) return table;
    err << "irurc-cli: " << display(file) << ": " << reason(error) << "\n";
    return std::nullopt;
}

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
    std::string why = inQuotes(text);
    why += " is not a number";
    return why;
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

// Reports codes that more than one loaded line pairs; returns how many.
int reportDuplicates(const std::string& where, const std::vector<LoadedLine>& loaded,
                     bool irSide, std::ostream& out) {
    std::map<Code, std::vector<std::uint64_t>> lines;
    for (const LoadedLine& l : loaded) lines[irSide ? l.pair.ir : l.pair.urc].push_back(l.number);
    int count = 0;
    for (const auto& [code, numbers] : lines) {
        if (numbers.size() < 2) continue;
        ++count;
        const std::uint64_t last = numbers.back();
        const auto winner = std::find_if(loaded.begin(), loaded.end(),
                                         [last](const LoadedLine& l) { return l.number == last; });
        out << where << ":" << numbers.front() << ": " << (irSide ? "IR" : "URC") << " code "
            << code << " is on lines " << joined(numbers) << "; line " << numbers.back()
            << " wins (" << (irSide ? "URC " : "IR ")
            << (irSide ? winner->pair.urc : winner->pair.ir) << ")\n";
    }
    return count;
}

std::vector<int> unpaired(const CodeTable& table, bool irSide) {
    std::vector<int> codes;
    for (Code c = 0; c <= MaxCode; ++c) {
        if (!(irSide ? table.IRtoURC(c) : table.URCtoIR(c))) codes.push_back(c);
    }
    return codes;
}

// A code as the window's fields hold it: in hex, one or two hex digits; in
// decimal, any form TextToInt reads, from 0 to 255.
std::optional<Code> fieldCode(std::string_view text, bool hex, std::string& why) {
    if (hex) {
        const Code value = HexToDec(text);
        if (text.empty() || text.size() > 2 || value < 0) {
            why = "is not a hex code (one or two hex digits)";
            return std::nullopt;
        }
        return value;
    }
    const auto value = TextToInt(text);
    if (!value) {
        why = "is not a number";
    } else if (*value < 0 || *value > MaxCode) {
        why = "is outside 0-255";
    } else {
        return value;
    }
    return std::nullopt;
}

}  // namespace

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

std::string printablePath(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += printable(std::string_view(&c, 1));
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ranges(const std::vector<int>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(codes[i]);
        if (j > i) {
            text += '-';
            text += std::to_string(codes[j]);
        }
        i = j + 1;
    }
    return text;
}

int check(const std::filesystem::path& file, const Streams& io) {
    const auto buffer = openTable(file, io.err);
    if (!buffer) return Unreadable;
    std::istream in(buffer.get());
    in.exceptions(std::ios::badbit);
    const std::string where = display(file);

    DataReader reader(in);
    DataLine line;
    CodeTable table;
    std::vector<LoadedLine> loaded;
    std::map<LineEnd, std::uint64_t> ends;
    std::uint64_t skipped = 0, ignored = 0, outside = 0, guessed = 0;
    while (reader.next(line)) {
        if (line.end != LineEnd::None) ++ends[line.end];
        const std::optional<CodePair> pair = ParsePair(line.text);
        const std::string prefix = where + ":" + std::to_string(line.number) + ": ";
        if (!pair) {
            ++skipped;
            io.out << prefix << "skipped, " << whySkipped(line) << ": " << inQuotes(line.head) << "\n";
            continue;
        }
        if (!table.add(pair->urc, pair->ir)) {
            ++ignored;
            io.out << prefix << "ignored, the table is full after 256 pairs: "
                   << inQuotes(line.head) << "\n";
            continue;
        }
        loaded.push_back({line.number, *pair});
        if (line.text.find('>') == std::string_view::npos) {
            ++guessed;
            io.out << prefix << "no '>': read as URC " << pair->urc << " > IR " << pair->ir
                   << ": " << inQuotes(line.head) << "\n";
        }
        for (const auto& [side, code] : {std::pair{"URC", pair->urc}, std::pair{"IR", pair->ir}}) {
            if (code < 0 || code > MaxCode) {
                ++outside;
                io.out << prefix << side << " code " << code
                       << " is outside 0-255, no field can ask for it\n";
            }
        }
    }
    if (reader.textAfterCtrlZ()) {
        io.out << where << ":" << reader.ctrlZLine() << ": ignored, text after a Ctrl-Z (end of data)\n";
    }

    const int duplicates = reportDuplicates(where, loaded, true, io.out) +
                           reportDuplicates(where, loaded, false, io.out);
    const std::vector<int> irGaps = unpaired(table, true);
    const std::vector<int> urcGaps = unpaired(table, false);
    if (!irGaps.empty()) io.out << where << ": IR codes without a pair: " << ranges(irGaps) << "\n";
    if (!urcGaps.empty()) io.out << where << ": URC codes without a pair: " << ranges(urcGaps) << "\n";

    std::string style;
    for (const auto& [end, count] : ends) {
        if (!style.empty()) style += ", ";
        style += lineEndName(end);
        if (ends.size() > 1) {
            style += " (";
            style += std::to_string(count);
            style += ')';
        }
    }
    io.out << where << ": " << counted(table.size(), "pair") << " loaded, "
           << counted(skipped, "line") << " skipped, "
           << ignored + (reader.textAfterCtrlZ() ? 1 : 0) << " ignored, "
           << counted(duplicates, "duplicate code") << ", " << irGaps.size() << " IR and "
           << counted(urcGaps.size(), "URC code") << " without a pair; line ends: "
           << (style.empty() ? "none" : style) << "\n";

    const bool clean = skipped == 0 && ignored == 0 && !reader.textAfterCtrlZ() && outside == 0 &&
                       guessed == 0 && duplicates == 0 && irGaps.empty() && urcGaps.empty();
    return clean ? Ok : Findings;
}

int grid(const std::filesystem::path& file, bool byUrc, const Streams& io) {
    const auto table = loadTable(file, io.err);
    if (!table) return Unreadable;
    std::vector<std::string> cells;
    std::size_t width = 1;
    for (Code code = 0; code <= MaxCode; ++code) {
        const auto partner = byUrc ? table->URCtoIR(code) : table->IRtoURC(code);
        cells.push_back(partner ? IntToText(*partner) : ".");
        width = std::max(width, cells.back().size());
    }
    io.out << (byUrc ? "URC" : "IR ");
    for (int low = 0; low < 16; ++low) io.out << ' ' << std::setw(static_cast<int>(width)) << DecToHex(low);
    io.out << '\n';
    for (int high = 0; high < 16; ++high) {
        io.out << DecToHex(high) << "x ";
        for (int low = 0; low < 16; ++low) {
            io.out << ' ' << std::setw(static_cast<int>(width)) << cells[static_cast<std::size_t>(high * 16 + low)];
        }
        io.out << '\n';
    }
    return Ok;
}

namespace {

// Hands each code of `in` (codes are separated by white space) to `take` as
// soon as it is whole, and flushes `out` whenever the input has nothing more
// at hand, so that each answer is out before the next code is waited for.
// Memory stays the same however long the input: a code too long for any
// field is kept only in part and marked. With `squeezeZeros`, runs of
// leading zeros are cut to two first, which changes nothing of how TextToInt
// reads a code (the hex field counts every character, so it keeps them).
template <typename Take>
void forEachCode(std::istream& in, std::ostream& out, bool squeezeZeros, Take take) {
    constexpr std::size_t Kept = 64;
    std::string code;
    bool overlong = false;
    int leadingZeros = 0;
    const auto pass = [&] {
        if (!code.empty()) take(code, overlong);
        code.clear();
        overlong = false;
        leadingZeros = 0;
    };
    std::vector<char> chunk(sys::StreamBufferBytes);
    for (;;) {
        const std::streamsize got = in.readsome(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (got <= 0) {
            out.flush();
            if (in.peek() == std::istream::traits_type::eof()) break;  // waits for more
            continue;
        }
        for (const char c : std::string_view(chunk.data(), static_cast<std::size_t>(got))) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                pass();
                continue;
            }
            if (c != '0') leadingZeros = 0;
            const bool leading = code.empty() || !IsHexDigit(code.back());
            if (squeezeZeros && c == '0' && (leadingZeros > 0 || leading) && ++leadingZeros > 2) continue;
            if (code.size() == Kept) {
                overlong = true;
            } else {
                code += c;
            }
        }
    }
    pass();
}

// Each answer, made once for each code 0-255: the line a code converts to,
// or why it does not.
struct Answer {
    std::string line;      // IR hex, IR decimal, URC; empty when it does not convert
    std::string problem;   // after the code in a diagnostic
};

std::array<Answer, MaxCode + 1> answers(const CodeTable& table, bool fromIr,
                                        const std::filesystem::path& file) {
    std::array<Answer, MaxCode + 1> all;
    for (Code code = 0; code <= MaxCode; ++code) {
        Answer& answer = all[static_cast<std::size_t>(code)];
        const auto partner = fromIr ? table.IRtoURC(code) : table.URCtoIR(code);
        if (!partner) {
            answer.problem = "has no pair in " + display(file);
        } else if (*partner < 0 || *partner > MaxCode) {
            answer.problem = std::string("is paired with ") + (fromIr ? "URC" : "IR") + " code " +
                             IntToText(*partner) + ", outside 0-255";
        } else {
            const Code ir = fromIr ? code : *partner;
            const Code urc = fromIr ? *partner : code;
            answer.line = DecToHex(ir) + '\t' + IntToText(ir) + '\t' + IntToText(urc) + '\n';
        }
    }
    return all;
}

}  // namespace

// Converts each code to its partner, as Convert does, and names on `io.err`
// each code that does not convert.
int convert(const std::filesystem::path& file, bool fromIr, bool hex,
            const std::vector<std::string>& codes, const Streams& io) {
    const auto table = loadTable(file, io.err);
    if (!table) return Unreadable;
    const auto all = answers(*table, fromIr, file);
    const std::string from = fromIr ? "IR" : "URC";
    const bool hexCodes = fromIr && hex;
    int status = Ok;
    const auto answer = [&](std::string_view code, bool overlong) {
        std::string why;
        const auto source = overlong ? std::nullopt : fieldCode(code, hexCodes, why);
        if (overlong) why = hexCodes ? "is not a hex code (one or two hex digits)" : "is not a number";
        if (source && !all[static_cast<std::size_t>(*source)].line.empty()) {
            io.out << all[static_cast<std::size_t>(*source)].line;
            return;
        }
        if (source) why = all[static_cast<std::size_t>(*source)].problem;
        io.err << "irurc-cli: " << from << " code " << inQuotes(code) << " " << why << "\n";
        status = Findings;
    };
    if (codes.empty()) {
        forEachCode(io.in, io.out, !hexCodes, answer);
    } else {
        for (const std::string& code : codes) answer(code, false);
    }
    return status;
}

}  // namespace irurc::cli
