// A decoded code as people look it up: its command bit-reversed and
// complemented, its frame as Pronto words and its 32-bit word in each order;
// and the readings of a code told apart by the order they read a word in.
// What the windows show of a code, worked out once here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"
#include "frames/nec_word.hpp"

namespace irurc::frames {

// The bits of a byte in the other order (0x08 -> 0x10), as a command reads
// when a tool prints its bits lsb first.
constexpr std::uint8_t Reversed(std::uint8_t byte) {
    std::uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit) out = static_cast<std::uint8_t>(out << 1 | ((byte >> bit) & 1));
    return out;
}

// The forms of one decoded code.
struct CodeViews {
    // The command's byte reversed and complemented; none for a command past
    // 255.
    std::optional<std::uint8_t> reversed;
    std::optional<std::uint8_t> complemented;
    // The frame its protocol sends for these fields, as Pronto words; empty
    // where the protocol is not encoded here.
    std::string pronto;
    // The 32-bit word in each order (WordOrder's), for the NEC family.
    std::array<std::optional<std::uint32_t>, 3> words;
};
CodeViews ViewsOf(const Decoding& decoding);

// "0x20DF10EF".
std::string WordText(std::uint32_t word);

// The order a reading of a 32-bit word is in, by its `how`; none for a
// reading of anything else.
std::optional<WordOrder> OrderOf(std::string_view how);

// The kinds a codes file is read as, in the order they are tried.
const std::vector<FileKind>& FileKinds();

// A text pasted where one code goes: a Pronto frame (its words on one line
// or several, or run together without blanks) or a 32-bit word
// (0x20DF10EF, eight hex digits, or 0xFFA25D without its leading zeros),
// read as the formats read them; none for any other text (a code, a number, a
// name), which is the field's own business.
std::optional<CodeEntry> ReadPastedFrame(std::string_view text);

}  // namespace irurc::frames
