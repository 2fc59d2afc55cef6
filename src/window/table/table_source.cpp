#include "window/table/table_source.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QFileSystemWatcher>
#include <QTimer>

#include "window/shared/path_text.hpp"

namespace irurc {
namespace {

bool sameFile(const sys::FileIdentity& a, const sys::FileIdentity& b) {
    return a.exists == b.exists && a.device == b.device && a.file == b.file;
}

}  // namespace

// A reading on its thread. The thread fills `reading` and `after` (the
// file as it stood once read); the answer comes back through finish().
struct TableSource::Running {
    Job job;
    std::uint64_t stamp;  // changes_ or opens_ when it started
    std::filesystem::path file;
    std::stop_source stop;  // its thread's
    std::shared_ptr<TableReading> reading = std::make_shared<TableReading>();
    sys::FileIdentity after;
};

TableSource::TableSource(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(50);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        fileTouched_ = true;
        settle_->start();
    });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, &TableSource::lookAgain);
    // The look-out: the file as it stands, once a second (for what no watch
    // reports: a name Qt cannot watch, a file system without events) and
    // whenever asked.
    threads_.run([lookout = lookout_](std::stop_token stop, const OffThread::Hand<Look>& hand) {
        while (!stop.stop_requested()) {
            Look look;
            {
                std::unique_lock lock(lookout->mutex);
                lookout->asked.wait_for(lock, stop, std::chrono::seconds(1),
                                        [&] { return lookout->wanted != lookout->taken; });
                if (stop.stop_requested()) return;
                look.taken = lookout->taken = lookout->wanted;
                look.file = lookout->file;
            }
            if (look.file.empty()) continue;
            look.identity = sys::IdentityOf(look.file);
            look.folder = look.file.parent_path();
            std::error_code error;
            while (!std::filesystem::is_directory(look.folder, error) && look.folder.has_relative_path()) {
                look.folder = look.folder.parent_path();
            }
            hand(std::move(look));
        }
    }, &TableSource::looked);
}

TableSource::~TableSource() { threads_.letGo(); }

TableSource::Reading TableSource::start(const std::filesystem::path& file) {
    Reading reading = std::make_shared<const TableReading>(ReadTable(file));
    if (!reading->error) follow(reading);
    return reading;
}

void TableSource::lookForLeftovers(const std::filesystem::path& file) {
    threads_.run([file, find = finder_](std::stop_token) { return Leftovers{file, find(file)}; },
                 &TableSource::leftoversLanded);
}

void TableSource::leftoversLanded(const Leftovers& leftovers) { emit leftoversFound(leftovers.file, leftovers.found); }

void TableSource::follow(const Reading& reading) {
    file_ = reading->file;
    seen_ = reading->identity;
    ++changes_;  // what was under way for the file followed before is stale
    followWaiting_ = false;
    fileTouched_ = false;
    if (running_ && running_->job == Job::Follow) {
        // a reading of another file is not waited for: it may never end
        if (running_->file != file_) {
            abandon();
        } else {
            running_->stop.request_stop();
        }
    }
    lookAgain();  // a change since is read at once
}

void TableSource::stop() {
    file_.clear();
    seen_ = fileWatched_ = {};
    ++changes_;
    followWaiting_ = fileTouched_ = false;
    if (running_ && running_->job == Job::Follow) abandon();
    lookAgain();
    if (!watched().isEmpty()) watcher_->removePaths(watched());
    QMetaObject::invokeMethod(this, &TableSource::settleWhenDone, Qt::QueuedConnection);
}

// The person waits for this one: it starts at once. A reading under way is
// abandoned (it may be held up by a share that hangs); the file followed,
// when that reading was of it, is read again after.
void TableSource::open(const std::filesystem::path& file) {
    ++opens_;
    openWaiting_ = file;
    unsettled_ = true;
    if (running_) {
        if (running_->job == Job::Follow && running_->stamp == changes_) followWaiting_ = true;
        abandon();
    }
    startNext();
}

bool TableSource::busy() const { return running_ || followWaiting_ || openWaiting_; }

QStringList TableSource::watched() const { return watcher_->files() + watcher_->directories(); }

// Events have settled, or a file is newly followed: the look-out looks.
void TableSource::lookAgain() {
    {
        const std::lock_guard lock(lookout_->mutex);
        lookout_->file = file_;
        looksAsked_ = ++lookout_->wanted;
    }
    unsettled_ = true;
    lookout_->asked.notify_all();
}

// What the look-out saw: the watch follows what became of the file and
// its folders, and the file is read again when it changed. A reading under
// way is compared when it ends.
void TableSource::looked(const Look& look) {
    looksIn_ = std::max(looksIn_, look.taken);
    if (look.file == file_ && !file_.empty()) {
        watch(look);
        if (std::exchange(fileTouched_, false)) {
            changed();
        } else if (!followWaiting_ && !(running_ && running_->job == Job::Follow) && look.identity != seen_) {
            changed();
        }
    }
    settleWhenDone();
}

// The same file read again: a reading of it under way is asked to stop and
// waited for (a file system that holds it up would hold the next one too).
void TableSource::changed() {
    ++changes_;
    followWaiting_ = true;
    unsettled_ = true;
    if (running_ && running_->job == Job::Follow) running_->stop.request_stop();  // it would be dropped
    startNext();
}

// The file itself while it is a regular file (a watch holds what it
// watches, and must not keep a folder of that name), and the nearest of its
// folders that is there, to see the file (or a folder on the way to it)
// removed, made again or renamed over. Paths already watched stay watched;
// once new ones are, the file is looked at again.
void TableSource::watch(const Look& look) {
    QStringList wanted;
    bool renewFile = false;
    const sys::FileIdentity& identity = look.identity;
    // a name Qt cannot spell only the look-out sees
    if (identity.regular && nameable(file_)) {
        wanted << pathText(file_);
        // a file renamed over the one watched is another file
        renewFile = !sameFile(identity, fileWatched_);
    }
    fileWatched_ = identity;
    const QStringList before = watched();
    // A watch holds its folder open, and on Windows a folder held open
    // and removed lingers until let go: with the file gone, the folders are
    // let go before the nearest one there is watched (the look-out sees
    // what happens meanwhile).
    if (!identity.exists && !watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (nameable(look.folder)) wanted << pathText(look.folder);
    const QStringList now = watched();
    QStringList gone, missing;
    for (const QString& path : now) {
        if (!wanted.contains(path) || (renewFile && path == wanted.front())) gone << path;
    }
    for (const QString& path : wanted) {
        if (!now.contains(path) || gone.contains(path)) missing << path;
    }
    if (!gone.isEmpty()) watcher_->removePaths(gone);
    if (missing.isEmpty()) return;
    // What cannot be watched, the look-out sees. A change between the look
    // and a new watch reports no event: the look-out looks once more, now
    // that the watch is on, rather than at its next round.
    const QStringList unwatched = watcher_->addPaths(missing);
    const bool added = std::ranges::any_of(missing, [&](const QString& path) {
        return !unwatched.contains(path) && (!before.contains(path) || (renewFile && path == wanted.front()));
    });
    if (added) lookAgain();
}

// The reading under way is left to end alone, its answer dropped.
void TableSource::abandon() {
    running_->stop.request_stop();
    running_.reset();
}

// One reading at a time; Open table goes first, as the person waits for it.
void TableSource::startNext() {
    if (running_) return;
    auto next = std::make_shared<Running>();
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
    next->file = file;
    running_ = std::move(next);
    running_->stop = threads_.run(
        [running = running_, read = reader_, find = finder_, file](std::stop_token stop) {
            *running->reading = read(file, std::move(stop));
            if (running->job == Job::Open && !running->reading->error) running->reading->leftovers = find(file);
            running->after = sys::IdentityOf(file);
            return running;
        },
        &TableSource::finish);
}

// A reading has ended: passed on, unless something asked for since made it
// stale. The file followed is compared with what the reading found, and
// read again when it changed meanwhile.
void TableSource::finish(const std::shared_ptr<Running>& ended) {
    if (running_ != ended) return;  // abandoned
    running_.reset();
    const Reading reading = std::move(ended->reading);
    if (ended->job == Job::Open) {
        startNext();
        if (ended->stamp == opens_) emit opened(reading);
    } else if (ended->stamp != changes_ || reading->file != file_) {
        startNext();
    } else if (ended->after != reading->identity) {
        changed();
    } else {
        seen_ = reading->identity;
        startNext();
        emit readAgain(reading);
    }
    settleWhenDone();
}

void TableSource::settleWhenDone() {
    if (!unsettled_ || running_ || openWaiting_ || (followWaiting_ && !file_.empty())) return;
    if (!file_.empty() && looksIn_ < looksAsked_) return;
    unsettled_ = false;
    emit settled();
}

}  // namespace irurc
