#pragma once

#include "stats/screens/stats_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The calendar and the final standings of the week's chain, the statistics on the menu and
// the other teams on their headquarters button.
void registerStatsScreens(ScreenHost& host, const StatsWeek& week);

}  // namespace kisapomo
