/*
 * Carries the world into a new year by a chain of steps that change the one World in place. The
 * order matters: teams are renumbered by season points before the statistics reset clears them,
 * and contracts are counted down before the steps that look for zero years, which remove retiring
 * people and price expired deals. Wear comes before pricing, so new prices follow the worn levels.
 * Rows count from 1, and team t's drivers sit in rows 4t-3 to 4t, with the free agents from
 * kFirstPoolRow on.
 */
#include "season/world_update.h"

#include <cmath>

#include "contracts/markets.h"
#include "world/decimal.h"

namespace kisapomo {

namespace {

// A draw Int(Rnd * n); whatever is worked out from the world's decimals is floored by
// floorDecimal instead.
double Int(double x) {
    return std::floor(x);
}

double skillMean(const Rows<int, 5>& skill) {
    double sum = 0;
    for (int k = 1; k <= 5; ++k)
        sum += skill[k];
    return sum / 5;
}

Currency driverSalary(const Driver& d) {
    const double s = floorDecimal(skillMean(d.skill));
    return floorDecimal(10 * (s * s / 10 + d.pointsTotal / 15.0 + d.winsTotal / 2.0) / 6) / 10;
}

// Starts the talks afresh with both managers: the asking price returns to the base salary and an
// earlier agreement is dropped.
void openTalks(Driver& d) {
    for (int m = 1; m <= kManagerRows; ++m) {
        d.askedSalary[m] = d.salary;
        d.talksOpen[m] = true;
        d.talksAgreed[m] = false;
    }
}

}  // namespace

// Counts the teams ahead of t. With 30, 50 and 30 points, teams 1, 2 and 3 get places 2, 1 and 3.
// Breaking ties by number makes the places distinct, which renumberTeams needs.
int constructorsPosition(const World& w, int t) {
    int position = 1;
    for (int u = 1; u <= w.session.teamCount; ++u) {
        if (u == t) continue;
        const int a = w.team[u].seasonPoints;
        const int b = w.team[t].seasonPoints;
        if (a > b || (a == b && u < t)) ++position;
    }
    return position;
}

void renumberTeams(World& w) {
    const int count = w.session.teamCount;
    // Maps an old team number to its new one. It is a permutation of 1..count, so no two teams
    // land on the same row.
    Rows<int, kTeamRows> to{};
    for (int t = 1; t <= count; ++t)
        to[t] = constructorsPosition(w, t);
    const World old = w;  // every move reads the values before the renumbering
    for (int t = 1; t <= count; ++t) {
        w.team[to[t]] = old.team[t];
        // The four seats move as a block: a team going from 3 to 1 takes driver rows 9..12 to rows
        // 1..4.
        for (int k = 0; k <= 3; ++k)
            w.driver[4 * to[t] - k] = old.driver[4 * t - k];
        // The pool coupons are by team too: a standing bet stays on the same duels.
        w.pool.stake[to[t]] = old.pool.stake[t];
        // Both indices of a pick are team numbers, so both go through the map.
        for (int r = 1; r <= count; ++r)
            w.pool.pick[to[r]][to[t]] = old.pool.pick[r][t];
    }
    // Managers follow their team to its new number; a team number outside 1..count has no mapping
    // and is left alone.
    for (int m = 1; m <= kManagerRows; ++m) {
        const int t = old.manager[m].team;
        if (t >= 1 && t <= count) w.manager[m].team = to[t];
    }
    if (w.session.currentTeam >= 1 && w.session.currentTeam <= count)
        w.session.currentTeam = to[w.session.currentTeam];
}

void ageWorld(World& w) {
    for (int d = 1; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty()) w.driver[d].age += 1;
    for (int t = 1; t <= w.session.teamCount; ++t)
        w.team[t].designerAge += 1;
    // Both managers' designer candidates grow older alike.
    for (int m = 1; m <= kManagerRows; ++m)
        for (int j = 1; j <= kDesignerOfferRows; ++j)
            if (!w.designerOffer[m][j].name.empty()) w.designerOffer[m][j].age += 1;
}

// Takes one year off every running contract and stops at 0, the value later steps read as expired.
// Free-agent rows lie beyond the loop and are not counted down.
void countDownContracts(World& w) {
    for (int d = 1; d <= 4 * w.session.teamCount; ++d) {
        Driver& driver = w.driver[d];
        if (!driver.name.empty() && driver.contractYears > 0) driver.contractYears -= 1;
    }
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& team = w.team[t];
        for (int* years : {&team.engineYears, &team.tyreYears, &team.oilYears, &team.sponsorYears,
                           &team.designerYears})
            if (*years > 0) *years -= 1;
    }
}

// Clears the season figures but leaves the career totals, which the salaries are later worked out
// from.
void resetSeasonStatistics(World& w) {
    for (int r = 1; r <= kRaceRows; ++r)
        w.calendar[r].winner.clear();
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& team = w.team[t];
        team.racePoints = {};
        team.seasonPoints = team.seasonPoles = team.seasonWins = team.seasonFastestLaps = 0;
    }
    for (Driver& d : w.driver) {
        d.racePoints = {};
        d.seasonRaces = d.seasonPoints = d.seasonPoles = d.seasonWins = d.seasonFastestLaps = 0;
    }
}

// Lowers each level by a draw of up to 1.5 and floors the result. From 12, a draw of 0.5 takes off
// 0.75 and leaves 11, while 0.9 takes off 1.35 and leaves 10.
void wearComponents(World& w, Random& rng) {
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& m = w.team[t];
        auto wear = [&](Currency& level, double threshold) {
            // A level at or below its threshold neither wears nor uses up a random number.
            if (level <= threshold) return;
            const double amount = std::round(1.5 * rng.rnd() * 10000) / 10000;
            level = floorDecimal(level - amount);
        };
        // The list order decides which random number meets which component, so reordering it
        // changes the outcome for the same seed.
        for (Currency* level :
             {&m.engineLevel, &m.tyreLevel[1], &m.tyreLevel[2], &m.oilLevel, &m.gearboxLevel,
              &m.aeroLevel, &m.electronicsLevel, &m.coolingLevel})
            wear(*level, 5);
        for (Currency* level : {&m.engineReliability, &m.oilReliability, &m.electronicsReliability,
                                &m.gearboxReliability})
            wear(*level, 10);
    }
}

// Clears retiring drivers and designers whose contract has run out; one with years left stays
// until they reach 0. This relies on the countdown having run already.
void removeRetiredDrivers(World& w) {
    for (Driver& d : w.driver)
        if (d.retiring && d.contractYears == 0) d = Driver{};
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& team = w.team[t];
        if (!team.designerRetiring || team.designerYears != 0) continue;
        team.designerName.clear();
        team.designerSkill = {};
        team.designerAge = 0;
        team.designerSalary = 0;
        team.designerYears = 0;
        team.designerRetiring = false;
    }
    // Close the gaps of the free-agent list, keeping its order.
    for (int pass = 0; pass < 85; ++pass) {
        // Each pass shifts the rows after the first gap up by one, so several gaps need several
        // passes: A, -, -, B becomes A, -, B, - and then A, B, -, -. A gap is a row with serial 0.
        for (int d = kFirstPoolRow; d < kDriverRows; ++d) {
            if (w.driver[d].serial != 0) continue;
            const Driver& next = w.driver[d + 1];
            // Salary, contract years and talks are not carried over, so the moved driver gets the
            // defaults of a new Driver for them.
            Driver moved;
            moved.name = next.name;
            moved.nationality = next.nationality;
            moved.skill = next.skill;
            moved.age = next.age;
            moved.pointsTotal = next.pointsTotal;
            moved.polesTotal = next.polesTotal;
            moved.winsTotal = next.winsTotal;
            moved.racesTotal = next.racesTotal;
            moved.fastestLapsTotal = next.fastestLapsTotal;
            moved.titles = next.titles;
            moved.seasonPoints = next.seasonPoints;
            moved.seasonPoles = next.seasonPoles;
            moved.seasonWins = next.seasonWins;
            moved.seasonFastestLaps = next.seasonFastestLaps;
            moved.racePoints = next.racePoints;
            moved.condition = next.condition;
            moved.motivation = next.motivation;
            moved.serial = next.serial;
            moved.retiring = next.retiring;
            w.driver[d] = std::move(moved);
            // Cleared last, because next refers to this very row and is read until here.
            w.driver[d + 1] = Driver{};
        }
    }
}

// Sets a new price where a contract has reached 0 years and its partner still has a name. Random
// numbers are drawn for those cases alone, so the length of the draw sequence depends on the
// world.
void priceExpiredContracts(World& w, Random& rng) {
    const double moneyFactor = w.difficulty.factor[1];
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& m = w.team[t];
        if (m.tyreYears == 0 && !m.tyreSupplier.empty()) {
            const double R = rng.rnd();
            // With tyre levels 8 and 6 and R = 0.5 this is 1.5 + 17.5 = 19; 190 / 6 = 31.67 is
            // floored to 31, giving 3.1.
            m.tyrePrice =
                floorDecimal(10 * (3 * R + 2.5 * (m.tyreLevel[1] + m.tyreLevel[2]) / 2) / 6) / 10;
        }
        if (m.engineYears == 0 && !m.engineSupplier.empty()) {
            const double R = rng.rnd();
            const double L = m.engineLevel;
            m.enginePrice = floorDecimal(10 * (L * L + 5 * L * R) / 6) / 10;
        }
        if (m.oilYears == 0 && !m.oilSupplier.empty()) {
            const double R = rng.rnd();
            m.oilPrice = floorDecimal(10 * (2 * R + 0.5 * m.oilLevel) / 6) / 10;
        }
        if (m.designerYears == 0 && !m.designerName.empty()) {
            const double R = rng.rnd();
            // The draw shifts the mean skill by -1, 0 or +1 before squaring. A mean of 12 with no
            // shift gives 1440 / 90 = 16, so a salary of 1.6.
            const double base = skillMean(m.designerSkill) - 1 + Int(3 * R);
            m.designerSalary = floorDecimal(10 * base * base / 15 / 6) / 10;
        }
        if (m.sponsorYears == 0 && !m.sponsorName.empty()) {
            const double R = rng.rnd();
            // A lower team number earns more, and the numbers already follow last season's
            // standings. At a money factor of 1, team 1 gets 150 to 159 and team 13 gets 30 to 39.
            m.sponsorMoney =
                floorDecimal(10 * std::sqrt(moneyFactor) * (160 - 10 * t + Int(10 * R))) / 10;
        }
        // Done for all teams in play, so a contract still running offers its present price for
        // renewal.
        m.tyreRenewPrice = m.tyrePrice;
        m.engineRenewPrice = m.enginePrice;
        m.oilRenewPrice = m.oilPrice;
        m.designerRenewSalary = m.designerSalary;
        m.tyreRenewOpen = m.engineRenewOpen = m.oilRenewOpen = m.designerRenewOpen = true;
        m.sponsorRenewOpen = true;
        m.tyreRenewAgreed = m.engineRenewAgreed = m.oilRenewAgreed = m.designerRenewAgreed = false;
        for (int k = 0; k <= 3; ++k) {
            Driver& d = w.driver[4 * t - k];
            if (d.contractYears != 0 || d.name.empty()) continue;
            d.salary = driverSalary(d);
            openTalks(d);
        }
    }
    // The last named free agent bounds the loop below, so the empty tail of the list gets no
    // salary or talks.
    int last = 0;
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty()) last = d;
    for (int d = kFirstPoolRow; d <= last; ++d) {
        Driver& driver = w.driver[d];
        if (driver.contractYears == 0) driver.salary = driverSalary(driver);
        openTalks(driver);
    }
    for (int m = 1; m <= kManagerRows; ++m) {
        w.sponsorOffer[m][16].negotiated = false;
        w.sponsorOffer[m][16].open = true;
    }
}

bool newYearSaveDue(const World& world, const std::filesystem::path& saveRoot) {
    return world.session.year != world.session.startYear && !saveRoot.empty();
}

void runNewYearSteps(World& w, Random& rng) {
    renumberTeams(w);
    ageWorld(w);
    countDownContracts(w);
    resetSeasonStatistics(w);
    wearComponents(w, rng);
    removeRetiredDrivers(w);
    priceExpiredContracts(w, rng);
    refreshMarkets(w, rng);
}

}  // namespace kisapomo
