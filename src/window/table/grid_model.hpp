// The code table as a grid, either way round. By IR code: 16 x 16, row =
// the code's high hex digit, column = its low one, cell = its URC code. By
// URC code: rows of ten (0, 10, ... 250) and columns 0-9, cell = its IR code
// in hex, two digits; the last row holds 250-255. Cells
// without a pair are empty and hatched; cells whose code or partner stands
// on more than one line are marked.
#pragma once

#include <optional>
#include <set>

#include <QAbstractTableModel>
#include <QColor>

#include "codes/code_table.hpp"
#include "codes/table_check.hpp"
#include "numtext/code_forms.hpp"

class QPalette;

namespace irurc {

class TableSession;

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell's editor edits, as a screen reader names it: "URC code
    // for IR 1F (31)"; its text is what it holds now.
    static constexpr int EditedRole = Qt::UserRole + 1;

    // Edits typed into the cells go to `session`.
    explicit GridModel(TableSession& session, QObject* parent = nullptr)
        : QAbstractTableModel(parent), session_(session) {}

    void setTable(const CodeTable& table, std::set<Code> irRepeated, std::set<Code> urcRepeated);
    void setByUrc(bool byUrc);
    bool byUrc() const { return byUrc_; }
    // The side whose codes the grid is laid out by, and the form its cells
    // write the partners in: IR codes in hex, URC codes in decimal.
    Side side() const { return byUrc_ ? Side::URC : Side::IR; }
    CodeForm partnerForm() const { return byUrc_ ? CodeForm::Hex : CodeForm::Decimal; }
    CodeForm ownForm() const { return byUrc_ ? CodeForm::Decimal : CodeForm::Hex; }

    // The code a cell stands for in the grid's direction; nothing for the
    // cells of the last URC row past 255.
    std::optional<Code> codeAt(const QModelIndex& index) const;
    // The cell of `code` in the grid's direction; invalid when it has none.
    QModelIndex cellOf(Code code) const;
    // The cells that show a code of one side: its own cell in a grid by
    // that side, else the cells it is the partner of.
    QModelIndexList cellsShowing(Side side, Code code) const;
    std::optional<Code> partnerAt(const QModelIndex& index) const;
    bool repeatedAt(const QModelIndex& index) const;

    // The cells as tab-separated text, rows on lines: the whole grid with
    // its header row and row labels, or the rectangle the cells span.
    QString text(const QModelIndexList& cells) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The lines that hatch a cell without a pair, and the ground of a
    // marked cell: each at least 3:1 against a plain cell of `palette`.
    static QColor hatchColour(const QPalette& palette);
    static QColor markColour(const QPalette& palette);

private:
    int columns() const { return byUrc_ ? 10 : 16; }
    QString cellText(const QModelIndex& index) const;
    QString rowLabel(int row) const;

    TableSession& session_;
    CodeTable table_;
    std::set<Code> irRepeated_;
    std::set<Code> urcRepeated_;
    bool byUrc_ = false;
};

}  // namespace irurc
