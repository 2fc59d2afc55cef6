// The code files' readers: each format on a small file of its own, the
// malformed ones among them, the kind found from what the lines hold, and
// the 32-bit word's three readings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"
#include "frames/nec_word.hpp"
#include "frames/pronto.hpp"

using irurc::frames::CodeEntry;
using irurc::frames::CodesReader;
using irurc::frames::Decoding;
using irurc::frames::FileKind;
using irurc::frames::Frame;
using irurc::frames::WordOrder;

namespace {

// An entry as one line: "12 Power: NEC1 4 8" (the first reading; the
// subdevice after a dot), or "12 Power: ! why" for a code with none.
std::string Shown(const CodeEntry& entry) {
    std::string text = std::to_string(entry.line) + " " + entry.name + ":";
    if (!entry.remote.empty()) text = entry.remote + " " + text;
    if (entry.readings.empty()) return text + " ! " + entry.problem;
    const Decoding& d = entry.readings.front().decoding;
    text += " " + d.protocol + " " + std::to_string(d.device);
    if (d.subdevice) text += "." + std::to_string(*d.subdevice);
    return text + " " + std::to_string(d.command);
}

struct Read {
    FileKind kind = FileKind::Unknown;
    std::vector<std::string> entries;
};

Read ReadLines(const std::vector<std::string>& lines) {
    Read read;
    CodesReader reader([&](const CodeEntry& entry) { read.entries.push_back(Shown(entry)); });
    for (const std::string& line : lines) reader.line(line);
    reader.end();
    read.kind = reader.kind();
    return read;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> FixtureLines(const std::string& name) {
    std::ifstream in(std::string(IRURC_CODES_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return LinesOf(text.str());
}

// Each expected entry is the shown entry; one with " ! " names its problem
// by a part of it.
void ExpectEntries(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::size_t bang = expected[i].find(" ! ");
        if (bang == std::string::npos) {
            EXPECT_EQ(actual[i], expected[i]);
        } else {
            EXPECT_EQ(actual[i].substr(0, bang + 3), expected[i].substr(0, bang + 3));
            EXPECT_NE(actual[i].find(expected[i].substr(bang + 3), bang), std::string::npos)
                << actual[i] << " should say " << expected[i].substr(bang + 3);
        }
    }
}

struct FileCase {
    std::string name;  // the fixture's file name
    FileKind kind;
    std::vector<std::string> entries;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class CodesFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(CodesFile, ReadsEveryCodeAndSaysWhatIsWrong) {
    const FileCase& c = GetParam();
    const Read read = ReadLines(FixtureLines(c.name));
    EXPECT_EQ(read.kind, c.kind);
    ExpectEntries(read.entries, c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CodesFile,
    ::testing::Values(
        FileCase{"pronto.txt",
                 FileKind::Pronto,
                 {"3 Power: NEC1 4 8", "4 Vol+: NEC1 131.85 145", "5 Mute: RC5 0 13", "6 : Sony12 1 21",
                  "7 Menu: RC6 0 12", "8 Rc5 short: RC5 20 58", "9 Rc5x short: RC5x 16.12 1",
                  "10 Rc6 short: RC6 48 209", "11 Nec short: NEC1 16 13", "13 Odd: ! 7 words: its words come in pairs",
                  "14 Past the end: ! run past its end", "15 No carrier: ! carrier word 0000",
                  "16 Bad complement: ! no complement", "17 Unknown form: ! 7000 is a form not read here",
                  "18 Noise: ! no protocol known here decodes it"}},
        FileCase{"words.txt",
                 FileKind::Words,
                 {"1 Power: NEC1 4 8", "2 Mute: NEC1 4 9", "3 : NEC1 32 16", "4 Little: NEC1 131.85 145",
                  "5 Bad: ! is no NEC-family word"}},
        FileCase{"remotes.lircd.conf",
                 FileKind::Lircd,
                 {"nec_tv 25 KEY_POWER: NEC1 4 8", "nec_tv 26 KEY_MUTE: NEC1 4 9",
                  "swapped 42 KEY_POWER: NEC2 4 8", "reversed 61 KEY_POWER: NEC2 4 8",
                  "philips 76 KEY_MUTE: RC5 0 13", "philips 77 KEY_UP: RC5 0 80", "mode0 95 KEY_MENU: RC6 0 12",
                  "sony 109 KEY_PLAY: Sony12 1 21", "learned 119 KEY_POWER: NEC1 4 8",
                  "learned 126 KEY_JUNK: ! no protocol known here decodes it",
                  "no_number 139 KEY_A: ! \"bits\" is no number: \"sixteen\"",
                  "no_bits 150 KEY_A: ! \"bits 0\"",
                  "narrow 166 KEY_WIDE: ! 0x10EF0 is wider than the remote's 16 bits",
                  "narrow 167 KEY_POWER: NEC2 4 8", "unterminated 183 KEY_POWER: NEC2 4 8",
                  "unterminated 182 : ! \"begin codes\" has no \"end codes\""}},
        FileCase{"signals.ir",
                 FileKind::SignalFile,
                 {"4 Power: NEC1 4 8", "10 Input: NEC1 131.85 145", "16 Source: NECx1 7.7 2", "22 Vol+: RC5 16 16",
                  "28 Up: RC5 16 80", "34 Guide: RC6 0 204", "40 Play: Sony12 1 21", "46 Stop: Sony15 151 24",
                  "52 Next: Sony20 26.57 49", "58 Tv: Panasonic 128.0 61", "64 Raw power: NEC1 4 8",
                  "71 No protocol: ! no protocol:", "76 Short address: ! not four hex bytes",
                  "82 Wide address: ! 0x104 is wider than NEC's", "88 Other protocol: ! \"Foo\" is not known here"}},
        FileCase{"tool.csv",
                 FileKind::ToolCsv,
                 {"2 Power: NEC1 4 8", "3 Vol+: NEC1 131.85 145", "4 Mute: RC5 0 13", "5 Input: Sony12 1 21",
                  "6 Broken: ! no protocol", "7 Wrong device: ! \"four\" is no number"}}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name;
        for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A lircd.conf remote around the given codes block (NEC, device 4).
std::string NecRemote(const std::string& codes) {
    return "begin remote\n name tv\n bits 16\n flags SPACE_ENC|CONST_LENGTH\n header 9000 4500\n"
           " one 560 1690\n zero 560 560\n ptrail 560\n pre_data_bits 16\n pre_data 0x20DF\n gap 108000\n" +
           codes + "end remote\n";
}

struct LinesCase {
    std::string name;
    std::string text;
    FileKind kind;
    std::vector<std::string> entries;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class CodesLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CodesLines, ReadEveryCodeAndSayWhatIsWrong) {
    const LinesCase& c = GetParam();
    const Read read = ReadLines(LinesOf(c.text));
    EXPECT_EQ(read.kind, c.kind);
    ExpectEntries(read.entries, c.entries);
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, CodesLines,
    ::testing::Values(
        LinesCase{"Empty", "", FileKind::Unknown, {}},
        LinesCase{"BinaryJunk",
                  std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\n\xff\xfe\x01\x02 \x80\x81\n", 20),
                  FileKind::Unknown,
                  {"1 : ! none of the kinds"}},
        LinesCase{"ProseOnly", "Dear forum,\nplease help me decode my remote.\n", FileKind::Unknown,
                  {"1 : ! none of the kinds"}},
        LinesCase{"ByteOrderMarkAndCarriageReturns", "\xEF\xBB\xBFPower: 0x20DF10EF\r\nMute 0x20DF906F\r\n",
                  FileKind::Words, {"1 Power: NEC1 4 8", "2 Mute: NEC1 4 9"}},
        LinesCase{"WordsPrintedWithoutLeadingZeros", "CH- 0xFFA25D\nCH 0xFF629D\n", FileKind::Words,
                  {"1 CH-: NEC1 0 69", "2 CH: NEC1 0 70"}},
        // a forum post: each frame on the line after its name, prose around
        LinesCase{"ProntoOnTheLineAfterItsName",
                  "Here are my codes:\n\nPower:\r\n5000 0073 0000 0001 0014 003A\r\n\nVolume up:\n\n"
                  "5000 0073 0000 0001 0014 0010\nMute 0x20DF906F\nThanks! Here: 0x20DF10EF\n"
                  "5000 0073 0000 0001 0014 0011\n",
                  FileKind::Pronto,
                  {"4 Power: RC5 20 58", "8 : RC5 20 16", "9 Mute: NEC1 4 9", "10 Thanks! Here: NEC1 4 8",
                   "11 : RC5 20 17"}},
        LinesCase{"ProntoNotAWordAmongFrames", "5000 0073 0000 0001 0014 003A\nx 0000 006D 00ZZ\n",
                  FileKind::Pronto, {"1 : RC5 20 58", "2 : ! neither a Pronto frame nor a 32-bit word"}},
        LinesCase{"ProntoWithoutBlanks", "Standby: 5000000000000001000D000D\n900A006D0000000110EF0DF2\n",
                  FileKind::Pronto, {"1 Standby: RC5 13 13", "2 : NEC1 16 13"}},
        LinesCase{"ProntoPredefinedPastItsField", "5000 0073 0000 0001 0020 0001\n6000 0000 0000 0001 0100 0001\n",
                  FileKind::Pronto, {"1 : ! system 32 is past 31", "2 : ! system 256 is past 255"}},
        LinesCase{"LircdCodeNoNumber", NecRemote(" begin codes\n KEY_A 0xZZ\n KEY_B 0x10EF\n end codes\n"),
                  FileKind::Lircd, {"tv 13 KEY_A: ! \"0xZZ\" is no code", "tv 14 KEY_B: NEC2 4 8"}},
        LinesCase{"LircdUnknownFlag", "begin remote\n name x\n bits 8\n flags SPACE_ENC|WOBBLE\n"
                                      " begin codes\n KEY_A 0x1\n end codes\nend remote\n",
                  FileKind::Lircd, {"x 6 KEY_A: ! flag \"WOBBLE\" is not known here"}},
        LinesCase{"LircdEncodingNotReadHere", "begin remote\n name x\n bits 8\n flags RCMM\n"
                                              " begin codes\n KEY_A 0x1\n end codes\nend remote\n",
                  FileKind::Lircd, {"x 6 KEY_A: ! encoding RCMM is not read here"}},
        LinesCase{"LircdWrongRemoteWithoutCodes", "begin remote\n name x\n gap lots\nend remote\n", FileKind::Lircd,
                  {"x 1 : ! \"gap\" is no number: \"lots\""}},
        LinesCase{"LircdUnterminatedRawCodes",
                  "begin remote\n name r\n flags RAW_CODES\n begin raw_codes\n name KEY_A\n 100 200 300\n",
                  FileKind::Lircd,
                  {"r 5 KEY_A: ! no protocol known here decodes it", "r 4 : ! \"begin raw_codes\" has no"}},
        LinesCase{"LircdCodesEndedByTheRemotesEnd",
                  NecRemote(" begin codes\n KEY_A 0x10EF\n") + NecRemote(" begin codes\n KEY_B 0x10EF\n end codes\n"),
                  FileKind::Lircd,
                  {"tv 13 KEY_A: NEC2 4 8", "tv 12 : ! \"begin codes\" has no \"end codes\"", "tv 27 KEY_B: NEC2 4 8"}},
        LinesCase{"LircdRawCodeOfAHundredThousandDurations",
                  "begin remote\n name r\n flags RAW_CODES\n begin raw_codes\n name KEY_LONG\n" +
                      Repeated("560 560 560 560 560 560 560 560 560 560\n", 10000) +
                      " name KEY_A\n 9024 4512 564\n end raw_codes\nend remote\n",
                  FileKind::Lircd,
                  {"r 5 KEY_LONG: ! a raw code of 100000 durations: longer than any remote sends; left out",
                   "r 10006 KEY_A: ! no protocol known here decodes it"}},
        LinesCase{"SignalFileUnknownType",
                  "Filetype: IR library file\nVersion: 1\n#\nname: A\ntype: weird\n#\nname: B\ntype: raw\n"
                  "frequency: 38000\nduty_cycle: 0.33\ndata: 100 x 300\n",
                  FileKind::SignalFile,
                  {"4 A: ! type \"weird\" is neither parsed nor raw", "7 B: ! \"x\" is no duration"}},
        LinesCase{"SignalFileNecextWithoutComplement",
                  "Filetype: IR signals file\nVersion: 1\n#\nname: A\ntype: parsed\nprotocol: NECext\n"
                  "address: 83 55 00 00\ncommand: 91 00 00 00\n#\nname: B\ntype: parsed\nprotocol: NECext\n"
                  "address: 83 55 00 00\ncommand: 91 12 00 00\n",
                  FileKind::SignalFile,
                  {"4 A: NEC1 131.85 145", "10 B: ! has no complement of its command"}},
        LinesCase{"SignalFileWithoutHashLines",
                  "Filetype: IR signals file\nVersion: 1\nname: A\ntype: parsed\nprotocol: RC6\n"
                  "address: 00 00 00 00\ncommand: 0C 00 00 00\nname: B\ntype: parsed\nprotocol: SIRC\n"
                  "address: 01 00 00 00\ncommand: 80 00 00 00\n",
                  FileKind::SignalFile,
                  {"3 A: RC6 0 12", "8 B: ! command 0x80 is wider than SIRC's"}},
        LinesCase{"SignalFileRarerProtocols",
                  "Filetype: IR signals file\nVersion: 1\n#\nname: Aiwa\ntype: parsed\nprotocol: NEC42\n"
                  "address: 6E 1A 00 00\ncommand: 1F 00 00 00\n#\nname: AiwaExt\ntype: parsed\nprotocol: NEC42ext\n"
                  "address: 6E 3A B2 00\ncommand: 1F E0 00 00\n#\nname: AiwaExtBad\ntype: parsed\n"
                  "protocol: NEC42ext\naddress: 6E 3A B2 00\ncommand: 1F E1 00 00\n#\nname: Rca\ntype: parsed\n"
                  "protocol: RCA\naddress: 0F 00 00 00\ncommand: 54 00 00 00\n#\nname: Pioneer\ntype: parsed\n"
                  "protocol: Pioneer\naddress: A5 00 00 00\ncommand: 1C 00 00 00\n#\nname: Denon\ntype: parsed\n"
                  "protocol: Kaseikyo\naddress: 12 54 32 00\ncommand: 23 01 00 00\n",
                  FileKind::SignalFile,
                  {"4 Aiwa: Aiwa 110.26 31", "10 AiwaExt: Aiwa 110.26 31", "16 AiwaExtBad: ! do not hold their complements",
                   "22 Rca: RCA-38 15 84", "28 Pioneer: Pioneer 165 28", "34 Denon: Denon-K 1.2 291"}},
        LinesCase{"CsvOfCommasWithQuotes",
                  "\"Name\",\"Protocol\",\"Device\",\"Subdevice\",\"Command\"\n\"Vol, up\",\"NEC1\",\"4\",\"\","
                  "\"8\"\n\"Dotted\",\"NEC1\",\"131.85\",\"\",\"145\"\n",
                  FileKind::ToolCsv, {"2 Vol, up: NEC1 4 8", "3 Dotted: NEC1 131.85 145"}},
        // the public IR databases' CSV writes a subdevice of -1 for none
        LinesCase{"CsvOfNoSubdeviceAsMinusOne",
                  "functionname,protocol,device,subdevice,function\nPOWER,NEC1,4,-1,8\nINPUT,NEC1,131,85,145\n"
                  "BAD,NEC1,4,-2,8\n",
                  FileKind::ToolCsv,
                  {"2 POWER: NEC1 4 8", "3 INPUT: NEC1 131.85 145", "4 BAD: ! \"-2\" is no number"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(CodesReader, LircdOfTenThousandCodesReadsThemAll) {
    std::string codes = " begin codes\n";
    for (int i = 0; i < 10000; ++i) codes += " KEY_" + std::to_string(i) + " 0x10EF\n";
    codes += " end codes\n";
    std::size_t decoded = 0, all = 0;
    CodesReader reader([&](const CodeEntry& entry) {
        ++all;
        decoded += entry.readings.empty() ? 0 : 1;
    });
    for (const std::string& line : LinesOf(NecRemote(codes))) reader.line(line);
    reader.end();
    EXPECT_EQ(all, 10000u);
    EXPECT_EQ(decoded, 10000u);
}

TEST(CodesReader, HandsEachCodeOnAsSoonAsItIsRead) {
    std::vector<std::string> seen;
    CodesReader reader([&](const CodeEntry& entry) { seen.push_back(Shown(entry)); });
    reader.line("Power 0x20DF10EF");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(reader.kind(), FileKind::Words);
    reader.line("5000 0073 0000 0001 0014 003A");
    EXPECT_EQ(seen.size(), 2u);
    // a lircd.conf code is out at its line, before its remote ends
    CodesReader lircd([&](const CodeEntry& entry) { seen.push_back(Shown(entry)); });
    for (const std::string& line : LinesOf(NecRemote(" begin codes\n KEY_A 0x10EF\n"))) {
        if (line.find("end remote") != std::string::npos) break;
        lircd.line(line);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "tv 13 KEY_A: NEC2 4 8");
}

TEST(CodesReader, ALineLongerThanAnyCodeIsSaidAndLeftOut) {
    const Read read = ReadLines({"Power 0x20DF10EF", "Long 0000 " + Repeated("0001 ", 200000), "Mute 0x20DF906F"});
    ExpectEntries(read.entries, {"1 Power: NEC1 4 8", "2 : ! longer than any code", "3 Mute: NEC1 4 9"});
}

struct KindCase {
    std::string name;
    std::vector<std::string_view> lines;
    FileKind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class KindOf : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindOf, FoundFromWhatTheLinesHold) {
    EXPECT_EQ(CodesReader::KindOf(GetParam().lines), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KindOf,
    ::testing::Values(KindCase{"LircdAfterComments", {"#", "# made by hand", "", "begin remote"}, FileKind::Lircd},
                      KindCase{"SignalFile", {"Filetype: IR signals file", "Version: 1"}, FileKind::SignalFile},
                      KindCase{"LibraryFile", {"\xEF\xBB\xBF" "Filetype: IR library file"}, FileKind::SignalFile},
                      KindCase{"ProntoAfterATitle", {"My remote", "Power: 0000 006D 0000 0001 0157 00AC"},
                               FileKind::Pronto},
                      KindCase{"NamedWord", {"Power,0x20DF10EF"}, FileKind::Words},
                      KindCase{"CsvHeading", {"protocol,DEVICE,subdevice,Function"}, FileKind::ToolCsv},
                      KindCase{"CsvWithoutACommandColumn", {"protocol,device,subdevice"}, FileKind::Unknown},
                      KindCase{"ShortHex", {"0x10", "FF"}, FileKind::Unknown},
                      KindCase{"Nothing", {}, FileKind::Unknown}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST(NecWord, ReadsAsSentFirstThenAsByteValuesThenLittleEndian) {
    const auto readings = irurc::frames::ReadNecWord(0x20DF10EF);
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[0].how, "as sent");
    EXPECT_EQ(readings[0].decoding.device, 0x04u);
    EXPECT_EQ(readings[0].decoding.command, 0x08u);
    EXPECT_FALSE(readings[0].decoding.subdevice);
    EXPECT_EQ(readings[0].decoding.protocol, "NEC1");
    EXPECT_EQ(readings[1].how, "as byte values");
    EXPECT_EQ(readings[1].decoding.device, 0x20u);
    EXPECT_EQ(readings[1].decoding.command, 0x10u);
    EXPECT_EQ(readings[2].how, "little-endian");
    EXPECT_EQ(readings[2].decoding.device, 0xEFu);
    EXPECT_EQ(readings[2].decoding.command, 0xDFu);
}

TEST(NecWord, LittleEndianIsTakenFirstWhereOnlyItsComplementChecks) {
    // device 0x83, subdevice 0x55, command 0x91: the complement checks only
    // where the little-endian form puts it
    const auto readings = irurc::frames::ReadNecWord(0x6E915583);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].how, "little-endian");
    EXPECT_EQ(readings[0].decoding.device, 0x83u);
    EXPECT_EQ(readings[0].decoding.subdevice, 0x55u);
    EXPECT_EQ(readings[0].decoding.command, 0x91u);
    EXPECT_TRUE(irurc::frames::ReadNecWord(0x21DF10EE).empty());
}

TEST(NecWord, EveryCommandWrittenInEachOrderReadsBack) {
    const struct {
        WordOrder order;
        const char* how;
    } orders[] = {{WordOrder::AsSent, "as sent"},
                  {WordOrder::ByteValues, "as byte values"},
                  {WordOrder::LittleEndian, "little-endian"}};
    for (const std::optional<std::uint32_t> subdevice : {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(0x55)}) {
        for (std::uint32_t command = 0; command < 256; ++command) {
            Decoding decoding{"NEC1", 0x83, subdevice, command, std::nullopt, "NEC2"};
            for (const auto& [order, how] : orders) {
                const auto word = irurc::frames::NecWord(decoding, order);
                ASSERT_TRUE(word);
                bool found = false;
                for (const auto& reading : irurc::frames::ReadNecWord(*word))
                    found = found || (reading.how == how && reading.decoding == decoding);
                EXPECT_TRUE(found) << how << " " << command;
            }
        }
    }
    EXPECT_EQ(irurc::frames::NecWord({"NEC1", 4, std::nullopt, 8, std::nullopt, {}}, WordOrder::AsSent), 0x20DF10EFu);
    EXPECT_EQ(irurc::frames::NecWord({"NEC1", 4, std::nullopt, 8, std::nullopt, {}}, WordOrder::ByteValues),
              0x04FB08F7u);
    EXPECT_EQ(irurc::frames::NecWord({"NEC1", 4, std::nullopt, 8, std::nullopt, {}}, WordOrder::LittleEndian),
              0xF708FB04u);
    EXPECT_FALSE(irurc::frames::NecWord({"RC5", 4, std::nullopt, 8, std::nullopt, {}}, WordOrder::AsSent));
    EXPECT_FALSE(irurc::frames::NecWord({"NEC1", 256, std::nullopt, 8, std::nullopt, {}}, WordOrder::AsSent));
}

TEST(Pronto, AFrameWrittenReadsBackAsItsFields) {
    const std::vector<Decoding> cases{{"NEC1", 4, std::nullopt, 8, std::nullopt, {}},
                                      {"NEC1", 131, 85, 145, std::nullopt, {}},
                                      {"RC5", 20, std::nullopt, 58, 0, {}},
                                      {"Sony12", 1, std::nullopt, 21, std::nullopt, {}},
                                      {"RC6", 0, std::nullopt, 12, 0, {}}};
    for (const Decoding& fields : cases) {
        const auto frame = irurc::frames::Encode(fields);
        ASSERT_TRUE(frame) << fields.protocol;
        const std::string text = irurc::frames::ProntoText(*frame);
        const CodeEntry entry = irurc::frames::ReadPronto("Key: " + text);
        EXPECT_EQ(entry.name, "Key");
        ASSERT_EQ(entry.readings.size(), 1u) << text << ": " << entry.problem;
        const Decoding& read = entry.readings.front().decoding;
        EXPECT_EQ(read.protocol, fields.protocol) << text;
        EXPECT_EQ(read.device, fields.device) << text;
        EXPECT_EQ(read.subdevice, fields.subdevice) << text;
        EXPECT_EQ(read.command, fields.command) << text;
    }
}

TEST(Pronto, ALearnedFrameIsWrittenInItsCarriersPeriods) {
    Frame frame;
    frame.carrier = 38000;
    frame.once = {9024, 4512, 564, 39756};
    frame.repeat = {9024, 2256, 564, 96156};
    // 38 kHz: the word 006D, a period of 26.3 µs
    EXPECT_EQ(irurc::frames::ProntoText(frame), "0000 006D 0002 0002 0157 00AC 0015 05E8 0157 0056 0015 0E49");
}

}  // namespace
