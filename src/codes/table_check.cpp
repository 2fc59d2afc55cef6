#include "table_check.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace irurc {
namespace {

// How much of a line or a code a finding shows.
constexpr std::size_t Shown = 60;

// `text` as a finding quotes it; `goesOn`: the text goes on past what was
// kept of it.
std::string inQuotes(std::string_view text, bool goesOn = false) {
    std::string shown = Printable(text, Shown);
    // Printable adds the dots itself when the text is longer than Shown, so they are added here
    // only for a shorter text, never twice.
    if (goesOn && text.size() <= Shown) shown += "...";
    return '\'' + shown + '\'';
}

std::string nameOf(Side side) { return side == Side::URC ? "URC" : "IR"; }

Side otherSide(Side side) { return side == Side::URC ? Side::IR : Side::URC; }

Code codeOn(const CodePair& pair, Side side) { return side == Side::URC ? pair.urc : pair.ir; }

std::size_t hexPrefixLength(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    return 0;
}

// Why a text is not a code as TextToInt reads it.
SkipReason::Number whyNotANumber(std::string_view text) {
    using Number = SkipReason::Number;
    // This runs only on text that TextToInt has refused, so each test names a cause rather than
    // proving the text wrong. The order matters: the first two returns guarantee a character for
    // back() and a position for the substr below.
    if (text.empty()) return Number::Missing;
    if (text.find_first_not_of(' ') == std::string_view::npos) return Number::OnlyBlanks;
    if (text.back() == ' ') return Number::BlankAfter;
    if (text.find('\t') != std::string_view::npos) return Number::Tab;
    const std::string_view trimmed = text.substr(text.find_first_not_of(' '));
    if (const std::size_t prefix = hexPrefixLength(trimmed)) {
        const std::string_view digits = trimmed.substr(prefix);
        // Well-formed hex that was still refused can only be too large, as "$1FFFFFFFF" is. A bare
        // "$" or "0x" has no digits and falls through to NotANumber.
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), IsHexDigit)) return Number::Beyond32Bits;
    }
    const bool digits = trimmed.find_first_not_of("+-0123456789") == std::string_view::npos;
    // A sign counts only in front, so the search for another starts at index 1: "-99999999999" is
    // beyond the range, while "1-2" and a lone "+" are not numbers.
    if (digits && trimmed.find_first_of("0123456789") != std::string_view::npos &&
        trimmed.find_first_of("+-", 1) == std::string_view::npos) {
        return Number::BeyondRange;
    }
    return Number::NotANumber;
}

// Why a line that ParsePair refused is no pair. Its shortened text tells
// why; a code is quoted as it stands in the line's head.
SkipReason whySkipped(const DataLine& line) {
    using Kind = SkipReason::Kind;
    // An overlong line is settled first, by its length alone, before its text is looked at.
    if (line.overlong) return {Kind::TooLong, {}, line.length, {}};
    const std::string_view text = line.text;
    if (text.empty()) return {Kind::Empty, {}, 0, {}};
    const std::size_t split = text.find('>');
    // ParsePair can accept a line without '>', which CheckTable reports as ReadWithoutGt; only a
    // refused one gets here.
    if (split == std::string_view::npos) return {Kind::NoGt, {}, 0, {}};
    const std::string_view left = text.substr(0, split);
    const std::string_view right = text.substr(split + 1);
    if (right.find('>') != std::string_view::npos) return {Kind::MoreThanOneGt, {}, 0, {}};
    const std::size_t headSplit = line.head.find('>');
    const bool headCut = line.length > line.head.size();
    SkipReason why;
    // The left code is tried first, so a line with two bad codes is reported for its URC code
    // alone. If the left one reads, the right one is to blame by elimination.
    if (!TextToInt(left)) {
        why.kind = Kind::UrcCode;
        why.number = whyNotANumber(left);
        if (why.number == SkipReason::Number::NotANumber) {
            // Where the head has no '>', substr takes all of it, and the URC text goes on only if
            // the head was cut as well. With a '>' in the head the code is there in full.
            why.quoted = inQuotes(line.head.substr(0, headSplit), headCut && headSplit == std::string_view::npos);
        }
        return why;
    }
    // a head that ends before the '>' holds none of the IR code: it is
    // quoted as shortened
    why.kind = Kind::IrCode;
    why.number = whyNotANumber(right);
    if (why.number == SkipReason::Number::NotANumber) {
        // The IR code runs to the end of the line, so a cut head means that the quoted code is cut
        // too.
        why.quoted = headSplit == std::string_view::npos ? inQuotes(right)
                                                         : inQuotes(line.head.substr(headSplit + 1), headCut);
    }
    return why;
}

std::string counted(std::uint64_t n, std::string_view thing) {
    std::string text = std::to_string(n);
    text += ' ';
    text += thing;
    // Zero takes the plural too: "0 pairs", "1 pair", "2 pairs".
    if (n != 1) text += 's';
    return text;
}

std::string lineEndName(LineEnd end) {
    switch (end) {
        case LineEnd::CRLF: return "CR LF";
        case LineEnd::CR: return "CR";
        case LineEnd::LF: return "LF";
        case LineEnd::None: break;
    }
    return "none";
}

std::string joined(const std::vector<std::uint64_t>& numbers) {
    std::string text;
    for (const auto n : numbers) {
        if (!text.empty()) text += ", ";
        text += std::to_string(n);
    }
    return text;
}

// Codes in runs of consecutive ones, each as its first and last code.
std::vector<std::pair<Code, Code>> runs(const std::vector<Code>& codes) {
    // Only neighbours in the vector are joined, so the codes should come in ascending order
    // without repeats: 1, 2, 3, 7 gives (1, 3) and (7, 7).
    std::vector<std::pair<Code, Code>> found;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        found.emplace_back(codes[i], codes[j]);
        // The next run starts after the last code taken, so each code lands in exactly one run.
        i = j + 1;
    }
    return found;
}

// A code 0-255 as the grid's IR labels write it: "0A".
std::string twoHexDigits(Code code) {
    const std::string digits = DecToHex(code);
    return digits.size() < 2 ? '0' + digits : digits;
}

struct LoadedLine {
    std::uint64_t number;
    CodePair pair;
};

// Codes that more than one loaded line pairs, on one side.
std::vector<Finding> duplicates(const std::vector<LoadedLine>& loaded, Side side) {
    // The map keeps the codes sorted, so findings come out by ascending code, while the lines
    // within each stay in loading order.
    std::map<Code, Finding::Duplicate> onLines;
    for (const LoadedLine& l : loaded) {
        Finding::Duplicate& d = onLines[codeOn(l.pair, side)];
        d.lines.push_back(l.number);
        // Lines and partners grow together: partner i is what line i pairs the code with.
        // Finding::describe relies on this when it names the winning line and its partner.
        d.partners.push_back(codeOn(l.pair, otherSide(side)));
    }
    std::vector<Finding> found;
    for (auto& [code, d] : onLines) {
        if (d.lines.size() < 2) continue;
        d.side = side;
        d.code = code;
        // The finding is filed under the first line that has the code; the number is copied before
        // `d` is moved away.
        const std::uint64_t first = d.lines.front();
        found.push_back({first, std::move(d)});
    }
    return found;
}

std::vector<Code> withoutPair(const CodeTable& table, Side side) {
    std::vector<Code> codes;
    // Going up from 0 gives the ascending order that runs() needs to form ranges.
    for (Code c = 0; c <= MaxCode; ++c) {
        if (!(side == Side::URC ? table.URCtoIR(c) : table.IRtoURC(c))) codes.push_back(c);
    }
    return codes;
}

}  // namespace

std::string WrittenCode(Side side, Code code, Notation notation) {
    std::string text = std::to_string(code);
    // Hex is written only for IR codes within 0 to MaxCode, with the decimal beside it: 10 becomes
    // "0A (10)". A code outside stays decimal, as two digits could not hold it.
    if (side == Side::IR && notation == Notation::HexIR && code >= 0 && code <= MaxCode) {
        text = twoHexDigits(code) + " (" + text + ')';
    }
    return text;
}

std::string WrittenRanges(Side side, const std::vector<Code>& codes, Notation notation) {
    if (side == Side::URC || notation == Notation::Decimal) return Ranges(codes);
    std::string text;
    // In hex notation 10, 11, 12, 20 becomes "0A-0C (10-12), 14 (20)".
    for (const auto& [first, last] : runs(codes)) {
        if (!text.empty()) text += ", ";
        if (first == last) {
            text += WrittenCode(side, first, notation);
        } else if (first >= 0 && last <= MaxCode) {
            text += twoHexDigits(first) + '-' + twoHexDigits(last) + " (" + std::to_string(first) + '-' +
                    std::to_string(last) + ')';
        } else {
            // A run that reaches outside 0 to MaxCode at either end is written in decimal as a
            // whole.
            text += std::to_string(first) + '-' + std::to_string(last);
        }
    }
    return text;
}

std::string Quoted(std::string_view text) { return inQuotes(text); }

std::string SkipReason::said() const {
    std::string number;
    // The local text hides the member of the same name, so the enum has to be reached through
    // `this`.
    switch (this->number) {
        case Number::Missing: number = "missing"; break;
        case Number::OnlyBlanks: number = "only blanks"; break;
        case Number::BlankAfter: number = "a blank after the number"; break;
        case Number::Tab: number = "a tab (only blanks may come first)"; break;
        case Number::Beyond32Bits: number = "beyond 32 bits"; break;
        case Number::BeyondRange: number = "beyond the 32-bit range"; break;
        case Number::NotANumber: number = quoted + " is not a number"; break;
    }
    switch (kind) {
        case Kind::TooLong: return "too long for a code pair (" + std::to_string(length) + " bytes)";
        case Kind::Empty: return "empty line";
        case Kind::NoGt: return "no '>' between the URC and the IR code";
        case Kind::MoreThanOneGt: return "more than one '>'";
        case Kind::UrcCode: return "URC code: " + number;
        case Kind::IrCode: break;
    }
    return "IR code: " + number;
}

std::string Finding::describe(Notation notation) const {
    // A visitor with one overload for each kind of finding. A new kind needs an overload both here
    // and in codesAbout, or std::visit does not compile.
    struct Words {
        Notation notation;

        std::string code(Side side, Code c) const { return WrittenCode(side, c, notation); }

        std::string operator()(const Skipped& f) const { return "skipped, " + f.why.said() + ": " + inQuotes(f.text); }
        std::string operator()(const Ignored& f) const {
            return "ignored, the table is full after 256 pairs: " + inQuotes(f.text);
        }
        std::string operator()(const ReadWithoutGt& f) const {
            return "no '>': read as URC " + code(Side::URC, f.pair.urc) + " > IR " + code(Side::IR, f.pair.ir) +
                   ": " + inQuotes(f.text);
        }
        std::string operator()(const Outside& f) const {
            return nameOf(f.side) + " code " + code(f.side, f.code) + " is outside 0-255, no field can ask for it";
        }
        std::string operator()(const TextAfterCtrlZ&) const { return "ignored, text after a Ctrl-Z (end of data)"; }
        std::string operator()(const Duplicate& f) const {
            const Side other = otherSide(f.side);
            return nameOf(f.side) + " code " + code(f.side, f.code) + " is on lines " + joined(f.lines) + "; line " +
                   std::to_string(f.lines.back()) + " wins (" + nameOf(other) + " " + code(other, f.partners.back()) +
                   ")";
        }
        std::string operator()(const WithoutPair& f) const {
            return nameOf(f.side) + " codes without a pair: " + WrittenRanges(f.side, f.codes, notation);
        }
    };
    return std::visit(Words{notation}, what);
}

std::vector<Code> Finding::codesAbout(Side side) const {
    struct Codes {
        Side side;
        std::vector<Code> operator()(const Skipped&) const { return {}; }
        std::vector<Code> operator()(const Ignored& f) const { return {codeOn(f.pair, side)}; }
        std::vector<Code> operator()(const ReadWithoutGt& f) const { return {codeOn(f.pair, side)}; }
        // One of the two codes is outside the range, but the finding concerns both: the partner
        // answers for the other side.
        std::vector<Code> operator()(const Outside& f) const { return {f.side == side ? f.code : f.partner}; }
        std::vector<Code> operator()(const TextAfterCtrlZ&) const { return {}; }
        std::vector<Code> operator()(const Duplicate& f) const {
            // On its own side a duplicate is about one code; on the other, about each partner
            // once, in the order first met: partners 5, 7, 5 give 5, 7.
            if (f.side == side) return {f.code};
            std::vector<Code> partners;
            for (const Code p : f.partners) {
                if (std::find(partners.begin(), partners.end(), p) == partners.end()) partners.push_back(p);
            }
            return partners;
        }
        std::vector<Code> operator()(const WithoutPair& f) const {
            return f.side == side ? f.codes : std::vector<Code>{};
        }
    };
    return std::visit(Codes{side}, what);
}

bool Finding::aboutOneLine() const {
    // These four are the kinds that CheckTable sends through reportLine, and so the ones its limit
    // applies to.
    return std::holds_alternative<Skipped>(what) || std::holds_alternative<Ignored>(what) ||
           std::holds_alternative<ReadWithoutGt>(what) || std::holds_alternative<Outside>(what);
}

std::string CheckSummary::describe() const {
    std::string style;
    for (const auto& [end, count] : lineEnds) {
        if (!style.empty()) style += ", ";
        style += lineEndName(end);
        // Counts are shown only when line ends are mixed, as in "CR LF (12), LF (1)"; a single
        // style is just named.
        if (lineEnds.size() > 1) style += " (" + std::to_string(count) + ')';
    }
    return counted(table.size(), "pair") + " loaded, " + counted(skipped, "line") + " skipped, " +
           std::to_string(ignored) + " ignored, " + counted(duplicates, "duplicate code") + ", " +
           std::to_string(irWithoutPair) + " IR and " + counted(urcWithoutPair, "URC code") +
           " without a pair; line ends: " + (style.empty() ? "none" : style);
}

TableLook LookOf(const CheckSummary& summary) {
    TableLook look{TableLook::Kind::Table, summary.table.size(), summary.skipped, summary.withoutGt};
    if (look.pairs == 0) {
        look.kind = TableLook::Kind::NoPair;
    } else if (look.notPairs > look.pairs) {
        look.kind = TableLook::Kind::MostlyNotPairs;
    } else if (look.withoutGt * 2 > look.pairs) {
        look.kind = TableLook::Kind::ListOfCodes;
    }
    return look;
}

std::string TableLook::said() const {
    switch (kind) {
        case Kind::Table: break;
        case Kind::NoPair: return "no table: it holds no pair";
        case Kind::MostlyNotPairs:
            return "no table, most likely: " + counted(pairs, "pair") + ", " + std::to_string(notPairs) +
                   " lines that are no pair";
        case Kind::ListOfCodes:
            return "a list of codes, most likely, not a table: " +
                   (pairs == 1 ? std::string("its one pair comes from a line without '>'")
                               : std::to_string(withoutGt) + " of its " + std::to_string(pairs) +
                                     " pairs come from lines without '>'");
    }
    return {};
}

CheckSummary CheckTable(ByteSource& in, const std::function<void(const Finding&)>& report) {
    std::uint64_t notReported = 0;
    return CheckTable(in, report, UINT64_MAX, notReported);
}

CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report) {
    StreamSource source(in);
    return CheckTable(source, report);
}

CheckSummary CheckTable(std::istream& in, const std::function<void(const Finding&)>& report,
                        std::uint64_t mostLineFindings, std::uint64_t& notReported) {
    StreamSource source(in);
    return CheckTable(source, report, mostLineFindings, notReported);
}

CheckSummary CheckTable(ByteSource& in, const std::function<void(const Finding&)>& report,
                        std::uint64_t mostLineFindings, std::uint64_t& notReported) {
    CheckSummary summary;
    DataReader reader(in);
    DataLine line;
    std::vector<std::uint64_t> loaded;  // the line of each slot
    bool uncounted = false;  // a finding that no count below covers
    // a finding about the line, made only when it is reported
    std::uint64_t lineFindings = 0;
    const auto reportLine = [&](const auto& what) {
        if (lineFindings == mostLineFindings) {
            ++notReported;
            return;
        }
        ++lineFindings;
        report({line.number, what()});
    };
    const auto text = [&line] { return std::string(line.head); };
    while (reader.next(line)) {
        if (line.end != LineEnd::None) ++summary.lineEnds[line.end];
        const std::optional<CodePair> pair = ParsePair(line.text);
        if (!pair) {
            ++summary.skipped;
            reportLine([&] { return Finding::Skipped{text(), whySkipped(line)}; });
            continue;
        }
        if (!summary.table.add(pair->urc, pair->ir)) {
            ++summary.ignored;
            reportLine([&] { return Finding::Ignored{text(), *pair}; });
            continue;
        }
        loaded.push_back(line.number);
        if (line.text.find('>') == std::string_view::npos) {
            ++summary.withoutGt;
            uncounted = true;
            reportLine([&] { return Finding::ReadWithoutGt{text(), *pair}; });
        }
        for (const Side side : {Side::URC, Side::IR}) {
            const Code code = codeOn(*pair, side);
            if (code >= 0 && code <= MaxCode) continue;
            uncounted = true;
            reportLine([&] { return Finding::Outside{side, code, codeOn(*pair, otherSide(side))}; });
        }
    }
    if (reader.textAfterCtrlZ()) {
        ++summary.ignored;
        report({reader.ctrlZLine(), Finding::TextAfterCtrlZ{}});
    }
    for (const Finding& f : CodeFindings(summary.table, loaded)) {
        if (std::holds_alternative<Finding::Duplicate>(f.what)) ++summary.duplicates;
        if (const auto* w = std::get_if<Finding::WithoutPair>(&f.what)) {
            (w->side == Side::URC ? summary.urcWithoutPair : summary.irWithoutPair) = w->codes.size();
        }
        report(f);
    }
    summary.clean = summary.skipped == 0 && summary.ignored == 0 && summary.duplicates == 0 && !uncounted &&
                    summary.irWithoutPair == 0 && summary.urcWithoutPair == 0;
    return summary;
}

std::vector<Finding> CodeFindings(const CodeTable& table, const std::vector<std::uint64_t>& lines) {
    std::vector<LoadedLine> loaded;
    // Stops at the shorter of the two, so slots without a line number take no part in the search
    // for duplicates. The gaps below are still looked for in the whole table.
    for (std::size_t slot = 0; slot < table.size() && slot < lines.size(); ++slot) {
        loaded.push_back({lines[slot], CodePair{table.urc(slot), table.ir(slot)}});
    }
    std::vector<Finding> found;
    for (const Side side : {Side::IR, Side::URC}) {
        for (Finding& f : duplicates(loaded, side)) found.push_back(std::move(f));
    }
    for (const Side side : {Side::IR, Side::URC}) {
        std::vector<Code> codes = withoutPair(table, side);
        if (codes.empty()) continue;
        // Only `what` is set, because a gap belongs to no line; the line number keeps its default.
        Finding& f = found.emplace_back();
        f.what = Finding::WithoutPair{side, std::move(codes)};
    }
    return found;
}

CheckSummary CheckTableFile(const std::filesystem::path& name, const std::function<void(const Finding&)>& report) {
    CheckSummary summary;
    ReadDataFile(name, [&](ByteSource& in) { summary = CheckTable(in, report); });
    return summary;
}

std::string Printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (const char c : text.substr(0, limit)) {
        // Where char is signed, bytes from 0x80 up would be negative and print with extra F
        // digits. As unsigned, C3 becomes \xC3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            // Doubling the backslash keeps a real tab, shown as \t, apart from a backslash
            // followed by a t.
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            // The escape takes four characters and the terminating zero, so 8 is enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    // The limit counts bytes of the input, not characters shown: one byte can take up to four.
    if (text.size() > limit) shown += "...";
    return shown;
}

std::string Ranges(const std::vector<Code>& codes) {
    std::string text;
    for (const auto& [first, last] : runs(codes)) {
        if (!text.empty()) text += ", ";
        text += std::to_string(first);
        // A run of one code is written once: 1, 2, 3, 7 gives "1-3, 7".
        if (last != first) text += '-' + std::to_string(last);
    }
    return text;
}

bool DecidesNothing(const CodeTable& table, std::size_t slot) {
    bool urcLater = false;
    bool irLater = false;
    // The later slot wins for a code, so this one is idle once both its codes come again further
    // on, not necessarily in one slot. With URC > IR pairs 5 > 10, 5 > 20, 7 > 10 the first
    // decides nothing. The last slot always decides something.
    for (std::size_t later = slot + 1; later < table.size() && !(urcLater && irLater); ++later) {
        urcLater = urcLater || table.urc(later) == table.urc(slot);
        irLater = irLater || table.ir(later) == table.ir(slot);
    }
    return urcLater && irLater;
}

std::vector<std::uint64_t> IdleLines(const Finding::Duplicate& duplicate, const CodeTable& table) {
    // The loaded lines with the code, in order, are the slots with it.
    std::vector<std::uint64_t> idle;
    std::size_t nth = 0;
    for (std::size_t slot = 0; slot < table.size() && nth < duplicate.lines.size(); ++slot) {
        const Code code = duplicate.side == Side::URC ? table.urc(slot) : table.ir(slot);
        if (code != duplicate.code) continue;
        if (DecidesNothing(table, slot)) idle.push_back(duplicate.lines[nth]);
        // Moves on for each slot with the code, idle or not; otherwise the next slot would be
        // matched with the wrong line. It works only if the duplicate was found in this same
        // table.
        ++nth;
    }
    return idle;
}

std::optional<CodePair> LoneGap(const std::vector<Finding>& findings) {
    std::optional<Code> ir;
    std::optional<Code> urc;
    for (const Finding& finding : findings) {
        const auto* without = std::get_if<Finding::WithoutPair>(&finding.what);
        if (!without) continue;
        // Two or more gaps on either side leave a choice of partners, so there is no single
        // answer.
        if (without->codes.size() != 1) return std::nullopt;
        (without->side == Side::IR ? ir : urc) = without->codes.front();
    }
    // Both sides need a gap: if only URC 200 and IR 12 are without a pair, the result is 200 > 12.
    // With a gap on one side only, nothing is left to join it to.
    if (!ir || !urc) return std::nullopt;
    return CodePair{*urc, *ir};
}

}  // namespace irurc
