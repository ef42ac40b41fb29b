/*
 * Runs one manager's evening from opening to closing and ends the week after the last one.
 * openEvening clears the old texts, draws the event and then lets the checks, the staff, the
 * trucks, the car and the retirements follow, with their lines gathered in texts.evening[3].
 * closeEvening refuses while a question is pending; otherwise it passes the turn to manager 2, or
 * goes back to manager 1 and runs the weekly driver and team updates. The evening's steps work on
 * the session's current manager and team, so those two must be changed together.
 */
#include "news/evening.h"

#include <algorithm>
#include <cmath>

#include "contracts/careers.h"
#include "economy/accounts.h"
#include "race/development.h"
#include "race/entries.h"
#include "season/world_update.h"
#include "world/text.h"

namespace kisapomo {

namespace {

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Gadget numbers above kRuledGadgets count as illegal without a look at the rules; testing that
// first also keeps gadgetAllowed from being read beyond the ruled numbers.
bool illegalGadget(const World& w, int k) {
    return k > kRuledGadgets || w.rules.gadgetAllowed[k] == 0;
}

}  // namespace

EveningView eveningView(const World& w, const Evening& evening) {
    EveningView view;
    const int t = w.session.currentTeam;
    if (w.session.managerCount == 2 && t >= 1 && t <= kTeamRows)
        view.managerName = w.team[t].bossName;
    view.message = w.texts.evening[1];
    view.outcome = w.texts.evening[2];
    view.report = w.texts.evening[3];
    view.questionPending = evening.questionPending;
    return view;
}

// A higher factor makes success likelier: at 0 the draw must be at most 0.25, at 1 at most 0.5.
bool luckTest(const World& w, Random& rng) {
    return 4 * rng.rnd() - w.difficulty.factor[3] <= 1;
}

void openEvening(World& w, Random& rng, Evening& evening) {
    const int t = w.session.currentTeam;
    evening = {};
    w.texts.evening[1].clear();
    w.texts.evening[2].clear();
    // The report must be emptied here, since closeEvening leaves it standing and the checks below
    // append to it.
    w.texts.evening[3].clear();
    if (t < 1 || t > kTeamRows) return;  // no game running

    drawEveningEvent(w, rng, evening);
    raceWeekChecks(w, rng);
    staffUnrest(w, rng);
    oldTruck(w, rng);
    developManagerCar(w, rng);
    if (!playedRaceWeek(w)) testReliability(w, rng);
    for (int s = 1; s <= 4; ++s)
        decideDriverRetirement(w, rng, seatRow(t, s), w.texts.evening[3]);
    decideDesignerRetirement(w, rng, t, w.texts.evening[3]);
}

void raceWeekChecks(World& w, Random& rng) {
    RaceWork& work = w.raceWork;
    if (!work.fiaCheckDue) return;
    // Every manager's team is inspected after a race weekend: the last manager's evening
    // consumes the check.
    if (w.session.currentManager >= w.session.managerCount) work.fiaCheckDue = false;
    Team& team = w.team[w.session.currentTeam];
    std::string& report = w.texts.evening[3];

    // One gadget number is drawn each time, so an illegal gadget is caught only when its own
    // number comes up.
    const int k = 1 + Int(rng.rnd() * kGadgets);
    if (team.gadget[k] && illegalGadget(w, k)) {
        report += translate("Evening",
                            "AUTOSI EIVÄT LÄPÄISSEET FIAN TUTKIMUKSIA LAITTOMIEN OSIEN TAKIA JA "
                            "TALLISI TUOMITAAN MENETTÄMÄÄN KAIKKI PISTEENSÄ JA MAKSAMAAN 50 "
                            "MILJOONAA EUROA!!!") +
                  "\n";
        team.money -= 50000000;
        team.seasonPoints = 0;
        team.motivation -= 3;
    }

    const int t = w.session.currentTeam;
    if (w.driver[seatRow(t, 1)].contractYears == 0 && w.driver[seatRow(t, 2)].contractYears == 0) {
        report += translate("Evening",
                            "Koska tallisi molemmat autot eivät startanneet kilpailuun, FIA "
                            "langettaa sinulle 10 miljoonan euron sanktion.") +
                  "\n";
        team.money -= 10000000;
        team.motivation -= 1;
    }
}

void staffUnrest(World& w, Random& rng) {
    // The higher staff[2], the fewer draws lead to trouble: at 600 only r from 601 to 750 gets
    // past the test, 150 of 750 or one in five.
    const int r = 1 + Int(rng.rnd() * 750);
    if (w.manager[w.session.currentManager].staff[2] >= r) return;
    Team& team = w.team[w.session.currentTeam];
    std::string& report = w.texts.evening[3];
    switch (rng.pick(3)) {
        case 1:
            report +=
                translate("Evening", "Työntekijät eivät ole tyytyväisiä palkkoihinsa.") + "\n";
            break;
        case 2:
            report += translate("Evening",
                                "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja ryöstävät "
                                "tavaraa miljoonan(!) euron edestä!") +
                      "\n";
            team.money -= 1000000;
            break;
        default:
            report += translate("Evening",
                                "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja murisevat "
                                "pahasti. Motivaatio laskee...") +
                      "\n";
            team.motivation -= 1;
            break;
    }
}

void oldTruck(World& w, Random& rng) {
    Team& team = w.team[w.session.currentTeam];
    // The draw stands first, so a random number is used up even by a team without trucks.
    if (1 + Int(rng.rnd() * 52) != 4 || !(team.trucks > 0)) return;
    w.texts.evening[3] +=
        translate("Evening",
                  "Yksi kuljetusrekkasi on vanhentunut ja se joudutaan poistamaan käytöstä.") +
        "\n";
    team.trucks -= 1;
}

bool closeEvening(World& w, Random& rng, Evening& evening) {
    if (evening.questionPending) return false;
    w.texts.evening[1].clear();
    w.texts.evening[2].clear();
    Session& s = w.session;
    if (s.managerCount == 2 && s.currentManager == 1) {
        s.currentManager = 2;
        s.currentTeam = w.manager[2].team;
        return true;
    }
    s.currentManager = 1;
    s.currentTeam = w.manager[1].team;
    weeklyDriverTick(w);
    updateTeamMotivation(w, rng);
    return false;
}

void weeklyDriverTick(World& w) {
    for (int d = 1; d <= kDriverRows; ++d) {
        Driver& driver = w.driver[d];
        if (!driver.name.empty() && driver.condition < 3) driver.condition += 1;
        // With 2 weeks left, two ticks count down to 0 and the third clears the points. A negative
        // count is left alone, so such a motivation does not run out.
        if (driver.motivation[2] == 0)
            driver.motivation[1] = 0;
        else if (driver.motivation[2] > 0)
            driver.motivation[2] -= 1;
    }
}

void updateTeamMotivation(World& w, Random& rng) {
    rng.reseedFromClock();
    for (int t = 1; t <= std::min(w.session.teamCount, kTeamRows); ++t) {
        Team& team = w.team[t];
        if (w.session.week > 20) {
            const int d = Int(rng.rnd() * 2);
            // The team number serves as the expected place. Team 8 in fifth place gains d, team 2
            // in fifth place loses d since 2 < 3, and team 3 there stays as it was.
            const int position = constructorsPosition(w, t);
            if (t > position) team.motivation += d;
            if (t < position - 2) team.motivation -= d;
        }
        if (team.money < 0) team.motivation -= 1;
        // With 15 trucks the draws 1 to 14 of 30 succeed; one truck or none gains nothing.
        if (1 + Int(rng.rnd() * 30) < team.trucks) team.motivation += 1;
        const double floor = isManagedTeam(w, t) ? -20 : -10;
        team.motivation = std::clamp(team.motivation, floor, 5.0);
    }
}

}  // namespace kisapomo
