// Linux and other POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "os.hpp"
#include "system.hpp"
#include "system_posix.hpp"

namespace irurc::sys {

std::filesystem::path ProgramFolder(std::error_code& error) {
    error.clear();
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length < 0) {
            error.assign(errno, std::generic_category());
            return {};
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    // A program file deleted or replaced since it started is named with this
    // mark after it; its folder is still the one it started from.
    constexpr std::string_view Deleted = " (deleted)";
    struct stat info;
    if (target.ends_with(Deleted) && ::lstat(target.c_str(), &info) != 0) {
        target.resize(target.size() - Deleted.size());
    }
    return std::filesystem::path(target).parent_path();
}

std::vector<std::string> Arguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

std::filesystem::path PathOf(const std::string& argument) { return argument; }
std::string TextOf(const std::filesystem::path& path) { return path.native(); }

// A program here always has its standard streams; one closed by the caller
// is reported when writing to it fails.
bool HasTextOutput() { return true; }

bool IsTerminal(FileBuffer::Standard stream) {
    return ::isatty(stream == FileBuffer::Standard::Input ? STDIN_FILENO : STDOUT_FILENO) == 1;
}

FileIdentity IdentityOf(const std::filesystem::path& name) {
    struct stat info;
    if (::stat(name.c_str(), &info) != 0) return {};
    return IdentityOf(info);
}

FileIdentity IdentityOf(const struct stat& info) {
    FileIdentity identity;
    identity.exists = true;
    identity.regular = S_ISREG(info.st_mode);
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.file = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::uint64_t>(info.st_size);
    const auto nanoseconds = [](const struct timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    identity.written = nanoseconds(info.st_mtim);
    identity.changed = nanoseconds(info.st_ctim);
    return identity;
}

namespace os {

int OpenForReading(const std::filesystem::path& name) {
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    // reads of what turns out to be a regular file block as usual
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int saved = errno;
        ::close(descriptor);
        errno = saved;
        return -1;
    }
    return descriptor;
}

int IsRegularFile(int descriptor) {
    struct stat info;
    if (::fstat(descriptor, &info) != 0) return -1;
    return S_ISREG(info.st_mode) ? 1 : 0;
}

long Read(int descriptor, char* to, std::size_t count) { return ::read(descriptor, to, count); }
long Write(int descriptor, const char* from, std::size_t count) {
    return ::write(descriptor, from, count);
}
void Close(int descriptor) { ::close(descriptor); }
int InputDescriptor() { return STDIN_FILENO; }
int OutputDescriptor() { return STDOUT_FILENO; }
bool IsClosedPipe(int errorNumber) { return errorNumber == EPIPE; }

}  // namespace os
}  // namespace irurc::sys
