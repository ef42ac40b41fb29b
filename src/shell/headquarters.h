#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/outcome.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// Championship position of driver row d: 0 without points, otherwise his rank among rows
// 1..100 by season points, tied drivers ordered by row (the lower row first). Rows above
// 100 are never ranked.
int driverChampionshipPosition(const World& world, int d);

// The red warnings of team t, in the order the headquarters lists them.
std::vector<std::string> headquartersWarnings(const World& world, int t);

// Everything the headquarters page shows for the current manager.
struct HeadquartersView {
    std::string title;       // week, year and boss name on three lines
    std::string money;       // " 85 000 000  € (85,00 M€)"
    std::string motivation;  // the "Työmotivaatio:" value
    bool showDrivers = false;
    std::string driverNames;   // two lines
    std::string driverPoints;  // "12(3)" on two lines
    bool showNextRace = false;
    std::string nextRace;  // the "Seuraava kilpailu:" text
    bool poolEnabled = false;
    std::array<std::string, 11> levels;        // aero .. 2nd test driver
    std::array<std::string, 7> reliabilities;  // aligned with the first seven levels
    std::string warnings;                      // one line each, each ended by a line break
};

HeadquartersView headquartersView(const World& world);

// In a game of two managers the turn has just passed to the current manager: the notice that
// tells the players who takes the seat now ("Manageri 2 (Nimi): sinun vuorosi").
Refusal handOverNotice(const World& world);

// Captions of the level table, the scale texts after the levels and after the reliabilities.
extern const std::array<Text, 11> kLevelRowCaptions;
extern const std::array<const char*, 11> kLevelScales;

}  // namespace kisapomo
