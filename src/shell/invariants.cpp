/*
 * Checks a world against the rules the rest of the program counts on and returns a text for the
 * first one broken, or nullopt when all hold. The order matters: the team and manager counts are
 * checked first, because later loops and lookups use them as bounds and indices. The world is only
 * read.
 */
#include "shell/invariants.h"

#include <set>

namespace kisapomo {

std::optional<std::string> checkInvariants(const World& w) {
    const Session& s = w.session;
    auto broken = [](std::string what) { return std::optional<std::string>(std::move(what)); };
    if (s.teamCount < 1 || s.teamCount > kTeamRows)
        return broken("team count " + std::to_string(s.teamCount) + " outside 1..13");
    if (s.managerCount < 1 || s.managerCount > kManagerRows)
        return broken("manager count " + std::to_string(s.managerCount) + " outside 1..2");
    for (int m = 1; m <= s.managerCount; ++m) {
        const int t = w.manager[m].team;
        if (t < 1 || t > s.teamCount)
            return broken("manager " + std::to_string(m) + " runs team " + std::to_string(t));
    }
    if (s.managerCount == 2 && w.manager[1].team == w.manager[2].team)
        return broken("both managers run team " + std::to_string(w.manager[1].team));
    if (s.currentManager < 1 || s.currentManager > s.managerCount)
        return broken("current manager " + std::to_string(s.currentManager));
    // currentTeam repeats what the manager's row says, so the two must agree. The index is known
    // to be in range from the check before.
    if (s.currentTeam != w.manager[s.currentManager].team)
        return broken("current team " + std::to_string(s.currentTeam) +
                      " is not the current manager's team");
    // Rows above teamCount must be empty, both the team and its four seats.
    for (int t = s.teamCount + 1; t <= kTeamRows; ++t) {
        if (!w.team[t].name.empty())
            return broken("unused team row " + std::to_string(t) + " has a name");
        for (int k = 1; k <= 4; ++k)
            if (!w.driver[seatRow(t, k)].name.empty())
                return broken("seat " + std::to_string(seatRow(t, k)) + " of unused team row " +
                              std::to_string(t) + " is taken");
    }
    std::set<int> serials;
    for (int d = 1; d <= kDriverRows; ++d) {
        const Driver& driver = w.driver[d];
        // Empty rows and serial 0 are skipped, because many rows may share that value without
        // being the same driver.
        if (driver.name.empty() || driver.serial == 0) continue;
        // insert reports false when the serial is already in the set, which means that two rows
        // hold the same driver.
        if (!serials.insert(driver.serial).second)
            return broken("driver serial " + std::to_string(driver.serial) +
                          " appears twice (row " + std::to_string(d) + ")");
    }
    for (int t = 1; t <= s.teamCount; ++t) {
        const Team& team = w.team[t];
        const std::string which = "team " + std::to_string(t);
        if (team.trucks < 0 || team.trucks > 15)
            return broken(which + " has " + std::to_string(team.trucks) + " trucks");
        if (team.swissLoan < 0 || team.swissLoan > 50)
            return broken(which + " Swiss loan out of range");
        if (team.mafiaLoan < 0 || team.mafiaLoan > 200)
            return broken(which + " mafia loan out of range");
    }
    if (s.week < 1 || s.week > 53)
        return broken("week " + std::to_string(s.week) + " outside 1..53");
    if (s.nextRace < 0 || s.nextRace > kRaceRows)
        return broken("next race " + std::to_string(s.nextRace) + " outside 0..17");
    // The weeks must rise strictly, so two races in the same week are reported as well. The loop
    // starts at 2 because each race is compared with the one before it.
    for (int r = 2; r <= kRaceRows; ++r)
        if (w.calendar[r].raceWeek <= w.calendar[r - 1].raceWeek)
            return broken("race weeks do not increase at race " + std::to_string(r));
    return std::nullopt;
}

}  // namespace kisapomo
