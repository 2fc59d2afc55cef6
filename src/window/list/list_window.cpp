#include "window/list/list_window.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/shared/path_text.hpp"

namespace irurc {
namespace {

QString number(Code code, CodeForm form) {
    return QString::fromStdString(form == CodeForm::Hex ? HexCode::Written(code) : DecimalCode::Written(code));
}

}  // namespace

ListWindow::ListWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ListWindow"));
    List = new QTableWidget(0, Columns, this);
    List->setObjectName(QStringLiteral("List"));
    List->setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("IR / Hex"), QStringLiteral("IR / Dec"),
                                     QStringLiteral("URC / Dec"), QStringLiteral("Reason")});
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setTabKeyNavigation(false);
    List->horizontalHeader()->setStretchLastSection(true);
    List->setAccessibleName(QStringLiteral("Converted codes"));
    List->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    resize(560, 420);

    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

QStringList ListWindow::linesOf(const QString& text) {
    if (text.isEmpty()) return {};
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    return lines.split(QLatin1Char('\n'));
}

void ListWindow::setList(const QStringList& lines, Direction direction, CodeForm irForm) {
    lines_ = lines;
    direction_ = direction;
    irForm_ = irForm;
    convert();
}

void ListWindow::setTable(const CodeTable& table, const std::filesystem::path& file) {
    table_ = table;
    const QString name = file.empty() ? QStringLiteral("New table") : textOf(file.filename());
    setWindowTitle(QStringLiteral("List \u2013 ") + name);
    setAccessibleName(QStringLiteral("List of codes converted by the table %1").arg(name));
    convert();
}

// Each line as the source field takes it pasted, then converted.
void ListWindow::convert() {
    const CodeForm form = SourceForm(direction_, irForm_);
    List->setRowCount(static_cast<int>(lines_.size()));
    for (int row = 0; row < List->rowCount(); ++row) {
        const QString& line = lines_[row];
        const QString code = QString::fromStdU16String(Pasted(form, line.toStdU16String()));
        const Conversion c = ConvertText(table_, direction_, irForm_, code.toLatin1().toStdString());
        const QString cells[Columns] = {
            line,
            c.converted() ? number(c.ir, CodeForm::Hex) : QString(),
            c.converted() ? number(c.ir, CodeForm::Decimal) : QString(),
            c.converted() ? number(c.urc, CodeForm::Decimal) : QString(),
            QString::fromStdString(c.why),
        };
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != Text && column != Reason) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            List->setItem(row, column, item);
        }
    }
}

QString ListWindow::selectedText() const {
    QStringList lines;
    QStringList header;
    for (int column = 0; column < Columns; ++column) header << List->horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < List->rowCount(); ++row) {
        if (!List->selectionModel()->isRowSelected(row, {})) continue;
        QStringList cells;
        // a tab pasted within a line would open a column of its own
        for (int column = 0; column < Columns; ++column) {
            cells << List->item(row, column)->text().replace(QLatin1Char('\t'), QLatin1Char(' '));
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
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

}  // namespace irurc
