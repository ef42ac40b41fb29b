#include "shell/manager_plan.h"

#include <algorithm>

#include "economy/accounts.h"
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
    const double debt = t.swissLoan + t.mafiaLoan + std::max(0.0, -moneyInHand(w, manager) / 1e6);
    return debt / kRepayYears;
}

double plannedSavings(const World& w, int manager) {
    return std::max(0.0, moneyInHand(w, manager) - kSavingsReserve) / 1e6 / kSpendYears;
}

double spendable(const World& w, int manager) {
    return std::max(0.0, expectedIncome(w, manager) - committedCosts(w, manager) -
                             plannedRepayment(w, manager) + plannedSavings(w, manager));
}

int plannedTestBudget(const World& w, int manager) {
    const double budget =
        std::min(kTestingShare * spendable(w, manager), kTestingCap * expectedIncome(w, manager));
    // Each step of the slider is 0.1 M€ a test week.
    return static_cast<int>(budget / (kTestWeeksInYear * 0.1));
}

namespace {

double weeksLeftShare(const World& w) {
    const int left = std::max(0, kWeeksInYear + 1 - w.session.week);
    return static_cast<double>(left) / kWeeksInYear;
}

}  // namespace

double moneyAtSeasonEnd(const World& w, int manager) {
    return moneyInHand(w, manager) + yearlyProjection(w, manager).total * weeksLeftShare(w);
}

double moneyAtSeasonEndWithoutDevelopment(const World& w, int manager) {
    const double development = kWeeksInYear * weeklyDevelopmentCost(w.team[planTeam(w, manager)]);
    return moneyInHand(w, manager) +
           (yearlyProjection(w, manager).total + development) * weeksLeftShare(w);
}

double designPromise(const Team& t) {
    const auto& s = t.designerSkill;
    const auto capped = [](int v) { return std::min(20, v); };
    return capped(s[1]) + capped(s[2]) + 2.0 * capped(s[3]) + 2.0 * capped(s[4]);
}

double carSum(const Team& t) {
    return t.aeroLevel + t.coolingLevel + t.gearboxLevel + t.electronicsLevel +
           t.gearboxReliability + t.electronicsReliability;
}

bool designBeatsCar(const Team& t) {
    return designPromise(t) >= carSum(t) + kDesignGain;
}

HeldContract heldContract(const World& w, int team, TeamContract kind) {
    const Team& t = w.team[team];
    switch (kind) {
        case TeamContract::FirstDriver:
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
    return {!t.sponsorName.empty(), t.sponsorYears};
}

}  // namespace kisapomo
