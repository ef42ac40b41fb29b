#pragma once

#include <filesystem>

#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Position of team t in the constructors' standings: by season points, more first, equal
// points by the lower team number.
int constructorsPosition(const World& world, int t);

// The steps that carry the world into a new season, in the order runNewYearUpdate runs them.
void renumberTeams(World& world);
void ageWorld(World& world);
void countDownContracts(World& world);
void resetSeasonStatistics(World& world);
void wearComponents(World& world, Random& rng);
void removeRetiredDrivers(World& world);
void priceExpiredContracts(World& world, Random& rng);

// Every step above, then the market refresh, which saves the game into its slot. Returns the
// autosave's refusal when it could not be written (the world has moved on regardless).
Outcome runNewYearUpdate(World& world, Random& rng, const std::filesystem::path& saveRoot);

// The market refresh of a season's start. At a new year (not at a new game) the game then
// saves itself into its slot; a game never saved writes into folder 9. A game without a save
// root (the headless player told no save folder) keeps nothing on disk.
Outcome refreshMarketsAndSave(World& world, Random& rng, const std::filesystem::path& saveRoot);

// runNewYearUpdate without the autosave: every step above, then the market refresh. The
// caller saves when newYearSaveDue says so (the window's autosave is written in the
// background).
void runNewYearSteps(World& world, Random& rng);
bool newYearSaveDue(const World& world, const std::filesystem::path& saveRoot);

}  // namespace kisapomo
