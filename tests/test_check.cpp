// The table check at the core's level: each fault as a finding in data, and
// in the words irurc-cli prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "codes/table_check.hpp"
#include "table_faults.hpp"

namespace {

using irurc::Finding;
using irurc::Side;

struct Checked {
    std::vector<Finding> findings;
    irurc::CheckSummary summary;
    std::string text;  // as irurc-cli words it, after the file's name
};

Checked check(const std::string& file) {
    std::istringstream in(file);
    Checked c;
    c.summary = irurc::CheckTable(in, [&](const Finding& f) { c.findings.push_back(f); });
    for (const Finding& f : c.findings) {
        c.text += (f.line ? std::to_string(f.line) + ": " : std::string(" ")) + f.describe() + "\n";
    }
    c.text += " " + c.summary.describe() + "\n";
    return c;
}

class TableFaultTest : public testing::TestWithParam<TableFault> {};

TEST_P(TableFaultTest, IsFoundOnItsLine) {
    const Checked c = check(GetParam().file);
    EXPECT_FALSE(c.summary.clean);
    EXPECT_NE(c.text.find(GetParam().report), std::string::npos) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Tables, TableFaultTest, testing::ValuesIn(TableFaults()),
                         [](const auto& info) { return info.param.name; });

TEST(TableCheck, ACleanTableHasNoFindings) {
    const Checked c = check(fullTable());
    EXPECT_TRUE(c.summary.clean);
    EXPECT_TRUE(c.findings.empty());
    EXPECT_EQ(c.summary.table.size(), 256U);
    EXPECT_EQ(c.summary.describe(), "256 pairs loaded, 0 lines skipped, 0 ignored, 0 duplicate codes, "
                                    "0 IR and 0 URC codes without a pair; line ends: CR LF");
}

// What the window marks and lists comes as data, not only as words.
TEST(TableCheck, FindingsCarryTheirLinesAndCodes) {
    const Checked c = check("3>1\r\n3>2\r\nx\r\n4>3\r\n3>4\r\n300>5\r\n");
    ASSERT_EQ(c.findings.size(), 5U);
    EXPECT_EQ(c.findings[0].line, 3U);
    const auto* skipped = std::get_if<Finding::Skipped>(&c.findings[0].what);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->text, "x");
    const auto* outside = std::get_if<Finding::Outside>(&c.findings[1].what);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->side, Side::URC);
    EXPECT_EQ(outside->code, 300);
    EXPECT_EQ(outside->partner, 5);
    EXPECT_EQ(c.findings[2].line, 1U);
    const auto* duplicate = std::get_if<Finding::Duplicate>(&c.findings[2].what);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->side, Side::URC);
    EXPECT_EQ(duplicate->code, 3);
    EXPECT_EQ(duplicate->lines, (std::vector<std::uint64_t>{1, 2, 5}));
    EXPECT_EQ(duplicate->partners, (std::vector<irurc::Code>{1, 2, 4}));
    const auto* gaps = std::get_if<Finding::WithoutPair>(&c.findings[3].what);
    ASSERT_NE(gaps, nullptr);
    EXPECT_EQ(gaps->side, Side::IR);
    EXPECT_EQ(gaps->codes.size(), 251U);
    EXPECT_EQ(c.summary.skipped, 1U);
    EXPECT_EQ(c.summary.duplicates, 1U);
}

// The codes a finding is about, on each side: what the window selects in its
// grid for the finding.
struct CodesAbout {
    std::string name;
    std::string file;
    std::size_t finding;  // which finding, in the order they are reported
    std::vector<irurc::Code> ir;
    std::vector<irurc::Code> urc;
};

// Pairs each code with itself, but for 5 and 9.
std::string allBut5And9() {
    std::string text;
    for (int code = 0; code < 256; ++code) {
        if (code != 5 && code != 9) text += std::to_string(code) + ">" + std::to_string(code) + "\r\n";
    }
    return text;
}

class CodesAboutTest : public testing::TestWithParam<CodesAbout> {};

TEST_P(CodesAboutTest, NamesTheCodesOfBothSides) {
    const Checked c = check(GetParam().file);
    ASSERT_LT(GetParam().finding, c.findings.size()) << c.text;
    const Finding& f = c.findings[GetParam().finding];
    EXPECT_EQ(f.codesAbout(Side::IR), GetParam().ir) << f.describe();
    EXPECT_EQ(f.codesAbout(Side::URC), GetParam().urc) << f.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Findings, CodesAboutTest,
    testing::Values(
        CodesAbout{"skipped", fullTable() + "x\r\n", 0, {}, {}},
        CodesAbout{"read_without_gt", "12\r\n", 0, {12}, {1}},
        CodesAbout{"ignored", fullTable() + "7>9\r\n", 0, {9}, {7}},
        CodesAbout{"urc_outside", "300>5\r\n", 0, {5}, {300}},
        CodesAbout{"ir_outside", "5>-1\r\n", 0, {-1}, {5}},
        CodesAbout{"text_after_ctrl_z", fullTable() + "\x1a" "1>1", 0, {}, {}},
        CodesAbout{"duplicate_ir", "200>31\r\n7>31\r\n9>31\r\n", 0, {31}, {200, 7, 9}},
        CodesAbout{"duplicate_urc_partner_repeated", "3>1\r\n3>2\r\n3>1\r\n", 1, {1, 2}, {3}},
        CodesAbout{"ir_without_pair", allBut5And9(), 0, {5, 9}, {}},
        CodesAbout{"urc_without_pair", allBut5And9(), 1, {}, {5, 9}}),
    [](const auto& info) { return info.param.name; });

// "; n" lines, none a pair.
std::string comments(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "; " + std::to_string(n) + "\r\n";
    return text;
}

// IR 46 on line 58 with URC 100 and on line 201 with URC 120; the duplicate
// is found after the 199 comment lines.
constexpr std::size_t Ir46Duplicate = 199;
std::string ir46OnLines58And201() { return comments(57) + "100>46\r\n" + comments(142) + "120>46\r\n"; }

// Pairs each code with itself, but for 0, 31-47 and 255.
std::string allBut0And31To47And255() {
    std::string text;
    for (int code = 1; code < 255; ++code) {
        if (code < 31 || code > 47) text += std::to_string(code) + ">" + std::to_string(code) + "\r\n";
    }
    return text;
}

// A finding in words as the table window lists it, by IR code in hex.
struct InHex {
    std::string name;
    std::string file;
    std::size_t finding;
    std::string text;
};

void PrintTo(const InHex& c, std::ostream* os) { *os << c.name; }

class HexNotationTest : public testing::TestWithParam<InHex> {};

TEST_P(HexNotationTest, WritesIrCodesInHexWithTheirDecimal) {
    const Checked c = check(GetParam().file);
    ASSERT_LT(GetParam().finding, c.findings.size()) << c.text;
    EXPECT_EQ(c.findings[GetParam().finding].describe(irurc::Notation::HexIR), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, HexNotationTest,
    testing::Values(
        InHex{"skipped", "1>1\r\nx>2\r\n", 0, "skipped, URC code: 'x' is not a number: 'x>2'"},
        InHex{"ignored", fullTable() + "7>9\r\n", 0, "ignored, the table is full after 256 pairs: '7>9'"},
        InHex{"read_without_gt", "46\r\n", 0, "no '>': read as URC 4 > IR 2E (46): '46'"},
        InHex{"read_without_gt_ir_outside", "999\r\n", 0, "no '>': read as URC 9 > IR 999: '999'"},
        InHex{"ir_outside", "5>-1\r\n", 0, "IR code -1 is outside 0-255, no field can ask for it"},
        InHex{"urc_outside", "300>5\r\n", 0, "URC code 300 is outside 0-255, no field can ask for it"},
        InHex{"text_after_ctrl_z", fullTable() + "\x1a" "1>1", 0, "ignored, text after a Ctrl-Z (end of data)"},
        InHex{"duplicate_ir", ir46OnLines58And201(), Ir46Duplicate, "IR code 2E (46) is on lines 58, 201; line 201 wins (URC 120)"},
        InHex{"duplicate_urc", "3>10\r\n3>1\r\n", 0, "URC code 3 is on lines 1, 2; line 2 wins (IR 01 (1))"},
        InHex{"duplicate_ir_outside", "1>256\r\n2>256\r\n", 2, "IR code 256 is on lines 1, 2; line 2 wins (URC 2)"},
        InHex{"ir_without_pair", allBut0And31To47And255(), 0,
              "IR codes without a pair: 00 (0), 1F-2F (31-47), FF (255)"},
        InHex{"urc_without_pair", allBut0And31To47And255(), 1, "URC codes without a pair: 0, 31-47, 255"}),
    [](const auto& info) { return info.param.name; });

// The lines of a duplicate whose pairs decide nothing: the mend drops them.
struct Idle {
    std::string name;
    std::string file;
    std::size_t finding;  // a duplicate
    std::vector<std::uint64_t> lines;
};

void PrintTo(const Idle& c, std::ostream* os) { *os << c.name; }

class IdleLinesTest : public testing::TestWithParam<Idle> {};

TEST_P(IdleLinesTest, AreTheLinesDecidingNothing) {
    const Checked c = check(GetParam().file);
    ASSERT_LT(GetParam().finding, c.findings.size()) << c.text;
    const auto* duplicate = std::get_if<Finding::Duplicate>(&c.findings[GetParam().finding].what);
    ASSERT_NE(duplicate, nullptr) << c.text;
    EXPECT_EQ(irurc::IdleLines(*duplicate, c.summary.table), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Duplicates, IdleLinesTest,
    testing::Values(
        Idle{"pure_duplicate_by_ir", "5>5\r\n6>6\r\n5>5\r\n", 0, {1}},
        Idle{"pure_duplicate_by_urc", "5>5\r\n6>6\r\n5>5\r\n", 1, {1}},
        Idle{"three_lines", "1>7\n2>7\n3>7\n1>1\n2>2\n", 0, {1, 2}},
        Idle{"three_lines_middle_decides", "1>7\n2>7\n3>7\n1>1\n", 0, {1}},
        Idle{"every_line_decides", ir46OnLines58And201(), Ir46Duplicate, {}},
        // the duplicate's lines among others, each found by its place in the table
        Idle{"among_other_pairs", "9>9\r\n4>2\r\n8>8\r\n4>1\r\n7>2\r\n4>3\r\n4>1\r\n", 2, {2, 4}},
        // IR 5 stands again only past the 256th pair: line 1 still decides it
        Idle{"line_past_the_table", "5>5\r\n5>9\r\n" + allBut5And9() + "5>5\r\n", 1, {}}),
    [](const auto& info) { return info.param.name; });

// Lines without '>' that were loaded as pairs, counted apart: a list of codes
// one a line reads as such pairs.
struct WithoutGt {
    std::string name;
    std::string file;
    std::uint64_t count;
};

void PrintTo(const WithoutGt& c, std::ostream* os) { *os << c.name; }

class WithoutGtTest : public testing::TestWithParam<WithoutGt> {};

TEST_P(WithoutGtTest, CountsTheLoadedPairs) { EXPECT_EQ(check(GetParam().file).summary.withoutGt, GetParam().count); }

INSTANTIATE_TEST_SUITE_P(
    Tables, WithoutGtTest,
    testing::Values(WithoutGt{"none", fullTable(), 0}, WithoutGt{"list_of_codes", "1F\r\n46\r\n12\r\n7>7\r\n", 2},
                    WithoutGt{"past_the_256th_pair", fullTable() + "12\r\n", 0}),
    [](const auto& info) { return info.param.name; });

// Whether a reading looks like a table, by its counts: no pair is no table;
// more lines that are no pair than pairs, a text that is no table most
// likely; most pairs from lines without '>', a list of codes. As many lines
// that are no pair as pairs, or half the pairs without '>', still a table.
struct Look {
    std::string name;
    std::string file;
    irurc::TableLook::Kind kind;
    std::uint64_t pairs, notPairs, withoutGt;
    std::string said;
};

void PrintTo(const Look& c, std::ostream* os) { *os << c.name; }

class TableLookTest : public testing::TestWithParam<Look> {};

TEST_P(TableLookTest, FollowsFromTheCounts) {
    const irurc::TableLook look = irurc::LookOf(check(GetParam().file).summary);
    EXPECT_EQ(look.kind, GetParam().kind);
    EXPECT_EQ(look.pairs, GetParam().pairs);
    EXPECT_EQ(look.notPairs, GetParam().notPairs);
    EXPECT_EQ(look.withoutGt, GetParam().withoutGt);
    EXPECT_EQ(look.said(), GetParam().said);
}

using Kind = irurc::TableLook::Kind;

INSTANTIATE_TEST_SUITE_P(
    Readings, TableLookTest,
    testing::Values(
        Look{"full_table", fullTable(), Kind::Table, 256, 0, 0, ""},
        Look{"empty_file", "", Kind::NoPair, 0, 0, 0, "no table: it holds no pair"},
        Look{"only_lines_that_are_no_pair", "saving...\r\n\r\n", Kind::NoPair, 0, 2, 0,
             "no table: it holds no pair"},
        Look{"as_many_lines_no_pair_as_pairs", "1>1\r\nx\r\n", Kind::Table, 1, 1, 0, ""},
        Look{"more_lines_no_pair_than_pairs", "1>1\r\nx\r\ny\r\n", Kind::MostlyNotPairs, 1, 2, 0,
             "no table, most likely: 1 pair, 2 lines that are no pair"},
        // a list of codes among more lines of text is asked about as text
        Look{"codes_among_more_text", "46\r\n12\r\nx\r\ny\r\nz\r\n", Kind::MostlyNotPairs, 2, 3, 2,
             "no table, most likely: 2 pairs, 3 lines that are no pair"},
        Look{"list_of_codes", "46\r\n12\r\n7>7\r\n", Kind::ListOfCodes, 3, 0, 2,
             "a list of codes, most likely, not a table: 2 of its 3 pairs come from lines without '>'"},
        Look{"one_code", "46\r\n", Kind::ListOfCodes, 1, 0, 1,
             "a list of codes, most likely, not a table: its one pair comes from a line without '>'"},
        Look{"half_the_pairs_without_gt", "46\r\n7>7\r\n", Kind::Table, 2, 0, 1, ""}),
    [](const auto& info) { return info.param.name; });

// A check that makes only the first findings about single lines: those are
// the unlimited check's first, the rest only counted; the findings about
// the table's codes all come, and the summary is the same.
struct LimitCase {
    std::string name;
    std::uint64_t most;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LineFindingLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LineFindingLimitTest, MakesTheFirstAndCountsTheRest) {
    // a line that is no pair, one without '>', one with a code outside
    // 0-255 (two findings), a duplicate, a pair past the 256th, a Ctrl-Z
    const std::string file = "junk\r\n12\r\n300>-1\r\n" + fullTable() + "4>4\r\n\x1a tail";
    const Checked all = check(file);
    std::vector<Finding> lines, codes;
    for (const Finding& f : all.findings) (f.aboutOneLine() ? lines : codes).push_back(f);
    ASSERT_EQ(lines.size(), 7U);  // and two lines of the full table past the 256th pair

    std::istringstream in(file);
    std::vector<Finding> made;
    std::uint64_t counted = 0;
    const irurc::CheckSummary summary =
        irurc::CheckTable(in, [&](const Finding& f) { made.push_back(f); }, GetParam().most, counted);
    const std::size_t kept = std::min<std::size_t>(GetParam().most, lines.size());
    EXPECT_EQ(counted, lines.size() - kept);
    ASSERT_EQ(made.size(), kept + codes.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Finding& expected = i < kept ? lines[i] : codes[i - kept];
        EXPECT_EQ(made[i].line, expected.line) << i;
        EXPECT_EQ(made[i].describe(), expected.describe()) << i;
    }
    EXPECT_EQ(summary.describe(), all.summary.describe());
    EXPECT_EQ(summary.clean, all.summary.clean);
}

INSTANTIATE_TEST_SUITE_P(Limits, LineFindingLimitTest,
                         testing::Values(LimitCase{"none_made", 0}, LimitCase{"one", 1},
                                         LimitCase{"part_of_a_line_s_findings", 4}, LimitCase{"all", 7},
                                         LimitCase{"more_than_all", 1000}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
