#pragma once

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// What the headless manager does at his headquarters each week, through the same operations
// as the contract screens: keeps both race seats filled with contracted drivers, keeps an
// engine, tyre and oil supplier, a chief designer and a sponsor, renewing what runs out and
// signing from the market what is missing. It bids the asked amount and raises it a little
// while the other side wants more. Works on the current manager's team.
void manageContracts(World& world, Random& rng);

// Sets the development grade of every area, through the development page's operation, to the
// highest one the team can afford: a year of it costs at most a fifth of the money in hand.
// With no money left that is the lowest grade.
void fundDevelopment(World& world);

}  // namespace kisapomo
