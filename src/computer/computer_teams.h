#pragma once

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The computer teams' week: every team no manager runs is paid and pays like a managed team
// every week, and at fixed weeks fills what has run out. By the week now begun (the week just
// played is one less): week 2 the sponsor; week 3 engine, tyres, oils, chief designer,
// development levels, testing budget and gadgets; week 4 a new car and the drivers; week 53
// the driver order. Everything follows from the team's sponsor money, which the computer-team
// factor of the difficulty scales. Reseeds from the clock first. Never touches a managed team.
void runComputerTeams(World& world, Random& rng);

// The steps, each for one computer team t, in the order the week runs them. They do not check
// who runs team t; runComputerTeams only calls them for computer teams.
void payComputerTeamWeek(World& world, int t);                // every week
void signComputerSponsor(World& world, Random& rng, int t);   // week 2, when it has run out
void signComputerEngine(World& world, Random& rng, int t);    // week 3, when it has run out
void signComputerTyres(World& world, Random& rng, int t);     // week 3, when they have run out
void signComputerOils(World& world, Random& rng, int t);      // week 3, when they have run out
void signComputerDesigner(World& world, Random& rng, int t);  // week 3, when he has run out
void setComputerDevelopment(World& world, int t);             // week 3
void setComputerTestBudget(World& world, int t);              // week 3
void fitComputerGadgets(World& world, int t);                 // week 3
void buildComputerCar(World& world, Random& rng, int t);      // week 4
void renewComputerDrivers(World& world, Random& rng, int t);  // week 4
void orderComputerDrivers(World& world, int t);               // week 53

}  // namespace kisapomo
