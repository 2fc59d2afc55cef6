#include "window/table/table_source.hpp"

#include <utility>

#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

#include "window/shared/path_text.hpp"

namespace irurc {
namespace {

bool sameFile(const sys::FileIdentity& a, const sys::FileIdentity& b) {
    return a.exists == b.exists && a.device == b.device && a.file == b.file;
}

}  // namespace

// A reading on its thread. The thread fills `reading`; whoever owns this
// waits for the thread before it lets go of it.
struct TableSource::Running {
    Job job;
    std::uint64_t stamp;  // changes_ or opens_ when it started
    std::atomic<bool> stop{false};
    std::shared_ptr<TableReading> reading = std::make_shared<TableReading>();
    std::unique_ptr<QThread> thread;
};

TableSource::TableSource(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)), poll_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(50);
    poll_->setInterval(1000);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        fileTouched_ = true;
        settle_->start();
    });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, &TableSource::settle);
    connect(poll_, &QTimer::timeout, this, &TableSource::settle);
}

TableSource::~TableSource() {
    if (running_) {
        running_->stop = true;
        running_->thread->wait();
    }
}

TableSource::Reading TableSource::start(const std::filesystem::path& file) {
    auto reading = std::make_shared<const TableReading>(ReadTable(file));
    if (!reading->error) follow(reading);
    return reading;
}

void TableSource::follow(const Reading& reading) {
    file_ = reading->file;
    seen_ = reading->identity;
    ++changes_;  // what was under way for the file followed before is stale
    followWaiting_ = false;
    fileTouched_ = false;
    if (running_ && running_->job == Job::Follow) running_->stop = true;
    watch();
    poll_->start();
    if (sys::IdentityOf(file_) != seen_) changed();
}

void TableSource::stop() {
    file_.clear();
    seen_ = fileWatched_ = {};
    ++changes_;
    followWaiting_ = fileTouched_ = false;
    if (running_ && running_->job == Job::Follow) running_->stop = true;
    poll_->stop();
    watch();
}

void TableSource::open(const std::filesystem::path& file) {
    ++opens_;
    openWaiting_ = file;
    if (running_ && running_->job == Job::Open) running_->stop = true;
    startNext();
}

bool TableSource::busy() const { return running_ || followWaiting_ || openWaiting_; }

QStringList TableSource::watched() const { return watcher_->files() + watcher_->directories(); }

// Events have settled, or time has passed: the watch follows what became of
// the file and its folders, and the file is read when it changed.
void TableSource::settle() {
    watch();
    if (std::exchange(fileTouched_, false)) return changed();
    check();
}

// Something in the folder changed, perhaps the file: read it again when it
// is no longer the file its last reading found. A reading under way is
// compared when it ends.
void TableSource::check() {
    if (file_.empty() || followWaiting_ || (running_ && running_->job == Job::Follow)) return;
    if (sys::IdentityOf(file_) != seen_) changed();
}

void TableSource::changed() {
    ++changes_;
    followWaiting_ = true;
    if (running_ && running_->job == Job::Follow) running_->stop = true;  // it would be dropped
    startNext();
}

// The file itself while it is a regular file (a watch holds what it
// watches, and must not keep a folder of that name), and the nearest of its
// folders that is there, to see the file (or a folder on the way to it)
// removed, made again or renamed over. Paths already watched stay watched.
void TableSource::watch() {
    QStringList wanted;
    bool renewFile = false;
    if (!file_.empty()) {
        const sys::FileIdentity identity = sys::IdentityOf(file_);
        // a name Qt cannot spell only the poll sees
        if (identity.regular && nameable(file_)) {
            wanted << textOf(file_);
            // a file renamed over the one watched is another file
            renewFile = !sameFile(identity, fileWatched_);
        }
        fileWatched_ = identity;
        // A watch holds its folder open, and on Windows a folder held open
        // and removed lingers until let go: with the file gone, the folders
        // are let go before the nearest one there is sought (the poll sees
        // what happens meanwhile).
        if (!identity.exists && !watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
        std::filesystem::path folder = file_.parent_path();
        std::error_code error;
        while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path()) {
            folder = folder.parent_path();
        }
        if (nameable(folder)) wanted << textOf(folder);
    }
    const QStringList now = watched();
    QStringList gone, missing;
    for (const QString& path : now) {
        if (!wanted.contains(path) || (renewFile && path == wanted.front())) gone << path;
    }
    for (const QString& path : wanted) {
        if (!now.contains(path) || gone.contains(path)) missing << path;
    }
    if (!gone.isEmpty()) watcher_->removePaths(gone);
    if (!missing.isEmpty()) watcher_->addPaths(missing);  // what cannot be watched, the poll sees
}

// One reading at a time; Open table goes first, as the person waits for it.
void TableSource::startNext() {
    if (running_) return;
    auto next = std::make_unique<Running>();
    std::filesystem::path file;
    if (openWaiting_) {
        next->job = Job::Open;
        next->stamp = opens_;
        file = *std::exchange(openWaiting_, std::nullopt);
    } else if (followWaiting_ && !file_.empty()) {
        next->job = Job::Follow;
        next->stamp = changes_;
        file = file_;
        followWaiting_ = false;
    } else {
        return;
    }
    next->thread.reset(QThread::create(
        [file, stop = &next->stop, reading = next->reading.get()] { *reading = ReadTable(file, stop); }));
    connect(next->thread.get(), &QThread::finished, this, &TableSource::finish);
    running_ = std::move(next);
    running_->thread->start();
}

// A reading has ended: passed on, unless something asked for since made it
// stale. The file followed is compared with what the reading found, and
// read again when it changed meanwhile.
void TableSource::finish() {
    if (!running_) return;
    running_->thread->wait();
    const std::unique_ptr<Running> done = std::move(running_);
    const Reading reading = std::move(done->reading);
    if (done->job == Job::Open) {
        startNext();
        if (done->stamp == opens_) emit opened(reading);
        return;
    }
    if (done->stamp != changes_ || reading->file != file_) return startNext();
    if (sys::IdentityOf(file_) != reading->identity) return changed();
    seen_ = reading->identity;
    startNext();
    emit readAgain(reading);
}

}  // namespace irurc
