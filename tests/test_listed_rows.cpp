// Rows of codes as people bring them: one table of lists, each read as the
// list window and irurc-cli read it (the layout by the first rows, then
// every row by it), in both directions; CSV fields as spreadsheets take them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/listed_rows.hpp"

using irurc::CodeForm;
using irurc::Direction;
using irurc::ListedRow;

namespace {

// Takes a view, but the result owns its text, so callers can pass a temporary such as the substr
// in linesOf.
std::u16string u16(std::string_view text) { return irurc::Widened(text); }

// Keeps only the low byte of each unit, so it undoes u16 just as long as every unit stands for one
// byte. The "Größe" field in the CSV test comes back whole on that condition.
std::string narrow(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text) bytes += static_cast<char>(c);
    return bytes;
}

// Only '\n' ends a line: a '\r' before it stays in the line and reaches the reader, as
// CrLfLineEnds needs. Empty lines in the middle are kept, while a final '\n' adds no extra empty
// line, because the loop stops once at reaches the size.
std::vector<std::u16string> linesOf(const std::string& text) {
    std::vector<std::u16string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further '\n', find gives npos, the largest size_t, and min turns that into the
        // end of the text. The next start is then size + 1, which ends the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(u16(text.substr(at, end - at)));
        at = end + 1;
    }
    return lines;
}

// Each row that is not blank as "code;name;notes", "heading;name", "?why;name"
// for a cell that is no code, "-;name" for a row without a code cell.
std::vector<std::string> readList(const std::string& text, Direction direction, CodeForm irForm) {
    const std::vector<std::u16string> lines = linesOf(text);
    // The views point into lines, which therefore has to stay alive and unchanged until the last
    // row is read.
    const std::vector<std::u16string_view> views(lines.begin(), lines.end());
    // The layout is settled once, from all the lines, before any row is read; later rows cannot
    // change it.
    irurc::ListReader reader(direction, irForm, irurc::GuessLayout(direction, irForm, views));
    std::vector<std::string> rows;
    for (const std::u16string_view line : views) {
        const ListedRow& row = reader.read(line);
        std::string shown;
        switch (row.kind) {
            // Inside the switch, continue acts on the for loop, so a blank line adds nothing to
            // rows.
            case ListedRow::Kind::Blank: continue;
            case ListedRow::Kind::Heading: shown = "heading"; break;
            // code is dereferenced only under Kind::Code. It is shown in decimal whatever notation
            // the list used: "0x0C" becomes "12".
            case ListedRow::Kind::Code: shown = std::to_string(*row.reading.code); break;
            case ListedRow::Kind::NotACode: shown = "?" + std::string(row.reading.said()); break;
            case ListedRow::Kind::NoCodeCell: shown = "-"; break;
        }
        // The spans mean something only together with the line they were cut from. An empty kept
        // cell still adds its ";", so "20\tMute\t" is shown as "32;Mute;".
        for (const irurc::CellSpan cell : row.kept) shown += ";" + narrow(irurc::CellText(line, cell));
        rows.push_back(shown);
    }
    return rows;
}

struct List {
    std::string name;
    Direction direction;
    CodeForm irForm;
    std::string text;
    std::vector<std::string> rows;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of List.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const List& list, std::ostream* os) { *os << list.name; }

class ListedRowsTest : public testing::TestWithParam<List> {};

TEST_P(ListedRowsTest, ReadsEveryRowWithItsNames) {
    const List& list = GetParam();
    // Whole vectors are compared, so a missing, extra or reordered row fails as well as a misread
    // one.
    EXPECT_EQ(readList(list.text, list.direction, list.irForm), list.rows);
}

constexpr auto Ir = Direction::IrToUrc;
constexpr auto Urc = Direction::UrcToIr;
constexpr auto Hex = CodeForm::Hex;
constexpr auto Dec = CodeForm::Decimal;
// The "?" is the mark readList puts before a reason; the rest has to match the text of said() word
// for word.
const std::string NotHex = "?is not a hex code (one or two hex digits)";

// In NamesThatLookLikeCodes, BE and FF read as hex but "Add" and "Input HDMI 2" do not, so the
// first column has two codes against four in the second, which wins. "0A,0B" ties at one each and
// the last column wins, giving 11 with 0A as the name. One code below is too few for a heading:
// "zz" over 01 is a bad code, while "Key" over 200 and 9 is a heading. The lambda passes the case
// names to gtest, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListedRowsTest,
    testing::Values(
        List{"ManualBlockTabsHeading", Ir, Hex,
             "Command\tCode\nPower\t0x0C\nVolume up\t0x1f\nMute\t5C\nInput HDMI 2\t2A\n",
             {"heading;Command", "12;Power", "31;Volume up", "92;Mute", "42;Input HDMI 2"}},
        List{"CodeFirstThenNameAndNotes", Ir, Hex, "1F\tPower\ton and off\n20\tMute\t\n",
             {"31;Power;on and off", "32;Mute;"}},
        List{"CodeInTheMiddle", Ir, Hex, "TV;0C;Power\nTV;1F;Mute\nTV;xx;Broken\n",
             {"12;TV;Power", "31;TV;Mute", NotHex + ";TV;Broken"}},
        List{"NamesThatLookLikeCodes", Ir, Hex, "BE,1F\nAdd,20\nFF,21\nInput HDMI 2,2A\n",
             {"31;BE", "32;Add", "33;FF", "42;Input HDMI 2"}},
        List{"TieGoesToTheLastColumn", Ir, Hex, "0A,0B\n", {"11;0A"}},
        List{"CsvQuotesAndCommasInside", Ir, Hex,
             "Name,Code\n\"Volume up, fast\",\"0x1F\"\n\"Say \"\"hi\"\"\",  \" 20 \"\n\"never closed,21\n",
             {"heading;Name", "31;Volume up, fast", "32;Say \"hi\"", "33;\"never closed"}},
        List{"SemicolonsBeforeCommas", Ir, Dec, "Power, main;12\nMute;300\n",
             {"12;Power, main", "?is outside 0-255;Mute"}},
        List{"BlanksSplitNamesOfAnyLength", Ir, Hex, "Power 0x0C\nVolume up 0x1f\nInput HDMI 2 2A\nMute\n",
             {"12;Power", "31;Volume up", "42;Input HDMI 2", NotHex}},
        List{"BlanksCodeFirst", Ir, Hex, "0C  Power on\n1F Mute\n", {"12;Power on", "31;Mute"}},
        List{"EveryNotationInHex", Ir, Hex, "1F\n0x1F\n0X1f\n$1F\nx1F\n1Fh\n \"1F\" \n",
             {"31", "31", "31", "31", "31", "31", "31"}},
        List{"DecimalIrTakesMarkedHex", Ir, Dec, "Power\t31\nMute\t0x1F\nUp\t1F\n",
             {"31;Power", "31;Mute", "?is not a number;Up"}},
        List{"UrcIsDecimalAlone", Urc, Hex, "Key\tURC\nOk\t200\nHex\t0xC8\nBig\t256\nBack\t9\n",
             {"heading;Key", "200;Ok", "?is a hex code, not a decimal one;Hex", "?is outside 0-255;Big", "9;Back"}},
        List{"NoHeadingWithoutCodesBelow", Ir, Hex, "Power\nMute\n", {NotHex, NotHex}},
        List{"HeadingAloneIsNoHeading", Ir, Hex, "Command\tCode\n", {NotHex + ";Command"}},
        List{"NoHeadingOverOneCode", Ir, Hex, "zz\n01\n", {NotHex, "1"}},
        List{"NoHeadingThatLooksLikeACode", Urc, Hex, "0x1F\n20\n21\n", {"?is a hex code, not a decimal one", "20", "21"}},
        List{"ShortRowsHaveNoCodeCell", Ir, Hex, "a\tb\t1F\nc\td\t20\nlonely\n\t\t\n",
             {"31;a;b", "32;c;d", "-;lonely"}},
        List{"BlankLinesAndSeparatorsAloneAreNoRows", Ir, Hex, "\n  \n\t\n,,\n1F\n", {"31"}},
        List{"CrLfLineEnds", Ir, Hex, "Power\t0C\r\nMute\t1F\r\n", {"12;Power", "31;Mute"}}),
    [](const testing::TestParamInfo<List>& info) { return info.param.name; });

TEST(ListedRows, EveryCodeInEveryColumnIsFound) {
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        char hex[4];
        // Two digits and the terminating zero fit in the four chars, as code never exceeds 255.
        // The padding makes 5 into "05".
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(code));
        const std::string dec = std::to_string(code);
        // Each list here is a single row, so that row alone settles the layout. The three calls
        // put the code last after tabs, first before a semicolon, and first in quotes before a
        // comma.
        EXPECT_EQ(readList(std::string("name\tnote\t") + hex + "\n", Ir, Hex), std::vector<std::string>{dec + ";name;note"});
        EXPECT_EQ(readList(dec + ";name\n", Urc, Hex), std::vector<std::string>{dec + ";name"});
        // The form is decimal here, so it is the 0x that makes the digits hex: for code 16 the
        // cell is "0x10" and must give 16, not 10.
        EXPECT_EQ(readList("\"0x" + std::string(hex) + "\",name\n", Ir, Dec), std::vector<std::string>{dec + ";name"});
    }
}

// Junk of every kind gives each row its reason, whole.
TEST(ListedRows, JunkIsReadRowByRow) {
    std::string junk;
    for (int byte = 1; byte < 256; ++byte) {
        // A '\n' in the junk would make linesOf cut it in two and upset the count of six rows
        // below. The tab stays in, so the junk row has more than one cell.
        if (byte != '\n' && byte != '\r') junk += static_cast<char>(byte);
    }
    const std::string longLine(10'000'000, 'x');
    std::string manyCells;
    for (int cell = 0; cell < 100'000; ++cell) manyCells += "n\t";
    manyCells += "1F";
    const std::vector<std::string> rows =
        readList("Power\t0C\nMute\t1F\n" + junk + "\n" + longLine + "\n" + manyCells + "\n\"\n", Ir, Hex);
    // ASSERT rather than EXPECT, because the lines below index up to rows[5] and must not run on a
    // shorter vector.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "12;Power");
    EXPECT_TRUE(rows[2].starts_with(NotHex + ";\x01\x02"));
    // the last cell reads as a code in the most rows: the long line is its
    // own code cell, and the row of many cells keeps them all
    EXPECT_EQ(rows[3], NotHex);
    EXPECT_TRUE(rows[4].starts_with("31;n;n"));
    // "31" takes 2 characters and each of the 100,000 kept cells adds ";n", 2 more, so no cell may
    // be dropped.
    EXPECT_EQ(rows[4].size(), 2 + 100'000 * 2);
    EXPECT_EQ(rows[5], NotHex);
}

TEST(ListedRows, CsvFieldsAsSpreadsheetsReadThem) {
    // Each pair is a field and its written form. A comma, semicolon, quote, newline or leading
    // blank brings quotes around the field, and quotes inside are doubled; an empty field stays
    // empty.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"Power", "Power"},         {"Volume up", "Volume up"}, {"a,b", "\"a,b\""},
        {"a;b", "\"a;b\""},         {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {" lead", "\" lead\""},     {"two\nlines", "\"two\nlines\""}, {"", ""},
        {"Größe", "Größe"}};
    for (const auto& [field, written] : fields) {
        std::string out;
        irurc::AppendCsvField(out, field);
        EXPECT_EQ(out, written);
        // and read back as a cell of a CSV row, as it was
        const std::u16string line = u16(out + ",1F");
        std::vector<irurc::CellSpan> cells;
        // The quoted "a;b" needs SeparatorOf to pass over quoted text: a bare semicolon outranks a
        // comma in SemicolonsBeforeCommas, yet here the comma has to split the row.
        irurc::SplitCells(line, irurc::SeparatorOf(line), cells);
        // A field with a newline is checked only in its written form, since lists are cut into
        // lines before cells and it would not arrive in one piece.
        if (field.find('\n') == std::string::npos) {
            ASSERT_EQ(cells.size(), 2u) << out;
            EXPECT_EQ(narrow(irurc::CellText(line, cells[0])), field);
        }
    }
}

}  // namespace
