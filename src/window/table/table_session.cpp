#include "window/table/table_session.hpp"

#include <utility>

#include <QDir>
#include <QUndoStack>

#include "window/shared/code_words.hpp"
#include "window/shared/host.hpp"
#include "window/shared/path_text.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_source.hpp"
#include "window/table/table_words.hpp"

namespace irurc {
namespace {

// A path as the system writes it to a person.
QString shown(const std::filesystem::path& path) { return QDir::toNativeSeparators(pathText(path)); }

}  // namespace

TableSession::TableSession(Host& host, QObject* parent)
    : QObject(parent), host_(host), source_(new TableSource(this)), document_(new TableDocument(this)) {
    connect(source_, &TableSource::readAgain, this, &TableSession::fileReadAgain);
    connect(source_, &TableSource::opened, this, &TableSession::fileOpened);
    connect(document_, &TableDocument::changed, this, &TableSession::tableEdited);
    connect(document_, &TableDocument::checked, this, &TableSession::tableChecked);
    connect(document_, &TableDocument::modifiedChanged, this, &TableSession::modifiedChanged);
}

TableSession::~TableSession() = default;

TableSession::Reading TableSession::start(const std::filesystem::path& file) {
    Reading reading = source_->start(file);
    if (!reading->error && offerLeftovers(*reading)) reading = source_->start(file);
    if (!reading->error) document_->setReading(reading);
    return reading;
}

const TableSession::Reading& TableSession::reading() const { return document_->reading(); }
const std::filesystem::path& TableSession::file() const { return document_->file(); }
bool TableSession::isModified() const { return document_->isModified(); }
QUndoStack* TableSession::undoStack() const { return document_->undoStack(); }

QString TableSession::name() const { return TableWords::tableName(file()); }

QWidget* TableSession::questionsWindow() const { return questionsGoTo_ ? questionsGoTo_() : nullptr; }

void TableSession::say(MessageBar::Kind kind, const QString& text, const QString& detail, Lasts lasts) {
    note_ = Note{kind, text, detail};
    noteLasts_ = lasts;
    emit noteChanged();
}

void TableSession::unsay() {
    if (!note_) return;
    note_.reset();
    emit noteChanged();
}

// Every change of the table in use comes through here: a new table has no
// file to follow, and a message about the state before goes with it.
void TableSession::tableEdited() {
    if (file().empty()) source_->stop();
    if (note_ && (noteLasts_ == Lasts::UntilChange || !isModified())) unsay();
    emit tableChanged();
}

// An edit that reached further than its own cell says so: a new pair that
// took the place of a line deciding nothing, the lines a mend removed.
bool TableSession::edit(const std::vector<TableEdit>& edits, const QString& name) {
    QString why;
    if (!document_->edit(edits, name, why)) {
        say(MessageBar::Kind::Warning, why, shown(file()), Lasts::UntilChange);
        return false;
    }
    const std::vector<EditResult>& results = document_->lastResults();
    for (std::size_t i = 0; i < results.size() && i < edits.size(); ++i) {
        if (results[i].outcome == EditOutcome::ReplacedIdleLine) {
            say(MessageBar::Kind::Information, TableWords::replacedIdleLine(results[i].replacedLine), shown(file()),
                Lasts::UntilChange);
        } else if (edits[i].kind == TableEdit::Kind::DropIdle && !results[i].linesGone.empty()) {
            say(MessageBar::Kind::Information, TableWords::idleLinesRemoved(results[i].linesGone), shown(file()),
                Lasts::UntilChange);
        }
    }
    return true;
}

void TableSession::refuse(const QString& why) { say(MessageBar::Kind::Warning, why, {}, Lasts::UntilChange); }

void TableSession::inform(const QString& what) {
    say(MessageBar::Kind::Information, what, shown(file()), Lasts::UntilChange);
}

bool TableSession::save(QWidget* parent) {
    emit typingWanted();
    if (file().empty()) return saveAs(parent);
    return saveTo(parent, file(), sys::SaveMode::SameFile);
}

bool TableSession::saveAs(QWidget* parent) {
    emit typingWanted();
    std::filesystem::path current = file();
    if (current.empty()) {
        const auto& read = document_->fileReading();
        current = (read ? read->file.parent_path() : std::filesystem::path()) / "new.dat";
    }
    const std::filesystem::path chosen = host_.chooseSaveFile(parent, current);
    if (chosen.empty()) return false;
    return saveTo(parent, chosen, sys::SaveMode::SaveAs);
}

// A save writes only where the table was read from: when something else
// stands at its name now (another file, a link elsewhere, no regular file,
// the file written since by another program), or the file is marked
// read-only, the person says what to do. A save that failed says why; the
// edits stay, unsaved, and the file as it was, or, where a write into the
// file itself could not be undone, where its old contents are kept. A saved
// file is the table's file, followed from its saved state on.
bool TableSession::saveTo(QWidget* parent, const std::filesystem::path& target, sys::SaveMode mode) {
    const sys::Saved saved = document_->save(target, mode);
    const std::error_code& error = saved.error;
    if (mode != sys::SaveMode::OverName &&
        (error == sys::FileError::NotTheTable || error == sys::FileError::ReadOnly)) {
        const QString question = error == sys::FileError::ReadOnly ? TableWords::saveOverReadOnlyQuestion(target)
                                                                   : TableWords::saveOverAnotherQuestion(target);
        switch (host_.askToSaveOver(parent, question, shown(target))) {
            case Host::NameTaken::SaveOver:
                return saveTo(parent, target, sys::SaveMode::OverName);
            case Host::NameTaken::SaveAs:
                return saveAs(parent);
            case Host::NameTaken::Cancel:
                return false;
        }
    }
    if (error) {
        host_.showMessage(parent, TableWords::notSaved(target), TableWords::whyNotSaved(saved));
        return false;
    }
    source_->follow(document_->reading());
    say(MessageBar::Kind::Information, TableWords::saved(file()), shown(file()), Lasts::UntilChange);
    return true;
}

bool TableSession::settle(QWidget* parent) {
    emit typingWanted();
    if (!isModified()) return true;
    switch (host_.askToSave(parent, TableWords::saveEditsQuestion(file()))) {
        case Host::Unsaved::Save:
            return save(parent);
        case Host::Unsaved::Discard:
            revert();
            return true;
        case Host::Unsaved::Cancel:
            break;
    }
    return false;
}

void TableSession::startNew(QWidget* parent) {
    if (!settle(parent)) return;
    document_->startNew();
}

// The edits are dropped: the table is its file's again, as the file is now.
void TableSession::revert() {
    const auto reading = document_->fileReading();
    if (!reading) return;
    document_->setReading(reading);
    source_->follow(reading);
}

void TableSession::open(QWidget* parent) {
    if (!settle(parent)) return;
    const std::filesystem::path chosen = host_.chooseTableFile(parent, file().empty() && document_->fileReading()
                                                                           ? document_->fileReading()->file
                                                                           : file());
    if (chosen.empty()) return;
    source_->open(chosen.is_absolute() ? chosen : std::filesystem::absolute(chosen));
}

// A file chosen by Open table becomes the table when it reads and holds a
// pair; one that looks like no table (more lines that are no pair than
// pairs) or like a list of codes only when the person says so. Old bytes a
// cut-off save kept beside it are offered first; put back, the file is read
// again.
void TableSession::fileOpened(const Reading& reading) {
    QWidget* parent = questionsWindow();
    const std::filesystem::path& file = reading->file;
    if (reading->error) {
        host_.showMessage(parent, TableWords::notFound(file),
                          TableWords::pathAbove(file, QString::fromStdString(reading->error.message())));
        return emit openFailed();
    }
    if (offerLeftovers(*reading)) return source_->open(file);
    const TableLook look = LookOf(reading->summary);
    if (look.kind == TableLook::Kind::NoPair) {
        host_.showMessage(parent, TableWords::openedHoldsNoPair(file),
                          TableWords::pathAbove(file, CodeWords::summary(reading->summary)));
        return emit openFailed();
    }
    if (look.kind != TableLook::Kind::Table && !host_.ask(parent, TableWords::useAsTableQuestion(file, look))) return;
    unsay();
    document_->setReading(reading);
    source_->follow(reading);
}

// A save of the file was cut off (the program killed, the system gone down)
// while it wrote the file in place: the file holds part of the new table and
// part of the old, which was kept beside it. The person says whether the
// old table goes back; either way the file that kept it then goes. Should
// several saves have been cut off, the last one's is asked about first, and
// once one is put back the others go unasked. True when one was put back.
bool TableSession::offerLeftovers(const TableReading& reading) {
    bool putBack = false;
    for (const sys::Leftover& leftover : reading.leftovers) {
        if (putBack || !host_.choose(questionsWindow(), TableWords::cutOffSaveQuestion(reading.file),
                                     TableWords::cutOffSaveDetail(leftover.kept), TableWords::putOldTableBack(),
                                     TableWords::keepTableAsItIs())) {
            sys::RemoveLeftover(leftover);  // one that cannot go is asked about the next time
            continue;
        }
        if (const std::error_code failed = sys::PutBack(reading.file, leftover)) {
            host_.showMessage(questionsWindow(), TableWords::notPutBack(reading.file),
                              QString::fromStdString(failed.message()) + QLatin1Char('\n') +
                                  TableWords::stillKeptIn(leftover.kept));
            return false;
        }
        putBack = true;
    }
    return putBack;
}

void TableSession::setTyping(bool typing) {
    typing_ = typing;
    if (typing_ || !std::exchange(changedWhileTyping_, false)) return;
    // A question about the file waited for the cell being typed into: the
    // file is read again now, as it is by then.
    if (const auto& reading = document_->fileReading(); reading && reading->file == source_->file()) {
        source_->follow(reading);
    }
}

// The file changed on disk while unsaved edits are made on it: the person
// says which to keep, and neither goes unasked. True when the edits stay.
bool TableSession::keepEditsOver(const Reading& reading) {
    askingAboutEdits_ = true;
    const bool keep = host_.choose(questionsWindow(), TableWords::changedOnDiskQuestion(reading->file),
                                   TableWords::changedOnDiskDetail(), TableWords::keepMyEdits(),
                                   TableWords::useTheFile());
    askingAboutEdits_ = false;
    if (keep) {
        document_->keepOver(reading->identity);
        say(MessageBar::Kind::Warning, TableWords::editsKeptOverChange(reading->file), shown(reading->file),
            Lasts::UntilSettled);
    }
    return keep;
}

// The file changed on disk. A file that no longer reads, or that holds no
// pair (saved empty, or saved half-way), is no table: the one in use stays.
// A state of the file already held (our own save, say) is nothing new.
void TableSession::fileReadAgain(const Reading& reading) {
    if (askingAboutEdits_) {
        waitingReading_ = reading;
        return;
    }
    if (reading->file != file() || document_->knows(reading->identity)) return;
    const QString where = shown(reading->file);
    if (reading->error) {
        return say(MessageBar::Kind::Warning, TableWords::noLongerReads(reading->file, reading->error), where,
                   Lasts::UntilChange);
    }
    if (LookOf(reading->summary).kind == TableLook::Kind::NoPair) {
        return say(MessageBar::Kind::Warning, TableWords::readAgainHoldsNoPair(reading->file), where,
                   Lasts::UntilChange);
    }
    if (isModified() && typing_) {
        changedWhileTyping_ = true;  // asked once the code typed is in
        return;
    }
    if (isModified()) {
        const bool kept = keepEditsOver(reading);
        // changed again while the question was open: that is the newer state
        if (auto waiting = std::exchange(waitingReading_, nullptr)) {
            if (!kept) document_->setReading(reading);
            return fileReadAgain(waiting);
        }
        if (kept) return;
    }
    document_->setReading(reading);
    say(MessageBar::Kind::Information,
        TableWords::readAgain(reading->file, reading->table().size(), reading->findingCount()), where,
        Lasts::UntilChange);
}

}  // namespace irurc
