#include <thread>

#include <QApplication>

#ifdef IRURC_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "window/Unit1.hpp"
#include "window/host.hpp"

int main(int argc, char** argv) {
#ifdef IRURC_FONTCONFIG
    // Reading the font configuration is the longest single step before the
    // window can appear, and the first text field needs it. Do it while the
    // application connects to the display.
    std::thread fonts([] { FcInit(); });
#endif
    QApplication application(argc, argv);
#ifdef IRURC_FONTCONFIG
    fonts.join();
#endif
    irurc::ApplicationHost host;
    irurc::TForm1 Form1(host);
    Form1.show();  // loads the code table, or says it cannot
    if (const auto code = host.haltCode()) return *code;
    return application.exec();
}
