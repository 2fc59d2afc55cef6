/*
 * Reads the whole command line once, in the constructor, and keeps the outcome for the accessors:
 * the help and version flags, at most one absolute table path, or an error text.
 */
#include "command_line.hpp"

#include <QFile>

#include "system/system.hpp"

namespace irurc {

CommandLine::CommandLine(const QStringList& arguments) {
    parser_.setApplicationDescription(QStringLiteral(
        "Converts a device's IR codes to the codes a universal remote expects, and back."));
    const QCommandLineOption help = parser_.addHelpOption();
    const QCommandLineOption version = parser_.addVersionOption();
    const QCommandLineOption file(
        QStringLiteral("file"), QStringLiteral("The code table to use (default: _urc.dat beside the program)."),
        QStringLiteral("FILE"));
    parser_.addOption(file);
    parser_.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The code table to use, as --file."),
                                  QStringLiteral("[FILE]"));
    // parse() only reports a bad line, where process() would print the error and end the program;
    // the flags and the path then keep their defaults.
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return;
    }
    helpAsked_ = parser_.isSet(help) || parser_.isSet(QStringLiteral("help-all"));
    versionAsked_ = parser_.isSet(version);

    // Both ways of naming count together, so --file a.dat b.dat gives two names and is refused, as
    // is a repeated --file.
    const QStringList named = parser_.values(file) + parser_.positionalArguments();
    if (named.size() > 1) {
        error_ = QStringLiteral("Name one code table at most.");
    } else if (!named.isEmpty() && named.front().isEmpty()) {
        error_ = QStringLiteral("The code table's name is empty.");
    } else if (!named.isEmpty()) {
        // the name as the system gave it
        tableFile_ = std::filesystem::absolute(sys::PathOf(QFile::encodeName(named.front()).toStdString()))
                         .lexically_normal();
    }
}

}  // namespace irurc
