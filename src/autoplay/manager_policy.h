#pragma once

#include "economy/manager_plan.h"  // expectedIncome and the other judgements
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// What the headless manager does at his headquarters each week, through the same operations
// as the pages and from what they show: everything below, on the current manager's team.
// With `grades` false the development grades are left as they are.
void manageTeam(World& world, Random& rng, bool grades = true);

// Keeps both race seats filled with contracted drivers, keeps an engine, tyre and oil
// supplier, a chief designer and a sponsor, renewing what runs out and signing from the
// market what is missing. A supplier or a designer whose contract has run out is renewed only
// when the market has nothing better for the money he is willing to pay, a share of the
// season's expected income. He bids the asked amount and raises it a little while the other
// side wants more.
void manageContracts(World& world, Random& rng);

// Sets the work force (a fair wage, as many workers as a small share of the income pays
// for), the development grades (with `grades`) and the testing budget. The grades and the
// testing budget are shares of what the expected income leaves after the running contracts
// and the plan to pay off any debt over two seasons, each capped at a quarter of the income.
void fundDevelopment(World& world, bool grades = true);

}  // namespace kisapomo
