// The code forms' codecs: every code 0-255 through each, and a table of
// texts read, kept by a field and pasted.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "numtext/code_forms.hpp"

using irurc::Code;
using irurc::CodeForm;
using irurc::DecimalCode;
using irurc::HexCode;

namespace {

// Each byte becomes one UTF-16 unit, so the result is right only for ASCII text, which is what the
// callers here pass.
std::u16string u16(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// Takes its digits from printf rather than from the codecs, so the tests have an independent
// answer to compare with. The format must use exactly one unsigned argument; codes up to 255 need
// two digits and the ending null, well within the 8 bytes.
std::string hexOf(Code code, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(code));
    return text;
}

TEST(CodeForms, EveryCodeReadsBackAsWritten) {
    // Code must be able to hold MaxCode + 1, or this loop would never end.
    for (Code code = 0; code <= irurc::MaxCode; ++code) {
        SCOPED_TRACE(code);
        // Written text has no leading zero: code 10 is "A", not "0A".
        EXPECT_EQ(HexCode::Written(code), hexOf(code, "%X"));
        EXPECT_EQ(DecimalCode::Written(code), std::to_string(code));
        // Three spellings a person may type. For code 10 they are "A", "0A" and "0a", and each
        // must read as 10.
        for (const std::string& hex : {HexCode::Written(code), hexOf(code, "%02X"), hexOf(code, "%02x")}) {
            EXPECT_EQ(HexCode::Read(hex).code, code) << hex;
            EXPECT_EQ(irurc::ReadCode(CodeForm::Hex, hex).said(), "");
            // A field raises letters to upper case but adds no zero: "0a" is kept as "0A" while
            // "A" stays "A". The length of the spelling therefore picks the format of the expected
            // text.
            EXPECT_EQ(HexCode::Kept(u16(hex)), u16(hexOf(code, hex.size() == 1 ? "%X" : "%02X")));
            // Pasting drops the prefix but leaves the case of the letters alone, so "0x0a" gives
            // "0a"; raising them is left to Kept.
            EXPECT_EQ(irurc::Pasted(CodeForm::Hex, u16("0x" + hex)), u16(hex));
        }
        // For code 31 these are "31", "0031" and "$1F"; a decimal field keeps each as typed
        // instead of rewriting it in its shortest form.
        for (const std::string& dec : {std::to_string(code), "00" + std::to_string(code), "$" + hexOf(code, "%X")}) {
            EXPECT_EQ(DecimalCode::Read(dec).code, code) << dec;
            EXPECT_EQ(DecimalCode::Kept(dec), dec);
            // Copied as from a spreadsheet row: "31 \t31\r\n" is cut at the tab, and the blank
            // left before the tab goes too, which leaves "31".
            EXPECT_EQ(irurc::Pasted(CodeForm::Decimal, u16(dec + " \t" + dec + "\r\n")), u16(dec));
        }
        // These numbers run from 256 to 511, so each one lies above the range and is replaced by
        // the highest code.
        EXPECT_EQ(DecimalCode::Kept(std::to_string(code + 256)), "255");
        // Zero is left out because "-0" reads as code 0 and so is not below the range.
        if (code > 0) {
            EXPECT_EQ(DecimalCode::Kept("-" + std::to_string(code)), "");
        }
        EXPECT_EQ(DecimalCode::Clamped(code), code);
    }
    EXPECT_EQ(DecimalCode::Clamped(-1), 0);
    EXPECT_EQ(DecimalCode::Clamped(256), 255);
}

// One text and what reading it must give. Either `code` is set and `why` is empty, or `code` is
// empty and `why` holds the reason. `name` becomes part of the test's name, so it must be unique
// in its table and made of letters, digits and underscores.
struct Reading {
    std::string name;
    CodeForm form;
    std::string text;
    std::optional<Code> code;
    std::string why;
};

// GoogleTest finds this overload through the argument's namespace and shows the case's name in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const Reading& r, std::ostream* os) { *os << r.name; }

class ReadCodeTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadCodeTest, ReadsTheCodeOrSaysWhyNot) {
    const irurc::CodeReading read = irurc::ReadCode(GetParam().form, GetParam().text);
    EXPECT_EQ(read.code, GetParam().code);
    EXPECT_EQ(read.said(), GetParam().why);
}

// The one reason given for every refused hex text, whether it is empty, too long, or holds a sign,
// a blank or a prefix. Decimal texts have two reasons, for no number and for a number out of
// range.
const std::string NotHex = "is not a hex code (one or two hex digits)";

// Decimal texts are read as 32-bit numbers before the range is checked. "$FFFFFFFF" becomes -1 and
// is outside 0-255, while "4294967296" does not fit and is no number at all. Blanks may stand
// before a decimal number but not after it; a hex code allows neither.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCodeTest,
    testing::Values(Reading{"hex_empty", CodeForm::Hex, "", std::nullopt, NotHex},
                    Reading{"hex_00", CodeForm::Hex, "00", 0, ""},
                    Reading{"hex_fF", CodeForm::Hex, "fF", 255, ""},
                    Reading{"hex_three_digits", CodeForm::Hex, "100", std::nullopt, NotHex},
                    Reading{"hex_g", CodeForm::Hex, "g", std::nullopt, NotHex},
                    Reading{"hex_minus_1", CodeForm::Hex, "-1", std::nullopt, NotHex},
                    Reading{"hex_blank_1", CodeForm::Hex, " 1", std::nullopt, NotHex},
                    Reading{"hex_1_blank", CodeForm::Hex, "1 ", std::nullopt, NotHex},
                    Reading{"hex_dollar", CodeForm::Hex, "$1", std::nullopt, NotHex},
                    Reading{"dec_256", CodeForm::Decimal, "256", std::nullopt, "is outside 0-255"},
                    Reading{"dec_minus_1", CodeForm::Decimal, "-1", std::nullopt, "is outside 0-255"},
                    Reading{"dec_minus_0", CodeForm::Decimal, "-0", 0, ""},
                    Reading{"dec_plus_5", CodeForm::Decimal, "+5", 5, ""},
                    Reading{"dec_blank_7", CodeForm::Decimal, "  7", 7, ""},
                    Reading{"dec_7_blank", CodeForm::Decimal, "7 ", std::nullopt, "is not a number"},
                    Reading{"dec_0x1F", CodeForm::Decimal, "0x1F", 31, ""},
                    Reading{"dec_dollar_alone", CodeForm::Decimal, "$", std::nullopt, "is not a number"},
                    Reading{"dec_empty", CodeForm::Decimal, "", std::nullopt, "is not a number"},
                    Reading{"dec_beyond_32_bits", CodeForm::Decimal, "4294967296", std::nullopt, "is not a number"},
                    Reading{"dec_minus_one_in_hex", CodeForm::Decimal, "$FFFFFFFF", std::nullopt, "is outside 0-255"}),
    [](const auto& info) { return info.param.name; });

// Serves both suites below: `kept` is what the field rule leaves of `text` in one, and what
// pasting `text` yields in the other.
struct Kept {
    std::string name;
    CodeForm form;
    std::u16string text;
    std::u16string kept;
};

void PrintTo(const Kept& k, std::ostream* os) { *os << k.name; }

class FieldRuleTest : public testing::TestWithParam<Kept> {};

// What a field keeps of what it holds (hex: the characters as they are;
// decimal: the field's text in 8 bits).
TEST_P(FieldRuleTest, KeepsWhatTheFieldHolds) {
    const Kept& k = GetParam();
    // The qualification is needed, since plain Kept names the struct above.
    EXPECT_EQ(irurc::Kept(k.form, k.text), k.kept);
}

// Hex keeps the first two characters and raises a-f, even beside characters that are no hex
// digits. A surrogate pair counts as one character and is never split, and a lone surrogate counts
// as one too. Decimal keeps a valid text as it is, turns a number above 255 into "255" and empties
// the field for anything negative or unreadable. U+0131 has the low byte 0x31, the digit 1, so
// merely cutting it to 8 bits would wrongly make "11" of the last case.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldRuleTest,
    testing::Values(Kept{"hex_abc", CodeForm::Hex, u"abc", u"AB"}, Kept{"hex_g5", CodeForm::Hex, u"g5", u"g5"},
                    Kept{"hex_fg", CodeForm::Hex, u"fg", u"Fg"}, Kept{"hex_empty", CodeForm::Hex, u"", u""},
                    Kept{"hex_emoji", CodeForm::Hex, u"e\U0001F600x", u"E\U0001F600"},
                    Kept{"hex_lone_surrogate", CodeForm::Hex, u"\xD800" u"ab", u"\xD800" u"A"},
                    Kept{"dec_300", CodeForm::Decimal, u"300", u"255"},
                    Kept{"dec_dollar_100", CodeForm::Decimal, u"$100", u"255"},
                    Kept{"dec_blank_7", CodeForm::Decimal, u" 7", u" 7"},
                    Kept{"dec_007", CodeForm::Decimal, u"007", u"007"},
                    Kept{"dec_7_blank", CodeForm::Decimal, u"7 ", u""},
                    Kept{"dec_minus", CodeForm::Decimal, u"-", u""},
                    Kept{"dec_minus_5", CodeForm::Decimal, u"-5", u""},
                    Kept{"dec_minus_one_in_hex", CodeForm::Decimal, u"$FFFFFFFF", u""},
                    Kept{"dec_beyond_32_bits", CodeForm::Decimal, u"99999999999", u""},
                    Kept{"dec_dollar_1F", CodeForm::Decimal, u"$1F", u"$1F"},
                    Kept{"dec_fullwidth_digits", CodeForm::Decimal, u"\uFF13\uFF11", u""},
                    Kept{"dec_emoji", CodeForm::Decimal, u"7\U0001F600", u""},
                    Kept{"dec_latin1_letter", CodeForm::Decimal, u"7\u00E9", u""},
                    Kept{"dec_nbsp_before", CodeForm::Decimal, u"\u00A07", u""},
                    Kept{"dec_beyond_latin1_as_digit", CodeForm::Decimal, u"1\u0131", u""}),
    [](const auto& info) { return info.param.name; });

class PasteRuleTest : public testing::TestWithParam<Kept> {};

TEST_P(PasteRuleTest, TakesTheCodeAsCopied) {
    EXPECT_EQ(irurc::Pasted(GetParam().form, GetParam().text), GetParam().kept);
}

// The text is cut at the first tab or line end, then loses its trailing blanks; leading blanks
// stay. Hex also drops "0x" or "$", even after a blank, but only when a hex digit follows: "0xg"
// and a lone "$" stay as they are. Decimal keeps both prefixes because they are part of how it
// reads a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteRuleTest,
    testing::Values(Kept{"dec_31_blank", CodeForm::Decimal, u"31 ", u"31"},
                    Kept{"dec_31_tab", CodeForm::Decimal, u"31\t", u"31"},
                    Kept{"dec_spreadsheet_row", CodeForm::Decimal, u"31\t200\t7", u"31"},
                    Kept{"dec_blanks_stay_before", CodeForm::Decimal, u"  31  ", u"  31"},
                    Kept{"dec_second_line", CodeForm::Decimal, u"31\r\n200", u"31"},
                    Kept{"dec_line_first", CodeForm::Decimal, u"\n31", u""},
                    Kept{"dec_tab_first", CodeForm::Decimal, u"\t31", u""},
                    Kept{"dec_blanks_only", CodeForm::Decimal, u"   ", u""},
                    Kept{"dec_inner_blank", CodeForm::Decimal, u"3 1", u"3 1"},
                    Kept{"dec_0x_stays", CodeForm::Decimal, u"0x1F", u"0x1F"},
                    Kept{"dec_dollar_stays", CodeForm::Decimal, u"$1F", u"$1F"},
                    Kept{"hex_0x1F", CodeForm::Hex, u"0x1F", u"1F"},
                    Kept{"hex_0X1f", CodeForm::Hex, u"0X1f", u"1f"},
                    Kept{"hex_dollar_1F", CodeForm::Hex, u"$1F", u"1F"},
                    Kept{"hex_0x_row", CodeForm::Hex, u"0x1F \t200", u"1F"},
                    Kept{"hex_blank_dollar", CodeForm::Hex, u" $1F", u" 1F"},
                    Kept{"hex_0x_alone", CodeForm::Hex, u"0x", u"0x"},
                    Kept{"hex_dollar_alone", CodeForm::Hex, u"$", u"$"},
                    Kept{"hex_0xg", CodeForm::Hex, u"0xg", u"0xg"},
                    Kept{"hex_00x1", CodeForm::Hex, u"00x1", u"00x1"},
                    Kept{"hex_x1F", CodeForm::Hex, u"x1F", u"x1F"}),
    [](const auto& info) { return info.param.name; });

// Leading zeros cut to two, a character at a time, leave every code's
// reading as it was, however many came.
TEST(LeadingZeros, ReadingStaysTheSame) {
    for (Code code = 0; code <= irurc::MaxCode; ++code) {
        // Besides plain codes, the shapes cover numbers far outside 0-255: code 31 also gives "
        // 0x" with zeros and "1F0", which is 496, and "-" with zeros and "3100". TextToInt is
        // compared because it reads these as well.
        for (const std::string& text : {std::string(100, '0') + std::to_string(code),
                                        "$" + std::string(100, '0') + hexOf(code, "%X"),
                                        " 0x" + std::string(100, '0') + hexOf(code, "%X") + "0",
                                        "-" + std::string(100, '0') + std::to_string(code) + "00"}) {
            irurc::LeadingZeros zeros;
            std::string kept;
            for (const char c : text) {
                // The second argument is the last character kept, not the last one seen, and is
                // '\0' while nothing has been kept.
                if (zeros.keeps(c, kept.empty() ? '\0' : kept.back())) kept += c;
            }
            // The inputs are over 100 characters long; with two zeros left, the longest results,
            // such as "-0025500", have 8.
            EXPECT_LE(kept.size(), 16U) << text;
            EXPECT_EQ(irurc::TextToInt(kept), irurc::TextToInt(text)) << text;
        }
    }
}

}  // namespace
