#include "window/shared/code_words.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include <QStringList>

namespace irurc {
namespace {

QString text(const std::string& bytes) { return QString::fromStdString(bytes); }

QString hexIR(Side side, Code code) { return text(WrittenCode(side, code, Notation::HexIR)); }

// A count of any size, for choosing a text's plural form.
int pluralOf(std::uint64_t count) { return static_cast<int>(std::min<std::uint64_t>(count, INT_MAX)); }

QString lines(const std::vector<std::uint64_t>& numbers) {
    QStringList written;
    for (const std::uint64_t n : numbers) written << QString::number(n);
    return written.join(QStringLiteral(", "));
}

QString lineEndName(LineEnd end) {
    switch (end) {
        case LineEnd::CRLF: return QStringLiteral("CR\u00a0LF");
        case LineEnd::CR: return QStringLiteral("CR");
        case LineEnd::LF: return QStringLiteral("LF");
        case LineEnd::None: break;
    }
    return {};
}

}  // namespace

QString CodeWords::skipReason(const SkipReason& why) {
    using Kind = SkipReason::Kind;
    using Number = SkipReason::Number;
    switch (why.kind) {
        case Kind::TooLong: return tr("too long for a code pair (%1 bytes)").arg(why.length);
        case Kind::Empty: return tr("empty line");
        case Kind::NoGt: return tr("no '>' between the URC and the IR code");
        case Kind::MoreThanOneGt: return tr("more than one '>'");
        case Kind::UrcCode:
        case Kind::IrCode: break;
    }
    QString number;
    switch (why.number) {
        case Number::Missing: number = tr("missing"); break;
        case Number::OnlyBlanks: number = tr("only blanks"); break;
        case Number::BlankAfter: number = tr("a blank after the number"); break;
        case Number::Tab: number = tr("a tab (only blanks may come first)"); break;
        case Number::Beyond32Bits: number = tr("beyond 32 bits"); break;
        case Number::BeyondRange: number = tr("beyond the 32-bit range"); break;
        case Number::NotANumber: number = tr("%1 is not a number").arg(text(why.quoted)); break;
    }
    return why.kind == Kind::UrcCode ? tr("URC code: %1").arg(number) : tr("IR code: %1").arg(number);
}

QString CodeWords::finding(const Finding& finding) {
    struct Words {
        QString operator()(const Finding::Skipped& f) const {
            return tr("skipped, %1: %2").arg(skipReason(f.why), text(Quoted(f.text)));
        }
        QString operator()(const Finding::Ignored& f) const {
            return tr("ignored, the table is full after 256 pairs: %1").arg(text(Quoted(f.text)));
        }
        QString operator()(const Finding::ReadWithoutGt& f) const {
            return tr("no '>': read as URC %1 > IR %2: %3")
                .arg(hexIR(Side::URC, f.pair.urc), hexIR(Side::IR, f.pair.ir), text(Quoted(f.text)));
        }
        QString operator()(const Finding::Outside& f) const {
            return (f.side == Side::IR ? tr("IR code %1 is outside 0-255, no field can ask for it")
                                       : tr("URC code %1 is outside 0-255, no field can ask for it"))
                .arg(hexIR(f.side, f.code));
        }
        QString operator()(const Finding::TextAfterCtrlZ&) const {
            return tr("ignored, text after a Ctrl-Z (end of data)");
        }
        QString operator()(const Finding::Duplicate& f) const {
            const Side other = f.side == Side::IR ? Side::URC : Side::IR;
            return (f.side == Side::IR ? tr("IR code %1 is on lines %2; line %3 wins (URC %4)")
                                       : tr("URC code %1 is on lines %2; line %3 wins (IR %4)"))
                .arg(hexIR(f.side, f.code), lines(f.lines), QString::number(f.lines.back()),
                     hexIR(other, f.partners.back()));
        }
        QString operator()(const Finding::WithoutPair& f) const {
            return (f.side == Side::IR ? tr("IR codes without a pair: %1") : tr("URC codes without a pair: %1"))
                .arg(text(WrittenRanges(f.side, f.codes, Notation::HexIR)));
        }
    };
    return std::visit(Words{}, finding.what);
}

QString CodeWords::summary(const CheckSummary& summary) {
    QStringList ends;
    for (const auto& [end, count] : summary.lineEnds) {
        ends << (summary.lineEnds.size() > 1 ? QStringLiteral("%1 (%2)").arg(lineEndName(end)).arg(count)
                                              : lineEndName(end));
    }
    return tr("%1, %2, %3, %4, %5; line ends: %6")
        .arg(tr("%1 pair(s) loaded", nullptr, pluralOf(summary.table.size())).arg(summary.table.size()),
             tr("%1 line(s) skipped", nullptr, pluralOf(summary.skipped)).arg(summary.skipped),
             tr("%1 ignored", nullptr, pluralOf(summary.ignored)).arg(summary.ignored),
             tr("%1 duplicate code(s)", nullptr, pluralOf(summary.duplicates)).arg(summary.duplicates),
             tr("%1 IR and %2 URC code(s) without a pair", nullptr, pluralOf(summary.urcWithoutPair))
                 .arg(summary.irWithoutPair)
                 .arg(summary.urcWithoutPair),
             ends.isEmpty() ? tr("none") : ends.join(QStringLiteral(", ")));
}

// A gap is a code to pair on each side at once: as many as the side with
// more codes unpaired has. One duplicate is one set of lines pairing a code
// twice, however many codes they repeat (a pair written twice is one).
QString CodeWords::brief(const std::vector<Finding>& found, std::uint64_t notShown) {
    std::size_t gaps = 0;
    std::vector<std::vector<std::uint64_t>> duplicated;
    std::uint64_t others = notShown;
    for (const Finding& f : found) {
        if (const auto* gap = std::get_if<Finding::WithoutPair>(&f.what)) {
            gaps = std::max(gaps, gap->codes.size());
        } else if (const auto* d = std::get_if<Finding::Duplicate>(&f.what)) {
            if (std::ranges::find(duplicated, d->lines) == duplicated.end()) duplicated.push_back(d->lines);
        } else {
            ++others;
        }
    }
    const auto count = [](std::uint64_t n) { return int(std::min<std::uint64_t>(n, INT_MAX)); };
    QStringList parts;
    if (gaps > 0) parts << tr("%n gap(s)", nullptr, count(gaps));
    if (!duplicated.empty()) parts << tr("%n duplicate(s)", nullptr, count(duplicated.size()));
    if (others > 0) parts << tr("%n other finding(s)", nullptr, count(others));
    return parts.join(QStringLiteral(", "));
}

QString CodeWords::hexDigits(Code code) {
    return QString::fromStdString(HexCode::Padded(code));
}

QString CodeWords::notACode(NotACode why) {
    switch (why) {
        case NotACode::NotHex: return tr("is not a hex code (one or two hex digits)");
        case NotACode::NotANumber: break;
        case NotACode::Outside: return tr("is outside 0-255");
        case NotACode::HexNotDecimal: return tr("is a hex code, not a decimal one");
    }
    return tr("is not a number");
}

QString CodeWords::refused(const QString& text, NotACode why) {
    return QStringLiteral("'%1' %2").arg(text, notACode(why));
}

QString CodeWords::whyNot(const Conversion& conversion) {
    switch (conversion.outcome) {
        case Conversion::Outcome::Converted: break;
        case Conversion::Outcome::NotACode: return notACode(conversion.notACode);
        case Conversion::Outcome::NoPair: return tr("has no pair");
        case Conversion::Outcome::PartnerOutside:
            return (conversion.direction == Direction::IrToUrc ? tr("is paired with URC code %1, outside 0-255")
                                                              : tr("is paired with IR code %1, outside 0-255"))
                .arg(conversion.partner);
    }
    return {};
}

QString CodeWords::noCodeCell() { return tr("has no code in the codes' column"); }

QString CodeWords::device(const QString& protocol, std::uint32_t device, std::optional<std::uint32_t> subdevice) {
    return subdevice ? tr("%1, device %2, subdevice %3").arg(protocol).arg(device).arg(*subdevice)
                     : tr("%1, device %2").arg(protocol).arg(device);
}

}  // namespace irurc
