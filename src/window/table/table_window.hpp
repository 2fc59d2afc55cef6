// The code table in a window of its own: the grid (by IR code or by URC
// code), the table's findings with their lines, and the summary. Made the
// first time it is asked for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/table_check.hpp"
#include "codes/table_edit.hpp"
#include "numtext/code_forms.hpp"

class QCheckBox;
class QLabel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace irurc {

class CodeCell;
class GridModel;
class Host;
class MessageBar;
class TableDocument;
struct TableReading;

class TableWindow final : public QWidget {
    Q_OBJECT
public:
    // Edits go to `document`, which holds the table in use; questions and
    // the file to save as go to `host`.
    TableWindow(Host& host, TableDocument& document, QWidget* parent = nullptr);

    // Shows the table the converter uses, with the findings and the summary
    // of the reading it came from.
    void showTable(const TableReading& reading);

    // The pair the converter has just converted: the grid's current cell
    // becomes its code in the grid's direction.
    void showPair(Code ir, Code urc);

    QCheckBox* ByUrc;
    QTableView* Grid;
    QTreeWidget* Findings;
    QLabel* Summary;
    MessageBar* Message;  // what became of the table's file

    void copySelection();

    // Ctrl+S, Ctrl+Shift+S and Ctrl+N. False when nothing was saved (the
    // person changed their mind, or the save failed and said why).
    bool save();
    bool saveAs();
    void newTable();
    // Unsaved edits saved or discarded, as the person says; false when they
    // stay (Cancel, or a save that failed).
    bool settleEdits();
    // A code is being typed into a cell.
    bool typing() const;

signals:
    // A cell chosen (double click, Enter): its code, in the grid's direction.
    void codeChosen(bool byUrc, irurc::Code code);
    // The table was saved to its file (perhaps a new one), or is to go back
    // to its file as it is: the table in use either way.
    void saved();
    void revertAsked();
    // The cell typed into has closed, and what was typed is an edit (if
    // anything was).
    void typingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void listFindings(const std::vector<Finding>& found, std::uint64_t notShown);
    void chooseFinding(const QTreeWidgetItem* item);
    void turn(bool byUrc);
    void makeCurrent(const QModelIndex& cell);
    void chooseCurrentCell();
    int heightForAllRows() const;
    void makeActions();
    void showTitle();
    QString tableName() const;
    CodeForm cellForm() const;
    void cellTyped(Code code, const QString& text);
    void clearSelectedCells();
    void makeEdits(const std::vector<TableEdit>& edits, const QString& name);
    bool reportSave(const std::optional<QString>& failure, const std::filesystem::path& file);

    Host& host_;
    TableDocument& document_;
    GridModel* model_;
    CodeCell* cells_;
    std::vector<Finding> findings_;  // as listed: each row holds its place here
};

}  // namespace irurc
