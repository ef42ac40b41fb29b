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
    Bank,          // "Pankki"
};

// One thing a sensible manager would look at this week.
struct Advice {
    std::string text;    // what, one short line
    std::string reason;  // why, from figures the pages show
    AdvicePage page;     // where it is dealt with

    bool operator==(const Advice&) const = default;
};

// "Neuvot": what manager m should look at this week, in order: contracts that nobody holds,
// that end at the season's end or have ended (race drivers, engine, tyres, oils, chief
// designer, sponsor; someone retiring is never offered a renewal), the driver order, the car
// (none, or weaker than the chief designer would draw while the season's money carries a new
// one), testing left at its least while development moves the reliabilities, gadgets,
// trucks and staff, a minus on the account, money that the yearly projection does not carry
// to the season's end or of which it loses more than a third, and a loan that can be repaid.
// Each says why in the figures the pages show. The same judgements the
// headless manager plans with, and only from what the pages show: never a talk's acceptance
// line, another team's figures or a draw still to come. Empty while no game runs.
std::vector<Advice> weeklyAdvice(const World& world, int manager);

// The caption of the headquarters' button an advice leads to, in the game's language.
std::string advicePageCaption(AdvicePage page);

// Whether the headquarters shows manager m the advice (each manager chooses in "Asetukset").
bool adviceShown(const World& world, int manager);
// Turns manager m's advice on or off; saved with the game.
void showAdvice(World& world, int manager, bool on);

}  // namespace kisapomo
