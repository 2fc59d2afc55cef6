// A list of codes converted at once: the lines a person pasted (a column
// from a spreadsheet, a device's code list), each read as people write
// codes in a list (ReadListedCode) and converted as Convert does, in a
// direction of the list's own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTableView;
class QTimer;

namespace irurc {

// The pasted text, held once, and a row for each line that is not blank:
// where its line is in the text and what it reads as (a code, or why it
// is none), a few bytes a row. The lines are read in slices on the
// window's thread, rows added as they come; a row's cells are written when
// asked for, by the table's answer for each of the 256 codes.
class ListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Text, IrHex, IrDec, Urc, Reason, Columns };

    explicit ListModel(QObject* parent = nullptr);

    // The text as pasted: CR LF, CR and LF each end a line. Read again
    // from the start, in the direction and the IR form given.
    void setText(QString text, Direction direction, CodeForm irForm);
    void setDirection(Direction direction, CodeForm irForm);
    void setTable(const CodeTable& table);
    // Lets go of the text and every row.
    void clear();

    Direction direction() const { return direction_; }
    CodeForm irForm() const { return irForm_; }
    // Whether lines are still to be read.
    bool reading() const;
    // The rows read so far that convert, and those that do not.
    qsizetype convertedRows() const;
    qsizetype unconvertedRows() const { return rowCount() - convertedRows(); }
    // The memory the text and the rows hold.
    std::size_t bytesHeld() const;

    // A cell's text as copied: the line whole, its tabs as blanks.
    QString cell(int row, int column) const;
    // The rows from `first` to `last`, tab-separated, each ending a line.
    void appendRows(QString& text, int first, int last) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Every line has been read.
    void read();

private:
    // A row's reading: the code (0-255), or NoCode and why it is none.
    static constexpr std::uint16_t NoCode = 256;

    void readSlice();
    void convertAll();
    std::u16string_view line(int row) const;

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
    QTimer* slices_;
};

class ListWindow final : public QWidget {
    Q_OBJECT
public:
    using enum ListModel::Column;

    explicit ListWindow(QWidget* parent = nullptr);

    // The text on the clipboard as pasted (see ListModel::setText), read in
    // the direction and the IR form given (the converter's switches); the
    // list's own switches follow.
    void setText(const QString& text, Direction direction, CodeForm irForm);
    // The same for lines already split (linesOf).
    void setList(const QStringList& lines, Direction direction, CodeForm irForm);
    // The table the list converts by, and its file: converts again.
    void setTable(const CodeTable& table, const std::filesystem::path& file);

    // A pasted text in lines: CR LF, CR and LF each end one, and the end of
    // the last line makes no line of its own; an empty text has none.
    static QStringList linesOf(const QString& text);

    ListModel* model() const { return model_; }

    // The header row and the selected rows, tab-separated, rows on lines.
    QString selectedText() const;
    void copySelection() const;

    QRadioButton* IrToUrc;
    QRadioButton* UrcToIr;
    QCheckBox* InHex;
    QTableView* List;
    QLabel* Summary;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showSwitches();
    void switched();
    void showTitle();
    void showSummary();
    void newRowHeader();

    ListModel* model_;
    QString tableName_;
};

}  // namespace irurc
