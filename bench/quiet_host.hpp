// The window's host for the benchmarks: no one to ask, so questions are
// answered no (or cancelled), messages go to standard error, and nothing
// blocks on a box.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QThread>

#include "window/shared/host.hpp"
#include "window/table/table_session.hpp"

class QuietHost final : public irurc::Host {
public:
    std::filesystem::path programFolder(std::error_code& error) const override {
        error.clear();
        return std::filesystem::temp_directory_path();
    }
    void showMessage(QWidget*, const QString& text, const QString&) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void showText(QWidget*, const QString& title, const QString&) override {
        std::fprintf(stderr, "text: %s\n", qPrintable(title));
    }
    bool ask(QWidget*, const QString&) override { return false; }
    Unsaved askToSave(QWidget*, const QString&) override { return Unsaved::Cancel; }
    NameTaken askToSaveOver(QWidget*, const QString&, const QString&) override { return NameTaken::Cancel; }
    bool choose(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return true; }
    void halt(int code) override { std::exit(code); }
    std::filesystem::path chooseTableFile(QWidget*, const std::filesystem::path&) override { return {}; }
    std::filesystem::path chooseSaveFile(QWidget*, const std::filesystem::path&) override { return {}; }
    std::filesystem::path chooseListFile(QWidget*, const std::filesystem::path&) override { return {}; }
};

// Once a start's look for what cut-off saves left has ended, the table
// may be edited and saved.
inline void waitForTheLook(const irurc::TableSession& session) {
    while (session.lookingForLeftovers()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}
