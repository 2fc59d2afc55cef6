#include <QApplication>

#include "window/Unit1.hpp"
#include "window/host.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    irurc::ApplicationHost host;
    irurc::TForm1 Form1(host);
    Form1.show();  // loads the code table, or says it cannot
    if (const auto code = host.haltCode()) return *code;
    return application.exec();
}
