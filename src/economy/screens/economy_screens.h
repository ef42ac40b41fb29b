#pragma once

#include "economy/screens/economy_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The weekly accounts of the week's chain, and the organisation, the factory and the bank on
// their headquarters buttons.
void registerEconomyScreens(ScreenHost& host, EconomyWeek week);

}  // namespace kisapomo
