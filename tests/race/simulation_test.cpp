/*
 * Checks the path from car and driver to a finished result list. carPerformance and driverScore
 * reduce the world to two numbers, lapSeconds turns those into a lap, and simulateSession adds
 * random milliseconds, ranks the entries and fills raceWork; for a race it also runs the failure
 * checks. raceResultTexts then rewrites the texts, and updateLapRecord reads the leader's time.
 * Scripted draws are queued car by car, so a car that takes a wrong number of them upsets the cars
 * after it.
 */
#include "race/simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "race/entries.h"
#include "world/time_text.h"
#include "race_fixture.h"

namespace kisapomo {
namespace {

using test::finishingCar;
using test::join;
using test::msDraw;
using test::pickDraw;

struct PerformanceCase {
    const char* what;
    std::function<void(Team&)> change;
    SessionKind kind;
    int weather;
    int expected;
};

TEST(CarPerformance, EachIngredientCounts) {
    // Six values of 10 make 60 and the engine counts three times, so 90 / 3 = 30. Qualifying takes
    // the engine five times: 110 / 3 = 36.7, cut to 36. A race adds twice the tactics and takes
    // off 50, so tactics of 13 give (90 + 26 - 50) / 3 = 22.
    const std::vector<PerformanceCase> cases = {
        {"lap session", [](Team&) {}, SessionKind::Lap, kDryWeather, 30},
        {"qualifying weighs the engine five times", [](Team&) {}, SessionKind::Qualifying,
         kDryWeather, 36},
        {"race tactics and the race's minus 50", [](Team&) {}, SessionKind::Race, kDryWeather, 20},
        {"better race tactics", [](Team& t) { t.designerSkill[5] = 13; }, SessionKind::Race,
         kDryWeather, 22},
        {"wet weather uses the wet tyres", [](Team&) {}, SessionKind::Lap, kWetWeather, 29},
        {"engine without a contract counts -20", [](Team& t) { t.engineYears = 0; },
         SessionKind::Lap, kDryWeather, 0},
        {"... five times in qualifying, rounded down", [](Team& t) { t.engineYears = 0; },
         SessionKind::Qualifying, kDryWeather, -14},
        {"... three times in the race", [](Team& t) { t.engineYears = 0; }, SessionKind::Race,
         kDryWeather, -10},
        {"tyres without a contract", [](Team& t) { t.tyreYears = 0; }, SessionKind::Lap,
         kDryWeather, 20},
        {"oils without a contract", [](Team& t) { t.oilYears = -1; }, SessionKind::Lap, kDryWeather,
         20},
        {"worn engine", [](Team& t) { t.componentCondition[1] = 50; }, SessionKind::Lap,
         kDryWeather, 25},
        {"worn gearbox", [](Team& t) { t.componentCondition[2] = 50; }, SessionKind::Lap,
         kDryWeather, 28},
        {"fractional engine level",
         [](Team& t) {
             // 17.5 at 95 per cent is 16.625; three times that plus 60 is 109.875, and a third of
             // it is cut to 36.
             t.engineLevel = 17.5;
             t.componentCondition[1] = 95;
         },
         SessionKind::Lap, kDryWeather, 36},
        {"qualifying engine is no gadget in a lap session", [](Team& t) { t.gadget[6] = true; },
         SessionKind::Lap, kDryWeather, 30},
        {"qualifying engine adds 5 in qualifying", [](Team& t) { t.gadget[6] = true; },
         SessionKind::Qualifying, kDryWeather, 38},
        {"three gadgets, banned ones too",
         [](Team& t) { t.gadget[1] = t.gadget[7] = t.gadget[12] = true; }, SessionKind::Lap,
         kDryWeather, 31},
        {"motivation counts twice", [](Team& t) { t.motivation = 1.5; }, SessionKind::Lap,
         kDryWeather, 31},
        {"materials add half their pace, rounded down",
         [](Team& t) { t.partMaterial[1][2] = t.partMaterial[2][2] = t.partMaterial[4][2] = 1; },
         SessionKind::Lap, kDryWeather, 31},
        {"a slower material rounds down too", [](Team& t) { t.partMaterial[3][2] = -1; },
         SessionKind::Lap, kDryWeather, 29},
    };
    // The division rounds down, not towards zero: an engine without a contract gives (60 - 100) /
    // 3 = -13.3 in qualifying, which must come out as -14. Half the material pace is added after
    // that division, so three points give 30 + 1 and minus one gives 30 - 1.
    for (const PerformanceCase& c : cases) {
        World w = test::raceWorld();
        c.change(w.team[2]);
        EXPECT_EQ(carPerformance(w, 2, c.kind, c.weather), c.expected) << c.what;
    }
}

TEST(DriverScore, SkillsConditionMotivationAndTheMissingDriver) {
    World w = test::raceWorld();
    // The sum is the session's skill, the weather's skill, condition and motivation. A lap session
    // reads the testing skill, 13, and the weather picks 14 or 15.
    EXPECT_EQ(driverScore(w, 1, SessionKind::Qualifying, kDryWeather), 11 + 14 + 3 + 2);
    EXPECT_EQ(driverScore(w, 1, SessionKind::Race, kWetWeather), 12 + 15 + 3 + 2);
    EXPECT_EQ(driverScore(w, 1, SessionKind::Lap, kDryWeather), 13 + 14 + 3 + 2);

    // A contract at zero or an empty name is enough on its own for the entry to count as having no
    // driver.
    w.driver[raceEntryDriver(3)].contractYears = 0;
    w.driver[raceEntryDriver(4)].name.clear();
    EXPECT_EQ(driverScore(w, 3, SessionKind::Lap, kDryWeather), kNoDriverScore);
    EXPECT_EQ(driverScore(w, 4, SessionKind::Lap, kDryWeather), kNoDriverScore);
}

TEST(DriverScore, WithoutEqualEquipmentTheManagersSecondCarIsWeaker) {
    World w = test::raceWorld();
    w.manager[1].equalEquipment = false;
    const int full = driverScore(w, 1, SessionKind::Lap, kDryWeather);
    // Entry 2 is the second car of the managed team and loses 2 points; entry 4 holds the same
    // place in a team without a manager and keeps the full score.
    EXPECT_EQ(driverScore(w, 2, SessionKind::Lap, kDryWeather), full - 2);  // managed slot 2
    EXPECT_EQ(driverScore(w, 4, SessionKind::Lap, kDryWeather), full);      // computer team

    w.manager[1].equalEquipment = true;
    EXPECT_EQ(driverScore(w, 2, SessionKind::Lap, kDryWeather), full);

    // The second manager's team is treated the same way.
    w.session.managerCount = 2;
    w.manager[2].team = 2;
    EXPECT_EQ(driverScore(w, 4, SessionKind::Lap, kDryWeather), full - 2);
    w.manager[1].equalEquipment = false;
    w.driver[raceEntryDriver(2)].name.clear();
    // The value for a missing driver comes back as it is, without the 2 points taken off.
    EXPECT_EQ(driverScore(w, 2, SessionKind::Lap, kDryWeather), kNoDriverScore);
}

TEST(LapTime, WholeSecondsFromTheFormula) {
    // 3 km: 6 + 50 + 10 + 20 = 86 s in the dry, less (2 x score + performance) / 13.
    EXPECT_EQ(lapSeconds(3.0, kDryWeather, 30, 36), 78);    // 86 - 96 / 13 = 78.6
    // 2 x 30 + 44 = 104 and 104 / 13 = 8, right on the boundary: one more point of performance
    // brings the lap down to the next whole second.
    EXPECT_EQ(lapSeconds(3.0, kDryWeather, 30, 44), 78);    // exactly 78
    EXPECT_EQ(lapSeconds(3.0, kWetWeather, 30, 44), 88);    // rain costs 10 s
    EXPECT_EQ(lapSeconds(3.0, kDryWeather, 30, 45), 77);    // 77.92
    // The length part is 6 for 3 km but 18.75 for 5.303 km, so it grows faster than the length
    // itself.
    EXPECT_EQ(lapSeconds(5.303, kDryWeather, 40, 40), 89);  // 18.75 + 80 - 9.23 = 89.5
}

TEST(LapTime, SessionAddsTheDrawnMillisecondsAndRanks) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    Random rng(1);
    // One draw per car, from 0 to 699 ms. Entries 1 and 4 get the same one, which forces the tie.
    test::script(rng, {msDraw(204, 700), msDraw(699, 700), msDraw(0, 700), msDraw(204, 700)});
    simulateSession(w, rng, SessionKind::Qualifying, kDryWeather);
    const RaceWork& rw = w.raceWork;
    // Score 30, performance 36: 78 s plus the draw.
    EXPECT_EQ(rw.carPerformance[1], 36);
    EXPECT_EQ(rw.driverScore[1], 30);
    EXPECT_EQ(rw.timeMs[1], 78204);
    EXPECT_EQ(rw.timeMs[2], 78699);
    EXPECT_EQ(rw.timeMs[3], 78000);
    // Entries 1 and 4 tie: the higher entry is placed ahead.
    EXPECT_EQ(rw.position[3], 1);
    EXPECT_EQ(rw.position[4], 2);
    EXPECT_EQ(rw.position[1], 3);
    EXPECT_EQ(rw.position[2], 4);
    EXPECT_EQ(rw.leader, 3);
    EXPECT_EQ(rw.timeText[1], "1:18.204");
    EXPECT_EQ(rw.gapText[1], "0.204");
    EXPECT_EQ(rw.gapText[3], "0.000");
    // Qualifying copies the places to the grid, and the race later turns a grid place into added
    // time.
    for (int e = 1; e <= 4; ++e)
        EXPECT_EQ(rw.gridPosition[e], rw.position[e]);
}

TEST(LapTime, ThirtySecondsBehindIsNotListedButKeepsItsGridPlace) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    // Condition +195 is 30 s a lap: 2 x 195 / 13.
    w.driver[raceEntryDriver(1)].condition += 195;
    Random rng(1);
    test::script(rng, {msDraw(0, 700), msDraw(0, 700), msDraw(1, 700), msDraw(500, 700)});
    simulateSession(w, rng, SessionKind::Qualifying, kDryWeather);
    const RaceWork& rw = w.raceWork;
    // The lap formula doubles the score, so 195 extra points are worth 390 / 13 = 30 s. With equal
    // draws entry 2 sits exactly on the limit.
    EXPECT_EQ(rw.timeMs[2] - rw.timeMs[1], 30000);
    EXPECT_EQ(rw.timeText[2], "1:18.000");  // exactly 30 s behind is still listed
    EXPECT_EQ(rw.gapText[2], "30.000");
    EXPECT_EQ(rw.timeText[3], "");  // 30.001 s
    EXPECT_EQ(rw.timeText[4], "");  // 30.5 s
    EXPECT_EQ(rw.gridPosition[3], 3);
    EXPECT_EQ(rw.gridPosition[4], 4);
}

TEST(LapTime, AnEmptySeatFallsOffTheList) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    w.driver[raceEntryDriver(2)] = Driver{};
    Random rng(5);
    simulateSession(w, rng, SessionKind::Lap, kWetWeather);
    EXPECT_EQ(w.raceWork.timeText[2], "");
    EXPECT_EQ(w.raceWork.position[2], 4);
    EXPECT_NE(w.raceWork.timeText[1], "");
}

TEST(RaceTime, DistanceRoundsHalvesToEven) {
    struct Case {
        const char* length;
        const char* laps;
        long long expected;
    };
    // The distance part is length x laps x 14 000 ms, so 3 x 10 gives 420 000. 1.00005 x 5 comes
    // to 70003.5 and goes up to the even 70004, while 1.00015 x 5 comes to 70010.5 and goes down
    // to 70010. A decimal comma is read like a point, and an empty text gives 0.
    const std::vector<Case> cases = {
        {"3", "10", 420000},      {"5.303", "58", 4306036},
        {"1.00005", "5", 70004},  {"1.00015", "5", 70010},
        {"1.00005", "1", 14001},  {"0.00003", "1", 0},
        {"4,309", "71", 4283146}, {"", "10", 0},
        {"5.303", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raceDistanceMs(c.length, c.laps), c.expected) << c.length << " x " << c.laps;
}

TEST(RaceTime, LapTimesTenPlusGridPlacesPlusDistance) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    // Set by hand, since no qualifying is run. A grid place costs 1000 ms inside the sum that is
    // multiplied by ten, so it is worth 10 s at the finish.
    w.raceWork.gridPosition = {0, 2, 1, 4, 3};
    Random rng(1);
    test::script(rng,
                 join({finishingCar(123), finishingCar(0), finishingCar(499), finishingCar(0)}));
    simulateSession(w, rng, SessionKind::Race, kDryWeather);
    const RaceWork& rw = w.raceWork;
    // Score 31, performance 20: 86 - 82 / 13 = 79.7 -> 79 s.
    EXPECT_EQ(rw.driverScore[1], 31);
    EXPECT_EQ(rw.carPerformance[1], 20);
    EXPECT_EQ(rw.timeMs[1], 10 * (79000 + 123 + 2000) + 420000);
    EXPECT_EQ(rw.timeMs[2], 10 * (79000 + 1000) + 420000);
    EXPECT_EQ(rw.timeMs[3], 10 * (79000 + 499 + 4000) + 420000);
    EXPECT_EQ(rw.leader, 2);
    EXPECT_EQ(rw.timeText[2], "0:20:20.000");
    EXPECT_EQ(rw.gapText[2], "0.000");
    EXPECT_EQ(rw.gapText[1], "00:11.230");
    EXPECT_EQ(rw.position[1], 2);
    EXPECT_EQ(rw.position[4], 3);
    // The four cars take seven draws apiece: lap, retirement order and five checks. The order draw
    // is taken even by a car that finishes.
    EXPECT_EQ(rng.scriptedLeft(), 0U);
}

// The list of checks ends at the first failure, because a failed car takes no later ones. A part
// failure is followed by a draw for its reason; a crash has a single reason and takes none.
struct FailureCase {
    const char* what;
    std::function<void(Team&)> change;
    std::vector<double> checks;  // draws of car 1 after its lap and order draws
    const char* reason;          // nullptr: the car finishes
};

TEST(RaceFailures, EachCheckFiresOnItsDrawsInOrder) {
    const double pass = 0.0;
    const auto d40 = [](int k) { return pickDraw(k, 40); };
    // A part holds while its draw out of 40 is at most twice its reliability: 15 holds on 30 and
    // fails on 31. At 20 the limit is 40, so the part cannot fail. The checks run in the order
    // engine, gearbox, oils, electronics, crash.
    const std::vector<FailureCase> cases = {
        {"engine at 15 fails on 31",
         [](Team& t) { t.engineReliability = 15; },
         {d40(31), pickDraw(2, 3)},
         "KIERTOKANKI KATKESI"},
        {"engine at 15 holds on 30",
         [](Team& t) { t.engineReliability = 15; },
         {d40(30), pass, pass, pass, pass},
         nullptr},
        {"engine reasons: the first",
         [](Team& t) { t.engineReliability = 1; },
         {d40(3), pickDraw(1, 3)},
         "KONERIKKO"},
        {"engine reasons: the third",
         [](Team& t) { t.engineReliability = 1; },
         {d40(3), pickDraw(3, 3)},
         "KANNENTIIVISTE PETTI"},
        {"engine material raises the limit",
         [](Team& t) {
             // The material adds its point to the reliability, so the limit becomes 2 x (15 + 1) =
             // 32.
             t.engineReliability = 15;
             t.partMaterial[2][3] = 1;
         },
         {d40(32), pass, pass, pass, pass},
         nullptr},
        {"gearbox with its material",
         [](Team& t) {
             t.gearboxReliability = 18;
             t.partMaterial[3][3] = 1;
         },
         {pass, d40(39), pickDraw(2, 2)},
         "VAIHTEET HÄVISIVÄT"},
        {"gearbox, first reason",
         [](Team& t) { t.gearboxReliability = 19; },
         {pass, d40(39), pickDraw(1, 2)},
         "VAIHTEISTO HAJOSI"},
        {"oils",
         [](Team& t) { t.oilReliability = 19; },
         {pass, pass, d40(39), pickDraw(1, 2)},
         "ÖLJYNPAINEET HÄVISIVÄT"},
        {"oils, second reason",
         [](Team& t) { t.oilReliability = 19; },
         {pass, pass, d40(40), pickDraw(2, 2)},
         "BENSALETKU KATKESI"},
        {"electronics worn to double condition",
         [](Team& t) {
             // The square of the condition divides the reliability, which leaves a limit of 2 x 5
             // = 10, so 11 fails.
             t.componentCondition[4] = 200;  // reliability 20 / 2^2 = 5
         },
         {pass, pass, pass, d40(11), pickDraw(2, 2)},
         "ELEKTRONIIKKA PETTI"},
        {"electronics, first reason",
         [](Team& t) { t.electronicsReliability = 10; },
         {pass, pass, pass, d40(21), pickDraw(1, 2)},
         "SÄHKÖVIKA"},
        {"crash on 21 of 23", [](Team&) {}, {pass, pass, pass, pass, pickDraw(21, 23)}, "ULOSAJO"},
        {"brakes and arms hold the car on the track",
         [](Team& t) {
             // Without materials the crash check already fails on 21 of 23; one point from the
             // brakes and one from the arms let 22 hold.
             t.partMaterial[1][3] = 1;
             t.partMaterial[4][3] = 1;
         },
         {pass, pass, pass, pass, pickDraw(22, 23)},
         nullptr},
        {"perfect parts still crash",
         [](Team&) {},
         {d40(40), d40(40), d40(40), d40(40), pickDraw(23, 23)},
         "ULOSAJO"},
    };
    for (const FailureCase& c : cases) {
        World w = test::raceWorld();
        w.raceWork.lastTrack = 1;
        c.change(w.team[1]);
        Random rng(1);
        // Car 1 as the case says (order draw 37); car 2 crashes, so any draw car 1 took too
        // many or too few shows up in car 2's result; cars 3 and 4 finish.
        std::vector<double> car1 = {msDraw(0, 500), pickDraw(37, 100)};
        car1.insert(car1.end(), c.checks.begin(), c.checks.end());
        const std::vector<double> car2 = {0.0, pickDraw(5, 100), 0.0, 0.0, 0.0,
                                          0.0, pickDraw(23, 23)};
        test::script(rng, join({car1, car2, finishingCar(), finishingCar()}));
        simulateSession(w, rng, SessionKind::Race, kDryWeather);
        const RaceWork& rw = w.raceWork;
        EXPECT_EQ(rng.scriptedLeft(), 0U) << c.what;
        EXPECT_EQ(rw.timeText[2], "ULOSAJO") << c.what;
        EXPECT_EQ(rw.timeMs[2], 9999999 + 5) << c.what;
        if (c.reason) {
            EXPECT_EQ(rw.timeText[1], c.reason) << c.what;
            EXPECT_EQ(rw.timeMs[1], 9999999 + 37) << c.what;
            EXPECT_EQ(rw.position[1], 4) << c.what;  // behind car 2 by the order draw
        } else {
            EXPECT_LT(rw.timeMs[1], kUnclassifiedMs) << c.what;
        }
    }
}

TEST(RaceFailures, AMissingDriverIsPlacedBehindEveryRetirement) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    w.driver[raceEntryDriver(1)].contractYears = 0;
    Random rng(1);
    // An order draw of 100 is the worst a retirement can get: 9999999 + 100 = 10000099. The
    // missing driver has the lowest extra draw and still ends up behind it, at 10000999.
    const std::vector<double> crash = {0.0, pickDraw(100, 100), 0.0, 0.0, 0.0,
                                       0.0, pickDraw(23, 23)};
    // Entry 1 has no driver but takes the seven race draws all the same, and then one more that
    // goes into its time.
    test::script(rng,
                 join({finishingCar(), {msDraw(0, 100)}, crash, finishingCar(), finishingCar()}));
    simulateSession(w, rng, SessionKind::Race, kDryWeather);
    const RaceWork& rw = w.raceWork;
    EXPECT_EQ(rw.timeMs[1], 10000999);
    EXPECT_EQ(rw.timeText[1], "");
    EXPECT_EQ(rw.timeMs[2], 10000099);
    EXPECT_EQ(rw.position[2], 3);
    EXPECT_EQ(rw.position[1], 4);
    EXPECT_EQ(rng.scriptedLeft(), 0U);
}

TEST(RaceResultTexts, WinnerGapsAndRetirements) {
    World w = test::raceWorld();
    w.raceWork.lastTrack = 1;
    w.driver[raceEntryDriver(4)].name.clear();
    Random rng(1);
    // Four draws are enough: lap, order, the failing engine check (40 is over 2 x 19 = 38) and the
    // reason.
    const std::vector<double> engine = {0.0, pickDraw(1, 100), pickDraw(40, 40), pickDraw(1, 3)};
    w.team[2].engineReliability = 19;
    test::script(rng, join({finishingCar(0), finishingCar(345), engine, finishingCar(), {0.0}}));
    simulateSession(w, rng, SessionKind::Race, kDryWeather);
    // Must follow the simulation, whose texts it rewrites. The winner keeps the total time,
    // another finisher gets the gap in timeText, and a retirement's reason moves from timeText to
    // gapText to make room for the did-not-finish text.
    raceResultTexts(w);
    const RaceWork& rw = w.raceWork;
    EXPECT_EQ(rw.leader, 1);
    EXPECT_EQ(rw.timeText[1], "0:20:10.000");
    EXPECT_EQ(rw.gapText[1], "");
    EXPECT_EQ(rw.timeText[2], "00:03.450");
    EXPECT_EQ(rw.gapText[2], "");
    EXPECT_EQ(rw.timeText[3], kDidNotFinishText);
    EXPECT_EQ(rw.gapText[3], "KONERIKKO");
    EXPECT_EQ(rw.timeText[4], "D  N  F");
    EXPECT_EQ(rw.gapText[4], "");
}

TEST(RaceResultTexts, WhenNobodyFinishesTheFirstPlaceIsARetirementToo) {
    // One team means two entries, and both crash. First place alone must not earn a car the
    // winner's time text.
    World w = test::raceWorld(1);
    w.raceWork.lastTrack = 1;
    Random rng(1);
    const std::vector<double> crash = {0.0, pickDraw(1, 100), 0.0, 0.0, 0.0, 0.0, pickDraw(23, 23)};
    test::script(rng, join({crash, crash}));
    simulateSession(w, rng, SessionKind::Race, kDryWeather);
    raceResultTexts(w);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(w.raceWork.timeText[e], "D  N  F");
        EXPECT_EQ(w.raceWork.gapText[e], "ULOSAJO");
    }
}

TEST(TimeTexts, Formats) {
    struct Case {
        std::string (*format)(long long);
        long long ms;
        const char* expected;
    };
    // lapGapText lets the seconds run past 60, as in 61.005, while raceGapText splits off minutes
    // and lets those run past 99. For a total, 5225310 ms less one hour leaves 1625310, which is
    // 27 minutes and 5.310 s.
    const std::vector<Case> cases = {
        {lapTimeText, 65204, "1:05.204"},
        {lapTimeText, 59999, "0:59.999"},
        {lapTimeText, 600000, "10:00.000"},
        {lapGapText, 12345, "12.345"},
        {lapGapText, 0, "0.000"},
        {lapGapText, 30500, "30.500"},
        {lapGapText, 61005, "61.005"},
        {raceTimeText, 5225310, "1:27:05.310"},
        {raceTimeText, 3600000, "1:00:00.000"},
        {raceTimeText, 3599999, "0:59:59.999"},
        {raceTimeText, 36000007, "10:00:00.007"},
        {raceGapText, 12345, "00:12.345"},
        {raceGapText, 65204, "01:05.204"},
        {raceGapText, 6000000, "100:00.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.ms), c.expected) << c.ms;
}

TEST(LapRecord, OnlyAStrictlyFasterPoleBeatsIt) {
    World w = test::raceWorld();
    w.session.year = 2002;
    w.raceWork.lastTrack = 4;
    // The leader is an entry number, not a driver row: entry 3 is the first car of team 2, hence
    // Talli2 in the record.
    w.raceWork.leader = 3;
    w.raceWork.timeMs[3] = 78000;
    Track& track = w.track[4];

    track.recordLapMs = 78000;
    EXPECT_FALSE(updateLapRecord(w));
    EXPECT_EQ(track.recordDriver, "Ei tilastoitu");

    // One millisecond is enough to take the record; with equal times the old holder stays.
    track.recordLapMs = 78001;
    EXPECT_TRUE(updateLapRecord(w));
    EXPECT_EQ(track.recordLapMs, 78000);
    EXPECT_EQ(track.recordDriver, w.driver[raceEntryDriver(3)].name);
    EXPECT_EQ(track.recordTeam, "Talli2");
    EXPECT_EQ(track.recordYear, "2002");
    EXPECT_EQ(w.track[1].recordLapMs, 599999);
}

}  // namespace
}  // namespace kisapomo
