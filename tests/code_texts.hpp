// Code texts and what each converts to, by one table: the same cases for
// irurc-cli's conversions and for the window's list.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// IR 31 > URC 200, IR 10 > URC 21, IR 7 > URC 5; IR 1 is paired with URC
// 300 and URC 6 with IR 300, both outside 0-255.
inline const std::string CodeTextsTable = "200>31\r\n21>10\r\n300>1\r\n5>7\r\n6>300\r\n";

struct CodeText {
    std::string name;
    bool fromIr;
    bool hex;  // IR codes in hex
    std::string text;
    std::string line;  // IR hex, IR decimal, URC (tab-separated), when it converts
    std::string why;   // otherwise: why not, as it follows the code
};

inline void PrintTo(const CodeText& c, std::ostream* os) { *os << c.name; }

inline std::vector<CodeText> CodeTexts() {
    const std::string notHex = "is not a hex code (one or two hex digits)";
    return {
        {"ir_hex_1F", true, true, "1F", "1F\t31\t200", ""},
        {"ir_hex_lower_0a", true, true, "0a", "0A\t10\t21", ""},
        {"ir_hex_one_digit", true, true, "7", "07\t7\t5", ""},
        {"ir_hex_not_hex", true, true, "zz", "", notHex},
        {"ir_hex_three_digits", true, true, "100", "", notHex},
        {"ir_hex_leading_blank", true, true, " 7", "", notHex},
        {"ir_hex_no_pair", true, true, "02", "", "has no pair"},
        {"ir_hex_partner_outside", true, true, "01", "", "is paired with URC code 300, outside 0-255"},
        {"ir_dec_31", true, false, "31", "1F\t31\t200", ""},
        {"ir_dec_dollar", true, false, "$1F", "1F\t31\t200", ""},
        {"ir_dec_0x", true, false, "0x0a", "0A\t10\t21", ""},
        {"ir_dec_leading_blank", true, false, " 7", "07\t7\t5", ""},
        {"ir_dec_leading_zeros", true, false, "0007", "07\t7\t5", ""},
        {"ir_dec_outside", true, false, "300", "", "is outside 0-255"},
        {"ir_dec_negative", true, false, "$FFFFFFFF", "", "is outside 0-255"},
        {"ir_dec_not_a_number", true, false, "1a", "", "is not a number"},
        {"ir_dec_beyond_32_bits", true, false, "99999999999", "", "is not a number"},
        {"ir_dec_no_pair", true, false, "8", "", "has no pair"},
        {"urc_200", false, false, "200", "1F\t31\t200", ""},
        {"urc_5", false, false, "5", "07\t7\t5", ""},
        {"urc_dollar", false, false, "$C8", "1F\t31\t200", ""},
        {"urc_partner_outside", false, false, "6", "", "is paired with IR code 300, outside 0-255"},
        {"urc_no_pair", false, false, "4", "", "has no pair"},
        {"urc_outside", false, false, "256", "", "is outside 0-255"},
        {"urc_not_a_number", false, false, "x", "", "is not a number"},
    };
}
