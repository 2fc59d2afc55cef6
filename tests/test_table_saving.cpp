// A save runs away from the window, real keys throughout: while it runs the
// table window says so, the converter goes on converting, edits and another
// save wait; what comes of it is said once it lands; closing and quitting
// wait for it, and go on only when it saved. The first edit waits for the
// file's bytes without holding the window, and those bytes are held only
// while the table window is open. The disk is slowed by a gate the test
// opens: what writes (or reads) the file waits there.
#include <QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QTableView>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "codes/table_reading.hpp"
#include "gate.hpp"
#include "system/save_file.hpp"
#include "window/shared/message_bar.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_window.hpp"
#include "window_support.hpp"

using irurc::Host;
using irurc::TableSession;
using irurc::TableWindow;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray Before = "7>0\r\n200>31\r\n";
const QByteArray Edited = "7>0\r\n77>31\r\n";

}  // namespace

class TableSavingTest : public QObject, private ConverterAtHand {
    Q_OBJECT

private:
    std::vector<std::shared_ptr<Gate>> gates_;

    irurc::TableDocument& document() { return *form_->session().document(); }

    // Saves wait at a gate, then write as they would (or fail with `failure`).
    std::shared_ptr<Gate> holdSaves(std::error_code failure = {}) {
        auto gate = gates_.emplace_back(std::make_shared<Gate>());
        document().setWriter([gate, failure](const fs::path& name, std::string_view bytes, irurc::sys::SaveMode mode,
                                             const irurc::sys::FileIdentity& expected) {
            gate->pass();
            if (failure) {
                irurc::sys::Saved refused;
                refused.error = failure;
                return refused;
            }
            irurc::sys::Saved saved = irurc::sys::SaveFile(name, bytes, mode, expected);
            gate->done();
            return saved;
        });
        return gate;
    }

    // The file's bytes, read ahead, wait at a gate.
    std::shared_ptr<Gate> holdReads() {
        auto gate = gates_.emplace_back(std::make_shared<Gate>());
        document().setReader([gate](const fs::path& file, std::uint64_t most) {
            gate->pass();
            return irurc::ReadFileBytes(file, most);
        });
        return gate;
    }

    static QString cell(const TableWindow& window, int code) {
        return partsOf(window).Grid->model()->index(code / 16, code % 16).data().toString();
    }

    // Types `keys` into the cell of IR `code`, then Enter.
    static void type(TableWindow& window, int code, const QString& keys) {
        partsOf(window).Grid->setFocus();
        partsOf(window).Grid->setCurrentIndex(partsOf(window).Grid->model()->index(code / 16, code % 16));
        const auto focused = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : partsOf(window).Grid; };
        for (const QChar key : keys) QTest::keyClick(focused(), key.toLatin1());
        QTest::keyClick(focused(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString message(const TableWindow& window) { return partsOf(window).Message->text(); }

private slots:
    void init() { host_ = RecordingHost(); }
    void cleanup() {
        for (const auto& gate : gates_) gate->letGo();
        gates_.clear();
        form_.reset();
    }

    // Ctrl+S on a slow disk: the window says "Saving", and answers; the
    // converter converts; an undo, another save and an edit wait, refused
    // and said why, and what was typed stays in its cell. Once the save
    // lands the file holds the edits, and the window says so.
    void aSaveRunsAwayFromTheWindow() {
        TableWindow& window = open(Before);
        type(window, 31, "77");
        const std::shared_ptr<Gate> gate = holdSaves();
        QSignalSpy ended(&form_->session(), &TableSession::saveEnded);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(message(window), "Saving _urc.dat\u2026");
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QCOMPARE(contentsOf(tablePath()), Before);
        QCOMPARE(urcFor(0x1f), "77");
        QCOMPARE(urcFor(0), "7");

        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(message(window), "_urc.dat is being saved: edits wait until the save ends");
        QCOMPARE(cell(window, 31), "77");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(message(window), "_urc.dat is being saved: save again once that save ends");
        type(window, 0, "5");
        QCOMPARE(message(window), "_urc.dat is being saved: edits wait until the save ends");
        QCOMPARE(cell(window, 0), "7");
        const auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
        QTRY_VERIFY(editor());
        QCOMPARE(editor()->text(), "5");
        QVERIFY(ended.isEmpty());

        gate->letGo();
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.size(), 1);
        QVERIFY(ended.front().front().toBool());
        QCOMPARE(contentsOf(tablePath()), Edited);
        QCOMPARE(shownTitle(window), "_urc.dat");
        QCOMPARE(message(window), "_urc.dat saved");
        QVERIFY(host_.messages.isEmpty());
        // the code kept in its cell is an edit now
        QTRY_VERIFY(editor());
        QCOMPARE(editor()->text(), "5");
        QTest::keyClick(editor(), Qt::Key_Return);
        QTRY_COMPARE(cell(window, 0), "5");
        QCOMPARE(shownTitle(window), "_urc.dat*");
    }

    // A save that fails says why once it lands; the edits stay, unsaved,
    // and the file as it was, and a save after it writes them.
    void aFailedSaveSaysWhyWhenItLands() {
        TableWindow& window = open(Before);
        type(window, 31, "77");
        const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
        const std::shared_ptr<Gate> gate = holdSaves(full);
        QSignalSpy ended(&form_->session(), &TableSession::saveEnded);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(message(window), "Saving _urc.dat\u2026");
        QVERIFY(host_.messages.isEmpty());
        gate->letGo();
        QVERIFY(ended.wait(20000));
        QVERIFY(!ended.front().front().toBool());
        QCOMPARE(host_.messages, QStringList{"_urc.dat was not saved"});
        QVERIFY(host_.details.front().startsWith(QString::fromStdString(full.message())));
        QVERIFY(host_.details.front().contains("The edits are kept, unsaved; the file is as it was."));
        QCOMPARE(message(window), "");
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QCOMPARE(cell(window, 31), "77");
        QCOMPARE(contentsOf(tablePath()), Before);

        document().setWriter({});
        saveBy(partsOf(window).Grid);
        QCOMPARE(contentsOf(tablePath()), Edited);
        QCOMPARE(shownTitle(window), "_urc.dat");
    }

    // Closing the table window or quitting while a save runs, or with
    // unsaved edits the person says to save, waits for the save: the window
    // closes, or the program ends, once it saved, and stays, with the
    // edits, when it failed.
    void closingWaitsForTheSave_data() {
        QTest::addColumn<bool>("quit");        // Ctrl+Q, else Ctrl+W
        QTest::addColumn<bool>("savedFirst");  // Ctrl+S before, else Save when asked
        QTest::addColumn<bool>("fails");
        for (const bool quit : {false, true}) {
            for (const bool savedFirst : {true, false}) {
                for (const bool fails : {false, true}) {
                    QTest::addRow("%s, %s%s", savedFirst ? "Ctrl+S" : "asked, Save", quit ? "Ctrl+Q" : "Ctrl+W",
                                  fails ? ", the save fails" : "")
                        << quit << savedFirst << fails;
                }
            }
        }
    }
    void closingWaitsForTheSave() {
        QFETCH(bool, quit);
        QFETCH(bool, savedFirst);
        QFETCH(bool, fails);
        TableWindow& window = open(Before);
        type(window, 31, "77");
        const std::shared_ptr<Gate> gate = holdSaves(fails ? std::make_error_code(std::errc::io_error) : std::error_code());
        host_.unsaved = Host::Unsaved::Save;
        QSignalSpy ended(&form_->session(), &TableSession::saveEnded);
        if (savedFirst) QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(partsOf(window).Grid, quit ? Qt::Key_Q : Qt::Key_W, Qt::ControlModifier);
        const QWidget& closing = quit ? static_cast<QWidget&>(*form_) : window;
        QCOMPARE(host_.questions, savedFirst ? QStringList() : QStringList{"Save the edits to _urc.dat?"});
        QVERIFY(closing.isVisible());
        QCOMPARE(message(window), "Saving _urc.dat\u2026");
        QCOMPARE(urcFor(0x1f), "77");  // the converter answers meanwhile
        QCOMPARE(contentsOf(tablePath()), Before);

        gate->letGo();
        QVERIFY(ended.wait(20000));
        QCOMPARE(closing.isVisible(), fails);
        QCOMPARE(contentsOf(tablePath()), fails ? Before : Edited);
        QCOMPARE(host_.messages, fails ? QStringList{"_urc.dat was not saved"} : QStringList());
        if (fails) {
            QCOMPARE(shownTitle(window), "_urc.dat*");
            QCOMPARE(cell(window, 31), "77");
        }
        QCOMPARE(host_.questions.size(), savedFirst ? 0 : 1);  // asked once, not again after the save
    }

    // A save the disk never answers (a share that hangs) never holds the
    // program's end for good: after the patience, or at once when Ctrl+Q
    // comes again, quitting offers to quit without it. Quit anyway ends the
    // program, the file as it was; Wait waits on, and the program ends once
    // the save lands.
    void quittingOffersToQuitWithoutAHungSave_data() {
        QTest::addColumn<bool>("again");  // Ctrl+Q twice, else once and the patience
        QTest::addColumn<bool>("quitAnyway");
        for (const bool again : {false, true}) {
            for (const bool quitAnyway : {true, false}) {
                QTest::addRow("%s, %s", again ? "Ctrl+Q again" : "the patience over",
                              quitAnyway ? "Quit anyway" : "Wait") << again << quitAnyway;
            }
        }
    }
    void quittingOffersToQuitWithoutAHungSave() {
        QFETCH(bool, again);
        QFETCH(bool, quitAnyway);
        TableWindow& window = open(Before);
        type(window, 31, "77");
        const std::shared_ptr<Gate> gate = holdSaves();
        QTest::keyClick(partsOf(window).Grid, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(gate->arrived(), 1);
        host_.answer = !quitAnyway;  // the first answer: wait
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(form_->isVisible());
        QVERIFY(host_.choices.isEmpty());  // not before the patience
        if (again) {
            QTest::keyClick(partsOf(window).Grid, Qt::Key_Q, Qt::ControlModifier);
            QCOMPARE(host_.choices, QStringList{"&Wait for the save"});
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(host_.choices, QStringList{"&Wait for the save"},
                                      2 * irurc::TForm1::QuitPatience.count() + 5000);
        }
        QCOMPARE(host_.questions.last(),
                 "_urc.dat is still being saved: the disk does not answer. Wait for the save, or quit without it?");
        QCOMPARE(host_.exitCode, quitAnyway ? std::optional<int>(0) : std::nullopt);
        QCOMPARE(contentsOf(tablePath()), Before);
        if (quitAnyway) {
            // the save left behind ends (whole, or not at all where the
            // program's end stopped it) before the next test writes the
            // table anew
            gate->letGo();
            // (on Windows a save waits for a table held open, up to its patience)
            QTRY_VERIFY_WITH_TIMEOUT(gate->finished() == 1, 40000);
            const QByteArray after = contentsOf(tablePath());
            QVERIFY2(after == Before || after == Edited, after.constData());
            return;
        }
        QVERIFY(form_->isVisible());
        QSignalSpy ended(&form_->session(), &TableSession::saveEnded);
        gate->letGo();
        QVERIFY(ended.wait(20000));
        QVERIFY(!form_->isVisible());
        QCOMPARE(contentsOf(tablePath()), Edited);
        QCOMPARE(host_.choices.size(), 1);
    }

    // The table window never opened holds no bytes of the file. Opened, it
    // reads them ahead; an edit typed before they are here says so and is
    // made once they are, and so is one typed after it; closing meanwhile
    // waits for them, then asks. Closed with no edits, the bytes go.
    void theFirstEditWaitsForTheBytes() {
        startConverter(Before);
        QVERIFY(!document().holdsBytes());
        const std::shared_ptr<Gate> gate = holdReads();
        TableWindow& window = openTableWindow();
        QVERIFY(document().holdsBytes());
        type(window, 31, "77");
        QCOMPARE(message(window), "_urc.dat is still being read: your edit is made once it is read");
        QCOMPARE(cell(window, 31), "200");
        QCOMPARE(urcFor(0x1f), "200");
        type(window, 0, "5");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(window.isVisible());
        QVERIFY(host_.questions.isEmpty());

        host_.unsaved = Host::Unsaved::Cancel;
        gate->letGo();
        QTRY_COMPARE(cell(window, 31), "77");
        QCOMPARE(cell(window, 0), "5");
        QCOMPARE(shownTitle(window), "_urc.dat*");
        QCOMPARE(message(window), "");
        QCOMPARE(host_.questions, QStringList{"Save the edits to _urc.dat?"});
        QVERIFY(window.isVisible());
        QCOMPARE(urcFor(0x1f), "77");

        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, 0), "7");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(window, 31), "200");
        QTest::keyClick(partsOf(window).Grid, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
        QVERIFY(!document().holdsBytes());
        QCOMPARE(contentsOf(tablePath()), Before);
    }
};

QTEST_MAIN(TableSavingTest)
#include "test_table_saving.moc"
