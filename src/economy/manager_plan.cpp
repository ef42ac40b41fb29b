#include "economy/manager_plan.h"

#include <algorithm>
#include <cmath>

#include "economy/accounts.h"
#include "economy/factory.h"
#include "economy/organisation.h"
#include "world/car.h"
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
    return designValuesSum(t);
}

bool designBeatsCar(const Team& t) {
    return designPromise(t) >= carSum(t) + kDesignGain;
}

double driverBudget(const World& w, int manager) {
    return std::max(2.0, expectedIncome(w, manager) * kDriverBudgetShare);
}

int betterMarketDriver(const World& w, int manager, const Driver& held) {
    const double budget = driverBudget(w, manager);
    int best = 0;
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d) {
        const Driver& p = w.driver[d];
        if (p.name.empty() || !p.talksOpen[manager] || p.retiring) continue;
        if (static_cast<double>(p.askedSalary[manager]) > budget) continue;
        if (meanSkill(p) <= meanSkill(held) + kMarketEdge) continue;
        if (!best || meanSkill(p) > meanSkill(w.driver[best])) best = d;
    }
    return best;
}

int betterMarketDesigner(const World& w, int manager) {
    const int best = bestMarketDesigner(w, manager);
    const Team& t = w.team[planTeam(w, manager)];
    return best && designPromise(w.designerOffer[manager][best].skill) > designPromise(t) ? best
                                                                                          : 0;
}

double designerBudget(const World& w, int manager) {
    return std::max(2.0, expectedIncome(w, manager) * kDesignerBudgetShare);
}

int bestMarketDesigner(const World& w, int manager) {
    const double budget = designerBudget(w, manager);
    int best = 0;
    for (int e = 1; e <= kDesignerOfferRows; ++e) {
        const DesignerOffer& d = w.designerOffer[manager][e];
        if (d.name.empty() || !d.open || d.askSalary > budget) continue;
        if (!best || designPromise(d.skill) > designPromise(w.designerOffer[manager][best].skill))
            best = e;
    }
    return best;
}

int designerToReplace(const World& w, int manager) {
    const Team& t = w.team[planTeam(w, manager)];
    if (t.designerName.empty() || t.coolingLevel == 0) return 0;
    if (designPromise(t) > carSum(t)) return 0;
    const int best = bestMarketDesigner(w, manager);
    if (!best || designPromise(w.designerOffer[manager][best].skill) < carSum(t) + kDesignGain)
        return 0;
    return best;
}

double openingBid(const World& w, int manager, TalkKind kind, double asking, int years, int age) {
    const double t = planTeam(w, manager);
    double wanted = asking;
    switch (kind) {
        case TalkKind::Engine:
            wanted = asking * (1 + (t - 4) / 50);
            break;
        case TalkKind::Tyres:  // and a few per cent more or less each time
        case TalkKind::Oils:
            wanted = asking * (1 + (t - 5) / 50);
            break;
        case TalkKind::Driver: {
            const double forYears = age < 25 ? years / 3.0 : age > 35 ? -years / 3.0 : years / 5.0;
            wanted = asking * (1 + (t - 3) / 70) + forYears;
            break;
        }
        case TalkKind::Designer:
            wanted = asking * (1 + (t - 3) / 50) + years / 3.0;
            break;
    }
    // Whole tenths, the least that is not below what is wanted, and never an insult.
    const double tenths = std::ceil(std::max(wanted, 0.6 * asking) * 10 - 1e-9);
    return std::max(0.0, tenths / 10);
}

double renewalBid(const World& w, int manager, TalkKind kind, double price, int years, int age) {
    const double t = planTeam(w, manager);
    double wanted = price;
    switch (kind) {
        case TalkKind::Engine:
        case TalkKind::Tyres:
        case TalkKind::Oils:
            wanted = price * (1 + (t - 5) / 50 + kSupplierMoodMax / 100.0 - years / 10.0);
            break;
        case TalkKind::Driver: {
            const double forYears = age < 25 ? years / 3.0 : age > 35 ? -years / 3.0 : years / 5.0;
            wanted = price * (1 + (t - 3) / 70) + forYears;
            break;
        }
        case TalkKind::Designer:
            wanted = price * (1 + (t - 3) / 50) + years / 6.0;
            break;
    }
    // A driver's or designer's renewal frame steps down only from 1 M€ or more: below 0,9 the
    // page cannot go from what it loads.
    const bool person = kind == TalkKind::Driver || kind == TalkKind::Designer;
    if (person) wanted = std::max(wanted, std::min(price, kPersonRenewalFloor));
    const double tenths = std::ceil(std::max(wanted, 0.6 * price) * 10 - 1e-9);
    return std::max(0.0, tenths / 10);
}

bool designFarBeatsCar(const Team& t) {
    return designPromise(t) >= carSum(t) + kDesignBigGain;
}

bool seasonCarriesNewCar(const World& w, int manager) {
    const double inHand = moneyInHand(w, manager) + swissRoom(w, manager) * 1e6;
    if (inHand < kCarDesignPrice) return false;
    return moneyAtSeasonEnd(w, manager) >= kCarDesignPrice ||
           designFarBeatsCar(w.team[planTeam(w, manager)]);
}

bool gadgetWanted(const World& w, int g) {
    return g >= 1 && g <= kRuledGadgets && w.rules.gadgetAllowed[g] != 0;
}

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

std::optional<Facility> facilityToBuild(const World& w, int manager) {
    const Manager& boss = w.manager[manager];
    if (boss.staff[1] < kMaxWorkers) return std::nullopt;
    const Team& t = w.team[planTeam(w, manager)];
    const double spare = std::min(moneyInHand(w, manager), moneyAtSeasonEnd(w, manager));
    const auto affordable = [&](Facility f) {
        return spare - facilityTerms(f).price >= kFacilityReserve;
    };
    if (!t.windTunnel[1] && boss.windTunnelWeeks == 0)
        return affordable(Facility::WindTunnel) ? std::optional{Facility::WindTunnel}
                                                : std::nullopt;
    if (!t.testTrack[1] && boss.testTrackWeeks == 0 && affordable(Facility::TestTrack))
        return Facility::TestTrack;
    return std::nullopt;
}

std::optional<Facility> facilityIdle(const World& w, int manager) {
    const Team& t = w.team[planTeam(w, manager)];
    if (t.windTunnel[1] && !t.windTunnel[2]) return Facility::WindTunnel;
    if (t.testTrack[1] && !t.testTrack[2]) return Facility::TestTrack;
    return std::nullopt;
}

double meanSkill(const Driver& d) {
    return (d.skill[1] + d.skill[2] + d.skill[3] + d.skill[4] + d.skill[5]) / 5.0;
}

bool driverOrderWrong(const World& w, int manager) {
    const int team = planTeam(w, manager);
    const Driver& first = w.driver[seatRow(team, 1)];
    const Driver& second = w.driver[seatRow(team, 2)];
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
    const double wanted = std::ceil(minus + kCoverWeeks * weeklyLoss + 1);
    const double room = std::floor(swissRoom(w, manager));
    // A loan that leaves the account in minus stops nothing and only adds its interest.
    if (room <= minus) return 0;
    return static_cast<int>(std::min(room, wanted));
}

int repayable(const World& w, int manager) {
    const double loan = w.team[planTeam(w, manager)].swissLoan;
    const double spare = std::min(moneyInHand(w, manager), moneyAtSeasonEnd(w, manager));
    const double extra = std::floor((spare - kRepayReserve) / 1e6);
    return static_cast<int>(std::clamp(extra, 0.0, std::floor(loan)));
}

double loanInterest(const World& w, int manager) {
    return w.team[planTeam(w, manager)].swissLoan * 0.33;
}

bool projectionEatsThird(const World& w, int manager) {
    const double money = moneyInHand(w, manager);
    return money > 0 && -yearlyProjection(w, manager).total > money / 3;
}

namespace {

// The chance that the evening's luck test succeeds: 4 × draw − luck ≤ 1.
double luckChance(const World& w) {
    return std::clamp((1 + w.difficulty.factor[3]) / 4, 0.0, 1.0);
}

constexpr double kEveningReserve = 5e6;  // money kept whatever an answer costs, euros

}  // namespace

bool eveningAnswerYes(const World& w, int manager, int event, const Rows<int, 3>& subject) {
    const int team = planTeam(w, manager);
    const Team& t = w.team[team];
    const double money = moneyInHand(w, manager);
    const double p = luckChance(w);
    const double point = kMotivationWorth;
    // Worth of "Kyllä" less the worth of "Ei", euros; a cost is paid only from above the
    // reserve.
    const auto affordable = [&](double cost) { return money - cost >= kEveningReserve; };
    const Driver* driver =
        subject[1] >= 1 && subject[1] <= kSeatRows ? &w.driver[subject[1]] : nullptr;
    switch (event) {
        case 2:  // the band: +2, +1, 0 or -1
            return true;
        case 4:  // a truck in a sack: pay n tenths of a million for a chance of one
            return affordable(subject[1] * 1e5) && p * kTruckPrice > subject[1] * 1e5;
        case 9:   // a million for a test drive
        case 13:  // the wax: a chance of aerodynamics
        case 15:
        case 18:
        case 24:  // the comrade's loan of the car: a chance of two millions
        case 34:  // a lawsuit: a chance of ten thousand
        case 45:
        case 46:  // the fuzzy dice: the driver's motivation
        case 52:  // a young driver of skill 15..17 for an empty seat
        case 59:  // electronics know-how
            return true;
        case 19:  // old drinks: 15 000 € for a point up or down
            return affordable(15000) && (2 * p - 1) * point > 15000;
        case 21:  // the injection: 5 M€ for a chance of lasting skill
            return affordable(5e6) && money > 50e6;
        case 22:  // stolen aerodynamics data against 3 M€ for honesty
            return false;
        case 23: {  // the mafia's demand: 10 M€ now, or a chance of 20 M€ and worse
            const double refused = p * (20e6 + 5 * point);
            return refused > 10e6;
        }
        case 25:  // a 10 % raise, or a sulking driver and -3 for the team
            return driver && static_cast<double>(driver->salary) * 0.1e6 < 3 * point;
        case 26:  // two more years for a fifth less: only for a driver worth keeping
            return driver && !driver->retiring && meanSkill(*driver) >= 14 && driver->age <= 31;
        case 27:  // the designer's raise: a fifth more salary against +2
            return !t.designerRetiring &&
                   static_cast<double>(t.designerSalary) * 0.2e6 <= 2 * point;
        case 28:  // one more year of the designer, or -1
            return !t.designerRetiring && designPromise(t) >= carSum(t);
        case 29:  // cut the insolent driver's pay: +1 and a fifth of his salary saved
        case 48:  // the sponsor's extra year
            return true;
        case 30:  // the trotting hunch: 400 000 € or -100 000 €
            return affordable(1e5) && p * 4e5 > (1 - p) * 1e5;
        case 33:  // a more powerful engine that is a little less reliable
            return t.engineLevel < Currency(20) && static_cast<double>(t.engineReliability) >= 15;
        case 36:  // more reliable but weaker oils
            return static_cast<double>(t.oilReliability) < 12;
        case 40:  // a million and a point up or down
            return 1e6 + (2 * p - 1) * point > 0;
        case 50:  // 5 M€ for a chance of better rain tyres
            return affordable(5e6) && money > 50e6;
        case 57:  // 2 M€ against -3
            return 2e6 > 3 * point;
        default:  // 8: buying the sponsor out costs his remaining years at once; 37, 44
            return false;
    }
}

double testDriverBudget(const World& w, int manager) {
    return std::max(2.0, expectedIncome(w, manager) * kTestDriverShare);
}

int emptyTestSeat(const World& w, int manager) {
    const int team = planTeam(w, manager);
    for (int slot = kFirstTestSlot; slot <= kLastTestSlot; ++slot)
        if (w.driver[seatRow(team, slot)].name.empty()) return slot;
    return 0;
}

bool conditionLost(const World& w, int manager) {
    const int team = planTeam(w, manager);
    for (int slot = 1; slot <= 2; ++slot) {
        const Driver& d = w.driver[seatRow(team, slot)];
        if (d.contractYears > 0 && d.condition < kFullCondition) return true;
    }
    return false;
}

bool testDriverWanted(const World& w, int manager) {
    const int team = planTeam(w, manager);
    for (int slot = kFirstTestSlot; slot <= kLastTestSlot; ++slot)
        if (w.driver[seatRow(team, slot)].contractYears > 0) return false;
    return conditionLost(w, manager);
}

int cheapTestDriver(const World& w, int manager) {
    const double budget = testDriverBudget(w, manager);
    int best = 0;
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d) {
        const Driver& p = w.driver[d];
        if (p.name.empty() || !p.talksOpen[manager] || p.retiring) continue;
        const double asked = static_cast<double>(p.askedSalary[manager]);
        if (asked > budget) continue;
        if (!best || asked < static_cast<double>(w.driver[best].askedSalary[manager])) best = d;
    }
    if (!best) return 0;
    const double salary = static_cast<double>(w.driver[best].askedSalary[manager]) * 1e6;
    return moneyAtSeasonEnd(w, manager) - salary * weeksLeftShare(w) >= 0 ? best : 0;
}

bool testDriversIdle(const World& w, int manager) {
    const int team = planTeam(w, manager);
    if (w.manager[manager].autoTestDrivers) return false;
    for (int slot = kFirstTestSlot; slot <= kLastTestSlot; ++slot)
        if (w.driver[seatRow(team, slot)].contractYears > 0) return true;
    return false;
}

bool holderRetiring(const World& w, int team, TeamContract kind) {
    switch (kind) {
        case TeamContract::FirstDriver:
            return w.driver[seatRow(team, 1)].retiring;
        case TeamContract::SecondDriver:
            return w.driver[seatRow(team, 2)].retiring;
        case TeamContract::Designer:
            return w.team[team].designerRetiring;
        default:
            return false;
    }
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
