/*
 * Walks the new-game setup from its first choices to a finished World, against data folders built
 * for each test. confirmBasics loads the teams, a custom difficulty entry adds a confirmDifficulty
 * step, and each manager then goes through confirmManager, followed by confirmOwnTeam if he founds
 * a team, until the stage is Ready and start() hands over the World. A step returns an Outcome
 * that is empty on success and carries a message on refusal, so ASSERT_FALSE means the step was
 * accepted. List entries count from 0, while teams and managers count from 1.
 */
#include "season/new_game.h"

#include <gtest/gtest.h>

#include "support/data_folder.h"
#include "support/new_game.h"
#include "world/names.h"

namespace kisapomo {
namespace {

using test::DataFolder;

// Both arguments are constants, so the generators of different tests start alike.
Random fixedRandom() {
    return Random(11, [] { return 1000.0; });
}

// Starting money is 100 million euros times the money factor: entry 2 has 0.67, which gives 67 000
// 000. The comparisons are exact, so a factor that is merely close to its literal fails.
TEST(NewGame, PresetsSetTheFactorsAndEveryTeamsStartingMoney) {
    DataFolder data(4);
    struct Case {
        int entry;
        double money, computer, luck;
        double euros;
    };
    const Case cases[] = {{0, 1, 0.85, 1, 100000000},
                          {1, 0.85, 1, 1, 85000000},
                          {2, 0.67, 1, 0.67, 67000000},
                          {3, 0.5, 1.1, 0.5, 50000000}};
    for (const Case& c : cases) {
        Random rng = fixedRandom();
        const World w = test::startGame(data.dir(), {2}, rng, c.entry);
        EXPECT_EQ(w.difficulty.factor[1], c.money);
        EXPECT_EQ(w.difficulty.factor[2], c.computer);
        EXPECT_EQ(w.difficulty.factor[3], c.luck);
        for (int t = 1; t <= w.session.teamCount; ++t) {
            EXPECT_EQ(w.team[t].money, c.euros) << "team " << t;  // computer teams too
            EXPECT_EQ(w.team[t].testBudget, 1);
        }
    }
}

TEST(NewGame, StartingValuesOfTheFirstWeek) {
    DataFolder data(4);
    Random rng = fixedRandom();
    // Entry 2 of the zero-based list is team 3, so the manager, the current team and the boss's
    // name must all agree on 3. The difficulty entry is left to the helper's default.
    const World w = test::startGame(data.dir(), {2}, rng);
    EXPECT_EQ(w.session.managerCount, 1);
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_EQ(w.session.currentTeam, 3);
    EXPECT_EQ(w.manager[1].team, 3);
    EXPECT_EQ(w.team[3].bossName, "Manageri1");
    EXPECT_EQ(w.session.year, 2001);
    EXPECT_EQ(w.session.startYear, 2001);
    EXPECT_EQ(w.session.week, 1);
    EXPECT_EQ(w.session.nextRace, 1);
    EXPECT_EQ(w.session.saveSlot, 99);
    EXPECT_TRUE(w.session.savedOnce);
    EXPECT_EQ(w.settings.commentators, 1);
    EXPECT_EQ(w.settings.newsProvider, "Kierrosviesti");
    // Index 0 is a filler so that places count from 1. The table reaches place 8, so a larger
    // kPointPlaces would read past its end.
    const double points[] = {0, 10, 6, 4, 3, 2, 1, 0, 0};
    for (int p = 1; p <= kPointPlaces; ++p)
        EXPECT_EQ(w.rules.pointsForPlace[p], points[p]);
    // Staff by list position: 150 workers for the first team, ten fewer a place down.
    EXPECT_EQ(w.manager[1].staff[1], 130);
    EXPECT_EQ(w.manager[1].staff[2], 750);
    EXPECT_FALSE(w.sponsorOffer[1][1].name.empty());  // the markets were built
}

TEST(NewGame, EveryTeamDriverIsWillingToTalkWithBothManagers) {
    // A driver fired in the first season takes his talk state to the market; nobody has
    // broken off talks with him yet.
    DataFolder data(4);
    Random rng = fixedRandom();
    // Drivers sit four rows to a team, so with four teams the loop below covers rows 1 to 16.
    const World w = test::startGame(data.dir(), {2, 0}, rng);
    for (int d = 1; d <= 4 * w.session.teamCount; ++d)
        for (int m = 1; m <= 2; ++m) {
            EXPECT_TRUE(w.driver[d].talksOpen[m]) << d << " " << m;
            EXPECT_FALSE(w.driver[d].talksAgreed[m]) << d << " " << m;
        }
}

TEST(NewGame, TeamListOffersANewTeamOnlyWhileFewerThanThirteen) {
    for (int teams : {12, 13}) {
        DataFolder data(teams);
        Random rng = fixedRandom();
        NewGameSetup setup(World{}, std::nullopt);
        // Two managers, difficulty entry 1 and the year 2001. The teams exist only after this
        // step, so teamChoices has to be read after it.
        ASSERT_FALSE(setup.confirmBasics(2, 1, 2001, data.dir(), rng));
        const auto choices = setup.teamChoices();
        ASSERT_EQ(choices.front(), "Talli 1");
        if (teams == 13) {
            EXPECT_EQ(choices.size(), 13U);
            EXPECT_EQ(choices.back(), "Talli 13");
            // Thirteen teams are entries 0 to 12, so 13 lies just past the end and has to be
            // refused instead of founding a team.
            EXPECT_TRUE(setup.confirmManager(13, "X", rng));  // there is no entry 13
            continue;
        }
        // Twelve teams and the founding entry also make 13, so the size alone does not tell the
        // two rounds apart; the last text does.
        ASSERT_EQ(choices.size(), 13U);
        EXPECT_EQ(choices.back(), "Uusi talli");
        // Manager 1 founds the thirteenth team; manager 2 then has no "Uusi talli".
        ASSERT_FALSE(setup.confirmManager(12, "Eka", rng));
        EXPECT_EQ(setup.stage(), NewGameSetup::Stage::OwnTeam);
        // The quotes are dropped first and the rest is cut to 12 characters, which leaves "Oma
        // talli jo".
        ASSERT_FALSE(setup.confirmOwnTeam("Oma \"talli\" joka on pitkä", rng));
        EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Manager);
        EXPECT_EQ(setup.manager(), 2);
        const auto second = setup.teamChoices();
        // Still 13 entries, but the last is now the team just founded: the first manager's choice
        // is already visible to the second.
        EXPECT_EQ(second.size(), 13U);
        EXPECT_EQ(second.back(), "Oma talli jo");
        ASSERT_FALSE(setup.confirmManager(0, "Toka", rng));
        const World w = setup.start();
        EXPECT_EQ(w.session.teamCount, 13);
        EXPECT_EQ(w.manager[1].team, 13);
        EXPECT_EQ(w.team[13].name, "Oma talli jo");
        EXPECT_EQ(w.team[13].bossName, "Eka");
        // The rule by list position would give the thirteenth team 150 - 12 x 10 = 30 workers; a
        // founded team starts with 10 instead.
        EXPECT_EQ(w.manager[1].staff[1], 10);
        EXPECT_EQ(w.manager[1].staff[2], 500);
        EXPECT_EQ(w.team[13].coolingLevel, 0);  // no car yet
        EXPECT_EQ(w.manager[2].staff[1], 150);
        // Difficulty entry 1 has the money factor 0.85, and a founded team gets the same sum as
        // the others.
        EXPECT_EQ(w.team[13].money, 85000000);
    }
}

TEST(NewGame, RefusalsLeaveTheFrameOpen) {
    DataFolder data(3);
    Random rng = fixedRandom();
    NewGameSetup setup(World{}, std::nullopt);
    ASSERT_FALSE(setup.confirmBasics(2, 1, 2001, data.dir(), rng));
    ASSERT_FALSE(setup.confirmManager(1, "Eka", rng));
    // The refusal must leave manager 2 on the same step, so that he can simply choose again.
    const Outcome same = setup.confirmManager(1, "Toka", rng);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->text, "Et voi valita samaa tallia kuin Manageri 1");
    EXPECT_EQ(setup.manager(), 2);
    EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Manager);

    // A manager needs a name; what the box would keep of these is blank.
    for (const char* blank : {"", "   ", "\"\""}) {
        // With three teams, entry 3 is the founding entry. The name has to be checked before the
        // team is added, or a refused attempt would leave a fourth team behind.
        const Outcome refused = setup.confirmManager(3, blank, rng);
        ASSERT_TRUE(refused) << blank;
        EXPECT_EQ(refused->text, "Kirjoita managerille nimi.");
        EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Manager);
        EXPECT_EQ(setup.world().session.teamCount, 3);
        EXPECT_EQ(setup.world().manager[2].team, 0);
    }
    ASSERT_FALSE(setup.confirmManager(3, "Toka", rng));  // founds the fourth team
    // A name of spaces alone would show blank in every list: it has its own message.
    const std::pair<const char*, const char*> refusals[] = {
        {"Talli 2", "Nimi on jo käytössä!"}, {"  Talli 2 ", "Nimi on jo käytössä!"},
        {"", "Kirjoita tallille nimi."},     {"     ", "Kirjoita tallille nimi."},
        {"\"\"", "Kirjoita tallille nimi."}, {"\xC2\xA0 \xC2\xA0", "Kirjoita tallille nimi."},
    };
    // Names are compared after trimming, so "  Talli 2 " clashes with "Talli 2". The bytes C2 A0
    // are a no-break space in UTF-8 and count as blank too. Row 4 already belongs to the new team,
    // but its name stays empty until one is accepted.
    for (const auto& [typed, message] : refusals) {
        const Outcome refused = setup.confirmOwnTeam(typed, rng);
        ASSERT_TRUE(refused) << typed;
        EXPECT_EQ(refused->text, message) << typed;
        EXPECT_EQ(setup.stage(), NewGameSetup::Stage::OwnTeam);
        EXPECT_EQ(setup.world().team[4].name, "");
    }
    EXPECT_FALSE(setup.confirmOwnTeam("Äänekoski", rng));
    EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Ready);
}

TEST(NewGame, TypedNamesAreKeptAsAFileCanHoldThem) {
    // The limit is 12 characters, not bytes: "Äänekoski Ra" takes 14 bytes. Control characters,
    // quotes and broken UTF-8 are dropped while the valid characters around them stay. The text
    // with a zero byte needs its explicit length 5, since a plain literal would end at "Ni".
    const std::pair<std::string, std::string> cases[] = {
        {"Äänekoski Racing Team", "Äänekoski Ra"},
        {"A\"B\r\nC\tD", "ABCD"},
        {std::string("Ni\0mi", 5), "Nimi"},
        {"Tal\xFFli", "Talli"},
        {"ab\xC3", "ab"},
        {"\xE2\x82x\x80y", "xy"},
        {"\xC0\xAFz", "z"},
        {"a\xC2\x85"
         "b",
         "ab"},
        {std::string(1 << 20, 'x'), std::string(12, 'x')},
        // Spaces at the ends go before the name is cut, and after.
        {"   Talli  ", "Talli"},
        {"     ", ""},
        {"\xC2\xA0Ni mi\xC2\xA0 ", "Ni mi"},
        {"            Kaksitoista12", "Kaksitoista1"},
        {"Ab" + std::string(20, ' ') + "cd", "Ab"},
    };
    for (const auto& [typed, kept] : cases) {
        const std::string name = takeTypedName(typed);
        // The message shows at most 20 bytes, because one case is a megabyte long.
        EXPECT_EQ(name, kept) << typed.substr(0, 20);
        // The cleaned name must also pass the check on stored text, and that includes the empty
        // one.
        EXPECT_EQ(textProblem(name), "");
    }
}

TEST(NewGame, FoundedNamesAreComparedAsTheyWouldBeStored) {
    DataFolder data(3);
    Random rng = fixedRandom();
    NewGameSetup setup(World{}, std::nullopt);
    ASSERT_FALSE(setup.confirmBasics(2, 1, 2001, data.dir(), rng));
    ASSERT_FALSE(setup.confirmManager(3, "Eka", rng));
    ASSERT_FALSE(setup.confirmOwnTeam("Kaksitoistaa", rng));
    // The first manager's team has made the list four long, so the founding entry has moved from 3
    // to 4.
    ASSERT_FALSE(setup.confirmManager(4, "Toka", rng));
    // Its first 12 characters are the first manager's team.
    const Outcome refused = setup.confirmOwnTeam("Kaksitoistaa ja yksi", rng);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "Nimi on jo käytössä!");
}

TEST(NewGame, CustomDifficultyComesFromTheSliders) {
    DataFolder data(2);
    Random rng = fixedRandom();
    NewGameSetup setup(World{}, std::nullopt);
    ASSERT_FALSE(setup.confirmBasics(1, NewGameSetup::kCustomEntry, 2002, data.dir(), rng));
    EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Difficulty);
    // With custom difficulty the sliders stand between the basics and the managers, so this step
    // is refused until they are confirmed.
    EXPECT_TRUE(setup.confirmManager(0, "X", rng));  // the difficulty frame comes first
    // Each slider has its own scale: position 1 gives money 0.5, position 5 gives computer 1.2 and
    // position 3 gives luck 0.85.
    ASSERT_FALSE(setup.confirmDifficulty(1, 5, 3));
    EXPECT_EQ(setup.world().difficulty.factor[1], 0.5);
    EXPECT_EQ(setup.world().difficulty.factor[2], 1.2);
    EXPECT_EQ(setup.world().difficulty.factor[3], 0.85);
    EXPECT_EQ(setup.world().session.year, 2002);
}

TEST(NewGame, BadWorldFilesOrPoolsAreRefusedAndChangeNothing) {
    DataFolder data(2);
    std::filesystem::remove(data.dir() / "stat2001.444");
    Random rng = fixedRandom();
    World current;
    current.team[1].name = "Käynnissä";
    NewGameSetup setup(current, std::nullopt);
    // The load has to fail before anything is taken over: the stage stays at Basics and the team
    // count at 0, and the running game keeps its own data.
    const Outcome refused = setup.confirmBasics(1, 1, 2001, data.dir(), rng);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->text.find("data/stat2001.444"), std::string::npos) << refused->text;
    EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Basics);
    EXPECT_EQ(setup.world().session.teamCount, 0);
    EXPECT_EQ(current.team[1].name, "Käynnissä");
    // The same choices work once the file is back.
    ASSERT_FALSE(setup.confirmBasics(1, 1, 2002, data.dir(), rng));

    // The pool error is handed in at construction and comes back from confirmBasics. The folder
    // still lacks the file removed above, so the expected text also shows that the pool error is
    // reported first.
    FileError poolError{"data/oljyt.444", 3, "teksti", "tiedosto päättyi kesken"};
    NewGameSetup withoutPools(World{}, poolError);
    const Outcome noPools = withoutPools.confirmBasics(1, 1, 2001, data.dir(), rng);
    ASSERT_TRUE(noPools);
    EXPECT_EQ(noPools->text, poolError.message());
}

TEST(NewGame, ANewGameDoesNotInheritTheLastGamesOptions) {
    DataFolder data(3);
    Random rng = fixedRandom();
    World previous = test::startGame(data.dir(), {0}, rng);
    previous.manager[1].equalEquipment = true;
    previous.manager[1].autoTestDrivers = true;
    // Row 13 is beyond the three teams in play, so it comes out empty only if unused rows are
    // cleared as well.
    previous.team[13].name = "Vanha";
    NewGameSetup setup(previous, std::nullopt);
    ASSERT_FALSE(setup.confirmBasics(1, 1, 2001, data.dir(), rng));
    ASSERT_FALSE(setup.confirmManager(0, "X", rng));
    const World w = setup.start();
    EXPECT_FALSE(w.manager[1].equalEquipment);
    EXPECT_FALSE(w.manager[1].autoTestDrivers);
    EXPECT_TRUE(w.team[13].name.empty());
}

}  // namespace
}  // namespace kisapomo
