// Week 52's "Seuraava viikko" in the window leaves the season's archive to the background
// writer: the button returns with the files still queued, they are on the disk once the writer
// is waited for, and an archive that cannot be written is still told in Finnish.

#include <QCoreApplication>
#include <QPushButton>

#include <cerrno>
#include <fstream>
#include <future>
#include <mutex>
#include <string>

#include "game_fixture.h"
#include "saves/save_slots.h"
#include "stats/records.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// A disk that holds the writer's first file call until it is let go; from then on every call
// goes through, or each open fails with `error`. In place for as long as it lives; going, it
// lets the writer go and waits for it, so that no call reaches calls no longer there.
class HeldDisk : public FileCalls {
  public:
    explicit HeldDisk(WeekFlow& flow, int error = 0) : flow_(flow), error_(error) {}
    ~HeldDisk() override {
        letGo();
        flow_.finishWrites();
    }
    void letGo() {
        std::call_once(once_, [this] { released_.set_value(); });
    }

    int open(const char* path, int flags, mode_t mode) override {
        hold();
        if (error_ != 0) {
            errno = error_;
            return -1;
        }
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        hold();
        return FileCalls::write(fd, data, size);
    }
    int fsync(int fd) override {
        hold();
        return FileCalls::fsync(fd);
    }
    int close(int fd) override {
        hold();
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        hold();
        return FileCalls::rename(from, to);
    }
    int unlink(const char* path) override {
        hold();
        return FileCalls::unlink(path);
    }

  private:
    void hold() { releasedFuture_.wait(); }

    WeekFlow& flow_;
    int error_;
    std::promise<void> released_;
    std::shared_future<void> releasedFuture_ = released_.get_future().share();
    std::once_flag once_;
    UseFileCalls use_{*this};
};

class SeasonEndWritesTest : public GameShellTest {
  protected:
    World& world() { return game_.world; }

    // A one-manager game of 2001 played on in the core to manager 1's headquarters of week
    // 52, shown in the window; what it wrote meanwhile is on the disk.
    void reachWeek52() {
        startOneManagerGame(2);
        while (!(world().session.week == 52 && game_.flow.step() == WeekStep::Headquarters))
            game_.flow.close(world(), game_.rng);
        window_->week().showCurrentStep();
        game_.flow.finishWrites();
        prompt_.clear();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    void nextWeek() { headquarters()->nextWeekButton()->click(); }
    // Week 52's next week, played on to the final standings, which write the season's archive.
    void toFinalStandings() {
        nextWeek();
        while (game_.flow.step() != WeekStep::FinalStandings)
            game_.flow.close(world(), game_.rng);
        window_->week().showCurrentStep();
    }

    fs::path folder() const { return slotFolder(game_.paths.saveRoot, kUnsavedSlot); }
    fs::path drivers() const { return folder() / "stat2001.444"; }
    fs::path teams() const { return folder() / "stad2001.444"; }
    static std::string read(const fs::path& file) {
        std::string text;
        return readWholeFile(file, text) ? text : "(puuttuu)";
    }
};

TEST_F(SeasonEndWritesTest, TheFinalStandingsReturnWithTheArchiveQueuedAndTheFilesFollow) {
    reachWeek52();
    ASSERT_FALSE(fs::exists(drivers()));
    {
        HeldDisk disk(game_.flow);
        toFinalStandings();
        // The standings are on in the window while the disk has taken nothing yet.
        EXPECT_EQ(world().session.week, 53);
        EXPECT_NE(window_->currentPage(), window_->page(HeadquartersPage::kName));
        EXPECT_TRUE(game_.flow.writes().busy());
        EXPECT_FALSE(fs::exists(drivers()));
        EXPECT_FALSE(fs::exists(teams()));
        const std::string driverText = driverArchiveText(world());
        const std::string teamText = teamArchiveText(world());
        disk.letGo();
        game_.flow.finishWrites();
        EXPECT_FALSE(game_.flow.writes().busy());
        EXPECT_EQ(read(drivers()), driverText);
        EXPECT_EQ(read(teams()), teamText);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt_.log().empty()) << prompt_.log().front().text.toStdString();
}

// A failure known only after the button has returned is told as soon as the window is free.
TEST_F(SeasonEndWritesTest, AnArchiveThatFailsLaterIsToldOnceInFinnish) {
    reachWeek52();
    {
        HeldDisk disk(game_.flow, EROFS);
        toFinalStandings();
        EXPECT_TRUE(prompt_.log().empty());
        disk.letGo();
        game_.flow.finishWrites();
        EXPECT_TRUE(prompt_.log().empty());  // told by the window's own thread
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Tallennus");
    EXPECT_EQ(prompt_.log()[0].text,
              "Kauden 2001 tilastoja ei voitu tallentaa. Tiedostoa \"stat2001.444\" ei voitu "
              "kirjoittaa: levy on vain luettavissa.");
    EXPECT_FALSE(fs::exists(drivers()));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt_.log().size(), 1u);  // once
}

TEST_F(SeasonEndWritesTest, ASlotFolderThatIsAFileIsToldWithItsName) {
    reachWeek52();
    fs::remove_all(folder());
    std::ofstream(folder()) << "ei kansio";
    toFinalStandings();
    game_.flow.finishWrites();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "Tallennus");
    EXPECT_TRUE(prompt_.log()[0].text.startsWith(
        "Kauden 2001 tilastoja ei voitu tallentaa. Kansiota \"save9\" ei voitu luoda: "))
        << prompt_.log()[0].text.toStdString();
    EXPECT_EQ(read(folder()), "ei kansio");
}

}  // namespace
}  // namespace kisapomo
