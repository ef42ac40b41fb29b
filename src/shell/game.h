#pragma once

#include <filesystem>
#include <optional>

#include "shell/week_flow.h"
#include "world/game_paths.h"
#include "world/item_format.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The running program's state: the world, the one random source and the files it uses.
struct Game {
    World world;
    Random rng;
    GamePaths paths;
    // Set when the name pools could not be read at start-up; a new game cannot start then.
    std::optional<FileError> poolError;

    // The chain of screens of the running week.
    WeekFlow flow;

    // Start-up: reads the name pools and reseeds the random source. No game runs afterwards.
    void startUp();

    // Makes `started` the running game (a new game's finished world or a loaded one); the
    // week begins at manager 1's headquarters.
    void begin(World started);
};

}  // namespace kisapomo
