#pragma once

// The charts of the statistics screen's "Kaaviot" tab: the championship race by race (from
// the points the world keeps of every race) and each team's money and car levels week by week
// (from the season's history). Every title and name is composed here; the page only draws.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "stats/season_history.h"
#include "world/world.h"

namespace kisapomo {

enum class ChartKind { DriverPoints, TeamPoints, Money, CarLevels, EarlierDrivers, EarlierTeams };
inline constexpr int kChartKinds = 6;

struct ChartLine {
    std::string name;
    std::vector<std::pair<double, double>> points;  // x, y in order of x
    bool own = false;                               // a manager's team or driver: drawn boldest
    int team = 0;  // a team's line: its row, so that a team keeps its colour from chart to chart
    int axis = 0;  // which of the chart's value axes it is drawn against (0: the left one)
    int dash = 0;  // 0 a solid line, 1 dashed, 2 dotted: a team's several lines told apart

    bool operator==(const ChartLine&) const = default;
};

// A value axis of a chart with more than one.
struct ChartAxis {
    std::string title;
    bool reversed = false;  // the lowest value on top (a position: 1 the best)
    double min = 0;         // with max above min, a fixed range of whole numbers
    double max = 0;

    bool operator==(const ChartAxis&) const = default;
};

struct Chart {
    std::string title;
    std::string xTitle;
    std::string yTitle;
    double xMin = 0;
    double xMax = 0;
    int xTicks = 2;  // lines across the x axis, both ends included
    std::vector<ChartLine> lines;
    std::string note;  // shown above the chart when it is empty or starts late
    // When not empty, the value axes instead of yTitle's one: the first on the left, the others
    // on the right.
    std::vector<ChartAxis> axes;

    bool operator==(const Chart&) const = default;
};

// The choices of the chart list, in the order of ChartKind.
std::vector<std::string> chartNames();

// Races of this season already run (0..17).
int racesRun(const World& world);

// What the championship's lists and charts say before the season's first race ("Kauden
// ensimmäistä kilpailua ei ole vielä ajettu."); empty once a race has been run.
std::string noRaceYetNote(const World& world);

// 0 before the first race, then the running sum after each race run.
std::vector<std::pair<double, double>> cumulativePoints(const Rows<int, kRaceRows>& racePoints,
                                                        int races);

// How many drivers the drivers' chart follows besides the managers' own.
inline constexpr int kChartedDrivers = 6;
// How many teams the money and level charts follow besides the managers' own.
inline constexpr int kChartedTeams = 3;

// Drivers: the leading six and the managers' race drivers; teams: every team; the weekly
// charts: the managers' teams and the three leading others. The earlier seasons' kinds give
// nothing here (see earlierSeasonChart).
Chart seasonChart(const World& world, const SeasonHistory& history, ChartKind kind);

// The headquarters' small chart: the current manager's team's money week by week this season,
// the current week's point being the money the team has now.
Chart headquartersChart(const World& world, const SeasonHistory& history);

// A finished season's championship race by race from its archive in the slot folder (the
// season the earlier seasons' slider shows): the leading drivers or every team, a team of the
// same name as a manager's drawn boldest. In the first season, or when the archive cannot be
// read, the chart is empty and its note says why.
Chart earlierSeasonChart(const World& world, const std::filesystem::path& saveRoot, int year,
                         ChartKind kind);

}  // namespace kisapomo
