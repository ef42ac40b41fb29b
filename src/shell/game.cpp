#include "shell/game.h"

#include "world/data_files.h"

namespace kisapomo {

void Game::startUp() {
    world.session.currentTeam = 0;
    poolError = readNamePools(world.namePools, paths.dataDir);
    rng.reseedFromClock();
}

void Game::begin(World started) {
    world = std::move(started);
    flow.setSaveRoot(paths.saveRoot);
    flow.begin(world);
}

}  // namespace kisapomo
