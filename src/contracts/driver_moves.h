#pragma once

#include "world/world.h"

namespace kisapomo {

// Exchanges the whole records of drivers a and b (everything, talk states included).
void swapDrivers(World& world, int a, int b);

// Moves the driver of team seat d to the top of the free-agent list: the list moves down one
// place (a full list drops its last driver), the driver comes in without a contract and with a
// fresh salary request, and seat d is left empty. His willingness to talk with each manager
// goes with him.
void releaseDriver(World& world, int d);

// The salary a released driver asks: from his skills, career points and wins.
Currency releasedSalaryRequest(const Driver& driver);

}  // namespace kisapomo
