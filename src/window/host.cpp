/*
 * Carries out the window's requests with real Qt dialogs and process exit. The dialogs are modal,
 * so each call returns only once the user has answered, while halting returns to its caller at
 * once and leaves the exit code behind.
 */
#include "host.hpp"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "system/system.hpp"

namespace irurc {

std::filesystem::path ApplicationHost::programFolder(std::error_code& error) const {
    return sys::ProgramFolder(error);
}

void ApplicationHost::showMessage(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

bool ApplicationHost::ask(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter, Escape and closing the box all count as No, so true takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::filesystem::path ApplicationHost::chooseTableFile(QWidget* parent, const std::filesystem::path& current) {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Open table"), QString::fromStdString(sys::TextOf(current.parent_path())),
        QStringLiteral("Code tables (*.dat);;All files (*)"));
    // A cancelled dialog gives an empty path.
    if (chosen.isEmpty()) return {};
    return sys::PathOf(QFile::encodeName(chosen).toStdString());
}

void ApplicationHost::halt(int exitCode) {
    // Kept as well, because exit() has no effect before an event loop runs.
    haltCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

}  // namespace irurc
