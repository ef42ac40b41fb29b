/*
 * Runs the test week, in which test drivers sit in the race seats for lap sessions. The first
 * opening for manager 1 exchanges the drivers and draws one track and one weather; these and the
 * report text are kept, so manager 2 and repeat runs use them again. Each run simulates a session
 * into the world's race work and rebuilds the view from it. Ending the week for the last manager
 * undoes the exchanges, so the calls go open, runAgain any number of times, then end.
 */
#include "race/test_week.h"

#include <cmath>

#include "race/championship.h"
#include "race/development.h"
#include "race/simulation.h"
#include "world/text.h"

namespace kisapomo {

namespace {
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

void exchange(World& w, std::vector<SeatExchange>& made, int a, int b) {
    std::swap(w.driver[a], w.driver[b]);
    made.emplace_back(a, b);
}
}  // namespace

std::vector<SeatExchange> exchangeTestDrivers(World& w, int week) {
    std::vector<SeatExchange> made;
    const bool odd = week % 2 != 0;
    for (int m = 1; m <= w.session.managerCount; ++m) {
        if (!w.manager[m].autoTestDrivers) continue;
        const int t = w.manager[m].team;
        const bool third = w.driver[seatRow(t, 3)].contractYears > 0;
        const bool fourth = w.driver[seatRow(t, 4)].contractYears > 0;
        if (third && fourth) {
            exchange(w, made, seatRow(t, 1), seatRow(t, 3));
            exchange(w, made, seatRow(t, 2), seatRow(t, 4));
        } else if (third || fourth) {
            // With one contracted test driver the week's parity picks who gives way: in week 7 a
            // lone driver in seat 4 takes seat 1, in week 8 he takes seat 2.
            exchange(w, made, seatRow(t, odd ? 1 : 2), seatRow(t, third ? 3 : 4));
        }
    }
    for (int t = 1; t <= w.session.teamCount; ++t) {
        if (!isComputerTeam(w, t)) continue;
        if (odd)
            exchange(w, made, seatRow(t, 2), seatRow(t, 4));
        else
            exchange(w, made, seatRow(t, 1), seatRow(t, 3));
    }
    return made;
}

void undoExchanges(World& w, const std::vector<SeatExchange>& exchanges) {
    // Swaps that share a row cancel out only backwards: (1,2) then (2,3) turns A B C into B C A,
    // and swapping (2,3), then (1,2) gives A B C again.
    for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it)
        std::swap(w.driver[it->first], w.driver[it->second]);
}

void TestWeek::run(World& w, Random& rng) {
    simulateSession(w, rng, SessionKind::Lap, weather_);
    view_.title = translate(kTestWeekTitle);
    view_.report = report_;
    view_.rows = resultRows(w);
    view_.managerName = w.session.managerCount == 2 ? w.team[w.session.currentTeam].bossName : "";
    view_.manager = w.session.currentManager;
}

TestWeekView TestWeek::open(World& w, Random& rng, int week) {
    if (!w.session.testWeekStarted && w.session.currentManager == 1) {
        w.session.testWeekStarted = true;
        exchanges_ = exchangeTestDrivers(w, week);
        w.raceWork.lastTrack = Int(rng.rnd() * 17) + 1;
        // A draw below 0.25 floors to 0 and gives 2, the weather of the rain report; from 0.25 up
        // it is 1.
        weather_ = Int(rng.rnd() * 4) + 1 == 1 ? 2 : 1;
        const Settings& s = w.settings;
        report_ = withArgs(
            weather_ == 1
                ? translate("Race",
                            "Tämän viikon testiraportin teille kerron minä %1. Viikon testit "
                            "ajetaan aurinkoisessa säässä paikassa nimeltä %2.\nJa mm. tällaisia "
                            "aikoja on ajettu:")
                : translate("Race",
                            "Tämän viikon testiraportin teille kerron minä %1. Viikon testit "
                            "ajetaan sateisessa säässä paikassa nimeltä %2.\nJa mm. tällaisia "
                            "aikoja on ajettu:"),
            {s.commentatorName[1][1] + " " + s.commentatorName[1][2],
             w.track[static_cast<int>(w.raceWork.lastTrack)].name});
    }
    run(w, rng);
    return view_;
}

TestWeekView TestWeek::runAgain(World& w, Random& rng) {
    run(w, rng);
    return view_;
}

bool TestWeek::end(World& w) {
    w.session.testWeekStarted = false;
    // While another manager is still to test, the exchanges stay in force and no condition is
    // lost.
    if (alternateManager(w)) return true;
    loseRaceCondition(w);
    undoExchanges(w, exchanges_);
    // Emptied so that a second call could not swap the drivers out of their seats again.
    exchanges_.clear();
    return false;
}

}  // namespace kisapomo
