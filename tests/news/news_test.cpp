#include "news/news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/entries.h"
#include "support/scripted_random.h"
#include "support/small_world.h"

namespace kisapomo {
namespace {

// Four teams; manager 1 runs team 1. Every team has two race drivers.
World smallWorld() {
    World w = test::smallWorld();
    Session& s = w.session;
    s.teamCount = 4;
    s.managerCount = 1;
    s.currentManager = 1;
    s.currentTeam = 1;
    s.week = 10;
    s.nextRace = 3;
    w.manager[1].team = 1;
    const char* names[] = {"", "Alfa", "Beeta", "Gamma", "Delta"};
    for (int t = 1; t <= 4; ++t) {
        Team& team = w.team[t];
        team.name = names[t];
        team.bossName = std::string("Pomo ") + names[t];
        team.designerName = std::string("Suunnittelija ") + names[t];
        team.money = 50000000;
        team.engineLevel = 17;
        for (int slot = 1; slot <= 2; ++slot) {
            Driver& d = w.driver[seatRow(t, slot)];
            d.name = "Kuski " + std::to_string(seatRow(t, slot));
            d.skill = {0, 15, 15, 15, 15, 15};
            d.salary = 2.3;
            d.contractYears = 2;
            d.condition = 10;
        }
    }
    w.namePools.managerNameCount = 2;
    w.namePools.managerNames[1] = "Uusi Pomo";
    w.namePools.managerNames[2] = "Toinen Pomo";
    w.settings.newsProvider = "Kanava";
    w.settings.commentatorName[1] = {"", "Matti", "Meikäläinen"};
    w.settings.commentatorName[2] = {"", "Teppo", "Testaaja"};
    return w;
}

TEST(NewsItemDraw, NeverRepeatsLastWeeksItem) {
    struct Case {
        int last;
        std::initializer_list<double> draws;
        int item;
    };
    const Case cases[] = {
        {5, {0.04, 0.04, 0.70}, 71},  // 5 drawn twice, then 71
        {70, {0.69, 0.72}, 73},       // two quiet weeks in a row with different numbers
        {0, {0.999}, 100},
        {100, {0.999, 0.0}, 1},
    };
    for (const Case& c : cases) {
        World w = smallWorld();
        w.session.lastNewsItem = c.last;
        Random rng = test::scriptedRandom(c.draws, 7);
        EXPECT_EQ(drawNewsItem(w, rng), c.item) << c.last;
        EXPECT_EQ(w.session.lastNewsItem, c.item);
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(NewsTargets, RedrawManagersAndCurrentTeamsAndGiveUpWhenNoneIsLeft) {
    World w = smallWorld();
    Random rng =
        test::scriptedRandom({0.0, 0.1, 0.6}, 7);  // team 1 (managed), team 1 again, team 3
    EXPECT_EQ(anotherTeam(w, rng), 3);

    // Teams 1..10 whatever the team count: the draw may name a row beyond the last team.
    rng = test::scriptedRandom({0.05, 0.95}, 7);
    EXPECT_EQ(teamOtherThanCurrent(w, rng, 10), 10);

    // The first draw is team 1's first driver (managed), the second team 2's second driver.
    rng = test::scriptedRandom({0.0, 0.6, 0.3, 0.2}, 7);
    EXPECT_EQ(randomComputerRaceDriver(w, rng), 6);

    // A single team run by the manager: nobody else to write about.
    w.session.teamCount = 1;
    EXPECT_EQ(anotherTeam(w, rng), 0);
    EXPECT_EQ(newsItem(w, rng, 26), translate(kQuietWeek));
    EXPECT_EQ(w.team[1].money, Currency(50000000));
}

// Items about one team: the draw 0.3 names team 2 for "another team" (1 + Int(4 x 0.3)) and
// 0.15 for "a team of 1..10 other than the current one"; the next draw picks a reply.
TEST(NewsItems, TeamEffects) {
    struct Case {
        int item;
        std::initializer_list<double> draws;
        double money;       // change of team 2's money
        double motivation;  // change of team 2's motivation
        double engine;      // team 2's engine level after
    };
    const Case cases[] = {
        {2, {0.15}, 10000000, 0, 17},
        {3, {0.15}, -10000000, 0, 17},
        {5, {0.15, 0.0, 0.0}, 0, 3, 17},
        {5, {0.15, 0.9, 0.999}, 0, -2, 17},
        {5, {0.15, 0.0, 0.5}, 0, 0, 17},
        {14, {0.3, 0.0}, 0, 0, 16.5},
        {15, {0.3, 0.0}, 0, 0, 17.5},
        {18, {0.3}, 0, -5, 17},
        {24, {0.3}, 0, 1, 17},
        {25, {0.3}, 0, -1, 17},
        {26, {0.3}, 10000000, 1, 17},
        {30, {0.3}, 0, 1, 17},
        {31, {0.3}, 0, -1, 17},
        {32, {0.3}, 0, 1, 17},
        {33, {0.3}, 0, 1, 17},
        {37, {0.3}, -20000000, 0, 17},
        {56, {0.3, 0.0, 0.0}, -10000000, 0, 17},
        {9, {0.3, 0.0}, 0, 0, 17},
    };
    for (const Case& c : cases) {
        World w = smallWorld();
        Random rng = test::scriptedRandom(c.draws, 7);
        const std::string body = newsItem(w, rng, c.item);
        SCOPED_TRACE(c.item);
        EXPECT_NE(body.find("Beeta"), std::string::npos) << body;
        EXPECT_EQ(w.team[2].money, Currency(50000000 + c.money));
        EXPECT_DOUBLE_EQ(w.team[2].motivation, c.motivation);
        EXPECT_EQ(w.team[2].engineLevel, Currency(c.engine));
        for (int t : {1, 3, 4}) {
            EXPECT_EQ(w.team[t].money, Currency(50000000));
            EXPECT_DOUBLE_EQ(w.team[t].motivation, 0);
        }
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(NewsItems, EngineLevelStaysWithinTheScale) {
    World w = smallWorld();
    w.team[2].engineLevel = 0.2;
    w.team[3].engineLevel = 19.8;
    Random rng = test::scriptedRandom({0.3, 0.0, 0.6, 0.0}, 7);
    newsItem(w, rng, 14);
    newsItem(w, rng, 15);
    EXPECT_EQ(w.team[2].engineLevel, Currency(0));
    EXPECT_EQ(w.team[3].engineLevel, Currency(20));
}

TEST(NewsItems, TheOddBallGameMovesTwoMillionOrNothing) {
    struct Case {
        double outcome;
        double a, b;
    };
    const Case cases[] = {{0.0, 2000000, -2000000}, {0.4, -2000000, 2000000}, {0.9, 0, 0}};
    for (const Case& c : cases) {
        World w = smallWorld();
        // A: team 1 is the current one, redrawn; team 2. B: team 2 again, redrawn; team 4.
        Random rng = test::scriptedRandom({0.1, 0.3, 0.3, 0.8, c.outcome}, 7);
        newsItem(w, rng, 6);
        EXPECT_EQ(w.team[2].money, Currency(50000000 + c.a));
        EXPECT_EQ(w.team[4].money, Currency(50000000 + c.b));
        EXPECT_EQ(w.team[3].money, Currency(50000000));
    }
}

TEST(NewsItems, TheGoverningBodyChargesEveryTeamIntoTheRed) {
    World w = smallWorld();
    w.team[1].money = 1000000;
    Random rng = test::scriptedRandom({}, 7);
    newsItem(w, rng, 39);
    EXPECT_EQ(w.team[1].money, Currency(-2000000));
    for (int t = 2; t <= 4; ++t)
        EXPECT_EQ(w.team[t].money, Currency(47000000));
}

// "A computer team's race driver": draws 0.3 and 0.6 name team 2's first driver, row 5.
TEST(NewsItems, DriverEffects) {
    struct Case {
        int item;
        std::initializer_list<double> draws;
        int points, weeks, condition, years;
        double salary, teamMotivation;
    };
    const Case cases[] = {
        {13, {0.3, 0.6, 0.9}, 0, 0, 10, 2, 2.0, 1},  // 2.3 x 0.85 = 1.955 -> 2.0
        {13, {0.3, 0.6, 0.1}, 0, 0, 10, 2, 2.0, 0},
        {17, {0.3, 0.6, 0.999, 0.999, 0.0}, 3, 5, 10, 2, 2.3, 1},
        {19, {0.3, 0.6, 0.0, 0.0}, -3, 1, 10, 2, 2.3, 0},
        {19, {0.3, 0.6, 0.999, 0.5}, -1, 3, 10, 2, 2.3, 0},
        {27, {0.3, 0.6}, 2, 3, 10, 3, 2.3, 0},
        {64, {0.3, 0.6}, 5, 3, 10, 2, 2.3, 0},
        {65, {0.3, 0.6}, -5, 4, 10, 2, 2.3, 0},
        {66, {0.3, 0.6}, 0, 0, 5, 2, 2.3, 0},
        {67, {0.3, 0.6}, 0, 0, 12, 2, 2.3, 0},
    };
    for (const Case& c : cases) {
        World w = smallWorld();
        Random rng = test::scriptedRandom(c.draws, 7);
        const std::string body = newsItem(w, rng, c.item);
        SCOPED_TRACE(c.item);
        const Driver& d = w.driver[5];
        EXPECT_EQ(body.rfind("Kuski 5", 0), 0u) << body;
        EXPECT_EQ(d.motivation[1], c.points);
        EXPECT_EQ(d.motivation[2], c.weeks);
        EXPECT_EQ(d.condition, c.condition);
        EXPECT_EQ(d.contractYears, c.years);
        EXPECT_EQ(d.salary, Currency(c.salary));
        EXPECT_DOUBLE_EQ(w.team[2].motivation, c.teamMotivation);
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(NewsItems, AFallingTeamFiresItsBossForOneFromThePool) {
    World w = smallWorld();
    w.team[3].seasonPoints = 10;  // team 2 is third in the standings: below its number
    Random rng = test::scriptedRandom({0.3, 0.6, 0.0}, 7);
    std::string body = newsItem(w, rng, 16);
    EXPECT_EQ(w.team[2].bossName, "Toinen Pomo");
    EXPECT_EQ(w.namePools.managerNames[2], "Pomo Beeta");
    EXPECT_NE(body.find("Toinen Pomo"), std::string::npos);

    // Leading the standings, the boss is honoured and stays.
    w.team[2].seasonPoints = 20;
    rng = test::scriptedRandom({0.3, 0.0}, 7);
    body = newsItem(w, rng, 16);
    EXPECT_EQ(w.team[2].bossName, "Toinen Pomo");
    EXPECT_EQ(w.namePools.managerNames[2], "Pomo Beeta");

    // With no names in the pool the boss keeps his job.
    w.team[2].seasonPoints = 0;
    w.namePools.managerNameCount = 0;
    rng = test::scriptedRandom({0.3, 0.0}, 7);
    newsItem(w, rng, 16);
    EXPECT_EQ(w.team[2].bossName, "Toinen Pomo");
}

TEST(NewsItems, TheRaceSkillMovesWithinZeroToTwenty) {
    struct Case {
        int skill;
        double branch;
        int after;
    };
    const Case cases[] = {{19, 0.0, 20}, {15, 0.0, 17}, {15, 0.9, 14}, {0, 0.9, 0}};
    for (const Case& c : cases) {
        World w = smallWorld();
        w.driver[5].skill[2] = c.skill;
        // Row 1 is manager 1's driver and is drawn again; then row 5 (1 + Int(16 x 0.25)).
        Random rng = test::scriptedRandom({0.0, 0.25, c.branch}, 7);
        newsItem(w, rng, 43);
        EXPECT_EQ(w.driver[5].skill[2], c.after) << c.skill;
        EXPECT_EQ(w.driver[1].skill[2], 15);
    }
}

TEST(NewsItems, EarlyWeeksTakeTheirOwnForms) {
    World w = smallWorld();
    w.session.week = 3;
    Random rng = test::scriptedRandom({}, 7);
    EXPECT_EQ(newsItem(w, rng, 61),
              "Nollatutkimus toteaa: kissat eivät osaa ajaa formula-autoilla.");

    // Before week 5 the drivers stay where they are and the first driver is praised.
    const World before = w;
    rng = test::scriptedRandom({}, 7);
    newsItem(w, rng, 28);
    for (int d = 1; d <= 16; ++d)
        EXPECT_EQ(w.driver[d].name, before.driver[d].name);
    rng = test::scriptedRandom({0.3}, 7);
    newsItem(w, rng, 63);
    EXPECT_EQ(w.driver[5].motivation[1], 3);
    EXPECT_EQ(w.driver[5].motivation[2], 3);
}

TEST(NewsItems, MidSeasonTwoComputerTeamsSwapDrivers) {
    World w = smallWorld();
    w.session.teamCount = 6;
    for (int t = 5; t <= 6; ++t) {
        w.team[t].name = "Talli" + std::to_string(t);
        w.driver[seatRow(t, 1)].name = "Kuski " + std::to_string(seatRow(t, 1));
    }
    // A = 3 + Int(3 x 0.0) = 3; B = 3 again, redrawn, then 4; slots: A's 4th (empty) with
    // B's 1st is redrawn, then A's 1st and B's 2nd.
    Random rng = test::scriptedRandom({0.0, 0.0, 0.4, 0.9, 0.0, 0.0, 0.3}, 7);
    const std::string body = newsItem(w, rng, 28);
    EXPECT_EQ(w.driver[9].name, "Kuski 14");
    EXPECT_EQ(w.driver[14].name, "Kuski 9");
    EXPECT_NE(body.find("Gamma"), std::string::npos);

    // Only one computer team among 3..teamCount - 1: the story comes without a swap.
    World few = smallWorld();
    rng = test::scriptedRandom({}, 7);
    few.session.week = 10;
    const std::string story = newsItem(few, rng, 28);
    EXPECT_NE(story.find("ohituksia"), std::string::npos);
    EXPECT_EQ(few.driver[9].name, "Kuski 9");
}

TEST(NewsItems, QuietWeeksChangeNothing) {
    for (int k : {68, 85, 100}) {
        World w = smallWorld();
        Random rng = test::scriptedRandom({}, 7);
        EXPECT_EQ(newsItem(w, rng, k), translate(kQuietWeek));
        EXPECT_EQ(w.team[2].money, Currency(50000000));
    }
}

// The unrest item: slot nextRace + Int((18 - nextRace) x Rnd), then another team (0.3: team
// 2) and a race driver (0.3, 0.0: team 2's second driver).
TEST(NewsItems, UnrestThreatensOnlyARaceStillToCome) {
    struct Case {
        int nextRace;
        double slotDraw;
        int slot;  // 0: no race is left and the week is quiet
    };
    const Case cases[] = {
        {3, 0.0, 3}, {3, 0.999, 17}, {17, 0.999, 17}, {0, 0.0, 0}, {0, 0.999, 0},
    };
    for (const Case& c : cases) {
        World w = smallWorld();
        for (int r = 1; r <= kTrackRows; ++r) {
            w.track[r].name = "Rata " + std::to_string(r);
            w.track[r].country = "Maa " + std::to_string(r);
        }
        w.session.nextRace = c.nextRace;
        Random rng = test::scriptedRandom({c.slotDraw, 0.3, 0.3, 0.0}, 7);
        const std::string story = newsItem(w, rng, 11);
        if (c.slot == 0) {
            EXPECT_EQ(story, translate(kQuietWeek)) << c.slotDraw;
            continue;
        }
        const std::string n = std::to_string(c.slot);
        EXPECT_EQ(story.rfind("Maassa Maa " + n +
                                  " on puhjennut levottomuuksia, ja sen "
                                  "osakilpailu (Rata " +
                                  n + ") on vaarassa. Beeta-tallin pomo",
                              0),
                  0u)
            << story;
        EXPECT_NE(story.find("Kuski 6 kapinoi"), std::string::npos) << story;
    }
}

// Nobody to write about: items about a computer team's race driver, or about two race
// drivers, need them to exist; otherwise the week is quiet and nobody is touched.
TEST(NewsItems, ItemsWithoutTheirDriversAreQuietWeeks) {
    World onlyManagers = smallWorld();  // race drivers only in manager 1's team
    for (int t = 2; t <= 4; ++t)
        for (int slot = 1; slot <= 2; ++slot)
            onlyManagers.driver[seatRow(t, slot)] = Driver{};
    World single = onlyManagers;  // one race driver on the whole grid
    single.driver[2] = Driver{};
    struct Case {
        const World* world;
        int item;
    };
    const Case cases[] = {{&onlyManagers, 13}, {&onlyManagers, 17}, {&onlyManagers, 27},
                          {&onlyManagers, 64}, {&onlyManagers, 66}, {&single, 12},
                          {&single, 13}};
    for (const Case& c : cases) {
        World w = *c.world;
        Random rng(3);
        EXPECT_EQ(newsItem(w, rng, c.item), translate(kQuietWeek)) << c.item;
        for (int d : {1, 2}) {
            EXPECT_EQ(w.driver[d].contractYears, c.world->driver[d].contractYears) << c.item;
            EXPECT_EQ(w.driver[d].salary, c.world->driver[d].salary) << c.item;
            EXPECT_EQ(w.driver[d].motivation, c.world->driver[d].motivation) << c.item;
            EXPECT_EQ(w.driver[d].condition, c.world->driver[d].condition) << c.item;
        }
        EXPECT_EQ(w.team[1].motivation, c.world->team[1].motivation) << c.item;
    }
    // Two drivers on the grid: the quarrel is between them.
    World two = onlyManagers;
    Random rng(3);
    const std::string story = newsItem(two, rng, 12);
    EXPECT_TRUE(story.rfind("Kuski 1 arvosteli", 0) == 0 ||
                story.rfind("Kuski 2 arvosteli", 0) == 0)
        << story;
    EXPECT_NE(story.find("Kuski 1"), std::string::npos);
    EXPECT_NE(story.find("Kuski 2"), std::string::npos);
}

// The broadcast reads as one text: the story keeps its one ending, and the computer teams'
// development follows on lines of its own. Team 2 develops its engine for certain, nobody
// else develops anything.
TEST(WeeklyWorldUpdates, TheDevelopmentLinesFollowTheStoryOnLinesOfTheirOwn) {
    const std::string retired =
        translate(kQuietWeek) +
        "\n\nKuski 5 päättää vetäytyä eläkkeelle nykyisen kontrahdin loputtua.\n";
    struct Case {
        std::string story;
        bool develops;
        std::string expected;  // with the first of the two sentences
    };
    const Case cases[] = {
        {translate(kQuietWeek), true,
         "Viikolla on hiljaista...\nBeeta saa uuden kehitysversion moottoristaan.\n"},
        {"Tarina päättyy.", true,
         "Tarina päättyy.\nBeeta saa uuden kehitysversion moottoristaan.\n"},
        {retired, true, retired + "Beeta saa uuden kehitysversion moottoristaan.\n"},
        {translate(kQuietWeek), false, translate(kQuietWeek)},
        {"Tarina päättyy.", false, "Tarina päättyy."},
    };
    for (const Case& c : cases) {
        World w = smallWorld();
        for (int t = 2; t <= 4; ++t)
            w.team[t].motivation = -10;  // drive 3 - 10: no draw of 2..41 develops
        if (c.develops) w.team[2].devLevel[3] = 60;
        std::string body = c.story;
        Random rng(11, [] { return 0.0; });
        runWeeklyWorldUpdates(w, rng, body);
        std::string second = c.expected;
        const std::string first = "Beeta saa uuden kehitysversion moottoristaan.";
        if (const auto at = second.find(first); at != std::string::npos)
            second.replace(at, first.size(),
                           "Beeta-talli ottaa käyttöönsä uuden version moottoreistaan.");
        EXPECT_TRUE(body == c.expected || body == second) << body;
        EXPECT_EQ(body.find("...."), std::string::npos) << body;
    }
}

TEST(WeeklyWorldUpdates, RetirementsOfTheComputerSideAreAnnouncedAfterTheItem) {
    World w = smallWorld();
    w.session.week = 31;
    for (int d : {1, 5}) {  // manager 1's driver and a computer team's driver
        w.driver[d].age = 33;
        w.driver[d].serial = d;
    }
    std::string body = translate(kQuietWeek);
    Random rng = test::scriptedRandom({0.1}, 7);  // the draw that retires the first driver asked
    runWeeklyWorldUpdates(w, rng, body);
    EXPECT_FALSE(w.driver[1].retiring);
    EXPECT_TRUE(w.driver[5].retiring);
    EXPECT_EQ(body.rfind(translate(kQuietWeek) + "\n\nKuski 5 päättää", 0), 0u) << body;
}

TEST(ComposeNews, GreetingItemAndClosing) {
    struct Case {
        double greeting;
        std::string line;
    };
    const Case cases[] = {
        {0.1, "Hyvää iltaa. Olen Matti Meikäläinen ja tässä ovat formulasähkeet."},
        {0.5, "Iltaa. Minä olen Teppo Testaaja ja tältä näyttävät formulauutiset."},
        {0.9, "Ehtoota. Olen Matti Meikäläinen ja kerron teille formulasähkeet."},
    };
    const std::vector<std::string> closings = {
        "Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla.",
        "Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa.",
        "No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa."};
    for (const Case& c : cases) {
        World w = smallWorld();
        w.texts.news[2] = "last week's";
        Random rng = test::scriptedRandom({c.greeting, 0.75}, 7);  // item 76: a quiet week
        composeNews(w, rng);
        EXPECT_EQ(w.texts.news[1], c.line);
        EXPECT_EQ(w.texts.news[2].rfind(translate(kQuietWeek), 0), 0u) << w.texts.news[2];
        EXPECT_NE(std::find(closings.begin(), closings.end(), w.texts.news[3]), closings.end());
        EXPECT_EQ(w.session.lastNewsItem, 76);
    }
    EXPECT_EQ(newsTitle(smallWorld()), "Formulauutiset teille tarjoaa Kanava.");
}

}  // namespace
}  // namespace kisapomo
