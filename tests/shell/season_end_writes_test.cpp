// The season's archive and the yearly autosave written by the background writer, the program
// killed at each of the writer's file calls: every file, and each pair of the save, is left
// exactly as it was or exactly as the write meant it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "shell/week_flow.h"
#include "stats/records.h"
#include "support/file_faults.h"
#include "support/new_game.h"
#include "support/temp_folder.h"
#include "world/background_writes.h"
#include "world/data_files.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

const fs::path kData = KISAPOMO_DATA_DIR;
constexpr int kSlot = 4;
constexpr int kKilled = 7;  // the exit status of a child stopped at its call

// The system's calls, until call number `at` (from 0), where the program ends on the spot,
// whichever thread makes it.
class KillAt : public FileCalls {
  public:
    explicit KillAt(int at) : at_(at) {}
    int open(const char* path, int flags, mode_t mode) override {
        count();
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        count();
        return FileCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        count();
        return FileCalls::fsync(fd);
    }
    int close(int fd) override {
        count();
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        count();
        return FileCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        count();
        return FileCalls::unlink(path);
    }

  private:
    void count() {
        if (calls_++ == at_) ::_exit(kKilled);
    }
    int at_;
    std::atomic<int> calls_ = 0;
};

// Runs `job` through a writer on its own thread in a child process killed at file call `at`;
// returns the child's exit status (kKilled, or 0 when the job ran through).
int runKilledAt(int at, const BackgroundWrites::Job& job) {
    const pid_t child = ::fork();
    if (child == 0) {
        KillAt kill(at);
        UseFileCalls use(kill);
        BackgroundWrites writes(BackgroundWrites::Mode::Background);
        writes.queue(job);
        writes.wait();
        ::_exit(writes.takeNotices().empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The number of file calls the job makes after `setup` when nothing stops it, run inline.
int callsOf(const std::function<void()>& setup, const BackgroundWrites::Job& job) {
    setup();
    test::FileFaults count;
    UseFileCalls use(count);
    BackgroundWrites writes;
    writes.queue(job);
    EXPECT_TRUE(writes.takeNotices().empty());
    return static_cast<int>(count.calls().size());
}

// A game played in the core (two managers, no files) and the worlds it passed through:
// manager 1's headquarters of weeks 30, 40 and 50, and the start of week 53.
struct Moments {
    World base;  // what a save does not hold
    std::vector<World> worlds;
};

const Moments& moments() {
    static const Moments made = [] {
        Moments m;
        readNamePools(m.base.namePools, kData);
        Random rng(5, [] { return 36000.0; });
        World w = test::startGame(kData, {1, 4}, rng);
        w.session.saveSlot = kSlot;
        WeekFlow flow;
        flow.begin(w);
        for (const int week : {30, 40, 50, 53}) {
            while (w.session.week != week || (week < 53 && (flow.step() != WeekStep::Headquarters ||
                                                            w.session.currentManager != 1)))
                flow.close(w, rng);
            m.worlds.push_back(w);
        }
        return m;
    }();
    return made;
}

class SeasonEndWrites : public testing::Test {
  protected:
    std::string read(const fs::path& file) const {
        std::string text;
        return readWholeFile(file, text) ? text : "(puuttuu)";
    }

    const test::TempFolder temp_{"season-end"};
    const fs::path& root_ = temp_.dir();
};

TEST_F(SeasonEndWrites, AnArchiveKilledAtAnyCallLeavesEachFileOldOrNew) {
    const World& old = moments().worlds[0];
    const World& now = moments().worlds[3];
    ASSERT_EQ(now.session.week, 53);
    ASSERT_EQ(old.session.year, now.session.year);
    const PreparedArchive before = prepareArchive(old);
    const PreparedArchive after = prepareArchive(now);
    ASSERT_NE(before.drivers, after.drivers);
    ASSERT_NE(before.teams, after.teams);
    const fs::path folder = slotFolder(root_, kSlot);
    const std::string year = std::to_string(now.session.year);
    const fs::path drivers = folder / ("stat" + year + ".444");
    const fs::path teams = folder / ("stad" + year + ".444");
    auto job = [&] { return writeArchive(after, root_); };

    auto start = [&] {
        fs::remove_all(root_);
        ASSERT_FALSE(writeArchive(before, root_));
    };
    const int calls = callsOf(start, job);
    // Two files, each written, flushed, renamed and its folder flushed.
    ASSERT_GE(calls, 10);
    for (int at = 0; at <= calls; ++at) {
        SCOPED_TRACE("killed at call " + std::to_string(at));
        start();
        ASSERT_EQ(read(drivers), before.drivers);
        EXPECT_EQ(runKilledAt(at, job), at < calls ? kKilled : 0);
        const std::string d = read(drivers);
        const std::string t = read(teams);
        EXPECT_TRUE(d == before.drivers || d == after.drivers) << d;
        EXPECT_TRUE(t == before.teams || t == after.teams) << t;
        // The teams' file follows the drivers'.
        if (t == after.teams) {
            EXPECT_EQ(d, after.drivers);
        }
        if (at == calls) {
            EXPECT_EQ(d, after.drivers);
            EXPECT_EQ(t, after.teams);
        }
    }
}

// Which of the moments the slot (or its backup) loads as; -1 for none, -2 for another game.
int loadsAs(const fs::path& root, bool backup) {
    World loaded;
    if (loadGame(root, kSlot, backup, moments().base, loaded)) return -1;
    const std::pair<std::string, std::string> files{writeInfoFile(loaded),
                                                    writeSaveDataFile(loaded)};
    for (std::size_t i = 0; i < moments().worlds.size(); ++i) {
        World w = moments().worlds[i];
        if (std::pair{writeInfoFile(w), writeSaveDataFile(w)} == files) return static_cast<int>(i);
    }
    return -2;
}

TEST_F(SeasonEndWrites, AnAutosaveKilledAtAnyCallLeavesTheSlotAndItsBackupOldOrNew) {
    // The slot holds moment 1 with moment 0 as its backup; the autosave writes moment 2.
    auto start = [&] {
        fs::remove_all(root_);
        ASSERT_FALSE(saveGame(moments().worlds[0], root_));
        ASSERT_FALSE(saveGame(moments().worlds[1], root_));
    };
    const PreparedSave save = prepareSave(moments().worlds[2]);
    ASSERT_FALSE(save.unsavable);
    auto job = [&] { return writePreparedSave(save, root_); };
    const int calls = callsOf(start, job);
    ASSERT_GE(calls, 20);
    for (int at = 0; at <= calls; ++at) {
        SCOPED_TRACE("killed at call " + std::to_string(at));
        start();
        ASSERT_EQ(loadsAs(root_, false), 1);
        ASSERT_EQ(loadsAs(root_, true), 0);
        EXPECT_EQ(runKilledAt(at, job), at < calls ? kKilled : 0);
        const int main = loadsAs(root_, false);
        const int backup = loadsAs(root_, true);
        EXPECT_TRUE(main == 1 || main == 2) << main;
        EXPECT_TRUE(backup == 0 || backup == 1) << backup;
        if (main == 2) {
            EXPECT_EQ(backup, 1) << "the new save left no way back";
        }
        if (at == calls) {
            EXPECT_EQ(main, 2);
        }
    }
}

}  // namespace
}  // namespace kisapomo
