#include "window/list/list_spreadsheet.hpp"

#include <memory>

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "window/list/list_model.hpp"

namespace irurc {
namespace {

// A decimal code as the list shows it: digits alone, 0 to 255.
std::optional<double> decimal(const QString& text) {
    if (text.isEmpty() || text.size() > 3) return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    }
    return text.toDouble();
}

}  // namespace

bool SpreadsheetsWritten() { return true; }

// The library writes a file by name: one in a folder of its own, read back
// whole, so that the list's save puts it in place as it does every file.
std::optional<std::string> SpreadsheetOf(const ListModel& list, QString& why) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        why = folder.errorString();
        return std::nullopt;
    }
    // the library takes its names in UTF-8 on every system
    const QByteArray path = folder.filePath(QStringLiteral("list.xlsx")).toUtf8();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // a row at a time, however long the list
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book) {
        why = QStringLiteral("libxlsxwriter");
        return std::nullopt;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const int columns = list.columnCount();
    // laid out before any row goes (rows are written out as they come)
    worksheet_set_column(sheet, 0, lxw_col_t(columns - 1), 14, nullptr);
    for (int column = 0; column < columns; ++column) {
        worksheet_write_string(sheet, 0, lxw_col_t(column), list.heading(column).toStdString().c_str(), bold);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    const int irHex = list.columnOf(ListModel::IrHex);
    const int reason = list.columnOf(ListModel::Reason);
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = list.wholeCell(row, column);
            if (text.isEmpty()) continue;
            const auto number = column >= list.names() && column != irHex && column != reason ? decimal(text)
                                                                                                 : std::nullopt;
            const lxw_row_t r = lxw_row_t(row + 1);
            const lxw_col_t c = lxw_col_t(column);
            if (number) {
                worksheet_write_number(sheet, r, c, *number, nullptr);
            } else {
                worksheet_write_string(sheet, r, c, text.toStdString().c_str(), nullptr);
            }
        }
    }
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR) {
        why = QString::fromUtf8(lxw_strerror(error));
        return std::nullopt;
    }
    QFile written(QString::fromUtf8(path));
    if (!written.open(QIODevice::ReadOnly)) {
        why = written.errorString();
        return std::nullopt;
    }
    return written.readAll().toStdString();
}

}  // namespace irurc
