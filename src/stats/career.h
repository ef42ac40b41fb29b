#pragma once

// The managers' careers season by season ("Ura" of the statistics screen): the champion of
// every finished season and, for each manager, how his team did. What the season archives do
// not hold (wins, poles, money, car level) is kept in a small file of its own in the slot
// folder (ura.444), rewritten whole at every season's end; the saved game's own files are
// never touched. Seasons the file does not hold come from the archives as far as they go; a
// missing, damaged or foreign file only leaves those figures out.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stats/charts.h"
#include "world/currency.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr const char* kCareerFile = "ura.444";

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

// The career file's text: the game it belongs to (the start year and the managers' names)
// and the seasons, each whole.
std::string careerText(const std::vector<CareerSeason>& seasons, const CareerOwner& owner);

// The seasons of a career text that belong to `owner`'s game, in order of year, up to
// `lastYear` (a later season was played after the save). A damaged text or one of another game
// gives none.
std::vector<CareerSeason> parseCareer(const std::string& content, const CareerOwner& owner,
                                      int lastYear);

// The last season the world has finished: the current one from week 53 on.
int lastFinishedYear(const World& world);

// What the slot folder's career file holds for the running game (nothing without a save
// folder, a file or a readable one).
std::vector<CareerSeason> readCareer(const World& world, const std::filesystem::path& saveRoot);

// Writing the ending season: what reads the world (nothing when nothing is to be written) and
// what touches only the disk. The job keeps the earlier seasons the folder's file holds for the
// same game, replaces this season and anything after it, and writes the file atomically. A
// damaged or foreign file is replaced by this season alone.
struct PreparedCareer {
    std::filesystem::path folder;
    CareerSeason season;
    CareerOwner owner;
};
std::optional<PreparedCareer> prepareCareer(const World& world,
                                            const std::filesystem::path& saveRoot);
std::optional<std::string> writePreparedCareer(const PreparedCareer& career);

// The career page: one row a finished season since the game began, a season the file does not
// hold filled from its archives ("–" where they say nothing; a season with neither is left
// out), and the titles summed at the foot.
struct CareerTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::string>> foot;  // the titles won: constructors', drivers'
    std::vector<CareerSeason> seasons;           // the rows as figures, for the chart
};
CareerTable careerTable(const World& world, const std::filesystem::path& saveRoot);

// The text of a figure not known.
inline constexpr const char* kUnknownFigure = "–";

// The seasons as a chart: each manager's constructors' position on the left axis (1 on top),
// his points and year-end money on two axes on the right; the current manager's lines boldest.
Chart careerChart(const World& world, const std::vector<CareerSeason>& seasons);

}  // namespace kisapomo
