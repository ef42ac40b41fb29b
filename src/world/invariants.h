#pragma once

#include <optional>
#include <string>

#include "world/world.h"

namespace kisapomo {

// Checks the rules every running game keeps: the managers run different teams and the
// current team is the current manager's, unused team rows and their seats are empty, no
// driver appears twice, trucks and loans stay within their limits, the week and race
// counters are in range and the race weeks increase. Returns what is broken, if anything.
std::optional<std::string> checkInvariants(const World& world);

}  // namespace kisapomo
