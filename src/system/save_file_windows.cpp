// Windows, through its wide-character calls. The new bytes go into a file
// beside the table, reach the disk (FlushFileBuffers), and ReplaceFileW puts
// that file in the table's place keeping the table's attributes, security
// and creation time; a new file is moved into place. A table with more than
// one name (hard links) is written in place, as on Linux, its old bytes kept
// first in a file beside it that a save cut off leaves for the next reading.
// A device's name is never opened. Windows swaps no two names at once: the
// name is looked at a last time just before the new file takes its place.
// A save holds its files beside the table open, sharing them with nobody
// who would delete them, for as long as it runs.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <functional>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kept_rules.hpp"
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
    DWORD links = 1;  // the file's names (hard links)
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
    there.links = information.nNumberOfLinks;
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
constexpr std::wstring_view KeptMark = L"kept-";

// The name of a new file beside `file` but for its letters; the table's
// name cut, as on Linux, to leave a kept file's name room within the
// longest name a folder takes.
std::wstring stemOf(const std::filesystem::path& file) {
    return L"." + file.filename().wstring().substr(0, 150) + L".irurc-";
}

std::wstring letters() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Letters) - 2);
    std::wstring text;
    for (std::size_t i = 0; i < LetterCount; ++i) text += Letters[pick(random)];
    return text;
}

// Eight letters or digits, as a save names its files (any case: names are
// found whatever their case).
bool ourLetters(std::wstring_view text) {
    return text.size() == LetterCount && std::all_of(text.begin(), text.end(), [](wchar_t c) {
               return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
           });
}

std::wstring hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::wstring(text, end);
}

// ".NAME.irurc-kept-FILE-SIZE-PRINT-OLD-" and eight letters, as on Linux:
// the table's file index, the length of the new bytes and their
// fingerprint, the old bytes' fingerprint, in hex.
std::wstring keptName(const std::filesystem::path& file, const KeptSave& save) {
    return stemOf(file) + std::wstring(KeptMark) + hex(save.file) + L"-" + hex(save.size) + L"-" +
           hex(save.print) + L"-" + hex(save.old) + L"-" + letters();
}

std::optional<KeptSave> parseKept(std::wstring_view rest) {
    if (!rest.starts_with(KeptMark)) return std::nullopt;
    rest.remove_prefix(KeptMark.size());
    KeptSave save;
    for (std::uint64_t* field : {&save.file, &save.size, &save.print, &save.old}) {
        const std::size_t dash = rest.find(L'-');
        if (dash == 0 || dash == std::wstring_view::npos || dash > 16) return std::nullopt;
        std::string digits;
        for (const wchar_t c : rest.substr(0, dash)) {
            if (c > 0x7f) return std::nullopt;
            digits += static_cast<char>(c);
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *field, 16);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        rest.remove_prefix(dash + 1);
    }
    if (!ourLetters(rest)) return std::nullopt;
    return save;
}

std::error_code readAll(HANDLE file, std::string& bytes) {
    bytes.clear();
    if (::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return lastError();
    char block[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, block, sizeof block, &got, nullptr)) return lastError();
        if (got == 0) return {};
        bytes.append(block, got);
    }
}

// The whole file, when it holds no more than `most` bytes (else
// file_too_large, and nothing read).
std::error_code readUpTo(HANDLE file, std::uint64_t most, std::string& bytes) {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file, &size)) return lastError();
    if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > most) {
        return std::make_error_code(std::errc::file_too_large);
    }
    if (const auto failed = readAll(file, bytes)) return failed;
    if (bytes.size() > most) return std::make_error_code(std::errc::file_too_large);
    return {};
}

// `bytes` from the start of `file`, which then ends there, on the disk.
std::error_code writeWhole(HANDLE file, std::string_view bytes) {
    if (::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return lastError();
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD put = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
        if (!::WriteFile(file, bytes.data() + done, count, &put, nullptr)) return lastError();
        if (put == 0) return std::make_error_code(std::errc::io_error);
        done += put;
    }
    if (!::SetEndOfFile(file) || !::FlushFileBuffers(file)) return lastError();
    return {};
}

// The identity of the file a handle is open on, wherever it now stands.
FileIdentity identityOf(HANDLE file) {
    FileIdentity identity;
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(file, &information)) return identity;
    const auto wide = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    identity.exists = true;
    identity.regular = ::GetFileType(file) == FILE_TYPE_DISK && !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    identity.device = information.dwVolumeSerialNumber;
    identity.file = wide(information.nFileIndexHigh, information.nFileIndexLow);
    identity.size = wide(information.nFileSizeHigh, information.nFileSizeLow);
    identity.written = static_cast<std::int64_t>(
        wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime));
    return identity;
}

// Gone once the handle, opened with DELETE, is closed.
bool markForDeletion(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The new files beside `file` that a save cut off left: each goes once
// nobody holds it open (a save holds its own, shared with nobody, while it
// writes it).
void removeStrays(const std::filesystem::path& file) {
    const std::filesystem::path folder = folderOf(file);
    const std::wstring stem = stemOf(file);
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder / (stem + L"*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view name(found.cFileName);
        const std::wstring_view rest = name.substr(std::min(name.size(), stem.size()));
        const bool ours = name.size() > stem.size() && ourLetters(rest) &&
                          !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
        if (!ours) continue;
        const HANDLE stray = ::CreateFileW((folder / std::wstring(name)).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (stray != INVALID_HANDLE_VALUE) ::CloseHandle(stray);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// The old bytes of a table about to be written in place, in a file beside
// it: written under a new file's name, on the disk, and only then given
// the kept file's name, so that a kept file is always whole. Held open
// (deletion shared with nobody but ourselves) until the save ends.
std::error_code keepBeside(const std::filesystem::path& table, std::string_view old, const KeptSave& save,
                           Handle& kept, std::filesystem::path& name) {
    const std::filesystem::path folder = folderOf(table);
    std::filesystem::path temporary;
    for (int attempt = 0; attempt < 100 && !kept; ++attempt) {
        temporary = folder / (stemOf(table) + letters());
        kept.reset(::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!kept && ::GetLastError() != ERROR_FILE_EXISTS) return lastError();
    }
    if (!kept) return std::make_error_code(std::errc::file_exists);
    std::error_code failed = writeWhole(kept.get(), old);
    for (int attempt = 0; !failed && attempt < 100; ++attempt) {
        name = std::filesystem::absolute(folder / keptName(table, save));
        // renamed through the handle held, never over another file
        const std::wstring full = name.wstring();
        std::string buffer(sizeof(FILE_RENAME_INFO) + full.size() * sizeof(wchar_t), '\0');
        auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        rename->ReplaceIfExists = FALSE;
        rename->RootDirectory = nullptr;
        rename->FileNameLength = static_cast<DWORD>(full.size() * sizeof(wchar_t));
        std::copy(full.begin(), full.end(), rename->FileName);
        if (::SetFileInformationByHandle(kept.get(), FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
            return {};
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS) failed = lastError();
    }
    if (!failed) failed = std::make_error_code(std::errc::file_exists);
    markForDeletion(kept.get());
    kept.reset();
    name.clear();
    return failed;
}

// What a look at a kept file, opened on its own entry, tells of it.
struct KeptLook {
    FileIdentity identity;
    // a save of ours could have made it, as far as the system tells: a
    // regular file of one name, no link, no larger than a table's save keeps
    bool mine = false;
};

KeptLook lookAtKept(HANDLE kept) {
    KeptLook look;
    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(kept, &information)) return look;
    look.identity = identityOf(kept);
    look.mine = look.identity.regular && information.nNumberOfLinks == 1 &&
                !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && look.identity.size <= MostKeptBytes;
    return look;
}

bool sameState(const FileIdentity& a, const FileIdentity& b) {
    return a.exists && b.exists && a.device == b.device && a.file == b.file && a.size == b.size && a.written == b.written;
}

// The kept files beside the table `file` (of number `index`) that no save
// holds, opened (shared with nobody, for their deletion), each given to
// `judge` with its name, what the name says and the look at it; those it
// says go are removed. Kept files of the same file under another of its
// names count too.
using KeptJudge = std::function<bool(HANDLE kept, const std::filesystem::path& path, const KeptSave& save,
                                     const KeptLook& look)>;
void lookAtKeptFiles(const std::filesystem::path& file, std::uint64_t index, const KeptJudge& judge) {
    const std::filesystem::path folder = folderOf(file);
    WIN32_FIND_DATAW entry;
    const HANDLE search = ::FindFirstFileW((folder / L".*.irurc-kept-*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring_view leaf(entry.cFileName);
        const std::size_t mark = leaf.rfind(L".irurc-");
        if (mark == std::wstring_view::npos ||
            (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            continue;
        }
        const std::optional<KeptSave> save = parseKept(leaf.substr(mark + 7));
        const bool mine = leaf.substr(0, mark + 7) == stemOf(file);
        if (!save || !(mine || save->file == index)) continue;
        const std::filesystem::path path = folder / std::wstring(leaf);
        // shared with nobody: a save that still runs holds it
        Handle kept(::CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!kept) continue;
        if (judge(kept.get(), path, *save, lookAtKept(kept.get()))) markForDeletion(kept.get());
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// After a whole save of `file`: the new files no save holds go, and so do
// the old bytes our saves cut off kept of it, older than what it holds.
void afterWholeSave(const std::filesystem::path& file) {
    removeStrays(file);
    const FileIdentity now = IdentityOf(file);
    std::string old;
    lookAtKeptFiles(file, now.file, [&](HANDLE kept, const std::filesystem::path&, const KeptSave& save, const KeptLook& look) {
        return look.mine && !readUpTo(kept, MostKeptBytes, old) && Fingerprint(old) == save.old;
    });
}

}  // namespace

// The table's file as the reading reached it and its state then; the kept
// files it found that would be given back, the last kept (the one given)
// first, each as found.
struct LeftoverHold {
    std::filesystem::path table;
    FileIdentity tableWas;
    std::vector<std::pair<std::filesystem::path, FileIdentity>> kept;
};

namespace {

// A kept file the reading found, opened shared with nobody (a save that
// still runs holds it: InUse), when it is still that file as found.
std::error_code takeKept(const std::pair<std::filesystem::path, FileIdentity>& found, DWORD access, Handle& kept) {
    kept.reset(::CreateFileW(found.first.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT,
                             nullptr));
    if (!kept) return lastError();
    const KeptLook look = lookAtKept(kept.get());
    if (!look.mine || !sameState(look.identity, found.second)) return std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
}

// How long a write into the table waits for another program of ours that
// writes it (holding it shared with nobody who writes): longer than any
// save but one held up by a share that hangs.
constexpr auto TablePatience = std::chrono::seconds(30);

// CreateFileW, tried again while another program holds the file without
// sharing it so (a save of ours writing it in place, most likely), for up
// to `patience`.
HANDLE openWaiting(const std::filesystem::path& name, DWORD access, DWORD share, DWORD flags,
                   std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const HANDLE file = ::CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION ||
            std::chrono::steady_clock::now() >= end) {
            return file;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

// Beside the table (its links followed): new files no save holds go; the
// old bytes of a write in place go too when the table holds them or the new
// bytes whole; of the rest, those a save of ours could have made and whose
// save the table as it stands could be cut off from, the last kept is
// given back. Kept files of the same file under another of its names count
// too. Windows tells no owner here: the checks are the rest of Linux's.
std::vector<Leftover> FindLeftovers(const std::filesystem::path& name) {
    if (IsDeviceName(name)) return {};
    There there;
    if (look(name, false, there) || !there.exists || !there.regular) return {};
    const std::filesystem::path table = there.target.empty() ? name : there.target;
    removeStrays(table);
    std::string bytes;
    FileIdentity tableWas;
    std::optional<std::error_code> read;  // once a kept file needs the table
    std::string old;
    std::vector<std::pair<std::filesystem::path, FileIdentity>> found;
    lookAtKeptFiles(table, there.index, [&](HANDLE kept, const std::filesystem::path& path, const KeptSave& save,
                                            const KeptLook& look) {
        // more than a save of ours keeps, or of another file: neither read
        // nor removed
        if (!look.mine || save.file != there.index || save.size > MostKeptBytes) return false;
        const std::uint64_t oldSize = look.identity.size;
        const bool settledBySize = there.size == oldSize || there.size == save.size;
        const bool cutOffBySize = there.size >= std::min(oldSize, save.size) && there.size <= std::max(oldSize, save.size);
        if (!settledBySize && !cutOffBySize) return false;
        if (!read) {
            Handle file(::CreateFileW(table.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
            if (!file) {
                read = lastError();
            } else {
                tableWas = identityOf(file.get());
                read = tableWas.file == there.index && tableWas.device == there.volume
                           ? readUpTo(file.get(), MostKeptBytes, bytes)
                           : make_error_code(FileError::NotTheTable);
            }
        }
        if (*read || readUpTo(kept, MostKeptBytes, old) || Fingerprint(old) != save.old) return false;
        if (SaveSettled(bytes, old, save)) return true;
        if (cutOffBySize && CouldBeCutOff(bytes, old, save)) found.emplace_back(path, look.identity);
        return false;
    });
    if (found.empty()) return {};
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second.written > b.second.written; });
    auto hold = std::make_shared<LeftoverHold>();
    hold->table = table;
    hold->tableWas = tableWas;
    hold->kept = std::move(found);
    Leftover leftover{hold->kept.front().first, nullptr};
    leftover.hold = std::move(hold);
    return {std::move(leftover)};
}

// Written in place as a save writes, the kept file held all the while (a
// save that still runs holds it: InUse) and removed only once the table's
// bytes are on the disk; the table written only while it is the very file
// found, as found (a link put at its name is opened as itself, and is not
// that file). A write that fails part-way puts back what the table held.
PutBackResult PutBack(const Leftover& leftover) {
    PutBackResult result;
    const auto fail = [&](std::error_code error) {
        result.error = error;
        return result;
    };
    if (!leftover.hold || leftover.hold->kept.empty()) return fail(std::make_error_code(std::errc::no_such_file_or_directory));
    const LeftoverHold& hold = *leftover.hold;
    Handle kept(INVALID_HANDLE_VALUE);
    if (const auto failed = takeKept(hold.kept.front(), GENERIC_READ | DELETE, kept)) return fail(failed);
    std::string old;
    if (const auto failed = readUpTo(kept.get(), MostKeptBytes, old)) return fail(failed);
    Handle file(openWaiting(hold.table, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_FLAG_OPEN_REPARSE_POINT,
                            TablePatience));
    if (!file) {
        const DWORD error = ::GetLastError();
        return fail(error == ERROR_FILE_NOT_FOUND ? make_error_code(FileError::NotTheTable) : errorOf(error));
    }
    if (!sameState(identityOf(file.get()), hold.tableWas)) return fail(FileError::NotTheTable);
    std::string was;
    if (const auto failed = readUpTo(file.get(), MostKeptBytes, was)) return fail(failed);
    if (const auto failed = writeWhole(file.get(), old)) {
        result.table = writeWhole(file.get(), was) ? PutBackResult::Table::InPart : PutBackResult::Table::AsItWas;
        return fail(failed);
    }
    result.table = PutBackResult::Table::Kept;
    if (const auto failed = file.close()) return fail(failed);
    // should it stay, the next reading finds the table holding its bytes,
    // and it goes then
    if (markForDeletion(kept.get())) kept.close();
    return result;
}

std::error_code RemoveLeftover(const Leftover& leftover) {
    if (!leftover.hold || leftover.hold->kept.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    std::error_code first;
    for (std::size_t i = 0; i < leftover.hold->kept.size(); ++i) {
        Handle kept(INVALID_HANDLE_VALUE);
        std::error_code failed = takeKept(leftover.hold->kept[i], DELETE | FILE_READ_ATTRIBUTES, kept);
        if (!failed && !markForDeletion(kept.get())) failed = lastError();
        if (!failed) failed = kept.close();
        if (i == 0) first = failed;
    }
    return first;
}

namespace {

// A table with more than one name, rewritten: its old bytes kept first, in
// memory and in a file beside it, and put back when a step fails (with its
// time of writing, so that nobody following it sees a change). Where they
// cannot be put back, the file beside keeps them, and the failure names it.
// The file is held, shared with nobody who writes, from its look at the
// file's state to its last byte on the disk: a second save of the same
// reading waits for it, then finds the file written since.
void writeInPlace(const std::filesystem::path& written, std::string_view bytes, const There& there,
                  const FileIdentity* expected, Saved& result) {
    const auto fail = [&](std::error_code error) { result.error = error; };
    Handle file(openWaiting(written, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL, TablePatience));
    if (!file) {
        const DWORD error = ::GetLastError();
        return fail(error == ERROR_FILE_NOT_FOUND ? make_error_code(FileError::NotTheTable) : errorOf(error));
    }
    // still the file looked at, as it was looked at
    const FileIdentity now = identityOf(file.get());
    if (!now.regular || now.device != there.volume || now.file != there.index ||
        (expected && (now.size != expected->size || now.written != expected->written))) {
        return fail(FileError::NotTheTable);
    }
    FILETIME created, accessed, writtenAt;
    if (!::GetFileTime(file.get(), &created, &accessed, &writtenAt)) return fail(lastError());
    std::string old;
    if (const auto failed = readAll(file.get(), old)) return fail(failed);
    Handle kept(INVALID_HANDLE_VALUE);
    std::filesystem::path keptPath;
    if (const auto failed = keepBeside(written, old, KeptSave{there.index, bytes.size(), Fingerprint(bytes), Fingerprint(old)}, kept,
                                       keptPath)) {
        result.folder = folderOf(written);
        result.error = failed;
        if (aboutTheFolder(failed)) result.blame = Saved::Blame::Folder;
        return;
    }
    if (const auto failed = writeWhole(file.get(), bytes)) {
        const bool restored = !writeWhole(file.get(), old) && ::SetFileTime(file.get(), nullptr, nullptr, &writtenAt) &&
                              ::FlushFileBuffers(file.get());
        if (restored) {
            // the file as it stands again: the next save expects it so
            result.identity = identityOf(file.get());
            markForDeletion(kept.get());
        } else {
            result.kept = keptPath;  // the old bytes stay beside it, no longer held
        }
        return fail(failed);
    }
    result.identity = identityOf(file.get());
    if (const auto failed = file.close()) {
        result.identity = {};
        result.kept = keptPath;
        return fail(failed);
    }
    markForDeletion(kept.get());
}

// A save, step by step as on the other systems: decide whether what stands
// at the name may be saved to and how, make the new file beside it, write
// it whole, look again at the name, and put the new file in its place.
class Save {
public:
    Save(std::string_view bytes, Saved& result) : bytes_(bytes), result_(result) {}

    void run(const std::filesystem::path& name, SaveMode mode, const FileIdentity& expected) {
        if (!decide(name, mode, expected)) return;
        if (inPlace(mode)) {
            writeInPlace(written_, bytes_, there_, mode == SaveMode::SameFile ? &expected : nullptr, result_);
            if (result_.ok()) afterWholeSave(written_);
            return;
        }
        if (!make() || !write() || !lookAgain(name, mode, expected) || !putInPlace(mode)) return;
        afterWholeSave(written_);
    }

private:
    // One file under more than one name stays one: written in place.
    bool inPlace(SaveMode mode) const { return there_.exists && mode != SaveMode::OverName && there_.links > 1; }

    bool fail(std::error_code error, Saved::Blame blame = Saved::Blame::File) {
        result_.error = error;
        result_.blame = blame;
        return false;
    }
    // The new file goes (a handle for attributes alone does not hold it).
    bool dropped(std::error_code error) {
        file_.reset();
        ::DeleteFileW(temporary_.c_str());
        return fail(error);
    }

    // What stands at the name may be saved to, as `mode` asks: the file
    // written is the name's, or where its link leads.
    bool decide(const std::filesystem::path& name, SaveMode mode, const FileIdentity& expected) {
        const bool sameFile = mode == SaveMode::SameFile;
        if (IsDeviceName(name)) return fail(sameFile ? FileError::NotTheTable : FileError::NotRegular);
        if (const auto failed = look(name, mode == SaveMode::OverName, there_)) {
            if (sameFile && failed == std::errc::no_such_file_or_directory) return fail(FileError::NotTheTable);
            return fail(failed);
        }
        // written since by another program, the file is asked about as a
        // file put in its place is
        if (sameFile && !asExpected(there_, expected)) return fail(FileError::NotTheTable);
        const bool folderThere = there_.exists && !there_.regular && !there_.link;
        if (mode == SaveMode::SaveAs && there_.exists && !there_.regular) return fail(FileError::NotRegular);
        if (mode == SaveMode::OverName && folderThere) return fail(FileError::NotRegular);
        if (there_.readOnly && mode != SaveMode::OverName) return fail(FileError::ReadOnly);
        written_ = there_.target.empty() ? name : there_.target;
        result_.written = written_;
        if (there_.exists && mode != SaveMode::OverName) {
            // a file another program holds open without letting it be
            // replaced is told before anything is written; one a save of
            // ours writes in place is waited for
            Handle probe(openWaiting(written_, DELETE | FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_FLAG_BACKUP_SEMANTICS,
                                     inPlace(mode) ? std::chrono::milliseconds(TablePatience)
                                                   : std::chrono::milliseconds(0)));
            if (!probe) return fail(lastError());
        }
        return true;
    }

    // The new file, beside the one written, under a name of its own.
    bool make() {
        const std::filesystem::path folder = folderOf(written_);
        for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
            temporary_ = folder / (stemOf(written_) + letters());
            file_.reset(::CreateFileW(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                      nullptr));
            if (!file_ && ::GetLastError() != ERROR_FILE_EXISTS) {
                const std::error_code failed = lastError();
                if (!aboutTheFolder(failed)) return fail(failed);
                result_.folder = folder;
                return fail(failed, Saved::Blame::Folder);
            }
        }
        if (!file_) return fail(std::make_error_code(std::errc::file_exists));
        return true;
    }

    // The new bytes whole on the disk, the new file closed (a last write
    // may fail only there), and held for its attributes alone, which lets
    // it be moved and replaced: it is followed wherever it then stands.
    bool write() {
        if (const auto failed = writeWhole(file_.get(), bytes_)) return dropped(failed);
        moved_.reset(::CreateFileW(temporary_.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                   nullptr));
        if (!moved_) return dropped(lastError());
        made_ = identityOf(file_.get());
        if (const auto failed = file_.close()) return dropped(failed);
        return true;
    }

    // Still what was looked at, and (for its own file) as it was read.
    bool lookAgain(const std::filesystem::path& name, SaveMode mode, const FileIdentity& expected) {
        const bool sameFile = mode == SaveMode::SameFile;
        There now;
        if (const auto failed = look(name, mode == SaveMode::OverName, now)) return dropped(failed);
        if (now.exists != there_.exists || now.volume != there_.volume || now.index != there_.index ||
            (sameFile && !asExpected(now, expected))) {
            return dropped(sameFile ? make_error_code(FileError::NotTheTable)
                                    : std::make_error_code(std::errc::file_exists));
        }
        return true;
    }

    // The new file in the old one's place, or at the name where none was.
    bool putInPlace(SaveMode mode) {
        BOOL placed = FALSE;
        if (mode == SaveMode::OverName) {
            // the user agreed to save over a read-only file: the mark goes,
            // and comes back when the new file cannot take its place
            const DWORD attributes = ::GetFileAttributesW(written_.c_str());
            const bool unmarked = there_.readOnly &&
                                  ::SetFileAttributesW(written_.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
            placed = ::MoveFileExW(temporary_.c_str(), written_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            if (!placed && unmarked) {
                const DWORD error = ::GetLastError();
                ::SetFileAttributesW(written_.c_str(), attributes);
                ::SetLastError(error);
            }
        } else if (there_.exists) {
            placed = ::ReplaceFileW(written_.c_str(), temporary_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                    nullptr, nullptr);
        } else {
            placed = ::MoveFileExW(temporary_.c_str(), written_.c_str(), MOVEFILE_WRITE_THROUGH);
        }
        if (!placed) return dropped(lastError());
        if (mode == SaveMode::OverName && there_.readOnly) {
            // saved over, a read-only table stays marked so
            FILE_BASIC_INFO basic{};
            if (::GetFileInformationByHandleEx(moved_.get(), FileBasicInfo, &basic, sizeof basic)) {
                basic.FileAttributes |= FILE_ATTRIBUTE_READONLY;
                basic.CreationTime.QuadPart = basic.LastAccessTime.QuadPart = basic.LastWriteTime.QuadPart =
                    basic.ChangeTime.QuadPart = 0;  // as they are
                ::SetFileInformationByHandle(moved_.get(), FileBasicInfo, &basic, sizeof basic);
            }
        }
        // the file moved, as it stands now, wherever it is: a second look at
        // the name may find another program's file put there since
        result_.identity = identityOf(moved_.get());
        // on the volume it was written on, which a move never leaves (a
        // handle for attributes alone may not tell it)
        if (result_.identity.exists) result_.identity.device = made_.device;
        return true;
    }

    std::string_view bytes_;
    Saved& result_;
    There there_;                  // what stood at the name when looked at
    std::filesystem::path written_;  // the file written: the name's, or its link's target
    std::filesystem::path temporary_;
    Handle file_{INVALID_HANDLE_VALUE};
    Handle moved_{INVALID_HANDLE_VALUE};  // the new file, for its attributes alone
    FileIdentity made_;            // the new file as written
};

}  // namespace

Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected) {
    Saved result;
    Save(bytes, result).run(name, mode, expected);
    return result;
}

}  // namespace irurc::sys
