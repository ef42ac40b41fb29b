#include "shell/game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "saves/save_slots.h"
#include "season/new_game.h"
#include "support/new_game.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

TEST(Game, NoGameLoadsWhileTheNamePoolsCouldNotBeRead) {
    const fs::path root =
        fs::temp_directory_path() / ("kisapomo-game-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path data = KISAPOMO_DATA_DIR;
    Random rng(3, [] { return 100.0; });
    World saved = test::startGame(data, {1}, rng);
    saved.session.saveSlot = 2;
    ASSERT_FALSE(saveGame(saved, root));

    // The data folder lacks its pools: the game starts up, but nothing may start or load.
    const fs::path empty = root / "empty-data";
    fs::create_directories(empty);
    Game game;
    game.paths = {.gameFolder = {}, .dataDir = empty, .saveRoot = root, .worldsRoot = {}};
    game.startUp();
    ASSERT_TRUE(game.poolError);
    game.world.team[1].name = "Ennallaan";
    const Outcome refused = game.load(2, false);
    ASSERT_TRUE(refused);
    NewGameSetup setup(game.world, game.poolError);
    const Outcome newGame = setup.confirmBasics(1, 1, 2001, data, rng);
    ASSERT_TRUE(newGame);
    EXPECT_EQ(refused->text, newGame->text);
    EXPECT_NE(refused->text.find("data/sponsori.444"), std::string::npos) << refused->text;
    EXPECT_EQ(game.world.team[1].name, "Ennallaan");
    EXPECT_EQ(game.world.session.currentTeam, 0);
    EXPECT_TRUE(game.load(2, true));  // the backup neither

    // With the pools in place the same slot loads and becomes the running game.
    game.paths.dataDir = data;
    game.startUp();
    ASSERT_FALSE(game.poolError);
    ASSERT_FALSE(game.load(2, false));
    EXPECT_EQ(game.world.session.currentTeam, saved.session.currentTeam);
    EXPECT_EQ(game.world.session.saveSlot, 2);
    EXPECT_EQ(game.flow.step(), WeekStep::Headquarters);
    fs::remove_all(root);
}

}  // namespace
}  // namespace kisapomo
