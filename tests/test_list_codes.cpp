// Codes as the databases hold them, in the windows: a lircd.conf, a signal
// file and 32-bit words opened in the list window (by the menu, a drop, the
// command line, a paste), their rows and columns, the switch that narrows
// them to one remote or device, a row's other reading, the forms of the
// selected code, the saved CSV, files that cannot be read or hold no codes;
// and a frame or a word pasted into the converter's IR fields. Real
// widgets, keys and files.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>

#include <memory>

#include "frames/nec_word.hpp"
#include "system/system.hpp"
#include "window/list/code_forms_pane.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/command_line.hpp"
#include "window_support.hpp"

using irurc::ListWindow;
using irurc::TForm1;

namespace {

// IR code 8 pairs with URC 100, 2 with 102; no other code has a pair.
const QByteArray Table = "100>8\r\n102>2\r\n";

// Two remotes of NEC codes: a TV's (device 4) with two keys, and an
// amplifier's (device 1) with one, whose frame is sent again whole while
// the key is held (no repeat burst): NEC2.
const QByteArray Lircd =
    "# two remotes\n"
    "begin remote\n"
    "  name  TV\n"
    "  bits           16\n"
    "  flags SPACE_ENC|CONST_LENGTH\n"
    "  eps            30\n"
    "  aeps          100\n"
    "  header       9000  4500\n"
    "  one           560  1690\n"
    "  zero          560   560\n"
    "  ptrail        560\n"
    "  repeat       9000  2250\n"
    "  pre_data_bits   16\n"
    "  pre_data       0x20DF\n"
    "  gap          108000\n"
    "  begin codes\n"
    "      KEY_POWER                0x10EF\n"
    "      KEY_VOLUMEUP             0x40BF\n"
    "  end codes\n"
    "end remote\n"
    "begin remote\n"
    "  name  AMP\n"
    "  bits           16\n"
    "  flags SPACE_ENC|CONST_LENGTH\n"
    "  header       9000  4500\n"
    "  one           560  1690\n"
    "  zero          560   560\n"
    "  ptrail        560\n"
    "  pre_data_bits   16\n"
    "  pre_data       0x807F\n"
    "  gap          108000\n"
    "  begin codes\n"
    "      KEY_MUTE                 0x48B7\n"
    "  end codes\n"
    "end remote\n";

// A parsed NEC code, a NECext one whose subdevice is no complement of its
// device, and one without a protocol.
const QByteArray SignalFile =
    "Filetype: IR signals file\n"
    "Version: 1\n"
    "#\n"
    "name: Power\n"
    "type: parsed\n"
    "protocol: NEC\n"
    "address: 04 00 00 00\n"
    "command: 08 00 00 00\n"
    "#\n"
    "name: Vol_up\n"
    "type: parsed\n"
    "protocol: NECext\n"
    "address: 04 10 00 00\n"
    "command: 02 00 00 00\n"
    "#\n"
    "name: Broken\n"
    "type: parsed\n"
    "address: 04 00 00 00\n"
    "command: 02 00 00 00\n";

// NEC1 device 4, command 8, as a learned Pronto frame.
const QString ProntoFrame =
    "0000 006D 0022 0002 0156 00AB 0015 0015 0015 0015 0015 0040 0015 0015 0015 0015 0015 0015 0015 0015 0015 "
    "0015 0015 0040 0015 0040 0015 0015 0015 0040 0015 0040 0015 0040 0015 0040 0015 0040 0015 0015 0015 0015 "
    "0015 0015 0015 0040 0015 0015 0015 0015 0015 0015 0015 0015 0015 0040 0015 0040 0015 0040 0015 0015 0015 "
    "0040 0015 0040 0015 0040 0015 0040 0015 05F2 0156 0056 0015 0E4A";

}  // namespace

class ListCodesTest : public QObject, private ConverterAtHand {
    Q_OBJECT

private:
    QString fixture(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    ListWindow& listOf() {
        ListWindow* window = form_->listWindow();
        [[maybe_unused]] const bool shown = window && QTest::qWaitForWindowExposed(window);
        [[maybe_unused]] const bool read = window && QTest::qWaitFor([&] { return !window->readingCodes(); });
        return *window;
    }

    // A file dropped on `target`, as a file manager drops it.
    static void drop(QWidget* target, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }

    // Each row as its cells joined by '|', the heading first.
    static QStringList rowsOf(const ListWindow& window) {
        const QAbstractItemModel& model = *window.List->model();
        QStringList rows, heading;
        for (int column = 0; column < model.columnCount(); ++column) {
            heading << model.headerData(column, Qt::Horizontal).toString();
        }
        rows << heading.join('|');
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) cells << model.index(row, column).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        host_ = RecordingHost{};
        startConverter(Table);
    }

    void cleanup() { form_.reset(); }

    // Each kind, each way in: the rows of its codes with their protocol,
    // device (and subdevice where some code has one), command and URC
    // code, in the order of the file; a code that does not decode says why.
    void opensACodesFile_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        const QStringList lircd{"Name|Protocol|Device|IR / Hex|IR / Dec|URC / Dec|Reason",
                                "KEY_POWER|NEC1|4|08|8|100|", "KEY_VOLUMEUP|NEC1|4|02|2|102|",
                                "KEY_MUTE|NEC2|1|12|18||has no pair"};
        const QString twoRemotes = "lircd.conf: 3 codes: 2 converted, 1 not; 2 remotes, 2 devices";
        QTest::newRow("lircd.conf by the menu") << "menu" << "remote.conf" << Lircd << lircd << twoRemotes;
        QTest::newRow("lircd.conf dropped on the converter") << "drop converter" << "remote" << Lircd << lircd
                                                              << twoRemotes;
        QTest::newRow("lircd.conf dropped on IR / Hex") << "drop field" << "remote.lircd" << Lircd << lircd
                                                         << twoRemotes;
        QTest::newRow("lircd.conf dropped on the list") << "drop list" << "remote.txt" << Lircd << lircd << twoRemotes;
        QTest::newRow("lircd.conf by --list") << "command line" << "tv.conf" << Lircd << lircd << twoRemotes;
        QTest::newRow("signal file by the menu")
            << "menu" << "tv.ir" << SignalFile
            << QStringList{"Name|Protocol|Device|Subdevice|IR / Hex|IR / Dec|URC / Dec|Reason",
                           "Power|NEC1|4||08|8|100|", "Vol_up|NEC1|4|16|02|2|102|",
                           "Broken||||||" + QString()}
            << "IR signal file: 3 codes: 2 converted, 1 not; 2 devices";
        QTest::newRow("words pasted")
            << "paste" << "" << QByteArray("Power 0x20DF10EF\nMute 0x20DF48B7\n")
            << QStringList{"Name|Protocol|Device|IR / Hex|IR / Dec|URC / Dec|Reason",
                           "Power|NEC1|4|08|8|100|", "Mute|NEC1|4|12|18||has no pair"}
            << "32-bit words: 2 codes: 1 converted, 1 not";
    }
    void opensACodesFile() {
        QFETCH(QString, way);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(QString, summary);
        const QString path = name.isEmpty() ? QString() : fixture(name, bytes);
        if (way == "menu") {
            host_.codesChosen = pathOf(path);
            QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (way == "drop converter") {
            drop(form_.get(), path);
        } else if (way == "drop field") {
            drop(form_->Edit_HEX, path);
            QCOMPARE(form_->Edit_HEX->text(), QString());
        } else if (way == "drop list") {
            form_->ConvertAsList("1F");
            drop(form_->listWindow(), path);
        } else if (way == "command line") {
            const irurc::CommandLine line(argumentsOf({"irurc", "--list", path}));
            QVERIFY(line.error().isEmpty());
            form_->OpenCodesFile(line.listFile());
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes));
            QTest::keyClick(form_->Edit_HEX, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        }
        ListWindow& window = listOf();
        QVERIFY(window.showsCodes());
        QStringList shown = rowsOf(window);
        // a code that does not decode says why, in words of its own
        if (!rows.isEmpty() && rows.back().startsWith("Broken")) {
            QVERIFY2(shown.back().startsWith("Broken|") && shown.back().contains("not decoded"), qPrintable(shown.back()));
            shown.back() = rows.back();
        }
        QCOMPARE(shown, rows);
        QCOMPARE(window.Summary->text(), summary);
        QVERIFY(host_.messages.isEmpty());
        if (!path.isEmpty()) {
            // opening never writes
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // The switch above the rows narrows them to one remote or device, and
    // back to every code; the summary counts the codes shown.
    void narrowsToOneRemoteOrDevice() {
        form_->OpenCodesFile(pathOf(fixture("remote.conf", Lircd)));
        ListWindow& window = listOf();
        QCOMPARE(window.windowTitle(), "remote.conf \u2013 List \u2013 IR to URC \u2013 _urc.dat");
        QVERIFY(window.Narrow->isVisible());
        QCOMPARE(window.Narrow->count(), 5);
        const QStringList choices{"Every code", "Remote TV", "Remote AMP", "Device: NEC1, device 4",
                                  "Device: NEC2, device 1"};
        for (int i = 0; i < choices.size(); ++i) QCOMPARE(window.Narrow->itemText(i), choices[i]);
        window.narrowTo(2);
        QCOMPARE(rowsOf(window).mid(1), QStringList{"KEY_MUTE|NEC2|1|12|18||has no pair"});
        QCOMPARE(window.Summary->text(), "lircd.conf: 1 code of 3 shown: 0 converted, 1 not; 2 remotes, 2 devices");
        window.narrowTo(3);
        QCOMPARE(rowsOf(window).size(), 3);
        QCOMPARE(window.Summary->text(), "lircd.conf: 2 codes of 3 shown: 2 converted, 0 not; 2 remotes, 2 devices");
        window.narrowTo(0);
        QCOMPARE(rowsOf(window).size(), 4);
    }

    // By keyboard the switch comes before the rows it narrows: Tab goes from
    // the switches to Show, then to the rows, then to the selected code's forms.
    void tabsFromTheSwitchToTheRows() {
        form_->OpenCodesFile(pathOf(fixture("remote.conf", Lircd)));
        ListWindow& window = listOf();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.InHex->setEnabled(true);
        window.InHex->setFocus();
        const auto tab = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(tab(), window.Narrow);
        QCOMPARE(tab(), window.List);
        QVERIFY(window.Forms->isAncestorOf(tab()));
    }

    // The forms' column headings (hex, decimal, as sent, ...) keep 4.5:1 on
    // the window in a dark scheme, even one whose grey for hints is dark.
    void headsTheFormsReadablyInADarkScheme() {
        const auto restore = qScopeGuard([before = QApplication::palette()] { QApplication::setPalette(before); });
        QPalette dark = darkPalette();
        dark.setColor(QPalette::PlaceholderText, QColor(0x1b, 0x1d, 0x20));
        QApplication::setPalette(dark);
        form_->OpenCodesFile(pathOf(fixture("remote.conf", Lircd)));
        ListWindow& window = listOf();
        int headings = 0;
        for (const QLabel* label : window.Forms->findChildren<QLabel*>()) {
            if (label->foregroundRole() != QPalette::PlaceholderText) continue;
            ++headings;
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = label->palette().color(group, QPalette::PlaceholderText);
                const QColor ground = label->palette().color(group, QPalette::Window);
                QVERIFY2(contrast(text, ground) >= 4.5, qPrintable(label->text() + ": " + text.name()));
            }
        }
        QCOMPARE(headings, 5);
    }

    // A 32-bit word reads as sent or as byte values, NEC1 or NEC2: the row
    // shows the reading taken, its menu offers the others, and List > 32-bit
    // words takes one order for every row.
    void takesTheOtherReading() {
        form_->OpenCodesFile(pathOf(fixture("words.txt", "Power 0x20DF10EF\nVolume 0x20DF40BF\n")));
        ListWindow& window = listOf();
        QCOMPARE(rowsOf(window).at(1), "Power|NEC1|4|08|8|100|");
        std::unique_ptr<QMenu> menu = window.rowMenu(0);
        QStringList offered;
        QAction* byteValues = nullptr;
        QAction* nec2 = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            offered << action->text() + (action->isChecked() ? "*" : "");
            if (action->text() == "Read as NEC1, as byte values") byteValues = action;
            if (action->text() == "Read as NEC2, as sent") nec2 = action;
        }
        QVERIFY2(byteValues && nec2, qPrintable(offered.join('\n')));
        QVERIFY(offered.contains("Read as NEC1, as sent*"));
        nec2->trigger();
        QCOMPARE(rowsOf(window).at(1), "Power|NEC2|4|08|8|100|");
        window.rowMenu(0)->actions().at(offered.indexOf("Read as NEC1, as byte values"))->trigger();
        QCOMPARE(rowsOf(window).at(1), "Power|NEC1|32|10|16||has no pair");
        QCOMPARE(rowsOf(window).at(2), "Volume|NEC1|4|02|2|102|");

        // every row at once, and back
        window.takeWordOrder(irurc::frames::WordOrder::ByteValues);
        QCOMPARE(rowsOf(window).mid(1), QStringList({"Power|NEC1|32|10|16||has no pair",
                                                     "Volume|NEC1|32|40|64||has no pair"}));
        window.takeWordOrder(irurc::frames::WordOrder::AsSent);
        QCOMPARE(rowsOf(window).mid(1), QStringList({"Power|NEC1|4|08|8|100|", "Volume|NEC1|4|02|2|102|"}));
    }

    // Shift+F10 opens the current row's menu as the Menu key does, for
    // keyboards without one: the row's other readings are reached by keys.
    void opensTheRowMenuByShiftF10() {
        form_->OpenCodesFile(pathOf(fixture("words.txt", "Power 0x20DF10EF\nVolume 0x20DF40BF\n")));
        ListWindow& window = listOf();
        window.List->setFocus();
        window.List->setCurrentIndex(window.List->model()->index(1, 0));
        QStringList offered;
        QTimer::singleShot(0, &window, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) return;
            for (const QAction* action : popup->actions()) offered << action->text();
            popup->close();
        });
        QTest::keyClick(window.List, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY2(offered.contains("Read as NEC2, as sent"), qPrintable(offered.join('\n')));
    }

    // The selected code's every form below the rows, and none for a code
    // that did not decode.
    void showsEveryFormOfTheSelectedCode() {
        form_->OpenCodesFile(pathOf(fixture("tv.ir", SignalFile)));
        ListWindow& window = listOf();
        window.List->setCurrentIndex(window.List->model()->index(0, 0));
        const irurc::CodeFormsPane& forms = *window.Forms;
        QVERIFY(forms.isVisible());
        QCOMPARE(forms.CommandHex->text(), "08");
        QCOMPARE(forms.CommandDec->text(), "8");
        QCOMPARE(forms.ReversedHex->text(), "10");
        QCOMPARE(forms.ReversedDec->text(), "16");
        QCOMPARE(forms.ComplementHex->text(), "F7");
        QCOMPARE(forms.ComplementDec->text(), "247");
        QCOMPARE(forms.DeviceText->text(), "NEC1, device 4");
        QCOMPARE(forms.Words[0]->text(), "0x20DF10EF");
        QCOMPARE(forms.Words[1]->text(), "0x04FB08F7");
        QCOMPARE(forms.Words[2]->text(), "0xF708FB04");
        QVERIFY2(forms.Pronto->text().startsWith("0000 006D 0022"), qPrintable(forms.Pronto->text()));
        // a form clicked is selected whole, to be copied
        QTest::mouseClick(forms.Words[0], Qt::LeftButton);
        QTRY_COMPARE(forms.Words[0]->selectedText(), "0x20DF10EF");
        // the frame's words decode back to the same code
        QGuiApplication::clipboard()->setText(forms.Pronto->text());
        form_->Edit_HEX->setFocus();
        QTest::keyClick(form_->Edit_HEX, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(form_->Edit_HEX->text(), "08");

        window.List->setCurrentIndex(window.List->model()->index(1, 0));
        QCOMPARE(forms.DeviceText->text(), "NEC1, device 4, subdevice 16");
        QCOMPARE(forms.CommandHex->text(), "02");
        window.List->setCurrentIndex(window.List->model()->index(2, 0));
        QCOMPARE(forms.CommandHex->text(), QString());
        QCOMPARE(forms.Pronto->text(), QString());
    }

    // Ctrl+S writes the columns shown, Ctrl+C copies them.
    void savesAndCopiesTheColumnsShown() {
        form_->OpenCodesFile(pathOf(fixture("tv.ir", SignalFile)));
        ListWindow& window = listOf();
        QTemporaryDir out;
        host_.listSavedAs = pathOf(out.filePath("codes.csv"));
        QTest::keyClick(window.List, Qt::Key_S, Qt::ControlModifier);
        QFile saved(out.filePath("codes.csv"));
        QTRY_VERIFY(saved.exists());  // the save runs off the window's thread
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n');
        QCOMPARE(lines.mid(0, 3), QStringList({"Name,Protocol,Device,Subdevice,IR / Hex,IR / Dec,URC / Dec,Reason",
                                               "Power,NEC1,4,,08,8,100,", "Vol_up,NEC1,4,16,02,2,102,"}));
        QVERIFY2(lines.at(3).startsWith("Broken,,,,,,,"), qPrintable(lines.at(3)));
        window.List->selectionModel()->select(window.List->model()->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::keyClick(window.List, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "Name\tProtocol\tDevice\tSubdevice\tIR / Hex\tIR / Dec\tURC / Dec\tReason\n"
                 "Power\tNEC1\t4\t\t08\t8\t100\t\n");
    }

    // URC to IR needs no decoding: frames pasted read as URC codes there,
    // and are decoded again back in IR to URC; a file's codes stay IR codes.
    void switchesDirectionOverCodes() {
        QGuiApplication::clipboard()->setText("Power 0x20DF10EF\n");
        QTest::keyClick(form_->Edit_HEX, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ListWindow& window = listOf();
        QVERIFY(window.showsCodes());
        window.UrcToIr->click();
        QVERIFY(!window.showsCodes());
        QTRY_VERIFY(!window.model()->reading());
        QCOMPARE(window.List->model()->rowCount(), 1);
        QVERIFY(window.Forms->isHidden());
        window.IrToUrc->click();
        QVERIFY(window.showsCodes());
        QTRY_VERIFY(!window.readingCodes());
        QCOMPARE(rowsOf(window).at(1), "Power|NEC1|4|08|8|100|");

        form_->OpenCodesFile(pathOf(fixture("remote.conf", Lircd)));
        listOf().UrcToIr->click();
        QVERIFY(window.showsCodes() && window.IrToUrc->isChecked());
        QCOMPARE(host_.messages, QStringList{"The codes of a file are IR codes"});
    }

    // Help > Keys names the new command and its key, and the list window's
    // menu has it too.
    void namesItsKeys() {
        QTest::keyClick(form_.get(), Qt::Key_F1);
        QCOMPARE(host_.texts.size(), 1);
        const QString keys = host_.texts.front();
        QVERIFY2(keys.contains("Ctrl+Shift+O") && keys.contains("Open codes"), qPrintable(keys));
        form_->ConvertAsList("1F");
        QMenu* list = form_->listWindow()->findChild<QMenuBar*>()->actions().front()->menu();
        QCOMPARE(list->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        QStringList words;
        for (const QAction* action : list->findChild<QMenu*>("Words")->actions()) words << action->text();
        QCOMPARE(words, QStringList({"As &sent", "As &byte values", "&Little-endian"}));
    }

    // A file that is not there, one that is a folder, one of no kind: each
    // said, with its reason or the kinds tried; nothing is written.
    void saysWhyAFileGivesNoCodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // null: no such file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("gone") << "gone.conf" << QByteArray() << "gone.conf could not be read"
                              << QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
        QTest::newRow("folder") << "codes.d/" << QByteArray() << "codes.d could not be read"
                                << QString::fromStdString(make_error_code(irurc::sys::FileError::NotRegular).message());
        QTest::newRow("junk") << "junk.bin" << QByteArray("\x01\x02\xff\xfe junk\n\x7f\n", 13)
                              << "junk.bin holds no codes of a kind read here"
                              << "Kinds tried: " +
                                     QLocale().createSeparatedList({"Pronto hex", "lircd.conf", "IR signal file",
                                                                    "32-bit words", "CSV of an IR tool"}) +
                                     ".";
    }
    void saysWhyAFileGivesNoCodes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        const bool isFolder = name.endsWith('/');
        if (isFolder) {
            name.chop(1);
            QVERIFY(QDir(folder_.path()).mkdir(name));
        }
        const QString path = bytes.isNull() ? folder_.filePath(name) : fixture(name, bytes);
        // the summary behind the message box already says it, not "Reading the codes"
        QString summaryWhileShown;
        host_.whileShown = [&] { summaryWhileShown = form_->listWindow()->Summary->text(); };
        form_->OpenCodesFile(pathOf(path));
        ListWindow& window = listOf();
        QVERIFY2(summaryWhileShown.startsWith(message), qPrintable(summaryWhileShown));
        QCOMPARE(host_.messages, QStringList{message});
        QCOMPARE(host_.details, QStringList{detail});
        QCOMPARE(window.List->model()->rowCount(), 0);
        QVERIFY(window.Summary->text().startsWith(message));
        QCOMPARE(QFile::exists(path), isFolder || !bytes.isNull());
        if (!bytes.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // A frame or a word pasted into IR / Hex or IR / Dec: the field takes
    // its command in its own form and the bar names it; one that decodes
    // to nothing leaves the field as it was and says why; a code pasted
    // keeps the field's own rule.
    void takesAFramePastedIntoAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString nec = "NEC1, device 4: command ";
        QTest::newRow("Pronto into hex") << "hex" << ProntoFrame << "08" << nec + "08";
        QTest::newRow("Pronto into dec") << "dec" << ProntoFrame << "8" << nec + "8";
        QTest::newRow("Pronto without blanks into hex") << "hex" << QString(ProntoFrame).remove(' ') << "08" << nec + "08";
        QTest::newRow("word into hex") << "hex" << "0x20DF10EF" << "08" << nec + "08";
        QTest::newRow("Pronto after its name, as a post's line") << "hex" << "Power: " + ProntoFrame << "08" << nec + "08";
        QTest::newRow("word without its leading zeros") << "dec" << "0xFFA25D" << "69" << "NEC1, device 0: command 69";
        QTest::newRow("word into dec, blanks around") << "dec" << " 20DF10EF \n" << "8" << nec + "8";
        QTest::newRow("word whose complement fails") << "hex" << "0x12345678" << "1A" << "!";
        QTest::newRow("frame cut short") << "dec" << ProntoFrame.left(59) << "7" << "!";
        QTest::newRow("a code stays a code") << "hex" << "0x1F" << "1F" << "";
        QTest::newRow("a number stays a number") << "dec" << "$1F" << "$1F" << "";
    }
    void takesAFramePastedIntoAField() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QLineEdit* edit = field == "hex" ? form_->Edit_HEX : form_->Edit_DEC;
        form_->ChkHD->setChecked(field == "hex");
        const QString before = message == "!" ? text : QString();
        if (!before.isEmpty()) edit->setText(before);
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(0);
        QApplication::processEvents();
        QCOMPARE(edit->text(), text);
        const irurc::MessageBar& bar = *form_->messageBar();
        if (message == "!") {
            QCOMPARE(bar.kind(), irurc::MessageBar::Kind::Warning);
            QVERIFY2(bar.text().startsWith("The pasted frame gives no code: "), qPrintable(bar.text()));
        } else {
            QCOMPARE(bar.text(), message);
        }
    }
};

QTEST_MAIN(ListCodesTest)
#include "test_list_codes.moc"
