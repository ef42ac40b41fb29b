#pragma once

// A league for the new year's rules: `teams` teams named T1, T2, ..., manager 1 running team 1,
// every difficulty factor 1.

#include "support/numbered.h"
#include "support/small_world.h"

namespace kisapomo::test {

inline World league(int teams) {
    World w =
        test::smallWorld({.teams = teams, .managers = 1, .currentManager = 1, .currentTeam = 1});
    w.manager[1].team = 1;
    w.difficulty.factor = {0, 1, 1, 1};
    for (int t = 1; t <= teams; ++t)
        w.team[t].name = numbered("T", t);
    return w;
}

}  // namespace kisapomo::test
