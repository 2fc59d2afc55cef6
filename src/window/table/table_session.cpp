#include "window/table/table_session.hpp"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QPointer>
#include <QUndoStack>

#include "codes/table_reading.hpp"
#include "window/shared/code_words.hpp"
#include "window/shared/host.hpp"
#include "window/shared/path_text.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_source.hpp"
#include "window/table/table_words.hpp"

namespace irurc {
namespace {

// How long the first edit waits for the file's bytes being read before it
// says so and is made once they are here.
constexpr std::chrono::milliseconds BytesPatience{100};

// The table a cut-off save kept, as it would read back; none when its file
// cannot be read (or is larger than any table the window edits).
std::optional<TableReading> keptTable(const sys::Leftover& leftover) {
    constexpr std::uint64_t Most = std::uint64_t{64} << 20;
    const FileBytes kept = ReadFileBytes(leftover.kept, Most);
    if (kept.error) return std::nullopt;
    return ReadTableText(kept.bytes, leftover.kept, kept.identity);
}

// A new pair that took the place of a line deciding nothing, said in the
// codes a person sees: the pair made, the pair the line held (as the
// duplicates found `before` name it) and the duplicates that are gone
// with it (none of their code found `after`).
QString replacedLineWords(const TableEdit& edit, std::uint64_t line, const std::vector<Finding>& before,
                          const std::vector<Finding>& after) {
    const Code partner = edit.partner.value_or(0);
    const CodePair made = edit.side == Side::IR ? CodePair{partner, edit.code} : CodePair{edit.code, partner};
    std::optional<CodePair> was;
    std::vector<TableWords::CodeOfSide> mended;
    const auto repeatedAfter = [&](Side side, Code code) {
        return std::ranges::any_of(after, [&](const Finding& f) {
            const auto* d = std::get_if<Finding::Duplicate>(&f.what);
            return d && d->side == side && d->code == code;
        });
    };
    for (const Finding& f : before) {
        const auto* d = std::get_if<Finding::Duplicate>(&f.what);
        if (!d) continue;
        const auto at = std::ranges::find(d->lines, line);
        if (at == d->lines.end()) continue;
        const Code other = d->partners.at(std::size_t(at - d->lines.begin()));
        if (!was) was = d->side == Side::IR ? CodePair{other, d->code} : CodePair{d->code, other};
        if (!repeatedAfter(d->side, d->code)) mended.push_back({d->side, d->code});
    }
    std::ranges::stable_sort(mended, {}, [](const TableWords::CodeOfSide& c) { return c.side != Side::IR; });
    return TableWords::replacedIdleLine(line, made, was, mended);
}

}  // namespace

TableSession::TableSession(Host& host, QObject* parent)
    : QObject(parent), host_(host), source_(new TableSource(this)), document_(new TableDocument(this)) {
    connect(source_, &TableSource::readAgain, this, &TableSession::fileReadAgain);
    connect(source_, &TableSource::opened, this, &TableSession::fileOpened);
    connect(source_, &TableSource::leftoversFound, this, &TableSession::leftoversFound);
    connect(document_, &TableDocument::changed, this, &TableSession::tableEdited);
    connect(document_, &TableDocument::checked, this, &TableSession::tableChecked);
    connect(document_, &TableDocument::modifiedChanged, this, &TableSession::modifiedChanged);
    connect(document_, &TableDocument::bytesArrived, this, &TableSession::bytesArrived);
}

TableSession::~TableSession() = default;

TableSession::Reading TableSession::start(const std::filesystem::path& file) {
    Reading reading = source_->start(file);
    if (reading->error) return reading;
    document_->setReading(reading);
    lookingThrough_ = file;
    source_->lookForLeftovers(file);
    return reading;
}

// What cut-off saves left beside the table read at start-up: offered, while
// it is still the table in use; put back, the file is read again. Edits and
// saves may be made from now on.
void TableSession::leftoversFound(const std::filesystem::path& file, const std::vector<sys::Leftover>& leftovers) {
    if (file != lookingThrough_) return;
    lookingThrough_.clear();
    const Reading& reading = document_->fileReading();
    if (leftovers.empty() || !reading || reading->file != file || file != this->file()) return;
    TableReading found = *reading;
    found.leftovers = leftovers;
    if (!offerLeftovers(found)) return;
    const Reading again = source_->start(file);
    if (again->error) return;
    document_->setReading(again);
    // the kept files of the table's other cut-off saves, which the table
    // now holding its old bytes retires
    lookingThrough_ = file;
    source_->lookForLeftovers(file);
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
// took the place of a line deciding nothing, the lines a mend removed;
// otherwise `made`, when given, once the edit is made.
bool TableSession::edit(const std::vector<TableEdit>& edits, const QString& name, const QString& made) {
    if (refusedWhileSaving() || refusedWhileLooking()) return false;
    if (!waitingEdits_.empty() || !document_->hasBytes(BytesPatience)) {
        waitingEdits_.push_back({edits, name, made});
        say(MessageBar::Kind::Information,
            TableWords::stillBeingRead(file()),
            shownPath(file()), Lasts::UntilChange);
        return true;
    }
    const std::vector<Finding> before = reading()->findings;
    if (const TableDocument::Refusal refused = document_->edit(edits, name)) {
        say(MessageBar::Kind::Warning, TableWords::editRefused(file(), refused), shownPath(file()), Lasts::UntilChange);
        return false;
    }
    const std::vector<EditResult>& results = document_->lastResults();
    bool said = false;
    for (std::size_t i = 0; i < results.size() && i < edits.size(); ++i) {
        if (results[i].outcome == EditOutcome::ReplacedIdleLine) {
            say(MessageBar::Kind::Information, replacedLineWords(edits[i], results[i].replacedLine, before, reading()->findings),
                shownPath(file()), Lasts::UntilChange);
            said = true;
        } else if (edits[i].kind == TableEdit::Kind::DropIdle && !results[i].linesGone.empty()) {
            say(MessageBar::Kind::Information, TableWords::idleLinesRemoved(results[i].linesGone), shownPath(file()),
                Lasts::UntilChange);
            said = true;
        }
    }
    if (!said && !made.isEmpty()) inform(made);
    return true;
}

// The file's bytes are here: the edits that waited for them are made, in
// order, and what waited for those goes on.
void TableSession::bytesArrived() {
    if (waitingEdits_.empty()) return;
    unsay();
    for (const WaitingEdit& waiting : std::exchange(waitingEdits_, {})) edit(waiting.edits, waiting.name, waiting.made);
    for (const Then& then : std::exchange(afterBytes_, {})) then();
}

// While a save runs the table stays as it is being saved: an edit, undo or
// redo is refused, and the message says why.
bool TableSession::refusedWhileSaving() {
    if (!document_->saving()) return false;
    say(MessageBar::Kind::Warning,
        TableWords::beingSavedEditsWait(file()), shownPath(file()),
        Lasts::UntilChange);
    return true;
}

// While the table's folder is looked through for what a cut-off save left,
// the table stays as it was read: an edit or a save is refused, and the
// message says why.
bool TableSession::refusedWhileLooking() {
    if (lookingThrough_.empty() || lookingThrough_ != file()) return false;
    say(MessageBar::Kind::Warning, TableWords::lookingForCutOffSave(file()), shownPath(file()), Lasts::UntilChange);
    return true;
}

void TableSession::undo() {
    if (!refusedWhileSaving() && !refusedWhileLooking()) document_->undo();
}

void TableSession::redo() {
    if (!refusedWhileSaving() && !refusedWhileLooking()) document_->redo();
}

bool TableSession::saving() const { return document_->saving(); }

void TableSession::setWindowOpen(bool open) { document_->wantBytes(open); }

void TableSession::refuse(const QString& why) { say(MessageBar::Kind::Warning, why, {}, Lasts::UntilChange); }

void TableSession::inform(const QString& what) {
    say(MessageBar::Kind::Information, what, shownPath(file()), Lasts::UntilChange);
}

void TableSession::save(QWidget* parent, Then then) {
    emit typingWanted();
    if (file().empty()) return saveAs(parent, std::move(then));
    saveTo(parent, file(), sys::SaveMode::SameFile, std::move(then));
}

void TableSession::saveAs(QWidget* parent, Then then) {
    emit typingWanted();
    if (document_->saving()) return saveTo(parent, file(), sys::SaveMode::SaveAs, std::move(then));  // refused
    std::filesystem::path current = file();
    if (current.empty()) {
        const auto& read = document_->fileReading();
        current = (read ? read->file.parent_path() : std::filesystem::path()) / "new.dat";
    }
    const std::filesystem::path chosen = host_.chooseSaveFile(parent, current);
    if (chosen.empty()) return saveEnd(false, then);
    saveTo(parent, chosen, sys::SaveMode::SaveAs, std::move(then));
}

// A save runs away from the window, one at a time; edits typed while the
// file's bytes were being read are made first.
void TableSession::saveTo(QWidget* parent, const std::filesystem::path& target, sys::SaveMode mode, Then then) {
    if (document_->saving()) {
        say(MessageBar::Kind::Warning,
            TableWords::beingSavedSaveAgain(file()), shownPath(file()),
            Lasts::UntilChange);
        return;
    }
    if (refusedWhileLooking()) return saveEnd(false, then);
    QPointer<QWidget> window(parent);
    if (!waitingEdits_.empty()) {
        afterBytes_.push_back([this, window, target, mode, then] { saveTo(window, target, mode, then); });
        return;
    }
    noteBeforeSave_ = note_;
    lastsBeforeSave_ = noteLasts_;
    savingTo_ = target;
    say(MessageBar::Kind::Information, TableWords::saving(target), shownPath(target),
        Lasts::UntilSettled);
    emit saveStarted();
    document_->save(target, mode, [this, window, target, mode, then](const sys::Saved& saved) {
        saveLanded(window ? window.data() : questionsWindow(), target, mode, then, saved);
    });
}

// A save writes only where the table was read from: when something else
// stands at its name now (another file, a link elsewhere, no regular file,
// the file written since by another program), or the file is marked
// read-only, the person says what to do. A save that failed says why; the
// edits stay, unsaved, and the file as it was, or, where a write into the
// file itself could not be undone, where its old contents are kept. A saved
// file is the table's file, followed from its saved state on.
void TableSession::saveLanded(QWidget* parent, const std::filesystem::path& target, sys::SaveMode mode,
                              const Then& then, const sys::Saved& saved) {
    // the message before the save stands again, unless the save says more
    note_ = std::exchange(noteBeforeSave_, std::nullopt);
    noteLasts_ = lastsBeforeSave_;
    emit noteChanged();
    const std::error_code& error = saved.error;
    if (mode != sys::SaveMode::OverName &&
        (error == sys::FileError::NotTheTable || error == sys::FileError::ReadOnly)) {
        const QString question = error == sys::FileError::ReadOnly ? TableWords::saveOverReadOnlyQuestion(target)
                                                                   : TableWords::saveOverAnotherQuestion(target);
        switch (host_.askToSaveOver(parent, question, shownPath(target))) {
            case Host::NameTaken::SaveOver:
                return saveTo(parent, target, sys::SaveMode::OverName, then);
            case Host::NameTaken::SaveAs:
                return saveAs(parent, then);
            case Host::NameTaken::Cancel:
                return saveEnd(false, then);
        }
    }
    if (error) {
        host_.showMessage(parent, TableWords::notSaved(target), TableWords::whyNotSaved(saved));
        return saveEnd(false, then);
    }
    source_->follow(document_->reading());
    say(MessageBar::Kind::Information, TableWords::saved(file()), shownPath(file()), Lasts::UntilChange);
    saveEnd(true, then);
}

// What waited for the save goes on when it saved, and goes when it did not
// (the edits stay). What the file did meanwhile is heard of now.
void TableSession::saveEnd(bool saved, const Then& then) {
    std::vector<Then> waiting = std::exchange(afterSave_, {});
    for (const Then& later : std::exchange(afterLanding_, {})) later();
    if (saved) {
        if (then) then();
        for (const Then& later : waiting) later();
    }
    emit saveEnded(saved);
}

bool TableSession::settle(QWidget* parent, Then then) {
    emit typingWanted();
    QPointer<QWidget> window(parent);
    const auto again = [this, window, then] {
        if (settle(window, then) && then) then();
    };
    // a save under way, or edits waiting for the file's bytes, come first
    if (document_->saving()) {
        afterSave_.push_back(again);
        return false;
    }
    if (!waitingEdits_.empty()) {
        afterBytes_.push_back(again);
        return false;
    }
    if (!isModified()) return true;
    switch (host_.askToSave(parent, TableWords::saveEditsQuestion(file()))) {
        case Host::Unsaved::Save:
            save(parent, std::move(then));
            return false;
        case Host::Unsaved::Discard:
            revert();
            return true;
        case Host::Unsaved::Cancel:
            break;
    }
    return false;
}

void TableSession::startNew(QWidget* parent) {
    QPointer<QWidget> window(parent);
    if (!settle(parent, [this, window] { startNew(window); })) return;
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
    QPointer<QWidget> window(parent);
    if (!settle(parent, [this, window] { open(window); })) return;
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
    if (document_->saving()) {
        afterLanding_.push_back([this, reading] { fileOpened(reading); });
        return;
    }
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
// old table goes back; either way the file that kept it then goes (kept as
// it is, the files of the table's other cut-off saves go too). One question
// a reading at most. When it could not be put back, the box says what the
// file holds then. True when the file was written (so that it is read
// again).
bool TableSession::offerLeftovers(const TableReading& reading) {
    if (reading.leftovers.empty()) return false;
    const sys::Leftover& leftover = reading.leftovers.front();
    if (!host_.choose(questionsWindow(), TableWords::cutOffSaveQuestion(reading.file, reading, keptTable(leftover)),
                      TableWords::cutOffSaveDetail(leftover.kept), TableWords::putOldTableBack(),
                      TableWords::keepTableAsItIs())) {
        sys::RemoveLeftover(leftover);  // one that cannot go is asked about the next time
        return false;
    }
    const sys::PutBackResult put = sys::PutBack(leftover);
    if (!put.ok()) {
        // another file or a link at the table's name: what the name leads to
        // is not the file the box would speak of
        const bool swapped = put.error == sys::FileError::NotTheTable && put.table == sys::PutBackResult::Table::AsItWas;
        host_.showMessage(questionsWindow(), TableWords::notPutBack(reading.file),
                          swapped ? TableWords::notPutBackOverAnother(reading.file, leftover.kept)
                                  : QString::fromStdString(put.error.message()) + QLatin1Char('\n') +
                                        TableWords::afterPutBackFailed(reading.file, put.table) + QLatin1Char(' ') +
                                        TableWords::stillKeptIn(leftover.kept));
    }
    return put.table != sys::PutBackResult::Table::AsItWas;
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
        say(MessageBar::Kind::Warning, TableWords::editsKeptOverChange(reading->file), shownPath(reading->file),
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
    // heard once the save lands, when our own save is known
    if (document_->saving()) {
        afterLanding_.push_back([this, reading] { fileReadAgain(reading); });
        return;
    }
    if (reading->file != file() || document_->knows(reading->identity)) return;
    const QString where = shownPath(reading->file);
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
