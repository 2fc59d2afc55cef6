// Where the table in use comes from: the table's file, followed. Owns the
// file's name, the watch on it and the readings. Every look at the file
// system runs off the window's thread: a look at the file once a second and
// after each event of the watch, and the readings (after a change, and for
// Open table), one at a time; a reading that a later change or a later Open
// table made stale is dropped. The window answers throughout, and a file
// system that hangs holds neither the window nor the program's end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <QObject>

#include "codes/table_reading.hpp"
#include "system/system.hpp"
#include "window/table/off_thread.hpp"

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
    // beside it comes with the reading.
    Reading start(const std::filesystem::path& file);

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

    // A reading under way or waiting its turn.
    bool busy() const;

    // The paths watched now (for those who want to see the watch).
    QStringList watched() const;

signals:
    // The file followed, read again after a change: the table, or why it
    // no longer reads.
    void readAgain(const irurc::TableSource::Reading& reading);
    // The file asked for by open(), read (or not).
    void opened(const irurc::TableSource::Reading& reading);

private:
    enum class Job { Follow, Open };
    struct Running;
    // What a look at the file found.
    struct Look {
        std::filesystem::path file;
        sys::FileIdentity identity;
        std::filesystem::path folder;  // the nearest of its folders that is there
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

    void lookAgain();
    void looked(const Look& look);
    void changed();
    void watch(const Look& look);
    void startNext();
    void finish(const Running* ended);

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

    QFileSystemWatcher* watcher_;
    QTimer* settle_;  // one look for the burst of events one save makes
    OffThread threads_{this};  // last: let go before anything above
};

}  // namespace irurc
