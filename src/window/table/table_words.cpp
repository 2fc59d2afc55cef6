#include "window/table/table_words.hpp"

#include <QDir>

#include <algorithm>
#include <climits>
#include <QStringList>

#include "window/shared/code_words.hpp"
#include "window/shared/path_text.hpp"
#include "window/shared/save_words.hpp"

namespace irurc {
namespace {

QString nameOf(const std::filesystem::path& file) { return shownPath(file.filename()); }

QString reason(const std::error_code& error) { return QString::fromStdString(error.message()); }

}  // namespace

QString TableWords::tableName(const std::filesystem::path& file) {
    return file.empty() ? tr("New table") : pathText(file.filename());
}

QString TableWords::pathAbove(const std::filesystem::path& file, const QString& below) {
    return shownPath(file) + QLatin1Char('\n') + below;
}

QString TableWords::replacedIdleLine(std::uint64_t line, CodePair made, std::optional<CodePair> was,
                                     const std::vector<CodeOfSide>& mended) {
    const QString ir = CodeWords::hexDigits(made.ir);
    QString said = was ? tr("The table was full: IR %1 with URC %2 took the place of line %3 (IR %4 with URC %5, "
                            "both paired again later).")
                             .arg(ir)
                             .arg(made.urc)
                             .arg(line)
                             .arg(CodeWords::hexDigits(was->ir))
                             .arg(was->urc)
                       : tr("The table was full: IR %1 with URC %2 took the place of line %3, whose codes are "
                            "paired again later.")
                             .arg(ir)
                             .arg(made.urc)
                             .arg(line);
    if (mended.empty()) return said;
    QStringList codes;
    for (const CodeOfSide& c : mended) {
        codes << (c.side == Side::IR ? tr("IR %1").arg(CodeWords::hexDigits(c.code)) : tr("URC %1").arg(c.code));
    }
    const QString mends = codes.size() == 1 ? tr("This mends the duplicate of %1.").arg(codes.front())
                                            : tr("This mends the duplicates of %1 and %2.").arg(codes.front(), codes.back());
    return said + QLatin1Char(' ') + mends;
}

QString TableWords::idleLinesRemoved(const std::vector<std::uint64_t>& lines) {
    QStringList numbers;
    for (const std::uint64_t n : lines) numbers << QString::number(n);
    return tr("Line(s) %1 removed: they decided nothing", nullptr, int(lines.size()))
        .arg(numbers.join(QStringLiteral(", ")));
}

QString TableWords::saveEditsQuestion(const std::filesystem::path& file) {
    return tr("Save the edits to %1?").arg(tableName(file));
}

QString TableWords::saveOverReadOnlyQuestion(const std::filesystem::path& file) {
    return tr("%1 is marked read-only. Save over it all the same?").arg(nameOf(file));
}

QString TableWords::saveOverAnotherQuestion(const std::filesystem::path& file) {
    return tr("%1 is no longer the file the table was read from. Save over what stands there now?")
        .arg(nameOf(file));
}

QString TableWords::notSaved(const std::filesystem::path& file) { return tr("%1 was not saved").arg(nameOf(file)); }

QString TableWords::whyNotSaved(const sys::Saved& saved) {
    const QString why = SaveWords::whyFailed(saved);
    const QString after =
        saved.kept.empty()
            ? tr("\nThe edits are kept, unsaved; the file is as it was.")
            : tr("\nThe edits are kept, unsaved. The file could not be put back as it was: its old "
                 "contents are kept in %1.")
                  .arg(shownPath(saved.kept));
    return why + after;
}

QString TableWords::saved(const std::filesystem::path& file) { return tr("%1 saved").arg(nameOf(file)); }

QString TableWords::saving(const std::filesystem::path& file) { return tr("Saving %1\u2026").arg(nameOf(file)); }

QString TableWords::beingSavedEditsWait(const std::filesystem::path& file) {
    return tr("%1 is being saved: edits wait until the save ends").arg(nameOf(file));
}

QString TableWords::beingSavedSaveAgain(const std::filesystem::path& file) {
    return tr("%1 is being saved: save again once that save ends").arg(nameOf(file));
}

QString TableWords::stillSavingQuestion(const std::filesystem::path& file) {
    return tr("%1 is still being saved: the disk does not answer. Wait for the save, or quit without it?")
        .arg(nameOf(file));
}

QString TableWords::stillSavingDetail(const std::filesystem::path& file) {
    return pathAbove(file, tr("Quit anyway, and the edits are not saved: the file keeps the table it had, or, "
                              "where the save was writing into the file itself, its old table is kept beside it "
                              "and offered back at the next start."));
}

QString TableWords::waitForTheSave() { return tr("&Wait for the save"); }
QString TableWords::quitAnyway() { return tr("&Quit anyway"); }

QString TableWords::lookingForCutOffSave(const std::filesystem::path& file) {
    return tr("%1 is being checked for a save that was cut off: edits and saves wait until that is done")
        .arg(nameOf(file));
}

QString TableWords::editRefused(const std::filesystem::path& file, const TableDocument::Refusal& refused) {
    switch (refused.kind) {
        case TableDocument::Refusal::Kind::Saving:
            return beingSavedEditsWait(file);
        case TableDocument::Refusal::Kind::NoBytes:
            return tr("%1 cannot be edited here: %2").arg(pathText(file.filename()), reason(refused.error));
        case TableDocument::Refusal::Kind::TableFull:
            return tr("The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another "
                      "code.");
        case TableDocument::Refusal::Kind::None:
            break;
    }
    return {};
}

QString TableWords::stillBeingRead(const std::filesystem::path& file) {
    return tr("%1 is still being read: your edit is made once it is read").arg(nameOf(file));
}

QString TableWords::notFound(const std::filesystem::path& file) { return tr("Not Found File %1").arg(nameOf(file)); }

QString TableWords::openedHoldsNoPair(const std::filesystem::path& file) {
    return tr("%1 holds no pair; the converter keeps the table it has").arg(nameOf(file));
}

QString TableWords::useAsTableQuestion(const std::filesystem::path& file, const TableLook& look) {
    const int pairs = int(look.pairs);
    if (look.kind == TableLook::Kind::ListOfCodes) {
        return tr("%1: %2 of its %n pair(s) come from lines without '>', as a list of codes would. "
                  "Use it as the table?", nullptr, pairs)
            .arg(nameOf(file), QString::number(look.withoutGt));
    }
    return tr("%1: %n pair(s), %2 lines that are no pair. Use it as the table?", nullptr, pairs)
        .arg(nameOf(file), QString::number(look.notPairs));
}

QString TableWords::readFacts(const TableReading& reading) {
    const CheckSummary& summary = reading.summary;
    std::uint64_t lines = 0;
    for (const auto& [end, count] : summary.lineEnds) lines += count;
    const auto counted = [](std::uint64_t n) { return int(std::min<std::uint64_t>(n, INT_MAX)); };
    const QString facts = tr("%1, %2", "lines read, pairs found")
                              .arg(tr("%n line(s) read", nullptr, counted(lines)),
                                   tr("%n pair(s) found", nullptr, counted(summary.table.size())));
    const QString toMend = CodeWords::brief(reading.findings, reading.findingsNotShown);
    return toMend.isEmpty() ? facts : facts + QStringLiteral(", ") + toMend;
}

QString TableWords::cutOffSaveQuestion(const std::filesystem::path& file, const TableReading& now,
                                       const std::optional<TableReading>& old) {
    const QString mixed = tr("A save of %1 was cut off before it was done: the file holds part of the new "
                             "table and part of the old one.")
                              .arg(nameOf(file));
    const QString keep = tr("Keeping the table as it is keeps that mix: %1.").arg(readFacts(now));
    const QString back = old ? tr("Putting the old table back makes it the table it was before that save: %1.")
                                   .arg(readFacts(*old))
                             : tr("Putting the old table back makes it the table it was before that save.");
    return mixed + QLatin1Char(' ') + keep + QLatin1Char(' ') + back + QLatin1Char(' ') +
           tr("Put the old table back?");
}

QString TableWords::cutOffSaveDetail(const std::filesystem::path& kept) {
    return tr("The old table was kept in %1; either way, that file is then removed.").arg(shownPath(kept));
}

QString TableWords::putOldTableBack() { return tr("Put the old table back"); }

QString TableWords::keepTableAsItIs() { return tr("Keep the table as it is"); }

QString TableWords::notPutBack(const std::filesystem::path& file) {
    return tr("The old table could not be put back into %1").arg(nameOf(file));
}

QString TableWords::notPutBackOverAnother(const std::filesystem::path& file, const std::filesystem::path& kept) {
    return tr("%1 is no longer the file that was read: another file or a link was put at its name. Neither was "
              "written; the file that was read holds part of the new table and part of the old one, and the old "
              "table stays kept in %2.")
        .arg(nameOf(file), shownPath(kept));
}

QString TableWords::afterPutBackFailed(const std::filesystem::path& file, sys::PutBackResult::Table holds) {
    switch (holds) {
        case sys::PutBackResult::Table::AsItWas:
            return tr("%1 is as it was: part of the new table and part of the old one.").arg(nameOf(file));
        case sys::PutBackResult::Table::InPart:
            return tr("%1 now holds part of the old table only.").arg(nameOf(file));
        case sys::PutBackResult::Table::Kept:
            break;
    }
    return tr("%1 holds the old table again, but it may not be on the disk yet.").arg(nameOf(file));
}

QString TableWords::stillKeptIn(const std::filesystem::path& kept) {
    return tr("It stays kept in %1.").arg(shownPath(kept));
}

QString TableWords::changedOnDiskQuestion(const std::filesystem::path& file) {
    return tr("%1 changed on disk while your edits to it are unsaved. Keep your edits, or use the file as it is now?")
        .arg(nameOf(file));
}

QString TableWords::changedOnDiskDetail() {
    return tr("Your edits, once saved, replace the file as it is now. The file as it is now drops your edits.");
}

QString TableWords::keepMyEdits() { return tr("Keep my edits"); }

QString TableWords::useTheFile() { return tr("Use the file"); }

QString TableWords::editsKeptOverChange(const std::filesystem::path& file) {
    return tr("%1 changed on disk; your edits are kept, unsaved, and Save writes them over it").arg(nameOf(file));
}

QString TableWords::noLongerReads(const std::filesystem::path& file, const std::error_code& error) {
    return tr("%1 no longer reads (%2); the converter keeps the table it had.").arg(nameOf(file), reason(error));
}

QString TableWords::readAgainHoldsNoPair(const std::filesystem::path& file) {
    return tr("%1 holds no pair; the converter keeps the table it had").arg(nameOf(file));
}

QString TableWords::readAgain(const std::filesystem::path& file, std::size_t pairs, std::uint64_t findings) {
    return tr("%1 read again: %2, %3")
        .arg(nameOf(file), tr("%n pair(s)", nullptr, int(pairs)), tr("%n finding(s)", nullptr, int(findings)));
}

}  // namespace irurc
