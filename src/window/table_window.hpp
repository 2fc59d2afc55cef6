// The code table in a window of its own: the grid (by IR code or by URC
// code), the table's findings with their lines, and the summary. Made the
// first time it is asked for.
#pragma once

#include <cstdint>
#include <vector>

#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/table_check.hpp"

class QCheckBox;
class QLabel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace irurc {

class GridModel;
class MessageBar;
struct TableReading;

class TableWindow final : public QWidget {
    Q_OBJECT
public:
    explicit TableWindow(QWidget* parent = nullptr);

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

signals:
    // A cell chosen (double click, Enter): its code, in the grid's direction.
    void codeChosen(bool byUrc, irurc::Code code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void listFindings(const std::vector<Finding>& found, std::uint64_t notShown);
    void chooseFinding(const QTreeWidgetItem* item);
    void turn(bool byUrc);
    void makeCurrent(const QModelIndex& cell);
    void chooseCurrentCell();
    int heightForAllRows() const;

    GridModel* model_;
    std::vector<Finding> findings_;  // as listed: each row holds its place here
};

}  // namespace irurc
