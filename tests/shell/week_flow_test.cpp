#include "shell/week_flow.h"

#include <gtest/gtest.h>

#include <vector>

#include "stats/career_file.h"
#include "stats/information.h"
#include "support/data_folder.h"
#include "support/new_game.h"

namespace kisapomo {
namespace {

// One screen as one manager saw it. The defaulted comparison serves both the repeat check in
// playWeek and the comparison of whole vectors.
struct Visit {
    WeekStep step;
    int manager;
    bool operator==(const Visit&) const = default;
};

// Plays one week from manager 1's headquarters and records every screen shown (the race
// weekend's screens count as one).
std::vector<Visit> playWeek(WeekFlow& flow, World& w, Random& rng) {
    // The opening headquarters is recorded before anything is closed, so a result both starts and
    // ends with manager 1's headquarters.
    std::vector<Visit> seen{{flow.step(), w.session.currentManager}};
    // The end condition already holds on entry; testing it only after a close is what lets the
    // week start at all.
    do {
        flow.close(w, rng);
        const Visit visit{flow.step(), w.session.currentManager};
        // Only a race weekend repeated for the same manager is folded into one entry. Any other
        // screen shown twice running stays in the list and makes the comparison fail.
        if (!(visit.step == WeekStep::RaceWeekend && seen.back() == visit)) seen.push_back(visit);
    } while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1));
    return seen;
}

TEST(WeekFlow, TwoManagersSeeEveryPerManagerScreenInTurnAndTheWeekRunsOnce) {
    test::DataFolder data(4);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {0, 3}, rng);
    WeekFlow flow;
    flow.begin(w);
    const Currency money1 = w.team[1].money;
    const Currency money4 = w.team[4].money;
    const Currency computer = w.team[2].money;

    EXPECT_TRUE(flow.saveAllowed(w));
    const std::vector<Visit> seen = playWeek(flow, w, rng);
    const std::vector<Visit> expected = {{WeekStep::Headquarters, 1}, {WeekStep::Headquarters, 2},
                                         {WeekStep::TestWeek, 1},     {WeekStep::TestWeek, 2},
                                         {WeekStep::Accounts, 1},     {WeekStep::Accounts, 2},
                                         {WeekStep::News, 1},         {WeekStep::Evening, 1},
                                         {WeekStep::Evening, 2},      {WeekStep::Headquarters, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(w.session.week, 2);
    EXPECT_EQ(w.session.currentTeam, 1);
    // Each managed team's accounts were settled exactly once; the computer teams are paid
    // and pay in their own week.
    EXPECT_NE(w.team[1].money, money1);
    EXPECT_NE(w.team[4].money, money4);
    EXPECT_NE(w.team[2].money, computer);
    const Currency after1 = w.team[1].money;
    playWeek(flow, w, rng);
    EXPECT_EQ(w.session.week, 3);
    EXPECT_NE(w.team[1].money, after1);
}

TEST(WeekFlow, SavingOnlyAtManagerOnesHeadquarters) {
    test::DataFolder data(4);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {0, 1}, rng);
    WeekFlow flow;
    flow.begin(w);
    EXPECT_TRUE(flow.saveAllowed(w));
    // Statistics have the wider rule: they are open at either manager's headquarters, saving only
    // at manager 1's.
    EXPECT_TRUE(flow.statisticsAllowed());
    flow.close(w, rng);  // manager 2's headquarters
    EXPECT_FALSE(flow.saveAllowed(w));
    EXPECT_TRUE(flow.statisticsAllowed());
    flow.close(w, rng);  // the week is played
    EXPECT_FALSE(flow.saveAllowed(w));
    EXPECT_FALSE(flow.statisticsAllowed());
}

// What closing the program would lose: everything since the last save or load of the game in
// its own slot; a game without a slot has never been saved.
TEST(WeekFlow, ChangedSinceSaveFollowsTheSavesOfTheGamesOwnSlot) {
    test::DataFolder data(3);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {1}, rng);
    WeekFlow flow;
    flow.begin(w);
    EXPECT_TRUE(flow.changedSinceSave(w));  // a new game
    flow.markSaved(w);                      // an autosave into folder 9 is no save of his
    EXPECT_TRUE(flow.changedSinceSave(w));

    w.session.saveSlot = 2;
    flow.markSaved(w);
    EXPECT_FALSE(flow.changedSinceSave(w));
    w.team[1].trucks += 1;  // any change a save would keep
    EXPECT_TRUE(flow.changedSinceSave(w));
    w.team[1].trucks -= 1;  // and undone
    EXPECT_FALSE(flow.changedSinceSave(w));
    playWeek(flow, w, rng);
    EXPECT_TRUE(flow.changedSinceSave(w));
    flow.markSaved(w);
    EXPECT_FALSE(flow.changedSinceSave(w));

    // Another game begun in its place starts unsaved.
    flow.begin(w);
    EXPECT_TRUE(flow.changedSinceSave(w));
}

TEST(WeekFlow, ASeasonEndsWithTheCalendarTheStandingsAndTheNewYear) {
    test::DataFolder data(3);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {1}, rng);
    WeekFlow flow;
    // The root lies inside the test's own data folder and is set before play starts, since the
    // files checked at the end are written during the season.
    flow.setSaveRoot(data.dir() / "save");
    flow.begin(w);
    int races = 0;
    for (int week = 1; week <= 52; ++week) {
        ASSERT_EQ(w.session.week, week);
        ASSERT_EQ(w.session.year, 2001);
        // Asked before the week is played, because playWeek leaves w in the following week.
        const bool race = raceWeekDue(w);
        races += race;
        std::vector<Visit> expected = {{WeekStep::Headquarters, 1},
                                       {race ? WeekStep::RaceWeekend : WeekStep::TestWeek, 1},
                                       {WeekStep::Accounts, 1},
                                       {WeekStep::News, 1},
                                       {WeekStep::Headquarters, 1}};
        // Position 4 is the closing headquarters of the five-entry list, so these screens land
        // just after News. The pool results go in at position 2 only afterwards, as they would
        // shift these positions. In week 52 the standings take place 4, the new year 5 and the
        // headquarters moves to 6; the evening is then put in front of that last entry, wherever
        // it stands.
        if (week == 5) expected.insert(expected.begin() + 4, {WeekStep::Preview, 1});
        if (week == 50) expected.insert(expected.begin() + 4, {WeekStep::Calendar, 1});
        if (week == 52) {
            expected.insert(expected.begin() + 4, {WeekStep::FinalStandings, 1});
            expected.insert(expected.begin() + 5, {WeekStep::NewYear, 1});
        }
        // A race weekend ends with the pool results.
        if (race) expected.insert(expected.begin() + 2, {WeekStep::PoolResults, 1});
        // Every week ends with the evening.
        expected.insert(expected.end() - 1, {WeekStep::Evening, 1});
        // An assertion that stops the test, since one wrong week would throw off every later one.
        ASSERT_EQ(playWeek(flow, w, rng), expected) << week;
    }
    EXPECT_EQ(races, 17);
    EXPECT_EQ(w.session.year, 2002);
    EXPECT_EQ(w.session.week, 1);
    EXPECT_EQ(w.session.nextRace, 1);
    EXPECT_TRUE(flow.takeNotices().empty());
    // The season was archived into the unsaved game's folder and the new year saved there.
    EXPECT_TRUE(std::filesystem::exists(data.dir() / "save" / "save9" / "stat2001.444"));
    EXPECT_TRUE(std::filesystem::exists(data.dir() / "save" / "save9" / "savedata.444"));
}

TEST(WeekFlow, BothManagersSeeTheNewYearAndTheYearTurnsOnce) {
    test::DataFolder data(4);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {0, 2}, rng);
    WeekFlow flow;
    flow.setSaveRoot(data.dir() / "save");
    flow.begin(w);
    for (int week = 1; week < 52; ++week)
        playWeek(flow, w, rng);
    const std::vector<Visit> seen = playWeek(flow, w, rng);
    const std::vector<Visit> expected = {
        {WeekStep::Headquarters, 1}, {WeekStep::Headquarters, 2},   {WeekStep::TestWeek, 1},
        {WeekStep::TestWeek, 2},     {WeekStep::Accounts, 1},       {WeekStep::Accounts, 2},
        {WeekStep::News, 1},         {WeekStep::FinalStandings, 1}, {WeekStep::NewYear, 1},
        {WeekStep::NewYear, 2},      {WeekStep::Evening, 1},        {WeekStep::Evening, 2},
        {WeekStep::Headquarters, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(w.session.year, 2002);
}

// A question at the evening: "Kyllä" answers it and the evening stays open until "OK"; closing
// with a question still pending answers it "Ei", so the headless player never sticks.
TEST(WeekFlow, TheEveningsQuestionIsAnsweredBeforeTheWeekEnds) {
    test::DataFolder data(4);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {0}, rng);
    WeekFlow flow;
    flow.begin(w);
    int answeredYes = 0;
    int closedPending = 0;
    // The loop ends as soon as both kinds of closing have been seen. The bound allows 44 evenings
    // and keeps the search within the first season.
    for (int week = 1; week < 45 && (answeredYes == 0 || closedPending == 0); ++week) {
        while (flow.step() != WeekStep::Evening)
            flow.close(w, rng);
        // An evening without a question proves nothing here, so it is closed and the search goes
        // on with the next week.
        if (!flow.evening(w).questionPending) {
            flow.close(w, rng);
            continue;
        }
        // The first question found is answered with yes; the second is left pending on purpose.
        if (answeredYes == 0) {
            flow.answerEvening(w, rng, true);
            ++answeredYes;
            EXPECT_EQ(flow.step(), WeekStep::Evening);
            EXPECT_FALSE(flow.evening(w).questionPending);
            EXPECT_FALSE(flow.evening(w).outcome.empty());
        } else {
            ++closedPending;
        }
        // Both branches meet here: for the answered question this is the plain closing, for the
        // other one it is the closing that has to answer. With a single manager, either leads
        // straight to the headquarters.
        flow.close(w, rng);
        EXPECT_EQ(flow.step(), WeekStep::Headquarters);
        // The evening's texts must be gone by now, or they would still be there in the next week.
        EXPECT_TRUE(w.texts.evening[1].empty());
        EXPECT_TRUE(w.texts.evening[2].empty());
    }
    // Fails when the weeks ran out before both cases came up, so the test cannot pass without
    // having tried them.
    EXPECT_EQ(answeredYes, 1);
    EXPECT_EQ(closedPending, 1);
}

TEST(WeeklyAdvance, CountsDownBuildingsAndMovesTheWeek) {
    World w;
    w.session.managerCount = 2;
    w.session.week = 8;
    w.session.nextRace = 1;
    w.calendar[1].raceWeek = 8;
    w.manager[1].carDesignWeeks = 2;
    w.manager[1].windTunnelWeeks = 1;
    w.manager[2].testTrackWeeks = 36;
    // The race is judged by the week being left: race 1 is in week 8 and the week is 8, so the
    // answer is true, and only then does the week become 9.
    EXPECT_TRUE(weeklyAdvance(w));  // race 1 is this week
    EXPECT_EQ(w.raceWork.phase, 1);
    EXPECT_EQ(w.session.week, 9);
    EXPECT_EQ(w.manager[1].carDesignWeeks, 1);
    EXPECT_EQ(w.manager[1].windTunnelWeeks, 0);
    EXPECT_EQ(w.manager[2].testTrackWeeks, 35);
    // Now week 9 is compared with race 1's week 8, so no race is due. The wind tunnel's counter is
    // already at 0 and has to stay there.
    EXPECT_FALSE(weeklyAdvance(w));
    EXPECT_EQ(w.manager[1].windTunnelWeeks, 0);  // never below zero
    w.session.nextRace = 0;                      // after the last race every week is a test week
    EXPECT_FALSE(weeklyAdvance(w));
}

TEST(AlternateManager, HandsTheScreenToManagerTwoAndBack) {
    World w;
    w.session.managerCount = 2;
    w.session.currentManager = 1;
    w.manager[1].team = 3;
    w.manager[2].team = 7;
    // True means that manager 2 now has the screen, false that the round is over and manager 1 has
    // it again. The current team follows the manager each time, 7 and then 3.
    EXPECT_TRUE(alternateManager(w));
    EXPECT_EQ(w.session.currentManager, 2);
    EXPECT_EQ(w.session.currentTeam, 7);
    EXPECT_FALSE(alternateManager(w));
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_EQ(w.session.currentTeam, 3);
    // With one manager there is nobody to hand over to: the answer is false at once and manager 1
    // stays current.
    w.session.managerCount = 1;
    EXPECT_FALSE(alternateManager(w));
    EXPECT_EQ(w.session.currentManager, 1);
}

// Two teammates of a computer team end the season level on points at the top. In the week
// that ends the season the team's test driver sits in the first car, and equal points rank by
// the lower row: the champion the final standings crown is the one the season's archive lists
// first and the career names, whoever sits where while the week runs.
TEST(WeekFlow, ATieAtTheTopCrownsTheSameChampionEverywhere) {
    test::DataFolder data(5);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {1}, rng);
    WeekFlow flow;
    flow.setSaveRoot(data.dir() / "save");
    flow.begin(w);
    w.session.week = 52;
    w.session.nextRace = 0;  // the season's races are run
    for (Driver& d : w.driver) {
        d.seasonPoints = 0;
        d.racePoints = {};
    }
    for (Team& t : w.team)
        t.seasonPoints = 0;
    const int team = 5;  // a computer team's teammates
    for (int slot = 1; slot <= 2; ++slot) {
        Driver& d = w.driver[seatRow(team, slot)];
        d.seasonPoints = 70;
        d.racePoints[1] = 70;
    }
    w.team[team].seasonPoints = 140;
    ASSERT_FALSE(w.driver[seatRow(team, 3)].name.empty());

    while (flow.step() != WeekStep::FinalStandings)
        flow.close(w, rng);
    const FinalStandings& standings = flow.standings();
    ASSERT_GE(standings.drivers.size(), 2u);
    ASSERT_EQ(standings.drivers[0][2], "70");
    ASSERT_EQ(standings.drivers[1][2], "70");
    const std::string champion = standings.drivers[0][1];
    flow.finishWrites();

    const SeasonArchive archive = readSeasonArchive(w, data.dir() / "save", 2001);
    ASSERT_TRUE(archive.drivers.problem.empty()) << archive.drivers.problem;
    ASSERT_GE(archive.drivers.records.size(), 2u);
    EXPECT_EQ(archive.drivers.records[0].name, champion);
    EXPECT_EQ(archive.drivers.records[1].name, standings.drivers[1][1]);
    const std::vector<CareerSeason> career = readCareer(w, data.dir() / "save");
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0].champion, champion);
    EXPECT_EQ(career[0].championTeam, w.team[team].name);
    // The title went to the same driver.
    int titled = 0;
    for (int d = 1; d <= kDriverRows; ++d)
        if (w.driver[d].name == champion) titled = d;
    ASSERT_NE(titled, 0);
    EXPECT_EQ(teamOfDriver(titled), team);
}

}  // namespace
}  // namespace kisapomo
