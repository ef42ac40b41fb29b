#pragma once

// The championship counters of a race weekend. The race being run is Session.nextRace.
//
// Order over a weekend: countPole() when the press conference after qualifying opens;
// countStartsAndFastestLap() at the race step after the fastest-lap run and before the race;
// awardRacePoints() then loseRaceCondition() right after the race; advanceNextRace() when the
// press conference after the race is closed.

#include "world/world.h"

namespace kisapomo {

// The entry in position 1 of the qualifying (RaceWork.leader) scores a pole for its driver
// and its team.
void countPole(World& world);

// The fastest lap for the driver and team of `fastestLapEntry`; a start for the driver of every
// race entry (an empty or uncontracted seat's record too) and one for every team.
void countStartsAndFastestLap(World& world, int fastestLapEntry);

// Points by race position alone (places 1..8 of Rules.pointsForPlace, retired cars included
// when fewer finished), the race points of drivers and teams, and for the winner a win and
// Calendar.winner.
void awardRacePoints(World& world);

// Every named first and second driver of every team loses a point of condition. Also run at
// the end of every test week.
void loseRaceCondition(World& world);

// The race has been run: the next one is the following race, none (0) after the last.
void advanceNextRace(World& world);

}  // namespace kisapomo
