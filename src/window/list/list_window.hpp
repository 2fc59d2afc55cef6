// A list of codes converted at once, in a window of its own: the rows a
// person pasted with their names, the list's own direction, the codes'
// column as found or chosen, and the rows going out again (copied, or saved
// as CSV) or to their cells in the table.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/table_check.hpp"
#include "window/list/list_model.hpp"

class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTableView;

namespace irurc {

class Host;

class ListWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ListWindow(Host& host, QWidget* parent = nullptr);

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

    // The heading and the selected rows, tab-separated, rows on lines.
    QString selectedText() const;
    void copySelection() const;
    // Ctrl+S: every row as CSV, in a file the person names. False when
    // nothing was saved (they changed their mind, or it failed and said why).
    bool saveList();
    // Enter or a double click: the current row's code to its cell.
    void showRowInTable();
    // F2 or a double click on a code: the current row's code cell edited as
    // written; Enter reads the row again, Escape takes the edit back.
    void mendRowCode();

    QRadioButton* IrToUrc;
    QRadioButton* UrcToIr;
    QCheckBox* InHex;
    QTableView* List;
    QLabel* Summary;

signals:
    // A row's code, of the side the list converts from, to be shown in the
    // table.
    void codeChosen(irurc::Side side, irurc::Code code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();
    void fillColumnMenu(QMenu* menu);
    void headerMenu(const QPoint& at);
    void showSwitches();
    void switched();
    void showTitle();
    void showSummary();
    void sizeNameColumns(int first, int last);
    void sizeCodeColumns();
    void fitColumnsToView();
    void fitColumns();
    void newRowHeader();
    void doubleClicked(const QModelIndex& cell);
    std::filesystem::path suggestedListFile() const;
    std::optional<std::string> listBytesFor(const std::filesystem::path& file, QString& why) const;

    Host& host_;
    ListModel* model_;
    QString tableName_;
    std::filesystem::path savedAs_;
    std::filesystem::path tableFile_;  // the table the list converts by
    int padding_ = 0;
    std::array<int, ListModel::Columns> codeWidths_{};
    std::vector<int> nameWidths_;  // as wide as each column of names wants
    int leastName_ = 0, leastReason_ = 0;  // as narrow as they are made to keep every column in sight
};

}  // namespace irurc
