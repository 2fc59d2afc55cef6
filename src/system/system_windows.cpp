// Windows, through its wide-character calls: names beyond the ANSI code page
// reach the program whole.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <string>
#include <string_view>

#include "os.hpp"
#include "system.hpp"
#include "system_windows.hpp"

namespace irurc::sys {
namespace {

std::string utf8(const wchar_t* text) {
    return TextOf(std::filesystem::path(text));
}

// Output text as UTF-8, and lines ending in CR LF (the console's text mode),
// as Windows' own tools write them.
struct ConsoleSetUp {
    ConsoleSetUp() { ::SetConsoleOutputCP(CP_UTF8); }
};

}  // namespace

bool IsDeviceName(const std::filesystem::path& name) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    const std::wstring_view path(full.data(), length);
    if (length == 0 || !path.starts_with(L"\\\\.\\")) return false;
    // \\.\C:\folder\file and \\.\UNC\server\share\file name files through the
    // device namespace; \\.\C: alone is the volume itself, a device
    const std::wstring_view rest = path.substr(4);
    const bool onDrive = rest.size() > 3 && std::iswalpha(rest[0]) && rest[1] == L':' && rest[2] == L'\\';
    const bool onShare = rest.size() > 4 && (rest.substr(0, 4) == L"UNC\\" || rest.substr(0, 4) == L"unc\\");
    return !onDrive && !onShare;
}

std::filesystem::path ProgramFolder(std::error_code& error) {
    error.clear();
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            error.assign(static_cast<int>(::GetLastError()), std::system_category());
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return std::filesystem::path(name).parent_path();
}

std::vector<std::string> Arguments(int, char**) {
    static const ConsoleSetUp console;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

std::filesystem::path PathOf(const std::string& argument) {
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool HasTextOutput() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    return output != nullptr && output != INVALID_HANDLE_VALUE;
}

// A console, as opposed to a file, a pipe or the NUL device (also a
// character device, but one without a console mode).
bool IsTerminal(FileBuffer::Standard stream) {
    const HANDLE handle =
        ::GetStdHandle(stream == FileBuffer::Standard::Input ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_CHAR &&
           ::GetConsoleMode(handle, &mode) != 0;
}

// A device is something there, but no file, and is not opened to find out.
FileIdentity IdentityOf(const std::filesystem::path& name) {
    FileIdentity identity;
    if (IsDeviceName(name)) {
        identity.exists = true;
        return identity;
    }
    const HANDLE file = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return identity;
    BY_HANDLE_FILE_INFORMATION information;
    if (::GetFileInformationByHandle(file, &information)) {
        const auto wide = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
        identity.exists = true;
        identity.regular = ::GetFileType(file) == FILE_TYPE_DISK &&
                           !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        identity.device = information.dwVolumeSerialNumber;
        identity.file = wide(information.nFileIndexHigh, information.nFileIndexLow);
        identity.size = wide(information.nFileSizeHigh, information.nFileSizeLow);
        identity.written = static_cast<std::int64_t>(
            wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime));
    }
    ::CloseHandle(file);
    return identity;
}

namespace os {

// The C library's number for a system error, as far as these calls can
// meet one.
int errnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ELOOP;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        default:
            return EIO;
    }
}

// Opens folders too (so that one is told apart as "not a regular file"),
// and lets others go on writing, renaming or deleting the file meanwhile.
// A device is not opened at all, since reading one may wait.
int OpenForReading(const std::filesystem::path& name) {
    if (IsDeviceName(name)) return NotAFile;
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = errnoOf(::GetLastError());
        return -1;
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(file);
        errno = EMFILE;
    }
    return descriptor;
}

int IsRegularFile(int descriptor) {
    const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    if (::GetFileType(file) != FILE_TYPE_DISK) return 0;  // a device, a pipe, the console
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file, &information)) {
        errno = errnoOf(::GetLastError());
        return -1;
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
}

long Read(int descriptor, char* to, std::size_t count) {
    return ::_read(descriptor, to, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}
long Write(int descriptor, const char* from, std::size_t count) {
    return ::_write(descriptor, from, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}
void Close(int descriptor) { ::_close(descriptor); }
// Standard input as the bytes it holds: the C library's text mode would end
// it at a Ctrl-Z and take the CR out of each CR LF.
int InputDescriptor() {
    ::_setmode(0, _O_BINARY);
    return 0;
}
int OutputDescriptor() { return 1; }
bool IsClosedPipe(int errorNumber) { return errorNumber == EPIPE; }

}  // namespace os
}  // namespace irurc::sys
