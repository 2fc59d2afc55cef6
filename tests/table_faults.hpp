// Tables with one fault each, and how the check reports it: the same cases
// for the core's findings and for irurc-cli's output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The URC code the full table pairs with IR code `ir`.
inline int urcOf(int ir) { return (ir + 169) % 256; }

// Pairs every code 0-255 one to one and holds "200>31".
inline std::string fullTable() {
    std::string text;
    for (int ir = 0; ir < 256; ++ir) text += std::to_string(urcOf(ir)) + ">" + std::to_string(ir) + "\r\n";
    return text;
}

// The report is looked for as a substring of all that the check prints, so it may stop early, as
// the one for the overlong line does after 'xxxx.
struct TableFault {
    // Becomes part of the test's name in googletest, so it must be unique in the list and hold
    // only letters, digits and underscores.
    std::string name;
    std::string file;
    std::string report;  // as reported after the file's name: ":LINE: ..." or ": ..." for the whole table
};

// googletest finds this through the argument's type, so it has to stay in TableFault's namespace;
// a failure then prints the name.
inline void PrintTo(const TableFault& f, std::ostream* os) { *os << f.name; }

// Both users also expect the table not to be clean, so a case without a finding fails. The Ctrl-Z
// literal is split because a hex escape takes in every hex digit after it: "\x1a3" would be one
// escape.
inline std::vector<TableFault> TableFaults() {
    // Some reports are worked out from the input. In "gaps" the pairs use IR 1, 2 and 9, which
    // leaves 0, 3-8 and 10-255. In "code_longer_than_shown" a quoted text is cut after 60
    // characters: "7>" and 58 zeros. In "summary" two pairs leave 256 - 2 = 254 codes on each
    // side.
    return {TableFault{"blank_after_number", fullTable() + "7>7 \r\n", "257: skipped, IR code: a blank after the number: '7>7 '"},
        TableFault{"blank_after_urc", "1>1\r\n7 >7\r\n", "2: skipped, URC code: a blank after the number: '7 >7'"},
        TableFault{"not_a_number", "a>1\r\n", "1: skipped, URC code: 'a' is not a number: 'a>1'"},
        TableFault{"tab", "1>\t2\r\n", "1: skipped, IR code: a tab (only blanks may come first)"},
        TableFault{"too_large", "1>4294967296\r\n", "1: skipped, IR code: beyond the 32-bit range"},
        TableFault{"hex_too_large", "1>$100000000\r\n", "1: skipped, IR code: beyond 32 bits: '1>$100000000'"},
        TableFault{"blanks_inside", "7>1          x\r\n", "1: skipped, IR code: '1          x' is not a number: '7>1          x'"},
        TableFault{"zeros_inside", "0000000007x>1\r\n", "1: skipped, URC code: '0000000007x' is not a number: '0000000007x>1'"},
        TableFault{"code_longer_than_shown", "7>" + std::string(200, '0') + "x\r\n",
                "1: skipped, IR code: '" + std::string(60, '0') + "...' is not a number: '7>" + std::string(58, '0') + "...'"},
        TableFault{"two_gt", "1>1\n1>2>3\n", "2: skipped, more than one '>': '1>2>3'"},
        TableFault{"no_gt_junk", "1>1\rjunk\r", "2: skipped, no '>' between the URC and the IR code: 'junk'"},
        TableFault{"no_gt_read_as_pair", "12\r\n", "1: no '>': read as URC 1 > IR 12: '12'"},
        TableFault{"empty_line", "1>1\r\n\r\n2>2\r\n", "2: skipped, empty line: ''"},
        TableFault{"missing_ir", "5>\r\n", "1: skipped, IR code: missing: '5>'"},
        TableFault{"overlong", "1>1\r\n" + std::string(5000, 'x') + "\r\n",
                "2: skipped, too long for a code pair (5000 bytes): 'xxxx"},
        TableFault{"control_bytes_escaped", "\x1b[31m>1\r\n", "1: skipped, URC code: '\\x1B[31m' is not a number: '\\x1B[31m>1'"},
        TableFault{"duplicate_ir", "1>7\r\n2>7\r\n", "1: IR code 7 is on lines 1, 2; line 2 wins (URC 2)"},
        TableFault{"duplicate_urc", "3>1\r\n3>2\r\n4>3\r\n3>4\r\n", "1: URC code 3 is on lines 1, 2, 4; line 4 wins (IR 4)"},
        TableFault{"urc_outside", "300>1\r\n", "1: URC code 300 is outside 0-255, no field can ask for it"},
        TableFault{"ir_outside", "1>-1\r\n", "1: IR code -1 is outside 0-255"},
        TableFault{"gaps", "1>1\r\n2>2\r\n200>9\r\n", " IR codes without a pair: 0, 3-8, 10-255\n"},
        TableFault{"urc_gaps", "1>1\r\n2>2\r\n200>9\r\n", " URC codes without a pair: 0, 3-199, 201-255\n"},
        TableFault{"after_ctrl_z", "1>1\r\n2>2\x1a" "3>3\r\n", "2: ignored, text after a Ctrl-Z (end of data)"},
        TableFault{"beyond_256", fullTable() + "1>1\r\n", "257: ignored, the table is full after 256 pairs: '1>1'"},
        TableFault{"summary", "1>1\n2>2\r\n\r\n", " 2 pairs loaded, 1 line skipped, 0 ignored, 0 duplicate codes, "
                                            "254 IR and 254 URC codes without a pair; line ends: LF (1), CR LF (2)\n"}};
}
