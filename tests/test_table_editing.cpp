// The table window as an editor: a cell typed into, cleared and undone, real
// keys throughout; the file saved byte for byte, or not at all when it cannot
// be written; unsaved edits asked about before anything could drop them; a
// new table saved as a file the converter then follows.
#include <QtTest>

#include <QAccessible>

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QScrollBar>
#include <QTreeView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>

#include <memory>
#include <span>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "gate.hpp"
#include "kept_file.hpp"
#include "codes/table_edit.hpp"
#include "codes/table_reading.hpp"
#include "window/shared/message_bar.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_source.hpp"
#include "window/table/table_window.hpp"
#include "window_support.hpp"

using irurc::Host;
using irurc::TableWindow;
using irurc::TForm1;

Q_DECLARE_METATYPE(Host::Unsaved)

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A table in the shapes people's files come in: a byte-order mark, a
// comment, a line that is no pair, mixed line ends, a line without one.
const QByteArray Kept = "\xEF\xBB\xBF; my remote\r\n7>0\r\n200>31\nno pair here\r\n12>5";

#ifdef Q_OS_LINUX
// A file even root may not write or remove, where the file system keeps
// such a mark (ext4, XFS, Btrfs); false where it does not.
bool setImmutable(const QString& path, bool immutable) {
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(file);
    return done;
}
#endif

}  // namespace

class TableEditingTest : public QObject, private ConverterAtHand {
    Q_OBJECT

private:
    // The findings whose text starts so, in the order listed.
    static QModelIndexList findingsOf(const TableWindow& window, const QString& start) {
        QModelIndexList found;
        const QTreeView* findings = partsOf(window).Findings;
        for (int row = 0; row < findingRows(findings); ++row) {
            if (textAt(findings, row, 1).startsWith(start)) found << rowAt(findings, row);
        }
        return found;
    }

    static QString cell(const TableWindow& window, int code) {
        const int columns = partsOf(window).ByUrc->isChecked() ? 10 : 16;
        return partsOf(window).Grid->model()->index(code / columns, code % columns).data().toString();
    }

    // Types `keys` into the cell of `code`, as a person does: the cell
    // made current, the keys, then Enter (or whatever `end` is).
    static void type(TableWindow& window, int code, const QString& keys, Qt::Key end = Qt::Key_Return) {
        const int columns = partsOf(window).ByUrc->isChecked() ? 10 : 16;
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(code / columns, code % columns));
        const auto focused = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : partsOf(window).Grid; };
        for (const QChar key : keys) QTest::keyClick(focused(), key.toLatin1());
        QTest::keyClick(focused(), end);
        QCoreApplication::processEvents();  // the edit is taken up once the editor has closed
    }

    // An edit of IR 31's URC code to 77.
    void editOne(TableWindow& window) {
        type(window, 31, "77");
        QCOMPARE(cell(window, 31), "77");
    }

private slots:
    void init() {
        host_ = RecordingHost();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { form_.reset(); }

    // A code typed into a cell pairs the cell's code with it, in the form
    // of the grid's cells; the converter converts by it at once. Escape
    // takes an edit back; a character that is no digit of the form starts
    // no edit.
    void typedIntoACell_data() {
        QTest::addColumn<bool>("byUrc");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("urcOf31");
        QTest::newRow("IR 1F gets URC 12") << false << 31 << "12" << int(Qt::Key_Return) << "12" << "12";
        QTest::newRow("IR 1F gets URC 300: the last key refused") << false << 31 << "300" << int(Qt::Key_Return) << "30" << "30";
        QTest::newRow("URC 99 gets IR 1FF: the last key refused") << true << 99 << "1ff" << int(Qt::Key_Return) << "1F" << "99";
        QTest::newRow("URC 99 gets IR 1f") << true << 99 << "1f" << int(Qt::Key_Enter) << "1F" << "99";
        QTest::newRow("Escape takes it back") << false << 31 << "12" << int(Qt::Key_Escape) << "200" << "200";
        QTest::newRow("a letter in the IR grid") << false << 31 << "x" << int(Qt::Key_Return) << "200" << "200";
        QTest::newRow("a letter past hex in the URC grid") << true << 200 << "g" << int(Qt::Key_Return) << "1F" << "200";
    }
    void typedIntoACell() {
        QFETCH(bool, byUrc);
        QFETCH(int, code);
        QFETCH(QString, keys);
        QFETCH(int, end);
        QFETCH(QString, shown);
        QFETCH(QString, urcOf31);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        partsOf(window).ByUrc->setChecked(byUrc);
        type(window, code, keys, Qt::Key(end));
        QCOMPARE(cell(window, code), shown);
        QVERIFY(window.isVisible());  // Escape in a cell closes no window
        QCOMPARE(shownTitle(window), urcOf31 == "200" ? "_urc.dat" : "_urc.dat*");
        QCOMPARE(urcFor(31), urcOf31);
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n200>31\r\n"));  // nothing saved yet
    }

    // F2 edits the current cell too; Enter on a cell not being edited
    // converts it, as before.
    void f2EditsEnterConverts() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(1, 15));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), "200");
        editor->selectAll();
        QTest::keyClicks(editor, "9");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cell(window, 31), "9");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Return);
        QCOMPARE(fieldsOf(*form_), QStringList({"1F", "31", "9"}));
    }

    // Delete clears the selected cells: every line that decides them goes,
    // so a code on two lines is cleared too; one undo brings all back.
    void deleteClearsCells() {
        TableWindow& window = open("7>0\r\n8>0\r\n200>31\r\n");
        partsOf(window).Grid->setFocus();
        QTest::mouseClick(partsOf(window).Grid->viewport(), Qt::LeftButton, {},
                          partsOf(window).Grid->visualRect(partsOf(window).Grid->model()->index(0, 0)).center());
        QTest::mouseClick(partsOf(window).Grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          partsOf(window).Grid->visualRect(partsOf(window).Grid->model()->index(1, 15)).center());
        QCOMPARE(partsOf(window).Grid->selectionModel()->selectedIndexes().size(), 2);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Delete);
        QCOMPARE(cell(window, 0), "");
        QCOMPARE(cell(window, 31), "");
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, 0), "8");
        QCOMPARE(cell(window, 31), "200");
        QCOMPARE(shownTitle(window), "_urc.dat");
    }

    // Undo and redo by their keys; the title's mark goes when undo comes
    // back to the state saved, and comes back past it.
    void undoToTheSavedState() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, 31), "200");
        QCOMPARE(shownTitle(window), "_urc.dat");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cell(window, 31), "77");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(cell(window, 31), "77");
        QCOMPARE(shownTitle(window), "_urc.dat*");
        saveBy(partsOf(window).Grid);
        QCOMPARE(shownTitle(window), "_urc.dat");
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n"));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QCOMPARE(cell(window, 31), "200");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shownTitle(window), "_urc.dat");
        QVERIFY(host_.questions.isEmpty());  // its own save is no change on disk to ask about
    }

    // Save keeps every byte the edits did not reach; the file read back is
    // the table as edited; a link stays a link, its target written.
    void saveKeepsTheFile() {
        TableWindow& window = open(Kept);
        editOne(window);  // 200>31 becomes 77>31, its LF kept
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(0, 0));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Delete);
        type(window, 1, "3");  // a new pair
        SourceSettles settled(form_->session().source());
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), QByteArray("\xEF\xBB\xBF; my remote\r\n77>31\nno pair here\r\n12>5\r\n3>1"));
        QCOMPARE(shownTitle(window), "_urc.dat");
        QTRY_VERIFY(settled());
        QCOMPARE(urcFor(31), "77");
        QCOMPARE(urcFor(1), "3");
    }

    void aLinkStaysALink() {
        // (a Windows shortcut is no symbolic link)
        if (!QFile::link("target.dat", folder_.filePath("link.dat")) ||
            !QFileInfo(folder_.filePath("link.dat")).isSymbolicLink()) {
            QSKIP("no symbolic links here");
        }
        writeFile(folder_.filePath("target.dat"), "7>0\r\n200>31\r\n");
        TableWindow& window = open({}, folder_.filePath("link.dat"));
        editOne(window);
        saveBy(partsOf(window).Grid);
        QVERIFY(QFileInfo(folder_.filePath("link.dat")).isSymbolicLink());
        QCOMPARE(contentsOf(folder_.filePath("target.dat")), QByteArray("7>0\r\n77>31\r\n"));
    }

    // Closing the table window, or the program, with unsaved edits asks;
    // Cancel keeps both open and the edits, Discard goes back to the file,
    // Save writes it.
    void closingAsks_data() {
        QTest::addColumn<bool>("program");
        QTest::addColumn<Host::Unsaved>("answer");
        for (const bool program : {false, true}) {
            const char* what = program ? "program" : "table window";
            QTest::addRow("%s, Cancel", what) << program << Host::Unsaved::Cancel;
            QTest::addRow("%s, Discard", what) << program << Host::Unsaved::Discard;
            QTest::addRow("%s, Save", what) << program << Host::Unsaved::Save;
        }
    }
    void closingAsks() {
        QFETCH(bool, program);
        QFETCH(Host::Unsaved, answer);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        host_.unsaved = answer;
        QWidget& closing = program ? static_cast<QWidget&>(*form_) : window;
        QSignalSpy saveEnded(&form_->session(), &irurc::TableSession::saveEnded);
        bool closed = closing.close();
        if (!closed && answer == Host::Unsaved::Save) {
            QVERIFY(saveEnded.wait(20000));  // closed once saved
            closed = !closing.isVisible();
        }
        QCOMPARE(closed, answer != Host::Unsaved::Cancel);
        QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
        if (!program) QCOMPARE(window.isVisible(), answer == Host::Unsaved::Cancel);
        QCOMPARE(contentsOf(tablePath()), answer == Host::Unsaved::Save ? QByteArray("7>0\r\n77>31\r\n")
                                                                         : QByteArray("7>0\r\n200>31\r\n"));
        QCOMPARE(urcFor(31), answer == Host::Unsaved::Discard ? "200" : "77");
        // without edits, nothing is asked
        host_.questions.clear();
        if (answer != Host::Unsaved::Cancel && !program) {
            window.show();
            QVERIFY(window.close());
            QVERIFY(host_.questions.isEmpty());
        }
    }

    // Open table with unsaved edits asks first; Cancel opens nothing.
    void openTableAsksFirst() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        writeFile(folder_.filePath("other.dat"), "5>31\r\n");
        host_.chosen = pathOf(folder_.filePath("other.dat"));
        form_->OpenTable();
        QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
        QVERIFY(!form_->session().source()->busy());  // Cancel: nothing is read
        QCOMPARE(urcFor(31), "77");
        host_.unsaved = Host::Unsaved::Discard;
        form_->OpenTable();
        QTRY_COMPARE(urcFor(31), "5");
        QCOMPARE(shownTitle(window), "other.dat");
    }

    // A save that cannot be written says why and keeps the edits unsaved
    // and the file as it was. Where the tests run as root, only a file
    // system mounted read-only stops a write: tests/read_only.sh makes one.
    void aFailedSaveKeepsAll() {
        QString file = qEnvironmentVariable("IRURC_READ_ONLY_TABLE");
        if (file.isEmpty()) {
            QVERIFY(QDir(folder_.path()).mkpath("locked"));
            file = folder_.filePath("locked/locked.dat");
            writeFile(file, "7>0\r\n200>31\r\n");
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
            if (QFileInfo(file).isWritable()) QSKIP("this user writes read-only files; tests/read_only.sh has a read-only file system");
        }
        const QByteArray before = contentsOf(file);
        TableWindow& window = open({}, file);
        editOne(window);
        saveBy(partsOf(window).Grid);
        if (!host_.questions.isEmpty()) {
            // Windows: a file marked read-only is asked about first, and
            // Cancel (the default) writes nothing
            QCOMPARE(host_.questions,
                     QStringList{QFileInfo(file).fileName() + " is marked read-only. Save over it all the same?"});
            QVERIFY(host_.messages.isEmpty());
        } else {
            QCOMPARE(host_.messages, QStringList{QFileInfo(file).fileName() + " was not saved"});
            QVERIFY(host_.details.front().contains("The edits are kept, unsaved; the file is as it was."));
        }
        QCOMPARE(shownTitle(window), QFileInfo(file).fileName() + "*");
        QCOMPARE(contentsOf(file), before);
        QCOMPARE(cell(window, 31), "77");
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    }

    // A save written in place and cut off left the file a mix of old and new
    // bytes, and the old beside it (however many saves were cut off so).
    // The table read next, at start-up or by Open table, asks once: the old
    // table put back, or the file kept as it is; either way the old bytes'
    // files go, and the question is not asked again.
    void aCutOffSaveIsMended_data() {
        QTest::addColumn<bool>("atStartUp");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QString>("urcOf31");
        QTest::addColumn<int>("saves");  // cut off
        QTest::newRow("start-up, put back") << true << true << "200" << 1;
        QTest::newRow("start-up, kept as it is") << true << false << "201" << 1;
        QTest::newRow("Open table, put back") << false << true << "200" << 1;
        QTest::newRow("Open table, kept as it is") << false << false << "201" << 1;
        QTest::newRow("start-up, 100 saves, put back") << true << true << "200" << 100;
        QTest::newRow("start-up, 100 saves, kept as it is") << true << false << "201" << 100;
    }
    void aCutOffSaveIsMended() {
        QFETCH(bool, atStartUp);
        QFETCH(bool, putBack);
        QFETCH(QString, urcOf31);
        QFETCH(int, saves);
        const QByteArray old = "7>0\r\n200>31\r\n";
        const QByteArray mixed = "7>0\r\n201>31\r\n";  // of "7>0\r\n201>31\r\n5>9\r\n" over the old bytes
        const QString table = atStartUp ? tablePath() : folder_.filePath("mended.dat");
        writeFile(table, mixed);
        const QString kept = folder_.filePath(QString::fromStdString(keptName(pathOf(table), old.toStdString(), "7>0\r\n201>31\r\n5>9\r\n")));
        for (int n = 1; n < saves; ++n) {
            const std::string letters = QString::asprintf("Early%03d", n).toStdString();
            writeFile(folder_.filePath(QString::fromStdString(
                          keptName(pathOf(table), old.toStdString(), "7>0\r\n201>31\r\n5>9\r\n", letters))),
                      old);
        }
        writeFile(kept, old);
        host_.answer = putBack;
        if (atStartUp) {
            startConverter({});
        } else {
            open("1>1\r\n");
            host_.chosen = pathOf(table);
            SourceSettles settled(form_->session().source());
            form_->OpenTable();
            QTRY_VERIFY(settled());
        }
        QTRY_COMPARE(host_.choices, QStringList{"Put the old table back"});
        QVERIFY(host_.questions.front().startsWith("A save of " + QFileInfo(table).fileName() + " was cut off"));
        // what each answer leaves: the mix as read, the old table as kept
        QVERIFY2(host_.questions.front().contains("keeps that mix: 2 lines read, 2 pairs found, 254 gaps.") &&
                     host_.questions.front().contains("before that save: 2 lines read, 2 pairs found, 254 gaps."),
                 qPrintable(host_.questions.front()));
        QTRY_COMPARE(urcFor(31), urcOf31);
        QCOMPARE(contentsOf(table), putBack ? old : mixed);
        QVERIFY(!QFileInfo::exists(kept));
        QCOMPARE(QDir(folder_.path()).entryList({".*.irurc-*"}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(form_->session().file(), pathOf(table));
        QVERIFY(host_.messages.isEmpty());

        host_.chosen = pathOf(table);
        SourceSettles settled(form_->session().source());
        form_->OpenTable();
        QTRY_VERIFY(settled());
        QCOMPARE(host_.questions.size(), 1);
    }

    // The question tells the answers apart where the lines and pairs do
    // not: what the mix has to mend (here a duplicate the old table has
    // not), as the converter's line names it.
    void aCutOffSaveSaysWhatTheMixHasToMend() {
        const QByteArray old = "7>0\r\n200>31\r\n9>5\r\n";
        const std::string saved = "7>0\r\n7>31\r\n200>8\r\n";
        const QByteArray mixed = "7>0\r\n7>31\r\n200>5\r\n";  // the first 14 bytes of the save over the old
        writeFile(tablePath(), mixed);
        writeFile(folder_.filePath(QString::fromStdString(keptName(pathOf(tablePath()), old.toStdString(), saved))), old);
        startConverter({});
        QTRY_COMPARE(host_.choices, QStringList{"Put the old table back"});
        const QString question = host_.questions.front();
        QVERIFY2(question.contains("keeps that mix: 3 lines read, 3 pairs found, 254 gaps, 1 duplicate.") &&
                     question.contains("before that save: 3 lines read, 3 pairs found, 253 gaps."),
                 qPrintable(question));
    }

#ifdef Q_OS_LINUX
    // Put back that the system refuses in part: the box tells what the file
    // holds afterwards. A kept file that cannot be removed once the table
    // holds its bytes again is no failure (the table holds the old table,
    // and no question comes back); a table that cannot be written is as it
    // was, a mix, and the box says so and where the old table stays.
    void aPutBackSaysWhatTheFileHolds_data() {
        QTest::addColumn<bool>("tableRefuses");  // else the kept file cannot be removed
        QTest::newRow("the kept file cannot be removed") << false;
        QTest::newRow("the table cannot be written") << true;
    }
    void aPutBackSaysWhatTheFileHolds() {
        QFETCH(bool, tableRefuses);
        const QByteArray old = "7>0\r\n200>31\r\n";
        const QByteArray mixed = "7>0\r\n201>31\r\n";
        writeFile(tablePath(), mixed);
        const QString kept =
            folder_.filePath(QString::fromStdString(keptName(pathOf(tablePath()), old.toStdString(), "7>0\r\n201>31\r\n5>9\r\n")));
        writeFile(kept, old);
        const QString refusing = tableRefuses ? tablePath() : kept;
        if (!setImmutable(refusing, true)) QSKIP("no immutable files here");
        host_.answer = true;
        startConverter({});
        setImmutable(refusing, false);

        QCOMPARE(host_.choices, QStringList{"Put the old table back"});
        QVERIFY(QFileInfo::exists(kept));
        if (tableRefuses) {
            QCOMPARE(host_.messages, QStringList{"The old table could not be put back into _urc.dat"});
            QVERIFY(host_.details.front().contains("_urc.dat is as it was: part of the new table and part of the old one."));
            QVERIFY(host_.details.front().contains("It stays kept in"));
            QCOMPARE(contentsOf(tablePath()), mixed);
            QCOMPARE(urcFor(31), "201");
        } else {
            QVERIFY(host_.messages.isEmpty());
            QCOMPARE(contentsOf(tablePath()), old);
            QTRY_COMPARE(urcFor(31), "200");
        }
    }
#endif

    // Another file put at the table's name while the question is up: the
    // put back writes neither, and the box says so in whole sentences,
    // that the file read is as it was and where the old table stays.
    void aPutBackOverAFileSwappedInSaysSo() {
        const QByteArray old = "7>0\r\n200>31\r\n";
        const QByteArray mixed = "7>0\r\n201>31\r\n";
        writeFile(tablePath(), mixed);
        const QString kept =
            folder_.filePath(QString::fromStdString(keptName(pathOf(tablePath()), old.toStdString(), "7>0\r\n201>31\r\n5>9\r\n")));
        writeFile(kept, old);
        const QString moved = folder_.filePath("moved.dat"), other = folder_.filePath("other.dat");
        writeFile(other, "1>1\r\n");
        host_.whileChoosing = [&] {
            QVERIFY(QFile::rename(tablePath(), moved));
            QVERIFY(QFile::rename(other, tablePath()));
        };
        host_.answer = true;
        startConverter({});
        QTRY_COMPARE(host_.messages, QStringList{"The old table could not be put back into _urc.dat"});
        QCOMPARE(contentsOf(tablePath()), QByteArray("1>1\r\n"));
        QCOMPARE(contentsOf(moved), mixed);
        QVERIFY(QFileInfo::exists(kept));
        const QString detail = host_.details.front();
        QVERIFY2(detail.startsWith("_urc.dat is no longer the file that was read: another file or a link was put at "
                                   "its name. Neither was written; the file that was read holds part of the new table "
                                   "and part of the old one, and the old table stays kept in "),
                 qPrintable(detail));
    }

    // At start-up the table's folder is looked through for what a cut-off
    // save left beside the window, which is drawn and converts meanwhile:
    // the table is neither edited nor saved until the look ends (each is
    // refused, saying why), and the question comes once it does.
    void theLookForACutOffSaveRunsBesideTheWindow() {
        const QByteArray old = "7>0\r\n200>31\r\n";
        const QByteArray mixed = "7>0\r\n201>31\r\n";
        writeFile(tablePath(), mixed);
        writeFile(folder_.filePath(QString::fromStdString(
                      keptName(pathOf(tablePath()), old.toStdString(), "7>0\r\n201>31\r\n5>9\r\n"))),
                  old);
        const auto gate = std::make_shared<Gate>();
        host_.folder = pathOf(folder_.path());
        session_ = std::make_unique<irurc::TableSession>(host_);
        session_->source()->setLeftoverFinder([gate](const fs::path& file) {
            gate->pass();
            return irurc::sys::FindLeftovers(file);
        });
        form_ = std::make_unique<irurc::TForm1>(host_, *session_, fs::path());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_COMPARE(gate->arrived(), 1);
        QCOMPARE(urcFor(31), "201");  // the table as read, meanwhile
        TableWindow& window = openTableWindow();
        const QString waits = "_urc.dat is being checked for a save that was cut off: edits and saves wait until that is done";
        type(window, 31, "77");
        QCOMPARE(partsOf(window).Message->text(), waits);
        QCOMPARE(cell(window, 31), "201");
        QCoreApplication::processEvents();  // the code refused, its cell open again
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        host_.messages.clear();
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(partsOf(window).Message->text(), waits);
        QCOMPARE(contentsOf(tablePath()), mixed);
        QVERIFY(host_.choices.isEmpty());

        host_.answer = true;  // put the old table back
        gate->letGo();
        QTRY_COMPARE(host_.choices, QStringList{"Put the old table back"});
        QTRY_COMPARE(urcFor(31), "200");
        QCOMPARE(contentsOf(tablePath()), old);
        type(window, 0, "5");
        QCOMPARE(cell(window, 0), "5");
    }

    // The file changed on disk while edits are unsaved: asked which to keep.
    // The edits kept, the next save writes them over it; the file taken, the
    // edits go.
    void changedOnDiskWhileEdited_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("keep my edits") << true;
        QTest::newRow("use the file") << false;
    }
    void changedOnDiskWhileEdited() {
        QFETCH(bool, keep);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        host_.answer = keep;
        SourceSettles settled(form_->session().source());
        writeFile(tablePath(), "7>0\r\n123>31\r\n");
        QTRY_COMPARE(host_.choices, QStringList{"Keep my edits"});
        QVERIFY(host_.questions.front().startsWith("_urc.dat changed on disk while your edits to it are unsaved."));
        QTRY_VERIFY(settled());
        QCOMPARE(cell(window, 31), keep ? "77" : "123");
        QCOMPARE(urcFor(31), keep ? "77" : "123");
        QCOMPARE(shownTitle(window), keep ? "_urc.dat*" : "_urc.dat");
        if (keep) {
            // undone back to the table read before, the edits are still no
            // state of the file on disk
            QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(cell(window, 31), "200");
            QCOMPARE(shownTitle(window), "_urc.dat*");
            QTest::keyClick(partsOf(window).Grid, Qt::Key_Y, Qt::ControlModifier);
            saveBy(partsOf(window).Grid);
            QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n"));
        } else {
            QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo
            QCOMPARE(cell(window, 31), "123");
        }
        QCOMPARE(host_.choices.size(), 1);  // asked once
    }

    // The file written in place by another program just before Save, too
    // soon for the window to have read it again: Save asks, as for a file
    // put in its place, and Save over it writes the file itself, which
    // keeps its permissions.
    void writtenJustBeforeSave() {
        writeFile(tablePath(), "7>0\r\n200>31\r\n");
        QVERIFY(QFile::setPermissions(tablePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                       QFile::WriteUser | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(tablePath());
        TableWindow& window = open(QByteArray());
        editOne(window);
        writeFile(tablePath(), "7>0\r\n123>31\r\n9>1\r\n");
        host_.nameTaken = Host::NameTaken::SaveOver;
        saveBy(partsOf(window).Grid);
        QCOMPARE(host_.questions, QStringList{"_urc.dat is no longer the file the table was read from. Save over what stands there now?"});
        QCOMPARE(shownTitle(window), "_urc.dat");
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n"));
        QCOMPARE(QFile::permissions(tablePath()), permissions);
        QVERIFY(host_.choices.isEmpty());
    }

    // The file changes while a code is being typed into a cell: the digits
    // typed stay in the open cell, and Enter pairs them in the file's new
    // table.
    void changedOnDiskWhileTyping() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(1, 15));
        QTest::keyClick(partsOf(window).Grid, '7');
        const QPointer editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        writeFile(tablePath(), "7>0\r\n123>31\r\n9>1\r\n");
        QTRY_COMPARE(cell(window, 1), "9");
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QTest::keyClick(editor, '7');
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cell(window, 31), "77");
        QCOMPARE(urcFor(1), "9");
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n9>1\r\n"));
        QVERIFY(host_.choices.isEmpty());
    }

    // The file changes while edits are unsaved and a code is being typed:
    // the question waits for the cell, whose code then is one of the edits
    // it asks about.
    void changedOnDiskWhileTypingAnEdit() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        host_.answer = true;  // keep my edits
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(0, 1));
        QTest::keyClick(partsOf(window).Grid, '5');
        const QPointer editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QSignalSpy read(form_->session().source(), &irurc::TableSource::readAgain);
        writeFile(tablePath(), "7>0\r\n123>31\r\n");
        QTRY_VERIFY(read.count() > 0);  // read again, and heard while the cell is open
        QVERIFY(host_.choices.isEmpty());
        QVERIFY(editor);
        QTest::keyClick(editor, '5');
        SourceSettles settled(form_->session().source());
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(host_.choices, QStringList{"Keep my edits"});
        QTRY_VERIFY(settled());
        QCOMPARE(cell(window, 1), "55");
        QCOMPARE(cell(window, 31), "77");
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n55>1\r\n"));
    }

    // Keys faster than the grid: each handed to the window as the system
    // hands them, all before the first is taken up, and each goes to
    // whatever has the focus once its turn comes. Every key is applied, in
    // order: a cell typed into and closed by Enter takes no key of the next
    // one, and no editor is committed twice.
    void keysFasterThanTheGridAreEachApplied() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        QTest::failOnWarning(QRegularExpression("commitData"));
        QTableView* grid = partsOf(window).Grid;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 15));  // IR 1F
        QWindow* handle = window.windowHandle();
        QVERIFY(handle);
        const auto key = [&](int code, const QString& text) {
            QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text));
            QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text));
        };
        for (int i = 0; i < 50; ++i) {
            key(Qt::Key_5, "5");
            key(Qt::Key_Return, "\r");
            key(Qt::Key_6, "6");
            key(Qt::Key_Return, "\r");
        }
        key(Qt::Key_7, "7");
        key(Qt::Key_Return, "\r");
        QTRY_COMPARE(cell(window, 31), "7");
        QCoreApplication::processEvents();
        QUndoStack* undo = form_->session().undoStack();
        QCOMPARE(undo->count(), 101);
        for (int i = 0; i < 100; ++i) {
            undo->undo();
            QCOMPARE(cell(window, 31), i % 2 == 0 ? "6" : "5");
        }
        undo->undo();
        QCOMPARE(cell(window, 31), "200");
    }

    // The file changed after the look-out looked at it and before its watch
    // was added, which then reports nothing: heard by the look once the
    // watch is on, before the source says all is in, not at the next round
    // a second later.
    void aChangeBeforeTheWatchIsOnIsHeard() {
        QTemporaryDir folder;
        const fs::path file = pathOf(folder.filePath("t.dat"));
        writeFile(folder.filePath("t.dat"), "7>0\r\n");
        irurc::TableSource source;
        const auto reading = std::make_shared<const irurc::TableReading>(irurc::ReadTable(file));
        SourceSettles settled(&source);
        QSignalSpy read(&source, &irurc::TableSource::readAgain);
        source.follow(reading);
        // the look-out looks meanwhile; what it saw waits for this thread
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        writeFile(folder.filePath("t.dat"), "7>0\r\n200>31\r\n");
        QTRY_VERIFY(settled());
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.at(0).at(0).value<irurc::TableSource::Reading>()->table().size(), 2u);
    }

    // Ctrl+N: an empty table, edited and saved as a new file with CR LF
    // line ends; the converter then uses that file and follows it.
    void aNewTableSavedAs() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shownTitle(window), "New table");
        QCOMPARE(cell(window, 31), "");
        type(window, 31, "5");
        type(window, 0, "6");
        QCOMPARE(shownTitle(window), "New table*");
        QCOMPARE(urcFor(31), "5");
        const QString saved = folder_.filePath("mine.dat");
        host_.savedAs = pathOf(saved);
        saveBy(partsOf(window).Grid);  // a new table has no file: Save as
        QCOMPARE(contentsOf(saved), QByteArray("5>31\r\n6>0\r\n"));
        QCOMPARE(shownTitle(window), "mine.dat");
        QCOMPARE(form_->fileInUse(), pathOf(saved));
        writeFile(saved, "9>31\r\n");
        QTRY_COMPARE(urcFor(31), "9");
        QCOMPARE(cell(window, 31), "9");
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n200>31\r\n"));
    }

    // Save as writes the table, edits and all, to another file, which
    // becomes the table; the first file stays as it was.
    void saveAsAnotherFile() {
        TableWindow& window = open(Kept);
        editOne(window);
        host_.savedAs = pathOf(folder_.filePath("copy.dat"));
        saveBy(partsOf(window).Grid, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(contentsOf(folder_.filePath("copy.dat")),
                 QByteArray("\xEF\xBB\xBF; my remote\r\n7>0\r\n77>31\nno pair here\r\n12>5"));
        QCOMPARE(contentsOf(tablePath()), Kept);
        QCOMPARE(shownTitle(window), "copy.dat");
        host_.savedAs.clear();  // changed their mind: nothing happens
        saveBy(partsOf(window).Grid, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownTitle(window), "copy.dat");
    }

    // A code still being typed into a cell is what the window shows, so
    // each action that would pass it by takes it first, as an edit: a save
    // writes it (and only then says "saved"); closing, quitting and a new
    // table ask about it; the grid turned shows it.
    void aTypedCodeIsTakenFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+S") << "Ctrl+S";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
        QTest::newRow("Ctrl+N") << "Ctrl+N";
        QTest::newRow("quit") << "quit";
        QTest::newRow("turn the grid") << "turn";
    }
    void aTypedCodeIsTakenFirst() {
        QFETCH(QString, action);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(1, 15));
        QTest::keyClick(partsOf(window).Grid, '7');
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, '7');  // no Enter
        host_.unsaved = Host::Unsaved::Cancel;
        if (action == "Ctrl+S") {
            saveBy(editor);
            QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n"));
            QCOMPARE(shownTitle(window), "_urc.dat");
            QCOMPARE(partsOf(window).Message->text(), "_urc.dat saved");
        } else if (action == "Ctrl+W" || action == "Ctrl+N") {
            QTest::keyClick(editor, action == "Ctrl+W" ? Qt::Key_W : Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
            QVERIFY(window.isVisible());
            QCOMPARE(shownTitle(window), "_urc.dat*");
        } else if (action == "quit") {
            QVERIFY(!form_->close());
            QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
        } else {
            partsOf(window).ByUrc->setChecked(true);
            QCOMPARE(cell(window, 77), "1F");
        }
        QCOMPARE(urcFor(31), "77");
    }

    // What the converter shows is converted again whenever the table in
    // use changes: an edit, its undo, the file changed on disk. Enter that
    // ends a cell's edit is that edit's, and converts nothing by itself.
    void theConverterFollowsTheTable() {
        TableWindow& window = open("7>0\r\n");
        QCOMPARE(urcFor(31), "");  // 1F has no pair yet
        type(window, 31, "200");
        QTRY_COMPARE(fieldsOf(*form_), QStringList({"1F", "31", "200"}));
        QCOMPARE(partsOf(window).Grid->currentIndex(), partsOf(window).Grid->model()->index(1, 15));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(fieldsOf(*form_), QStringList({"1F", "31", ""}));
        QCOMPARE(form_->Edit_URC->placeholderText(), "no pair");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Y, Qt::ControlModifier);
        QTRY_COMPARE(form_->Edit_URC->text(), "200");
        saveBy(partsOf(window).Grid);
        writeFile(tablePath(), "9>31\r\n");
        QTRY_COMPARE(form_->Edit_URC->text(), "9");
        // the converter on URC to IR, the table edited by IR
        form_->RB2->setChecked(true);
        form_->Edit_URC->setText("9");
        form_->ButtonConClick();
        type(window, 0, "9");  // now URC 9 is on two lines, and the later one wins
        QTRY_COMPARE(fieldsOf(*form_), QStringList({"0", "0", "9"}));
    }

    // A message about a state goes with that state: "saved" once an undo
    // makes the table unsaved again, "full" once the table changes.
    void messagesGoWithTheirState() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        saveBy(partsOf(window).Grid);
        QCOMPARE(partsOf(window).Message->text(), "_urc.dat saved");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(partsOf(window).Message->text(), "");
        QVERIFY(partsOf(window).Message->isHidden());
    }

    // Save writes only where the table was read from. Something else put
    // at its name while edits are unsaved is asked about (Cancel the
    // default), and never written through: Save over it replaces what
    // stands at the name, and a link's target stays as it was.
    void saveOnlyWhereTheTableWasRead_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("another file renamed over it") << "renamed";
        QTest::newRow("a link to someone's file") << "link";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("nothing") << "removed";
    }
    void saveOnlyWhereTheTableWasRead() {
        QFETCH(QString, what);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        editOne(window);
        const QString theirs = folder_.filePath("theirs.dat");
        writeFile(theirs, "5>5\r\n");
        QSignalSpy read(form_->session().source(), &irurc::TableSource::readAgain);
        SourceSettles settled(form_->session().source());
        host_.answer = true;  // keep my edits, when asked
        if (what == "renamed") {
            // made beside it, then renamed over it, as editors save
            const QString incoming = folder_.filePath("incoming.dat");
            QVERIFY(QFile::copy(theirs, incoming));
            fs::rename(pathOf(incoming), pathOf(tablePath()));
        } else {
            QVERIFY(QFile::remove(tablePath()));
        }
        if (what == "link") {
            if (!QFile::link(theirs, tablePath()) || !QFileInfo(tablePath()).isSymbolicLink()) QSKIP("no symbolic links here");
        } else if (what == "fifo") {
#ifdef Q_OS_WIN
            QSKIP("no FIFOs here");
#else
            QVERIFY(::mkfifo(QFile::encodeName(tablePath()).constData(), 0600) == 0);
#endif
        }
        QTRY_VERIFY(read.count() > 0);
        QTRY_VERIFY(settled());
        host_.questions.clear();
        host_.nameTaken = Host::NameTaken::Cancel;
        saveBy(partsOf(window).Grid);
        QCOMPARE(host_.questions, QStringList{"_urc.dat is no longer the file the table was read from. Save over what stands there now?"});
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QCOMPARE(contentsOf(theirs), QByteArray("5>5\r\n"));
        host_.nameTaken = Host::NameTaken::SaveOver;
        saveBy(partsOf(window).Grid);
        QCOMPARE(shownTitle(window), "_urc.dat");
        QCOMPARE(contentsOf(theirs), QByteArray("5>5\r\n"));
        const QFileInfo now(tablePath());
        QVERIFY(now.isFile() && !now.isSymbolicLink());
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n77>31\r\n"));
    }

    // Ctrl+G: a code in the grid's own notation (IR in hex by IR, URC in
    // decimal by URC); Enter makes its cell current, back in the grid.
    void goToACode_data() {
        QTest::addColumn<bool>("byUrc");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("cell");  // the code whose cell is current then; -1: none moved
        QTest::newRow("IR 1F") << false << "1F" << 31;
        QTest::newRow("IR 0x1f pasted") << false << "0x1f" << 31;
        QTest::newRow("IR A") << false << "A" << 10;
        QTest::newRow("URC 200") << true << "200" << 200;
        QTest::newRow("URC 300, past the range") << true << "300" << -1;
    }
    void goToACode() {
        QFETCH(bool, byUrc);
        QFETCH(QString, keys);
        QFETCH(int, cell);
        TableWindow& window = open("7>0\r\n200>31\r\n");
        partsOf(window).ByUrc->setChecked(byUrc);
        partsOf(window).Grid->setFocus();
        const QModelIndex before = partsOf(window).Grid->currentIndex();
        QTest::keyClick(partsOf(window).Grid, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), partsOf(window).GoTo);
        if (keys.startsWith("0x")) {
            QGuiApplication::clipboard()->setText(keys);
            QTest::keyClick(partsOf(window).GoTo, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(partsOf(window).GoTo, keys);
        }
        QTest::keyClick(partsOf(window).GoTo, Qt::Key_Return);
        const int columns = byUrc ? 10 : 16;
        if (cell < 0) {
            QCOMPARE(partsOf(window).Grid->currentIndex(), before);
            QVERIFY(!partsOf(window).Message->text().isEmpty());
            return;
        }
        QCOMPARE(partsOf(window).Grid->currentIndex(), partsOf(window).Grid->model()->index(cell / columns, cell % columns));
        QCOMPARE(QApplication::focusWidget(), partsOf(window).Grid);
    }

    // A duplicate whose earlier lines decide nothing is mended from its
    // finding (Delete, or its menu) or on its marked cell: those lines go,
    // in one undo step, and the message names them. A duplicate whose
    // every line decides something offers no mend.
    void mendADuplicate_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Delete on the finding") << "finding";
        QTest::newRow("Delete on the marked cell") << "cell";
    }
    void mendADuplicate() {
        QFETCH(QString, how);
        TableWindow& window = open("200>31\r\n7>0\r\n200>31\r\n9>5\r\n9>6\r\n");
        if (how == "finding") {
            const QModelIndex duplicate = findingsOf(window, "IR code 1F (31) is on lines 1, 3").value(0);
            QVERIFY(duplicate.isValid());
            makeCurrentFinding(partsOf(window).Findings, duplicate);
            QTest::keyClick(partsOf(window).Findings, Qt::Key_Delete);
        } else {
            partsOf(window).Grid->setFocus();
            partsOf(window).Grid->selectionModel()->setCurrentIndex(partsOf(window).Grid->model()->index(1, 15),
                                                           QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(partsOf(window).Grid, Qt::Key_Delete);
        }
        QCOMPARE(cell(window, 31), "200");
        QVERIFY(partsOf(window).Message->text().contains("1 removed"));
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), QByteArray("7>0\r\n200>31\r\n9>5\r\n9>6\r\n"));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownTitle(window), "_urc.dat*");
        // URC 9 on lines 4 and 5: each line still decides its IR code
        partsOf(window).ByUrc->setChecked(true);
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->selectionModel()->setCurrentIndex(partsOf(window).Grid->model()->index(0, 9),
                                                       QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Delete);  // clears, as Delete does
        QCOMPARE(cell(window, 9), "");
    }

    // One IR code and one URC code without a pair: either finding offers to
    // pair them, by its menu and by Delete; one step, a new line at the end
    // of the file in the file's own line ends, the message naming it. In a
    // full table the pair takes the place of a line that decides nothing
    // (here the first of two alike), and the message says that instead.
    void mendALoneGap_data() {
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<int>("finding");  // of the two without a pair
        QTest::addColumn<bool>("full");
        QTest::newRow("CR LF, the IR codes' finding") << "\r\n" << 0 << false;
        QTest::newRow("LF, the URC codes' finding") << "\n" << 1 << false;
        QTest::newRow("a full table, a line that decides nothing") << "\r\n" << 0 << true;
    }
    void mendALoneGap() {
        QFETCH(QString, lineEnd);
        QFETCH(int, finding);
        QFETCH(bool, full);
        // IR 26 (0x1A) and URC 235 are the only codes left without a pair
        QByteArray table;
        for (int ir = 0; ir < 256; ++ir) {
            if (ir != 26) table += QByteArray::number((ir + 209) % 256) + ">" + QByteArray::number(ir) + lineEnd.toLatin1();
        }
        const QByteArray first = "209>0" + lineEnd.toLatin1();
        if (full) table.prepend(first);  // 256 lines: the first decides nothing
        TableWindow& window = open(table);
        const QModelIndexList urc = findingsOf(window, "URC codes without");
        QCOMPARE(findingsOf(window, "IR codes without").size() + urc.size(), 2);
        const QModelIndexList both = findingsOf(window, "IR codes without") + urc;
        makeCurrentFinding(partsOf(window).Findings, both[finding]);
        QTest::keyClick(partsOf(window).Findings, Qt::Key_Delete);
        QCOMPARE(cell(window, 26), "235");
        QCOMPARE(partsOf(window).Message->text(),
                 full ? "The table was full: IR 1A with URC 235 took the place of line 1 (IR 00 with URC 209, both "
                        "paired again later). This mends the duplicates of IR 00 and URC 209."
                      : "IR 1A paired with URC 235 on a new line at the end of the file");
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), full ? "235>26" + lineEnd.toLatin1() + table.mid(first.size())
                                               : table + "235>26" + lineEnd.toLatin1());
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, 26), "");
        QCOMPARE(shownTitle(window), "_urc.dat*");
    }

    // With more codes left, a finding offers no mend; Enter on it goes to
    // the first code's cell.
    void goesToTheFirstCodeWithoutAPair() {
        TableWindow& window = open("200>31\r\n7>0\r\n");
        const QModelIndex irCodes = findingsOf(window, "IR codes without a pair").value(0);
        QVERIFY(irCodes.isValid());
        makeCurrentFinding(partsOf(window).Findings, irCodes);
        QTest::keyClick(partsOf(window).Findings, Qt::Key_Delete);
        QCOMPARE(shownTitle(window), "_urc.dat");  // nothing to mend
        QTest::keyClick(partsOf(window).Findings, Qt::Key_Return);
        QCOMPARE(partsOf(window).Grid->currentIndex().row(), 0);
        QCOMPARE(partsOf(window).Grid->currentIndex().column(), 1);
    }

    // A screen reader hears the editor by what it edits and with what it
    // holds as typed, never the cell's old pair: opened by F2 and by a
    // digit, in both grids.
    void theEditorIsHeardWithItsText_data() {
        QTest::addColumn<bool>("byUrc");
        QTest::addColumn<bool>("byF2");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("IR grid, F2") << false << true << "URC code for IR 1F (31)" << "7";
        QTest::newRow("IR grid, a digit") << false << false << "URC code for IR 1F (31)" << "7";
        QTest::newRow("URC grid, a digit") << true << false << "IR code for URC 200" << "7";
    }
    void theEditorIsHeardWithItsText() {
        QFETCH(bool, byUrc);
        QFETCH(bool, byF2);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        TableWindow& window = open(fullTableFile());
        partsOf(window).ByUrc->setChecked(byUrc);
        QTableView* grid = partsOf(window).Grid;
        const int code = byUrc ? 200 : 31, columns = byUrc ? 10 : 16;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(code / columns, code % columns));
        if (byF2) QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClick(byF2 ? QApplication::focusWidget() : grid, typed.at(0).toLatin1());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(editor);
        QCOMPARE(heard->text(QAccessible::Name), name);
        QCOMPARE(heard->text(QAccessible::Value), typed);
        QVERIFY(!heard->text(QAccessible::Name).contains(byUrc ? "IR 1F" : "URC 200"));
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    // Findings mended one after another: after a mend the next finding
    // with a mend is current and selected, the findings keep the keyboard,
    // so Delete, Delete mends both; each is a step of its own.
    void findingsMendedOneAfterAnother() {
        TableWindow& window = open("200>31\r\n200>31\r\njunk\r\n9>5\r\n9>5\r\n");
        QTreeView* findings = partsOf(window).Findings;
        makeCurrentFinding(findings, findingsOf(window, "IR code 1F (31) is on lines 1, 2").value(0));
        QTest::keyClick(findings, Qt::Key_Delete);
        QTRY_VERIFY(findingsOf(window, "IR code 1F").isEmpty());
        QCOMPARE(QApplication::focusWidget(), findings);
        const QModelIndex next = findings->currentIndex();
        QVERIFY2(next.siblingAtColumn(1).data().toString().contains(" is on lines 3, 4"),
                 qPrintable(next.siblingAtColumn(1).data().toString()));
        QVERIFY(findings->selectionModel()->isRowSelected(next.row(), next.parent()));
        QTest::keyClick(findings, Qt::Key_Delete);
        QTRY_VERIFY(findingsOf(window, "URC code 9 ").isEmpty());
        QVERIFY(findingsOf(window, "IR code 05").isEmpty());
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), QByteArray("200>31\r\njunk\r\n9>5\r\n"));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(findingsOf(window, "IR code 05 (5) is on lines 3, 4").size(), 1);
    }

    // An edit elsewhere leaves the findings where the person has them:
    // scrolled as they were, the same finding current, none moved from
    // under the pointer.
    void findingsStayWhereTheyAreOnAnEdit() {
        QByteArray table = "200>31\r\n";
        for (int line = 0; line < 30; ++line) table += "junk " + QByteArray::number(line) + "\r\n";
        TableWindow& window = open(table);
        QTreeView* findings = partsOf(window).Findings;
        QVERIFY(findings->verticalScrollBar()->maximum() > 0);
        findings->verticalScrollBar()->setValue(findings->verticalScrollBar()->maximum());
        const QModelIndex pointed = findingsOf(window, "IR codes without a pair").value(0);
        QVERIFY(pointed.isValid());
        makeCurrentFinding(findings, pointed);
        const int scrolled = findings->verticalScrollBar()->value();
        const int row = findings->currentIndex().row();
        const QPoint pointer = findings->visualRect(findings->currentIndex()).center();
        type(window, 7, "9");
        QCOMPARE(cell(window, 7), "9");
        QCOMPARE(findings->verticalScrollBar()->value(), scrolled);
        QCOMPARE(findings->currentIndex().row(), row);
        QVERIFY(findings->currentIndex().data().toString().startsWith("IR codes without a pair: 00-06 (0-6), 08-1E"));
        QCOMPARE(findings->indexAt(pointer).row(), row);
    }

    // A long file's lines are checked away from the window after each step
    // (here every file's are): the table is there at once, with the
    // findings about its codes; the rest come once checked, and are what a
    // reading of the file as edited finds. A step before they came makes
    // them stale: only the latest come, each for the table as it then is.
    // The first edit takes the file's bytes as read ahead.
    void checkedAwayFromTheWindow_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("steps");
        QByteArray notes;
        for (int n = 0; n < 12000; ++n) notes += "a note, no pair " + QByteArray::number(n) + "\r\n";
        const QByteArray pairs = "7>0\r\n200>31\r\n9>5\r\n9>6\r\n5\r\n200>31\r\n";
        QTest::newRow("a cell typed into") << pairs + notes << QStringList{"ir 31 77"};
        QTest::newRow("a cell cleared") << notes + pairs << QStringList{"clear ir 0"};
        QTest::newRow("a duplicate mended") << notes + pairs + notes << QStringList{"mend ir 31"};
        QTest::newRow("edits undone and made again")
            << pairs + notes << QStringList{"ir 31 77", "wait", "clear urc 9", "undo", "wait", "undo", "wait", "redo"};
        QTest::newRow("many steps, each soon after the last")
            << notes + pairs << QStringList{"ir 1 1", "ir 2 2", "wait", "ir 3 3", "undo", "clear ir 5", "wait",
                                            "ir 3 4", "undo", "undo", "wait", "redo"};
        QByteArray full;
        for (int code = 0; code < 256; ++code) full += QByteArray::number(code) + ">" + QByteArray::number(code) + "\n";
        QTest::newRow("an edit refused while checking") << full + notes << QStringList{"ir 31 77", "ir 300 1"};
        QTest::newRow("saved while checking") << notes + pairs << QStringList{"ir 31 77", "save"};
        QTest::newRow("saved, then edited") << pairs + notes << QStringList{"clear ir 0", "wait", "save", "ir 31 77"};
    }
    void checkedAwayFromTheWindow() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, steps);
        TableWindow& window = open(table);
        irurc::TableSession& session = form_->session();
        session.document()->setCheckedAwayFrom(0);
        session.revert();  // set again: its bytes are read ahead now, for the first edit
        // the file as each step leaves it; undo and redo move along them
        std::vector<std::string> states{table.toStdString()};
        std::size_t at = 0;
        const auto readingOf = [&](std::size_t state) {
            return irurc::ReadTableText(states[state], session.file(), {});
        };
        const auto describe = [](const irurc::TableReading& reading) {
            QStringList text;
            for (const irurc::Finding& f : reading.findings) text << QString::fromStdString(f.describe());
            text << QString::number(reading.findingsNotShown);
            return text;
        };
        const auto sameTable = [](const irurc::CodeTable& a, const irurc::CodeTable& b) {
            if (a.size() != b.size()) return false;
            for (std::size_t slot = 0; slot < a.size(); ++slot) {
                if (a.urc(slot) != b.urc(slot) || a.ir(slot) != b.ir(slot)) return false;
            }
            return true;
        };
        int checked = 0;
        connect(&session, &irurc::TableSession::tableChecked, this, [&] {
            ++checked;
            const irurc::TableReading full = readingOf(at);
            QVERIFY(!session.reading()->partial);
            QCOMPARE(describe(*session.reading()), describe(full));
            QCOMPARE(session.reading()->summary.describe(), full.summary.describe());
            QVERIFY(sameTable(session.table(), full.table()));
        });
        for (const QString& step : steps) {
            const QStringList word = step.split(' ');
            const auto side = [&](int i) { return word[i] == "ir" ? irurc::Side::IR : irurc::Side::URC; };
            if (step == "wait") {
                QTest::qWait(20);
                continue;
            }
            if (step == "save") {
                QSignalSpy saveEnded(&session, &irurc::TableSession::saveEnded);
                session.save(&window);
                QVERIFY(saveEnded.wait(20000));
                QVERIFY(saveEnded.front().front().toBool());
                QCOMPARE(contentsOf(tablePath()).toStdString(), states[at]);
                continue;
            }
            if (step == "undo" || step == "redo") {
                step == "undo" ? session.undo() : session.redo();
                at += step == "undo" ? -1 : 1;
                continue;
            }
            irurc::TableEdit edit;
            if (word[0] == "clear" || word[0] == "mend") {
                edit = {side(1), word[2].toInt(), std::nullopt,
                        word[0] == "mend" ? irurc::TableEdit::Kind::DropIdle : irurc::TableEdit::Kind::Pair};
            } else {
                edit = {side(0), word[1].toInt(), word[2].toInt()};
            }
            const irurc::EditedFile edited = irurc::EditTable(states[at], std::span(&edit, 1));
            const bool made = session.edit({edit}, step);
            QCOMPARE(made, edited.outcomes.front() != irurc::EditOutcome::TableFull);
            if (made && edited.bytes != states[at]) {
                states.resize(at + 1);
                states.push_back(edited.bytes);
                ++at;
            }
        }
        // at once: the table as edited, and the findings about its codes
        const irurc::TableReading full = readingOf(at);
        QVERIFY(session.reading()->partial);
        QVERIFY(sameTable(session.table(), full.table()));
        QCOMPARE(cell(window, 31), QString::number(*full.table().IRtoURC(31)));
        QVERIFY(textAt(partsOf(window).Findings, findingRows(partsOf(window).Findings) - 1, 1).contains("being checked"));
        QVERIFY(partsOf(window).Summary->text().contains("being checked"));
        for (const irurc::Finding& f : full.findings) {
            if (f.aboutOneLine() || std::holds_alternative<irurc::Finding::TextAfterCtrlZ>(f.what)) continue;
            QVERIFY(!partsOf(window).Findings->model()->match(rowAt(partsOf(window).Findings, 0),
                                                              Qt::DisplayRole,
                                                              QString::fromStdString(f.describe(irurc::Notation::HexIR)),
                                                              1, Qt::MatchExactly)
                         .isEmpty());
        }
        // then the rest, as a reading finds them
        const int before = checked;
        QTRY_VERIFY(!session.reading()->partial);
        QCOMPARE(checked, before + 1);
        QCOMPARE(findingRows(partsOf(window).Findings),
                 int(full.findings.size()) + (full.findingsNotShown > 0 ? 1 : 0));
        QCOMPARE(partsOf(window).Summary->text(), QString::fromStdString(full.summary.describe()).replace("CR LF", "CR\u00a0LF"));
        QCOMPARE(cell(window, 31), QString::number(*full.table().IRtoURC(31)));
        // a file saved last is the table in use, read whole
        if (steps.last() == "save") {
            QVERIFY(!session.isModified());
            QCOMPARE(session.document()->fileReading(), session.reading());
        }
    }

    // A full table whose lines include one that decides nothing takes a
    // new pair in that line's place, and says so.
    void aFullTableMakesRoom() {
        QByteArray table;
        for (int code = 0; code < 255; ++code) table += QByteArray::number(code) + ">" + QByteArray::number(code) + "\r\n";
        table += "254>254\r\n";  // 256 pair lines, 255 codes paired
        TableWindow& window = open(table);
        type(window, 255, "255");
        QCOMPARE(cell(window, 255), "255");
        QCOMPARE(cell(window, 254), "254");
        QVERIFY(partsOf(window).Message->text().contains("line 255"));
        saveBy(partsOf(window).Grid);
        QVERIFY(contentsOf(tablePath()).endsWith("253>253\r\n255>255\r\n254>254\r\n"));
    }

    // A file of codes, one a line, is no table: Open table asks first.
    void aListOfCodesIsNoTable() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        writeFile(folder_.filePath("codes.txt"), "31\r\n200\r\n45\r\n");
        host_.chosen = pathOf(folder_.filePath("codes.txt"));
        host_.answer = false;
        QSignalSpy opened(form_->session().source(), &irurc::TableSource::opened);
        form_->OpenTable();
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(host_.questions.size(), 1);
        QVERIFY(host_.questions.front().contains("lines without '>'"));
        QCOMPARE(shownTitle(window), "_urc.dat");
        QCOMPARE(urcFor(31), "200");
    }

    // A 257th pair is refused, and says so.
    void aFullTableTakesNoNewPair() {
        QByteArray full;
        for (int code = 0; code < 256; ++code) full += QByteArray::number(code) + ">" + QByteArray::number(code) + "\r\n";
        TableWindow& window = open(full);
        type(window, 0, "1");  // IR 0 pairs URC 1 now: URC 0 has no pair, and 256 pairs are loaded
        partsOf(window).ByUrc->setChecked(true);
        QCOMPARE(cell(window, 0), "");
        type(window, 0, "5");
        QCOMPARE(cell(window, 0), "");
        QVERIFY(partsOf(window).Message->text().startsWith("The table is full"));
        // what was typed stays in the cell, open again
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QCOMPARE(editor->text(), "5");
        QTest::keyClick(editor, Qt::Key_Escape);
        partsOf(window).ByUrc->setChecked(false);
        QCOMPARE(cell(window, 0), "1");  // the edit before stands
        type(window, 0, "0");  // mended: the message goes with the fault
        QCOMPARE(partsOf(window).Message->text(), "");
    }
};

QTEST_MAIN(TableEditingTest)
#include "test_table_editing.moc"
