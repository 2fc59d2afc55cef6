// The hand-held multi-tool's IR signal file: blocks of "key: value" lines
// between "#" lines, each a parsed signal (protocol, address and command
// as four bytes, least significant first) or a raw one (durations in µs).
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "frames/code_lines.hpp"
#include "frames/file_readers.hpp"
#include "frames/scan.hpp"

namespace irurc::frames::detail {

namespace {

// Four hex bytes, least significant first: "04 00 00 00".
std::optional<std::uint32_t> FourBytes(std::string_view text) {
    std::uint32_t value = 0;
    int count = 0;
    for (std::string_view token = scan::NextToken(text); !token.empty(); token = scan::NextToken(text)) {
        if (token.size() != 2 || count == 4) return std::nullopt;
        const int high = scan::HexDigit(token[0]), low = scan::HexDigit(token[1]);
        if (high < 0 || low < 0) return std::nullopt;
        value |= static_cast<std::uint32_t>(high << 4 | low) << (8 * count);
        ++count;
    }
    if (count != 4) return std::nullopt;
    return value;
}

std::uint8_t Low(std::uint32_t value) { return static_cast<std::uint8_t>(value); }
std::uint8_t Complement(std::uint32_t value) { return static_cast<std::uint8_t>(~value); }

// A Kaseikyo frame's 48 bits (the vendor's two bytes, then four), sent
// lsb first at its own timing, for the decoders to name the vendor.
void KaseikyoFrame(const std::array<std::uint8_t, 6>& bytes, Frame& frame) {
    constexpr std::uint32_t unit = 432;
    frame.carrier = 37000;
    frame.once.assign({8 * unit, 4 * unit});
    frame.repeat.clear();
    for (const std::uint8_t byte : bytes) {
        for (int bit = 0; bit < 8; ++bit) {
            frame.once.push_back(unit);
            frame.once.push_back((byte >> bit & 1) != 0 ? 3 * unit : unit);
        }
    }
    frame.once.push_back(unit);
    frame.once.push_back(173 * unit);
}

struct Parsed {
    std::string_view protocol;
    std::uint32_t address = 0, command = 0;
};

// The fields of a parsed signal as this program's decodings give them;
// or why there are none (`why` set).
std::optional<Decoding> FieldsOf(const Parsed& p, Frame& frame, std::string& why) {
    auto is = [&](std::string_view name) { return scan::EqualNoCase(p.protocol, name); };
    auto widths = [&](std::uint32_t address, std::uint32_t command) {
        if (p.address > address)
            why = "the address 0x" + scan::Hex(p.address) + " is wider than " + std::string(p.protocol) +
                  "'s (at most 0x" + scan::Hex(address) + ")";
        else if (p.command > command)
            why = "the command 0x" + scan::Hex(p.command) + " is wider than " + std::string(p.protocol) +
                  "'s (at most 0x" + scan::Hex(command) + ")";
        return why.empty();
    };
    auto plain = [](std::string_view protocol, std::uint32_t device, std::optional<std::uint32_t> subdevice,
                    std::uint32_t command) {
        Decoding decoding;
        decoding.protocol = protocol;
        decoding.device = device;
        decoding.subdevice = subdevice;
        decoding.command = command;
        return decoding;
    };
    if (is("NEC")) {
        if (!widths(0xFF, 0xFF)) return std::nullopt;
        return NecDecoding(Low(p.address), Complement(p.address), Low(p.command));
    }
    if (is("NECext")) {
        if (!widths(0xFFFF, 0xFFFF)) return std::nullopt;
        // its command is the 16 bits sent: the command and its complement
        // (older files give the command alone)
        const std::uint32_t high = p.command >> 8;
        if (high != 0 && high != Complement(p.command)) {
            why = "the NECext command 0x" + scan::Hex(p.command, 4) + " has no complement of its command: no NEC code";
            return std::nullopt;
        }
        return NecDecoding(Low(p.address), Low(p.address >> 8), Low(p.command));
    }
    if (is("Samsung32")) {
        if (!widths(0xFF, 0xFF)) return std::nullopt;
        Decoding decoding = plain("NECx1", p.address, p.address, p.command);
        decoding.alsoProtocol = "NECx2";
        return decoding;
    }
    if (is("NEC42")) {
        if (!widths(0x1FFF, 0xFF)) return std::nullopt;
        return plain("Aiwa", p.address & 0xFF, p.address >> 8, p.command);
    }
    if (is("NEC42ext")) {
        if (!widths(0x3FFFFFF, 0xFFFF)) return std::nullopt;
        const std::uint32_t device = p.address & 0xFF, subdevice = p.address >> 8 & 0x1F;
        if ((p.address >> 13 & 0xFF) != Complement(device) || (p.address >> 21) != (~subdevice & 0x1F) ||
            (p.command >> 8) != Complement(p.command)) {
            why = "the NEC42ext signal's address 0x" + scan::Hex(p.address) + " and command 0x" +
                  scan::Hex(p.command) + " do not hold their complements: no Aiwa code";
            return std::nullopt;
        }
        return plain("Aiwa", device, subdevice, Low(p.command));
    }
    // The multi-tool's RC5X is RC5 with the 7-bit command (its field bit
    // the command's inverted bit 6), which RC5's command already spans; its
    // RC5 keeps to 6 bits, but a file that gives RC5 a 7-bit command means
    // the same frame.
    if (is("RC5") || is("RC5X")) {
        if (!widths(31, 127)) return std::nullopt;
        return plain("RC5", p.address, std::nullopt, p.command);
    }
    if (is("RC6")) {
        if (!widths(0xFF, 0xFF)) return std::nullopt;
        return plain("RC6", p.address, std::nullopt, p.command);
    }
    if (is("SIRC")) {
        if (!widths(31, 127)) return std::nullopt;
        return plain("Sony12", p.address, std::nullopt, p.command);
    }
    if (is("SIRC15")) {
        if (!widths(0xFF, 127)) return std::nullopt;
        return plain("Sony15", p.address, std::nullopt, p.command);
    }
    if (is("SIRC20")) {
        if (!widths(0x1FFF, 127)) return std::nullopt;
        return plain("Sony20", p.address & 0x1F, p.address >> 5, p.command);
    }
    if (is("RCA")) {  // the tool's RCA is sent at 38 kHz: RCA-38
        if (!widths(15, 0xFF)) return std::nullopt;
        return plain("RCA-38", p.address, std::nullopt, p.command);
    }
    if (is("Pioneer")) {
        if (!widths(0xFFFF, 0xFF)) return std::nullopt;
        Decoding decoding = plain("Pioneer", Low(p.address), std::nullopt, p.command);
        if (p.address > 0xFF) decoding.subdevice = p.address >> 8;
        return decoding;
    }
    if (is("Kaseikyo")) {
        // The address packs the vendor (bits 8-23), the two genres (4-7,
        // 0-3) and the ID (24-25); the command is the 10-bit data.
        if (!widths(0x3FFFFFF, 0x3FF)) return std::nullopt;
        const std::uint32_t vendor = p.address >> 8 & 0xFFFF;
        const std::uint32_t genre1 = p.address >> 4 & 0xF, genre2 = p.address & 0xF, id = p.address >> 24;
        const std::uint32_t parity = (vendor ^ vendor >> 4 ^ vendor >> 8 ^ vendor >> 12) & 0xF;
        const std::array<std::uint8_t, 6> bytes{
            Low(vendor), Low(vendor >> 8), Low(parity | genre1 << 4), Low(genre2 | (p.command & 0xF) << 4),
            Low(p.command >> 4 | id << 6), 0};
        if (vendor == 0x2002 || vendor == 0x0103)  // Panasonic, JVC-48: D, S, F a byte each
            return plain(vendor == 0x2002 ? "Panasonic" : "JVC-48", bytes[2], bytes[3], bytes[4]);
        if (vendor == 0x3254)  // Denon-K: D and S a genre each, F the data and the ID
            return plain("Denon-K", genre1, genre2, p.command | id << 10);
        std::array<std::uint8_t, 6> sent = bytes;
        sent[5] = static_cast<std::uint8_t>(bytes[2] ^ bytes[3] ^ bytes[4]);
        KaseikyoFrame(sent, frame);
        FrameReading reading = Decode(frame);
        if (reading.decoding) return reading.decoding;
        why = "the Kaseikyo vendor 0x" + scan::Hex(vendor, 4) + " is not known here";
        return std::nullopt;
    }
    why = "the protocol \"" + scan::Shown(p.protocol) + "\" is not known here";
    return std::nullopt;
}

class SignalFileReader final : public LineReader {
public:
    explicit SignalFileReader(const CodesReader::Sink& sink) : sink_(sink) {}

    void line(std::uint64_t number, std::string_view text) override {
        text = scan::Trim(text);
        if (text.empty()) return;
        if (text.front() == '#') {
            finish();
            return;
        }
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            open(number);
            if (block_.problem.empty()) block_.problem = "\"" + scan::Shown(text) + "\" is no \"key: value\" line";
            return;
        }
        const std::string_view key = scan::Trim(text.substr(0, colon));
        const std::string_view value = scan::Trim(text.substr(colon + 1));
        if (scan::EqualNoCase(key, "Filetype") || scan::EqualNoCase(key, "Version")) return;
        if (scan::EqualNoCase(key, "name")) {
            if (block_.open) finish();  // a signal begun without the "#" line before it
            open(number);
            block_.name.assign(value.substr(0, 200));
            return;
        }
        open(number);
        Block& b = block_;
        if (scan::EqualNoCase(key, "type")) {
            b.type.assign(value.substr(0, 40));
        } else if (scan::EqualNoCase(key, "protocol")) {
            b.protocol.assign(value.substr(0, 40));
        } else if (scan::EqualNoCase(key, "address")) {
            b.address.assign(value.substr(0, 80));
            b.hasAddress = true;
        } else if (scan::EqualNoCase(key, "command")) {
            b.command.assign(value.substr(0, 80));
            b.hasCommand = true;
        } else if (scan::EqualNoCase(key, "frequency")) {
            const auto hz = scan::PlainNumber(value);
            if (!hz || *hz > 1'000'000) {
                if (b.problem.empty()) b.problem = "the frequency \"" + scan::Shown(value) + "\" is no number of Hz";
            } else {
                b.frequency = static_cast<std::uint32_t>(*hz);
            }
        } else if (scan::EqualNoCase(key, "data")) {
            b.hasData = true;
            for (std::string_view rest = value, token = scan::NextToken(rest); !token.empty();
                 token = scan::NextToken(rest)) {
                const auto us = scan::PlainNumber(token);
                if (!us || *us == 0 || *us > 10'000'000) {
                    if (b.problem.empty()) b.problem = "\"" + scan::Shown(token) + "\" is no duration";
                    break;
                }
                ++b.count;
                if (frame_.once.size() < scan::MaxDurations) frame_.once.push_back(static_cast<std::uint32_t>(*us));
            }
        }
        // duty_cycle and keys of later versions say nothing of the code
    }

    void end() override { finish(); }

private:
    struct Block {
        bool open = false;
        std::uint64_t line = 0;
        std::string name, type, protocol, address, command;
        bool hasAddress = false, hasCommand = false, hasData = false;
        std::uint32_t frequency = 38000;
        std::uint64_t count = 0;
        std::string problem;
    };

    void open(std::uint64_t number) {
        if (block_.open) return;
        block_ = Block{};
        block_.open = true;
        block_.line = number;
        frame_.once.clear();
        frame_.repeat.clear();
    }

    void finish() {
        if (!block_.open) return;
        Block& b = block_;
        b.open = false;
        pending_.clear();
        entry_.line = b.line;
        entry_.name = b.name;
        entry_.problem = read(b);
        entry_.readings = std::move(pending_);
        pending_.clear();
        sink_(entry_);
    }

    // The block's code read into pending_; the problem where there is one.
    std::string read(Block& b) {
        if (!b.problem.empty()) return b.problem;
        const bool raw = scan::EqualNoCase(b.type, "raw") || (b.type.empty() && b.hasData && b.protocol.empty());
        const bool parsed = scan::EqualNoCase(b.type, "parsed") || (b.type.empty() && !b.hasData);
        if (raw) {
            if (!b.hasData || b.count == 0) return "the raw signal has no data:";
            if (b.count > scan::MaxDurations)
                return "a raw signal of " + std::to_string(b.count) + " durations: longer than any remote sends; left out";
            frame_.carrier = b.frequency;
            CodeEntry decoded;
            DecodeInto(frame_, decoded);
            pending_ = std::move(decoded.readings);
            return decoded.problem;
        }
        if (!parsed) return "the signal's type \"" + scan::Shown(b.type) + "\" is neither parsed nor raw";
        if (b.protocol.empty()) return "the parsed signal has no protocol:";
        if (!b.hasAddress) return "the parsed signal has no address:";
        if (!b.hasCommand) return "the parsed signal has no command:";
        const auto address = FourBytes(b.address);
        if (!address) return "the address \"" + scan::Shown(b.address) + "\" is not four hex bytes";
        const auto command = FourBytes(b.command);
        if (!command) return "the command \"" + scan::Shown(b.command) + "\" is not four hex bytes";
        std::string why;
        std::optional<Decoding> fields = FieldsOf({b.protocol, *address, *command}, frame_, why);
        if (fields) pending_.push_back({{}, std::move(*fields)});
        return why;
    }

    const CodesReader::Sink& sink_;
    Block block_;
    Frame frame_;
    CodeEntry entry_;
    std::vector<Reading> pending_;
};

}  // namespace

std::unique_ptr<LineReader> MakeSignalFileReader(const CodesReader::Sink& sink) {
    return std::make_unique<SignalFileReader>(sink);
}

}  // namespace irurc::frames::detail
