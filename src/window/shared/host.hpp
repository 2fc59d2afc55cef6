// What the window asks of the world around it: where the program lives, a
// message for the user, a question to them, and the end of the program.
// Tests put a recorder here, so that nothing blocks on a modal box or ends
// the test process.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace irurc {

class Host {
public:
    virtual ~Host() = default;
    // The folder that holds the program, or why the system cannot tell.
    virtual std::filesystem::path programFolder(std::error_code& error) const = 0;
    // A modal box with the text, the detail below it and one OK button;
    // returns once dismissed.
    virtual void showMessage(QWidget* parent, const QString& text, const QString& detail) = 0;
    // A modal box titled `title` with a longer text (rich text: headings,
    // a table of keys) and one OK button; returns once dismissed.
    virtual void showText(QWidget* parent, const QString& title, const QString& text) = 0;
    // A modal question with Yes and No, No the default (and Escape's); true
    // for Yes.
    virtual bool ask(QWidget* parent, const QString& question) = 0;
    // What to do with unsaved edits before they would be lost.
    enum class Unsaved { Save, Discard, Cancel };
    // A modal question with Save, Discard and Cancel, Save the default and
    // Cancel Escape's.
    virtual Unsaved askToSave(QWidget* parent, const QString& question) = 0;
    // What to do when what stands at a table's name is not the file the
    // table was read from (or is marked read-only).
    enum class NameTaken { SaveOver, SaveAs, Cancel };
    // A modal question with "Save over it", "Save as..." and "Cancel",
    // Cancel the default and Escape's.
    virtual NameTaken askToSaveOver(QWidget* parent, const QString& question, const QString& detail) = 0;
    // A modal question with two answers of its own; true for the first,
    // which is the default. Escape gives the second.
    virtual bool choose(QWidget* parent, const QString& question, const QString& detail, const QString& first,
                        const QString& second) = 0;
    // Ends the program with `exitCode` as soon as control is back with it.
    virtual void halt(int exitCode) = 0;
    // Asks for a code table to open, starting in the folder of `current`;
    // empty when the person changed their mind.
    virtual std::filesystem::path chooseTableFile(QWidget* parent, const std::filesystem::path& current) = 0;
    // Asks for the file to save a table as, starting at `current`; empty
    // when the person changed their mind.
    virtual std::filesystem::path chooseSaveFile(QWidget* parent, const std::filesystem::path& current) = 0;
    // Asks for the file to save a list of codes as (CSV), starting at
    // `current`; empty when the person changed their mind.
    virtual std::filesystem::path chooseListFile(QWidget* parent, const std::filesystem::path& current) = 0;
    // Asks for a file of codes to open (lircd.conf, a signal file, ...),
    // starting in the folder of `current`; empty when the person changed
    // their mind.
    virtual std::filesystem::path chooseCodesFile(QWidget* parent, const std::filesystem::path& current) = 0;
};

// The real thing, for the running program.
class ApplicationHost final : public Host {
    Q_DECLARE_TR_FUNCTIONS(ApplicationHost)

public:
    std::filesystem::path programFolder(std::error_code& error) const override;
    void showMessage(QWidget* parent, const QString& text, const QString& detail) override;
    void showText(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& question) override;
    Unsaved askToSave(QWidget* parent, const QString& question) override;
    NameTaken askToSaveOver(QWidget* parent, const QString& question, const QString& detail) override;
    bool choose(QWidget* parent, const QString& question, const QString& detail, const QString& first,
                const QString& second) override;
    void halt(int exitCode) override;
    std::filesystem::path chooseTableFile(QWidget* parent, const std::filesystem::path& current) override;
    std::filesystem::path chooseSaveFile(QWidget* parent, const std::filesystem::path& current) override;
    std::filesystem::path chooseListFile(QWidget* parent, const std::filesystem::path& current) override;
    std::filesystem::path chooseCodesFile(QWidget* parent, const std::filesystem::path& current) override;

    // Set once halt() was asked for: main() returns it instead of entering
    // the event loop, which may not be running yet.
    std::optional<int> haltCode() const { return haltCode_; }

private:
    static QString tableFilter();

    std::optional<int> haltCode_;
};

}  // namespace irurc
