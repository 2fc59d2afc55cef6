// The three ways of reading bits: by the lengths of a mark and a space
// (pulse distance, pulse width), and bi-phase, where a bit's halves merge
// with their neighbours' into durations of one, two or three half-bits.
#include "frames/frame_reader.hpp"

#include <algorithm>
#include <cmath>

namespace irurc::frames::table {

namespace {

// Learned frames drift: each duration within ±30 % (±150 µs at least, on
// the short ones), a lead-in within ±25 %, the space after a frame at
// least three quarters of the shortest gap. The longer of a bit's two
// shapes may run up to half as long again: real remotes draw NEC's 1 as
// 1,-4 as well as 1,-3.
constexpr double kData = 0.30;
constexpr double kLead = 0.25;
constexpr double kLong = 0.50;
constexpr double kFloor = 150.0;

bool Fits(std::uint32_t d, double expected, double rel) {
    return std::fabs(static_cast<double>(d) - expected) <= std::max(expected * rel, kFloor);
}

bool FitsLong(std::uint32_t d, double expected) {
    return Fits(d, expected, kData) || (d > expected && d <= expected * (1 + kLong));
}

double Off(std::uint32_t d, double expected) { return std::fabs(static_cast<double>(d) - expected) / expected; }

double GapMin(const Protocol& p) { return 0.75 * p.gapUnits * p.unit; }

std::uint32_t Mask(unsigned width) { return width >= 32 ? ~0u : (1u << width) - 1u; }

// Takes in an item's bits (`raw`, read in the order sent) and checks them.
bool Take(const Item& item, std::uint32_t raw, Values& values) {
    switch (item.kind) {
        case Kind::Fixed:
            return raw == item.value;
        case Kind::Check: {
            std::uint32_t sum = 0;
            for (unsigned bit = item.value; bit + item.width <= item.to; bit += item.width)
                sum ^= static_cast<std::uint32_t>(values.sent >> bit) & Mask(item.width);
            return raw == sum;
        }
        case Kind::Field: {
            const auto v = static_cast<std::size_t>(item.var);
            const std::uint32_t mask = Mask(item.width) << item.offset;
            const std::uint32_t bits = ((item.inverted ? ~raw : raw) << item.offset) & mask;
            if ((values.value[v] ^ bits) & values.known[v] & mask) return false;  // a complement or repeat differs
            values.value[v] = (values.value[v] & ~mask) | bits;
            values.known[v] |= mask;
            return true;
        }
        case Kind::Duration:
            break;
    }
    return false;
}

// Appends a bit read to the item's value and to the bits sent.
void Push(const Item& item, unsigned index, unsigned bit, std::uint32_t& raw, Values& values) {
    if (item.msb)
        raw = (raw << 1) | bit;
    else
        raw |= bit << index;
    if (values.count < 64) values.sent |= static_cast<std::uint64_t>(bit) << values.count;
    ++values.count;
}

// The durations before a frame's first bit.
bool IsLead(const Protocol& p, std::size_t itemIndex) {
    for (std::size_t k = 0; k <= itemIndex; ++k)
        if (p.items[k].kind != Kind::Duration) return false;
    return true;
}

// Pulse distance and pulse width: every bit a mark and a space of its own.
bool ReadPulses(const Protocol& p, const Run& run, std::size_t start, Values& values, std::size_t& end) {
    const std::size_t n = run.size();
    const double unit = p.unit;
    std::size_t i = start;
    const std::size_t items = p.items.size();
    for (std::size_t k = 0; k < items; ++k) {
        const Item& item = p.items[k];
        if (item.kind == Kind::Duration) {
            const bool mark = item.units > 0;
            if (i >= n || ((i - start) % 2 == 0) != mark) return false;
            if (!Fits(run[i], std::abs(item.units) * unit, IsLead(p, k) ? kLead : kData)) return false;
            ++i;
            continue;
        }
        std::uint32_t raw = 0;
        for (unsigned b = 0; b < item.width; ++b) {
            if (i >= n) return false;
            const std::uint32_t m = run[i];
            // the last bit of a frame that ends in a bit (Sony): its space is the gap
            const bool last = k + 1 == items && b + 1 == item.width;
            unsigned bit = 0;
            if (last) {
                if (i + 1 < n && run[i + 1] < GapMin(p)) return false;
                const double offZero = Off(m, p.zero[0] * unit), offOne = Off(m, p.one[0] * unit);
                bit = offOne < offZero ? 1 : 0;
                const double expected = (bit ? p.one[0] : p.zero[0]) * unit;
                const bool longMark = (bit ? p.one[0] : p.zero[0]) > (bit ? p.zero[0] : p.one[0]);
                if (!(longMark ? FitsLong(m, expected) : Fits(m, expected, kData))) return false;
                i += 2;
            } else {
                if (i + 1 >= n) return false;
                const std::uint32_t s = run[i + 1];
                const double offZero = Off(m, p.zero[0] * unit) + Off(s, -p.zero[1] * unit);
                const double offOne = Off(m, p.one[0] * unit) + Off(s, -p.one[1] * unit);
                bit = offOne < offZero ? 1 : 0;
                const std::int8_t* shape = bit ? p.one : p.zero;
                const std::int8_t* other = bit ? p.zero : p.one;
                const bool longMark = shape[0] > other[0], longSpace = shape[1] < other[1];
                if (!(longMark ? FitsLong(m, shape[0] * unit) : Fits(m, shape[0] * unit, kData))) return false;
                if (!(longSpace ? FitsLong(s, -shape[1] * unit) : Fits(s, -shape[1] * unit, kData))) return false;
                i += 2;
            }
            Push(item, b, bit, raw, values);
        }
        if (!Take(item, raw, values)) return false;
    }
    if (p.items.back().kind == Kind::Duration) {
        // after the stop mark: the gap, or the end of the frame
        if (i < n && run[i] < GapMin(p)) return false;
        ++i;
    }
    end = std::min(i, n);
    return true;
}

// Bi-phase: the halves of the bits in order, each of a level and a length,
// folded into the run's durations as they come.
class Halves {
public:
    Halves(const Protocol& p, const Run& run, std::size_t start) : p_(p), run_(run), start_(start), i_(start) {}

    // Takes `units` of mark or space (of the lead-in: within its tolerance).
    bool take(bool mark, unsigned units, bool lead = false) {
        lead_ = lead_ || lead;
        if (!takeHalf(mark, units)) return false;
        if (lead) leadIndex_ = i_;
        return true;
    }

    bool takeHalf(bool mark, unsigned units) {
        for (;;) {
            if (i_ >= run_.size()) {
                if (mark) return false;
                units_ += units;  // the space after the frame goes on
                return true;
            }
            if (level() == mark) {
                units_ += units;
                return true;
            }
            if (units_ == 0) {
                // a frame that starts with a space half: the space before the frame
                if (i_ == start_ && !mark && !leading_) {
                    leading_ = true;
                    return true;
                }
                return false;
            }
            if (!close()) return false;
        }
    }

    // The level a free bit's first half has: that of the duration going on
    // if it is long enough to hold it, else the next one's.
    bool nextLevel(unsigned units) const {
        if (i_ >= run_.size()) return false;
        if (units_ == 0) return level();
        const std::uint32_t d = run_[i_];
        const double here = units_ * static_cast<double>(p_.unit);
        return Off(d, here + units * static_cast<double>(p_.unit)) < Off(d, here) ? level() : !level();
    }

    // The frame is over: its last duration fits, and a gap or the end follows.
    bool finish(std::size_t& end) {
        const std::size_t n = run_.size();
        if (i_ < n && level()) {
            if (!close()) return false;
        }
        if (i_ < n) {
            // a space: the frame's last half, if any, and the gap after it
            if (run_[i_] < units_ * static_cast<double>(p_.unit) + GapMin(p_)) return false;
            ++i_;
        }
        end = std::min(i_, n);
        return true;
    }

private:
    bool level() const { return (i_ - start_) % 2 == 0; }
    bool close() {
        const bool lead = lead_ && leadIndex_ == i_;
        const bool ok = Fits(run_[i_], units_ * static_cast<double>(p_.unit), lead || units_ >= 4 ? kLead : kData);
        ++i_;
        units_ = 0;
        return ok;
    }

    const Protocol& p_;
    const Run& run_;
    std::size_t start_;
    std::size_t i_;
    unsigned units_ = 0;  // of the duration at i_, taken so far
    bool leading_ = false;
    bool lead_ = false;
    std::size_t leadIndex_ = ~std::size_t{0};  // the last duration a lead-in took
};

bool ReadBiPhase(const Protocol& p, const Run& run, std::size_t start, Values& values, std::size_t& end) {
    Halves halves(p, run, start);
    const bool oneStartsMarked = p.one[0] > 0;
    for (std::size_t k = 0; k < p.items.size(); ++k) {
        const Item& item = p.items[k];
        if (item.kind == Kind::Duration) {
            if (!halves.take(item.units > 0, static_cast<unsigned>(std::abs(item.units)), IsLead(p, k))) return false;
            continue;
        }
        std::uint32_t raw = 0;
        for (unsigned b = 0; b < item.width; ++b) {
            unsigned bit = 0;
            if (item.kind == Kind::Fixed)
                bit = item.msb ? (item.value >> (item.width - 1 - b)) & 1u : (item.value >> b) & 1u;
            else
                bit = halves.nextLevel(item.scale) == oneStartsMarked ? 1u : 0u;
            const std::int8_t* shape = bit ? p.one : p.zero;
            if (!halves.take(shape[0] > 0, item.scale) || !halves.take(shape[1] > 0, item.scale)) return false;
            Push(item, b, bit, raw, values);
        }
        if (!Take(item, raw, values)) return false;
    }
    return halves.finish(end);
}

}  // namespace

bool ReadFrame(const Protocol& p, const Run& run, std::size_t start, Values& values, std::size_t& end) {
    values = Values{};
    if (start >= run.size()) return false;
    return p.drawing == Drawing::BiPhase ? ReadBiPhase(p, run, start, values, end)
                                         : ReadPulses(p, run, start, values, end);
}

bool IsDitto(const Protocol& p, const Run& run, std::size_t at) {
    const double unit = p.unit;
    if (at + 3 > run.size()) return false;
    if (p.repeat == Repeat::NecDitto)
        return Fits(run[at], 16 * unit, kLead) && Fits(run[at + 1], 4 * unit, kLead) && Fits(run[at + 2], unit, kData);
    if (p.repeat == Repeat::NecxDitto) {
        // 8,-8, the device's lowest bit, the stop mark
        if (at + 5 > run.size()) return false;
        return Fits(run[at], 8 * unit, kLead) && Fits(run[at + 1], 8 * unit, kLead) && Fits(run[at + 2], unit, kData) &&
               (Fits(run[at + 3], unit, kData) || Fits(run[at + 3], 3 * unit, kData)) && Fits(run[at + 4], unit, kData);
    }
    return false;
}

}  // namespace irurc::frames::table
