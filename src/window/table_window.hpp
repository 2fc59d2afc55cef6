// The code table in a window of its own: a 16 x 16 grid (IR codes as rows
// and columns, URC codes in the cells, or the other way round), the table's
// findings with their lines, and the summary. Made the first time it is
// asked for.
#pragma once

#include <filesystem>
#include <set>
#include <system_error>

#include <QAbstractTableModel>
#include <QWidget>

#include "codes/code_table.hpp"

class QCheckBox;
class QLabel;
class QTableView;
class QTreeWidget;

namespace irurc {

// The grid: row = the code's high hex digit, column = its low one, cell =
// its partner. Cells without a pair are empty and hatched; cells whose
// code or partner stands on more than one line are marked.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const CodeTable& table, std::set<Code> irRepeated, std::set<Code> urcRepeated);
    void setByUrc(bool byUrc);
    bool byUrc() const { return byUrc_; }

    static Code codeAt(const QModelIndex& index) { return index.row() * 16 + index.column(); }
    std::optional<Code> partnerAt(const QModelIndex& index) const;
    bool repeatedAt(const QModelIndex& index) const;

    // The cells as tab-separated text, rows on lines: the whole grid with
    // its header row and row labels, or the rectangle the cells span.
    QString text(const QModelIndexList& cells) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(const QModelIndex& index) const;

    CodeTable table_;
    std::set<Code> irRepeated_;
    std::set<Code> urcRepeated_;
    bool byUrc_ = false;
};

class TableWindow final : public QWidget {
    Q_OBJECT
public:
    explicit TableWindow(QWidget* parent = nullptr);

    // Shows the table in `file` as the converter now has it, with the
    // findings of a fresh check. When the file no longer reads (`problem`,
    // or a check that fails), what was shown stays, and the window says why.
    void showTable(const std::filesystem::path& file, const CodeTable& table, std::error_code problem = {});

    QTableView* Grid;
    QCheckBox* ByUrc;
    QTreeWidget* Findings;
    QLabel* Summary;
    QLabel* Problem;
    GridModel* model() const { return model_; }

    void copySelection();

signals:
    // A cell chosen (double click, Enter): its code, in the grid's direction.
    void codeChosen(bool byUrc, irurc::Code code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridModel* model_;
};

}  // namespace irurc
