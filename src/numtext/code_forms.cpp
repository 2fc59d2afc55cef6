/*
 * Decides what a code field keeps of typed or pasted text, and reads text as a code from 0 to 255
 * or gives the reason it is none. Field text is UTF-16 while the number readers take bytes, so the
 * wide functions first make sure that narrowing cannot turn a foreign character into a digit.
 * ReadListed is stricter than ReadCode: it takes digits alone or digits with a hex mark, and
 * settles the length itself before handing a short text to the codecs. LeadingZeros stands apart
 * and keeps its count between calls.
 */
#include "code_forms.hpp"

#include <algorithm>

namespace irurc {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The range test must come before the cast: U+0141 cut to 8 bits would be 'A'.
bool isHexDigit(char16_t c) { return c < 0x80 && IsHexDigit(static_cast<char>(c)); }

}  // namespace

std::string_view Said(NotACode why) {
    switch (why) {
        case NotACode::NotHex: return "is not a hex code (one or two hex digits)";
        case NotACode::NotANumber: break;
        case NotACode::Outside: return "is outside 0-255";
        case NotACode::HexNotDecimal: return "is a hex code, not a decimal one";
    }
    return "is not a number";
}

std::u16string HexCode::Kept(std::u16string_view text) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < MostCharacters && end < text.size(); ++n) {
        // `n` counts characters and `end` counts UTF-16 units, so two surrogate pairs keep four
        // units and no pair is split. A surrogate without its partner counts as one character.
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
    // Each test is needed: HexToDec gives 0 for an empty text, -1 for a character that is no hex
    // digit, and wraps round on a long text without saying so.
    if (text.empty() || text.size() > MostCharacters || value < 0) {
        return {std::nullopt, NotACode::NotHex};
    }
    return {value};
}

std::string DecimalCode::Kept(std::string_view text) {
    const auto value = TextToInt(text);
    if (!value || *value < 0) return {};
    // "300" becomes "255", while "$1F" stays as typed because it reads as 31. Negative numbers
    // were already turned into an empty text above.
    if (*value > MaxCode) return IntToText(MaxCode);
    return std::string(text);
}

CodeReading DecimalCode::Read(std::string_view text) {
    const auto value = TextToInt(text);
    if (!value) return {std::nullopt, NotACode::NotANumber};
    if (*value < 0 || *value > MaxCode) return {std::nullopt, NotACode::Outside};
    return {value};
}

Code DecimalCode::Clamped(Code code) { return std::clamp(code, Code{0}, MaxCode); }

CodeReading ReadCode(CodeForm form, std::string_view text) {
    return form == CodeForm::Hex ? HexCode::Read(text) : DecimalCode::Read(text);
}

std::u16string Kept(CodeForm form, std::u16string_view text) {
    if (form == CodeForm::Hex) return HexCode::Kept(text);
    std::string bytes(text.size(), '?');
    // One byte for each UTF-16 unit. Plain narrowing would make U+0131 the digit '1'; '?' keeps
    // the text from reading as a number.
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](char16_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; });
    const std::string kept = DecimalCode::Kept(bytes);
    std::u16string wide(kept.size(), u'\0');
    std::transform(kept.begin(), kept.end(), wide.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    return wide;
}

std::u16string Pasted(CodeForm form, std::u16string_view text) {
    text = text.substr(0, std::min(text.find_first_of(u"\r\n"), text.size()));
    text = text.substr(0, std::min(text.find(u'\t'), text.size()));
    const std::size_t last = text.find_last_not_of(u' ');
    text = text.substr(0, last == std::u16string_view::npos ? 0 : last + 1);
    if (form == CodeForm::Hex) {
        const std::size_t start = std::min(text.find_first_not_of(u' '), text.size());
        const std::u16string_view code = text.substr(start);
        // The prefix goes only when a hex digit follows, so "$" or "0xG" stays whole. "  0x1F" has
        // `start` 2 and `prefix` 2 and gives "  1F". Cutting to two characters is left to
        // HexCode::Kept.
        const std::size_t prefix = code.starts_with(u'$') ? 1 : code.starts_with(u"0x") || code.starts_with(u"0X") ? 2 : 0;
        if (prefix > 0 && prefix < code.size() && isHexDigit(code[prefix])) {
            return std::u16string(text.substr(0, start)) + std::u16string(code.substr(prefix));
        }
    }
    return std::u16string(text);
}

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The hex digits of a text marked as hex, or nothing when it bears no mark.
std::optional<std::u16string_view> markedHex(std::u16string_view text) {
    const auto digits = [](std::u16string_view rest) -> std::optional<std::u16string_view> {
        if (rest.empty() || !std::all_of(rest.begin(), rest.end(), isHexDigit)) return std::nullopt;
        return rest;
    };
    // The first mark that matches settles it, with no second try: "0x1Fh" is not marked hex, since
    // 'h' is no digit. The result is a view into `text` and lives no longer than its characters.
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) return digits(text.substr(2));
    if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X')) return digits(text.substr(1));
    if (text.ends_with(u'h') || text.ends_with(u'H')) return digits(text.substr(0, text.size() - 1));
    return std::nullopt;
}

// Digits (all below 0x80) as the codecs read them.
std::string narrowed(std::u16string_view digits) {
    std::string text;
    for (const char16_t c : digits) text += static_cast<char>(c);
    return text;
}

}  // namespace

bool MarkedAsHex(std::u16string_view text) { return markedHex(text).has_value(); }

CodeReading ReadListed(CodeForm form, std::u16string_view text) {
    const std::optional<std::u16string_view> hex = markedHex(text);
    if (form == CodeForm::Hex) {
        const std::u16string_view digits = hex.value_or(text);
        // Length and digits are checked on the wide text, so that `narrowed` copies at most two
        // characters, all of them ASCII. An empty text passes here and is refused by
        // HexCode::Read.
        if (digits.size() > HexCode::MostCharacters || !std::all_of(digits.begin(), digits.end(), isHexDigit)) {
            return {std::nullopt, NotACode::NotHex};
        }
        return HexCode::Read(narrowed(digits));
    }
    // Tested before the digits, so that "0x1F" gets the more exact reason; a bare "1F" falls
    // through to NotANumber.
    if (hex) return {std::nullopt, NotACode::HexNotDecimal};
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return {std::nullopt, NotACode::NotANumber};
    // leading zeros change nothing; more than three digits after them are
    // more than 255 however many
    const auto significant = std::find_if(text.begin(), text.end(), [](char16_t c) { return c != u'0'; });
    // Decided here because TextToInt finds no number in digits too large for 32 bits, and the
    // reason would come out as NotANumber. "0300" leaves three digits and is judged by
    // DecimalCode::Read; "000" leaves none and is read as "0".
    if (text.end() - significant > 3) return {std::nullopt, NotACode::Outside};
    return DecimalCode::Read(significant == text.end() ? std::string("0") : narrowed({significant, text.end()}));
}

bool LeadingZeros::keeps(char c, char last) {
    if (c != '0') {
        count_ = 0;
        return true;
    }
    // A run starts only after a character that is no hex digit; from then on `count_` carries it,
    // since `last` is itself a zero. "$0001" becomes "$001", and "1000" stays whole because its
    // count never leaves 0. Cutting to a single zero would turn "00x1F", which is no number, into
    // "0x1F", which is.
    return !((count_ > 0 || !IsHexDigit(last)) && ++count_ > 2);
}

}  // namespace irurc
