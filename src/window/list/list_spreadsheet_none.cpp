// A build without libxlsxwriter saves lists as CSV alone.
#include "window/list/list_spreadsheet.hpp"

namespace irurc {

bool SpreadsheetsWritten() { return false; }

std::optional<std::string> SpreadsheetOf(const Sheet&, std::string& why) {
    why = "xlsx";
    return std::nullopt;
}

}  // namespace irurc
