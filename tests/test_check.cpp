// The table check at the core's level: each fault as a finding in data, and
// in the words irurc-cli prints.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "codes/table_check.hpp"
#include "table_faults.hpp"

namespace {

using irurc::Finding;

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
    EXPECT_EQ(c.findings[0].kind, Finding::Kind::Skipped);
    EXPECT_EQ(c.findings[0].line, 3U);
    EXPECT_EQ(c.findings[0].text, "x");
    EXPECT_EQ(c.findings[1].kind, Finding::Kind::Outside);
    EXPECT_TRUE(c.findings[1].urcSide);
    EXPECT_EQ(c.findings[1].codes, std::vector<irurc::Code>{300});
    const Finding& duplicate = c.findings[2];
    EXPECT_EQ(duplicate.kind, Finding::Kind::Duplicate);
    EXPECT_TRUE(duplicate.urcSide);
    EXPECT_EQ(duplicate.line, 1U);
    EXPECT_EQ(duplicate.lines, (std::vector<std::uint64_t>{1, 2, 5}));
    EXPECT_EQ(duplicate.codes, (std::vector<irurc::Code>{3, 4}));
    EXPECT_EQ(c.findings[3].kind, Finding::Kind::WithoutPair);
    EXPECT_FALSE(c.findings[3].urcSide);
    EXPECT_EQ(c.findings[3].codes.size(), 251U);
    EXPECT_EQ(c.summary.skipped, 1U);
    EXPECT_EQ(c.summary.duplicates, 1U);
}

}  // namespace
