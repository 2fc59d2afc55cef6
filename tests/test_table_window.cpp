// The table window beside the converter: its grid against the table, copy,
// a cell chosen into the converter, the file changing on disk, another
// table opened. Real widgets, real keys and clicks.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

#include "codes/data_file.hpp"
#include "window/table_window.hpp"
#include "window_support.hpp"

using irurc::TForm1;
using irurc::TableWindow;

class TableWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    std::unique_ptr<TForm1> form_;

    QString tablePath() const { return folder_.filePath("_urc.dat"); }

    // The converter on `table` (as _urc.dat beside the program), and its
    // table window opened by Ctrl+T.
    TableWindow& open(const QByteArray& table) {
        writeFile(tablePath(), table);
        host_.folder = pathOf(folder_.path());
        form_ = std::make_unique<TForm1>(host_);
        form_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form_.get());
        QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
        TableWindow* window = form_->tableWindow();
        [[maybe_unused]] const bool shown = window && QTest::qWaitForWindowExposed(window);
        return *window;
    }

    // What the converter answers for IR code `ir` (hex mode).
    QString urcFor(int ir) {
        TForm1& form = *form_;
        form.RB1->setChecked(true);
        form.ChkHD->setChecked(true);
        form.Edit_HEX->setText(QString::number(ir, 16));
        form.ButtonConClick();
        return form.Edit_URC->text();
    }

    // A click on the switch itself (the box stretches far past it).
    static void flip(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    static QPoint centreOf(QTableView* grid, int row, int column) {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    QStringList findingsOf(const TableWindow& window) {
        QStringList rows;
        for (int i = 0; i < window.Findings->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window.Findings->topLevelItem(i);
            rows << item->text(0) + "|" + item->text(1);
        }
        return rows;
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        host_ = RecordingHost{};
    }

    void cleanup() { form_.reset(); }

    void opensByShortcutAndContextMenu() {
        TableWindow& window = open(fullTable());
        QCOMPARE(window.windowTitle(), "_urc.dat");
        QVERIFY(!window.isModal());
        QStringList menu;
        for (const QAction* action : form_->actions()) menu << action->text() + " " + action->shortcut().toString();
        QCOMPARE(menu, QStringList({"Show table Ctrl+T", "Open table\u2026 Ctrl+O"}));
        QCOMPARE(form_->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(window.Problem->isHidden());
        QCOMPARE(window.Summary->text(), "256 pairs loaded, 0 lines skipped, 0 ignored, 0 duplicate codes, "
                                         "0 IR and 0 URC codes without a pair; line ends: CR LF");
    }

    // Every cell against the table's own lookups, both ways; the marks for
    // no pair and for codes on more than one line.
    void gridShowsTheTable_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::newRow("full") << fullTable();
        QTest::newRow("partial") << QByteArray("7>0\r\n200>31\r\n5>300\r\n");
        QTest::newRow("duplicated") << QByteArray("7>0\r\n8>0\r\n9>1\r\n9>2\r\n");
    }

    void gridShowsTheTable() {
        QFETCH(QByteArray, table);
        TableWindow& window = open(table);
        irurc::CodeTable expected;
        QCOMPARE(irurc::ReadTableFile(pathOf(tablePath()), expected), std::error_code());
        const std::set<int> repeatedIr{0}, repeatedUrc{9};
        for (const bool byUrc : {false, true}) {
            if (byUrc) flip(window.ByUrc);
            const QAbstractItemModel* model = window.Grid->model();
            for (int code = 0; code < 256; ++code) {
                const QModelIndex cell = model->index(code / 16, code % 16);
                const auto partner = byUrc ? expected.URCtoIR(code) : expected.IRtoURC(code);
                QCOMPARE(cell.data().toString(), partner ? QString::number(*partner) : QString());
                const QBrush ground = cell.data(Qt::BackgroundRole).value<QBrush>();
                QCOMPARE(ground.style() == Qt::BDiagPattern, !partner);
                const bool repeated = table.startsWith("7>0\r\n8>0") && partner &&
                                      (byUrc ? repeatedUrc.contains(code) || repeatedIr.contains(*partner)
                                             : repeatedIr.contains(code) || repeatedUrc.contains(*partner));
                QCOMPARE(ground.style() == Qt::SolidPattern, repeated);
            }
        }
        QCOMPARE(window.Grid->model()->headerData(10, Qt::Horizontal).toString(), "A");
        QCOMPARE(window.Grid->model()->headerData(15, Qt::Vertical).toString(), "Fx");
    }

    void findingsAreListedWithTheirLines() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        const QStringList rows = findingsOf(window);
        QCOMPARE(rows.first(), "2|skipped, no '>' between the URC and the IR code: 'junk'");
        QCOMPARE(rows[1], "1|IR code 1 is on lines 1, 3; line 3 wins (URC 2)");
        QVERIFY(rows[2].startsWith("|IR codes without a pair: 0, 2-255"));
        QVERIFY(window.Summary->text().startsWith("2 pairs loaded, 1 line skipped"));
    }

    // Ctrl+A then Ctrl+C: the whole grid with its headers; a selection: its
    // cells only, rows on lines.
    void copiesCellsAsASpreadsheetTakesThem() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        QTableView* grid = window.Grid;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 18);  // the header, 16 rows, and the end of the last
        QCOMPARE(lines[0], "IR\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\tA\tB\tC\tD\tE\tF");
        QCOMPARE(lines[1], "0x\t7" + QString("\t").repeated(15));
        QCOMPARE(lines[2], "1x" + QString("\t").repeated(16) + "200");

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, 0, 14));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(grid, 1, 15));
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "\t\n\t200\n");
    }

    // A cell chosen by double click or Enter goes into the converter's
    // source field for the grid's direction, modes switched, and converts.
    void aChosenCellConverts_data() {
        QTest::addColumn<bool>("byUrc");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("IR grid, double click") << false << false;
        QTest::newRow("IR grid, Enter") << false << true;
        QTest::newRow("URC grid, double click") << true << false;
        QTest::newRow("URC grid, Enter") << true << true;
    }

    void aChosenCellConverts() {
        QFETCH(bool, byUrc);
        QFETCH(bool, byEnter);
        TableWindow& window = open(fullTable());
        TForm1& form = *form_;
        QTest::mouseClick(byUrc ? static_cast<QWidget*>(form.ChkHD) : form.RB2, Qt::LeftButton);  // the other modes
        if (byUrc) flip(window.ByUrc);
        QTableView* grid = window.Grid;
        const int code = byUrc ? 200 : 31;  // cell C8 of the URC grid, 1F of the IR grid
        const QPoint at = centreOf(grid, code / 16, code % 16);
        if (byEnter) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::keyClick(grid, Qt::Key_Return);
        } else {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // a double click's first press
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "200"}));
        QCOMPARE(form.RB2->isChecked(), byUrc);
        if (!byUrc) QVERIFY(form.ChkHD->isChecked());
    }

    // The file changes on disk: the converter answers from the new table at
    // once; a file gone or become a folder leaves it the table it had.
    void followsTheFileOnDisk() {
        TableWindow& window = open(fullTable());
        QCOMPARE(urcFor(31), "200");

        writeFile(tablePath(), "77>31\r\n");
        QTRY_COMPARE(urcFor(31), "77");
        QTRY_COMPARE(window.Summary->text().left(15), "1 pair loaded, ");
        QVERIFY(window.Problem->isHidden());

        QVERIFY(QFile::remove(tablePath()));
        QTRY_VERIFY(window.Problem->isVisible());
        QVERIFY(window.Problem->text().contains("No such file or directory"));
        QCOMPARE(urcFor(31), "77");

        QVERIFY(QDir(folder_.path()).mkdir("_urc.dat"));
        QTRY_VERIFY(window.Problem->text().contains("not a regular file"));
        QCOMPARE(urcFor(31), "77");
        QVERIFY(host_.messages.isEmpty());
        QVERIFY(!host_.exitCode);

        QVERIFY(QDir(folder_.path()).rmdir("_urc.dat"));
        writeFile(tablePath(), "78>31\r\n");  // back again, saved anew
        QTRY_COMPARE(urcFor(31), "78");
        QTRY_VERIFY(window.Problem->isHidden());
    }

    // Open table: a table that reads replaces the one in use; one that does
    // not is refused with a box, and the old table stays.
    void opensAnotherTable() {
        TableWindow& window = open(fullTable());
        QTemporaryDir other;
        writeFile(other.filePath("remote.dat"), "5>31\r\n");
        host_.chosen = pathOf(other.filePath("missing.dat"));
        QTest::keyClick(window.Grid, Qt::Key_O, Qt::ControlModifier);  // in either window
        QCOMPARE(host_.messages, QStringList{"Not Found File missing.dat"});
        QCOMPARE(urcFor(31), "200");
        QVERIFY(!host_.exitCode);

        host_.chosen = pathOf(other.filePath("remote.dat"));
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(host_.messages.size(), 1);
        QCOMPARE(urcFor(31), "5");
        QCOMPARE(window.windowTitle(), "remote.dat");
        QCOMPARE(form_->tableFile(), host_.chosen);

        writeFile(other.filePath("remote.dat"), "6>31\r\n");  // the new one is the one followed
        QTRY_COMPARE(urcFor(31), "6");
    }
};

QTEST_MAIN(TableWindowTest)
#include "test_table_window.moc"
