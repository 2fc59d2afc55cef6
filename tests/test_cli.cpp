// irurc-cli's commands, from the command line to the exit status, on files
// written here and streams held in memory.
#include <gtest/gtest.h>

#include "code_texts.hpp"
#include "named_rows.hpp"
#include "row_cases.hpp"
#include "table_faults.hpp"
#include "temp_folder.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <filesystem>
#include <mutex>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "frames/frame.hpp"
#include "frames/nec_word.hpp"
#include "frames/pronto.hpp"
#include "system/system.hpp"

namespace fs = std::filesystem;

namespace {

// Standard input as a pipe brings it: bytes written by another thread, a
// read waiting until some come, and nothing at hand meanwhile. Each time
// the reader waits for more, `waited` is called on the reader's thread.
class PipeInput final : public std::streambuf {
public:
    void write(std::string_view bytes) {
        const std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), bytes.begin(), bytes.end());
        changed_.notify_all();
    }
    void close(std::string_view last = {}) {
        const std::lock_guard lock(mutex_);
        queue_.insert(queue_.end(), last.begin(), last.end());
        closed_ = true;
        changed_.notify_all();
    }
    // Until the reader waits with everything written read.
    void untilWaiting() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return waiting_ && queue_.empty(); });
    }
    std::function<void()> waited;

protected:
    int_type underflow() override {
        std::unique_lock lock(mutex_);
        if (queue_.empty() && !closed_) {
            lock.unlock();
            if (waited) waited();
            lock.lock();
            waiting_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return !queue_.empty() || closed_; });
            waiting_ = false;
        }
        if (queue_.empty()) return traits_type::eof();
        got_.assign(queue_.begin(), queue_.end());
        queue_.clear();
        setg(got_.data(), got_.data(), got_.data() + got_.size());
        return traits_type::to_int_type(got_.front());
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<char> queue_;
    std::string got_;
    bool closed_ = false;
    bool waiting_ = false;
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class CliTest : public TempFolderTest {
protected:
    std::string table(const std::string& bytes) {
        std::ofstream(folder_ / "t.dat", std::ios::binary) << bytes;
        return (folder_ / "t.dat").string();
    }

    Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        in.exceptions(std::ios::badbit);
        out.exceptions(std::ios::badbit);
        const int status = irurc::cli::Run(args, {in, out, err});
        return {status, out.str(), err.str()};
    }

    // `input` written into a pipe by another thread a byte at a time, with a
    // pause after each few, as a slow writer's pipe brings it.
    Outcome trickled(const std::vector<std::string>& args, const std::string& input, bool terminal = false) {
        PipeInput pipe;
        std::thread writer([&] {
            for (std::size_t at = 0; at < input.size(); ++at) {
                pipe.write(input.substr(at, 1));
                if (at % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            pipe.close();
        });
        std::istream in(&pipe);
        std::ostringstream out, err;
        const int status = irurc::cli::Run(args, {in, out, err, terminal});
        writer.join();
        return {status, out.str(), err.str()};
    }

    // A path as the program shows it.
    std::string shown(const fs::path& path) { return irurc::sys::TextOf(path); }
};

TEST_F(CliTest, CleanTableHasNoFindings) {
    const Outcome r = run({"check", "--file", table(fullTable())});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, shown(folder_ / "t.dat") + ": 256 pairs loaded, 0 lines skipped, 0 ignored, "
                     "0 duplicate codes, 0 IR and 0 URC codes without a pair; line ends: CR LF\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, ChecksTheTableBesideTheProgramByDefault) {
    const Outcome r = run({"check"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::error_code error;
    const fs::path table = irurc::sys::ProgramFolder(error) / "_urc.dat";
    EXPECT_EQ(r.out.find(shown(table) + ": 256 pairs loaded"), 0U) << r.out;
}

class CheckFindingTest : public CliTest, public testing::WithParamInterface<TableFault> {};

TEST_P(CheckFindingTest, ReportsItWithItsLine) {
    const Outcome r = run({"check", "--file", table(GetParam().file)});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(shown(folder_ / "t.dat") + ":" + GetParam().report), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Tables, CheckFindingTest, testing::ValuesIn(TableFaults()),
                         [](const auto& info) { return info.param.name; });

// A file that looks like no table, or like a list of codes, is said to,
// in a line of its own before the summary; a table with findings is not.
struct LookRow {
    std::string name;
    std::string file;
    std::string look;  // empty: no such line
};

void PrintTo(const LookRow& row, std::ostream* os) { *os << row.name; }

class CheckLookTest : public CliTest, public testing::WithParamInterface<LookRow> {};

TEST_P(CheckLookTest, IsSaidBeforeTheSummary) {
    const Outcome r = run({"check", "--file", table(GetParam().file)});
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2U) << r.out;
    const std::string where = shown(folder_ / "t.dat") + ": ";
    EXPECT_EQ(lines.back().find(where), 0U);
    EXPECT_NE(lines.back().find(" loaded, "), std::string::npos) << "the summary last: " << r.out;
    if (GetParam().look.empty()) {
        EXPECT_EQ(r.out.find("no table"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("list of codes"), std::string::npos) << r.out;
    } else {
        EXPECT_EQ(lines[lines.size() - 2], where + GetParam().look) << r.out;
    }
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, CheckLookTest,
    testing::Values(LookRow{"text", "saving...\r\n\r\n", "no table: it holds no pair"},
                    LookRow{"mostly_text", "1>1\r\nx\r\ny\r\n",
                            "no table, most likely: 1 pair, 2 lines that are no pair"},
                    LookRow{"list_of_codes", "46\r\n12\r\n7>7\r\n",
                            "a list of codes, most likely, not a table: 2 of its 3 pairs come from lines without '>'"},
                    LookRow{"table_with_findings", "1>1\r\nx\r\n", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(CliTest, NoReadableTableIsStatusTwo) {
    fs::create_directory(folder_ / "dir");
    std::vector<std::pair<fs::path, std::string>> files{
        {folder_ / "absent", "No such file or directory"},
        {folder_ / "dir", "not a regular file"}};
#ifdef _WIN32
    files.emplace_back("NUL", "not a regular file");
    files.emplace_back("CON", "not a regular file");
#else
    fs::create_symlink("loop", folder_ / "loop");
    files.emplace_back(folder_ / "loop", "Too many levels of symbolic links");
    files.emplace_back("/dev/null", "not a regular file");
#endif
    for (const auto& [file, why] : files) {
        for (const char* command : {"check", "grid", "ir2urc"}) {
            const Outcome r = run({command, "--file", shown(file)}, "1F");
            EXPECT_EQ(r.status, 2) << command << " " << file;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "irurc-cli: " + shown(file) + ": " + why + "\n");
        }
    }
}

class CodeTextTest : public CliTest, public testing::WithParamInterface<CodeText> {};

TEST_P(CodeTextTest, ConvertsItOrSaysWhyNot) {
    const CodeText& c = GetParam();
    const std::string file = table(CodeTextsTable);
    std::vector<std::string> args{c.fromIr ? "ir2urc" : "urc2ir", "--file", file};
    if (c.fromIr && !c.hex) args.emplace_back("--dec");
    args.emplace_back("--");
    args.push_back(c.text);
    const Outcome r = run(args);
    if (c.line.empty()) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "irurc-cli: " + std::string(c.fromIr ? "IR" : "URC") + " code '" + c.text + "' " + c.why +
                             (c.why == "has no pair" ? " in " + file : "") + "\n");
    } else {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.line + "\n");
        EXPECT_EQ(r.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CodeTextTest, testing::ValuesIn(CodeTexts()),
                         [](const auto& info) { return info.param.name; });

TEST_F(CliTest, ConvertsCodesFromArgumentsAndKeepsGoingPastABadOne) {
    const Outcome r = run({"ir2urc", "--file", table(fullTable()), "1F", "zz", "0a", "100"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1F\t31\t200\n0A\t10\t179\n");
    EXPECT_EQ(r.err, "irurc-cli: IR code 'zz' is not a hex code (one or two hex digits)\n"
                     "irurc-cli: IR code '100' is not a hex code (one or two hex digits)\n");
}

TEST_F(CliTest, ConvertsACodeColumnFromStandardInput) {
    const Outcome r = run({"ir2urc", "--dec", "--file", table(fullTable())}, "31\r\n$1F\n300\n\t255\n 0x1F \n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1F\t31\t200\n1F\t31\t200\nFF\t255\t168\n1F\t31\t200\n");
    EXPECT_EQ(r.err, "irurc-cli: line 3: IR code '300' is outside 0-255\n");

    const Outcome back = run({"urc2ir", "--file", table(fullTable())}, "200\n0\n");
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, "1F\t31\t200\n57\t87\t0\n");
}

// A block copied from a manual: the heading names the columns, each row
// keeps its name and notes, and the rows that do not convert say why.
TEST_F(CliTest, ConvertsNamedRowsKeepingTheirNames) {
    const std::string file = table(CodeTextsTable);
    const std::string notHex = "is not a hex code (one or two hex digits)";
    const std::string errors = "irurc-cli: line 5: IR code 'zz' " + notHex + "\n" +
                               "irurc-cli: line 6: IR code '02' has no pair in " + file + "\n" +
                               "irurc-cli: line 7: no code in column 2\n";
    const Outcome r = run({"ir2urc", "--file", file}, NamedRows);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, NamedRowsWritten);
    EXPECT_EQ(r.err, errors);

    const Outcome csv = run({"ir2urc", "--csv", "--file", file}, NamedRows);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.out, NamedRowsCsv);
    EXPECT_EQ(csv.err, errors);

    // from a file, the codes' column chosen: the notes read as codes now,
    // and the first row, over no codes, is no heading
    std::ofstream(folder_ / "list.txt", std::ios::binary) << NamedRows;
    const Outcome third = run({"ir2urc", "--column", "3", "--input", shown(folder_ / "list.txt"), "--file", file});
    EXPECT_EQ(third.status, 1);
    EXPECT_EQ(third.out.substr(0, third.out.find('\n') + 1), "Command\tCode\tNote\t\t\n");
    EXPECT_NE(third.err.find("line 2: IR code 'main' " + notHex), std::string::npos) << third.err;
}

// A heading alone, CSV in, semicolons, codes in the first column.
TEST_F(CliTest, ReadsRowsAsSpreadsheetsWriteThem) {
    const std::string file = table(fullTable());
    const Outcome semicolons = run({"ir2urc", "--file", file}, "1F;Power;on\n0x20;\"Vol \"\"+\"\"\";\n");
    EXPECT_EQ(semicolons.status, 0) << semicolons.err;
    EXPECT_EQ(semicolons.out, "Power\ton\t1F\t31\t200\nVol \"+\"\t\t20\t32\t" + std::string("201") + "\n");
    const Outcome csv = run({"urc2ir", "--csv", "--file", file}, "\"Power, main\",200\n");
    EXPECT_EQ(csv.out, "Column 1,IR / Hex,IR / Dec,URC / Dec,Reason\n\"Power, main\",1F,31,200,\n");
}

// The same list trickled through a pipe reads as sent at once: the layout
// waits for the first rows, not for a pause.
TEST_F(CliTest, ATrickledPipeReadsAsOneSentAtOnce) {
    const std::string file = table(CodeTextsTable);
    const std::string lircd = "# a remote\nbegin remote\n  name tv\n  bits 16\n  flags SPACE_ENC|CONST_LENGTH\n"
                              "  header 9000 4500\n  one 560 1690\n  zero 560 560\n  ptrail 560\n"
                              "  pre_data_bits 16\n  pre_data 0x20DF\n  gap 108000\n"
                              "  begin codes\n    KEY_POWER 0x10EF\n    KEY_MUTE 0x906F\n  end codes\nend remote\n";
    for (const std::string& list : {std::string("Name,Code\r\nPower,1F\r\nMute,0a\r\nSleep,07\r\n"), NamedRows,
                                    std::string("Code\n1F\n0A\n"), lircd}) {
        for (const bool csv : {false, true}) {
            std::vector<std::string> args{"ir2urc", "--file", file};
            if (csv) args.emplace_back("--csv");
            const Outcome once = run(args, list);
            const Outcome slow = trickled(args, list);
            EXPECT_EQ(slow.status, once.status) << list;
            EXPECT_EQ(slow.out, once.out) << list;
            EXPECT_EQ(slow.err, once.err) << list;
        }
    }
    EXPECT_EQ(trickled({"ir2urc", "--file", file}, "Name,Code\r\nPower,1F\r\nMute,0a\r\n").out,
              "Name\tIR / Hex\tIR / Dec\tURC / Dec\nPower\t1F\t31\t200\nMute\t0A\t10\t21\n");
}

// At a terminal, a person typing a code gets its answer before typing the
// next; a pipe that pauses after a row gets none yet.
TEST_F(CliTest, ATerminalIsAnsweredRowByRow) {
    const std::string file = table(CodeTextsTable);
    for (const bool terminal : {true, false}) {
        PipeInput pipe;
        std::istringstream unused;
        std::ostringstream out, err;
        std::vector<std::string> seen;  // what was out each time the reader waited
        pipe.waited = [&] { seen.push_back(out.str()); };
        std::thread person([&] {
            pipe.write("1F\n");
            pipe.untilWaiting();
            pipe.close("0A\n");
        });
        std::istream in(&pipe);
        const int status = irurc::cli::Run({"ir2urc", "--file", file}, {in, out, err, terminal});
        person.join();
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(out.str(), "1F\t31\t200\n0A\t10\t21\n");
        // the last wait is the one after the first row
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), terminal ? "1F\t31\t200\n" : "") << terminal;
    }
}

// Lists as files bring them (line ends, encodings, quotes): the rows the
// list window shows too.
class RowCaseCliTest : public CliTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowCaseCliTest, ConvertsEveryRow) {
    const Outcome r = run({"ir2urc", "--file", table(CodeTextsTable)}, GetParam().bytes);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    // names..., IR hex, IR dec, URC: as "names|IR hex"
    const auto shown = [](std::string line, std::size_t codes) {
        std::vector<std::string> fields;
        for (std::size_t at = 0;; ) {
            const std::size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        std::string row;
        for (std::size_t i = 0; i + codes < fields.size(); ++i) row += (row.empty() ? "" : "|") + fields[i];
        return row;
    };
    std::string heading;
    if (!GetParam().heading.empty()) {
        ASSERT_FALSE(lines.empty());
        heading = shown(lines.front(), 3);
        lines.erase(lines.begin());
    }
    EXPECT_EQ(heading, GetParam().heading);
    std::vector<std::string> rows;
    for (const std::string& line : lines) rows.push_back(shown(line, 2));
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(r.out.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lists, RowCaseCliTest, testing::ValuesIn(RowCases()),
                         [](const auto& info) { return info.param.name; });

// Names that a spreadsheet would run as formulas are written as text in
// CSV; numbers stay numbers, and the tab-separated rows are as they came.
TEST_F(CliTest, CsvHoldsNoFormulas) {
    const std::string file = table(CodeTextsTable);
    const std::string list = "=HYPERLINK(\"http://x\")\t1F\n@SUM(A1)\t0A\n-5\t07\n+Vol\t1F\n";
    const Outcome csv = run({"ir2urc", "--csv", "--file", file}, list);
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "Column 1,IR / Hex,IR / Dec,URC / Dec,Reason\n"
                       "\"'=HYPERLINK(\"\"http://x\"\")\",1F,31,200,\n"
                       "'@SUM(A1),0A,10,21,\n"
                       "-5,07,7,5,\n"
                       "'+Vol,1F,31,200,\n");
    const Outcome tabs = run({"ir2urc", "--file", file}, list);
    EXPECT_EQ(tabs.out.substr(0, tabs.out.find('\n')), "=HYPERLINK(\"http://x\")\t1F\t31\t200");
}

// Codes as the databases hold them, decoded: a Pronto frame and a 32-bit
// word made here from their fields, their commands converted by the table;
// the codes that give no URC code say why, in their rows and with their
// line on the error stream.
TEST_F(CliTest, DecodesCodesIntoUrcCodes) {
    const std::string file = table(CodeTextsTable);
    const auto frame = [](std::uint32_t command) {
        return irurc::frames::ProntoText(*irurc::frames::Encode({"NEC1", 4, std::nullopt, command, std::nullopt, ""}));
    };
    char word[16];
    std::snprintf(word, sizeof word, "0x%08X",
                  *irurc::frames::NecWord({"NEC1", 4, std::nullopt, 0x0A, std::nullopt, ""},
                                          irurc::frames::WordOrder::AsSent));
    const std::string codes = "Power: " + frame(0x1F) + "\nVol up " + word + "\n";
    const Outcome r = run({"decode", "--file", file}, codes);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream out(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0], "Name\tProtocol\tDevice\tSubdevice\tIR / Hex\tIR / Dec\tURC / Dec\tReason");
    EXPECT_TRUE(lines[1].starts_with("Power\tNEC1")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\t4\t\t1F\t31\t200\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Vol up\tNEC1")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("\t4\t\t0A\t10\t21\t")) << lines[2];

    // no pair, undecoded, malformed: each said, the others still decoded
    const std::string bad = codes + "Sleep " + frame(0x02) + "\nNoise 0000 006D 0002 0000 0010 0010 0010 0010\n" +
                            "Odd 0000 006D 0001\n";
    const Outcome worse = run({"decode", "--csv", "--file", file}, bad);
    EXPECT_EQ(worse.status, 1);
    EXPECT_NE(worse.out.find("Sleep,NEC1"), std::string::npos) << worse.out;
    EXPECT_NE(worse.out.find(",4,,02,2,,has no pair in " + file + "\n"), std::string::npos) << worse.out;
    EXPECT_NE(worse.out.find("\nNoise,,,,,,,\"standard input:4: "), std::string::npos) << worse.out;
    EXPECT_NE(worse.err.find("irurc-cli: standard input:3: Sleep: IR code 02 has no pair in " + file + "\n"),
              std::string::npos) << worse.err;
    EXPECT_NE(worse.err.find("irurc-cli: standard input:4: Noise: "), std::string::npos) << worse.err;
    EXPECT_NE(worse.err.find("irurc-cli: standard input:5: \"Odd 0000 006D 0001\" is neither"), std::string::npos)
        << worse.err;

    // ir2urc reads the same codes as its own
    const Outcome converted = run({"ir2urc", "--file", file}, codes);
    EXPECT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.out, "Name\tIR / Hex\tIR / Dec\tURC / Dec\nPower\t1F\t31\t200\nVol up\t0A\t10\t21\n");
    // and a frame in a list's code column as its command
    const Outcome list = run({"ir2urc", "--file", file}, "Key;Code;Note\nPower;" + frame(0x1F) + ";main\nMute;" + word + ";\n");
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "Key\tNote\tIR / Hex\tIR / Dec\tURC / Dec\nPower\tmain\t1F\t31\t200\nMute\t\t0A\t10\t21\n");
}

// Each format's file, decoded, and converted by ir2urc: the same codes in
// the same order; files one after another under one heading.
TEST_F(CliTest, Ir2urcConvertsWhatDecodeDecodes) {
    const std::string file = table(fullTable());
    const fs::path fixtures = IRURC_CODES_FIXTURES;
    std::size_t rows = 0;
    for (const char* name : {"pronto.txt", "remotes.lircd.conf", "signals.ir", "words.txt", "tool.csv"}) {
        const std::string input = shown(fixtures / name);
        const Outcome decoded = run({"decode", "--file", file, input});
        const Outcome converted = run({"ir2urc", "--file", file, "--input", input});
        EXPECT_EQ(decoded.status, 1) << name;  // each holds malformed codes
        EXPECT_EQ(converted.status, 1) << name;
        const auto fields = [](const std::string& line) {
            std::vector<std::string> cells;
            for (std::size_t at = 0;;) {
                const std::size_t tab = line.find('\t', at);
                cells.push_back(line.substr(at, tab - at));
                if (tab == std::string::npos) return cells;
                at = tab + 1;
            }
        };
        std::istringstream d(decoded.out), c(converted.out);
        std::string dl, cl;
        std::size_t lines = 0;
        while (std::getline(d, dl)) {
            ASSERT_TRUE(std::getline(c, cl)) << name;
            const std::vector<std::string> full = fields(dl), brief = fields(cl);
            ASSERT_EQ(full.size(), 8u) << dl;
            ASSERT_EQ(brief.size(), 4u) << cl;
            if (lines++ == 0) continue;  // the headings
            EXPECT_EQ(brief, (std::vector<std::string>{full[0], full[4], full[5], full[6]})) << name;
        }
        EXPECT_FALSE(std::getline(c, cl)) << name;
        EXPECT_GT(lines, 3u) << name;
        EXPECT_EQ(decoded.err, converted.err) << name;
        rows += lines - 1;
    }
    std::vector<std::string> all{"decode", "--file", file};
    for (const char* name : {"pronto.txt", "remotes.lircd.conf", "signals.ir", "words.txt", "tool.csv"}) {
        all.push_back(shown(fixtures / name));
    }
    const Outcome together = run(all);
    EXPECT_EQ(static_cast<std::size_t>(std::count(together.out.begin(), together.out.end(), '\n')), rows + 1);
    EXPECT_EQ(together.status, 1);
    // a file that is not there ends it with status 2, as for every command
    EXPECT_EQ(run({"decode", "--file", file, shown(folder_ / "absent")}).status, 2);
}

TEST_F(CliTest, NamesCodesWithoutAPair) {
    const std::string file = table("5>7\r\n6>300\r\n");
    const Outcome r = run({"urc2ir", "--file", file, "5", "4", "6"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "07\t7\t5\n");
    EXPECT_EQ(r.err, "irurc-cli: URC code '4' has no pair in " + file + "\n"
                     "irurc-cli: URC code '6' is paired with IR code 300, outside 0-255\n");
}

TEST_F(CliTest, ShowsTheTableAsAGrid) {
    const std::string file = table("7>0\r\n200>31\r\n");
    std::string expected = "IR    0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F\n";
    expected += "0x    7   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n";
    expected += "1x    .   .   .   .   .   .   .   .   .   .   .   .   .   .   . 200\n";
    for (const char* high : {"2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"}) {
        expected += std::string(high) + "x ";
        for (int i = 0; i < 16; ++i) expected += "   .";
        expected += "\n";
    }
    const Outcome r = run({"grid", "--file", file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);

    const Outcome byUrc = run({"grid", "--urc", "--file", file});
    EXPECT_NE(byUrc.out.find("\n0x   .  .  .  .  .  .  .  0  ."), std::string::npos) << byUrc.out;
    EXPECT_NE(byUrc.out.find("\nCx   .  .  .  .  .  .  .  . 31  ."), std::string::npos) << byUrc.out;
}

TEST_F(CliTest, RefusesAWrongCommandLine) {
    const std::string file = table(fullTable());
    const std::vector<std::vector<std::string>> wrong{
        {},
        {"frobnicate"},
        {"check", "--bogus"},
        {"", "check"},
        {"grid", "--dec", "--file", file},
        {"check", "--urc", "--file", file},
        {"check", "1F", "--file", file},
        {"ir2urc", "--hex", "--dec", "--file", file, "1F"},
        {"check", "--file", file, "--file", file},
        {"check", "--file"},
        {"check", "--file", ""},
        {"check", "--file="},
        {"ir2urc", "--dec=maybe", "--file", file, "31"},
        {"check", "--file", file, "--", "1F"},
    };
    for (const auto& args : wrong) {
        const Outcome r = run(args);
        std::string line;
        for (const auto& a : args) line += "'" + a + "' ";
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(r.err.rfind("irurc-cli: ", 0), 0U) << line << r.err;
    }
}

TEST_F(CliTest, ReadsTheCommandLineAsUsual) {
    const std::string file = table(fullTable());
    EXPECT_EQ(run({"urc2ir", "--file=" + file, "--", "200"}).out, "1F\t31\t200\n");
    EXPECT_EQ(run({"ir2urc", "--dec", "--file", file, "--", "31"}).out, "1F\t31\t200\n");
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, IRURC_VERSION "\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"grid", "--help"}}) {
        const Outcome help = run(args);
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Usage: irurc-cli"), std::string::npos);
    }
}

// A switch with "=false" is the other choice; everything after "--" is a
// code.
TEST_F(CliTest, SwitchesTakeFalseAndCodesFollowTheMark) {
    const std::string file = table(fullTable());
    const std::vector<std::pair<std::vector<std::string>, std::string>> lines{
        {{"ir2urc", "--dec=false", "1F"}, "1F\t31\t200\n"},
        {{"ir2urc", "--dec=true", "31"}, "1F\t31\t200\n"},
        {{"ir2urc", "--hex=false", "31"}, "1F\t31\t200\n"},
        {{"ir2urc", "--hex=true", "1F"}, "1F\t31\t200\n"},
        {{"urc2ir", "200", "--", "0"}, "1F\t31\t200\n57\t87\t0\n"},
        {{"ir2urc", "1F", "--", "0", "FF"}, "1F\t31\t200\n00\t0\t169\nFF\t255\t168\n"},
    };
    for (const auto& [args, expected] : lines) {
        std::vector<std::string> withFile = args;
        withFile.insert(withFile.begin() + 1, {"--file", file});
        const Outcome r = run(withFile);
        EXPECT_EQ(r.status, 0) << args[1] << r.err;
        EXPECT_EQ(r.out, expected) << args[1];
    }
    const Outcome r = run({"urc2ir", "--file", file, "--", "200", "--file"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1F\t31\t200\n");
    EXPECT_EQ(r.err, "irurc-cli: URC code '--file' is not a number\n");
}

// An argument that no command takes is named, quoted, even when it is empty.
TEST_F(CliTest, NamesTheArgumentNotExpected) {
    const std::string file = table(fullTable());
    const std::vector<std::pair<std::vector<std::string>, std::string>> lines{
        {{"--bogus"}, "argument was not expected: '--bogus'"},
        {{"frobnicate"}, "argument was not expected: 'frobnicate'"},
        {{"check", ""}, "argument was not expected: ''"},
        {{"", "check"}, "argument was not expected: ''"},
        {{"check", "--file", file, "x", "y"}, "arguments were not expected: 'x' 'y'"},
        {{"grid", "--file", file, "--", "1F"}, "argument was not expected: '1F'"},
    };
    for (const auto& [args, expected] : lines) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << expected;
        EXPECT_EQ(r.err, "irurc-cli: The following " + expected + "\nTry 'irurc-cli --help'.\n");
    }
}

// Standard input is the bytes it holds, on every system: a Ctrl-Z is no end
// of the input, and a CR at a line's end part of its end.
TEST_F(CliTest, ReadsStandardInputAsBytes) {
    const std::string file = table(fullTable());
    std::ofstream(folder_ / "in", std::ios::binary) << "200\r\n6\x1a\r\n0\r\n";
    ASSERT_NE(std::freopen(shown(folder_ / "in").c_str(), "r", stdin), nullptr);
    struct Closing {
        ~Closing() { std::fclose(stdin); }  // so that the file can go
    } closing;
    irurc::sys::FileBuffer input(irurc::sys::FileBuffer::Standard::Input);
    std::istream in(&input);
    std::ostringstream out, err;
    EXPECT_EQ(irurc::cli::Run({"urc2ir", "--file", file}, {in, out, err}), 1);
    EXPECT_EQ(out.str(), "1F\t31\t200\n57\t87\t0\n");
    EXPECT_EQ(err.str(), "irurc-cli: line 2: URC code '6\\x1A' is not a number\n");
}

// Lines of any length, junk and a quote never closed: each row is answered
// with its reason, whole.
TEST_F(CliTest, LongLinesAndJunkFromStandardInput) {
    const std::string file = table(fullTable());
    const std::string zeros(100000, '0');
    const std::string longName(10'000'000, 'n');
    const Outcome dec = run({"ir2urc", "--dec", "--file", file}, "zero\t" + zeros + "31\n" + longName + "\t1\n" +
                                                                     "\"never closed\t2\n\x01\xff\t\x80\n");
    EXPECT_EQ(dec.status, 1);
    EXPECT_EQ(dec.out, "zero\t1F\t31\t200\n" + longName + "\t01\t1\t170\n" +
                           "\"never closed\t02\t2\t171\n" + "\x01\xff\t\t\x80\t\n");
    EXPECT_EQ(dec.err, "irurc-cli: line 4: IR code '\\x80' is not a number\n");
}

}  // namespace
