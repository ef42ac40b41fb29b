#pragma once

#include <array>
#include <string>

#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// True when no manager runs team t.
bool isComputerTeam(const World& world, int t);

// The weekly development of the current manager's team, then a new car design that is ready
// and facilities that are finished. Notices go to the evening texts (Texts.evening[3]).
void developManagerCar(World& world, Random& rng);

// The weekly development of every team no manager runs; each development is a line of the
// team news (Texts.news[2]), which starts on a new line after the week's story. Reseeds first.
void developComputerCars(World& world, Random& rng);

// Reliability found by testing in a test week: the current manager's team (evening notices)
// and every computer team (team news). Neither runs after the season's last race.
void testReliability(World& world, Random& rng);
void testComputerReliability(World& world, Random& rng);

// The weekly cost label beside a development slider: " 15 000 euroa/viikko" .. grade 10.
std::string developmentCostLabel(int grade);
// "Yhteensä: 700 000 euroa/viikko": a week of the team's seven areas at their grades.
std::string developmentTotalLabel(const Team& team);

// What the development page shows and stores.
extern const std::array<Text, 8> kDevelopmentAreaCaptions;  // 1..7
// Stores a slider's grade for the current manager's team; grades outside 1..10 are ignored.
bool setDevelopmentGrade(World& world, int area, int grade);

}  // namespace kisapomo
