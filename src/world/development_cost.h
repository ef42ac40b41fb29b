#pragma once

#include <string>

#include "world/world.h"

namespace kisapomo {

// What one development area costs a week at grade `level` (1..10; below 1 costs as 1, above 10
// as 10), in euros. The accounts charge it, the development page shows it.
double developmentCost(double level);

// A week of the team's seven areas at their grades, in euros.
double weeklyDevelopmentCost(const Team& team);

}  // namespace kisapomo
