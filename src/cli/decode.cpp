// irurc-cli decode, and ir2urc on a file of codes: codes as the databases
// and tools hold them (frames, lircd.conf, signal files, 32-bit words, tool
// CSV), each decoded into its protocol's fields and its command converted
// to its URC code by the table.
#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli.hpp"
#include "cli/code_rows.hpp"
#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/data_file.hpp"
#include "codes/list_input.hpp"
#include "codes/listed_rows.hpp"
#include "frames/codes_file.hpp"
#include "numtext/code_forms.hpp"
#include "system/system.hpp"

namespace irurc::cli {

CodeRows::CodeRows(const CodeTable& table, const std::filesystem::path& tableFile, bool full, bool csv,
                   const Streams& io)
    : full_(full), csv_(csv), io_(io), tableName_(PrintablePath(sys::TextOf(tableFile))) {
    for (Code code = 0; code <= MaxCode; ++code) {
        conversions_[static_cast<std::size_t>(code)] = ConvertCode(table, Direction::IrToUrc, code);
    }
}

void CodeRows::heading() {
    if (full_) {
        write({"Name", "Protocol", "Device", "Subdevice", "IR / Hex", "IR / Dec", "URC / Dec", "Reason"});
    } else {
        write({"Name", "IR / Hex", "IR / Dec", "URC / Dec", "Reason"});
    }
}

void CodeRows::entry(const frames::CodeEntry& code, std::string_view source) {
    std::string name = code.name;
    if (!code.remote.empty()) name = code.remote + (name.empty() ? "" : " ") + name;
    std::string protocol, device, subdevice, irHex, irDec, urc, why;
    if (code.readings.empty()) {
        why = code.problem.empty() ? std::string("reads as no code") : code.problem;
    } else {
        const frames::Decoding& d = code.readings.front().decoding;
        protocol = d.protocol;
        if (!d.alsoProtocol.empty()) protocol += " or " + d.alsoProtocol;
        device = std::to_string(d.device);
        if (d.subdevice) subdevice = std::to_string(*d.subdevice);
        if (d.command > static_cast<std::uint32_t>(MaxCode)) {
            irDec = std::to_string(d.command);
            why = "its command " + irDec + " is past 255";
        } else {
            const Conversion& c = conversions_[d.command];
            irHex = HexCode::Padded(c.ir);
            irDec = DecimalCode::Written(c.ir);
            if (c.knowsUrc()) urc = DecimalCode::Written(c.urc);
            if (!c.converted()) {
                why = c.why();
                if (c.outcome == Conversion::Outcome::NoPair) why += " in " + tableName_;
            }
        }
    }
    if (!why.empty()) {
        status_ = FoundSomething;
        io_.err << "irurc-cli: " << source << ':' << code.line << ": ";
        if (!name.empty()) io_.err << Printable(name) << ": ";
        io_.err << (irHex.empty() ? why : "IR code " + irHex + " " + why) << "\n";
    }
    // a code that could not be read names where it stands, as its rows may
    // come from several files
    std::string reason = why;
    if (code.readings.empty()) reason = std::string(source) + ':' + std::to_string(code.line) + ": " + why;
    if (full_) {
        write({name, protocol, device, subdevice, irHex, irDec, urc, reason});
    } else {
        write({name, irHex, irDec, urc, reason});
    }
}

void CodeRows::write(const std::vector<std::string>& fields) {
    line_.clear();
    // without CSV, the reason is said on the error stream alone, as ir2urc's rows do
    const std::size_t count = csv_ || full_ ? fields.size() : fields.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (csv_) {
            AppendCsvField(line_, fields[i]);
            line_ += ',';
        } else {
            for (const char c : fields[i]) line_ += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
            line_ += '\t';
        }
    }
    line_.back() = '\n';
    io_.out << line_;
}

namespace {

// Each code of `in`, read line by line as it comes, to `rows`.
void decodeInput(std::istream& in, std::string_view source, CodeRows& rows, std::ostream& out) {
    frames::CodesReader reader([&](const frames::CodeEntry& code) { rows.entry(code, source); });
    ByteLines lines([&](std::string_view line) { reader.line(line); });
    ForEachPiece(in, out, [&](std::string_view bytes) { lines.push(bytes); }, [] {});
    lines.end();
    reader.end();
}

}  // namespace

void ForEachPiece(std::istream& in, std::ostream& out, const std::function<void(std::string_view)>& take,
                  const std::function<void()>& paused) {
    std::vector<char> chunk(sys::StreamBufferBytes);
    for (;;) {
        const std::streamsize got = in.readsome(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (got > 0) {
            take(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
            continue;
        }
        paused();
        out.flush();
        if (in.peek() == std::istream::traits_type::eof()) break;  // waits for more
    }
}

int DecodeCodes(const std::filesystem::path& file, const std::vector<std::string>& inputs, bool csv,
                const Streams& io) {
    CodeTable table;
    ReadDataFile(file, [&](std::istream& in) { LoadTable(in, table); });
    CodeRows rows(table, file, true, csv, io);
    rows.heading();
    const std::vector<std::string> all = inputs.empty() ? std::vector<std::string>{"-"} : inputs;
    for (const std::string& input : all) {
        if (input == "-") {
            decodeInput(io.in, "standard input", rows, io.out);
        } else {
            const std::filesystem::path path = sys::PathOf(input);
            const std::string shown = PrintablePath(sys::TextOf(path));
            ReadDataFile(path, [&](std::istream& in) { decodeInput(in, shown, rows, io.out); });
        }
    }
    return rows.status();
}

}  // namespace irurc::cli
