// Writing a table file whole or not at all: the new bytes go into a file
// beside the old one, reach the disk, and only then take its place. The file
// stays the file it was (owner, group, mode, extended attributes and access
// list, every hard link), and nothing is written through whatever else now
// stands at its name.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "system.hpp"

namespace irurc::sys {

enum class SaveMode {
    // The table read from `expected`: written only while the name (its
    // symbolic links followed) still stands for that very regular file, in
    // that very state (its size, its time of writing and, where the system
    // keeps one, its time of change), else FileError::NotTheTable and
    // nothing written: another program's change is never written over
    // unasked.
    SameFile,
    // A name the user chose: where nothing is, a new file is made; a regular
    // file there, or the one a symbolic link leads to, is written as
    // SameFile writes it; anything else (a folder, a FIFO, a device) is
    // FileError::NotRegular, and a loop of links the system's ELOOP.
    SaveAs,
    // After the user agreed to save over what stands at the name: whatever
    // is there (a symbolic link itself too, never what it leads to) gives way
    // to a new regular file. A folder is FileError::NotRegular.
    OverName,
};

struct Saved {
    // The system's reason, or one of FileError's: NotTheTable, NotRegular,
    // and on Windows ReadOnly and InUse.
    std::error_code error;
    // What the reason is about: the file, or the folder it lives in (no new
    // file can be made there: no permission, a read-only file system).
    enum class Blame { File, Folder } blame = Blame::File;
    std::filesystem::path folder;   // the folder blamed, when it is
    std::filesystem::path written;  // the file written: a link's target, else the name
    // The file as written, as IdentityOf gives it, so that a save after this
    // one finds the file as expected. After a failed write in place whose
    // old bytes were put back, the file as it stands again (its time of
    // change has moved on); else, on failure, nothing.
    FileIdentity identity;
    // After a failed write in place whose old bytes could not be put back:
    // the file beside it that keeps them. Else empty, and the file is as it
    // was.
    std::filesystem::path kept;

    bool ok() const { return !error; }
};

// Puts `bytes` in the file at `name`. Success only once every byte is on the
// disk and the file in place; the folder's new entry is made lasting too
// where its file system can sync a folder (a share that refuses is no
// failure). On failure the old file is as it was, bar a failure to make the
// folder's new entry lasting, reported after the new file took its place,
// and a write in place that could not be undone (`kept`). `expected` counts
// only for SameFile.
Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected = {});

}  // namespace irurc::sys
