#pragma once

#include <array>

#include "world/world.h"

namespace kisapomo {

// The car's levels as the rules read them. A new design replaces six of them at once, drawn
// from the chief designer's skills; the car as a whole is its eight levels.

// The six values a new design sets: aerodynamics, cooling, gearbox, electronics, then the
// gearbox's and the electronics' reliability.
inline constexpr int kDesignValues = 6;
// The chief designer's skill each of the six is drawn from: the reliabilities come from the
// same skills as their levels.
inline constexpr std::array<int, kDesignValues + 1> kDesignSkillOf = {0, 1, 2, 3, 4, 3, 4};
// The six values summed: a new design must beat this to replace them.
double designValuesSum(const Team& team);
// Puts a new design's six values (1..6 in the order above) on the car.
void setDesignValues(Team& team, const Rows<double, kDesignValues>& values);

// The car's eight levels: aerodynamics, cooling, engine, gearbox, dry and wet tyres, oils and
// electronics.
inline constexpr int kCarLevels = 8;
std::array<Currency, kCarLevels> carLevels(const Team& team);
// The eight summed exactly.
Currency carLevelSum(const Team& team);

}  // namespace kisapomo
