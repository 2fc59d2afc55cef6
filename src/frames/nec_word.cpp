// A NEC-family code as one 32-bit word, in each of the three orders it is
// printed in.
#include "frames/nec_word.hpp"

#include <string>

#include "frames/code_lines.hpp"
#include "frames/scan.hpp"

namespace irurc::frames {

namespace detail {

Decoding NecDecoding(std::uint8_t device, std::uint8_t subdevice, std::uint8_t command) {
    Decoding decoding;
    decoding.protocol = "NEC1";
    decoding.device = device;
    if (subdevice != static_cast<std::uint8_t>(~device)) decoding.subdevice = subdevice;
    decoding.command = command;
    decoding.alsoProtocol = "NEC2";
    return decoding;
}

}  // namespace detail

namespace {

std::uint8_t ByteOf(std::uint32_t word, int index) { return static_cast<std::uint8_t>(word >> (8 * index)); }

bool Complements(std::uint8_t value, std::uint8_t complement) {
    return complement == static_cast<std::uint8_t>(~value);
}

}  // namespace

std::vector<Reading> ReadNecWord(std::uint32_t word) {
    // Printed as sent or as byte values, the first byte stands highest and
    // the command's complement lowest; little-endian, the other way round.
    const std::uint8_t high[4] = {ByteOf(word, 3), ByteOf(word, 2), ByteOf(word, 1), ByteOf(word, 0)};
    std::vector<Reading> readings;
    if (Complements(high[2], high[3])) {
        readings.push_back({"as sent", detail::NecDecoding(scan::Reverse8(high[0]), scan::Reverse8(high[1]),
                                                           scan::Reverse8(high[2]))});
        readings.push_back({"as byte values", detail::NecDecoding(high[0], high[1], high[2])});
    }
    if (Complements(ByteOf(word, 2), ByteOf(word, 3)))
        readings.push_back({"little-endian", detail::NecDecoding(ByteOf(word, 0), ByteOf(word, 1), ByteOf(word, 2))});
    return readings;
}

std::optional<std::uint32_t> NecWord(const Decoding& decoding, WordOrder order) {
    const std::string& protocol = decoding.protocol;
    const bool necx = protocol == "NECx1" || protocol == "NECx2";
    if (protocol != "NEC1" && protocol != "NEC2" && protocol != "Pioneer" && !necx) return std::nullopt;
    if (decoding.device > 255 || decoding.command > 255) return std::nullopt;
    if (decoding.subdevice && *decoding.subdevice > 255) return std::nullopt;
    const auto device = static_cast<std::uint8_t>(decoding.device);
    // the subdevice a protocol sends where none is given: NEC the device's
    // complement, NECx the device again
    const auto subdevice = static_cast<std::uint8_t>(
        decoding.subdevice ? *decoding.subdevice : (necx ? device : static_cast<std::uint8_t>(~device)));
    const auto command = static_cast<std::uint8_t>(decoding.command);
    const auto complement = static_cast<std::uint8_t>(~command);
    auto highFirst = [](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
               static_cast<std::uint32_t>(c) << 8 | d;
    };
    switch (order) {
    case WordOrder::AsSent:
        return highFirst(scan::Reverse8(device), scan::Reverse8(subdevice), scan::Reverse8(command),
                         scan::Reverse8(complement));
    case WordOrder::ByteValues:
        return highFirst(device, subdevice, command, complement);
    case WordOrder::LittleEndian:
        return highFirst(complement, command, subdevice, device);
    }
    return std::nullopt;
}

}  // namespace irurc::frames
