// A frame decoded: each protocol of the table tried in turn on the frame's
// durations, the first whose definition they fit named, with its fields.
#include <cstddef>
#include <string>

#include "frames/frame.hpp"
#include "frames/frame_reader.hpp"
#include "frames/protocol_table.hpp"

namespace irurc::frames {

namespace {

using table::Protocol;
using table::Run;
using table::Rule;
using table::Values;
using table::Var;

// A frame that does not start with a decodable one is tried again after
// each of its first few long spaces: a learned frame may begin with a
// broken copy.
constexpr int kStarts = 8;
constexpr std::uint32_t kLongSpace = 4000;  // µs

std::size_t NextStart(const Run& run, std::size_t from) {
    for (std::size_t i = from + 1; i < run.size(); i += 2)
        if (run[i] >= kLongSpace) return i + 1;
    return run.size();
}

bool CarrierFits(const Protocol& p, std::uint32_t carrier) {
    if (carrier == 0) return !p.carrierKnown;
    return carrier >= p.carrierMin && carrier <= p.carrierMax;
}

bool SameFields(const Values& a, const Values& b) { return a.value == b.value && a.known == b.known; }

// The decoding a frame read gives, by the protocol's rules; none where
// they fail, and `contradicted` where the frame disagrees with itself (two
// halves of other commands), which no other reading may then mend.
std::optional<Decoding> Fields(const Protocol& p, const Run& run, bool repeats, const Values& v, std::size_t end,
                               bool& contradicted) {
    Decoding d;
    d.protocol = std::string(p.name);
    d.alsoProtocol = std::string(p.also);
    d.device = v[Var::D];
    d.command = v[Var::F];
    if (v.has(Var::T)) d.toggle = static_cast<std::uint8_t>(v[Var::T]);
    switch (p.sub) {
        case table::Sub::None:
            break;
        case table::Sub::Always:
            d.subdevice = v[Var::S];
            break;
        case table::Sub::UnlessDeviceComplement:
            if (v[Var::S] != (~v[Var::D] & 0xFFu)) d.subdevice = v[Var::S];
            break;
    }
    switch (p.rule) {
        case Rule::None:
            break;
        case Rule::Nec: {
            // what follows tells NEC1 (a ditto) from NEC2 (the frame again);
            // a frame that is the whole repeat part is itself sent again
            Values next;
            std::size_t after = 0;
            if ((repeats && end >= run.size()) || (table::ReadFrame(p, run, end, next, after) && SameFields(v, next))) {
                d.protocol = std::move(d.alsoProtocol);
                d.alsoProtocol.clear();
            } else if (table::IsDitto(p, run, end)) {
                d.alsoProtocol.clear();
            }
            break;
        }
        case Rule::SharpDenon: {
            // the extension bits: Sharp 1 then 2, Denon 0 then 3; the second
            // half carries ~F
            const bool sharp = p.name == "Sharp";
            const std::uint32_t first = sharp ? 1 : 0, second = sharp ? 2 : 3;
            const std::uint32_t e = v[Var::E];
            if (e != first && e != second) return std::nullopt;
            if (e == second) d.command = ~v[Var::F] & 0xFFu;
            Values other;
            std::size_t after = 0;
            if (table::ReadFrame(p, run, end, other, after) && other[Var::E] == (e == first ? second : first)) {
                const std::uint32_t command = other[Var::E] == second ? ~other[Var::F] & 0xFFu : other[Var::F];
                if (other[Var::D] != d.device || command != d.command) {
                    contradicted = true;
                    return std::nullopt;
                }
            }
            break;
        }
        case Rule::Kaseikyo: {
            // the vendors with a row of their own are read by it alone
            const std::uint32_t m = v[Var::M], n = v[Var::N];
            if (table::NamedVendor(m, n)) return std::nullopt;
            d.protocol = "Kaseikyo-" + std::to_string(m) + "-" + std::to_string(n);
            if (v[Var::E] != 0) d.protocol += "-" + std::to_string(v[Var::E]);
            break;
        }
    }
    return d;
}

std::optional<Decoding> DecodeAt(std::uint32_t carrier, const Run& run, bool repeats, std::size_t start,
                                 bool& contradicted) {
    Values values;
    for (const Protocol& p : table::Protocols()) {
        if (!CarrierFits(p, carrier)) continue;
        std::size_t end = 0;
        if (!table::ReadFrame(p, run, start, values, end)) continue;
        if (auto d = Fields(p, run, repeats && start == 0, values, end, contradicted)) return d;
        if (contradicted) return std::nullopt;
    }
    return std::nullopt;
}

std::string Why(const Frame& frame) {
    const std::size_t count = frame.once.size() + frame.repeat.size();
    std::string why = frame.carrier == 0 ? std::string("no carrier")
                                         : std::to_string((frame.carrier + 500ull) / 1000) + " kHz";
    why += ", " + std::to_string(count) + (count == 1 ? " duration" : " durations");
    return why + ": no protocol known here decodes it";
}

}  // namespace

FrameReading Decode(const Frame& frame) {
    Run runs[2];
    int count = 0;
    if (!frame.once.empty()) {
        Run run{frame.once.data(), frame.once.size()};
        // the repeat part goes on where the once part ends, if that is a space
        if (frame.once.size() % 2 == 0) run.second = frame.repeat.data(), run.secondSize = frame.repeat.size();
        runs[count++] = run;
    }
    if (!frame.repeat.empty()) runs[count++] = Run{frame.repeat.data(), frame.repeat.size()};
    for (int r = 0; r < count; ++r) {
        std::size_t start = 0;
        for (int attempt = 0; attempt < kStarts && start < runs[r].size(); ++attempt) {
            bool contradicted = false;
            const bool repeats = runs[r].first == frame.repeat.data() && runs[r].firstSize == frame.repeat.size();
            if (auto d = DecodeAt(frame.carrier, runs[r], repeats, start, contradicted)) return {std::move(d), {}};
            if (contradicted) return {std::nullopt, Why(frame)};
            start = NextStart(runs[r], start);
        }
    }
    return {std::nullopt, Why(frame)};
}

}  // namespace irurc::frames
