// The window program's command line: --help, --version and the code table
// to use (FILE, or --file FILE).
#pragma once

#include <filesystem>

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace irurc {

class CommandLine {
public:
    // Reads `arguments` (the program's name first). A table named by a
    // relative path is taken from the current folder, now.
    explicit CommandLine(const QStringList& arguments);

    bool helpAsked() const { return helpAsked_; }
    bool versionAsked() const { return versionAsked_; }
    QString error() const { return error_; }  // empty when the line reads
    // The table to load, absolute; empty for _urc.dat beside the program.
    const std::filesystem::path& tableFile() const { return tableFile_; }
    QString helpText() const { return parser_.helpText(); }

private:
    QCommandLineParser parser_;
    bool helpAsked_ = false;
    bool versionAsked_ = false;
    QString error_;
    std::filesystem::path tableFile_;
};

}  // namespace irurc
