// One reading of a table's file, and the identity that tells whether the
// file changed since: real files in a folder of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <string>
#include <variant>

#include "codes/table_reading.hpp"
#include "system/system.hpp"
#include "table_faults.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using irurc::Finding;

void write(const fs::path& file, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(file, std::ios::binary | std::ios::out | mode) << text;
}

class ReadingTest : public TempFolderTest {};

// Findings about single lines are kept up to the limit and counted beyond
// it; those about the whole table are all kept, after them.
TEST_F(ReadingTest, KeepsLineFindingsUpToTheLimitAndCountsTheRest) {
    const fs::path file = folder_ / "t.dat";
    std::string text;
    for (std::size_t i = 0; i < irurc::MostLineFindings + 5; ++i) text += "junk\n";
    write(file, text + "1>1\n1>2\n");
    const irurc::TableReading reading = irurc::ReadTable(file);
    ASSERT_FALSE(reading.error) << reading.error.message();
    EXPECT_EQ(reading.file, file);
    EXPECT_EQ(reading.table().size(), 2U);
    EXPECT_EQ(reading.summary.skipped, irurc::MostLineFindings + 5);
    EXPECT_EQ(reading.findingsNotShown, 5U);
    ASSERT_EQ(reading.findings.size(), irurc::MostLineFindings + 3);  // a duplicate, two sides without pairs
    EXPECT_TRUE(std::holds_alternative<Finding::Duplicate>(reading.findings[irurc::MostLineFindings].what));
    EXPECT_TRUE(std::holds_alternative<Finding::WithoutPair>(reading.findings.back().what));
    EXPECT_EQ(reading.findingCount(), irurc::MostLineFindings + 8);
    EXPECT_EQ(reading.identity, irurc::sys::IdentityOf(file));
}

TEST_F(ReadingTest, AFileThatDoesNotReadIsNoTable) {
    const irurc::TableReading missing = irurc::ReadTable(folder_ / "missing.dat");
    EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(missing.identity.exists);
    EXPECT_EQ(missing.table().size(), 0U);
    EXPECT_TRUE(missing.findings.empty());

    const irurc::TableReading folder = irurc::ReadTable(folder_);
    EXPECT_EQ(folder.error.message(), "not a regular file");
    EXPECT_TRUE(folder.identity.exists);
    EXPECT_FALSE(folder.identity.regular);
}

TEST_F(ReadingTest, AReadingStoppedEndsWithoutATable) {
    write(folder_ / "t.dat", fullTable());
    std::stop_source stop;
    stop.request_stop();
    const irurc::TableReading reading = irurc::ReadTable(folder_ / "t.dat", stop.get_token());
    EXPECT_EQ(reading.error, std::errc::operation_canceled);
    EXPECT_EQ(reading.table().size(), 0U);
}

// Bytes in memory read as the file would, and a stop set ends their reading
// the same way.
TEST(ReadingText, ReadsAsTheFileAndStopsTheSame) {
    const std::string text = fullTable() + "junk\r\n";
    std::stop_source go;
    const irurc::TableReading read = irurc::ReadTableText(text, "t.dat", {}, go.get_token());
    ASSERT_FALSE(read.error) << read.error.message();
    EXPECT_EQ(read.table().size(), 256U);
    EXPECT_EQ(read.summary.skipped, 1U);
    EXPECT_EQ(read.findingCount(), 1U);

    std::stop_source stop;
    stop.request_stop();
    const irurc::TableReading stopped = irurc::ReadTableText(text, "t.dat", {}, stop.get_token());
    EXPECT_EQ(stopped.error, std::errc::operation_canceled);
    EXPECT_EQ(stopped.table().size(), 0U);
    EXPECT_TRUE(stopped.findings.empty());
}

// What may become of a file, and whether its identity tells.
struct Change {
    std::string name;
    void (*make)(const fs::path& file);
    bool differs;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class IdentityTest : public TempFolderTest, public testing::WithParamInterface<Change> {};

TEST_P(IdentityTest, TellsAChangedFile) {
    const fs::path file = folder_ / "t.dat";
    write(file, fullTable());
    const irurc::sys::FileIdentity before = irurc::sys::IdentityOf(file);
    EXPECT_TRUE(before.exists);
    EXPECT_TRUE(before.regular);
    GetParam().make(file);
    EXPECT_EQ(irurc::sys::IdentityOf(file) != before, GetParam().differs);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, IdentityTest,
    testing::Values(
        Change{"untouched", [](const fs::path&) {}, false},
        Change{"read", [](const fs::path& file) { (void)irurc::ReadTable(file); }, false},
        Change{"appended_to", [](const fs::path& file) { write(file, "1>1\r\n", std::ios::app); }, true},
        Change{"renamed_over",
               [](const fs::path& file) {
                   write(fs::path(file) += ".new", fullTable());
                   fs::rename(fs::path(file) += ".new", file);
               },
               true},
        Change{"removed", [](const fs::path& file) { fs::remove(file); }, true},
        Change{"made_a_folder",
               [](const fs::path& file) {
                   fs::remove(file);
                   fs::create_directory(file);
               },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

// A file's bytes whole, read a block at a time, or refused past the limit.
struct BytesCase {
    std::string name;
    std::size_t size;
    std::uint64_t most;
    bool read;
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

class FileBytesTest : public TempFolderTest, public testing::WithParamInterface<BytesCase> {};

TEST_P(FileBytesTest, ReadsTheBytesWholeUpToTheLimit) {
    const fs::path file = folder_ / "t.dat";
    std::string text;
    for (std::size_t i = 0; text.size() < GetParam().size; ++i) text += std::to_string(i % 256) + ">1\r\n";
    text.resize(GetParam().size);
    write(file, text);
    const irurc::FileBytes read = irurc::ReadFileBytes(file, GetParam().most);
    if (GetParam().read) {
        ASSERT_FALSE(read.error) << read.error.message();
        EXPECT_EQ(read.bytes, text);
    } else {
        EXPECT_EQ(read.error, std::errc::file_too_large);
        EXPECT_TRUE(read.bytes.empty());
    }
    EXPECT_EQ(read.identity, irurc::sys::IdentityOf(file));
}

constexpr std::size_t MiB = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Sizes, FileBytesTest,
    testing::Values(BytesCase{"empty", 0, 100, true}, BytesCase{"small", 17, 100, true},
                    BytesCase{"at_the_limit", 100, 100, true}, BytesCase{"one_past_the_limit", 101, 100, false},
                    BytesCase{"no_limit", 17, UINT64_MAX, true},
                    BytesCase{"several_blocks", 3 * MiB + 5, 4 * MiB, true},
                    BytesCase{"a_block_at_the_limit", 2 * MiB, 2 * MiB, true},
                    BytesCase{"a_block_past_the_limit", 2 * MiB + 1, 2 * MiB, false}),
    [](const testing::TestParamInfo<BytesCase>& info) { return info.param.name; });

}  // namespace
