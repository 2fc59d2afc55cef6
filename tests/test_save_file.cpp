// Saving a table file: what stands at the name decides what is written, the
// file keeps what it was, and a save that fails leaves everything as it was.
// Tests that need a file system of their own run under small_fs.sh or
// read_only.sh, those on a file system that takes no sync of a folder with
// refuse_folder_sync preloaded, and each skips without.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <chrono>
#include <iterator>
#include <latch>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kept_file.hpp"
#include "system/save_file.hpp"
#include "temp_folder.hpp"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#endif

namespace {

namespace fs = std::filesystem;
using irurc::sys::FileError;
using irurc::sys::FileIdentity;
using irurc::sys::IdentityOf;
using irurc::sys::Saved;
using irurc::sys::SaveFile;
using irurc::sys::SaveMode;

const std::string Old = "7>0\r\n200>31\r\n";
const std::string New = "7>0\r\n201>31\r\n5>9\r\n";
const std::string Other = "1>1\n";
const std::string OldChanged = "7>1\r\n200>31\r\n";  // as long as Old

void put(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.flush()) << file;
}

std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string linesOf(int count, int step) {
    std::string table;
    for (int n = 0; n < count; ++n) table += std::to_string(n % 256) + ">" + std::to_string(n * step % 256) + "\r\n";
    return table;
}

// One entry of a folder as a test sees it: its kind, which file it is (for
// a regular file) and what it holds or where it leads.
struct Entry {
    fs::file_type type;
    std::uint64_t file = 0;
    std::string holds;
    bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> entries(const fs::path& folder) {
    std::map<std::string, Entry> found;
    for (const auto& item : fs::directory_iterator(folder)) {
        Entry entry{item.symlink_status().type(), 0, {}};
        if (entry.type == fs::file_type::regular) {
            entry.file = IdentityOf(item.path()).file;
            entry.holds = text(item.path());
        } else if (entry.type == fs::file_type::symlink) {
            entry.holds = fs::read_symlink(item.path()).string();
        }
        found.emplace(item.path().filename().string(), entry);
    }
    return found;
}

// What stands at the name when the table, read from table.dat, is saved.
// Rewritten: the table itself, written since by another program; Touched:
// the same, as long as it was and its time of writing put back, so that
// only its time of change tells.
enum class Kind {
    Table, LinkToTable, HardLink, LinkToOther, RenamedOver, Rewritten, Touched, Fifo, Folder, Missing, LinkLoop,
    Dangling
};

struct Case {
    std::string name;
    Kind kind;
    SaveMode mode;
    std::error_code error;
    std::string written;  // the entry that holds the new bytes afterwards
    // saved to once already, and the file as that save gave it expected
    bool afterOurSave = false;
    // on a file system that takes no sync of a folder (refuse_folder_sync)
    bool folderSyncRefused = false;
};

// a row by its name in the test's name, rather than by its bytes
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::error_code Loop = std::make_error_code(std::errc::too_many_symbolic_link_levels);
const std::error_code NotTheTable = FileError::NotTheTable;
const std::error_code NotRegular = FileError::NotRegular;
constexpr auto Same = SaveMode::SameFile;
constexpr auto As = SaveMode::SaveAs;
constexpr auto Over = SaveMode::OverName;

const Case Cases[] = {
    {"Table_SameFile", Kind::Table, Same, {}, "table.dat"},
    {"Table_SaveAs", Kind::Table, As, {}, "table.dat"},
    {"Table_OverName", Kind::Table, Over, {}, "table.dat"},
    {"RenamedOver_SameFile", Kind::RenamedOver, Same, NotTheTable, ""},
    {"RenamedOver_SaveAs", Kind::RenamedOver, As, {}, "table.dat"},
    {"RenamedOver_OverName", Kind::RenamedOver, Over, {}, "table.dat"},
    {"Rewritten_SameFile", Kind::Rewritten, Same, NotTheTable, ""},
    {"Rewritten_SaveAs", Kind::Rewritten, As, {}, "table.dat"},
    {"Rewritten_OverName", Kind::Rewritten, Over, {}, "table.dat"},
    {"Table_SameFile_AfterOurSave", Kind::Table, Same, {}, "table.dat", true},
    {"Folder_SameFile", Kind::Folder, Same, NotTheTable, ""},
    {"Folder_SaveAs", Kind::Folder, As, NotRegular, ""},
    {"Folder_OverName", Kind::Folder, Over, NotRegular, ""},
    {"Missing_SameFile", Kind::Missing, Same, NotTheTable, ""},
    {"Missing_SaveAs", Kind::Missing, As, {}, "name.dat"},
    {"Missing_OverName", Kind::Missing, Over, {}, "name.dat"},
    {"HardLink_SameFile", Kind::HardLink, Same, {}, "name.dat"},
    {"HardLink_SaveAs", Kind::HardLink, As, {}, "name.dat"},
    {"HardLink_OverName", Kind::HardLink, Over, {}, "name.dat"},
    {"HardLink_SameFile_AfterOurSave", Kind::HardLink, Same, {}, "name.dat", true},
#ifndef _WIN32
    {"LinkToTable_SameFile", Kind::LinkToTable, Same, {}, "table.dat"},
    {"LinkToTable_SaveAs", Kind::LinkToTable, As, {}, "table.dat"},
    {"LinkToTable_OverName", Kind::LinkToTable, Over, {}, "name.dat"},
    {"Touched_SameFile", Kind::Touched, Same, NotTheTable, ""},
    {"Touched_SaveAs", Kind::Touched, As, {}, "table.dat"},
    {"LinkToOther_SameFile", Kind::LinkToOther, Same, NotTheTable, ""},
    {"LinkToOther_SaveAs", Kind::LinkToOther, As, {}, "other.dat"},
    {"LinkToOther_OverName", Kind::LinkToOther, Over, {}, "name.dat"},
    {"Fifo_SameFile", Kind::Fifo, Same, NotTheTable, ""},
    {"Fifo_SaveAs", Kind::Fifo, As, NotRegular, ""},
    {"Fifo_OverName", Kind::Fifo, Over, {}, "name.dat"},
    {"LinkLoop_SameFile", Kind::LinkLoop, Same, NotTheTable, ""},
    {"LinkLoop_SaveAs", Kind::LinkLoop, As, Loop, ""},
    {"LinkLoop_OverName", Kind::LinkLoop, Over, {}, "name.dat"},
    {"Dangling_SameFile", Kind::Dangling, Same, NotTheTable, ""},
    {"Dangling_SaveAs", Kind::Dangling, As, {}, "gone.dat"},
    {"Dangling_OverName", Kind::Dangling, Over, {}, "name.dat"},
    {"Table_SameFile_AfterOurSave_FolderSyncRefused", Kind::Table, Same, {}, "table.dat", true, true},
    {"HardLink_SameFile_AfterOurSave_FolderSyncRefused", Kind::HardLink, Same, {}, "name.dat", true, true},
    {"Missing_SaveAs_FolderSyncRefused", Kind::Missing, As, {}, "name.dat", false, true},
    {"LinkToOther_OverName_FolderSyncRefused", Kind::LinkToOther, Over, {}, "name.dat", false, true},
#endif
};

class SaveKinds : public TempFolderTest, public testing::WithParamInterface<Case> {};

// Every entry but the one written (and, followed, the other names of its
// file) stays as it was, a link stays a link where links are followed, a
// hard-linked file stays one file, and nothing is left beside. What a save
// gives is what the next one expects.
TEST_P(SaveKinds, WritesWhatTheNameStandsFor) {
    const Case& c = GetParam();
    if (c.folderSyncRefused) {
        if (!std::getenv("IRURC_FOLDER_SYNC_REFUSED")) GTEST_SKIP() << "runs with refuse_folder_sync preloaded";
#ifndef _WIN32
        const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        const int synced = ::fsync(folder);
        const int reason = errno;
        ::close(folder);
        ASSERT_TRUE(synced != 0 && reason == EINVAL) << "a folder's sync is not refused";
#endif
    }
    const fs::path table = folder_ / "table.dat";
    fs::path name = folder_ / "name.dat";
    put(table, Old);
    put(folder_ / "other.dat", Other);
    FileIdentity read = IdentityOf(table);
    switch (c.kind) {
        case Kind::Table: name = table; break;
        case Kind::RenamedOver:
            name = table;
            put(folder_ / "new.dat", Other);
            fs::rename(folder_ / "new.dat", table);
            break;
        case Kind::Rewritten:
            name = table;
            put(table, Other);
            ASSERT_EQ(IdentityOf(table).file, read.file);
            break;
        case Kind::Touched:
            name = table;
#ifndef _WIN32
            // again until the system's clock for changes has moved on
            do {
                put(table, OldChanged);
                const struct timespec times[2] = {{0, UTIME_OMIT},
                                                  {static_cast<time_t>(read.written / 1'000'000'000),
                                                   static_cast<long>(read.written % 1'000'000'000)}};
                ASSERT_EQ(::utimensat(AT_FDCWD, table.c_str(), times, 0), 0);
            } while (IdentityOf(table).changed == read.changed);
            ASSERT_EQ(IdentityOf(table).written, read.written);
            ASSERT_EQ(IdentityOf(table).size, read.size);
#endif
            break;
        case Kind::Folder: fs::create_directory(name); break;
        case Kind::Missing: break;
        case Kind::LinkToTable: fs::create_symlink("table.dat", name); break;  // relative to its folder
        case Kind::HardLink:
            fs::create_hard_link(table, name);
            read = IdentityOf(table);  // read once it has its second name
            break;
        case Kind::LinkToOther: fs::create_symlink(folder_ / "other.dat", name); break;
        case Kind::LinkLoop:
            fs::create_symlink("loop.dat", name);
            fs::create_symlink("name.dat", folder_ / "loop.dat");
            break;
        case Kind::Dangling: fs::create_symlink("gone.dat", name); break;
        case Kind::Fifo:
#ifndef _WIN32
            ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
#endif
            break;
    }
    if (c.afterOurSave) {
        const Saved first = SaveFile(name, Other, c.mode, read);
        ASSERT_TRUE(first.ok()) << first.error.message();
        read = first.identity;
    }
    const auto before = entries(folder_);

    const Saved result = SaveFile(name, New, c.mode, read);

    EXPECT_EQ(result.error, c.error) << result.error.message();
    EXPECT_EQ(result.blame, Saved::Blame::File);
    const auto after = entries(folder_);
    if (c.error) {
        EXPECT_EQ(after, before);
        return;
    }
    const fs::path written = folder_ / c.written;
    EXPECT_EQ(result.written, written);
    EXPECT_EQ(result.identity, IdentityOf(written));
    const auto was = before.find(c.written);
    const bool inPlace = was != before.end() && was->second.type == fs::file_type::regular &&
                         fs::hard_link_count(written) > 1;
    std::map<std::string, Entry> expected = before;
    for (auto& [leaf, entry] : expected) {
        const bool sameFile = was != before.end() && entry.type == fs::file_type::regular &&
                              entry.file == was->second.file && c.mode != Over;
        if (leaf == c.written || sameFile) {
            entry.type = fs::file_type::regular;
            entry.holds = New;
            if (!inPlace) entry.file = after.count(leaf) ? after.at(leaf).file : 0;
        }
    }
    if (was == before.end()) expected[c.written] = {fs::file_type::regular, IdentityOf(written).file, New};
    EXPECT_EQ(after, expected);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveKinds, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class SaveFileTest : public TempFolderTest {};

// A file held as a running save holds it: locked, or on Windows open and
// shared with nobody who would delete it.
class Held {
public:
#ifdef _WIN32
    explicit Held(const fs::path& file)
        : handle_(::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
    }
    ~Held() { ::CloseHandle(handle_); }

private:
    HANDLE handle_;
#else
    explicit Held(const fs::path& file) : descriptor_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    }
    ~Held() { ::close(descriptor_); }

private:
    int descriptor_;
#endif
};

enum class Beside { NewFile, Kept, KeptOfAlias, KeptOfOther };
enum class Then { Nothing, PutBack, Remove };

struct Left {
    std::string name;
    Beside beside;
    std::string table;  // what the table holds when it is read
    bool held = false;  // by a save still running
    Then then = Then::Nothing;
    bool reported = false;
    bool stays = false;  // the file beside, once found (and put back or removed)
    std::string after;   // the table then
};

void PrintTo(const Left& l, std::ostream* out) { *out << l.name; }

// Old and New, line by line: what a write in place cut off leaves.
const std::string Mixed = "7>0\r\n201>31\r\n";

class SaveLeftovers : public TempFolderTest, public testing::WithParamInterface<Left> {};

// A table read beside what a save cut off left: a new file no save holds
// goes; the old bytes of a write in place go too when the table holds them
// or the new bytes whole, and are given back otherwise, to be put back or
// removed; anything a running save holds, or another table's, is left
// alone. The table's other name stays the same file throughout.
TEST_P(SaveLeftovers, AreFoundKeptPutBackOrRemoved) {
    const Left& l = GetParam();
    const fs::path table = folder_ / "table.dat";
    const fs::path alias = folder_ / "alias.dat";
    const fs::path other = folder_ / "other.dat";
    put(table, l.table);
    fs::create_hard_link(table, alias);
    put(other, Other);
    fs::path beside;
    switch (l.beside) {
        case Beside::NewFile: beside = folder_ / ".table.dat.irurc-q7Zx3kLm"; break;
        case Beside::Kept: beside = folder_ / keptName(table, Old, New); break;
        case Beside::KeptOfAlias: beside = folder_ / keptName(alias, Old, New); break;
        case Beside::KeptOfOther: beside = folder_ / keptName(other, Old, New); break;
    }
    put(beside, l.beside == Beside::NewFile ? New : Old);
    const auto before = entries(folder_);
    std::vector<irurc::sys::Leftover> found;
    {
        std::optional<Held> held;
        if (l.held) held.emplace(beside);
        found = irurc::sys::FindLeftovers(table);
    }

    ASSERT_EQ(found.size(), l.reported ? 1U : 0U);
    if (l.reported) {
        EXPECT_EQ(found.front().kept, beside);
        EXPECT_EQ(entries(folder_), before);  // nothing goes until asked
        const std::error_code failed = l.then == Then::PutBack  ? irurc::sys::PutBack(found.front()).error
                                       : l.then == Then::Remove ? irurc::sys::RemoveLeftover(found.front())
                                                                : std::error_code();
        EXPECT_FALSE(failed) << failed.message();
    }
    EXPECT_EQ(fs::exists(beside), l.stays);
    EXPECT_EQ(text(table), l.after);
    EXPECT_EQ(IdentityOf(alias).file, IdentityOf(table).file);
    EXPECT_EQ(text(other), Other);
    EXPECT_EQ(entries(folder_).size(), l.stays ? 4U : 3U);
}

const Left Leftovers[] = {
    {"NewFile", Beside::NewFile, Old, false, Then::Nothing, false, false, Old},
    {"NewFile_Held", Beside::NewFile, Old, true, Then::Nothing, false, true, Old},
    {"Kept_TableOld", Beside::Kept, Old, false, Then::Nothing, false, false, Old},
    {"Kept_TableNew", Beside::Kept, New, false, Then::Nothing, false, false, New},
    {"Kept_TableMixed_PutBack", Beside::Kept, Mixed, false, Then::PutBack, true, false, Old},
    {"Kept_TableMixed_Removed", Beside::Kept, Mixed, false, Then::Remove, true, false, Mixed},
    {"Kept_TableMixed_Held", Beside::Kept, Mixed, true, Then::Nothing, false, true, Mixed},
    {"KeptOfAlias_TableMixed_PutBack", Beside::KeptOfAlias, Mixed, false, Then::PutBack, true, false, Old},
    {"KeptOfOther_TableMixed", Beside::KeptOfOther, Mixed, false, Then::Nothing, false, true, Mixed},
};

INSTANTIATE_TEST_SUITE_P(Beside, SaveLeftovers, testing::ValuesIn(Leftovers),
                         [](const testing::TestParamInfo<Left>& info) { return info.param.name; });

// A whole save after one cut off: the new files no save holds go, and so do
// the old bytes our saves kept of the table (under its name or another of
// its names), which it no longer holds: the next reading finds nothing to
// ask about. What a save still holds stays.
TEST_F(SaveFileTest, RetiresWhatEarlierSavesLeft) {
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place" : "new file");
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        const fs::path table = folder_ / "table.dat";
        const fs::path alias = folder_ / "alias.dat";
        put(table, Mixed);
        if (hardLinked) fs::create_hard_link(table, alias);
        const fs::path stray = folder_ / ".table.dat.irurc-q7Zx3kLm";
        const fs::path held = folder_ / ".table.dat.irurc-Hq2Wn8Ps";
        const fs::path kept = folder_ / keptName(table, Old, New);
        const fs::path keptOfAlias = folder_ / keptName(hardLinked ? alias : table, Old, New, "Zz9Yy8Xx");
        const fs::path keptHeld = folder_ / keptName(table, Old, New, "Hh7Gg6Ff");
        for (const fs::path& file : {stray, held, kept, keptOfAlias, keptHeld}) put(file, Old);
        std::optional<Held> holding(held), holdingKept(keptHeld);

        const Saved result = SaveFile(table, Other, SaveMode::SameFile, IdentityOf(table));

        ASSERT_TRUE(result.ok()) << result.error.message();
        EXPECT_EQ(text(table), Other);
        EXPECT_FALSE(fs::exists(stray));
        EXPECT_FALSE(fs::exists(kept));
        EXPECT_FALSE(fs::exists(keptOfAlias));
        EXPECT_TRUE(fs::exists(held));
        EXPECT_TRUE(fs::exists(keptHeld));
        holdingKept.reset();
        EXPECT_TRUE(irurc::sys::FindLeftovers(table).empty());
        EXPECT_EQ(text(table), Other);
    }
}

// What a kept file beside the table is, when the table holds a mix of its
// old and new bytes.
enum class Planted {
    Ours, OfAnotherUser, WritableByOthers, SymbolicLink, HardLinked, NotWhatItsNameSays, OfAnotherFile,
    TableOfAnotherUser, Oversized, TableLongerThanBoth
};

struct Trust {
    std::string name;
    Planted planted;
    bool offered;  // given back by the reading
    bool goes;     // with a whole save of the table after the reading
};

void PrintTo(const Trust& t, std::ostream* out) { *out << t.name; }

#ifndef _WIN32
// Runs `script` (sh, with `arguments`) as the user nobody; false where that
// cannot be (not root, no setpriv).
bool asNobodyRun(const std::string& script, const std::vector<std::string>& arguments) {
    if (::geteuid() != 0) return false;
    std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups sh -c '" + script + "' sh";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    return std::system(command.c_str()) == 0;
}
#endif

class KeptTrust : public TempFolderTest, public testing::WithParamInterface<Trust> {};

// In a folder others may write (sticky, as /tmp), a kept file is given back
// only when a save of ours could have made it; anything else is never
// given back, and neither that reading nor a save removes it. Planted by
// another user, it may hold anything and be named to fit.
TEST_P(KeptTrust, OnlyWhatOurSaveMadeIsGivenBack) {
    const Trust& t = GetParam();
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path table = shared / "table.dat";
    const fs::path elsewhere = folder_ / "old.dat";
    put(table, t.planted == Planted::TableLongerThanBoth ? Mixed + "9>9\r\n9>9\r\n9>9\r\n" : Mixed);
    put(elsewhere, Old);
    fs::path kept = shared / keptName(table, Old, New);
    switch (t.planted) {
        case Planted::Ours:
        case Planted::TableLongerThanBoth: put(kept, Old); break;
        case Planted::NotWhatItsNameSays: put(kept, Other); break;
        case Planted::Oversized:
            put(kept, Old);
            fs::resize_file(kept, irurc::sys::MostKeptBytes + 1);  // sparse
            break;
        case Planted::HardLinked: fs::create_hard_link(elsewhere, kept); break;
        case Planted::OfAnotherFile: {
            // the table's name, another file's number
            std::ostringstream number, others;
            number << "kept-" << std::hex << IdentityOf(table).file << '-';
            others << "kept-" << std::hex << IdentityOf(elsewhere).file << '-';
            std::string name = kept.filename().string();
            name.replace(name.find(number.str()), number.str().size(), others.str());
            kept = shared / name;
            put(kept, Old);
            break;
        }
#ifndef _WIN32
        case Planted::OfAnotherUser:
            if (!asNobodyRun("printf %s \"$1\" > \"$2\"", {Old, kept.string()})) GTEST_SKIP() << "needs root and setpriv";
            break;
        case Planted::WritableByOthers:
            put(kept, Old);
            fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                                      fs::perms::others_write);
            break;
        case Planted::SymbolicLink: fs::create_symlink(elsewhere, kept); break;
        case Planted::TableOfAnotherUser:
            if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the table away";
            ASSERT_EQ(::chown(table.c_str(), 65534, 65534), 0);
            put(kept, Old);
            break;
#else
        default: GTEST_SKIP() << "no such file here";
#endif
    }
    const auto before = entries(shared);

    const std::vector<irurc::sys::Leftover> found = irurc::sys::FindLeftovers(table);

    ASSERT_EQ(found.size(), t.offered ? 1U : 0U);
    EXPECT_EQ(entries(shared), before);
    if (t.offered) {
        EXPECT_EQ(found.front().kept, kept);
    }
    const Saved saved = SaveFile(table, Other, SaveMode::SameFile, IdentityOf(table));
    ASSERT_TRUE(saved.ok()) << saved.error.message();
    EXPECT_EQ(fs::exists(fs::symlink_status(kept)), !t.goes);
    if (!t.goes) {
        const std::string leaf = kept.filename().string();
        EXPECT_EQ(entries(shared).at(leaf), before.at(leaf));
    }
    EXPECT_EQ(text(elsewhere), Old);
}

const Trust Trusts[] = {
    {"Ours", Planted::Ours, true, true},
    {"OfAnotherUser", Planted::OfAnotherUser, false, false},
    {"WritableByOthers", Planted::WritableByOthers, false, false},
    {"SymbolicLink", Planted::SymbolicLink, false, false},
    {"HardLinked", Planted::HardLinked, false, false},
    {"NotWhatItsNameSays", Planted::NotWhatItsNameSays, false, false},
    {"OfAnotherFile", Planted::OfAnotherFile, false, true},
    {"TableOfAnotherUser", Planted::TableOfAnotherUser, false, true},
    {"Oversized", Planted::Oversized, false, false},
    {"TableLongerThanBoth", Planted::TableLongerThanBoth, false, true},
};

INSTANTIATE_TEST_SUITE_P(Planted, KeptTrust, testing::ValuesIn(Trusts),
                         [](const testing::TestParamInfo<Trust>& info) { return info.param.name; });

// However many kept files there are (ours, and, where it can be, as many
// planted by another user), a reading gives back one, the last kept; kept
// as it is, ours go, and the next reading gives back none. Planted ones stay.
TEST_F(SaveFileTest, ManyKeptFilesGiveOneQuestion) {
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path table = shared / "table.dat";
    put(table, Mixed);
    constexpr int Count = 100;
    const auto lettersOf = [](int n, char first) {
        std::string letters(8, first);
        letters[6] = static_cast<char>('a' + n / 26 % 26), letters[7] = static_cast<char>('a' + n % 26);
        return letters;
    };
    for (int n = 0; n < Count; ++n) put(shared / keptName(table, Old, New, lettersOf(n, 'o')), Old);
    const fs::path last = shared / keptName(table, Old, New, "LastKept");
    put(last, Old);
    std::size_t planted = 0;
#ifndef _WIN32
    std::string script = "for n in $(seq 1 " + std::to_string(Count) + "); do printf %s \"$1\" > \"$2$(printf %08d $n)\"; done";
    const std::string prefix = (shared / keptName(table, Old, New, "")).string();
    if (asNobodyRun(script, {Old, prefix})) planted = Count;
#endif
    // the last written last, a tick later than the others
    const auto later = fs::last_write_time(last) + std::chrono::seconds(1);
    fs::last_write_time(last, later);

    const std::vector<irurc::sys::Leftover> found = irurc::sys::FindLeftovers(table);

    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.front().kept, last);
    EXPECT_EQ(entries(shared).size(), 1 + Count + 1 + planted);
    EXPECT_FALSE(irurc::sys::RemoveLeftover(found.front()));
    EXPECT_EQ(entries(shared).size(), 1 + planted);
    EXPECT_TRUE(irurc::sys::FindLeftovers(table).empty());
    EXPECT_EQ(text(table), Mixed);
}

#ifndef _WIN32

// What happens to the table while the question is asked.
enum class Meanwhile { Nothing, LinkSwappedIn, FileSwappedIn, WrittenSince };

struct Asked {
    std::string name;
    Meanwhile meanwhile;
};

void PrintTo(const Asked& a, std::ostream* out) { *out << a.name; }

class PutBackUnderTheQuestion : public TempFolderTest, public testing::WithParamInterface<Asked> {};

// Put back writes the very file the reading found, as it was found, through
// the folder it reached: a link put at the table's name meanwhile (to a
// file in a folder only its owner may enter) is not followed, nor is
// another file written, nor the table written since; then nothing is
// written, the box can say the table is as it was, and the kept file stays.
TEST_P(PutBackUnderTheQuestion, WritesOnlyTheFileFound) {
    const Meanwhile meanwhile = GetParam().meanwhile;
    const fs::path table = folder_ / "table.dat";
    const fs::path moved = folder_ / "moved.dat";
    const fs::path secret = folder_ / "private" / "secret.dat";
    fs::create_directory(secret.parent_path());
    fs::permissions(secret.parent_path(), fs::perms::owner_all);
    put(secret, Other);
    put(table, Mixed);
    const fs::path kept = folder_ / keptName(table, Old, New);
    put(kept, Old);
    const std::vector<irurc::sys::Leftover> found = irurc::sys::FindLeftovers(table);
    ASSERT_EQ(found.size(), 1U);
    switch (meanwhile) {
        case Meanwhile::Nothing: break;
        case Meanwhile::LinkSwappedIn:
            fs::rename(table, moved);
            fs::create_symlink(secret, table);
            break;
        case Meanwhile::FileSwappedIn:
            fs::rename(table, moved);
            put(table, Mixed);
            break;
        case Meanwhile::WrittenSince: put(table, OldChanged); break;
    }

    const irurc::sys::PutBackResult put = irurc::sys::PutBack(found.front());

    EXPECT_EQ(text(secret), Other);
    if (meanwhile == Meanwhile::Nothing) {
        EXPECT_TRUE(put.ok()) << put.error.message();
        EXPECT_EQ(put.table, irurc::sys::PutBackResult::Table::Kept);
        EXPECT_EQ(text(table), Old);
        EXPECT_FALSE(fs::exists(kept));
        return;
    }
    EXPECT_EQ(put.error, NotTheTable) << put.error.message();
    EXPECT_EQ(put.table, irurc::sys::PutBackResult::Table::AsItWas);
    EXPECT_EQ(text(kept), Old);
    if (meanwhile == Meanwhile::WrittenSince) {
        EXPECT_EQ(text(table), OldChanged);
    } else {
        EXPECT_EQ(text(moved), Mixed);
        if (meanwhile == Meanwhile::FileSwappedIn) {
            EXPECT_EQ(text(table), Mixed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, PutBackUnderTheQuestion,
                         testing::Values(Asked{"Nothing", Meanwhile::Nothing},
                                         Asked{"LinkSwappedIn", Meanwhile::LinkSwappedIn},
                                         Asked{"FileSwappedIn", Meanwhile::FileSwappedIn},
                                         Asked{"WrittenSince", Meanwhile::WrittenSince}),
                         [](const testing::TestParamInfo<Asked>& info) { return info.param.name; });

#endif

// Two programs save a hard-linked table they read at the same moment, each
// its own edits, at once: the one that comes second finds the file written
// since and says so (to be asked about), as it would where a new file takes
// the table's place; never do both say saved while one's bytes are gone.
TEST_F(SaveFileTest, TwoSavesOfOneReadingAskTheSecond) {
    const fs::path table = folder_ / "table.dat";
    const std::string first = linesOf(200'000, 7);
    const std::string second = linesOf(210'000, 3);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        put(table, Old);
        if (!fs::exists(folder_ / "alias.dat")) fs::create_hard_link(table, folder_ / "alias.dat");
        const FileIdentity read = IdentityOf(table);
        Saved results[2];
        std::latch start(2);
        std::thread saves[2];
        for (int i = 0; i < 2; ++i) {
            saves[i] = std::thread([&, i] {
                start.arrive_and_wait();
                results[i] = SaveFile(table, i == 0 ? first : second, SaveMode::SameFile, read);
            });
        }
        for (std::thread& save : saves) save.join();
        const int saved = results[0].ok() + results[1].ok();
        ASSERT_EQ(saved, 1) << results[0].error.message() << " / " << results[1].error.message();
        const int winner = results[0].ok() ? 0 : 1;
        EXPECT_EQ(results[1 - winner].error, NotTheTable) << results[1 - winner].error.message();
        EXPECT_TRUE(text(table) == (winner == 0 ? first : second));
        EXPECT_EQ(IdentityOf(folder_ / "alias.dat").file, IdentityOf(table).file);
        EXPECT_EQ(entries(folder_).size(), 2U);
    }
}

#ifdef _WIN32

// A file marked read-only is not written unasked; saved over, it is, and
// stays marked.
TEST_F(SaveFileTest, ReadOnlyFileIsAskedAbout) {
    const fs::path table = folder_ / "table.dat";
    put(table, Old);
    ASSERT_TRUE(::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_READONLY));
    const Saved refused = SaveFile(table, New, SaveMode::SameFile, IdentityOf(table));
    EXPECT_EQ(refused.error, make_error_code(FileError::ReadOnly));
    EXPECT_EQ(text(table), Old);
    const Saved over = SaveFile(table, New, SaveMode::OverName);
    EXPECT_TRUE(over.ok()) << over.error.message();
    EXPECT_EQ(text(table), New);
    EXPECT_EQ(entries(folder_).size(), 1U);
    const DWORD attributes = ::GetFileAttributesW(table.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(over.identity, IdentityOf(table));
    ::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

// A file named through the device namespace (\\.\C:\...\t.dat) is a file
// like any other: it is read and saved; only a device is refused.
TEST_F(SaveFileTest, DeviceNamespacePathOfAFileIsAFile) {
    const fs::path table = L"\\\\.\\" + fs::absolute(folder_ / "t.dat").wstring();
    put(folder_ / "t.dat", Old);
    const FileIdentity read = IdentityOf(table);
    EXPECT_TRUE(read.regular);
    EXPECT_EQ(read.file, IdentityOf(folder_ / "t.dat").file);
    {
        std::error_code error;
        std::optional<irurc::sys::File> file = irurc::sys::File::OpenRegular(table, error);
        ASSERT_TRUE(file) << error.message();
        std::string bytes(64, '\0');
        bytes.resize(irurc::sys::ReadFull(*file, bytes.data(), bytes.size()));
        EXPECT_EQ(bytes, Old);
    }
    const Saved saved = SaveFile(table, New, SaveMode::SameFile, read);
    EXPECT_TRUE(saved.ok()) << saved.error.message();
    EXPECT_EQ(text(folder_ / "t.dat"), New);
    EXPECT_EQ(saved.identity, IdentityOf(table));
    for (const auto& [leaf, entry] : entries(folder_)) EXPECT_EQ(leaf, "t.dat") << entry.holds;
}

// Another program holding the table open without letting it be replaced.
TEST_F(SaveFileTest, FileHeldOpenIsInUse) {
    const fs::path table = folder_ / "table.dat";
    put(table, Old);
    const HANDLE held = ::CreateFileW(table.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Saved result = SaveFile(table, New, SaveMode::SameFile, IdentityOf(table));
    ::CloseHandle(held);
    EXPECT_EQ(result.error, make_error_code(FileError::InUse)) << result.error.message();
    EXPECT_EQ(text(table), Old);
    for (const auto& [leaf, entry] : entries(folder_)) EXPECT_EQ(leaf, "table.dat") << entry.holds;
}

TEST_F(SaveFileTest, DeviceNameIsNotRegular) {
    EXPECT_EQ(SaveFile("NUL", New, SaveMode::SaveAs).error, make_error_code(FileError::NotRegular));
    EXPECT_EQ(SaveFile("CON", New, SaveMode::OverName).error, make_error_code(FileError::NotRegular));
}

#else

std::string attribute(const fs::path& file, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return size < 0 ? "(none)" : value;
}

// An access list as the kernel keeps it in system.posix_acl_*: the owner
// rw, one more user r, the group r, nobody else.
std::string accessList(std::uint32_t user) {
    std::string list;
    const auto add = [&](auto value) { list.append(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto entry = [&](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        add(tag), add(permissions), add(id);
    };
    add(std::uint32_t{2});
    entry(0x01, 6, ~0U);
    entry(0x02, 4, user);
    entry(0x04, 4, ~0U);
    entry(0x10, 4, ~0U);
    entry(0x20, 0, ~0U);
    return list;
}

// Owner, group, mode bits, extended attributes and the access list stay; a
// default access list of the folder does not come onto a file without one.
TEST_F(SaveFileTest, KeepsOwnerModeAndAttributes) {
    const fs::path table = folder_ / "table.dat";
    const fs::path plain = folder_ / "plain.dat";
    put(table, Old);
    put(plain, Old);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(table.c_str(), 12345, 23456), 0);
    }
    const mode_t mode = root ? 02640 : 0640;
    ASSERT_EQ(::chmod(table.c_str(), mode), 0);
    const std::string list = accessList(12346);
    if (::setxattr(table.c_str(), "user.irurc", "kept", 4, 0) != 0 ||
        ::setxattr(table.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0 ||
        ::setxattr(folder_.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "no extended attributes or access lists here";
    }
    struct stat was;
    ASSERT_EQ(::stat(table.c_str(), &was), 0);

    for (const fs::path& file : {table, plain}) {
        const Saved result = SaveFile(file, New, SaveMode::SameFile, IdentityOf(file));
        ASSERT_TRUE(result.ok()) << result.error.message();
    }

    struct stat now;
    ASSERT_EQ(::stat(table.c_str(), &now), 0);
    EXPECT_EQ(text(table), New);
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(now.st_gid, was.st_gid);
    EXPECT_EQ(now.st_mode, was.st_mode);
    EXPECT_EQ(attribute(table, "user.irurc"), "kept");
    EXPECT_EQ(attribute(table, "system.posix_acl_access"), list);
    EXPECT_EQ(attribute(plain, "system.posix_acl_access"), "(none)");
    EXPECT_EQ(entries(folder_).size(), 2U);
}

// What SaveFile gave in a child process once `become` made it someone
// else, or why `become` could not.
std::string inChild(std::string (*become)(), const std::function<Saved()>& save) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string said = become();
        if (said.empty()) {
            const Saved result = save();
            said = result.error.message() + (result.blame == Saved::Blame::Folder ? " in " + result.folder.string() : "");
        }
        [[maybe_unused]] const ssize_t put = ::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char block[512];
    for (ssize_t got; (got = ::read(pipe[0], block, sizeof block)) > 0;) said.append(block, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// The start of what `become` says when the system refused it.
const std::string Refused = "refused: ";

std::string asNobody() { return ::setgid(65534) == 0 && ::setuid(65534) == 0 ? "" : "no change of user"; }

bool writeTo(const char* file, const std::string& text) {
    const int descriptor = ::open(file, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(descriptor) == 0 && written;
}

// A user namespace of its own (a mount namespace with it), where root is
// root still and no other user or group has a number: a file of anyone
// else's can be written as its mode allows, but nobody is made its owner.
std::string inUserNamespace() {
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Refused + std::strerror(errno);
    if (!writeTo("/proc/self/setgroups", "deny") ||
        !writeTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1\n") ||
        !writeTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1\n")) {
        return Refused + std::strerror(errno);
    }
    return {};
}

struct Outsider {
    const char* name;
    std::string (*become)();
};

void PrintTo(const Outsider& o, std::ostream* out) { *out << o.name; }

class SaveOwner : public TempFolderTest, public testing::WithParamInterface<Outsider> {};

// A table of another user's that the saver may write, in a folder the
// saver may write too: a new file could not be given that owner (EPERM
// for a user, EINVAL in a namespace where the owner has no number), so the
// file is written in place, and stays its owner's and the same file.
TEST_P(SaveOwner, ThatCannotBeGivenIsKeptInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user's";
    const fs::path table = folder_ / "table.dat";
    put(table, Old);
    ASSERT_EQ(::chown(table.c_str(), 12345, 12346), 0);
    ASSERT_EQ(::chmod(table.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const FileIdentity read = IdentityOf(table);

    const std::string said = inChild(GetParam().become, [&] { return SaveFile(table, New, SaveMode::SameFile, read); });
    if (said.starts_with(Refused)) GTEST_SKIP() << "the system " << said;
    EXPECT_EQ(said, "Success");

    struct stat now;
    ASSERT_EQ(::stat(table.c_str(), &now), 0);
    EXPECT_EQ(text(table), New);
    EXPECT_EQ(now.st_uid, 12345U);
    EXPECT_EQ(now.st_gid, 12346U);
    EXPECT_EQ(now.st_ino, read.file);
    EXPECT_EQ(entries(folder_).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Outsiders, SaveOwner,
                         testing::Values(Outsider{"AnotherUser", asNobody}, Outsider{"UserNamespace", inUserNamespace}),
                         [](const testing::TestParamInfo<Outsider>& info) { return info.param.name; });

// A folder that takes no new file is named as the reason, even one whose
// name is no UTF-8; the table, writable itself, is left as it was.
TEST_F(SaveFileTest, FolderThatCannotBeWrittenIsBlamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
    const fs::path locked = folder_ / "locked-\xff\xfe";
    fs::create_directory(locked);
    const fs::path table = locked / "table.dat";
    put(table, Old);
    ASSERT_EQ(::chmod(table.c_str(), 0666), 0);
    const FileIdentity read = IdentityOf(table);

    const std::string said = inChild(asNobody, [&] { return SaveFile(table, New, SaveMode::SameFile, read); });
    EXPECT_EQ(said, "Permission denied in " + locked.string());
    EXPECT_EQ(text(table), Old);
    EXPECT_EQ(entries(locked).size(), 1U);
}

// A read-only file system: the folder is the reason (read_only.sh).
TEST_F(SaveFileTest, ReadOnlyFileSystemBlamesTheFolder) {
    const char* place = std::getenv("IRURC_READ_ONLY_TABLE");
    if (!place) GTEST_SKIP() << "runs under read_only.sh";
    const fs::path table = place;
    const std::string was = text(table);
    const Saved result = SaveFile(table, New, SaveMode::SameFile, IdentityOf(table));
    EXPECT_EQ(result.error, std::make_error_code(std::errc::read_only_file_system));
    EXPECT_EQ(result.blame, Saved::Blame::Folder);
    EXPECT_EQ(result.folder, table.parent_path());
    EXPECT_EQ(text(table), was);
}

// The file system of small_fs.sh, a folder of its own in it for each test.
fs::path smallFolder() {
    const char* place = std::getenv("IRURC_SMALL_FS");
    if (!place) return {};
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const fs::path folder = fs::path(place) / name;
    fs::remove_all(folder);
    fs::create_directory(folder);
    return folder;
}

// A device node is never opened nor written through; saved over, its entry
// gives way to a file. Made only in the test's own file system.
TEST(SaveDevice, IsNeverWrittenThrough) {
    const fs::path folder = smallFolder();
    if (folder.empty()) GTEST_SKIP() << "runs under small_fs.sh";
    const fs::path device = folder / "device";
    const fs::path link = folder / "link";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    fs::create_symlink("device", link);
    put(folder / "table.dat", Old);
    const FileIdentity table = IdentityOf(folder / "table.dat");

    EXPECT_EQ(SaveFile(device, New, SaveMode::SameFile, table).error, NotTheTable);
    EXPECT_EQ(SaveFile(link, New, SaveMode::SameFile, table).error, NotTheTable);
    EXPECT_EQ(SaveFile(device, New, SaveMode::SaveAs).error, NotRegular);
    EXPECT_EQ(SaveFile(link, New, SaveMode::SaveAs).error, NotRegular);
    EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character);

    const Saved over = SaveFile(link, New, SaveMode::OverName);
    EXPECT_TRUE(over.ok()) << over.error.message();
    EXPECT_EQ(text(link), New);
    EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character);
    fs::remove_all(folder);
}

struct Fill {
    std::size_t bytes;
    bool hardLinked;  // written in place
};

void PrintTo(const Fill& f, std::ostream* out) { *out << f.bytes << (f.hardLinked ? " in place" : " new file"); }

class SaveFullDisk : public testing::TestWithParam<Fill> {};

std::string tableOf(std::size_t bytes, char mark) {
    std::string table;
    for (int line = 0; table.size() < bytes; ++line) table += std::to_string(line % 256) + ">" + mark + "\r\n";
    table.resize(bytes);
    return table;
}

// A file that takes every free block of its file system, then gives back
// `room` bytes of them.
void fillUp(const fs::path& filler, std::size_t room) {
    const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    const std::string block(4096, 'f');
    while (::write(file, block.data(), block.size()) > 0) {
    }
    ASSERT_EQ(errno, ENOSPC);
    struct stat info;
    ASSERT_EQ(::fstat(file, &info), 0);
    ASSERT_EQ(::ftruncate(file, std::max<off_t>(0, info.st_size - static_cast<off_t>(room))), 0);
    ::close(file);
}

// One block short of what the save needs, it fails with the system's reason
// and the old file is whole; with just what it needs, it succeeds and the
// file holds every new byte.
TEST_P(SaveFullDisk, FailsWholeOrSucceedsWhole) {
    const fs::path folder = smallFolder();
    if (folder.empty()) GTEST_SKIP() << "runs under small_fs.sh";
    const Fill fill = GetParam();
    const fs::path table = folder / "table.dat";
    const fs::path filler = folder / "filler";
    const std::string old = tableOf(fill.bytes / 4, 'o');
    const std::string now = tableOf(fill.bytes, 'n');
    put(table, old);
    if (fill.hardLinked) fs::create_hard_link(table, folder / "alias.dat");
    const FileIdentity read = IdentityOf(table);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto pages = [&](std::size_t bytes) { return (bytes + page - 1) / page * page; };
    // a new file, or the old bytes kept beside and the file grown
    const std::size_t needed = fill.hardLinked ? pages(old.size()) + pages(now.size()) - pages(old.size())
                                               : pages(now.size());

    fillUp(filler, needed - page);
    const Saved failed = SaveFile(table, now, SaveMode::SameFile, read);
    EXPECT_EQ(failed.error, std::make_error_code(std::errc::no_space_on_device)) << failed.error.message();
    EXPECT_EQ(text(table), old);
    EXPECT_TRUE(failed.kept.empty());
    // written in place and put back, the file is as it was but for its
    // time of change, and the save says how it stands now
    EXPECT_TRUE(!failed.identity.exists || fill.hardLinked);
    const FileIdentity expected = failed.identity.exists ? failed.identity : read;
    EXPECT_EQ(IdentityOf(table), expected);
    EXPECT_EQ(IdentityOf(table).written, read.written);
    EXPECT_EQ(entries(folder).size(), fill.hardLinked ? 3U : 2U);

    fillUp(filler, needed);
    const Saved saved = SaveFile(table, now, SaveMode::SameFile, expected);
    EXPECT_TRUE(saved.ok()) << saved.error.message();
    EXPECT_EQ(text(table), now);
    if (fill.hardLinked) {
        EXPECT_EQ(text(folder / "alias.dat"), now);
    }
    EXPECT_EQ(saved.identity, IdentityOf(table));
    EXPECT_EQ(entries(folder).size(), fill.hardLinked ? 3U : 2U);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveFullDisk,
                         testing::Values(Fill{2'000, false}, Fill{20'000, false}, Fill{70'000, false},
                                         Fill{2'000, true}, Fill{20'000, true}, Fill{70'000, true}),
                         [](const testing::TestParamInfo<Fill>& info) {
                             return std::to_string(info.param.bytes) + (info.param.hardLinked ? "_InPlace" : "_NewFile");
                         });

// A folder of the test's own in memory (a tmpfs), where a save takes
// microseconds rather than the milliseconds of a disk's syncs, so that a
// second holds thousands of them; else the test's folder.
class MemoryFolderTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        const fs::path memory = "/dev/shm";
        if (fs::is_directory(memory) && !fs::is_symlink(memory)) {
            memory_ = memory / folder_.filename();
            fs::create_directory(memory_);
            folder_.swap(memory_);
        }
    }
    void TearDown() override {
        if (!memory_.empty()) fs::remove_all(memory_);
        TempFolderTest::TearDown();
    }

private:
    fs::path memory_;  // the other of the two folders
};

struct Killed {
    const char* name;
    bool hardLinked;  // written in place
};

void PrintTo(const Killed& k, std::ostream* out) { *out << k.name; }

class SaveKilled : public MemoryFolderTest, public testing::WithParamInterface<Killed> {};

// A child saves the table over and over, two tables in turn, and is killed
// at a random moment, again and again (for a few seconds at most). Each
// time the table read afterwards holds one of them whole, or its reading
// finds the old bytes kept beside it, which put back make it whole; and
// nothing else is left beside it.
TEST_P(SaveKilled, LeavesTheTableWholeOrItsOldBytesFound) {
    const fs::path table = folder_ / "table.dat";
    const std::string tables[2] = {linesOf(3000, 7), linesOf(15000, 3)};
    put(table, tables[0]);
    if (GetParam().hardLinked) fs::create_hard_link(table, folder_ / "alias.dat");
    const std::size_t names = entries(folder_).size();
    const auto whole = [&](const std::string& bytes) { return bytes == tables[0] || bytes == tables[1]; };
    std::mt19937 random(std::random_device{}());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int kills = 0, found = 0;
    for (; kills < 60 && std::chrono::steady_clock::now() < end; ++kills) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(10);  // ends by itself should the test be gone
            FileIdentity identity = IdentityOf(table);
            for (int turn = 1;; turn ^= 1) {
                const Saved saved = SaveFile(table, tables[turn], SaveMode::SameFile, identity);
                if (!saved.ok()) ::_exit(1);
                identity = saved.identity;
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save failed";

        const std::vector<irurc::sys::Leftover> leftovers = irurc::sys::FindLeftovers(table);
        if (whole(text(table))) {
            EXPECT_TRUE(leftovers.empty());
        } else {
            ASSERT_EQ(leftovers.size(), 1U) << "a mix of old and new bytes, and no old bytes found";
            EXPECT_TRUE(whole(text(leftovers.front().kept)));
            EXPECT_TRUE(irurc::sys::PutBack(leftovers.front()).ok());
            EXPECT_TRUE(whole(text(table)));
            ++found;
        }
        ASSERT_EQ(entries(folder_).size(), names);
        if (GetParam().hardLinked) {
            ASSERT_EQ(IdentityOf(folder_ / "alias.dat").file, IdentityOf(table).file);
        }
    }
    RecordProperty("kills", kills);
    RecordProperty("mixed", found);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SaveKilled,
                         testing::Values(Killed{"NewFile", false}, Killed{"InPlace", true}),
                         [](const testing::TestParamInfo<Killed>& info) { return info.param.name; });

enum class Intruder { Link, OtherFile, Fifo, Folder };

struct Swapped {
    const char* name;
    Intruder intruder;
};

void PrintTo(const Swapped& s, std::ostream* out) { *out << s.name; }

class SaveSwapped : public MemoryFolderTest, public testing::WithParamInterface<Swapped> {};

// Another program swaps the table's name with something else's, over and
// over (for a second at most), while the table is saved again and again.
// No save writes over what it put there: each says the table was saved or
// that the name is no longer the table's, and afterwards both are still
// there, whole, under the two names.
TEST_P(SaveSwapped, NeverWritesOverWhatWasSwappedIn) {
    const fs::path table = folder_ / "table.dat";
    const fs::path swap = folder_ / "swap";
    put(table, Old);
    put(folder_ / "other.dat", Other);
    switch (GetParam().intruder) {
        case Intruder::Link: fs::create_symlink("other.dat", swap); break;
        case Intruder::OtherFile: put(swap, Other); break;
        case Intruder::Fifo: ASSERT_EQ(::mkfifo(swap.c_str(), 0644), 0); break;
        case Intruder::Folder: fs::create_directory(swap); break;
    }
    struct stat intruder;
    ASSERT_EQ(::lstat(swap.c_str(), &intruder), 0);
    if (::renameat2(AT_FDCWD, table.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) != 0) {
        GTEST_SKIP() << "no swap of names here: " << std::strerror(errno);
    }
    ASSERT_EQ(::renameat2(AT_FDCWD, table.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);
    FileIdentity ours = IdentityOf(table);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // for a moment, at random moments: a save's look at the name finds
        // the table, and its end may find something else. The moment is
        // about as long as a save takes from its swap to its look at what
        // came out, and now and then the names then stay as they are for
        // longer: a save that took what was swapped in finds its own file
        // moved on under the other name, and for a while nowhere else.
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> moment(0, 3'000);  // nanoseconds
        std::uniform_int_distribution<useconds_t> pause(0, 20);
        std::uniform_int_distribution<useconds_t> longer(0, 20'000);
        std::uniform_int_distribution<int> often(0, 15);
        for (int i = 0; i < 1'000'000 && !stop && std::chrono::steady_clock::now() < end; ++i) {
            if (::renameat2(AT_FDCWD, table.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) != 0) break;
            const auto back = std::chrono::steady_clock::now() + std::chrono::nanoseconds(moment(random));
            while (std::chrono::steady_clock::now() < back) {
            }
            ::renameat2(AT_FDCWD, table.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE);
            ::usleep(often(random) == 0 ? longer(random) : pause(random));
        }
        stop = true;
    });
    std::map<std::string, int> said;
    while (!stop) {
        // the table's state as a reading would find it, when it is there
        const FileIdentity now = IdentityOf(table);
        const FileIdentity expected = now.device == ours.device && now.file == ours.file ? now : ours;
        const Saved result = SaveFile(table, New, SaveMode::SameFile, expected);
        ++said[result.ok() ? "saved" : result.error.message()];
        if (result.ok()) ours = result.identity;
    }
    swapper.join();

    for (const auto& [what, count] : said) {
        EXPECT_TRUE(what == "saved" || what == NotTheTable.message()) << count << " saves said " << what;
    }
    RecordProperty("saved", said["saved"]);
    struct stat atTable, atSwap;
    ASSERT_EQ(::lstat(table.c_str(), &atTable), 0);
    ASSERT_EQ(::lstat(swap.c_str(), &atSwap), 0);
    const bool swappedIn = atTable.st_ino == intruder.st_ino;
    EXPECT_TRUE(swappedIn || atSwap.st_ino == intruder.st_ino) << "what was swapped in is gone";
    const fs::path tableNow = swappedIn ? swap : table;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tableNow)));
    EXPECT_TRUE(text(tableNow) == Old || text(tableNow) == New) << text(tableNow);
    EXPECT_EQ(text(folder_ / "other.dat"), Other);
    EXPECT_EQ(entries(folder_).size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Intruders, SaveSwapped,
                         testing::Values(Swapped{"Link", Intruder::Link}, Swapped{"OtherFile", Intruder::OtherFile},
                                         Swapped{"Fifo", Intruder::Fifo}, Swapped{"Folder", Intruder::Folder}),
                         [](const testing::TestParamInfo<Swapped>& info) { return info.param.name; });


#endif

}  // namespace
