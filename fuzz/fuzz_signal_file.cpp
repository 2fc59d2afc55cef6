// Any bytes as the lines of a signal file after its "Filetype:" line:
// reading never faults, and every signal it hands on has a reading or says
// why it has none.
#include <cstddef>
#include <cstdint>

#include "codes_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FeedLines("Filetype: IR signals file", data, size);
    return 0;
}
