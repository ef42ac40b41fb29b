#include "shell/game.h"

#include <unistd.h>

#include <cstdlib>

#include "saves/save_slots.h"
#include "world/data_files.h"
#include "world/files.h"

namespace kisapomo {

GamePaths GamePaths::besideProgram() {
    const std::filesystem::path dir = programDirectory();
    return {dir / "data", saveRootFor(dir)};
}

std::filesystem::path GamePaths::saveRootFor(const std::filesystem::path& programDir) {
    const std::filesystem::path beside = programDir / "save";
    std::error_code error;
    // The folder beside the program when it can be written there (or created).
    if (std::filesystem::is_directory(beside, error)) {
        if (::access(beside.c_str(), W_OK) == 0) return beside;
    } else if (::access(programDir.c_str(), W_OK) == 0) {
        return beside;
    }
    // An installed copy keeps its saves in the player's data folder.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "kisapomo" / "save";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "kisapomo" / "save";
    return beside;
}

void Game::startUp() {
    world.session.currentTeam = 0;
    poolError = readNamePools(world.namePools, paths.dataDir);
    rng.reseedFromClock();
}

Outcome Game::startRefusal() const {
    if (poolError) return refuse("Info", poolError->message());
    return std::nullopt;
}

Outcome Game::load(int slot, bool fromBackup) {
    if (Outcome refused = startRefusal()) return refused;
    World loaded;
    if (Outcome refused = loadGame(paths.saveRoot, slot, fromBackup, world, loaded)) return refused;
    begin(std::move(loaded));
    return std::nullopt;
}

void Game::begin(World started) {
    world = std::move(started);
    flow.setSaveRoot(paths.saveRoot);
    flow.begin(world);
}

}  // namespace kisapomo
