#pragma once

// The managers' careers season by season ("Ura" of the statistics screen): the champion of
// every finished season and, for each manager, how his team did. What the season archives do
// not hold (wins, poles, money, car level) is kept in a small file of its own in the slot
// folder (ura.444), rewritten whole at every season's end; the saved game's own files are
// never touched. Seasons the file does not hold come from the archives as far as they go; a
// missing, damaged or foreign file only leaves those figures out.

#include <optional>
#include <string>
#include <vector>

#include "world/currency.h"
#include "world/world.h"

namespace kisapomo {

// One manager's season; a figure not known is empty.
struct CareerTeamSeason {
    std::string team;  // the team's name that season
    std::optional<int> position;
    std::optional<int> points;
    std::optional<int> wins;
    std::optional<int> poles;
    std::optional<Currency> money;     // euros as the season ended
    std::optional<Currency> carLevel;  // the mean of the car's eight levels

    bool operator==(const CareerTeamSeason&) const = default;
};

struct CareerSeason {
    int year = 0;
    std::string champion;      // the drivers' champion; empty when not known
    std::string championTeam;  // his team; empty when not known
    int managerCount = 0;
    Rows<CareerTeamSeason, kManagerRows> manager{};

    bool operator==(const CareerSeason&) const = default;
};

// The game a career file belongs to.
struct CareerOwner {
    int startYear = 0;
    int managerCount = 0;
    Rows<std::string, kManagerRows> name{};  // the managers' names

    bool operator==(const CareerOwner&) const = default;
};
CareerOwner careerOwner(const World& world);

// The season as it ends (the week counter at 53): the champion and every manager's figures.
CareerSeason endingSeason(const World& world);

// The last season the world has finished: the current one from week 53 on.
int lastFinishedYear(const World& world);

// How many managers the world's careers follow (0 to kManagerRows).
int careerManagerCount(const World& world);

}  // namespace kisapomo
