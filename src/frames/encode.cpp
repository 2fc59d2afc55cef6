// A protocol's fields written as the frame its remotes send, from the same
// rows the decoder reads.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frames/frame.hpp"
#include "frames/protocol_table.hpp"

namespace irurc::frames {

namespace {

using table::Item;
using table::Kind;
using table::Protocol;
using table::Repeat;
using table::Var;

using Vars = std::array<std::uint32_t, static_cast<std::size_t>(Var::Count)>;

std::uint32_t Mask(unsigned width) { return width >= 32 ? ~0u : (1u << width) - 1u; }
std::uint32_t& At(Vars& vars, Var v) { return vars[static_cast<std::size_t>(v)]; }

// Durations in µs with their levels, a run of one level kept as one.
class Durations {
public:
    explicit Durations(std::uint32_t unit) : unit_(unit) {}

    void add(std::int64_t units) {
        const std::int64_t us = units * unit_;
        if (out_.empty() && us < 0) return;  // a frame starts with its first mark
        if (!out_.empty() && (out_.back() < 0) == (us < 0))
            out_.back() += us;
        else
            out_.push_back(us);
    }
    // Ends the frame with a space: `extent` µs from its start, at least `least`.
    void end(std::int64_t extent, std::int64_t least) {
        std::int64_t total = 0;
        for (std::int64_t d : out_) total += d < 0 ? -d : d;
        std::int64_t gap = extent > 0 ? extent - total : least;
        if (gap < least) gap = least;
        if (!out_.empty() && out_.back() < 0)
            out_.back() -= gap;
        else
            out_.push_back(-gap);
    }
    void append(std::vector<std::uint32_t>& to) const {
        for (std::int64_t d : out_) to.push_back(static_cast<std::uint32_t>(d < 0 ? -d : d));
    }

private:
    std::int64_t unit_;
    std::vector<std::int64_t> out_;
};

void Bit(const Protocol& p, Durations& out, unsigned bit, unsigned scale) {
    const std::int8_t* shape = bit ? p.one : p.zero;
    out.add(static_cast<std::int64_t>(shape[0]) * scale);
    out.add(static_cast<std::int64_t>(shape[1]) * scale);
}

// One frame of `p` carrying `vars`, its trailing space included.
void Write(const Protocol& p, const Vars& vars, bool withLead, std::vector<std::uint32_t>& to) {
    Durations out(p.unit);
    std::uint64_t sent = 0;
    unsigned count = 0;
    for (std::size_t k = 0; k < p.items.size(); ++k) {
        const Item& item = p.items[k];
        if (item.kind == Kind::Duration) {
            if (withLead || k >= 2) out.add(item.units);
            continue;
        }
        std::uint32_t raw = 0;
        if (item.kind == Kind::Fixed) {
            raw = item.value;
        } else if (item.kind == Kind::Field) {
            raw = (vars[static_cast<std::size_t>(item.var)] >> item.offset) & Mask(item.width);
            if (item.inverted) raw = ~raw & Mask(item.width);
        } else {
            for (unsigned bit = item.value; bit + item.width <= item.to; bit += item.width)
                raw ^= static_cast<std::uint32_t>(sent >> bit) & Mask(item.width);
        }
        for (unsigned b = 0; b < item.width; ++b) {
            const unsigned bit = item.msb ? (raw >> (item.width - 1 - b)) & 1u : (raw >> b) & 1u;
            if (count < 64) sent |= static_cast<std::uint64_t>(bit) << count;
            ++count;
            Bit(p, out, bit, item.scale);
        }
    }
    out.end(p.extent, static_cast<std::int64_t>(p.trailUnits > 0 ? p.trailUnits : p.gapUnits) * p.unit);
    out.append(to);
}

std::optional<std::uint32_t> Number(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "Kaseikyo-M-N" or "Kaseikyo-M-N-E": the generic form's vendor bytes and extra nibble.
bool KaseikyoName(std::string_view name, Vars& vars) {
    constexpr std::string_view prefix = "Kaseikyo-";
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    std::uint32_t parts[3] = {0, 0, 0};
    int n = 0;
    while (n < 3) {
        const std::size_t dash = name.find('-');
        const auto number = Number(name.substr(0, dash));
        if (!number) return false;
        parts[n++] = *number;
        if (dash == std::string_view::npos) break;
        name.remove_prefix(dash + 1);
        if (n == 3) return false;
    }
    if (n < 2 || parts[0] > 255 || parts[1] > 255 || parts[2] > 15) return false;
    At(vars, Var::M) = parts[0];
    At(vars, Var::N) = parts[1];
    At(vars, Var::E) = parts[2];
    return true;
}

}  // namespace

std::optional<Frame> Encode(const Decoding& fields) {
    Vars vars{};
    std::string_view name = fields.protocol;
    bool repeatWhole = false;
    if (name == "NEC2") name = "NEC1", repeatWhole = true;
    if (name == "NECx2") name = "NECx1", repeatWhole = true;
    const Protocol* p = table::Find(name);
    if (p == nullptr || p->rule == table::Rule::Kaseikyo) {
        p = table::Find("Kaseikyo");
        if (!KaseikyoName(name, vars)) return std::nullopt;
        if (table::NamedVendor(At(vars, Var::M), At(vars, Var::N))) return std::nullopt;  // named on their own
    }

    // what each variable may hold: the bits the frame carries of it
    Vars width{};
    for (const Item& item : p->items)
        if (item.kind == Kind::Field) width[static_cast<std::size_t>(item.var)] |= Mask(item.width) << item.offset;
    const auto fits = [&](Var v, std::uint32_t value) { return (value & ~width[static_cast<std::size_t>(v)]) == 0; };

    if (!fits(Var::D, fields.device) || !fits(Var::F, fields.command)) return std::nullopt;
    At(vars, Var::D) = fields.device;
    At(vars, Var::F) = fields.command;
    if (fields.subdevice) {
        if (p->sub == table::Sub::None || !fits(Var::S, *fields.subdevice)) return std::nullopt;
        At(vars, Var::S) = *fields.subdevice;
    } else if (p->subDefaultIsComplement) {
        At(vars, Var::S) = ~fields.device & 0xFFu;
    } else if (p->subDefaultIsDevice) {
        At(vars, Var::S) = fields.device;
    } else {
        At(vars, Var::S) = p->subDefault;
    }
    if (fields.toggle) {
        if (!fits(Var::T, *fields.toggle)) return std::nullopt;
        At(vars, Var::T) = *fields.toggle;
    }

    Frame frame;
    frame.carrier = p->carrier;
    if (p->rule == table::Rule::SharpDenon) {
        // both halves: the second with the command's complement
        const bool sharp = p->name == "Sharp";
        if (fields.command > 0xFF) return std::nullopt;
        At(vars, Var::E) = sharp ? 1 : 0;
        Write(*p, vars, true, frame.once);
        At(vars, Var::E) = sharp ? 2 : 3;
        At(vars, Var::F) = ~fields.command & 0xFFu;
        Write(*p, vars, true, frame.once);
        frame.repeat = frame.once;
        return frame;
    }
    Write(*p, vars, true, frame.once);
    const std::int64_t unit = p->unit;
    switch (repeatWhole ? Repeat::Frame : p->repeat) {
        case Repeat::Frame:
            frame.repeat = frame.once;
            break;
        case Repeat::WithoutLead:
            Write(*p, vars, false, frame.repeat);
            break;
        case Repeat::NecDitto:
            frame.repeat = {static_cast<std::uint32_t>(16 * unit), static_cast<std::uint32_t>(4 * unit),
                            static_cast<std::uint32_t>(unit), static_cast<std::uint32_t>(108000 - 21 * unit)};
            break;
        case Repeat::NecxDitto: {
            const std::int64_t space = (fields.device & 1u) ? 3 * unit : unit;
            frame.repeat = {static_cast<std::uint32_t>(8 * unit), static_cast<std::uint32_t>(8 * unit),
                            static_cast<std::uint32_t>(unit), static_cast<std::uint32_t>(space),
                            static_cast<std::uint32_t>(unit),
                            static_cast<std::uint32_t>(108000 - 18 * unit - space)};
            break;
        }
        case Repeat::AiwaDitto:
            frame.repeat = {static_cast<std::uint32_t>(16 * unit), static_cast<std::uint32_t>(8 * unit),
                            static_cast<std::uint32_t>(unit), static_cast<std::uint32_t>(165 * unit)};
            break;
    }
    return frame;
}

const std::vector<std::string_view>& Protocols() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Protocol& p : table::Protocols()) {
            all.push_back(p.name);
            if (!p.also.empty()) all.push_back(p.also);
        }
        return all;
    }();
    return names;
}

}  // namespace irurc::frames
