// Any bytes as an IR frame: Decode never faults, says why when it decodes
// nothing, and what it decodes the encoder writes back as a frame that
// decodes to the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "frames/frame.hpp"

namespace {

// A carrier byte, a byte for where the repeat part starts (in pairs), then
// durations of two bytes each (little-endian µs; FFFF is the largest there is).
irurc::frames::Frame FrameOf(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint32_t carriers[] = {0, 33000, 36000, 38000, 38400, 40000, 41000, 57600};
    irurc::frames::Frame frame;
    if (size < 2) return frame;
    frame.carrier = carriers[data[0] % 8];
    if (data[0] >= 0xF8) frame.carrier = std::numeric_limits<std::uint32_t>::max();
    const std::size_t split = 2u * data[1];
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        std::uint32_t d = data[i] | static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (d == 0xFFFF) d = std::numeric_limits<std::uint32_t>::max();
        (frame.once.size() < split ? frame.once : frame.repeat).push_back(d);
    }
    return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace irurc::frames;
    const FrameReading reading = Decode(FrameOf(data, size));
    if (!reading.decoding) {
        if (reading.why.empty()) std::abort();
        return 0;
    }
    const Decoding& fields = *reading.decoding;
    const std::optional<Frame> written = Encode(fields);
    if (!written) std::abort();
    const FrameReading back = Decode(*written);
    if (!back.decoding) std::abort();
    // what follows the first frame may settle NEC1 or NEC2: the rest is the same
    Decoding again = *back.decoding;
    if (again.protocol != fields.protocol && again.protocol != fields.alsoProtocol) std::abort();
    again.protocol = fields.protocol;
    again.alsoProtocol = fields.alsoProtocol;
    if (!(again == fields)) std::abort();
    return 0;
}
