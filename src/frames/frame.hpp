// An IR frame as a remote sends it, and what it says: the protocol, device,
// subdevice and command that its durations carry. One set of decoders for
// every format frames come in (Pronto hex, lircd.conf, signal files, 32-bit
// words), and one encoder that writes a protocol's fields back as a frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace irurc::frames {

// Durations in microseconds, alternately mark (carrier on) and space, mark
// first. `once` is sent once when a key is pressed, `repeat` over and over
// while it is held (either may be empty).
struct Frame {
    std::uint32_t carrier = 0;  // Hz; 0 where the source gives none
    std::vector<std::uint32_t> once;
    std::vector<std::uint32_t> repeat;

    friend bool operator==(const Frame&, const Frame&) = default;
};

// What a frame (or a code of a file) says, by a protocol's own fields.
struct Decoding {
    std::string protocol;  // the protocol's name in the public IRP lists: "NEC1", "RC5", "Sony12", ...
    std::uint32_t device = 0;
    std::optional<std::uint32_t> subdevice;  // where the protocol has one of its own
    std::uint32_t command = 0;               // the field F: the device's command (past 255 for some)
    std::optional<std::uint8_t> toggle;      // where the protocol sends one
    // The protocol the same frame is just as well (NEC2 for NEC1: one frame
    // cannot tell them apart); empty when there is none.
    std::string alsoProtocol;

    friend bool operator==(const Decoding&, const Decoding&) = default;
};

// A frame read: its decoding, or why there is none ("38 kHz, 68
// durations: no protocol known here decodes it").
struct FrameReading {
    std::optional<Decoding> decoding;
    std::string why;
};

// The protocol whose definition the frame's durations fit within the
// tolerance of learned frames, and its fields with every check checked.
// Never a guess: a frame no protocol fits is undecoded.
FrameReading Decode(const Frame& frame);

// The frame `fields.protocol` sends for these fields (a toggle of 0 where
// none is given); none for a protocol not known here or a field out of its
// width.
std::optional<Frame> Encode(const Decoding& fields);

// The names of the protocols known here, as Decoding::protocol gives them.
const std::vector<std::string_view>& Protocols();

}  // namespace irurc::frames
