// The table window beside the converter: where it opens, its grid against
// the table both ways, the keyboard through it, copy, a cell chosen into the
// converter and the converter's pair shown in the grid, findings chosen and
// sorted, contrast, the file changing on disk, another table opened. Real
// widgets, real keys and clicks.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeView>

#include <cmath>
#include <memory>

#include "codes/data_file.hpp"
#include "hung_reading.hpp"
#include "codes/table_reading.hpp"
#include "window/table/grid_model.hpp"
#include "window/shared/host.hpp"
#include "window/shared/message_bar.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_source.hpp"
#include "window/table/table_window.hpp"
#include "gate.hpp"
#include "window_support.hpp"

using irurc::TForm1;
using irurc::TableWindow;


class TableWindowTest : public QObject, private ConverterAtHand {
    Q_OBJECT

private:
    // The cell of IR code 31 in the IR grid.
    static QString cellOf31(const TableWindow& window) {
        return partsOf(window).Grid->model()->index(1, 15).data().toString();
    }

    // A click on the switch itself (the box stretches far past it).
    static void flip(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    // The cell's centre in the grid's viewport, scrolled into sight first.
    static QPoint centreOf(QTableView* grid, int row, int column) {
        grid->scrollTo(grid->model()->index(row, column));
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    // The grid as rows of cells: the text, "*" after a marked cell, "-" for
    // a hatched one (no pair). The cells of the URC grid past 255 are none.
    static QStringList rowsOf(const QTableView* grid) {
        const QAbstractItemModel* model = grid->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                const QBrush ground = cell.data(Qt::BackgroundRole).value<QBrush>();
                const QString text = cell.data().toString();
                if (!cell.flags().testFlag(Qt::ItemIsSelectable)) {
                    if (!text.isEmpty() || ground.style() == Qt::BDiagPattern) cells << "?" + text;
                } else if (ground.style() == Qt::BDiagPattern) {
                    cells << (text.isEmpty() ? "-" : "?" + text);
                } else {
                    cells << text + (ground.style() == Qt::SolidPattern ? "*" : "");
                }
            }
            rows << cells.join(' ');
        }
        return rows;
    }

    // `given` and after it rows of cells without a pair, to 256 cells.
    static QStringList padded(QStringList given, int columns) {
        const int rows = (256 + columns - 1) / columns;
        for (int row = static_cast<int>(given.size()); row < rows; ++row) {
            given << QStringList(std::min(columns, 256 - row * columns), "-").join(' ');
        }
        return given;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    static QModelIndexList selectedOf(const TableWindow& window) {
        QModelIndexList cells = partsOf(window).Grid->selectionModel()->selectedIndexes();
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    QStringList findingsOf(const TableWindow& window) {
        QStringList rows;
        const QTreeView* findings = partsOf(window).Findings;
        for (int i = 0; i < findingRows(findings); ++i) rows << textAt(findings, i, 0) + "|" + textAt(findings, i, 1);
        return rows;
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        host_ = RecordingHost{};
    }

    void cleanup() {
        form_.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void opensByShortcutAndContextMenu() {
        TableWindow& window = open(fullTableFile());
        QCOMPARE(shownTitle(window), "_urc.dat");
        QVERIFY(!window.isModal());
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        QStringList menu;
        for (const QAction* action : form_->actions()) menu << action->text() + " " + action->shortcut().toString();
        QCOMPARE(menu, QStringList({"&Show table Ctrl+T", "&Open table\u2026 Ctrl+O", "Open co&des\u2026 Ctrl+Shift+O",
                                   "&Convert a list Ctrl+Shift+V"}));
        QCOMPARE(form_->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(partsOf(window).Message->isHidden());
        QCOMPARE(partsOf(window).Summary->text(), "256 pairs loaded, 0 lines skipped, 0 ignored, 0 duplicate codes, "
                                         "0 IR and 0 URC codes without a pair; line ends: CR\u00a0LF");
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
                 "Code table window: _urc.dat");
    }

    // Every cell of both grids, written out: the IR grid (URC codes by the
    // IR code's hex digits) and the URC grid (IR codes in hex by the URC
    // code's tens and units); hatched where there is no pair, marked where
    // the code or its partner stands on more than one line.
    void gridShowsTheTable_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("byIr");
        QTest::addColumn<QStringList>("byUrc");
        QTest::newRow("full") << fullTableFile()
                              << QStringList{
                                     "169 170 171 172 173 174 175 176 177 178 179 180 181 182 183 184",
                                     "185 186 187 188 189 190 191 192 193 194 195 196 197 198 199 200",
                                     "201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216",
                                     "217 218 219 220 221 222 223 224 225 226 227 228 229 230 231 232",
                                     "233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248",
                                     "249 250 251 252 253 254 255 0 1 2 3 4 5 6 7 8",
                                     "9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
                                     "25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40",
                                     "41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56",
                                     "57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72",
                                     "73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88",
                                     "89 90 91 92 93 94 95 96 97 98 99 100 101 102 103 104",
                                     "105 106 107 108 109 110 111 112 113 114 115 116 117 118 119 120",
                                     "121 122 123 124 125 126 127 128 129 130 131 132 133 134 135 136",
                                     "137 138 139 140 141 142 143 144 145 146 147 148 149 150 151 152",
                                     "153 154 155 156 157 158 159 160 161 162 163 164 165 166 167 168",
                                 }
                              << QStringList{
                                     "57 58 59 5A 5B 5C 5D 5E 5F 60", "61 62 63 64 65 66 67 68 69 6A",
                                     "6B 6C 6D 6E 6F 70 71 72 73 74", "75 76 77 78 79 7A 7B 7C 7D 7E",
                                     "7F 80 81 82 83 84 85 86 87 88", "89 8A 8B 8C 8D 8E 8F 90 91 92",
                                     "93 94 95 96 97 98 99 9A 9B 9C", "9D 9E 9F A0 A1 A2 A3 A4 A5 A6",
                                     "A7 A8 A9 AA AB AC AD AE AF B0", "B1 B2 B3 B4 B5 B6 B7 B8 B9 BA",
                                     "BB BC BD BE BF C0 C1 C2 C3 C4", "C5 C6 C7 C8 C9 CA CB CC CD CE",
                                     "CF D0 D1 D2 D3 D4 D5 D6 D7 D8", "D9 DA DB DC DD DE DF E0 E1 E2",
                                     "E3 E4 E5 E6 E7 E8 E9 EA EB EC", "ED EE EF F0 F1 F2 F3 F4 F5 F6",
                                     "F7 F8 F9 FA FB FC FD FE FF 00", "01 02 03 04 05 06 07 08 09 0A",
                                     "0B 0C 0D 0E 0F 10 11 12 13 14", "15 16 17 18 19 1A 1B 1C 1D 1E",
                                     "1F 20 21 22 23 24 25 26 27 28", "29 2A 2B 2C 2D 2E 2F 30 31 32",
                                     "33 34 35 36 37 38 39 3A 3B 3C", "3D 3E 3F 40 41 42 43 44 45 46",
                                     "47 48 49 4A 4B 4C 4D 4E 4F 50", "51 52 53 54 55 56",
                                 };
        // IR 300 has no cell in the IR grid; in the URC grid it is 12C
        QTest::newRow("partial") << QByteArray("7>0\r\n200>31\r\n5>300\r\n")
                                 << QStringList{"7 - - - - - - - - - - - - - - -", "- - - - - - - - - - - - - - - 200"}
                                 << QStringList{"- - - - - 12C - 00 - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "- - - - - - - - - -",
                                                "- - - - - - - - - -", "- - - - - - - - - -", "1F - - - - - - - - -"};
        // IR 0 on lines 1 and 2, URC 9 on lines 3 and 4: the later line wins
        QTest::newRow("duplicated") << QByteArray("7>0\r\n8>0\r\n9>1\r\n9>2\r\n")
                                    << QStringList{"8* 9* 9* - - - - - - - - - - - - -"}
                                    << QStringList{"- - - - - - - 00* 00* 02*"};
    }

    void gridShowsTheTable() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, byIr);
        QFETCH(QStringList, byUrc);
        TableWindow& window = open(table);
        QCOMPARE(rowsOf(partsOf(window).Grid), padded(byIr, 16));
        const QAbstractItemModel* model = partsOf(window).Grid->model();
        QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), "A");
        QCOMPARE(model->headerData(15, Qt::Vertical).toString(), "Fx");

        flip(partsOf(window).ByUrc);
        QCOMPARE(rowsOf(partsOf(window).Grid), padded(byUrc, 10));
        QCOMPARE(model->columnCount(), 10);
        QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), "9");
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), "10");
        QCOMPARE(model->headerData(25, Qt::Vertical).toString(), "250");
    }

    void findingsAreListedWithTheirLines() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        const QStringList rows = findingsOf(window);
        QCOMPARE(rows.first(), "2|skipped, no '>' between the URC and the IR code: 'junk'");
        QCOMPARE(rows[1], "1|IR code 01 (1) is on lines 1, 3; line 3 wins (URC 2)");
        QVERIFY(rows[2].startsWith("|IR codes without a pair: 00 (0), 02-FF (2-255)"));
        QVERIFY(partsOf(window).Summary->text().startsWith("2 pairs loaded, 1 line skipped"));
    }

    // Ctrl+A then Ctrl+C: the whole grid with its headers; a selection: its
    // cells only, rows on lines.
    void copiesCellsAsASpreadsheetTakesThem() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        QTableView* grid = partsOf(window).Grid;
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

    // A cell chosen by Enter (or the cell's menu) goes into the converter's
    // source field for the grid's direction, modes switched, and converts.
    // A double click edits the cell, as in a spreadsheet.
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
        TableWindow& window = open(fullTableFile());
        TForm1& form = *form_;
        QTest::mouseClick(byUrc ? static_cast<QWidget*>(form.ChkHD) : form.RB2, Qt::LeftButton);  // the other modes
        if (byUrc) flip(partsOf(window).ByUrc);
        QTableView* grid = partsOf(window).Grid;
        const int code = byUrc ? 200 : 31;  // row 200, column 0 of the URC grid; 1x, F of the IR grid
        const int columns = byUrc ? 10 : 16;
        const QPoint at = centreOf(grid, code / columns, code % columns);
        if (byEnter) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::keyClick(grid, Qt::Key_Return);
        } else {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // a double click's first press
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            QCOMPARE(editor->selectedText(), byUrc ? "1F" : "200");  // the code it had, selected
            QTest::keyClick(editor, Qt::Key_Escape);
            QCOMPARE(fieldsOf(form), QStringList({"", "", ""}));
            return;
        }
        QCOMPARE(fieldsOf(form), QStringList({"1F", "31", "200"}));
        QCOMPARE(form.RB2->isChecked(), byUrc);
        if (!byUrc) QVERIFY(form.ChkHD->isChecked());
    }

    // The URC grid copied whole: its labels, rows of ten, IR codes in hex;
    // the last row ends at 255.
    void copiesTheUrcGridInTens() {
        TableWindow& window = open("7>0\r\n200>31\r\n");
        flip(partsOf(window).ByUrc);
        partsOf(window).Grid->setFocus();  // as a click on it gives it
        QTest::keyClick(partsOf(window).Grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(partsOf(window).Grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 28);  // the header, 26 rows, and the end of the last
        QCOMPARE(lines[0], "URC\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9");
        QCOMPARE(lines[1], "0" + QString("\t").repeated(8) + "00\t\t");
        QCOMPARE(lines[21], "200\t1F" + QString("\t").repeated(9));
        QCOMPARE(lines[26], "250" + QString("\t").repeated(6));
    }

    // At its first size, every row of either grid shows whole.
    void showsEveryRow() {
        irurc::TableSession session(host_);
        TableWindow window(session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const bool byUrc : {false, true}) {
            partsOf(window).ByUrc->setChecked(byUrc);
            const int last = partsOf(window).Grid->model()->rowCount() - 1;
            QCOMPARE(last, byUrc ? 25 : 15);
            QVERIFY(partsOf(window).Grid->rowViewportPosition(0) >= 0);
            QVERIFY(partsOf(window).Grid->rowViewportPosition(last) + partsOf(window).Grid->rowHeight(last) <=
                    partsOf(window).Grid->viewport()->height());
            QVERIFY(partsOf(window).Grid->rowHeight(last) >= partsOf(window).Grid->fontMetrics().height());
        }
    }

    // At the least size it opens at, the sixteen rows of the grid by IR code
    // show whole; the findings take the rows they have (one saying there
    // are none), never the grid's.
    void findingsTakeOnlyTheirRows_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("rows");  // findings listed
        QTest::addColumn<bool>("heading");
        QTest::newRow("no findings") << fullTableFile() << 1 << false;
        QTest::newRow("four findings") << QByteArray("1>1\r\njunk\r\n2>1\r\n") << 4 << true;
        QByteArray junk = fullTableFile();
        for (int i = 0; i < 20; ++i) junk += "junk\r\n";
        QTest::newRow("twenty findings, eight shown") << junk << 20 << true;
    }

    void findingsTakeOnlyTheirRows() {
        QFETCH(QByteArray, table);
        QFETCH(int, rows);
        QFETCH(bool, heading);
        TableWindow& window = open(table);
        window.hide();
        window.resize(window.leastFirstSize());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.leastFirstSize());
        QTreeView* findings = partsOf(window).Findings;
        QTRY_COMPARE(findings->isHeaderHidden(), !heading);
        if (!heading) QCOMPARE(textAt(findings, 0, 0), "No findings");
        QCOMPARE(findingRows(findings), rows);
        QCOMPARE(findings->viewport()->height() / findings->sizeHintForRow(0), std::min(rows, 8));
        const QTableView* grid = partsOf(window).Grid;
        QVERIFY(grid->rowViewportPosition(15) + grid->rowHeight(15) <= grid->viewport()->height());
    }

    // However small the window is made, each cell of either grid shows its
    // code whole, three digits included, and every column shows.
    void showsEveryCodeWhole() {
        TableWindow& window = open(fullTableFile());
        window.resize(window.minimumSizeHint().width(), window.height());
        QTest::qWait(0);
        QTableView& grid = *partsOf(window).Grid;
        for (const bool byUrc : {false, true}) {
            partsOf(window).ByUrc->setChecked(byUrc);
            QCoreApplication::processEvents();
            const int columns = grid.model()->columnCount();
            QVERIFY(grid.columnViewportPosition(columns - 1) + grid.columnWidth(columns - 1) <=
                    grid.viewport()->width());
            for (int row = 0; row < grid.model()->rowCount(); ++row) {
                for (int column = 0; column < columns; ++column) {
                    const QModelIndex cell = grid.model()->index(row, column);
                    QStyleOptionViewItem option;
                    option.initFrom(&grid);
                    option.rect = grid.visualRect(cell);
                    option.text = cell.data().toString();
                    option.features = QStyleOptionViewItem::HasDisplay;
                    const QRect room = grid.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &grid);
                    QVERIFY2(room.width() >= option.fontMetrics.horizontalAdvance(option.text) + 2,
                             qPrintable(QStringLiteral("%1 in %2 px").arg(option.text).arg(room.width())));
                }
            }
        }
    }

    // Ctrl+T: the grid has the keyboard; the arrows move between cells;
    // Tab leaves the grid for the findings, Shift+Tab for the field to go
    // to a code, then the switch, whose mnemonic turns the grid; Escape and
    // Ctrl+W close the window.
    void worksByKeyboard() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        QTRY_COMPARE(focused(), partsOf(window).Grid);
        QCOMPARE(partsOf(window).Grid->currentIndex(), partsOf(window).Grid->model()->index(0, 0));
        QTest::keyClick(focused(), Qt::Key_Right);
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(partsOf(window).Grid->currentIndex(), partsOf(window).Grid->model()->index(1, 1));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), partsOf(window).Findings);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), partsOf(window).ByUrc);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), partsOf(window).GoTo);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), partsOf(window).Grid);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), partsOf(window).GoTo);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), partsOf(window).ByUrc);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(partsOf(window).ByUrc->isChecked());
        QCOMPARE(focused(), partsOf(window).ByUrc);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(window.isHidden());

        form_->activateWindow();  // as the desktop does when a window closes
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(focused(), partsOf(window).Grid);
        QTest::keyClick(focused(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(window.isHidden());
        QVERIFY(form_->isVisible());
    }

    // Escape in the field to go to a code goes back to the grid, its cell
    // as it was; only there does Escape close the window.
    void escapeInGoToGoesBackToTheGrid() {
        TableWindow& window = open(fullTableFile());
        QTRY_COMPARE(focused(), partsOf(window).Grid);
        const QModelIndex before = partsOf(window).Grid->currentIndex();
        QTest::keyClick(focused(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(focused(), partsOf(window).GoTo);
        QTest::keyClicks(focused(), "1F");
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(focused(), partsOf(window).Grid);
        QCOMPARE(partsOf(window).Grid->currentIndex(), before);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(window.isHidden());
    }

    // The message lies over the foot of the window, the whole of its width:
    // the grid stays where it is as the message comes and goes, and the
    // message keeps to the foot of a window made larger.
    void theMessageMovesNothing() {
        TableWindow& window = open(fullTableFile());
        const TableParts parts = partsOf(window);
        const auto atTheFoot = [&] {
            return parts.Message->geometry() ==
                   QRect(0, window.height() - parts.Message->height(), window.width(), parts.Message->height());
        };
        const QRect grid = parts.Grid->geometry();
        QTest::keyClick(focused(), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClicks(parts.GoTo, "zz");
        QTest::keyClick(parts.GoTo, Qt::Key_Return);  // no code: the message says why
        QVERIFY(parts.Message->isVisible());
        QVERIFY(atTheFoot());
        QCOMPARE(parts.Grid->geometry(), grid);
        window.resize(window.width() + 40, window.height() + 30);
        QTRY_VERIFY(parts.Grid->geometry() != grid);
        QVERIFY(atTheFoot());
        const QRect grown = parts.Grid->geometry();
        QVERIFY(session_->edit({{irurc::Side::URC, 5, 7}}, "Pair"));  // an edit takes the message away
        QVERIFY(parts.Message->isHidden());
        QCOMPARE(parts.Grid->geometry(), grown);
    }

    // A screen reader hears a finding whole, with its line, from either
    // column.
    void aFindingIsHeardWhole() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        QTreeView* findings = partsOf(window).Findings;
        QAccessibleTableInterface* heard = QAccessible::queryAccessibleInterface(findings)->tableInterface();
        QVERIFY(heard);
        for (int row = 0; row < findingRows(findings); ++row) {
            const QString line = textAt(findings, row, 0), text = textAt(findings, row, 1);
            const QString whole = line.isEmpty() ? text : "Line " + line + ": " + text;
            for (int column = 0; column < 2; ++column) {
                QCOMPARE(heard->cellAt(row, column)->text(QAccessible::Name), whole);
            }
        }
    }

    // A marked cell's menu: the mend once (both codes of a pair written
    // twice offer the same), with Delete beside it, which then does it
    // rather than clear the cell; the keys are shown beside the entries,
    // and no entry's name holds a tab.
    void aDuplicatesMenuOffersItsMendOnce() {
        TableWindow& window = open("200>31\r\n7>0\r\n200>31\r\n");
        QTableView* grid = partsOf(window).Grid;
        QStringList entries, names;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < heard->childCount(); ++i) names << heard->child(i)->text(QAccessible::Name);
            for (const QAction* entry : menu->actions()) {
                if (!entry->isSeparator()) entries << entry->text() + "|" + entry->shortcut().toString();
            }
            menu->close();
        });
        const QPoint at = grid->visualRect(grid->model()->index(1, 15)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &click);
        QCOMPARE(entries, QStringList({"&Edit|F2", "C&lear|", "&Copy|Ctrl+C", "&Go to code\u2026|Ctrl+G",
                                       "Con&vert|Return", "Remove line 1, which decides nothing|Del"}));
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) QVERIFY2(!name.contains('\t'), qPrintable(name));
    }

    // Each control of the window looks different with the keyboard in it.
    void everyControlShowsItsFocus() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        QTRY_COMPARE(focused(), partsOf(window).Grid);
        for (QWidget* control : std::initializer_list<QWidget*>{partsOf(window).Grid, partsOf(window).Findings, partsOf(window).ByUrc}) {
            for (int tab = 0; tab < 3 && focused() != control; ++tab) QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), control);
            const QImage withFocus = control->grab().toImage();
            QTest::keyClick(focused(), Qt::Key_Tab);
            QVERIFY2(control->grab().toImage() != withFocus, qPrintable(control->objectName()));
        }
    }

    // A conversion in the converter makes its code the grid's current cell,
    // in the grid's direction; a turned grid keeps the pair current.
    void followsTheConverter() {
        TableWindow& window = open(fullTableFile());
        const QAbstractItemModel* model = partsOf(window).Grid->model();
        QCOMPARE(urcFor(31), "200");
        QCOMPARE(partsOf(window).Grid->currentIndex(), model->index(1, 15));
        flip(partsOf(window).ByUrc);
        QCOMPARE(partsOf(window).Grid->currentIndex(), model->index(20, 0));

        TForm1& form = *form_;
        QTest::mouseClick(form.RB2, Qt::LeftButton);
        form.Edit_URC->setText("7");
        QTest::keyClick(form.Edit_URC, Qt::Key_Return);
        QCOMPARE(form.Edit_HEX->text(), "5E");
        QCOMPARE(partsOf(window).Grid->currentIndex(), model->index(0, 7));
        QCOMPARE(selectedOf(window), QModelIndexList{model->index(0, 7)});
    }

    // A code without a pair is followed too: its hatched cell, the one to
    // fill, becomes current, the grid turned to the code's side.
    void aCodeWithoutAPairShowsItsCellToFill_data() {
        QTest::addColumn<bool>("turnedFirst");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byUrc");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("IR 2E in hex, grid by IR") << false << "hex" << "2E" << false << 2 << 14;
        QTest::newRow("IR 2E in hex, grid by URC") << true << "hex" << "2E" << false << 2 << 14;
        QTest::newRow("IR 46 in decimal") << true << "dec" << "46" << false << 2 << 14;
        QTest::newRow("URC 145, grid by IR") << false << "urc" << "145" << true << 14 << 5;
        QTest::newRow("URC 145, grid by URC") << true << "urc" << "145" << true << 14 << 5;
    }

    void aCodeWithoutAPairShowsItsCellToFill() {
        QFETCH(bool, turnedFirst);
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(bool, byUrc);
        QFETCH(int, row);
        QFETCH(int, column);
        TableWindow& window = open("1>1\r\n2>2\r\n200>9\r\n");
        if (turnedFirst) flip(partsOf(window).ByUrc);
        TForm1& form = *form_;
        QTest::mouseClick(mode == "urc" ? form.RB2 : form.RB1, Qt::LeftButton);
        form.ChkHD->setChecked(mode == "hex");
        QLineEdit* field = mode == "urc" ? form.Edit_URC : mode == "hex" ? form.Edit_HEX : form.Edit_DEC;
        field->setText(code);
        form.ButtonConClick();
        QCOMPARE(partsOf(window).ByUrc->isChecked(), byUrc);
        const QModelIndex cell = partsOf(window).Grid->model()->index(row, column);
        QCOMPARE(partsOf(window).Grid->currentIndex(), cell);
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().style(), Qt::BDiagPattern);
    }

    // A finding chosen by click or Enter selects its cells: a duplicated IR
    // code its cell (in the URC grid: the cells of both its lines); codes
    // of the other side that the grid does not show turn the grid.
    void aChosenFindingSelectsItsCells() {
        TableWindow& window = open("1>1\r\njunk\r\n2>1\r\n");
        const QAbstractItemModel* model = partsOf(window).Grid->model();
        QTreeView* findings = partsOf(window).Findings;
        const QModelIndex duplicate = rowAt(findings, 1);
        QVERIFY(duplicate.data().toString().startsWith("IR code 01 (1) is on lines 1, 3"));
        QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, findings->visualRect(duplicate).center());
        QCOMPARE(selectedOf(window), QModelIndexList{model->index(0, 1)});

        flip(partsOf(window).ByUrc);
        makeCurrentFinding(findings, rowAt(findings, 1));
        QTest::keyClick(findings, Qt::Key_Return);
        QCOMPARE(selectedOf(window), QModelIndexList({model->index(0, 1), model->index(0, 2)}));

        const QModelIndex irWithoutPair = rowAt(findings, 2);
        QVERIFY(irWithoutPair.data().toString().startsWith("IR codes without a pair: 00 (0), 02-FF (2-255)"));
        QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, findings->visualRect(irWithoutPair).center());
        QVERIFY(!partsOf(window).ByUrc->isChecked());
        const QModelIndexList selected = selectedOf(window);
        QCOMPARE(selected.size(), 255);
        QVERIFY(!selected.contains(model->index(0, 1)));
        QCOMPARE(focused(), findings);
    }

    // A click on the Line header sorts the findings by line, as numbers;
    // a second click the other way. Each finding's whole text is its
    // tooltip; no line number is cut.
    void findingsSortByLine() {
        QByteArray table = fullTableFile();
        for (int line = 257; line <= 10000; ++line) table += "1>1\r\n";  // past the 256th pair: ignored
        table.insert(0, "junk\r\n");
        TableWindow& window = open(table);
        QTreeView* findings = partsOf(window).Findings;
        QCOMPARE(textAt(findings, 0, 0), "1");
        QCOMPARE(textAt(findings, 1, 0), "258");
        QHeaderView* header = findings->header();
        const QPoint line(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, line);
        if (textAt(findings, 0, 0) != "10001") {  // the first click sorted downwards
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, line);
        }
        QCOMPARE(textAt(findings, 0, 0), "10001");
        QCOMPARE(textAt(findings, 1, 0), "10000");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(textAt(findings, 0, 0), "1");
        QCOMPARE(textAt(findings, 1, 0), "258");
        QCOMPARE(textAt(findings, 2, 0), "259");

        const QModelIndex skipped = rowAt(findings, 0);
        QCOMPARE(QTextDocumentFragment::fromHtml(skipped.data(Qt::ToolTipRole).toString()).toPlainText(),
                 skipped.data().toString());
        QVERIFY(findings->columnWidth(0) >= findings->fontMetrics().horizontalAdvance("10001") + 2 * 3);
        QVERIFY(partsOf(window).Summary->text().contains("line ends: CR\u00a0LF"));
    }

    // Text, the hatching of cells without a pair and the ground of marked
    // cells against the cell, and the switch's outline, light and dark.
    void marksAndTextsStandOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void marksAndTextsStandOut() {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(darkPalette());
        TableWindow& window = open("7>0\r\n8>0\r\n");
        const QAbstractItemModel* model = partsOf(window).Grid->model();
        const QPalette cells = partsOf(window).Grid->palette();
        const QColor base = cells.color(QPalette::Base);
        const QModelIndex marked = model->index(0, 0), hatched = model->index(0, 1);
        QCOMPARE(marked.data().toString(), "8");
        const QColor hatching = hatched.data(Qt::BackgroundRole).value<QBrush>().color();
        const QColor mark = marked.data(Qt::BackgroundRole).value<QBrush>().color();
        const QColor markText = marked.data(Qt::ForegroundRole).value<QBrush>().color();
        QVERIFY2(contrast(hatching, base) >= 3, qPrintable(hatching.name() + " on " + base.name()));
        QVERIFY2(contrast(mark, base) >= 3, qPrintable(mark.name() + " on " + base.name()));
        QVERIFY2(contrast(markText, mark) >= 4.5, qPrintable(markText.name() + " on " + mark.name()));
        const auto readable = [](const QWidget* w, QPalette::ColorRole text, QPalette::ColorRole ground) {
            const double ratio = contrast(w->palette().color(text), w->palette().color(ground));
            return qPrintable(QStringLiteral("%1: %2:1").arg(w->objectName()).arg(ratio));
        };
        for (const QWidget* w : std::initializer_list<const QWidget*>{partsOf(window).Grid, partsOf(window).Findings}) {
            QVERIFY2(contrast(w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)) >= 4.5,
                     readable(w, QPalette::Text, QPalette::Base));
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = w->palette().color(group, QPalette::HighlightedText);
                const QColor selected = w->palette().color(group, QPalette::Highlight);
                QVERIFY2(contrast(text, selected) >= 4.5, qPrintable(w->objectName() + ": selected"));
            }
        }
        for (const QWidget* w : std::initializer_list<const QWidget*>{partsOf(window).Grid->horizontalHeader(),
                                                                      partsOf(window).Findings->header()}) {
            QVERIFY2(contrast(w->palette().color(QPalette::ButtonText), w->palette().color(QPalette::Button)) >= 4.5,
                     readable(w, QPalette::ButtonText, QPalette::Button));
        }
        for (const QWidget* w : std::initializer_list<const QWidget*>{partsOf(window).ByUrc, partsOf(window).Summary, partsOf(window).Message}) {
            QVERIFY2(contrast(w->palette().color(w->foregroundRole()), w->palette().color(w->backgroundRole())) >= 4.5,
                     readable(w, w->foregroundRole(), w->backgroundRole()));
        }

        // the outline, as drawn, against what the switch is drawn on
        QCheckBox* box = partsOf(window).ByUrc;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QImage image = box->grab().toImage();
        const QColor ground = box->palette().color(box->backgroundRole());
        double best = 1;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                best = std::max(best, contrast(image.pixelColor(x * image.width() / box->width(),
                                                                y * image.height() / box->height()),
                                               ground));
            }
        }
        QApplication::setPalette(before);
        QVERIFY2(best >= 3, qPrintable(QStringLiteral("outline %1:1").arg(best)));
    }

    // The file changes on disk: the converter answers from the new table at
    // once; a file gone or become a folder leaves it the table it had. The
    // window's message says which, and stays.
    void followsTheFileOnDisk() {
        TableWindow& window = open(fullTableFile());
        QCOMPARE(urcFor(31), "200");

        writeFile(tablePath(), "77>31\r\n");
        QTRY_COMPARE(urcFor(31), "77");
        QTRY_COMPARE(partsOf(window).Summary->text().left(15), "1 pair loaded, ");
        QCOMPARE(partsOf(window).Message->text(), "_urc.dat read again: 1 pair, 2 findings");
        QCOMPARE(partsOf(window).Message->kind(), irurc::MessageBar::Kind::Information);
        QVERIFY(partsOf(window).Message->isVisible());

        QVERIFY(QFile::remove(tablePath()));
        QTRY_VERIFY(partsOf(window).Message->text().contains("No such file or directory"));
        QCOMPARE(partsOf(window).Message->kind(), irurc::MessageBar::Kind::Warning);
        QCOMPARE(urcFor(31), "77");

        QVERIFY(QDir(folder_.path()).mkdir("_urc.dat"));
        QTRY_VERIFY(partsOf(window).Message->text().contains("not a regular file"));
        QCOMPARE(urcFor(31), "77");
        QVERIFY(!form_->session().source()->watched().contains(tablePath()));  // a watch would hold the folder
        QVERIFY(host_.messages.isEmpty());
        QVERIFY(!host_.exitCode);

        QVERIFY(QDir(folder_.path()).rmdir("_urc.dat"));
        writeFile(tablePath(), "78>31\r\n");  // back again, saved anew
        QTRY_COMPARE(urcFor(31), "78");
        QTRY_COMPARE(partsOf(window).Message->text(), "_urc.dat read again: 1 pair, 2 findings");
        QCOMPARE(partsOf(window).Message->kind(), irurc::MessageBar::Kind::Information);
    }

    // Open table: a table that reads replaces the one in use; one that does
    // not is refused with a box, and the old table stays.
    void opensAnotherTable() {
        TableWindow& window = open(fullTableFile());
        QTemporaryDir other;
        writeFile(other.filePath("remote.dat"), "5>31\r\n");
        host_.chosen = pathOf(other.filePath("missing.dat"));
        QTest::keyClick(partsOf(window).Grid, Qt::Key_O, Qt::ControlModifier);  // in either window
        QTRY_COMPARE(host_.messages, QStringList{"Not Found File missing.dat"});
        QCOMPARE(urcFor(31), "200");
        QVERIFY(!host_.exitCode);

        host_.chosen = pathOf(other.filePath("remote.dat"));
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(urcFor(31), "5");
        QCOMPARE(host_.messages.size(), 1);
        QCOMPARE(shownTitle(window), "remote.dat");
        QCOMPARE(form_->fileInUse(), host_.chosen);

        writeFile(other.filePath("remote.dat"), "6>31\r\n");  // the new one is the one followed
        QTRY_COMPARE(urcFor(31), "6");
    }

    // The file followed changed, and its reading hangs as on a share that
    // hangs: Open table does not wait for it. The table asked for comes at
    // once and is the one followed from then on; the reading held up, once
    // it ends, is dropped.
    void openTableDoesNotWaitForAReadingHeldUp() {
        TableWindow& window = open(fullTableFile());
        irurc::TableSource* source = form_->session().source();
        HungReading hung;
        source->setReader(hung.reader(pathOf(tablePath())));
        QSignalSpy readAgain(source, &irurc::TableSource::readAgain);
        writeFile(tablePath(), "7>31\r\n");
        QTRY_COMPARE(hung.entered(), 1);
        source->setReader([](const fs::path& file, std::stop_token stop) { return irurc::ReadTable(file, stop); });

        QTemporaryDir other;
        writeFile(other.filePath("remote.dat"), "5>31\r\n");
        host_.chosen = pathOf(other.filePath("remote.dat"));
        QSignalSpy opened(source, &irurc::TableSource::opened);
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(urcFor(31), "5");
        QCOMPARE(shownTitle(window), "remote.dat");

        const std::weak_ptr<const void> held = hung.shared();
        hung.release();
        hung.forget();
        QTRY_VERIFY(held.expired());  // its thread is over, its answer posted
        QCoreApplication::processEvents();
        QVERIFY(readAgain.isEmpty());
        QCOMPARE(urcFor(31), "5");
        QCOMPARE(form_->fileInUse(), host_.chosen);

        writeFile(other.filePath("remote.dat"), "6>31\r\n");  // the new one is the one followed
        QTRY_COMPARE(urcFor(31), "6");
    }

    // A text that is no table: with no pair at all it is refused; with more
    // lines that are no pair than pairs the person is asked first, and No
    // keeps the table in use.
    void openTableIsGuarded_data() {
        QByteArray words;
        for (int i = 0; i < 301; ++i) words += "A line of notes, as a README has them.\n";
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("urc");
        const QString noPair = "notes.md holds no pair; the converter keeps the table it has";
        const QString mostlyWords = "notes.md: 1 pair, 301 lines that are no pair. Use it as the table?";
        QTest::newRow("empty") << QByteArray("") << true << noPair << "" << "200";
        QTest::newRow("only words") << words << true << noPair << "" << "200";
        QTest::newRow("mostly words, No") << words + "5>31\n" << false << "" << mostlyWords << "200";
        QTest::newRow("mostly words, Yes") << "5>31\n" + words << true << "" << mostlyWords << "5";
        QTest::newRow("a pair and a word") << QByteArray("5>31\nnotes\n") << false << "" << "" << "5";
    }

    void openTableIsGuarded() {
        QFETCH(QByteArray, text);
        QFETCH(bool, answer);
        QFETCH(QString, box);
        QFETCH(QString, question);
        QFETCH(QString, urc);
        TableWindow& window = open(fullTableFile());
        QTemporaryDir other;
        writeFile(other.filePath("notes.md"), text);
        host_.chosen = pathOf(other.filePath("notes.md"));
        host_.answer = answer;
        SourceSettles settled(form_->session().source());
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(settled());
        QCOMPARE(host_.messages, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(host_.questions, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(urcFor(31), urc);
        QCOMPARE(cellOf31(window), urc);
        const bool kept = urc == "200";
        QCOMPARE(form_->fileInUse(), kept ? pathOf(tablePath()) : host_.chosen);
        QCOMPARE(shownTitle(window), kept ? "_urc.dat" : "notes.md");
    }

    // The question itself: No is the default, and Escape says No too.
    void theQuestionDefaultsToNo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Y") << int(Qt::Key_Y) << true;
    }

    void theQuestionDefaultsToNo() {
        QFETCH(int, key);
        QFETCH(bool, yes);
        irurc::ApplicationHost host;
        QTimer::singleShot(0, [key] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(host.ask(nullptr, "notes.md: 1 pair, 301 lines that are no pair. Use it as the table?"), yes);
    }

    // A file saved empty, or as a text with no pair, is no table: the
    // converter keeps its table, and the window shows that table still
    // and says why.
    void aFileWithNoPairIsNoTable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("only lines that are no pair") << QByteArray("saving...\r\n\r\n");
    }

    void aFileWithNoPairIsNoTable() {
        QFETCH(QByteArray, text);
        TableWindow& window = open(fullTableFile());
        const QString summary = partsOf(window).Summary->text();
        writeFile(tablePath(), text);
        QTRY_COMPARE(partsOf(window).Message->text(), "_urc.dat holds no pair; the converter keeps the table it had");
        QCOMPARE(partsOf(window).Message->kind(), irurc::MessageBar::Kind::Warning);
        QCOMPARE(urcFor(31), "200");
        QCOMPARE(cellOf31(window), "200");
        QCOMPARE(partsOf(window).Summary->text(), summary);

        writeFile(tablePath(), "7>31\r\n");  // saved in full at last
        QTRY_COMPARE(urcFor(31), "7");
        QCOMPARE(cellOf31(window), "7");
    }

    // Deleted before the table window was first opened: it shows the table
    // the converter still uses, and that its file has gone.
    void showsTheTableInUseWhateverBecameOfTheFile() {
        startConverter(fullTableFile());
        QSignalSpy read(form_->session().source(), &irurc::TableSource::readAgain);
        QVERIFY(QFile::remove(tablePath()));
        QTRY_COMPARE(read.count(), 1);
        TableWindow& window = openTableWindow();
        QCOMPARE(cellOf31(window), "200");
        QVERIFY(partsOf(window).Summary->text().startsWith("256 pairs loaded"));
        QCOMPARE(shownTitle(window), "_urc.dat");
        QVERIFY(partsOf(window).Message->isVisible());
        QCOMPARE(partsOf(window).Message->kind(), irurc::MessageBar::Kind::Warning);
        QCOMPARE(partsOf(window).Message->text(),
                 "_urc.dat no longer reads (No such file or directory); the converter keeps the table it had.");
        QCOMPARE(urcFor(31), "200");
    }

    // The file replaced during a long reading of it (its pairs after a
    // million lines that are no pair; the reading held at a gate once it
    // has read them, as a slow disk would hold it), then replaced again: it
    // ends on the last file, the grid, findings and summary from one reading
    // of it, and nothing of the stale reading reaches the converter.
    void aChangeDuringALongReadEndsOnTheNewestFile() {
        TableWindow& window = open(fullTableFile());
        QSignalSpy read(form_->session().source(), &irurc::TableSource::readAgain);
        const auto gate = std::make_shared<Gate>();
        form_->session().source()->setReader([gate](const fs::path& file, std::stop_token stop) {
            irurc::TableReading reading = irurc::ReadTable(file, std::move(stop));
            gate->pass();
            return reading;
        });
        const QString slow = folder_.filePath("slow.dat"), last = folder_.filePath("b.dat");
        writeFile(slow, QByteArray("x\n").repeated(1'000'000) + "50>31\r\n");
        writeFile(last, "9>31\r\njunk\r\n");
        fs::rename(pathOf(slow), pathOf(tablePath()));
        QTRY_COMPARE(gate->arrived(), 1);
        QVERIFY(form_->session().source()->busy());
        SourceSettles settled(form_->session().source());
        // Windows lets no file being read be replaced by another: there the
        // newest table is written into it instead.
        if (std::error_code refused; fs::rename(pathOf(last), pathOf(tablePath()), refused), refused) {
            QFile from(last);
            QVERIFY(from.open(QIODevice::ReadOnly));
            writeFile(tablePath(), from.readAll());
        }
        gate->letGo();
        QTRY_COMPARE(urcFor(31), "9");
        QTRY_VERIFY(settled());
        QCOMPARE(cellOf31(window), "9");
        QVERIFY(partsOf(window).Summary->text().startsWith("1 pair loaded, 1 line skipped"));
        QCOMPARE(findingsOf(window).first(), "2|skipped, no '>' between the URC and the IR code: 'junk'");
        QCOMPARE(partsOf(window).Message->text(), "_urc.dat read again: 1 pair, 3 findings");
        for (const QList<QVariant>& signal : read) {
            const auto reading = signal[0].value<irurc::TableSource::Reading>();
            QVERIFY(reading->table().IRtoURC(31) != 50);
        }
    }

    // The table's folder removed and made again, the file copied back, then
    // saved by an editor that writes a new file and renames it over the old.
    void followsAFolderRemovedAndMadeAgain() {
        const QString sub = folder_.filePath("sub"), table = folder_.filePath("sub/t.dat");
        QVERIFY(QDir(folder_.path()).mkdir("sub"));
        TableWindow& window = open("5>31\r\n", table);
        QVERIFY(QDir(sub).removeRecursively());
        QTRY_VERIFY(partsOf(window).Message->text().contains("No such file or directory"));
        QTRY_VERIFY(form_->session().source()->watched().contains(folder_.path()));  // the nearest folder there
        QCOMPARE(urcFor(31), "5");

        QVERIFY(QDir(folder_.path()).mkdir("sub"));
        writeFile(table, "6>31\r\n");
        QTRY_COMPARE(urcFor(31), "6");
        QTRY_VERIFY(form_->session().source()->watched().contains(table));

        writeFile(table + ".swp", "7>31\r\n");
        fs::rename(pathOf(table + ".swp"), pathOf(table));
        QTRY_COMPARE(urcFor(31), "7");
        writeFile(table + ".swp", "8>31\r\n");  // and again: the new file is the one watched
        fs::rename(pathOf(table + ".swp"), pathOf(table));
        QTRY_COMPARE(urcFor(31), "8");
        QCOMPARE(cellOf31(window), "8");
        QCOMPARE(partsOf(window).Message->text(), "t.dat read again: 1 pair, 2 findings");
    }

    // The message is heard: an alert to screen readers, named with its
    // kind; and its text on its ground well readable, light palette or dark.
    void theMessageIsAnAlertAndReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void theMessageIsAnAlertAndReadable() {
        QFETCH(bool, dark);
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
            palette.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
            palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
            palette.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
            QApplication::setPalette(palette);
        }
        TableWindow& window = open(fullTableFile());
        const auto luminance = [](const QColor& c) {
            const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const QStringList said{"Warning: _urc.dat holds no pair; the converter keeps the table it had",
                               "Information: _urc.dat read again: 256 pairs, 0 findings"};
        for (const QString& expected : said) {
            writeFile(tablePath(), expected.startsWith("Warning") ? QByteArray() : fullTableFile());
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(partsOf(window).Message);
            QTRY_COMPARE(bar->text(QAccessible::Name), expected);
            QCOMPARE(bar->role(), QAccessible::AlertMessage);
            const QPalette colours = partsOf(window).Message->palette();
            const double text = luminance(colours.color(QPalette::WindowText));
            const double ground = luminance(colours.color(QPalette::Window));
            QVERIFY((std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05) >= 4.5);
            QCOMPARE(colours.color(QPalette::Window).lightness() < 128, dark);
        }
    }
};

QTEST_MAIN(TableWindowTest)
#include "test_table_window.moc"
