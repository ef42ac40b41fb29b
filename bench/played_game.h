#pragma once

// A game of the real data for the benchmarks, played some weeks into its first season.

#include <filesystem>

#include "season/new_game.h"
#include "shell/game.h"

namespace kisapomo::bench {

// A game of the real data after `weeks` weeks of play.
inline Game playedGame(int weeks) {
    Game game;
    game.paths.dataDir = KISAPOMO_DATA_DIR;
    game.paths.saveRoot = std::filesystem::temp_directory_path() / "kisapomo-bench-saves";
    game.rng = Random(7, [] { return 43200.0; });
    game.startUp();
    NewGameSetup setup(game.world, game.poolError);
    setup.confirmBasics(2, 1, 2002, game.paths.dataDir, game.rng);
    setup.confirmManager(0, "Eka", game.rng);
    setup.confirmManager(12, "Toka", game.rng);
    setup.confirmOwnTeam("Uusi", game.rng);
    game.begin(setup.start());
    for (int i = 0; i < weeks; ++i) {
        do {
            game.flow.close(game.world, game.rng);
        } while (!(game.flow.step() == WeekStep::Headquarters &&
                   game.world.session.currentManager == 1));
    }
    return game;
}

}  // namespace kisapomo::bench
