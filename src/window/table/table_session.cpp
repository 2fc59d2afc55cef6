#include "window/table/table_session.hpp"

#include <utility>

#include <QDir>
#include <QPointer>
#include <QUndoStack>

#include "window/shared/code_words.hpp"
#include "window/shared/host.hpp"
#include "window/shared/path_text.hpp"
#include "window/table/table_document.hpp"
#include "window/table/table_source.hpp"

namespace irurc {
namespace {

// A path as the system writes it to a person.
QString shown(const std::filesystem::path& path) { return QDir::toNativeSeparators(textOf(path)); }

// How long the first edit waits for the file's bytes being read before it
// says so and is made once they are here.
constexpr std::chrono::milliseconds BytesPatience{100};

}  // namespace

TableSession::TableSession(Host& host, QObject* parent)
    : QObject(parent), host_(host), source_(new TableSource(this)), document_(new TableDocument(this)) {
    connect(source_, &TableSource::readAgain, this, &TableSession::fileReadAgain);
    connect(source_, &TableSource::opened, this, &TableSession::fileOpened);
    connect(document_, &TableDocument::changed, this, &TableSession::tableEdited);
    connect(document_, &TableDocument::checked, this, &TableSession::tableChecked);
    connect(document_, &TableDocument::modifiedChanged, this, &TableSession::modifiedChanged);
    connect(document_, &TableDocument::bytesArrived, this, &TableSession::bytesArrived);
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

QString TableSession::name() const {
    return file().empty() ? tr("New table") : textOf(file().filename());
}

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
    if (refusedWhileSaving()) return false;
    if (!waitingEdits_.empty() || !document_->hasBytes(BytesPatience)) {
        waitingEdits_.push_back({edits, name});
        say(MessageBar::Kind::Information,
            tr("%1 is still being read: your edit is made once it is read").arg(shown(file().filename())),
            shown(file()), Lasts::UntilChange);
        return true;
    }
    QString why;
    if (!document_->edit(edits, name, why)) {
        say(MessageBar::Kind::Warning, why, shown(file()), Lasts::UntilChange);
        return false;
    }
    const auto lines = [](const std::vector<std::uint64_t>& numbers) {
        QStringList text;
        for (const std::uint64_t n : numbers) text << QString::number(n);
        return text.join(QStringLiteral(", "));
    };
    const std::vector<EditResult>& results = document_->lastResults();
    for (std::size_t i = 0; i < results.size() && i < edits.size(); ++i) {
        if (results[i].outcome == EditOutcome::ReplacedIdleLine) {
            say(MessageBar::Kind::Information,
                tr("The table was full: the new pair took the place of line %1, which decided nothing")
                    .arg(results[i].replacedLine),
                shown(file()), Lasts::UntilChange);
        } else if (edits[i].kind == TableEdit::Kind::DropIdle && !results[i].linesGone.empty()) {
            say(MessageBar::Kind::Information,
                tr("Line(s) %1 removed: they decided nothing", nullptr, int(results[i].linesGone.size()))
                    .arg(lines(results[i].linesGone)),
                shown(file()), Lasts::UntilChange);
        }
    }
    return true;
}

// The file's bytes are here: the edits that waited for them are made, in
// order, and what waited for those goes on.
void TableSession::bytesArrived() {
    if (waitingEdits_.empty()) return;
    unsay();
    for (const WaitingEdit& waiting : std::exchange(waitingEdits_, {})) edit(waiting.edits, waiting.name);
    for (const Then& then : std::exchange(afterBytes_, {})) then();
}

// While a save runs the table stays as it is being saved: an edit, undo or
// redo is refused, and the message says why.
bool TableSession::refusedWhileSaving() {
    if (!document_->saving()) return false;
    say(MessageBar::Kind::Warning,
        tr("%1 is being saved: edits wait until the save ends").arg(shown(file().filename())), shown(file()),
        Lasts::UntilChange);
    return true;
}

void TableSession::undo() {
    if (!refusedWhileSaving()) document_->undo();
}

void TableSession::redo() {
    if (!refusedWhileSaving()) document_->redo();
}

bool TableSession::saving() const { return document_->saving(); }

void TableSession::setWindowOpen(bool open) { document_->wantBytes(open); }

void TableSession::refuse(const QString& why) { say(MessageBar::Kind::Warning, why, {}, Lasts::UntilChange); }

void TableSession::inform(const QString& what) {
    say(MessageBar::Kind::Information, what, shown(file()), Lasts::UntilChange);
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
            tr("%1 is being saved: save again once that save ends").arg(shown(file().filename())), shown(file()),
            Lasts::UntilChange);
        return;
    }
    QPointer<QWidget> window(parent);
    if (!waitingEdits_.empty()) {
        afterBytes_.push_back([this, window, target, mode, then] { saveTo(window, target, mode, then); });
        return;
    }
    noteBeforeSave_ = note_;
    lastsBeforeSave_ = noteLasts_;
    say(MessageBar::Kind::Information, tr("Saving %1\u2026").arg(shown(target.filename())), shown(target),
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
        const QString name = shown(target.filename());
        const QString question =
            error == sys::FileError::ReadOnly
                ? tr("%1 is marked read-only. Save over it all the same?").arg(name)
                : tr("%1 is no longer the file the table was read from. Save over what stands there now?")
                      .arg(name);
        switch (host_.askToSaveOver(parent, question, shown(target))) {
            case Host::NameTaken::SaveOver:
                return saveTo(parent, target, sys::SaveMode::OverName, then);
            case Host::NameTaken::SaveAs:
                return saveAs(parent, then);
            case Host::NameTaken::Cancel:
                return saveEnd(false, then);
        }
    }
    if (error) {
        const QString after =
            saved.kept.empty()
                ? tr("\nThe edits are kept, unsaved; the file is as it was.")
                : tr("\nThe edits are kept, unsaved. The file could not be put back as it was: its old "
                     "contents are kept in %1.")
                      .arg(shown(saved.kept));
        host_.showMessage(parent, tr("%1 was not saved").arg(shown(target.filename())), whyNotSaved(saved) + after);
        return saveEnd(false, then);
    }
    source_->follow(document_->reading());
    say(MessageBar::Kind::Information, tr("%1 saved").arg(shown(file().filename())), shown(file()),
        Lasts::UntilChange);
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

// The system's reason, said of the folder when the folder is the reason.
QString TableSession::whyNotSaved(const sys::Saved& saved) const {
    const QString reason = QString::fromStdString(saved.error.message());
    if (saved.blame == sys::Saved::Blame::Folder) {
        return tr("The folder %1 cannot be written to: %2").arg(shown(saved.folder), reason);
    }
    return reason;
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
    switch (host_.askToSave(parent, tr("Save the edits to %1?").arg(name()))) {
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
// pair; one with more lines that are no pair than pairs (a text that is no
// table, most likely) only when the person says so. Old bytes a cut-off
// save kept beside it are offered first; put back, the file is read again.
void TableSession::fileOpened(const Reading& reading) {
    if (document_->saving()) {
        afterLanding_.push_back([this, reading] { fileOpened(reading); });
        return;
    }
    QWidget* parent = questionsWindow();
    const QString name = shown(reading->file.filename());
    if (reading->error) {
        host_.showMessage(parent, tr("Not Found File %1").arg(name),
                          shown(reading->file) + QLatin1Char('\n') + QString::fromStdString(reading->error.message()));
        return emit openFailed();
    }
    if (offerLeftovers(*reading)) return source_->open(reading->file);
    const std::size_t pairs = reading->table().size();
    if (pairs == 0) {
        host_.showMessage(parent, tr("%1 holds no pair; the converter keeps the table it has").arg(name),
                          shown(reading->file) + QLatin1Char('\n') +
                              CodeWords::summary(reading->summary));
        return emit openFailed();
    }
    if (reading->summary.skipped > pairs &&
        !host_.ask(parent, tr("%1: %n pair(s), %2 lines that are no pair. Use it as the table?", nullptr, int(pairs))
                               .arg(name, QString::number(reading->summary.skipped)))) {
        return;
    }
    // a list of codes, one a line, reads as pairs of a digit and the line
    if (reading->summary.skipped <= pairs && reading->summary.withoutGt * 2 > pairs &&
        !host_.ask(parent, tr("%1: %2 of its %n pair(s) come from lines without '>', as a list of codes would. "
                              "Use it as the table?", nullptr, int(pairs))
                               .arg(name, QString::number(reading->summary.withoutGt)))) {
        return;
    }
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
    const QString name = shown(reading.file.filename());
    bool putBack = false;
    for (const sys::Leftover& leftover : reading.leftovers) {
        if (putBack || !host_.choose(questionsWindow(),
                                     tr("A save of %1 was cut off before it was done: the file holds part of the new "
                                        "table and part of the old one. Put the old table back?")
                                         .arg(name),
                                     tr("The old table was kept in %1; either way, that file is then removed.")
                                         .arg(shown(leftover.kept)),
                                     tr("Put the old table back"), tr("Keep the table as it is"))) {
            sys::RemoveLeftover(leftover);  // one that cannot go is asked about the next time
            continue;
        }
        if (const std::error_code failed = sys::PutBack(reading.file, leftover)) {
            host_.showMessage(questionsWindow(), tr("The old table could not be put back into %1").arg(name),
                              QString::fromStdString(failed.message()) + QLatin1Char('\n') +
                                  tr("It stays kept in %1.").arg(shown(leftover.kept)));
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
    const QString name = shown(reading->file.filename());
    askingAboutEdits_ = true;
    const bool keep = host_.choose(
        questionsWindow(),
        tr("%1 changed on disk while your edits to it are unsaved. Keep your edits, or use the file as it is now?")
            .arg(name),
        tr("Your edits, once saved, replace the file as it is now. The file as it is now drops your edits."),
        tr("Keep my edits"), tr("Use the file"));
    askingAboutEdits_ = false;
    if (keep) {
        document_->keepOver(reading->identity);
        say(MessageBar::Kind::Warning,
            tr("%1 changed on disk; your edits are kept, unsaved, and Save writes them over it").arg(name),
            shown(reading->file), Lasts::UntilSettled);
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
    const QString name = shown(reading->file.filename());
    const QString where = shown(reading->file);
    if (reading->error) {
        return say(MessageBar::Kind::Warning,
                   tr("%1 no longer reads (%2); the converter keeps the table it had.")
                       .arg(name, QString::fromStdString(reading->error.message())),
                   where, Lasts::UntilChange);
    }
    if (reading->table().size() == 0) {
        return say(MessageBar::Kind::Warning,
                   tr("%1 holds no pair; the converter keeps the table it had").arg(name), where,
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
        tr("%1 read again: %2, %3")
            .arg(name, tr("%n pair(s)", nullptr, int(reading->table().size())),
                 tr("%n finding(s)", nullptr, int(reading->findingCount()))),
        where, Lasts::UntilChange);
}

}  // namespace irurc
