// The table in use, from start to end of the program: its file, followed;
// its edits, each an undo step; the code being typed into a cell; and the
// message about its state. The one place where the table in use changes,
// and where what a change on disk means for unsaved edits is decided. The
// windows take the table from here and tell it what the person did; each
// hears of every change through tableChanged().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include <QObject>
#include <QString>

#include "codes/table_edit.hpp"
#include "codes/table_reading.hpp"
#include "system/save_file.hpp"
#include "window/shared/message_bar.hpp"

class QUndoStack;
class QWidget;

namespace irurc {

class Host;
class TableDocument;
class TableSource;

class TableSession final : public QObject {
    Q_OBJECT
public:
    using Reading = std::shared_ptr<const TableReading>;

    // Questions and messages go to `host`.
    explicit TableSession(Host& host, QObject* parent = nullptr);
    ~TableSession() override;

    // Reads `file` at start-up, before any window is used: a file that
    // reads is the table in use, and followed. The reading either way.
    // Old bytes a cut-off save kept beside it are looked for beside the
    // window, which is drawn meanwhile, and offered once found (as after
    // Open table); until then the table is neither edited nor saved.
    Reading start(const std::filesystem::path& file);

    // The table in use, as edited, with its findings and summary.
    const Reading& reading() const;
    const CodeTable& table() const { return reading()->table(); }
    // Its file; empty for a new table not saved yet.
    const std::filesystem::path& file() const;
    // The file's name as a person reads it ("New table" for none).
    QString name() const;
    bool isModified() const;
    QUndoStack* undoStack() const;

    // What the person did. Each first takes the code being typed into a
    // cell, so that it counts as an edit (or is refused, with why).
    //
    // Edits: one undo step. False (and the message says why) when refused.
    // The first edit takes the file's bytes; while they are still being
    // read, it waits for them (the message says so) and is made once they
    // are here.
    // `made` is said once the edits are made, unless they reached further
    // than asked (a full table's new pair in a line that decided nothing).
    bool edit(const std::vector<TableEdit>& edits, const QString& name, const QString& made = {});
    // Undo and redo; refused while a save runs (the message says why).
    void undo();
    void redo();
    // What was typed is no code: the message says why, until the table
    // changes.
    void refuse(const QString& why);
    // What an edit did, said until the table changes.
    void inform(const QString& what);
    // Saves to the table's file (a new table asks for one); Save as asks.
    // The save runs away from the window: the message says so meanwhile,
    // and saveEnded() comes once it is done (or the person changed their
    // mind), and `then` when it saved. A failed save says why; the
    // questions it raises are asked when it lands. Asked while a save runs,
    // it is refused, and the message says so.
    using Then = std::function<void()>;
    void save(QWidget* parent, Then then = {});
    void saveAs(QWidget* parent, Then then = {});
    bool saving() const;
    // The file a save under way writes.
    const std::filesystem::path& savingTo() const { return savingTo_; }
    // Unsaved edits saved or discarded, as the person says: true when that
    // is done here and now. While a save runs, and when the person says
    // Save, false, and `then` runs once the edits are saved (never when
    // they stay: Cancel, or a save that failed).
    bool settle(QWidget* parent, Then then);
    // An empty table, once unsaved edits are settled.
    void startNew(QWidget* parent);

    // The table window opened or closed: the file's bytes are read ahead
    // for edits while it is open, and let go once it closes with no edits.
    void setWindowOpen(bool open);
    // The table's file as it is now, the edits dropped.
    void revert();
    // Asks for a file and reads it (away from the window); it becomes the
    // table in use when it reads and looks like a table.
    void open(QWidget* parent);

    // A code is being typed into a cell. While one is, a question about a
    // change on disk waits for it.
    void setTyping(bool typing);
    bool typing() const { return typing_; }

    // The message about the table's state, while that state lasts.
    struct Note {
        MessageBar::Kind kind;
        QString text;
        QString detail;
    };
    const std::optional<Note>& note() const { return note_; }

    // Where questions about the table are asked: the table window when it
    // is open, else the converter.
    void setQuestionsGoTo(std::function<QWidget*()> window) { questionsGoTo_ = std::move(window); }

    // For those who want to look inside (tests).
    TableSource* source() const { return source_; }
    bool lookingForLeftovers() const { return !lookingThrough_.empty(); }
    TableDocument* document() const { return document_; }

signals:
    // The table in use changed: an edit, undo or redo, a save, the file
    // read again, another file opened, a new table.
    void tableChanged();
    // The table in use, the same, now with all its findings and its summary
    // (a long file's, checked away from the window after an edit).
    void tableChecked();
    void modifiedChanged(bool modified);
    void noteChanged();
    // The code being typed into a cell is wanted now: taken as an edit (or
    // refused) before this returns.
    void typingWanted();
    // A file read for Open table did not read, or holds no pair.
    void openFailed();
    // A save started, and ended: saved or not (refused, failed, or the
    // person changed their mind on a question it raised).
    void saveStarted();
    void saveEnded(bool saved);

private:
    // How long a message stands: until the table changes, or until the
    // edits are saved or dropped.
    enum class Lasts { UntilChange, UntilSettled };

    void say(MessageBar::Kind kind, const QString& text, const QString& detail, Lasts lasts);
    void unsay();
    void tableEdited();
    void saveTo(QWidget* parent, const std::filesystem::path& file, sys::SaveMode mode, Then then);
    void saveLanded(QWidget* parent, const std::filesystem::path& file, sys::SaveMode mode, const Then& then,
                    const sys::Saved& saved);
    void saveEnd(bool saved, const Then& then);
    bool refusedWhileSaving();
    bool refusedWhileLooking();
    void leftoversFound(const std::filesystem::path& file, const std::vector<sys::Leftover>& leftovers);
    void bytesArrived();
    void fileReadAgain(const Reading& reading);
    bool keepEditsOver(const Reading& reading);
    void fileOpened(const Reading& reading);
    bool offerLeftovers(const TableReading& reading);
    QWidget* questionsWindow() const;

    Host& host_;
    TableSource* source_;
    TableDocument* document_;
    bool typing_ = false;
    bool changedWhileTyping_ = false;  // the file changed while edits were unsaved and a cell open
    bool askingAboutEdits_ = false;
    Reading waitingReading_;  // read again while that was asked
    std::optional<Note> note_;
    std::filesystem::path savingTo_;
    // the file whose folder is being looked through for what cut-off saves
    // left, at start-up: it is neither edited nor saved until that is done
    std::filesystem::path lookingThrough_;
    Lasts noteLasts_ = Lasts::UntilChange;
    std::function<QWidget*()> questionsGoTo_;
    // The message before a save said it was running: said again once it lands.
    std::optional<Note> noteBeforeSave_;
    Lasts lastsBeforeSave_ = Lasts::UntilChange;
    // Edits made while the file's bytes were still being read: made once
    // they are here.
    struct WaitingEdit {
        std::vector<TableEdit> edits;
        QString name;
        QString made;
    };
    std::vector<WaitingEdit> waitingEdits_;
    std::vector<Then> afterBytes_;  // what waits for those edits to be made
    std::vector<Then> afterSave_;   // what waits for the save under way to save
    std::vector<Then> afterLanding_;  // what came from the file while a save ran
};

}  // namespace irurc
