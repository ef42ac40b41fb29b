#pragma once

#include "support/small_world.h"
#include "world/world.h"

namespace kisapomo::test {

// Three teams; manager 1 runs team 1 (and with two managers, manager 2 runs team 2), in week
// 10 with 100 workers at 1000 euros a week and 500 M€ in the bank.
inline World economyWorld(int managers = 1) {
    World w = test::smallWorld(
        {.teams = 3, .managers = managers, .currentManager = 1, .currentTeam = 1, .week = 10});
    for (int t = 1; t <= 3; ++t) {
        w.team[t].name = "Talli " + std::to_string(t);
        w.team[t].testBudget = 1;
        w.team[t].money = 500000000;
    }
    w.manager[1].team = 1;
    w.manager[1].staff = {0, 100, 1000};
    if (managers == 2) {
        w.manager[2].team = 2;
        w.manager[2].staff = {0, 40, 600};
    }
    return w;
}

// Hands the turn to manager m as the manager alternation does.
inline void turnOf(World& w, int m) {
    w.session.currentManager = m;
    w.session.currentTeam = w.manager[m].team;
}

}  // namespace kisapomo::test
