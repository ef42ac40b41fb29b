/*
 * Acts for the current manager's team: fills the gaps in its contracts and picks one development
 * grade for all areas. Drivers, suppliers and the chief designer follow the same path: a contract
 * with years left is kept, a run-out one goes to renewal talks, and if those fail it is ended and
 * the market is tried in the order byMerit gives. The talks run through bargain, which alternates
 * bids and raises. The offer being raised is held in the World, so the slot, screen or entry is
 * chosen before a talk starts. The calls that sign or end a contract give a result that tests true
 * on refusal, hence the negations.
 */
#include "autoplay/manager_policy.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "contracts/designer.h"
#include "contracts/drivers.h"
#include "contracts/negotiation.h"
#include "contracts/sponsors.h"
#include "contracts/suppliers.h"
#include "economy/accounts.h"
#include "race/development.h"

namespace kisapomo {

namespace {

constexpr int kYears = 2;        // the length the headless manager signs for
constexpr int kRaises = 12;      // bids in one talk before he gives up on it
constexpr int kSmallRaises = 4;  // the first raises are a tenth, then a million
constexpr int kRaceSlots = 2;
constexpr double kDevelopmentShare = 0.2;  // of the money in hand, for a year of development
constexpr int kWeeksInYear = 52;

// Bids, and raises the working amount while the other side only wants more. True when
// agreed.
template <class Negotiate, class Raise>
bool bargain(Negotiate negotiate, Raise raise) {
    // A bid comes before the first raise, so the opening amount is tried as it stands. Rounds 1 to
    // 4 raise by a tenth and later rounds by the fixed step, which lets a small offer grow gently
    // at first.
    for (int round = 1; round <= kRaises; ++round) {
        const std::optional<Talk> talk = negotiate();
        // A talk that could not be held (no value) and one the other side has ended both count as
        // failure; only then is it valid to ask whether it is agreed.
        if (!talk || talk->over()) return false;
        if (talk->agreed()) return true;
        raise(round <= kSmallRaises ? BidStep::UpTenth : BidStep::UpOne);
    }
    return false;
}

// The team's money is kept in euros, while salaries and prices are in millions, so 50,000,000
// becomes 50.0 here.
double money(const World& w) {
    return static_cast<double>(w.team[w.session.currentTeam].money) / 1e6;
}

// What he is willing to pay a year for one contract: a share of the money in hand, but
// never so little that the team cannot race.
double affordable(const World& w, double share) {
    // With a share of 0.08 the floor of 2.0 takes over below 25 million in hand, and it also
    // covers a team in debt.
    return std::max(2.0, money(w) * share);
}

double meanSkill(const Rows<int, 5>& skill) {
    return (skill[1] + skill[2] + skill[3] + skill[4] + skill[5]) / 5.0;
}

// Candidates by merit, the affordable ones first.
std::vector<int> byMerit(int count, auto merit, auto price, double budget) {
    // Numbers run from 1 to count, and merit and price are called with those numbers. Dear
    // candidates are moved back, not dropped: with a budget of 4, prices 3, 5, 2 and merits 12,
    // 18, 15 the order is 3, 1, 2. Equal candidates keep their market order.
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool fitsA = price(a) <= budget, fitsB = price(b) <= budget;
        if (fitsA != fitsB) return fitsA;
        return merit(a) > merit(b);
    });
    return order;
}

// --- Drivers --------------------------------------------------------------------------------

bool renewDriverOf(World& w, Random& rng, int slot) {
    selectDriverSlot(w, slot);
    const bool agreed = bargain(
        [&]() -> std::optional<Talk> {
            DriverTalk t = negotiateDriverRenewal(w, rng, slot, kYears);
            if (t.refusal) return std::nullopt;
            return t.talk;
        },
        [&](BidStep step) { stepDriverOffer(w, step, true); });
    // An agreed talk is not yet a contract: the signing itself can still be refused, and then the
    // caller must treat the renewal as failed.
    return agreed && !renewDriver(w, slot, kYears);
}

void hireInto(World& w, Random& rng, int slot) {
    if (chooseSlotForHire(w, slot)) return;
    const int rows = static_cast<int>(driverMarketRows(w).size());
    const double budget = affordable(w, 0.08);
    const int m = w.session.currentManager;
    // Market row 0 is the driver at kFirstPoolRow. byMerit counts from 1, so its numbers lose one
    // before they are used as rows.
    const auto record = [](int row) { return kFirstPoolRow + row; };
    std::vector<int> order = byMerit(
        rows, [&](int row) { return meanSkill(w.driver[record(row - 1)].skill); },
        [&](int row) { return static_cast<double>(w.driver[record(row - 1)].askedSalary[m]); },
        budget);
    for (int one : order) {
        const int row = one - 1;  // market rows count from 0
        const Driver& d = w.driver[record(row)];
        // The talks flag is kept per manager, so a driver closed to this one is passed over
        // without a bid.
        if (d.name.empty() || !d.talksOpen[m]) continue;
        selectMarketDriver(w, row);
        const bool agreed = bargain(
            [&]() -> std::optional<Talk> {
                DriverTalk t = negotiateWithDriver(w, rng, row, kYears);
                if (t.refusal) return std::nullopt;
                return t.talk;
            },
            [&](BidStep step) { stepDriverOffer(w, step, false); });
        // A failed talk or a refused signing moves on to the next candidate. When the list runs
        // out the seat stays as it was.
        if (agreed && !hireDriver(w, row, kYears)) return;
    }
}

void keepDrivers(World& w, Random& rng) {
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
        const Driver& d = w.driver[seatRow(w.session.currentTeam, slot)];
        if (!d.name.empty() && d.contractYears > 0) continue;
        if (!d.name.empty()) {
            // A refused dismissal leaves the old driver in the seat, so the hire below is skipped
            // for this slot.
            if (renewDriverOf(w, rng, slot)) continue;
            // His contract has run out, so letting him go costs nothing.
            if (fireDriver(w, slot)) continue;
        }
        hireInto(w, rng, slot);
    }
}

// --- Suppliers ------------------------------------------------------------------------------

struct Held {
    // The name can outlast the contract: a named supplier with 0 years is one to renew or end, and
    // no name means going straight to the market.
    bool named;
    int years;
};

Held heldSupplier(const Team& t, SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return {!t.engineSupplier.empty(), t.engineYears};
        case SupplierKind::Tyres:
            return {!t.tyreSupplier.empty(), t.tyreYears};
        case SupplierKind::Oils:
            break;
    }
    return {!t.oilSupplier.empty(), t.oilYears};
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

void keepSupplier(World& w, Random& rng, SupplierKind kind) {
    const Held held = heldSupplier(w.team[w.session.currentTeam], kind);
    if (held.named && held.years > 0) return;
    openSupplierScreen(w, kind);
    if (held.named) {
        const bool agreed = bargain([&] { return negotiateSupplierRenewal(w, kind, kYears, rng); },
                                    [&](BidStep step) { stepOfferAmount(w, step); });
        if (agreed && !renewSupplier(w, kind, kYears)) return;
        if (terminateSupplier(w, kind)) return;  // free: the contract has run out
        // The screen is opened afresh after the termination, so the market round begins from the
        // same step as for a team that had no supplier.
        openSupplierScreen(w, kind);
    }
    const int m = w.session.currentManager;
    const double budget = affordable(w, 0.1);
    for (int e : byMerit(
             kMarketRows, [&](int e) { return supplierMerit(w, kind, m, e); },
             [&](int e) { return supplierAsk(w, kind, m, e); }, budget)) {
        // stepOfferAmount is told neither kind nor entry, so the entry has to be selected before
        // its talk or the raises would not belong to it.
        selectSupplierEntry(w, kind, e);
        const bool agreed = bargain([&] { return negotiateSupplier(w, kind, e, rng); },
                                    [&](BidStep step) { stepOfferAmount(w, step); });
        if (agreed && !signSupplier(w, kind, e)) return;
    }
}

// --- Chief designer -------------------------------------------------------------------------

void keepDesigner(World& w, Random& rng) {
    // A reference to the live team, so the checks below read the designer as he stands at that
    // moment.
    const Team& t = w.team[w.session.currentTeam];
    if (!t.designerName.empty() && t.designerYears > 0) return;
    openDesignerScreen(w);
    if (!t.designerName.empty()) {
        const bool agreed = bargain([&] { return negotiateDesignerRenewal(w, kYears, rng); },
                                    [&](BidStep step) { stepOfferAmount(w, step, true); });
        if (agreed && !renewDesigner(w, kYears)) return;
        if (terminateDesigner(w, rng)) return;
        openDesignerScreen(w);
    }
    const int m = w.session.currentManager;
    for (int e : byMerit(
             kDesignerOfferRows,
             [&](int e) {
                 const auto& s = w.designerOffer[m][e].skill;
                 return s[1] + s[2] + s[3] + s[4] + s[5];
             },
             [&](int e) { return w.designerOffer[m][e].askSalary; }, affordable(w, 0.05))) {
        // byMerit ranks every row of the offer table, the vacant ones included, so those are
        // skipped here.
        if (w.designerOffer[m][e].name.empty()) continue;
        selectDesignerEntry(w, e);
        const bool agreed = bargain([&] { return negotiateDesigner(w, e, kYears, rng); },
                                    [&](BidStep step) { stepOfferAmount(w, step); });
        if (agreed && !hireDesigner(w, e, kYears)) return;
    }
}

}  // namespace

void manageContracts(World& w, Random& rng) {
    // Team 0 stands for no team, and none of the steps below has anything to work on.
    if (w.session.currentTeam == 0) return;
    keepDrivers(w, rng);
    for (SupplierKind kind : {SupplierKind::Engine, SupplierKind::Tyres, SupplierKind::Oils})
        keepSupplier(w, rng, kind);
    keepDesigner(w, rng);
    keepSponsor(w);  // refuses only when no sponsor is willing, and then there is nothing to do
}

}  // namespace kisapomo

namespace kisapomo {

void fundDevelopment(World& w) {
    if (w.session.currentTeam == 0) return;
    const double euros = static_cast<double>(w.team[w.session.currentTeam].money);
    int grade = 1;
    // Searches from the top grade down and stops at the first that fits; grade 1 is taken untested
    // if none does. With 26,000,000 in hand a year may cost 5,200,000, so all areas together may
    // cost 100,000 a week.
    for (int g = 10; g > 1; --g) {
        if (kDevAreas * developmentCost(g) * kWeeksInYear <= kDevelopmentShare * euros) {
            grade = g;
            break;
        }
    }
    for (int area = 1; area <= kDevAreas; ++area)
        setDevelopmentGrade(w, area, grade);
}

}  // namespace kisapomo
