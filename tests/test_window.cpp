// The window through its real widgets: key presses, mouse clicks and paste,
// on a code table written for each test.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <fstream>
#include <cmath>
#include <memory>

#include "system/system.hpp"
#include "window/converter/TUpDown.hpp"
#include "window/converter/Unit1.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/command_line.hpp"
#include "window/shared/host.hpp"
#include "window/shared/language.hpp"
#include "window/shared/message_bar.hpp"
#include "window_support.hpp"

using irurc::TForm1;

class WindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    std::unique_ptr<irurc::TableSession> session_;
    std::unique_ptr<TForm1> form_;

    // Writes `table` as _urc.dat into the program's folder (none when null)
    // and opens the window as the program does.
    TForm1& open(const QByteArray& table = fullTableFile(), const fs::path& tableFile = {}) {
        if (!table.isNull()) writeFile(folder_.filePath("_urc.dat"), table);
        if (host_.folder.empty()) host_.folder = pathOf(folder_.path());
        form_.reset();
        session_ = std::make_unique<irurc::TableSession>(host_);
        form_ = std::make_unique<TForm1>(host_, *session_, tableFile);
        form_->show();
        WAITED(QTest::qWaitForWindowExposed(form_.get()));
        // the table's folder looked through for what cut-off saves left
        WAITED(QTest::qWaitFor([&] { return !session_->lookingForLeftovers(); }));
        return *form_;
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // "hex", "dec" (both IR to URC) or "urc" (URC to IR), by mouse.
    static void chooseMode(TForm1& form, const QString& mode) {
        if (mode == "urc") click(form.RB2);
        if (mode == "dec") click(form.ChkHD);
        QCOMPARE(form.RB2->isChecked(), mode == "urc");
        QCOMPARE(form.ChkHD->isChecked(), mode != "dec");
    }

    static void fill(TForm1& form, const QStringList& texts) {
        form.Edit_HEX->setText(texts[0]);
        form.Edit_DEC->setText(texts[1]);
        form.Edit_URC->setText(texts[2]);
        QCOMPARE(fieldsOf(form), texts);  // the rules leave these as they are
    }

    // One row of a convert table: the mode, the fields before, a click on
    // Convert, the fields after.
    void convertOn(const QByteArray& table) {
        QFETCH(QString, mode);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        TForm1& form = open(table);
        chooseMode(form, mode);
        fill(form, before);
        click(form.ButtonCon);
        QCOMPARE(fieldsOf(form), after);
    }

    static void paste(QLineEdit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }

    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // An entry of the menu bar chosen with the mouse.
    static void chooseFromMenu(TForm1& form, const QString& title, const QString& entry) {
        const auto named = [](const QList<QAction*>& actions, const QString& text) -> QAction* {
            for (QAction* action : actions) {
                if (QString(action->text()).remove('&') == text) return action;
            }
            return nullptr;
        };
        QAction* menu = named(form.MainMenu1->actions(), title);
        QVERIFY(menu);
        QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(menu).center());
        QTRY_VERIFY(menu->menu()->isVisible());
        QAction* command = named(menu->menu()->actions(), entry);
        QVERIFY(command);
        QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(command).center());
    }

    QString shownPath(const QString& name) const { return QDir::toNativeSeparators(folder_.filePath(name)); }

    // What the converter answers for IR code 1F.
    static QString urcFor1F(TForm1& form) {
        form.RB1->setChecked(true);
        form.ChkHD->setChecked(true);
        form.Edit_HEX->setText("1F");
        form.ButtonConClick();
        return form.Edit_URC->text();
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        QFile::remove(folder_.filePath("_urc.dat"));
        host_ = RecordingHost{};
    }

    void cleanup() {
        form_.reset();
        // the table's file let go of too (Windows keeps a file that is held
        // from being replaced by the next test's)
        session_.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void startsReadyWithEmptyFields() {
        TForm1& form = open();
        QCOMPARE(fieldsOf(form), QStringList({"", "", ""}));
        QCOMPARE(form.windowTitle(), "IR to URC and vice versa. 00-FF / 000-255. v101");
        QVERIFY(form.RB1->isChecked());
        QVERIFY(form.ChkHD->isChecked());
        QCOMPARE(form.ButtonCon->text(), "Convert ->");
        QCOMPARE(form.ChkHD->text(), "Hex [Dec]");
        for (QWidget* control : std::initializer_list<QWidget*>{form.Edit_HEX, form.Edit_URC, form.ChkHD, form.RB1, form.RB2}) {
            QCOMPARE(TForm1::colour(control), TForm1::clWindow());
        }
        QCOMPARE(TForm1::colour(form.Edit_DEC), QColor(0, 255, 0));
        // the form's own 401 x 393, the menu bar above it and the table's name below
        QCOMPARE(form.size(), QSize(401, form.MainMenu1->height() + 393 + form.LabelTable->height()));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.ExeDir, pathOf(folder_.path()) / "");
        QCOMPARE(QDir::currentPath(), folder_.path());
        QCOMPARE(form.table().size(), 256U);
        QVERIFY(host_.messages.isEmpty());
        QVERIFY(!host_.exitCode);
    }

    void tabVisitsControlsInOrder() {
        TForm1& form = open();
        form.Edit_HEX->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 24; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QStringList expected{"Edit_HEX", "Edit_DEC", "Edit_URC", "RB1", "ButtonCon"};
        for (const char key : TForm1::KeypadKeys) expected << QStringLiteral("Button%1").arg(key);
        expected << "ButtonClearIR" << "ButtonClearURC" << "ChkHD" << "Edit_HEX";
        QCOMPARE(visited, expected);
    }

    void hexFieldRule_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed ab") << false << "ab" << "AB";
        QTest::newRow("typed abc") << false << "abc" << "AB";
        QTest::newRow("typed 1f3") << false << "1f3" << "1F";
        QTest::newRow("typed g5") << false << "g5" << "g5";
        QTest::newRow("typed -1") << false << "-1" << "-1";
        QTest::newRow("pasted 0ab") << true << "0ab" << "0A";
        QTest::newRow("pasted ff") << true << "ff" << "FF";
        QTest::newRow("pasted g5") << true << "g5" << "g5";
        QTest::newRow("pasted fg") << true << "fg" << "Fg";
        QTest::newRow("pasted e plus emoji") << true << QString("e\U0001F600x") << QString("E\U0001F600");
    }

    void hexFieldRule() {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        TForm1& form = open();
        pasted ? paste(form.Edit_HEX, input) : type(form.Edit_HEX, input);
        QCOMPARE(form.Edit_HEX->text(), shown);
        QCOMPARE(form.Edit_DEC->text(), "");
    }

    void decimalFieldRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        for (const QString field : {"Edit_DEC", "Edit_URC"}) {
            const auto row = [&](const char* how, const char* input) {
                return &QTest::addRow("%s %s '%s'", qPrintable(field), how, input);
            };
            *row("typed", "256") << field << false << "256" << "255";
            *row("typed", "2567") << field << false << "2567" << "255";
            *row("typed", "007") << field << false << "007" << "007";
            *row("typed", "-") << field << false << "-" << "";
            *row("typed", "-5") << field << false << "-5" << "5";
            *row("typed", "abc") << field << false << "abc" << "";
            *row("typed", " ") << field << false << " " << "";
            *row("typed", "1a") << field << false << "1a" << "";
            *row("pasted", "300") << field << true << "300" << "255";
            *row("pasted", "-5") << field << true << "-5" << "";
            *row("pasted", " 7") << field << true << " 7" << " 7";
            *row("pasted", "+5") << field << true << "+5" << "+5";
            *row("pasted", "$FF") << field << true << "$FF" << "$FF";
            *row("pasted", "$100") << field << true << "$100" << "255";
            *row("pasted", "$FFFFFFFF") << field << true << "$FFFFFFFF" << "";
            *row("pasted", "99999999999") << field << true << "99999999999" << "";
            *row("pasted", "7 ") << field << true << "7 " << "7";
        }
    }

    void decimalFieldRules() {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        TForm1& form = open();
        auto* edit = form.findChild<QLineEdit*>(field);
        pasted ? paste(edit, input) : type(edit, input);
        QCOMPARE(edit->text(), shown);
    }

    void switchesChangeColoursAndCaptionOnly() {
        TForm1& form = open();
        fill(form, {"1F", "31", "200"});
        click(form.ChkHD);
        QCOMPARE(TForm1::colour(form.Edit_HEX), QColor(0, 255, 0));
        QCOMPARE(TForm1::colour(form.Edit_DEC), TForm1::clWindow());
        QCOMPARE(form.ChkHD->text(), "Hex [Dec]");
        click(form.ChkHD);
        QCOMPARE(TForm1::colour(form.Edit_HEX), TForm1::clWindow());
        QCOMPARE(TForm1::colour(form.Edit_DEC), QColor(0, 255, 0));
        click(form.RB2);
        QCOMPARE(form.ButtonCon->text(), "<- Convert");
        click(form.RB1);
        QCOMPARE(form.ButtonCon->text(), "Convert ->");
        QCOMPARE(TForm1::colour(form.Edit_URC), TForm1::clWindow());
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "200"}));
    }

    void missingTableEndsTheProgram_data() {
        QTest::addColumn<bool>("directory");
        QTest::addColumn<bool>("inWorkingFolder");
        QTest::newRow("absent") << false << false;
        QTest::newRow("a directory") << true << false;
        QTest::newRow("only in the working folder") << false << true;
    }

    void missingTableEndsTheProgram() {
        QFETCH(bool, directory);
        QFETCH(bool, inWorkingFolder);
        QTemporaryDir elsewhere;
        if (directory) QVERIFY(QDir(folder_.path()).mkdir("_urc.dat"));
        if (inWorkingFolder) writeFile(elsewhere.filePath("_urc.dat"), fullTableFile());
        QDir::setCurrent(elsewhere.path());
        TForm1& form = open(QByteArray());
        QCOMPARE(host_.messages, QStringList{"Not Found File _urc.dat"});
        QCOMPARE(host_.details.size(), 1);
        QCOMPARE(host_.details[0].section('\n', 0, 0), QDir::toNativeSeparators(folder_.filePath("_urc.dat")));
        QCOMPARE(host_.exitCode, 1);
        QCOMPARE(fieldsOf(form), QStringList({"", "", ""}));  // prepared before the load
        QCOMPARE(form.table().size(), 0U);
        QDir(folder_.path()).rmdir("_urc.dat");
    }

    // A table that fails to read half-way is no table either: the same box,
    // with the system's reason.
    void aReadErrorEndsTheProgram() {
#ifdef Q_OS_WIN
        QSKIP("needs a file that fails part-way through a read (Linux's /proc/self/mem), which wine reads otherwise");
#endif
        if (!QFile::exists("/proc/self/mem")) QSKIP("needs a file that fails part-way through a read (Linux's /proc/self/mem)");
        QVERIFY(QFile::link("/proc/self/mem", folder_.filePath("_urc.dat")));
        open(QByteArray());
        QCOMPARE(host_.messages, QStringList{"Not Found File _urc.dat"});
        QCOMPARE(host_.details, QStringList{folder_.filePath("_urc.dat") + "\nInput/output error"});
        QCOMPARE(host_.exitCode, 1);
        QCOMPARE(form_->table().size(), 0U);
    }

    // The folder's name is as the system keeps it, not text in some code
    // page: bytes that are no UTF-8 where names are bytes, UTF-16 beyond any
    // code page where names are UTF-16 (Windows). It still holds the table.
    void loadsFromAFolderOfAnyName() {
        constexpr bool wide = std::is_same_v<fs::path::value_type, wchar_t>;
        host_.folder = pathOf(folder_.path()) / (wide ? fs::path(u"\u0416\u00e9\u2713dir") : fs::path("bad\xff\xfe" "dir"));
        fs::create_directory(host_.folder);
        std::ofstream(host_.folder / "_urc.dat", std::ios::binary) << fullTableFile().toStdString();
        TForm1& form = open(QByteArray());
        QVERIFY(host_.messages.isEmpty());
        QCOMPARE(form.table().size(), 256U);
        QDir::setCurrent(folder_.path());  // the program made it the current one, which Windows keeps
        // (on Windows the table's watch may still hold the folder: it goes
        // with the test's own folder then)
        std::error_code held;
        fs::remove_all(host_.folder, held);
    }

    void loadsFromTheProgramsFolder() {
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("_urc.dat"), "1>1\r\n");
        QDir::setCurrent(elsewhere.path());
        TForm1& form = open();
        QCOMPARE(form.table().size(), 256U);
        QCOMPARE(QDir::currentPath(), folder_.path());
    }

    void formShowRunsOnce() {
        TForm1& form = open();
        fill(form, {"1F", "31", "200"});
        form.hide();
        form.show();
        form.showMinimized();
        form.showNormal();
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "200"}));
    }

    // mode, then the fields before and after Convert: HEX, DEC, URC.
    void convert_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const auto row = [](const char* mode, const QString& source) {
            return &QTest::addRow("%s '%s'", mode, qPrintable(source));
        };
        // IR to URC, Hex mode
        *row("hex", "1F") << "hex" << QStringList{"1F", "7", "7"} << QStringList{"1F", "31", "200"};
        *row("hex", "0A") << "hex" << QStringList{"0A", "", ""} << QStringList{"0A", "10", "179"};
        *row("hex", "FF") << "hex" << QStringList{"FF", "", ""} << QStringList{"FF", "255", "168"};
        *row("hex", "") << "hex" << QStringList{"", "7", "7"} << QStringList{"", "0", "169"};
        *row("hex", "@@") << "hex" << QStringList{"@@", "7", "7"} << QStringList{"@@", "", ""};
        *row("hex", "::") << "hex" << QStringList{"::", "7", "7"} << QStringList{"::", "", ""};
        *row("hex", "-1") << "hex" << QStringList{"-1", "7", "7"} << QStringList{"-1", "", ""};
        *row("hex", "g5") << "hex" << QStringList{"g5", "7", "7"} << QStringList{"g5", "", ""};
        // IR to URC, Dec mode
        *row("dec", "31") << "dec" << QStringList{"AA", "31", "7"} << QStringList{"1F", "31", "200"};
        *row("dec", "$1F") << "dec" << QStringList{"AA", "$1F", "7"} << QStringList{"1F", "$1F", "200"};
        *row("dec", " 7") << "dec" << QStringList{"", " 7", ""} << QStringList{"7", " 7", "176"};
        *row("dec", "0") << "dec" << QStringList{"", "0", ""} << QStringList{"0", "0", "169"};
        *row("dec", "255") << "dec" << QStringList{"", "255", ""} << QStringList{"FF", "255", "168"};
        *row("dec", "") << "dec" << QStringList{"AA", "", "7"} << QStringList{"", "", ""};
        // URC to IR
        *row("urc", "200") << "urc" << QStringList{"AA", "7", "200"} << QStringList{"1F", "31", "200"};
        *row("urc", "0") << "urc" << QStringList{"", "", "0"} << QStringList{"57", "87", "0"};
        *row("urc", "168") << "urc" << QStringList{"", "", "168"} << QStringList{"FF", "255", "168"};
        *row("urc", "") << "urc" << QStringList{"AA", "7", ""} << QStringList{"", "", ""};
    }

    void convert() { convertOn(fullTableFile()); }

    // A table that pairs only some codes, or pairs codes beyond 0-255.
    void convertWithAPartialTable_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("hex paired") << "hex" << QStringList{"07", "", ""} << QStringList{"07", "7", "5"};
        QTest::newRow("hex unpaired") << "hex" << QStringList{"08", "", "9"} << QStringList{"08", "8", ""};
        QTest::newRow("hex 0 unpaired") << "hex" << QStringList{"0", "", "9"} << QStringList{"0", "0", ""};
        QTest::newRow("hex paired with 300") << "hex" << QStringList{"01", "", ""} << QStringList{"01", "1", "255"};
        QTest::newRow("hex paired with -4") << "hex" << QStringList{"02", "", ""} << QStringList{"02", "2", ""};
        QTest::newRow("dec unpaired") << "dec" << QStringList{"AA", "8", "9"} << QStringList{"8", "8", ""};
        QTest::newRow("urc paired") << "urc" << QStringList{"", "", "5"} << QStringList{"7", "7", "5"};
        QTest::newRow("urc unpaired") << "urc" << QStringList{"AA", "9", "6"} << QStringList{"", "", "6"};
        QTest::newRow("urc 0 unpaired") << "urc" << QStringList{"AA", "9", "0"} << QStringList{"", "", "0"};
    }

    void convertWithAPartialTable() { convertOn("5>7\r\n300>1\r\n-4>2\r\n"); }

    void enterConverts_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("hex") << "hex" << "Edit_HEX" << "1f" << QStringList{"1F", "31", "200"};
        QTest::newRow("dec") << "dec" << "Edit_DEC" << "31" << QStringList{"1F", "31", "200"};
        QTest::newRow("urc") << "urc" << "Edit_URC" << "200" << QStringList{"1F", "31", "200"};
    }

    void enterConverts() {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        TForm1& form = open();
        chooseMode(form, mode);
        auto* edit = form.findChild<QLineEdit*>(field);
        type(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(fieldsOf(form), after);
    }

    // mode, spinner, "up"/"down", by "mouse"/"key", fields before and after.
    void spinners_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList converted{"1F", "31", "200"};
        QTest::newRow("dec IRDec up converts") << "dec" << "UD_IRDec" << "up" << false << QStringList{"", "30", ""} << converted;
        QTest::newRow("dec IRDec down converts") << "dec" << "UD_IRDec" << "down" << false << QStringList{"", "32", ""} << converted;
        QTest::newRow("dec IRDec Up key converts") << "dec" << "UD_IRDec" << "up" << true << QStringList{"", "30", ""} << converted;
        QTest::newRow("dec IRDec from $1E") << "dec" << "UD_IRDec" << "up" << false << QStringList{"", "$1E", ""} << converted;
        QTest::newRow("dec IRDec up from empty") << "dec" << "UD_IRDec" << "up" << false << QStringList{"AA", "", "9"} << QStringList{"1", "1", "170"};
        QTest::newRow("dec IRDec up at 255") << "dec" << "UD_IRDec" << "up" << false << QStringList{"AA", "255", "9"} << QStringList{"AA", "255", "9"};
        QTest::newRow("dec IRDec down at 0") << "dec" << "UD_IRDec" << "down" << true << QStringList{"AA", "0", "9"} << QStringList{"AA", "0", "9"};
        QTest::newRow("hex IRDec steps only") << "hex" << "UD_IRDec" << "up" << false << QStringList{"AA", "30", "9"} << QStringList{"AA", "31", "9"};
        QTest::newRow("urc IRDec steps only") << "urc" << "UD_IRDec" << "down" << true << QStringList{"AA", "30", "9"} << QStringList{"AA", "29", "9"};
        QTest::newRow("urc URC up converts") << "urc" << "UD_URC" << "up" << false << QStringList{"", "", "199"} << converted;
        QTest::newRow("urc URC Down key converts") << "urc" << "UD_URC" << "down" << true << QStringList{"", "", "201"} << converted;
        QTest::newRow("urc URC up at 255") << "urc" << "UD_URC" << "up" << false << QStringList{"AA", "9", "255"} << QStringList{"AA", "9", "255"};
        QTest::newRow("urc URC down at 0") << "urc" << "UD_URC" << "down" << false << QStringList{"AA", "9", "0"} << QStringList{"AA", "9", "0"};
        QTest::newRow("hex URC steps only") << "hex" << "UD_URC" << "up" << false << QStringList{"AA", "9", "199"} << QStringList{"AA", "9", "200"};
        QTest::newRow("dec URC steps only") << "dec" << "UD_URC" << "up" << true << QStringList{"AA", "9", "199"} << QStringList{"AA", "9", "200"};
    }

    void spinners() {
        QFETCH(QString, mode);
        QFETCH(QString, spinner);
        QFETCH(QString, arrow);
        QFETCH(bool, byKey);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        TForm1& form = open();
        chooseMode(form, mode);
        fill(form, before);
        auto* upDown = form.findChild<irurc::TUpDown*>(spinner);
        if (byKey) {
            QLineEdit* field = upDown == form.UD_URC ? form.Edit_URC : form.Edit_DEC;
            field->setFocus();
            QTest::keyClick(field, arrow == "up" ? Qt::Key_Up : Qt::Key_Down);
        } else {
            click(upDown->findChild<QToolButton*>(arrow));
        }
        QCOMPARE(fieldsOf(form), after);
    }

    void keypad_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("hex 1F") << "hex" << QStringList{"", "7", "9"} << "1F" << QStringList{"1F", "7", "9"};
        QTest::newRow("hex cut to two") << "hex" << QStringList{"1F", "", ""} << "3" << QStringList{"1F", "", ""};
        QTest::newRow("hex every letter") << "hex" << QStringList{"", "", ""} << "ABCDEF" << QStringList{"AB", "", ""};
        QTest::newRow("dec 25 then 0") << "dec" << QStringList{"", "25", ""} << "0" << QStringList{"", "250", ""};
        QTest::newRow("dec 25 then 7") << "dec" << QStringList{"", "25", ""} << "7" << QStringList{"", "255", ""};
        QTest::newRow("dec letters ignored") << "dec" << QStringList{"", "", ""} << "1A2F3" << QStringList{"", "123", ""};
        QTest::newRow("urc digits") << "urc" << QStringList{"AA", "7", ""} << "5" << QStringList{"AA", "7", "5"};
        QTest::newRow("urc letters ignored") << "urc" << QStringList{"AA", "7", "1"} << "ABCDEF" << QStringList{"AA", "7", "1"};
        QTest::newRow("urc 999") << "urc" << QStringList{"", "", ""} << "999" << QStringList{"", "", "255"};
    }

    void keypad() {
        QFETCH(QString, mode);
        QFETCH(QStringList, before);
        QFETCH(QString, keys);
        QFETCH(QStringList, after);
        TForm1& form = open();
        chooseMode(form, mode);
        fill(form, before);
        for (const QChar key : keys) click(form.findChild<QPushButton*>(QStringLiteral("Button") + key));
        QCOMPARE(fieldsOf(form), after);
    }

    void clearButtons() {
        TForm1& form = open();
        fill(form, {"1F", "31", "200"});
        click(form.ButtonClearIR);
        QCOMPARE(form.ButtonClearIR->text(), "CLEAR  IR");
        QCOMPARE(fieldsOf(form), QStringList({"", "", "200"}));
        fill(form, {"1F", "31", "200"});
        click(form.ButtonClearURC);
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", ""}));
    }

    // A key clicked with the mouse leaves the caret in the field it went to:
    // Enter converts and typing goes on there.
    void keypadClickKeepsTheCaretInTheField_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("hex") << "hex" << "Edit_HEX" << "1" << "f";
        QTest::newRow("dec") << "dec" << "Edit_DEC" << "3" << "1";
        QTest::newRow("urc") << "urc" << "Edit_URC" << "20" << "0";
    }

    void keypadClickKeepsTheCaretInTheField() {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        TForm1& form = open();
        chooseMode(form, mode);
        form.Edit_HEX->setFocus();
        for (const QChar key : keys) click(form.findChild<QPushButton*>(QStringLiteral("Button") + key));
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "200"}));
        click(form.ButtonCon);
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
    }

    // Enter presses a button reached by Tab, as Space does; the focus stays.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        TForm1& form = open();
        form.Edit_HEX->setFocus();
        while (QApplication::focusWidget() != form.Keypad[1]) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(form.Keypad[1], Qt::Key(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.ButtonCon);
        QTest::keyClick(form.ButtonCon, Qt::Key(key));
        QCOMPARE(fieldsOf(form), QStringList({"1", "1", "170"}));
        QCOMPARE(QApplication::focusWidget(), form.ButtonCon);
    }

    // A code pasted as it is copied from a list or a spreadsheet goes in as
    // the code; lines of codes leave the field as it was (the list takes
    // them); typed a key at a time, the same text meets the field's rule.
    void pasteTakesTheCodeAsCopied_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        for (const QString field : {"Edit_HEX", "Edit_DEC", "Edit_URC"}) {
            const bool hex = field == "Edit_HEX";
            const auto row = [&](const char* name) { return &QTest::addRow("%s %s", qPrintable(field), name); };
            *row("31 LF") << field << true << "" << 0 << "31\n" << "31";
            *row("31 CR LF") << field << true << "" << 0 << "31\r\n" << "31";
            *row("31 CR") << field << true << "" << 0 << "31\r" << "31";
            *row("LF 31") << field << true << "" << 0 << "\n31" << "";
            *row("blank 7") << field << true << "" << 0 << " 7" << " 7";
            *row("two lines") << field << true << "" << 0 << "1\n2" << "";
            *row("into the middle") << field << true << "19" << 1 << "2\r\n3" << "19";
            *row("31 and blank lines") << field << true << "" << 0 << "31\n\n \r\n" << "31";
            *row("31 blank") << field << true << "" << 0 << "31 " << "31";
            *row("31 tab") << field << true << "" << 0 << "31\t" << "31";
            *row("spreadsheet row") << field << true << "" << 0 << "31\t200\t7\r\n" << "31";
            *row("blanks around") << field << true << "" << 0 << " 31  " << (hex ? " 3" : " 31");
            *row("0x1F") << field << true << "" << 0 << "0x1F" << (hex ? "1F" : "0x1F");
            *row("$1F") << field << true << "" << 0 << "$1F" << (hex ? "1F" : "$1F");
            *row("0x1f in a row") << field << true << "" << 0 << "0x1f \t200" << (hex ? "1F" : "0x1f");
            *row("$1 before a digit") << field << true << (hex ? "F" : "5") << 0 << "$1" << (hex ? "1F" : "$15");
            *row("typed 31 blank") << field << false << "" << 0 << "31 " << (hex ? "31" : "");
            *row("typed 0x1F") << field << false << "" << 0 << "0x1F" << (hex ? "0x" : "");
            *row("typed $1") << field << false << "" << 0 << "$1" << (hex ? "$1" : "1");
        }
    }

    void pasteTakesTheCodeAsCopied() {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        TForm1& form = open();
        auto* edit = form.findChild<QLineEdit*>(field);
        edit->setText(before);
        edit->setFocus();
        edit->setCursorPosition(caret);
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keySequence(edit, QKeySequence::Paste);
        } else {
            QTest::keyClicks(edit, input);
        }
        QCOMPARE(edit->text(), shown);
    }

    // Lines pasted into a field are the list window's: the field keeps what
    // it had, the bar says so and its button converts the lines pasted as a
    // list, whatever the clipboard holds by then.
    void linesPastedOfferTheList() {
        TForm1& form = open();
        form.Edit_HEX->setText("7");
        form.Edit_HEX->setFocus();
        QGuiApplication::clipboard()->setText("Function\tIR\r\n1F\r\n20\r\n");
        QTest::keySequence(form.Edit_HEX, QKeySequence::Paste);
        QCOMPARE(fieldsOf(form), QStringList({"7", "", ""}));
        auto* bar = form.findChild<irurc::MessageBar*>();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->text(), "3 lines pasted: a field takes one code; the list converts them all.");
        QVERIFY(!form.listWindow());
        QGuiApplication::clipboard()->setText("something else");
        auto* offer = bar->findChild<QToolButton*>();
        QVERIFY(offer->isVisible());
        QTest::mouseClick(offer, Qt::LeftButton);
        QVERIFY(form.listWindow() && form.listWindow()->isVisible());
        QTRY_COMPARE(form.listWindow()->model()->rowCount(), 2);  // the first line is their heading
        QVERIFY(bar->isHidden());
    }

    // Help, Keys is made from the windows' own commands: those of the table
    // window's controls are there with the control named, the program's
    // Ctrl+O once though two menus hold it, and a command a window gains
    // shows without more ado.
    void keysAreTheWindowsOwn() {
        TForm1& form = open();
        const auto rows = [this] {
            static const QRegularExpression row(QStringLiteral("<tr><td[^>]*><b>([^<]*)</b></td><td>([^<]*)</td></tr>"));
            QStringList found;
            for (auto match = row.globalMatch(host_.texts.constLast()); match.hasNext();) {
                const auto m = match.next();
                found << QTextDocumentFragment::fromHtml(m.captured(1) + "|" + m.captured(2)).toPlainText();
            }
            return found;
        };
        QTest::keyClick(&form, Qt::Key_F1);
        const QStringList keys = rows();
        for (const char* row : {"Ctrl+G|Go to code\u2026", "F2|Edit cell, in Code table", "Del|Clear cells, in Code table",
                                "Del|Remove the lines that decide nothing, in Findings",
                                "Esc|Back to the grid, in Go to IR code (hex)", "Esc or Ctrl+W|Close",
                                "Alt+U|Rows and columns by URC code", "Ctrl+O|Open table\u2026", "F1|Keys"}) {
            QVERIFY2(keys.contains(row), row);
        }
        QCOMPARE(keys.filter("Open table").size(), 1);
        auto* gained = new QAction("Save list as\u2026", form.listWindow());
        gained->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        form.listWindow()->addAction(gained);
        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(rows().contains("Ctrl+S|Save list as\u2026"));
    }

    // Text against what it is drawn on, for every control, in a light and a
    // dark palette and in both IR modes; black on the lime field.
    void textContrast_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("mode");
        for (const bool dark : {false, true}) {
            for (const QString mode : {"hex", "dec"}) {
                QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(mode)) << dark << mode;
            }
        }
    }

    void textContrast() {
        QFETCH(bool, dark);
        QFETCH(QString, mode);
        if (dark) QApplication::setPalette(darkPalette());
        TForm1& form = open();
        chooseMode(form, mode);
        const QList<QWidget*> controls = form.findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            const bool hasText = qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control) ||
                                 qobject_cast<QAbstractButton*>(control);
            if (!hasText || qobject_cast<QToolButton*>(control)) continue;  // the arrows have none
            const QPalette p = control->palette();
            const QColor text = p.color(control->foregroundRole());
            const QColor ground = p.color(control->backgroundRole());
            QVERIFY2(contrast(text, ground) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(control->objectName(), text.name(),
                                                                          ground.name()).arg(contrast(text, ground))));
            if (TForm1::colour(control) == TForm1::clLime()) QCOMPARE(text, QColor(Qt::black));
            ++checked;
        }
        // fields, labels, switches, buttons, the table's name, the message bar's icon and text
        QCOMPARE(checked, 3 + 3 + 3 + 1 + 16 + 2 + 1 + 2);
    }

    // The grey "no pair" against the field it is shown in, white (or the
    // scheme's field colour) and lime alike, as it is drawn: a placeholder
    // colour with transparency is blended into the field's first. A scheme
    // changed while the window is open counts as well.
    void noPairIsReadable_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("mode");
        for (const QString scheme : {"light", "dark", "light then dark", "dark then light"}) {
            for (const QString mode : {"hex", "dec"}) {
                QTest::addRow("%s %s", qPrintable(scheme), qPrintable(mode)) << scheme << mode;
            }
        }
    }

    void noPairIsReadable() {
        QFETCH(QString, scheme);
        QFETCH(QString, mode);
        const QPalette light = QApplication::style()->standardPalette();
        QApplication::setPalette(scheme.startsWith("dark") ? darkPalette() : light);
        TForm1& form = open("5>7\r\n");
        chooseMode(form, mode);
        if (scheme.contains(" then ")) {
            QApplication::setPalette(scheme.endsWith("dark") ? darkPalette() : light);
            QCoreApplication::processEvents();  // as a desktop's new scheme arrives
        }
        click(form.RB2);
        type(form.Edit_URC, "6");
        QTest::keyClick(form.Edit_URC, Qt::Key_Return);
        QCOMPARE(form.Edit_HEX->placeholderText(), "no pair");
        for (QLineEdit* field : {form.Edit_HEX, form.Edit_DEC, form.Edit_URC}) {
            const QPalette p = field->palette();
            const QColor ground = p.color(QPalette::Base);
            QCOMPARE(ground, field == (mode == "hex" ? form.Edit_DEC : form.Edit_HEX) ? TForm1::clLime()
                                                                                      : TForm1::clWindow());
            QColor grey = p.color(QPalette::PlaceholderText);
            const double opaque = grey.alphaF();
            grey = QColor::fromRgbF(ground.redF() + (grey.redF() - ground.redF()) * opaque,
                                    ground.greenF() + (grey.greenF() - ground.greenF()) * opaque,
                                    ground.blueF() + (grey.blueF() - ground.blueF()) * opaque);
            QVERIFY2(contrast(grey, ground) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(field->objectName(), grey.name(),
                                                                          ground.name()).arg(contrast(grey, ground))));
        }
    }

    // The radio and check indicators keep an outline that stands out from
    // the field colour they are drawn on (3:1, as WCAG asks of controls).
    void switchIndicatorsStayVisible_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void switchIndicatorsStayVisible() {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(darkPalette());
        TForm1& form = open();
        for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{form.RB1, form.RB2, form.ChkHD}) {
            QStyleOptionButton option;
            option.initFrom(control);
            const bool radio = qobject_cast<QRadioButton*>(control);
            const QRect indicator = control->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, control);
            const QImage image = control->grab().toImage();
            const QColor ground = TForm1::colour(control);
            double best = 1;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
                for (int x = indicator.left(); x <= indicator.right(); ++x) {
                    best = std::max(best, contrast(image.pixelColor(x * image.width() / control->width(),
                                                                    y * image.height() / control->height()),
                                                   ground));
                }
            }
            QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1: %2:1").arg(control->objectName()).arg(best)));
        }
    }

    // The form as it was designed, below the menu bar: each control at its
    // place within its box.
    void controlsKeepTheirPlaces_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << QRect(8, 16, 104, 13);
        QTest::newRow("Label2") << QRect(8, 112, 104, 13);
        QTest::newRow("Label3") << QRect(304, 16, 89, 13);
        QTest::newRow("Edit_HEX") << QRect(8, 32, 88, 21);
        QTest::newRow("Edit_DEC") << QRect(8, 88, 75, 21);
        QTest::newRow("Edit_URC") << QRect(304, 32, 75, 21);
        QTest::newRow("RB1") << QRect(120, 136, 75, 17);
        QTest::newRow("RB2") << QRect(208, 136, 75, 17);
        QTest::newRow("ButtonCon") << QRect(120, 16, 165, 97);
        QTest::newRow("GroupBox2") << QRect(8, 152, 385, 233);
        QTest::newRow("ChkHD") << QRect(8, 64, 88, 17);
        QTest::newRow("UD_IRDec") << QRect(83, 88, 15, 21);
        QTest::newRow("UD_URC") << QRect(379, 32, 15, 21);
        QTest::newRow("Button0") << QRect(24, 32, 75, 25);
        QTest::newRow("Button7") << QRect(288, 72, 75, 25);
        QTest::newRow("ButtonF") << QRect(288, 152, 75, 25);
        QTest::newRow("ButtonClearIR") << QRect(24, 192, 75, 25);
        QTest::newRow("ButtonClearURC") << QRect(288, 192, 75, 25);
    }

    void controlsKeepTheirPlaces() {
        QFETCH(QRect, geometry);
        TForm1& form = open();
        QCOMPARE(form.findChild<QWidget*>(QTest::currentDataTag())->geometry(), geometry);
    }

    // The menu bar across the top, the form's 401 x 393 right below it, the
    // table's name below the form, and the window just large enough.
    void menuBarAboveTableNameBelow() {
        TForm1& form = open();
        const int menu = form.MainMenu1->height();
        QVERIFY(menu >= form.MainMenu1->fontMetrics().height());
        QCOMPARE(form.MainMenu1->geometry(), QRect(0, 0, 401, menu));
        QCOMPARE(form.GroupBox1->geometry(), QRect(0, menu, 401, 393));
        const int name = form.LabelTable->height();
        QVERIFY(name >= form.LabelTable->sizeHint().height());
        QCOMPARE(form.LabelTable->geometry(), QRect(0, menu + 393, 401, name));
        QCOMPARE(form.size(), QSize(401, menu + 393 + name));
        QVERIFY(form.LabelTable->isVisible());
    }

    // The menu bar's commands, by their keys and chosen from the menu.
    void menuBarCommands_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QKeySequence>("keys");  // pressed in the converter, when no menu is named
        QTest::addColumn<bool>("edited");        // with unsaved edits, which are kept (Cancel)
        QTest::addColumn<QString>("does");
        const auto row = [](const char* name, const char* menu, const char* entry, QKeySequence keys,
                            bool edited, const char* does) {
            QTest::newRow(name) << QString(menu) << QString(entry) << keys << edited << QString(does);
        };
        row("Ctrl+T", "", "", QKeySequence(Qt::CTRL | Qt::Key_T), false, "table window");
        row("Table, Show table", "Table", "Show table", {}, false, "table window");
        row("Ctrl+O", "", "", QKeySequence(Qt::CTRL | Qt::Key_O), false, "remote.dat");
        row("Table, Open table...", "Table", "Open table\u2026", {}, false, "remote.dat");
        row("Ctrl+Shift+V", "", "", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), false, "list window");
        row("Table, Convert a list", "Table", "Convert a list", {}, false, "list window");
        row("Ctrl+Q", "", "", QKeySequence(Qt::CTRL | Qt::Key_Q), false, "closed");
        row("Table, Quit", "Table", "Quit", {}, false, "closed");
        row("Ctrl+Q with edits", "", "", QKeySequence(Qt::CTRL | Qt::Key_Q), true, "asked");
        row("F1", "", "", QKeySequence(Qt::Key_F1), false, "Keys");
        row("Help, Keys", "Help", "Keys", {}, false, "Keys");
        row("Help, About irurc", "Help", "About irurc", {}, false, "About irurc");
    }

    void menuBarCommands() {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, edited);
        QFETCH(QString, does);
        TForm1& form = open();
        writeFile(folder_.filePath("remote.dat"), "7>31\r\n");
        host_.chosen = pathOf(folder_.filePath("remote.dat"));
        QGuiApplication::clipboard()->setText("1F\n");
        if (edited) QVERIFY(session_->edit({{irurc::Side::URC, 5, 7}}, "Pair"));
        if (menu.isEmpty()) {
            QTest::keySequence(&form, keys);
        } else {
            chooseFromMenu(form, menu, entry);
        }
        if (does == "table window") {
            QVERIFY(form.tableWindow() && form.tableWindow()->isVisible());
        } else if (does == "list window") {
            QVERIFY(form.listWindow() && form.listWindow()->isVisible());
        } else if (does == "remote.dat") {
            QTRY_VERIFY(form.LabelTable->text().startsWith("Table: remote.dat \u2014 "));
            QCOMPARE(urcFor1F(form), "7");
        } else if (does == "closed") {
            QVERIFY(!form.isVisible());
        } else if (does == "asked") {
            QVERIFY(form.isVisible());
            QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
        } else {
            QCOMPARE(host_.titles, QStringList{does});
        }
        if (does == "Keys") {
            const QString& text = host_.texts.value(0);
            for (const char* said : {"The converter", "The table window", "The list window", "Ctrl+T", "Ctrl+O",
                                     "Ctrl+Shift+V", "Ctrl+Q", "F2", "Ctrl+Shift+S", "Alt+H", "Ctrl+W"}) {
                QVERIFY2(text.contains(said), said);
            }
        }
        if (does == "About irurc") {
            QVERIFY(host_.texts.value(0).contains("irurc " IRURC_VERSION));
            QVERIFY(host_.texts.value(0).contains("MIT License"));
        }
    }

    // The Keys box names Undo and Redo as what they are, not by the step
    // they would take now.
    void theKeysNameUndoAndRedoPlainly() {
        TForm1& form = open();
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(session_->edit({{irurc::Side::IR, 31, 7}}, "Pair IR 1F with URC 7"));
        QVERIFY(session_->edit({{irurc::Side::IR, 31, 8}}, "Pair IR 1F with URC 8"));
        session_->undo();
        QTest::keyClick(&form, Qt::Key_F1);
        const QString text = QTextDocumentFragment::fromHtml(host_.texts.value(0)).toPlainText();
        QVERIFY2(text.contains("Undo") && text.contains("Redo"), qPrintable(text));
        QVERIFY2(!text.contains("Pair IR 1F"), qPrintable(text));
    }

    // Every control a screen reader can reach has a name, in all three
    // windows, hidden ones among them (a bar's button before it offers
    // anything).
    void noControlIsUnnamed() {
        TForm1& form = open();
        QGuiApplication::clipboard()->setText("Power\t1F\nMute\t0x4O\n");
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(form.tableWindow() && form.listWindow());
        QStringList unnamed;
        const std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* at,
                                                                                   const QString& path) {
            if (!at) return;
            const QAccessible::Role role = at->role();
            const bool control = role == QAccessible::PushButton || role == QAccessible::CheckBox ||
                                 role == QAccessible::RadioButton || role == QAccessible::EditableText ||
                                 role == QAccessible::Table || role == QAccessible::Tree ||
                                 role == QAccessible::List || role == QAccessible::ButtonMenu ||
                                 role == QAccessible::ComboBox || role == QAccessible::SpinBox ||
                                 role == QAccessible::StaticText || role == QAccessible::Graphic ||
                                 role == QAccessible::AlertMessage || role == QAccessible::Window;
            const QString name = at->text(QAccessible::Name);
            if (control && name.trimmed().isEmpty()) {
                unnamed << path + "/" + QString::number(role) + ":" +
                               (at->object() ? at->object()->objectName() + "(" + at->object()->metaObject()->className() + ")" : QString());
            }
            // the cells of grids and lists are named by their text
            if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List) return;
            for (int i = 0; i < at->childCount(); ++i) walk(at->child(i), path + "/" + QString::number(i));
        };
        for (QWidget* window : std::initializer_list<QWidget*>{&form, form.tableWindow(), form.listWindow()}) {
            walk(QAccessible::queryAccessibleInterface(window), window->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    }

    // The table's line under the form says what its findings come to, and
    // a click on it shows them: the table window opens at the first one,
    // its cells selected.
    void tableLineSaysTheFindings_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QByteArray gapAndDuplicate = "209>0\r\n";  // then the same again: line 1 decides nothing
        for (int ir = 0; ir < 256; ++ir) {
            if (ir != 26) gapAndDuplicate += QByteArray::number((ir + 209) % 256) + ">" + QByteArray::number(ir) + "\r\n";
        }
        QTest::newRow("none") << fullTableFile() << "Table: _urc.dat" << "";
        QTest::newRow("a gap and a duplicate") << gapAndDuplicate << "Table: _urc.dat \u2014 1 gap, 1 duplicate"
                                               << "IR code 00 (0) is on lines 1, 2";
        QTest::newRow("a pair three times, two lines skipped")
            << QByteArray("200>31\r\n1>1\r\njunk\r\n200>31\r\n200>31\r\nmore junk\r\n")
            << "Table: _urc.dat \u2014 254 gaps, 1 duplicate, 2 other findings" << "skipped, no '>'";
        QTest::newRow("gaps") << QByteArray("1>1\r\n2>2\r\n") << "Table: _urc.dat \u2014 254 gaps"
                              << "IR codes without a pair";
    }
    void tableLineSaysTheFindings() {
        QFETCH(QByteArray, table);
        QFETCH(QString, line);
        QFETCH(QString, first);
        irurc::UseLanguage("en");  // English's plural forms
        TForm1& form = open(table);
        QCOMPARE(form.LabelTable->text(), line);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.LabelTable)->text(QAccessible::Name), line);
        QTest::mouseClick(form.LabelTable, Qt::LeftButton);
        irurc::TableWindow* window = form.tableWindow();
        QVERIFY(window && window->isVisible());
        QTreeView* findings = partsOf(*window).Findings;
        if (first.isEmpty()) {
            QCOMPARE(window->focusWidget(), partsOf(*window).Grid);
            return;
        }
        QCOMPARE(window->focusWidget(), findings);
        QVERIFY2(findings->currentIndex().siblingAtColumn(1).data().toString().startsWith(first),
                 qPrintable(findings->currentIndex().siblingAtColumn(1).data().toString()));
        QVERIFY(!partsOf(*window).Grid->selectionModel()->selectedIndexes().isEmpty());
    }

    // The table in use is named under the form, whatever brought it: the
    // start, a new table, one saved as a file, Open table. A long name is
    // cut in the middle to the form's width and said whole.
    void tableNameFollowsTheTable() {
        TForm1& form = open();
        const auto named = [&form] {
            return QStringList{form.LabelTable->text(), form.LabelTable->toolTip(),
                               QAccessible::queryAccessibleInterface(form.LabelTable)->text(QAccessible::Description)};
        };
        QCOMPARE(named(), QStringList({"Table: _urc.dat", shownPath("_urc.dat"), shownPath("_urc.dat")}));

        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        irurc::TableWindow& window = *form.tableWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(form.LabelTable->text(), "New table");
        host_.savedAs = pathOf(folder_.filePath("mine.dat"));
        QSignalSpy saveEnded(session_.get(), &irurc::TableSession::saveEnded);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(saveEnded.wait(20000));
        QCOMPARE(named(), QStringList({"Table: mine.dat", shownPath("mine.dat"), shownPath("mine.dat")}));

        const QString longName = QString(150, 'n') + ".dat";
        writeFile(folder_.filePath(longName), fullTableFile());
        host_.chosen = pathOf(folder_.filePath(longName));
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(form.LabelTable->toolTip(), shownPath(longName));
        QVERIFY(form.LabelTable->text().startsWith("Table: nnn"));
        QVERIFY(form.LabelTable->text().endsWith("nnn.dat"));
        QVERIFY(form.LabelTable->fontMetrics().horizontalAdvance(form.LabelTable->text()) <=
                form.LabelTable->contentsRect().width());
        QCOMPARE(QAccessible::queryAccessibleInterface(form.LabelTable)->text(QAccessible::Name), "Table: " + longName);
        QCOMPARE(form.width(), 401);
    }

    // Each field is named by its label and says what Convert does with it;
    // the spinner arrows are named after their field.
    void screenReadersHearNamesAndRoles() {
        TForm1& form = open();
        const auto said = [](QObject* o, QAccessible::Text what) {
            return QAccessible::queryAccessibleInterface(o)->text(what);
        };
        QCOMPARE(said(form.Edit_HEX, QAccessible::Name), "IR / Hex");
        QCOMPARE(said(form.Edit_DEC, QAccessible::Name), "IR / Dec");
        QCOMPARE(said(form.Edit_URC, QAccessible::Name), "URC / Dec");
        QCOMPARE(said(form.Edit_HEX, QAccessible::Description), "HEX Code from Firmware. Convert reads this field.");
        QCOMPARE(said(form.Edit_DEC, QAccessible::Description), "DEC Code from Firmware. Convert fills this field.");
        QCOMPARE(said(form.Edit_URC, QAccessible::Description),
                 "DEC Code For Universal Remote Control. Convert fills this field.");
        click(form.ChkHD);
        QVERIFY(said(form.Edit_HEX, QAccessible::Description).endsWith("Convert fills this field."));
        QVERIFY(said(form.Edit_DEC, QAccessible::Description).endsWith("Convert reads this field."));
        click(form.RB2);
        QVERIFY(said(form.Edit_URC, QAccessible::Description).endsWith("Convert reads this field."));
        QVERIFY(said(form.Edit_DEC, QAccessible::Description).endsWith("Convert fills this field."));
        QCOMPARE(said(form.UD_IRDec->findChild<QToolButton*>("up"), QAccessible::Name), "IR / Dec up");
        QCOMPARE(said(form.UD_IRDec->findChild<QToolButton*>("down"), QAccessible::Name), "IR / Dec down");
        QCOMPARE(said(form.UD_URC->findChild<QToolButton*>("up"), QAccessible::Name), "URC / Dec up");
        QCOMPARE(said(form.UD_URC->findChild<QToolButton*>("down"), QAccessible::Name), "URC / Dec down");
    }

    // A valid code without a pair says so where its partner would stand,
    // until the next change of any field.
    void noPairIsShown_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("placeholders");
        QTest::newRow("hex") << "hex" << "08" << QStringList{"", "", "no pair"};
        QTest::newRow("dec") << "dec" << "8" << QStringList{"", "", "no pair"};
        QTest::newRow("urc") << "urc" << "6" << QStringList{"no pair", "no pair", ""};
        QTest::newRow("hex not a code") << "hex" << "g" << QStringList{"", "", ""};
        QTest::newRow("hex paired") << "hex" << "7" << QStringList{"", "", ""};
    }

    void noPairIsShown() {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(QStringList, placeholders);
        TForm1& form = open("5>7\r\n");
        chooseMode(form, mode);
        QLineEdit* source = mode == "hex" ? form.Edit_HEX : mode == "dec" ? form.Edit_DEC : form.Edit_URC;
        type(source, code);
        QTest::keyClick(source, Qt::Key_Return);
        const auto shown = [&] {
            return QStringList{form.Edit_HEX->placeholderText(), form.Edit_DEC->placeholderText(),
                               form.Edit_URC->placeholderText()};
        };
        QCOMPARE(shown(), placeholders);
        // and a screen reader hears it, until it goes
        const auto heard = [&] {
            QStringList said;
            for (QLineEdit* field : {form.Edit_HEX, form.Edit_DEC, form.Edit_URC}) {
                const QString description = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
                said << (description.startsWith("no pair. ") ? "no pair" : "");
            }
            return said;
        };
        QCOMPARE(heard(), placeholders);
        QTest::keyClick(source, Qt::Key_Backspace);
        QCOMPARE(shown(), QStringList({"", "", ""}));
        QCOMPARE(heard(), QStringList({"", "", ""}));
    }

    // A table of one's own, named on the command line relative to the
    // folder the program was started in, or absolute.
    void aTableOfOnesOwn_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("relative") << QStringList{"irurc", "mine/remote.dat"};
        QTest::newRow("dot relative") << QStringList{"irurc", "./mine/remote.dat"};
        QTest::newRow("--file") << QStringList{"irurc", "--file", "mine/remote.dat"};
        QTest::newRow("--file=") << QStringList{"irurc", "--file=mine/remote.dat"};
        QTest::newRow("absolute") << QStringList{"irurc", "ABSOLUTE"};
    }

    void aTableOfOnesOwn() {
        QFETCH(QStringList, arguments);
        QTemporaryDir started;
        QVERIFY(QDir(started.path()).mkdir("mine"));
        writeFile(started.filePath("mine/remote.dat"), "7>31\r\n");
        arguments.replaceInStrings("ABSOLUTE", started.filePath("mine/remote.dat"));
        QDir::setCurrent(started.path());
        const irurc::CommandLine commandLine(argumentsOf(arguments));
        QCOMPARE(commandLine.error(), QString());
        QCOMPARE(commandLine.startTable(), pathOf(started.filePath("mine/remote.dat")).lexically_normal());

        TForm1& form = open(fullTableFile(), commandLine.startTable());  // not the one beside the program
        QVERIFY(host_.messages.isEmpty());
        QCOMPARE(QDir::currentPath(), folder_.path());
        type(form.Edit_HEX, "1f");
        QTest::keyClick(form.Edit_HEX, Qt::Key_Return);
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "7"}));
    }

    // The table's name as the system takes it: bytes that are no UTF-8
    // (Linux) or letters beyond any code page (Windows), and `..` after a
    // link, which leads where the system leads (the folder above the link's
    // target), not where the text would. The file is followed from there.
    void aTableNamedAsTheSystemTakesIt_data() {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("link");
#ifdef _WIN32
        const QByteArray zhe = "\xd0\x96\xc3\xa9.dat";  // Cyrillic Zhe, e acute
        QTest::newRow("beyond the code page") << zhe << zhe << false;
#else
        QTest::newRow("no UTF-8") << QByteArray("bad\xff.dat") << QByteArray("bad\xff.dat") << false;
        QTest::newRow("--file=, no UTF-8") << QByteArray("--file=bad\xff.dat") << QByteArray("bad\xff.dat") << false;
        QTest::newRow("a link, then ..") << QByteArray("sl/../x.dat") << QByteArray("sl/../x.dat") << true;
#endif
    }

    void aTableNamedAsTheSystemTakesIt() {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, name);
        QFETCH(bool, link);
        QTemporaryDir started;
        const fs::path at = pathOf(started.path());
        struct RemovedAfter {  // a name Qt cannot spell, QTemporaryDir cannot remove
            fs::path folder;
            ~RemovedAfter() {
                std::error_code ignored;
                fs::remove_all(folder, ignored);
            }
        } removedAfter{at};
        const fs::path named = at / irurc::sys::PathOf(name.toStdString());
        if (link) {
            fs::create_directories(at / "real" / "sub");
            fs::create_directory_symlink("real/sub", at / "sl");
            std::ofstream(at / "real" / "x.dat", std::ios::binary) << "7>31\r\n";
            std::ofstream(at / "x.dat", std::ios::binary) << "8>31\r\n";  // where the text alone leads
        } else {
            std::ofstream(named, std::ios::binary) << "7>31\r\n";
        }
        QDir::setCurrent(started.path());
        const irurc::CommandLine commandLine({argument.toStdString()});
        QCOMPARE(commandLine.error(), QString());
        QVERIFY(commandLine.startTable() == named);

        TForm1& form = open(fullTableFile(), commandLine.startTable());
        QVERIFY(host_.messages.isEmpty());
        const auto urcOf31 = [&form] {
            form.Edit_HEX->setText("1F");
            form.ButtonConClick();
            return form.Edit_URC->text();
        };
        QCOMPARE(urcOf31(), "7");
        std::ofstream(commandLine.startTable(), std::ios::binary) << "9>31\r\n";
        QTRY_COMPARE(urcOf31(), "9");
    }

    void aMissingTableOfOnesOwnEndsTheProgram() {
        QTemporaryDir started;
        QDir::setCurrent(started.path());
        const irurc::CommandLine commandLine(std::vector<std::string>{"remote.dat"});
        open(fullTableFile(), commandLine.startTable());
        QCOMPARE(host_.messages, QStringList{"Not Found File remote.dat"});
        QCOMPARE(host_.details, QStringList{QDir::toNativeSeparators(started.filePath("remote.dat")) + "\nNo such file or directory"});
        QCOMPARE(host_.exitCode, 1);
    }

    void aCommandLineThatDoesNotRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("two tables") << QStringList{"irurc", "a.dat", "b.dat"};
        QTest::newRow("--file and a table") << QStringList{"irurc", "--file", "a.dat", "b.dat"};
        QTest::newRow("empty name") << QStringList{"irurc", ""};
        QTest::newRow("unknown option") << QStringList{"irurc", "--bogus"};
        QTest::newRow("--file without a name") << QStringList{"irurc", "--file"};
    }

    void aCommandLineThatDoesNotRead() {
        QFETCH(QStringList, arguments);
        QVERIFY(!irurc::CommandLine(argumentsOf(arguments)).error().isEmpty());
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
