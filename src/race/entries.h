#pragma once

// Race entries and the drivers in them. A session has 2 x teamCount entries: entry e is the
// first driver (odd e) or the second driver (even e) of team (e + 1) / 2. Test drivers never
// race.

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Number of race entries of the running season.
inline int raceEntryCount(const World& world) {
    return 2 * world.session.teamCount;
}

// Team of race entry e.
constexpr int teamOfEntry(int e) {
    return (e + 1) / 2;
}

// Driver row of race entry e: slot 1 of its team for odd e, slot 2 for even e.
constexpr int raceEntryDriver(int e) {
    return seatRow(teamOfEntry(e), e % 2 == 1 ? 1 : 2);
}

// A seat races only with a named driver under contract.
inline bool hasEligibleDriver(const World& world, int d) {
    const Driver& driver = world.driver[d];
    return !driver.name.empty() && driver.contractYears != 0;
}

// True when team t is run by one of the human managers.
bool isManagedTeam(const World& world, int t);

// The manager (1..2) running team t, or 0 for a computer team.
int managerOfTeam(const World& world, int t);

// A random race driver: a random team's first or second driver, each half the time, drawn
// again while the seat is empty. 0 (nobody) when no team in use has a named race driver.
int randomRaceDriver(const World& world, Random& rng);

// A random race driver of a team no manager runs: randomRaceDriver drawn again while his team
// is a manager's. 0 when no such team has a named race driver.
int randomComputerRaceDriver(const World& world, Random& rng);

// A driver of the current team, one of its four slots drawn with equal chance and drawn
// again while the slot is empty; when all four are empty, randomComputerRaceDriver (so 0 when
// there is nobody at all). Callers check whether the driver is their own.
int randomOwnDriver(const World& world, Random& rng);

// A random race driver other than `other`. When nobody else can be found within 1001 draws
// the last draw is returned (0 on an empty grid), so a grid with a single named driver cannot
// hang the broadcast.
int otherRandomRaceDriver(const World& world, Random& rng, int other);
// The same, other than both `other` and `another` (the third of three).
int otherRandomRaceDriver(const World& world, Random& rng, int other, int another);

// A random team in use: Int(teamCount x Rnd) + 1.
int randomTeam(const World& world, Random& rng);

}  // namespace kisapomo
