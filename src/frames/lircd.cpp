// lircd.conf: each remote's parameters, then its codes, each code turned
// into the frame LIRC sends for it and decoded from there, so that the
// file's bit order, its `one` and `zero`, its pre- and post-data and its
// flags all count just as they do on the air.
#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "frames/code_lines.hpp"
#include "frames/file_readers.hpp"
#include "frames/scan.hpp"

namespace irurc::frames::detail {

namespace {

enum Flag : std::uint32_t {
    kRc5 = 1 << 0,
    kRc6 = 1 << 1,
    kSpaceEnc = 1 << 2,
    kSpaceFirst = 1 << 3,
    kReverse = 1 << 4,
    kNoHeadRep = 1 << 5,
    kNoFootRep = 1 << 6,
    kConstLength = 1 << 7,
    kRepeatHeader = 1 << 8,
    kRawCodes = 1 << 9,
    kOther = 1 << 10,  // an encoding read nowhere here (RCMM, XMP, serial, ...)
};

struct FlagName {
    std::string_view name;
    std::uint32_t flag;
};
constexpr std::array<FlagName, 17> kFlags{{
    {"RC5", kRc5},
    {"SHIFT_ENC", kRc5},
    {"RC6", kRc6},
    {"SPACE_ENC", kSpaceEnc},
    {"SPACE_FIRST", kSpaceFirst},
    {"REVERSE", kReverse},
    {"NO_HEAD_REP", kNoHeadRep},
    {"NO_FOOT_REP", kNoFootRep},
    {"CONST_LENGTH", kConstLength},
    {"REPEAT_HEADER", kRepeatHeader},
    {"RAW_CODES", kRawCodes},
    {"RCMM", kOther},
    {"GOLDSTAR", kOther},
    {"GRUNDIG", kOther},
    {"BO", kOther},
    {"SERIAL", kOther},
    {"XMP", kOther},
}};

struct Remote {
    std::string name;
    std::uint64_t line = 0;
    std::uint32_t flags = 0;
    std::string otherEncoding;  // the first flag of an encoding not read here
    bool bitsGiven = false;
    std::uint64_t bits = 0, preBits = 0, postBits = 0;
    std::uint64_t preData = 0, postData = 0;
    std::uint64_t phead = 0, shead = 0, pone = 0, sone = 0, pzero = 0, szero = 0;
    std::uint64_t plead = 0, ptrail = 0, pfoot = 0, sfoot = 0, prepeat = 0, srepeat = 0;
    std::uint64_t preP = 0, preS = 0, postP = 0, postS = 0;
    std::uint64_t toggleBit = 0, toggleBitMask = 0, rc6Mask = 0;
    std::uint64_t frequency = 0, gap = 0;
    std::string problem;  // the first parameter of the remote that is wrong
    std::uint64_t codes = 0;
};

std::uint64_t ReverseBits(std::uint64_t value, std::uint64_t bits) {
    std::uint64_t reversed = 0;
    for (std::uint64_t i = 0; i < bits; ++i, value >>= 1) reversed = reversed << 1 | (value & 1);
    return reversed;
}

// Durations in the order sent, a pulse after a pulse (or a space after a
// space) joined into one, and a space before the first pulse dropped, as
// LIRC's sender does.
class Durations {
public:
    explicit Durations(std::vector<std::uint32_t>& out) : out_(out) {}
    void pulse(std::uint64_t us) { put(us, true); }
    void space(std::uint64_t us) { put(us, false); }
    std::uint64_t sum() const { return sum_; }

private:
    void put(std::uint64_t us, bool pulse) {
        if (us == 0) return;
        if (!pulse && out_.empty()) return;
        us = std::min<std::uint64_t>(us, 10'000'000);  // no single duration lasts ten seconds
        sum_ += us;
        const bool lastIsPulse = out_.size() % 2 == 1;
        if (!out_.empty() && lastIsPulse == pulse)
            out_.back() = static_cast<std::uint32_t>(std::min<std::uint64_t>(out_.back() + us, 0xFFFFFFFFu));
        else if (out_.size() < scan::MaxDurations)
            out_.push_back(static_cast<std::uint32_t>(us));
    }
    std::vector<std::uint32_t>& out_;
    std::uint64_t sum_ = 0;
};

class LircdReader final : public LineReader {
public:
    explicit LircdReader(const CodesReader::Sink& sink) : sink_(sink) {}

    void line(std::uint64_t number, std::string_view text) override {
        // a '#' that starts a word starts a comment
        std::size_t hash = text.find('#');
        while (hash != std::string_view::npos && hash > 0 && !scan::IsSpace(text[hash - 1]))
            hash = text.find('#', hash + 1);
        if (hash != std::string_view::npos) text = text.substr(0, hash);
        std::string_view rest = text;
        const std::string_view key = scan::NextToken(rest);
        if (key.empty()) return;
        const std::string_view first = scan::NextToken(rest);
        const bool begin = scan::EqualNoCase(key, "begin");
        const bool end = scan::EqualNoCase(key, "end");
        switch (place_) {
        case Place::Outside:
            if (begin && scan::EqualNoCase(first, "remote")) startRemote(number);
            return;
        case Place::Remote:
            if (begin && scan::EqualNoCase(first, "codes")) {
                place_ = Place::Codes;
                blockLine_ = number;
            } else if (begin && scan::EqualNoCase(first, "raw_codes")) {
                place_ = Place::RawCodes;
                blockLine_ = number;
            } else if (end && scan::EqualNoCase(first, "remote")) {
                endRemote();
            } else if (begin && scan::EqualNoCase(first, "remote")) {
                unterminated("remote", "end remote");
                endRemote();
                startRemote(number);
            } else {
                parameter(key, first, rest);
            }
            return;
        case Place::Codes:
            if (end && scan::EqualNoCase(first, "codes")) {
                place_ = Place::Remote;
            } else if ((begin || end) && scan::EqualNoCase(first, "remote")) {
                unterminated("codes", "end codes");
                endRemote();
                if (begin) startRemote(number);
            } else {
                code(number, key, first);
            }
            return;
        case Place::RawCodes:
            if (end && scan::EqualNoCase(first, "raw_codes")) {
                flushRaw();
                place_ = Place::Remote;
            } else if ((begin || end) && scan::EqualNoCase(first, "remote")) {
                flushRaw();
                unterminated("raw_codes", "end raw_codes");
                endRemote();
                if (begin) startRemote(number);
            } else if (scan::EqualNoCase(key, "name")) {
                flushRaw();
                rawOpen_ = true;
                raw_.line = number;
                raw_.name.assign(first);
                rawCount_ = 0;
                frame_.once.clear();
                frame_.repeat.clear();
                raw_.problem.clear();
            } else {
                durations(number, text);
            }
            return;
        }
    }

    void end() override {
        switch (place_) {
        case Place::Outside: return;
        case Place::Remote: unterminated("remote", "end remote"); break;
        case Place::Codes: unterminated("codes", "end codes"); break;
        case Place::RawCodes:
            flushRaw();
            unterminated("raw_codes", "end raw_codes");
            break;
        }
        endRemote();
    }

private:
    enum class Place : std::uint8_t { Outside, Remote, Codes, RawCodes };

    void startRemote(std::uint64_t number) {
        remote_ = Remote{};
        remote_.line = number;
        place_ = Place::Remote;
    }

    void endRemote() {
        // a remote that is wrong and has no codes is said once, on its own
        if (remote_.codes == 0 && !remote_.problem.empty()) {
            CodeEntry entry = entryAt(remote_.line, {});
            entry.problem = remote_.problem;
            sink_(entry);
        }
        place_ = Place::Outside;
    }

    void unterminated(std::string_view block, std::string_view closing) {
        CodeEntry entry = entryAt(block == "remote" ? remote_.line : blockLine_, {});
        entry.problem = "the block \"begin " + std::string(block) + "\" has no \"" + std::string(closing) + "\"";
        sink_(entry);
    }

    CodeEntry entryAt(std::uint64_t number, std::string_view name) const {
        CodeEntry entry;
        entry.line = number;
        entry.name.assign(name.substr(0, 200));
        entry.remote = remote_.name;
        return entry;
    }

    void wrong(std::string_view key, std::string_view value) {
        if (!remote_.problem.empty()) return;
        remote_.problem = "the remote's \"" + scan::Shown(key) + "\" is no number: \"" + scan::Shown(value) + "\"";
    }

    // A parameter's numbers read into `to`; false where one is no number.
    bool numbers(std::string_view key, std::string_view first, std::string_view rest,
                 std::initializer_list<std::uint64_t*> to) {
        std::string_view value = first;
        for (std::uint64_t* target : to) {
            if (value.empty()) {
                if (target == *to.begin()) {
                    wrong(key, value);
                    return false;
                }
                break;  // a second value left out (gap) keeps its default
            }
            const auto number = scan::CNumber(value);
            if (!number) {
                wrong(key, value);
                return false;
            }
            *target = *number;
            value = scan::NextToken(rest);
        }
        return true;
    }

    void parameter(std::string_view key, std::string_view first, std::string_view rest) {
        Remote& r = remote_;
        std::uint64_t ignored = 0;
        struct One {
            std::string_view key;
            std::uint64_t* value;
        };
        struct Two {
            std::string_view key;
            std::uint64_t* first;
            std::uint64_t* second;
        };
        const std::array<One, 13> ones{{{"bits", &r.bits},
                                        {"plead", &r.plead},
                                        {"ptrail", &r.ptrail},
                                        {"pre_data_bits", &r.preBits},
                                        {"pre_data", &r.preData},
                                        {"post_data_bits", &r.postBits},
                                        {"post_data", &r.postData},
                                        {"toggle_bit", &r.toggleBit},
                                        {"repeat_bit", &r.toggleBit},
                                        {"toggle_bit_mask", &r.toggleBitMask},
                                        {"rc6_mask", &r.rc6Mask},
                                        {"frequency", &r.frequency},
                                        {"gap", &r.gap}}};
        const std::array<Two, 7> twos{{{"header", &r.phead, &r.shead},
                                       {"one", &r.pone, &r.sone},
                                       {"zero", &r.pzero, &r.szero},
                                       {"foot", &r.pfoot, &r.sfoot},
                                       {"repeat", &r.prepeat, &r.srepeat},
                                       {"pre", &r.preP, &r.preS},
                                       {"post", &r.postP, &r.postS}}};
        if (scan::EqualNoCase(key, "name")) {
            r.name.assign(first.substr(0, 200));
            return;
        }
        if (scan::EqualNoCase(key, "flags")) {
            flags(first, rest);
            return;
        }
        for (const One& one : ones) {
            if (!scan::EqualNoCase(key, one.key)) continue;
            // gap may give two values, the first the one used
            if (numbers(key, first, {}, {one.value}) && one.value == &r.bits) r.bitsGiven = true;
            return;
        }
        for (const Two& two : twos) {
            if (scan::EqualNoCase(key, two.key)) {
                numbers(key, first, rest, {two.first, two.second});
                return;
            }
        }
        // the other numeric parameters are checked, their values not needed
        static constexpr std::array<std::string_view, 12> kOtherNumbers{
            "eps", "aeps", "min_repeat", "duty_cycle", "repeat_gap", "toggle_mask", "repeat_mask",
            "ignore_mask", "min_code_repeat", "suppress_repeat", "baud", "manual_sort"};
        for (const std::string_view other : kOtherNumbers)
            if (scan::EqualNoCase(key, other)) numbers(key, first, {}, {&ignored});
    }

    void flags(std::string_view first, std::string_view rest) {
        std::string joined(first);
        for (std::string_view token = scan::NextToken(rest); !token.empty(); token = scan::NextToken(rest))
            joined.append(token);
        std::string_view all = joined;
        while (!all.empty()) {
            const std::size_t bar = all.find('|');
            const std::string_view name = scan::Trim(all.substr(0, bar));
            all = bar == std::string_view::npos ? std::string_view() : all.substr(bar + 1);
            if (name.empty()) continue;
            bool known = false;
            for (const FlagName& flag : kFlags) {
                if (!scan::EqualNoCase(name, flag.name)) continue;
                known = true;
                remote_.flags |= flag.flag;
                if (flag.flag == kOther && remote_.otherEncoding.empty()) remote_.otherEncoding.assign(name);
            }
            if (!known && remote_.problem.empty())
                remote_.problem = "the remote's flag \"" + scan::Shown(name) + "\" is not known here";
        }
    }

    // Why the remote's codes cannot be sent, checked when its first code
    // comes (its parameters all read by then); empty where they can.
    std::string whyNot(bool raw) const {
        const Remote& r = remote_;
        if (!r.problem.empty()) return r.problem;
        if (raw) return {};
        if (!r.otherEncoding.empty())
            return "the remote's encoding " + r.otherEncoding + " is not read here";
        if (!r.bitsGiven || r.bits == 0) return "the remote has \"bits 0\": its codes have no width";
        if (r.bits + r.preBits + r.postBits > 64)
            return "the remote's codes are " + std::to_string(r.bits + r.preBits + r.postBits) +
                   " bits long: longer than 64";
        if (r.preBits < 64 && r.preData >> r.preBits != 0)
            return "the remote's pre_data 0x" + scan::Hex(r.preData) + " is wider than its " +
                   std::to_string(r.preBits) + " bits";
        if (r.postBits < 64 && r.postData >> r.postBits != 0)
            return "the remote's post_data 0x" + scan::Hex(r.postData) + " is wider than its " +
                   std::to_string(r.postBits) + " bits";
        return {};
    }

    void code(std::uint64_t number, std::string_view name, std::string_view value) {
        ++remote_.codes;
        CodeEntry entry = entryAt(number, name);
        std::string why = whyNot(false);
        std::optional<std::uint64_t> code;
        if (why.empty()) {
            code = scan::CNumber(value);
            if (value.empty())
                why = "the code has no value";
            else if (!code)
                why = "\"" + scan::Shown(value) + "\" is no code";
            else if (remote_.bits < 64 && *code >> remote_.bits != 0)
                why = "the code 0x" + scan::Hex(*code) + " is wider than the remote's " +
                      std::to_string(remote_.bits) + " bits";
        }
        if (!why.empty()) {
            entry.problem = std::move(why);
            sink_(entry);
            return;
        }
        send(*code);
        DecodeInto(frame_, entry);
        sink_(entry);
    }

    void durations(std::uint64_t number, std::string_view text) {
        if (!rawOpen_) {
            if (!remote_.problem.empty()) return;
            CodeEntry entry = entryAt(number, {});
            entry.problem = "durations before the first \"name\" of raw_codes";
            sink_(entry);
            rawOpen_ = true;  // said once; what follows until a name is passed over
            raw_.line = number;
            raw_.problem = "-";
            return;
        }
        for (std::string_view token = scan::NextToken(text); !token.empty(); token = scan::NextToken(text)) {
            if (!raw_.problem.empty()) return;
            const auto us = scan::CNumber(token);
            if (!us || *us == 0 || *us > 10'000'000) {
                raw_.problem = "\"" + scan::Shown(token) + "\" is no duration";
                return;
            }
            ++rawCount_;
            if (frame_.once.size() < scan::MaxDurations) frame_.once.push_back(static_cast<std::uint32_t>(*us));
        }
    }

    void flushRaw() {
        if (!rawOpen_) return;
        rawOpen_ = false;
        if (raw_.problem == "-") return;
        ++remote_.codes;
        CodeEntry entry = entryAt(raw_.line, raw_.name);
        std::string why = whyNot(true);
        if (why.empty()) why = raw_.problem;
        if (why.empty() && rawCount_ > scan::MaxDurations)
            why = "a raw code of " + std::to_string(rawCount_) + " durations: longer than any remote sends; left out";
        if (why.empty() && rawCount_ == 0) why = "a raw code of no durations";
        if (!why.empty()) {
            entry.problem = std::move(why);
        } else {
            frame_.carrier = static_cast<std::uint32_t>(remote_.frequency != 0 ? std::min<std::uint64_t>(remote_.frequency, 1'000'000) : 38000);
            frame_.repeat.clear();
            if (frame_.once.size() % 2 == 1 && remote_.gap != 0)
                frame_.once.push_back(static_cast<std::uint32_t>(std::min<std::uint64_t>(remote_.gap, 10'000'000)));
            DecodeInto(frame_, entry);
        }
        sink_(entry);
        frame_.once.clear();
    }

    // The frame LIRC sends for `code`: its once part the first press, its
    // repeat part what follows while the key is held.
    void send(std::uint64_t code) {
        const Remote& r = remote_;
        frame_.carrier = static_cast<std::uint32_t>(r.frequency != 0 ? std::min<std::uint64_t>(r.frequency, 1'000'000) : 38000);
        frame_.once.clear();
        frame_.repeat.clear();
        std::uint64_t pre = r.preData, post = r.postData;
        if (r.flags & kReverse) {
            pre = ReverseBits(pre, r.preBits);
            post = ReverseBits(post, r.postBits);
            code = ReverseBits(code, r.bits);
        }
        const std::uint64_t all = r.preBits + r.bits + r.postBits;
        // a single toggle bit, given by its place from the first bit sent
        std::uint64_t toggleMask = r.toggleBitMask;
        if (r.toggleBit > 0 && r.toggleBit <= all) toggleMask = std::uint64_t{1} << (all - r.toggleBit);
        const bool biphase = (r.flags & (kRc5 | kRc6)) != 0;
        std::uint64_t rc6Mask = r.rc6Mask;
        if ((r.flags & kRc6) && rc6Mask == 0) rc6Mask = toggleMask;
        const bool spaceFirst = (r.flags & kSpaceFirst) != 0;

        auto data = [&](Durations& out, std::uint64_t value, std::uint64_t bits, std::uint64_t done) {
            std::uint64_t mask = bits == 0 ? 0 : std::uint64_t{1} << (all - 1 - done);
            for (std::uint64_t i = 0; i < bits; ++i, mask >>= 1) {
                bool one = (value >> (bits - 1 - i) & 1) != 0;
                // a first press: LIRC sends a single toggle bit set, and
                // the bits of a wider toggle mask flipped
                if (mask & toggleMask) one = std::popcount(toggleMask) == 1 ? true : !one;
                if (one) {
                    if (biphase && (mask & rc6Mask)) {
                        out.space(2 * r.sone);
                        out.pulse(2 * r.pone);
                    } else if (biphase || spaceFirst) {
                        out.space(r.sone);
                        out.pulse(r.pone);
                    } else {
                        out.pulse(r.pone);
                        out.space(r.sone);
                    }
                } else if (mask & rc6Mask) {
                    out.pulse(2 * r.pzero);
                    out.space(2 * r.szero);
                } else if (spaceFirst) {
                    out.space(r.szero);
                    out.pulse(r.pzero);
                } else {
                    out.pulse(r.pzero);
                    out.space(r.szero);
                }
            }
        };
        auto frame = [&](std::vector<std::uint32_t>& into, bool repeat) {
            Durations out(into);
            if (!repeat || !(r.flags & kNoHeadRep)) {
                out.pulse(r.phead);
                out.space(r.shead);
            }
            out.pulse(r.plead);
            if (r.preBits > 0) {
                data(out, pre, r.preBits, 0);
                if (r.preP && r.preS) {
                    out.pulse(r.preP);
                    out.space(r.preS);
                }
            }
            data(out, code, r.bits, r.preBits);
            if (r.postBits > 0) {
                if (r.postP && r.postS) {
                    out.pulse(r.postP);
                    out.space(r.postS);
                }
                data(out, post, r.postBits, r.preBits + r.bits);
            }
            out.pulse(r.ptrail);
            if (!repeat || !(r.flags & kNoFootRep)) {
                out.space(r.sfoot);
                out.pulse(r.pfoot);
            }
            std::uint64_t sum = out.sum();
            if (!repeat && (r.flags & kNoHeadRep) && (r.flags & kConstLength)) sum -= r.phead + r.shead;
            gapAfter(out, sum);
        };
        frame(frame_.once, false);
        if (r.prepeat && r.srepeat) {
            Durations out(frame_.repeat);
            if ((r.flags & kRepeatHeader)) {
                out.pulse(r.phead);
                out.space(r.shead);
            }
            out.pulse(r.plead);
            out.pulse(r.prepeat);
            out.space(r.srepeat);
            out.pulse(r.ptrail);
            gapAfter(out, out.sum());
        } else {
            frame(frame_.repeat, true);
        }
    }

    void gapAfter(Durations& out, std::uint64_t sum) const {
        const Remote& r = remote_;
        if ((r.flags & kConstLength) && r.gap > sum)
            out.space(r.gap - sum);
        else
            out.space(r.gap);
    }

    const CodesReader::Sink& sink_;
    Place place_ = Place::Outside;
    Remote remote_;
    std::uint64_t blockLine_ = 0;
    Frame frame_;
    bool rawOpen_ = false;
    struct {
        std::uint64_t line = 0;
        std::string name;
        std::string problem;
    } raw_;
    std::uint64_t rawCount_ = 0;
};

}  // namespace

bool IsLircdStart(std::string_view line) {
    std::string_view rest = line;
    return scan::EqualNoCase(scan::NextToken(rest), "begin") && scan::EqualNoCase(scan::NextToken(rest), "remote");
}

std::unique_ptr<LineReader> MakeLircdReader(const CodesReader::Sink& sink) {
    return std::make_unique<LircdReader>(sink);
}

}  // namespace irurc::frames::detail
