/*
 * Moves each computer team's money and refills its contracts by direct writes to its rows in the
 * World, with no market or bidding. The yearly sponsor sum drives the rest: prices and salaries
 * are fixed fractions of it, and supplier levels and the skills of new people are worked out from
 * those. That chain fixes the order: the sponsor comes before the suppliers and the designer, and
 * the designer before the car, which is drawn from his skills. Contracts are in M€ a year, while
 * team money and the weekly costs are in euros.
 */
#include "computer/computer_teams.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/driver_moves.h"
#include "contracts/markets.h"
#include "economy/accounts.h"
#include "race/development.h"
#include "world/car.h"
#include "world/decimal.h"

namespace kisapomo {

namespace {

constexpr double kMillion = 1000000.0;
constexpr int kTopLevel = 20;  // levels and skills are out of 20

// Rounds down for negative numbers too, where a plain cast goes toward zero: -0.5 gives -1.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// A level or skill worked out from money never goes past the top of its scale.
int capped(int value) {
    // Only the top is limited; a low value passes through unchanged.
    return std::min(value, kTopLevel);
}

// The weekly euros of a contract of `yearly` M€.
double weekly(Currency yearly) {
    return static_cast<double>(weeklyEuros(yearly));
}

// Entry Int(Rnd * count) + 1 of a name pool; an empty pool gives an empty name.
template <typename Names>
std::string poolName(const Names& names, int count, Random& rng) {
    // Entry 0 is never picked: with a count of 5, draws from 0 up to just under 1 give 1 to 5. The
    // draw is used up even when the pool is empty.
    const int i = Int(rng.rnd() * count) + 1;
    if (i < 1 || i > count || i >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(i)];
}

// What the seven development areas cost a week; a level outside 1..10 costs nothing.
double developmentWeek(const Team& team) {
    double sum = 0;
    for (int a = 1; a <= kDevAreas; ++a) {
        const int level = static_cast<int>(floorDecimal(team.devLevel[a]));
        if (level >= 1 && level <= 10) sum += developmentCost(level);
    }
    return sum;
}

// One draw of -1, 0 or +1.
int wobble(Random& rng) {
    return Int(rng.rnd() * 3) - 1;
}

double sponsorMoney(const World& w, int t) {
    // In M€ a year, and read whether or not the sponsor contract is still running.
    return w.team[t].sponsorMoney;
}

}  // namespace

// Sums the week in `change` and books it once. Nothing checks the balance, so a team can go into
// debt.
void payComputerTeamWeek(World& w, int t) {
    Team& team = w.team[t];
    double change = 0;
    if (team.sponsorYears > 0) change += weekly(team.sponsorMoney);
    change -= developmentWeek(team);
    for (int s = 1; s <= 4; ++s) {
        const Driver& driver = w.driver[seatRow(t, s)];
        // An unnamed seat or one without a running contract costs nothing, even if an old salary
        // is still in the row.
        if (!driver.name.empty() && driver.contractYears > 0) change -= weekly(driver.salary);
    }
    if (team.engineYears > 0) change -= weekly(team.enginePrice);
    if (team.tyreYears > 0) change -= weekly(team.tyrePrice);
    if (team.oilYears > 0) change -= weekly(team.oilPrice);
    if (team.designerYears > 0) change -= weekly(team.designerSalary);
    // The testing budget counts in steps of 100,000 euros and is charged only when playedRaceWeek
    // says no.
    if (!playedRaceWeek(w)) change -= team.testBudget * 100000.0;
    team.money += change;
}

void signComputerSponsor(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    // A running contract returns before any draw, so the number of random draws in a week depends
    // on how many contracts have run out.
    if (team.sponsorYears != 0) return;
    // With a factor of 1, team 1 gets 216 to 249 M€ and team 10 gets 66 to 99.
    const double f = w.difficulty.factor[2];
    // The better last season's placing, the more the sponsors pay.
    team.sponsorMoney = floorDecimal(f * (200 * rng.rnd() + 1400 - 100 * t) / 6);
    const NamePools& pools = w.namePools;
    team.sponsorName = poolName(pools.sponsorNames, pools.sponsorNameCount, rng);
    team.sponsorYears = Int(rng.rnd() * 2) + 1;
    // Cleared so that no terms of an earlier contract carry over to the new one.
    team.sponsorPenalty = 0;
    team.sponsorTarget = 0;
}

void signComputerEngine(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    if (team.engineYears != 0) return;
    const NamePools& pools = w.namePools;
    team.engineSupplier = poolName(pools.engineNames, pools.engineNameCount, rng);
    team.engineReliability = Int(rng.rnd() * 4) + 16;
    team.engineYears = Int(rng.rnd() * 3) + 1;
    // The price must be set before the level, which is worked out from it. Sponsor money of 90
    // gives a price of 30 and (30 + 111 + 0..9) / 10, so level 14, or 15 on the highest draw.
    team.enginePrice = sponsorMoney(w, t) / 3;
    team.engineLevel = capped(floorDecimal((team.enginePrice + 111 + Int(rng.rnd() * 10)) / 10));
}

void signComputerTyres(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    if (team.tyreYears != 0) return;
    const NamePools& pools = w.namePools;
    team.tyreSupplier = poolName(pools.tyreNames, pools.tyreNameCount, rng);
    team.tyreYears = Int(rng.rnd() * 3) + 1;
    team.tyrePrice = sponsorMoney(w, t) / 15;
    // Each of the two levels has its own draw, so they can differ by one: a price of 6 gives 13 or
    // 14.
    for (int k = 1; k <= 2; ++k)
        team.tyreLevel[k] = capped(floorDecimal((team.tyrePrice + 21 + Int(rng.rnd() * 3)) / 2));
}

void signComputerOils(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    if (team.oilYears != 0) return;
    const NamePools& pools = w.namePools;
    team.oilSupplier = poolName(pools.oilNames, pools.oilNameCount, rng);
    team.oilReliability = Int(rng.rnd() * 4) + 16;
    team.oilYears = Int(rng.rnd() * 3) + 1;
    // Sponsor money of 80 gives a price of 2 and (6 + 20 + 0..2) / 2, so level 13 or 14.
    team.oilPrice = sponsorMoney(w, t) / 40;
    team.oilLevel = capped(floorDecimal((3 * team.oilPrice + 20 + Int(rng.rnd() * 3)) / 2));
}

void signComputerDesigner(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    if (team.designerYears != 0) return;
    // The old designer leaves the game; a new person takes his place.
    team.designerName = generatePerson(w, rng, PersonKind::Designer).name;
    team.designerAge = Int(rng.rnd() * 15) + 25;
    team.designerYears = Int(rng.rnd() * 2) + 1;
    team.designerSalary = sponsorMoney(w, t) / 70;
    team.designerRetiring = false;
    // One base is shared by the five skills, and each then moves by at most one. A salary of 2
    // gives a base of 13 to 15.
    const int base = floorDecimal(3 * team.designerSalary + 8 + Int(rng.rnd() * 3) - 1);
    for (int k = 1; k <= 5; ++k)
        team.designerSkill[k] = capped(base + wobble(rng));
}

void setComputerDevelopment(World& w, int t) {
    Team& team = w.team[t];
    // As much development as a quarter of the weekly sponsor money pays for.
    const double affordable = sponsorMoney(w, t) * kMillion / 52 / 4;
    for (int a = 1; a <= kDevAreas; ++a)
        team.devLevel[a] = 10;
    // All areas step down together, so area 1 stands for the rest. The loop ends at level 1 even
    // if that still costs too much. Sponsor money of 104 allows 500,000 euros a week.
    while (developmentWeek(team) > affordable && team.devLevel[1] > 1)
        for (int a = 1; a <= kDevAreas; ++a)
            team.devLevel[a] -= 1;
}

void setComputerTestBudget(World& w, int t) {
    Team& team = w.team[t];
    // Sponsor money of 80 allows 500,000 euros, so the budget comes down from 30 to 5. It never
    // drops below 1.
    const double affordable = sponsorMoney(w, t) * kMillion / 40 / 4;
    team.testBudget = 30;
    while (affordable < team.testBudget * 100000.0 && team.testBudget > 1)
        team.testBudget -= 1;
}

void fitComputerGadgets(World& w, int t) {
    Team& team = w.team[t];
    // Clears the whole table first, so a gadget outside the ruled ones ends up off as well.
    team.gadget = {};
    for (int k = 1; k <= kRuledGadgets; ++k)
        team.gadget[k] = w.rules.gadgetAllowed[k] != 0;
}

void buildComputerCar(World& w, Random& rng, int t) {
    Team& team = w.team[t];
    // Paid before the design is known and without looking at the balance.
    team.money -= 10000000.0;
    // The design is built aside so that the present car stays whole if the new one is no better;
    // an equal sum also keeps the old car.
    Rows<double, kDesignValues> candidate{};
    int sum = 0;
    for (int c = 1; c <= kDesignValues; ++c) {
        const int value = capped(team.designerSkill[kDesignSkillOf[c]] + wobble(rng));
        candidate[c] = value;
        sum += value;
    }
    // A weaker design is thrown away; the money is spent all the same.
    if (sum <= designValuesSum(team)) return;
    setDesignValues(team, candidate);
}

void renewComputerDrivers(World& w, Random& rng, int t) {
    const double s = sponsorMoney(w, t);
    // The skill sum expected of a newcomer in seat 1, before the wobble: sponsor money of 120
    // gives 5 * (4.2 + 11) = 76. It is applied to all four seats, so a driver hired for a cheaper
    // seat often falls short of it.
    const int target = floorDecimal(5 * (s / 40 * 1.4 + 11));
    // Divisors of the sponsor money by seat, with entry 0 unused. Sponsor money of 120 gives
    // salaries of 3, 2, 0.5 and 0.5 M€.
    static constexpr double kSalaryShare[] = {0, 40, 60, 240, 240};
    for (int slot = 1; slot <= 4; ++slot) {
        const int d = seatRow(t, slot);
        Driver& driver = w.driver[d];
        if (driver.contractYears != 0) continue;
        const bool empty = driver.name.empty();
        if (!empty) {
            int skills = 0;
            for (int k = 1; k <= 5; ++k)
                skills += driver.skill[k];
            // A good enough driver gets another year at his old salary.
            if (skills >= 90 || skills >= target) {
                driver.contractYears = 1;
                continue;
            }
            // Otherwise one chance in four to stay a year more.
            if (Int(rng.rnd() * 4) + 1 == 1) {
                driver.contractYears = 1;
                continue;
            }
            // Has to come while the row still holds the old driver, because the newcomer is
            // written over it.
            releaseDriver(w, d);
        }
        // A newcomer takes the seat.
        Driver& newcomer = w.driver[d];
        const Person person = generatePerson(w, rng, PersonKind::Driver);
        newcomer.name = person.name;
        newcomer.nationality = person.nationality;
        newcomer.age = Int(rng.rnd() * 15) + 18;
        newcomer.contractYears = Int(rng.rnd() * 2) + 1;
        // The row is reused, so the counters must be reset or the newcomer would inherit another
        // driver's record.
        newcomer.racesTotal = 0;
        newcomer.seasonRaces = 0;
        newcomer.pointsTotal = 0;
        newcomer.seasonPoints = 0;
        newcomer.polesTotal = 0;
        newcomer.seasonPoles = 0;
        newcomer.winsTotal = 0;
        newcomer.seasonWins = 0;
        newcomer.salary = s / kSalaryShare[slot];
        // A salary of 3 gives a base of 15, and one of 0.5 gives 11.
        const int base = floorDecimal(newcomer.salary * 1.4 + 11);
        for (int k = 1; k <= 5; ++k)
            newcomer.skill[k] = capped(base + wobble(rng));
        // Taken and then advanced, so that two newcomers hired here never share a number.
        newcomer.serial = w.session.nextDriverSerial;
        w.session.nextDriverSerial += 1;
    }
}

void orderComputerDrivers(World& w, int t) {
    const int first = seatRow(t, 1);
    const int second = seatRow(t, 2);
    // Equal points leave the order as it is.
    if (w.driver[second].seasonPoints > w.driver[first].seasonPoints) swapDrivers(w, first, second);
}

void runComputerTeams(World& w, Random& rng) {
    rng.reseedFromClock();
    const int week = w.session.week;
    // The team count is held to the table size so that the loop cannot run past the last row.
    const int teams = std::min(w.session.teamCount, kTeamRows);
    // Each step runs over the computer teams in team order before the next step.
    auto each = [&](auto&& step) {
        for (int t = 1; t <= teams; ++t)
            if (isComputerTeam(w, t)) step(t);
    };
    // Payment comes before the week's signings, so a new contract first counts in the following
    // week.
    each([&](int t) { payComputerTeamWeek(w, t); });
    switch (week) {
        case 2:
            each([&](int t) { signComputerSponsor(w, rng, t); });
            break;
        case 3:
            each([&](int t) { signComputerEngine(w, rng, t); });
            each([&](int t) { signComputerTyres(w, rng, t); });
            each([&](int t) { signComputerOils(w, rng, t); });
            each([&](int t) { signComputerDesigner(w, rng, t); });
            each([&](int t) { setComputerDevelopment(w, t); });
            each([&](int t) { setComputerTestBudget(w, t); });
            each([&](int t) { fitComputerGadgets(w, t); });
            break;
        case 4:
            each([&](int t) { buildComputerCar(w, rng, t); });
            each([&](int t) { renewComputerDrivers(w, rng, t); });
            break;
        case 53:
            each([&](int t) { orderComputerDrivers(w, t); });
            break;
        default:
            break;
    }
}

}  // namespace kisapomo
