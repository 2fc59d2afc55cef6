// A pasted list converted: Ctrl+Shift+V in the converter, the list window
// against the same table of texts as irurc-cli, copy, the table changing,
// closing by keyboard. Real widgets, real keys.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

#include "code_texts.hpp"
#include "window/list/list_window.hpp"
#include "window_support.hpp"

using irurc::ListWindow;
using irurc::TForm1;

class ListWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    std::unique_ptr<TForm1> form_;

    TForm1& open(const QByteArray& table) {
        writeFile(folder_.filePath("_urc.dat"), table);
        host_.folder = pathOf(folder_.path());
        form_ = std::make_unique<TForm1>(host_);
        form_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form_.get());
        return *form_;
    }

    // `lines` on the clipboard, pasted as a list by Ctrl+Shift+V in the
    // field the converter converts from.
    ListWindow& convertList(const QString& lines) {
        QGuiApplication::clipboard()->setText(lines);
        TForm1& form = *form_;
        QLineEdit* source = !form.RB1->isChecked() ? form.Edit_URC : form.ChkHD->isChecked() ? form.Edit_HEX : form.Edit_DEC;
        source->setFocus();
        QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ListWindow* window = form.listWindow();
        [[maybe_unused]] const bool shown = window && QTest::qWaitForWindowExposed(window);
        return *window;
    }

    // "hex", "dec" (both IR to URC) or "urc" (URC to IR).
    void chooseMode(const QString& mode) {
        form_->RB2->setChecked(mode == "urc");
        form_->RB1->setChecked(mode != "urc");
        form_->ChkHD->setChecked(mode != "dec");
    }

    // Each row as "text|IR hex|IR dec|URC|reason".
    static QStringList rowsOf(const ListWindow& window) {
        QStringList rows;
        for (int row = 0; row < window.List->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < ListWindow::Columns; ++column) cells << window.List->item(row, column)->text();
            rows << cells.join('|');
        }
        return rows;
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        host_ = RecordingHost{};
    }

    void cleanup() { form_.reset(); }

    // Every text of the table irurc-cli is tested with, pasted as one list
    // a mode: each line converts as irurc-cli converts it, or says why not.
    void convertsAsIrurcCli_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("IR hex") << "hex";
        QTest::newRow("IR dec") << "dec";
        QTest::newRow("URC") << "urc";
    }

    void convertsAsIrurcCli() {
        QFETCH(QString, mode);
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode(mode);
        QStringList lines, expected;
        for (const CodeText& c : CodeTexts()) {
            if (c.fromIr != (mode != "urc") || (c.fromIr && c.hex != (mode == "hex"))) continue;
            const QString text = QString::fromStdString(c.text);
            lines << text;
            const QString line = QString::fromStdString(c.line);
            expected << text + '|' + (line.isEmpty() ? "||" : QString(line).replace('\t', '|')) + '|' +
                            QString::fromStdString(c.why);
        }
        QVERIFY(lines.size() >= 7);
        const ListWindow& window = convertList(lines.join("\r\n") + "\r\n");
        QCOMPARE(rowsOf(window), expected);
        QCOMPARE(window.windowTitle(), QString("List \u2013 _urc.dat"));
        QVERIFY(window.isActiveWindow());
    }

    // Lines as they come from a spreadsheet or a code list: each pasted as
    // a field takes a paste, shown as it came; a line of nothing says why.
    void linesArePastedAsAFieldTakesThem_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("hex spreadsheet rows") << "hex" << "0x1F\t200\r\n$0a \r\n7\t\r\n"
                                              << QStringList{"0x1F\t200|1F|31|200|", "$0a |A|10|21|", "7\t|7|7|5|"};
        QTest::newRow("dec CR only, empty line") << "dec" << "31\r\r 7  \r"
                                                 << QStringList{"31|1F|31|200|", "||||is not a number", " 7  |7|7|5|"};
        QTest::newRow("urc LF, no last line end") << "urc" << "200\n5"
                                                  << QStringList{"200|1F|31|200|", "5|7|7|5|"};
        QTest::newRow("nothing") << "hex" << "" << QStringList();
        QTest::newRow("one line end") << "hex" << "\r\n" << QStringList{"||||is not a hex code (one or two hex digits)"};
        QTest::newRow("hex not Latin-1") << "hex" << "1\u0416" << QStringList{"1\u0416||||is not a hex code (one or two hex digits)"};
    }

    void linesArePastedAsAFieldTakesThem() {
        QFETCH(QString, mode);
        QFETCH(QString, pasted);
        QFETCH(QStringList, rows);
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode(mode);
        QCOMPARE(rowsOf(convertList(pasted)), rows);
    }

    // Ctrl+A, Ctrl+C: the whole list, tab-separated, with a header row.
    void copiesTheListForASpreadsheet() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\r\nzz\t3\r\n");
        QTest::keyClick(window.List, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.List, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "Text\tIR / Hex\tIR / Dec\tURC / Dec\tReason\n"
                 "1F\t1F\t31\t200\t\n"
                 "zz 3\t\t\t\tis not a hex code (one or two hex digits)\n");
    }

    // Another table (Open table) converts the list again, by its rules.
    void convertsAgainWhenTheTableChanges() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\n8\n");
        QCOMPARE(rowsOf(window), QStringList({"1F|1F|31|200|", "8||||has no pair"}));
        QTemporaryDir other;
        writeFile(other.filePath("remote.dat"), fullTable());
        host_.chosen = pathOf(other.filePath("remote.dat"));
        QTest::keyClick(window.List, Qt::Key_O, Qt::ControlModifier);  // read away from the window
        QTRY_COMPARE(rowsOf(window), QStringList({"1F|1F|31|200|", "8|8|8|177|"}));
        QCOMPARE(window.windowTitle(), QString("List \u2013 remote.dat"));
    }

    // The switches as they stand when the list is pasted decide; the
    // menu entry does what the shortcut does.
    void convertsByTheSwitchesAndFromTheMenu() {
        open(fullTable());
        QStringList menu;
        QAction* convertAList = nullptr;
        for (QAction* action : form_->actions()) {
            menu << action->text() + " " + action->shortcut().toString();
            if (action->text() == "Convert a list") convertAList = action;
        }
        QVERIFY(menu.contains("Convert a list Ctrl+Shift+V"));
        QCOMPARE(form_->contextMenuPolicy(), Qt::ActionsContextMenu);
        chooseMode("urc");
        QGuiApplication::clipboard()->setText("200\n");
        convertAList->trigger();
        QCOMPARE(rowsOf(*form_->listWindow()), QStringList{"200|1F|31|200|"});
        chooseMode("dec");
        QCOMPARE(rowsOf(convertList("200\n")), QStringList{"200|C8|200|113|"});
    }

    void closesByKeyboardAndSaysWhatItIs_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    void closesByKeyboardAndSaysWhatItIs() {
        QFETCH(QKeySequence, keys);
        open(fullTable());
        ListWindow& window = convertList("1F\n");
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
                 "List of codes converted by the table _urc.dat");
        QTest::keySequence(window.List, keys);
        QVERIFY(!window.isVisible());
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(ListWindowTest)
#include "test_list_window.moc"
