/*
 * Checks the conversions between numbers and text in both directions, by tables of fixed cases and
 * by loops that write a number and read it back. The two readers report bad input differently:
 * TextToInt gives nullopt, while HexToDec gives a negative number. The loops cover every value
 * from 0 to 255, and the tables add the ends of the int range and malformed texts. Each table case
 * takes its gtest name from its own text or value, so an entry repeated within a table would
 * clash.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "numtext/numtext.hpp"

using irurc::Code;

namespace {

// A test name made from the text it reads: letters and digits stay, the
// rest is spelled out.
std::string nameOf(std::string_view text) {
    // gtest does not accept an empty test name, so the empty text needs a word of its own.
    if (text.empty()) return "empty";
    std::string name;
    for (const char c : text) {
        // The cast matters: isalnum is undefined for a negative char other than EOF, which bytes
        // above 127 give where char is signed.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
            continue;
        }
        switch (c) {
            case ' ': name += "_blank_"; break;
            case '$': name += "_dollar_"; break;
            case '+': name += "_plus_"; break;
            case '-': name += "_minus_"; break;
            case '.': name += "_dot_"; break;
            case '\t': name += "_tab_"; break;
            default:
                name += "_byte";
                // Cast first, so the number is 0 to 255 and brings no minus sign into the name.
                // The text "1\0" becomes "1_byte0_".
                name += std::to_string(static_cast<unsigned char>(c));
                name += '_';
        }
    }
    return name;
}

// nullopt as the value means the text has to be refused, which keeps a refusal apart from a valid
// 0.
struct TextCase {
    std::string text;
    std::optional<Code> value;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << nameOf(c.text); }

class TextToIntTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToIntTest, ReadsExactlyTheAcceptedForm) {
    EXPECT_EQ(irurc::TextToInt(GetParam().text), GetParam().value);
}

// Hex may fill all 32 bits, so "$80000000" is INT_MIN and "$FFFFFFFF" is -1, while decimal
// 2147483648 is refused as too large. Leading zeros do not count towards overflow, but
// "$100000000" needs a 33rd bit and fails. Blanks may lead but not trail, and a sign cannot be
// combined with a hex prefix. The last case gives its length explicitly; without it the string
// would stop at the zero byte and be a plain "1".
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntTest,
    testing::Values(
        // decimal, with blanks and signs
        TextCase{"0", 0}, TextCase{"007", 7}, TextCase{" 12", 12}, TextCase{"    12", 12},
        TextCase{"+5", 5}, TextCase{"-0", 0}, TextCase{"-47", -47}, TextCase{" -47", -47},
        TextCase{"2147483647", INT_MAX}, TextCase{"-2147483648", INT_MIN},
        TextCase{"00000000000002147483647", INT_MAX},
        // hex, every prefix
        TextCase{"x1f", 31}, TextCase{"X1F", 31}, TextCase{"0x1F", 31}, TextCase{"0X1f", 31},
        TextCase{"$1F", 31}, TextCase{" $1F", 31}, TextCase{"$0000000000FF", 255},
        TextCase{"$7FFFFFFF", INT_MAX}, TextCase{"$80000000", INT_MIN},
        TextCase{"$FFFFFFFF", -1},
        // failures
        TextCase{"", std::nullopt}, TextCase{" ", std::nullopt}, TextCase{"+", std::nullopt},
        TextCase{"-", std::nullopt}, TextCase{"$", std::nullopt}, TextCase{"x", std::nullopt},
        TextCase{"0x", std::nullopt}, TextCase{"00x5", std::nullopt},
        TextCase{"12 ", std::nullopt}, TextCase{"\t12", std::nullopt},
        TextCase{"- 5", std::nullopt}, TextCase{"+-5", std::nullopt},
        TextCase{"--5", std::nullopt}, TextCase{"-$5", std::nullopt},
        TextCase{"+$5", std::nullopt}, TextCase{"$-5", std::nullopt},
        TextCase{"$+5", std::nullopt}, TextCase{"$ 5", std::nullopt},
        TextCase{"0x 5", std::nullopt}, TextCase{"$0x5", std::nullopt},
        TextCase{"1.5", std::nullopt}, TextCase{"12a", std::nullopt},
        TextCase{"1e3", std::nullopt}, TextCase{"$G", std::nullopt},
        TextCase{"2147483648", std::nullopt}, TextCase{"-2147483649", std::nullopt},
        TextCase{"4294967296", std::nullopt}, TextCase{"$100000000", std::nullopt},
        TextCase{std::string("1\0", 2), std::nullopt}),
    [](const auto& info) { return nameOf(info.param.text); });

TEST(IntToText, WritesPlainDecimal) {
    EXPECT_EQ(irurc::IntToText(-47), "-47");
    EXPECT_EQ(irurc::IntToText(255), "255");
    EXPECT_EQ(irurc::IntToText(0), "0");
    // INT_MIN has no positive counterpart in int, so a writer that negates first and then takes
    // digits would overflow here.
    EXPECT_EQ(irurc::IntToText(INT_MIN), "-2147483648");
}

TEST(IntToText, ReadsBackThroughTextToIntAcrossTheRange) {
    for (const Code n : {INT_MIN, INT_MIN + 1, -256, -1, INT_MAX - 1, INT_MAX}) {
        EXPECT_EQ(irurc::TextToInt(irurc::IntToText(n)), n);
    }
    for (Code n = 0; n <= 255; ++n) EXPECT_EQ(irurc::TextToInt(irurc::IntToText(n)), n);
}

// The value is a plain Code, not an optional, because HexToDec signals bad text by a negative
// result.
struct HexCase {
    std::string text;
    Code value;
};

void PrintTo(const HexCase& c, std::ostream* os) { *os << nameOf(c.text); }

class HexToDecTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexToDecTest, ReadsHexDigits) {
    EXPECT_EQ(irurc::HexToDec(GetParam().text), GetParam().value);
}

// Eight digits fill the whole int, so "FFFFFFFF" gives -1 although every digit is valid: a
// negative result alone does not prove a typo. Empty text gives 0, not a negative value, so a
// caller that needs at least one digit has to check for that itself.
INSTANTIATE_TEST_SUITE_P(Texts, HexToDecTest,
                         testing::Values(HexCase{"FF", 255}, HexCase{"1F", 31},
                                         HexCase{"A0", 160}, HexCase{"0A", 10},
                                         HexCase{"7", 7}, HexCase{"", 0}, HexCase{"ff", 255},
                                         HexCase{"aB", 171}, HexCase{"00FF", 255},
                                         HexCase{"FFFFFFFF", -1}, HexCase{"7FFFFFFF", INT_MAX}),
                         [](const auto& info) { return nameOf(info.param.text); });

// A typo must never pass for a code: every byte outside 0-9, A-F, a-f makes
// the text negative, wherever it stands.
TEST(HexToDec, EveryNonHexByteGivesANegativeValue) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (std::isxdigit(static_cast<unsigned char>(c))) continue;
        // The byte stands alone, after a digit, before a digit and doubled: for 'G' the texts are
        // "G", "1G", "GF" and "GG". The constructors with a count keep a zero byte in the text
        // too.
        for (const std::string& text : {std::string(1, c), std::string("1") + c,
                                        std::string(1, c) + "F", std::string(2, c)}) {
            // Only the sign is fixed, not the exact value. The byte is reported as a number since
            // many are unprintable.
            EXPECT_LT(irurc::HexToDec(text), 0) << "byte " << b;
        }
    }
}

struct DecCase {
    Code value;
    std::string text;
};

void PrintTo(const DecCase& c, std::ostream* os) { *os << c.value; }

class DecToHexTest : public testing::TestWithParam<DecCase> {};

TEST_P(DecToHexTest, WritesBareUppercaseDigits) {
    EXPECT_EQ(irurc::DecToHex(GetParam().value), GetParam().text);
}

// 171 is 10 * 16 + 11, hence "AB", and 268435455 is 16^7 - 1, the largest value with seven digits.
// The value itself becomes the test name, so a negative one could not be added as it is: gtest
// names take no minus sign.
INSTANTIATE_TEST_SUITE_P(Values, DecToHexTest,
                         testing::Values(DecCase{0, "0"}, DecCase{9, "9"}, DecCase{10, "A"},
                                         DecCase{15, "F"}, DecCase{16, "10"},
                                         DecCase{171, "AB"}, DecCase{255, "FF"},
                                         DecCase{256, "100"}, DecCase{268435455, "FFFFFFF"}),
                         [](const auto& info) { return std::to_string(info.param.value); });

TEST(DecToHex, EveryCodeRoundTripsThroughHexToDec) {
    for (Code n = 0; n <= 255; ++n) {
        const std::string text = irurc::DecToHex(n);
        EXPECT_EQ(irurc::HexToDec(text), n) << text;
        // The round trip alone would let a padded "0F" through, since HexToDec accepts leading
        // zeros. The length check rules that out: 15 has to be "F" and 16 "10".
        EXPECT_EQ(text.size(), n < 16 ? 1U : 2U) << text;
    }
}

}  // namespace
