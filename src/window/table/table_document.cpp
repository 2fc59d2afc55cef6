#include "window/table/table_document.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <variant>

#include <QUndoStack>

#include "window/shared/path_text.hpp"

namespace irurc {

// One edit of the grid (or several cells cleared at once), kept as the
// changes it made to the file's bytes: where, what stood there, and what
// stands there now. Done and undone, it costs the size of those changes.
// It is made before it is pushed: the first redo only shows it.
class TableDocument::Step final : public QUndoCommand {
public:
    Step(TableDocument& document, std::vector<ByteChange> changes, const QString& name)
        : QUndoCommand(name), document_(document), changes_(std::move(changes)) {}

    void redo() override {
        if (std::exchange(made_, false)) return document_.refresh();
        document_.apply(changes_, false);
    }
    void undo() override { document_.apply(changes_, true); }

private:
    TableDocument& document_;
    std::vector<ByteChange> changes_;
    bool made_ = true;
};

// A pass over the bytes as edited, on a thread of its own. The thread holds
// `reading` while it reads them; the bytes change only once it has stopped.
struct TableDocument::Check {
    std::stop_source stop;  // its thread's
    std::mutex reading;
};

// A long file's bytes read ahead, on a thread of its own, for the first edit.
struct TableDocument::Ahead {
    std::mutex mutex;
    std::condition_variable read;
    bool done = false;
    FileBytes bytes;  // without the bytes, moved to `buffer`
    std::optional<EditBuffer> buffer;
};

TableDocument::TableDocument(QObject* parent) : QObject(parent), undo_(new QUndoStack(this)) {
    connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    startNew();
}

TableDocument::~TableDocument() {
    stopCheck();
    checks_.letGo();
}

bool TableDocument::isModified() const { return !undo_->isClean(); }

void TableDocument::setReading(const Reading& reading) {
    stopCheck();
    file_ = reading->file;
    fileReading_ = current_ = reading;
    edited_.reset();
    known_ = {reading->identity};
    expected_ = reading->identity;
    undo_->clear();
    ahead_.reset();
    if (!reading->error && reading->identity.size >= checkedAwayFrom_) readAhead();
    emit changed(current_);
}

void TableDocument::readAhead() {
    auto ahead = std::make_shared<Ahead>();
    ahead_ = ahead;
    checks_.run([ahead, file = file_](std::stop_token, const OffThread::Post&) {
        FileBytes read = ReadFileBytes(file, MostBytes);
        std::optional<EditBuffer> buffer;
        if (!read.error) buffer.emplace(std::move(read.bytes));
        const std::lock_guard lock(ahead->mutex);
        ahead->bytes = std::move(read);
        ahead->buffer = std::move(buffer);
        ahead->done = true;
        ahead->read.notify_all();
    });
}

void TableDocument::startNew() {
    stopCheck();
    file_.clear();
    // a new table's reading, the same for every one: read once
    static const Reading empty = std::make_shared<const TableReading>(ReadTableText({}, {}, {}));
    current_ = empty;
    edited_.emplace();
    ahead_.reset();
    identity_ = expected_ = {};
    known_.clear();
    undo_->clear();
    emit changed(current_);
}

bool TableDocument::knows(const sys::FileIdentity& identity) const {
    return std::find(known_.begin(), known_.end(), identity) != known_.end();
}

// The file's bytes, read when the first edit needs them. A file that is
// gone is written anew from the table as it was read.
std::error_code TableDocument::takeBytes() {
    if (edited_) return {};
    // bytes read ahead, when the file is still as they were read (the
    // reading under way is waited for: it is as far as a new one would get)
    if (const std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr)) {
        std::unique_lock lock(ahead->mutex);
        ahead->read.wait(lock, [&] { return ahead->done; });
        if (ahead->buffer && sys::IdentityOf(file_) == ahead->bytes.identity) {
            edited_ = std::move(ahead->buffer);
            identity_ = ahead->bytes.identity;
            expected_ = identity_;
            known_.push_back(identity_);
            return {};
        }
    }
    FileBytes read = ReadFileBytes(file_, MostBytes);
    if (read.error == std::errc::no_such_file_or_directory && fileReading_) {
        read.bytes = TableText(fileReading_->table());
    } else if (read.error) {
        return read.error;
    }
    edited_.emplace(std::move(read.bytes));  // no edits yet: the bytes are read at the first
    identity_ = read.identity;
    if (read.identity.exists) expected_ = read.identity;
    known_.push_back(identity_);
    return {};
}

// A step's changes made again, or taken back (the last first).
void TableDocument::apply(const std::vector<ByteChange>& changes, bool undo) {
    stopCheck();
    if (undo) {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) edited_->apply(change->undone());
    } else {
        for (const ByteChange& change : changes) edited_->apply(change);
    }
    refresh();
}

void TableDocument::keepOver(const sys::FileIdentity& identity) {
    // The file written since, in place, is what Save writes over now. (Save
    // still asks before it writes over another file than the one read: what
    // stands at the name now may be a link to someone's file.)
    if (identity.exists && identity.device == expected_.device && identity.file == expected_.file) {
        expected_ = identity;
    }
    known_.push_back(identity);
    // the file on disk is no longer any state of the edits: none is saved
    undo_->resetClean();
}

// The reading of the bytes as edited. A short file is read whole here; a
// long one gives its table and the findings about its codes at once, from
// the lines the edit buffer holds, and the rest once checked away.
void TableDocument::refresh() {
    stopCheck();
    const std::string& bytes = edited_->bytes();
    if (bytes.size() < checkedAwayFrom_) {
        current_ = std::make_shared<const TableReading>(ReadTableText(bytes, file_, identity_));
    } else {
        auto reading = std::make_shared<TableReading>();
        reading->file = file_;
        reading->identity = identity_;
        reading->partial = true;
        const EditBuffer::Loaded loaded = edited_->loaded();
        reading->summary.table = loaded.table;
        reading->findings = CodeFindings(loaded.table, loaded.lines);
        for (const Finding& f : reading->findings) {
            if (std::holds_alternative<Finding::Duplicate>(f.what)) ++reading->summary.duplicates;
            if (const auto* w = std::get_if<Finding::WithoutPair>(&f.what)) {
                (w->side == Side::URC ? reading->summary.urcWithoutPair : reading->summary.irWithoutPair) =
                    w->codes.size();
            }
        }
        current_ = std::move(reading);
        checkAway();
    }
    emit changed(current_);
}

// The pass over all the lines, for the bytes as they are now.
void TableDocument::checkAway() {
    auto check = std::make_shared<Check>();
    check_ = check;
    check->stop = checks_.run([this, check, bytes = std::string_view(edited_->bytes()), file = file_,
                               identity = identity_](std::stop_token stop, const OffThread::Post& post) {
        Reading reading;
        {
            const std::lock_guard holding(check->reading);
            if (stop.stop_requested()) return;  // the bytes may have changed already
            reading = std::make_shared<const TableReading>(ReadTableText(bytes, file, identity, stop));
        }
        if (reading->error) return;
        post([this, check, reading] { checkEnded(check.get(), reading); });
    });
}

// The pass under way ends before the bytes change: once this returns, its
// thread no longer reads them, and its answer is dropped.
void TableDocument::stopCheck() {
    if (!check_) return;
    check_->stop.request_stop();
    const std::lock_guard waiting(check_->reading);
    check_.reset();
}

// A step that changed nothing leaves the reading as it was: partial, its
// pass starts again.
void TableDocument::resumeCheck() {
    if (current_ && current_->partial && !check_ && edited_) checkAway();
}

void TableDocument::checkEnded(const Check* check, const Reading& reading) {
    if (check != check_.get()) return;
    check_.reset();
    // a file just saved is the table as edited: its reading is this one too
    if (fileReading_ == current_) fileReading_ = reading;
    current_ = reading;
    emit checked(current_);
}

bool TableDocument::edit(const std::vector<TableEdit>& edits, const QString& name, QString& why) {
    if (const std::error_code failed = takeBytes()) {
        why = tr("%1 cannot be edited here: %2")
                  .arg(pathText(file_.filename()), QString::fromStdString(failed.message()));
        return false;
    }
    stopCheck();
    EditBuffer::Edited result = edited_->edit(edits);
    lastResults_ = result.results;
    const auto outcome = [&](EditOutcome o) {
        return std::ranges::any_of(result.results, [o](const EditResult& r) { return r.outcome == o; });
    };
    if (outcome(EditOutcome::TableFull)) {
        // none of the edits is made
        for (auto change = result.changes.rbegin(); change != result.changes.rend(); ++change) {
            edited_->apply(change->undone());
        }
        resumeCheck();
        why = tr("The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another code.");
        return false;
    }
    if (result.changes.empty()) {
        resumeCheck();
        return true;
    }
    undo_->push(new Step(*this, std::move(result.changes), name));
    return true;
}

sys::Saved TableDocument::save(const std::filesystem::path& target, sys::SaveMode mode) {
    // once an edit has read the bytes, the reading in use is theirs
    const bool readingOfBytes = edited_.has_value();
    if (const std::error_code failed = takeBytes()) {
        sys::Saved refused;
        refused.error = failed;
        return refused;
    }
    const std::string& bytes = edited_->bytes();
    sys::FileIdentity expected = expected_;
    if (mode == sys::SaveMode::OverName && target == file_) {
        // Saved over the file read, written since by another program: the
        // file itself is written, keeping its owner, mode and other names,
        // as long as it stays as it is now (else nothing is written, and the
        // save says why).
        const sys::FileIdentity now = sys::IdentityOf(target);
        if (now.regular && now.device == expected_.device && now.file == expected_.file) {
            mode = sys::SaveMode::SameFile;
            expected = now;
        }
    }
    sys::Saved saved = sys::SaveFile(target, bytes, mode, expected);
    if (!saved.ok()) {
        // written in place and put back: the same bytes, their time of
        // change moved on by our own write, which is nothing to ask about
        if (saved.identity.exists && mode == sys::SaveMode::SameFile) {
            known_.push_back(saved.identity);
            expected_ = saved.identity;
        }
        return saved;
    }
    stopCheck();
    const sys::FileIdentity& identity = saved.identity;
    known_.push_back(identity);
    file_ = target;
    identity_ = expected_ = identity;
    if (readingOfBytes) {
        // the same bytes, now the file's: the same table and findings, and a
        // long file's check, stopped above, goes on for the file saved
        auto reading = std::make_shared<TableReading>(*current_);
        reading->file = target;
        reading->identity = identity;
        fileReading_ = current_ = std::move(reading);
        resumeCheck();
    } else {
        fileReading_ = current_ = std::make_shared<const TableReading>(ReadTableText(bytes, target, identity));
    }
    undo_->setClean();
    emit changed(current_);
    return saved;
}

}  // namespace irurc
