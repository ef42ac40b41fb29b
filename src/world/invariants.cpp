/*
 * Tests a world against the game's rules and stops at the first one broken, returning its message
 * in the player's language. The order matters: the team and manager counts and the current
 * manager's number are tested before they serve as loop limits or row indexes, so a damaged world
 * is reported and not read out of bounds. The world is only read, never changed. Rows count from 1
 * throughout.
 */
#include "world/invariants.h"

#include <set>

#include "world/car.h"
#include "world/item_format.h"
#include "world/number_format.h"
#include "world/text.h"
#include "world/value_ranges.h"

namespace kisapomo {

namespace {

std::string num(int n) {
    return std::to_string(n);
}

}  // namespace

std::optional<std::string> checkInvariants(const World& w) {
    const Session& s = w.session;
    auto broken = [](std::string what) { return std::optional<std::string>(std::move(what)); };
    // Comes first because the loops below run to teamCount, and the unused rows are counted from
    // it.
    if (s.teamCount < 1 || s.teamCount > kTeamRows)
        return broken(withArgs(translate("Rules", "tallien määrä %1 ei ole väliltä 1–13"),
                               {num(s.teamCount)}));
    if (s.managerCount < 1 || s.managerCount > kManagerRows)
        return broken(withArgs(translate("Rules", "managerien määrä %1 ei ole 1 tai 2"),
                               {num(s.managerCount)}));
    // Later steps compare and use these team numbers, so each must name a team in play.
    for (int m = 1; m <= s.managerCount; ++m) {
        const int t = w.manager[m].team;
        if (t < 1 || t > s.teamCount)
            return broken(withArgs(translate("Rules", "manageri %1 johtaa tallia %2, jota ei ole"),
                                   {num(m), num(t)}));
    }
    // Row 2 is compared only when a second manager plays; with one manager it may hold anything.
    if (s.managerCount == 2 && w.manager[1].team == w.manager[2].team)
        return broken(withArgs(translate("Rules", "molemmat managerit johtavat tallia %1"),
                               {num(w.manager[1].team)}));
    // Must stay ahead of the next test, which uses currentManager as an index.
    if (s.currentManager < 1 || s.currentManager > s.managerCount)
        return broken(withArgs(translate("Rules", "vuorossa oleva manageri %1 ei ole pelissä"),
                               {num(s.currentManager)}));
    // The current team is stored separately from the manager's own, so code that changes the turn
    // must set both.
    if (s.currentTeam != w.manager[s.currentManager].team)
        return broken(withArgs(
            translate("Rules", "vuorossa oleva talli %1 ei ole vuorossa olevan managerin talli"),
            {num(s.currentTeam)}));
    // With teamCount 10 and 13 rows, rows 11 to 13 must have no name and their four seats no
    // driver. With all rows in use the loop does not run.
    for (int t = s.teamCount + 1; t <= kTeamRows; ++t) {
        if (!w.team[t].name.empty())
            return broken(
                withArgs(translate("Rules", "käyttämättömällä tallirivillä %1 on nimi"), {num(t)}));
        for (int k = 1; k <= 4; ++k)
            if (!w.driver[seatRow(t, k)].name.empty())
                return broken(withArgs(
                    translate("Rules",
                              "käyttämättömän tallirivin %1 kuljettajapaikka %2 on varattu"),
                    {num(t), num(seatRow(t, k))}));
    }
    std::set<int> serials;
    for (int d = 1; d <= kDriverRows; ++d) {
        const Driver& driver = w.driver[d];
        // Rows without a name are free, and serial 0 is exempt, so several drivers may carry it.
        if (driver.name.empty() || driver.serial == 0) continue;
        // insert gives false in second when the serial is already in the set; the message then
        // names the later of the two rows.
        if (!serials.insert(driver.serial).second)
            return broken(
                withArgs(translate("Rules", "kuljettajan sarjanumero %1 on kahdesti (rivi %2)"),
                         {num(driver.serial), num(d)}));
    }
    for (int t = 1; t <= s.teamCount; ++t) {
        const Team& team = w.team[t];
        if (team.trucks < 0 || team.trucks > 15)
            return broken(withArgs(translate("Rules", "tallilla %1 on %2 rekkaa"),
                                   {num(t), plainNumber(team.trucks)}));
        if (team.swissLoan < 0 || team.swissLoan > 50)
            return broken(withArgs(
                translate("Rules", "tallilla %1 on sveitsiläistä lainaa yli rajan"), {num(t)}));
        if (team.mafiaLoan < 0 || team.mafiaLoan > 200)
            return broken(
                withArgs(translate("Rules", "tallilla %1 on mafialainaa yli rajan"), {num(t)}));
    }
    for (int t = 1; t <= s.teamCount; ++t) {
        const Team& m = w.team[t];
        // Both ends of the range are allowed, here and for the reliabilities below.
        for (const Currency v : carLevels(m))
            if (v < kCarLevel.lo || v > kCarLevel.hi)
                return broken(
                    withArgs(translate("Rules", "tallin %1 auton taso %2 ei ole väliltä 0–20"),
                             {num(t), plainNumber(v)}));
        // Pointers let four separate fields share one test without copying them.
        const Currency* reliabilities[] = {&m.engineReliability, &m.gearboxReliability,
                                           &m.oilReliability, &m.electronicsReliability};
        for (const Currency* v : reliabilities)
            if (*v < kReliability.lo || *v > kReliability.hi)
                return broken(
                    withArgs(translate("Rules", "tallin %1 luotettavuus %2 ei ole väliltä -100–20"),
                             {num(t), plainNumber(*v)}));
    }
    if (s.week < 1 || s.week > 53)
        return broken(withArgs(translate("Rules", "viikko %1 ei ole väliltä 1–53"), {num(s.week)}));
    // Unlike the week, this counter may be 0, so code that uses it as a calendar row must look for
    // 0 first.
    if (s.nextRace < 0 || s.nextRace > kRaceRows)
        return broken(withArgs(translate("Rules", "seuraava kilpailu %1 ei ole väliltä 0–17"),
                               {num(s.nextRace)}));
    // Starts at 2 because each race is compared with the one before it. Equal weeks are broken
    // too: weeks 10, 12, 12 stop at race 3.
    for (int r = 2; r <= kRaceRows; ++r)
        if (w.calendar[r].raceWeek <= w.calendar[r - 1].raceWeek)
            return broken(withArgs(
                translate("Rules",
                          "kilpailuviikot eivät etene järjestyksessä kilpailun %1 kohdalla"),
                {num(r)}));
    return std::nullopt;
}

}  // namespace kisapomo
