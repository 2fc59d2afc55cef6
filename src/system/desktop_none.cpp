// Systems whose toolkit reads its fonts itself, when they are first used.
#include "system/desktop.hpp"

namespace irurc::sys {

void ShareOneHeap() {}

FontsAhead::FontsAhead() = default;

}  // namespace irurc::sys
