// A NEC-family code written as one 32-bit word, as LIRC, microcontroller
// libraries and forums print it (0x20DF10EF).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"

namespace irurc::frames {

enum class WordOrder : std::uint8_t {
    AsSent,        // byte by byte in the order sent, each msb first (LIRC)
    ByteValues,    // the fields' values, device first
    LittleEndian,  // the number newer libraries print: the first byte sent lowest
};

// The readings of a word whose complement checks, the one taken first
// (as sent, unless only the little-endian form's complement checks); none
// for a word that is no NEC-family code.
std::vector<Reading> ReadNecWord(std::uint32_t word);

// A NEC-family decoding written as a word in `order`; none for a protocol
// that is not sent as 32 bits of NEC.
std::optional<std::uint32_t> NecWord(const Decoding& decoding, WordOrder order);

}  // namespace irurc::frames
