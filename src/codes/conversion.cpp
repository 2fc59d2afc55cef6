#include "conversion.hpp"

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

CodeReading ReadCellCode(Direction direction, CodeForm irForm, std::u16string_view text) {
    const bool marked = direction == Direction::IrToUrc && MarkedAsHex(text);
    return ReadListed(marked ? CodeForm::Hex : SourceForm(direction, irForm), text);
}

}  // namespace irurc
