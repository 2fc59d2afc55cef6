#include "window/shared/host.hpp"
#include "window/shared/placement.hpp"
#include "window/list/list_spreadsheet.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "system/system.hpp"

namespace irurc {

// The file dialogs' choice of files: tables, or any file.
QString ApplicationHost::tableFilter() { return tr("Code tables (*.dat);;All files (*)"); }

std::filesystem::path ApplicationHost::programFolder(std::error_code& error) const {
    return sys::ProgramFolder(error);
}

void ApplicationHost::showMessage(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

// As large as the text where the screen has the room; on a smaller screen
// (or a larger scale) the text scrolls and OK stays in sight.
void ApplicationHost::showText(QWidget* parent, const QString& title, const QString& text) {
    QDialog box(parent);
    box.setWindowTitle(title);
    auto* view = new QTextBrowser(&box);
    view->setHtml(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(view);
    layout->addWidget(buttons);
    QTextDocument measured;  // the text laid out at a readable line length
    measured.setDefaultFont(view->font());
    measured.setHtml(text);
    measured.setTextWidth(view->fontMetrics().averageCharWidth() * 72);
    const QSize chrome(2 * view->frameWidth() + layout->contentsMargins().left() + layout->contentsMargins().right() +
                           view->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       2 * view->frameWidth() + layout->contentsMargins().top() + layout->contentsMargins().bottom() +
                           layout->spacing() + buttons->sizeHint().height());
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(640, 480);
    box.resize((measured.size().toSize() + chrome).boundedTo(room));
    // beside the window it belongs to, so that the keys it lists can be
    // read with that window in sight
    if (parent) Place(parent->window(), parent->window()->rect(), &box, {}, box.minimumSizeHint());
    box.exec();
}

bool ApplicationHost::ask(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Host::Unsaved ApplicationHost::askToSave(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return Unsaved::Save;
        case QMessageBox::Discard:
            return Unsaved::Discard;
        default:
            return Unsaved::Cancel;
    }
}

Host::NameTaken ApplicationHost::askToSaveOver(QWidget* parent, const QString& question, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), question, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(detail);
    QPushButton* over = box.addButton(tr("Save over it"), QMessageBox::DestructiveRole);
    QPushButton* as = box.addButton(tr("Save as\u2026"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == over) return NameTaken::SaveOver;
    if (box.clickedButton() == as) return NameTaken::SaveAs;
    return NameTaken::Cancel;
}

bool ApplicationHost::choose(QWidget* parent, const QString& question, const QString& detail, const QString& first,
                             const QString& second) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(detail);
    QPushButton* one = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* two = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(one);
    box.setEscapeButton(two);
    box.exec();
    return box.clickedButton() == one;
}

std::filesystem::path ApplicationHost::chooseTableFile(QWidget* parent, const std::filesystem::path& current) {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, tr("Open table"), QString::fromStdString(sys::TextOf(current.parent_path())),
        tableFilter());
    if (chosen.isEmpty()) return {};
    return sys::PathOf(QFile::encodeName(chosen).toStdString());
}

std::filesystem::path ApplicationHost::chooseSaveFile(QWidget* parent, const std::filesystem::path& current) {
    const QString chosen = QFileDialog::getSaveFileName(parent, tr("Save table as"),
                                                        QString::fromStdString(sys::TextOf(current)),
                                                        tableFilter());
    if (chosen.isEmpty()) return {};
    return sys::PathOf(QFile::encodeName(chosen).toStdString());
}

std::filesystem::path ApplicationHost::chooseListFile(QWidget* parent, const std::filesystem::path& current) {
    const QString spreadsheets = tr("Spreadsheets (*.xlsx)"), csv = tr("CSV files (*.csv)");
    const QStringList filters = SpreadsheetsWritten() ? QStringList{spreadsheets, csv} : QStringList{csv};
    const QString start = QString::fromStdString(sys::TextOf(current));
    QString filter = start.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? csv : filters.front();
    QString chosen = QFileDialog::getSaveFileName(parent, tr("Save list as"), start,
                                                  filters.join(QStringLiteral(";;")), &filter);
    if (chosen.isEmpty()) return {};
    // a name without its ending takes the one of the kind chosen
    if (QFileInfo(chosen).suffix().isEmpty()) {
        chosen += filter == spreadsheets ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    }
    return sys::PathOf(QFile::encodeName(chosen).toStdString());
}

std::filesystem::path ApplicationHost::chooseCodesFile(QWidget* parent, const std::filesystem::path& current) {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, tr("Open codes"), QString::fromStdString(sys::TextOf(current.parent_path())),
        tr("Codes files (*.conf *.lircd *.ir *.txt *.csv);;All files (*)"));
    if (chosen.isEmpty()) return {};
    return sys::PathOf(QFile::encodeName(chosen).toStdString());
}

void ApplicationHost::halt(int exitCode) {
    haltCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

}  // namespace irurc
