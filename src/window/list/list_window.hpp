// A list of codes converted at once: the lines a person pasted (a column
// from a spreadsheet, a device's code list), each read as the converter's
// source field would take it when pasted, and converted as Convert does.
#pragma once

#include <filesystem>

#include <QStringList>
#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"

class QTableWidget;

namespace irurc {

class ListWindow final : public QWidget {
    Q_OBJECT
public:
    enum Column { Text, IrHex, IrDec, Urc, Reason, Columns };

    explicit ListWindow(QWidget* parent = nullptr);

    // The lines to convert, one row each, in the direction and the IR form
    // the converter's switches stand at.
    void setList(const QStringList& lines, Direction direction, CodeForm irForm);
    // The table the list converts by, and its file: converts again.
    void setTable(const CodeTable& table, const std::filesystem::path& file);

    // A pasted text in lines: CR LF, CR and LF each end one, and the end of
    // the last line makes no line of its own; an empty text has none.
    static QStringList linesOf(const QString& text);

    // The header row and the selected rows, tab-separated, rows on lines.
    QString selectedText() const;
    void copySelection() const;

    QTableWidget* List;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void convert();

    CodeTable table_;
    QStringList lines_;
    Direction direction_ = Direction::IrToUrc;
    CodeForm irForm_ = CodeForm::Hex;
};

}  // namespace irurc
