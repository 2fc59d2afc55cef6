#include "host.hpp"

#include <QApplication>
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

void ApplicationHost::halt(int exitCode) {
    haltCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

}  // namespace irurc
