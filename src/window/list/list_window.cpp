#include "window/list/list_window.hpp"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "window/shared/code_words.hpp"
#include "window/shared/colours.hpp"
#include "window/shared/path_text.hpp"

namespace irurc {
namespace {

// What one slice of reading takes on before the window has its turn again.
constexpr int RowsASlice = 20000;
constexpr qsizetype CharactersASlice = qsizetype{1} << 22;

// A line's text shown in its cell, and in its tooltip, up to so many
// characters; the cell elides it to its width, the copy has it whole.
constexpr qsizetype CellCharacters = 200;
constexpr qsizetype TooltipCharacters = 2000;

QString number(Code code, CodeForm form) {
    return QString::fromStdString(form == CodeForm::Hex ? HexCode::Written(code) : DecimalCode::Written(code));
}

QString viewed(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The line as a cell shows it, at most `most` characters: a tab pasted
// within a line would open a column of its own when copied, so it is a
// blank there and here alike.
QString lineText(std::u16string_view line, qsizetype most) {
    const bool cut = static_cast<qsizetype>(line.size()) > most;
    QString text = viewed(line.substr(0, cut ? static_cast<std::size_t>(most) : line.size()));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (cut) text += QChar(0x2026);
    return text;
}

// The longest reasons a row may give: a partner outside 0-255 said in
// full, and a text that is no hex code.
QStringList longestReasons() {
    CodeTable outside;
    outside.add(-2147483647 - 1, 0);
    return {CodeWords::whyNot(ConvertCode(outside, Direction::IrToUrc, 0)),
            CodeWords::notACode(HexCode::Read("zz").why)};
}

}  // namespace

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), slices_(new QTimer(this)) {
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &ListModel::readSlice);
    convertAll();
}

void ListModel::setText(QString text, Direction direction, CodeForm irForm) {
    clear();
    text_ = std::move(text);
    setDirection(direction, irForm);
}

void ListModel::setDirection(Direction direction, CodeForm irForm) {
    beginResetModel();
    direction_ = direction;
    irForm_ = irForm;
    next_ = 0;
    lineNumber_ = 0;
    starts_.clear();
    lengths_.clear();
    lines_.clear();
    readings_.clear();
    counts_.fill(0);
    convertAll();
    endResetModel();
    if (text_.isEmpty()) {
        slices_->stop();
        emit read();
    } else {
        slices_->start();
    }
}

void ListModel::setTable(const CodeTable& table) {
    table_ = table;
    convertAll();
    if (rowCount() > 0) emit dataChanged(index(0, IrHex), index(rowCount() - 1, Reason));
}

void ListModel::clear() {
    beginResetModel();
    slices_->stop();
    text_ = QString();
    next_ = 0;
    lineNumber_ = 0;
    // swapped with empty ones, so that their memory goes back too
    std::vector<qsizetype>().swap(starts_);
    std::vector<std::uint32_t>().swap(lengths_);
    std::vector<std::uint32_t>().swap(lines_);
    std::vector<std::uint16_t>().swap(readings_);
    counts_.fill(0);
    endResetModel();
}

bool ListModel::reading() const { return next_ < text_.size(); }

qsizetype ListModel::convertedRows() const {
    qsizetype converted = 0;
    for (std::size_t code = 0; code < NoCode; ++code) {
        if (conversions_[code].converted()) converted += counts_[code];
    }
    return converted;
}

std::size_t ListModel::bytesHeld() const {
    return static_cast<std::size_t>(text_.capacity()) * sizeof(QChar) + starts_.capacity() * sizeof(qsizetype) +
           (lengths_.capacity() + lines_.capacity()) * sizeof(std::uint32_t) +
           readings_.capacity() * sizeof(std::uint16_t);
}

void ListModel::convertAll() {
    for (std::size_t code = 0; code < NoCode; ++code) {
        conversions_[code] = ConvertCode(table_, direction_, static_cast<Code>(code));
    }
}

// A slice of lines read: their rows added at once, then the window's turn.
void ListModel::readSlice() {
    const char16_t* text = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype size = text_.size();
    const qsizetype start = next_;
    const std::size_t before = starts_.size();
    std::vector<std::uint16_t> slice;
    while (next_ < size && static_cast<int>(slice.size()) < RowsASlice && next_ - start < CharactersASlice) {
        const char16_t* begin = text + next_;
        const char16_t* end = std::find_if(begin, text + size, [](char16_t c) { return c == u'\r' || c == u'\n'; });
        const std::u16string_view line(begin, static_cast<std::size_t>(end - begin));
        qsizetype after = end - text;
        if (after < size) after += text[after] == u'\r' && after + 1 < size && text[after + 1] == u'\n' ? 2 : 1;
        const qsizetype lineStart = next_;
        next_ = after;
        ++lineNumber_;
        const std::optional<CodeReading> reading = ReadListedCode(direction_, irForm_, line);
        if (!reading) continue;  // a blank line
        std::uint16_t kept = NoCode;
        if (reading->code) {
            kept = static_cast<std::uint16_t>(*reading->code);
            ++counts_[kept];
        } else {
            kept = static_cast<std::uint16_t>(NoCode + static_cast<std::uint16_t>(reading->why));
        }
        slice.push_back(kept);
        starts_.push_back(lineStart);
        lengths_.push_back(static_cast<std::uint32_t>(line.size()));
        lines_.push_back(lineNumber_);
    }
    // the rows' places are kept as read; the model has them once told
    if (!slice.empty()) {
        const auto rows = static_cast<int>(before);
        beginInsertRows({}, rows, rows + static_cast<int>(slice.size()) - 1);
        readings_.insert(readings_.end(), slice.begin(), slice.end());
        endInsertRows();
    }
    if (start == 0 && reading() && next_ > 0) {
        // room for the rows the rest will likely bring, by the lines read
        // so far, made once rather than grown a doubling at a time
        const auto likely = static_cast<std::size_t>(
            static_cast<double>(starts_.size()) * static_cast<double>(size) / static_cast<double>(next_) * 1.05);
        starts_.reserve(likely);
        lengths_.reserve(likely);
        lines_.reserve(likely);
        readings_.reserve(likely);
    }
    if (!reading()) {
        slices_->stop();
        emit read();
    }
}

std::u16string_view ListModel::line(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return {reinterpret_cast<const char16_t*>(text_.constData()) + starts_[r], lengths_[r]};
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(readings_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QString ListModel::cell(int row, int column) const {
    if (column == Text) return lineText(line(row), static_cast<qsizetype>(line(row).size()));
    const std::uint16_t reading = readings_[static_cast<std::size_t>(row)];
    if (reading >= NoCode) {
        return column == Reason ? CodeWords::notACode(static_cast<NotACode>(reading - NoCode)) : QString();
    }
    const Conversion& c = conversions_[reading];
    switch (column) {
    case IrHex: return c.knowsIr() ? number(c.ir, CodeForm::Hex) : QString();
    case IrDec: return c.knowsIr() ? number(c.ir, CodeForm::Decimal) : QString();
    case Urc: return c.knowsUrc() ? number(c.urc, CodeForm::Decimal) : QString();
    default: return CodeWords::whyNot(c);
    }
}

void ListModel::appendRows(QString& text, int first, int last) const {
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (column > 0) text += QLatin1Char('\t');
            text += cell(row, column);
        }
        text += QLatin1Char('\n');
    }
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == Text ? lineText(line(index.row()), CellCharacters) : cell(index.row(), column);
    case Qt::ToolTipRole:
        if (column == Text) return lineText(line(index.row()), TooltipCharacters);
        if (column == Reason) return cell(index.row(), column);
        return {};
    case Qt::TextAlignmentRole:
        return column == Text || column == Reason ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        // the line's own number: blank lines have no row
        return section < rowCount() ? QVariant(lines_[static_cast<std::size_t>(section)]) : QVariant();
    }
    switch (section) {
    case Text: return tr("Text");
    case IrHex: return tr("IR / Hex");
    case IrDec: return tr("IR / Dec");
    case Urc: return tr("URC / Dec");
    case Reason: return tr("Reason");
    default: return {};
    }
}

ListWindow::ListWindow(QWidget* parent) : QWidget(parent, Qt::Window), model_(new ListModel(this)) {
    setObjectName(QStringLiteral("ListWindow"));
    IrToUrc = new QRadioButton(tr("&IR to URC"), this);
    IrToUrc->setObjectName(QStringLiteral("IrToUrc"));
    IrToUrc->setChecked(true);
    UrcToIr = new QRadioButton(tr("&URC to IR"), this);
    UrcToIr->setObjectName(QStringLiteral("UrcToIr"));
    InHex = new QCheckBox(tr("IR codes in &hex"), this);
    InHex->setObjectName(QStringLiteral("InHex"));
    InHex->setChecked(true);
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
    keepSelectedTextReadable(List);
    const QFontMetrics metrics = List->fontMetrics();
    newRowHeader();
    // Each column as wide as its widest text, the reasons' whole; a
    // narrower window scrolls.
    QHeaderView* header = List->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const int padding = 2 * List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 16;
    const auto widest = [&](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
        return width + padding;
    };
    header->resizeSection(Text, widest({QStringLiteral("0x1F 0000000")}));
    for (const int column : {IrHex, IrDec, Urc}) {
        header->resizeSection(
            column, std::max(widest({QStringLiteral("0000")}),
                             header->fontMetrics().horizontalAdvance(model_->headerData(column, Qt::Horizontal,
                                                                                           Qt::DisplayRole)
                                                                         .toString()) +
                                 padding));
    }
    header->resizeSection(Reason, widest(longestReasons()));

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

    int width = List->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + padding +
                2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width() +
                layout->contentsMargins().left() + layout->contentsMargins().right();
    for (int column = 0; column < Columns; ++column) width += header->sectionSize(column);
    resize(width, 420);
    // as small as it may be made where the screen has little room: the
    // switches, and a few rows of the first columns
    setMinimumSize(std::max(switches->minimumSize().width() + layout->contentsMargins().left() * 2,
                            header->sectionSize(Text) + header->sectionSize(IrHex) + header->sectionSize(IrDec)),
                   layout->minimumSize().height() + 6 * List->verticalHeader()->defaultSectionSize());

    connect(IrToUrc, &QRadioButton::toggled, this, &ListWindow::switched);
    connect(InHex, &QCheckBox::toggled, this, &ListWindow::switched);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListWindow::showSummary);
    connect(model_, &QAbstractItemModel::modelReset, this, &ListWindow::showSummary);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ListWindow::showSummary);
    connect(model_, &ListModel::read, this, &ListWindow::showSummary);

    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    showSwitches();
    showTitle();
    List->setFocus();
}

QStringList ListWindow::linesOf(const QString& text) {
    if (text.isEmpty()) return {};
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    return lines.split(QLatin1Char('\n'));
}

void ListWindow::setText(const QString& text, Direction direction, CodeForm irForm) {
    model_->setText(text, direction, irForm);
    showSwitches();
    showTitle();
    List->setFocus();
}

void ListWindow::setList(const QStringList& lines, Direction direction, CodeForm irForm) {
    setText(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), direction, irForm);
}

void ListWindow::setTable(const CodeTable& table, const std::filesystem::path& file) {
    model_->setTable(table);
    tableName_ = file.empty() ? tr("New table") : textOf(file.filename());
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
    model_->setDirection(IrToUrc->isChecked() ? Direction::IrToUrc : Direction::UrcToIr,
                         InHex->isChecked() ? CodeForm::Hex : CodeForm::Decimal);
    showSwitches();
    showTitle();
}

void ListWindow::showTitle() {
    const QString direction = model_->direction() == Direction::IrToUrc ? tr("IR to URC") : tr("URC to IR");
    setWindowTitle(tr("List \u2013 %1 \u2013 %2").arg(direction, tableName_));
}

void ListWindow::showSummary() {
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

QString ListWindow::selectedText() const {
    QString text;
    for (int column = 0; column < Columns; ++column) {
        if (column > 0) text += QLatin1Char('\t');
        text += model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    text += QLatin1Char('\n');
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
        model_->appendRows(text, first, bottom);
        next = bottom + 1;
    }
    return text;
}

void ListWindow::copySelection() const { QApplication::clipboard()->setText(selectedText()); }

// Ctrl+C copies the selected rows as a spreadsheet takes them.
bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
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
    newRowHeader();
    QWidget::closeEvent(event);
}

}  // namespace irurc
