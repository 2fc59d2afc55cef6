#include "conversion.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "frames/code_views.hpp"
#include "frames/codes_file.hpp"

namespace irurc {

CodeForm SourceForm(Direction direction, CodeForm irForm) {
    return direction == Direction::IrToUrc ? irForm : CodeForm::Decimal;
}

std::string Conversion::why() const {
    switch (outcome) {
        case Outcome::Converted: break;
        case Outcome::NotACode: return std::string(Said(notACode));
        case Outcome::NoPair: return "has no pair";
        case Outcome::PartnerOutside:
            return std::string("is paired with ") + (direction == Direction::IrToUrc ? "URC" : "IR") + " code " +
                   IntToText(partner) + ", outside 0-255";
    }
    return {};
}

Conversion ConvertCode(const CodeTable& table, Direction direction, Code code) {
    const bool fromIr = direction == Direction::IrToUrc;
    const auto partner = fromIr ? table.IRtoURC(code) : table.URCtoIR(code);
    Conversion answer;
    answer.direction = direction;
    (fromIr ? answer.ir : answer.urc) = code;
    if (!partner) {
        answer.outcome = Conversion::Outcome::NoPair;
    } else if (*partner < 0 || *partner > MaxCode) {
        answer.outcome = Conversion::Outcome::PartnerOutside;
        answer.partner = *partner;
    } else {
        answer.outcome = Conversion::Outcome::Converted;
        answer.ir = fromIr ? code : *partner;
        answer.urc = fromIr ? *partner : code;
    }
    return answer;
}

Conversion ConvertText(const CodeTable& table, Direction direction, CodeForm irForm, std::string_view text) {
    const CodeReading reading = ReadCode(SourceForm(direction, irForm), text);
    if (!reading.code) {
        Conversion answer;
        answer.direction = direction;
        answer.notACode = reading.why;
        return answer;
    }
    return ConvertCode(table, direction, *reading.code);
}

namespace {

// A cell that holds a frame, as the databases write one: a Pronto frame, or
// a 32-bit NEC-family word (eight hex digits, maybe after 0x). Its
// command, where it decodes to one; none for any other text. Only texts
// long enough to be one are looked at.
std::optional<CodeReading> frameInCell(std::u16string_view text) {
    if (text.size() < 8 || text.size() > 4096) return std::nullopt;
    std::string ascii(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] > 0x7F) return std::nullopt;
        ascii[i] = static_cast<char>(text[i]);
    }
    const std::optional<frames::CodeEntry> entry = frames::ReadPastedFrame(ascii);
    if (!entry) return std::nullopt;
    const std::vector<frames::Reading>& readings = entry->readings;
    if (readings.empty()) return std::nullopt;
    const std::uint32_t command = readings.front().decoding.command;
    if (command > static_cast<std::uint32_t>(MaxCode)) return CodeReading{std::nullopt, NotACode::Outside};
    return CodeReading{static_cast<Code>(command), NotACode::NotANumber};
}

}  // namespace

CodeReading ReadCellCode(Direction direction, CodeForm irForm, std::u16string_view text) {
    const bool marked = direction == Direction::IrToUrc && MarkedAsHex(text);
    CodeReading reading = ReadListed(marked ? CodeForm::Hex : SourceForm(direction, irForm), text);
    if (!reading.code && direction == Direction::IrToUrc) {
        if (const std::optional<CodeReading> frame = frameInCell(text)) reading = *frame;
    }
    return reading;
}

}  // namespace irurc
