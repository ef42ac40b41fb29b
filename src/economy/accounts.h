#pragma once

#include <string>
#include <vector>

#include "world/development_cost.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// One row of an accounts table: label, euros, M€. A row whose amounts are empty shows its
// label alone.
struct AccountLine {
    std::string label;  // the line's Finnish name, the same in every language; see shownLabel
    std::string euros;
    std::string millions;
    bool income = false;  // money coming in (sponsor, gifts); every other line is a cost
};

struct WeeklyAccounts {
    std::string header;  // "boss - team" with two managers, else empty
    bool raceWeek = false;
    std::vector<AccountLine> lines;
    AccountLine total;  // "Yhteensä"
    Currency amount;    // what was added to the team's money
};

struct YearlyProjection {
    std::vector<AccountLine> lines;
    double total = 0;  // euros
    std::string totalEuros;
    std::string totalMillions;
};

// A line's name as the player reads it, in the game's language.
std::string shownLabel(const AccountLine& line);

// Was the week just played (the week has been advanced already) a race week?
bool playedRaceWeek(const World& world);

// The week's accounts of the current manager's team: computes every line, keeps the running
// total in Session.offerAmount and adds it to the team's money. Runs once per manager a week.
WeeklyAccounts settleWeeklyAccounts(World& world, Random& rng);

// The same costs and incomes projected over a year of 35 test weeks and 17 race weekends for
// manager m's team (display only, no gift).
YearlyProjection yearlyProjection(const World& world, int manager);

}  // namespace kisapomo
