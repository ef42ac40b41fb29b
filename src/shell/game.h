#pragma once

#include <filesystem>
#include <optional>

#include "shell/week_flow.h"
#include "world/item_format.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Where the game finds its data and keeps its saves.
struct GamePaths {
    std::filesystem::path gameFolder;  // holds data/ and readme.txt
    std::filesystem::path dataDir;
    // Empty for a game that keeps nothing on disk (the headless player without a save folder).
    std::filesystem::path saveRoot;

    // The paths of the running program (see forProgram).
    static GamePaths besideProgram();

    // The game's folder is the program's own when data/ is there (the build tree, a copy
    // unpacked anywhere), otherwise ../share/kisapomo beside it (an installed copy).
    // Saves go to save/ beside a program that can write its folder; an installed copy, and
    // one whose folder cannot be written, keeps them in the player's data folder
    // ($XDG_DATA_HOME/kisapomo/save, ~/.local/share/kisapomo/save by default) and never
    // writes under its own prefix.
    static GamePaths forProgram(const std::filesystem::path& programDir);
    static std::filesystem::path saveRootFor(const std::filesystem::path& programDir);
    static std::filesystem::path playerSaveRoot();
};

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
