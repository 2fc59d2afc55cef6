#include <algorithm>
#include <array>
#include <cctype>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli.hpp"
#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/data_file.hpp"
#include "codes/table_check.hpp"
#include "numtext/code_forms.hpp"
#include "numtext/numtext.hpp"
#include "system/system.hpp"

namespace irurc::cli {
namespace {

std::string inQuotes(std::string_view text) {
    std::string q(1, '\'');
    q += Printable(text);
    q += '\'';
    return q;
}

std::string display(const std::filesystem::path& file) { return PrintablePath(sys::TextOf(file)); }

// The table in `file`; one that cannot be opened or read throws, named with
// its reason, as for every command.
CodeTable loadTable(const std::filesystem::path& file) {
    CodeTable table;
    ReadDataFile(file, [&](std::istream& in) { LoadTable(in, table); });
    return table;
}

}  // namespace

std::string PrintablePath(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += Printable(std::string_view(&c, 1));
        } else {
            shown += c;
        }
    }
    return shown;
}

int Check(const std::filesystem::path& file, const Streams& io) {
    const std::string where = display(file);
    const CheckSummary summary = CheckTableFile(file, [&](const Finding& finding) {
        io.out << where;
        if (finding.line != 0) io.out << ':' << finding.line;
        io.out << ": " << finding.describe() << '\n';
    });
    io.out << where << ": " << summary.describe() << '\n';
    return summary.clean ? Ok : FoundSomething;
}

int Grid(const std::filesystem::path& file, Side side, const Streams& io) {
    const CodeTable table = loadTable(file);
    const bool byUrc = side == Side::URC;
    std::vector<std::string> cells;
    std::size_t width = 1;
    for (Code code = 0; code <= MaxCode; ++code) {
        const auto partner = byUrc ? table.URCtoIR(code) : table.IRtoURC(code);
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
// Memory stays the same however long the input: a code is kept to its
// first 64 characters, more than any field code can have, so a longer one
// still reads as no code. With `squeezeZeros`, runs of leading zeros are cut
// to two first, which changes nothing of how TextToInt reads a code (the hex
// field counts every character, so it keeps them).
template <typename Take>
void forEachCode(std::istream& in, std::ostream& out, bool squeezeZeros, Take take) {
    constexpr std::size_t Kept = 64;
    std::string code;
    LeadingZeros zeros;
    const auto pass = [&] {
        if (!code.empty()) take(code);
        code.clear();
        zeros.reset();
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
            if (!zeros.keeps(c, code.empty() ? '\0' : code.back()) && squeezeZeros) continue;
            if (code.size() < Kept) code += c;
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

std::array<Answer, MaxCode + 1> answers(const CodeTable& table, Direction direction,
                                        const std::filesystem::path& file) {
    std::array<Answer, MaxCode + 1> all;
    for (Code code = 0; code <= MaxCode; ++code) {
        Answer& answer = all[static_cast<std::size_t>(code)];
        const Conversion c = ConvertCode(table, direction, code);
        if (c.converted()) {
            answer.line = HexCode::Written(c.ir) + '\t' + DecimalCode::Written(c.ir) + '\t' +
                          DecimalCode::Written(c.urc) + '\n';
        } else {
            answer.problem = c.why();
            if (c.outcome == Conversion::Outcome::NoPair) answer.problem += " in " + display(file);
        }
    }
    return all;
}

}  // namespace

// Converts each code to its partner, as the window's Convert does, and
// names on `io.err` each code that does not convert.
int Convert(const std::filesystem::path& file, Direction direction, CodeForm irForm,
            const std::vector<std::string>& codes, const Streams& io) {
    const auto all = answers(loadTable(file), direction, file);
    const std::string from = direction == Direction::IrToUrc ? "IR" : "URC";
    const CodeForm form = SourceForm(direction, irForm);
    int status = Ok;
    const auto answer = [&](std::string_view code) {
        const CodeReading source = ReadCode(form, code);
        const Answer* known = source.code ? &all[static_cast<std::size_t>(*source.code)] : nullptr;
        if (known && !known->line.empty()) {
            io.out << known->line;
            return;
        }
        io.err << "irurc-cli: " << from << " code " << inQuotes(code) << " "
               << (known ? std::string_view(known->problem) : source.said()) << "\n";
        status = FoundSomething;
    };
    if (codes.empty()) {
        forEachCode(io.in, io.out, form == CodeForm::Decimal, answer);
    } else {
        for (const std::string& code : codes) answer(code);
    }
    return status;
}

}  // namespace irurc::cli
