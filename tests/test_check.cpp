// The table check at the core's level: each fault as a finding in data, and
// in the words irurc-cli prints.
#include <gtest/gtest.h>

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

}  // namespace
