#include "host.hpp"

#include <QApplication>
#include <QMessageBox>

namespace irurc {

QString ApplicationHost::programPath() const {
    return QCoreApplication::applicationFilePath();
}

void ApplicationHost::showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void ApplicationHost::halt(int exitCode) {
    haltCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

}  // namespace irurc
