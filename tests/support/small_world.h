#pragma once

// The small world most tests begin with: a fresh world cleared as a new game clears it, with
// only the session's figures a test names set. Teams, drivers and the rest are the test's own.

#include <memory>
#include <optional>

#include "world/world.h"

namespace kisapomo::test {

struct WorldShape {
    std::optional<int> teams = std::nullopt;  // Session.teamCount
    std::optional<int> managers = std::nullopt;
    std::optional<int> currentManager = std::nullopt;
    std::optional<int> currentTeam = std::nullopt;
    std::optional<int> startYear = std::nullopt;
    std::optional<int> year = std::nullopt;
    std::optional<int> week = std::nullopt;
};

inline void shapeWorld(World& w, const WorldShape& shape) {
    resetWorld(w);
    Session& s = w.session;
    if (shape.teams) s.teamCount = *shape.teams;
    if (shape.managers) s.managerCount = *shape.managers;
    if (shape.currentManager) s.currentManager = *shape.currentManager;
    if (shape.currentTeam) s.currentTeam = *shape.currentTeam;
    if (shape.startYear) s.startYear = *shape.startYear;
    if (shape.year) s.year = *shape.year;
    if (shape.week) s.week = *shape.week;
}

inline World smallWorld(const WorldShape& shape = {}) {
    World w;
    shapeWorld(w, shape);
    return w;
}

// The same on the heap, for a fixture that keeps its world.
inline std::unique_ptr<World> newSmallWorld(const WorldShape& shape = {}) {
    auto w = std::make_unique<World>();
    shapeWorld(*w, shape);
    return w;
}

}  // namespace kisapomo::test
