#include "autoplay/manager_policy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "contracts/designer.h"
#include "contracts/drivers.h"
#include "contracts/negotiation.h"
#include "contracts/sponsors.h"
#include "contracts/suppliers.h"
#include "economy/accounts.h"
#include "economy/bank.h"
#include "economy/factory.h"
#include "economy/manager_plan.h"
#include "economy/organisation.h"
#include "race/development.h"

namespace kisapomo {

namespace {

constexpr int kYears = 2;   // the length the headless manager signs for
constexpr int kRaises = 6;  // bids in one talk before he gives up on it
constexpr int kRaceSlots = 2;
constexpr int kWeeksInYear = 52;
constexpr int kTestWeeksInYear = 35;  // as the yearly projection counts them

// Shares of the season's expected income the manager is willing to pay a year for each
// contract.
constexpr double kEngineShare = 0.35;
constexpr double kTyreShare = 0.06;
constexpr double kOilShare = 0.02;

// Bids the amount the page has loaded, and while the other side only wants more raises it by
// about a tenth of that opening bid (whole millions with the big step, tenths with the
// small one): every counter-offer may be the last, so a few firm raises do better than many
// small ones. True when agreed.
template <class Negotiate, class Raise>
bool bargain(const World& w, Negotiate negotiate, Raise raise) {
    const double tenth = std::max(0.0, static_cast<double>(w.session.offerAmount)) / 10;
    const bool big = tenth >= 1;
    const int presses = std::max(1, static_cast<int>(std::lround(big ? tenth : tenth * 10)));
    for (int round = 1; round <= kRaises; ++round) {
        const std::optional<Talk> talk = negotiate();
        if (!talk || talk->over()) return false;
        if (talk->agreed()) return true;
        for (int press = 0; press < presses; ++press)
            raise(big ? BidStep::UpOne : BidStep::UpTenth);
    }
    return false;
}

// Moves the working amount the page has loaded to `opening` in tenths, then bargains from
// there.
template <class Negotiate, class Step>
bool bargainFrom(const World& w, double opening, Negotiate negotiate, Step step) {
    const double loaded = static_cast<double>(w.session.offerAmount);
    const int tenths = static_cast<int>(std::lround((opening - loaded) * 10));
    for (int i = 0; i < std::abs(tenths); ++i)
        step(tenths > 0 ? BidStep::UpTenth : BidStep::DownTenth);
    return bargain(w, negotiate, step);
}

// What he is willing to pay a year for one contract: a share of the season's expected
// income, but never so little that the team cannot race.
double affordable(const World& w, double share) {
    return std::max(2.0, expectedIncome(w) * share);
}

double meanSkill(const Rows<int, 5>& skill) {
    return (skill[1] + skill[2] + skill[3] + skill[4] + skill[5]) / 5.0;
}

// Candidates by merit, the affordable ones first; then the others, the cheapest first.
std::vector<int> byMerit(int count, auto merit, auto price, double budget) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool fitsA = price(a) <= budget, fitsB = price(b) <= budget;
        if (fitsA != fitsB) return fitsA;
        if (!fitsA) return price(a) < price(b);
        return merit(a) > merit(b);
    });
    return order;
}

// --- Drivers --------------------------------------------------------------------------------

bool renewDriverOf(World& w, Random& rng, int slot) {
    selectDriverSlot(w, slot);
    const Driver& d = w.driver[seatRow(w.session.currentTeam, slot)];
    const double opening = renewalBid(w, w.session.currentManager, TalkKind::Driver,
                                      static_cast<double>(d.salary), kYears, d.age);
    const bool agreed = bargainFrom(
        w, opening,
        [&]() -> std::optional<Talk> {
            DriverTalk t = negotiateDriverRenewal(w, rng, slot, kYears);
            if (t.refusal) return std::nullopt;
            return t.talk;
        },
        [&](BidStep step) { stepDriverOffer(w, step, true); });
    return agreed && !renewDriver(w, slot, kYears);
}

// Talks with the market driver in `row` from the opening bid a team of ours is asked; true
// when the talk is agreed (he is not yet hired).
bool agreeWithMarketDriver(World& w, Random& rng, int row) {
    const Driver& d = w.driver[kFirstPoolRow + row];
    selectMarketDriver(w, row);
    const double opening = openingBid(w, w.session.currentManager, TalkKind::Driver,
                                      static_cast<double>(d.salary), kYears, d.age);
    return bargainFrom(
        w, opening,
        [&]() -> std::optional<Talk> {
            DriverTalk t = negotiateWithDriver(w, rng, row, kYears);
            if (t.refusal) return std::nullopt;
            return t.talk;
        },
        [&](BidStep step) { stepDriverOffer(w, step, false); });
}

void hireInto(World& w, Random& rng, int slot) {
    if (chooseSlotForHire(w, slot)) return;
    const int rows = static_cast<int>(driverMarketRows(w).size());
    const int m = w.session.currentManager;
    const double budget = driverBudget(w, m);
    const auto record = [](int row) { return kFirstPoolRow + row; };
    std::vector<int> order = byMerit(
        rows, [&](int row) { return meanSkill(w.driver[record(row - 1)].skill); },
        [&](int row) { return static_cast<double>(w.driver[record(row - 1)].askedSalary[m]); },
        budget);
    for (int one : order) {
        const int row = one - 1;  // market rows count from 0
        const Driver& d = w.driver[record(row)];
        if (d.name.empty() || !d.talksOpen[m]) continue;
        if (agreeWithMarketDriver(w, rng, row) && !hireDriver(w, row, kYears)) return;
    }
}

void keepDrivers(World& w, Random& rng) {
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
        const TeamContract kind =
            slot == 1 ? TeamContract::FirstDriver : TeamContract::SecondDriver;
        const HeldContract held = heldContract(w, w.session.currentTeam, kind);
        if (held.running()) continue;
        if (held.held) {
            const Driver& d = w.driver[seatRow(w.session.currentTeam, slot)];
            const bool worthKeeping =
                !d.retiring && !betterMarketDriver(w, w.session.currentManager, d);
            if (worthKeeping && renewDriverOf(w, rng, slot)) continue;
            // His contract has run out, so letting him go costs nothing.
            if (fireDriver(w, slot)) continue;
        }
        hireInto(w, rng, slot);
    }
}

// A race driver who has lost condition gets it back only while a test driver drives the test
// weeks for him: the cheapest one on the market takes a test seat, and the option is switched
// on. An expired test driver goes for nothing.
void keepTestDrivers(World& w, Random& rng) {
    const int m = w.session.currentManager;
    const int team = w.session.currentTeam;
    for (int slot = kFirstTestSlot; slot <= kLastTestSlot; ++slot) {
        const Driver& held = w.driver[seatRow(team, slot)];
        if (!held.name.empty() && held.contractYears <= 0) (void)fireDriver(w, slot);
    }
    const int slot = emptyTestSeat(w, m);
    if (testDriverWanted(w, m) && slot != 0 && !chooseSlotForHire(w, slot)) {
        for (int tries = 0; tries < kRaises; ++tries) {
            const int d = cheapTestDriver(w, m);
            if (!d) break;
            const int row = d - kFirstPoolRow;
            if (agreeWithMarketDriver(w, rng, row)) {
                (void)hireDriver(w, row, kYears);
                break;
            }
            // One who walked out is closed to talks, and the next cheapest is asked.
            if (w.driver[d].talksOpen[m]) break;
        }
    }
    if (testDriversIdle(w, m)) setAutoTestDrivers(w, true);
}

// --- Suppliers ------------------------------------------------------------------------------

TeamContract contractOf(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return TeamContract::Engine;
        case SupplierKind::Tyres:
            return TeamContract::Tyres;
        case SupplierKind::Oils:
            break;
    }
    return TeamContract::Oils;
}

// The sums are compared only within one kind, so it does not matter that tyres add two levels
// while engines and oils add level and reliability.
double supplierMerit(const World& w, SupplierKind kind, int m, int e) {
    switch (kind) {
        case SupplierKind::Engine:
            return w.engineOffer[m][e].level + w.engineOffer[m][e].reliability;
        case SupplierKind::Tyres:
            return w.tyreOffer[m][e].level[1] + w.tyreOffer[m][e].level[2];
        case SupplierKind::Oils:
            break;
    }
    return w.oilOffer[m][e].level + w.oilOffer[m][e].reliability;
}

double supplierAsk(const World& w, SupplierKind kind, int m, int e) {
    switch (kind) {
        case SupplierKind::Engine:
            return w.engineOffer[m][e].askPrice;
        case SupplierKind::Tyres:
            return w.tyreOffer[m][e].askPrice;
        case SupplierKind::Oils:
            break;
    }
    return w.oilOffer[m][e].askPrice;
}

// The asking value the talks start from (the list's price, not the last bid).
double supplierAsking(const World& w, SupplierKind kind, int m, int e) {
    switch (kind) {
        case SupplierKind::Engine:
            return w.engineOffer[m][e].price;
        case SupplierKind::Tyres:
            return w.tyreOffer[m][e].price;
        case SupplierKind::Oils:
            break;
    }
    return w.oilOffer[m][e].price;
}

TalkKind talkKindOf(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return TalkKind::Engine;
        case SupplierKind::Tyres:
            return TalkKind::Tyres;
        case SupplierKind::Oils:
            break;
    }
    return TalkKind::Oils;
}

double heldMerit(const Team& t, SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return t.engineLevel + t.engineReliability;
        case SupplierKind::Tyres:
            return t.tyreLevel[1] + t.tyreLevel[2];
        case SupplierKind::Oils:
            break;
    }
    return t.oilLevel + t.oilReliability;
}

double heldPrice(const Team& t, SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return static_cast<double>(t.enginePrice);
        case SupplierKind::Tyres:
            return static_cast<double>(t.tyrePrice);
        case SupplierKind::Oils:
            break;
    }
    return static_cast<double>(t.oilPrice);
}

double supplierShare(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEngineShare;
        case SupplierKind::Tyres:
            return kTyreShare;
        case SupplierKind::Oils:
            break;
    }
    return kOilShare;
}

// The best merit the market list offers for the money he is willing to pay; 0 when nothing
// on it is within the budget.
double bestMarketMerit(const World& w, SupplierKind kind, double budget) {
    const int m = w.session.currentManager;
    double best = 0;
    for (int e = 1; e <= kMarketRows; ++e)
        if (supplierAsk(w, kind, m, e) <= budget)
            best = std::max(best, supplierMerit(w, kind, m, e));
    return best;
}

// The engine is the part that money buys most directly: half of what the plan spends of the
// savings a year may go into a better one.
constexpr double kEngineSavingsShare = 0.5;

double supplierBudget(const World& w, SupplierKind kind) {
    const double fromSavings =
        kind == SupplierKind::Engine
            ? kEngineSavingsShare * plannedSavings(w, w.session.currentManager)
            : 0;
    return affordable(w, supplierShare(kind)) + fromSavings;
}

void keepSupplier(World& w, Random& rng, SupplierKind kind) {
    const HeldContract held = heldContract(w, w.session.currentTeam, contractOf(kind));
    if (held.running()) return;
    openSupplierScreen(w, kind);
    const double budget = supplierBudget(w, kind);
    if (held.held) {
        // The old supplier keeps the levels the year has worn down: he is renewed only when
        // the bid he is sure to accept is within the budget and nothing better is offered for
        // the money.
        const double opening = renewalBid(w, w.session.currentManager, talkKindOf(kind),
                                          heldPrice(w.team[w.session.currentTeam], kind), kYears);
        const bool worthKeeping =
            opening <= budget &&
            heldMerit(w.team[w.session.currentTeam], kind) >= bestMarketMerit(w, kind, budget);
        if (worthKeeping) {
            const bool agreed = bargainFrom(
                w, opening, [&] { return negotiateSupplierRenewal(w, kind, kYears, rng); },
                [&](BidStep step) { stepOfferAmount(w, step); });
            if (agreed && !renewSupplier(w, kind, kYears)) return;
        }
        if (terminateSupplier(w, kind)) return;  // free: the contract has run out
        openSupplierScreen(w, kind);
    }
    const int m = w.session.currentManager;
    for (int e : byMerit(
             kMarketRows, [&](int e) { return supplierMerit(w, kind, m, e); },
             [&](int e) { return supplierAsk(w, kind, m, e); }, budget)) {
        selectSupplierEntry(w, kind, e);
        const bool agreed = bargainFrom(
            w, openingBid(w, m, talkKindOf(kind), supplierAsking(w, kind, m, e), kYears),
            [&] { return negotiateSupplier(w, kind, e, rng); },
            [&](BidStep step) { stepOfferAmount(w, step); });
        if (agreed && !signSupplier(w, kind, e)) return;
    }
}

// --- Chief designer -------------------------------------------------------------------------

constexpr double kDesignerReserve = 20e6;  // euros kept after paying a designer off

void keepDesigner(World& w, Random& rng) {
    const Team& t = w.team[w.session.currentTeam];
    const HeldContract held = heldContract(w, w.session.currentTeam, TeamContract::Designer);
    const int m = w.session.currentManager;
    if (held.running()) {
        // One who can no longer better the car goes when the market has one who would and
        // the years left of his salary can be paid from above the reserve.
        const double cost = t.designerYears * static_cast<double>(t.designerSalary) * 1e6;
        if (!designerToReplace(w, m) || moneyInHand(w, m) - cost < kDesignerReserve) return;
        openDesignerScreen(w);
        if (terminateDesigner(w, rng)) return;
    }
    const bool expired = held.expired();
    openDesignerScreen(w);
    const double budget = designerBudget(w, m);
    // What matters of a designer is the car he would draw.
    const auto merit = [&](int e) { return designPromise(w.designerOffer[m][e].skill); };
    if (expired) {
        // Kept unless he retires or the market has one who would draw a better car for the
        // money.
        if (!t.designerRetiring && !betterMarketDesigner(w, m)) {
            const double opening =
                renewalBid(w, m, TalkKind::Designer, static_cast<double>(t.designerSalary), kYears);
            const bool agreed = bargainFrom(
                w, opening, [&] { return negotiateDesignerRenewal(w, kYears, rng); },
                [&](BidStep step) { stepOfferAmount(w, step, true); });
            if (agreed && !renewDesigner(w, kYears)) return;
        }
        if (terminateDesigner(w, rng)) return;
        openDesignerScreen(w);
    }
    for (int e : byMerit(
             kDesignerOfferRows, merit, [&](int e) { return w.designerOffer[m][e].askSalary; },
             budget)) {
        if (w.designerOffer[m][e].name.empty()) continue;
        selectDesignerEntry(w, e);
        const bool agreed = bargainFrom(
            w, openingBid(w, m, TalkKind::Designer, w.designerOffer[m][e].salary, kYears),
            [&] { return negotiateDesigner(w, e, kYears, rng); },
            [&](BidStep step) { stepOfferAmount(w, step); });
        if (agreed && !hireDesigner(w, e, kYears)) return;
    }
}

}  // namespace

void manageContracts(World& w, Random& rng) {
    if (w.session.currentTeam == 0) return;
    keepDrivers(w, rng);
    keepTestDrivers(w, rng);
    for (SupplierKind kind : {SupplierKind::Engine, SupplierKind::Tyres, SupplierKind::Oils})
        keepSupplier(w, rng, kind);
    keepDesigner(w, rng);
    keepSponsor(w);  // refuses only when no sponsor is willing, and then there is nothing to do
}

}  // namespace kisapomo

namespace kisapomo {

namespace {

// The share of the money left over after the running contracts and the repayment plan that
// goes to development, capped at a share of the expected income so that a rich year is not
// all spent on one thing. Testing takes its own share (plannedTestBudget); the rest keeps a
// new design in reach.
constexpr double kDevelopmentShare = 0.45;
constexpr double kDevelopmentCap = 0.25;
constexpr int kHireStep = 50;        // the most "Palkkaa" hires at one press
constexpr double kBorrowMargin = 5;  // M€ borrowed beyond the shortfall

double moneyInHand(const World& w) {
    return kisapomo::moneyInHand(w, w.session.currentManager);
}

double spendable(const World& w) {
    return kisapomo::spendable(w, w.session.currentManager);
}

void fundGrades(World& w) {
    const double budget =
        std::min(kDevelopmentShare * spendable(w), kDevelopmentCap * expectedIncome(w)) * 1e6;
    int grade = 1;
    for (int g = 10; g > 1; --g)
        if (kDevAreas * developmentCost(g) * kWeeksInYear <= budget) {
            grade = g;
            break;
        }
    for (int area = 1; area <= kDevAreas; ++area)
        setDevelopmentGrade(w, area, grade);
}

void fundTesting(World& w) {
    setTestBudget(w, plannedTestBudget(w, w.session.currentManager));
}

// Pays the workers enough that they never complain, and keeps as many as the plan pays for.
void keepStaff(World& w) {
    const Manager& m = w.manager[w.session.currentManager];
    if (m.staff[2] < kFairWage) setWage(w, kFairWage);
    const int wanted = plannedWorkers(w, w.session.currentManager);
    if (m.staff[1] < wanted)
        hireWorkers(w, std::min(kHireStep, wanted - static_cast<int>(m.staff[1])));
    // In the year's last week the wages still owed are none.
    if (w.session.week >= kWeeksInYear)
        while (m.staff[1] > wanted && m.staff[1] > kMinWorkers)
            if (fireWorkers(w, std::min(kHireStep, static_cast<int>(m.staff[1]) - wanted))) break;
}

// Fits every gadget the season's rules allow and takes off any they ban.
void keepGadgets(World& w) {
    for (int g : gadgetsToChange(w, w.session.currentManager))
        setGadget(w, g, gadgetWanted(w, g));
}

void keepTrucks(World& w) {
    for (int n = trucksToBuy(w, w.session.currentManager); n > 0; --n)
        if (buyTruck(w)) break;
}

// Builds a facility once it pays back, and uses what is built.
void keepFacilities(World& w) {
    const int m = w.session.currentManager;
    if (const auto f = facilityToBuild(w, m)) buildFacility(w, *f);
    while (const auto f = facilityIdle(w, m))
        if (setFacilityInUse(w, *f, true)) break;
}

// The better driver takes the first car.
void keepDriverOrder(World& w) {
    if (driverOrderWrong(w, w.session.currentManager)) moveDriver(w, 2, -1);
}

// Borrows from the Swiss bank what money in hand lacks of `euros`, and a little more. Swiss
// loans only: the other lender is cheaper, but once he has lent anything he may come to
// collect with violence.
void borrowUpTo(World& w, double euros) {
    const double shortfall = (euros - moneyInHand(w)) / 1e6;
    const double room = swissRoom(w, w.session.currentManager);
    if (shortfall > 0 && room > 0)
        borrow(w, Lender::Swiss, std::min(room, std::ceil(shortfall) + kBorrowMargin));
}

void keepCar(World& w) {
    const Team& t = w.team[w.session.currentTeam];
    if (t.designerYears <= 0 || carDesignRunning(w)) return;
    const bool noCar = t.coolingLevel == 0;
    if (!noCar && !(designBeatsCar(t) && seasonCarriesNewCar(w, w.session.currentManager))) return;
    // A team without a car borrows for one whatever the season; a better car is borrowed for
    // only when the season's money carries it.
    if (moneyInHand(w) < kCarDesignPrice) borrowUpTo(w, kCarDesignPrice);
    if (moneyInHand(w) >= kCarDesignPrice) orderCarDesign(w);
}

// A minus on the account costs motivation every week it stands, so it is covered from the
// Swiss bank whenever its room allows; the loan is repaid once the money carries the season
// with a reserve, as its interest is a third of it a year.
void keepAccounts(World& w) {
    const int m = w.session.currentManager;
    if (const int cover = loanToCoverMinus(w, m); cover > 0) borrow(w, Lender::Swiss, cover);
    if (const int back = repayable(w, m); back >= 1) repay(w, Lender::Swiss, back);
}

}  // namespace

void fundDevelopment(World& w, bool grades) {
    if (w.session.currentTeam == 0) return;
    keepStaff(w);
    keepGadgets(w);
    keepTrucks(w);
    keepFacilities(w);
    if (grades) fundGrades(w);
    fundTesting(w);
}

void manageTeam(World& w, Random& rng, bool grades) {
    if (w.session.currentTeam == 0) return;
    manageContracts(w, rng);
    keepDriverOrder(w);
    keepCar(w);
    fundDevelopment(w, grades);
    keepAccounts(w);
}

}  // namespace kisapomo
