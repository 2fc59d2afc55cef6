// Windows, through its wide-character calls. The new bytes go into a file
// beside the table, reach the disk (FlushFileBuffers), and ReplaceFileW puts
// that file in the table's place keeping the table's attributes, security
// and creation time; a new file is moved into place. A device's name is
// never opened. Windows swaps no two names at once: the name is looked at
// a last time just before the new file takes its place. No file is written
// in place here, so a save cut off leaves at most its new file, which the
// next save or reading removes once nobody holds it open.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "save_file.hpp"
#include "system_windows.hpp"

namespace irurc::sys {
namespace {

std::error_code errorOf(DWORD error) {
    const auto generic = [](int number) { return std::error_code(number, std::generic_category()); };
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return generic(ENOENT);
        case ERROR_ACCESS_DENIED:
            return generic(EACCES);
        case ERROR_WRITE_PROTECT:
            return generic(EROFS);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return generic(ENOSPC);
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return generic(EEXIST);
        case ERROR_CANT_RESOLVE_FILENAME:
            return generic(ELOOP);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return generic(ENOMEM);
        // ReplaceFileW says the old file could not be taken away when another
        // program holds it open
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
            return FileError::InUse;
        default:
            return {static_cast<int>(error), std::system_category()};
    }
}

std::error_code lastError() { return errorOf(::GetLastError()); }

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = handle;
    }
    std::error_code close() {
        const BOOL closed = ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? std::error_code{} : lastError();
    }

private:
    HANDLE handle_;
};

// What stands at a name: opened only for its attributes, links followed
// unless `own` asks for the name's own entry.
struct There {
    bool exists = false;
    bool regular = false;
    bool readOnly = false;
    bool link = false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::int64_t written = 0;      // the last write, as IdentityOf gives it
    std::filesystem::path target;  // where a link leads
};

std::error_code look(const std::filesystem::path& name, bool own, There& there) {
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    there.link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (own ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    Handle file(::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              flags, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return {};
        return errorOf(error);
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file.get(), &information)) return lastError();
    there.exists = true;
    there.regular = ::GetFileType(file.get()) == FILE_TYPE_DISK &&
                    !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    there.readOnly = information.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
    there.volume = information.dwVolumeSerialNumber;
    const auto wide = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    there.index = wide(information.nFileIndexHigh, information.nFileIndexLow);
    there.size = wide(information.nFileSizeHigh, information.nFileSizeLow);
    there.written = static_cast<std::int64_t>(
        wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime));
    if (there.link && !own) {
        std::wstring path(MAX_PATH, L'\0');
        DWORD length = ::GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()),
                                                   VOLUME_NAME_DOS);
        if (length >= path.size()) {
            path.resize(length + 1);
            length = ::GetFinalPathNameByHandleW(file.get(), path.data(), static_cast<DWORD>(path.size()),
                                                 VOLUME_NAME_DOS);
        }
        if (length == 0) return lastError();
        path.resize(length);
        there.target = path;
    }
    return {};
}

// The file read, as it was read: the same file, not written since.
bool asExpected(const There& there, const FileIdentity& expected) {
    return there.regular && there.volume == expected.device && there.index == expected.file &&
           there.size == expected.size && there.written == expected.written;
}

bool aboutTheFolder(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
           error == std::errc::no_such_file_or_directory;
}

static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t LetterCount = 8;

// The name of a new file beside `file` but for its letters.
std::wstring stemOf(const std::filesystem::path& file) {
    return L"." + file.filename().wstring().substr(0, 200) + L".irurc-";
}

// The new files beside `file` that a save cut off left: each goes once
// nobody holds it open (a save holds its own, shared with nobody, while it
// writes it).
void removeStrays(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const std::wstring stem = stemOf(file);
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder / (stem + L"*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view name(found.cFileName);
        const std::wstring_view rest = name.substr(std::min(name.size(), stem.size()));
        const bool ours = name.starts_with(stem) && rest.size() == LetterCount &&
                          rest.find_first_not_of(Letters) == std::wstring_view::npos &&
                          !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
        if (!ours) continue;
        const HANDLE stray = ::CreateFileW((folder / std::wstring(name)).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (stray != INVALID_HANDLE_VALUE) ::CloseHandle(stray);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

}  // namespace

std::vector<Leftover> FindLeftovers(const std::filesystem::path& name) {
    removeStrays(name);
    return {};
}

std::error_code PutBack(const std::filesystem::path& name, const Leftover& leftover) {
    std::string old;
    {
        Handle kept(::CreateFileW(leftover.kept.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!kept) return lastError();
        char block[1 << 16];
        for (DWORD got = 0; ::ReadFile(kept.get(), block, sizeof block, &got, nullptr) && got > 0;) {
            old.append(block, got);
        }
        Handle file(::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return lastError();
        for (std::size_t done = 0; done < old.size();) {
            DWORD put = 0;
            const DWORD count = static_cast<DWORD>(std::min<std::size_t>(old.size() - done, 1U << 30));
            if (!::WriteFile(file.get(), old.data() + done, count, &put, nullptr)) return lastError();
            if (put == 0) return std::make_error_code(std::errc::io_error);
            done += put;
        }
        if (!::SetEndOfFile(file.get()) || !::FlushFileBuffers(file.get())) return lastError();
        if (const auto failed = file.close()) return failed;
    }
    return RemoveLeftover(leftover);
}

std::error_code RemoveLeftover(const Leftover& leftover) {
    return ::DeleteFileW(leftover.kept.c_str()) ? std::error_code{} : lastError();
}

Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected) {
    Saved result;
    const auto fail = [&](std::error_code error, Saved::Blame blame = Saved::Blame::File) {
        result.error = error;
        result.blame = blame;
        return result;
    };
    const bool sameFile = mode == SaveMode::SameFile;
    if (IsDeviceName(name)) return fail(sameFile ? FileError::NotTheTable : FileError::NotRegular);
    There there;
    if (const auto failed = look(name, mode == SaveMode::OverName, there)) {
        if (sameFile && failed == std::errc::no_such_file_or_directory) return fail(FileError::NotTheTable);
        return fail(failed);
    }
    // written since by another program, the file is asked about as a file
    // put in its place is
    if (sameFile && !asExpected(there, expected)) return fail(FileError::NotTheTable);
    const bool folderThere = there.exists && !there.regular && !there.link;
    if (mode == SaveMode::SaveAs && there.exists && !there.regular) return fail(FileError::NotRegular);
    if (mode == SaveMode::OverName && folderThere) return fail(FileError::NotRegular);
    if (there.readOnly && mode != SaveMode::OverName) return fail(FileError::ReadOnly);

    const std::filesystem::path written = there.target.empty() ? name : there.target;
    result.written = written;
    if (there.exists && mode != SaveMode::OverName) {
        // a file another program holds open without letting it be replaced
        // is told before anything is written
        Handle probe(::CreateFileW(written.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!probe) return fail(lastError());
    }
    std::filesystem::path folder = written.parent_path();
    if (folder.empty()) folder = ".";

    // the new file, beside the old one
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Letters) - 2);
    std::filesystem::path temporary;
    Handle file(INVALID_HANDLE_VALUE);
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        std::wstring leaf = stemOf(written);
        for (std::size_t i = 0; i < LetterCount; ++i) leaf += Letters[pick(random)];
        temporary = folder / leaf;
        file.reset(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && ::GetLastError() != ERROR_FILE_EXISTS) {
            const std::error_code failed = lastError();
            if (aboutTheFolder(failed)) {
                result.folder = folder;
                return fail(failed, Saved::Blame::Folder);
            }
            return fail(failed);
        }
    }
    if (!file) return fail(std::make_error_code(std::errc::file_exists));
    const auto dropped = [&](std::error_code error) {
        file.reset();
        ::DeleteFileW(temporary.c_str());
        return fail(error);
    };
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD put = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
        if (!::WriteFile(file.get(), bytes.data() + done, count, &put, nullptr)) return dropped(lastError());
        if (put == 0) return dropped(std::make_error_code(std::errc::io_error));
        done += put;
    }
    if (!::FlushFileBuffers(file.get())) return dropped(lastError());
    if (const auto failed = file.close()) return dropped(failed);

    // still what was looked at
    There now;
    if (const auto failed = look(name, mode == SaveMode::OverName, now)) return dropped(failed);
    if (now.exists != there.exists || now.volume != there.volume || now.index != there.index ||
        (sameFile && !asExpected(now, expected))) {
        return dropped(sameFile ? make_error_code(FileError::NotTheTable) : std::make_error_code(std::errc::file_exists));
    }

    BOOL placed = FALSE;
    if (mode == SaveMode::OverName) {
        // the user agreed to save over a read-only file: the mark goes, and
        // comes back when the new file cannot take its place
        const DWORD attributes = ::GetFileAttributesW(written.c_str());
        const bool unmarked = there.readOnly &&
                              ::SetFileAttributesW(written.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
        placed = ::MoveFileExW(temporary.c_str(), written.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!placed && unmarked) {
            const DWORD error = ::GetLastError();
            ::SetFileAttributesW(written.c_str(), attributes);
            ::SetLastError(error);
        }
    } else if (there.exists) {
        placed = ::ReplaceFileW(written.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                nullptr, nullptr);
    } else {
        placed = ::MoveFileExW(temporary.c_str(), written.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    if (!placed) return dropped(lastError());
    result.identity = IdentityOf(written);
    removeStrays(written);
    return result;
}

}  // namespace irurc::sys
