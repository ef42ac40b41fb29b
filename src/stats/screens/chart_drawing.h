#pragma once

#include "stats/charts.h"

class QLocale;
class QWidget;

namespace kisapomo {

// A chart drawn on screen, as the chart module makes it. The window does not link the chart
// library itself: the module is loaded when the first chart is drawn (see ChartArea), so that
// the program starts without it.
class ChartDrawing {
  public:
    virtual ~ChartDrawing() = default;

    // The widget the chart is drawn in; whoever takes it owns it, and this goes with it.
    virtual QWidget* widget() = 0;
    // Shows `chart`, its title at `titleSize` points and the numbers of its axes written as
    // `numbers` writes them (the game's language, not the machine's).
    virtual void draw(const Chart& chart, double titleSize, const QLocale& numbers) = 0;
};

// The module's one entry point: a new drawing, with the chart's legend or without it. The
// number in its name changes whenever this interface does, so that a module left from another
// build is not taken for this one.
using NewChartDrawing = ChartDrawing* (*)(bool legend);
inline constexpr const char* kNewChartDrawingSymbol = "kisapomo_new_chart_drawing_2";

}  // namespace kisapomo
