// The converter window: three code fields, the direction and Hex/Dec
// switches, the Convert command, two spinners, the keypad and clear buttons.
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <QColor>
#include <QWidget>

#include "codes/code_table.hpp"
#include "window/shared/message_bar.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace irurc {

class Host;
class ListWindow;
class TableDocument;
class TableSource;
class TableWindow;
class TUpDown;
struct TableReading;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr std::string_view KeypadKeys = "0123456789ABCDEF";

    // `tableFile`: the code table to load, an absolute path; empty for
    // _urc.dat in the program's folder.
    explicit TForm1(Host& host, std::filesystem::path tableFile = {}, QWidget* parent = nullptr);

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

    std::filesystem::path ExeDir;  // the program's folder, with its trailing separator
    const CodeTable& table() const { return codeTable_; }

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
    void OpenTable();
    // A code chosen in the table window: into the source field of its
    // direction (switching modes if need be), then converted.
    void ConvertFromTable(bool byUrc, Code code);
    TableWindow* tableWindow() const { return tableWindow_; }
    // The lines on the clipboard converted as a list, in a window of its
    // own, by the switches as they stand.
    void ConvertList();
    ListWindow* listWindow() const { return listWindow_; }
    const std::filesystem::path& tableFile() const { return tableFile_; }
    TableSource* tableSource() const { return source_; }

    // Lookups in the code table, after the window's pending events.
    std::optional<Code> IRtoURC(Code ir);
    std::optional<Code> URCtoIR(Code urc);
    void ReadFile();

    TableDocument* tableDocument() const { return document_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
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
    void useTable(const std::shared_ptr<const TableReading>& reading);
    void useFile(const std::shared_ptr<const TableReading>& reading);
    void tableReadAgain(const std::shared_ptr<const TableReading>& reading);
    bool keepEditsOver(const std::shared_ptr<const TableReading>& reading);
    void tableEdited(const std::shared_ptr<const TableReading>& reading);
    void tableSaved();
    void revertTable();
    void typingEnded();
    void tableOpened(const std::shared_ptr<const TableReading>& reading);
    void note(MessageBar::Kind kind, const QString& text, const QString& detail);
    void sayNotFound(const std::filesystem::path& file, const std::error_code& error);

    // What became of the table's file since the table window last heard:
    // the table window's message.
    struct Note {
        MessageBar::Kind kind;
        QString text;
        QString detail;
    };

    Host& host_;
    std::filesystem::path tableFile_;  // the table in use (before the load: the one asked for)
    TableWindow* tableWindow_ = nullptr;
    ListWindow* listWindow_ = nullptr;
    TableSource* source_;
    TableDocument* document_;  // the table in use, as the table window edits it
    bool askingAboutEdits_ = false;
    std::shared_ptr<const TableReading> waitingReading_;  // read again while that was asked
    bool changedWhileTyping_ = false;  // the file changed while edits were unsaved and a cell open
    std::error_code folderError_;  // why ExeDir is not known
    CodeTable codeTable_;
    std::shared_ptr<const TableReading> reading_;  // the one codeTable_ came from
    std::optional<Note> note_;
    bool shown_ = false;
};

}  // namespace irurc
