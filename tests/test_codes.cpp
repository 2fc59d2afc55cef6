#include <gtest/gtest.h>

#include "temp_folder.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <future>
#include <stop_token>
#include <sstream>
#include <system_error>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "codes/code_table.hpp"
#include "codes/data_file.hpp"
#include "system/system.hpp"

namespace fs = std::filesystem;
using irurc::Code;
using irurc::CodeTable;

namespace {

using Pairs = std::vector<std::pair<Code, Code>>;  // (URC, IR), slot by slot

// Goes by size(), so unfilled slots are left out. Keeping slot order and repeated codes lets a
// comparison catch misplaced or doubled pairs as well as missing ones.
Pairs pairsOf(const CodeTable& table) {
    Pairs pairs;
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        pairs.emplace_back(table.urc(slot), table.ir(slot));
    }
    return pairs;
}

class DataFileTest : public TempFolderTest {
protected:
    fs::path write(const std::string& bytes, const std::string& name = "_urc.dat") {
        const fs::path path = folder_ / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out. Binary mode keeps CR, LF and Ctrl-Z exactly as
        // given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    Pairs load(const std::string& bytes) {
        CodeTable table;
        // A failed load is reported here without ending the test, so the caller still gets the
        // pairs to compare.
        EXPECT_EQ(irurc::ReadTableFile(write(bytes), table), std::error_code());
        return pairsOf(table);
    }
};

std::string identityTable(const char* lineEnd) {
    std::string text;
    for (int n = 0; n < 256; ++n) text += std::to_string(n) + ">" + std::to_string(n) + lineEnd;
    return text;
}

TEST_F(DataFileTest, FullTableAnswersEveryCodeBothWays) {
    CodeTable table;
    ASSERT_FALSE(irurc::ReadTableFile(write(identityTable("\r\n")), table));
    ASSERT_EQ(table.size(), 256U);
    for (Code v = 0; v <= 255; ++v) {
        EXPECT_EQ(table.IRtoURC(v), v);
        EXPECT_EQ(table.URCtoIR(v), v);
    }
    EXPECT_EQ(table.IRtoURC(256), std::nullopt);
    EXPECT_EQ(table.URCtoIR(-1), std::nullopt);
}

TEST_F(DataFileTest, LaterLineWinsForARepeatedCode) {
    CodeTable table;
    ASSERT_FALSE(irurc::ReadTableFile(write("1>7\r\n2>7\r\n2>8\r\n"), table));
    // IR 7 stands in slots 0 and 1, and the later one, URC 2, answers. URC 2 stands in slots 1 and
    // 2, and there IR 8 answers. With repeated codes the two directions therefore need not undo
    // each other: 7 gives 2, but 2 gives 8.
    EXPECT_EQ(table.IRtoURC(7), 2);
    EXPECT_EQ(table.URCtoIR(2), 8);
}

// A short table must not answer 0 for 0 from the slots it never filled.
TEST_F(DataFileTest, UnfilledSlotsMatchNothing) {
    CodeTable table;
    ASSERT_FALSE(irurc::ReadTableFile(write("5>0\r\n"), table));
    EXPECT_EQ(table.IRtoURC(0), 5);
    EXPECT_EQ(table.URCtoIR(0), std::nullopt);
    EXPECT_EQ(table.IRtoURC(1), std::nullopt);
}

// One line of the file, between "1>1" and "2>2": which pairs it adds.
struct LineCase {
    std::string name;
    std::string line;
    // Empty when the line must add nothing.
    Pairs pairs;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// DataFileTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LineRuleTest : public DataFileTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineRuleTest, AddsExactlyItsPair) {
    // The pairs around the tested line show that a refused line takes no slot and does not disturb
    // its neighbours.
    Pairs expected{{1, 1}};
    expected.insert(expected.end(), GetParam().pairs.begin(), GetParam().pairs.end());
    expected.emplace_back(2, 2);
    EXPECT_EQ(load("1>1\r\n" + GetParam().line + "\r\n2>2\r\n"), expected);
}

const std::string blanks(5000, ' ');
const std::string zeros(5000, '0');

// A line without ">" pairs its first character with the whole line: "12" gives 1 and 12, "0x1F"
// gives 0 and 31, while " 12" starts with a blank and gives nothing. Loading does not hold values
// to 0-255, only to 32 bits: "$FFFFFFFF" is -1, but decimal 2147483648 does not fit and the line
// is dropped. Blanks may come before a number, not after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRuleTest,
    testing::Values(
        LineCase{"plain", "12>34", {{12, 34}}},
        LineCase{"no_gt_pairs_first_char_with_line", "12", {{1, 12}}},
        LineCase{"no_gt_hex_line", "0x1F", {{0, 31}}},
        LineCase{"no_gt_blank_first", " 12", {}},
        LineCase{"gt_first", ">5", {}},
        LineCase{"gt_last", "5>", {}},
        LineCase{"empty", "", {}},
        LineCase{"blanks_before_numbers", " 7> 9", {{7, 9}}},
        LineCase{"blank_after_ir", "7>9 ", {}},
        LineCase{"blank_after_urc", "7 >9", {}},
        LineCase{"tab_before", "\t7>9", {}},
        LineCase{"two_gt", "1>2>3", {}},
        LineCase{"negative_urc", "-3>4", {{-3, 4}}},
        LineCase{"hex_both", "$10>$20", {{16, 32}}},
        LineCase{"limits", "-2147483648>$FFFFFFFF", {{INT32_MIN, -1}}},
        LineCase{"too_large", "2147483648>1", {}},
        LineCase{"inner_zeros_count", "1000000>$A000", {{1000000, 40960}}},
        LineCase{"double_zero_prefix", "00x5>1", {}},
        LineCase{"many_zeros_before_x", "0000000x5>1", {}},
        // Lines far longer than a pair is written, that are still pairs.
        LineCase{"many_blanks", blanks + "7>" + blanks + "9", {{7, 9}}},
        LineCase{"many_leading_zeros", zeros + "7>$" + zeros + "1F", {{7, 31}}},
        LineCase{"many_zeros_after_sign", "-" + zeros + "3>" + zeros, {{-3, 0}}},
        LineCase{"long_number", "1" + zeros + ">1", {}},
        LineCase{"long_junk", std::string(5000, 'x'), {}},
        LineCase{"blank_runs_inside", "7>" + blanks + "9" + blanks, {}}),
    [](const auto& info) { return info.param.name; });

struct EndCase {
    std::string name;
    std::string bytes;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class LineEndTest : public DataFileTest, public testing::WithParamInterface<EndCase> {};

TEST_P(LineEndTest, ReadsThreePairs) {
    EXPECT_EQ(load(GetParam().bytes), (Pairs{{1, 10}, {2, 20}, {3, 30}}));
}

// CR followed by LF is one line end, while LF followed by CR is two with an empty line between,
// which adds no pair. Ctrl-Z ends the data, so "4>40" is not loaded. The string literals are split
// after the escapes because a hex escape takes in every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEndTest,
    testing::Values(EndCase{"crlf", "1>10\r\n2>20\r\n3>30\r\n"},
                    EndCase{"cr", "1>10\r2>20\r3>30\r"},
                    EndCase{"lf", "1>10\n2>20\n3>30\n"},
                    EndCase{"mixed", "1>10\n2>20\r3>30\r\n"},
                    EndCase{"no_final_end", "1>10\r\n2>20\r\n3>30"},
                    EndCase{"blank_lines_between", "\r\n1>10\r\n\r\n\n2>20\n\r3>30"},
                    EndCase{"byte_order_mark", "\xEF\xBB\xBF" "1>10\r\n2>20\r\n3>30\r\n"},
                    EndCase{"ctrl_z_ends_data", "1>10\r\n2>20\r\n3>30\x1a\r\n4>40\r\n"},
                    EndCase{"ctrl_z_after_line_end", "1>10\r\n2>20\r\n3>30\r\n\x1a" "4>40"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataFileTest, ByteOrderMarkCountsOnlyAtTheStart) {
    // Past the start of the file the mark's bytes belong to the line, so its first number cannot
    // be read and the pair is dropped.
    EXPECT_EQ(load("1>10\r\n\xEF\xBB\xBF" "2>20\r\n"), (Pairs{{1, 10}}));
}

TEST_F(DataFileTest, FirstTwoHundredFiftySixPairsFillTheTable) {
    std::string text = "junk\r\n";
    // Slots are used up by pairs, not by lines: "junk" takes none, so the 256th pair is 255>1255
    // and the remaining 44 lines are ignored.
    for (int n = 0; n < 300; ++n) text += std::to_string(n) + ">" + std::to_string(n + 1000) + "\r\n";
    const Pairs pairs = load(text);
    ASSERT_EQ(pairs.size(), 256U);
    EXPECT_EQ(pairs.back(), std::make_pair(255, 1255));
}

// A 64 MiB line costs no memory to skip, and what follows it still loads; a
// 64 MiB run of blanks before a pair is still that pair.
TEST_F(DataFileTest, HugeLinesAreReadInPassing) {
    const std::size_t huge = std::size_t{64} << 20;
    EXPECT_EQ(load(std::string(huge, 'x') + "\r\n1>2\r\n"), (Pairs{{1, 2}}));
    EXPECT_EQ(load(std::string(huge, ' ') + "7>9\n1>2"), (Pairs{{7, 9}, {1, 2}}));
    // This line has no ">", so its first character would pair with the whole line; the whole is
    // far too large a number, and no pair comes of it.
    EXPECT_EQ(load("1>2\r" + std::string(huge, '5')), (Pairs{{1, 2}}));
}

// What is opened is what is tested, so nothing swapped in between can make
// the open wait; each reason is the system's own.
TEST_F(DataFileTest, OnlyARegularFileIsADataFile) {
    CodeTable table;
    const auto readsAs = [&](const fs::path& name) {
        table.add(1, 1);  // whatever it held goes
        const std::error_code error = irurc::ReadTableFile(name, table);
        EXPECT_EQ(table.size(), 0U) << name;
        // FileExist must agree with the load: true exactly when ReadTableFile gives no error.
        EXPECT_EQ(irurc::FileExist(name), !error) << name;
        return error;
    };
    EXPECT_EQ(readsAs(folder_ / "absent"), std::errc::no_such_file_or_directory);

    fs::create_directory(folder_ / "dir");
    EXPECT_EQ(readsAs(folder_ / "dir"), irurc::sys::FileError::NotRegular);

    // An empty file is still a regular file: it loads without error and gives a table with no
    // pairs.
    EXPECT_EQ(readsAs(write("")), std::error_code());

#ifndef _WIN32
    // The link points to itself, so resolving it never reaches a file.
    fs::create_symlink("loop", folder_ / "loop");
    EXPECT_EQ(readsAs(folder_ / "loop"), std::errc::too_many_symbolic_link_levels);

    // Opening a FIFO for reading in the usual way would wait for a writer.
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readsAs(fifo), irurc::sys::FileError::NotRegular);
    EXPECT_EQ(readsAs("/dev/null"), irurc::sys::FileError::NotRegular);
#else
    // Windows reserves these names for devices, whatever folder is current.
    EXPECT_EQ(readsAs("NUL"), irurc::sys::FileError::NotRegular);
    EXPECT_EQ(readsAs("CON"), irurc::sys::FileError::NotRegular);
#endif
}

#ifndef _WIN32
// A FIFO swapped in for the table between any two steps of the load: every
// load ends, as a table or as "not a regular file".
TEST_F(DataFileTest, AFifoSwappedInNeverBlocks) {
    const fs::path table = write("1>1\r\n");  // always there: each swap is a rename
    write("1>1\r\n", "regular");
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    // Written by this thread and read by the swapper, hence atomic.
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (int i = 0; !done; ++i) {
            // a hard link keeps each source for the next round
            fs::remove(folder_ / "next");
            // Even rounds link the regular file, odd ones the FIFO. Renaming a link onto another
            // link to the same file does nothing on POSIX, so taking turns is what makes each
            // rename a real swap.
            fs::create_hard_link(folder_ / (i % 2 ? "fifo" : "regular"), folder_ / "next");
            // Rename replaces the target in one step, so a load never finds the name missing; a
            // "no such file" error would count as a failure below.
            fs::rename(folder_ / "next", table);
        }
    });
    int loaded = 0, refused = 0;
    for (int i = 0; i < 2000; ++i) {
        // Each load runs in its own thread so that this one can stop waiting for it.
        auto load = std::async(std::launch::async, [&] {
            CodeTable t;
            return irurc::ReadTableFile(table, t);
        });
        // A future from std::async waits for its task when destroyed, so a stuck load must be
        // released before FAIL returns. Opening the FIFO for writing lets a blocked reader go on;
        // O_NONBLOCK makes that open fail, instead of waiting in turn, if no reader is there.
        if (load.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            // let it go, then fail
            const int writer = ::open((folder_ / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
            done = true;
            // A std::thread destroyed while still joinable ends the whole program, so the swapper
            // is joined on this path too.
            swapper.join();
            if (writer >= 0) ::close(writer);
            FAIL() << "a load waited for a writer";
        }
        const std::error_code error = load.get();
        if (error == irurc::sys::FileError::NotRegular) ++refused;
        else if (!error) ++loaded;
        else ADD_FAILURE() << error.message();
    }
    done = true;
    swapper.join();
    // Only the sum is checked, since how many loads meet the FIFO depends on timing.
    EXPECT_EQ(loaded + refused, 2000);
}

// A file that fails to read half-way is no table, and says why.
TEST_F(DataFileTest, AReadErrorIsNoTable) {
    CodeTable table;
    // On Linux this opens as a regular file, but reading it from offset 0 fails because no memory
    // is mapped there, so the error comes from the read and not from the open.
    EXPECT_EQ(irurc::ReadTableFile("/proc/self/mem", table), std::errc::io_error);
    EXPECT_EQ(table.size(), 0U);
}
#endif

// A stream that fails after some lines: loading stops with the failure
// instead of giving the pairs read so far.
TEST(DataReader, AFailingStreamThrows) {
    // Hands out two good lines on the first read and throws on the next. The get area points into
    // data_, so the text lives as long as the buffer does.
    class Failing : public std::streambuf {
        std::string data_ = "1>1\r\n2>2\r\n";
        bool served_ = false;
        int_type underflow() override {
            if (served_) throw std::system_error(EIO, std::generic_category(), "disk");
            served_ = true;
            setg(data_.data(), data_.data(), data_.data() + data_.size());
            return traits_type::to_int_type(data_[0]);
        }
    };
    // An istream's read functions catch what the buffer throws and set badbit, passing the
    // exception on only if badbit is in the exception mask. Both settings must end in a
    // system_error for an I/O error, so a swallowed exception may not pass for the end of the
    // data.
    for (const bool rethrows : {false, true}) {
        Failing buffer;
        std::istream in(&buffer);
        if (rethrows) in.exceptions(std::ios::badbit);
        CodeTable table;
        try {
            irurc::LoadTable(in, table);
            ADD_FAILURE() << "no failure";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code(), std::errc::io_error);
        }
    }
}

// Lines, line ends and the byte-order mark read the same however the reads
// cut the file.
TEST(DataReader, SmallReadsGiveTheSameLines) {
    // Six lines: "1>1" ended by CRLF, an empty one by CR, "2>2" by LF, a padded pair by CR, a run
    // of x by LF, and "4>4" cut off by Ctrl-Z. "5>5" lies beyond the end of the data.
    const std::string data = "\xEF\xBB\xBF" "1>1\r\n\r2>2\n" + std::string(300, ' ') + "3>$" +
                             std::string(200, '0') + "3\r" + std::string(100, 'x') + "\n4>4\x1a" "5>5";
    const auto linesOf = [&](std::size_t chunk) {
        std::istringstream in(data);
        irurc::DataReader reader(in, chunk);
        irurc::DataLine line;
        std::vector<std::tuple<std::string, bool, irurc::LineEnd, std::uint64_t>> lines;
        while (reader.next(line)) lines.emplace_back(line.text, line.overlong, line.end, line.length);
        return lines;
    };
    // Reading with the full buffer size gives the reference that the small reads must match.
    const auto whole = linesOf(irurc::DataReader::BufferBytes);
    ASSERT_EQ(whole.size(), 6U);
    // At one byte a read, every CRLF and the three bytes of the mark are split between reads; the
    // larger sizes move the cuts to other places.
    for (std::size_t chunk = 1; chunk <= 16; ++chunk) EXPECT_EQ(linesOf(chunk), whole) << chunk;
}

TEST(DataReader, NumbersLinesAndNamesTheirEnds) {
    std::istringstream in("1>1\r\n\r2>2\nx\x1a" "after");
    irurc::DataReader reader(in);
    irurc::DataLine line;
    std::vector<std::tuple<std::uint64_t, std::string, irurc::LineEnd>> seen;
    while (reader.next(line)) seen.emplace_back(line.number, std::string(line.head), line.end);
    using E = irurc::LineEnd;
    EXPECT_EQ(seen, (decltype(seen){{1, "1>1", E::CRLF}, {2, "", E::CR}, {3, "2>2", E::LF},
                                    {4, "x", E::None}}));
    EXPECT_TRUE(reader.endedAtCtrlZ());
    EXPECT_TRUE(reader.textAfterCtrlZ());
    // The number is that of the line in which the Ctrl-Z stands, here the one holding "x".
    EXPECT_EQ(reader.ctrlZLine(), 4U);
}

}  // namespace

// Bytes handed out a few at a time, as a pipe gives them; asked again after
// its end is a fault (a terminal would wait for more).
class Trickle final : public irurc::ByteSource {
public:
    Trickle(std::string bytes, std::size_t most) : bytes_(std::move(bytes)), most_(most) {}
    std::size_t read(char* to, std::size_t most) override {
        if (ended_) ADD_FAILURE() << "asked again after the end";
        const std::size_t count = std::min({most, most_, bytes_.size() - pos_});
        bytes_.copy(to, count, pos_);
        pos_ += count;
        ended_ = count == 0;
        return count;
    }

private:
    std::string bytes_;
    std::size_t most_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

// Each source of the same bytes, read in chunks of `chunk`.
struct SourceKind {
    const char* name;
    std::size_t chunk;
};

void PrintTo(const SourceKind& k, std::ostream* os) { *os << k.name << "_" << k.chunk; }

class ByteSourceTest : public DataFileTest, public testing::WithParamInterface<SourceKind> {
protected:
    using Lines = std::vector<std::tuple<std::string, bool, irurc::LineEnd, std::uint64_t>>;

    static Lines linesOf(irurc::DataReader& reader) {
        irurc::DataLine line;
        Lines lines;
        while (reader.next(line)) lines.emplace_back(line.text, line.overlong, line.end, line.length);
        return lines;
    }
};

// The byte-order mark, line ends cut across reads and a Ctrl-Z read the same
// from every source, however few bytes each of its reads gives; a CR at the
// very end looks for an LF once.
TEST_P(ByteSourceTest, GivesTheLinesAStreamGives) {
    const std::string kind = GetParam().name;
    const std::size_t chunk = GetParam().chunk;
    for (const std::string& data : {"\xEF\xBB\xBF" "1>1\r\n\r2>2\n" + std::string(300, ' ') + "3>$" +
                                       std::string(200, '0') + "3\r" + std::string(100, 'x') + "\n4>4\x1a" "5>5",
                                   std::string("\xEF\xBB\xBF" "1>1\n2>2\r")}) {
        std::istringstream stream(data);
        irurc::DataReader whole(stream);
        const Lines expected = linesOf(whole);
        ASSERT_GE(expected.size(), 2U);
        const auto check = [&](irurc::ByteSource& source) {
            irurc::DataReader reader(source, chunk);
            EXPECT_EQ(linesOf(reader), expected);
            EXPECT_EQ(reader.textAfterCtrlZ(), whole.textAfterCtrlZ());
            EXPECT_EQ(reader.ctrlZLine(), whole.ctrlZLine());
        };
        if (kind == "bytes") {
            irurc::BytesSource source(data);
            check(source);
        } else if (kind == "trickle") {
            Trickle source(data, 2);  // the mark comes in two reads
            check(source);
        } else if (kind == "file") {
            std::error_code error;
            auto file = irurc::sys::File::OpenRegular(write(data), error);
            ASSERT_TRUE(file) << error.message();
            check(*file);
        } else {
            std::istringstream in(data);
            irurc::StreamSource source(in);
            check(source);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ByteSourceTest,
                         testing::Values(SourceKind{"bytes", 1}, SourceKind{"bytes", 4},
                                         SourceKind{"bytes", irurc::DataReader::BufferBytes},
                                         SourceKind{"trickle", 3}, SourceKind{"trickle", irurc::DataReader::BufferBytes},
                                         SourceKind{"file", 5}, SourceKind{"file", irurc::DataReader::BufferBytes},
                                         SourceKind{"stream", 7}),
                         [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.param.chunk); });

// A file gives its bytes as the system reads them, then 0 at the end and
// again after it; what is written after the file was opened is read too.
TEST_F(DataFileTest, AFileGivesItsBytesThenNothing) {
    const fs::path name = write("1>1\r\n2>2");
    std::error_code error;
    auto file = irurc::sys::File::OpenRegular(name, error);
    ASSERT_TRUE(file) << error.message();
    std::string got(16, '\0');
    EXPECT_EQ(file->read(got.data(), 3), 3U);
    EXPECT_EQ(irurc::sys::ReadFull(*file, got.data() + 3, 13), 5U);
    got.resize(8);
    EXPECT_EQ(got, "1>1\r\n2>2");
    EXPECT_EQ(file->read(got.data(), 8), 0U);
    EXPECT_EQ(file->read(got.data(), 8), 0U);
}

#ifndef _WIN32
// A file that opens but does not read fails with the system's reason, named
// after the file.
TEST(FileSource, AReadErrorNamesTheFile) {
    std::error_code error;
    auto file = irurc::sys::File::OpenRegular("/proc/self/mem", error);
    ASSERT_TRUE(file) << error.message();
    char byte = 0;
    try {
        file->read(&byte, 1);
        ADD_FAILURE() << "no failure";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::io_error);
        EXPECT_NE(std::string(failure.what()).find("/proc/self/mem"), std::string::npos) << failure.what();
    }
}
#endif

// A source that fails after some lines, or that is stopped after its first
// read: loading ends with the failure, not with the pairs read so far.
TEST(ByteSources, AFailureOrAStopPartWayEndsTheLoading) {
    class Failing final : public irurc::ByteSource {
    public:
        explicit Failing(std::stop_source* stop) : stop_(stop) {}
        std::size_t read(char* to, std::size_t most) override {
            if (served_ && !stop_) throw std::system_error(EIO, std::generic_category(), "disk");
            served_ = true;
            if (stop_) stop_->request_stop();
            return source_.read(to, std::min<std::size_t>(most, 10));
        }

    private:
        std::stop_source* stop_;
        bool served_ = false;
        irurc::BytesSource source_{"1>1\r\n2>2\r\n3>3\r\n"};
    };
    for (const bool stopped : {false, true}) {
        std::stop_source stop;
        Failing failing(stopped ? &stop : nullptr);
        irurc::StoppableSource stoppable(failing, stop.get_token());
        irurc::DataReader reader(stoppable, 10);
        CodeTable table;
        try {
            irurc::LoadTable(reader, table);
            ADD_FAILURE() << "no failure";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code(), stopped ? std::errc::operation_canceled : std::errc::io_error);
        }
    }
}
