#pragma once

#include <filesystem>

namespace kisapomo {

// Where the game finds its data and keeps its saves.
struct GamePaths {
    std::filesystem::path gameFolder;  // holds data/ and readme.txt
    std::filesystem::path dataDir;
    // Empty for a game that keeps nothing on disk (the headless player without a save folder).
    std::filesystem::path saveRoot;
    // The players' own worlds: worlds/ beside the saves (found by the same rule).
    std::filesystem::path worldsRoot;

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
    // The worlds folder that goes with a save folder: its sibling worlds/.
    static std::filesystem::path worldsRootBeside(const std::filesystem::path& saveRoot);
};

}  // namespace kisapomo
