// What the window tests share: a host that records instead of blocking,
// a table that pairs every code, a dark palette and the contrast of colours.
#pragma once

#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTreeView>
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QStringList>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/converter/Unit1.hpp"
#include "window/shared/host.hpp"
#include "window/shared/message_bar.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_source.hpp"
#include "window/table/table_window.hpp"

#include "table_faults.hpp"

namespace fs = std::filesystem;

class RecordingHost final : public irurc::Host {
public:
    fs::path folder;
    QStringList messages;
    QStringList details;
    QStringList questions;
    bool answer = false;  // to every question
    std::function<void()> whileChoosing;  // what happens while a choice is up
    std::optional<int> exitCode;

    fs::path programFolder(std::error_code& error) const override {
        error.clear();
        return folder;
    }
    std::function<void()> whileShown;  // run while a message is shown, where set
    void showMessage(QWidget*, const QString& text, const QString& detail) override {
        messages << text;
        details << detail;
        if (whileShown) whileShown();
    }
    void showText(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        texts << text;
    }
    bool ask(QWidget*, const QString& question) override {
        questions << question;
        return answer;
    }
    Unsaved askToSave(QWidget*, const QString& question) override {
        questions << question;
        return unsaved;
    }
    NameTaken askToSaveOver(QWidget*, const QString& question, const QString&) override {
        questions << question;
        return nameTaken;
    }
    bool choose(QWidget*, const QString& question, const QString&, const QString& first, const QString&) override {
        questions << question;
        choices << first;
        if (whileChoosing) whileChoosing();
        return answer;
    }
    void halt(int code) override { exitCode = code; }
    fs::path chooseTableFile(QWidget*, const fs::path&) override { return chosen; }
    fs::path chooseSaveFile(QWidget*, const fs::path&) override { return savedAs; }
    fs::path chooseListFile(QWidget*, const fs::path& current) override {
        listStartedAt.push_back(current);
        return listSavedAs;
    }
    std::vector<fs::path> listStartedAt;  // where each Save list as began
    fs::path chooseCodesFile(QWidget*, const fs::path&) override { return codesChosen; }
    fs::path listSavedAs;
    fs::path codesChosen;
    fs::path chosen;
    fs::path savedAs;
    Unsaved unsaved = Unsaved::Cancel;  // to every question about unsaved edits
    NameTaken nameTaken = NameTaken::Cancel;  // to every question about a name that is another file now
    QStringList choices;                // the first answer of each choice asked
    QStringList titles;                 // of each box of text shown, and its text
    QStringList texts;
};

inline fs::path pathOf(const QString& path) { return fs::path(path.toStdString()); }

// The table window's parts, found by their names as a person finds them by
// their captions.
struct TableParts {
    explicit TableParts(const QWidget& window)
        : ByUrc(window.findChild<QCheckBox*>(QStringLiteral("ByUrc"))),
          GoTo(window.findChild<QLineEdit*>(QStringLiteral("GoTo"))),
          Grid(window.findChild<QTableView*>(QStringLiteral("Grid"))),
          Findings(window.findChild<QTreeView*>(QStringLiteral("Findings"))),
          Summary(window.findChild<QLabel*>(QStringLiteral("Summary"))),
          Message(window.findChild<irurc::MessageBar*>()) {}

    QCheckBox* ByUrc;
    QLineEdit* GoTo;
    QTableView* Grid;
    QTreeView* Findings;
    QLabel* Summary;
    irurc::MessageBar* Message;
};
inline TableParts partsOf(const QWidget& window) { return TableParts(window); }

// The findings' rows as listed, and a row's text in a column.
inline int findingRows(const QTreeView* findings) { return findings->model()->rowCount(); }
inline QModelIndex rowAt(const QTreeView* findings, int row, int column = 1) {
    return findings->model()->index(row, column);
}
inline QString textAt(const QTreeView* findings, int row, int column) {
    return rowAt(findings, row, column).data().toString();
}
// The first row whose finding starts so; invalid when none.
inline QModelIndex findingStarting(const QTreeView* findings, const QString& start) {
    for (int row = 0; row < findingRows(findings); ++row) {
        if (textAt(findings, row, 1).startsWith(start)) return rowAt(findings, row);
    }
    return {};
}
// A finding made current, by the keyboard, as a person does with the arrows.
inline void makeCurrentFinding(QTreeView* findings, const QModelIndex& row) {
    findings->setFocus();
    findings->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A command line typed as text, program name first: its arguments as the
// system hands them over.
inline std::vector<std::string> argumentsOf(const QStringList& line) {
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < line.size(); ++i) arguments.push_back(line[i].toStdString());
    return arguments;
}

// Pairs every code 0-255 one to one and holds "200>31", as a file's bytes.
inline QByteArray fullTableFile() { return QByteArray::fromStdString(fullTable()); }

// A window's title as the desktop shows it: the unsaved mark "[*]" shown as
// "*" while the window is modified, and not at all otherwise.
inline QString shownTitle(const QWidget& window) {
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

inline QStringList fieldsOf(const irurc::TForm1& form) {
    return {form.Edit_HEX->text(), form.Edit_DEC->text(), form.Edit_URC->text()};
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// WCAG 2.1 contrast ratio of two colours, 1 to 21.
inline double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark scheme: dark Base and Window, light Text.
inline QPalette darkPalette() {
    QPalette p;
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) p.setColor(role, window);
    p.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) p.setColor(role, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

// Whether the table's source has settled since the last reading it
// answered. Made before what starts a reading (or a change on disk), it
// tells when that reading and all it leads to are done.
class SourceSettles {
public:
    explicit SourceSettles(irurc::TableSource* source) : settled_(source, &irurc::TableSource::settled) {
        const auto forget = [this] { settled_.clear(); };
        QObject::connect(source, &irurc::TableSource::readAgain, &context_, forget);
        QObject::connect(source, &irurc::TableSource::opened, &context_, forget);
    }
    bool operator()() const { return !settled_.isEmpty(); }

private:
    QSignalSpy settled_;
    QObject context_;  // last: its connections go first
};

// A wait in a helper that gives something back (and so cannot QVERIFY):
// one that ran out fails the test there, and the test goes on.
#define WAITED(waited)                                                              \
    do {                                                                            \
        if (!(waited)) QTest::qFail("waited in vain: " #waited, __FILE__, __LINE__); \
    } while (false)

// The converter on a table in a folder of its own, and its table window.
class ConverterAtHand {
protected:
    QTemporaryDir folder_;
    RecordingHost host_;
    std::unique_ptr<irurc::TableSession> session_;  // outlives the windows
    std::unique_ptr<irurc::TForm1> form_;

    QString tablePath() const { return folder_.filePath("_urc.dat"); }

    // The converter on `table` (as _urc.dat beside the program, or as
    // `tableFile` when named; a null `table` leaves that file as it is),
    // and its table window opened by Ctrl+T.
    irurc::TableWindow& open(const QByteArray& table, const QString& tableFile = {}) {
        startConverter(table, tableFile);
        return openTableWindow();
    }

    void startConverter(const QByteArray& table, const QString& tableFile = {}) {
        if (!table.isNull()) writeFile(tableFile.isEmpty() ? tablePath() : tableFile, table);
        host_.folder = pathOf(folder_.path());
        form_.reset();
        session_ = std::make_unique<irurc::TableSession>(host_);
        form_ = std::make_unique<irurc::TForm1>(host_, *session_, tableFile.isEmpty() ? fs::path() : pathOf(tableFile));
        form_->show();
        WAITED(QTest::qWaitForWindowExposed(form_.get()));
        // the table's folder looked through for what cut-off saves left
        WAITED(QTest::qWaitFor([&] { return !session_->lookingForLeftovers(); }));
    }

    irurc::TableWindow& openTableWindow() {
        QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
        irurc::TableWindow* window = form_->tableWindow();
        WAITED(window && QTest::qWaitForWindowExposed(window));
        return *window;
    }

    // Ctrl+S (Ctrl+Shift+S with Shift) in `at`, and the save it starts
    // waited for, as the person waits for the window to say how it ended.
    void saveBy(QWidget* at, Qt::KeyboardModifiers keys = Qt::ControlModifier) {
        QSignalSpy ended(&form_->session(), &irurc::TableSession::saveEnded);
        QTest::keyClick(at, Qt::Key_S, keys);
        QVERIFY(!ended.isEmpty() || ended.wait(20000));
    }

    // What the converter answers for IR code `ir` (hex mode).
    QString urcFor(int ir) {
        irurc::TForm1& form = *form_;
        form.RB1->setChecked(true);
        form.ChkHD->setChecked(true);
        form.Edit_HEX->setText(QString::number(ir, 16));
        form.ButtonConClick();
        return form.Edit_URC->text();
    }
};
