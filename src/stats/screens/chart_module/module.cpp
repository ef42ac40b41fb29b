// The chart module's entry point, which the window resolves by name when it loads the module.
#include "stats/screens/chart_drawing.h"
#include "stats/screens/chart_module/chart_view.h"

extern "C" __attribute__((visibility("default"))) kisapomo::ChartDrawing*
kisapomo_new_chart_drawing_2(bool legend) {
    return new kisapomo::ChartView(legend);
}

// The build mark the window reads from this file before it loads it: a module of another
// version, build or interface is refused before it can be handed a chart. The digits are
// replaced after linking by the sum of the bytes the loader maps, so that a file damaged
// inside is refused as well.
[[gnu::used, gnu::section(".kisapomo_mark")]] static const char kBuildMark[] =
    KISAPOMO_CHART_MODULE_MARK " sum 0000000000000000";
