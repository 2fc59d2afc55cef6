// Edits to a table's file: the bytes they leave, byte for byte, and what
// each one did.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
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

constexpr EditOutcome Changed = EditOutcome::Changed;
constexpr EditOutcome Unchanged = EditOutcome::Unchanged;
constexpr EditOutcome TableFull = EditOutcome::TableFull;

TableEdit urc(Code code, Code ir) { return {Side::URC, code, ir}; }
TableEdit ir(Code code, Code urc) { return {Side::IR, code, urc}; }
TableEdit noUrc(Code code) { return {Side::URC, code, std::nullopt}; }
TableEdit noIr(Code code) { return {Side::IR, code, std::nullopt}; }

// "n>n\n" for each n in [from, to).
std::string sameCodes(int from, int to) {
    std::string text;
    for (int n = from; n < to; ++n) text += std::to_string(n) + ">" + std::to_string(n) + "\n";
    return text;
}

const std::string Bom = "\xEF\xBB\xBF";

struct EditCase {
    std::string name;
    std::string file;
    std::vector<TableEdit> edits;
    std::string expected;
    std::vector<EditOutcome> outcomes;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTest, LeavesExactlyTheseBytes) {
    const irurc::EditedFile edited = irurc::EditTable(GetParam().file, GetParam().edits);
    EXPECT_EQ(edited.bytes, GetParam().expected);
    EXPECT_EQ(edited.outcomes, GetParam().outcomes);
}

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
                 sameCodes(0, 3) + "3>4\n" + sameCodes(4, 256) + "256>5\n", {TableFull, TableFull, Changed}}),
    [](const auto& info) { return info.param.name; });

struct EndCase {
    std::string name;
    std::string file;
    LineEnd usual;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class UsualEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(UsualEndTest, IsTheEndMostLinesHave) { EXPECT_EQ(irurc::UsualLineEnd(GetParam().file), GetParam().usual); }

INSTANTIATE_TEST_SUITE_P(
    Files, UsualEndTest,
    testing::Values(EndCase{"empty", "", LineEnd::CRLF}, EndCase{"no_end", "1>1", LineEnd::CRLF},
                    EndCase{"mostly_cr", "1\r2\r3\r\n", LineEnd::CR}, EndCase{"mostly_lf", "1\n\n3\r\n", LineEnd::LF},
                    EndCase{"cr_lf_tie", "1\r2\n", LineEnd::CRLF},
                    EndCase{"lines_after_ctrl_z_do_not_count", "1\r\x1a\n\n\n", LineEnd::CR}),
    [](const auto& info) { return info.param.name; });

// Every code given a pair, one edit at a time, from nothing.
TEST(EditTableTest, BuildsAWholeTableFromAnEmptyFile) {
    std::vector<TableEdit> edits;
    std::string expected;
    for (Code u = 0; u <= irurc::MaxCode; ++u) {
        edits.push_back(urc(u, 255 - u));
        expected += std::to_string(u) + ">" + std::to_string(255 - u) + "\r\n";
    }
    const irurc::EditedFile edited = irurc::EditTable("", edits);
    EXPECT_EQ(edited.outcomes, std::vector<EditOutcome>(edits.size(), Changed));
    EXPECT_EQ(edited.bytes, expected);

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
