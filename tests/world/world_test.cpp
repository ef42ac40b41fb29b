/*
 * Checks the arithmetic between teams, seats and race cars, what resetWorld clears and what it
 * keeps, and the captions of the top-twenty lists. dirtyWorld fills the fields that both reset
 * tests look at; one test then goes through the cleared ones and the other through the kept ones,
 * so the two together describe the contract of resetWorld.
 */
#include "world/world.h"
#include "support/numbered.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

TEST(IndexRules, SeatsTeamsAndRaceCars) {
    EXPECT_EQ(seatRow(1, 1), 1);
    EXPECT_EQ(seatRow(1, 4), 4);
    // Four seats to a team, counted from 1: (13 - 1) * 4 + 4 = 52.
    EXPECT_EQ(seatRow(13, 4), 52);
    for (int t = 1; t <= kTeamRows; ++t)
        for (int s = 1; s <= 4; ++s) {
            // teamOfDriver and slotOfDriver must undo seatRow for every team and seat, not just
            // for the samples above.
            EXPECT_EQ(teamOfDriver(seatRow(t, s)), t);
            EXPECT_EQ(slotOfDriver(seatRow(t, s)), s);
        }
    EXPECT_GT(teamOfDriver(kFirstPoolRow), kTeamRows);  // free agents belong to no team
    // Cars 1, 2 are team 1's race seats, 3, 4 team 2's, ... never a test seat.
    const int expected[] = {0, 1, 2, 5, 6, 9, 10};
    // Index 0 of expected is filler, so that k is the car number itself. Car 3 is the first race
    // seat of team 2: (2 - 1) * 4 + 1 = 5.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(raceCarRow(k), expected[k]) << k;
    // The second race seat of team 13: 12 * 4 + 2 = 50.
    EXPECT_EQ(raceCarRow(26), 50);
}

// Gives each field checked by the reset tests a value that differs from its cleared one. A field
// newly checked there needs a value here as well, or its check may pass without resetWorld having
// done anything.
World dirtyWorld() {
    World w;
    for (int t = 1; t <= kTeamRows; ++t) {
        Team& team = w.team[t];
        team.name = numbered("Talli", t);
        team.money = 1234;
        team.winsTotal = 3;
        team.gadget[4] = true;
        team.devLevel[2] = 7;
        team.componentCondition[3] = 55;
        team.racePoints[5] = 6;
    }
    w.team[13].name = "Kolmastoista";
    for (Driver& d : w.driver) {
        d.name = "A. Kuski";
        d.askedSalary[2] = 3;
        d.talksOpen[1] = true;
        d.serial = 9;
    }
    w.track[4] = {"Paikka", "Maa", "5.0", "61", 80000, "X", "Y", "2001"};
    w.calendar[3] = {17, "A. Kuski"};
    // Filled by position, so the values must follow the order in which the members are declared:
    // team 3 comes first, the staff array has filler at index 0, and lastEvent 7 is last.
    w.manager[1] = {3, {0, 150, 750}, 4, 2, 5, true, true, true, 7};
    w.manager[2].team = 5;
    w.sponsorOffer[2][16].name = "Renewal";
    w.engineOffer[1][3].price = 20;
    w.designerOffer[2][30].name = "D. Suunnittelija";
    w.topTwenty[kTeamWins].name[1] = "Talli1";
    w.topTwenty[kDriverRaces].serial[20] = 44;
    w.namePools.managerNames[3] = "Pomo";
    w.namePools.managerNameCount = 3;
    w.namePools.sponsorNames[1] = "Sponsori";
    w.namePools.sponsorNameCount = 1;
    w.rules.gadgetAllowed[2] = 1;
    w.rules.pointsForPlace[1] = 10;
    w.difficulty.factor[1] = 0.85;
    w.session.year = 2002;
    w.session.week = 14;
    w.session.currentTeam = 3;
    w.session.testWeekStarted = true;
    w.settings.commentators = 2;
    w.raceWork.phase = 2;
    return w;
}

TEST(ResetWorld, EmptiesEveryTableIncludingTheThirteenthTeam) {
    World w = dirtyWorld();
    resetWorld(w);
    for (int t = 1; t <= kTeamRows; ++t) {
        const Team& team = w.team[t];
        EXPECT_TRUE(team.name.empty()) << t;
        EXPECT_EQ(team.money, 0);
        EXPECT_EQ(team.winsTotal, 0);
        EXPECT_FALSE(team.gadget[4]);
        EXPECT_EQ(team.racePoints[5], 0);
        // Car levels and component conditions go back to 1, not 0. dirtyWorld had set one of each,
        // to 7 and 55, but the whole range is checked.
        for (int a = 1; a <= kDevAreas; ++a)
            EXPECT_EQ(team.devLevel[a], 1);
        for (int k = 1; k <= kComponents; ++k)
            EXPECT_EQ(team.componentCondition[k], 1);
    }
    for (int d = 1; d <= kDriverRows; ++d) {
        EXPECT_TRUE(w.driver[d].name.empty());
        EXPECT_EQ(w.driver[d].askedSalary[2], 0);
        EXPECT_FALSE(w.driver[d].talksOpen[1]);
        EXPECT_EQ(w.driver[d].serial, 0);
    }
    EXPECT_TRUE(w.track[4].name.empty());
    EXPECT_EQ(w.track[4].recordLapMs, 0);
    // Only the winner goes; the race week of the same calendar row stays, as the next test shows.
    EXPECT_TRUE(w.calendar[3].winner.empty());
    EXPECT_EQ(w.manager[1].staff[1], 0);
    EXPECT_EQ(w.manager[1].carDesignWeeks, 0);
    EXPECT_EQ(w.manager[1].windTunnelWeeks, 0);
    EXPECT_EQ(w.manager[1].testTrackWeeks, 0);
    EXPECT_FALSE(w.manager[1].mafiaBorrowed);
    EXPECT_TRUE(w.sponsorOffer[2][16].name.empty());
    EXPECT_EQ(w.engineOffer[1][3].price, 0);
    EXPECT_TRUE(w.designerOffer[2][30].name.empty());
    EXPECT_TRUE(w.topTwenty[kTeamWins].name[1].empty());
    EXPECT_EQ(w.topTwenty[kDriverRaces].serial[20], 0);
    EXPECT_TRUE(w.namePools.managerNames[3].empty());
    // The manager names are emptied together with their count, while the sponsor names keep
    // theirs.
    EXPECT_EQ(w.namePools.managerNameCount, 0);
    EXPECT_EQ(w.rules.gadgetAllowed[2], 0);
    EXPECT_FALSE(w.session.testWeekStarted);
}

// The line between cleared and kept runs through single rows: manager[1] loses its staff, week
// counters and mafiaBorrowed but keeps its team, equalEquipment, autoTestDrivers and lastEvent. A
// caller that wants these fields fresh has to set them itself.
TEST(ResetWorld, LeavesWhatANewOrLoadedGameOverwrites) {
    World w = dirtyWorld();
    resetWorld(w);
    EXPECT_EQ(w.calendar[3].raceWeek, 17);
    EXPECT_EQ(w.namePools.sponsorNames[1], "Sponsori");
    EXPECT_EQ(w.namePools.sponsorNameCount, 1);
    EXPECT_EQ(w.rules.pointsForPlace[1], 10);
    EXPECT_EQ(w.difficulty.factor[1], 0.85);
    EXPECT_EQ(w.manager[1].team, 3);
    EXPECT_TRUE(w.manager[1].equalEquipment);
    EXPECT_TRUE(w.manager[1].autoTestDrivers);
    EXPECT_EQ(w.manager[1].lastEvent, 7);
    EXPECT_EQ(w.manager[2].team, 5);
    // Since the year survives, it may be set before or after the reset.
    EXPECT_EQ(w.session.year, 2002);
    EXPECT_EQ(w.session.week, 14);
    EXPECT_EQ(w.session.currentTeam, 3);
    EXPECT_EQ(w.settings.commentators, 2);
    EXPECT_EQ(w.raceWork.phase, 2);
}

TEST(TopTwenty, CaptionsAndKinds) {
    EXPECT_EQ(TopTwenty::caption(kDriverRaces), "Eniten kilpailuja, kuljettajat");
    EXPECT_EQ(TopTwenty::caption(kTeamAverage), "Paras pistekeskiarvo, tallit");
    // 0 is no list, and it gets an empty caption.
    EXPECT_EQ(TopTwenty::caption(0), "");
    EXPECT_TRUE(TopTwenty::isDriverList(kDriverAverage));
    EXPECT_FALSE(TopTwenty::isDriverList(kTeamRaces));
}

}  // namespace
}  // namespace kisapomo
