#pragma once

#include "race/screens/race_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The race weekend and the test week of the week's chain, and the development page on its
// headquarters button.
void registerRaceScreens(ScreenHost& host, const RaceWeek& week);

}  // namespace kisapomo
