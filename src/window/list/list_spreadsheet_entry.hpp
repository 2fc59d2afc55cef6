// The one entry point of the spreadsheet module (irurc-spreadsheet), which
// holds the spreadsheet writer and libxlsxwriter, so that a start never loads
// them (nor the zip and crypto libraries after them): the window loads the
// module from the program's folder on the first save as a spreadsheet.
// Built by the same compiler as the program, it takes the program's types.
#pragma once

#include <string>

namespace irurc {
struct Sheet;
}

// The file's bytes into `bytes` and true, or false and why not, as
// SpreadsheetOf says.
extern "C" {
using IrurcSpreadsheetOf = bool (*)(const irurc::Sheet& sheet, std::string& bytes, std::string& why);
}

// The entry point's name, as the module exports it.
inline constexpr char IrurcSpreadsheetEntry[] = "irurc_spreadsheet_of";
