/*
 * Shows a 16 by 16 grid of code pairs that can be read in either direction, and beside it the
 * findings from checking the table's file. showTable() gathers the findings first, and once the
 * check has succeeded refills the list, the summary and the model. The model holds the pairs and
 * the repeated codes of both sides, so turning the grid needs no second check. Choosing a cell
 * goes out as the codeChosen signal, with the direction the grid has at that moment.
 */
#include "table_window.hpp"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "codes/table_check.hpp"
#include "numtext/numtext.hpp"
#include "path_text.hpp"

namespace irurc {
namespace {

QString hexDigit(int digit) { return QString::fromStdString(DecToHex(digit)); }

// Findings about single lines are listed up to here; the summary counts
// them all.
constexpr int MostFindingsShown = 10000;

}  // namespace

// The table and both sets change within one reset, so a view can't draw new pairs with the old
// repeat marks. The reset also drops the view's selection and current cell.
void GridModel::setTable(const CodeTable& table, std::set<Code> irRepeated, std::set<Code> urcRepeated) {
    beginResetModel();
    table_ = table;
    irRepeated_ = std::move(irRepeated);
    urcRepeated_ = std::move(urcRepeated);
    endResetModel();
}

// The grid keeps its size, but the same cell now stands for a code of the other side, so all
// texts, colours and tool tips change at once; hence a full reset.
void GridModel::setByUrc(bool byUrc) {
    beginResetModel();
    byUrc_ = byUrc;
    endResetModel();
}

std::optional<Code> GridModel::partnerAt(const QModelIndex& index) const {
    const Code code = codeAt(index);
    return byUrc_ ? table_.URCtoIR(code) : table_.IRtoURC(code);
}

// The code or its partner stands on more than one line: which line decides
// is the file's order, not the person's intent.
bool GridModel::repeatedAt(const QModelIndex& index) const {
    const Code code = codeAt(index);
    const auto partner = partnerAt(index);
    // A cell is marked through either end of its pair. By IR code, a cell for IR 5 paired with URC
    // 20 is marked if 5 is in irRepeated_ or 20 is in urcRepeated_; by URC code the two sets swap
    // roles.
    const std::set<Code>& own = byUrc_ ? urcRepeated_ : irRepeated_;
    const std::set<Code>& partners = byUrc_ ? irRepeated_ : urcRepeated_;
    return own.contains(code) || (partner && partners.contains(*partner));
}

// A valid parent is a cell, and cells have no children; only the root has the 16 rows and columns.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 16; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 16; }

// Tests whether there is a partner, not its value: a partner of 0 shows as "0", and only a code
// without a pair leaves the cell empty.
QString GridModel::cellText(const QModelIndex& index) const {
    const auto partner = partnerAt(index);
    return partner ? QString::number(*partner) : QString();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto partner = partnerAt(index);
    const bool repeated = partner && repeatedAt(index);
    switch (role) {
        case Qt::DisplayRole:
            return cellText(index);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The hatching for a missing pair comes first; `repeated` is false without a partner,
            // so the two backgrounds never compete.
            if (!partner) return QBrush(QApplication::palette().color(QPalette::Mid), Qt::BDiagPattern);
            if (repeated) return QBrush(QColor(0xff, 0xd5, 0x4f));  // amber, with black text
            return {};
        case Qt::ForegroundRole:
            // The amber is fixed whatever the palette, so the text on it is fixed too; a dark
            // theme's light text would be hard to read there.
            return repeated ? QVariant(QBrush(Qt::black)) : QVariant();
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const Code code = codeAt(index);
            const QString from = byUrc_ ? QStringLiteral("URC %1").arg(code)
                                        : QStringLiteral("IR %1 (%2)").arg(hexDigit(code), QString::number(code));
            if (!partner) return from + QStringLiteral(": no pair");
            return from + (byUrc_ ? QStringLiteral(" pairs with IR ") : QStringLiteral(" pairs with URC ")) +
                   QString::number(*partner) +
                   (repeated ? QStringLiteral("; on more than one line of the table") : QString());
        }
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? hexDigit(section) : hexDigit(section) + QLatin1Char('x');
}

QString GridModel::text(const QModelIndexList& cells) const {
    // Without this return, an empty selection would still yield a lone newline.
    if (cells.isEmpty()) return {};
    const bool whole = cells.size() == 16 * 16;
    // The bounds start inside out, so the first cell sets all four.
    int top = 15, bottom = 0, left = 15, right = 0;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QStringList lines;
    if (whole) {
        QStringList header{byUrc_ ? QStringLiteral("URC") : QStringLiteral("IR")};
        for (int column = 0; column < 16; ++column) header << hexDigit(column);
        lines << header.join(QLatin1Char('\t'));
    }
    // Walks the rectangle around the selection and leaves unselected cells as empty fields, so
    // columns stay aligned when pasted. Cells (2,3) and (4,5) give three lines of three fields,
    // seven of them empty.
    for (int row = top; row <= bottom; ++row) {
        QStringList line;
        if (whole) line << hexDigit(row) + QLatin1Char('x');
        for (int column = left; column <= right; ++column) {
            const QModelIndex cell = index(row, column);
            line << (cells.contains(cell) ? cellText(cell) : QString());
        }
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TableWindow::TableWindow(QWidget* parent) : QWidget(parent, Qt::Window), model_(new GridModel(this)) {
    setObjectName(QStringLiteral("TableWindow"));
    ByUrc = new QCheckBox(QStringLiteral("Rows and columns by URC code"), this);
    ByUrc->setObjectName(QStringLiteral("ByUrc"));
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(model_);
    // With no edit triggers, a double click or a key press opens no editor in the cell and is left
    // for choosing it.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setAccessibleName(QStringLiteral("Code table"));
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid->installEventFilter(this);
    Findings = new QTreeWidget(this);
    Findings->setObjectName(QStringLiteral("Findings"));
    Findings->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Finding")});
    Findings->setRootIsDecorated(false);
    Findings->setAccessibleName(QStringLiteral("Findings"));
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Problem"));
    Problem->setWordWrap(true);
    Problem->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ByUrc);
    layout->addWidget(Grid, 3);
    layout->addWidget(Problem);
    layout->addWidget(Findings, 2);
    layout->addWidget(Summary);
    resize(720, 640);

    // Connected straight to the model, whose reset makes the grid redraw.
    connect(ByUrc, &QCheckBox::toggled, model_, &GridModel::setByUrc);
    connect(Grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& cell) { emit codeChosen(model_->byUrc(), GridModel::codeAt(cell)); });
}

void TableWindow::showTable(const std::filesystem::path& file, const CodeTable& table, std::error_code problem) {
    setWindowTitle(textOf(file.filename()));
    std::vector<Finding> found;
    std::uint64_t notShown = 0;
    CheckSummary summary;
    if (!problem) {
        try {
            // Findings collect in a local list, so a check that throws halfway leaves the window's
            // earlier findings as they were.
            summary = CheckTableFile(file, [&](const Finding& f) {
                // The cap holds only for findings about one line; others are kept even after it is
                // reached, so the list can grow past it.
                if (f.aboutOneLine() && found.size() >= MostFindingsShown) {
                    ++notShown;
                } else {
                    found.push_back(f);
                }
            });
        } catch (const std::system_error& failure) {
            problem = failure.code();
        }
    }
    // Reached both by a problem the caller passed in and by one caught above. Returning here
    // leaves grid, findings and summary as they were; only the title has already changed.
    if (problem) {
        // the converter keeps the table it has; so does this window
        Problem->setText(QStringLiteral("%1 no longer reads (%2); the converter keeps the table it had.")
                             .arg(textOf(file), QString::fromStdString(problem.message())));
        Problem->show();
        return;
    }
    Problem->hide();

    std::set<Code> irRepeated, urcRepeated;
    Findings->clear();
    QList<QTreeWidgetItem*> rows;
    for (const Finding& f : found) {
        if (const auto* d = std::get_if<Finding::Duplicate>(&f.what)) {
            (d->side == Side::URC ? urcRepeated : irRepeated).insert(d->code);
        }
        // A line number of 0 means the finding has no line of its own, and its first column stays
        // blank.
        rows << new QTreeWidgetItem({f.line ? QString::number(f.line) : QString(),
                                     QString::fromStdString(f.describe())});
    }
    // With 10250 findings about single lines, 10000 are listed and this row stands for the other
    // 250.
    if (notShown > 0) {
        rows << new QTreeWidgetItem({QString(), QStringLiteral("... and %1 more lines with findings").arg(notShown)});
    }
    Findings->addTopLevelItems(rows);
    Findings->resizeColumnToContents(0);
    Summary->setText(QString::fromStdString(summary.describe()));
    model_->setTable(table, std::move(irRepeated), std::move(urcRepeated));
}

void TableWindow::copySelection() {
    QApplication::clipboard()->setText(model_->text(Grid->selectionModel()->selectedIndexes()));
}

// Ctrl+C copies the selected cells as a spreadsheet takes them; Enter on a
// cell chooses it, as a double click does.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken before the grid sees the key, since the view's own copy would put only the current
        // cell's text on the clipboard.
        if (key->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        // Return is the main key, Enter the keypad's. Without a current cell, as after a model
        // reset, the key goes on to the grid.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Grid->currentIndex().isValid()) {
            emit codeChosen(model_->byUrc(), GridModel::codeAt(Grid->currentIndex()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace irurc
