#pragma once

// The factory: transport trucks, the new car design and the manufacturing material of four
// car parts, for the current manager's team.

#include <array>
#include <string>

#include "economy/question.h"
#include "world/outcome.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kMaxTrucks = 15;
inline constexpr double kTruckPrice = 600000;        // euros
inline constexpr double kCarDesignPrice = 30000000;  // euros
inline constexpr int kCarDesignCounterStart = 5;     // the new car is ready four weeks later
inline constexpr int kMaterialEntries = 3;

// One material a part can be made of, with what it does to pace and reliability.
struct Material {
    Text name;
    int pace;
    int reliability;
};

// Part p (1 brakes, 2 engine, 3 gearbox, 4 suspension arms): its caption and entries 0..2.
struct MaterialPart {
    Text caption;
    std::array<Material, kMaterialEntries> entries;
};
const MaterialPart& materialPart(int p);

struct MaterialListView {
    std::string caption;
    std::array<std::string, kMaterialEntries> entries;
    int selected = 0;    // entry 0..2
    std::string effect;  // what the selected entry does: "Vauhti +1, luotettavuus −1"
};

struct FactoryView {
    bool buyTruckEnabled = false;  // "Osta uusi rekka"
    std::string trucks;            // after "Kuljetusrekkoja on käytettävissä:": "3/15 kpl"
    Rows<MaterialListView, kMaterialParts> materials{};
    bool designEnabled = false;   // "Suunnittele"
    bool showNoDesigner = false;  // the red "Sinulla ei ole pääsuunnittelijaa!"
    std::string designProgress;   // "Suunnittelu kestää vielä 3 viikkoa.", empty when none
};

FactoryView factoryView(const World& world);

// Is a new car design on its way? The button stays off while the counter is above 0: in the
// week of a counter of 1 the evening has just built the car ("vielä 0 viikkoa"), and the
// next design can be ordered once the counter is down to 0.
bool carDesignRunning(const World& world);

// "Osta uusi rekka": refuses at 15 trucks or without 600 000 euros, otherwise asks.
// Yes: buyTruck.
Ask askBuyTruck(const World& world);
Outcome buyTruck(World& world);

// "Suunnittele": asks before spending the 30 M€ (or says why it cannot); Yes: orderCarDesign,
// which pays them and starts the four-week design. Both refuse without a chief designer under
// contract, while a design is running, or without the money.
Ask askCarDesign(const World& world);
Outcome orderCarDesign(World& world);

// A material list's choice confirmed: part p (1..4), entry e (0..2). Stores the entry and
// its modifiers; any other p or e changes nothing. Costs nothing.
void chooseMaterial(World& world, int p, int e);

// The screen's fixed texts.
namespace factory_texts {
inline constexpr Text kTitle = KP_TEXT("Common", "Tehdas");
inline constexpr Text kDesignFrame = KP_TEXT("Factory", "Suunnittele uusi auto");
inline constexpr Text kDesign = KP_TEXT("Factory", "Suunnittele");
inline constexpr Text kNoDesigner = KP_TEXT("Factory", "Sinulla ei ole pääsuunnittelijaa!");
inline constexpr Text kDesignExplanation = KP_TEXT(
    "Factory",
    "Uuden auton suunnittelu maksaa 30 miljoonaa euroa. Uusi auto voi nostaa autosi tasoa, "
    "mutta se ei koskaan laske sitä. Lopputulos riippuu täysin pääsuunnittelijasi taidoista. "
    "Moottori ja muut ostetut osat eivät uuden auton myötä parane. Suunnittelu kestää 4 "
    "viikkoa.");
inline constexpr Text kTrucksFrame = KP_TEXT("Factory", "Osta kuljetusrekkoja");
inline constexpr Text kTrucks = KP_TEXT("Factory", "Kuljetusrekkoja on käytettävissä:");
inline constexpr Text kBuyTruck = KP_TEXT("Factory", "Osta uusi rekka");
inline constexpr Text kTrucksExplanation = KP_TEXT(
    "Factory",
    "Kuljetusrekka maksaa 600 000 euroa. Mitä enemmän sinulla on rekkoja sitä paremmin joutuvat "
    "kuljetukset ja sitä vähemmän työntekijät saavat stressiä.");
inline constexpr Text kMaterialHeading = KP_TEXT("Factory", "Valmistusmateriaali");
inline constexpr Text kMaterialExplanation = KP_TEXT(
    "Factory",
    "Kevyet hiilikuituosat toimivat paremmin, mutta ne myös hajoavat helpommin. Täydellistä "
    "materiaalia ei ole: jokaisella on hyvät ja huonot puolensa.");
}  // namespace factory_texts

}  // namespace kisapomo
