// Changes to a table's file as the table window makes them: a code of one
// side given another partner, or losing its pair. The file's own bytes stay
// wherever no change reaches: its byte-order mark, comments, lines that are
// no pair, the order of its lines, each line's own end, and whatever stands
// after a Ctrl-Z.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/data_file.hpp"
#include "codes/table_check.hpp"

namespace irurc {

// `code` of `side` is paired with `partner` from now on; without a partner
// it is paired with nothing.
struct TableEdit {
    Side side = Side::URC;
    Code code = 0;
    std::optional<Code> partner;

    friend bool operator==(const TableEdit&, const TableEdit&) = default;
};

enum class EditOutcome : std::uint8_t {
    Changed,
    Unchanged,  // the table already was so; not a byte changed
    TableFull,  // a new pair, but 256 pairs are loaded: nothing changed
};

struct EditedFile {
    std::string bytes;
    std::vector<EditOutcome> outcomes;  // one for each edit, in order
};

// The file's bytes with `edits` made, one after the other, each on the file
// as the ones before it left it. The lines are those LoadTable reads; its
// table is the first 256 lines that read as a pair.
//
// A partner: the loaded line that decides the code (the last one that pairs
// it) is written anew as "URC>IR" in decimal, keeping its own line end. A
// code no loaded line pairs gets a new line at the end of the data (before
// a Ctrl-Z), with the file's usual line end; a file that ends without a line
// end still does.
//
// No partner: every line that pairs the code and is loaded goes, with its
// end; a line past the 256th pair that moves up into the table in its place
// and pairs the code goes too. Where the lines around one that goes would
// read as one (a bare CR, then an empty line ended by LF) or the next would
// lose its first bytes as a byte-order mark, an empty line ended by CR LF
// stays in its place.
//
// LoadTable reads the result as the table the edits describe.
EditedFile EditTable(std::string_view file, std::span<const TableEdit> edits);

// A file that holds `table`'s pairs, in its order, each on a line of its
// own ended by CR LF.
std::string TableText(const CodeTable& table);

// The line end most lines of `file` have (CR LF on a tie, and where no line
// has one).
LineEnd UsualLineEnd(std::string_view file);

}  // namespace irurc
