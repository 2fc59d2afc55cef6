// What both systems' saves hold of a kept file found beside a table: the
// rules that make it one of ours, whatever the system.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "save_file.hpp"

namespace irurc::sys {

// What a kept file's name says of its save.
struct KeptSave {
    std::uint64_t file = 0;   // the table's number
    std::uint64_t size = 0;   // the new bytes'
    std::uint64_t print = 0;  // their fingerprint
    std::uint64_t old = 0;    // the old bytes' fingerprint
};

// Whether the table could hold what a write in place of `save`'s new bytes
// over `old` leaves when it is cut off: the new bytes' first part and the
// old bytes' rest, as long as the longer of the two at most and as the
// shorter at least (a save cut off after the file took the new length),
// and, past the new bytes' end, the old bytes as they were.
inline bool CouldBeCutOff(std::string_view table, std::string_view old, const KeptSave& save) {
    const std::uint64_t shorter = std::min<std::uint64_t>(old.size(), save.size);
    const std::uint64_t longer = std::max<std::uint64_t>(old.size(), save.size);
    if (table.size() < shorter || table.size() > longer) return false;
    if (table.size() <= save.size) return true;
    const std::size_t from = static_cast<std::size_t>(save.size);
    return table.substr(from) == old.substr(from, table.size() - from);
}

// Whether the table already holds all a save of `save` over `old` leaves
// nothing to ask about: the old bytes (nothing was written yet), or the new
// bytes whole.
inline bool SaveSettled(std::string_view table, std::string_view old, const KeptSave& save) {
    return table == old || (table.size() == save.size && Fingerprint(table) == save.print);
}

}  // namespace irurc::sys
