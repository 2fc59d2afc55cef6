// Writing a table file whole or not at all: the new bytes go into a file
// beside the old one, reach the disk, and only then take its place. The file
// stays the file it was (owner, group, mode, extended attributes and access
// list, every hard link), and nothing is written through whatever else now
// stands at its name.
//
// A save leaves its own files beside the table while it runs, hidden and
// named after it: the new file while it is written (".NAME.irurc-" and
// eight letters; on Linux it has no name at all until it is whole), and,
// for a file written in place, the file that keeps its old bytes
// (".NAME.irurc-kept-" and what the save was: the file's number, the new
// bytes' length and fingerprint, the old bytes' fingerprint). Each is
// locked for as long as its save runs. A save cut off (the program killed,
// the system gone down) leaves them unlocked: FindLeftovers finds them, and
// a new file no save is writing goes with the next save or reading of the
// table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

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
// only for SameFile. A write in place holds the file locked from its look
// at the file's state to its last byte on the disk, so that a second save
// of the same reading waits for it and then finds the file written since
// (NotTheTable), as a save that renames finds another file in place. Once
// saved whole, the table's kept files that no save holds go: they are
// older than what it holds now.
Saved SaveFile(const std::filesystem::path& name, std::string_view bytes, SaveMode mode,
               const FileIdentity& expected = {});

// The most bytes a kept file holds, and the most new bytes it names: the
// largest table that is edited (64 MiB) and what its edits could add. A
// save of a larger file in place keeps its old bytes all the same, but no
// reading takes a kept file this large for one of its saves.
inline constexpr std::uint64_t MostKeptBytes = std::uint64_t{65} << 20;

// What a reading held of the table and of the kept files it found: the
// folder reached, opened, and who the table and those files were. Each
// system's own.
struct LeftoverHold;

// The old bytes of a table whose write in place was cut off, in the file
// beside it that kept them, while the table holds neither them nor the new
// bytes whole but what a write of the one over the other leaves.
struct Leftover {
    std::filesystem::path kept;  // for messages
    std::shared_ptr<const LeftoverHold> hold;
};

// Looks beside the table at `name` (its symbolic links followed) for what
// saves that no longer run left there: a new file is removed; the old bytes
// of a write in place are removed when the table holds them or the save's
// new bytes whole, and the last kept is given back otherwise. A kept file
// counts only when a save of ours could have made it: the user's own,
// writable by nobody else, a regular file of one name no larger than
// MostKeptBytes, beside a table of the user's own, holding what its name
// says (the old bytes' fingerprint), for the file the table is now, and
// the table as it stands what writing the new bytes named over them
// leaves. Anything else is never given back nor removed. A file some save
// still holds is left alone; so is everything when the folder cannot be
// read. At most one is given back.
std::vector<Leftover> FindLeftovers(const std::filesystem::path& name);

// What putting the old bytes back did to the table.
struct PutBackResult {
    std::error_code error;
    // What the table holds afterwards: on failure, as it was (nothing
    // written, or what was written undone), part of the kept bytes, or the
    // kept bytes whole but perhaps not on the disk; on success, the kept
    // bytes.
    enum class Table { AsItWas, InPart, Kept } table = Table::AsItWas;
    bool ok() const { return !error; }
};

// The table the reading found written in place with the bytes `leftover`
// kept, which then goes: through the folder the reading reached, and only
// while the file there is the very file found, in the state found
// (FileError::NotTheTable otherwise: a link put at its name is not
// followed). On failure the kept file stays.
PutBackResult PutBack(const Leftover& leftover);

// The table left as it is: the kept files of its saves that the reading
// found and would have given back are removed.
std::error_code RemoveLeftover(const Leftover& leftover);

// What a kept file's name says of the new bytes beside their length:
// FNV-1a, 64 bits, enough to tell the new bytes from a mix of new and old.
std::uint64_t Fingerprint(std::string_view bytes);

}  // namespace irurc::sys
