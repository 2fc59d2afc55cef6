// Changes to a table's file as the table window makes them: a code of one
// side given another partner, or losing its pair, or its lines that decide
// nothing. The file's own bytes stay
// wherever no change reaches: its byte-order mark, comments, lines that are
// no pair, the order of its lines, each line's own end, and whatever stands
// after a Ctrl-Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codes/data_file.hpp"
#include "codes/table_check.hpp"

namespace irurc {

// One edit of the table. A pair (the kind `{side, code, partner}` makes):
// `code` of `side` is paired with `partner` from now on; without a partner
// it is paired with nothing. DropIdle: the loaded lines that pair `code` of
// `side` and decide nothing (DecidesNothing) go, which mends a duplicate
// where it can; `partner` plays no part.
struct TableEdit {
    enum class Kind : std::uint8_t { Pair, DropIdle };

    TableEdit() = default;
    TableEdit(Side side, Code code, std::optional<Code> partner, Kind kind = Kind::Pair)
        : side(side), code(code), partner(partner), kind(kind) {}

    Side side = Side::URC;
    Code code = 0;
    std::optional<Code> partner;
    Kind kind = Kind::Pair;

    friend bool operator==(const TableEdit&, const TableEdit&) = default;
};

enum class EditOutcome : std::uint8_t {
    Changed,
    Unchanged,         // the table already was so; not a byte changed
    TableFull,         // a new pair, but 256 pairs are loaded and each decides a code: nothing changed
    ReplacedIdleLine,  // a new pair, 256 pairs loaded: it took the place of a line that decided nothing
};

// What one edit did, and to which lines of the file as it stood before it.
struct EditResult {
    EditOutcome outcome = EditOutcome::Unchanged;
    std::uint64_t replacedLine = 0;        // ReplacedIdleLine: the line the new pair now stands on
    std::vector<std::uint64_t> linesGone;  // the lines that went, in order

    friend bool operator==(const EditResult&, const EditResult&) = default;
};

struct EditedFile {
    std::string bytes;
    std::vector<EditOutcome> outcomes;  // one for each edit, in order
    std::vector<EditResult> results;    // the same, with the lines each one reached
};

// The file's bytes with `edits` made, one after the other, each on the file
// as the ones before it left it. The lines are those LoadTable reads; its
// table is the first 256 lines that read as a pair.
//
// A partner: the loaded line that decides the code (the last one that pairs
// it) is written anew as "URC>IR" in decimal, keeping its own line end. A
// code no loaded line pairs gets a new line at the end of the data (before
// a Ctrl-Z), with the file's usual line end; a file that ends without a line
// end still does. When 256 pairs are loaded, it is written instead over the
// first loaded line that decides nothing, keeping that line's end; with no
// such line the table is full.
//
// No partner: every line that pairs the code and is loaded goes, with its
// end; a line past the 256th pair that moves up into the table in its place
// and pairs the code goes too. Where the lines around one that goes would
// read as one (a bare CR, then an empty line ended by LF) or the next would
// lose its first bytes as a byte-order mark, an empty line ended by CR LF
// stays in its place.
//
// Dropping idle lines: the loaded lines that pair the code and decide
// nothing go, as lines go for no partner; lines past the 256th pair move up
// into the table in their place as they are.
//
// LoadTable reads the result as the table the edits describe.
EditedFile EditTable(std::string_view file, std::span<const TableEdit> edits);

// A change of a file's bytes: pieces of it replaced, each `before` at `at`
// (where the bytes before the change hold it) giving way to `after`; in the
// order they stand, none overlapping.
struct ByteChange {
    struct Piece {
        std::size_t at = 0;
        std::string before;
        std::string after;

        friend bool operator==(const Piece&, const Piece&) = default;
    };
    std::vector<Piece> pieces;

    // The change that takes this one back, on the bytes it leaves.
    ByteChange undone() const;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

// A table's file held for editing. With its bytes, what each stretch of its
// lines holds (how many lines, their ends, the first of their pairs) is kept
// up to date as they change, so that an edit reads only the stretches it
// needs and costs about the size of its change, not the file's.
class EditBuffer {
public:
    // A stretch ends at the first line end this far from its start.
    static constexpr std::size_t StretchBytes = std::size_t{1} << 16;

    // `stretchBytes` (at least 1) is for tests that cross many stretches.
    explicit EditBuffer(std::string bytes = {}, std::size_t stretchBytes = StretchBytes);
    EditBuffer(EditBuffer&&) noexcept;
    EditBuffer& operator=(EditBuffer&&) noexcept;
    ~EditBuffer();

    const std::string& bytes() const { return bytes_; }

    struct Edited {
        std::vector<EditResult> results;  // one for each edit, in order
        // one for each edit that changed a byte, each on the bytes as the
        // ones before it left them
        std::vector<ByteChange> changes;
    };
    // Makes `edits` as EditTable makes them, one after the other: the bytes
    // become EditTable's, and each edit's result is the same.
    Edited edit(std::span<const TableEdit> edits);

    // Makes a change, on the bytes as they are (an edit undone or made again).
    void apply(const ByteChange& change);

    // The table the lines load, and the line each of its slots came from.
    struct Loaded {
        CodeTable table;
        std::vector<std::uint64_t> lines;
    };
    Loaded loaded() const;

private:
    struct Stretch;
    friend struct TextLines;

    void restretch(std::size_t first, std::size_t last, std::ptrdiff_t grown);

    std::string bytes_;
    std::size_t stretchBytes_;
    std::vector<Stretch> stretches_;  // in order, covering every byte
};

// A file that holds `table`'s pairs, in its order, each on a line of its
// own ended by CR LF.
std::string TableText(const CodeTable& table);

// The line end most lines of `file` have (CR LF on a tie, and where no line
// has one).
LineEnd UsualLineEnd(std::string_view file);

}  // namespace irurc
