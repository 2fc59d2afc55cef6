// IR frames: each protocol's frames drawn here from its IRP definition,
// decoded back, drifted as learned frames drift, and broken as real
// captures break; the core's encoder against the same drawings.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frames/frame.hpp"

using irurc::frames::Decode;
using irurc::frames::Decoding;
using irurc::frames::Encode;
using irurc::frames::Frame;

namespace {

// A frame drawn from an IRP definition: {carrier, unit, bit order}<zero|one>
// and then durations and fields in the order sent; two durations of one
// level that meet are one (bi-phase), a frame starts with its first mark.
class Air {
public:
    Air(std::uint32_t carrier, int unit, std::pair<int, int> zero, std::pair<int, int> one, bool msb = false)
        : carrier_(carrier), unit_(unit), zero_(zero), one_(one), msb_(msb) {}

    Air& d(std::initializer_list<int> units) {
        for (int u : units) add(static_cast<long long>(u) * unit_);
        return *this;
    }
    Air& bits(std::uint32_t value, int width, int scale = 1) { return bitsIn(value, width, msb_, scale); }
    Air& bitsIn(std::uint32_t value, int width, bool msb, int scale = 1) {
        for (int b = 0; b < width; ++b) {
            const unsigned bit = msb ? (value >> (width - 1 - b)) & 1u : (value >> b) & 1u;
            const auto& shape = bit ? one_ : zero_;
            add(static_cast<long long>(shape.first) * unit_ * scale);
            add(static_cast<long long>(shape.second) * unit_ * scale);
        }
        return *this;
    }
    // ^extent: the frame's period from its start
    Air& extent(long long us) {
        long long total = 0;
        for (long long d : out_) total += std::llabs(d);
        return space(us - total);
    }
    // a trailing space of `units`
    Air& tail(int units) { return space(static_cast<long long>(units) * unit_); }

    std::vector<std::uint32_t> durations() const {
        std::vector<std::uint32_t> all;
        for (long long d : out_) all.push_back(static_cast<std::uint32_t>(std::llabs(d)));
        return all;
    }
    Frame frame() const { return Frame{carrier_, durations(), {}}; }

private:
    Air& space(long long us) {
        add(-us);
        return *this;
    }
    void add(long long us) {
        if (us == 0 || (out_.empty() && us < 0)) return;
        if (!out_.empty() && (out_.back() < 0) == (us < 0))
            out_.back() += us;
        else
            out_.push_back(us);
    }

    std::uint32_t carrier_;
    int unit_;
    std::pair<int, int> zero_, one_;
    bool msb_;
    std::vector<long long> out_;
};

std::uint32_t Not(std::uint32_t value, int width) { return ~value & ((1u << width) - 1u); }
std::uint32_t Nibbles(std::uint64_t bits, int count) {  // XOR of `count` nibbles, the lowest first
    std::uint32_t x = 0;
    for (int i = 0; i < count; ++i) x ^= static_cast<std::uint32_t>(bits >> (4 * i)) & 15u;
    return x;
}

struct Case {
    std::string protocol;
    std::uint32_t device = 0;
    std::optional<std::uint32_t> subdevice;
    std::uint32_t command = 0;
    std::optional<std::uint8_t> toggle;
};

// Each protocol's frame for a case, straight from its definition.
Frame Draw(const Case& c) {
    const std::string& p = c.protocol;
    const std::uint32_t D = c.device, F = c.command, T = c.toggle.value_or(0);
    const std::uint32_t S = c.subdevice.value_or(Not(D, 8));
    const std::pair<int, int> nec0{1, -1}, nec1{1, -3};
    if (p == "NEC1" || p == "NEC2" || p == "Pioneer") {
        // {38k,564}<1,-1|1,-3>(16,-8,D:8,S:8,F:8,~F:8,1,^108m); Pioneer at 40k
        return Air(p == "Pioneer" ? 40000 : 38000, 564, nec0, nec1)
            .d({16, -8}).bits(D, 8).bits(S, 8).bits(F, 8).bits(Not(F, 8), 8).d({1}).extent(108000).frame();
    }
    if (p == "NECx1") {
        // {38k,564}<1,-1|1,-3>(8,-8,D:8,S:8,F:8,~F:8,1,^108m)
        return Air(38000, 564, nec0, nec1)
            .d({8, -8}).bits(D, 8).bits(*c.subdevice, 8).bits(F, 8).bits(Not(F, 8), 8).d({1}).extent(108000)
            .frame();
    }
    if (p == "Aiwa") {
        // {38k,550}<1,-1|1,-3>(16,-8,D:8,S:5,~D:8,~S:5,F:8,~F:8,1,-42)
        const std::uint32_t s = *c.subdevice;
        return Air(38000, 550, nec0, nec1)
            .d({16, -8}).bits(D, 8).bits(s, 5).bits(Not(D, 8), 8).bits(Not(s, 5), 5).bits(F, 8).bits(Not(F, 8), 8)
            .d({1}).tail(42).frame();
    }
    if (p == "JVC")  // {38k,525}<1,-1|1,-3>(16,-8,(D:8,F:8,1,-45)+)
        return Air(38000, 525, nec0, nec1).d({16, -8}).bits(D, 8).bits(F, 8).d({1}).tail(45).frame();
    if (p.rfind("Sony", 0) == 0) {
        // {40k,600}<1,-1|2,-1>(4,-1,F:7,D:5,^45m) (D:8 for Sony15; D:5,S:8 for Sony20)
        Air air(40000, 600, {1, -1}, {2, -1});
        air.d({4, -1}).bits(F, 7).bits(D, p == "Sony15" ? 8 : 5);
        if (p == "Sony20") air.bits(*c.subdevice, 8);
        return air.extent(45000).frame();
    }
    if (p == "RC5") {
        // {36k,msb,889}<1,-1|-1,1>(1:1,~F:1:6,T:1,D:5,F:6,^114m)
        return Air(36000, 889, {1, -1}, {-1, 1}, true)
            .bits(1, 1).bits(Not(F >> 6 & 1, 1), 1).bits(T, 1).bits(D, 5).bits(F & 63, 6).extent(114000).frame();
    }
    if (p == "RC5x") {
        // {36k,msb,889}<1,-1|-1,1>(1:1,~S:1:6,T:1,D:5,-4,S:6,F:6,^114m)
        const std::uint32_t s = *c.subdevice;
        return Air(36000, 889, {1, -1}, {-1, 1}, true)
            .bits(1, 1).bits(Not(s >> 6 & 1, 1), 1).bits(T, 1).bits(D, 5).d({-4}).bits(s & 63, 6).bits(F, 6)
            .extent(114000).frame();
    }
    if (p == "RC6") {
        // {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,0:3,<-2,2|2,-2>(T:1),D:8,F:8,^107m)
        return Air(36000, 444, {-1, 1}, {1, -1}, true)
            .d({6, -2}).bits(1, 1).bits(0, 3).bits(T, 1, 2).bits(D, 8).bits(F, 8).extent(107000).frame();
    }
    if (p == "MCE") {
        // {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,6:3,-2,2,128:8,S:8,T:1,D:7,F:8,^107m)
        return Air(36000, 444, {-1, 1}, {1, -1}, true)
            .d({6, -2}).bits(1, 1).bits(6, 3).d({-2, 2}).bits(128, 8).bits(*c.subdevice, 8).bits(T, 1).bits(D, 7)
            .bits(F, 8).extent(107000).frame();
    }
    if (p == "RC6-6-20") {
        // {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,6:3,<-2,2|2,-2>(T:1),D:8,S:4,F:8,-???): its
        // lead-out unknown, the RC6 family's ^107m taken
        return Air(36000, 444, {-1, 1}, {1, -1}, true)
            .d({6, -2}).bits(1, 1).bits(6, 3).bits(T, 1, 2).bits(D, 8).bits(*c.subdevice, 4).bits(F, 8)
            .extent(107000).frame();
    }
    if (p == "Panasonic" || p == "JVC-48") {
        // {37k,432}<1,-1|1,-3>(8,-4,2:8,32:8,D:8,S:8,F:8,(D^S^F):8,1,-173); JVC-48: 3:8,1:8
        const std::uint32_t s = *c.subdevice;
        return Air(37000, 432, nec0, nec1)
            .d({8, -4}).bits(p == "Panasonic" ? 2 : 3, 8).bits(p == "Panasonic" ? 32 : 1, 8).bits(D, 8).bits(s, 8)
            .bits(F, 8).bits(D ^ s ^ F, 8).d({1}).tail(173).frame();
    }
    if (p == "Denon-K") {
        // {37k,432}<1,-1|1,-3>(8,-4,84:8,50:8,0:4,D:4,S:4,F:12,((D*16)^S^(F*16)^(F:8:4)):8,1,-173)
        const std::uint32_t s = *c.subdevice;
        const std::uint32_t check = ((D * 16) ^ s ^ (F * 16) ^ (F >> 4 & 255)) & 255;
        return Air(37000, 432, nec0, nec1)
            .d({8, -4}).bits(84, 8).bits(50, 8).bits(0, 4).bits(D, 4).bits(s, 4).bits(F, 12).bits(check, 8).d({1})
            .tail(173).frame();
    }
    if (p == "SharpDVD") {
        // {38k,400}<1,-1|1,-3>(8,-4,170:8,90:8,15:4,D:4,S:8,F:8,E:4,C:4,1,-48)
        //   {E=1,C=D^S:4:0^S:4:4^F:4:0^F:4:4^E:4}
        const std::uint32_t s = *c.subdevice;
        const std::uint32_t check = Nibbles(D | s << 4 | F << 12 | 1u << 20, 6);
        return Air(38000, 400, nec0, nec1)
            .d({8, -4}).bits(170, 8).bits(90, 8).bits(15, 4).bits(D, 4).bits(s, 8).bits(F, 8).bits(1, 4)
            .bits(check, 4).d({1}).tail(48).frame();
    }
    if (p.rfind("Kaseikyo-", 0) == 0) {
        // {37k,432}<1,-1|1,-3>(8,-4,M:8,N:8,X:4,D:4,S:8,F:8,E:4,C:4,1,-173)
        //   {X=M:4:0^M:4:4^N:4:0^N:4:4,C=D^S:4:0^S:4:4^F:4:0^F:4:4^E}
        unsigned m = 0, n = 0, e = 0;
        char dash = 0;
        std::istringstream name(p.substr(9));
        name >> m >> dash >> n;
        if (name >> dash) name >> e;
        const std::uint32_t s = *c.subdevice;
        return Air(37000, 432, nec0, nec1)
            .d({8, -4}).bits(m, 8).bits(n, 8).bits(Nibbles(m | n << 8, 4), 4).bits(D, 4).bits(s, 8).bits(F, 8)
            .bits(e, 4).bits(Nibbles(D | s << 4 | F << 12 | e << 20, 6), 4).d({1}).tail(173).frame();
    }
    if (p == "Sharp" || p == "Denon") {
        // {38k,264}<1,-3|1,-7>(D:5,F:8,1:2,1,-165,D:5,~F:8,2:2,1,-165) (Denon: 0:2 ... 3:2)
        const bool sharp = p == "Sharp";
        return Air(38000, 264, {1, -3}, {1, -7})
            .bits(D, 5).bits(F, 8).bits(sharp ? 1 : 0, 2).d({1}).tail(165)
            .bits(D, 5).bits(Not(F, 8), 8).bits(sharp ? 2 : 3, 2).d({1}).tail(165).frame();
    }
    if (p == "Dish_Network") {
        // {57.6k,400}<1,-7|1,-4>(1,-15,(F:-6,U:5,D:5,1,-15)+)
        return Air(57600, 400, {1, -7}, {1, -4})
            .d({1, -15}).bitsIn(F, 6, true).bits(*c.subdevice, 5).bits(D, 5).d({1}).tail(15).frame();
    }
    if (p == "RCA-38") {
        // {38.7k,460,msb}<1,-2|1,-4>(8,-8,D:4,F:8,~D:4,~F:8,1,-16)
        return Air(38700, 460, {1, -2}, {1, -4}, true)
            .d({8, -8}).bits(D, 4).bits(F, 8).bits(Not(D, 4), 4).bits(Not(F, 8), 8).d({1}).tail(16).frame();
    }
    if (p == "Thomson") {
        // {33k,500}<1,-4|1,-9>(D:4,T:1,F:7,1,^80m)
        return Air(33000, 500, {1, -4}, {1, -9}).bits(D, 4).bits(T, 1).bits(F, 7).d({1}).extent(80000).frame();
    }
    ADD_FAILURE() << "no drawing for " << p;
    return {};
}

}  // namespace

namespace irurc::frames {
void PrintTo(const Decoding& d, std::ostream* out) {
    *out << d.protocol << " D" << d.device;
    if (d.subdevice) *out << " S" << *d.subdevice;
    *out << " F" << d.command;
    if (d.toggle) *out << " T" << int{*d.toggle};
    if (!d.alsoProtocol.empty()) *out << " (also " << d.alsoProtocol << ")";
}
}  // namespace irurc::frames

namespace {

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.protocol << " D" << c.device;
    if (c.subdevice) *out << " S" << *c.subdevice;
    *out << " F" << c.command;
}

// What the decoder should say of a case's single frame.
Decoding Expected(const Case& c, bool singleFrame) {
    Decoding d;
    d.protocol = c.protocol;
    d.device = c.device;
    d.subdevice = c.subdevice;
    d.command = c.command;
    d.toggle = c.toggle;
    if (singleFrame && c.protocol == "NEC1") d.alsoProtocol = "NEC2";
    if (singleFrame && c.protocol == "NECx1") d.alsoProtocol = "NECx2";
    return d;
}

// The carriers a learned frame of the protocol may show.
std::pair<std::uint32_t, std::uint32_t> Drift(const std::string& p) {
    if (p == "Pioneer") return {39100, 41000};
    if (p == "NEC1") return {36000, 38900};
    if (p.rfind("RC", 0) == 0 && p != "RCA-38") return {34000, 38000};
    if (p == "MCE") return {34000, 38000};
    if (p == "Dish_Network") return {55000, 60000};
    if (p == "Thomson") return {31000, 35000};
    return {36000, 41000};
}

const std::vector<Case>& Cases() {
    using O = std::optional<std::uint32_t>;
    using T = std::optional<std::uint8_t>;
    static const std::vector<Case> cases = {
        // an 8-bit device (S = ~D) has no subdevice; any other S is one
        {"NEC1", 0, {}, 0, {}},
        {"NEC1", 255, {}, 255, {}},
        {"NEC1", 4, {}, 8, {}},
        {"NEC1", 0, O(0), 255, {}},
        {"NEC1", 255, O(255), 0, {}},
        {"NEC1", 0x7A, O(0x1C), 0x47, {}},
        {"Pioneer", 87, {}, 229, {}},
        {"Pioneer", 255, O(7), 0, {}},
        {"NECx1", 0, O(0), 0, {}},
        {"NECx1", 7, O(7), 2, {}},
        {"NECx1", 255, O(255), 255, {}},
        {"NECx1", 0xE0, O(0x0E), 0x40, {}},
        {"Aiwa", 0, O(0), 0, {}},
        {"Aiwa", 255, O(31), 255, {}},
        {"Aiwa", 118, O(0), 21, {}},
        {"JVC", 0, {}, 0, {}},
        {"JVC", 255, {}, 255, {}},
        {"JVC", 3, {}, 23, {}},
        {"Sony12", 0, {}, 0, {}},
        {"Sony12", 31, {}, 127, {}},
        {"Sony12", 1, {}, 21, {}},
        {"Sony15", 0, {}, 0, {}},
        {"Sony15", 255, {}, 127, {}},
        {"Sony15", 164, {}, 47, {}},
        {"Sony20", 0, O(0), 0, {}},
        {"Sony20", 31, O(255), 127, {}},
        {"Sony20", 26, O(226), 46, {}},
        {"RC5", 0, {}, 0, T(0)},
        {"RC5", 31, {}, 127, T(1)},
        {"RC5", 0, {}, 63, T(0)},
        {"RC5", 20, {}, 64, T(1)},
        {"RC5x", 0, O(0), 0, T(0)},
        {"RC5x", 31, O(127), 63, T(1)},
        {"RC5x", 5, O(64), 1, T(0)},
        {"RC6", 0, {}, 0, T(0)},
        {"RC6", 255, {}, 255, T(1)},
        {"RC6", 4, {}, 12, T(0)},
        {"MCE", 0, O(0), 0, T(0)},
        {"MCE", 127, O(255), 255, T(1)},
        {"MCE", 4, O(15), 13, T(1)},
        {"RC6-6-20", 0, O(0), 0, T(0)},
        {"RC6-6-20", 255, O(15), 255, T(1)},
        {"RC6-6-20", 128, O(3), 60, T(0)},
        {"Panasonic", 0, O(0), 0, {}},
        {"Panasonic", 255, O(255), 255, {}},
        {"Panasonic", 128, O(0), 61, {}},
        {"Denon-K", 0, O(0), 0, {}},
        {"Denon-K", 15, O(15), 4095, {}},
        {"Denon-K", 5, O(1), 300, {}},
        {"JVC-48", 0, O(0), 0, {}},
        {"JVC-48", 255, O(255), 255, {}},
        {"JVC-48", 112, O(0), 51, {}},
        {"SharpDVD", 0, O(0), 0, {}},
        {"SharpDVD", 15, O(255), 255, {}},
        {"Kaseikyo-3-32", 0, O(0), 0, {}},
        {"Kaseikyo-3-32", 15, O(255), 255, {}},
        {"Kaseikyo-20-99-5", 9, O(16), 129, {}},
        {"Sharp", 0, {}, 0, {}},
        {"Sharp", 31, {}, 255, {}},
        {"Sharp", 1, {}, 22, {}},
        {"Denon", 0, {}, 0, {}},
        {"Denon", 31, {}, 255, {}},
        {"Denon", 2, {}, 128, {}},
        {"Dish_Network", 0, O(0), 0, {}},
        {"Dish_Network", 31, O(31), 63, {}},
        {"Dish_Network", 0, O(1), 16, {}},
        {"RCA-38", 0, {}, 0, {}},
        {"RCA-38", 15, {}, 255, {}},
        {"RCA-38", 15, {}, 84, {}},
        {"Thomson", 0, {}, 0, T(0)},
        {"Thomson", 15, {}, 127, T(1)},
        {"Thomson", 3, {}, 64, T(0)},
    };
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    std::string name = c.protocol + "_D" + std::to_string(c.device);
    if (c.subdevice) name += "_S" + std::to_string(*c.subdevice);
    name += "_F" + std::to_string(c.command);
    if (c.toggle) name += "_T" + std::to_string(*c.toggle);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Every duration moved by up to ±20 %, the carrier within the learned drift.
// RC5x's gap of four units merges with the half-bits around it into 4, 5 or
// 6 units, and its length alone tells which: ±20 % of it is a whole unit,
// and 5 and 6 are told apart only within ±9 %, so it moves by ±7 %.
Frame Jittered(Frame frame, std::uint32_t seed, std::pair<std::uint32_t, std::uint32_t> carriers,
               std::uint32_t longBiPhase = 0) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> factor(0.8, 1.2), gapFactor(0.93, 1.07);
    for (auto* part : {&frame.once, &frame.repeat})
        for (std::uint32_t& d : *part) {
            const bool gap = longBiPhase != 0 && d > longBiPhase && d < 10 * longBiPhase;
            d = static_cast<std::uint32_t>(std::lround(d * (gap ? gapFactor(random) : factor(random))));
        }
    frame.carrier = std::uniform_int_distribution<std::uint32_t>(carriers.first, carriers.second)(random);
    return frame;
}

class ProtocolCases : public testing::TestWithParam<Case> {};

TEST_P(ProtocolCases, ItsFrameDecodesToItsFields) {
    const auto reading = Decode(Draw(GetParam()));
    ASSERT_TRUE(reading.decoding) << reading.why;
    EXPECT_EQ(*reading.decoding, Expected(GetParam(), true));
}

TEST_P(ProtocolCases, TheCoreEncodesTheSameFrameAndReadsItBack) {
    const Case& c = GetParam();
    Decoding fields = Expected(c, false);
    const std::optional<Frame> frame = Encode(fields);
    ASSERT_TRUE(frame);
    const Frame drawn = Draw(c);
    EXPECT_EQ(frame->carrier, drawn.carrier);
    EXPECT_EQ(frame->once, drawn.once);
    const auto reading = Decode(*frame);
    ASSERT_TRUE(reading.decoding) << reading.why;
    EXPECT_EQ(*reading.decoding, fields);
}

TEST_P(ProtocolCases, DriftedAsLearnedFramesDriftItStillDecodes) {
    const Case& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Frame frame = Jittered(Draw(c), seed * 7919u + static_cast<std::uint32_t>(c.command), Drift(c.protocol),
                                     c.protocol == "RC5x" ? 3 * 889 : 0);
        const auto reading = Decode(frame);
        ASSERT_TRUE(reading.decoding) << "seed " << seed << ": " << reading.why;
        EXPECT_EQ(*reading.decoding, Expected(c, true)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ProtocolCases, testing::ValuesIn(Cases()), CaseName);

// A frame that comes close to a protocol's and is not one.
struct NearMiss {
    std::string name;
    Frame frame;
};

std::vector<std::uint32_t> Without(std::vector<std::uint32_t> d, std::size_t at, std::size_t count) {
    d.erase(d.begin() + static_cast<std::ptrdiff_t>(at), d.begin() + static_cast<std::ptrdiff_t>(at + count));
    return d;
}

const std::pair<int, int> kNec0{1, -1}, kNec1{1, -3};

std::vector<NearMiss> Misses() {
    const Frame nec = Draw({"NEC1", 4, {}, 8, {}});
    const Frame rc5 = Draw({"RC5", 5, {}, 53, std::uint8_t{1}});
    const Frame sony = Draw({"Sony12", 1, {}, 21, {}});
    std::vector<NearMiss> misses;
    misses.push_back({"NecWrongComplement", Air(38000, 564, kNec0, kNec1)
                                                .d({16, -8}).bits(4, 8).bits(251, 8).bits(8, 8).bits(Not(9, 8), 8)
                                                .d({1}).extent(108000).frame()});
    misses.push_back({"NecxWrongComplement", Air(38000, 564, kNec0, kNec1)
                                                 .d({8, -8}).bits(7, 8).bits(7, 8).bits(2, 8).bits(2, 8).d({1})
                                                 .extent(108000).frame()});
    misses.push_back({"NecBitMissing", Frame{38000, Without(nec.once, 20, 2), {}}});
    misses.push_back({"NecCutShort", Frame{38000, Without(nec.once, nec.once.size() - 12, 12), {}}});
    misses.push_back({"NecBodyAfterKaseikyoLead", Air(38000, 564, kNec0, kNec1)
                                                      .d({6, -3}).bits(4, 8).bits(251, 8).bits(8, 8).bits(247, 8)
                                                      .d({1}).extent(108000).frame()});
    misses.push_back({"NecAt56kHz", Frame{56000, nec.once, {}}});
    misses.push_back({"NecAt33kHz", Frame{33000, nec.once, {}}});
    misses.push_back({"PanasonicCheckByteWrong", Air(37000, 432, kNec0, kNec1)
                                                     .d({8, -4}).bits(2, 8).bits(32, 8).bits(128, 8).bits(0, 8)
                                                     .bits(61, 8).bits(128 ^ 61 ^ 1, 8).d({1}).tail(173).frame()});
    misses.push_back({"DenonKCheckByteWrong", Air(37000, 432, kNec0, kNec1)
                                                  .d({8, -4}).bits(84, 8).bits(50, 8).bits(0, 4).bits(5, 4)
                                                  .bits(1, 4).bits(300, 12).bits(0x55, 8).d({1}).tail(173).frame()});
    misses.push_back({"AiwaSubdeviceComplementWrong", Air(38000, 550, kNec0, kNec1)
                                                          .d({16, -8}).bits(118, 8).bits(3, 5).bits(Not(118, 8), 8)
                                                          .bits(3, 5).bits(21, 8).bits(Not(21, 8), 8).d({1})
                                                          .tail(42).frame()});
    misses.push_back({"RcaDeviceComplementWrong", Air(38700, 460, {1, -2}, {1, -4}, true)
                                                      .d({8, -8}).bits(5, 4).bits(84, 8).bits(5, 4)
                                                      .bits(Not(84, 8), 8).d({1}).tail(16).frame()});
    misses.push_back({"SharpHalvesDisagree", Air(38000, 264, {1, -3}, {1, -7})
                                                 .bits(1, 5).bits(22, 8).bits(1, 2).d({1}).tail(165)
                                                 .bits(1, 5).bits(Not(23, 8), 8).bits(2, 2).d({1}).tail(165).frame()});
    misses.push_back({"Rc5HalfBitMissing", Frame{36000, Without(rc5.once, 6, 1), {}}});
    misses.push_back({"Rc5CutShort", Frame{36000, Without(rc5.once, rc5.once.size() - 4, 4), {}}});
    misses.push_back({"Rc5At56kHz", Frame{56000, rc5.once, {}}});
    misses.push_back({"Rc6BodyAfterSonyLead", [] {
                          Frame f = Draw({"RC6", 4, {}, 12, std::uint8_t{0}});
                          f.once[0] = 2400, f.once[1] = 600;
                          return f;
                      }()});
    misses.push_back({"SonyBitMissing", Frame{40000, Without(sony.once, 6, 2), {}}});
    misses.push_back({"SonyLeadTooShort", [&] {
                          Frame f = sony;
                          f.once[0] = 1200;
                          return f;
                      }()});
    return misses;
}

class NearMisses : public testing::TestWithParam<NearMiss> {};

TEST_P(NearMisses, AreNoFrameOfAnyProtocol) {
    const auto reading = Decode(GetParam().frame);
    EXPECT_FALSE(reading.decoding) << testing::PrintToString(*reading.decoding);
    EXPECT_NE(reading.why.find("no protocol known here decodes it"), std::string::npos) << reading.why;
}

INSTANTIATE_TEST_SUITE_P(Frames, NearMisses, testing::ValuesIn(Misses()),
                         [](const testing::TestParamInfo<NearMiss>& info) { return info.param.name; });

TEST(Undecoded, SaysTheCarrierAndTheDurations) {
    const Frame frame = Misses().front().frame;
    ASSERT_EQ(frame.once.size(), 68u);
    EXPECT_EQ(Decode(frame).why, "38 kHz, 68 durations: no protocol known here decodes it");
    EXPECT_EQ(Decode(Frame{38400, frame.once, {}}).why, "38 kHz, 68 durations: no protocol known here decodes it");
    EXPECT_EQ(Decode(Frame{0, frame.once, {}}).why, "no carrier, 68 durations: no protocol known here decodes it");
    EXPECT_EQ(Decode(Frame{}).why, "no carrier, 0 durations: no protocol known here decodes it");
    EXPECT_EQ(Decode(Frame{std::numeric_limits<std::uint32_t>::max(), {564}, {}}).why,
              "4294967 kHz, 1 duration: no protocol known here decodes it");
}

// Learned frames come in every shape: in the repeat part alone, without
// the space after them, several copies, a broken one first.
TEST(FrameShapes, TheRepeatPartAloneHoldsTheFrame) {
    // a NEC frame that is the whole repeat part is sent again and again: NEC2
    for (const Case& c : {Case{"RC5", 5, {}, 53, std::uint8_t{1}}, Case{"Sony20", 26, 226u, 47, {}},
                          Case{"NEC2", 4, {}, 8, {}}}) {
        const Frame drawn = Draw(c);
        const auto reading = Decode(Frame{drawn.carrier, {}, drawn.once});
        ASSERT_TRUE(reading.decoding) << c.protocol << ": " << reading.why;
        EXPECT_EQ(*reading.decoding, Expected(c, true));
    }
}

TEST(FrameShapes, WithoutTheSpaceAfterIt) {
    for (const Case& c : {Case{"RC5", 5, {}, 53, std::uint8_t{1}}, Case{"RC5", 5, {}, 52, std::uint8_t{1}},
                          Case{"Sony12", 1, {}, 21, {}}, Case{"NEC1", 4, {}, 8, {}}, Case{"RC6", 4, {}, 12, std::uint8_t{0}},
                          Case{"Sharp", 1, {}, 22, {}}}) {
        Frame frame = Draw(c);
        frame.once.pop_back();
        const auto reading = Decode(frame);
        ASSERT_TRUE(reading.decoding) << c.protocol << ": " << reading.why;
        EXPECT_EQ(*reading.decoding, Expected(c, true));
    }
}

TEST(FrameShapes, SeveralCopiesGiveTheFirst) {
    const Frame one = Draw({"Sony15", 164, {}, 47, {}});
    Frame three = one;
    for (int i = 0; i < 2; ++i) three.once.insert(three.once.end(), one.once.begin(), one.once.end());
    const auto reading = Decode(three);
    ASSERT_TRUE(reading.decoding) << reading.why;
    EXPECT_EQ(*reading.decoding, Expected({"Sony15", 164, {}, 47, {}}, true));
}

TEST(FrameShapes, ABrokenCopyFirstGivesTheWholeOneAfterIt) {
    const Frame whole = Draw({"RC6", 4, {}, 12, std::uint8_t{1}});
    Frame frame{whole.carrier, {whole.once.begin(), whole.once.begin() + 10}, {}};
    frame.once.back() = 40000;  // the broken copy's gap
    frame.once.insert(frame.once.end(), whole.once.begin(), whole.once.end());
    const auto reading = Decode(frame);
    ASSERT_TRUE(reading.decoding) << reading.why;
    EXPECT_EQ(*reading.decoding, Expected({"RC6", 4, {}, 12, std::uint8_t{1}}, true));
}

TEST(FrameShapes, WhatFollowsANecFrameTellsNec1FromNec2) {
    const Frame one = Draw({"NEC1", 4, {}, 8, {}});
    const std::vector<std::uint32_t> ditto{9024, 2256, 564, 96156};
    auto name = [](const Frame& f) {
        const auto reading = Decode(f);
        return reading.decoding ? reading.decoding->protocol + "/" + reading.decoding->alsoProtocol : reading.why;
    };
    EXPECT_EQ(name(one), "NEC1/NEC2");
    EXPECT_EQ(name(Frame{38000, one.once, ditto}), "NEC1/");
    const Frame written = *Encode(Expected({"NECx1", 7, 7u, 2, {}}, false));
    long long period = 0;
    for (std::uint32_t d : written.repeat) period += d;
    EXPECT_EQ(period, 108000);  // NECx1's ditto keeps the frame period
    EXPECT_EQ(name(Frame{38000, one.once, one.once}), "NEC2/");
    // a second frame of other fields says nothing either way
    EXPECT_EQ(name(Frame{38000, one.once, Draw({"NEC1", 4, {}, 9, {}}).once}), "NEC1/NEC2");
}

TEST(FrameShapes, OneHalfOfSharpOrDenonNamesTheCommand) {
    const Frame sharp = Draw({"Sharp", 1, {}, 22, {}});
    const std::size_t half = sharp.once.size() / 2;
    const Frame first{38000, {sharp.once.begin(), sharp.once.begin() + half}, {}};
    const Frame second{38000, {sharp.once.begin() + half, sharp.once.end()}, {}};
    for (const Frame& f : {first, second}) {
        const auto reading = Decode(f);
        ASSERT_TRUE(reading.decoding) << reading.why;
        EXPECT_EQ(*reading.decoding, Expected({"Sharp", 1, {}, 22, {}}, true));
    }
}

// No input crashes the decoder or keeps it long.
TEST(AnyInput, ZeroHugeAndMassesOfDurationsAreUndecoded) {
    const std::uint32_t huge = std::numeric_limits<std::uint32_t>::max();
    for (const Frame& f : {Frame{38000, std::vector<std::uint32_t>(68, 0), {}},
                           Frame{38000, std::vector<std::uint32_t>(68, huge), {}},
                           Frame{huge, std::vector<std::uint32_t>(100000, 564), std::vector<std::uint32_t>(3, huge)},
                           Frame{0, std::vector<std::uint32_t>(100001, 889), {}}, Frame{0, {9000}, {}},
                           Frame{0, {}, {4500}}}) {
        const auto reading = Decode(f);
        EXPECT_FALSE(reading.decoding) << testing::PrintToString(*reading.decoding);
    }
}

TEST(AnyInput, AFrameAfterALongRunOfNoiseIsStillFound) {
    Frame frame{38000, std::vector<std::uint32_t>(999, 300), {}};
    frame.once.push_back(50000);
    const Frame nec = Draw({"NEC1", 4, {}, 8, {}});
    frame.once.insert(frame.once.end(), nec.once.begin(), nec.once.end());
    const auto reading = Decode(frame);
    ASSERT_TRUE(reading.decoding) << reading.why;
    EXPECT_EQ(reading.decoding->command, 8u);
}

TEST(Encoding, FieldsOutOfTheirWidthOrProtocolGiveNoFrame) {
    const auto fields = [](std::string p, std::uint32_t d, std::optional<std::uint32_t> s, std::uint32_t f,
                           std::optional<std::uint8_t> t = {}) {
        Decoding x;
        x.protocol = std::move(p), x.device = d, x.subdevice = s, x.command = f, x.toggle = t;
        return x;
    };
    EXPECT_FALSE(Encode(fields("NEC3", 0, {}, 0)));
    EXPECT_FALSE(Encode(fields("", 0, {}, 0)));
    EXPECT_FALSE(Encode(fields("RC5", 32, {}, 0)));
    EXPECT_FALSE(Encode(fields("RC5", 0, {}, 128)));
    EXPECT_FALSE(Encode(fields("RC5", 0, 1u, 0)));
    EXPECT_FALSE(Encode(fields("RC5", 0, {}, 0, std::uint8_t{2})));
    EXPECT_FALSE(Encode(fields("NEC1", 256, {}, 0)));
    EXPECT_FALSE(Encode(fields("NEC1", 0, 256u, 0)));
    EXPECT_FALSE(Encode(fields("NEC1", 0, {}, 256)));
    EXPECT_FALSE(Encode(fields("NEC1", 0, {}, 0, std::uint8_t{1})));
    EXPECT_FALSE(Encode(fields("Sony12", 0, {}, 128)));
    EXPECT_FALSE(Encode(fields("Denon-K", 0, 0u, 4096)));
    EXPECT_FALSE(Encode(fields("Kaseikyo-2-32", 0, 0u, 0)));  // Panasonic's vendor bytes
    EXPECT_FALSE(Encode(fields("Kaseikyo-3", 0, 0u, 0)));
    EXPECT_FALSE(Encode(fields("Kaseikyo-3-256", 0, 0u, 0)));
    EXPECT_TRUE(Encode(fields("Denon-K", 0, 0u, 4095)));
}

TEST(Encoding, EveryNameKnownHereEncodes) {
    for (std::string_view name : irurc::frames::Protocols()) {
        Decoding x;
        x.protocol = name == "Kaseikyo" ? "Kaseikyo-3-32" : std::string(name);
        EXPECT_TRUE(Encode(x)) << name;
    }
}

// Real frames posted with their decoding, learned from remotes; they show
// what drawn frames do not: the drift of a real learner, RC5's seventh
// command bit, copies one after another, the frame in the repeat part.
std::vector<std::uint32_t> ProntoWords(const std::string& text, std::uint32_t& carrier) {
    std::istringstream in(text);
    std::vector<unsigned> words;
    for (unsigned w = 0; in >> std::hex >> w;) words.push_back(w);
    const double period = words.at(1) * 0.241246;  // µs
    carrier = static_cast<std::uint32_t>(std::lround(1e6 / period));
    std::vector<std::uint32_t> durations;
    for (std::size_t i = 4; i < words.size(); ++i)
        durations.push_back(static_cast<std::uint32_t>(std::lround(words[i] * period)));
    return durations;
}

struct RealFrame {
    std::string name;
    std::string pronto;  // once and repeat counts as given
    Case decoded;
    bool settled = false;  // what follows the frame says NEC1 or NEC2
};

class RealFrames : public testing::TestWithParam<RealFrame> {};

TEST_P(RealFrames, DecodeAsPosted) {
    std::uint32_t carrier = 0;
    const std::vector<std::uint32_t> words = ProntoWords(GetParam().pronto, carrier);
    std::istringstream head(GetParam().pronto);
    unsigned kind = 0, code = 0, once = 0, repeat = 0;
    head >> std::hex >> kind >> code >> once >> repeat;
    ASSERT_EQ(words.size(), 2 * (once + repeat));
    const Frame frame{carrier, {words.begin(), words.begin() + 2 * once}, {words.begin() + 2 * once, words.end()}};
    const auto reading = Decode(frame);
    ASSERT_TRUE(reading.decoding) << reading.why;
    Decoding expected = Expected(GetParam().decoded, true);
    if (GetParam().settled) expected.alsoProtocol.clear();
    EXPECT_EQ(*reading.decoding, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, RealFrames,
    testing::Values(
        // remotecentral.com, "RC5 Device: 27 Function: 80 Toggle: 0 Channel +" and "81 Channel -"
        RealFrame{"Rc5Device27Function80",
                  "0000 0073 0000 000A 0040 0020 0020 0040 0020 0020 0040 0040 0020 0020 0040 0040 0040 0020 0020 "
                  "0020 0020 0020 0020 0CC1",
                  {"RC5", 27, {}, 80, std::uint8_t{0}}},
        RealFrame{"Rc5Device27Function81",
                  "0000 0073 0000 000A 0040 0020 0020 0040 0020 0020 0040 0040 0020 0020 0040 0040 0040 0020 0020 "
                  "0020 0020 0040 0020 0CA1",
                  {"RC5", 27, {}, 81, std::uint8_t{0}}},
        // hifi-remote.com forum, "Sony20 Device Code: 26.226 Function: 47 power OFF": in the repeat part
        RealFrame{"Sony20PowerOffInTheRepeatPart",
                  "0000 0068 0000 0015 0060 0018 0030 0018 0030 0018 0030 0018 0030 0018 0018 0018 0030 0018 0018 "
                  "0018 0018 0018 0030 0018 0018 0018 0030 0018 0030 0018 0018 0018 0030 0018 0018 0018 0018 0018 "
                  "0018 0018 0030 0018 0030 0018 0030 01C6",
                  {"Sony20", 26, 226u, 47, {}}},
        // remotecentral.com, "P-ON (protocol = Sony20, device = 26, subdevice = 226, obc = 46)": three
        // learned copies in the once part
        RealFrame{"Sony20PowerOnThreeLearnedCopies",
                  "0000 0066 003f 0000 "
                  "0060 0019 0019 0018 0030 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0030 "
                  "0018 0019 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0019 0018 0030 0018 "
                  "0030 0018 0030 01e0 "
                  "0060 0019 0019 0018 0030 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0030 "
                  "0018 0019 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0019 0018 0030 0018 "
                  "0030 0018 0030 01e0 "
                  "0060 0019 0019 0018 0030 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0030 "
                  "0018 0019 0018 0030 0018 0030 0018 0019 0018 0030 0018 0019 0018 0019 0018 0019 0018 0030 0018 "
                  "0030 0018 0030 0019",
                  {"Sony20", 26, 226u, 46, {}}},
        // hifi-remote.com forum, "NEC1 protocol, device 64, subdevice 64, OBC 168": a ditto repeated
        RealFrame{"Nec1Device64Subdevice64WithItsDitto",
                  "0000 006d 0022 0002 0155 00aa 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 "
                  "0040 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0040 0016 0016 "
                  "0016 0016 0016 0016 0016 0016 0016 0040 0016 0016 0016 0040 0016 0016 0016 0040 0016 0040 0016 "
                  "0040 0016 0040 0016 0016 0016 0040 0016 0016 0016 0040 0016 0016 0016 06ef 0155 0055 0016 0e34",
                  {"NEC1", 64, 64u, 168, {}},
                  true},
        // remotecentral.com, a Neuston's Play/Pause, "NEC1 device 1, function 70": two dittos in the once part
        RealFrame{"Nec1Device1DittosInTheOncePart",
                  "0000 006D 0026 0000 0155 00AC 0016 0040 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 0016 "
                  "0016 0016 0016 0016 0016 0016 0040 0016 0040 0016 0040 0016 0040 0016 0040 0016 0040 0016 0040 "
                  "0016 0016 0016 0040 0016 0040 0016 0016 0016 0016 0016 0016 0016 0040 0016 0016 0016 0040 0016 "
                  "0016 0016 0016 0016 0040 0016 0040 0016 0040 0016 0016 0016 0040 0016 05EB 0155 0056 0016 0E55 "
                  "0155 0056 0016 00AC",
                  {"NEC1", 1, {}, 70, {}},
                  true},
        // remotecentral.com, an Epson's discrete off, "NEC1 / NEC2 Device Code: 131.85 Function: 145":
        // NEC2 is the frame alone in the repeat part
        RealFrame{"Nec1Device131Subdevice85",
                  "0000 006D 0022 0002 0157 00AC 0015 0041 0015 0041 0015 0016 0015 0016 0015 0016 0015 0016 0015 "
                  "0016 0015 0041 0015 0041 0015 0016 0015 0041 0015 0016 0015 0041 0015 0016 0015 0041 0015 0016 "
                  "0015 0041 0015 0016 0015 0016 0015 0016 0015 0041 0015 0016 0015 0016 0015 0041 0015 0016 0015 "
                  "0041 0015 0041 0015 0041 0015 0016 0015 0041 0015 0041 0015 0016 0015 0689 0157 0056 0015 0E94",
                  {"NEC1", 131, 85u, 145, {}},
                  true},
        RealFrame{"Nec2Device131Subdevice85",
                  "0000 006D 0000 0022 0157 00AC 0015 0041 0015 0041 0015 0016 0015 0016 0015 0016 0015 0016 0015 "
                  "0016 0015 0041 0015 0041 0015 0016 0015 0041 0015 0016 0015 0041 0015 0016 0015 0041 0015 0016 "
                  "0015 0041 0015 0016 0015 0016 0015 0016 0015 0041 0015 0016 0015 0016 0015 0041 0015 0016 0015 "
                  "0041 0015 0041 0015 0041 0015 0016 0015 0041 0015 0041 0015 0016 0015 0689",
                  {"NEC2", 131, 85u, 145, {}},
                  true},
        // a DVDO manual's "Pioneer IR sequence for the CLD79": NEC at 40 kHz, read bit by bit there
        RealFrame{"PioneerAt40kHz",
                  "0000 0067 0000 0022 0156 00ab 0016 0060 0016 0060 0016 0060 0016 0016 0016 0060 0016 0016 0016 "
                  "0060 0016 0016 0016 0016 0016 0016 0016 0016 0016 0060 0016 0016 0016 0060 0016 0016 0016 0060 "
                  "0016 0060 0016 0016 0016 0060 0016 0016 0016 0016 0016 0060 0016 0060 0016 0060 0016 0016 0016 "
                  "0060 0016 0016 0016 0060 0016 0060 0016 0016 0016 0016 0016 0016 0016 0593",
                  {"Pioneer", 87, {}, 229, {}}},
        // geoff-reynolds.net, an RC6 code "System 17, Command 34" in its two toggles (no carrier
        // word given: RC6's 36 kHz, 0073, put before it)
        RealFrame{"Rc6System17Command34Toggle1",
                  "0000 0073 0000 0011 0060 0020 0010 0020 0010 0010 0010 0010 0030 0030 0010 0010 0010 0010 0020 "
                  "0020 0010 0010 0010 0010 0020 0020 0010 0010 0020 0020 0010 0010 0010 0010 0020 0020 0010 0bb0",
                  {"RC6", 17, {}, 34, std::uint8_t{1}}},
        RealFrame{"Rc6System17Command34Toggle0",
                  "0000 0073 0000 0012 0060 0020 0010 0020 0010 0010 0010 0010 0010 0020 0020 0010 0010 0010 0010 "
                  "0010 0020 0020 0010 0010 0010 0010 0020 0020 0010 0010 0020 0020 0010 0010 0010 0010 0020 0020 "
                  "0010 0bb0",
                  {"RC6", 17, {}, 34, std::uint8_t{0}}}),
    [](const testing::TestParamInfo<RealFrame>& info) { return info.param.name; });

}  // namespace
