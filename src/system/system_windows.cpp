// Windows, through its wide-character calls: names beyond the ANSI code page
// reach the program whole.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "os.hpp"
#include "system.hpp"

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

namespace os {

int OpenForReading(const std::filesystem::path& name) {
    return ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int IsRegularFile(int descriptor) {
    struct _stat64 info;
    if (::_fstat64(descriptor, &info) != 0) return -1;
    return (info.st_mode & _S_IFMT) == _S_IFREG ? 1 : 0;
}

long Read(int descriptor, char* to, std::size_t count) {
    return ::_read(descriptor, to, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}
long Write(int descriptor, const char* from, std::size_t count) {
    return ::_write(descriptor, from, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}
void Close(int descriptor) { ::_close(descriptor); }
int InputDescriptor() { return 0; }
int OutputDescriptor() { return 1; }
bool IsClosedPipe(int errorNumber) { return errorNumber == EPIPE; }

}  // namespace os
}  // namespace irurc::sys
