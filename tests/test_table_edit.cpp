// Edits to a table's file: the bytes they leave, byte for byte, and what
// each one did.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
#include "codes/table_edit.hpp"

namespace {

using irurc::Code;
using irurc::EditOutcome;
using irurc::LineEnd;
using irurc::Side;
using irurc::TableEdit;

// Runs lists of table edits over small texts held in memory and compares the bytes and per-edit
// results that come back. Short cases spell out the expected bytes by hand and check EditTable
// against them; the same cases then go through expectBufferAgrees, where EditTable's answer is the
// yardstick for EditBuffer. The long cases have only that second check, so they are worth no more
// than the hand-written ones that pin EditTable down. Each group of cases is a struct, a fixture,
// one or two TEST_P bodies and an instantiation that names each run after the case.
constexpr EditOutcome Changed = EditOutcome::Changed;
constexpr EditOutcome Unchanged = EditOutcome::Unchanged;
constexpr EditOutcome TableFull = EditOutcome::TableFull;
constexpr EditOutcome ReplacedIdleLine = EditOutcome::ReplacedIdleLine;

// The first argument is the code being edited and the second its partner, so the two builders fill
// opposite halves of a line: urc(5, 50) asks for "5>50", while ir(255, 0) asks for "0>255".
TableEdit urc(Code code, Code ir) { return {Side::URC, code, ir}; }
TableEdit ir(Code code, Code urc) { return {Side::IR, code, urc}; }
// An edit without a partner takes the code out of the table: the loaded lines with it on that side
// go, duplicates included, and lines holding it only on the other side stay.
TableEdit noUrc(Code code) { return {Side::URC, code, std::nullopt}; }
TableEdit noIr(Code code) { return {Side::IR, code, std::nullopt}; }
// DropIdle is milder than a missing partner: of the code's lines only those go whose two codes
// both stand again on later loaded lines, so what the table decides stays the same.
TableEdit idleUrc(Code code) { return {Side::URC, code, std::nullopt, TableEdit::Kind::DropIdle}; }
TableEdit idleIr(Code code) { return {Side::IR, code, std::nullopt, TableEdit::Kind::DropIdle}; }

// "n>n" and `end` for each n in [from, to).
std::string sameCodes(int from, int to, const std::string& end = "\n") {
    std::string text;
    // The end follows the last pair too, so more text can be appended directly. Numbers may run
    // past 255: sameCodes(0, 256) already fills the table, and pairs after that stay in the file
    // without being loaded.
    for (int n = from; n < to; ++n) text += std::to_string(n) + ">" + std::to_string(n) + end;
    return text;
}

// A std::string, so that Bom + "1>1" concatenates. Its own literal also keeps digits out of the
// last escape, since a hex escape swallows each hex digit that follows it; the cases split "\x1a"
// from "2>2" for the same reason.
const std::string Bom = "\xEF\xBB\xBF";

struct EditCase {
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    std::string name;
    std::string file;
    // Applied in order, each to the file the one before it left: noUrc(1) and then urc(1, 2) turn
    // "1>1" into "1>2" by way of an empty file.
    std::vector<TableEdit> edits;
    std::string expected;
    // One outcome for each edit, in the same order; a missing one fails the comparison.
    std::vector<EditOutcome> outcomes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would print the struct's raw bytes instead of the case's name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// An EditBuffer, its lines cut into stretches of `stretchBytes`, makes
// `edits` as EditTable makes them: the same bytes, the same results, the
// table LoadTable reads; and its changes, undone one by one and made again,
// give back each file in turn.
void expectBufferAgrees(const std::string& file, const std::vector<TableEdit>& edits, std::size_t stretchBytes) {
    // The callers loop over several stretch sizes with the same file, so a failure needs this note
    // to tell which size broke.
    SCOPED_TRACE("stretches of " + std::to_string(stretchBytes) + " bytes");
    const irurc::EditedFile expected = irurc::EditTable(file, edits);
    irurc::EditBuffer buffer(file, stretchBytes);
    const irurc::EditBuffer::Edited edited = buffer.edit(edits);
    EXPECT_EQ(buffer.bytes(), expected.bytes);
    EXPECT_EQ(edited.results, expected.results);

    // Captures the buffer by reference, so each call looks at its state at that moment. The bytes
    // are loaded afresh through LoadTable, which shows up a buffer whose bytes are right but whose
    // own table has gone stale.
    const auto expectLoads = [&](const std::string& bytes) {
        std::istringstream in(bytes);
        irurc::CodeTable table;
        irurc::LoadTable(in, table);
        const irurc::EditBuffer::Loaded loaded = buffer.loaded();
        // An ASSERT returns from the lambda alone: it keeps the loop from asking for slots the
        // buffer's table lacks, while the checks after the call still run.
        ASSERT_EQ(loaded.table.size(), table.size());
        ASSERT_EQ(loaded.lines.size(), table.size());
        for (std::size_t slot = 0; slot < table.size(); ++slot) {
            EXPECT_EQ(loaded.table.urc(slot), table.urc(slot)) << slot;
            EXPECT_EQ(loaded.table.ir(slot), table.ir(slot)) << slot;
        }
    };
    expectLoads(expected.bytes);
    // Backwards, because a later change was made to bytes that earlier ones had already altered;
    // undoing them first to last would apply changes to a file they do not fit.
    for (auto change = edited.changes.rbegin(); change != edited.changes.rend(); ++change) {
        buffer.apply(change->undone());
    }
    EXPECT_EQ(buffer.bytes(), file);
    expectLoads(file);
    // Forwards again from the restored file. This proves that undoing leaves the buffer fit for
    // further changes, not merely with the right bytes.
    for (const irurc::ByteChange& change : edited.changes) buffer.apply(change);
    EXPECT_EQ(buffer.bytes(), expected.bytes);
    expectLoads(expected.bytes);
    // and the next edit on it is EditTable's too
    const TableEdit next = urc(7, 77);
    // This line makes the edit and the next only looks at the bytes it left, so the two cannot be
    // swapped. A named variable is needed because the span merely points at the edit. Whether 7 is
    // changed, added or refused depends on the file; both sides must just agree.
    EXPECT_EQ(buffer.edit(std::span(&next, 1)).results, irurc::EditTable(expected.bytes, std::span(&next, 1)).results);
    EXPECT_EQ(buffer.bytes(), irurc::EditTable(expected.bytes, std::span(&next, 1)).bytes);
}

void expectBufferAgrees(const std::string& file, const std::vector<TableEdit>& edits) {
    // The braces need elements of a single type, hence size_t{1} and not 1. The small sizes put
    // stretch boundaries in or near almost every line of even a tiny file.
    for (const std::size_t stretchBytes : {std::size_t{1}, std::size_t{3}, std::size_t{16}, irurc::EditBuffer::StretchBytes}) {
        expectBufferAgrees(file, edits, stretchBytes);
    }
}

class EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTest, LeavesExactlyTheseBytes) {
    const irurc::EditedFile edited = irurc::EditTable(GetParam().file, GetParam().edits);
    EXPECT_EQ(edited.bytes, GetParam().expected);
    EXPECT_EQ(edited.outcomes, GetParam().outcomes);
}

TEST_P(EditTest, AnEditBufferMakesThemAlike) { expectBufferAgrees(GetParam().file, GetParam().edits); }

// Removing a line must not change how its neighbours read. In "1>1\r2>2\r\n\n", dropping 2>2 whole
// would join the first CR to the lone LF as one end, so an empty CRLF line stands in its place;
// the same happens where a byte order mark's bytes would otherwise become the start of the file.
// Added lines take the commonest end, CRLF on a tie, and go in before a Ctrl-Z. With a full table,
// urc(3, 4) still works since it rewrites a loaded line, while 256 is refused although "256>5"
// stands in the file beyond the 256th pair.
INSTANTIATE_TEST_SUITE_P(
    Files, EditTest,
    testing::Values(
        EditCase{"crlf_changed", "1>10\r\n2>20\r\n3>30\r\n", {urc(2, 22)}, "1>10\r\n2>22\r\n3>30\r\n", {Changed}},
        EditCase{"lf_added", "1>10\n2>20\n", {urc(5, 50)}, "1>10\n2>20\n5>50\n", {Changed}},
        EditCase{"cr_alone_removed", "1>10\r2>20\r3>30\r", {noUrc(2)}, "1>10\r3>30\r", {Changed}},
        EditCase{"mixed_ends_added_with_the_most_usual", "1>1\n2>2\r\n3>3\n4>4\r", {urc(5, 5)},
                 "1>1\n2>2\r\n3>3\n4>4\r5>5\n", {Changed}},
        EditCase{"ends_tied_added_with_crlf", "1>1\n2>2\r", {urc(5, 5)}, "1>1\n2>2\r5>5\r\n", {Changed}},
        EditCase{"bom_changed_and_removed", Bom + "1>1\r\n2>2\r\n", {urc(2, 9), noUrc(1)}, Bom + "2>9\r\n",
                 {Changed, Changed}},
        EditCase{"comments_and_unreadable_lines_stay", "; remote\r\n1>10\r\nx>y\r\n\r\n2>20\r\n" + std::string(300, '7') + "\r\n",
                 {ir(20, 7), noUrc(1)}, "; remote\r\nx>y\r\n\r\n7>20\r\n" + std::string(300, '7') + "\r\n",
                 {Changed, Changed}},
        EditCase{"line_without_gt_rewritten", "12\r\n", {urc(1, 5)}, "1>5\r\n", {Changed}},
        EditCase{"duplicates_last_line_decides_and_only_it_changes", "5>1\r\n5>2\r\n6>6\r\n5>3\r\n", {urc(5, 9)},
                 "5>1\r\n5>2\r\n6>6\r\n5>9\r\n", {Changed}},
        EditCase{"duplicates_on_ir_side", "1>7\r\n2>7\r\n", {ir(7, 3)}, "1>7\r\n3>7\r\n", {Changed}},
        EditCase{"added_after_final_end", "1>1\r\n", {urc(2, 2)}, "1>1\r\n2>2\r\n", {Changed}},
        EditCase{"added_without_final_end", "1>1\n2>2", {urc(3, 3)}, "1>1\n2>2\n3>3", {Changed}},
        EditCase{"added_to_empty_file", "", {ir(255, 0)}, "0>255\r\n", {Changed}},
        EditCase{"added_to_bom_only_file", Bom, {urc(7, 8)}, Bom + "7>8\r\n", {Changed}},
        EditCase{"added_before_ctrl_z_after_line_end", "1>1\n\x1a" "2>2\n", {urc(3, 3)}, "1>1\n3>3\n\x1a" "2>2\n",
                 {Changed}},
        // the pair after the Ctrl-Z is not in the table, so the code gets a line
        EditCase{"added_before_ctrl_z_inside_line", "1>1\n2>2\x1a" "4>9\n", {urc(4, 4)},
                 "1>1\n2>2\n4>4\x1a" "4>9\n", {Changed}},
        EditCase{"removed_with_duplicates", "3>1\r\n1>1\r\n3>2\r\n3>3", {noUrc(3)}, "1>1\r\n", {Changed}},
        EditCase{"removed_on_ir_side", "1>7\n2>8\n3>7\n", {noIr(7)}, "2>8\n", {Changed}},
        // 255 pairs stay: the 257th pair moves up and goes too, the one after
        // it moves up and fills the table, and the last is past it
        EditCase{"removed_257th_pair_moving_up", "255>0\n" + sameCodes(0, 255) + "255>9\n7>7\n255>11\n", {noUrc(255)},
                 sameCodes(0, 255) + "7>7\n255>11\n", {Changed}},
        EditCase{"removed_between_cr_and_lf_line", "1>1\r2>2\r\n\n3>3\r\n", {noUrc(2)}, "1>1\r\r\n\n3>3\r\n",
                 {Changed}},
        EditCase{"removed_before_cr_line", "1>1\r2>2\r\n\r3>3\r\n", {noUrc(2)}, "1>1\r\r3>3\r\n", {Changed}},
        EditCase{"removed_before_bom_text", "1>1\n" + Bom + "2>2\n", {noUrc(1)}, "\r\n" + Bom + "2>2\n", {Changed}},
        EditCase{"removed_then_added", "1>1\r\n", {noUrc(1), urc(1, 2)}, "1>2\r\n", {Changed, Changed}},
        EditCase{"removed_nothing_code_on_other_side", "1>2\r\n", {noUrc(2), noIr(1)}, "1>2\r\n", {Unchanged, Unchanged}},
        EditCase{"unchanged_hex_same", "$10>$20\r\n", {urc(16, 32), ir(32, 16)}, "$10>$20\r\n", {Unchanged, Unchanged}},
        EditCase{"table_full", sameCodes(0, 256) + "256>5\n", {urc(256, 5), ir(256, 1), urc(3, 4)},
                 sameCodes(0, 3) + "3>4\n" + sameCodes(4, 256) + "256>5\n", {TableFull, TableFull, Changed}},
        // the new pair decides both its codes, so the next finds no room
        EditCase{"table_full_one_idle_line_takes_one_new_pair", "5>5\n" + sameCodes(0, 255), {urc(300, 1), urc(301, 2)},
                 "300>1\n" + sameCodes(0, 255), {ReplacedIdleLine, TableFull}}),
    [](const auto& info) { return info.param.name; });

// The defaults describe an edit that touched no existing line: replacedLine 0 means none, as lines
// are counted from 1.
irurc::EditResult resultOf(EditOutcome outcome, std::uint64_t replacedLine = 0,
                           std::vector<std::uint64_t> linesGone = {}) {
    irurc::EditResult result;
    result.outcome = outcome;
    result.replacedLine = replacedLine;
    result.linesGone = std::move(linesGone);
    return result;
}
// A replaced line is reported by its number alone; linesGone stays empty, because the line is
// still there with new text.
irurc::EditResult replaced(std::uint64_t line) { return resultOf(ReplacedIdleLine, line); }
irurc::EditResult gone(std::vector<std::uint64_t> lines) { return resultOf(Changed, 0, std::move(lines)); }

// "; n" lines, none a pair.
std::string comments(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "; " + std::to_string(n) + "\r\n";
    return text;
}

// One edit, and the lines of the file before it that it reached.
struct ReachCase {
    std::string name;
    std::string file;
    TableEdit edit;
    std::string expected;
    irurc::EditResult result;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class ReachTest : public testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, ReachesExactlyTheseLines) {
    // A span of one over the case's own edit, which outlives the call because the parameter
    // belongs to the running test.
    const irurc::EditedFile edited = irurc::EditTable(GetParam().file, std::span(&GetParam().edit, 1));
    EXPECT_EQ(edited.bytes, GetParam().expected);
    // Has to stop the test on a wrong count, since the lines below index results[0].
    ASSERT_EQ(edited.results.size(), 1U);
    EXPECT_EQ(edited.results[0].outcome, GetParam().result.outcome);
    EXPECT_EQ(edited.results[0].replacedLine, GetParam().result.replacedLine);
    EXPECT_EQ(edited.results[0].linesGone, GetParam().result.linesGone);
    EXPECT_EQ(edited.outcomes, std::vector<EditOutcome>{GetParam().result.outcome});
}

TEST_P(ReachTest, AnEditBufferReachesTheSame) { expectBufferAgrees(GetParam().file, {GetParam().edit}); }

INSTANTIATE_TEST_SUITE_P(
    Files, ReachTest,
    testing::Values(
        // A full table: a new pair takes the place of the first loaded line
        // whose codes both stand on a later loaded line, and keeps its end.
        // Line 4 (1>1) decides nothing either, but line 2 comes first.
        ReachCase{"full_crlf_first_idle_line_replaced", "; remote\r\n3>4\r\n" + sameCodes(0, 254, "\r\n") + "1>1\r\n",
                  urc(254, 254), "; remote\r\n254>254\r\n" + sameCodes(0, 254, "\r\n") + "1>1\r\n", replaced(2)},
        // the pair past the 256th stays out of the table
        ReachCase{"full_lf_idle_line_keeps_its_own_end", "7>7\r\n" + sameCodes(0, 255) + "300>5\n", ir(255, 9),
                  "9>255\r\n" + sameCodes(0, 255) + "300>5\n", replaced(1)},
        // "$10>$10" decides 16 both ways, so the earlier 16>16 gives way
        ReachCase{"full_cr_earlier_line_of_a_hex_pair_replaced",
                  sameCodes(0, 20, "\r") + "$10>$10\r" + sameCodes(20, 255, "\r"), urc(255, 0),
                  sameCodes(0, 16, "\r") + "255>0\r" + sameCodes(17, 20, "\r") + "$10>$10\r" + sameCodes(20, 255, "\r"),
                  replaced(17)},
        ReachCase{"full_crlf_every_line_decides", sameCodes(0, 256, "\r\n"), urc(256, 1), sameCodes(0, 256, "\r\n"),
                  resultOf(TableFull)},
        // URC 0 stands again on line 2, but IR 255 on no later line
        ReachCase{"full_lf_line_deciding_one_side", "0>255\n" + sameCodes(0, 255), urc(300, 3),
                  "0>255\n" + sameCodes(0, 255), resultOf(TableFull)},
        ReachCase{"full_cr_every_line_decides", sameCodes(0, 256, "\r"), ir(256, 1), sameCodes(0, 256, "\r"),
                  resultOf(TableFull)},

        // Idle lines of a code dropped: the lines after them decide as before.
        ReachCase{"idle_pure_duplicate", "5>5\r\n6>6\r\n5>5\r\n", idleUrc(5), "6>6\r\n5>5\r\n", gone({1})},
        ReachCase{"idle_three_lines", "1>7\n2>7\n3>7\n1>1\n2>2\n", idleIr(7), "3>7\n1>1\n2>2\n", gone({1, 2})},
        // line 2 is the last with URC 2
        ReachCase{"idle_three_lines_middle_decides", "1>7\r2>7\r3>7\r1>1\r", idleIr(7), "2>7\r3>7\r1>1\r", gone({1})},
        // line 58 still decides URC 100
        ReachCase{"idle_none_every_line_decides", comments(57) + "100>46\r\n" + comments(142) + "120>46\r\n", idleIr(46),
                  comments(57) + "100>46\r\n" + comments(142) + "120>46\r\n", resultOf(Unchanged)},
        ReachCase{"idle_lines_counted_after_bom_and_comment", Bom + "; x\r\n2>2\r\n2>2\r\n", idleUrc(2),
                  Bom + "; x\r\n2>2\r\n", gone({2})},
        ReachCase{"idle_line_between_cr_and_lf_line", "0>0\r1>1\r\n\n1>1\n", idleUrc(1), "0>0\r\r\n\n1>1\n", gone({2})},
        // as for any line that goes, the 257th pair moves up into the table
        ReachCase{"idle_line_of_full_table", "5>5\n" + sameCodes(0, 255) + "9>300\n", idleUrc(5),
                  sameCodes(0, 255) + "9>300\n", gone({1})},
        ReachCase{"no_partner_names_every_line", "3>1\r\n1>1\r\n3>2\r\n3>3", noUrc(3), "1>1\r\n", gone({1, 3, 4})}),
    [](const auto& info) { return info.param.name; });

struct EndCase {
    std::string name;
    std::string file;
    LineEnd usual;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class UsualEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(UsualEndTest, IsTheEndMostLinesHave) { EXPECT_EQ(irurc::UsualLineEnd(GetParam().file), GetParam().usual); }

// CRLF is the answer whenever no end wins outright, even if no line has it: "1\r2\n" has one CR
// and one LF. Empty lines count, so "1\n\n3\r\n" has two LF against one CRLF. The three LF after
// the Ctrl-Z are ignored, which leaves one CR.
INSTANTIATE_TEST_SUITE_P(
    Files, UsualEndTest,
    testing::Values(EndCase{"empty", "", LineEnd::CRLF}, EndCase{"no_end", "1>1", LineEnd::CRLF},
                    EndCase{"mostly_cr", "1\r2\r3\r\n", LineEnd::CR}, EndCase{"mostly_lf", "1\n\n3\r\n", LineEnd::LF},
                    EndCase{"cr_lf_tie", "1\r2\n", LineEnd::CRLF},
                    EndCase{"lines_after_ctrl_z_do_not_count", "1\r\x1a\n\n\n", LineEnd::CR}),
    [](const auto& info) { return info.param.name; });

// Longer files, whose lines an EditBuffer holds in many stretches.
struct LongCase {
    std::string name;
    std::string file;
    // No expected bytes go with these; EditTable's result on the same file is the reference.
    std::vector<TableEdit> edits;
};

void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }

class LongFileTest : public testing::TestWithParam<LongCase> {};

TEST_P(LongFileTest, AnEditBufferMakesEditsAsEditTableDoes) {
    // 7 bytes is less than a single note line, 4096 cuts the longer files into dozens of
    // stretches, and the last is the class's own size. The one-byte size of the short cases is
    // left out here.
    for (const std::size_t stretchBytes : {std::size_t{7}, std::size_t{4096}, irurc::EditBuffer::StretchBytes}) {
        expectBufferAgrees(GetParam().file, GetParam().edits, stretchBytes);
    }
}

// `count` lines that are no pair.
std::string junk(int count) {
    std::string text;
    // Leaving out the '>' does not by itself make a line no pair: "12" is rewritten as a line of
    // URC 1 in a case above. Lines run from 19 bytes upwards, so junk(6000) comes to about 130 kB.
    for (int n = 0; n < count; ++n) text += "a note, no pair " + std::to_string(n) + "\r\n";
    return text;
}

// The line must bring its own end, or the copies run together into one.
std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += line;
    return text;
}

// Several cases make a late edit depend on far-off lines. In lines_past_the_table_move_up, noIr(4)
// lets the 0>0 after the notes into the table and noIr(5) the 1>1; the first two lines are then
// idle, so ir(4, 4) and urc(400, 1) have places to take. In many_lines_of_one_code, noUrc(5) keeps
// drawing further 5>5 lines into the table until all are gone. In duplicates_mended, 200 + 56
// pairs fill the table and the two idle drops make the room that urc(256, 0) needs.
INSTANTIATE_TEST_SUITE_P(
    Files, LongFileTest,
    testing::Values(
        LongCase{"pairs_after_notes", junk(6000) + sameCodes(0, 256, "\r\n"),
                 {noUrc(3), urc(3, 30), ir(200, 7), noIr(0), urc(0, 1)}},
        LongCase{"pairs_before_notes", sameCodes(0, 100) + junk(6000), {urc(200, 1), noUrc(50), urc(50, 5), noUrc(200)}},
        LongCase{"pairs_among_notes", junk(2000) + sameCodes(0, 50) + junk(2000) + sameCodes(50, 256) + junk(10),
                 {noIr(10), noIr(60), ir(10, 3), urc(300, 2), noUrc(300)}},
        LongCase{"many_lines_of_one_code", repeated("5>5\n", 3000) + sameCodes(0, 10) + repeated("6>6\n", 3000),
                 {noUrc(5), noUrc(6), urc(5, 9), idleUrc(6)}},
        LongCase{"lines_past_the_table_move_up", sameCodes(0, 256) + junk(3000) + sameCodes(0, 300),
                 {noIr(4), noIr(5), idleIr(6), ir(4, 4), urc(400, 1)}},
        LongCase{"duplicates_mended", sameCodes(0, 200, "\r") + junk(3000) + sameCodes(0, 56, "\r"),
                 {idleUrc(3), idleIr(40), urc(256, 0)}},
        LongCase{"byte_order_mark_and_ctrl_z", Bom + junk(3000) + sameCodes(0, 20) + "\x1a" + junk(3000),
                 {urc(9, 90), noUrc(1), urc(21, 1)}},
        LongCase{"no_end_on_the_last_line", junk(4000) + "1>1\r\n2>2", {urc(3, 3), noUrc(2), noUrc(3)}},
        LongCase{"cr_before_an_empty_lf_line", junk(3000) + "1>1\r3>3\r\n\n" + junk(3000), {noUrc(3), urc(3, 3)}}),
    [](const auto& info) { return info.param.name; });

// Every code given a pair, one edit at a time, from nothing.
TEST(EditTableTest, BuildsAWholeTableFromAnEmptyFile) {
    std::vector<TableEdit> edits;
    std::string expected;
    // Relies on Code holding values above MaxCode, or the loop would not end, and on MaxCode not
    // exceeding 255, or 255 - u would leave the range. Each pair has two codes not used before,
    // such as 3>252, so each edit adds a line.
    for (Code u = 0; u <= irurc::MaxCode; ++u) {
        edits.push_back(urc(u, 255 - u));
        expected += std::to_string(u) + ">" + std::to_string(255 - u) + "\r\n";
    }
    const irurc::EditedFile edited = irurc::EditTable("", edits);
    // Parentheses, not braces: this is a count and a value, one Changed for each edit. The last
    // edit takes the last free slot and must not report a full table.
    EXPECT_EQ(edited.outcomes, std::vector<EditOutcome>(edits.size(), Changed));
    EXPECT_EQ(edited.bytes, expected);

    // Reading the bytes back shows that they are a table and not just the expected text. Slots
    // follow the order of the lines, so slot 3 must hold 3 and 252.
    std::istringstream in(edited.bytes);
    irurc::CodeTable table;
    irurc::LoadTable(in, table);
    ASSERT_EQ(table.size(), irurc::CodeTable::Slots);
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        EXPECT_EQ(table.urc(slot), static_cast<Code>(slot));
        EXPECT_EQ(table.ir(slot), 255 - static_cast<Code>(slot));
    }
}

}  // namespace
