// A reading held up as one on a share that hangs: it is deaf to stops and
// ends only once the test lets it go. For TableSource::setReader.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>

#include "codes/table_reading.hpp"
#include "window/table/table_source.hpp"

class HungReading {
public:
    // A reader that hangs on `file` (on every file when empty) and reads
    // the others as the program does.
    irurc::TableSource::Reader reader(std::filesystem::path file = {}) {
        return [state = state_, file](const std::filesystem::path& read, std::stop_token stop) {
            if (file.empty() || read == file) {
                std::unique_lock lock(state->mutex);
                ++state->entered;
                state->cv.wait(lock, [&] { return state->released; });
            }
            return irurc::ReadTable(read, std::move(stop));
        };
    }

    // How many readings it holds up, or held.
    int entered() const {
        const std::lock_guard lock(state_->mutex);
        return state_->entered;
    }

    // The readings held end (and those after are not held up).
    void release() {
        {
            const std::lock_guard lock(state_->mutex);
            state_->released = true;
        }
        state_->cv.notify_all();
    }

    // What the readers made here share: once the test has forgotten it (and
    // the source has another reader), it expires as the last thread that
    // read with one is over.
    std::weak_ptr<const void> shared() const { return state_; }
    void forget() { state_.reset(); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        int entered = 0;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
