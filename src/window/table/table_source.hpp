// Where the converter's table comes from: the table's file, followed. Owns
// the file's name, the watch on it and the readings. A reading after a
// change, and one for Open table, run on a thread of their own, one at a
// time, so that the window answers throughout; a reading that a later change
// or a later Open table made stale is dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <QObject>

#include "codes/table_reading.hpp"
#include "system/system.hpp"

class QFileSystemWatcher;
class QThread;
class QTimer;

namespace irurc {

class TableSource final : public QObject {
    Q_OBJECT
public:
    using Reading = std::shared_ptr<const TableReading>;

    explicit TableSource(QObject* parent = nullptr);
    ~TableSource() override;  // ends a reading under way, and waits for it

    // Reads `file` here and now (at start-up, before the window is used);
    // a file that reads is followed from then on.
    Reading start(const std::filesystem::path& file);

    // Follows the file of `reading` from now on, as `reading` found it: a
    // change since is read at once.
    void follow(const Reading& reading);
    const std::filesystem::path& file() const { return file_; }

    // Follows no file (a new table has none yet).
    void stop();

    // Reads `file` for Open table, then `opened`. Asked again before the
    // answer came, only the last one is answered.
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

    void settle();
    void check();
    void changed();
    void watch();
    void startNext();
    void finish();

    std::filesystem::path file_;
    sys::FileIdentity seen_;        // the file as its last reading found it
    sys::FileIdentity fileWatched_; // the file as the watch on it found it
    std::uint64_t changes_ = 0;     // changes of the file followed (and files followed)
    std::uint64_t opens_ = 0;       // Open tables asked for
    bool followWaiting_ = false;
    std::optional<std::filesystem::path> openWaiting_;
    bool fileTouched_ = false;      // the file itself (not its folder) reported a change
    std::unique_ptr<Running> running_;

    QFileSystemWatcher* watcher_;
    QTimer* settle_;  // one reading for the burst of events one save makes
    QTimer* poll_;    // what no watch reports (a name Qt cannot watch, a file system without events)
};

}  // namespace irurc
