// The window program's command line: --help, --version and the code table
// to use (FILE, or --file FILE).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

namespace irurc {

// Its texts are in the language of the translations installed when it is
// made: made again once they are, for an answer in the user's language.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Reads `arguments`: the command line without the program's name, as
    // sys::Arguments gives it. A table named by a relative path is taken
    // from the current folder, now.
    explicit CommandLine(const std::vector<std::string>& arguments);

    bool helpAsked() const { return helpAsked_; }
    bool versionAsked() const { return versionAsked_; }
    QString error() const { return error_; }  // empty when the line reads
    // The table to load, absolute: the name as the system takes it, after
    // the current folder when relative; empty for _urc.dat beside the
    // program.
    const std::filesystem::path& startTable() const { return startTable_; }
    // The codes file to open in the list window (--list FILE), absolute;
    // empty without one.
    const std::filesystem::path& listFile() const { return listFile_; }
    QString helpText() const { return parser_.helpText(); }

private:
    QCommandLineParser parser_;
    bool helpAsked_ = false;
    bool versionAsked_ = false;
    QString error_;
    std::filesystem::path startTable_;
    std::filesystem::path listFile_;
};

}  // namespace irurc
