#pragma once

#include <filesystem>
#include <optional>

#include "shell/week_flow.h"
#include "world/game_paths.h"
#include "world/item_format.h"
#include "world/outcome.h"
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

    // Why no game can start or be loaded now: the name pools could not be read at start-up
    // (the new game refuses with the same message).
    Outcome startRefusal() const;

    // Loads save slot `slot` (or its backup) and makes it the running game. Refused while
    // startRefusal() says so or when the slot cannot be loaded; the running game stays as it
    // was then.
    Outcome load(int slot, bool fromBackup);

    // Makes `started` the running game (a new game's finished world or a loaded one); the
    // week begins at manager 1's headquarters.
    void begin(World started);
};

}  // namespace kisapomo
