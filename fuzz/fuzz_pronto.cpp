// Any bytes as a Pronto frame, and as a file's lines: reading never faults,
// and a frame read gives a decoding or says why it gives none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codes_lines.hpp"
#include "frames/pronto.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const irurc::frames::CodeEntry entry = irurc::frames::ReadPronto(text);
    if (entry.readings.empty() == entry.problem.empty()) std::abort();
    FeedLines({}, data, size);
    return 0;
}
