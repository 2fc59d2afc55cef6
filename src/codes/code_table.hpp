// The pairs that relate IR codes (a device's firmware) to URC codes (the
// numbers a universal remote expects), and the two lookups.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "numtext/numtext.hpp"

namespace irurc {

class CodeTable {
public:
    static constexpr std::size_t Slots = 256;

    // Fills the next free slot; false when all 256 are taken.
    bool add(Code urc, Code ir);
    void clear() { filled_ = 0; }

    std::size_t size() const { return filled_; }
    bool full() const { return filled_ == Slots; }
    Code ir(std::size_t slot) const { return IRCodes[slot]; }
    Code urc(std::size_t slot) const { return URCCodes[slot]; }

    // The code paired with `ir` (or `urc`). Only filled slots count, and when
    // several match, the last one decides; nothing when none matches.
    std::optional<Code> IRtoURC(Code ir) const;
    std::optional<Code> URCtoIR(Code urc) const;

private:
    std::array<Code, Slots> IRCodes{};
    std::array<Code, Slots> URCCodes{};
    std::size_t filled_ = 0;
};

}  // namespace irurc
