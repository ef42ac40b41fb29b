/*
 * Sells trucks and car designs to the current team and records the material of its car parts. Each
 * purchase has an ask function for the confirmation and an action for the yes, and both go through
 * the same refusal helper, so the conditions are tested again when the money is spent. Refusals
 * return before anything changes. The material table serves both the view and chooseMaterial,
 * which copies the modifiers of the chosen entry into the team.
 */
#include "economy/factory.h"

#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr Text kNone{"Factory", ""};
constexpr Text kCarbonFibre = KP_TEXT("Factory", "Hiilikuitu");
constexpr Text kTitanium = KP_TEXT("Factory", "Titaani");
constexpr Text kAluminiumSteel = KP_TEXT("Factory", "Alumiini+Teräs");

// Row 0 is a placeholder, so that part numbers 1 to 4 index the table directly. The two numbers of
// an entry are pace and then reliability, and entry 0 of each part is neutral. The order of
// entries matters, because the team stores the entry's index.
constexpr MaterialPart kParts[] = {
    {kNone, {{{kNone, 0, 0}, {kNone, 0, 0}, {kNone, 0, 0}}}},
    {KP_TEXT("Factory", "Jarrut"),
     {{{kCarbonFibre, 0, 0}, {KP_TEXT("Factory", "Asbesti"), +1, -1}, {kTitanium, -1, +1}}}},
    {KP_TEXT("Factory", "Moottori"),
     {{{kAluminiumSteel, 0, 0},
       {KP_TEXT("Factory", "Valurauta+Teräs"), -1, 0},
       {KP_TEXT("Factory", "Hiilikuitu+Titaani"), +1, -1}}}},
    {KP_TEXT("Common", "Vaihdelaatikko"),
     {{{kAluminiumSteel, 0, 0},
       {kCarbonFibre, +1, -1},
       {KP_TEXT("Factory", "Hiilikuitu+Teräs"), +2, -1}}}},
    {KP_TEXT("Factory", "Tukivarret"),
     {{{KP_TEXT("Factory", "Teräs"), 0, 0}, {kCarbonFibre, +2, -2}, {kTitanium, -1, +1}}}},
};

std::string info() {
    return translate("Common", "Info");
}
std::string notEnoughMoney() {
    return translate("Common", "Sinulla ei ole tarpeeksi rahaa!");
}

Team& currentTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const Team& currentTeam(const World& w) {
    return w.team[w.session.currentTeam];
}
double designCounter(const World& w) {
    return w.manager[w.session.currentManager].carDesignWeeks;
}

// The counter runs one ahead of the weeks shown: right after an order it is 5 and the text says 4,
// and at 1 it says 0.
std::string designProgressText(double counter) {
    return withArgs(translate("Factory", "Suunnittelu kestää vielä %1 viikkoa."),
                    {plainNumber(counter - 1)});
}

// "+1", "0", "−1" (a real minus sign).
std::string signedNumber(int n) {
    // The sign is written separately and the digits come from the absolute value, since to_string
    // would put an ordinary hyphen in front of a negative number.
    std::string text = n > 0 ? "+" : n < 0 ? "\u2212" : "";
    text += std::to_string(n < 0 ? -n : n);
    return text;
}

std::string materialEffectText(const Material& m) {
    return withArgs(translate("Factory", "Vauhti %1, luotettavuus %2"),
                    {signedNumber(m.pace), signedNumber(m.reliability)});
}

// An empty Outcome means the purchase may go on. The truck limit is tested before the money, so a
// team with 15 trucks and no money hears about the limit.
Outcome truckRefusal(const World& w) {
    if (currentTeam(w).trucks >= kMaxTrucks)
        return refuse(info(), withArgs(translate("Factory",
                                                 "Sinulla on jo %1 kuljetusrekkaa, enempää ei "
                                                 "mahdu!"),
                                       {std::to_string(kMaxTrucks)}));
    if (currentTeam(w).money < kTruckPrice) return refuse(info(), notEnoughMoney());
    return std::nullopt;
}

}  // namespace

const MaterialPart& materialPart(int p) {
    // Any part number outside the table gets the placeholder row, so the returned reference is
    // always valid.
    if (p < 1 || p > kMaterialParts) return kParts[0];
    return kParts[p];
}

bool carDesignRunning(const World& w) {
    return designCounter(w) > 0;
}

FactoryView factoryView(const World& w) {
    const Team& team = currentTeam(w);
    FactoryView v;
    // Only the truck count turns the button off. A lack of money is told when the button is
    // pressed, through askBuyTruck.
    v.buyTruckEnabled = team.trucks < kMaxTrucks;
    v.trucks = withArgs(translate("Factory", "%1/%2 kpl"),
                        {plainNumber(team.trucks), std::to_string(kMaxTrucks)});
    for (int p = 1; p <= kMaterialParts; ++p) {
        const MaterialPart& part = materialPart(p);
        MaterialListView& list = v.materials[p];
        list.caption = translate(part.caption);
        for (int e = 0; e < kMaterialEntries; ++e)
            list.entries[e] = translate(part.entries[e].name);
        const int stored = team.partMaterial[p][1];
        // A stored entry outside 0..2 is shown as entry 0, which keeps the lookup on the next line
        // in range. The team's own value is left as it is.
        list.selected = stored >= 0 && stored < kMaterialEntries ? stored : 0;
        list.effect = materialEffectText(part.entries[list.selected]);
    }
    v.showNoDesigner = team.designerYears == 0;
    v.designEnabled = !v.showNoDesigner && !carDesignRunning(w);
    if (carDesignRunning(w)) v.designProgress = designProgressText(designCounter(w));
    return v;
}

Ask askBuyTruck(const World& w) {
    if (Outcome refused = truckRefusal(w)) return refusedAsk(*refused);
    return askYesNo(translate("Common", "Varmistus"),
                    translate("Factory", "Haluatko varmasti ostaa uuden kuljetusrekan?"));
}

Outcome buyTruck(World& w) {
    // The world may differ from when the question was asked, so the answer to askBuyTruck is not
    // relied on.
    if (Outcome refused = truckRefusal(w)) return refused;
    Team& team = currentTeam(w);
    team.trucks += 1;
    team.money -= kTruckPrice;
    return std::nullopt;
}

namespace {

// The order decides which reason is heard when several apply: no designer, then a running design,
// then the money. Exactly 30 million is enough.
Outcome designRefusal(const World& w) {
    const Team& team = w.team[w.session.currentTeam];
    if (team.designerYears == 0) return refuse(info(), translate(factory_texts::kNoDesigner));
    if (carDesignRunning(w)) return refuse(info(), designProgressText(designCounter(w)));
    if (team.money < kCarDesignPrice) return refuse("!", notEnoughMoney());
    return std::nullopt;
}

}  // namespace

Ask askCarDesign(const World& w) {
    if (Outcome refused = designRefusal(w)) return refusedAsk(*refused);
    return askYesNo(translate("Common", "Varmistus"),
                    translate("Factory",
                              "Uuden auton suunnittelu maksaa 30 miljoonaa euroa ja kestää 4 "
                              "viikkoa. Aloitetaanko suunnittelu?"));
}

Outcome orderCarDesign(World& w) {
    if (Outcome refused = designRefusal(w)) return refused;
    Team& team = currentTeam(w);
    team.money -= kCarDesignPrice;
    // From here carDesignRunning is true, which makes a second order refuse and turns the button
    // off in factoryView.
    w.manager[w.session.currentManager].carDesignWeeks = kCarDesignCounterStart;
    return std::nullopt;
}

// Part 3 with entry 2 stores 2, +2 and -1. The values replace the earlier ones and are not added
// to them, so choosing again leaves nothing of the old material.
void chooseMaterial(World& w, int p, int e) {
    if (p < 1 || p > kMaterialParts || e < 0 || e >= kMaterialEntries) return;
    const Material& material = materialPart(p).entries[e];
    Rows<int, kMaterialValues>& stored = currentTeam(w).partMaterial[p];
    // Slot 1 is the one factoryView reads to find the selected entry. The modifiers in slots 2 and
    // 3 are copies from the table and must be written together with it.
    stored[1] = e;
    stored[2] = material.pace;
    stored[3] = material.reliability;
}

}  // namespace kisapomo
