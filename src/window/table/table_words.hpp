// The table session's words, in the user's language: what it says of the
// table in use (saved, not saved, read again, changed on disk, what an edit
// did) and what it asks (whether to save, to save over a file, to use a file
// opened that looks like no table, to put back a table a cut-off save kept).
// Each takes the table's file, the paths and the counts it names; the name
// it shows is the file's, as the system writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <filesystem>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "codes/data_file.hpp"
#include "codes/table_check.hpp"
#include "codes/table_reading.hpp"
#include "system/save_file.hpp"
#include "window/table/table_document.hpp"

namespace irurc {

class TableWords {
    Q_DECLARE_TR_FUNCTIONS(TableWords)

public:
    // The file's name as a person reads it; "New table" for none.
    static QString tableName(const std::filesystem::path& file);
    // `file`'s path, with `below` on the next line: a box's detail.
    static QString pathAbove(const std::filesystem::path& file, const QString& below);

    // What an edit did beyond its own cell: the new pair `made` took the
    // place of `line`, which held `was` (both its codes paired again by
    // later lines), and so mended the duplicates of the codes `mended`;
    // `lines` were removed, deciding nothing.
    struct CodeOfSide {
        Side side;
        Code code;
    };
    static QString replacedIdleLine(std::uint64_t line, CodePair made, std::optional<CodePair> was,
                                    const std::vector<CodeOfSide>& mended);
    static QString idleLinesRemoved(const std::vector<std::uint64_t>& lines);

    // Unsaved edits, before they would be lost.
    static QString saveEditsQuestion(const std::filesystem::path& file);
    // A save where the table was read from finds `file` marked read-only, or
    // something else at its name now.
    static QString saveOverReadOnlyQuestion(const std::filesystem::path& file);
    static QString saveOverAnotherQuestion(const std::filesystem::path& file);
    // A save that failed: the box's title, and its text, the system's reason
    // (said of the folder when the folder is the reason) and what became of
    // the edits and the file.
    static QString notSaved(const std::filesystem::path& file);
    static QString whyNotSaved(const sys::Saved& saved);
    static QString saved(const std::filesystem::path& file);
    // A save runs away from the window: while it does, what the window
    // says, and why an edit (or undo, or redo) and another save wait.
    static QString saving(const std::filesystem::path& file);
    static QString beingSavedEditsWait(const std::filesystem::path& file);
    static QString beingSavedSaveAgain(const std::filesystem::path& file);
    // Why edits of `file` were refused.
    static QString editRefused(const std::filesystem::path& file, const TableDocument::Refusal& refused);
    // Quitting has waited long for a save of `file` that has not ended:
    // whether to wait on, or to quit without it.
    static QString stillSavingQuestion(const std::filesystem::path& file);
    static QString stillSavingDetail(const std::filesystem::path& file);
    static QString waitForTheSave();
    static QString quitAnyway();
    // At start-up, the folder of `file` is still looked through for what a
    // cut-off save left: edits and saves wait.
    static QString lookingForCutOffSave(const std::filesystem::path& file);
    // The first edit waits for the file's bytes, still being read.
    static QString stillBeingRead(const std::filesystem::path& file);

    // A file chosen by Open table that did not read, or holds no pair.
    static QString notFound(const std::filesystem::path& file);
    static QString openedHoldsNoPair(const std::filesystem::path& file);
    // Whether to use a file that looks like no table or like a list of codes
    // (`look` is one of those) all the same, with its counts.
    static QString useAsTableQuestion(const std::filesystem::path& file, const TableLook& look);

    // A save of `file` was cut off; its old table is kept in `kept`. What
    // each answer leaves: the file as it stands `now`, the `old` table
    // (none when its file could not be read).
    static QString cutOffSaveQuestion(const std::filesystem::path& file, const TableReading& now,
                                      const std::optional<TableReading>& old);
    // "12 lines read, 10 pairs found", and what it has to mend as the
    // converter's line says it ("12 lines read, 10 pairs found, 1 gap")
    static QString readFacts(const TableReading& reading);
    static QString cutOffSaveDetail(const std::filesystem::path& kept);
    static QString putOldTableBack();
    static QString keepTableAsItIs();
    static QString notPutBack(const std::filesystem::path& file);
    static QString notPutBackOverAnother(const std::filesystem::path& file, const std::filesystem::path& kept);
    // What `file` holds after the old table could not be put back: as it
    // was, the old table in part, or whole but perhaps not on the disk.
    static QString afterPutBackFailed(const std::filesystem::path& file, sys::PutBackResult::Table holds);
    static QString stillKeptIn(const std::filesystem::path& kept);

    // `file` changed on disk while edits to it are unsaved.
    static QString changedOnDiskQuestion(const std::filesystem::path& file);
    static QString changedOnDiskDetail();
    static QString keepMyEdits();
    static QString useTheFile();
    static QString editsKeptOverChange(const std::filesystem::path& file);

    // `file` changed on disk and was read again: it no longer reads, holds
    // no pair (the table in use stays), or is the table now.
    static QString noLongerReads(const std::filesystem::path& file, const std::error_code& error);
    static QString readAgainHoldsNoPair(const std::filesystem::path& file);
    static QString readAgain(const std::filesystem::path& file, std::size_t pairs, std::uint64_t findings);
};

}  // namespace irurc
