#include "window/table/table_document.hpp"

#include <algorithm>
#include <utility>

#include <QSaveFile>
#include <QUndoStack>

#include "window/shared/path_text.hpp"

namespace irurc {

// One edit of the grid (or several cells cleared at once). Done, it is
// made on the bytes as edited (the first time it comes made); undone, the
// steps before it are made again on the file's bytes.
class TableDocument::Step final : public QUndoCommand {
public:
    Step(TableDocument& document, std::vector<TableEdit> edits, std::string made, const QString& name)
        : QUndoCommand(name), document_(document), edits_(std::move(edits)), made_(std::move(made)) {}

    void redo() override {
        document_.applied_.insert(document_.applied_.end(), edits_.begin(), edits_.end());
        document_.edited_ = made_ ? *std::exchange(made_, std::nullopt) : EditTable(document_.edited_, edits_).bytes;
        document_.refresh();
    }
    void undo() override {
        document_.applied_.resize(document_.applied_.size() - edits_.size());
        document_.edited_ = EditTable(*document_.bytes_, document_.applied_).bytes;
        document_.refresh();
    }

private:
    TableDocument& document_;
    std::vector<TableEdit> edits_;
    std::optional<std::string> made_;
};

TableDocument::TableDocument(QObject* parent) : QObject(parent), undo_(new QUndoStack(this)) {
    connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    startNew();
}

bool TableDocument::isModified() const { return !undo_->isClean(); }

void TableDocument::setReading(const Reading& reading) {
    file_ = reading->file;
    fileReading_ = current_ = reading;
    bytes_.reset();
    edited_.clear();
    applied_.clear();
    known_ = {reading->identity};
    undo_->clear();
}

void TableDocument::startNew() {
    file_.clear();
    current_ = std::make_shared<const TableReading>(ReadTableText({}, {}, {}));
    bytes_ = std::string();
    edited_.clear();
    identity_ = {};
    applied_.clear();
    known_.clear();
    undo_->clear();
    emit changed(current_);
}

bool TableDocument::knows(const sys::FileIdentity& identity) const {
    return std::find(known_.begin(), known_.end(), identity) != known_.end();
}

// The file's bytes, read when the first edit needs them. A file that is
// gone is written anew from the table as it was read.
std::optional<QString> TableDocument::takeBytes() {
    if (bytes_) return {};
    FileBytes read = ReadFileBytes(file_, MostBytes);
    if (read.error == std::errc::no_such_file_or_directory && fileReading_) {
        read.bytes = TableText(fileReading_->table());
    } else if (read.error) {
        return QStringLiteral("%1 cannot be edited here: %2")
            .arg(textOf(file_.filename()), QString::fromStdString(read.error.message()));
    }
    bytes_ = std::move(read.bytes);
    edited_ = *bytes_;  // no edits yet: the bytes are read at the first
    identity_ = read.identity;
    known_.push_back(identity_);
    return {};
}

void TableDocument::refresh() {
    current_ = std::make_shared<const TableReading>(ReadTableText(edited_, file_, identity_));
    emit changed(current_);
}

bool TableDocument::edit(const std::vector<TableEdit>& edits, const QString& name, QString& why) {
    if (const auto failed = takeBytes()) {
        why = *failed;
        return false;
    }
    EditedFile result = EditTable(edited_, edits);
    const auto& outcomes = result.outcomes;
    if (std::ranges::find(outcomes, EditOutcome::TableFull) != outcomes.end()) {
        why = QStringLiteral("The table is full: it has 256 pairs. Clear a cell before you pair another code.");
        return false;
    }
    if (std::ranges::all_of(outcomes, [](EditOutcome o) { return o == EditOutcome::Unchanged; })) return true;
    undo_->push(new Step(*this, edits, std::move(result.bytes), name));
    return true;
}

std::optional<QString> TableDocument::save(const std::filesystem::path& file) {
    const std::filesystem::path target = file.empty() ? file_ : file;
    if (const auto failed = takeBytes()) return failed;
    if (!nameable(target)) {
        return QStringLiteral("Its name cannot be written to; save the table under another name.");
    }
    const std::string& bytes = edited_;
    QSaveFile out(textOf(target));  // the target of a symbolic link is written, and it stays a link
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !out.commit()) {
        return out.errorString();
    }
    const sys::FileIdentity identity = sys::IdentityOf(target);
    known_.push_back(identity);
    file_ = target;
    identity_ = identity;
    fileReading_ = current_ = std::make_shared<const TableReading>(ReadTableText(bytes, target, identity));
    undo_->setClean();
    emit changed(current_);
    return {};
}

}  // namespace irurc
