#include "system.hpp"
#include "save_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "os.hpp"

namespace irurc::sys {
namespace {

class FileCategoryImpl final : public std::error_category {
public:
    const char* name() const noexcept override { return "irurc-file"; }
    std::string message(int condition) const override {
        switch (static_cast<FileError>(condition)) {
            case FileError::NotRegular: return "not a regular file";
            case FileError::NotTheTable: return "no longer the file that was read";
            case FileError::ReadOnly: return "the file is read-only";
            case FileError::InUse: return "another program is using the file";
        }
        return "unknown error";
    }
};

}  // namespace

const std::error_category& FileCategory() {
    static const FileCategoryImpl category;
    return category;
}

std::error_code make_error_code(FileError e) { return {static_cast<int>(e), FileCategory()}; }

bool IsClosedPipe(const std::error_code& error) {
    return error.category() == std::generic_category() && os::IsClosedPipe(error.value());
}

std::size_t ReadFull(ByteSource& source, char* to, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::size_t got = source.read(to + done, count - done);
        if (got == 0) break;
        done += got;
    }
    return done;
}

File::File(int descriptor, bool owned, std::string name)
    : descriptor_(descriptor), owned_(owned), name_(std::move(name)) {}

File::File(File&& other) noexcept
    : descriptor_(other.descriptor_), owned_(other.owned_), name_(std::move(other.name_)) {
    other.owned_ = false;
}

File::~File() {
    if (owned_) os::Close(descriptor_);
}

std::optional<File> File::OpenRegular(const std::filesystem::path& name, std::error_code& error) {
    error.clear();
    const int descriptor = os::OpenForReading(name);
    if (descriptor == os::NotAFile) error = FileError::NotRegular;
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    std::optional<File> file(File(descriptor, true, TextOf(name)));
    const int regular = os::IsRegularFile(descriptor);
    if (regular < 0) error.assign(errno, std::generic_category());
    if (regular == 0) error = FileError::NotRegular;
    if (error) file.reset();
    return file;
}

void File::fail(int errorNumber) const {
    throw std::system_error(errorNumber, std::generic_category(), name_);
}

std::size_t File::read(char* to, std::size_t most) {
    for (;;) {
        const long got = os::Read(descriptor_, to, most);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail(errno);
    }
}

void File::writeAll(const char* from, std::size_t count) {
    while (count > 0) {
        const long put = os::Write(descriptor_, from, count);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        from += put;
        count -= static_cast<std::size_t>(put);
    }
}

FileBuffer::FileBuffer(Standard stream)
    : file_(stream == Standard::Input ? os::InputDescriptor() : os::OutputDescriptor(), false,
            stream == Standard::Input ? "standard input" : "standard output"),
      buffer_(new char[StreamBufferBytes]) {
    if (stream == Standard::Output) setp(buffer_.get(), buffer_.get() + StreamBufferBytes);
}

FileBuffer::FileBuffer(File file) : file_(std::move(file)), buffer_(new char[StreamBufferBytes]) {}

FileBuffer::~FileBuffer() {
    try {
        sync();
    } catch (const std::system_error&) {  // whoever cared has flushed before
    }
}

FileBuffer::int_type FileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::size_t got = file_.read(buffer_.get(), StreamBufferBytes);
    if (got == 0) return traits_type::eof();
    setg(buffer_.get(), buffer_.get(), buffer_.get() + got);
    return traits_type::to_int_type(*gptr());
}

// Large reads skip the buffer; each asks the system until it has `count`
// bytes or the end.
std::streamsize FileBuffer::xsgetn(char* to, std::streamsize count) {
    std::streamsize done = std::min<std::streamsize>(count, egptr() - gptr());
    if (done > 0) {
        std::memcpy(to, gptr(), static_cast<std::size_t>(done));
        gbump(static_cast<int>(done));
    }
    return done + static_cast<std::streamsize>(
                      ReadFull(file_, to + done, static_cast<std::size_t>(count - done)));
}

int FileBuffer::sync() {
    if (!pbase() || pptr() == pbase()) return 0;
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    setp(pbase(), epptr());  // what failed is not tried again
    file_.writeAll(pbase(), count);
    return 0;
}

FileBuffer::int_type FileBuffer::overflow(int_type c) {
    if (!pbase()) return traits_type::eof();  // opened for reading
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FileBuffer::xsputn(const char* from, std::streamsize count) {
    if (!pbase()) return 0;
    if (count > epptr() - pptr()) {
        sync();
        if (count >= epptr() - pptr()) {
            file_.writeAll(from, static_cast<std::size_t>(count));
            return count;
        }
    }
    std::memcpy(pptr(), from, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
}

std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace irurc::sys
