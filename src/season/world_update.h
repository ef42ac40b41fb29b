#pragma once

#include <filesystem>

#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Position of team t in the constructors' standings: by season points, more first, equal
// points by the lower team number.
int constructorsPosition(const World& world, int t);

// The steps that carry the world into a new season, in the order runNewYearSteps runs them.
void renumberTeams(World& world);
void ageWorld(World& world);
void countDownContracts(World& world);
void resetSeasonStatistics(World& world);
void wearComponents(World& world, Random& rng);
void removeRetiredDrivers(World& world);
void priceExpiredContracts(World& world, Random& rng);

// Every step above, then the market refresh.
void runNewYearSteps(World& world, Random& rng);

// Whether the new year saves the game into its slot: at a new year, not in the start year of
// a new game, and not without a save root (the headless player told no save folder keeps
// nothing on disk). A game never saved writes into folder 9.
bool newYearSaveDue(const World& world, const std::filesystem::path& saveRoot);

}  // namespace kisapomo
