// Where the programs meet the operating system: the program's own folder,
// the command line as paths, files opened without blocking and read without
// a stream, and standard input and output as streams that report what the
// system refused. Every difference between the systems stays inside this
// module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace irurc::sys {

// The folder that holds the running program, as the system names it: never
// the current folder, and an error when the system cannot tell.
std::filesystem::path ProgramFolder(std::error_code& error);

// The command line without the program's name, as UTF-8 on Windows (whatever
// the code page) and as the bytes given elsewhere.
std::vector<std::string> Arguments(int argc, char** argv);

// A command-line argument (as Arguments gives it) as a path, and a path as
// the text a person typed for it: UTF-8 on Windows, the bytes elsewhere.
std::filesystem::path PathOf(const std::string& argument);
std::string TextOf(const std::filesystem::path& path);

// What tells one state of a file from another: which file a name stands for
// (device and inode; volume and file index on Windows), how long it is, when
// it was last written and, where the system keeps it, when it last changed
// in any way. A name that now stands for another file, or a file written
// since, gives another identity; so does one whose time of writing was put
// back after a write, where the time of change tells.
struct FileIdentity {
    bool exists = false;   // something is there (links followed)
    bool regular = false;  // and it is a regular file
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t written = 0;  // the last write, in the system's own ticks
    // the last change of its bytes or of what is kept about it (owner, mode,
    // names, times), in nanoseconds; 0 on Windows, which has no such time
    std::int64_t changed = 0;

    bool operator==(const FileIdentity&) const = default;
};

// `name` as it stands now; nothing there (or nothing that can be reached)
// is an identity of its own, with `exists` false.
FileIdentity IdentityOf(const std::filesystem::path& name);

// Errors of our own beside the system's.
enum class FileError {
    NotRegular = 1,
    NotTheTable,  // the name no longer stands for the file that was read
    ReadOnly,     // the file is marked read-only (Windows)
    InUse,        // another program holds the file open (Windows)
};
const std::error_category& FileCategory();
std::error_code make_error_code(FileError e);

// Bytes read in order, without a stream (a stream's first use sets up the
// C++ locale, which the window never needs). `read` gives at least one byte
// and no more than `most`, or 0 at the end; a source that fails throws
// std::system_error with the reason.
class ByteSource {
public:
    virtual std::size_t read(char* to, std::size_t most) = 0;

protected:
    ByteSource() = default;
    ByteSource(const ByteSource&) = default;
    ByteSource& operator=(const ByteSource&) = default;
    ~ByteSource() = default;
};

// Reads `source` into `to` until `count` bytes or the end: fewer only at
// the end.
std::size_t ReadFull(ByteSource& source, char* to, std::size_t count);

// An open file. Reads return what the system has, one read at a time (so a
// pipe's data is answered as it comes); a failed read or write throws
// std::system_error with the system's reason, named after the file.
class File final : public ByteSource {
public:
    // Opens `name` for reading without waiting (a FIFO or a device never
    // blocks the open), then takes it only when what was opened is a regular
    // file; otherwise nothing and the reason.
    static std::optional<File> OpenRegular(const std::filesystem::path& name, std::error_code& error);

    ~File();
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;

    std::size_t read(char* to, std::size_t most) override;
    void writeAll(const char* from, std::size_t count);

private:
    friend class FileBuffer;
    File(int descriptor, bool owned, std::string name);
    [[noreturn]] void fail(int errorNumber) const;

    int descriptor_;
    bool owned_;
    std::string name_;
};

// A file as a stream buffer: standard input and output, or a file opened
// for reading. Reads are File's; writes are buffered until flushed. A failed
// read or write throws std::system_error naming the stream: an iostream
// turns that into its bad state, and with badbit in its exceptions()
// rethrows it.
class FileBuffer final : public std::streambuf {
public:
    enum class Standard { Input, Output };

    explicit FileBuffer(Standard stream);
    explicit FileBuffer(File file);
    ~FileBuffer() override;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* to, std::streamsize count) override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* from, std::streamsize count) override;
    int sync() override;

private:
    File file_;
    std::unique_ptr<char[]> buffer_;
};

inline constexpr std::size_t StreamBufferBytes = std::size_t{1} << 16;

// Whether a standard stream is a terminal (a console on Windows), where a
// person types and reads, rather than a file or a pipe.
bool IsTerminal(FileBuffer::Standard stream);

// Whether `error` is a write into a pipe that nobody reads any more.
bool IsClosedPipe(const std::error_code& error);

// Whether text written to standard output and error goes anywhere: false
// for a windowed Windows program started without a console (from its icon,
// a shortcut or Explorer), which has no standard streams unless redirected.
bool HasTextOutput();

}  // namespace irurc::sys

template <>
struct std::is_error_code_enum<irurc::sys::FileError> : std::true_type {};
