#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "system/desktop.hpp"
#include "system/system.hpp"
#include "window/converter/Unit1.hpp"
#include "window/shared/off_thread.hpp"
#include "window/table/table_session.hpp"
#include "window/shared/command_line.hpp"
#include "window/shared/host.hpp"
#include "window/shared/language.hpp"
#include "window/shared/start_style.hpp"

namespace {

// --help, --version, or a command line that does not read: answered on the
// terminal, without a window; a program started without one (from an icon)
// answers in a box instead. The line is read again once the translations
// are in, so that the answer is in the user's language.
int answerOnTerminal(int argc, char** argv, const std::vector<std::string>& arguments) {
    const bool inBox = !irurc::sys::HasTextOutput();
    const std::unique_ptr<QCoreApplication> application =
        inBox ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    irurc::UseDesktopLanguage();
    const irurc::CommandLine commandLine(arguments);
    const bool failed = !commandLine.error().isEmpty();
    const QString text = failed ? QCoreApplication::translate("main", "irurc: %1\nTry 'irurc --help'.\n")
                                      .arg(commandLine.error())
                         : commandLine.helpAsked() ? commandLine.helpText()
                                                   : QStringLiteral("irurc " IRURC_VERSION "\n");
    if (inBox) {
        irurc::ApplicationHost().showMessage(nullptr, text.trimmed(), QString());
        return failed ? 2 : 0;
    }
    std::FILE* const stream = failed ? stderr : stdout;
    std::fputs(qPrintable(text), stream);
    if (failed) return 2;
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // read before any application object (and so before a display is needed,
    // and before the program's folder becomes the current one)
    const std::vector<std::string> arguments = irurc::sys::Arguments(argc, argv);
    const irurc::CommandLine commandLine(arguments);
    if (!commandLine.error().isEmpty() || commandLine.helpAsked() || commandLine.versionAsked()) {
        return answerOnTerminal(argc, argv, arguments);
    }
    irurc::sys::ShareOneHeap();    // before the first thread
    irurc::sys::FontsAhead fonts;  // read while the application connects to the display
    QApplication application(argc, argv);
    irurc::UseDesktopLanguage();  // before any window
    QApplication::setApplicationVersion(QStringLiteral(IRURC_VERSION));
    QApplication::setStyle(new irurc::StartStyle);
    irurc::ApplicationHost host;
    irurc::TableSession session(host);  // outlives every window
    fonts.wait();  // the window's first control lays out its text
    irurc::TForm1 Form1(host, session, commandLine.startTable());
    Form1.show();  // loads the code table, or says it cannot
    const std::optional<int> halted = host.haltCode();
    if (!halted && !commandLine.listFile().empty()) Form1.OpenCodesFile(commandLine.listFile());
    const int code = halted ? *halted : application.exec();
    // the windows and the session go next: work left on threads of their
    // own is waited for no longer than one Patience in all
    irurc::OffThread::programEnds();
    return code;
}
