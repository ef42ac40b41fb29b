#pragma once

#include "world/screens/screen_host.h"

namespace kisapomo {

// The drivers, the driver market, the three suppliers and the chief designer, each on its
// headquarters button.
void registerContractScreens(ScreenHost& host);

}  // namespace kisapomo
