// The table in use as the table window edits it: the reading of its file,
// the file's bytes once an edit needs them, and the edits since, each an
// undo step. Saving writes the file whole or not at all.
//
// The file's bytes are read ahead, away from the window, while they are
// wanted (the table window is open): the first edit then takes them. They
// are let go again once they are no longer wanted and hold no edit. A save
// runs away from the window too; while it does, the table waits for it.
//
// After each step the table is there at once. A long file's other findings
// and its summary take a pass over all its lines: that pass runs away from
// the window, and its answer comes with checked(), unless a later step
// made it stale.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <QObject>
#include <QString>

#include "codes/table_edit.hpp"
#include "codes/table_reading.hpp"
#include "system/save_file.hpp"
#include "window/shared/off_thread.hpp"

class QUndoStack;

namespace irurc {

class TableDocument final : public QObject {
    Q_OBJECT
public:
    using Reading = std::shared_ptr<const TableReading>;

    // Larger files are followed and shown, but not edited here.
    static constexpr std::uint64_t MostBytes = std::uint64_t{64} << 20;
    // Files of this many bytes and more are checked away from the window
    // after a step (a pass over fewer takes a few milliseconds).
    static constexpr std::uint64_t CheckedAwayFrom = std::uint64_t{4} << 20;

    explicit TableDocument(QObject* parent = nullptr);
    ~TableDocument() override;

    // For tests: files of `bytes` and more are checked away.
    void setCheckedAwayFrom(std::uint64_t bytes) { checkedAwayFrom_ = bytes; }

    // The table of a file as read, with no edits and nothing to undo.
    void setReading(const Reading& reading);
    // An empty table of no file yet, with nothing to undo.
    void startNew();

    // The table as edited; the file's reading while there are no edits.
    // Partial while a long file's lines are being checked.
    const Reading& reading() const { return current_; }
    // The last reading of a file, which discarding the edits goes back to.
    const Reading& fileReading() const { return fileReading_; }
    const std::filesystem::path& file() const { return file_; }  // empty for a new table
    bool isModified() const;
    QUndoStack* undoStack() const { return undo_; }

    // Why edits were refused: a save runs, the file's bytes could not be
    // had (`error` says why), or they needed a 257th pair. None: made.
    struct Refusal {
        enum class Kind { None, Saving, NoBytes, TableFull } kind = Kind::None;
        std::error_code error;
        explicit operator bool() const { return kind != Kind::None; }
    };
    // Makes `edits` one undo step. Edits that change nothing make no step.
    // Refused, and why, when none of them is made. Needs the file's bytes
    // (see hasBytes()).
    Refusal edit(const std::vector<TableEdit>& edits, const QString& name);
    // Undo and redo, unless a save runs.
    bool undo();
    bool redo();
    // What the last edit asked for did, edit by edit: the line a new pair
    // took, the lines that went.
    const std::vector<EditResult>& lastResults() const { return lastResults_; }

    // The file's bytes are wanted for edits soon (the table window is
    // open): read ahead unless held. No longer wanted, they go unless they
    // hold edits (or a save or a check still uses them).
    void wantBytes(bool wanted);
    // Whether the file's bytes are here for an edit, waiting for those
    // being read for at most `patience`. When they are not, they are being
    // read, and bytesArrived() comes once they are.
    bool hasBytes(std::chrono::milliseconds patience = {});

    // Writes the table as edited to `file` (its own file as it was read,
    // when `mode` is SameFile), whole or not at all, away from the window.
    // Then the table is that file's, with no unsaved edits. `ended` hears
    // what the system said, on the window's thread. While the save runs,
    // edits, undo and redo are refused, and no other save starts.
    using SaveEnded = std::function<void(const sys::Saved&)>;
    void save(const std::filesystem::path& file, sys::SaveMode mode, SaveEnded ended);
    bool saving() const { return saving_; }

    // What writes a file for save(), on the save's thread: sys::SaveFile
    // unless tests or benches put something in its place.
    using Writer = std::function<sys::Saved(const std::filesystem::path&, std::string_view, sys::SaveMode,
                                            const sys::FileIdentity&)>;
    void setWriter(Writer writer) { writer_ = std::move(writer); }
    // What reads the file's bytes ahead, on their thread: ReadFileBytes
    // unless tests or benches put something in its place.
    using Reader = std::function<FileBytes(const std::filesystem::path&, std::uint64_t)>;
    void setReader(Reader reader) { reader_ = std::move(reader); }
    // Whether the file's bytes are held or being read (for tests).
    bool holdsBytes() const { return edited_ || ahead_; }

    // Whether the file in this state is already held here: the bytes being
    // edited, a save of ours, or a change the edits were kept over.
    bool knows(const sys::FileIdentity& identity) const;
    // The file changed on disk while edits were unsaved, and they are kept.
    // The clean state is the file as it is on disk, so none of the edits'
    // states is clean from now on.
    void keepOver(const sys::FileIdentity& identity);

signals:
    // The table as edited, after each edit, undo and redo.
    void changed(const irurc::TableDocument::Reading& reading);
    // The whole reading of the table as edited, in place of a partial one:
    // the same table, with all its findings and its summary.
    void checked(const irurc::TableDocument::Reading& reading);
    void modifiedChanged(bool modified);
    // The file's bytes, read ahead, are here: an edit can be made now (or
    // is refused, with why, when they could not be read).
    void bytesArrived();

private:
    class Step;
    struct Check;
    struct Checked;
    struct Ahead;
    struct Landing;

    std::error_code takeBytes();
    EditBuffer& toChange();
    void take(Ahead& ahead);
    void dropBytes();
    void aheadRead(const std::shared_ptr<Ahead>& ahead);
    void saveLanded(const std::shared_ptr<Landing>& landing);
    void apply(const std::vector<ByteChange>& changes, bool undo);
    void refresh();
    void readAhead();
    void checkAway();
    void stopCheck();
    void resumeCheck();
    void checkEnded(const Checked& found);

    std::filesystem::path file_;
    Reading fileReading_;
    Reading current_;
    // the file's bytes with the edits of the steps done (read at the first
    // edit); shared with a save under way, which holds them to its end
    std::shared_ptr<EditBuffer> edited_;
    sys::FileIdentity identity_;  // the file as its bytes were read
    sys::FileIdentity expected_;  // the file a save to its own name may write: the one read, saved or kept over
    std::vector<sys::FileIdentity> known_;
    std::vector<EditResult> lastResults_;
    QUndoStack* undo_;
    std::uint64_t checkedAwayFrom_ = CheckedAwayFrom;
    std::shared_ptr<Check> check_;  // the pass over the lines under way, shared with its thread
    std::shared_ptr<Ahead> ahead_;  // the file's bytes being read ahead, shared with its thread
    bool bytesWanted_ = false;
    bool saving_ = false;
    std::uint64_t readings_ = 0;  // readings set (and new tables): a save's landing for an older one is dropped
    Writer writer_;
    Reader reader_;
    std::uint64_t saves_ = 0;                    // saves started
    std::map<std::uint64_t, SaveEnded> saveEnds_;  // what each save under way calls once it lands
    OffThread checks_{this};        // last: let go before anything above
};

}  // namespace irurc
