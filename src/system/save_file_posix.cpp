// Linux and other POSIX systems. Every step works from the descriptor of the
// folder reached, so a folder renamed meanwhile changes nothing, and nothing
// at the name is opened before it is known to be a regular file (a FIFO or a
// device is never opened at all).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
        if (const auto failed = readLink(at.folder.get(), at.leaf, target)) return failed;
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

// A new file beside `leaf`, named after it, hidden, and never one that was
// there before.
std::error_code makeTemporary(const Reached& at, mode_t mode, Descriptor& file, std::string& name) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    // room for the mark within the longest name a folder takes
    const std::string stem = "." + at.leaf.substr(0, 200) + ".irurc-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        for (int i = 0; i < 8; ++i) name += Letters[pick(random)];
        file = Descriptor(::openat(at.folder.get(), name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file) return {};
        if (errno != EEXIST) return lastError();
    }
    return {EEXIST, std::generic_category()};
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
    void dropTemporary() {
        temporary_.reset();
        if (!temporaryName_.empty()) ::unlinkat(at_.folder.get(), temporaryName_.c_str(), 0);
        temporaryName_.clear();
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
    bool replaceKeeping();
    bool create(bool over);
    bool writeInPlace();
    bool settle(const struct stat& written);

    std::string_view bytes_;
    Saved& result_;
    Reached at_;
    const FileIdentity* expected_ = nullptr;  // the state the file must be in (SameFile)
    Descriptor temporary_;
    std::string temporaryName_;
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
    if (const auto failed = makeTemporary(at_, 0666, temporary_, temporaryName_)) return failTemporary(failed);
    struct stat written;
    if (!writeTemporary() || (::fstat(temporary_.get(), &written) != 0 && !fail(lastError()))) {
        dropTemporary();
        return false;
    }
    if (const auto failed = temporary_.close()) {
        dropTemporary();
        return fail(failed);
    }
    const char* from = temporaryName_.c_str();
    const char* to = at_.leaf.c_str();
    const int folder = at_.folder.get();
    int moved = 0;
    if (over) {
        moved = ::renameat(folder, from, folder, to);
    } else {
        moved = ::renameat2(folder, from, folder, to, RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // a file system without that kind of rename: a second name, which
            // is never made over another
            moved = ::linkat(folder, from, folder, to, 0);
            if (moved == 0) ::unlinkat(folder, from, 0);
        }
    }
    if (moved != 0) {
        const std::error_code failed = lastError();
        dropTemporary();
        return fail(failed == std::errc::is_a_directory ? make_error_code(FileError::NotRegular) : failed);
    }
    temporaryName_.clear();
    return settle(written);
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

    if (const auto failed = makeTemporary(at_, 0600, temporary_, temporaryName_)) return failTemporary(failed);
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
    if (!writeTemporary() || (::fstat(temporary_.get(), &written) != 0 && !fail(lastError()))) {
        dropTemporary();
        return false;
    }
    if (const auto failed = temporary_.close()) {
        dropTemporary();
        return fail(failed);
    }
    if (!unchanged()) {
        dropTemporary();
        return fail(FileError::NotTheTable);
    }
    if (::renameat(at_.folder.get(), temporaryName_.c_str(), at_.folder.get(), at_.leaf.c_str()) != 0) {
        const std::error_code failed = lastError();
        dropTemporary();
        return fail(failed);
    }
    temporaryName_.clear();
    return settle(written);
}

// The file itself rewritten: its old bytes kept first, in memory and in a
// file beside it that outlives a crash, room for the new bytes taken before
// any is written, and the old bytes put back when a step fails. Where they
// cannot be put back, the file beside keeps them, and the failure names it.
bool Save::writeInPlace() {
    Descriptor file(::openat(at_.folder.get(), at_.leaf.c_str(),
                               O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (!file) return fail(errno == ENOENT || errno == ELOOP ? make_error_code(FileError::NotTheTable) : lastError());
    if (::fstat(file.get(), &info) != 0) return fail(lastError());
    if (!S_ISREG(info.st_mode) || !asLookedAt(info)) return fail(FileError::NotTheTable);
    std::string old;
    if (const auto failed = readAll(file.get(), old)) return fail(failed);

    if (const auto failed = makeTemporary(at_, 0600, temporary_, temporaryName_)) return failTemporary(failed);
    std::error_code failed = writeAll(temporary_.get(), old);
    if (!failed) failed = sync(temporary_.get());
    if (!failed) failed = temporary_.close();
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
        if (restored) {
            dropTemporary();
        } else {
            // the old bytes stay beside it, under its hidden name
            result_.kept = at_.folderPath / temporaryName_;
            temporaryName_.clear();
        }
        return fail(failed);
    }
    struct stat written;
    if (::fstat(file.get(), &written) != 0) written = info;
    dropTemporary();
    if (const auto closed = file.close()) return fail(closed);
    return settle(written);
}

}  // namespace

Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected) {
    Saved result;
    Save(bytes, result).run(name, mode, expected);
    return result;
}

}  // namespace irurc::sys
