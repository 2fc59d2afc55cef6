#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include "system/system.hpp"
#include "window/Unit1.hpp"
#include "window/host.hpp"

namespace {

// The table named on the command line, as an absolute path taken from the
// folder the program was started in; empty when none was named. Ends the
// program on a command line it cannot read (--help and --version too).
std::filesystem::path tableFileOf(const QApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts a device's IR codes to the codes a universal remote expects, and back."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption file(QStringLiteral("file"),
                                  QStringLiteral("The code table to use (default: _urc.dat beside the program)."),
                                  QStringLiteral("FILE"));
    parser.addOption(file);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The code table to use, as --file."),
                                 QStringLiteral("[FILE]"));
    parser.process(application);

    QStringList named = parser.values(file) + parser.positionalArguments();
    if (named.size() > 1) {
        std::fputs("irurc: name one code table at most\n", stderr);
        std::exit(2);
    }
    if (named.isEmpty()) return {};
    if (named.front().isEmpty()) {
        std::fputs("irurc: the code table's name is empty\n", stderr);
        std::exit(2);
    }
    return std::filesystem::absolute(irurc::sys::PathOf(QFile::encodeName(named.front()).toStdString()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(IRURC_VERSION));
    const std::filesystem::path tableFile = tableFileOf(application);
    irurc::ApplicationHost host;
    irurc::TForm1 Form1(host, tableFile);
    Form1.show();  // loads the code table, or says it cannot
    if (const auto code = host.haltCode()) return *code;
    return application.exec();
}
