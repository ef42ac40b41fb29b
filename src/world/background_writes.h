#pragma once

// The game's own writes into the save folder that the player does not wait for: the weekly
// history, the season's archive and the yearly autosave. Each is a job that only touches
// files: whatever it writes was taken from the world before it was queued. The jobs run one
// at a time in the order queued, on a thread of their own (Mode::Background) or at once on the
// caller's (Mode::Inline: the headless player and the tests). A job that fails leaves its
// refusal among the notices.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "world/outcome.h"

namespace kisapomo {

class BackgroundWrites {
  public:
    enum class Mode { Inline, Background };
    using Job = std::function<Outcome()>;

    explicit BackgroundWrites(Mode mode = Mode::Inline);
    // Finishes every queued job first: nothing queued is dropped.
    ~BackgroundWrites();
    BackgroundWrites(const BackgroundWrites&) = delete;
    BackgroundWrites& operator=(const BackgroundWrites&) = delete;

    // Switches the mode; the jobs queued so far are finished first.
    void setMode(Mode mode);
    Mode mode() const;

    // Queues a job after those already queued; inline, runs it before returning.
    void queue(Job job);

    // Returns once every job queued so far has finished. Anything that reads or writes the
    // save folder itself waits first. A job that threw has its exception thrown here.
    void wait();

    // Whether jobs are queued or running.
    bool busy() const;

    // The refusals of the jobs finished so far, in the order the jobs were queued. Taking
    // them empties the list.
    std::vector<Refusal> takeNotices();

    // Called after a job whose refusal has joined the notices; in the background mode on the
    // writer's thread, so it should only pass word on (a queued call to the window). Once
    // setOnNotice returns, the callback it replaced is no longer running.
    void setOnNotice(std::function<void()> onNotice);

  private:
    void run();
    void finished(Outcome outcome);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_;
    std::deque<Job> jobs_;
    bool running_ = false;  // the thread has taken a job and not yet finished it
    bool stopping_ = false;
    std::vector<Refusal> notices_;
    std::exception_ptr thrown_;

    std::mutex callbackMutex_;
    std::function<void()> onNotice_;

    std::thread thread_;  // started with the first job queued in the background
};

}  // namespace kisapomo
