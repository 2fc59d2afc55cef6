// The name a write in place gives the old bytes it keeps beside a table, as
// a later run finds it after the save was cut off: ".NAME.irurc-kept-",
// the file's number, the new bytes' length and their FNV-1a fingerprint,
// the old bytes' fingerprint, in hex, and eight letters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "system/system.hpp"

inline std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t print = 0xcbf29ce484222325ULL;
    for (const char c : bytes) print = (print ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return print;
}

inline std::string keptName(const std::filesystem::path& file, std::string_view oldBytes, std::string_view newBytes,
                            const std::string& letters = "AbCd1234") {
    std::ostringstream name;
    name << '.' << file.filename().string() << ".irurc-kept-" << std::hex << irurc::sys::IdentityOf(file).file
         << '-' << newBytes.size() << '-' << fnv1a(newBytes) << '-' << fnv1a(oldBytes) << '-' << letters;
    return name.str();
}
