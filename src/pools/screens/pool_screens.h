#pragma once

#include "pools/screens/pools_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The coupon on the "Formulavakio" button, and the results the week's chain shows after a
// race weekend.
void registerPoolScreens(ScreenHost& host, PoolsWeek week);

}  // namespace kisapomo
