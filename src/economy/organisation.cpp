/*
 * Turns the state of the current manager and team into display values and applies the page's
 * changes to it. Buttons that ask first come in pairs: the ask function returns a refusal or a
 * question without touching the world, and the operation repeats the same check before it writes.
 * Staff, wage and building counters sit on the manager, while money, testing budget, facility
 * flags and gadgets sit on the team, so one order can change both.
 */
#include "economy/organisation.h"

#include <algorithm>
#include <cmath>

#include "world/decimal.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr double kWeeksInYear = 52;

// The session's index is looked up at every call and a reference is returned, so a write through
// it changes the stored manager directly.
Manager& currentManager(World& w) {
    return w.manager[w.session.currentManager];
}
const Manager& currentManager(const World& w) {
    return w.manager[w.session.currentManager];
}
Team& currentTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const Team& currentTeam(const World& w) {
    return w.team[w.session.currentTeam];
}

// Keeps a hire or fire amount in 1..50: 0 becomes 1 and 80 becomes 50. A negative amount therefore
// cannot turn hiring into firing or the reverse.
int clampAmount(int amount) {
    return std::clamp(amount, kStaffAmountMin, kStaffAmountMax);
}

// Value 1 = built, value 2 = in use.
Rows<bool, 2>& facilityFlags(Team& team, Facility f) {
    return f == Facility::WindTunnel ? team.windTunnel : team.testTrack;
}
const Rows<bool, 2>& facilityFlags(const Team& team, Facility f) {
    return f == Facility::WindTunnel ? team.windTunnel : team.testTrack;
}
// The counter belongs to the manager although the built and in-use flags belong to the team. A
// value above zero is read here as a building in progress.
int& facilityCounter(Manager& manager, Facility f) {
    return f == Facility::WindTunnel ? manager.windTunnelWeeks : manager.testTrackWeeks;
}
int facilityCounter(const Manager& manager, Facility f) {
    return f == Facility::WindTunnel ? manager.windTunnelWeeks : manager.testTrackWeeks;
}

std::string info() {
    return translate("Common", "Info");
}
std::string confirmation() {
    return translate("Organisation", "Vahvistus");
}

// Why a facility cannot be ordered; empty when it can.
Outcome buildRefusal(const World& w, Facility f) {
    // The checks run from built, to under way, to money, and the first that fails gives the
    // message. Someone without money who already owns the tunnel is told that it is built. Money
    // equal to the price is enough.
    const bool tunnel = f == Facility::WindTunnel;
    if (facilityFlags(currentTeam(w), f)[1])
        return refuse(info(), tunnel ? translate("Organisation", "Tuulitunneli on jo rakennettu!")
                                     : translate("Organisation", "Testirata on jo rakennettu!"));
    if (facilityCounter(currentManager(w), f) > 0)
        return refuse(info(),
                      tunnel
                          ? translate("Organisation", "Tuulitunnelin rakentaminen on jo käynnissä!")
                          : translate("Organisation", "Testiradan rakentaminen on jo käynnissä!"));
    if (currentTeam(w).money < facilityTerms(f).price)
        return refuse(confirmation(), translate("Common", "Sinulla ei ole tarpeeksi rahaa!"));
    return std::nullopt;
}

FacilityView facilityView(const World& w, Facility f) {
    const Rows<bool, 2>& flags = facilityFlags(currentTeam(w), f);
    FacilityView v;
    // Money is left out on purpose of this condition: the button stays enabled without it, and
    // buildRefusal gives the reason when it is pressed.
    v.buildEnabled = !flags[1] && facilityCounter(currentManager(w), f) <= 0;
    v.inUseEnabled = flags[1];
    v.inUse = flags[2];
    v.showExtra = flags[2];
    v.extraLabel = plainNumber(facilityTerms(f).extraCost);
    return v;
}

}  // namespace

FacilityTerms facilityTerms(Facility f) {
    // The counter starts one above the building time: the weekly advance lowers it before
    // the evening that finishes the building at 1.
    if (f == Facility::WindTunnel) return {150000000, 24, 25, 0.2};
    return {250000000, 36, 37, 0.5};
}

// Only the untranslated texts are stored; the translation is looked up at each call. Entry 0 is a
// filler that makes the gadget number the index, and the range check keeps it from being returned.
std::string gadgetCaption(int g) {
    static constexpr Text kCaptions[] = {
        Text{"Organisation", ""},
        KP_TEXT("Organisation", "Luistonesto"),
        KP_TEXT("Organisation", "Turbo"),
        KP_TEXT("Organisation", "Lukkiutumattomat jarrut"),
        KP_TEXT("Organisation", "Aktiivijousitus"),
        KP_TEXT("Organisation", "Alipaine auton alla (maaefekti)"),
        KP_TEXT("Organisation", "Aika-ajomoottori"),
        KP_TEXT("Organisation", "Jarrusiivekkeet"),
        KP_TEXT("Organisation", "Ylileveät ilmanohjaimet"),
        KP_TEXT("Organisation", "Ylisuuri moottorin kuutiotilavuus"),
        KP_TEXT("Organisation", "Nitro"),
        KP_TEXT("Organisation", "Auton alipaino"),
        KP_TEXT("Organisation", "Kiiltäväpintaiset katteet / kromatut tukivarret")};
    if (g < 1 || g > kGadgets) return {};
    return translate(kCaptions[g]);
}

// The world is only read, but the random source changes. Use organisationView to redraw a page
// that is already showing, so that the reseeding stays tied to the showing.
OrganisationView showOrganisation(const World& w, Random& rng) {
    rng.reseedFromClock();
    return organisationView(w);
}

OrganisationView organisationView(const World& w) {
    const Manager& manager = currentManager(w);
    const Team& team = currentTeam(w);
    OrganisationView v;
    v.projection = yearlyProjection(w, w.session.currentManager);

    // Both figures are stored as doubles, so the products below are computed in floating point and
    // cannot overflow an int.
    const double count = manager.staff[1];
    const double wage = manager.staff[2];
    v.staffCount = plainNumber(count);
    v.wageSlider = static_cast<int>(floorDecimal(wage));
    v.wage = plainNumber(wage);
    // Grouped as the headquarters groups the team's money.
    v.weeklyWages = groupedEuros(count * wage);
    // With 100 workers at 1000 euros this gives 5 200 000 a year, against 100 000 a week.
    v.yearlyWages = groupedEuros(kWeeksInYear * count * wage);

    v.testBudgetSlider = static_cast<int>(floorDecimal(team.testBudget));
    // The budget is stored in tenths of a million, so a slider value of 15 is shown as one and a
    // half.
    v.testBudget = plainNumber(team.testBudget / 10.0);

    v.windTunnel = facilityView(w, Facility::WindTunnel);
    v.testTrack = facilityView(w, Facility::TestTrack);

    for (int g = 1; g <= kGadgets; ++g) {
        GadgetView& gadget = v.gadgets[g];
        gadget.caption = gadgetCaption(g);
        gadget.fitted = team.gadget[g];
        // Gadgets above kRuledGadgets keep the defaults, an empty ruling and allowed = false. For
        // them false means that no ruling was looked up, so test the ruling text before relying on
        // the flag.
        if (g <= kRuledGadgets) {
            gadget.allowed = w.rules.gadgetAllowed[g] != 0;
            gadget.ruling = translate(gadget.allowed ? organisation_texts::kAllowed
                                                     : organisation_texts::kBanned);
        }
    }
    v.equalEquipment = manager.equalEquipment;
    return v;
}

// Stores tenths of a million, not euros: 45 is stored as 30, which means 3.0 M€.
void setTestBudget(World& w, int value) {
    currentTeam(w).testBudget = std::clamp(value, kTestBudgetMin, kTestBudgetMax);
}

void setWage(World& w, int euros) {
    currentManager(w).staff[2] = std::clamp(euros, kWageMin, kWageMax);
}

// Depends on the worker count alone. The amount is not needed, because hireWorkers cuts it to the
// room that is left.
Ask askHireWorkers(const World& w) {
    if (currentManager(w).staff[1] >= kMaxWorkers)
        return refusedAsk(
            {info(), translate("Organisation", "Et voi palkata enää lisää työntekijöitä!")});
    return askYesNo(
        confirmation(),
        translate("Organisation", "Oletko varma, että haluat palkata lisää työvoimaa?"));
}

Outcome hireWorkers(World& w, int amount) {
    // The same check as before the question, run again because the count may have changed while
    // the question was open.
    if (Ask ask = askHireWorkers(w); ask.refusal) return ask.refusal;
    double& count = currentManager(w).staff[1];
    // Stops at the ceiling instead of refusing: 495 workers and an amount of 10 give 500, so only
    // 5 are hired.
    count = std::min<double>(kMaxWorkers, count + clampAmount(amount));
    return std::nullopt;
}

// Shared by the question, the cost and the firing itself, so that all three work with the same
// number of workers.
int workersToFire(const World& w, int amount) {
    const double count = currentManager(w).staff[1];
    if (count <= kMinWorkers) return 0;
    const int n = clampAmount(amount);
    // Only the workers above the minimum can go. With 12 workers and an amount of 10, 2 would be
    // left, so the result is 12 - 10 = 2.
    if (count - n <= kMinWorkers) return static_cast<int>(count - kMinWorkers);
    return n;
}

// Charges for the workers that can really go, not for the amount asked. In week 40, 10 workers at
// 1000 euros cost 10 × 1000 × 12 = 120 000 euros.
double firingCost(const World& w, int amount) {
    // A fired worker is paid to the end of the year. After the last week of the year there
    // is nothing left to pay, never a refund.
    const double weeksLeft = std::max(0.0, kWeeksInYear - w.session.week);
    return currentManager(w).staff[2] * workersToFire(w, amount) * weeksLeft;
}

// The cost in the question is worked out from this amount, so fireWorkers must get the same amount
// for the charge to match what the player accepted.
Ask askFireWorkers(const World& w, int amount) {
    if (currentManager(w).staff[1] <= kMinWorkers)
        return refusedAsk(
            {info(), translate("Organisation", "Et voi irtisanoa enempää työntekijöitä!")});
    return askYesNo(confirmation(),
                    withArgs(translate("Organisation",
                                       "Oletko varma, että haluat irtisano osan työvoimasta? "
                                       "Joudut kuitenkin maksamaan työntekijöiden loppuvuoden "
                                       "palkat, eli %1 euroa."),
                             {groupedEuros(firingCost(w, amount))}));
}

Outcome fireWorkers(World& w, int amount) {
    if (Ask ask = askFireWorkers(w, amount); ask.refusal) return ask.refusal;
    // Both values are taken before the count is lowered, because each is derived from the current
    // count. With 15 workers and an amount of 10, 5 go; computing the cost after the subtraction
    // would find 10 workers left and charge nothing.
    const int n = workersToFire(w, amount);
    const double cost = firingCost(w, amount);
    currentManager(w).staff[1] -= n;
    currentTeam(w).money -= cost;
    return std::nullopt;
}

Ask askBuildFacility(const World& w, Facility f) {
    if (Outcome refused = buildRefusal(w, f)) return refusedAsk(*refused);
    // The weeks and prices are written out in these sentences, so a change in facilityTerms needs
    // the same change here and in the translations.
    if (f == Facility::WindTunnel)
        return askYesNo(confirmation(),
                        translate("Organisation",
                                  "Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen "
                                  "maksaa 150 M€. Rakennetaanko?"));
    return askYesNo(confirmation(),
                    translate("Organisation",
                              "Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa "
                              "250 M€. Rakennetaanko?"));
}

// Pays the whole price and starts the counter together. The built flag is not set here, so
// setFacilityInUse goes on refusing until it is.
Outcome buildFacility(World& w, Facility f) {
    if (Outcome refused = buildRefusal(w, f)) return refused;
    const FacilityTerms terms = facilityTerms(f);
    currentTeam(w).money -= terms.price;
    // A counter above zero is also what makes buildRefusal turn down a second order for the same
    // facility.
    facilityCounter(currentManager(w), f) = terms.counterStart;
    return std::nullopt;
}

Outcome setFacilityInUse(World& w, Facility f, bool inUse) {
    Rows<bool, 2>& flags = facilityFlags(currentTeam(w), f);
    // Only ticking is checked, so clearing the box works in any state. A refusal leaves the flag
    // as it was.
    if (inUse && !flags[1])
        return refuse(info(), f == Facility::WindTunnel
                                  ? translate("Organisation", "Tuulitunneli ei ole vielä valmis!")
                                  : translate("Organisation", "Testirata ei ole vielä valmis!"));
    flags[2] = inUse;
    return std::nullopt;
}

void setGadget(World& w, int g, bool fitted) {
    // The bounds check protects the array index; whether the gadget is allowed by the rules is not
    // asked, so a banned one can be fitted too.
    if (g < 1 || g > kGadgets) return;
    currentTeam(w).gadget[g] = fitted;
}

void setEqualEquipment(World& w, bool equal) {
    currentManager(w).equalEquipment = equal;
}

}  // namespace kisapomo
