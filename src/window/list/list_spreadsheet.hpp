// A converted list as a spreadsheet file (.xlsx), for people who take it
// back into one: a cell for each of the list's, typed as a spreadsheet
// reads it (hex codes, names and reasons as text, decimal codes as
// numbers), the heading row bold and frozen above the rows. Written through
// libxlsxwriter where the program is built with it.
//
// The cells are taken from the list on the window's thread, into memory
// alone; the file is made from them where the save runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace irurc {

class ListModel;
class CodesModel;

// A list's cells as a spreadsheet takes them.
struct Sheet {
    struct Cell {
        std::string text;              // UTF-8; empty: no cell
        std::optional<double> number;  // a decimal code, written as a number
    };
    std::vector<std::string> heading;
    std::vector<std::vector<Cell>> rows;
};

// Whether this build writes spreadsheets at all.
bool SpreadsheetsWritten();

// The cells of a list of lines, or of a list of codes, as shown.
Sheet SheetOf(const ListModel& list);
Sheet SheetOf(const CodesModel& codes);

// The file's bytes, or none and `why` not (in English, as the library
// says it). Touches the file system (a folder of its own): not for the
// window's thread.
std::optional<std::string> SpreadsheetOf(const Sheet& sheet, std::string& why);

}  // namespace irurc
