#include "saves/saved_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "contracts/designer.h"
#include "contracts/drivers.h"
#include "contracts/suppliers.h"
#include "saves/save_slots.h"
#include "season/new_game.h"
#include "season/world_update.h"
#include "shell/week_flow.h"
#include "support/file_faults.h"
#include "support/new_game.h"
#include "world/data_files.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;

// World, generator and flow travel together because each further week needs all three in step. The
// generator's initial seed is a placeholder that play() replaces before anything is drawn.
struct Played {
    World world;
    Random rng{0, [] { return 36000.0; }};
    WeekFlow flow;
};

// A game of the real data, played `weeks` weeks through the week's flow.
Played play(std::vector<int> teams, int weeks, int year = 2001, std::uint32_t seed = 5) {
    // Team choices count from 0 while the world's team array counts from 1: {2} gives the manager
    // team[3], Norrvik, and {12} gives team[13], the founded one.
    Played p;
    p.rng = Random(seed, [] { return 36000.0; });
    p.world = test::startGame(kData, std::move(teams), p.rng, 1, year);
    p.flow.begin(p.world);
    for (int i = 0; i < weeks; ++i) {
        // Closes steps until Headquarters comes round again for manager 1, which ends one full
        // week even when two managers take turns. With weeks at 0 the loop is skipped and the game
        // stays where begin() put it.
        do {
            p.flow.close(p.world, p.rng);
        } while (!(p.flow.step() == WeekStep::Headquarters && p.world.session.currentManager == 1));
    }
    return p;
}

// Sends a world through both texts and back without touching the disk. The result starts from a
// blank World, so anything the texts do not carry, and base does not supply, comes back at its
// default.
World reload(const World& w) {
    World base;
    readNamePools(base.namePools, kData);
    World out;
    const auto error = readSavedGame(writeInfoFile(w), "info.444", writeSaveDataFile(w),
                                     "savedata.444", base, out);
    // The streamed message is evaluated only when the check fails, that is when error holds a
    // value, so the dereference is never reached on success.
    EXPECT_FALSE(error) << error->message();
    return out;
}

// Compares texts, not worlds: a field that is not stored cannot make this fail, so a newly added
// field needs a check of its own.
TEST(SavedGame, SaveLoadSaveGivesTheSameFiles) {
    struct Case {
        const char* name;
        std::vector<int> teams;
        int weeks;
        int year;
    };
    // The rows vary what changes the shape of the files: no week played, one or two managers, and
    // eleven teams or a founded thirteenth.
    const Case cases[] = {
        {"NewGame", {2}, 0, 2001},
        {"TestWeek", {0}, 3, 2001},
        {"RaceWeek", {4}, 7, 2001},
        {"TwoManagers", {1, 5}, 12, 2002},
        {"FoundedThirteenth", {12}, 5, 2002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played p = play(c.teams, c.weeks, c.year);
        const std::string info = writeInfoFile(p.world);
        const std::string data = writeSaveDataFile(p.world);
        const World back = reload(p.world);
        EXPECT_EQ(writeInfoFile(back), info);
        EXPECT_EQ(writeSaveDataFile(back), data);
    }
}

TEST(SavedGame, AGameGoesOnAfterLoadingExactlyAsIfItHadNotStopped) {
    // Both games use the same default seed and the same choices, so they are equal up to this
    // point.
    Played straight = play({1, 6}, 6);
    Played resumed = play({1, 6}, 6);
    // Only the world is replaced. The generator is not part of the save and keeps its position,
    // which is what lets both games draw the same numbers afterwards.
    resumed.world = reload(resumed.world);
    // Settings are copied across so that a difference there cannot be mistaken for a fault in the
    // saved game.
    resumed.world.settings = straight.world.settings;
    for (Played* p : {&straight, &resumed}) {
        // The uninterrupted game is begun anew as well; otherwise the two would differ in how the
        // flow was started and not only in the loading.
        p->flow.begin(p->world);
        for (int i = 0; i < 10; ++i) {
            do {
                p->flow.close(p->world, p->rng);
            } while (!(p->flow.step() == WeekStep::Headquarters &&
                       p->world.session.currentManager == 1));
        }
    }
    EXPECT_EQ(writeSaveDataFile(straight.world), writeSaveDataFile(resumed.world));
}

TEST(SavedGame, OneManagerStillKeepsBothManagersValuesAndTheLoneMotivationWeeks) {
    Played p = play({3}, 2);
    World& w = p.world;
    w.manager[2].lastEvent = 17;
    w.manager[2].carDesignWeeks = 3;
    // Index 0 is filler: staff and motivation are used from 1 up, so staff[2] is the 900.
    w.manager[2].staff = {0, 40, 900};
    w.manager[2].equalEquipment = true;
    w.manager[2].autoTestDrivers = true;
    w.manager[2].team = 7;
    w.driver[5].motivation = {0, -3, 4};
    w.driver[5].flag[2] = true;  // never stored: no rule sets it
    const World back = reload(w);
    EXPECT_EQ(back.manager[2].lastEvent, 17);
    EXPECT_EQ(back.manager[2].carDesignWeeks, 3);
    EXPECT_EQ(back.manager[2].staff[2], 900);
    EXPECT_TRUE(back.manager[2].equalEquipment);
    EXPECT_TRUE(back.manager[2].autoTestDrivers);
    EXPECT_EQ(back.manager[2].team, 7);
    EXPECT_EQ(back.driver[5].motivation[1], -3);
    EXPECT_EQ(back.driver[5].motivation[2], 4);
    EXPECT_FALSE(back.driver[5].flag[2]);
}

// Each manager's choice of the week's advice is kept in the file's last record, which saves
// made before the choice existed do not have: their managers see the advice.
// savedata.444 as a save from before the year and week and the agreed lengths were kept
// wrote it: the records after the advice choice cut off.
std::string withoutRecordsAfterAdvice(const std::string& data, const World& w) {
    const int later = 1 + w.session.teamCount + kDriverRows + w.session.managerCount;
    std::size_t end = data.size();
    for (int k = 0; k < later; ++k)
        end = data.rfind("\r\n", end - 3) + 2;
    return data.substr(0, end);
}

TEST(SavedGame, EachManagersAdviceChoiceComesBackAndAnOlderSaveShowsTheAdvice) {
    Played p = play({1, 6}, 2);
    World& w = p.world;
    for (const auto& [first, second] : {std::pair{false, true}, std::pair{true, false}}) {
        w.manager[1].adviceOn = first;
        w.manager[2].adviceOn = second;
        const World back = reload(w);
        EXPECT_EQ(back.manager[1].adviceOn, first);
        EXPECT_EQ(back.manager[2].adviceOn, second);
    }

    w.manager[1].adviceOn = w.manager[2].adviceOn = false;
    std::string data = withoutRecordsAfterAdvice(writeSaveDataFile(w), w);
    // Without its last record the file is what the game wrote before.
    const std::size_t lastRecord = data.rfind("\r\n", data.size() - 3);
    ASSERT_NE(lastRecord, std::string::npos);
    EXPECT_EQ(data.substr(lastRecord + 2), "0,0\r\n");
    const std::string older = data.substr(0, lastRecord + 2);
    World base;
    readNamePools(base.namePools, kData);
    World back;
    const auto error =
        readSavedGame(writeInfoFile(w), "info.444", older, "savedata.444", base, back);
    ASSERT_FALSE(error) << error->message();
    EXPECT_TRUE(back.manager[1].adviceOn);
    EXPECT_TRUE(back.manager[2].adviceOn);
    // Saved again, it gains the records and reads back the same.
    EXPECT_EQ(writeSaveDataFile(back).substr(0, older.size()), older);
    EXPECT_EQ(writeSaveDataFile(reload(back)), writeSaveDataFile(back));
}

TEST(SavedGame, TheThirteenthTeamComesBackWithoutItsGadgets) {
    Played p = play({12}, 1, 2002);
    World& w = p.world;
    ASSERT_EQ(w.session.teamCount, 13);
    // The same gadget is set on teams 13 and 12, so the checks below show that the loss concerns
    // the thirteenth team alone and not gadgets in general.
    w.team[13].gadget[3] = true;
    w.team[12].gadget[3] = true;
    w.team[13].money = 1234.5;
    // The list fills indexes 0 to 3, so the -1 looked for after loading is at [2][3].
    w.team[13].partMaterial[2] = {0, 1, 2, -1};
    const World back = reload(w);
    EXPECT_EQ(back.team[13].name, "Uusi1");
    EXPECT_EQ(back.team[13].money, 1234.5);
    EXPECT_FALSE(back.team[13].gadget[3]);
    EXPECT_TRUE(back.team[12].gadget[3]);
    // The factory materials land on the manager's own team, whatever was loaded before.
    EXPECT_EQ(back.team[13].partMaterial[2][3], -1);
}

// Damaged saves: each refused with a message naming the file, nothing written.
TEST(SavedGame, DamagedFilesAreRefused) {
    const Played p = play({2}, 4);
    const std::string info = writeInfoFile(p.world);
    const std::string data = writeSaveDataFile(p.world);
    struct Case {
        const char* name;
        std::string info, data;
        const char* file;
        const char* part;
    };
    std::string textForNumber = data;
    // Puts quotes round one number, turning it into a text item while the number of items stays
    // the same. If the real data ever stops producing 599999, find() returns npos and replace()
    // throws, so the test breaks loudly instead of passing on undamaged text.
    textForNumber.replace(textForNumber.find("599999"), 6, "\"599999\"");
    std::string thirteen = info;
    // Relies on the last "11" in the info text being the team count. The replacement has the same
    // length, so nothing else in the file shifts.
    thirteen.replace(thirteen.rfind("11"), 2, "14");
    // The three cuts of savedata end the text at different depths, so that running out of items is
    // noticed wherever it happens. In the last row both texts are empty and info.444 is the file
    // named: its fault is reported first.
    const Case cases[] = {
        {"ShortEarly", info, data.substr(0, 200), "savedata.444", "kohta"},
        {"ShortHalfWay", info, data.substr(0, data.size() / 2), "savedata.444", "kohta"},
        {"ShortAtTheEnd", info, data.substr(0, data.size() - 6), "savedata.444", "kohta"},
        {"TextForNumber", info, textForNumber, "savedata.444", "numero"},
        {"ExtraItems", info, data + "1,2,3\r\n", "savedata.444", "ylimääräisiä"},
        {"TooManyTeams", thirteen, data, "info.444", "tallien määrä 14"},
        {"ShortInfo", info.substr(0, 10), data, "info.444", "kohta"},
        {"Empty", "", "", "info.444", "päättyi kesken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World out;
        out.team[1].name = "Ennallaan";
        // An empty World is enough as the base, since none of these loads may succeed.
        const auto error =
            readSavedGame(c.info, "save2/info.444", c.data, "save2/savedata.444", World{}, out);
        ASSERT_TRUE(error);
        const std::string message = error->message();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.part), std::string::npos) << message;
        EXPECT_EQ(out.team[1].name, "Ennallaan");
    }
}

// The folder is only named and cleared here, not created, so the slot tests also show that
// saveGame makes the folders it needs. A test that wants something in place beforehand has to
// create it itself.
class SaveSlots : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kisapomo-saves-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(SaveSlots, SavesIntoTheSlotsFolderAndDescribesIt) {
    Played p = play({2}, 3);
    EXPECT_EQ(describeSlot(root_, 4), std::vector<std::string>{"TYHJÄ"});
    EXPECT_FALSE(slotInUse(root_, 4));
    p.world.session.saveSlot = 4;
    ASSERT_FALSE(saveGame(p.world, root_));
    EXPECT_TRUE(fs::exists(root_ / "save4" / "info.444"));
    EXPECT_TRUE(slotInUse(root_, 4));
    // The order of these lines matters elsewhere: other tests pick the year as line [3] and the
    // week as line [4]. Three weeks played from the start put the game in week 4.
    const std::vector<std::string> expected = {
        "Pelaajia: 1", "Manageri: Manageri1",          "Talli: Norrvik", "Kausi: 2001",
        "Viikko: 4",   "Edellisen kauden sijoitus: 3", "Talleja: 11"};
    EXPECT_EQ(describeSlot(root_, 4), expected);

    // A game never saved writes into folder 9, slot 10 into folder 0.
    p.world.session.saveSlot = 99;
    ASSERT_FALSE(saveGame(p.world, root_));
    EXPECT_TRUE(fs::exists(root_ / "save9" / "savedata.444"));
    p.world.session.saveSlot = 10;
    ASSERT_FALSE(saveGame(p.world, root_));
    EXPECT_TRUE(slotInUse(root_, 10));
    EXPECT_TRUE(fs::exists(root_ / "save0" / "info.444"));
}

TEST_F(SaveSlots, LoadingReplacesTheGameOnlyWhenTheSaveIsWhole) {
    Played p = play({2}, 3);
    p.world.session.saveSlot = 2;
    p.world.settings.commentators = 3;
    ASSERT_FALSE(saveGame(p.world, root_));

    World running;
    running.team[1].name = "Käynnissä";
    World base;
    readNamePools(base.namePools, kData);
    // The running world starts out blank apart from the marker, so the team name, the settings and
    // the name pools checked below must all come from this load.
    ASSERT_FALSE(loadGame(root_, 2, false, base, running));
    EXPECT_EQ(running.team[3].name, "Norrvik");
    EXPECT_EQ(running.session.saveSlot, 2);
    EXPECT_EQ(running.settings.newsProvider, "Kisaruutu");  // settings applied
    // The name pools are taken from base, which is why it was filled from the data files first.
    EXPECT_EQ(running.namePools.sponsorNameCount, 50);

    // Adds one item too many to an otherwise whole save. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the load reads it.
    std::ofstream(root_ / "save2" / "savedata.444", std::ios::app) << "\"roskaa\"\r\n";
    World untouched;
    untouched.team[1].name = "Käynnissä";
    const Outcome refused = loadGame(root_, 2, false, base, untouched);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("Tallennuspaikan 2"), std::string::npos) << refused->text;
    EXPECT_NE(refused->text.find("save2/savedata.444"), std::string::npos) << refused->text;
    EXPECT_EQ(untouched.team[1].name, "Käynnissä");
    // Expecting "equals nullopt" to be false means that the load must be refused; a slot without a
    // save is an error and not a blank game.
    EXPECT_FALSE(loadGame(root_, 7, false, base, untouched) == std::nullopt);  // empty slot
}

TEST_F(SaveSlots, TheNextSaveKeepsTheLastOneAsABackup) {
    Played p = play({2}, 3);
    p.world.session.saveSlot = 5;
    ASSERT_FALSE(saveGame(p.world, root_));
    EXPECT_FALSE(backupExists(root_, 5));
    // Taken before the money changes, so it is the text the second save has to move into the
    // backup.
    const std::string first = writeSaveDataFile(p.world);
    p.world.team[3].money = 1;
    ASSERT_FALSE(saveGame(p.world, root_));
    ASSERT_TRUE(backupExists(root_, 5));
    std::string backup;
    ASSERT_TRUE(readWholeFile(root_ / "save5" / "savedata.444.bak", backup));
    EXPECT_EQ(backup, first);
    // A damaged save can be given up for the backup.
    std::ofstream(root_ / "save5" / "savedata.444", std::ios::trunc) << "1,2";
    World base, loaded;
    // The third argument chooses between the pair itself and its backup: the same slot is refused
    // with false and loads with true.
    EXPECT_TRUE(loadGame(root_, 5, false, base, loaded));
    ASSERT_FALSE(loadGame(root_, 5, true, base, loaded));
    EXPECT_EQ(writeSaveDataFile(loaded).size(), first.size());
    // Saving over the damaged pair keeps the good backup.
    ASSERT_FALSE(saveGame(p.world, root_));
    // The save just before found "1,2" in place of a whole file. Had it rotated that pair as
    // usual, the good backup would be gone.
    ASSERT_TRUE(readWholeFile(root_ / "save5" / "savedata.444.bak", backup));
    EXPECT_EQ(backup, first);
}

// However the save on the disk was damaged after it was written (cut short, one byte changed
// in place, a file gone), the next save does not take it for the backup: the good one stays.
TEST_F(SaveSlots, APairDamagedOnDiskIsNeverKeptAsTheBackup) {
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    const Damage damages[] = {
        {"cut short",
         [](const fs::path& folder) {
             std::ofstream(folder / "savedata.444", std::ios::trunc) << "1,2";
         }},
        {"one byte changed",
         [](const fs::path& folder) {
             // Opening for both reading and writing keeps the contents, where a plain output
             // stream would empty the file. One byte is overwritten and the length stays the same,
             // so a check of the size alone would not notice the damage.
             std::fstream file(folder / "savedata.444", std::ios::in | std::ios::out);
             file.seekp(40);
             file.put('#');
         }},
        {"info gone", [](const fs::path& folder) { fs::remove(folder / "info.444"); }},
    };
    Played p = play({2}, 3);
    int slot = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Every kind of damage gets a slot of its own, 1 to 3, so no backup is left over from the
        // case before.
        p.world.session.saveSlot = ++slot;
        // The money tells the three saves apart: 1 is the good one that becomes the backup, 2 is
        // the one damaged on disk, 3 is the last. After the third save the backup must still be
        // the 1; a 2 or a broken text would mean that the damaged pair was rotated.
        p.world.team[3].money = 1;
        ASSERT_FALSE(saveGame(p.world, root_));
        const std::string good = writeSaveDataFile(p.world);
        p.world.team[3].money = 2;
        ASSERT_FALSE(saveGame(p.world, root_));  // the first save becomes the backup
        // The damage is done straight to the files, behind the back of the saving code, which has
        // to find it from what is on the disk.
        damage.apply(slotFolder(root_, slot));
        p.world.team[3].money = 3;
        ASSERT_FALSE(saveGame(p.world, root_));
        std::string backup;
        ASSERT_TRUE(readWholeFile(slotFolder(root_, slot) / "savedata.444.bak", backup));
        EXPECT_EQ(backup, good);
        World base, loaded;
        // Giving up the damaged pair must not stop the new save: the slot loads normally and holds
        // the third game.
        ASSERT_FALSE(loadGame(root_, slot, false, base, loaded));
        EXPECT_EQ(writeSaveDataFile(loaded), writeSaveDataFile(p.world));
    }
}

TEST_F(SaveSlots, AFailedSaveLeavesTheOldSaveLoadable) {
    Played p = play({2}, 3);
    p.world.session.saveSlot = 6;
    ASSERT_FALSE(saveGame(p.world, root_));
    const std::string before = writeSaveDataFile(p.world);
    // The second file cannot be written once the first one's temporary file is on the disk.
    fs::create_directories(root_ / "save6" / "info.444.tmp");
    p.world.team[3].money = 42;
    const Outcome refused = saveGame(p.world, root_);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Tallennus");
    EXPECT_NE(refused->text.find("info.444"), std::string::npos) << refused->text;
    // The temporary savedata was already written when info failed. It has to be cleared away, so
    // that a half-made save is not left beside the old one.
    EXPECT_FALSE(fs::exists(root_ / "save6" / "savedata.444.tmp"));
    World base, loaded;
    ASSERT_FALSE(loadGame(root_, 6, false, base, loaded));
    // The old text is expected, without the 42: neither file of the pair may have been replaced.
    EXPECT_EQ(writeSaveDataFile(loaded), before);
}

}  // namespace
}  // namespace kisapomo

namespace kisapomo {
namespace {

// The new year saves the game, but not in the start year of a new game nor with no save root;
// a game never saved still goes somewhere.
TEST_F(SaveSlots, TheNewYearSavesAfterTheStartYearOnly) {
    Played p = play({2}, 1);
    p.world.session.saveSlot = 3;
    EXPECT_FALSE(newYearSaveDue(p.world, root_));  // still the start year
    // Moving the year past the start year is all it takes to make the save due; an empty root
    // still blocks it, as there is nowhere to write.
    p.world.session.year = 2002;
    EXPECT_FALSE(newYearSaveDue(p.world, fs::path()));
    ASSERT_TRUE(newYearSaveDue(p.world, root_));
    ASSERT_FALSE(saveGame(p.world, root_));
    EXPECT_EQ(describeSlot(root_, 3)[3], "Kausi: 2002");
    p.world.session.saveSlot = 99;  // never saved
    ASSERT_FALSE(saveGame(p.world, root_));
    // A game never saved goes into the same folder as slot 9, so slot 9 now reads as used.
    EXPECT_TRUE(slotInUse(root_, 9));
}

// A pair whose files are not of one save, made by hand: refused with the file named, shown as
// such, and its backup offered and loaded.
TEST_F(SaveSlots, ATornPairIsRefusedAndItsBackupLoads) {
    Played p = play({2}, 3);
    p.world.session.saveSlot = 2;
    ASSERT_FALSE(saveGame(p.world, root_));
    const std::string oldInfo = writeInfoFile(p.world);
    const std::string oldData = writeSaveDataFile(p.world);
    p.world.session.week += 1;
    p.world.team[3].money += 1000;
    const fs::path folder = root_ / "save2";
    struct Case {
        const char* name;
        std::function<void()> tear;
        const char* named;
        const char* why;
        bool mixed;  // the files left are of two saves
    };
    const Case cases[] = {
        {"NewSaveDataOldInfo", [&] { std::ofstream(folder / "info.444") << oldInfo; },
         "\"save2/info.444\"", "ei ole samasta tallennuksesta", true},
        {"OldSaveDataNewInfo", [&] { std::ofstream(folder / "savedata.444") << oldData; },
         "\"save2/savedata.444\"", "ei ole samasta tallennuksesta", true},
        {"InfoMissing", [&] { fs::remove(folder / "info.444"); }, "\"save2/info.444\"", "puuttuu",
         false},
        {"MarkDamaged", [&] { std::ofstream(folder / "pari.444") << "\"roskaa\"\r\n"; },
         "\"save2/pari.444\"", "vioittunut", false},
    };
    World base;
    readNamePools(base.namePools, kData);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(saveGame(p.world, root_));  // the new game; the old one is the backup
        c.tear();
        World running;
        running.team[1].name = "Käynnissä";
        const Outcome refused = loadGame(root_, 2, false, base, running);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->text.find("jäänyt kesken"), std::string::npos) << refused->text;
        EXPECT_NE(refused->text.find(c.named), std::string::npos) << refused->text;
        EXPECT_NE(refused->text.find(c.why), std::string::npos) << refused->text;
        // What it advises never loads two saves as one: the whole save goes into an empty slot.
        EXPECT_NE(refused->text.find("kopioi kaikki sen tiedostot samasta tallennuksesta tyhjään "
                                     "tallennuspaikkaan"),
                  std::string::npos)
            << refused->text;
        EXPECT_EQ(refused->text.find("poista"), std::string::npos) << refused->text;
        EXPECT_EQ(running.team[1].name, "Käynnissä");
        EXPECT_TRUE(slotInUse(root_, 2));
        EXPECT_EQ(describeSlot(root_, 2),
                  (std::vector<std::string>{"Tallennus on jäänyt kesken tai vioittunut.",
                                            "Varmuuskopio on tallessa."}));
        ASSERT_TRUE(backupExists(root_, 2));
        ASSERT_FALSE(loadGame(root_, 2, true, base, running));
        EXPECT_EQ(writeInfoFile(running), oldInfo);
        EXPECT_EQ(writeSaveDataFile(running), oldData);
        if (!c.mixed) continue;
        // Nor does deleting the mark by hand: the two files are still told apart.
        fs::remove(folder / "pari.444");
        const Outcome unmarked = loadGame(root_, 2, false, base, running);
        ASSERT_TRUE(unmarked);
        EXPECT_NE(unmarked->text.find("eivät ole samasta tallennuksesta: info.444:n mukaan on "
                                      "viikko "),
                  std::string::npos)
            << unmarked->text;
        EXPECT_EQ(writeSaveDataFile(running), oldData);
    }
}

// Without the pair mark (a save from before the marks, or a mark deleted by hand), an info.444
// and a savedata.444 of different saves are still told apart, by what both files tell: the
// week, the year, the current team and its names, and the numbers of teams and managers. The
// running game stays as it was.
TEST_F(SaveSlots, AnInfoFileOfAnotherSaveIsRefusedWithoutThePairMark) {
    const Played week11 = play({2}, 10);
    const Played week31 = play({2}, 30);
    const Played otherTeam = play({4}, 10);
    const Played founded = play({11}, 10);  // founds a twelfth team
    const Played twoManagers = play({2, 6}, 10);
    const Played from2002 = play({2}, 10, 2002);
    ASSERT_EQ(week11.world.session.week, 11);
    ASSERT_EQ(week31.world.session.week, 31);
    auto info = [](const Played& p) { return writeInfoFile(p.world); };
    auto data = [](const Played& p) { return writeSaveDataFile(p.world); };
    // What the data shows of its year and week is read only from a save that does not keep
    // them itself.
    auto older = [](const World& w) { return withoutRecordsAfterAdvice(writeSaveDataFile(w), w); };
    auto edited = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    World recordIn2002 = week11.world;  // the same week a year on, with a lap record of 2002
    recordIn2002.session.year = 2002;
    recordIn2002.track[4].recordYear = "2002";
    // The last week of 2003, the season's last race still to come.
    Played lastWeekOf2003 = play({2}, 30);
    lastWeekOf2003.world.session.year = 2003;
    lastWeekOf2003.world.session.week = 52;
    lastWeekOf2003.world.session.nextRace = 17;

    struct Case {
        const char* name;
        std::string info, data;
        const char* says;
    };
    const Case cases[] = {
        {"InfoOfALaterWeek", info(week31), older(week11.world),
         "info.444:n mukaan on viikko 31, mutta savedata.444:n mukaan seuraava kilpailu ajetaan "
         "jo viikolla "},
        {"InfoOfTheSeasonsLastWeek", edited(info(week31), "2001,31", "2001,52"),
         older(week31.world),
         "info.444:n mukaan on viikko 52, mutta savedata.444:n mukaan kauden kilpailu "},
        {"InfoOfAnEarlierWeek", info(week11), older(week31.world),
         "info.444:n mukaan on viikko 11, mutta savedata.444:n mukaan viikon "},
        {"AnotherTeam", info(otherTeam), data(week11),
         "info.444:n mukaan vuorossa on talli 5 \"Brightwell\", mutta savedata.444:n mukaan talli "
         "3 "
         "\"Norrvik\""},
        {"AnotherManager", edited(info(week11), "Manageri1", "Matti"), data(week11),
         "info.444:n mukaan manageri on \"Matti\", mutta savedata.444:n mukaan \"Manageri1\""},
        {"AnotherTeamName", edited(info(week11), "Norrvik", "Vaaka"), data(week11),
         "info.444:n mukaan talli on \"Vaaka\", mutta savedata.444:n mukaan \"Norrvik\""},
        {"MoreTeams", info(founded), data(week11),
         "info.444:n mukaan pelissä on 12 tallia, mutta savedata.444 on 11 tallin pelistä"},
        {"FewerTeams", info(week11), data(founded),
         "info.444:n mukaan pelissä on 11 tallia, mutta savedata.444 on 12 tallin pelistä"},
        {"MoreManagers", info(twoManagers), data(week11),
         "info.444:n mukaan pelissä on 2 pelaajaa, mutta savedata.444 on 1 pelaajan pelistä"},
        {"YearBeforeTheStart", edited(info(from2002), "2002,", "2001,"), older(from2002.world),
         "info.444:n mukaan on vuosi 2001, mutta savedata.444:n mukaan peli alkoi vasta vuonna "
         "2002"},
        {"YearBeforeALapRecord", info(week11), older(recordIn2002),
         "info.444:n mukaan on vuosi 2001, mutta savedata.444:n mukaan radan "},
        // Nothing in the data of a season tells a later year or a neighbouring week; the
        // data says its year and week itself.
        {"ALaterYear", edited(info(week11), "2001,11", "2009,11"), data(week11),
         "info.444:n mukaan on vuosi 2009, mutta savedata.444:n mukaan on vuosi 2001"},
        {"TheNextYear", edited(info(lastWeekOf2003), "2003,52", "2004,52"), data(lastWeekOf2003),
         "info.444:n mukaan on vuosi 2004, mutta savedata.444:n mukaan on vuosi 2003"},
        {"TheWeekBefore", edited(info(lastWeekOf2003), "2003,52", "2003,51"), data(lastWeekOf2003),
         "info.444:n mukaan on viikko 51, mutta savedata.444:n mukaan on viikko 52"},
        {"TheWeekAfter", edited(info(week11), "2001,11", "2001,12"), data(week11),
         "info.444:n mukaan on viikko 12, mutta savedata.444:n mukaan on viikko 11"},
    };
    World base;
    readNamePools(base.namePools, kData);
    const fs::path folder = root_ / "save2";
    fs::create_directories(folder);
    auto put = [&](const std::string& infoText, const std::string& dataText) {
        std::ofstream(folder / "info.444", std::ios::binary | std::ios::trunc) << infoText;
        std::ofstream(folder / "savedata.444", std::ios::binary | std::ios::trunc) << dataText;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.info, c.data);
        World running = week31.world;
        const Outcome refused = loadGame(root_, 2, false, base, running);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->title, "Lataa peli");
        EXPECT_NE(refused->text.find("Tallennuspaikan 2 tallennusta ei voitu ladata. Tiedostot "
                                     "\"save2/info.444\" ja \"save2/savedata.444\" eivät ole "
                                     "samasta tallennuksesta: "),
                  std::string::npos)
            << refused->text;
        EXPECT_NE(refused->text.find(c.says), std::string::npos) << refused->text;
        EXPECT_EQ(writeInfoFile(running), info(week31));
        EXPECT_EQ(writeSaveDataFile(running), data(week31));
    }
    // The files of one save still load without the mark, whatever the week or the game; also
    // late in a season whose data file put its last race in week 52: the calendar drawn in
    // week 51 leaves that race unrun.
    Played unrunLastRace = play({2}, 30);
    unrunLastRace.world.session.week = 52;
    unrunLastRace.world.session.nextRace = 17;
    const Played* whole[] = {&week11,   &week31,        &founded,       &twoManagers,
                             &from2002, &unrunLastRace, &lastWeekOf2003};
    for (const Played* p : whole) {
        put(info(*p), data(*p));
        World loaded;
        ASSERT_FALSE(loadGame(root_, 2, false, base, loaded));
        EXPECT_EQ(writeSaveDataFile(loaded), data(*p));
    }
    // A save from before savedata.444 kept the year and week loads with info.444's.
    put(info(week31), older(week31.world));
    World loaded;
    ASSERT_FALSE(loadGame(root_, 2, false, base, loaded));
    EXPECT_EQ(loaded.session.year, 2001);
    EXPECT_EQ(loaded.session.week, 31);
}

// A talk agreed before a save is signed after loading it for the length agreed, not for the
// slider's: new contracts and renewals of drivers, the chief designer and the suppliers.
TEST_F(SaveSlots, AnAgreedLengthIsSignedAsAgreedAfterALoad) {
    Played p = play({2}, 3);
    World& w = p.world;
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    // The fixture: an empty test seat, no chief designer, and a second driver, the designer
    // and the engine whose contracts have run out, each willing to talk.
    w.driver[seatRow(t, 4)] = Driver{};
    Driver& second = w.driver[seatRow(t, 2)];
    second.contractYears = 0;
    second.talksOpen[1] = true;
    team.engineYears = 0;
    team.engineRenewOpen = true;

    struct Case {
        const char* what;
        int agreed;
        std::function<bool()> talk;           // agrees for `agreed` years
        std::function<Outcome(World&)> sign;  // signs with the slider at 1 year
        std::function<int(const World&)> signedYears;
    };
    const Case cases[] = {
        {"driver", 5, [&] { return negotiateWithDriver(w, p.rng, 0, 5).talk.agreed(); },
         [](World& l) {
             if (Outcome no = chooseSlotForHire(l, 4)) return no;
             return hireDriver(l, 0, 1);
         },
         [t](const World& l) { return l.driver[seatRow(t, 4)].contractYears; }},
        {"driver renewal", 3, [&] { return negotiateDriverRenewal(w, p.rng, 2, 3).talk.agreed(); },
         [](World& l) { return renewDriver(l, 2, 1); },
         [t](const World& l) { return l.driver[seatRow(t, 2)].contractYears; }},
        {"engine renewal", 3,
         [&] {
             const auto talk = negotiateSupplierRenewal(w, SupplierKind::Engine, 3, p.rng);
             return talk && talk->agreed();
         },
         [](World& l) { return renewSupplier(l, SupplierKind::Engine, 1); },
         [t](const World& l) { return l.team[t].engineYears; }},
        {"chief designer", 5,
         [&] {
             team.designerName.clear();
             const auto talk = negotiateDesigner(w, 1, 5, p.rng);
             return talk && talk->agreed();
         },
         [](World& l) { return hireDesigner(l, 1, 1); },
         [t](const World& l) { return l.team[t].designerYears; }},
        {"designer renewal", 3,
         [&] {
             team.designerName = "S. Suunnittelija";
             team.designerYears = 0;
             team.designerRenewOpen = true;
             const auto talk = negotiateDesignerRenewal(w, 3, p.rng);
             return talk && talk->agreed();
         },
         [](World& l) { return renewDesigner(l, 1); },
         [t](const World& l) { return l.team[t].designerYears; }},
    };
    World base;
    readNamePools(base.namePools, kData);
    w.session.saveSlot = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.session.offerAmount = 100;  // more than anyone asks
        p.rng.script({0.9});          // accepted
        ASSERT_TRUE(c.talk());
        ASSERT_FALSE(saveGame(w, root_));
        World loaded;
        ASSERT_FALSE(loadGame(root_, 3, false, base, loaded));
        ASSERT_FALSE(c.sign(loaded));
        EXPECT_EQ(c.signedYears(loaded), c.agreed);

        // A save from before the lengths were kept signs for the slider's length.
        const fs::path data = slotFolder(root_, 3) / "savedata.444";
        std::string text;
        ASSERT_TRUE(readWholeFile(data, text));
        std::ofstream(data, std::ios::binary | std::ios::trunc)
            << withoutRecordsAfterAdvice(text, w);
        fs::remove(slotFolder(root_, 3) / "pari.444");
        World older;
        ASSERT_FALSE(loadGame(root_, 3, false, base, older));
        ASSERT_FALSE(c.sign(older));
        EXPECT_EQ(c.signedYears(older), 1);
    }
}

TEST_F(SaveSlots, ASaveStoppedAfterItsFirstRenameIsCompletedByTheNextLoad) {
    Played p = play({2}, 3);
    p.world.session.saveSlot = 4;
    ASSERT_FALSE(saveGame(p.world, root_));
    p.world.session.week += 1;
    p.world.team[3].money += 1000;
    const std::string newData = writeSaveDataFile(p.world);
    {
        // The fault object has to outlive the object that puts it in use, so it is declared first.
        // The inner block ends the fault before the checks and loads below, which need working
        // file calls.
        test::FileFaults kill("rename", 3);  // the backup's three renames, then savedata.444
        UseFileCalls use(kill);
        saveGame(p.world, root_);
        ASSERT_TRUE(kill.stopped());
    }
    const fs::path folder = root_ / "save4";
    // savedata.444 is already the new one here while the new info waits under its temporary name,
    // so the slot holds everything needed to finish the save.
    ASSERT_TRUE(fs::exists(folder / "info.444.tmp"));
    // The description shows the new week before any load has finished the renames, so it too must
    // see the waiting files and not call the slot damaged.
    EXPECT_EQ(describeSlot(root_, 4)[4], "Viikko: " + std::to_string(p.world.session.week));

    World base, loaded;
    readNamePools(base.namePools, kData);
    std::string notice;
    // Loading finishes the interrupted save on the disk as well as in memory: the temporary files
    // must be gone afterwards.
    ASSERT_FALSE(loadGame(root_, 4, false, base, loaded, &notice));
    EXPECT_EQ(writeSaveDataFile(loaded), newData);
    EXPECT_EQ(notice,
              "Tallennuspaikan 4 tallennuksen kirjoittaminen oli keskeytynyt, mutta sen tiedostot "
              "olivat valmiina, joten peli ladattiin sellaisena kuin se tallennettiin. Tallennus "
              "on nyt viimeistelty.");
    EXPECT_FALSE(fs::exists(folder / "info.444.tmp"));
    EXPECT_FALSE(fs::exists(folder / "pari.444.tmp"));
    // The notice still holds the text of the first load, so this also shows that a load with
    // nothing to report clears it.
    ASSERT_FALSE(loadGame(root_, 4, false, base, loaded, &notice));
    EXPECT_EQ(notice, "");
}

TEST_F(SaveSlots, AFolderWhereInfoShouldBeIsReportedAsOne) {
    // A folder can exist and be opened in some ways like a file, yet gives no contents, so it
    // could easily pass for an empty save.
    fs::create_directories(root_ / "save3" / "info.444");
    std::ofstream(root_ / "save3" / "savedata.444") << "1";
    EXPECT_TRUE(slotInUse(root_, 3));
    EXPECT_EQ(describeSlot(root_, 3), std::vector<std::string>{"Tallennusta ei voi lukea."});
    World loaded;
    const Outcome refused = loadGame(root_, 3, false, World{}, loaded);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find(
                  "Tiedostoa \"save3/info.444\" ei voi lukea: tiedoston paikalla on kansio."),
              std::string::npos)
        << refused->text;
    // This is the wording for an empty info text. It would mislead here, since nothing was cut
    // short.
    EXPECT_EQ(refused->text.find("päättyi kesken"), std::string::npos) << refused->text;

    Played p = play({2}, 1);
    p.world.session.saveSlot = 3;
    const Outcome notSaved = saveGame(p.world, root_);
    ASSERT_TRUE(notSaved);
    EXPECT_NE(notSaved->text.find(
                  "Tiedostoa \"info.444\" ei voitu korvata uudella: tiedoston paikalla on kansio."),
              std::string::npos)
        << notSaved->text;
    // There was no loadable save in the slot, so the message must not promise that the previous
    // one is intact. The test after this one expects that sentence, because there a good save
    // exists.
    EXPECT_EQ(notSaved->text.find("Edellinen tallennus on tallessa"), std::string::npos)
        << notSaved->text;
}

// A text the format cannot hold never reaches the slot, a double quote or a line end no more
// than a tab or a byte that is not UTF-8: the save is refused with the item named, and the old
// save stays whole.
TEST_F(SaveSlots, ASaveThatWouldNotLoadIsNotWritten) {
    Played p = play({2}, 2);
    p.world.session.saveSlot = 1;
    ASSERT_FALSE(saveGame(p.world, root_));
    const std::string infoBefore = writeInfoFile(p.world);
    const std::string dataBefore = writeSaveDataFile(p.world);
    struct Case {
        const char* name;
        std::function<void(World&)> slip;
        const char* says;
    };
    const Case cases[] = {
        {"QuoteInATeamName", [](World& w) { w.team[5].name = "Brightwell \"B\""; },
         "odotettiin teksti (osio C, talli 5), mutta tekstissä on lainausmerkki"},
        {"LineEndInTheManagersName", [](World& w) { w.team[3].bossName = "Manageri\r\n1"; },
         "Tiedosto \"info.444\" on viallinen: kohta 3: odotettiin teksti (managerin nimi), mutta "
         "tekstissä on rivinvaihto"},
        {"LineFeedInADriversName", [](World& w) { w.driver[9].name = "A.\nKuski"; },
         "odotettiin teksti (osio H, kuljettaja 9), mutta tekstissä on rivinvaihto"},
        {"TabInASponsor", [](World& w) { w.team[2].sponsorName = "Halla\tVodka"; },
         "odotettiin teksti (osio C, talli 2), mutta tekstissä on ohjausmerkki"},
        {"NotUtf8", [](World& w) { w.team[3].name = "Norr\xffvik"; },
         "odotettiin teksti (tallin nimi), mutta teksti ei ole kelvollista UTF-8-merkistöä"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World slipped = p.world;
        c.slip(slipped);
        const Outcome refused = saveGame(slipped, root_);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->title, "Tallennus");
        EXPECT_NE(refused->text.find(c.says), std::string::npos) << refused->text;
        EXPECT_NE(refused->text.find("Mitään ei tallennettu. Edellinen tallennus on tallessa."),
                  std::string::npos)
            << refused->text;
        std::string info, data;
        ASSERT_TRUE(readWholeFile(root_ / "save1" / "info.444", info));
        ASSERT_TRUE(readWholeFile(root_ / "save1" / "savedata.444", data));
        EXPECT_EQ(info, infoBefore);
        EXPECT_EQ(data, dataBefore);
        EXPECT_FALSE(backupExists(root_, 1));
    }
}

// What a player types is cleaned as it is typed, so the game saves and loads whatever was
// typed: quotes, line ends and tabs never reach the writer.
TEST_F(SaveSlots, TypedNamesWithQuotesAndLineEndsSaveAndLoad) {
    World blank;
    readNamePools(blank.namePools, kData);
    Random rng(5, [] { return 36000.0; });
    NewGameSetup setup(blank, std::nullopt);
    ASSERT_FALSE(setup.confirmBasics(2, 1, 2001, kData, rng));
    ASSERT_FALSE(setup.confirmManager(11, "\"Iso\" Matti\r\n", rng));  // founds a team
    ASSERT_FALSE(setup.confirmOwnTeam("Oma\t\"talli\"\n", rng));
    ASSERT_FALSE(setup.confirmManager(0, "Pekka\r\nP.", rng));
    World w = setup.start();
    EXPECT_EQ(w.team[12].bossName, "Iso Matti");
    EXPECT_EQ(w.team[12].name, "Omatalli");
    EXPECT_EQ(w.team[1].bossName, "PekkaP.");
    w.session.saveSlot = 3;
    ASSERT_FALSE(saveGame(w, root_));
    World loaded;
    ASSERT_FALSE(loadGame(root_, 3, false, blank, loaded));
    EXPECT_EQ(loaded.team[12].name, "Omatalli");
    EXPECT_EQ(loaded.team[1].bossName, "PekkaP.");
    EXPECT_EQ(writeSaveDataFile(loaded), writeSaveDataFile(w));
}

// A game never saved autosaves into folder 9; a failure there names no internal slot number.
TEST_F(SaveSlots, AFailedAutosaveOfAGameNeverSavedSaysSoInPlainWords) {
    Played p = play({2}, 2);
    p.world.session.saveSlot = kUnsavedSlot;
    // The fixture leaves the root missing, and the blocking file needs a folder to stand in.
    fs::create_directories(root_);
    const fs::path blocked = root_ / "tiedosto";
    std::ofstream(blocked) << "x";  // a file where the save folder should be
    // The save root itself is an ordinary file, so no slot folder can be made below it and the
    // save fails at its very start.
    const Outcome refused = saveGame(p.world, blocked);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("Tallentamattoman pelin automaattinen tallennus"),
              std::string::npos)
        << refused->text;
    EXPECT_EQ(refused->text.find("99"), std::string::npos) << refused->text;
}

}  // namespace
}  // namespace kisapomo
