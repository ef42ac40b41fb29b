#pragma once

// The chart of the career page.

#include <vector>

#include "stats/career.h"
#include "stats/charts.h"

namespace kisapomo {

// The seasons as a chart: each manager's constructors' position on the left axis (1 on top),
// his points and year-end money on two axes on the right; the current manager's lines boldest.
Chart careerChart(const World& world, const std::vector<CareerSeason>& seasons);

}  // namespace kisapomo
