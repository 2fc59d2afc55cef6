// Where the disk's work waits until the test lets it go: a save or a
// reading held as one on a slow or hung share is. Shared with the threads
// that wait there.
#pragma once

#include <condition_variable>
#include <mutex>

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    int waiting = 0;  // how many have come to it
    int through = 0;  // how many of those have done their work since

    void pass() {
        std::unique_lock lock(mutex);
        ++waiting;
        opened.wait(lock, [this] { return open; });
    }
    void letGo() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
    int arrived() {
        const std::lock_guard lock(mutex);
        return waiting;
    }
    // The work held at the gate is done (said by the work itself).
    void done() {
        const std::lock_guard lock(mutex);
        ++through;
    }
    int finished() {
        const std::lock_guard lock(mutex);
        return through;
    }
};
