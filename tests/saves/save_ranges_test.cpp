// A saved game is refused when a value lies outside what the game's arithmetic can take, and
// accepted (and played on) for every value play itself can produce. A world that could not be
// loaded back is never written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "shell/week_flow.h"
#include "support/new_game.h"
#include "world/data_files.h"
#include "world/files.h"
#include "world/invariants.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;

// Every test gets its own fixture and so its own seven-week game. SetUp builds a game and plays it
// in memory; the tests then spoil copies of game_ and pass them through the writer, the reader and
// saveGame. root_ stands for the folder that holds the save slots, and the process number in its
// name keeps test programs running at the same time apart.
class SaveRanges : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kisapomo-ranges-" + std::to_string(::getpid()));
        // Tests run in one process share the same path, so the folder is cleared here as well as
        // in TearDown. Removing a folder that does not exist is no error.
        fs::remove_all(root_);
        readNamePools(base_.namePools, kData);
        // The fixed seed and the constant function leave nothing in the random source to vary
        // between runs, so a failing case can be repeated.
        rng_ = Random(9, [] { return 36000.0; });
        // The list counts teams from 0 and holds one entry for each manager: {2} is one manager
        // with team 3.
        game_ = test::startGame(kData, {2}, rng_);
        // A failed ASSERT inside playWeeks returns only from playWeeks, but googletest then skips
        // the test body because SetUp recorded a fatal failure.
        playWeeks(game_, 7);  // mid-season, a race behind
    }
    // Runs even when the test stopped at a failed ASSERT, so no saves are left behind.
    void TearDown() override { fs::remove_all(root_); }

    // Plays whole weeks by closing one step after another until the flow is back at headquarters
    // with manager 1 in turn. The return type must stay void, because ASSERT macros return without
    // a value. The save root is set before play begins, since a game that passes into a new year
    // may be saved and must land in the test's own folder.
    void playWeeks(World& w, int weeks) {
        WeekFlow flow;
        flow.setSaveRoot(root_);
        flow.begin(w);
        for (int i = 0; i < weeks; ++i) {
            do {
                // Closing comes before the test of the step, so a flow that already stands at
                // manager 1's headquarters still moves on a week instead of ending at once.
                flow.close(w, rng_);
            } while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1));
            // Checked after each week rather than once at the end, so the message gives the first
            // week that broke a rule.
            const auto broken = checkInvariants(w);
            ASSERT_FALSE(broken) << "viikon " << i + 1 << " jälkeen: " << *broken;
        }
    }

    fs::path root_;
    // Holds only the name pools. It is the base from which the reader gives a loaded world what
    // the save files do not carry.
    World base_;
    Random rng_;
    World game_;
};

// Each case changes one thing in a copy of the same sound game, so a refusal can come only from
// that change. Refused cases go through the reader, checkSavable and saveGame, which must agree;
// accepted ones are loaded and played on.
TEST_F(SaveRanges, ExtremeValuesAreRefusedWithTheItemNamedOrPlayOnCleanly) {
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        const char* refusedAt;  // the item the message names; nullptr: loads and plays a season
    };
    // The refusedAt texts are searched for inside the message, and those that begin with "väliltä"
    // fix the allowed range too. Several limits are held from both sides: 501 workers are refused
    // and 500 load, 101 characters are refused and 100 load, a reliability of -100.5 is refused
    // and -100 loads. Move both cases when such a limit moves.
    const Case cases[] = {
        // Beyond what the arithmetic of play can take.
        {"PointsForAWinOfAThousandMillion", [](World& w) { w.rules.pointsForPlace[1] = 1e9; },
         "osio T"},
        {"NegativePlacePoints", [](World& w) { w.rules.pointsForPlace[3] = -4; }, "osio T"},
        {"LargestYear", [](World& w) { w.session.year = 2147483647; }, "vuosi ja viikko"},
        {"YearZero", [](World& w) { w.session.year = 0; }, "vuosi ja viikko"},
        {"WeekZero", [](World& w) { w.session.week = 0; }, "vuosi ja viikko"},
        {"StartYearBeyond", [](World& w) { w.session.startYear = 100000; }, "osio X"},
        {"TeamSeasonPointsNearTheLimit", [](World& w) { w.team[1].seasonPoints = 2147483000; },
         "osio C, talli 1"},
        {"DriverSeasonPointsNearTheLimit", [](World& w) { w.driver[5].seasonPoints = 2147483000; },
         "osio H, kuljettaja 5"},
        {"DriverRacePoints", [](World& w) { w.driver[2].racePoints[3] = -2000000000; },
         "osio J, kuljettaja 2"},
        {"SkillBeyond", [](World& w) { w.driver[1].skill[2] = 2000000000; },
         "osio I, kuljettaja 1"},
        {"MoneyBeyond", [](World& w) { w.team[3].money = 5e14; }, "osio C, talli 3"},
        {"StakeBeyond", [](World& w) { w.pool.stake[4] = 1e13; }, "osio O, veikkaaja 4"},
        {"CarLevelAbove20", [](World& w) { w.team[4].aeroLevel = 20.5; }, "osio C, talli 4"},
        {"ReliabilityFarBelow", [](World& w) { w.team[2].oilReliability = -100.5; },
         "osio C, talli 2"},
        {"ConditionBeyond", [](World& w) { w.team[1].componentCondition[2] = 1e6; },
         "osio F, talli 1"},
        {"DevelopmentGradeBeyond", [](World& w) { w.team[3].devLevel[4] = 11; }, "osio E, talli 3"},
        {"DifficultyFactorBeyond", [](World& w) { w.difficulty.factor[1] = 1e6; }, "osio X"},
        {"WorkersBeyond", [](World& w) { w.manager[1].staff[1] = 5e6; }, "osio Y"},
        // What no play gives a field: a contract whose ending would pay the team, a person not
        // yet born, a price below nothing, more workers than the organisation takes.
        {"EngineContractNegative", [](World& w) { w.team[2].engineYears = -3; },
         "väliltä 0–99 (osio C, talli 2)"},
        {"DriverContractNegative", [](World& w) { w.driver[9].contractYears = -2; },
         "väliltä 0–99 (osio H, kuljettaja 9)"},
        {"DriverAgeNegative", [](World& w) { w.driver[3].age = -30; },
         "väliltä 0–150 (osio H, kuljettaja 3)"},
        {"DesignerSalaryNegative", [](World& w) { w.team[1].designerSalary = -4; },
         "väliltä 0–1000000 (osio C, talli 1)"},
        {"AskedSalaryNegative", [](World& w) { w.driver[60].askedSalary[2] = -1; },
         "väliltä 0–1000000 (osio H, kuljettaja 60)"},
        {"DesignerSkillAbove20", [](World& w) { w.team[5].designerSkill[2] = 21; },
         "väliltä 0–20 (osio D, talli 5)"},
        {"OfferOfFourYears", [](World& w) { w.engineOffer[1][7].years = 4; },
         "väliltä 0–3 (osio K, manageri 1, tarjous 7)"},
        {"SponsorTargetBeyond", [](World& w) { w.team[2].sponsorTarget = 5; },
         "väliltä 0–4 (osio C, talli 2)"},
        {"TooManyWorkers", [](World& w) { w.manager[1].staff[1] = 501; }, "väliltä 0–500 (osio Y)"},
        {"RaceInWeek53", [](World& w) { w.calendar[17].raceWeek = 53; },
         "väliltä 1–52 (osio B, kilpailu 17)"},
        // A race between two weeks would never be held.
        {"RaceBetweenTwoWeeks", [](World& w) { w.calendar[12].raceWeek = 33.5; },
         "(osio B, kilpailu 12)"},
        // Whole counts that a fraction would break: half a truck is sold to -0.5, a car
        // counted down from 1.5 weeks never arrives, a phase of 1.5 is no phase at all.
        {"HalfATruck", [](World& w) { w.team[3].trucks = 1.5; }, "(osio C, talli 3)"},
        {"CarDesignBetweenWeeks", [](World& w) { w.manager[1].carDesignWeeks = 1.5; }, "(osio V)"},
        {"OfferOfAYearAndAHalf", [](World& w) { w.sponsorOffer[1][2].years = 1.5; },
         "(osio K, manageri 1, tarjous 2)"},
        {"PhaseBetweenTwo", [](World& w) { w.raceWork.phase = 1.5; }, "(osio X)"},
        {"LapsNotANumber", [](World& w) { w.track[4].laps = "kuusikymmentä"; }, "(osio A, rata 4)"},
        // Counts and points totals are never below 0.
        {"NegativeFastestLapsTotal", [](World& w) { w.team[1].fastestLapsTotal = -999999; },
         "väliltä 0–1000000 (osio C, talli 1)"},
        {"NegativeTeamTitles", [](World& w) { w.team[4].constructorTitles = -1; },
         "väliltä 0–1000000 (osio C, talli 4)"},
        {"NegativeDriverTitles", [](World& w) { w.driver[6].titles = -5; },
         "väliltä 0–1000000 (osio H, kuljettaja 6)"},
        {"NegativeCareerPoints", [](World& w) { w.driver[9].pointsTotal = -0.5F; },
         "väliltä 0–1000000 (osio H, kuljettaja 9)"},
        {"NegativeTeamRacePoints", [](World& w) { w.team[2].racePoints[1] = -3; },
         "väliltä 0–1000000 (osio G, talli 2)"},
        {"NegativeRecordValue", [](World& w) { w.topTwenty[kDriverWins].value[3] = -1; },
         "väliltä 0–1000000 (osio P, sija 3)"},
        {"NotUtf8", [](World& w) { w.team[5].name = "Tall\xFFi"; }, "osio C, talli 5"},
        {"ControlCharacter", [](World& w) { w.driver[7].name = std::string("A\0B", 3); },
         "osio H, kuljettaja 7"},
        {"TooLongText", [](World& w) { w.team[6].sponsorName = std::string(101, 'x'); },
         "osio C, talli 6"},
        // Values play produces, or may: they load and the game goes on.
        {"ReliabilitySlightlyNegative", [](World& w) { w.team[2].engineReliability = -0.1; },
         nullptr},
        {"ReliabilityAtItsFloor", [](World& w) { w.team[3].gearboxReliability = -100; }, nullptr},
        {"LargestPlacePoints",
         [](World& w) {
             // Places count from 1 to kPointPlaces inclusive, so every place that can score gets
             // the same high value.
             for (int p = 1; p <= kPointPlaces; ++p)
                 w.rules.pointsForPlace[p] = 100;
         },
         nullptr},
        {"RichAndPoorTeams",
         [](World& w) {
             // The limit on money lies between this and the 5e14 refused above, and a debt of the
             // same size must load too.
             w.team[1].money = 9e11;
             w.team[2].money = -9e11;
             w.pool.stake[1] = 1e9;  // the largest stake the coupon takes
         },
         nullptr},
        {"LongCareers",
         [](World& w) {
             // One below 1000000, the upper end of the range for career points, so the season
             // played after loading starts at the very edge.
             w.driver[1].pointsTotal = 999999;
             w.driver[1].racesTotal = 999999;
             w.driver[1].condition = -100;
             w.team[1].winsTotal = 999999;
             w.team[1].seasonPoints = 999000;
         },
         nullptr},
        {"LastYear", [](World& w) { w.session.year = 9998; }, nullptr},
        // Contracts the evenings lengthened, a long career, a worker's top wage, an expired
        // contract's zero years.
        {"LongContractsAndOldPeople",
         [](World& w) {
             // The top of the range 0–99; the cases above refuse values below its bottom.
             w.driver[1].contractYears = 99;
             w.team[1].sponsorYears = 10;
             w.driver[2].age = 140;
             w.team[2].designerAge = 80;
             // Entry 0 is a filler, entry 1 the number of workers at its limit of 500, and entry 2
             // their wage.
             w.manager[1].staff = {0, 500, 2000};
             w.team[3].engineYears = 0;
         },
         nullptr},
        {"WornOutComponent", [](World& w) { w.team[2].componentCondition[1] = 0; }, nullptr},
        {"LongestText", [](World& w) { w.team[6].sponsorName = std::string(100, 'y'); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case: game_ itself must stay unchanged, or one case's bad value
        // would spoil the next.
        World changed = game_;
        c.change(changed);
        World out;
        // A marker: if the name is still there after a refusal, the reader did not touch the
        // caller's world.
        out.team[1].name = "Ennallaan";
        // The files exist only as texts here, and the paths serve to name them in messages. The
        // two write functions must therefore put out bad values as they are and leave refusing to
        // checkSavable, or the reader would never meet them.
        const auto error =
            readSavedGame(writeInfoFile(changed), "save3/info.444", writeSaveDataFile(changed),
                          "save3/savedata.444", base_, out);
        if (c.refusedAt) {
            // A failed ASSERT here ends the whole test, so later cases do not run; the trace tells
            // which case it was.
            ASSERT_TRUE(error);
            const std::string message = error->message();
            EXPECT_NE(message.find(c.refusedAt), std::string::npos) << message;
            EXPECT_NE(message.find("kohta"), std::string::npos) << message;
            EXPECT_EQ(out.team[1].name, "Ennallaan");
            // The writer refuses what the reader refuses, before any file is touched.
            EXPECT_TRUE(checkSavable(changed));
            // saveGame takes the folder from this field, so slot 3 means "save3", the folder that
            // must not exist afterwards.
            changed.session.saveSlot = 3;
            // An Outcome holds a message when the save was refused and is empty when it succeeded,
            // so true means failure here.
            const Outcome refused = saveGame(changed, root_);
            ASSERT_TRUE(refused);
            EXPECT_NE(refused->text.find(c.refusedAt), std::string::npos) << refused->text;
            EXPECT_FALSE(fs::exists(root_ / "save3"));
        } else {
            // The message is built only when the assertion fails, so the empty error is not read
            // on success.
            ASSERT_FALSE(error) << error->message();
            EXPECT_FALSE(checkSavable(changed));
            // Plays the world the reader built, not the one that was written. Starting from week
            // 8, 52 weeks pass the turn of the year, so the case with year 9998 goes on into 9999.
            // rng_ runs on from case to case, so adding or moving an accepted case changes the
            // random numbers of those after it.
            playWeeks(out, 52);
        }
    }
}

TEST_F(SaveRanges, AnUnsavableGameLeavesTheSlotAsItWas) {
    game_.session.saveSlot = 4;
    // A good save must be in the slot first, or there would be nothing for the refused one to
    // damage.
    ASSERT_FALSE(saveGame(game_, root_));
    std::string info, data;
    ASSERT_TRUE(readWholeFile(root_ / "save4" / "info.444", info));
    ASSERT_TRUE(readWholeFile(root_ / "save4" / "savedata.444", data));
    World bad = game_;
    // The current team's manager name is written to info.444, which is why the refusal below must
    // name that file.
    bad.team[bad.session.currentTeam].bossName = "\xC3";  // half of an "ä"
    const Outcome refused = saveGame(bad, root_);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Tallennus");
    EXPECT_NE(refused->text.find("info.444"), std::string::npos) << refused->text;
    EXPECT_NE(refused->text.find("UTF-8"), std::string::npos) << refused->text;
    std::string infoAfter, dataAfter;
    ASSERT_TRUE(readWholeFile(root_ / "save4" / "info.444", infoAfter));
    ASSERT_TRUE(readWholeFile(root_ / "save4" / "savedata.444", dataAfter));
    // Compared byte for byte, so even a rewrite that would still load counts as a change.
    EXPECT_EQ(infoAfter, info);
    EXPECT_EQ(dataAfter, data);
    // Saving over a sound save keeps the old one as a backup. A backup here would show that the
    // refused save had already begun to move files.
    EXPECT_FALSE(backupExists(root_, 4));
}

}  // namespace
}  // namespace kisapomo
