// The converter window: three code fields, the direction and Hex/Dec
// switches, the Convert command, two spinners, the keypad and clear buttons;
// above them the menu bar, below them the name of the table in use.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <QColor>
#include <QWidget>

#include "codes/code_table.hpp"
#include "codes/table_check.hpp"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace irurc {

class Host;
class ListWindow;
class MessageBar;
class TableSession;
class TableWindow;
class TUpDown;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr std::string_view KeypadKeys = "0123456789ABCDEF";
    // How long quitting waits for a save under way before it offers to
    // quit without it (a share that hangs may never answer).
    static constexpr std::chrono::milliseconds QuitPatience{2000};

    // The table in use comes from `session`; `startTable` is the one to
    // load, an absolute path, or empty for _urc.dat in the program's folder.
    TForm1(Host& host, TableSession& session, std::filesystem::path startTable = {}, QWidget* parent = nullptr);

    // The controls, in the order the window holds them; made by the
    // constructor.
    QGroupBox* GroupBox1;
    QLineEdit* Edit_HEX;
    QLineEdit* Edit_DEC;
    QLineEdit* Edit_URC;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QPushButton* ButtonCon;
    QGroupBox* GroupBox2;
    std::array<QPushButton*, KeypadKeys.size()> Keypad;  // Button0 ... ButtonF
    QPushButton* ButtonClearIR;
    QPushButton* ButtonClearURC;
    QCheckBox* ChkHD;
    TUpDown* UD_IRDec;
    TUpDown* UD_URC;
    // Around the form: the program's commands above it, the table in use
    // below it.
    QMenuBar* MainMenu1;
    QLabel* LabelTable;

    std::filesystem::path ExeDir;  // the program's folder, with its trailing separator
    const CodeTable& table() const;

    // A control's background colour, and the colours the window gives.
    static QColor colour(const QWidget* control);
    static QColor clWindow();
    static QColor clLime();

    // Handlers.
    void FormShow();
    void Edit_HEXChange();
    void Edit_DECChange();
    void Edit_URCChange();
    void ChkHDClick();
    void RB1Click();
    void RB2Click();
    void ButtonConClick();
    void UD_IRDecClick();
    void UD_URCClick();
    void KeyClick(char key);  // Button0Click ... ButtonFClick
    void ButtonClearIRClick();
    void ButtonClearURCClick();

    // The code table in a window of its own (made when first asked for),
    // and another table.
    void ShowTable();
    // A code of the list window shown in the table, its cell current.
    void ShowCodeInTable(irurc::Side side, irurc::Code code);
    void OpenTable();
    // A code chosen in the table window: into the source field of its
    // side (switching modes if need be), then converted.
    void ConvertFromTable(Side side, Code code);
    TableWindow* tableWindow() const { return tableWindow_; }
    // The lines on the clipboard converted as a list, in a window of its
    // own, by the switches as they stand.
    void ConvertList();
    void ConvertAsList(const QString& text);
    ListWindow* listWindow() const { return listWindow_; }
    // A codes file (lircd.conf, a signal file, Pronto frames, ...) chosen,
    // dropped or named by --list, decoded in the list window.
    void OpenCodes();
    void OpenCodesFile(const std::filesystem::path& file);
    MessageBar* messageBar() const { return message_; }
    // What the table and list windows never cover, in the window's own
    // coordinates: from its top down to the keypad.
    QRect fieldsArea() const;
    QWidget* questionsWindow();
    // The keys of every window, and what the program is, each in a box.
    void ShowKeys();
    void ShowAbout();
    // The file of the table in use (empty for a new table not saved yet).
    const std::filesystem::path& fileInUse() const;
    TableSession& session() const { return session_; }

    // Lookups in the code table, after the window's pending events.
    std::optional<Code> IRtoURC(Code ir);
    std::optional<Code> URCtoIR(Code urc);
    void ReadFile();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus(std::initializer_list<QAction*> tableCommands);
    void showTableName();
    void colourControls();
    QLineEdit* sourceField() const;  // the field the modes convert from
    void connectHandlers();
    void showDirection();
    void colourIrFields();
    void describeFields();
    void showNoPair(std::initializer_list<QLineEdit*> fields);
    void takeBackNoPair();
    void convertHexToUrc();
    void convertDecToUrc();
    void showUrcOfDecimalIr();
    void convertUrcToIr();
    void convertAgain();
    void sayNotFound(const std::filesystem::path& file, const std::error_code& error);
    void offerList(const QString& text, qsizetype lines);
    void offerToQuitAnyway();
    // A frame or a 32-bit word pasted into an IR field: its command taken
    // in the field's form, and named in the message bar; false for any
    // other text, which the field's own rules take.
    void takeFileDrops();
    bool pastedFrame(QLineEdit* field, CodeForm form, const QString& text, qsizetype lines);
    TableWindow* madeTableWindow();
    ListWindow* madeListWindow();

    Host& host_;
    TableSession& session_;
    std::filesystem::path startTable_;  // the table asked for at start (empty: the program's own)
    TableWindow* tableWindow_ = nullptr;
    ListWindow* listWindow_ = nullptr;
    QAction* openTable_ = nullptr;     // also in the table window's menu
    QAction* openCodes_ = nullptr;     // also in the list window's menu
    std::filesystem::path codesFile_;  // the codes file opened last
    MessageBar* message_;              // over the foot of the window
    QAction* convertPasted_;           // the lines pasted into a field, as a list
    QString pasted_;
    std::error_code folderError_;  // why ExeDir is not known
    QString shownTableName_;  // the name under the form, as it was cut to its room
    int shownTableRoom_ = -1;
    bool shown_ = false;
    bool showInGrid_ = true;  // a conversion makes its pair the grid's current cell
    // Quitting waits for a save under way: how long before it offers to
    // quit anyway, and whether it still waits.
    QTimer* quitWait_ = nullptr;
    bool waitingToQuit_ = false;
    bool offeringToQuit_ = false;
};

}  // namespace irurc
