/*
 * Takes a season's figures out of the live world and changes nothing in it. endingSeason finds the
 * drivers' champion, then copies each manager's team totals, so it has to be called while those
 * totals still stand at the season's final values. careerManagerCount bounds the manager rows both
 * there and in the owner record.
 */
#include "stats/career.h"

#include <algorithm>

#include "stats/season_history.h"
#include "world/car.h"

namespace kisapomo {

namespace {

// Row 0 stands for no champion and is the result when no named driver has points. The strict
// comparison leaves a tie to the lower row: 40 points in rows 3 and 7 give 3.
int driversChampion(const World& w) {
    int best = 0;
    for (int d = 1; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty() && w.driver[d].seasonPoints > 0 &&
            (best == 0 || w.driver[d].seasonPoints > w.driver[best].seasonPoints))
            best = d;
    return best;
}

int constructorsPositionOf(const World& w, int t) {
    int position = 1;
    for (int u = 1; u <= std::clamp(w.session.teamCount, 0, kTeamRows); ++u)
        if (u != t && (w.team[u].seasonPoints > w.team[t].seasonPoints ||
                       (w.team[u].seasonPoints == w.team[t].seasonPoints && u < t)))
            ++position;
    return position;
}

}  // namespace

int careerManagerCount(const World& w) {
    return std::clamp(w.session.managerCount, 0, kManagerRows);
}

CareerOwner careerOwner(const World& w) {
    CareerOwner owner;
    owner.startYear = w.session.startYear;
    owner.managerCount = careerManagerCount(w);
    for (int m = 1; m <= owner.managerCount; ++m)
        owner.name[m] = w.team[w.manager[m].team].bossName;
    return owner;
}

// Week 52 of 2001 gives 2000, week 53 gives 2001.
int lastFinishedYear(const World& w) {
    return w.session.week >= 53 ? w.session.year : w.session.year - 1;
}

CareerSeason endingSeason(const World& w) {
    CareerSeason s;
    s.year = w.session.year;
    if (const int d = driversChampion(w); d > 0) {
        s.champion = w.driver[d].name;
        // A champion whose row maps past the last team row leaves championTeam empty, which counts
        // as not known.
        if (teamOfDriver(d) <= kTeamRows) s.championTeam = w.team[teamOfDriver(d)].name;
    }
    s.managerCount = careerManagerCount(w);
    for (int m = 1; m <= s.managerCount; ++m) {
        const int team = w.manager[m].team;
        const Team& t = w.team[team];
        CareerTeamSeason& c = s.manager[m];
        c.team = t.name;
        c.position = constructorsPositionOf(w, team);
        c.points = t.seasonPoints;
        c.wins = t.seasonWins;
        c.poles = t.seasonPoles;
        c.money = t.money;
        c.carLevel = Currency::fromRaw(carLevelSum(t).raw() / kCarLevels);
    }
    return s;
}

}  // namespace kisapomo
