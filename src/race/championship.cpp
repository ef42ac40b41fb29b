/*
 * Adds up poles, starts, fastest laps, points, wins and condition in the driver and team rows of
 * the World. Entry numbers are checked against the size of the running grid before they index a
 * row, so an entry outside it adds nothing. A driver's career and season counters rise together
 * here and have to stay in step. The counters are plain additions with no memory of earlier calls,
 * so running a counting function twice for one race counts that race twice.
 */
#include "race/championship.h"

#include <algorithm>

#include "race/entries.h"

namespace kisapomo {

namespace {

int entryCount(const World& w) {
    return std::clamp(raceEntryCount(w), 0, RaceWork::kEntries);
}

bool validEntry(const World& w, int e) {
    return e >= 1 && e <= entryCount(w);
}

// Index of the race being run; row 0 (unused) when no race is due, so nothing is corrupted.
int raceIndex(const World& w) {
    const int r = w.session.nextRace;
    return r >= 1 && r <= kRaceRows ? r : 0;
}

}  // namespace

void countPole(World& w) {
    const int e = w.raceWork.leader;
    if (!validEntry(w, e)) return;
    Driver& driver = w.driver[raceEntryDriver(e)];
    Team& team = w.team[teamOfEntry(e)];
    driver.polesTotal += 1;
    driver.seasonPoles += 1;
    team.polesTotal += 1;
    team.seasonPoles += 1;
}

void countStartsAndFastestLap(World& w, int fastestLapEntry) {
    if (validEntry(w, fastestLapEntry)) {
        Driver& driver = w.driver[raceEntryDriver(fastestLapEntry)];
        Team& team = w.team[teamOfEntry(fastestLapEntry)];
        driver.fastestLapsTotal += 1;
        driver.seasonFastestLaps += 1;
        team.fastestLapsTotal += 1;
        team.seasonFastestLaps += 1;
    }
    const int n = entryCount(w);
    for (int e = 1; e <= n; ++e) {
        Driver& driver = w.driver[raceEntryDriver(e)];
        driver.racesTotal += 1;
        driver.seasonRaces += 1;
    }
    // Two entries make a team, so 20 entries give a start to teams 1 to 10.
    for (int t = 1; t <= n / 2; ++t)
        w.team[t].racesTotal += 1;
}

// The driver's race points are assigned but the team's are added to, because two entries share one
// team row: drivers scoring 10 and 6 leave 16 in the team's row.
void awardRacePoints(World& w) {
    const int race = raceIndex(w);
    const int n = entryCount(w);
    for (int e = 1; e <= n; ++e) {
        const int p = w.raceWork.position[e];
        // Skips position 0 and places past the table, which also keeps p a valid index into
        // pointsForPlace.
        if (p < 1 || p > kPointPlaces) continue;
        const int d = raceEntryDriver(e);
        const int t = teamOfDriver(d);
        Driver& driver = w.driver[d];
        Team& team = w.team[t];
        const int points = static_cast<int>(w.rules.pointsForPlace[p]);
        driver.racePoints[race] = points;
        team.racePoints[race] += points;
        driver.pointsTotal += static_cast<float>(points);
        driver.seasonPoints += points;
        team.pointsTotal += static_cast<float>(points);
        team.seasonPoints += points;
        if (p == 1) {
            driver.winsTotal += 1;
            driver.seasonWins += 1;
            w.calendar[race].winner = driver.name;
            team.winsTotal += 1;
            team.seasonWins += 1;
        }
    }
}

void loseRaceCondition(World& w) {
    const int teams = std::clamp(w.session.teamCount, 0, kTeamRows);
    for (int t = 1; t <= teams; ++t)
        for (int slot = 1; slot <= 2; ++slot) {
            Driver& driver = w.driver[seatRow(t, slot)];
            if (!driver.name.empty()) driver.condition -= 1;
        }
}

void advanceNextRace(World& w) {
    int& next = w.session.nextRace;
    // Using >= also brings a value beyond the last row back to 0.
    next = next >= kRaceRows ? 0 : next + 1;
}

}  // namespace kisapomo
