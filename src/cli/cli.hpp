// irurc-cli: checks code tables and converts lists of codes with the same
// loader, number texts and lookups as the window.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/conversion.hpp"
#include "codes/table_check.hpp"
#include "numtext/code_forms.hpp"

namespace irurc::cli {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // `in` is a terminal, where a person types a list and waits for each
    // row's answer (see ConvertList).
    bool terminal = false;
};

// Exit statuses.
inline constexpr int Ok = 0;
inline constexpr int FoundSomething = 1;  // findings, or codes that did not convert
inline constexpr int Unreadable = 2;  // no table, or a wrong command line

// Runs the command line `args` (without the program's name): each answer on
// io.out, each problem on io.err; returns the exit status. A stream or file
// that fails is named on io.err with its reason (status 2), except a pipe
// that nobody reads any more, which ends the command quietly.
int Run(const std::vector<std::string>& args, const Streams& io);

// Each command answers on io.out and names problems on io.err. A stream or
// file that fails part-way throws std::system_error.
int Check(const std::filesystem::path& file, const Streams& io);
// The grid laid out by the codes of `side`: its rows the high hex digit,
// its columns the low one, its cells the partner.
int Grid(const std::filesystem::path& file, Side side, const Streams& io);
// Codes converted in `direction`, IR codes read in `irForm` (URC codes are
// decimal), each as the window's fields read it.
int Convert(const std::filesystem::path& file, Direction direction, CodeForm irForm,
            const std::vector<std::string>& codes, const Streams& io);

// How a list's rows go out.
struct ListOutput {
    std::filesystem::path input;       // the list's file; standard input when empty
    bool csv = false;                  // CSV with a heading row, else tab-separated
    std::optional<std::size_t> column;  // the codes' column from 1, else found
};

// A list's rows (see listed_rows.hpp and list_input.hpp) converted in
// `direction`: each row with its own cells, then IR hex, IR decimal and URC;
// a row that does not convert named on io.err with its line. Rows are
// answered as soon as they are read, once the first rows have found the
// layout: by LayoutRows of them or the end of the input, however slowly it
// comes; from a terminal, by the rows typed so far whenever the person stops.
int ConvertList(const std::filesystem::path& file, Direction direction, CodeForm irForm, const ListOutput& how,
                const Streams& io);

// The codes of files of codes (frames, lircd.conf, signal files, 32-bit
// words, tool CSV; see frames/codes_file.hpp), each of `inputs` (a file, or
// "-" for io.in; none: io.in) read as it comes: a heading row, then a row a
// code in the order of the input (tab-separated, or CSV): its name, its
// protocol, device and subdevice, the command as IR code, its URC code by
// the table, and why there is none (also said on io.err with the input and
// the line).
int DecodeCodes(const std::filesystem::path& file, const std::vector<std::string>& inputs, bool csv,
                const Streams& io);

// A path or a system message as typed or given: only control bytes escaped.
std::string PrintablePath(std::string_view text);

}  // namespace irurc::cli
