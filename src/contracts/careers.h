#pragma once

#include <string>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The weekly retirement decision of driver d (from week 30, aged 30 or more, with few points
// this season). A team driver's decision is announced: two line breaks, the announcement and
// a line break are appended to `notices`. Free agents retire quietly.
void decideDriverRetirement(World& world, Random& rng, int d, std::string& notices);

// The weekly retirement decision of team t's chief designer (from week 30, aged 40 or more,
// the more prestigious the team the more points it takes to keep him).
void decideDesignerRetirement(World& world, Random& rng, int t, std::string& notices);

}  // namespace kisapomo
