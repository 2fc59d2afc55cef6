// Where the table in use comes from: the table's file, followed. Owns the
// file's name, the watch on it and the readings. Every look at the file
// system runs off the window's thread: a look at the file once a second and
// after each event of the watch, and the readings (after a change, and for
// Open table), one at a time; a reading that a later change or a later Open
// table made stale is dropped. Open table never waits for another reading:
// one under way (held up, it may be, by a share that hangs) is abandoned,
// its answer dropped, and the file followed is read again after it. The
// window answers throughout, and a file system that hangs holds neither the
// window nor the program's end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include <QObject>

#include "codes/table_reading.hpp"
#include "system/save_file.hpp"
#include "system/system.hpp"
#include "window/shared/off_thread.hpp"

class QFileSystemWatcher;
class QTimer;

namespace irurc {

class TableSource final : public QObject {
    Q_OBJECT
public:
    using Reading = std::shared_ptr<const TableReading>;

    explicit TableSource(QObject* parent = nullptr);
    // Ends the looks and a reading under way; one held up by the system is
    // left to end alone.
    ~TableSource() override;

    // Reads `file` here and now (at start-up, before the window is used);
    // a file that reads is followed from then on. What saves cut off left
    // beside it is looked for afterwards (lookForLeftovers).
    Reading start(const std::filesystem::path& file);

    // Looks through the folder of `file` for what saves cut off left beside
    // it, away from the window (a crowded folder, or a share, may take a
    // while); leftoversFound() answers.
    void lookForLeftovers(const std::filesystem::path& file);
    // How what saves cut off left is looked for, on the look's thread:
    // sys::FindLeftovers unless tests put something in its place.
    using LeftoverFinder = std::function<std::vector<sys::Leftover>(const std::filesystem::path&)>;
    void setLeftoverFinder(LeftoverFinder finder) { finder_ = std::move(finder); }

    // Follows the file of `reading` from now on, as `reading` found it: a
    // change since is read at once.
    void follow(const Reading& reading);
    const std::filesystem::path& file() const { return file_; }

    // Follows no file (a new table has none yet).
    void stop();

    // Reads `file` for Open table, then `opened`, with what saves cut off
    // left beside it. Asked again before the answer came, only the last one
    // is answered.
    void open(const std::filesystem::path& file);

    // A reading under way or waiting its turn (for those who want to see a
    // reading start: tests).
    bool busy() const;

    // How the readings read a file (tests put in one that hangs, as a
    // share can). Readings started from now on use it.
    using Reader = std::function<TableReading(const std::filesystem::path&, std::stop_token)>;
    void setReader(Reader reader) { reader_ = std::move(reader); }

    // The paths watched now (for those who want to see the watch).
    QStringList watched() const;

signals:
    // The file followed, read again after a change: the table, or why it
    // no longer reads.
    void readAgain(const irurc::TableSource::Reading& reading);
    // The file asked for by open(), read (or not).
    void opened(const irurc::TableSource::Reading& reading);
    // What saves of `file` cut off left, as lookForLeftovers() found it.
    void leftoversFound(const std::filesystem::path& file, const std::vector<irurc::sys::Leftover>& leftovers);
    // What was asked (a file followed or opened, a change read) is done:
    // no reading is under way or waits, and the looks asked for are in.
    // After the signal that answers the last reading.
    void settled();

private:
    enum class Job { Follow, Open };
    struct Running;
    // What a look at the file found.
    struct Look {
        std::filesystem::path file;
        sys::FileIdentity identity;
        std::filesystem::path folder;  // the nearest of its folders that is there
        std::uint64_t taken = 0;       // the look-out's count of looks asked for, when taken
    };
    // The file to look at, and the looks asked for, shared with the thread
    // that looks.
    struct Lookout {
        std::mutex mutex;
        std::condition_variable_any asked;
        std::filesystem::path file;
        std::uint64_t wanted = 0;
        std::uint64_t taken = 0;
    };

    struct Leftovers {
        std::filesystem::path file;
        std::vector<sys::Leftover> found;
    };
    void leftoversLanded(const Leftovers& leftovers);
    void lookAgain();
    void looked(const Look& look);
    void changed();
    void watch(const Look& look);
    void abandon();
    void startNext();
    void finish(const std::shared_ptr<Running>& ended);
    void settleWhenDone();

    std::filesystem::path file_;
    sys::FileIdentity seen_;        // the file as its last reading found it
    sys::FileIdentity fileWatched_; // the file as the watch on it found it
    std::uint64_t changes_ = 0;     // changes of the file followed (and files followed)
    std::uint64_t opens_ = 0;       // Open tables asked for
    bool followWaiting_ = false;
    std::optional<std::filesystem::path> openWaiting_;
    bool fileTouched_ = false;      // the file itself (not its folder) reported a change
    std::shared_ptr<Running> running_;  // shared with its thread
    std::shared_ptr<Lookout> lookout_ = std::make_shared<Lookout>();
    std::uint64_t looksAsked_ = 0;  // the look-out's count of looks asked for, at the last
    std::uint64_t looksIn_ = 0;     // that count as the last look in found it
    bool unsettled_ = false;        // something asked since settled() last
    Reader reader_ = [](const std::filesystem::path& file, std::stop_token stop) {
        return ReadTable(file, std::move(stop));
    };
    LeftoverFinder finder_ = [](const std::filesystem::path& file) { return sys::FindLeftovers(file); };

    QFileSystemWatcher* watcher_;
    QTimer* settle_;  // one look for the burst of events one save makes
    OffThread threads_{this};  // last: let go before anything above
};

}  // namespace irurc
