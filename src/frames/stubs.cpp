// Placeholders until the decoders and readers land.
#include "frames/frame.hpp"

namespace irurc::frames {

FrameReading Decode(const Frame&) { return {std::nullopt, "no protocol known here decodes it"}; }
std::optional<Frame> Encode(const Decoding&) { return std::nullopt; }
const std::vector<std::string_view>& Protocols() {
    static const std::vector<std::string_view> none;
    return none;
}

}  // namespace irurc::frames
