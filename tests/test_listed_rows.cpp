// Rows of codes as people bring them: one table of lists, each read as the
// list window and irurc-cli read it (the layout by the first rows, then
// every row by it), in both directions; CSV fields as spreadsheets take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <string>
#include <vector>

#include "codes/list_input.hpp"
#include "codes/listed_rows.hpp"
#include "frames/frame.hpp"
#include "frames/pronto.hpp"
#include "row_cases.hpp"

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

// Each row of a whole text, as the list window and irurc-cli split it.
std::vector<std::u16string_view> rowsOf(std::u16string_view text, irurc::CellSeparator separator) {
    std::vector<std::u16string_view> rows;
    irurc::RowEnds ends(separator);
    for (auto span = irurc::NextRow(ends, text, 0); span; span = irurc::NextRow(ends, text, span->next)) {
        rows.push_back(text.substr(span->begin, span->end - span->begin));
    }
    return rows;
}

// Each row that is not blank as "code;name;notes", "heading;name", "?why;name"
// for a cell that is no code, "-;name" for a row without a code cell.
std::vector<std::string> readList(const std::string& text, Direction direction, CodeForm irForm) {
    const std::u16string wide = u16(text);
    const irurc::ListLayout layout = irurc::FindLayout(direction, irForm, std::nullopt, wide, true);
    irurc::ListReader reader(direction, irForm, layout);
    std::vector<std::string> rows;
    for (const std::u16string_view line : rowsOf(wide, layout.separator)) {
        const ListedRow& row = reader.read(line);
        std::string shown;
        switch (row.kind) {
            case ListedRow::Kind::Blank: continue;
            case ListedRow::Kind::Heading: shown = "heading"; break;
            case ListedRow::Kind::Code: shown = std::to_string(*row.reading.code); break;
            case ListedRow::Kind::NotACode: shown = "?" + std::string(row.reading.said()); break;
            case ListedRow::Kind::NoCodeCell: shown = "-"; break;
        }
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
        List{"HeadingOverOneCode", Ir, Hex, "zz\n01\n", {"heading", "1"}},
        List{"NoHeadingThatLooksLikeACode", Urc, Hex, "0x1F\n20\n21\n", {"?is a hex code, not a decimal one", "20", "21"}},
        List{"ShortRowsHaveNoCodeCell", Ir, Hex, "a\tb\t1F\nc\td\t20\nlonely\n\t\t\n",
             {"31;a;b", "32;c;d", "-;lonely"}},
        List{"BlankLinesAndSeparatorsAloneAreNoRows", Ir, Hex, "\n  \n\t\n,,\n1F\n", {"31"}},
        List{"CrLfLineEnds", Ir, Hex, "Power\t0C\r\nMute\t1F\r\n", {"12;Power", "31;Mute"}},
        List{"OneSeparatorForTheList", Ir, Hex, "Vol; up,0a\nMute,1F\nPower, main;0C\nUp,20\n",
             {"10;Vol; up", "31;Mute", NotHex + ";Power", "32;Up"}},
        List{"QuotedCellsOverLineEnds", Ir, Hex, "\"a\r\nb\";1F\n\"c\"\"\nd\";20\n",
             {"31;a\r\nb", "32;c\"\nd"}},
        List{"QuotesOpenCellsOnlyAtTheirStart", Ir, Hex, "12\" TV,0C\n15\" TV,0D\n  \"Vol, up\"x,1F\n",
             {"12;12\" TV", "13;15\" TV", "31;Vol, upx"}},
        List{"BlankRowsHoldNoQuotedLineEnds", Ir, Hex, "\"Power 0C\nMute \"x\" 1F\n",
             {"12;\"Power", "31;Mute \"x\""}}),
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

// Junk of every kind gives each row its reason, whole; the cells of a row
// with very many between its first ones and its last are one.
TEST(ListedRows, JunkIsReadRowByRow) {
    std::string junk;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r') junk += static_cast<char>(byte);
    }
    const std::string longLine(10'000'000, 'x');
    std::string manyCells;
    for (int cell = 0; cell < 100'000; ++cell) manyCells += "n\t";
    manyCells += "1F";
    const std::vector<std::string> rows =
        readList("Power\t0C\nMute\t1F\n" + junk + "\n" + manyCells + "\n" + longLine + "\n\"\n", Ir, Hex);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "12;Power");
    EXPECT_TRUE(rows[2].starts_with(NotHex + ";\x01\x02"));
    // the last cell reads as a code in the most rows: the row of many cells
    // keeps the first ones, the rest as written and the code, and the long
    // line is its own code cell
    std::string kept = "31";
    for (std::size_t cell = 1; cell < irurc::MostCells; ++cell) kept += ";n";
    EXPECT_EQ(rows[3], kept + ";" + manyCells.substr(2 * (irurc::MostCells - 1), 2 * (100'000 - irurc::MostCells) + 1));
    EXPECT_EQ(rows[4], NotHex);
    EXPECT_EQ(rows[5], NotHex);
}

// The lines of every system, byte-order marks, UTF-16 and quoted cells, as
// the core reads them for both readers.
class RowCaseTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowCaseTest, ReadsAsBothReadersShowIt) {
    const std::u16string text = u16(irurc::DecodedText(GetParam().bytes));
    const irurc::ListLayout layout = irurc::FindLayout(Ir, Hex, std::nullopt, text, true);
    irurc::ListReader reader(Ir, Hex, layout);
    std::vector<std::vector<std::string>> names;
    std::vector<std::string> codes;
    std::string heading;
    std::size_t columns = 0;
    const auto shown = [](std::u16string_view line, irurc::CellSpan cell) {
        std::string text = narrow(irurc::CellText(line, cell));
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        return text;
    };
    for (const std::u16string_view line : rowsOf(text, layout.separator)) {
        const ListedRow& row = reader.read(line);
        if (row.kind == ListedRow::Kind::Blank) continue;
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < row.names(); ++i) cells.push_back(shown(line, row.kept[i]));
        columns = std::max(columns, cells.size());
        if (row.kind == ListedRow::Kind::Heading) {
            for (const std::string& cell : cells) heading += (heading.empty() ? "" : "|") + cell;
            continue;
        }
        names.push_back(cells);
        char hex[4];
        if (row.reading.code) std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(*row.reading.code));
        codes.push_back(row.reading.code ? hex : shown(line, row.code));
    }
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < names.size(); ++r) {
        std::string written;
        for (std::size_t i = 0; i < columns; ++i) written += (i < names[r].size() ? names[r][i] : "") + "|";
        rows.push_back(written + codes[r]);
    }
    EXPECT_EQ(heading, GetParam().heading);
    EXPECT_EQ(rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Lists, RowCaseTest, testing::ValuesIn(RowCases()),
                         [](const auto& info) { return info.param.name; });

// Bytes as a pipe brings them, a few at a time or at once: the same rows,
// the same layout, the same line numbers.
TEST(ListInput, ReadsTheSameHoweverTheBytesCome) {
    struct Collected final : irurc::ListInput::Rows {
        std::vector<std::string> seen;
        void start(const irurc::ListLayout& layout, const std::vector<std::u16string_view>& first) override {
            seen.push_back("start " + std::to_string(layout.column.index) + (layout.heading ? " heading " : " ") +
                           std::to_string(first.size()));
        }
        void row(std::u16string_view row, std::uint64_t line) override {
            seen.push_back(std::to_string(line) + ":" + narrow(row));
        }
        void cut(std::uint64_t line) override { seen.push_back("cut " + std::to_string(line)); }
    };
    std::string bytes;
    for (const RowCase& c : RowCases()) bytes += irurc::DecodedText(c.bytes) + "\n";
    const auto read = [&](std::size_t piece) {
        Collected rows;
        irurc::ListInput input(Ir, Hex, std::nullopt, rows);
        for (std::size_t at = 0; at < bytes.size(); at += piece) input.push(std::string_view(bytes).substr(at, piece));
        input.end();
        return rows.seen;
    };
    const std::vector<std::string> whole = read(bytes.size());
    ASSERT_GT(whole.size(), 40u);
    EXPECT_TRUE(whole.front().starts_with("start ")) << whole.front();
    for (const std::size_t piece : {1, 2, 3, 7}) EXPECT_EQ(read(piece), whole) << piece;
}

// Frames as the databases write them, in a list's code column: a Pronto
// frame and a 32-bit word read as their commands, so that the column is
// found by them too; one that does not decode stays no code.
TEST(ListedRows, FramesInTheCodeColumnAreTheirCommands) {
    const std::string pronto =
        irurc::frames::ProntoText(*irurc::frames::Encode({"NEC1", 4, std::nullopt, 0x1F, std::nullopt, ""}));
    const std::string list = "Name,Code,Note\nPower," + pronto + ",main\nMute,0x20DF906F,\nVol,\"" + pronto +
                             "\",x\nJunk,0000 006D 0001 0020,y\nBad,0x21DF10EE,z\n";
    EXPECT_EQ(readList(list, Ir, Hex), (std::vector<std::string>{"heading;Name;Note", "31;Power;main", "9;Mute;",
                                                                 "31;Vol;x", NotHex + ";Junk;y", NotHex + ";Bad;z"}));
    // URC codes are numbers alone
    EXPECT_EQ(readList("Power;" + pronto + "\n", Urc, Hex).front().substr(0, 1), "?");
}

// UTF-16 decoded however its bytes are split; what does not decode is U+FFFD.
TEST(TextDecoder, DecodesUtf16PieceByPiece) {
    using namespace std::string_literals;
    const std::string le = "\xFF\xFE" "A\0\xE4\0\x3D\xD8\x00\xDE" "\x00\xD8" "B\0" "\x00\xDC" "C"s;
    const std::string text = "A\xC3\xA4\xF0\x9F\x98\x80\xEF\xBF\xBD" "B\xEF\xBF\xBD\xEF\xBF\xBD";
    EXPECT_EQ(irurc::DecodedText(le), text);
    irurc::TextDecoder decoder;
    std::string pieces;
    for (const char byte : le) decoder.decode(std::string_view(&byte, 1), pieces);
    decoder.finish(pieces);
    EXPECT_EQ(pieces, text);
    EXPECT_EQ(decoder.encoding(), irurc::TextEncoding::Utf16LE);
    EXPECT_EQ(irurc::DecodedText("\xFE\xFF\0A\0\xE4"s), "A\xC3\xA4");
    // a mark's first bytes alone are bytes like any other
    EXPECT_EQ(irurc::DecodedText("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(irurc::DecodedText("\xFF"), "\xFF");
    EXPECT_EQ(irurc::DecodedText("\xEF\xBB\xBF"), "");
}

TEST(ListedRows, CsvFieldsAsSpreadsheetsReadThem) {
    // the field, as written, and as a spreadsheet shows it (read back here)
    struct Field {
        std::string field, written, shown;
    };
    const std::vector<Field> fields = {
        {"Power", "Power", "Power"},
        {"Volume up", "Volume up", "Volume up"},
        {"a,b", "\"a,b\"", "a,b"},
        {"a;b", "\"a;b\"", "a;b"},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
        {" lead", "\" lead\"", " lead"},
        {"two\nlines", "\"two\nlines\"", "two\nlines"},
        {"", "", ""},
        {"Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e"},
        // what a spreadsheet would take for a formula is text
        {"=HYPERLINK(\"http://x\",\"Power\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"Power\"\")\"",
         "'=HYPERLINK(\"http://x\",\"Power\")"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"+1 dB", "'+1 dB", "'+1 dB"},
        {"-Vol", "'-Vol", "'-Vol"},
        {"-", "'-", "'-"},
        {"=", "'=", "'="},
        {"\tcmd", "\"'\tcmd\"", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\"", "'\rcmd"},
        // numbers are numbers
        {"-5", "-5", "-5"},
        {"+3.5", "+3.5", "+3.5"},
        {"-.5e-3", "-.5e-3", "-.5e-3"},
        {"-1e", "'-1e", "'-1e"},
        {"Vol -", "Vol -", "Vol -"},
    };
    for (const auto& [field, written, shown] : fields) {
        std::string out;
        irurc::AppendCsvField(out, field);
        EXPECT_EQ(out, written);
        // and read back as a cell of a CSV row, as a spreadsheet shows it
        const std::u16string line = u16(out + ",1F");
        std::vector<irurc::CellSpan> cells;
        irurc::SplitCells(line, irurc::CellSeparator::Comma, cells);
        ASSERT_EQ(cells.size(), 2u) << out;
        EXPECT_EQ(narrow(irurc::CellText(line, cells[0])), shown);
    }
}

}  // namespace
