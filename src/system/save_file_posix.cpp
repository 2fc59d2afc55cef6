// Linux and other POSIX systems. Every step works from the descriptor of the
// folder reached, so a folder renamed meanwhile changes nothing, and nothing
// at the name is opened before it is known to be a regular file (a FIFO or a
// device is never opened at all).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kept_rules.hpp"
#include "save_file.hpp"
#include "system_posix.hpp"

namespace irurc::sys {
namespace {

// As many symbolic links in a row as Linux follows.
constexpr int MostLinks = 40;

std::error_code lastError() { return {errno, std::generic_category()}; }

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    void reset() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }
    // Closes and says what the close reported: on some file systems the
    // last write fails only here.
    std::error_code close() {
        const int result = ::close(std::exchange(descriptor_, -1));
        return result != 0 && errno != EINTR ? lastError() : std::error_code{};
    }

private:
    int descriptor_ = -1;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a name ends up: the folder that holds the last entry, opened, and
// that entry's name in it.
struct Reached {
    Descriptor folder;
    std::filesystem::path folderPath;  // as reached, for messages
    std::string leaf;
    bool exists = false;
    struct stat there {};
};

std::error_code readLink(int folder, const std::string& leaf, std::string& target) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, leaf.c_str(), text.data(), text.size());
        if (length < 0) return lastError();
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            target = std::move(text);
            return {};
        }
        text.resize(text.size() * 2);
    }
}

// Follows `name` to the entry a save writes: through symbolic links when
// `follow`, else to the name's own entry. A relative link is taken from
// the folder that holds it, as the system takes it.
std::error_code reach(const std::filesystem::path& name, bool follow, Reached& at) {
    std::filesystem::path path = name;
    std::filesystem::path shownBase;
    Descriptor base(-1);
    int changes = 0;
    for (int links = 0;; ++links) {
        std::filesystem::path folder = path.parent_path();
        at.folderPath = shownBase / folder;  // an absolute one stands alone
        if (folder.empty()) folder = ".";
        at.leaf = path.filename().native();
        const int from = base ? base.get() : AT_FDCWD;
        if (at.leaf.empty() || at.leaf == "." || at.leaf == "..") {
            // a name that can only be a folder: what is there, but no entry to replace
            at.folder.reset();
            if (::fstatat(from, path.c_str(), &at.there, 0) != 0) return lastError();
            at.exists = true;
            return {};
        }
        at.folder = Descriptor(::openat(from, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!at.folder) return lastError();
        if (::fstatat(at.folder.get(), at.leaf.c_str(), &at.there, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return lastError();
            at.exists = false;
            return {};
        }
        at.exists = true;
        if (!follow || !S_ISLNK(at.there.st_mode)) return {};
        if (links == MostLinks) return {ELOOP, std::generic_category()};
        std::string target;
        if (const auto failed = readLink(at.folder.get(), at.leaf, target)) {
            // no link any more: something else was put there since it was
            // looked at, which is looked at again
            if (failed == std::errc::invalid_argument && changes++ < MostLinks) {
                --links;
                continue;
            }
            return failed;
        }
        if (target.empty()) return {ENOENT, std::generic_category()};
        path = target;
        shownBase = at.folderPath;
        base = std::move(at.folder);
    }
}

std::error_code writeAll(int descriptor, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (put == 0) return {EIO, std::generic_category()};
        done += static_cast<std::size_t>(put);
    }
    return {};
}

std::error_code readAll(int descriptor, std::string& bytes) {
    bytes.clear();
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::pread(descriptor, block, sizeof block, static_cast<off_t>(bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (got == 0) return {};
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

// The whole file, when it holds no more than `most` bytes (else
// file_too_large, and no more than that read).
std::error_code readUpTo(int descriptor, std::uint64_t most, std::string& bytes) {
    struct stat info;
    if (::fstat(descriptor, &info) != 0) return lastError();
    if (static_cast<std::uint64_t>(info.st_size) > most) return std::make_error_code(std::errc::file_too_large);
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char block[1 << 16];
    for (;;) {
        const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, most + 1 - bytes.size()));
        const ssize_t got = ::pread(descriptor, block, room, static_cast<off_t>(bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (got == 0) return {};
        bytes.append(block, static_cast<std::size_t>(got));
        if (bytes.size() > most) return std::make_error_code(std::errc::file_too_large);
    }
}

std::error_code sync(int descriptor) {
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR) return lastError();
    }
    return {};
}

// A folder's entries made lasting, as far as its file system can: some
// shares and file systems in user space take no sync of a folder and say
// so. There the new entry is in place all the same, and lasts as long as
// that file system makes it last: no failure of the save.
std::error_code syncFolder(int folder) {
    const std::error_code failed = sync(folder);
    if (failed == std::errc::invalid_argument || failed == std::errc::not_supported ||
        failed == std::errc::operation_not_supported || failed == std::errc::function_not_supported) {
        return {};
    }
    return failed;
}

// The names a save gives its files beside a table: ".NAME.irurc-" and eight
// letters for a new file, ".NAME.irurc-kept-" for the old bytes of a file
// written in place, followed by the file's number, the length of the new
// bytes and their fingerprint, the old bytes' fingerprint (in hex), and
// eight letters. The table's name is cut to leave room within the longest
// name a folder takes.
constexpr std::size_t NameKept = 150;
constexpr std::string_view Mark = ".irurc-";
constexpr std::string_view KeptMark = "kept-";
constexpr std::size_t LetterCount = 8;

std::string stemOf(const std::string& leaf) { return "." + leaf.substr(0, NameKept) + std::string(Mark); }

std::string letters() {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string text;
    for (std::size_t i = 0; i < LetterCount; ++i) text += Letters[pick(random)];
    return text;
}

std::string hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, end);
}

std::string keptName(const std::string& leaf, const KeptSave& save) {
    return stemOf(leaf) + std::string(KeptMark) + hex(save.file) + "-" + hex(save.size) + "-" +
           hex(save.print) + "-" + hex(save.old) + "-" + letters();
}

// One of our names, parsed: the table's name as far as it was kept, and
// what follows the mark.
struct OurName {
    std::string stem;
    bool kept = false;
    KeptSave save;
};

std::optional<OurName> parseName(std::string_view name) {
    const std::size_t mark = name.rfind(Mark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 1) return std::nullopt;
    OurName parsed;
    parsed.stem = std::string(name.substr(1, mark - 1));
    std::string_view rest = name.substr(mark + Mark.size());
    const auto isLetter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const auto letters = [&](std::string_view text) {
        return text.size() == LetterCount && std::all_of(text.begin(), text.end(), isLetter);
    };
    if (letters(rest)) return parsed;
    if (!rest.starts_with(KeptMark)) return std::nullopt;
    rest.remove_prefix(KeptMark.size());
    for (std::uint64_t* field : {&parsed.save.file, &parsed.save.size, &parsed.save.print, &parsed.save.old}) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), *field, 16);
        if (error != std::errc() || end == rest.data() + rest.size() || *end != '-') return std::nullopt;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
    }
    if (!letters(rest)) return std::nullopt;
    parsed.kept = true;
    return parsed;
}

// The lock a save holds on its files for as long as it runs. Where the file
// system takes no locks, there is none: such files are never taken for
// another's leftovers.
enum class Lock { Taken, Held, None };

Lock lock(int descriptor) {
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Lock::Held : Lock::None;
    }
    return Lock::Taken;
}

// How long a write into the table waits for another one to end: longer
// than any save takes but one held up by a share that hangs.
constexpr auto TablePatience = std::chrono::seconds(30);

// The table itself locked for a write into it (a save in place, or the old
// bytes put back), waiting while another program of ours writes it; false
// when it stays held. Where the file system takes no locks, there is none.
bool lockTable(int descriptor) {
    const auto end = std::chrono::steady_clock::now() + TablePatience;
    while (lock(descriptor) == Lock::Held) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A file with no name until it is whole, where the system makes one and
// can give it a name afterwards (through /proc).
bool unnamedFiles() {
#ifdef O_TMPFILE
    static const bool possible = ::access("/proc/self/fd", X_OK) == 0;
    return possible;
#else
    return false;
#endif
}

std::string procName(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// `from` given the name `to` in `folder`, never over something there.
int placeNew(int folder, const char* from, const char* to) {
    int moved = ::renameat2(folder, from, folder, to, RENAME_NOREPLACE);
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // a file system without that kind of rename: a second name, which
        // is never made over another
        moved = ::linkat(folder, from, folder, to, 0);
        if (moved == 0) ::unlinkat(folder, from, 0);
    }
    return moved;
}

// A new file beside `leaf`, locked: without a name where it can be, else
// under a hidden name after the table's, never one that was there before.
// (A name is ours only once it is locked and still there: a reading that
// took it for a leftover between its making and its lock removes it, and
// another is made.)
std::error_code makeTemporary(const Reached& at, mode_t mode, Descriptor& file, std::string& name) {
    name.clear();
#ifdef O_TMPFILE
    if (unnamedFiles()) {
        file = Descriptor(::openat(at.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        if (file) {
            lock(file.get());
            return {};
        }
    }
#endif
    const std::string stem = stemOf(at.leaf);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + letters();
        file = Descriptor(::openat(at.folder.get(), name.c_str(),
                                   O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file) {
            if (errno != EEXIST) return lastError();
            continue;
        }
        struct stat made, named;
        if (lock(file.get()) != Lock::Held && ::fstat(file.get(), &made) == 0 &&
            ::fstatat(at.folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(made, named)) {
            return {};
        }
    }
    name.clear();
    file.reset();
    return {EEXIST, std::generic_category()};
}

// A new file made without a name given one: `wanted`, or, when empty, a
// hidden one after the table's. EEXIST when `wanted` is taken.
std::error_code nameTemporary(const Reached& at, const Descriptor& file, std::string& name,
                              const std::string& wanted = {}) {
    if (!name.empty() && wanted.empty()) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string next = wanted.empty() ? stemOf(at.leaf) + letters() : wanted;
        const int named = name.empty()
                              ? ::linkat(AT_FDCWD, procName(file.get()).c_str(), at.folder.get(), next.c_str(),
                                         AT_SYMLINK_FOLLOW)
                              : placeNew(at.folder.get(), name.c_str(), next.c_str());
        if (named == 0) {
            name = next;
            return {};
        }
        if (errno != EEXIST || !wanted.empty()) return lastError();
    }
    return {EEXIST, std::generic_category()};
}

// A kept file a save of ours could have made, as far as the system tells:
// a regular file of one name (no link to another's file), the user's own
// and writable by nobody else, no larger than a save of a table keeps.
bool mine(const struct stat& kept) {
    return S_ISREG(kept.st_mode) && kept.st_nlink == 1 && kept.st_uid == ::geteuid() &&
           (kept.st_mode & (S_IWGRP | S_IWOTH)) == 0 && static_cast<std::uint64_t>(kept.st_size) <= MostKeptBytes;
}

// The files beside a table that no save holds: a new file goes; the old
// bytes of a write in place are judged by `kept`, which says whether they
// go, and is given the kept file's descriptor, name and state. Names after
// another table's are left alone, but a kept file of the same file under
// another name (`file`, 0 for none) is looked at too.
using KeptJudge = std::function<bool(int descriptor, const std::string& name, const KeptSave& save,
                                     const struct stat& info)>;
void lookBeside(const Reached& at, std::uint64_t file, const KeptJudge& kept) {
    const int listed = ::openat(at.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* folder = ::fdopendir(listed);
    if (!folder) {
        ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.' && std::string_view(entry->d_name).find(Mark) != std::string_view::npos) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(folder);
    const std::string stem = at.leaf.substr(0, NameKept);
    for (const std::string& name : names) {
        const std::optional<OurName> ours = parseName(name);
        if (!ours || !(ours->stem == stem || (ours->kept && file != 0 && ours->save.file == file))) continue;
        const Descriptor found(::openat(at.folder.get(), name.c_str(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info, named;
        if (!found || ::fstat(found.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (lock(found.get()) != Lock::Taken) continue;
        // still the file at that name, now that it is locked
        if (::fstatat(at.folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(info, named)) {
            continue;
        }
        if (!ours->kept || kept(found.get(), name, ours->save, info)) ::unlinkat(at.folder.get(), name.c_str(), 0);
    }
}

bool aboutTheFolder(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

std::vector<std::string> attributeNames(int descriptor, std::error_code& error) {
    error.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) return {};
            error = lastError();
            return {};
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(descriptor, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (got < 0) {
            error = lastError();
            return {};
        }
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return names;
    }
}

// The extended attributes of `from` (its access list among them) on `to`,
// and none besides: a folder's default access list, which a new file takes
// on, goes again when the old file had none.
std::error_code copyAttributes(int from, int to) {
    std::error_code error;
    const std::vector<std::string> names = attributeNames(from, error);
    if (error) return error;
    for (const std::string& name : names) {
        std::string value;
        for (;;) {
            const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
            if (size < 0) return lastError();
            value.assign(static_cast<std::size_t>(size), '\0');
            const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
            if (got < 0 && errno == ERANGE) continue;
            if (got < 0) return lastError();
            value.resize(static_cast<std::size_t>(got));
            break;
        }
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return lastError();
    }
    const std::vector<std::string> taken = attributeNames(to, error);
    if (error) return error;
    for (const std::string& name : taken) {
        if (std::find(names.begin(), names.end(), name) == names.end() &&
            ::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) {
            return lastError();
        }
    }
    return {};
}

// What a rename could not keep, so that the file is written in place.
bool cannotKeep(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::permission_denied ||
           error == std::errc::not_supported;
}

// An owner a new file cannot be given: not ours to give (EPERM), or, in a
// user namespace, one that has no number there (EINVAL).
bool cannotGiveOwner(int errorNumber) { return errorNumber == EPERM || errorNumber == EINVAL; }

class Save {
public:
    Save(std::string_view bytes, Saved& result) : bytes_(bytes), result_(result) {}

    void run(const std::filesystem::path& name, SaveMode mode, const FileIdentity& expected);

private:
    bool fail(std::error_code error, Saved::Blame blame = Saved::Blame::File) {
        result_.error = error;
        result_.blame = blame;
        if (blame == Saved::Blame::Folder) {
            result_.folder = at_.folderPath.empty() ? std::filesystem::path(".") : at_.folderPath;
        }
        return false;
    }
    bool failTemporary(std::error_code error) {
        return fail(error, aboutTheFolder(error) ? Saved::Blame::Folder : Saved::Blame::File);
    }
    // The new file, locked, and a second descriptor of it that holds the
    // lock (and a file without a name) once the first is closed.
    std::error_code newTemporary(mode_t mode) {
        if (const auto failed = makeTemporary(at_, mode, temporary_, temporaryName_)) return failed;
        held_ = Descriptor(::fcntl(temporary_.get(), F_DUPFD_CLOEXEC, 0));
        if (held_) return {};
        const std::error_code failed = lastError();
        dropTemporary();
        return failed;
    }
    // The name goes first, then the lock.
    void dropTemporary() {
        if (!temporaryName_.empty()) ::unlinkat(at_.folder.get(), temporaryName_.c_str(), 0);
        temporaryName_.clear();
        temporary_.reset();
        held_.reset();
    }
    // The file found at the name is still the one looked at and, where a
    // state is expected of it, still in that state.
    bool asLookedAt(const struct stat& now) const {
        return sameFile(now, at_.there) && (!expected_ || IdentityOf(now) == *expected_);
    }
    // The entry at the name is still the one looked at, or still nothing.
    bool unchanged() {
        struct stat now;
        if (::fstatat(at_.folder.get(), at_.leaf.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno == ENOENT && !at_.exists;
        }
        return at_.exists && asLookedAt(now);
    }
    bool writeTemporary();
    bool closeTemporary(struct stat& written);
    bool cameOut(const struct stat& out) const;
    bool exchange(const struct stat& written);
    std::string whereOurs(const struct stat& written) const;
    bool giveBack(const struct stat& written);
    bool replaceKeeping();
    bool create(bool over);
    bool writeInPlace();
    bool settle(const struct stat& written);

    std::string_view bytes_;
    Saved& result_;
    Reached at_;
    const FileIdentity* expected_ = nullptr;  // the state the file must be in (SameFile)
    Descriptor temporary_;
    Descriptor held_;            // the same file, for its lock
    std::string temporaryName_;  // empty while it has no name
};

void Save::run(const std::filesystem::path& name, SaveMode mode, const FileIdentity& expected) {
    const std::error_code reached = reach(name, mode != SaveMode::OverName, at_);
    if (reached) {
        if (mode == SaveMode::SameFile &&
            (reached == std::errc::no_such_file_or_directory || reached == std::errc::not_a_directory ||
             reached == std::errc::too_many_symbolic_link_levels)) {
            fail(FileError::NotTheTable);
        } else {
            fail(reached, at_.folder || mode == SaveMode::SameFile ? Saved::Blame::File
                                                                       : Saved::Blame::Folder);
        }
        return;
    }
    result_.written = at_.folderPath / at_.leaf;
    if (!at_.folder) {  // only a folder can be there
        fail(mode == SaveMode::SameFile ? make_error_code(FileError::NotTheTable)
                                           : make_error_code(FileError::NotRegular));
        return;
    }
    const bool regular = at_.exists && S_ISREG(at_.there.st_mode);
    switch (mode) {
        case SaveMode::SameFile:
            // the very file read, as it was read: written since by another
            // program, it is asked about as a file put in its place is
            if (!regular || IdentityOf(at_.there) != expected) {
                fail(FileError::NotTheTable);
                return;
            }
            expected_ = &expected;
            replaceKeeping();
            return;
        case SaveMode::SaveAs:
            if (!at_.exists) {
                create(false);
            } else if (regular) {
                replaceKeeping();
            } else {
                fail(FileError::NotRegular);
            }
            return;
        case SaveMode::OverName:
            if (at_.exists && S_ISDIR(at_.there.st_mode)) {
                fail(FileError::NotRegular);
                return;
            }
            create(true);
            return;
    }
}

bool Save::writeTemporary() {
    if (const auto failed = writeAll(temporary_.get(), bytes_)) return fail(failed);
    if (const auto failed = sync(temporary_.get())) return fail(failed);
    return true;
}

// The new bytes on the disk, the file closed (a last write may fail only
// there) but still held, and given a name beside the table. `written` is
// the file as written. Else the file goes.
bool Save::closeTemporary(struct stat& written) {
    std::error_code failed;
    if (!writeTemporary()) {
        dropTemporary();
        return false;
    }
    if (::fstat(temporary_.get(), &written) != 0) failed = lastError();
    if (!failed) failed = temporary_.close();
    if (!failed) failed = nameTemporary(at_, held_, temporaryName_);
    if (failed) {
        dropTemporary();
        return fail(failed);
    }
    return true;
}

// Into place, and the folder's entry made lasting. What is written is the
// file `written` stood for, as it stands now: a rename moves a file's time
// of change on. (Should another file stand at the name already, it is not
// ours, and ours as it was written is what the next save expects.)
bool Save::settle(const struct stat& written) {
    if (const auto failed = syncFolder(at_.folder.get())) return fail(failed, Saved::Blame::Folder);
    struct stat now;
    const bool ours = ::fstatat(at_.folder.get(), at_.leaf.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                      sameFile(now, written);
    result_.identity = IdentityOf(ours ? now : written);
    return true;
}

// A new file at the name: where nothing is (never over something that came
// meanwhile), or `over` whatever is there but a folder.
bool Save::create(bool over) {
    if (const auto failed = newTemporary(0666)) return failTemporary(failed);
    struct stat written;
    if (!closeTemporary(written)) return false;
    const char* from = temporaryName_.c_str();
    const char* to = at_.leaf.c_str();
    const int folder = at_.folder.get();
    const int moved = over ? ::renameat(folder, from, folder, to) : placeNew(folder, from, to);
    if (moved != 0) {
        const std::error_code failed = lastError();
        dropTemporary();
        return fail(failed == std::errc::is_a_directory ? make_error_code(FileError::NotRegular) : failed);
    }
    temporaryName_.clear();
    dropTemporary();
    return settle(written);
}

// What a swap of names took from the name is the file looked at, as it was
// looked at: its time of change aside, which the swap itself moves on.
bool Save::cameOut(const struct stat& out) const {
    if (!S_ISREG(out.st_mode) || !sameFile(out, at_.there)) return false;
    if (!expected_) return true;
    const FileIdentity now = IdentityOf(out);
    return now.size == expected_->size && now.written == expected_->written;
}

// The new file takes the name's place. Where the system can swap two names
// at once, it does, and looks at what came out: the file looked at goes, as
// a rename would have taken it; anything else (another file, a link, a
// FIFO, a folder put there meanwhile) is swapped back, and the save says
// the name is no longer the table's. Elsewhere the name is looked at a last
// time and the new file renamed over it.
bool Save::exchange(const struct stat& written) {
    const int folder = at_.folder.get();
    const char* temporary = temporaryName_.c_str();
    const char* leaf = at_.leaf.c_str();
    if (::renameat2(folder, temporary, folder, leaf, RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) {
            const std::error_code failed = lastError();
            dropTemporary();
            return fail(failed == std::errc::no_such_file_or_directory ? make_error_code(FileError::NotTheTable)
                                                                        : failed);
        }
        if (!unchanged()) {
            dropTemporary();
            return fail(FileError::NotTheTable);
        }
        if (::renameat(folder, temporary, folder, leaf) != 0) {
            const std::error_code failed = lastError();
            dropTemporary();
            return fail(failed);
        }
        temporaryName_.clear();
        dropTemporary();
        return settle(written);
    }
    struct stat out;
    if (::fstatat(folder, temporary, &out, AT_SYMLINK_NOFOLLOW) == 0 && cameOut(out)) {
        dropTemporary();  // the old file, under the new file's name
        return settle(written);
    }
    return giveBack(written);
}

// The name in the table's folder under which the new file `written` stands
// now, when it is not at the table's name: whoever swapped something in may
// have moved it on, meaning to move what they had put there. Empty when it
// is not found there.
std::string Save::whereOurs(const struct stat& written) const {
    const int listed = ::openat(at_.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return {};
    DIR* folder = ::fdopendir(listed);
    if (!folder) {
        ::close(listed);
        return {};
    }
    std::string found;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat there;
        if (entry->d_ino == written.st_ino && temporaryName_ != entry->d_name &&
            ::fstatat(at_.folder.get(), entry->d_name, &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, written)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

// What the swap took from the name goes back wherever the new file now
// stands (at the name, unless whoever put it there has moved it on
// meanwhile), so that every move made since of the new file is one of what
// was put there; then the new file, and only it, goes. Should the new file
// be gone (removed by another program), what came out is put back at the
// name if the name is free, else kept under a name beside it that no save
// takes for its own: nothing that is not ours is ever removed.
bool Save::giveBack(const struct stat& written) {
    const int folder = at_.folder.get();
    const char* temporary = temporaryName_.c_str();
    const char* leaf = at_.leaf.c_str();
    int missed = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        struct stat out;
        if (::fstatat(folder, temporary, &out, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(out, written)) {
            dropTemporary();
            return fail(FileError::NotTheTable);
        }
        std::string where = at_.leaf;
        struct stat there;
        if (::fstatat(folder, leaf, &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, written)) {
            where = whereOurs(written);
            if (where.empty()) {
                // moved on as it was looked for, else gone or out of the folder
                struct stat held;
                if (++missed == 10 || ::fstat(held_.get(), &held) != 0 || held.st_nlink == 0) break;
                continue;
            }
        }
        // a name swapped meanwhile (ENOENT) is looked at again
        if (::renameat2(folder, temporary, folder, where.c_str(), RENAME_EXCHANGE) != 0 && errno != ENOENT) break;
    }
    struct stat out;
    if (::fstatat(folder, temporary, &out, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(out, written)) {
        dropTemporary();
        return fail(FileError::NotTheTable);
    }
    if (placeNew(folder, temporary, leaf) != 0) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string aside = stemOf(at_.leaf) + "swapped-" + letters();
            if (placeNew(folder, temporary, aside.c_str()) == 0 || errno != EEXIST) break;
        }
    }
    temporaryName_.clear();
    dropTemporary();
    return fail(FileError::NotTheTable);
}

// The regular file at the name, replaced by one that keeps its owner,
// group, mode and extended attributes; written in place where a new file
// cannot keep them (more than one name, an owner that cannot be given).
bool Save::replaceKeeping() {
    const Descriptor old(::openat(at_.folder.get(), at_.leaf.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (!old) return fail(errno == ENOENT || errno == ELOOP ? make_error_code(FileError::NotTheTable) : lastError());
    if (::fstat(old.get(), &info) != 0) return fail(lastError());
    if (!S_ISREG(info.st_mode) || !asLookedAt(info)) return fail(FileError::NotTheTable);
    if (info.st_nlink > 1) return writeInPlace();

    if (const auto failed = newTemporary(0600)) return failTemporary(failed);
    struct stat made;
    if (::fstat(temporary_.get(), &made) != 0) {
        dropTemporary();
        return fail(lastError());
    }
    const auto inPlace = [&] {
        dropTemporary();
        return writeInPlace();
    };
    if ((made.st_uid != info.st_uid || made.st_gid != info.st_gid) &&
        ::fchown(temporary_.get(), info.st_uid, info.st_gid) != 0) {
        if (cannotGiveOwner(errno)) return inPlace();
        const std::error_code failed = lastError();
        dropTemporary();
        return fail(failed);
    }
    if (const auto failed = copyAttributes(old.get(), temporary_.get())) {
        if (cannotKeep(failed)) return inPlace();
        dropTemporary();
        return fail(failed);
    }
    // last, since a change of owner takes away the set-user-ID and
    // set-group-ID bits
    if (::fchmod(temporary_.get(), info.st_mode & 07777) != 0) {
        if (errno == EPERM) return inPlace();
        const std::error_code failed = lastError();
        dropTemporary();
        return fail(failed);
    }
    struct stat written;
    if (!closeTemporary(written)) return false;
    if (!unchanged()) {
        dropTemporary();
        return fail(FileError::NotTheTable);
    }
    return exchange(written);
}

// The file itself rewritten: its old bytes kept first, in memory and in a
// file beside it that outlives a crash, room for the new bytes taken before
// any is written, and the old bytes put back when a step fails. Where they
// cannot be put back, the file beside keeps them, and the failure names it.
// The kept file is named only once it is whole, with what the save is (the
// file's number, the new bytes' length and fingerprint), and held locked
// until the save ends: found after a kill, it tells whether the file holds
// the new bytes whole, the old, or neither. The file itself is locked
// before its state is looked at, until its new bytes are on the disk: a
// second save of the same reading waits, then finds it written since.
bool Save::writeInPlace() {
    Descriptor file(::openat(at_.folder.get(), at_.leaf.c_str(),
                               O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (!file) return fail(errno == ENOENT || errno == ELOOP ? make_error_code(FileError::NotTheTable) : lastError());
    if (!lockTable(file.get())) return fail(FileError::InUse);
    if (::fstat(file.get(), &info) != 0) return fail(lastError());
    if (!S_ISREG(info.st_mode) || !asLookedAt(info)) return fail(FileError::NotTheTable);
    std::string old;
    if (const auto failed = readAll(file.get(), old)) return fail(failed);

    if (const auto failed = newTemporary(0600)) return failTemporary(failed);
    std::error_code failed = writeAll(temporary_.get(), old);
    if (!failed) failed = sync(temporary_.get());
    if (!failed) failed = temporary_.close();
    const KeptSave save{static_cast<std::uint64_t>(info.st_ino), bytes_.size(), Fingerprint(bytes_), Fingerprint(old)};
    for (int attempt = 0; !failed && attempt < 100; ++attempt) {
        failed = nameTemporary(at_, held_, temporaryName_, keptName(at_.leaf, save));
        if (failed != std::errc::file_exists) break;
    }
    if (!failed) failed = syncFolder(at_.folder.get());
    if (failed) {
        dropTemporary();
        return fail(failed);
    }

#ifdef FALLOC_FL_KEEP_SIZE
    if (!bytes_.empty() &&
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes_.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        failed = lastError();
    }
#endif
    if (!failed) failed = writeAll(file.get(), bytes_);
    if (!failed && ::ftruncate(file.get(), static_cast<off_t>(bytes_.size())) != 0) failed = lastError();
    if (!failed) failed = sync(file.get());
    if (failed) {
        bool restored = !writeAll(file.get(), old);
        restored = restored && ::ftruncate(file.get(), static_cast<off_t>(old.size())) == 0;
        // and its time of writing, so that nobody following it sees a change
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        restored = restored && ::futimens(file.get(), times) == 0;
        restored = restored && !sync(file.get());
        struct stat now;
        if (restored && ::fstat(file.get(), &now) == 0) {
            // the file as it was but for its time of change: the next save
            // expects it so
            result_.identity = IdentityOf(now);
        }
        if (!restored) {
            // the old bytes stay beside it, under their hidden name, no
            // longer held
            result_.kept = at_.folderPath / temporaryName_;
            temporaryName_.clear();
        }
        dropTemporary();
        return fail(failed);
    }
    struct stat written;
    if (::fstat(file.get(), &written) != 0) written = info;
    dropTemporary();
    if (const auto closed = file.close()) return fail(closed);
    return settle(written);
}

// What a table's file holds, read through `at` (as long as a kept file of
// its saves could make it, at most), and the file as it stood then.
std::error_code readTable(const Reached& at, std::string& bytes, struct stat& info) {
    const Descriptor file(::openat(at.folder.get(), at.leaf.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return lastError();
    if (::fstat(file.get(), &info) != 0) return lastError();
    if (!sameFile(info, at.there) || !S_ISREG(info.st_mode)) return FileError::NotTheTable;
    return readUpTo(file.get(), MostKeptBytes, bytes);
}

// The table's entry, its links followed, when it is a regular file.
std::error_code reachTable(const std::filesystem::path& name, Reached& at) {
    if (const auto failed = reach(name, true, at)) return failed;
    if (!at.folder || !at.exists) return {ENOENT, std::generic_category()};
    if (!S_ISREG(at.there.st_mode)) return FileError::NotRegular;
    return {};
}

bool sameState(const struct stat& a, const struct stat& b) { return sameFile(a, b) && IdentityOf(a) == IdentityOf(b); }

}  // namespace

// The table's folder as the reading reached it, the table's entry in it and
// its state then; and the kept files it found that would be given back, the
// last kept (the one given) first.
struct LeftoverHold {
    struct Kept {
        std::string leaf;
        struct stat was;
    };
    Descriptor folder;
    std::string table;
    struct stat tableWas;
    std::vector<Kept> kept;
};

namespace {

// A kept file the reading found, opened through its folder, locked and
// still at its name: the very file found, as found, and ours still.
std::error_code takeKept(const LeftoverHold& hold, const LeftoverHold::Kept& found, Descriptor& kept) {
    kept = Descriptor(::openat(hold.folder.get(), found.leaf.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!kept) return errno == ELOOP ? std::error_code(ENOENT, std::generic_category()) : lastError();
    struct stat info, named;
    if (::fstat(kept.get(), &info) != 0) return lastError();
    if (!sameState(info, found.was) || !mine(info)) return {ENOENT, std::generic_category()};
    if (lock(kept.get()) == Lock::Held) return FileError::InUse;
    if (::fstatat(hold.folder.get(), found.leaf.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(info, named)) {
        return {ENOENT, std::generic_category()};
    }
    return {};
}

// A kept file the reading found removed, when it still is that file.
std::error_code removeKept(const LeftoverHold& hold, const LeftoverHold::Kept& found) {
    Descriptor kept;
    if (const auto failed = takeKept(hold, found, kept)) return failed;
    if (::unlinkat(hold.folder.get(), found.leaf.c_str(), 0) != 0) return lastError();
    return {};
}

}  // namespace

Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected) {
    Saved result;
    Save(bytes, result).run(name, mode, expected);
    if (result.ok()) {
        // new files beside the one written that no save holds any longer,
        // and the old bytes our saves cut off kept of it: the file holds
        // newer bytes whole now
        Reached at;
        if (!reachTable(result.written, at)) {
            std::string old;
            lookBeside(at, static_cast<std::uint64_t>(at.there.st_ino),
                       [&](int descriptor, const std::string&, const KeptSave& save, const struct stat& info) {
                           return mine(info) && !readUpTo(descriptor, MostKeptBytes, old) && Fingerprint(old) == save.old;
                       });
        }
    }
    return result;
}

std::vector<Leftover> FindLeftovers(const std::filesystem::path& name) {
    Reached at;
    if (reachTable(name, at)) return {};
    const std::uint64_t file = static_cast<std::uint64_t>(at.there.st_ino);
    const std::uint64_t size = static_cast<std::uint64_t>(at.there.st_size);
    const bool tableMine = at.there.st_uid == ::geteuid();
    std::string table;
    struct stat tableWas {};
    std::optional<std::error_code> read;  // once a kept file needs the table
    std::string old;
    std::vector<LeftoverHold::Kept> found;
    lookBeside(at, file, [&](int descriptor, const std::string& keptName, const KeptSave& save, const struct stat& info) {
        // another's, or more than a save of ours keeps, or of another file:
        // neither read nor removed
        if (!mine(info) || save.file != file || save.size > MostKeptBytes) return false;
        const std::uint64_t oldSize = static_cast<std::uint64_t>(info.st_size);
        const bool settledBySize = size == oldSize || size == save.size;
        const bool cutOffBySize = tableMine && size >= std::min(oldSize, save.size) && size <= std::max(oldSize, save.size);
        if (!settledBySize && !cutOffBySize) return false;
        if (!read) read = readTable(at, table, tableWas);
        if (*read || readUpTo(descriptor, MostKeptBytes, old) || Fingerprint(old) != save.old) return false;
        if (SaveSettled(table, old, save)) return true;
        if (cutOffBySize && CouldBeCutOff(table, old, save)) found.push_back({keptName, info});
        return false;
    });
    if (found.empty()) return {};
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const struct timespec& x = a.was.st_mtim;
        const struct timespec& y = b.was.st_mtim;
        return x.tv_sec != y.tv_sec ? x.tv_sec > y.tv_sec : x.tv_nsec > y.tv_nsec;
    });
    auto hold = std::make_shared<LeftoverHold>();
    hold->table = at.leaf;
    hold->tableWas = tableWas;
    hold->kept = std::move(found);
    Leftover leftover{at.folderPath / hold->kept.front().leaf, nullptr};
    hold->folder = std::move(at.folder);
    leftover.hold = std::move(hold);
    return {std::move(leftover)};
}

// Written in place as a save writes, through the folder the reading
// reached, the table locked and the kept file held all the while; the kept
// file removed only once the table's bytes are on the disk. A write that
// fails part-way puts back what the table held.
PutBackResult PutBack(const Leftover& leftover) {
    PutBackResult result;
    const auto fail = [&](std::error_code error) {
        result.error = error;
        return result;
    };
    if (!leftover.hold || leftover.hold->kept.empty()) return fail({ENOENT, std::generic_category()});
    const LeftoverHold& hold = *leftover.hold;
    Descriptor kept;
    if (const auto failed = takeKept(hold, hold.kept.front(), kept)) return fail(failed);
    std::string old;
    if (const auto failed = readUpTo(kept.get(), MostKeptBytes, old)) return fail(failed);
    const Descriptor file(::openat(hold.folder.get(), hold.table.c_str(),
                                   O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return fail(errno == ENOENT || errno == ELOOP ? make_error_code(FileError::NotTheTable) : lastError());
    if (!lockTable(file.get())) return fail(FileError::InUse);
    struct stat info;
    if (::fstat(file.get(), &info) != 0) return fail(lastError());
    if (!sameState(info, hold.tableWas)) return fail(FileError::NotTheTable);
    std::string was;
    if (const auto failed = readUpTo(file.get(), MostKeptBytes, was)) return fail(failed);

    std::error_code failed = writeAll(file.get(), old);
    if (!failed && ::ftruncate(file.get(), static_cast<off_t>(old.size())) != 0) failed = lastError();
    if (failed) {
        const bool undone = !writeAll(file.get(), was) && ::ftruncate(file.get(), static_cast<off_t>(was.size())) == 0 &&
                            !sync(file.get());
        result.table = undone ? PutBackResult::Table::AsItWas : PutBackResult::Table::InPart;
        return fail(failed);
    }
    result.table = PutBackResult::Table::Kept;
    if (const auto unsynced = sync(file.get())) return fail(unsynced);
    // should it stay (a folder that takes no removal), the next reading
    // finds the table holding its bytes, and it goes then
    struct stat held, named;
    const char* keptLeaf = hold.kept.front().leaf.c_str();
    if (::fstat(kept.get(), &held) == 0 && ::fstatat(hold.folder.get(), keptLeaf, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(held, named) && ::unlinkat(hold.folder.get(), keptLeaf, 0) == 0) {
        syncFolder(hold.folder.get());
    }
    return result;
}

std::error_code RemoveLeftover(const Leftover& leftover) {
    if (!leftover.hold || leftover.hold->kept.empty()) return {ENOENT, std::generic_category()};
    const LeftoverHold& hold = *leftover.hold;
    const std::error_code failed = removeKept(hold, hold.kept.front());
    for (std::size_t i = 1; i < hold.kept.size(); ++i) removeKept(hold, hold.kept[i]);
    return failed;
}

}  // namespace irurc::sys
