#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace kisapomo {

// The management screens an advice leads to: the headquarters' buttons of the same names.
enum class AdvicePage {
    Drivers,       // "Kuljettajat"
    Engines,       // "Moottorit"
    Tyres,         // "Renkaat"
    Oils,          // "Öljyt/bensat"
    Sponsors,      // "Sponsorit"
    Engineers,     // "Insinöörit"
    Organisation,  // "Organisaatio"
    Factory,       // "Tehdas"
    Development,   // "Kehitys"
};

// One thing a sensible manager would look at this week.
struct Advice {
    std::string text;    // what, one short line
    std::string reason;  // why, from figures the pages show
    AdvicePage page;     // where it is dealt with

    bool operator==(const Advice&) const = default;
};

// "Neuvot": what manager m should look at this week, in order: contracts that end at the
// season's end or have ended (race drivers, engine, tyres, oils, chief designer, sponsor), the
// car (none, or weaker than the chief designer would draw), testing left at nothing while
// development moves the reliabilities, and money that the yearly projection does not carry to
// the season's end (the development grades, or the whole plan). The same judgements the
// headless manager plans with, and only from what the pages show: never a talk's acceptance
// line, another team's figures or a draw still to come. Empty while no game runs.
std::vector<Advice> weeklyAdvice(const World& world, int manager);

// Whether the headquarters shows manager m the advice (each manager chooses in "Asetukset").
bool adviceShown(const World& world, int manager);
// Turns manager m's advice on or off; saved with the game.
void showAdvice(World& world, int manager, bool on);

}  // namespace kisapomo
