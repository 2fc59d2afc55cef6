// Any bytes as a Hex field text: HexToDec never faults, refuses every text
// with a non-hex character, and a text of hex digits reads back through
// DecToHex.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numtext/numtext.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const irurc::Code value = irurc::HexToDec(text);
    const bool allHex = std::all_of(text.begin(), text.end(),
                                    [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!allHex) {
        if (value >= 0) std::abort();
        return 0;
    }
    // Up to seven significant digits, the value is exact and renders back.
    std::string digits(text.substr(std::min(text.find_first_not_of('0'), text.size())));
    if (digits.size() > 7) return 0;
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (irurc::DecToHex(value) != (digits.empty() ? "0" : digits)) std::abort();
    return 0;
}
