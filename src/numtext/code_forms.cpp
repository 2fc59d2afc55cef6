#include "code_forms.hpp"

#include <algorithm>

namespace irurc {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool isHexDigit(char16_t c) { return c < 0x80 && IsHexDigit(static_cast<char>(c)); }

}  // namespace

std::u16string HexCode::Kept(std::u16string_view text) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < MostCharacters && end < text.size(); ++n) {
        end += isHighSurrogate(text[end]) && end + 1 < text.size() && isLowSurrogate(text[end + 1]) ? 2 : 1;
    }
    std::u16string kept(text.substr(0, end));
    for (char16_t& c : kept) {
        if (c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return kept;
}

CodeReading HexCode::Read(std::string_view text) {
    const Code value = HexToDec(text);
    if (text.empty() || text.size() > MostCharacters || value < 0) {
        return {std::nullopt, "is not a hex code (one or two hex digits)"};
    }
    return {value, {}};
}

std::string DecimalCode::Kept(std::string_view text) {
    const auto value = TextToInt(text);
    if (!value || *value < 0) return {};
    if (*value > MaxCode) return IntToText(MaxCode);
    return std::string(text);
}

CodeReading DecimalCode::Read(std::string_view text) {
    const auto value = TextToInt(text);
    if (!value) return {std::nullopt, "is not a number"};
    if (*value < 0 || *value > MaxCode) return {std::nullopt, "is outside 0-255"};
    return {value, {}};
}

Code DecimalCode::Clamped(Code code) { return std::clamp(code, Code{0}, MaxCode); }

CodeReading ReadCode(CodeForm form, std::string_view text) {
    return form == CodeForm::Hex ? HexCode::Read(text) : DecimalCode::Read(text);
}

std::u16string Pasted(CodeForm form, std::u16string_view text) {
    text = text.substr(0, std::min(text.find_first_of(u"\r\n"), text.size()));
    text = text.substr(0, std::min(text.find(u'\t'), text.size()));
    const std::size_t last = text.find_last_not_of(u' ');
    text = text.substr(0, last == std::u16string_view::npos ? 0 : last + 1);
    if (form == CodeForm::Hex) {
        const std::size_t start = std::min(text.find_first_not_of(u' '), text.size());
        const std::u16string_view code = text.substr(start);
        const std::size_t prefix = code.starts_with(u'$') ? 1 : code.starts_with(u"0x") || code.starts_with(u"0X") ? 2 : 0;
        if (prefix > 0 && prefix < code.size() && isHexDigit(code[prefix])) {
            return std::u16string(text.substr(0, start)) + std::u16string(code.substr(prefix));
        }
    }
    return std::u16string(text);
}

bool LeadingZeros::keeps(char c, char last) {
    if (c != '0') {
        count_ = 0;
        return true;
    }
    return !((count_ > 0 || !IsHexDigit(last)) && ++count_ > 2);
}

}  // namespace irurc
