#pragma once

#include "world/world.h"

namespace kisapomo {

// The judgements a sensible manager plans his week with, taken only from what the pages show
// him: the headless manager plays by them and the headquarters' advice is built on them. Each
// works on manager m's team (the current team when m is the current manager). Money is in
// M€ unless said otherwise.

// The team the plan of manager m looks at.
int planTeam(const World& world, int manager);

// The team's money, euros.
double moneyInHand(const World& world, int manager);

// The constructors' prize of a rank, without its small random part.
double constructorsPrize(int rank);

// The season's expected income as the pages show it: the sponsor's yearly money while its
// contract runs and the constructors' prize of last season's rank (the team's number).
double expectedIncome(const World& world, int manager);
// The same for the current manager.
double expectedIncome(const World& world);

// The costs the plan does not choose, a year: the yearly projection's total less what the
// plan itself sets (development and testing) and the sponsor's money.
double committedCosts(const World& world, int manager);

// What the plan repays of the debt (the Swiss loan and any minus on the account) a year: the
// debt over two seasons.
double plannedRepayment(const World& world, int manager);

// Savings beyond a reserve that the plan spends a year, spread over three seasons.
double plannedSavings(const World& world, int manager);

// Money left a year for development and testing.
double spendable(const World& world, int manager);

// The testing budget the plan sets, in the organisation slider's steps of 0.1 M€ a test week:
// a share of what is spendable, capped at a share of the income.
int plannedTestBudget(const World& world, int manager);

// The money at the season's end if the weeks left go as the yearly projection says (the
// projection's total shared evenly over the 52 weeks), euros. The weeks left count the
// current one.
double moneyAtSeasonEnd(const World& world, int manager);
// The same with the development grades at nothing.
double moneyAtSeasonEndWithoutDevelopment(const World& world, int manager);

// The six values a new design would give from the chief designer's skills (aerodynamics,
// cooling, gearbox and electronics, gearbox and electronics reliability), and the car's.
double designPromise(const Team& team);
double carSum(const Team& team);
// A new car is worth ordering when the design promises this much over the car's six values.
inline constexpr double kDesignGain = 6;
bool designBeatsCar(const Team& team);

// The team's contracts, as their pages and the headquarters show them.
enum class TeamContract { FirstDriver, SecondDriver, Engine, Tyres, Oils, Designer, Sponsor };
inline constexpr TeamContract kTeamContracts[] = {
    TeamContract::FirstDriver, TeamContract::SecondDriver, TeamContract::Engine,
    TeamContract::Tyres,       TeamContract::Oils,         TeamContract::Designer,
    TeamContract::Sponsor};
struct HeldContract {
    bool held = false;  // someone holds it (running or expired)
    int years = 0;      // years left; 0 expired
    bool running() const { return held && years > 0; }
    // Runs its last season: the new year counts it out.
    bool endsThisSeason() const { return held && years == 1; }
    bool expired() const { return held && years == 0; }
};
HeldContract heldContract(const World& world, int team, TeamContract kind);

}  // namespace kisapomo
