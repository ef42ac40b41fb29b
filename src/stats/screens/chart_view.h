#pragma once

#include <QtCharts/QChartView>

#include "stats/charts.h"

namespace kisapomo {

// Draws `chart` in `view` as a new QChart (the previous one is deleted): the lines in their
// teams' colours, the managers' own boldest and named in bold in the legend, the axes scaled
// to the points. `titleSize` is the title's point size.
void drawChart(QChartView& view, const Chart& chart, double titleSize);

}  // namespace kisapomo
