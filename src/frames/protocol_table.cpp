// Each row below is its protocol's IRP definition, as the public protocol
// lists write it, turned into data; the comment above a row gives the
// definition.
#include "frames/protocol_table.hpp"

#include <array>

namespace irurc::frames::table {

namespace {

using V = Var;
constexpr bool msb = true;

// learned carriers: 38 and 40 kHz protocols drift between 36 and 41 kHz
constexpr std::uint32_t k36 = 36000, k41 = 41000;

// NEC1 {38k,564}<1,-1|1,-3>(16,-8,D:8,S:8,F:8,~F:8,1,^108m,(16,-4,1,^108m)*)
// NEC2, Pioneer {40k}: the same frame, repeated whole
constexpr Item nec[] = {Dur(16), Dur(-8), Bits(V::D, 8), Bits(V::S, 8), Bits(V::F, 8), Not(V::F, 8), Dur(1)};
// NECx1 {38k,564}<1,-1|1,-3>(8,-8,D:8,S:8,F:8,~F:8,1,^108m,(8,-8,D:1,1,^108m)*)
constexpr Item necx[] = {Dur(8), Dur(-8), Bits(V::D, 8), Bits(V::S, 8), Bits(V::F, 8), Not(V::F, 8), Dur(1)};
// Aiwa {38k,550}<1,-1|1,-3>(16,-8,D:8,S:5,~D:8,~S:5,F:8,~F:8,1,-42,(16,-8,1,-165)*)
constexpr Item aiwa[] = {Dur(16),      Dur(-8),       Bits(V::D, 8), Bits(V::S, 5), Not(V::D, 8),
                         Not(V::S, 5), Bits(V::F, 8), Not(V::F, 8),  Dur(1)};
// JVC {38k,525}<1,-1|1,-3>(16,-8,(D:8,F:8,1,-45)+)
constexpr Item jvc[] = {Dur(16), Dur(-8), Bits(V::D, 8), Bits(V::F, 8), Dur(1)};

// Sony12 {40k,600}<1,-1|2,-1>(4,-1,F:7,D:5,^45m)+
constexpr Item sony12[] = {Dur(4), Dur(-1), Bits(V::F, 7), Bits(V::D, 5)};
// Sony15 {40k,600}<1,-1|2,-1>(4,-1,F:7,D:8,^45m)+
constexpr Item sony15[] = {Dur(4), Dur(-1), Bits(V::F, 7), Bits(V::D, 8)};
// Sony20 {40k,600}<1,-1|2,-1>(4,-1,F:7,D:5,S:8,^45m)+
constexpr Item sony20[] = {Dur(4), Dur(-1), Bits(V::F, 7), Bits(V::D, 5), Bits(V::S, 8)};

// RC5 {36k,msb,889}<1,-1|-1,1>(1:1,~F:1:6,T:1,D:5,F:6,^114m)+
constexpr Item rc5[] = {Fixed(1, 1, msb), Bits(V::F, 1, msb, 6, true), Bits(V::T, 1, msb), Bits(V::D, 5, msb),
                        Bits(V::F, 6, msb)};
// RC5x {36k,msb,889}<1,-1|-1,1>(1:1,~S:1:6,T:1,D:5,-4,S:6,F:6,^114m)+
constexpr Item rc5x[] = {Fixed(1, 1, msb),   Bits(V::S, 1, msb, 6, true), Bits(V::T, 1, msb), Bits(V::D, 5, msb),
                         Dur(-4),            Bits(V::S, 6, msb),          Bits(V::F, 6, msb)};
// RC6 {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,0:3,<-2,2|2,-2>(T:1),D:8,F:8,^107m)+
constexpr Item rc6[] = {Dur(6),        Dur(-2), Fixed(1, 1, msb), Fixed(0, 3, msb), Scaled(Bits(V::T, 1, msb), 2),
                        Bits(V::D, 8, msb), Bits(V::F, 8, msb)};
// MCE {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,6:3,-2,2,128:8,S:8,T:1,D:7,F:8,^107m)+
constexpr Item mce[] = {Dur(6),
                        Dur(-2),
                        Fixed(1, 1, msb),
                        Fixed(6, 3, msb),
                        Fixed(0, 1, msb, 2),
                        Fixed(128, 8, msb),
                        Bits(V::S, 8, msb),
                        Bits(V::T, 1, msb),
                        Bits(V::D, 7, msb),
                        Bits(V::F, 8, msb)};
// RC6-6-20 {36k,444,msb}<-1,1|1,-1>(6,-2,1:1,6:3,<-2,2|2,-2>(T:1),D:8,S:4,F:8,-???)+
constexpr Item rc6620[] = {Dur(6),
                           Dur(-2),
                           Fixed(1, 1, msb),
                           Fixed(6, 3, msb),
                           Scaled(Bits(V::T, 1, msb), 2),
                           Bits(V::D, 8, msb),
                           Bits(V::S, 4, msb),
                           Bits(V::F, 8, msb)};

// The Kaseikyo family, {37k,432}<1,-1|1,-3>(8,-4, vendor:16, ..., 1,-173)+;
// bits 16-39 hold the data, and most vendors check them with their XOR.
// Panasonic (8,-4,2:8,32:8,D:8,S:8,F:8,(D^S^F):8,1,-173)+
constexpr Item panasonic[] = {Dur(8),        Dur(-4),       Fixed(2, 8),   Fixed(32, 8),   Bits(V::D, 8),
                              Bits(V::S, 8), Bits(V::F, 8), Xor(16, 40, 8), Dur(1)};
// Denon-K (8,-4,84:8,50:8,0:4,D:4,S:4,F:12,((D*16)^S^(F*16)^(F:8:4)):8,1,-173)+
constexpr Item denonK[] = {Dur(8),        Dur(-4),        Fixed(84, 8),   Fixed(50, 8), Fixed(0, 4), Bits(V::D, 4),
                           Bits(V::S, 4), Bits(V::F, 12), Xor(16, 40, 8), Dur(1)};
// JVC-48 (8,-4,3:8,1:8,D:8,S:8,F:8,(D^S^F):8,1,-173)+
constexpr Item jvc48[] = {Dur(8),        Dur(-4),       Fixed(3, 8),    Fixed(1, 8), Bits(V::D, 8),
                          Bits(V::S, 8), Bits(V::F, 8), Xor(16, 40, 8), Dur(1)};
// SharpDVD {38k,400}<1,-1|1,-3>(8,-4,170:8,90:8,15:4,D:4,S:8,F:8,E:4,C:4,1,-48)+
//   {E=1,C=D^S:4:0^S:4:4^F:4:0^F:4:4^E:4}
constexpr Item sharpDvd[] = {Dur(8),        Dur(-4),       Fixed(170, 8), Fixed(90, 8),   Fixed(15, 4), Bits(V::D, 4),
                             Bits(V::S, 8), Bits(V::F, 8), Fixed(1, 4),   Xor(20, 44, 4), Dur(1)};
// Kaseikyo (the generic form, named Kaseikyo-M-N by its vendor bytes)
//   (8,-4,M:8,N:8,X:4,D:4,S:8,F:8,E:4,C:4,1,-173)+
//   {X=M:4:0^M:4:4^N:4:0^N:4:4,C=D^S:4:0^S:4:4^F:4:0^F:4:4^E}
constexpr Item kaseikyo[] = {Dur(8),        Dur(-4),       Bits(V::M, 8), Bits(V::N, 8),  Xor(0, 16, 4), Bits(V::D, 4),
                             Bits(V::S, 8), Bits(V::F, 8), Bits(V::E, 4), Xor(20, 44, 4), Dur(1)};

// Sharp {38k,264}<1,-3|1,-7>(D:5,F:8,1:2,1,-165,D:5,~F:8,2:2,1,-165)+
// Denon {38k,264}<1,-3|1,-7>(D:5,F:8,0:2,1,-165,D:5,~F:8,3:2,1,-165)+
// one half at a time: its extension bits E say which half and which protocol
constexpr Item sharpHalf[] = {Bits(V::D, 5), Bits(V::F, 8), Bits(V::E, 2), Dur(1)};
// Dish_Network {57.6k,400}<1,-7|1,-4>(1,-15,(F:-6,U:5,D:5,1,-15)+); U is the subdevice
constexpr Item dish[] = {Dur(1), Dur(-15), Bits(V::F, 6, msb), Bits(V::S, 5), Bits(V::D, 5), Dur(1)};
// RCA-38 {38.7k,460,msb}<1,-2|1,-4>(8,-8,D:4,F:8,~D:4,~F:8,1,-16)+
constexpr Item rca[] = {Dur(8),            Dur(-8),           Bits(V::D, 4, msb), Bits(V::F, 8, msb),
                        Not(V::D, 4, msb), Not(V::F, 8, msb), Dur(1)};
// Thomson {33k,500}<1,-4|1,-9>(D:4,T:1,F:7,1,^80m)+: the split of its
// last seven bits that the lists now give (older lists: D:1:5,F:6)
constexpr Item thomson[] = {Bits(V::D, 4), Bits(V::T, 1), Bits(V::F, 7), Dur(1)};

using D = Drawing;
constexpr Protocol row(std::string_view name, std::string_view also, std::uint32_t carrier, std::uint32_t lo,
                       std::uint32_t hi, std::uint16_t unit, Drawing drawing, std::int8_t z0, std::int8_t z1,
                       std::int8_t o0, std::int8_t o1, std::span<const Item> items, std::uint16_t gap,
                       std::uint32_t extent, std::uint16_t trail, Sub sub, Repeat repeat = Repeat::Frame,
                       Rule rule = Rule::None) {
    return Protocol{name, also, carrier, lo, hi, unit, drawing, {z0, z1}, {o0, o1}, items, gap, extent, trail, sub,
                    0, repeat, rule};
}
constexpr Protocol subIsDevice(Protocol p) {
    p.subDefaultIsDevice = true;
    return p;
}
constexpr Protocol subIsComplement(Protocol p) {
    p.subDefaultIsComplement = true;
    return p;
}
constexpr Protocol carrierKnown(Protocol p) {
    p.carrierKnown = true;
    return p;
}
constexpr Protocol subDefault(Protocol p, std::uint32_t value) {
    p.subDefault = value;
    return p;
}

// In the order the decoder tries them: Pioneer before NEC1 takes the NEC
// frames learned at 40 kHz; the generic Kaseikyo after its named vendors.
constexpr std::array rows{
    carrierKnown(subIsComplement(row("Pioneer", "", 40000, 39000, 41500, 564, D::PulseDistance, 1, -1, 1, -3, nec, 10,
                                     108000, 0, Sub::UnlessDeviceComplement))),
    subIsComplement(row("NEC1", "NEC2", 38000, k36, k41, 564, D::PulseDistance, 1, -1, 1, -3, nec, 10, 108000, 0,
                        Sub::UnlessDeviceComplement, Repeat::NecDitto, Rule::Nec)),
    subIsDevice(row("NECx1", "NECx2", 38000, k36, k41, 564, D::PulseDistance, 1, -1, 1, -3, necx, 10, 108000, 0,
                    Sub::Always, Repeat::NecxDitto, Rule::Nec)),
    row("Aiwa", "", 38000, k36, k41, 550, D::PulseDistance, 1, -1, 1, -3, aiwa, 10, 0, 42, Sub::Always,
        Repeat::AiwaDitto),
    row("JVC", "", 38000, k36, k41, 525, D::PulseDistance, 1, -1, 1, -3, jvc, 10, 0, 45, Sub::None,
        Repeat::WithoutLead),
    row("Panasonic", "", 37000, k36, k41, 432, D::PulseDistance, 1, -1, 1, -3, panasonic, 10, 0, 173, Sub::Always),
    row("Denon-K", "", 37000, k36, k41, 432, D::PulseDistance, 1, -1, 1, -3, denonK, 10, 0, 173, Sub::Always),
    row("JVC-48", "", 37000, k36, k41, 432, D::PulseDistance, 1, -1, 1, -3, jvc48, 10, 0, 173, Sub::Always),
    row("SharpDVD", "", 38000, k36, k41, 400, D::PulseDistance, 1, -1, 1, -3, sharpDvd, 10, 0, 48, Sub::Always),
    row("Kaseikyo", "", 37000, k36, k41, 432, D::PulseDistance, 1, -1, 1, -3, kaseikyo, 10, 0, 173, Sub::Always,
        Repeat::Frame, Rule::Kaseikyo),
    row("Sony12", "", 40000, k36, k41, 600, D::PulseWidth, 1, -1, 2, -1, sony12, 3, 45000, 0, Sub::None),
    row("Sony15", "", 40000, k36, k41, 600, D::PulseWidth, 1, -1, 2, -1, sony15, 3, 45000, 0, Sub::None),
    row("Sony20", "", 40000, k36, k41, 600, D::PulseWidth, 1, -1, 2, -1, sony20, 3, 45000, 0, Sub::Always),
    row("RC5", "", 36000, 33000, 40000, 889, D::BiPhase, 1, -1, -1, 1, rc5, 4, 114000, 0, Sub::None),
    row("RC5x", "", 36000, 33000, 40000, 889, D::BiPhase, 1, -1, -1, 1, rc5x, 8, 114000, 0, Sub::Always),
    row("RC6", "", 36000, 33000, 40000, 444, D::BiPhase, -1, 1, 1, -1, rc6, 6, 107000, 0, Sub::None),
    subDefault(row("MCE", "", 36000, 33000, 40000, 444, D::BiPhase, -1, 1, 1, -1, mce, 6, 107000, 0, Sub::Always),
               15),
    row("RC6-6-20", "", 36000, 33000, 40000, 444, D::BiPhase, -1, 1, 1, -1, rc6620, 6, 107000, 0, Sub::Always),
    row("Sharp", "", 38000, k36, k41, 264, D::PulseDistance, 1, -3, 1, -7, sharpHalf, 16, 0, 165, Sub::None,
        Repeat::Frame, Rule::SharpDenon),
    row("Denon", "", 38000, k36, k41, 264, D::PulseDistance, 1, -3, 1, -7, sharpHalf, 16, 0, 165, Sub::None,
        Repeat::Frame, Rule::SharpDenon),
    row("Dish_Network", "", 57600, 54000, 61000, 400, D::PulseDistance, 1, -7, 1, -4, dish, 15, 0, 15, Sub::Always),
    row("RCA-38", "", 38700, k36, k41, 460, D::PulseDistance, 1, -2, 1, -4, rca, 10, 0, 16, Sub::None),
    row("Thomson", "", 33000, 30000, 36000, 500, D::PulseDistance, 1, -4, 1, -9, thomson, 20, 80000, 0, Sub::None),
};

}  // namespace

std::span<const Protocol> Protocols() { return rows; }

const Protocol* Find(std::string_view name) {
    for (const Protocol& p : rows)
        if (p.name == name) return &p;
    return nullptr;
}

bool NamedVendor(std::uint32_t m, std::uint32_t n) {
    for (const Protocol& p : rows) {
        const auto& i = p.items;
        if (i.size() > 3 && i[0].units == 8 && i[1].units == -4 && i[2].kind == Kind::Fixed && i[2].width == 8 &&
            i[3].kind == Kind::Fixed && i[3].width == 8 && i[2].value == m && i[3].value == n)
            return true;
    }
    return false;
}

}  // namespace irurc::frames::table
