// The spreadsheet module's entry point: the writer, called through C's names.
#include "window/list/list_spreadsheet_entry.hpp"

#include <QtGlobal>

#include "window/list/list_spreadsheet.hpp"

extern "C" Q_DECL_EXPORT bool irurc_spreadsheet_of(const irurc::Sheet& sheet, std::string& bytes, std::string& why) {
    std::optional<std::string> made = irurc::SpreadsheetOf(sheet, why);
    if (!made) return false;
    bytes = std::move(*made);
    return true;
}

// the entry point has the type the window calls it by
[[maybe_unused]] static constexpr IrurcSpreadsheetOf Checked = &irurc_spreadsheet_of;
