// A pasted list converted: Ctrl+Shift+V in the converter, codes as people
// write them in a list and blocks of named codes, the list's own direction,
// the codes' column chosen, a long list, copy and CSV, a row to its cell in
// the table, the table changing, closing by keyboard. Real widgets, real keys.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>

#include <memory>

#include "code_texts.hpp"
#include "gate.hpp"
#include "codes/list_input.hpp"
#include "named_rows.hpp"
#include "row_cases.hpp"
#include "window/list/list_spreadsheet.hpp"
#include "window/list/list_window.hpp"
#if IRURC_XLSX_TESTED
#include "zip_entry.hpp"
#endif
#include "window_support.hpp"

using irurc::ListWindow;
using irurc::TForm1;

class ListWindowTest : public QObject, private ConverterAtHand {
    Q_OBJECT

private:
    TForm1& open(const QByteArray& table) {
        startConverter(table);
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
        WAITED(window && QTest::qWaitForWindowExposed(window));
        return *window;
    }

    // "hex", "dec" (both IR to URC) or "urc" (URC to IR).
    void chooseMode(const QString& mode) {
        form_->RB2->setChecked(mode == "urc");
        form_->RB1->setChecked(mode != "urc");
        form_->ChkHD->setChecked(mode != "dec");
    }


    // Each row as "names|IR hex|IR dec|URC|reason", as the list shows it,
    // once every line is read.
    static QStringList rowsOf(const ListWindow& window) {
        WAITED(QTest::qWaitFor([&] { return !window.model()->reading(); }));
        QStringList rows;
        const QAbstractItemModel& model = *window.List->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) cells << model.index(row, column).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

    static QStringList headingOf(const ListWindow& window) {
        QStringList heading;
        const QAbstractItemModel& model = *window.List->model();
        for (int column = 0; column < model.columnCount(); ++column) {
            heading << model.headerData(column, Qt::Horizontal).toString();
        }
        return heading;
    }

    static void copyAll(ListWindow& window) {
        WAITED(QTest::qWaitFor([&] { return !window.model()->reading(); }));
        QTest::keyClick(window.List, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.List, Qt::Key_C, Qt::ControlModifier);
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        host_ = RecordingHost{};
    }

    void cleanup() {
        form_.reset();
        QApplication::setPalette(QPalette());
    }

    // Codes as people write them in a list, in each direction: blanks and
    // quotes around, hex marked or bare, blank lines (no row), a heading, a
    // block of named codes; a code that reads as none shows as written.
    void readsCodesAsPeopleWriteThem_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("rows");
        const QString notHex = "is not a hex code (one or two hex digits)";
        QTest::newRow("hex 1F 0x1F $1F x1F 1Fh 0X1f \"1F\"")
            << "hex" << "1F\n0x1F\n$1F\nx1F\n1Fh\n0X1f\n \"1F\" \n"
            << QStringList{"1F|31|200|", "1F|31|200|", "1F|31|200|", "1F|31|200|",
                           "1F|31|200|", "1F|31|200|", "1F|31|200|"};
        QTest::newRow("hex 100, 0x, not Latin-1, partner outside")
            << "hex" << "100\n0x\n1\u0416\n01\n"
            << QStringList{"100|||" + notHex, "0x|||" + notHex, "1\u0416|||" + notHex,
                           "01|1||is paired with URC code 300, outside 0-255"};
        QTest::newRow("dec ' 20 ', 0x1F, 1Fh, 1F, 0031, 300")
            << "dec" << " 20 \n0x1F\n1Fh\n1F\n0031\n300\n"
            << QStringList{"14|20||has no pair", "1F|31|200|", "1F|31|200|",
                           "|1F||is not a number", "1F|31|200|", "|300||is outside 0-255"};
        QTest::newRow("urc heading, ' 200 ', ' 20 ', 0x1F, $C8, 1Fh, 256")
            << "urc" << "URC\r\n 200 \r\n\r\n 20 \r\n0x1F\r\n$C8\r\n1Fh\r\n6\r\n256"
            << QStringList{"1F|31|200|",
                           "||20|has no pair",
                           "||0x1F|is a hex code, not a decimal one",
                           "||$C8|is a hex code, not a decimal one",
                           "||1Fh|is a hex code, not a decimal one",
                           "||6|is paired with IR code 300, outside 0-255",
                           "||256|is outside 0-255"};
        QTest::newRow("named block, heading, code column in the middle")
            << "hex" << QString::fromStdString(NamedRows)
            << QStringList{"Power|main|1F|31|200|", "Volume up||0A|10|21|", "Mute|broken|zz|||" + notHex,
                           "Input HDMI 2||02|2||has no pair", "Sleep|||||has no code in the codes' column"};
        QTest::newRow("CSV, names with digits and blanks, code last")
            << "dec" << "Name;Code\nInput HDMI 2;31\n\"Vol; up\";0x0a\nBE;7\n"
            << QStringList{"Input HDMI 2|1F|31|200|", "Vol; up|0A|10|21|", "BE|07|7|5|"};
        QTest::newRow("nothing") << "hex" << "" << QStringList();
        QTest::newRow("blank lines alone") << "urc" << "\r\n \r\n\t\n" << QStringList();
    }

    void readsCodesAsPeopleWriteThem() {
        QFETCH(QString, mode);
        QFETCH(QString, pasted);
        QFETCH(QStringList, rows);
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode(mode);
        QCOMPARE(rowsOf(convertList(pasted)), rows);
    }

    // Lists as files bring them (line ends, encodings, quotes), their text
    // as the core decodes it: the rows irurc-cli writes too.
    void readsListsAsFilesBringThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("rows");
        for (const RowCase& c : RowCases()) {
            QStringList rows;
            for (const std::string& row : c.rows) rows << QString::fromStdString(row);
            QTest::newRow(c.name.c_str()) << QString::fromStdString(irurc::DecodedText(c.bytes))
                                          << QString::fromStdString(c.heading) << rows;
        }
    }

    void readsListsAsFilesBringThem() {
        QFETCH(QString, text);
        QFETCH(QString, heading);
        QFETCH(QStringList, rows);
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode("hex");
        ListWindow& window = convertList(text);
        const int names = window.model()->names();
        QStringList shown;
        for (const QString& row : rowsOf(window)) shown << row.section('|', 0, names);
        QCOMPARE(shown, rows);
        const QStringList headings = headingOf(window).mid(0, names);
        QCOMPARE(heading.isEmpty() ? QString() : headings.join('|'), heading);
        // a byte-order mark pasted before the text is none of it
        window.setText(QChar(0xFEFF) + text, irurc::Direction::IrToUrc, irurc::CodeForm::Hex);
        QCOMPARE(rowsOf(window).size(), rows.size());
        QCOMPARE(window.model()->headingCells().join('|'), heading);
    }

    // The list has a direction of its own: the converter's when pasted,
    // shown in its switches and its title; switched by a click or by its
    // mnemonic, the list is read again that way.
    void switchesItsOwnDirection() {
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode("urc");
        ListWindow& window = convertList("0x1F\n20\n");
        QVERIFY(window.UrcToIr->isChecked());
        QVERIFY(!window.InHex->isEnabled());
        QCOMPARE(window.windowTitle(), QString("List \u2013 URC to IR \u2013 _urc.dat"));
        const QStringList urc{"||0x1F|is a hex code, not a decimal one", "||20|has no pair"};
        QCOMPARE(rowsOf(window), urc);

        QTest::mouseClick(window.IrToUrc, Qt::LeftButton);
        QCOMPARE(window.windowTitle(), QString("List \u2013 IR to URC \u2013 _urc.dat"));
        QVERIFY(window.InHex->isEnabled() && window.InHex->isChecked());
        QCOMPARE(rowsOf(window), QStringList({"1F|31|200|", "20|32||has no pair"}));
        QTest::mouseClick(window.InHex, Qt::LeftButton);
        QCOMPARE(rowsOf(window), QStringList({"1F|31|200|", "14|20||has no pair"}));
        QVERIFY(form_->RB2->isChecked());  // the converter's switches stay as they were

        QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(window.UrcToIr->isChecked());
        QCOMPARE(window.windowTitle(), QString("List \u2013 URC to IR \u2013 _urc.dat"));
        QCOMPARE(rowsOf(window), urc);

        // pasted again, the list starts from the converter's switches
        chooseMode("dec");
        convertList("31\n");
        QVERIFY(window.IrToUrc->isChecked());
        QVERIFY(!window.InHex->isChecked());
        QCOMPARE(rowsOf(window), QStringList{"1F|31|200|"});
    }

    // A reason shows whole in its column where the list has the room (a
    // narrower list elides it), and whole in its tooltip.
    void showsAReasonWhole() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("01\nzz\n");
        QTRY_VERIFY(!window.model()->reading());
        window.resize(2000, window.height());
        QCoreApplication::processEvents();
        const QTableView& list = *window.List;
        const int column = window.model()->columnOf(irurc::ListModel::Reason);
        for (int row = 0; row < 2; ++row) {
            const QString reason = list.model()->index(row, column).data().toString();
            QVERIFY(list.columnWidth(column) > list.fontMetrics().horizontalAdvance(reason) + 8);
        }
        QCOMPARE(list.model()->index(0, column).data(Qt::ToolTipRole).toString(),
                 "is paired with URC code 300, outside 0-255");
    }

    // A name of ten million characters: its cell and its tooltip show the
    // start of it, the copy has it whole.
    void showsAVeryLongNameShort() {
        open(QByteArray::fromStdString(CodeTextsTable));
        const QString name = QString("word ").repeated(2'000'000);
        ListWindow& window = convertList(name + "1F");
        QTRY_VERIFY(!window.model()->reading());
        const QModelIndex text = window.List->model()->index(0, 0);
        QVERIFY(text.data().toString().startsWith("word word"));
        QVERIFY(text.data().toString().size() < 1000);
        QVERIFY(text.data(Qt::ToolTipRole).toString().size() < 10'000);
        copyAll(window);
        QCOMPARE(QGuiApplication::clipboard()->text().section('\n', 1, 1), name.trimmed() + "\t1F\t31\t200\t");
    }

    // A million lines: rows show while the rest is still being read, the
    // window's events go on meanwhile, the copy has them all, and a closed
    // list lets go of them.
    void keepsTheWindowAliveWithAMillionLines() {
        open(QByteArray::fromStdString(CodeTextsTable));
        QString pasted;
        for (int n = 0; n < 1'000'000; ++n) pasted += n % 2 ? QStringLiteral("0x1F\r\n") : QStringLiteral(" 7 \r\n");
        QGuiApplication::clipboard()->setText(pasted);
        form_->Edit_HEX->setFocus();
        QTest::keyClick(form_->Edit_HEX, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ListWindow& window = *form_->listWindow();
        const irurc::ListModel& model = *window.model();
        QVERIFY(model.reading());
        bool rowsWhileReading = false;
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { rowsWhileReading |= model.reading(); });
        int turns = 0;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&] { turns += model.reading() ? 1 : 0; });
        ticks.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!model.reading(), 60000);
        QVERIFY(rowsWhileReading);
        QVERIFY(turns > 1);
        QCOMPARE(model.rowCount(), 1'000'000);
        QCOMPARE(window.Summary->text(), "1,000,000 rows: 1,000,000 converted, 0 not");
        QVERIFY(model.bytesHeld() < std::size_t{64} << 20);

        copyAll(window);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.count('\n'), 1'000'001);
        QVERIFY(copied.endsWith("\n07\t7\t5\t\n1F\t31\t200\t\n"));

        QTest::keyClick(window.List, Qt::Key_Escape);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.bytesHeld(), std::size_t{0});
    }

    // A selected row's text has 4.5:1 on the selection, in a light scheme
    // and a dark one, the window active or not.
    void keepsASelectedRowReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QPalette light;
        light.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        light.setColor(QPalette::HighlightedText, Qt::white);
        QTest::newRow("light") << light;
        QTest::newRow("dark") << darkPalette();
    }

    void keepsASelectedRowReadable() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        open(QByteArray::fromStdString(CodeTextsTable));
        const ListWindow& window = convertList("1F\n");
        const QPalette& shown = window.List->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(contrast(shown.color(group, QPalette::HighlightedText), shown.color(group, QPalette::Highlight)) >=
                    4.5);
        }
    }

    // In a dark scheme, as drawn: the switches' outlines have 3:1 against
    // what they are drawn on, and a selected cell's text 4.5:1 on the
    // selection.
    void readsInADarkScheme() {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\n0A\n");
        // the colour drawn most often in `area` of `image` (its ground), and
        // the contrast against it of the colour in `part` that stands out most
        const auto contrastIn = [](const QImage& image, const QRect& area, const QRect& part) {
            QHash<QRgb, int> counts;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
            }
            QRgb ground = counts.begin().key();
            for (auto it = counts.begin(); it != counts.end(); ++it) {
                if (it.value() > counts[ground]) ground = it.key();
            }
            double best = 1;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    best = std::max(best, contrast(QColor(image.pixel(x, y)), QColor(ground)));
                }
            }
            return best;
        };
        QTRY_VERIFY(!window.model()->reading());
        const QModelIndex cell = window.List->model()->index(0, window.List->model()->columnCount() - 3);
        QTest::mouseClick(window.List->viewport(), Qt::LeftButton, {}, window.List->visualRect(cell).center());
        for (const bool active : {true, false}) {
            if (active) {
                window.activateWindow();
                QTRY_VERIFY(window.isActiveWindow());
            } else {
                form_->activateWindow();
                QTRY_VERIFY(!window.isActiveWindow());
            }
            const QImage image = window.List->viewport()->grab().toImage().scaled(window.List->viewport()->size());
            const QRect inside = window.List->visualRect(cell).adjusted(1, 1, -1, -1);
            QVERIFY(!inside.isEmpty());
            const double ratio = contrastIn(image, inside, inside);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("selected, %1: %2:1").arg(active).arg(ratio)));
        }
        window.InHex->setChecked(false);  // the outline alone, without its mark
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{window.UrcToIr, window.InHex}) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool radio = qobject_cast<QRadioButton*>(button);
            const QRect indicator = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
            const QImage image = button->grab().toImage().scaled(button->size());
            const double ratio = contrastIn(image, image.rect(), indicator);
            QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1: %2:1").arg(button->objectName()).arg(ratio)));
        }
        QApplication::setPalette(before);
    }

    // Ctrl+A, Ctrl+C: the whole list, tab-separated, with the heading's
    // names; Ctrl+S: as CSV, as irurc-cli writes it.
    void copiesAndSavesTheListWithItsNames() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList(QString::fromStdString(NamedRows));
        QCOMPARE(headingOf(window), QStringList({"Command", "Note", "IR / Hex", "IR / Dec", "URC / Dec", "Reason"}));
        copyAll(window);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "Command\tNote\tIR / Hex\tIR / Dec\tURC / Dec\tReason\n"
                 "Power\tmain\t1F\t31\t200\t\n"
                 "Volume up\t\t0A\t10\t21\t\n"
                 "Mute\tbroken\tzz\t\t\tis not a hex code (one or two hex digits)\n"
                 "Input HDMI 2\t\t02\t2\t\thas no pair\n"
                 "Sleep\t\t\t\t\thas no code in the codes' column\n");

        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window.saving());
        QFile saved(out.filePath("codes.csv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // for tools: UTF-8, RFC 4180's CR LF
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(NamedRowsCsv).replace("\n", "\r\n"));
        QVERIFY(host_.messages.isEmpty());

        // a save that fails says why, and claims nothing
        host_.listSavedAs = pathOf(out.filePath("no folder/codes.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(host_.messages, QStringList{"codes.csv was not saved"});
        QVERIFY(!QFile::exists(out.filePath("no folder/codes.csv")));
    }

    // A save held up by the disk (a slow sync, a share that hangs) holds
    // the list's own save only: the bar says it is being saved, the list
    // goes on converting, a second Ctrl+S starts no other save, and what
    // came of it is said once it lands.
    void savesTheListAwayFromTheWindow() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\n0A\n");
        auto gate = std::make_shared<Gate>();
        window.setWriter([gate](const fs::path& name, std::string_view bytes, irurc::sys::SaveMode mode) {
            gate->pass();
            return irurc::sys::SaveFile(name, bytes, mode);
        });
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.csv"));
        QSignalSpy landed(&window, &ListWindow::listSaved);
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(gate->arrived(), 1);
        QCOMPARE(window.Summary->text(), "Saving codes.csv\u2026");
        // the window is here: the list converts the other way meanwhile
        window.UrcToIr->click();
        QCOMPARE(rowsOf(window).size(), 2);
        QCOMPARE(window.Summary->text(), "Saving codes.csv\u2026");
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(gate->arrived(), 1);
        QVERIFY(!QFile::exists(out.filePath("codes.csv")));
        gate->letGo();
        QTRY_COMPARE(landed.size(), 1);
        QCOMPARE(landed.at(0).at(0).toBool(), true);
        QVERIFY(window.Summary->text().startsWith("Saved as "));
        QVERIFY(QFile::exists(out.filePath("codes.csv")));
        QVERIFY(host_.messages.isEmpty());
    }

    // Closed while its save is held up, the window ends with the program
    // as ever; the save still writes the list whole once the disk answers.
    void aListClosedWhileSavingIsSavedWhole() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\n0A\n");
        auto gate = std::make_shared<Gate>();
        window.setWriter([gate](const fs::path& name, std::string_view bytes, irurc::sys::SaveMode mode) {
            gate->pass();
            return irurc::sys::SaveFile(name, bytes, mode);
        });
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(gate->arrived(), 1);
        QTest::keyClick(window.List, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        gate->letGo();
        QTRY_VERIFY(!window.saving());
        QFile saved(out.filePath("codes.csv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("IR / Hex"));
    }

    // Names that a spreadsheet would run as formulas are saved as text.
    void savesNoFormulas() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("=HYPERLINK(\"http://x\")\t1F\n@SUM(A1)\t0A\n-5\t07\n");
        QTRY_VERIFY(!window.model()->reading());
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QFile saved(out.filePath("codes.csv"));
        QTRY_VERIFY(!window.saving());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), std::string("Column 1,IR / Hex,IR / Dec,URC / Dec,Reason\r\n"
                                                            "\"'=HYPERLINK(\"\"http://x\"\")\",1F,31,200,\r\n"
                                                            "'@SUM(A1),0A,10,21,\r\n"
                                                            "-5,07,7,5,\r\n"));
    }

    // Saved as a spreadsheet (.xlsx), every cell read back typed as a
    // spreadsheet takes it: hex codes and names as text, decimal codes as
    // numbers, the heading bold and frozen above the rows.
    void savesASpreadsheetWithTypedCells() {
#if IRURC_XLSX_TESTED
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("Command\tCode\tNote\nPower\t0x1F\tmain \u00e9t\u00e9\nVolume up\t0a\n=SUM(1)\t05\n");
        QCOMPARE(rowsOf(window).size(), 3);
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.xlsx"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window.saving());
        QVERIFY2(host_.messages.isEmpty(), qPrintable(host_.details.join('\n')));
        QFile saved(out.filePath("codes.xlsx"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray zip = saved.readAll();
        const QString sheet = QString::fromStdString(zipEntry(zip.toStdString(), "xl/worksheets/sheet1.xml"));
        QVERIFY(!sheet.isEmpty());
        // a cell's type and text: "s" for a string, "n" for a number
        const auto cellOf = [&](const QString& at) {
            const QRegularExpression c("<c r=\"" + at + "\"([^>]*)>(.*?)</c>");
            const QRegularExpressionMatch m = c.match(sheet);
            if (!m.hasMatch()) return QString("none");
            const bool text = m.captured(1).contains("t=\"inlineStr\"") || m.captured(1).contains("t=\"s\"") ||
                              m.captured(1).contains("t=\"str\"");
            QString value = m.captured(2);
            value.remove(QRegularExpression("<[^>]*>"));
            return (text ? "s:" : "n:") + value;
        };
        QCOMPARE(cellOf("A2"), "s:Power");
        QCOMPARE(cellOf("B2"), "s:main \u00e9t\u00e9");
        QCOMPARE(cellOf("C2"), "s:1F");
        QCOMPARE(cellOf("D2"), "n:31");
        QCOMPARE(cellOf("E2"), "n:200");
        QCOMPARE(cellOf("C3"), "s:0A");
        QCOMPARE(cellOf("D3"), "n:10");
        QCOMPARE(cellOf("A4"), "s:=SUM(1)");  // a name, never a formula
        QCOMPARE(cellOf("C4"), "s:05");
        QCOMPARE(cellOf("D4"), "n:5");
        QCOMPARE(cellOf("A1"), "s:Command");
        QVERIFY(QRegularExpression("<c r=\"A1\" s=\"[1-9]").match(sheet).hasMatch());
        QVERIFY(sheet.contains("state=\"frozen\"") && sheet.contains("ySplit=\"1\""));
        const QString styles = QString::fromStdString(zipEntry(zip.toStdString(), "xl/styles.xml"));
        QVERIFY(styles.contains("<b/>"));
#else
        QSKIP("built without spreadsheets");
#endif
    }

    // Save list as starts in the table's folder, never the program's; then
    // where the last list was saved.
    void theSaveStartsInThePersonsFolder() {
        open(fullTableFile());
        ListWindow& window = convertList("1F\n0a\n");
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("mine.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window.saving());
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window.saving());
        QCOMPARE(host_.listStartedAt.size(), std::size_t{2});
        QCOMPARE(host_.listStartedAt[0].parent_path(), pathOf(folder_.path()));
        QCOMPARE(host_.listStartedAt[0].extension(), irurc::SpreadsheetsWritten() ? fs::path(".xlsx") : fs::path(".csv"));
        QCOMPARE(host_.listStartedAt[1], pathOf(out.filePath("mine.csv")));
    }

    // The codes' column chosen from the List menu and from a column's
    // header: the rows are read again by it, the heading found again.
    void readsAgainByTheColumnChosen() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("Key\tIR\tSpare\nOne\t1F\t0A\nTwo\t07\tzz\nThree\t20\t21\n");
        const QStringList found{"One|0A|1F|31|200|", "Two|zz|07|7|5|", "Three|21|20|32||has no pair"};
        QCOMPARE(headingOf(window), QStringList({"Key", "Spare", "IR / Hex", "IR / Dec", "URC / Dec", "Reason"}));
        QCOMPARE(rowsOf(window), found);
        auto* menu = window.findChild<QMenu*>("CodesInColumn");
        QVERIFY(menu);
        emit menu->aboutToShow();
        QStringList choices;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) choices << action->text() + (action->isChecked() ? "*" : "");
        }
        QCOMPARE(choices, QStringList({"As &found by the rows*", "Column &1", "Column &2", "Column &3"}));
        menu->actions().at(4)->trigger();  // column 3
        QCOMPARE(headingOf(window), QStringList({"Key", "IR", "IR / Hex", "IR / Dec", "URC / Dec", "Reason"}));
        QCOMPARE(rowsOf(window), QStringList({"One|1F|0A|10|21|", "Two|07|zz|||is not a hex code (one or two hex digits)",
                                              "Three|20|21|33||has no pair"}));
        emit menu->aboutToShow();
        QVERIFY(menu->actions().at(4)->isChecked());
        menu->actions().at(0)->trigger();
        QCOMPARE(rowsOf(window), found);

    }

    // Enter on a row, or a double click: the table window with the row's
    // code current in the grid of its side; a code typed there pairs it, and
    // the list follows at once.
    void takesARowToItsCell_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("IR, Enter") << "hex" << true;
        QTest::newRow("IR, double click") << "hex" << false;
        QTest::newRow("URC, Enter") << "urc" << true;
    }

    void takesARowToItsCell() {
        QFETCH(QString, mode);
        QFETCH(bool, byEnter);
        open(QByteArray::fromStdString(CodeTextsTable));
        chooseMode(mode);
        const bool ir = mode == "hex";
        ListWindow& window = convertList(ir ? "Power\t1F\nBack\t02\n" : "Power\t200\nBack\t9\n");
        QCOMPARE(rowsOf(window)[1], ir ? "Back|02|2||has no pair" : "Back|||9|has no pair");
        const QModelIndex second = window.List->model()->index(1, window.model()->columnOf(irurc::ListModel::IrDec));
        window.List->setCurrentIndex(second);
        if (byEnter) {
            QTest::keyClick(window.List, Qt::Key_Return);
        } else {
            const QPoint cell = window.List->visualRect(second).center();
            QTest::mouseClick(window.List->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(window.List->viewport(), Qt::LeftButton, {}, cell);
        }
        irurc::TableWindow* table = form_->tableWindow();
        QVERIFY(table && table->isVisible());
        QTableView* grid = partsOf(*table).Grid;
        QCOMPARE(partsOf(*table).ByUrc->isChecked(), !ir);
        // IR 02 in the grid by IR code (rows of 16), URC 9 in the grid by URC code (rows of 10)
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), ir ? 2 : 9);
        QTRY_VERIFY(grid->hasFocus());
        // the partner typed into the cell, and the list follows
        const auto focused = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : grid; };
        for (const char key : std::string(ir ? "99" : "0A")) QTest::keyClick(focused(), key);
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(rowsOf(window)[1], ir ? "Back|02|2|99|" : "Back|0A|10|9|");
    }

    // A typo mended in its row: F2 (or a double click on the code) edits
    // the code as written, Enter reads the row again with its name kept,
    // Escape takes the edit back; the row keeps its line's number, and the
    // mend stays when the list is read again.
    void mendsARowsCodeInPlace_data() {
        QTest::addColumn<bool>("byF2");
        QTest::addColumn<bool>("taken");
        QTest::newRow("F2, Enter") << true << true;
        QTest::newRow("double click, Enter") << false << true;
        QTest::newRow("F2, Escape") << true << false;
    }
    void mendsARowsCodeInPlace() {
        QFETCH(bool, byF2);
        QFETCH(bool, taken);
        open(fullTableFile());
        chooseMode("hex");
        ListWindow& window = convertList("Command\tCode\nPower\t0x1F\n\nMute\t0x4O\nVolume up\t0a\n");
        const QString notHex = "is not a hex code (one or two hex digits)";
        QCOMPARE(rowsOf(window), QStringList({"Power|1F|31|200|", "Mute|0x4O|||" + notHex,
                                              "Volume up|0A|10|" + QString::number(urcOf(10)) + "|"}));
        const QModelIndex code = window.List->model()->index(1, window.model()->columnOf(irurc::ListModel::IrHex));
        window.List->setCurrentIndex(code.siblingAtColumn(0));
        if (byF2) {
            QTest::keyClick(window.List, Qt::Key_F2);
        } else {
            const QPoint cell = window.List->visualRect(code).center();
            QTest::mouseClick(window.List->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(window.List->viewport(), Qt::LeftButton, {}, cell);
        }
        QVERIFY(!form_->tableWindow() || !form_->tableWindow()->isVisible());
        auto* editor = qobject_cast<QLineEdit*>(window.focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), "0x4O");
        editor->selectAll();
        QTest::keyClicks(editor, "0x40");
        QTest::keyClick(editor, taken ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents();  // the edit is taken once the editor has closed
        QVERIFY(window.isVisible());
        const QString mended = "Mute|40|64|" + QString::number(urcOf(64)) + "|";
        QCOMPARE(rowsOf(window)[1], taken ? mended : "Mute|0x4O|||" + notHex);
        QCOMPARE(window.List->model()->headerData(1, Qt::Vertical).toInt(), 4);
        QCOMPARE(window.Summary->text(), taken ? "3 rows: 3 converted, 0 not" : "3 rows: 2 converted, 1 not");
        if (!taken) return;
        QTest::mouseClick(window.InHex, Qt::LeftButton, {}, QPoint(8, window.InHex->height() / 2));
        QTest::mouseClick(window.InHex, Qt::LeftButton, {}, QPoint(8, window.InHex->height() / 2));
        QCOMPARE(rowsOf(window)[1], mended);
    }

    // The list opened first, then the table: the list moved out of its
    // way keeps every column of its answers in sight (the reason elided,
    // whole in its tooltip), and takes its room back when the table closes;
    // made as narrow as it may be, the answers' headings still read whole.
    void keepsItsAnswersInSightWhenMovedAside() {
        open(fullTableFile());
        chooseMode("hex");
        ListWindow& window = convertList("Command\tCode\tNote\nPower\t0x1F\tmain\nMute\t0x4O\tbroken\nVolume up\t0a\n");
        QCOMPARE(rowsOf(window).size(), 3);
        const QSize before = window.size();
        QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
        irurc::TableWindow* table = form_->tableWindow();
        QVERIFY(table && QTest::qWaitForWindowExposed(table));
        QCoreApplication::processEvents();
        const QHeaderView* header = window.List->horizontalHeader();
        const auto inSight = [&] {
            for (int column = 0; column < header->count(); ++column) {
                const int at = header->sectionViewportPosition(column);
                if (at < 0 || at + header->sectionSize(column) > window.List->viewport()->width()) return false;
            }
            return true;
        };
        QTRY_VERIFY(inSight());
        const QModelIndex reason = window.List->model()->index(1, window.model()->columnOf(irurc::ListModel::Reason));
        QCOMPARE(reason.data(Qt::ToolTipRole).toString(), "is not a hex code (one or two hex digits)");
        table->close();
        QTRY_COMPARE(window.size(), before);
        // the answers' headings whole as drawn over a selected row, however
        // narrow the list is made
#ifdef Q_OS_WIN
        return;  // (wine's fonts give the list another least width, not yet fitted)
#endif
        window.List->selectRow(1);
        window.resize(window.minimumWidth(), window.height());
        QTRY_COMPARE(window.width(), window.minimumWidth());
        QTRY_VERIFY(inSight());
        QFont drawn = header->font();
        drawn.setBold(header->highlightSections());
        const QFontMetrics headings(drawn);
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (const irurc::ListModel::Column answer :
             {irurc::ListModel::IrHex, irurc::ListModel::IrDec, irurc::ListModel::Urc, irurc::ListModel::Reason}) {
            const int column = window.model()->columnOf(answer);
            const QString heading = window.List->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(column) >= headings.horizontalAdvance(heading) + margins,
                     qPrintable(QString("%1: %2 of %3").arg(heading).arg(header->sectionSize(column)).arg(headings.horizontalAdvance(heading))));
        }
    }

    // Another table (Open table) converts the list again, by its rules.
    void convertsAgainWhenTheTableChanges() {
        open(QByteArray::fromStdString(CodeTextsTable));
        ListWindow& window = convertList("1F\n8\n");
        QCOMPARE(rowsOf(window), QStringList({"1F|31|200|", "08|8||has no pair"}));
        QTemporaryDir other;
        writeFile(other.filePath("remote.dat"), fullTableFile());
        host_.chosen = pathOf(other.filePath("remote.dat"));
        QTest::keyClick(window.List, Qt::Key_O, Qt::ControlModifier);  // read away from the window
        QTRY_COMPARE(rowsOf(window), QStringList({"1F|31|200|", "08|8|177|"}));
        QCOMPARE(window.windowTitle(), QString("List \u2013 IR to URC \u2013 remote.dat"));
    }

    // The switches as they stand when the list is pasted decide; the
    // menu entry does what the shortcut does.
    void convertsByTheSwitchesAndFromTheMenu() {
        open(fullTableFile());
        QStringList menu;
        QAction* convertAList = nullptr;
        for (QAction* action : form_->actions()) {
            menu << action->text() + " " + action->shortcut().toString();
            if (action->text() == "&Convert a list") convertAList = action;
        }
        QVERIFY(menu.contains("&Convert a list Ctrl+Shift+V"));
        QCOMPARE(form_->contextMenuPolicy(), Qt::ActionsContextMenu);
        chooseMode("urc");
        QGuiApplication::clipboard()->setText("200\n");
        convertAList->trigger();
        QCOMPARE(rowsOf(*form_->listWindow()), QStringList{"1F|31|200|"});
        chooseMode("dec");
        QCOMPARE(rowsOf(convertList("200\n")), QStringList{"C8|200|113|"});
    }

    void closesByKeyboardAndSaysWhatItIs_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }

    void closesByKeyboardAndSaysWhatItIs() {
        QFETCH(QKeySequence, keys);
        open(fullTableFile());
        ListWindow& window = convertList("1F\n");
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
                 "List of codes converted by the table _urc.dat");
        QTest::keySequence(window.List, keys);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.model()->rowCount(), 0);
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(ListWindowTest)
#include "test_list_window.moc"
