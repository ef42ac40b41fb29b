#include "shell/game.h"

#include "world/data_files.h"
#include "world/files.h"

namespace kisapomo {

GamePaths GamePaths::besideProgram() {
    const std::filesystem::path dir = programDirectory();
    return {dir / "data", dir / "save"};
}

void Game::startUp() {
    world.session.currentTeam = 0;
    poolError = readNamePools(world.namePools, paths.dataDir);
    rng.reseedFromClock();
}

void Game::begin(World started) {
    world = std::move(started);
    flow.begin(world);
}

}  // namespace kisapomo
