// A list of codes converted at once, in a window of its own: the rows a
// person pasted with their names, the list's own direction, the codes'
// column as found or chosen, and the rows going out again (copied, or saved
// as CSV) or to their cells in the table.
#pragma once

#include <array>
#include <memory>
#include <system_error>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/table_check.hpp"
#include "system/save_file.hpp"
#include "frames/nec_word.hpp"
#include "window/list/codes_model.hpp"
#include "window/list/list_model.hpp"
#include "window/shared/off_thread.hpp"

class QActionGroup;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QLabel;
class QMenu;
class QRadioButton;
class QTableView;

namespace irurc {

class CodeFormsPane;
class CodesReading;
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

    // A codes file (lircd.conf, a signal file, Pronto frames, 32-bit words,
    // a tool's CSV) read by what it holds, its codes decoded into rows as
    // they come; a file of none of these kinds, or one that cannot be read,
    // is said so.
    void openCodes(const std::filesystem::path& file);
    // The converter's command that opens one, in the list's menu too.
    void offerOpenCodes(QAction* open);
    // Whether the rows are codes decoded (rather than a list of codes).
    bool showsCodes() const;
    CodesModel* codes() const { return codes_; }
    // Whether a file or text of codes is still being read.
    bool readingCodes() const;
    // The context menu of a row of codes: its other readings, and copying.
    std::unique_ptr<QMenu> rowMenu(int row);
    // Every row's 32-bit word read in this order (List > 32-bit words).
    void takeWordOrder(frames::WordOrder order);
    // The codes of one remote or device only (the switch above the rows).
    void narrowTo(int choice);

    // The heading and the selected rows, tab-separated, rows on lines.
    QString selectedText() const;
    void copySelection() const;
    // Ctrl+S: every row as CSV, in a file the person names. The save runs
    // away from the window: the bar says so meanwhile, and what came of it
    // once it lands (a failure says why in a box), then listSaved() comes.
    // False when no save started (they changed their mind, the list is
    // still being read, or a save already runs).
    bool saveList();
    bool saving() const { return saving_; }

    // What writes the list's file, on the save's thread: sys::SaveFile
    // unless tests put something in its place.
    using Writer = std::function<sys::Saved(const std::filesystem::path&, std::string_view, sys::SaveMode)>;
    void setWriter(Writer writer) { writer_ = std::move(writer); }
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
    QComboBox* Narrow;  // all codes, a remote's, or a device's
    CodeFormsPane* Forms;

signals:
    // A row's code, of the side the list converts from, to be shown in the
    // table.
    void codeChosen(irurc::Side side, irurc::Code code);
    // A save of the list landed: saved or not.
    void listSaved(bool saved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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
    struct Landing;
    void saveLanded(const Landing& landing);
    // The codes' parts: the switch above the rows, the forms below them,
    // the words' menu, the reading.
    void makeCodesParts(QBoxLayout* layout);
    void addCodesMenus(QMenu* list);
    bool readsAsCodes(const QString& text, Direction direction) const;
    void showCodesOf(const QString& text);
    void showModel(bool codes);
    void codesEnded(const CodesReading* reading, int kind, const std::error_code& error, std::uint64_t count);
    void showCodesSummary();
    void sizeCodesColumns();
    QString codesTitle(const QString& title) const;
    void showNarrowChoices();
    void showCurrentForms();
    void readCodesAgain();
    bool codesSwitched();
    void doubleClicked(const QModelIndex& cell);
    std::filesystem::path suggestedListFile() const;

    Host& host_;
    ListModel* model_;
    QString tableName_;
    std::filesystem::path savedAs_;
    std::filesystem::path tableFile_;  // the table the list converts by
    int padding_ = 0;
    std::array<int, ListModel::Columns> codeWidths_{};
    CodesModel* codes_;
    CodesReading* codesReading_ = nullptr;
    QAction* openCodes_ = nullptr;
    QActionGroup* wordOrders_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QWidget* narrowBar_ = nullptr;
    std::filesystem::path codesFile_;  // the codes shown came from it (empty: pasted)
    QString codesText_;                // or from this text, pasted
    QString pastedCodes_;              // frames pasted, while they are the list's
    QString codesProblem_;             // why the file gave no codes
    int codesKind_ = 0;
    qsizetype narrowChoices_ = 0;
    int plainMinimumWidth_ = -1;  // the window's least width for a list of lines
    std::vector<int> nameWidths_;  // as wide as each column of names wants
    int leastName_ = 0, leastReason_ = 0;  // as narrow as they are made to keep every column in sight
    bool saving_ = false;
    std::filesystem::path savingTo_;
    Writer writer_;
    OffThread saves_{this};  // last: let go before anything above
};

}  // namespace irurc
