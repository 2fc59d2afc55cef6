// Reading one protocol's frame out of a run of durations: the decoder's
// step, shared with the encoder's own check that what it writes reads back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frames/protocol_table.hpp"

namespace irurc::frames::table {

// The durations a frame is read from: its once part and then its repeat
// part, as one run (mark first, marks at the even places).
struct Run {
    const std::uint32_t* first = nullptr;
    std::size_t firstSize = 0;
    const std::uint32_t* second = nullptr;
    std::size_t secondSize = 0;

    std::size_t size() const { return firstSize + secondSize; }
    std::uint32_t operator[](std::size_t i) const { return i < firstSize ? first[i] : second[i - firstSize]; }
};

// The variables a frame carries, bit by bit as they arrive.
struct Values {
    std::array<std::uint32_t, static_cast<std::size_t>(Var::Count)> value{};
    std::array<std::uint32_t, static_cast<std::size_t>(Var::Count)> known{};
    std::uint64_t sent = 0;  // the bits in the order sent, the first lowest
    unsigned count = 0;

    std::uint32_t operator[](Var v) const { return value[static_cast<std::size_t>(v)]; }
    bool has(Var v) const { return known[static_cast<std::size_t>(v)] != 0; }
};

// Reads `p`'s frame from `run` at `start` (a mark): true with its values
// and the place after its trailing space (or the run's end) when every
// duration fits within the tolerance and every check holds.
bool ReadFrame(const Protocol& p, const Run& run, std::size_t start, Values& values, std::size_t& end);

// Whether a ditto of `p` (NEC1's 16,-4,1 or NECx1's 8,-8,D:1,1) starts at `at`.
bool IsDitto(const Protocol& p, const Run& run, std::size_t at);

}  // namespace irurc::frames::table
