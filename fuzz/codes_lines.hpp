// Feeding any bytes to the code files' reader as lines, as the fuzz
// targets of its formats do: every code handed on has a reading or says
// why it has none, on a line that was fed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frames/codes_file.hpp"

inline void FeedLines(std::string_view first, const std::uint8_t* data, std::size_t size) {
    std::uint64_t lines = 0;
    irurc::frames::CodesReader reader([&](const irurc::frames::CodeEntry& entry) {
        if (entry.readings.empty() && entry.problem.empty()) std::abort();
        if (entry.line == 0 || entry.line > lines) std::abort();
    });
    if (!first.empty()) {
        ++lines;
        reader.line(first);
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ++lines;
        reader.line(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    reader.end();
}
