/*
 * Turns the state of the world into the amounts and yes-or-no judgements that a manager's weekly
 * plan rests on. Income, committed costs, repayment and savings meet in spendable, which in turn
 * feeds the testing budget; the yearly projection, scaled to the weeks left, gives the money at
 * the season's end that the judgements on cars, trucks, staff and loans use. The world is only
 * read and nothing is kept between calls, so the order of calls is free. Account balances and the
 * projection are in euros, income and loans in M€, hence the factors of 1e6.
 */
#include "shell/manager_plan.h"

#include <algorithm>
#include <cmath>

#include "economy/accounts.h"
#include "economy/factory.h"
#include "economy/organisation.h"
#include "world/development_cost.h"

namespace kisapomo {

namespace {

constexpr int kWeeksInYear = 52;
constexpr int kTestWeeksInYear = 35;      // as the yearly projection counts them
constexpr double kRepayYears = 2;         // a debt is planned to be paid off over two seasons
constexpr double kSavingsReserve = 50e6;  // kept for a new design and a bad week, euros
constexpr double kSpendYears = 3;         // savings beyond it are spent over three seasons
constexpr double kTestingShare = 0.40;    // of what is spendable
constexpr double kTestingCap = 0.25;      // of the expected income

}  // namespace

int planTeam(const World& w, int manager) {
    return manager == w.session.currentManager ? w.session.currentTeam : w.manager[manager].team;
}

double moneyInHand(const World& w, int manager) {
    return static_cast<double>(w.team[planTeam(w, manager)].money);
}

// Falls by 1.5 M€ a rank: 19.5 for rank 1, 18 for rank 2, and nothing from rank 14 on, where the
// floor at zero takes over.
double constructorsPrize(int rank) {
    return std::max(0.0, 21 - 1.5 * rank);
}

double expectedIncome(const World& w, int manager) {
    const int team = planTeam(w, manager);
    const Team& t = w.team[team];
    const double sponsor = t.sponsorYears > 0 ? static_cast<double>(t.sponsorMoney) : 0;
    // The teams are numbered by last season's final standings.
    return sponsor + constructorsPrize(team);
}

double expectedIncome(const World& w) {
    return expectedIncome(w, w.session.currentManager);
}

// The projection's total is income less costs, so subtracting it from the sponsor's money leaves
// the costs. With a sponsor of 40 M€, a total of -10 M€ and 20 M€ of chosen costs, 30 M€ is
// committed.
double committedCosts(const World& w, int manager) {
    const Team& t = w.team[planTeam(w, manager)];
    const YearlyProjection p = yearlyProjection(w, manager);
    const double sponsor = t.sponsorYears > 0 ? static_cast<double>(t.sponsorMoney) * 1e6 : 0;
    const double chosen = kWeeksInYear * weeklyDevelopmentCost(t) +
                          kTestWeeksInYear * static_cast<double>(t.testBudget) * 1e5;
    return (sponsor - p.total - chosen) / 1e6;
}

double plannedRepayment(const World& w, int manager) {
    const Team& t = w.team[planTeam(w, manager)];
    // The mafia loan counts too, and an account in plus adds nothing. Loans of 10 and 4 M€ with 2
    // M€ of minus make 16, so 8 M€ a year.
    const double debt = t.swissLoan + t.mafiaLoan + std::max(0.0, -moneyInHand(w, manager) / 1e6);
    return debt / kRepayYears;
}

// 80 M€ in hand leaves 30 above the reserve, so 10 M€ a year; at or below the reserve the result
// is 0.
double plannedSavings(const World& w, int manager) {
    return std::max(0.0, moneyInHand(w, manager) - kSavingsReserve) / 1e6 / kSpendYears;
}

// The floor at zero keeps a plan whose costs exceed its income from yielding a negative testing
// budget.
double spendable(const World& w, int manager) {
    return std::max(0.0, expectedIncome(w, manager) - committedCosts(w, manager) -
                             plannedRepayment(w, manager) + plannedSavings(w, manager));
}

// With 50 M€ spendable and 60 M€ of income the limits are 20 and 15, so 15 is taken; one step
// costs 3.5 M€ a year, and 15 / 3.5 is cut down to 4 steps.
int plannedTestBudget(const World& w, int manager) {
    const double budget =
        std::min(kTestingShare * spendable(w, manager), kTestingCap * expectedIncome(w, manager));
    // Each step of the slider is 0.1 M€ a test week.
    return static_cast<int>(budget / (kTestWeeksInYear * 0.1));
}

namespace {

// Week 1 gives the whole year and week 52 gives 1/52, as the current week is counted; from week 53
// on the share is 0.
double weeksLeftShare(const World& w) {
    const int left = std::max(0, kWeeksInYear + 1 - w.session.week);
    return static_cast<double>(left) / kWeeksInYear;
}

}  // namespace

double moneyAtSeasonEnd(const World& w, int manager) {
    return moneyInHand(w, manager) + yearlyProjection(w, manager).total * weeksLeftShare(w);
}

double moneyAtSeasonEndWithoutDevelopment(const World& w, int manager) {
    // The projection already bears the development cost, so adding a year of it back gives the
    // total without it.
    const double development = kWeeksInYear * weeklyDevelopmentCost(w.team[planTeam(w, manager)]);
    return moneyInHand(w, manager) +
           (yearlyProjection(w, manager).total + development) * weeksLeftShare(w);
}

// Skills 3 and 4 count twice because each stands for both a level and a reliability. Each skill is
// capped at 20 first: 10, 12, 22 and 15 give 10 + 12 + 40 + 30 = 92.
double designPromise(const Rows<double, 5>& s) {
    const auto capped = [](double v) { return std::min(20.0, v); };
    return capped(s[1]) + capped(s[2]) + 2.0 * capped(s[3]) + 2.0 * capped(s[4]);
}

double designPromise(const Rows<int, 5>& s) {
    Rows<double, 5> skill{};
    for (int k = 1; k <= 5; ++k)
        skill[k] = s[k];
    return designPromise(skill);
}

double designPromise(const Team& t) {
    return designPromise(t.designerSkill);
}

double carSum(const Team& t) {
    return t.aeroLevel + t.coolingLevel + t.gearboxLevel + t.electronicsLevel +
           t.gearboxReliability + t.electronicsReliability;
}

bool designBeatsCar(const Team& t) {
    return designPromise(t) >= carSum(t) + kDesignGain;
}

// Unused Swiss credit may help to pay the price now, but the season-end figure leaves it out, so
// borrowing alone cannot meet the second condition.
bool seasonCarriesNewCar(const World& w, int manager) {
    const double inHand = moneyInHand(w, manager) + swissRoom(w, manager) * 1e6;
    return inHand >= kCarDesignPrice && moneyAtSeasonEnd(w, manager) >= kCarDesignPrice;
}

bool gadgetWanted(const World& w, int g) {
    return g >= 1 && g <= kRuledGadgets && w.rules.gadgetAllowed[g] != 0;
}

// Lists mismatches both ways: allowed gadgets the team lacks and gadgets it has that are not
// wanted, including those numbered above kRuledGadgets.
std::vector<int> gadgetsToChange(const World& w, int manager) {
    std::vector<int> out;
    const Team& t = w.team[planTeam(w, manager)];
    for (int g = 1; g <= kGadgets; ++g)
        if (t.gadget[g] != gadgetWanted(w, g)) out.push_back(g);
    return out;
}

int trucksToBuy(const World& w, int manager) {
    const Team& t = w.team[planTeam(w, manager)];
    const int missing = kMaxTrucks - static_cast<int>(t.trucks);
    const double money = std::min(moneyInHand(w, manager), moneyAtSeasonEnd(w, manager));
    const int affordable = static_cast<int>((money - kTruckReserve) / kTruckPrice);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; too little money gives 0.
    return std::clamp(affordable, 0, std::max(0, missing));
}

int plannedWorkers(const World& w, int manager) {
    // A season that ends in minus pays for a small staff only.
    const bool short_ = moneyAtSeasonEnd(w, manager) < 0;
    const double share = short_ ? kLeanStaffShare : kStaffShare;
    const double yearly = share * expectedIncome(w, manager) * 1e6;
    const int workers = static_cast<int>(yearly / (kFairWage * kWeeksInYear));
    return std::clamp(workers, kMinWorkers, kMaxWorkers);
}

double meanSkill(const Driver& d) {
    return (d.skill[1] + d.skill[2] + d.skill[3] + d.skill[4] + d.skill[5]) / 5.0;
}

bool driverOrderWrong(const World& w, int manager) {
    const int team = planTeam(w, manager);
    const Driver& first = w.driver[seatRow(team, 1)];
    const Driver& second = w.driver[seatRow(team, 2)];
    // Without two running contracts there is no order to judge.
    if (first.contractYears <= 0 || second.contractYears <= 0) return false;
    return meanSkill(second) >= meanSkill(first) + kOrderGap;
}

double swissRoom(const World& w, int manager) {
    return std::max(0.0, kSwissLimit - w.team[planTeam(w, manager)].swissLoan);
}

int loanToCoverMinus(const World& w, int manager) {
    const double minus = -moneyInHand(w, manager) / 1e6;
    if (minus <= 0) return 0;
    // Enough for the weeks ahead too, or the next week's costs take the money below zero
    // again; the bank lends whole millions only.
    const double weeklyLoss =
        std::max(0.0, -yearlyProjection(w, manager).total / 1e6 / kWeeksInYear);
    // The extra million, rounded up, makes this at least ceil(minus) + 1: a minus of 3.2 M€ with
    // no weekly loss asks for 5. The check below demands the same least room.
    const double wanted = std::ceil(minus + kCoverWeeks * weeklyLoss + 1);
    const double room = std::floor(swissRoom(w, manager));
    // A loan that leaves the account in minus stops nothing and only adds its interest.
    if (room < std::ceil(minus) + 1) return 0;
    return static_cast<int>(std::min(room, wanted));
}

int repayable(const World& w, int manager) {
    const double loan = w.team[planTeam(w, manager)].swissLoan;
    const double spare = std::min(moneyInHand(w, manager), moneyAtSeasonEnd(w, manager));
    const double extra = std::floor((spare - kRepayReserve) / 1e6);
    // Whole millions only, so a loan below one million gives 0, as does spare money under the
    // reserve.
    return static_cast<int>(std::clamp(extra, 0.0, std::floor(loan)));
}

double loanInterest(const World& w, int manager) {
    return w.team[planTeam(w, manager)].swissLoan * 0.33;
}

bool projectionEatsThird(const World& w, int manager) {
    const double money = moneyInHand(w, manager);
    // An account at zero or in minus gives false. With 30 M€ in hand, a yearly loss of 11 M€
    // counts and one of exactly 10 does not.
    return money > 0 && -yearlyProjection(w, manager).total > money / 3;
}

bool holderRetiring(const World& w, int team, TeamContract kind) {
    switch (kind) {
        case TeamContract::FirstDriver:
            return w.driver[seatRow(team, 1)].retiring;
        case TeamContract::SecondDriver:
            return w.driver[seatRow(team, 2)].retiring;
        case TeamContract::Designer:
            return w.team[team].designerRetiring;
        // The remaining kinds are held by suppliers and sponsors, which have no retirement here.
        default:
            return false;
    }
}

HeldContract heldContract(const World& w, int team, TeamContract kind) {
    const Team& t = w.team[team];
    switch (kind) {
        case TeamContract::FirstDriver:
        // The braces give the driver reference its own scope; without them the later case labels
        // would jump past its initialisation and not compile.
        case TeamContract::SecondDriver: {
            const Driver& d = w.driver[seatRow(team, kind == TeamContract::FirstDriver ? 1 : 2)];
            return {!d.name.empty(), d.contractYears};
        }
        case TeamContract::Engine:
            return {!t.engineSupplier.empty(), t.engineYears};
        case TeamContract::Tyres:
            return {!t.tyreSupplier.empty(), t.tyreYears};
        case TeamContract::Oils:
            return {!t.oilSupplier.empty(), t.oilYears};
        case TeamContract::Designer:
            return {!t.designerName.empty(), t.designerYears};
        case TeamContract::Sponsor:
            break;
    }
    // The sponsor is answered after the switch, so every path returns a value. As with the others,
    // a name that is not empty means held, even with no years left.
    return {!t.sponsorName.empty(), t.sponsorYears};
}

}  // namespace kisapomo
