#include "window/table/table_window.hpp"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "window/table/code_cell.hpp"
#include "codes/table_reading.hpp"
#include "window/shared/code_words.hpp"
#include "window/shared/colours.hpp"
#include "window/table/findings_model.hpp"
#include "window/table/grid_model.hpp"
#include "window/shared/host.hpp"
#include "window/shared/command_name.hpp"
#include "window/shared/message_bar.hpp"
#include "window/shared/paste_validator.hpp"
#include "window/shared/path_text.hpp"
#include "window/table/table_session.hpp"

namespace irurc {
namespace {

// The most rows either grid has: 26 by URC code; 16 by IR code.
constexpr int MostRows = 26;
constexpr int IrRows = 16;
// The findings show this many rows at most, and scroll.
constexpr int MostFindingRows = 8;

// A code of one side of the table.
struct SideCode {
    Side side;
    Code code;
};

// The codes a finding is about, each with its side.
std::vector<SideCode> codesOf(const Finding& f) {
    std::vector<SideCode> codes;
    for (const Side side : {Side::IR, Side::URC}) {
        for (const Code code : f.codesAbout(side)) codes.push_back({side, code});
    }
    return codes;
}

// An entry of a context menu, with the key that does the same shown beside
// it; the key is the window's to take, not the entry's.
template <typename Slot>
QAction* keyed(QMenu& menu, const QString& text, const QKeySequence& key, Slot slot) {
    QAction* entry = menu.addAction(text);
    entry->setShortcut(key);
    QObject::connect(entry, &QAction::triggered, &menu, slot);
    return entry;
}

}  // namespace

TableWindow::TableWindow(TableSession& session, QWidget* parent, QAction* openTable)
    : QWidget(parent, Qt::Window),
      session_(session),
      model_(new GridModel(session, this)),
      findings_(new FindingsModel(this)),
      sortedFindings_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("TableWindow"));
    ByUrc = new QCheckBox(tr("Rows and columns by &URC code"), this);
    ByUrc->setObjectName(QStringLiteral("ByUrc"));
    // drawn on the field colour as the converter's switches are, so that
    // its outline stands out
    ByUrc->setBackgroundRole(QPalette::Base);
    ByUrc->setForegroundRole(QPalette::Text);
    setColour(ByUrc, fieldColour());
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    cells_ = new CodeCell(Grid);
    Grid->setItemDelegate(cells_);
    // the session holds the code being typed: it is told when a cell opens
    // and closes, and takes it whenever it needs it
    cells_->onTyping([this](bool typing) { session_.setTyping(typing); });
    connect(&session_, &TableSession::typingWanted, cells_, &CodeCell::commitOpenEditor);
    // a refused code stays in its cell, and the message says why
    cells_->onRefused([this](const QString& why) { session_.refuse(why); });
    // a code typed, F2 or a double click edits a cell, as in a spreadsheet;
    // Enter converts
    Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::DoubleClicked);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
    Grid->setAccessibleName(tr("Code table"));
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->verticalHeader()->setMinimumSectionSize(
        std::max(Grid->verticalHeader()->sectionSizeHint(0), fontMetrics().height() + 6));
    // However narrow the window is made, every column shows, and each cell
    // a code of three digits whole, within the style's margins; room is
    // kept for the widest row labels and a scroll bar, as the style draws
    // them.
    const QStyle* style = Grid->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1;
    const int leastCell = fontMetrics().horizontalAdvance(QStringLiteral("255")) + 2 * textMargin + 3;
    const int labels = fontMetrics().horizontalAdvance(QStringLiteral("250")) +
                       2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Grid) + 12;
    Grid->horizontalHeader()->setMinimumSectionSize(leastCell);
    Grid->setMinimumWidth(2 * Grid->frameWidth() + labels + 16 * leastCell +
                          style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid));
    Grid->installEventFilter(this);
    keepSelectedTextReadable(Grid);
    Message = new MessageBar(this);
    Findings = new QTreeView(this);
    Findings->setObjectName(QStringLiteral("Findings"));
    sortedFindings_->setSourceModel(findings_);
    Findings->setModel(sortedFindings_);
    Findings->setItemDelegate(new FocusFrame(Findings));
    Findings->setRootIsDecorated(false);
    Findings->setUniformRowHeights(true);
    Findings->setAllColumnsShowFocus(true);  // the current finding marked as a whole row
    Findings->setAccessibleName(tr("Findings"));
    keepSelectedTextReadable(Findings);
    // as high as their rows, one line when there are none
    Findings->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // In the check's order until a click on a column's header sorts them.
    Findings->header()->setSectionsClickable(true);
    Findings->header()->setSortIndicatorShown(true);
    Findings->header()->setSortIndicator(-1, Qt::AscendingOrder);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Ctrl+G: a code in the grid's own notation, its cell made current
    GoTo = new QLineEdit(this);
    GoTo->setObjectName(QStringLiteral("GoTo"));
    GoTo->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 40);
    // no taller than the switch beside it: the grid keeps the height
    GoTo->setMaximumHeight(std::max(ByUrc->sizeHint().height(), fontMetrics().height() + 6));
    GoTo->installEventFilter(this);
    goToLabel_ = new QLabel(this);
    goToLabel_->setBuddy(GoTo);
    setTabOrder(ByUrc, GoTo);
    setTabOrder(GoTo, Grid);
    setTabOrder(Grid, Findings);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(new QMenuBar(this));
    makeActions(openTable);
    auto* top = new QHBoxLayout;
    top->addWidget(ByUrc);
    top->addStretch(1);
    top->addWidget(goToLabel_);
    top->addWidget(GoTo);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    layout->addWidget(Findings);
    layout->addWidget(Summary);
    // room at the foot for a message of two lines, which lies over it
    // there: the summary stays in sight, and nothing moves for it
    QMargins margins = layout->contentsMargins();
    margins.setBottom(margins.bottom() + 2 * fontMetrics().lineSpacing() + 14);
    layout->setContentsMargins(margins);
    turn(false);
    showTable();
    showNote();

    // All rows of either grid show at the window's first size, measured as
    // the style draws them; the grid takes whatever the window gains or
    // loses.
    const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    ensurePolished();
    const int width = std::max(layout->contentsMargins().left() + layout->contentsMargins().right() +
                                   2 * Grid->frameWidth() + fontMetrics().horizontalAdvance(QStringLiteral("250")) +
                                   12 + 16 * cellWidth,
                               layout->totalMinimumSize().width());
    fitFindings();
    resize(width, height());
    resize(width, heightShowing(MostRows));

    connect(&session_, &TableSession::tableChanged, this, &TableWindow::showTable);
    connect(&session_, &TableSession::tableChecked, this, &TableWindow::showFindings);
    connect(&session_, &TableSession::noteChanged, this, &TableWindow::showNote);
    connect(&session_, &TableSession::modifiedChanged, this, &TableWindow::showTitle);
    connect(ByUrc, &QCheckBox::toggled, this, &TableWindow::turn);
    connect(Grid, &QWidget::customContextMenuRequested, this, &TableWindow::cellMenu);
    connect(GoTo, &QLineEdit::returnPressed, this, &TableWindow::goToTyped);
    connect(Findings->header(), &QHeaderView::sortIndicatorChanged, sortedFindings_,
            [this](int column, Qt::SortOrder order) { sortedFindings_->sort(column, order); });
    Findings->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Findings, &QWidget::customContextMenuRequested, this, &TableWindow::findingMenu);
    connect(Findings, &QAbstractItemView::clicked, this, &TableWindow::chooseFinding);
    connect(Findings, &QAbstractItemView::activated, this, &TableWindow::chooseFinding);
}

// The window's commands, in its menus and on their keys while it has the
// keyboard; the grid's, the findings' and the field's own only while that
// control has it. Each menu shows the keys beside its commands.
void TableWindow::makeActions(QAction* openTable) {
    auto* menus = static_cast<QMenuBar*>(layout()->menuBar());
    const auto command = [this](QWidget* of, const QString& text, QList<QKeySequence> keys, auto slot) {
        auto* a = new QAction(text, of);
        a->setShortcuts(keys);
        a->setShortcutContext(of == this ? Qt::WidgetWithChildrenShortcut : Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, slot);
        of->addAction(a);
        return a;
    };
    QMenu* file = menus->addMenu(tr("&Table"));
    file->addAction(command(this, tr("&New table"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, &TableWindow::newTable));
    file->addAction(openTable ? openTable : command(this, tr("&Open table\u2026"), {}, [this] { session_.open(this); }));
    file->addAction(command(this, tr("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TableWindow::save));
    file->addAction(command(this, tr("Save &as\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                            &TableWindow::saveAs));
    file->addSeparator();
    file->addAction(command(this, tr("&Close"), {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)},
                            &QWidget::close));

    QMenu* edit = menus->addMenu(tr("&Edit"));
    QUndoStack* undo = session_.undoStack();
    QAction* back = undo->createUndoAction(this, tr("&Undo"));
    back->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* again = undo->createRedoAction(this, tr("&Redo"));
    again->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // through the session, which holds them back while a save runs
    disconnect(back, &QAction::triggered, undo, nullptr);
    disconnect(again, &QAction::triggered, undo, nullptr);
    connect(back, &QAction::triggered, this, [this] { session_.undo(); });
    connect(again, &QAction::triggered, this, [this] { session_.redo(); });
    // named with the step they take, as each language joins the two (after
    // the stack's own naming, which this replaces); the Keys box names them
    // by what they are
    connect(undo, &QUndoStack::undoTextChanged, back, [back](const QString& step) {
        back->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1", "the step undone").arg(step));
    });
    connect(undo, &QUndoStack::redoTextChanged, again, [again](const QString& step) {
        again->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1", "the step redone").arg(step));
    });
    back->setProperty(CommandName, tr("&Undo"));
    again->setProperty(CommandName, tr("&Redo"));
    for (QAction* a : {back, again}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        edit->addAction(a);
        addAction(a);
    }
    edit->addSeparator();
    edit->addAction(command(Grid, tr("&Edit cell"), {QKeySequence(Qt::Key_F2)}, &TableWindow::editCurrentCell));
    edit->addAction(command(Grid, tr("C&lear cells"), {QKeySequence(QKeySequence::Delete)},
                            &TableWindow::clearSelectedCells));
    edit->addAction(command(Grid, tr("&Copy"), {QKeySequence(QKeySequence::Copy)}, &TableWindow::copySelection));
    edit->addAction(command(Grid, tr("Con&vert"), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                            &TableWindow::chooseCurrentCell));
    edit->addSeparator();
    edit->addAction(command(this, tr("&Go to code\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                            &TableWindow::askForCode));
    command(Findings, tr("Remove the lines that decide nothing"), {QKeySequence(QKeySequence::Delete)},
            &TableWindow::mendCurrentFinding);
    backToGrid_ = command(GoTo, tr("Back to the grid"), {QKeySequence(Qt::Key_Escape)}, [this] { Grid->setFocus(); });
}

// The title names the table, with "*" while edits are unsaved.
void TableWindow::showTitle() {
    const QString name = session_.name();
    setWindowTitle(name + QStringLiteral("[*]"));
    setWindowModified(session_.isModified());
    setAccessibleName(session_.isModified() ? tr("Code table window: %1, edited").arg(name)
                                            : tr("Code table window: %1").arg(name));
    setAccessibleDescription(session_.file().empty() ? name : pathText(session_.file()));
}

// Delete: every selected cell with a pair loses it, in one step; but a
// marked cell alone whose duplicate has lines that decide nothing: those
// lines go, and the pair stays where it stands.
void TableWindow::clearSelectedCells() {
    if (const auto finding = mendOnDelete()) return mend(*finding);
    std::vector<TableEdit> edits;
    QModelIndexList chosen = Grid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) chosen << Grid->currentIndex();
    for (const QModelIndex& cell : chosen) {
        const auto code = model_->codeAt(cell);
        if (code && model_->partnerAt(cell)) edits.push_back({model_->side(), *code, std::nullopt});
    }
    if (edits.empty()) return;
    session_.edit(edits, tr("Clear %n cell(s)", nullptr, int(edits.size())));
}

// The findings about a cell that can be mended, each mend once (both codes
// of a pair twice have the same).
std::vector<std::size_t> TableWindow::mendsAt(const QModelIndex& cell) const {
    std::vector<std::size_t> found;
    QStringList said;
    for (std::size_t i = 0; i < findings().size(); ++i) {
        const auto* d = std::get_if<Finding::Duplicate>(&findings()[i].what);
        if (!d || !model_->cellsShowing(d->side, d->code).contains(cell)) continue;
        const auto text = mendOf(findings()[i]);
        if (!text || said.contains(*text)) continue;
        said << *text;
        found.push_back(i);
    }
    return found;
}

// The finding Delete mends: the first of a marked cell selected alone.
std::optional<std::size_t> TableWindow::mendOnDelete() const {
    QModelIndexList chosen = Grid->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) chosen << Grid->currentIndex();
    if (chosen.size() != 1 || !model_->repeatedAt(chosen.front())) return std::nullopt;
    const std::vector<std::size_t> mends = mendsAt(chosen.front());
    if (mends.empty()) return std::nullopt;
    return mends.front();
}

// Delete on a finding: its mend, or a word that it has none here.
void TableWindow::mendCurrentFinding() {
    const QVariant place = Findings->currentIndex().data(FindingsModel::PlaceRole);
    if (!place.isValid()) return;
    const std::size_t i = place.value<std::size_t>();
    if (!mendOf(findings().at(i))) {
        return session_.refuse(tr("This finding has no mend of its own: Enter shows its cells, to edit in the grid"));
    }
    mend(i);
}

void TableWindow::save() { session_.save(this); }
void TableWindow::saveAs() { session_.saveAs(this); }
void TableWindow::newTable() { session_.startNew(this); }

// Edits are never lost with the window: it closes once they are saved (a
// save under way first), or discarded. A new table lives only in it, so the
// table in use goes back to its file's. The file's bytes, held for edits,
// go with the window.
void TableWindow::closeEvent(QCloseEvent* event) {
    QPointer<TableWindow> self(this);
    if (!session_.settle(this, [self] {
            if (self) self->close();
        })) {
        return event->ignore();
    }
    if (session_.file().empty()) session_.revert();
    session_.setWindowOpen(false);
    QWidget::closeEvent(event);
}

int TableWindow::gridHeightFor(int rows) const {
    return Grid->horizontalHeader()->sizeHint().height() + rows * Grid->verticalHeader()->minimumSectionSize() +
           2 * Grid->frameWidth();
}

// The window's height at its width with `rows` rows of the grid showing
// whole, beside all else it shows now.
int TableWindow::heightShowing(int rows) const {
    const QLayout* all = layout();
    const int total = all->hasHeightForWidth() ? all->totalHeightForWidth(width()) : all->totalSizeHint().height();
    return total - Grid->sizeHint().height() + gridHeightFor(rows);
}

QSize TableWindow::leastFirstSize() const {
    return {std::max(minimumWidth(), minimumSizeHint().width()), heightShowing(IrRows)};
}

// As many rows as there are findings (one, saying there are none, when
// there are none), up to eight; more only where the grid keeps its sixteen
// rows, else they scroll.
void TableWindow::fitFindings() {
    const int count = sortedFindings_->rowCount();
    const int row = count > 0 && Findings->sizeHintForRow(0) > 0 ? Findings->sizeHintForRow(0)
                                                                  : fontMetrics().height() + 4;
    const int header = Findings->isHeaderHidden() ? 0 : Findings->header()->sizeHint().height();
    const int wanted = 2 * Findings->frameWidth() + header + std::clamp(count, 1, MostFindingRows) * row;
    const int least = 2 * Findings->frameWidth() + header + row;
    int most = wanted;
    if (isVisible()) most = std::max(least, Findings->height() + Grid->height() - gridHeightFor(IrRows));
    Findings->setFixedHeight(std::min(wanted, most));
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitFindings();
}

// The message about the table's state, for as long as it stands.
void TableWindow::showNote() {
    if (const auto& note = session_.note()) {
        Message->say(note->kind, note->text, note->detail);
    } else {
        Message->clear();
    }
}

void TableWindow::showTable() {
    const TableReading& reading = *session_.reading();
    showTitle();
    std::set<Code> irRepeated, urcRepeated;
    for (const Finding& f : reading.findings) {
        if (const auto* d = std::get_if<Finding::Duplicate>(&f.what)) {
            (d->side == Side::URC ? urcRepeated : irRepeated).insert(d->code);
        }
    }
    showFindings();
    model_->setTable(reading.table(), std::move(irRepeated), std::move(urcRepeated));
}

// The findings and the summary; while a long file's lines are being
// checked, those about the table's codes, and a word that more may come.
void TableWindow::showFindings() {
    const TableReading& reading = *session_.reading();
    listFindings(reading.findings, reading.findingsNotShown, reading.partial);
    Summary->setText(reading.partial ? tr("%n pair(s) loaded; the file's other lines are being checked", nullptr,
                                          int(reading.table().size()))
                                     : CodeWords::summary(reading.summary));
}

// One row a finding: its line (none for the whole table) and its text,
// whole in the tooltip however narrow the column. The rows that stay keep
// their place; after a mend the next finding takes the mended one's.
void TableWindow::listFindings(const std::vector<Finding>& found, std::uint64_t notShown, bool partial) {
    findings_->show(found, notShown, partial);
    // none: a line that says so, without the columns' heading
    Findings->setHeaderHidden(findings_->none());
    Findings->setFirstColumnSpanned(0, {}, findings_->none());
    Findings->resizeColumnToContents(0);
    fitFindings();
    if (const auto row = std::exchange(mendedRow_, std::nullopt)) makeNextFindingCurrent(*row);
}

const std::vector<Finding>& TableWindow::findings() const { return findings_->findings(); }

// The row a finding stands on, as the findings are sorted now.
int TableWindow::rowOfFinding(std::size_t finding) const {
    for (int row = 0; row < sortedFindings_->rowCount(); ++row) {
        const QVariant place = sortedFindings_->index(row, 0).data(FindingsModel::PlaceRole);
        if (place.isValid() && place.value<std::size_t>() == finding) return row;
    }
    return -1;
}

// The finding after a mended one: the first from its row on that has a
// mend, so that Delete goes on mending; else the one on its row (the last
// when it was the last). Current and selected, seen in the list.
void TableWindow::makeNextFindingCurrent(int row) {
    const int rows = sortedFindings_->rowCount();
    std::optional<int> next;
    std::optional<int> onItsRow;
    for (int r = 0; r < rows; ++r) {
        const QVariant place = sortedFindings_->index(r, 0).data(FindingsModel::PlaceRole);
        if (!place.isValid()) continue;
        if (r <= row || !onItsRow) onItsRow = r;
        if (r >= row && !next && mendOf(findings().at(place.value<std::size_t>()))) next = r;
    }
    const std::optional<int> chosen = next ? next : onItsRow;
    if (!chosen) return;
    const QModelIndex current = sortedFindings_->index(*chosen, FindingsModel::TextColumn);
    Findings->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    Findings->scrollTo(current);
}

// A finding chosen: its cells selected in the grid. When the grid's
// direction shows none of them, the grid turns to the finding's side.
void TableWindow::chooseFinding(const QModelIndex& row) {
    const QVariant place = row.data(FindingsModel::PlaceRole);
    if (!place.isValid()) return;
    const std::vector<SideCode> codes = codesOf(findings().at(place.value<std::size_t>()));
    const auto cells = [&] {
        QModelIndexList shown;
        for (const SideCode& c : codes) {
            for (const QModelIndex& cell : model_->cellsShowing(c.side, c.code)) {
                if (!shown.contains(cell)) shown << cell;
            }
        }
        return shown;
    };
    QModelIndexList chosen = cells();
    const bool otherSide = !codes.empty() && (codes.front().side == Side::URC) != model_->byUrc();
    if (chosen.isEmpty() && otherSide) {
        ByUrc->toggle();
        chosen = cells();
    }
    if (chosen.isEmpty()) return;
    QItemSelection selection;
    for (const QModelIndex& cell : chosen) selection.select(cell, cell);
    Grid->selectionModel()->setCurrentIndex(chosen.front(), QItemSelectionModel::NoUpdate);
    Grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    Grid->scrollTo(chosen.front());
}

void TableWindow::showPair(Code ir, Code urc) { makeCurrent(model_->cellOf(model_->byUrc() ? urc : ir)); }

void TableWindow::showFirstFinding() {
    for (int row = 0; row < sortedFindings_->rowCount(); ++row) {
        const QModelIndex first = sortedFindings_->index(row, FindingsModel::TextColumn);
        if (!first.data(FindingsModel::PlaceRole).isValid()) continue;
        Findings->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        Findings->scrollTo(first);
        chooseFinding(first);
        Findings->setFocus();
        return;
    }
}

void TableWindow::showUnpaired(Side side, Code code) {
    ByUrc->setChecked(side == Side::URC);
    makeCurrent(model_->cellOf(code));
}

void TableWindow::showCode(Side side, Code code) {
    ByUrc->setChecked(side == Side::URC);
    makeCurrent(model_->cellOf(code));
    Grid->setFocus();
}

// The grid turned the other way: the code being typed is taken first, and
// the pair that was current stays current.
void TableWindow::turn(bool byUrc) {
    cells_->commitOpenEditor();
    const QModelIndex current = Grid->currentIndex();
    const auto code = model_->codeAt(current);
    const auto partner = model_->partnerAt(current);
    model_->setByUrc(byUrc);
    cells_->setForm(model_->partnerForm());
    if (code) makeCurrent(model_->cellOf(partner ? *partner : *code));
    // the code to go to is written as the grid's own codes are
    goToLabel_->setText(byUrc ? tr("&Go to URC code:") : tr("&Go to IR code (hex):"));
    GoTo->setValidator(new PasteValidator(GoTo, model_->ownForm()));
    GoTo->setAccessibleDescription(byUrc ? tr("A URC code, 0 to 255; Enter makes its cell current")
                                         : tr("An IR code in hex, 00 to FF; Enter makes its cell current"));
}

void TableWindow::editCurrentCell() {
    Grid->setFocus();
    Grid->edit(Grid->currentIndex());
}

// Ctrl+G: to the field for a code; Enter goes there, Escape back.
void TableWindow::askForCode() {
    GoTo->setFocus();
    GoTo->selectAll();
}

void TableWindow::goToTyped() {
    const CodeReading read = ReadCode(model_->ownForm(), GoTo->text().trimmed().toStdString());
    if (!read.code) {
        return session_.refuse(CodeWords::refused(GoTo->text(), read.why));
    }
    makeCurrent(model_->cellOf(*read.code));
    Grid->setFocus();
}

// What can be done with a cell, for the mouse: the grid's keys in a menu,
// each shown beside its entry, and the mends of the cell's findings.
void TableWindow::cellMenu(const QPoint& at) {
    const QModelIndex cell = Grid->indexAt(at);
    if (!cell.isValid()) return;
    if (!Grid->selectionModel()->isSelected(cell)) makeCurrent(cell);
    const std::optional<std::size_t> mendedByDelete = mendOnDelete();
    QMenu menu(this);
    keyed(menu, tr("&Edit", "a cell, in its menu"), QKeySequence(Qt::Key_F2), [this] { editCurrentCell(); })
        ->setEnabled(model_->codeAt(cell).has_value());
    keyed(menu, tr("C&lear"), mendedByDelete ? QKeySequence() : QKeySequence(QKeySequence::Delete),
          [this] { clearSelectedCells(); })
        ->setEnabled(model_->partnerAt(cell).has_value());
    keyed(menu, tr("&Copy"), QKeySequence(QKeySequence::Copy), [this] { copySelection(); });
    keyed(menu, tr("&Go to code\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { askForCode(); });
    keyed(menu, tr("Con&vert"), QKeySequence(Qt::Key_Return), [this] { chooseCurrentCell(); })
        ->setEnabled(model_->codeAt(cell).has_value());
    const std::vector<std::size_t> mends = mendsAt(cell);
    if (!mends.empty()) menu.addSeparator();
    for (const std::size_t i : mends) {
        keyed(menu, *mendOf(findings()[i]), i == mendedByDelete ? QKeySequence(QKeySequence::Delete) : QKeySequence(),
              [this, i] { mend(i); });
    }
    menu.exec(Grid->viewport()->mapToGlobal(at));
}

void TableWindow::findingMenu(const QPoint& at) {
    const QModelIndex row = Findings->indexAt(at);
    const QVariant place = row.data(FindingsModel::PlaceRole);
    if (!place.isValid()) return;
    const std::size_t i = place.value<std::size_t>();
    QMenu menu(this);
    keyed(menu, tr("&Show its cells"), {}, [this, row = QPersistentModelIndex(row)] { chooseFinding(row); });
    if (const auto text = mendOf(findings().at(i))) {
        keyed(menu, *text, QKeySequence(QKeySequence::Delete), [this, i] { mend(i); });
    }
    menu.exec(Findings->viewport()->mapToGlobal(at));
}

// The mend a finding offers, said as its menu says it: a duplicate whose
// lines that decide nothing can go.
std::optional<QString> TableWindow::mendOf(const Finding& finding) const {
    if (std::holds_alternative<Finding::WithoutPair>(finding.what)) {
        const auto gap = LoneGap(findings());
        if (!gap) return std::nullopt;
        return tr("&Pair IR %1 with URC %2").arg(CodeWords::hexDigits(gap->ir)).arg(gap->urc);
    }
    const auto* d = std::get_if<Finding::Duplicate>(&finding.what);
    if (!d) return std::nullopt;
    const std::vector<std::uint64_t> idle = IdleLines(*d, session_.table());
    if (idle.empty()) return std::nullopt;
    QStringList lines;
    for (const std::uint64_t line : idle) lines << QString::number(line);
    return tr("Remove line(s) %1, which decide nothing", nullptr, int(idle.size())).arg(lines.join(QStringLiteral(", ")));
}

void TableWindow::mend(std::size_t finding) {
    mendedRow_ = rowOfFinding(finding);
    if (std::holds_alternative<Finding::WithoutPair>(findings().at(finding).what)) {
        // the one gap of each side closed by a new line at the end of the
        // file (a full table's in the place of a line that decides nothing,
        // which the session says instead)
        const auto gap = LoneGap(findings());
        if (!gap) return;
        const QString ir = CodeWords::hexDigits(gap->ir);
        if (!session_.edit({{Side::IR, gap->ir, gap->urc}}, tr("Pair IR %1 with URC %2").arg(ir).arg(gap->urc),
                           tr("IR %1 paired with URC %2 on a new line at the end of the file").arg(ir).arg(gap->urc))) {
            mendedRow_.reset();
        }
        return;
    }
    const auto* d = std::get_if<Finding::Duplicate>(&findings().at(finding).what);
    if (!d) return;
    const QString code = d->side == Side::URC ? QStringLiteral("URC %1").arg(d->code)
                                              : QStringLiteral("IR %1").arg(CodeWords::hexDigits(d->code));
    if (!session_.edit({{d->side, d->code, std::nullopt, TableEdit::Kind::DropIdle}}, tr("Mend %1").arg(code))) {
        mendedRow_.reset();
    }
}

void TableWindow::makeCurrent(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    Grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    Grid->scrollTo(cell);
}

void TableWindow::chooseCurrentCell() {
    if (const auto code = model_->codeAt(Grid->currentIndex())) emit codeChosen(model_->side(), *code);
}

void TableWindow::copySelection() {
    QApplication::clipboard()->setText(model_->text(Grid->selectionModel()->selectedIndexes()));
}

// The grid has the keyboard whenever the window opens, on a current cell.
void TableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    session_.setWindowOpen(true);
    if (!Grid->currentIndex().isValid()) makeCurrent(model_->cellOf(0));
    Grid->setFocus();
}

// Of the characters typed into the grid, only a digit of the cells' form
// starts an edit.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    // Escape in the field goes back to the grid, before the window's Close
    // can take it
    if (watched == GoTo && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        if (event->type() == QEvent::KeyPress) backToGrid_->trigger();
        return true;
    }
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !ReadCode(model_->partnerForm(), text.toStdString()).code) {
            return true;  // a digit of the form, alone, reads as a code
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace irurc
