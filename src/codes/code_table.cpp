#include "code_table.hpp"

namespace irurc {
namespace {

// Scans the filled slots from the end: the first hit is the last match.
std::optional<Code> lastPartner(const std::array<Code, CodeTable::Slots>& keys,
                                const std::array<Code, CodeTable::Slots>& partners,
                                std::size_t filled, Code key) {
    for (std::size_t slot = filled; slot-- > 0;) {
        if (keys[slot] == key) return partners[slot];
    }
    return std::nullopt;
}

}  // namespace

bool CodeTable::add(Code urc, Code ir) {
    if (full()) return false;
    URCCodes[filled_] = urc;
    IRCodes[filled_] = ir;
    ++filled_;
    return true;
}

std::optional<Code> CodeTable::IRtoURC(Code ir) const {
    return lastPartner(IRCodes, URCCodes, filled_, ir);
}

std::optional<Code> CodeTable::URCtoIR(Code urc) const {
    return lastPartner(URCCodes, IRCodes, filled_, urc);
}

}  // namespace irurc
