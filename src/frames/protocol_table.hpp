// The IR protocols known here, as data: one row a protocol, written as its
// IRP definition writes it (a carrier, a time unit, how a bit is drawn, the
// durations and fields in the order sent, the checks), read by the decoder
// of its bit drawing and written back by the one encoder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace irurc::frames::table {

// How one bit is drawn: by the length of its space (NEC), of its mark
// (Sony), or by the order of its two halves (RC5, RC6).
enum class Drawing : std::uint8_t { PulseDistance, PulseWidth, BiPhase };

// The variables of a definition: device, subdevice, function (the
// command), toggle, and the few others (Sharp's extension bits, a generic
// Kaseikyo's vendor bytes and extra nibble).
enum class Var : std::uint8_t { D, S, F, T, E, M, N, Count };

enum class Kind : std::uint8_t {
    Duration,  // a fixed mark (units > 0) or space (units < 0)
    Field,     // bits of a variable (or their complement)
    Fixed,     // bits of a fixed value (a vendor ID, RC6's mode)
    Check,     // the XOR of the earlier bits in [from, to), `width` bits a group
};

struct Item {
    Kind kind = Kind::Duration;
    std::int16_t units = 0;    // Duration
    std::uint8_t width = 0;    // bits sent
    Var var = Var::D;          // Field
    std::uint8_t offset = 0;   // Field: the variable's lowest bit carried
    bool inverted = false;     // Field: its complement is sent
    bool msb = false;          // most significant bit first
    std::uint8_t scale = 1;    // bi-phase: a bit this many times as long (RC6's toggle)
    std::uint32_t value = 0;   // Fixed: the value; Check: the first bit of its range
    std::uint8_t to = 0;       // Check: the end of its range
};

constexpr Item Dur(int units) {
    Item i;
    i.units = static_cast<std::int16_t>(units);
    return i;
}
constexpr Item Bits(Var v, int width, bool msb = false, int offset = 0, bool inverted = false) {
    Item i;
    i.kind = Kind::Field;
    i.var = v;
    i.width = static_cast<std::uint8_t>(width);
    i.msb = msb;
    i.offset = static_cast<std::uint8_t>(offset);
    i.inverted = inverted;
    return i;
}
constexpr Item Not(Var v, int width, bool msb = false) { return Bits(v, width, msb, 0, true); }
constexpr Item Fixed(std::uint32_t value, int width, bool msb = false, int scale = 1) {
    Item i;
    i.kind = Kind::Fixed;
    i.value = value;
    i.width = static_cast<std::uint8_t>(width);
    i.msb = msb;
    i.scale = static_cast<std::uint8_t>(scale);
    return i;
}
constexpr Item Xor(int from, int to, int width) {
    Item i;
    i.kind = Kind::Check;
    i.value = static_cast<std::uint32_t>(from);
    i.to = static_cast<std::uint8_t>(to);
    i.width = static_cast<std::uint8_t>(width);
    return i;
}
constexpr Item Scaled(Item i, int scale) {
    i.scale = static_cast<std::uint8_t>(scale);
    return i;
}

// When a decoding names a subdevice.
enum class Sub : std::uint8_t {
    None,                    // the protocol has none
    Always,                  // its own field, always named
    UnlessDeviceComplement,  // NEC: S = ~D is an 8-bit device, no subdevice
};

// What follows the first frame while a key is held.
enum class Repeat : std::uint8_t { Frame, NecDitto, NecxDitto, AiwaDitto, WithoutLead };

// The few rules a row of data does not say.
enum class Rule : std::uint8_t {
    None,
    Nec,         // a ditto or a second frame after it tells NEC1 from NEC2
    SharpDenon,  // two halves, the second with ~F; the extension bits name the protocol
    Kaseikyo,    // the generic form: named by its vendor bytes
};

struct Protocol {
    std::string_view name;
    std::string_view also;  // the protocol one frame is just as well
    std::uint32_t carrier;  // Hz
    std::uint32_t carrierMin, carrierMax;  // learned carriers accepted (0 = unknown: accepted)
    std::uint16_t unit;     // µs
    Drawing drawing;
    std::int8_t zero[2], one[2];  // a bit's two durations in units (signed)
    std::span<const Item> items;
    std::uint16_t gapUnits;  // the shortest space after a frame
    std::uint32_t extent;    // µs from the frame's start to the next (^108m), or 0
    std::uint16_t trailUnits;  // the space after the frame when there is no extent
    Sub sub;
    std::uint32_t subDefault;  // the subdevice when none is given (NEC: ~D, NECx: D, below)
    Repeat repeat;
    Rule rule;
    bool subDefaultIsDevice = false;
    bool subDefaultIsComplement = false;
    bool carrierKnown = false;  // only a frame whose carrier is given (Pioneer, told from NEC1 by it)
};

std::span<const Protocol> Protocols();
const Protocol* Find(std::string_view name);

// Whether a Kaseikyo vendor (its two bytes) has a row of its own, which
// alone reads and writes its frames.
bool NamedVendor(std::uint32_t m, std::uint32_t n);

}  // namespace irurc::frames::table
