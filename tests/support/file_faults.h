#pragma once

// File calls that count themselves and can make one of them fail, make every call from one on
// fail, or stop the writing at one of them as if the program had been killed there: from that
// call on nothing more reaches the disk, which is left as it was at that moment.

#include <cerrno>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/files.h"

namespace kisapomo::test {

class FileFaults : public FileCalls {
  public:
    enum class Mode {
        Count,     // every call goes through
        Kill,      // the program stops before call `at`
        Fail,      // call `at` fails with `error`
        FailFrom,  // call `at` and every later one fail with `error`
        CutWrite,  // call `at`, a write, writes half its bytes, then the program stops
    };

    explicit FileFaults(Mode mode = Mode::Count, int at = -1, int error = EIO)
        : mode_(mode), at_(at), error_(error) {}
    // The program stops right after the `occurrence`-th (from 0) call named `name`.
    FileFaults(std::string name, int occurrence)
        : mode_(Mode::Count),
          at_(-1),
          error_(EIO),
          stopName_(std::move(name)),
          stopOccurrence_(occurrence) {}
    ~FileFaults() override {
        // The system closes what a killed program left open.
        for (const int fd : open_)
            FileCalls::close(fd);
    }
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    // The calls made, by name ("open", "write", ...), whether they went through or not.
    const std::vector<std::string>& calls() const { return calls_; }
    bool stopped() const { return stopped_; }

    int open(const char* path, int flags, mode_t mode) override {
        if (refuse("open")) return -1;
        const int fd = FileCalls::open(path, flags, mode);
        if (fd >= 0) open_.insert(fd);
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        const int n = static_cast<int>(calls_.size());
        if (mode_ == Mode::CutWrite && n == at_ && !stopped_) {
            calls_.push_back("write");
            (void)FileCalls::write(fd, data, size / 2);
            stopped_ = true;
            errno = EIO;
            return -1;
        }
        if (refuse("write")) return -1;
        return FileCalls::write(fd, data, size);
    }
    // A stop here is the program's, not the machine's: what a flush makes durable is already
    // visible to the next reader, so the flush itself is left out to keep the tests quick.
    int fsync(int) override { return refuse("fsync") ? -1 : 0; }
    int close(int fd) override {
        if (refuse("close")) return -1;
        open_.erase(fd);
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        if (refuse("rename")) return -1;
        return FileCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        if (refuse("unlink")) return -1;
        return FileCalls::unlink(path);
    }

  private:
    // True when the call must not reach the disk; errno is then set.
    bool refuse(const char* name) {
        const int n = static_cast<int>(calls_.size());
        calls_.push_back(name);
        if (mode_ == Mode::Kill && n == at_) stopped_ = true;
        if (stopAfterThis_) stopped_ = true;
        if (!stopped_ && name == stopName_ && stopOccurrence_-- == 0) stopAfterThis_ = true;
        if (stopped_) {
            errno = EIO;  // whatever the stopped program would still do, nothing happens
            return true;
        }
        if ((mode_ == Mode::Fail && n == at_) || (mode_ == Mode::FailFrom && n >= at_)) {
            errno = error_;
            return true;
        }
        return false;
    }

    Mode mode_;
    int at_;
    int error_;
    std::string stopName_;
    int stopOccurrence_ = -1;
    bool stopAfterThis_ = false;
    bool stopped_ = false;
    std::vector<std::string> calls_;
    std::set<int> open_;
};

}  // namespace kisapomo::test
