// Two programs on one save slot: the second is told who has the slot and writes nothing. The
// other program is the real headless player, started beside the test.
#include "saves/slot_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <thread>

#include "saves/save_slots.h"
#include "shell/week_flow.h"
#include "support/file_faults.h"
#include "support/new_game.h"
#include "support/temp_folder.h"
#include "world/data_files.h"
#include "world/files.h"

extern char** environ;

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;

class SlotLockTest : public testing::Test {
  protected:
    void SetUp() override { readNamePools(base_.namePools, kData); }

    World newGame(int team) {
        World w = test::startGame(kData, {team}, rng_, 1, 2001);
        w.session.saveSlot = 3;
        return w;
    }

    // Starts the headless player on the test's save folder; its error output goes to a file.
    pid_t start(std::vector<std::string> args) {
        args.insert(args.begin(), {KISAPOMO_AUTOPLAY, "--data-dir", kData.string(), "--save-dir",
                                   root().string()});
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        const std::string err = errors().string();
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, KISAPOMO_AUTOPLAY, &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        return pid;
    }
    // Runs the headless player to its end: its exit status.
    int run(std::vector<std::string> args) {
        const pid_t pid = start(std::move(args));
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string told() const {
        std::string text;
        readWholeFile(errors(), text);
        return text;
    }

    const fs::path& root() const { return folder_.dir(); }
    fs::path errors() const { return folder_.dir() / "errors.txt"; }
    fs::path lockFile() const { return slotFolder(root(), 3) / kSlotLockFile; }

    test::TempFolder folder_{"slot-lock"};
    Random rng_{3, [] { return 36000.0; }};
    World base_;
};

// Another program plays a long game in slot 3. Nothing of this program's goes into the slot
// and nothing is loaded from it; once that program is killed, the slot is free again.
TEST_F(SlotLockTest, AnotherProgramKeepsTheSlotUntilItEndsHoweverItEnds) {
    World w = newGame(2);
    const pid_t other =
        start({"--year", "2001", "--team", "5", "--seasons", "1000", "--save", "3"});
    const std::string holder = "kisapomo-autoplay " + std::to_string(other) + "\n";
    std::string said;
    for (int i = 0; i < 1000 && said != holder; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        readWholeFile(lockFile(), said);
    }
    ASSERT_EQ(said, holder);

    const std::string inUse =
        "Tallennuspaikka 3 on toisen ohjelman käytössä (kisapomo-autoplay, "
        "prosessi " +
        std::to_string(other) + "). Sulje se tai valitse toinen paikka.";
    {
        test::FileFaults calls;
        UseFileCalls counted(calls);
        const Outcome refused = saveGame(w, root());
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->title, "Tallennus");
        EXPECT_EQ(refused->text,
                  "Pelin tallennus paikkaan 3 epäonnistui. " + inUse + " Mitään ei tallennettu.");
        EXPECT_TRUE(calls.calls().empty());
    }
    World running = w;
    const Outcome notLoaded = loadGame(root(), 3, false, base_, running);
    ASSERT_TRUE(notLoaded);
    EXPECT_EQ(notLoaded->text, "Tallennuspaikan 3 tallennusta ei voitu ladata. " + inUse);
    EXPECT_EQ(writeSaveDataFile(running), writeSaveDataFile(w));

    // Killed, it cannot let go itself: the system does.
    ASSERT_EQ(kill(other, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_FALSE(saveGame(w, root()));
    World loaded;
    ASSERT_FALSE(loadGame(root(), 3, false, base_, loaded));
    EXPECT_EQ(writeSaveDataFile(loaded), writeSaveDataFile(w));
}

// A game keeps its slot between its saves, so that no other program's game can take its
// place there meanwhile; a new game lets the slot go.
TEST_F(SlotLockTest, AGameKeepsItsSlotBetweenItsSavesAndLetsGoForANewGame) {
    WeekFlow flow;
    flow.setSaveRoot(root());
    World w = newGame(2);
    flow.begin(w);
    SlotClaim claim;
    ASSERT_FALSE(saveGame(w, root(), &claim));
    flow.markSaved(w);
    EXPECT_EQ(flow.keptSlot(), claim);
    claim.reset();  // the save is done; the game still keeps the slot
    SlotClaim again;
    ASSERT_FALSE(claimSlot(root(), 3, again, false));
    EXPECT_EQ(again, flow.keptSlot());  // one hold, shared within the program
    again.reset();

    std::string info, data;
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "info.444", info));
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "savedata.444", data));
    const std::string inUse =
        "Tallennuspaikka 3 on toisen ohjelman käytössä (kisapomo_core_tests, "
        "prosessi " +
        std::to_string(::getpid()) + "). Sulje se tai valitse toinen paikka.";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string told;
    };
    const Case cases[] = {
        {"a new game into the slot",
         {"--year", "2001", "--team", "5", "--weeks", "2", "--save", "3"},
         inUse + "\n"},
        {"a load of the slot",
         {"--load", "3", "--weeks", "2"},
         "Tallennuspaikan 3 tallennusta ei voitu ladata. " + inUse + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.args), 1);
        EXPECT_EQ(told(), c.told);
        std::string infoNow, dataNow;
        ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "info.444", infoNow));
        ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "savedata.444", dataNow));
        EXPECT_EQ(infoNow, info);
        EXPECT_EQ(dataNow, data);
    }
    // The game's own next save goes in as before.
    ASSERT_FALSE(saveGame(w, root()));

    World next = newGame(4);
    next.session.saveSlot = kUnsavedSlot;
    flow.begin(next);
    EXPECT_FALSE(flow.keptSlot());
    EXPECT_EQ(run({"--load", "3", "--weeks", "1"}), 0) << told();
}

// Something else in the lock file's place (a link, a folder, a pipe) would let every program
// into the slot without a hold: neither a save nor a load goes on, and the player is told what
// to remove. Without it the slot is the game's again.
TEST_F(SlotLockTest, ALockFileThatIsNotAFileKeepsEveryProgramOut) {
    World w = newGame(2);
    ASSERT_FALSE(saveGame(w, root()));
    std::string info;
    ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "info.444", info));
    const fs::path elsewhere = root() / "elsewhere.txt";
    const std::string told =
        "Tallennuspaikkaa 3 ei voi varata tälle ohjelmalle, koska sen kansiossa oleva "
        "\"save3/lukko\" ei ole tavallinen tiedosto. Poista se, niin peli tekee uuden.";
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"a link", [&] { fs::create_symlink(elsewhere, lockFile()); }},
        {"a folder", [&] { fs::create_directory(lockFile()); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lockFile().c_str(), 0644), 0); }},
    };
    World other = newGame(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lockFile());
        c.put();
        SlotClaim claim;
        EXPECT_EQ(claimSlot(root(), 3, claim, true), told);
        EXPECT_FALSE(claim);
        const Outcome refused = saveGame(other, root());
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->text.find(told), std::string::npos) << refused->text;
        World running = w;
        const Outcome notLoaded = loadGame(root(), 3, false, base_, running);
        ASSERT_TRUE(notLoaded);
        EXPECT_NE(notLoaded->text.find(told), std::string::npos) << notLoaded->text;
        std::string now;
        ASSERT_TRUE(readWholeFile(slotFolder(root(), 3) / "info.444", now));
        EXPECT_EQ(now, info);
        EXPECT_FALSE(fs::exists(elsewhere));
    }
    fs::remove_all(lockFile());
    EXPECT_FALSE(saveGame(other, root()));

    // A folder that is a loop of links is the save's to tell, not a lock file to remove.
    fs::remove_all(slotFolder(root(), 3));
    fs::create_directory_symlink("save3", slotFolder(root(), 3));
    SlotClaim claim;
    EXPECT_FALSE(claimSlot(root(), 3, claim, true));
    const Outcome looped = saveGame(other, root());
    ASSERT_TRUE(looped);
    EXPECT_NE(looped->text.find("polun linkit kiertävät kehää"), std::string::npos) << looped->text;
    EXPECT_EQ(looped->text.find("lukko"), std::string::npos) << looped->text;
}

}  // namespace
}  // namespace kisapomo
