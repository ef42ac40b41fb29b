#include "shell/game.h"

#include "saves/save_slots.h"
#include "world/data_files.h"

namespace kisapomo {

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
    flow.finishWrites();  // the slot as the game's own writes leave it
    World loaded;
    SlotClaim claim;  // held from the load until the game keeps the slot
    if (Outcome refused =
            loadGame(paths.saveRoot, slot, fromBackup, world, loaded, nullptr, &claim))
        return refused;
    begin(std::move(loaded));
    flow.markSaved(world);
    return std::nullopt;
}

void Game::begin(World started) {
    world = std::move(started);
    // Set before the flow begins, so the new week starts with its save folder known.
    flow.setSaveRoot(paths.saveRoot);
    flow.begin(world);
}

}  // namespace kisapomo
