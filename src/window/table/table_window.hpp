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

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QSortFilterProxyModel;
class QTreeView;

namespace irurc {

class CodeCell;
class FindingsModel;
class GridModel;
class Host;
class MessageBar;
class TableSession;
struct TableReading;

class TableWindow final : public QWidget {
    Q_OBJECT
public:
    // Shows the table in use, and hears of every change of it, from
    // `session`; edits go there too. `openTable`, when given, is the
    // program's own command to open another table, in the window's menu.
    TableWindow(TableSession& session, QWidget* parent = nullptr, QAction* openTable = nullptr);

    // The pair the converter has just converted: the grid's current cell
    // becomes its code in the grid's direction.
    void showPair(Code ir, Code urc);
    // A code the converter found no pair for: its hatched cell, the one to
    // fill, made current, the grid turned to the code's side.
    void showUnpaired(Side side, Code code);
    // The first finding current in the findings, which have the keyboard,
    // and its cells selected; the grid keeps it when there are none.
    void showFirstFinding();
    // A code's own cell made current, the grid turned to its side.
    void showCode(Side side, Code code);

    void copySelection();

    // The least size the window opens at: its width, and the height that
    // shows the sixteen rows of the grid by IR code whole.
    QSize leastFirstSize() const;

    // Ctrl+S, Ctrl+Shift+S and Ctrl+N. A save runs away from the window:
    // the session tells when it ends.
    void save();
    void saveAs();
    void newTable();

signals:
    // A cell chosen (Enter, or Convert in its menu): its code, of the grid's side.
    void codeChosen(irurc::Side side, irurc::Code code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* ByUrc;
    QLineEdit* GoTo;  // a code to go to, in the grid's notation
    QTableView* Grid;
    QTreeView* Findings;
    QLabel* Summary;
    MessageBar* Message;  // what became of the table's file

    void showTable();
    void showFindings();
    void showNote();
    void listFindings(const std::vector<Finding>& found, std::uint64_t notShown, bool partial);
    void chooseFinding(const QModelIndex& row);
    void turn(bool byUrc);
    void makeCurrent(const QModelIndex& cell);
    void chooseCurrentCell();
    int gridHeightFor(int rows) const;
    int heightShowing(int rows) const;
    void fitFindings();
    void makeActions(QAction* openTable);
    void showTitle();
    QString tableName() const;
    void clearSelectedCells();
    void editCurrentCell();
    void askForCode();
    void goToTyped();
    void cellMenu(const QPoint& at);
    void findingMenu(const QPoint& at);
    std::optional<QString> mendOf(const Finding& finding) const;
    std::vector<std::size_t> mendsAt(const QModelIndex& cell) const;
    std::optional<std::size_t> mendOnDelete() const;
    void mendCurrentFinding();
    void mend(std::size_t finding);
    const std::vector<Finding>& findings() const;
    int rowOfFinding(std::size_t finding) const;
    void makeNextFindingCurrent(int row);

    TableSession& session_;
    GridModel* model_;
    CodeCell* cells_;
    FindingsModel* findings_;
    QSortFilterProxyModel* sortedFindings_;  // in the check's order until a column's header is clicked
    std::optional<int> mendedRow_;  // where the finding just mended stood, for the next to take its place
    QLabel* goToLabel_;
    QAction* backToGrid_ = nullptr;  // Escape in the field to go to a code
};

}  // namespace irurc
