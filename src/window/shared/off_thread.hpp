// Work on threads of their own, answered on the window's thread. Whatever
// touches the file system goes here: a network share that hangs holds only
// its own thread, never the window, and never the program's end.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <QMetaObject>
#include <QObject>

namespace irurc {

class OffThread {
public:
    using Clock = std::chrono::steady_clock;

    // How long letting go waits for work under way before it leaves it to
    // end alone; at the program's end, how long all letting go waits in all.
    static constexpr std::chrono::milliseconds Patience{500};

    // The program's end begins (on the receivers' thread, its event loop
    // over): every thread of every OffThread is asked to stop now, and
    // every letting go from now on waits for the same deadline, Patience
    // from now, so that however many owners are let go in turn, work held
    // up by the system holds the end no longer than that. Asked again, the
    // first deadline stays.
    static void programEnds() {
        const std::lock_guard lock(end().mutex);
        if (!end().deadline) end().deadline = Clock::now() + Patience;
        for (OffThread* owner : end().owners) {
            for (Thread& t : owner->threads_) t.thread.request_stop();
        }
    }

    // What letting go has done so far, for those who want to see it
    // (tests): the deadline the program's end shares (none before it
    // began), how many times letting go waited for work under way, and how
    // many threads it left to end alone.
    struct Record {
        std::optional<Clock::time_point> endDeadline;
        int waits = 0;
        int leftAlone = 0;
    };
    static Record record() {
        const std::lock_guard lock(end().mutex);
        return {end().deadline, end().waits, end().leftAlone};
    }

    // Answers go to `receiver`, on its thread.
    explicit OffThread(QObject* receiver) : mailbox_(std::make_shared<Mailbox>(receiver)) {
        const std::lock_guard lock(end().mutex);
        end().owners.push_back(this);
    }
    OffThread(const OffThread&) = delete;
    OffThread& operator=(const OffThread&) = delete;
    ~OffThread() {
        letGo();
        const std::lock_guard lock(end().mutex);
        std::erase(end().owners, this);
    }

    // Runs `work` on a thread of its own; what it gives is handed to the
    // receiver's member `landed`, on the receiver's thread, unless the
    // receiver let go before. The work holds no way to its owner: it gets
    // its token, and its results go through the mailbox, so that whatever
    // it captured is data, and what lands is destroyed where it lands.
    // `work` either returns its one result, or hands any number of them as
    // they come (taking a Hand after its token). It is asked to stop
    // through its token by letting go, or by a stop asked of the source
    // returned (a stop asked of a thread whose work is done does nothing).
    template <class Value>
    using Hand = std::function<void(Value)>;
    template <class Owner, class Result, class Work>
    std::stop_source run(Work work, void (Owner::*landed)(Result)) {
        using Value = std::decay_t<Result>;
        return start([work = std::move(work), landed](std::stop_token stop, Mailbox& mailbox) mutable {
            const Hand<Value> hand = [&mailbox, landed](Value value) {
                auto result = std::make_shared<Value>(std::move(value));
                mailbox.land([landed, result](QObject* receiver) {
                    (static_cast<Owner*>(receiver)->*landed)(std::move(*result));
                });
            };
            if constexpr (std::is_invocable_v<Work&, std::stop_token, const Hand<Value>&>) {
                work(std::move(stop), hand);
            } else {
                hand(work(std::move(stop)));
            }
        });
    }

    // No answer is delivered from now on; every thread is asked to stop,
    // and those that have not stopped within Patience (or by the program's
    // end's deadline, once it began) are left to end alone (each keeps what
    // it needs).
    void letGo() {
        {
            const std::lock_guard lock(mailbox_->mutex);
            mailbox_->receiver = nullptr;
        }
        if (threads_.empty()) return;
        for (Thread& t : threads_) t.thread.request_stop();
        const Clock::time_point deadline = deadlineFrom(Clock::now());
        std::unique_lock lock(mailbox_->mutex);
        // (threads left alone before are not waited for again)
        const auto allEnded = [this] {
            return std::ranges::all_of(threads_, [](const Thread& t) { return t.done->load(); });
        };
        bool ended = allEnded();
        if (!ended && Clock::now() < deadline) {
            counted(&End::waits);
            ended = mailbox_->ended.wait_until(lock, deadline, allEnded);
        }
        lock.unlock();
        for (Thread& t : threads_) {
            if (ended || t.done->load()) {
                t.thread.join();
            } else {
                counted(&End::leftAlone);
                t.thread.detach();
            }
        }
        threads_.clear();
    }

private:
    struct Mailbox;
    // The thread of `work`, which answers through the mailbox.
    using Started = std::function<void(std::stop_token, Mailbox&)>;
    std::stop_source start(Started work) {
        // threads whose work is done are joined (at once) as new ones start
        std::erase_if(threads_, [](Thread& t) {
            if (!t.done->load()) return false;
            t.thread.join();
            return true;
        });
        const std::shared_ptr<Mailbox> mailbox = mailbox_;
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread([mailbox, done, work = std::move(work)](std::stop_token stop) {
            work(std::move(stop), *mailbox);
            const std::lock_guard lock(mailbox->mutex);
            done->store(true);
            mailbox->ended.notify_all();
        });
        std::stop_source stop = thread.get_stop_source();
        threads_.push_back({std::move(thread), std::move(done)});
        return stop;
    }

    struct Mailbox {
        explicit Mailbox(QObject* to) : receiver(to) {}
        // Held while an answer is posted, so that the receiver cannot let
        // go in between; the answer is handed the receiver.
        void land(std::function<void(QObject*)> answer) {
            const std::lock_guard lock(mutex);
            if (!receiver) return;
            QObject* to = receiver;
            QMetaObject::invokeMethod(to, [to, answer = std::move(answer)] { answer(to); }, Qt::QueuedConnection);
        }
        std::mutex mutex;
        QObject* receiver;
        std::condition_variable ended;  // a thread's work is done
    };

    struct Thread {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // The program's end, shared by every OffThread.
    struct End {
        std::mutex mutex;
        std::vector<OffThread*> owners;  // every OffThread there is
        std::optional<Clock::time_point> deadline;
        int waits = 0;
        int leftAlone = 0;
    };
    static End& end() {
        static End shared;
        return shared;
    }
    static Clock::time_point deadlineFrom(Clock::time_point now) {
        const std::lock_guard lock(end().mutex);
        return end().deadline.value_or(now + Patience);
    }
    static void counted(int End::*what) {
        const std::lock_guard lock(end().mutex);
        ++(end().*what);
    }

    std::shared_ptr<Mailbox> mailbox_;
    std::vector<Thread> threads_;
};

}  // namespace irurc
