/*
 * Runs jobs in order on one worker thread, or at once on the caller's in inline mode, and collects
 * the refusals they return. queue() starts the thread with the first background job, and run()
 * takes jobs until the destructor has set stopping_ and the queue is empty. mutex_ guards the
 * queue, the flags, the mode, the notices and the kept exception, callbackMutex_ the callback
 * alone. changed_ wakes both the worker and whoever is in wait().
 */
#include "world/background_writes.h"

#include <utility>

namespace kisapomo {

BackgroundWrites::BackgroundWrites(Mode mode) : mode_(mode) {}

BackgroundWrites::~BackgroundWrites() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();  // the thread leaves once the queue is empty
}

void BackgroundWrites::setMode(Mode mode) {
    // If a job threw, wait() throws here and the mode stays as it was.
    wait();
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

BackgroundWrites::Mode BackgroundWrites::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void BackgroundWrites::queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == Mode::Background) {
            jobs_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
            changed_.notify_all();
            return;
        }
    }
    // Runs with mutex_ released, since finished() locks it again. An exception from an inline job
    // goes straight to the caller.
    finished(job());
}

void BackgroundWrites::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
        if (jobs_.empty()) return;  // stopping, and nothing is left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released, so that wait() and busy() never take an empty queue for
        // finished work while the job runs.
        running_ = true;
        lock.unlock();
        Outcome outcome;
        std::exception_ptr thrown;
        try {
            outcome = job();
        } catch (...) {
            thrown = std::current_exception();
        }
        job = nullptr;  // whatever the job held goes before it counts as finished
        lock.lock();
        // Only the first exception is kept until wait() hands it over; the jobs after it still
        // run.
        if (thrown && !thrown_) thrown_ = thrown;
        lock.unlock();
        // Comes before running_ is cleared, so a caller returning from wait() finds the notice
        // already in the list.
        finished(std::move(outcome));
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

void BackgroundWrites::finished(Outcome outcome) {
    if (!outcome) return;
    {
        std::lock_guard lock(mutex_);
        notices_.push_back(std::move(*outcome));
    }
    // The callback runs under this lock, which makes setOnNotice wait for it; a callback that
    // called setOnNotice itself would deadlock.
    std::lock_guard lock(callbackMutex_);
    if (onNotice_) onNotice_();
}

void BackgroundWrites::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !running_; });
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

bool BackgroundWrites::busy() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || running_;
}

std::vector<Refusal> BackgroundWrites::takeNotices() {
    std::lock_guard lock(mutex_);
    return std::exchange(notices_, {});
}

void BackgroundWrites::setOnNotice(std::function<void()> onNotice) {
    std::lock_guard lock(callbackMutex_);
    onNotice_ = std::move(onNotice);
}

}  // namespace kisapomo
