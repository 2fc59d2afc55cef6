// A block of named codes as people copy it from a manual or a spreadsheet,
// and what each of its rows becomes: one fixture for irurc-cli and the list
// window, so that both read and write a row alike.
#pragma once

#include <string>

#include "code_texts.hpp"

// Read IR to URC, IR codes in hex, by CodeTextsTable.
inline const std::string NamedRows =
    "Command\tCode\tNote\r\n"
    "Power\t0x1F\tmain\r\n"
    "\r\n"
    "Volume up\t0a\t\r\n"
    "Mute\tzz\tbroken\r\n"
    "Input HDMI 2\t02\t\r\n"
    "Sleep\r\n";

// The rows as irurc-cli writes them, tab-separated: the heading, then each
// row's own cells, IR hex, IR dec and URC.
inline const std::string NamedRowsWritten =
    "Command\tNote\tIR / Hex\tIR / Dec\tURC / Dec\n"
    "Power\tmain\t1F\t31\t200\n"
    "Volume up\t\t0A\t10\t21\n"
    "Mute\tbroken\tzz\t\t\n"
    "Input HDMI 2\t\t02\t2\t\n"
    "Sleep\t\t\t\t\n";

// The same as CSV, with why a row does not convert: as irurc-cli --csv
// writes it and the list window saves it.
inline const std::string NamedRowsCsv =
    "Command,Note,IR / Hex,IR / Dec,URC / Dec,Reason\n"
    "Power,main,1F,31,200,\n"
    "Volume up,,0A,10,21,\n"
    "Mute,broken,zz,,,is not a hex code (one or two hex digits)\n"
    "Input HDMI 2,,02,2,,has no pair\n"
    "Sleep,,,,,has no code in the codes' column\n";
