// A list of codes as a person pasted it (a block from a manual, a column or
// a table from a spreadsheet, a CSV file), each row read by the list's
// reading (listed_rows.hpp) and converted as Convert does, in a direction of
// the list's own: the row's own cells, then IR hex, IR dec, URC and why a
// row does not convert.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/listed_rows.hpp"

class QTimer;

namespace irurc {

// The pasted text, held once, and a row for each line that is not blank:
// where its line is in the text and what it reads as (a code, or why it is
// none), a few bytes a row. The lines are read in slices on the window's
// thread, rows added as they come; a row's cells are read again from its
// line when asked for, its codes by the table's answer for each of the 256.
class ListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns after the row's own cells.
    enum Column { IrHex, IrDec, Urc, Reason, Columns };
    // At most so many columns of a row's own cells; a row with more has the
    // rest in the last of them.
    static constexpr int MostNames = 256;

    explicit ListModel(QObject* parent = nullptr);

    // The text as pasted: CR LF, CR and LF each end a line. Read again
    // from the start, in the direction and the IR form given, the codes'
    // column found anew.
    void setText(QString text, Direction direction, CodeForm irForm);
    void setDirection(Direction direction, CodeForm irForm);
    // The codes in the column chosen (from the row's first cell), or found
    // by the first rows again: read again.
    void setCodeColumn(std::optional<std::size_t> column);
    void setTable(const CodeTable& table);
    // Lets go of the text and every row.
    void clear();
    // Reads the first slice now, so that the first rows are there before
    // the window shows.
    void readFirstSlice();

    Direction direction() const { return direction_; }
    CodeForm irForm() const { return irForm_; }
    const ListLayout& layout() const { return layout_; }
    bool columnChosen() const { return chosen_.has_value(); }
    // The most cells a row of the first ones has, and the heading's cells
    // (empty without a heading), for choosing the codes' column.
    std::size_t cellsInFirstRows() const { return firstCells_; }
    QStringList headingCells() const { return headingCells_; }

    // How many columns of the row's own cells come first, and where a
    // column of codes is.
    int names() const { return names_; }
    int columnOf(Column column) const { return names_ + column; }

    // Whether lines are still to be read.
    bool reading() const;
    // The rows read so far that convert, and those that do not.
    qsizetype convertedRows() const;
    qsizetype unconvertedRows() const { return rowCount() - convertedRows(); }
    // The memory the text and the rows hold.
    std::size_t bytesHeld() const;

    // The code a row reads as, in the list's direction; none where it
    // reads as no code.
    std::optional<Code> codeOf(int row) const;

    // The column a row's code is written in, as the list reads it.
    int sourceColumn() const;
    // A row's code mended in place: its code cell written anew as `code`,
    // the row's other cells and its line's number kept, and the row read
    // again. Kept when the list is read again in another direction or by
    // another column; false for a row without a code cell.
    bool mendCode(int row, const QString& code);

    // A cell's text as copied: whole, a tab or line end in it as a blank.
    QString cell(int row, int column) const;
    // The same with a name's cell whole, its tabs and line ends kept.
    QString wholeCell(int row, int column) const;
    // The heading row's text of a column.
    QString heading(int column) const;
    // The heading and the rows from `first` to `last` (or every row),
    // tab-separated, each ending a line.
    void appendHeading(QString& text) const;
    void appendRows(QString& text, int first, int last) const;
    // The heading and every row as CSV, in UTF-8.
    std::string csv() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // Every line has been read.
    void read();

private:
    // A row's reading: the code (0-255), NoCode and why it is none, or a
    // row without a code cell.
    static constexpr std::uint16_t NoCode = 256;
    static constexpr std::uint16_t NoCodeCell = NoCode + 16;

    void readSlice();
    void convertAll();
    void findLayout();
    std::u16string_view line(int row) const;
    // The row's cells read again, kept for the next asks of the same row.
    const ListedRow& cellsOf(int row) const;
    QString nameCell(int row, int column) const;
    QString sourceText(int row) const;

    QString text_;
    qsizetype next_ = 0;  // where reading goes on
    std::uint32_t lineNumber_ = 0;
    std::vector<qsizetype> starts_;
    std::vector<std::uint32_t> lengths_;
    std::vector<std::uint32_t> lines_;  // the line's number, from 1
    std::vector<std::uint16_t> readings_;
    std::array<qsizetype, NoCode> counts_{};  // the rows of each code
    std::array<Conversion, NoCode> conversions_;
    CodeTable table_;
    Direction direction_ = Direction::IrToUrc;
    CodeForm irForm_ = CodeForm::Hex;
    std::optional<std::size_t> chosen_;
    ListLayout layout_;
    std::optional<ListReader> reader_;
    std::size_t firstCells_ = 0;
    QStringList headingCells_;
    int names_ = 0;
    QTimer* slices_;
    // The lines whose code was mended, by their number: read in place of
    // the pasted ones.
    std::map<std::uint32_t, std::u16string> mended_;
    std::uint16_t readingOf(const ListedRow& row) const;

    // The cells of the rows read again last, each in its place by its row:
    // as many as a view shows and its columns are measured by, so that a
    // column at a time reads each row once.
    struct CachedRow {
        int row = -1;
        ListedRow read;
        std::vector<CellSpan> cells;
    };
    static constexpr std::size_t CachedRows = 256;
    mutable std::vector<CachedRow> cached_;
};

}  // namespace irurc
