// Pronto hex: a learned frame's durations in carrier periods, or a
// predefined form's fields, as the Pronto's own editors write them.
#include "frames/pronto.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frames/code_lines.hpp"
#include "frames/scan.hpp"

namespace irurc::frames {

namespace {

// One carrier period of the word W lasts W times this, in microseconds.
constexpr double kPeriodUnit = 0.241246;

std::string Number(std::uint64_t value) { return std::to_string(value); }

// The fields of a predefined form, its data words read; an empty problem
// where they are whole.
void ReadPredefined(std::uint16_t form, const std::array<std::uint16_t, 4>& data, std::size_t count,
                    CodeEntry& entry) {
    Decoding decoding;
    auto past = [&](std::string_view field, std::uint32_t value, std::uint32_t most) {
        entry.problem = std::string("Pronto ") + scan::Hex(form, 4) + ": " + std::string(field) + " " +
                        Number(value) + " is past " + Number(most);
    };
    auto needs = [&](std::size_t words) {
        if (count >= words) return true;
        entry.problem = "Pronto " + scan::Hex(form, 4) + " needs " + Number(words) + " data words, not " +
                        Number(count);
        return false;
    };
    switch (form) {
    case 0x5000:  // RC5: system, command
        if (!needs(2)) return;
        if (data[0] > 31) return past("system", data[0], 31);
        if (data[1] > 127) return past("command", data[1], 127);
        decoding = {"RC5", data[0], std::nullopt, data[1], std::nullopt, {}};
        break;
    case 0x5001:  // RC5x: system, command (the subdevice), data (the function)
        if (!needs(3)) return;
        if (data[0] > 31) return past("system", data[0], 31);
        if (data[1] > 127) return past("command", data[1], 127);
        if (data[2] > 63) return past("data", data[2], 63);
        decoding = {"RC5x", data[0], data[1], data[2], std::nullopt, {}};
        break;
    case 0x6000:  // RC6 mode 0: system, command
        if (!needs(2)) return;
        if (data[0] > 255) return past("system", data[0], 255);
        if (data[1] > 255) return past("command", data[1], 255);
        decoding = {"RC6", data[0], std::nullopt, data[1], std::nullopt, {}};
        break;
    default: {  // 900A, NEC: device and subdevice, command and its complement
        if (!needs(2)) return;
        const auto command = static_cast<std::uint8_t>(data[1] >> 8);
        if ((data[1] & 0xFF) != static_cast<std::uint8_t>(~command)) {
            entry.problem = "Pronto 900A: the command word " + scan::Hex(data[1], 4) +
                            " has no complement of its command " + scan::Hex(command, 2);
            return;
        }
        decoding = detail::NecDecoding(static_cast<std::uint8_t>(data[0] >> 8),
                                       static_cast<std::uint8_t>(data[0] & 0xFF), command);
        break;
    }
    }
    entry.readings.push_back({{}, std::move(decoding)});
}

}  // namespace

namespace detail {

void DecodeInto(const Frame& frame, CodeEntry& entry) {
    FrameReading reading = Decode(frame);
    if (reading.decoding)
        entry.readings.push_back({{}, std::move(*reading.decoding)});
    else
        entry.problem = reading.why.empty() ? "no protocol known here decodes it" : std::move(reading.why);
}

void ReadProntoWords(const std::vector<std::uint16_t>& words, Frame& frame, CodeEntry& entry) {
    frame.carrier = 0;
    frame.once.clear();
    frame.repeat.clear();
    const std::size_t total = words.size();
    if (total < 4) {
        entry.problem = "a Pronto frame of " + Number(total) + " words: too short for its four header words";
        return;
    }
    if (total % 2 != 0) {
        entry.problem = "a Pronto frame of " + Number(total) + " words: its words come in pairs";
        return;
    }
    const std::uint16_t form = words[0], carrier = words[1];
    if (!IsProntoForm(form)) {
        entry.problem = "Pronto " + scan::Hex(form, 4) +
                        " is a form not read here (0000 learned, 0100, 5000 RC5, 5001 RC5x, 6000 RC6, 900A NEC)";
        return;
    }
    const std::size_t oncePairs = words[2], allPairs = oncePairs + words[3];
    const std::size_t expected = 4 + 2 * allPairs;
    if (total != expected) {
        entry.problem = "a Pronto frame of " + Number(total) + " words whose counts (" + Number(words[2]) +
                        " once, " + Number(words[3]) + " repeated pairs) " +
                        (total < expected ? "run past its end" : "leave words over") + ": " +
                        Number(expected) + " words expected";
        return;
    }
    if (allPairs == 0) {
        entry.problem = "a Pronto frame of no durations";
        return;
    }
    if (form != 0x0000 && form != 0x0100) {
        std::array<std::uint16_t, 4> data{};
        for (std::size_t i = 0; i < data.size() && 4 + i < total; ++i) data[i] = words[4 + i];
        ReadPredefined(form, data, total - 4, entry);
        return;
    }
    if (carrier == 0) {
        entry.problem = "a Pronto frame with the carrier word 0000: it has no carrier";
        return;
    }
    if (allPairs * 2 > scan::MaxDurations) {
        entry.problem = "a Pronto frame of " + Number(allPairs * 2) +
                        " durations: longer than any remote sends; left out";
        return;
    }
    const double period = carrier * kPeriodUnit;
    if (form == 0x0000) frame.carrier = static_cast<std::uint32_t>(1e6 / period + 0.5);
    frame.once.resize(2 * oncePairs);
    frame.repeat.resize(2 * (allPairs - oncePairs));
    const std::uint16_t* durations = words.data() + 4;
    for (std::uint32_t& us : frame.once) us = static_cast<std::uint32_t>(*durations++ * period + 0.5);
    for (std::uint32_t& us : frame.repeat) us = static_cast<std::uint32_t>(*durations++ * period + 0.5);
    DecodeInto(frame, entry);
}

}  // namespace detail

CodeEntry ReadPronto(std::string_view words) {
    CodeEntry entry;
    detail::NamedCode split;
    std::vector<std::uint16_t> read;
    const std::string_view line = scan::Clean(words);
    if (detail::SplitPronto(line, split, &read)) {
        entry.name = std::string(split.name);
    } else {
        // no run of words: said by the first that is none
        read.clear();
        for (std::string_view rest = line;;) {
            const std::string_view token = scan::NextToken(rest);
            if (token.empty()) break;
            const auto word = scan::HexWord(token);
            if (!word) {
                entry.problem = "\"" + scan::Shown(token, 12) + "\" is no Pronto word (four hex digits)";
                return entry;
            }
            read.push_back(*word);
            if (read.size() > 4 + 2 * scan::MaxDurations + 2) break;
        }
    }
    Frame frame;
    detail::ReadProntoWords(read, frame, entry);
    return entry;
}

std::string ProntoText(const Frame& frame) {
    // No carrier (a frame sent unmodulated) is written at 38 kHz's word, the
    // most common one, and marked as such by the form 0100.
    const std::uint32_t carrier = frame.carrier != 0 ? frame.carrier : 38000;
    const auto w = static_cast<std::uint16_t>(std::clamp<long>(std::lround(1e6 / (carrier * kPeriodUnit)), 1, 0xFFFF));
    const double period = w * kPeriodUnit;
    auto pairsOf = [](const std::vector<std::uint32_t>& durations) { return (durations.size() + 1) / 2; };
    std::string text;
    text.reserve(5 * (4 + frame.once.size() + frame.repeat.size() + 2));
    auto put = [&](std::uint64_t word) {
        if (!text.empty()) text += ' ';
        text += scan::Hex(std::min<std::uint64_t>(word, 0xFFFF), 4);
    };
    put(frame.carrier != 0 ? 0x0000 : 0x0100);
    put(w);
    put(pairsOf(frame.once));
    put(pairsOf(frame.repeat));
    for (const auto* part : {&frame.once, &frame.repeat}) {
        for (const std::uint32_t us : *part) put(std::max<long>(1, std::lround(us / period)));
        // a part that ends on a mark ends on the shortest space there is
        if (part->size() % 2 != 0) put(1);
    }
    return text;
}

}  // namespace irurc::frames
