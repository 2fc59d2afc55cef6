#include "window/table/table_document.hpp"

#include <algorithm>
#include <utility>

#include <QUndoStack>

#include "window/shared/path_text.hpp"

namespace irurc {

// One edit of the grid (or several cells cleared at once), kept as the
// change it made to the file's bytes: where, what stood there, and what
// stands there now. Done and undone, it costs the size of that change.
class TableDocument::Step final : public QUndoCommand {
public:
    Step(TableDocument& document, std::size_t at, std::string before, std::string after, const QString& name)
        : QUndoCommand(name), document_(document), at_(at), before_(std::move(before)), after_(std::move(after)) {}

    void redo() override { document_.splice(at_, before_.size(), after_); }
    void undo() override { document_.splice(at_, after_.size(), before_); }

private:
    TableDocument& document_;
    std::size_t at_;
    std::string before_;
    std::string after_;
};

TableDocument::TableDocument(QObject* parent) : QObject(parent), undo_(new QUndoStack(this)) {
    connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    startNew();
}

bool TableDocument::isModified() const { return !undo_->isClean(); }

void TableDocument::setReading(const Reading& reading) {
    file_ = reading->file;
    fileReading_ = current_ = reading;
    hasBytes_ = false;
    edited_.clear();
    known_ = {reading->identity};
    expected_ = reading->identity;
    undo_->clear();
    emit changed(current_);
}

void TableDocument::startNew() {
    file_.clear();
    current_ = std::make_shared<const TableReading>(ReadTableText({}, {}, {}));
    hasBytes_ = true;
    edited_.clear();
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
    if (hasBytes_) return {};
    FileBytes read = ReadFileBytes(file_, MostBytes);
    if (read.error == std::errc::no_such_file_or_directory && fileReading_) {
        read.bytes = TableText(fileReading_->table());
    } else if (read.error) {
        return read.error;
    }
    edited_ = std::move(read.bytes);  // no edits yet: the bytes are read at the first
    hasBytes_ = true;
    identity_ = read.identity;
    if (read.identity.exists) expected_ = read.identity;
    known_.push_back(identity_);
    return {};
}

void TableDocument::splice(std::size_t at, std::size_t length, const std::string& with) {
    edited_.replace(at, length, with);
    refresh();
}

void TableDocument::keepOver(const sys::FileIdentity& identity) {
    // (Save still asks before it writes over another file than the one
    // read: what stands at the name now may be a link to someone's file.)
    known_.push_back(identity);
    // the file on disk is no longer any state of the edits: none is saved
    undo_->resetClean();
}

void TableDocument::refresh() {
    current_ = std::make_shared<const TableReading>(ReadTableText(edited_, file_, identity_));
    emit changed(current_);
}

bool TableDocument::edit(const std::vector<TableEdit>& edits, const QString& name, QString& why) {
    if (const std::error_code failed = takeBytes()) {
        why = tr("%1 cannot be edited here: %2")
                  .arg(textOf(file_.filename()), QString::fromStdString(failed.message()));
        return false;
    }
    EditedFile result = EditTable(edited_, edits);
    const auto& outcomes = result.outcomes;
    lastResults_ = result.results;
    if (std::ranges::find(outcomes, EditOutcome::TableFull) != outcomes.end()) {
        why = tr("The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another code.");
        return false;
    }
    if (std::ranges::all_of(outcomes, [](EditOutcome o) { return o == EditOutcome::Unchanged; })) return true;
    // the change as one span: the bytes before it and after it stay
    const std::string& after = result.bytes;
    const auto [from, to] = std::ranges::mismatch(edited_, after);
    const std::size_t at = static_cast<std::size_t>(from - edited_.begin());
    const std::size_t common = std::min(edited_.size(), after.size()) - at;
    const auto tail = std::mismatch(edited_.rbegin(), edited_.rbegin() + static_cast<std::ptrdiff_t>(common),
                                    after.rbegin());
    const std::size_t kept = static_cast<std::size_t>(tail.first - edited_.rbegin());
    undo_->push(new Step(*this, at, edited_.substr(at, edited_.size() - at - kept),
                         after.substr(at, after.size() - at - kept), name));
    return true;
}

sys::Saved TableDocument::save(const std::filesystem::path& target, sys::SaveMode mode) {
    if (const std::error_code failed = takeBytes()) {
        sys::Saved refused;
        refused.error = failed;
        return refused;
    }
    const std::string& bytes = edited_;
    sys::Saved saved = sys::SaveFile(target, bytes, mode, expected_);
    if (!saved.ok()) return saved;
    const sys::FileIdentity& identity = saved.identity;
    known_.push_back(identity);
    file_ = target;
    identity_ = expected_ = identity;
    fileReading_ = current_ = std::make_shared<const TableReading>(ReadTableText(bytes, target, identity));
    undo_->setClean();
    emit changed(current_);
    return saved;
}

}  // namespace irurc
