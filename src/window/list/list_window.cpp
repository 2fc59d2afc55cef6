#include "window/list/list_window.hpp"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "system/save_file.hpp"
#include "window/shared/code_words.hpp"
#include "window/shared/colours.hpp"
#include "window/shared/host.hpp"
#include "window/shared/path_text.hpp"
#include "window/shared/save_words.hpp"
#include "window/list/list_spreadsheet.hpp"

namespace irurc {
namespace {

// The longest reasons a row may give: a partner outside 0-255 said in
// full, and a text that is no hex code.
QStringList longestReasons() {
    CodeTable outside;
    outside.add(-2147483647 - 1, 0);
    return {CodeWords::whyNot(ConvertCode(outside, Direction::IrToUrc, 0)),
            CodeWords::notACode(HexCode::Read("zz").why)};
}

// A name column at first no wider than so many characters; wider ones are
// elided, and the person may widen it.
constexpr int NameCharacters = 28;
// The rows a name column's first width is measured by, and the cells at
// most that the columns measured at once are (fewer rows each where a list
// has very many columns, so that measuring them never holds the window).
constexpr int MeasuredRows = 200;
constexpr int MeasuredCells = 4000;

}  // namespace

ListWindow::ListWindow(Host& host, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host), model_(new ListModel(this)), codes_(new CodesModel(this)) {
    setObjectName(QStringLiteral("ListWindow"));
    IrToUrc = new QRadioButton(tr("&IR to URC"), this);
    IrToUrc->setObjectName(QStringLiteral("IrToUrc"));
    IrToUrc->setChecked(true);
    UrcToIr = new QRadioButton(tr("&URC to IR"), this);
    UrcToIr->setObjectName(QStringLiteral("UrcToIr"));
    InHex = new QCheckBox(tr("IR codes in &hex"), this);
    InHex->setObjectName(QStringLiteral("InHex"));
    InHex->setChecked(true);
    // drawn on the field colour as the other windows' switches are, so that
    // their outlines stand out in a dark scheme too
    for (QWidget* control : std::initializer_list<QWidget*>{IrToUrc, UrcToIr, InHex}) {
        control->setBackgroundRole(QPalette::Base);
        control->setForegroundRole(QPalette::Text);
        setColour(control, fieldColour());
    }
    InHex->setToolTip(tr("Read the IR codes of the list as hex codes (1F), else as decimal ones (31). "
                         "A code marked as hex (0x1F, $1F, 1Fh) is read as hex either way."));

    List = new QTableView(this);
    List->setObjectName(QStringLiteral("List"));
    List->setModel(model_);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setTabKeyNavigation(false);
    List->setWordWrap(false);
    List->setAccessibleName(tr("Converted codes"));
    List->installEventFilter(this);
    List->viewport()->installEventFilter(this);  // its columns fitted to its width
    // and again whenever they come to need more than it has
    connect(List->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ListWindow::fitColumnsToView,
            Qt::QueuedConnection);
    keepSelectedTextReadable(List);
    const QFontMetrics metrics = List->fontMetrics();
    newRowHeader();
    // Each code column as wide as its widest text, the reasons' whole; a
    // narrower window scrolls.
    QHeaderView* header = List->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    // a row is chosen whole, so a heading made bold for it tells nothing and
    // would no longer fit a narrowed column
    header->setHighlightSections(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    padding_ = 2 * List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 16;
    const auto widest = [&](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
        return width + padding_;
    };
    int codesWidth = 0;
    for (const ListModel::Column column : {ListModel::IrHex, ListModel::IrDec, ListModel::Urc}) {
        codeWidths_[column] = std::max(widest({QStringLiteral("0000")}),
                                       header->fontMetrics().horizontalAdvance(model_->heading(model_->columnOf(column))) +
                                           padding_);
        codesWidth += codeWidths_[column];
    }
    codeWidths_[ListModel::Reason] = widest(longestReasons());
    leastName_ = widest({QStringLiteral("xxx")});
    leastReason_ = widest({QStringLiteral("xxxx")});
    sizeCodeColumns();
    header->setDefaultSectionSize(widest({QString(12, QLatin1Char('x'))}));

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));

    auto* switches = new QHBoxLayout;
    switches->addWidget(IrToUrc);
    switches->addWidget(UrcToIr);
    switches->addSpacing(metrics.horizontalAdvance(QLatin1Char('0')) * 2);
    switches->addWidget(InHex);
    switches->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(switches);
    layout->addWidget(List, 1);
    layout->addWidget(Summary);
    setTabOrder(IrToUrc, UrcToIr);
    setTabOrder(UrcToIr, InHex);
    setTabOrder(InHex, List);
    makeCodesParts(layout);
    // the switch that narrows the rows comes before them, as on the screen
    setTabOrder(InHex, Narrow);
    setTabOrder(Narrow, List);
    makeMenus();

    int width = List->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + padding_ +
                2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width() +
                layout->contentsMargins().left() + layout->contentsMargins().right() +
                widest({QString(16, QLatin1Char('x'))}) + codesWidth +
                codeWidths_[ListModel::Reason];
    resize(width, 420);
    // as small as it may be made where the screen has little room: the
    // switches, and a few rows of the code columns
    // Every column in sight however narrow: the codes whole, a name and a
    // reason elided.
    const int leastInside = List->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                            padding_ + 2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width() +
                            layout->contentsMargins().left() + layout->contentsMargins().right() + codesWidth +
                            leastName_ + leastReason_;
    setMinimumSize(std::max(switches->minimumSize().width() + layout->contentsMargins().left() * 2, leastInside),
                   layout->minimumSize().height() + 6 * List->verticalHeader()->defaultSectionSize());

    connect(IrToUrc, &QRadioButton::toggled, this, &ListWindow::switched);
    connect(InHex, &QCheckBox::toggled, this, &ListWindow::switched);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListWindow::showSummary);
    connect(model_, &QAbstractItemModel::modelReset, this, &ListWindow::showSummary);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ListWindow::showSummary);
    connect(model_, &ListModel::read, this, &ListWindow::showSummary);
    // the names' columns measured by their first rows, once they have them
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        sizeNameColumns(0, model_->names() - 1);
        sizeCodeColumns();
    });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        sizeNameColumns(first, last);
        sizeCodeColumns();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int) {
        if (first < MeasuredRows) sizeNameColumns(0, model_->names() - 1);
    });
    connect(List, &QAbstractItemView::doubleClicked, this, &ListWindow::doubleClicked);
    connect(header, &QWidget::customContextMenuRequested, this, &ListWindow::headerMenu);

    showSwitches();
    showTitle();
    List->setFocus();
}

// The list's commands in its own menu, each with its key.
void ListWindow::makeMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ListMenus"));
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    QMenu* list = bar->addMenu(tr("&List"));
    const auto add = [&](const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = list->addAction(text);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("&Copy rows"), QKeySequence::Copy, [this] { copySelection(); });
    add(tr("Select &all rows"), QKeySequence::SelectAll, [this] { List->selectAll(); });
    add(tr("&Save list as\u2026"), QKeySequence::Save, [this] { saveList(); });
    list->addSeparator();
    QAction* show = add(tr("Show code in &table"), QKeySequence(Qt::Key_Return), [this] { showRowInTable(); });
    show->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    show->setShortcutContext(Qt::WidgetShortcut);
    List->addAction(show);
    QAction* mend = add(tr("&Mend the code"), QKeySequence(Qt::Key_F2), [this] { mendRowCode(); });
    mend->setShortcutContext(Qt::WidgetShortcut);
    List->addAction(mend);
    QMenu* columns = list->addMenu(tr("Codes in c&olumn"));
    columns->setObjectName(QStringLiteral("CodesInColumn"));
    connect(columns, &QMenu::aboutToShow, this, [this, columns] { fillColumnMenu(columns); });
    addCodesMenus(list);
    list->addSeparator();
    QAction* close = add(tr("Clos&e"), QKeySequence(Qt::Key_Escape), [this] { this->close(); });
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
}

// One choice for each column the first rows have, and the guess; the one
// in use ticked.
void ListWindow::fillColumnMenu(QMenu* menu) {
    menu->clear();
    QAction* found = menu->addAction(tr("As &found by the rows"));
    found->setCheckable(true);
    found->setChecked(!model_->columnChosen());
    connect(found, &QAction::triggered, this, [this] { model_->setCodeColumn(std::nullopt); });
    menu->addSeparator();
    const CodeColumn inUse = model_->layout().column;
    const std::size_t cells = std::max<std::size_t>(model_->cellsInFirstRows(), 1);
    for (std::size_t column = 0; column < std::min<std::size_t>(cells, 64); ++column) {
        // the column's own digit is its access key
        const QString number = QString::number(column + 1);
        QAction* action = menu->addAction(tr("Column %1").arg(column < 9 ? QLatin1Char('&') + number : number));
        action->setCheckable(true);
        action->setChecked(model_->columnChosen() && !inUse.fromEnd && inUse.index == column);
        connect(action, &QAction::triggered, this, [this, column] { model_->setCodeColumn(column); });
    }
}

// The header's menu: the codes' column, chosen from the column clicked.
void ListWindow::headerMenu(const QPoint& at) {
    const int section = List->horizontalHeader()->logicalIndexAt(at);
    QMenu menu(this);
    if (section >= 0 && section < model_->names()) {
        // the column's place in the rows as pasted, the code's column left out
        const CodeColumn inUse = model_->layout().column;
        const auto place = static_cast<std::size_t>(section);
        if (!inUse.fromEnd) {
            const std::size_t column = place < inUse.index ? place : place + 1;
            QAction* take = menu.addAction(tr("&Codes in this column"));
            connect(take, &QAction::triggered, this, [this, column] { model_->setCodeColumn(column); });
        }
    }
    QMenu* columns = menu.addMenu(tr("Codes in c&olumn"));
    fillColumnMenu(columns);
    menu.exec(List->horizontalHeader()->mapToGlobal(at));
}

QStringList ListWindow::linesOf(const QString& text) {
    if (text.isEmpty()) return {};
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    return lines.split(QLatin1Char('\n'));
}

void ListWindow::setText(const QString& text, Direction direction, CodeForm irForm) {
    if (readsAsCodes(text, direction)) {
        showCodesOf(text);
        return;
    }
    showModel(false);
    pastedCodes_.clear();
    model_->setText(text, direction, irForm);
    model_->readFirstSlice();
    showSwitches();
    showTitle();
    if (!isVisible()) fitColumns();
    List->setFocus();
}

// Before it shows, the window as wide as its columns want, within two
// thirds of the screen; the person's own width stays once it is shown.
void ListWindow::fitColumns() {
    const QHeaderView* header = List->horizontalHeader();
    int wanted = List->verticalHeader()->sizeHint().width() + 2 * List->frameWidth() +
                 List->verticalScrollBar()->sizeHint().width() + layout()->contentsMargins().left() +
                 layout()->contentsMargins().right();
    // as the columns want, not as narrow as the window made them
    for (const int width : nameWidths_) wanted += width;
    for (const int width : codeWidths_) wanted += width;
    wanted += std::max(0, header->count() - model_->names() - ListModel::Columns) * header->defaultSectionSize();
    const QScreen* shown = screen();
    const int most = shown ? shown->availableGeometry().width() * 2 / 3 : wanted;
    resize(std::clamp(wanted, minimumWidth(), std::max(minimumWidth(), most)), height());
}

void ListWindow::setList(const QStringList& lines, Direction direction, CodeForm irForm) {
    setText(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), direction, irForm);
}

void ListWindow::setTable(const CodeTable& table, const std::filesystem::path& file) {
    model_->setTable(table);
    codes_->setTable(table);
    tableFile_ = file;
    tableName_ = file.empty() ? tr("New table") : pathText(file.filename());
    setAccessibleName(tr("List of codes converted by the table %1").arg(tableName_));
    showTitle();
}

// The switches as the list stands, without reading it again.
void ListWindow::showSwitches() {
    const QSignalBlocker irToUrc(IrToUrc), hex(InHex);
    (model_->direction() == Direction::IrToUrc ? IrToUrc : UrcToIr)->setChecked(true);
    InHex->setChecked(model_->irForm() == CodeForm::Hex);
    // a URC code is decimal, and the IR codes are what the list turns into
    InHex->setEnabled(model_->direction() == Direction::IrToUrc);
}

void ListWindow::switched() {
    if (codesSwitched()) return;
    model_->setDirection(IrToUrc->isChecked() ? Direction::IrToUrc : Direction::UrcToIr,
                         InHex->isChecked() ? CodeForm::Hex : CodeForm::Decimal);
    showSwitches();
    showTitle();
}

void ListWindow::showTitle() {
    const bool irToUrc = showsCodes() || model_->direction() == Direction::IrToUrc;
    const QString direction = irToUrc ? tr("IR to URC") : tr("URC to IR");
    const QString title = tr("List \u2013 %1 \u2013 %2").arg(direction, tableName_);
    setWindowTitle(codesTitle(title));
}

void ListWindow::showSummary() {
    if (saving_) {
        Summary->setText(tr("Saving %1\u2026").arg(shownPath(savingTo_.filename())));
        return;
    }
    if (showsCodes()) {
        showCodesSummary();
        return;
    }
    const QLocale locale;
    const int rows = model_->rowCount();
    if (model_->reading()) {
        Summary->setText(tr("Reading the list: %1 rows so far\u2026").arg(locale.toString(rows)));
        return;
    }
    const QString converted = locale.toString(model_->convertedRows());
    const QString unconverted = locale.toString(model_->unconvertedRows());
    Summary->setText(tr("%Ln row(s): %1 converted, %2 not", nullptr, rows).arg(converted, unconverted));
}

// The code columns and the reasons as wide as their widest text, wherever
// the names put them.
void ListWindow::sizeCodeColumns() {
    if (showsCodes()) return;
    fitColumnsToView();
}

// Every column as wide as it wants where the list has the room; where it
// has not, the codes keep their width and the reason, then the names, are
// made narrower (elided, whole in their tooltips), so that every answer
// stays in sight.
void ListWindow::fitColumnsToView() {
    if (showsCodes()) return;
    QHeaderView* header = List->horizontalHeader();
    const int names = model_->names();
    nameWidths_.resize(static_cast<std::size_t>(std::max(names, 0)), leastName_);
    int codes = 0;
    for (const ListModel::Column column : {ListModel::IrHex, ListModel::IrDec, ListModel::Urc}) codes += codeWidths_[column];
    int reason = codeWidths_[ListModel::Reason];
    int named = 0;
    for (const int width : nameWidths_) named += width;
    int over = named + codes + reason - List->viewport()->width();
    if (over > 0) {
        const int cut = std::min(over, std::max(0, reason - leastReason_));
        reason -= cut;
        over -= cut;
    }
    std::vector<int> widths = nameWidths_;
    if (over > 0 && named > 0) {
        // each name loses its share of what is still over, down to the least
        const int spare = named - names * leastName_;
        for (int& width : widths) {
            if (spare <= 0) break;
            // rounded up, so that the shares make up all that is over
            const long long share = static_cast<long long>(width - leastName_) * std::min(over, spare);
            width -= static_cast<int>((share + spare - 1) / spare);
        }
    }
    for (int column = 0; column < names; ++column) header->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    for (int column = 0; column < ListModel::Columns; ++column) {
        header->resizeSection(names + column, column == ListModel::Reason ? reason : codeWidths_[static_cast<std::size_t>(column)]);
    }
    // all in sight: none scrolled out on the left either
    if (header->length() <= List->viewport()->width()) List->horizontalScrollBar()->setValue(0);
}

// Each column of names as wide as its heading and its first rows need, up
// to a few words.
void ListWindow::sizeNameColumns(int first, int last) {
    if (showsCodes()) return;
    const QFontMetrics metrics = List->fontMetrics();
    const int most = metrics.horizontalAdvance(QString(NameCharacters, QLatin1Char('x'))) + padding_;
    const int rows = std::min({model_->rowCount(), MeasuredRows, std::max(1, MeasuredCells / std::max(1, last - first + 1))});
    for (int column = first; column <= last; ++column) {
        int width = List->horizontalHeader()->fontMetrics().horizontalAdvance(model_->heading(column));
        for (int row = 0; row < rows; ++row) {
            width = std::max(width, metrics.horizontalAdvance(model_->index(row, column).data().toString()));
        }
        if (static_cast<std::size_t>(column) >= nameWidths_.size()) nameWidths_.resize(static_cast<std::size_t>(column) + 1);
        nameWidths_[static_cast<std::size_t>(column)] = std::max(std::min(width + padding_, most), leastName_);
    }
    fitColumnsToView();
}

QString ListWindow::selectedText() const {
    QString text;
    const bool codes = showsCodes();
    codes ? codes_->appendHeading(text) : model_->appendHeading(text);
    // the selection as spans of rows, in order, however it was made
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : List->selectionModel()->selection()) {
        spans.emplace_back(range.top(), range.bottom());
    }
    std::sort(spans.begin(), spans.end());
    int next = 0;
    for (const auto& [top, bottom] : spans) {
        const int first = std::max(top, next);
        if (first > bottom) continue;
        codes ? codes_->appendRows(text, first, bottom) : model_->appendRows(text, first, bottom);
        next = bottom + 1;
    }
    return text;
}

void ListWindow::copySelection() const { QApplication::clipboard()->setText(selectedText()); }

// What a save of the list found, on its own thread.
struct ListWindow::Landing {
    std::filesystem::path chosen;
    sys::Saved saved;
    std::string notMade;  // why the spreadsheet could not be made, where it could not
};

// The rows, all of them, as CSV through the one save routine, away from
// the window: "saved" only once the file is whole on the disk.
bool ListWindow::saveList() {
    if (saving_) return false;  // the bar says it is being saved
    if (showsCodes() ? readingCodes() : model_->reading()) {
        host_.showMessage(this, tr("The list is still being read"), tr("Save it once every row is read."));
        return false;
    }
    const std::filesystem::path chosen = host_.chooseListFile(this, suggestedListFile());
    if (chosen.empty()) return false;
    const bool spreadsheet = QString::fromStdString(sys::TextOf(chosen.extension()))
                                 .compare(QStringLiteral(".xlsx"), Qt::CaseInsensitive) == 0;
    if (spreadsheet && !SpreadsheetsWritten()) {
        host_.showMessage(this, tr("%1 was not saved").arg(shownPath(chosen.filename())),
                          tr("This build of irurc saves lists as CSV only: choose a name ending in .csv."));
        return false;
    }
    saving_ = true;
    savingTo_ = chosen;
    showSummary();
    const Writer writer = writer_ ? writer_ : [](const std::filesystem::path& file, std::string_view bytes,
                                                 sys::SaveMode mode) { return sys::SaveFile(file, bytes, mode); };
    // the rows are taken here, into memory; the file is made of them and
    // written where the save runs
    std::optional<Sheet> sheet;
    std::string csv;
    if (spreadsheet) {
        sheet = showsCodes() ? SheetOf(*codes_) : SheetOf(*model_);
    } else {
        csv = showsCodes() ? codes_->csv() : model_->csv();
    }
    saves_.run(
        [chosen, csv = std::move(csv), sheet = std::move(sheet), writer](std::stop_token) {
            if (!sheet) return Landing{chosen, writer(chosen, csv, sys::SaveMode::SaveAs), {}};
            std::string why;
            const std::optional<std::string> bytes = SpreadsheetOf(*sheet, why);
            if (!bytes) return Landing{chosen, {}, why.empty() ? std::string("xlsx") : why};
            return Landing{chosen, writer(chosen, *bytes, sys::SaveMode::SaveAs), {}};
        },
        &ListWindow::saveLanded);
    return true;
}

void ListWindow::saveLanded(const Landing& landing) {
    saving_ = false;
    if (!landing.notMade.empty()) {
        showSummary();
        host_.showMessage(this, tr("%1 was not saved").arg(shownPath(landing.chosen.filename())),
                          QString::fromStdString(landing.notMade));
        return emit listSaved(false);
    }
    const sys::Saved& saved = landing.saved;
    if (!saved.ok()) {
        showSummary();
        host_.showMessage(this, tr("%1 was not saved").arg(shownPath(landing.chosen.filename())),
                          SaveWords::whyFailed(saved));
        return emit listSaved(false);
    }
    savedAs_ = landing.chosen;
    Summary->setText(tr("Saved as %1").arg(shownPath(saved.written)));
    emit listSaved(true);
}

// Where Save list as starts: the file last saved, else in the folder of
// the codes file shown or of the table (the person's own, never the
// program's), a spreadsheet where the program writes them.
std::filesystem::path ListWindow::suggestedListFile() const {
    if (!savedAs_.empty()) return savedAs_;
    const std::filesystem::path name = SpreadsheetsWritten() ? "codes.xlsx" : "codes.csv";
    if (showsCodes() && codesFile_.is_absolute()) return codesFile_.parent_path() / name;
    if (!tableFile_.empty() && tableFile_.is_absolute()) return tableFile_.parent_path() / name;
    return sys::PathOf(QFile::encodeName(QDir::homePath()).toStdString()) / name;
}

void ListWindow::showRowInTable() {
    const int row = List->currentIndex().row();
    const auto code = showsCodes() ? codes_->codeOf(row) : model_->codeOf(row);
    if (!code) return;
    emit codeChosen(showsCodes() || model_->direction() == Direction::IrToUrc ? Side::IR : Side::URC, *code);
}

void ListWindow::mendRowCode() {
    if (showsCodes()) return;  // a codes file's rows are as the file has them
    const QModelIndex code = model_->index(List->currentIndex().row(), model_->sourceColumn());
    if (!(code.flags() & Qt::ItemIsEditable)) return;
    List->setFocus();
    List->scrollTo(code);
    List->edit(code);
}

// A double click on a row's code mends it; elsewhere on the row shows it in
// the table.
void ListWindow::doubleClicked(const QModelIndex& cell) {
    if (!showsCodes() && cell.column() == model_->sourceColumn() && (cell.flags() & Qt::ItemIsEditable)) {
        return mendRowCode();
    }
    showRowInTable();
}

// Ctrl+C copies the selected rows as a spreadsheet takes them.
bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List->viewport() && event->type() == QEvent::Resize) fitColumnsToView();
    if (watched == List && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    // Shift+F10 opens the current row's menu as the Menu key does, for a
    // keyboard without that key
    if (watched == List && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QRect cell = List->visualRect(List->currentIndex());
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && cell.isValid()) {
            emit List->customContextMenuRequested(cell.center());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Every row as high as the font: no row is measured, however many. A
// header keeps room for as many rows as it once had, so a list let go of
// gets a new one.
void ListWindow::newRowHeader() {
    auto* header = new QHeaderView(Qt::Vertical, List);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(List->fontMetrics().height() + 6);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    List->setVerticalHeader(header);  // the old one goes
}

// A closed list lets go of its text and rows; the next paste brings its own.
void ListWindow::closeEvent(QCloseEvent* event) {
    model_->clear();
    showModel(false);
    newRowHeader();
    QWidget::closeEvent(event);
}

}  // namespace irurc
