#include "window/list/list_spreadsheet.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace irurc {

// The library writes a file by name: one in a folder of its own, read back
// whole, so that the list's save puts it in place as it does every file.
std::optional<std::string> SpreadsheetOf(const Sheet& sheet, std::string& why) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        why = folder.errorString().toStdString();
        return std::nullopt;
    }
    // the library takes its names in UTF-8 on every system
    const QByteArray path = folder.filePath(QStringLiteral("list.xlsx")).toUtf8();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // a row at a time, however long the list
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book) {
        why = "libxlsxwriter";
        return std::nullopt;
    }
    lxw_worksheet* sheetOut = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const auto columns = static_cast<lxw_col_t>(sheet.heading.size());
    // laid out before any row goes (rows are written out as they come)
    if (columns > 0) worksheet_set_column(sheetOut, 0, lxw_col_t(columns - 1), 14, nullptr);
    for (lxw_col_t column = 0; column < columns; ++column) {
        worksheet_write_string(sheetOut, 0, column, sheet.heading[column].c_str(), bold);
    }
    worksheet_freeze_panes(sheetOut, 1, 0);
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const auto r = static_cast<lxw_row_t>(row + 1);
        const std::vector<Sheet::Cell>& cells = sheet.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const Sheet::Cell& cell = cells[column];
            if (cell.text.empty()) continue;
            const auto c = static_cast<lxw_col_t>(column);
            if (cell.number) {
                worksheet_write_number(sheetOut, r, c, *cell.number, nullptr);
            } else {
                worksheet_write_string(sheetOut, r, c, cell.text.c_str(), nullptr);
            }
        }
    }
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR) {
        why = lxw_strerror(error);
        return std::nullopt;
    }
    QFile written(QString::fromUtf8(path));
    if (!written.open(QIODevice::ReadOnly)) {
        why = written.errorString().toStdString();
        return std::nullopt;
    }
    return written.readAll().toStdString();
}

}  // namespace irurc
