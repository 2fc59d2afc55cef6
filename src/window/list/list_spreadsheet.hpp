// A converted list as a spreadsheet file (.xlsx), for people who take it
// back into one: a cell for each of the list's, typed as a spreadsheet
// reads it (hex codes, names and reasons as text, decimal codes as
// numbers), the heading row bold and frozen above the rows. Written through
// libxlsxwriter where the program is built with it.
#pragma once

#include <optional>
#include <string>

#include <QString>

namespace irurc {

class ListModel;

// Whether this build writes spreadsheets at all.
bool SpreadsheetsWritten();

// The file's bytes, or none and `why` not.
std::optional<std::string> SpreadsheetOf(const ListModel& list, QString& why);

}  // namespace irurc
