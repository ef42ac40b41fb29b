#pragma once

#include "season/screens/season_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The new-year page and the season preview of the week's chain.
void registerSeasonScreens(ScreenHost& host, SeasonWeek week);

}  // namespace kisapomo
