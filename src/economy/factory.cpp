/*
 * Handles the current team's trucks, new car design and part materials. Each purchase has one
 * refusal check shared by its question and its action, so the conditions are tested again when the
 * player confirms, before money moves. factoryView turns the same state into buttons and texts. A
 * design in progress is a counter above zero on the manager, while trucks, materials and money
 * belong to the team.
 */
#include "economy/factory.h"

#include "world/number_format.h"

namespace kisapomo {

namespace {

// Each entry is a name, its pace change and its reliability change. Row 0 is a blank for part
// numbers out of range. An entry's position is what chooseMaterial stores, so reordering entries
// changes what existing choices mean.
constexpr MaterialPart kParts[] = {
    {"", {{{"", 0, 0}, {"", 0, 0}, {"", 0, 0}}}},
    {"Jarrut", {{{"Hiilikuitu", 0, 0}, {"Asbesti", +1, -1}, {"Titaani", -1, +1}}}},
    {"Moottori",
     {{{"Alumiini+Teräs", 0, 0}, {"Valurauta+Teräs", -1, 0}, {"Hiilikuitu+Titaani", +1, -1}}}},
    {"Vaihdelaatikko",
     {{{"Alumiini+Teräs", 0, 0}, {"Hiilikuitu", +1, -1}, {"Hiilikuitu+Teräs", +2, -1}}}},
    {"Tukivarret", {{{"Teräs", 0, 0}, {"Hiilikuitu", +2, -2}, {"Titaani", -1, +1}}}},
};

Team& currentTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const Team& currentTeam(const World& w) {
    return w.team[w.session.currentTeam];
}
double designCounter(const World& w) {
    return w.manager[w.session.currentManager].carDesignWeeks;
}

// The counter runs one ahead of the weeks shown: a counter of 3 reads as 2 weeks.
std::string designProgressText(double counter) {
    return "Suunnittelu kestää vielä " + plainNumber(counter - 1) + " viikkoa.";
}

// "+1", "0", "−1" (a real minus sign).
std::string signedNumber(int n) {
    std::string text = n > 0 ? "+" : n < 0 ? "\u2212" : "";
    text += std::to_string(n < 0 ? -n : n);
    return text;
}

// For the brakes' second entry this gives "Vauhti +1, luotettavuus −1".
std::string materialEffectText(const Material& m) {
    return "Vauhti " + signedNumber(m.pace) + ", luotettavuus " + signedNumber(m.reliability);
}

// The truck limit is tested before the money, so a full team hears about the limit even when it is
// also short of cash. Having exactly the price is enough.
Outcome truckRefusal(const World& w) {
    if (currentTeam(w).trucks >= kMaxTrucks)
        return refuse("Info", "Sinulla on jo " + std::to_string(kMaxTrucks) +
                                  " kuljetusrekkaa, enempää ei mahdu!");
    if (currentTeam(w).money < kTruckPrice)
        return refuse("Info", "Sinulla ei ole tarpeeksi rahaa!");
    return std::nullopt;
}

}  // namespace

// Returns a reference into the constant table, so it stays valid; a part out of range gets the
// blank row instead of an invalid read.
const MaterialPart& materialPart(int p) {
    if (p < 1 || p > kMaterialParts) return kParts[0];
    return kParts[p];
}

bool carDesignRunning(const World& w) {
    return designCounter(w) > 0;
}

FactoryView factoryView(const World& w) {
    const Team& team = currentTeam(w);
    FactoryView v;
    // Looks at the limit alone; a lack of money is reported when the button is pressed.
    v.buyTruckEnabled = team.trucks < kMaxTrucks;
    v.trucks = plainNumber(team.trucks) + "/" + std::to_string(kMaxTrucks) + " kpl";
    for (int p = 1; p <= kMaterialParts; ++p) {
        const MaterialPart& part = materialPart(p);
        MaterialListView& list = v.materials[p];
        list.caption = part.caption;
        for (int e = 0; e < kMaterialEntries; ++e)
            list.entries[e] = part.entries[e].name;
        // The stored choice indexes the entries below, so a value out of range falls back to entry
        // 0.
        const int stored = team.partMaterial[p][1];
        list.selected = stored >= 0 && stored < kMaterialEntries ? stored : 0;
        list.effect = materialEffectText(part.entries[list.selected]);
    }
    v.showNoDesigner = team.designerYears == 0;
    // Money is not considered here either; designRefusal reports it after the press.
    v.designEnabled = !v.showNoDesigner && !carDesignRunning(w);
    if (carDesignRunning(w)) v.designProgress = designProgressText(designCounter(w));
    return v;
}

Ask askBuyTruck(const World& w) {
    // A filled Outcome is a refusal and an empty one means go ahead, here and in the functions
    // below.
    if (Outcome refused = truckRefusal(w)) return refusedAsk(*refused);
    return askYesNo("Varmistus", "Haluatko varmasti ostaa uuden kuljetusrekan?");
}

Outcome buyTruck(World& w) {
    // Tests again rather than relying on the question having been asked, so a direct call cannot
    // pass the limit or overspend.
    if (Outcome refused = truckRefusal(w)) return refused;
    Team& team = currentTeam(w);
    team.trucks += 1;
    team.money -= kTruckPrice;
    return std::nullopt;
}

namespace {

// The order decides which message appears: a missing designer first, then a design already
// running, then money.
Outcome designRefusal(const World& w) {
    const Team& team = w.team[w.session.currentTeam];
    if (team.designerYears == 0) return refuse("Info", factory_texts::kNoDesigner);
    if (carDesignRunning(w)) return refuse("Info", designProgressText(designCounter(w)));
    if (team.money < kCarDesignPrice) return refuse("!", "Sinulla ei ole tarpeeksi rahaa!");
    return std::nullopt;
}

}  // namespace

Ask askCarDesign(const World& w) {
    if (Outcome refused = designRefusal(w)) return refusedAsk(*refused);
    return askYesNo("Varmistus",
                    "Uuden auton suunnittelu maksaa 30 miljoonaa euroa ja kestää 4 viikkoa. "
                    "Aloitetaanko suunnittelu?");
}

Outcome orderCarDesign(World& w) {
    if (Outcome refused = designRefusal(w)) return refused;
    Team& team = currentTeam(w);
    team.money -= kCarDesignPrice;
    // Set together with the payment; while the counter is above zero, designRefusal turns down a
    // second order, so the price is not paid twice for one design.
    w.manager[w.session.currentManager].carDesignWeeks = kCarDesignCounterStart;
    return std::nullopt;
}

// Numbers out of range change nothing, and a valid choice costs no money.
void chooseMaterial(World& w, int p, int e) {
    if (p < 1 || p > kMaterialParts || e < 0 || e >= kMaterialEntries) return;
    const Material& material = materialPart(p).entries[e];
    Rows<int, kMaterialValues>& stored = currentTeam(w).partMaterial[p];
    // Slot 1 holds the entry and slots 2 and 3 hold copies of its effects, so all three must be
    // written together. Part 4 with entry 1 stores 1, +2 and -2. The view reads slot 1 and takes
    // the effects from the table.
    stored[1] = e;
    stored[2] = material.pace;
    stored[3] = material.reliability;
}

}  // namespace kisapomo
