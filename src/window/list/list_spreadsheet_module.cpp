// The spreadsheet writer loaded from its module beside the program when a
// list is first saved as a spreadsheet, so that the start loads none of it.
#include <QLibrary>
#include <QString>

#include "system/system.hpp"
#include "window/list/list_spreadsheet.hpp"
#include "window/list/list_spreadsheet_entry.hpp"

namespace irurc {

std::optional<std::string> SpreadsheetOf(const Sheet& sheet, std::string& why) {
    std::error_code error;
    const std::filesystem::path folder = sys::ProgramFolder(error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    // loaded once and kept: a later save finds it loaded (a QLibrary's end
    // leaves its library in place)
    QLibrary module(QString::fromStdU16String((folder / "irurc-spreadsheet").u16string()));
    const auto entry = reinterpret_cast<IrurcSpreadsheetOf>(module.resolve(IrurcSpreadsheetEntry));
    if (!entry) {
        why = module.errorString().toStdString();
        return std::nullopt;
    }
    std::string bytes;
    if (!entry(sheet, bytes, why)) return std::nullopt;
    return bytes;
}

}  // namespace irurc
