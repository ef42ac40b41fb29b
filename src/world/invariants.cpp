#include "world/invariants.h"

#include <set>

#include "world/item_format.h"
#include "world/number_format.h"
#include "world/value_ranges.h"

namespace kisapomo {

std::optional<std::string> checkInvariants(const World& w) {
    const Session& s = w.session;
    auto broken = [](std::string what) { return std::optional<std::string>(std::move(what)); };
    if (s.teamCount < 1 || s.teamCount > kTeamRows)
        return broken("tallien määrä " + std::to_string(s.teamCount) + " ei ole väliltä 1–13");
    if (s.managerCount < 1 || s.managerCount > kManagerRows)
        return broken("managerien määrä " + std::to_string(s.managerCount) + " ei ole 1 tai 2");
    for (int m = 1; m <= s.managerCount; ++m) {
        const int t = w.manager[m].team;
        if (t < 1 || t > s.teamCount)
            return broken("manageri " + std::to_string(m) + " johtaa tallia " + std::to_string(t) +
                          ", jota ei ole");
    }
    if (s.managerCount == 2 && w.manager[1].team == w.manager[2].team)
        return broken("molemmat managerit johtavat tallia " + std::to_string(w.manager[1].team));
    if (s.currentManager < 1 || s.currentManager > s.managerCount)
        return broken("vuorossa oleva manageri " + std::to_string(s.currentManager) +
                      " ei ole pelissä");
    if (s.currentTeam != w.manager[s.currentManager].team)
        return broken("vuorossa oleva talli " + std::to_string(s.currentTeam) +
                      " ei ole vuorossa olevan managerin talli");
    for (int t = s.teamCount + 1; t <= kTeamRows; ++t) {
        if (!w.team[t].name.empty())
            return broken("käyttämättömällä tallirivillä " + std::to_string(t) + " on nimi");
        for (int k = 1; k <= 4; ++k)
            if (!w.driver[seatRow(t, k)].name.empty())
                return broken("käyttämättömän tallirivin " + std::to_string(t) +
                              " kuljettajapaikka " + std::to_string(seatRow(t, k)) + " on varattu");
    }
    std::set<int> serials;
    for (int d = 1; d <= kDriverRows; ++d) {
        const Driver& driver = w.driver[d];
        if (driver.name.empty() || driver.serial == 0) continue;
        if (!serials.insert(driver.serial).second)
            return broken("kuljettajan sarjanumero " + std::to_string(driver.serial) +
                          " on kahdesti (rivi " + std::to_string(d) + ")");
    }
    for (int t = 1; t <= s.teamCount; ++t) {
        const Team& team = w.team[t];
        const std::string which = "tallilla " + std::to_string(t);
        if (team.trucks < 0 || team.trucks > 15)
            return broken(which + " on " + plainNumber(team.trucks) + " rekkaa");
        if (team.swissLoan < 0 || team.swissLoan > 50)
            return broken(which + " on sveitsiläistä lainaa yli rajan");
        if (team.mafiaLoan < 0 || team.mafiaLoan > 200)
            return broken(which + " on mafialainaa yli rajan");
    }
    for (int t = 1; t <= s.teamCount; ++t) {
        const Team& m = w.team[t];
        const Currency* levels[] = {&m.aeroLevel,    &m.coolingLevel,    &m.engineLevel,
                                    &m.gearboxLevel, &m.tyreLevel[1],    &m.tyreLevel[2],
                                    &m.oilLevel,     &m.electronicsLevel};
        for (const Currency* v : levels)
            if (*v < kCarLevel.lo || *v > kCarLevel.hi)
                return broken("tallin " + std::to_string(t) + " auton taso " + plainNumber(*v) +
                              " ei ole väliltä 0–20");
        const Currency* reliabilities[] = {&m.engineReliability, &m.gearboxReliability,
                                           &m.oilReliability, &m.electronicsReliability};
        for (const Currency* v : reliabilities)
            if (*v < kReliability.lo || *v > kReliability.hi)
                return broken("tallin " + std::to_string(t) + " luotettavuus " + plainNumber(*v) +
                              " ei ole väliltä -100–20");
    }
    if (s.week < 1 || s.week > 53)
        return broken("viikko " + std::to_string(s.week) + " ei ole väliltä 1–53");
    if (s.nextRace < 0 || s.nextRace > kRaceRows)
        return broken("seuraava kilpailu " + std::to_string(s.nextRace) + " ei ole väliltä 0–17");
    for (int r = 2; r <= kRaceRows; ++r)
        if (w.calendar[r].raceWeek <= w.calendar[r - 1].raceWeek)
            return broken("kilpailuviikot eivät etene järjestyksessä kilpailun " +
                          std::to_string(r) + " kohdalla");
    return std::nullopt;
}

}  // namespace kisapomo
