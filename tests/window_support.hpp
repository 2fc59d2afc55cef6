// What the window tests share: a host that records instead of blocking,
// and a table that pairs every code.
#pragma once

#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <filesystem>
#include <optional>

#include "window/Unit1.hpp"
#include "window/host.hpp"

namespace fs = std::filesystem;

class RecordingHost final : public irurc::Host {
public:
    fs::path folder;
    QStringList messages;
    QStringList details;
    std::optional<int> exitCode;

    fs::path programFolder(std::error_code& error) const override {
        error.clear();
        return folder;
    }
    void showMessage(QWidget*, const QString& text, const QString& detail) override {
        messages << text;
        details << detail;
    }
    void halt(int code) override { exitCode = code; }
    fs::path chooseTableFile(QWidget*, const fs::path&) override { return chosen; }
    fs::path chosen;
};

inline fs::path pathOf(const QString& path) { return fs::path(path.toStdString()); }

// Pairs every code 0-255 one to one and holds "200>31".
inline int urcOf(int ir) { return (ir + 169) % 256; }

inline QByteArray fullTable() {
    QByteArray text;
    for (int ir = 0; ir < 256; ++ir) text += QByteArray::number(urcOf(ir)) + '>' + QByteArray::number(ir) + "\r\n";
    return text;
}

inline QStringList fieldsOf(const irurc::TForm1& form) {
    return {form.Edit_HEX->text(), form.Edit_DEC->text(), form.Edit_URC->text()};
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
