#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli.hpp"
#include "codes/data_file.hpp"
#include "system/system.hpp"

namespace irurc::cli {
namespace {

constexpr const char* About =
    "Checks code tables (_urc.dat) and converts codes between a device's IR codes\n"
    "and the code numbers a universal remote expects (URC codes), as the irurc\n"
    "window does.";

constexpr std::string_view ConverterNote =
    "Each CODE is read as the window's fields read it. Without CODE, reads a list\n"
    "from standard input (or --input), a row a line, as copied from a manual or a\n"
    "spreadsheet or written as CSV, and answers each row as it comes:\n"
    "  - a row's cells are split by tabs; else by semicolons or commas outside\n"
    "    quotes (\"\" is a quote inside them); else by runs of blanks;\n"
    "  - the codes are in the column that reads as codes in the most of the first\n"
    "    1000 rows (the last of those that tie; --column chooses it); a code may\n"
    "    be written 1F, 0x1F, $1F, x1F or 1Fh, in quotes or not;\n"
    "  - a first row whose cell there is no code, over codes, is the heading;\n"
    "  - every other cell is kept: each row prints its own cells, then IR hex,\n"
    "    IR decimal and URC, tab-separated (--csv: as CSV, with a heading row and\n"
    "    the reason a row does not convert). A row that does not convert is named\n"
    "    on standard error with its line.\n"
    "ir2urc reads a file of codes (Pronto frames, lircd.conf, a signal file,\n"
    "32-bit words, a tool's CSV: see 'irurc-cli decode --help'), found by its\n"
    "first lines, as its codes: a heading row, then each code's name, IR hex, IR\n"
    "decimal and URC (--csv: and the reason a code does not convert).\n";

constexpr std::string_view DecodeNote =
    "Reads each INPUT (a file; - or none: standard input, answered as it comes)\n"
    "by what it holds, whatever its name:\n"
    "  - Pronto hex: a learned frame (0000 006D 0022 0002 0157 00AC ...), or the\n"
    "    predefined 5000 (RC5), 5001 (RC5x), 6000 (RC6) and 900A (NEC) forms, a\n"
    "    frame a line, maybe after its name (Power: 0000 ..., \"Mute\",0000 ...)\n"
    "    or below it, on a line of its own that ends in a colon (Power:);\n"
    "  - lircd.conf: every remote of the file, its codes (begin codes, with\n"
    "    pre_data, post_data and its flags) and raw codes (begin raw_codes);\n"
    "  - the IR signal file of the hand-held multi-tools (Filetype: IR signals\n"
    "    file): parsed signals (protocol, address, command) and raw ones;\n"
    "  - 32-bit NEC-family words (0x20DF10EF, maybe after a name), read in the\n"
    "    order sent as LIRC prints them, or little-endian where only that form's\n"
    "    complement checks;\n"
    "  - CSV from an IR tool with protocol, device, subdevice and function (or\n"
    "    command) columns, found by their headings.\n"
    "Each code is decoded into its protocol's fields (NEC1, RC5, Sony12,\n"
    "Panasonic, ...) and its command converted by the table. The answer is a\n"
    "heading row, then a row a code in the order of the input, tab-separated\n"
    "(--csv: CSV): Name, Protocol, Device, Subdevice, IR / Hex, IR / Dec,\n"
    "URC / Dec, Reason. A code that gives no URC code (undecoded, malformed, no\n"
    "pair in the table, a command past 255) says why, in its row and on standard\n"
    "error with its input and line. ir2urc reads the same files the same way.\n";

constexpr std::string_view ExitStatus =
    "Exit status: 0 all well; 1 findings, or codes that did not convert; 2 no\n"
    "readable table, a wrong command line, or input or output that failed.\n";

struct Request {
    CLI::App* command = nullptr;
    std::string file;
    bool hex = true;
    bool byUrc = false;
    std::vector<std::string> codes;
    std::string input;
    bool csv = false;
    std::size_t column = 0;
    std::vector<std::string> inputs;
};

// Arguments that no command or option takes, each quoted, so that an empty
// one shows.
CLI::ExtrasError notExpected(const std::vector<std::string>& args) {
    std::string named;
    for (const std::string& arg : args) {
        if (!named.empty()) named += ' ';
        named += '\'' + PrintablePath(arg) + '\'';
    }
    return CLI::ExtrasError(
        (args.size() > 1 ? "The following arguments were not expected: " : "The following argument was not expected: ") +
            named,
        CLI::ExitCodes::ExtrasError);
}

// Reads the command line into `request`; throws CLI::ParseError.
void parse(CLI::App& app, Request& request, std::vector<std::string> args) {
    app.require_subcommand(1, 1);
    app.set_version_flag("--version", IRURC_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "irurc-cli: " + std::string(error.what()) + "\nTry 'irurc-cli --help'.\n";
    });
    CLI::App* check = app.add_subcommand("check", "report what is wrong with a table");
    CLI::App* ir2urc = app.add_subcommand("ir2urc", "convert IR codes (hex by default) to URC codes");
    CLI::App* urc2ir = app.add_subcommand("urc2ir", "convert URC codes to IR codes");
    CLI::App* grid = app.add_subcommand("grid", "show the table as a 16 x 16 grid");
    CLI::App* decode =
        app.add_subcommand("decode", "decode files of codes (Pronto, lircd.conf, signal files, ...) into URC codes");
    check->footer("Reports skipped lines, duplicates, codes outside 0-255 and codes without a\n"
                  "pair; exits 0 only for a table that pairs every code 0-255 one to one.\n");
    app.footer(std::string(ExitStatus));
    for (CLI::App* converter : {ir2urc, urc2ir}) converter->footer(std::string(ConverterNote));
    grid->footer("Rows are the high hex digit of the IR code, columns the low one, cells the\n"
                 "URC code (--urc: the other way round); \".\" has no pair.\n");
    const CLI::Validator named(
        [](const std::string& name) { return name.empty() ? std::string("an empty file name") : std::string(); },
        "");
    decode->footer(std::string(DecodeNote));
    for (CLI::App* command : {check, ir2urc, urc2ir, grid, decode}) {
        command->add_option("--file", request.file, "the table to use (default: _urc.dat beside the program)")
            ->type_name("FILE")->check(named);
    }
    // a switch takes "=false" as well: "--dec=false" is hex, "--hex=false" decimal
    bool decimal = false;
    auto* dec = ir2urc->add_flag("--dec", decimal, "IR codes in decimal (0-255)");
    ir2urc->add_flag("--hex", request.hex, "IR codes in hex, one or two digits (the default)")->excludes(dec);
    for (CLI::App* converter : {ir2urc, urc2ir}) {
        converter->add_option("CODE", request.codes, "codes to convert (default: a list on standard input)");
        converter->add_option("--input", request.input, "read the list from FILE rather than standard input")
            ->type_name("FILE")->check(named);
        converter->add_flag("--csv", request.csv, "write the list's rows as CSV, with a heading row");
        converter->add_option("--column", request.column, "the list's codes are in column N (from 1)")
            ->type_name("N")->check(CLI::Range(std::size_t{1}, std::size_t{1} << 20));
    }
    grid->add_flag("--urc", request.byUrc, "rows and columns by URC code, cells the IR code");
    decode->add_option("INPUT", request.inputs, "files of codes (- or none: standard input)");
    decode->add_flag("--csv", request.csv, "write the rows as CSV");

    // Everything after "--" is a code. CLI11 would end the command at a "--"
    // that follows a code, so the codes after it are taken here.
    const auto mark = std::find(args.begin(), args.end(), "--");
    const std::vector<std::string> afterMark(mark == args.end() ? mark : mark + 1, args.end());
    args.erase(mark, args.end());

    // CLI11 takes the arguments last first (it pops each off the back).
    std::reverse(args.begin(), args.end());
    try {
        app.parse(args);
    } catch (const CLI::ExtrasError&) {
        throw notExpected(app.remaining(true));
    } catch (const CLI::RequiredError&) {
        // what stood where a command belongs, rather than only that none came
        if (app.remaining_size(true) > 0) throw notExpected(app.remaining(true));
        throw;
    }
    request.command = app.get_subcommands().front();
    if (dec->count() > 0) request.hex = !decimal;
    if (!afterMark.empty()) {
        if (request.command == decode) {
            request.inputs.insert(request.inputs.end(), afterMark.begin(), afterMark.end());
        } else if (request.command != ir2urc && request.command != urc2ir) {
            throw notExpected(afterMark);
        } else {
            request.codes.insert(request.codes.end(), afterMark.begin(), afterMark.end());
        }
    }
    // codes come from the command line or from a list, not both
    if (!request.codes.empty() && !request.input.empty()) throw notExpected(request.codes);
}

int runCommand(const std::vector<std::string>& args, const Streams& io) {
    CLI::App app(About, "irurc-cli");
    // options are --long and -s on every system: a path such as /tmp/x or
    // /remote.ir is a file, never a Windows-style option
    app.allow_windows_style_options(false);
    Request request;
    try {
        parse(app, request, args);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, io.out, io.err) == 0 ? Ok : Unreadable;
    }
    std::filesystem::path file = sys::PathOf(request.file);
    if (request.file.empty()) {
        std::error_code error;
        const std::filesystem::path folder = sys::ProgramFolder(error);
        if (error) throw std::system_error(error, "the program's folder");
        file = folder / DataFileName;
    }
    const std::string name = request.command->get_name();
    if (name == "check") return Check(file, io);
    if (name == "grid") return Grid(file, request.byUrc ? Side::URC : Side::IR, io);
    if (name == "decode") return DecodeCodes(file, request.inputs, request.csv, io);
    const Direction direction = name == "ir2urc" ? Direction::IrToUrc : Direction::UrcToIr;
    const CodeForm irForm = request.hex ? CodeForm::Hex : CodeForm::Decimal;
    if (!request.codes.empty()) {
        return Convert(file, direction, irForm, request.codes, io);
    }
    ListOutput how;
    if (!request.input.empty()) how.input = sys::PathOf(request.input);
    how.csv = request.csv;
    if (request.column > 0) how.column = request.column;
    return ConvertList(file, direction, irForm, how, io);
}

// A stream or file that failed: named with the system's reason, except a
// pipe that nobody reads any more, which ends the program quietly.
int failed(const std::system_error& failure, std::ostream& err) {
    if (!sys::IsClosedPipe(failure.code())) {
        err << "irurc-cli: " << PrintablePath(failure.what()) << "\n";
    }
    return Unreadable;
}

}  // namespace

int Run(const std::vector<std::string>& args, const Streams& io) {
    int status = Unreadable;
    try {
        status = runCommand(args, io);
    } catch (const std::system_error& failure) {
        status = failed(failure, io.err);
    }
    // what was converted before a failure still goes out; a stream that
    // failed is asked nothing more
    try {
        if (io.out.good()) io.out.flush();
    } catch (const std::system_error& failure) {
        status = failed(failure, io.err);
    }
    return status;
}

}  // namespace irurc::cli
