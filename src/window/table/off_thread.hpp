// Work on threads of their own, answered on the window's thread. Whatever
// touches the file system goes here: a network share that hangs holds only
// its own thread, never the window, and never the program's end.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include <QMetaObject>
#include <QObject>

namespace irurc {

class OffThread {
public:
    // How long letting go waits for work under way before it leaves it to
    // end alone.
    static constexpr std::chrono::milliseconds Patience{500};

    // Answers go to `receiver`, on its thread.
    explicit OffThread(QObject* receiver) : mailbox_(std::make_shared<Mailbox>(receiver)) {}
    OffThread(const OffThread&) = delete;
    OffThread& operator=(const OffThread&) = delete;
    ~OffThread() { letGo(); }

    // Runs `work` on a thread of its own. It may post answers, each a call
    // made on the receiver's thread unless the receiver let go before.
    using Post = std::function<void(std::function<void()>)>;
    void run(std::function<void(std::stop_token, const Post&)> work) {
        // threads whose work is done are joined (at once) as new ones start
        std::erase_if(threads_, [](Thread& t) {
            if (!t.done->load()) return false;
            t.thread.join();
            return true;
        });
        const std::shared_ptr<Mailbox> mailbox = mailbox_;
        {
            const std::lock_guard lock(mailbox->mutex);
            ++mailbox->running;
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread([mailbox, done, work = std::move(work)](std::stop_token stop) {
            work(stop, [&mailbox](std::function<void()> answer) { mailbox->post(std::move(answer)); });
            const std::lock_guard lock(mailbox->mutex);
            --mailbox->running;
            done->store(true);
            mailbox->ended.notify_all();
        });
        threads_.push_back({std::move(thread), std::move(done)});
    }

    // No answer is delivered from now on; every thread is asked to stop,
    // and those that have not stopped within Patience are left to end
    // alone (each keeps what it needs).
    void letGo() {
        {
            const std::lock_guard lock(mailbox_->mutex);
            mailbox_->receiver = nullptr;
        }
        for (Thread& t : threads_) t.thread.request_stop();
        std::unique_lock lock(mailbox_->mutex);
        const bool ended = mailbox_->ended.wait_for(lock, Patience, [this] { return mailbox_->running == 0; });
        lock.unlock();
        for (Thread& t : threads_) {
            if (ended) {
                t.thread.join();
            } else {
                t.thread.detach();
            }
        }
        threads_.clear();
    }

private:
    struct Mailbox {
        explicit Mailbox(QObject* to) : receiver(to) {}
        // Held while a call is posted, so that the receiver cannot let go
        // in between.
        void post(std::function<void()> answer) {
            const std::lock_guard lock(mutex);
            if (receiver) QMetaObject::invokeMethod(receiver, std::move(answer), Qt::QueuedConnection);
        }
        std::mutex mutex;
        QObject* receiver;
        int running = 0;
        std::condition_variable ended;
    };

    struct Thread {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::shared_ptr<Mailbox> mailbox_;
    std::vector<Thread> threads_;
};

}  // namespace irurc
