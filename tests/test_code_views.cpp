// What the windows show of a decoded code: its command bit-reversed and
// complemented (every byte), its word in the three orders and its frame;
// and which pasted texts are frames or words, read as the formats read
// them, and which are left to a field's own rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frames/code_views.hpp"

namespace {

using irurc::frames::CodeEntry;
using irurc::frames::Decoding;

// NEC1 device 4, command 8, as a learned Pronto frame.
const std::string ProntoFrame =
    "0000 006D 0022 0002 0156 00AB 0015 0015 0015 0015 0015 0040 0015 0015 0015 0015 0015 0015 0015 0015 0015 "
    "0015 0015 0040 0015 0040 0015 0015 0015 0040 0015 0040 0015 0040 0015 0040 0015 0040 0015 0015 0015 0015 "
    "0015 0015 0015 0040 0015 0015 0015 0015 0015 0015 0015 0015 0015 0040 0015 0040 0015 0040 0015 0015 0015 "
    "0040 0015 0040 0015 0040 0015 0040 0015 05F2 0156 0056 0015 0E4A";

TEST(CodeViews, ReversesEveryByteBitForBit) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto reversed = irurc::frames::Reversed(static_cast<std::uint8_t>(byte));
        for (int bit = 0; bit < 8; ++bit) EXPECT_EQ((reversed >> bit) & 1, (byte >> (7 - bit)) & 1) << byte;
    }
}

TEST(CodeViews, GivesEveryFormOfANecCode) {
    Decoding nec;
    nec.protocol = "NEC1";
    nec.device = 4;
    nec.command = 8;
    const irurc::frames::CodeViews views = irurc::frames::ViewsOf(nec);
    EXPECT_EQ(views.reversed, 0x10);
    EXPECT_EQ(views.complemented, 0xF7);
    ASSERT_TRUE(views.words[0] && views.words[1] && views.words[2]);
    EXPECT_EQ(irurc::frames::WordText(*views.words[0]), "0x20DF10EF");
    EXPECT_EQ(irurc::frames::WordText(*views.words[1]), "0x04FB08F7");
    EXPECT_EQ(irurc::frames::WordText(*views.words[2]), "0xF708FB04");
    // the frame read back is the same code
    const std::optional<CodeEntry> back = irurc::frames::ReadPastedFrame(views.pronto);
    ASSERT_TRUE(back && !back->readings.empty()) << views.pronto;
    EXPECT_EQ(back->readings.front().decoding.device, 4u);
    EXPECT_EQ(back->readings.front().decoding.command, 8u);
}

TEST(CodeViews, GivesNoByteFormsPast255NorWordsOutsideNec) {
    Decoding rc6;
    rc6.protocol = "RC6-6-20";
    rc6.device = 1;
    rc6.command = 300;
    const irurc::frames::CodeViews views = irurc::frames::ViewsOf(rc6);
    EXPECT_FALSE(views.reversed);
    EXPECT_FALSE(views.complemented);
    EXPECT_FALSE(views.words[0] || views.words[1] || views.words[2]);
}

struct Pasted {
    std::string name;
    std::string text;
    bool frame;                     // read as a frame or word
    std::optional<unsigned> command;  // its command, where it decodes
};
void PrintTo(const Pasted& p, std::ostream* os) { *os << p.name; }

class PastedFrame : public testing::TestWithParam<Pasted> {};

TEST_P(PastedFrame, IsReadOnlyWhenAFrameOrAWord) {
    const Pasted& p = GetParam();
    const std::optional<CodeEntry> entry = irurc::frames::ReadPastedFrame(p.text);
    ASSERT_EQ(entry.has_value(), p.frame);
    if (!entry) return;
    if (p.command) {
        ASSERT_FALSE(entry->readings.empty()) << entry->problem;
        EXPECT_EQ(entry->readings.front().decoding.command, *p.command);
    } else {
        EXPECT_TRUE(entry->readings.empty());
        EXPECT_FALSE(entry->problem.empty());
    }
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedFrame,
    testing::Values(Pasted{"HexCode", "1F", false, {}}, Pasted{"MarkedHexCode", "0x1F", false, {}},
                    Pasted{"Number", "31", false, {}}, Pasted{"Name", "Power", false, {}},
                    Pasted{"Blank", " \n", false, {}}, Pasted{"FourHexDigits", "0x1F00", false, {}},
                    Pasted{"WordMarked", "0x20DF10EF", true, 8}, Pasted{"WordBare", "20DF10EF", true, 8},
                    Pasted{"WordInBlanks", "\t20df10ef \r\n", true, 8},
                    Pasted{"WordWithoutLeadingZeros", "0xFFA25D", true, 69},
                    Pasted{"WordOfNoNecCode", "0x12345678", true, {}},
                    Pasted{"NineDigits", "0x120DF10EF", false, {}},
                    Pasted{"Pronto", ProntoFrame, true, 8},
                    Pasted{"ProntoOnLines", "0000 006D 0022 0002\n" + ProntoFrame.substr(20), true, 8},
                    Pasted{"ProntoWithoutBlanks", withoutBlanks(ProntoFrame), true, 8},
                    Pasted{"ProntoCutShort", ProntoFrame.substr(0, 59), true, {}},
                    Pasted{"ThreeWords", "0000 006D 0022", false, {}},
                    Pasted{"WordsWithAName", "Power 0000 006D 0022 0002", false, {}},
                    // a line of a list or a forum post, its name before its code
                    Pasted{"ProntoAfterItsName", "Power: " + ProntoFrame, true, 8},
                    Pasted{"ProntoAfterAQuotedName", "\"Vol up\"," + ProntoFrame, true, 8},
                    Pasted{"WordAfterItsName", "Power 0x20DF10EF", true, 8},
                    Pasted{"WordOfNoNecCodeAfterAName", "Power 0x12345678", false, {}},
                    Pasted{"NamesOnLines", "Power: " + ProntoFrame + "\nMute: " + ProntoFrame, false, {}}),
    [](const testing::TestParamInfo<Pasted>& info) { return info.param.name; });

}  // namespace
