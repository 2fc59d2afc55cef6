#include "window/list/list_spreadsheet.hpp"

#include <QString>

#include "window/list/codes_model.hpp"
#include "window/list/list_model.hpp"

namespace irurc {
namespace {

// A decimal code as the list shows it: digits alone, 0 to 255 (a device
// number past it too).
std::optional<double> decimal(const QString& text) {
    if (text.isEmpty() || text.size() > 5) return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    }
    return text.toDouble();
}

Sheet::Cell cellOf(const QString& text, bool numeric) {
    return {text.toStdString(), numeric ? decimal(text) : std::nullopt};
}

}  // namespace

Sheet SheetOf(const ListModel& list) {
    Sheet sheet;
    const int columns = list.columnCount();
    for (int column = 0; column < columns; ++column) sheet.heading.push_back(list.heading(column).toStdString());
    const int irHex = list.columnOf(ListModel::IrHex);
    const int reason = list.columnOf(ListModel::Reason);
    sheet.rows.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int row = 0; row < list.rowCount(); ++row) {
        std::vector<Sheet::Cell>& cells = sheet.rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const bool numeric = column >= list.names() && column != irHex && column != reason;
            cells.push_back(cellOf(list.wholeCell(row, column), numeric));
        }
    }
    return sheet;
}

Sheet SheetOf(const CodesModel& codes) {
    Sheet sheet;
    const int columns = codes.columnCount();
    for (int column = 0; column < columns; ++column) sheet.heading.push_back(codes.heading(column).toStdString());
    sheet.rows.reserve(static_cast<std::size_t>(codes.rowCount()));
    for (int row = 0; row < codes.rowCount(); ++row) {
        std::vector<Sheet::Cell>& cells = sheet.rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const CodesModel::Column what = codes.columnAt(column);
            const bool numeric = what == CodesModel::Device || what == CodesModel::Subdevice ||
                                 what == CodesModel::IrDec || what == CodesModel::Urc;
            cells.push_back(cellOf(codes.cell(row, column), numeric));
        }
    }
    return sheet;
}

}  // namespace irurc
