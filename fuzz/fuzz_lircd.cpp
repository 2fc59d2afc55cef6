// Any bytes as the lines of a lircd.conf after its first "begin remote":
// reading never faults, hangs or grows, and every code it hands on has a
// reading or says why it has none.
#include <cstddef>
#include <cstdint>

#include "codes_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedLines("begin remote", data, size);
    return 0;
}
