/*
 * Checks the promises callers of BackgroundWrites build on: jobs run one after another in queue
 * order, `wait` and the destructor finish them all, and refusals and exceptions come back to the
 * caller. The jobs are made by a Log, which notes each job's number and thread as it runs, and the
 * tests compare these notes with the order of queueing. Each test declares its Log before the
 * writer, so that the jobs still have it while the writer's destructor finishes them. Short pauses
 * give a wrong order or an early return time to show.
 */
#include "world/background_writes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kisapomo {
namespace {

using Mode = BackgroundWrites::Mode;
using namespace std::chrono_literals;

// What the jobs did, in the order they did it, and on which thread.
struct Log {
    // Guards both lists, which the writer's thread fills while the test may be reading.
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;

    // Job n, which takes `pause` and goes through.
    BackgroundWrites::Job job(int n, std::chrono::milliseconds pause = 0ms) {
        // The job holds a pointer to this Log, which must outlive it. The pause comes before the
        // note, so a job counts as done only at its end.
        return [this, n, pause]() -> Outcome {
            std::this_thread::sleep_for(pause);
            note(n);
            return std::nullopt;
        };
    }
    // Job n, refused with `title` and `text`.
    BackgroundWrites::Job failing(int n, std::string title, std::string text) {
        return [this, n, title, text]() -> Outcome {
            note(n);
            return refuse(title, text);
        };
    }
    void note(int n) {
        // One lock covers both pushes, so the same index in `order` and `threads` means the same
        // job.
        std::lock_guard lock(mutex);
        order.push_back(n);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so it may be called while jobs still run.
    std::vector<int> done() {
        std::lock_guard lock(mutex);
        return order;
    }
};

// The expected order 1, 2, ..., n; upTo(3) is {1, 2, 3}.
std::vector<int> upTo(int n) {
    std::vector<int> all;
    for (int k = 1; k <= n; ++k)
        all.push_back(k);
    return all;
}

TEST(BackgroundWrites, RunsTheJobsInTheOrderQueuedOnOneThreadOfItsOwn) {
    Log log;
    BackgroundWrites writes(Mode::Background);
    // The first job holds the thread until every other job is queued.
    std::promise<void> release;
    // A shared future can be copied along with the lambda that captures it, which a plain future
    // cannot.
    std::shared_future<void> released = release.get_future().share();
    writes.queue([&log, released]() -> Outcome {
        released.wait();
        log.note(1);
        return std::nullopt;
    });
    // Every third job is slower than its neighbours, so jobs run side by side would be noted out
    // of order.
    for (int n = 2; n <= 20; ++n)
        writes.queue(log.job(n, n % 3 == 0 ? 2ms : 0ms));
    // These two checks do not depend on timing: job 1 cannot end, nor any later one start, before
    // the promise is kept.
    EXPECT_TRUE(writes.busy());
    EXPECT_TRUE(log.done().empty());
    release.set_value();
    writes.wait();
    EXPECT_FALSE(writes.busy());
    EXPECT_EQ(log.done(), upTo(20));
    // Read without the lock, which is fine only because `wait` has returned and no job is left.
    for (const std::thread::id id : log.threads) {
        EXPECT_EQ(id, log.threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(BackgroundWrites, WaitReturnsOnlyWhenEveryJobQueuedIsDone) {
    Log log;
    BackgroundWrites writes(Mode::Background);
    // Three rounds show that the writer takes new jobs after a wait. The log grows to 4, 8 and 12
    // entries.
    for (int round = 1; round <= 3; ++round) {
        for (int n = 1; n <= 4; ++n)
            writes.queue(log.job(round * 10 + n, 3ms));
        writes.wait();
        EXPECT_EQ(log.done().size(), static_cast<std::size_t>(round * 4)) << round;
    }
    writes.wait();  // nothing queued: returns at once
}

TEST(BackgroundWrites, AFailedJobsRefusalReachesTheNoticesInOrderAndIsAnnounced) {
    for (const Mode mode : {Mode::Inline, Mode::Background}) {
        SCOPED_TRACE(mode == Mode::Inline ? "inline" : "background");
        Log log;
        BackgroundWrites writes(mode);
        // Atomic because the callback may run on the writer's thread.
        std::atomic<int> announced = 0;
        writes.setOnNotice([&announced] { ++announced; });
        writes.queue(log.failing(1, "Tallennus", "Kauden 2001 tilastoja ei voitu tallentaa."));
        writes.queue(log.job(2));
        writes.queue(log.failing(3, "Info", "Kaavioiden viikkohistoriaa ei voitu tallentaa."));
        writes.wait();
        // Job 2 goes through and announces nothing. Both announcements must have been made by the
        // time `wait` returns.
        EXPECT_EQ(announced, 2);
        const std::vector<Refusal> notices = writes.takeNotices();
        ASSERT_EQ(notices.size(), 2u);
        EXPECT_EQ(notices[0].title, "Tallennus");
        EXPECT_EQ(notices[0].text, "Kauden 2001 tilastoja ei voitu tallentaa.");
        EXPECT_EQ(notices[1].title, "Info");
        EXPECT_TRUE(writes.takeNotices().empty());  // taken once
    }
}

TEST(BackgroundWrites, InlineTheJobRunsBeforeQueueReturnsOnTheCallersThread) {
    Log log;
    // Built without a mode, the writer works inline.
    BackgroundWrites writes;
    EXPECT_EQ(writes.mode(), Mode::Inline);
    writes.queue(log.job(1));
    EXPECT_EQ(log.done(), upTo(1));
    EXPECT_EQ(log.threads.front(), std::this_thread::get_id());
    EXPECT_FALSE(writes.busy());
}

TEST(BackgroundWrites, DestroyedItFinishesEveryQueuedJobFirst) {
    Log log;
    {
        // The inner block ends the writer's life while jobs are still queued; the log outside it
        // lives on to be checked.
        BackgroundWrites writes(Mode::Background);
        for (int n = 1; n <= 10; ++n)
            writes.queue(log.job(n, 2ms));
    }
    EXPECT_EQ(log.done(), upTo(10));
}

TEST(BackgroundWrites, SwitchedInlineItFinishesTheQueuedJobsBeforeTheNext) {
    Log log;
    BackgroundWrites writes(Mode::Background);
    for (int n = 1; n <= 5; ++n)
        writes.queue(log.job(n, 2ms));
    writes.setMode(Mode::Inline);
    writes.queue(log.job(6));
    // No `wait` before this check: the inline job must be done when `queue` returns, and the five
    // background jobs before it.
    EXPECT_EQ(log.done(), upTo(6));
}

TEST(BackgroundWrites, AJobThatThrowsIsThrownByWaitAndTheLaterJobsStillRun) {
    Log log;
    BackgroundWrites writes(Mode::Background);
    // The return type must be spelled out, since a body that only throws would make the lambda
    // return void.
    writes.queue([]() -> Outcome { throw std::runtime_error("levy katosi"); });
    writes.queue(log.job(2));
    EXPECT_THROW(writes.wait(), std::runtime_error);
    // Looked at without another wait, so `wait` must have let job 2 finish before it threw.
    EXPECT_EQ(log.done(), std::vector<int>{2});
    EXPECT_NO_THROW(writes.wait());  // thrown once
}

}  // namespace
}  // namespace kisapomo
