// Lists as files and pastes bring them: the line ends of every system,
// byte-order marks and UTF-16, quoted cells with separators, tabs and line
// ends inside, one separator for the whole list; each with the rows it
// reads as. One table for the core's reading, irurc-cli and the list window,
// so that all three read a list alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code_texts.hpp"

// Read IR to URC, IR codes in hex, by CodeTextsTable (1F, 0A and 07 convert).
struct RowCase {
    std::string name;
    std::string bytes;
    // The heading's names ("Command|Note"); empty for a list without one.
    std::string heading;
    // Each row as "names|IR hex": its own cells (as many as the list's rows
    // have, tabs and line ends inside them shown as blanks), then the code,
    // or the text that reads as none.
    std::vector<std::string> rows;
};

inline void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// `text` (UTF-8, every character below U+10000) as UTF-16 with its
// byte-order mark, as Windows' PowerShell writes a file.
inline std::string Utf16(std::string_view text, bool little) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        unsigned unit = byte;
        std::size_t length = 1;
        if (byte >= 0xE0) {
            unit = (byte & 0x0Fu) << 12 | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6 |
                   (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
            length = 3;
        } else if (byte >= 0xC0) {
            unit = (byte & 0x1Fu) << 6 | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu);
            length = 2;
        }
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += little ? low : high;
        bytes += little ? high : low;
        at += length;
    }
    return bytes;
}

inline std::vector<RowCase> RowCases() {
    const std::string named = "Name\tCode\r\nLautst\xC3\xA4rke\t1F\r\n\"Vol\tup\"\t0a\r\n";
    return {
        {"LineEndsLf", "Power\t1F\nMute\t0A\n", "", {"Power|1F", "Mute|0A"}},
        {"LineEndsCrLf", "Power\t1F\r\nMute\t0A\r\n", "", {"Power|1F", "Mute|0A"}},
        {"LineEndsCrAlone", "Command\tCode\rPower\t1F\rMute\t0A\rSleep\t07", "Command",
         {"Power|1F", "Mute|0A", "Sleep|07"}},
        {"LineEndsMixed", "Power\t1F\r\nMute\t0A\rSleep\t07\n\r\nUp\t1F", "", {"Power|1F", "Mute|0A", "Sleep|07", "Up|1F"}},
        {"Utf8Mark", "\xEF\xBB\xBFName,Code\nPower,1F\n", "Name", {"Power|1F"}},
        {"Utf8MarkBeforeACode", "\xEF\xBB\xBF" "1F\n0A\n", "", {"1F", "0A"}},
        {"Utf16LittleEndian", Utf16(named, true), "Name", {"Lautst\xC3\xA4rke|1F", "Vol up|0A"}},
        {"Utf16BigEndian", Utf16(named, false), "Name", {"Lautst\xC3\xA4rke|1F", "Vol up|0A"}},
        {"QuotedLineEnds", "Name,Code,Note\n\"Power\non\",1F,x\nMute,0A,\"two\r\nlines\"\nSleep,07,\n", "Name|Note",
         {"Power on|x|1F", "Mute|two  lines|0A", "Sleep||07"}},
        {"QuotedTabInATabList", "Name\tCode\n\"Vol\tup\"\t1F\nMute\t0A\n", "Name", {"Vol up|1F", "Mute|0A"}},
        {"SemicolonInACommaList", "Name,Code\nVol; up,0a\nMute,1F\n", "Name", {"Vol; up|0A", "Mute|1F"}},
        {"CommaInABlankList", "Power 1F\nVol up, fast 0A\nMute 07\n", "", {"Power|1F", "Vol up, fast|0A", "Mute|07"}},
        {"HeadingOverOneCode", "Command\tCode\nPower\t1F\n", "Command", {"Power|1F"}},
        {"QuoteNeverClosed", "Name,Code\n\"Power,1F\nMute,0A\n", "Name", {"\"Power|1F", "Mute|0A"}},
    };
}
