#include "window/table/table_document.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <variant>

#include <QUndoStack>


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

// What a pass found, for the pass it was (held, so that no later pass is
// taken for it).
struct TableDocument::Checked {
    std::shared_ptr<const Check> check;
    Reading reading;
};

// The file's bytes read ahead, on a thread of its own, for the first edit
// (or a save with no edit). A file that is gone is written anew from the
// table as it was read.
struct TableDocument::Ahead {
    std::mutex mutex;
    std::condition_variable read;
    bool done = false;
    sys::FileIdentity identity;
    std::error_code error;
    std::shared_ptr<EditBuffer> buffer;
};

// What a save that ran away from the window found.
struct TableDocument::Landing {
    std::uint64_t save = 0;        // which save it was
    std::uint64_t reading = 0;     // the reading it was started for
    std::filesystem::path target;
    sys::SaveMode mode{};          // as it was written at last
    std::shared_ptr<Ahead> ahead;  // the bytes it took, when no edit held them before
    sys::Saved saved;
    Reading fresh;  // the file saved, read, when there were no edits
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
    ++readings_;
    saving_ = false;
    file_ = reading->file;
    fileReading_ = current_ = reading;
    edited_.reset();
    known_ = {reading->identity};
    expected_ = reading->identity;
    undo_->clear();
    ahead_.reset();
    if (bytesWanted_ && !reading->error) readAhead();
    emit changed(current_);
}

void TableDocument::readAhead() {
    auto ahead = std::make_shared<Ahead>();
    ahead_ = ahead;
    Reader reader = reader_ ? reader_ : Reader(&ReadFileBytes);
    checks_.run([ahead, file = file_, reading = fileReading_, reader = std::move(reader)](std::stop_token) {
        FileBytes read = reader(file, MostBytes);
        if (read.error == std::errc::no_such_file_or_directory && reading) {
            read.bytes = TableText(reading->table());
            read.error.clear();
        }
        std::shared_ptr<EditBuffer> buffer;
        if (!read.error) buffer = std::make_shared<EditBuffer>(std::move(read.bytes));
        {
            const std::lock_guard lock(ahead->mutex);
            ahead->identity = read.identity;
            ahead->error = read.error;
            ahead->buffer = std::move(buffer);
            ahead->done = true;
            ahead->read.notify_all();
        }
        return ahead;
    }, &TableDocument::aheadRead);
}

void TableDocument::aheadRead(const std::shared_ptr<Ahead>& ahead) {
    if (ahead == ahead_) emit bytesArrived();
}

void TableDocument::wantBytes(bool wanted) {
    bytesWanted_ = wanted;
    if (wanted) {
        if (!edited_ && !ahead_ && !file_.empty() && fileReading_ && !fileReading_->error) readAhead();
    } else {
        dropBytes();
    }
}

// The bytes go when nothing needs them: no edit, no save and no check.
void TableDocument::dropBytes() {
    if (bytesWanted_ || saving_ || check_ || isModified() || file_.empty()) return;
    edited_.reset();
    ahead_.reset();
}

bool TableDocument::hasBytes(std::chrono::milliseconds patience) {
    if (edited_) return true;
    if (!ahead_) {
        if (file_.empty()) return true;
        readAhead();
    }
    std::unique_lock lock(ahead_->mutex);
    return ahead_->read.wait_for(lock, patience, [this] { return ahead_->done; });
}

void TableDocument::startNew() {
    stopCheck();
    file_.clear();
    // a new table's reading, the same for every one: read once
    static const Reading empty = std::make_shared<const TableReading>(ReadTableText({}, {}, {}));
    current_ = empty;
    edited_ = std::make_shared<EditBuffer>();
    ahead_.reset();
    ++readings_;
    saving_ = false;
    identity_ = expected_ = {};
    known_.clear();
    undo_->clear();
    emit changed(current_);
}

bool TableDocument::knows(const sys::FileIdentity& identity) const {
    return std::find(known_.begin(), known_.end(), identity) != known_.end();
}

// The file's bytes, read ahead, for the first edit; never waited for here
// (std::errc::operation_in_progress while they are read).
std::error_code TableDocument::takeBytes() {
    if (edited_) return {};
    if (!ahead_) readAhead();
    const std::shared_ptr<Ahead> ahead = ahead_;
    {
        const std::lock_guard lock(ahead->mutex);
        if (!ahead->done) return std::make_error_code(std::errc::operation_in_progress);
    }
    ahead_.reset();
    if (ahead->error) return ahead->error;
    take(*ahead);
    return {};
}

// The bytes read ahead become the ones edited: no edits yet.
void TableDocument::take(Ahead& ahead) {
    edited_ = std::move(ahead.buffer);
    identity_ = ahead.identity;
    if (identity_.exists) expected_ = identity_;
    known_.push_back(identity_);
}

// The bytes as edited, to be changed: the pass over them under way, which
// reads them on its own thread, is stopped first. Every change of the bytes
// comes through here.
EditBuffer& TableDocument::toChange() {
    stopCheck();
    return *edited_;
}

// A step's changes made again, or taken back (the last first).
void TableDocument::apply(const std::vector<ByteChange>& changes, bool undo) {
    EditBuffer& buffer = toChange();
    if (undo) {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) buffer.apply(change->undone());
    } else {
        for (const ByteChange& change : changes) buffer.apply(change);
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
    check->stop = checks_.run([check, buffer = std::shared_ptr<const EditBuffer>(edited_), file = file_,
                               identity = identity_](std::stop_token stop, const OffThread::Hand<Checked>& hand) {
        const std::string_view bytes = buffer->bytes();
        Reading reading;
        {
            const std::lock_guard holding(check->reading);
            if (stop.stop_requested()) return;  // the bytes may have changed already
            reading = std::make_shared<const TableReading>(ReadTableText(bytes, file, identity, stop));
        }
        if (reading->error) return;
        hand(Checked{check, reading});
    }, &TableDocument::checkEnded);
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

void TableDocument::checkEnded(const Checked& found) {
    if (found.check != check_) return;
    const Reading& reading = found.reading;
    check_.reset();
    // a file just saved is the table as edited: its reading is this one too
    if (fileReading_ == current_) fileReading_ = reading;
    current_ = reading;
    emit checked(current_);
    dropBytes();
}

bool TableDocument::undo() {
    if (saving_) return false;
    undo_->undo();
    return true;
}

bool TableDocument::redo() {
    if (saving_) return false;
    undo_->redo();
    return true;
}

TableDocument::Refusal TableDocument::edit(const std::vector<TableEdit>& edits, const QString& name) {
    if (saving_) return {Refusal::Kind::Saving, {}};
    if (const std::error_code failed = takeBytes()) return {Refusal::Kind::NoBytes, failed};
    EditBuffer& buffer = toChange();
    EditBuffer::Edited result = buffer.edit(edits);
    lastResults_ = result.results;
    const auto outcome = [&](EditOutcome o) {
        return std::ranges::any_of(result.results, [o](const EditResult& r) { return r.outcome == o; });
    };
    if (outcome(EditOutcome::TableFull)) {
        // none of the edits is made
        for (auto change = result.changes.rbegin(); change != result.changes.rend(); ++change) {
            buffer.apply(change->undone());
        }
        resumeCheck();
        return {Refusal::Kind::TableFull, {}};
    }
    if (result.changes.empty()) {
        resumeCheck();
        return {};
    }
    undo_->push(new Step(*this, std::move(result.changes), name));
    return {};
}

// The bytes and what was read of the file are taken on the window's thread;
// whatever touches the disk runs on the save's own: the bytes read ahead
// waited for (when no edit held them), the file looked at, written and
// synced, and a table saved with no edits read.
void TableDocument::save(const std::filesystem::path& target, sys::SaveMode mode, SaveEnded ended) {
    stopCheck();  // it goes on once the save lands
    saving_ = true;
    // once an edit has read the bytes, the reading in use is theirs
    const bool readingOfBytes = edited_ != nullptr;
    std::shared_ptr<Ahead> ahead;
    if (!edited_) {
        if (!ahead_) readAhead();
        ahead = ahead_;
    }
    Writer writer = writer_ ? writer_ : Writer(&sys::SaveFile);
    // what the save's end calls stays here, on the window's thread
    const std::uint64_t save = ++saves_;
    saveEnds_.emplace(save, std::move(ended));
    checks_.run([save, readings = readings_, held = std::shared_ptr<const EditBuffer>(edited_), ahead, target, mode,
                 file = file_, expected = expected_, readingOfBytes, writer = std::move(writer)](std::stop_token) {
        auto landing = std::make_shared<Landing>();
        landing->save = save;
        landing->reading = readings;
        landing->target = target;
        landing->mode = mode;
        landing->ahead = ahead;
        std::shared_ptr<const EditBuffer> buffer = held;
        sys::FileIdentity expecting = expected;
        if (ahead) {
            std::unique_lock lock(ahead->mutex);
            ahead->read.wait(lock, [&] { return ahead->done; });
            landing->saved.error = ahead->error;
            buffer = ahead->buffer;
            if (ahead->identity.exists) expecting = ahead->identity;
        }
        if (buffer) {
            const std::string& bytes = buffer->bytes();
            if (mode == sys::SaveMode::OverName && target == file) {
                // Saved over the file read, written since by another
                // program: the file itself is written, keeping its owner,
                // mode and other names, as long as it stays as it is now
                // (else nothing is written, and the save says why).
                const sys::FileIdentity now = sys::IdentityOf(target);
                if (now.regular && now.device == expecting.device && now.file == expecting.file) {
                    landing->mode = sys::SaveMode::SameFile;
                    expecting = now;
                }
            }
            landing->saved = writer(target, bytes, landing->mode, expecting);
            if (landing->saved.ok() && !readingOfBytes) {
                landing->fresh = std::make_shared<const TableReading>(ReadTableText(bytes, target, landing->saved.identity));
            }
        }
        return landing;
    }, &TableDocument::saveLanded);
}

void TableDocument::saveLanded(const std::shared_ptr<Landing>& landed) {
    const Landing& landing = *landed;
    const auto end = saveEnds_.find(landing.save);
    const SaveEnded ended = std::move(end->second);
    saveEnds_.erase(end);
    if (landing.reading != readings_) return ended(landing.saved);  // another table since
    saving_ = false;
    // bytes read for the save are the ones edited from now on
    if (landing.ahead && landing.ahead == ahead_) {
        ahead_.reset();
        if (!landing.ahead->error) take(*landing.ahead);
    }
    const sys::Saved& saved = landing.saved;
    if (!saved.ok()) {
        // written in place and put back: the same bytes, their time of
        // change moved on by our own write, which is nothing to ask about
        if (saved.identity.exists && landing.mode == sys::SaveMode::SameFile) {
            known_.push_back(saved.identity);
            expected_ = saved.identity;
        }
        resumeCheck();
        dropBytes();
        return ended(saved);
    }
    const sys::FileIdentity& identity = saved.identity;
    known_.push_back(identity);
    identity_ = expected_ = identity;
    if (!landing.fresh) {
        // the same bytes, now the file's: the same table and findings, and a
        // long file's check, stopped above, goes on for the file saved
        auto reading = std::make_shared<TableReading>(*current_);
        reading->file = landing.target;
        reading->identity = identity;
        fileReading_ = current_ = std::move(reading);
        file_ = landing.target;
        resumeCheck();
    } else {
        file_ = landing.target;
        fileReading_ = current_ = landing.fresh;
    }
    undo_->setClean();
    emit changed(current_);
    dropBytes();
    ended(saved);
}

}  // namespace irurc
