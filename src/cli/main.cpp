#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli.hpp"
#include "codes/data_file.hpp"

namespace fs = std::filesystem;
using namespace irurc::cli;

namespace {

constexpr std::string_view Help = R"(Usage: irurc-cli COMMAND [OPTIONS] [CODE...]

Checks code tables (_urc.dat) and converts codes between a device's IR codes
and the code numbers a universal remote expects (URC codes), as the irurc
window does.

Commands:
  check               report skipped lines, duplicates, codes outside 0-255
                      and codes without a pair; exit 0 only for a table that
                      pairs every code 0-255 one to one
  ir2urc [--hex|--dec] CODE...
                      convert IR codes (hex by default) to URC codes
  urc2ir CODE...      convert URC codes to IR codes
  grid [--urc]        show the table as a 16 x 16 grid: rows are the high hex
                      digit of the IR code, columns the low one, cells the URC
                      code; --urc the other way round; "." has no pair

Options:
  --file FILE         the table to use (default: _urc.dat beside the program)
  --help              show this help

Without CODE, ir2urc and urc2ir read codes from standard input, separated by
blanks or line ends. Each conversion prints: IR hex, IR decimal, URC (tab-
separated). Exit status: 0 all well, 1 findings or codes that did not
convert, 2 no readable table or a wrong command line.
)";

// The folder of the running program, where the window looks for its table.
fs::path programFolder(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    const fs::path given = fs::absolute(argv0, error);
    return error ? fs::path() : given.parent_path();
}

std::string inQuotes(std::string_view text) {
    std::string q(1, '\'');
    q += printable(text);
    q += '\'';
    return q;
}

int usage(std::string_view problem) {
    std::cerr << "irurc-cli: " << problem << "\nTry 'irurc-cli --help'.\n";
    return Unreadable;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string_view command;
    fs::path file;
    bool hex = true;
    bool byUrc = false;
    std::vector<std::string> codes;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Help;
            return Ok;
        } else if (arg == "--file") {
            if (++i == args.size()) return usage("--file needs a FILE");
            file = fs::path(std::string(args[i]));
        } else if (arg == "--hex" || arg == "--dec") {
            hex = arg == "--hex";
        } else if (arg == "--urc") {
            byUrc = true;
        } else if (command.empty()) {
            command = arg;
        } else if (arg.starts_with("--")) {
            return usage("unknown option " + inQuotes(arg));
        } else {
            codes.emplace_back(arg);
        }
    }
    if (file.empty()) file = programFolder(argv[0]) / irurc::DataFileName;

    const Streams io{std::cin, std::cout, std::cerr};
    if (command == "check" && codes.empty()) return check(file, io);
    if (command == "grid" && codes.empty()) return grid(file, byUrc, io);
    if (command == "ir2urc") return irToUrc(file, hex, std::move(codes), io);
    if (command == "urc2ir") return urcToIr(file, std::move(codes), io);
    if (command.empty()) return usage("no command");
    if (command == "check" || command == "grid") return usage(inQuotes(command) + " takes no codes");
    return usage("unknown command " + inQuotes(command));
}
