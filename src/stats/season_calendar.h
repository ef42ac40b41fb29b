#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The calendar broadcast late in the season: it draws the next season's race weeks and
// shuffles the tracks so that the next season's races are tracks 1..17.
struct CalendarBroadcast {
    std::string introduction;
    std::vector<std::array<std::string, 5>> rows;  // week, place, country, length, laps
    std::string closing;
};

CalendarBroadcast decideNextCalendar(World& world, Random& rng);

// The final standings of the season: titles to both champions and every team's prize. The
// first line of the drivers' and of the constructors' table is the champion.
struct FinalStandings {
    int year = 0;                                          // the season that ended
    std::string title;                                     // "Kausi 2003: lopputulokset"
    std::vector<std::array<std::string, 3>> drivers;       // rank, name, points
    std::vector<std::array<std::string, 3>> constructors;  // rank, name, points
    std::vector<std::array<std::string, 3>> prizes;        // rank, name, "19.6M€ "
    // Line by line beside the tables: the driver's team (empty for a free agent) and the
    // human manager (1..2) whose driver or team it is, 0 for a computer team's.
    std::vector<std::string> driverTeams;
    std::vector<int> driverManagers;
    std::vector<int> constructorManagers;
    std::vector<int> prizeManagers;
};

FinalStandings awardFinalStandings(World& world, Random& rng);

// Drivers 1..M by season points (more first, equal points by row), where M is the highest
// row up to 100 with points; teams 1..teamCount the same way.
std::vector<int> driverStandings(const World& world);
std::vector<int> teamStandings(const World& world);

}  // namespace kisapomo
