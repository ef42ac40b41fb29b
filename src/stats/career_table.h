#pragma once

// The table of the career page.

#include <filesystem>
#include <string>
#include <vector>

#include "stats/career.h"

namespace kisapomo {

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

}  // namespace kisapomo
