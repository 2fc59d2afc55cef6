// The parts the code files' readers share: one line of a Pronto frame or a
// 32-bit word, maybe after a name, and the decodings several formats make
// alike. Internal to the frames library.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"

namespace irurc::frames::detail {

// A NEC-family code's fields as the readings of every format give them:
// NEC1 (or just as well NEC2), the subdevice where it is no complement of
// the device.
Decoding NecDecoding(std::uint8_t device, std::uint8_t subdevice, std::uint8_t command);

// A line split into its name and its code: the code is the line's last
// run of blank-separated words, the name what comes before it, without the
// separators people put between them (":", "=", ",", tab, quotes).
struct NamedCode {
    std::string_view name;
    std::string_view code;
};

// Whether a Pronto frame's first word is a form read here: 0000 and 0100
// learned, 5000, 5001, 6000 and 900A predefined.
bool IsProntoForm(std::uint16_t word);

// The line's trailing Pronto words (at least four of four hex digits, the
// first of them a form: 0000, 0100, 5000, ...); none where it has none.
// `words`, where given, gets the frame's words read.
bool SplitPronto(std::string_view line, NamedCode& into, std::vector<std::uint16_t>* words = nullptr);
// The line's trailing 32-bit word (0x20DF10EF or 20DF10EF); none where it has none.
bool SplitWord(std::string_view line, NamedCode& into, std::uint32_t& word);

// A Pronto frame read into `entry` (its readings or its problem), `frame`
// the scratch space its durations are read into (kept between calls, so
// that a file of frames allocates none per frame).
void ReadProntoWords(const std::vector<std::uint16_t>& words, Frame& frame, CodeEntry& entry);

// The entry for a frame: its decoding, or why there is none.
void DecodeInto(const Frame& frame, CodeEntry& entry);

}  // namespace irurc::frames::detail
