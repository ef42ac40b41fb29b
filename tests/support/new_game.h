#pragma once

// Builds a running game from a data folder the way the new-game screen does.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "season/new_game.h"
#include "support/numbered.h"
#include "world/data_files.h"

namespace kisapomo::test {

// `teams`: one list position per manager (from 0); a position equal to the team count
// founds a team named "Uusi" + manager number.
inline World startGame(const std::filesystem::path& dataDir, std::vector<int> teams, Random& rng,
                       int difficultyEntry = 1, int year = 2001) {
    World blank;
    const auto poolError = readNamePools(blank.namePools, dataDir);
    EXPECT_FALSE(poolError) << poolError->message();
    NewGameSetup setup(blank, std::nullopt);
    auto refused =
        setup.confirmBasics(static_cast<int>(teams.size()), difficultyEntry, year, dataDir, rng);
    EXPECT_FALSE(refused) << (refused ? refused->text : "");
    int m = 1;
    for (int position : teams) {
        const bool founds = position == setup.world().session.teamCount;
        refused = setup.confirmManager(position, numbered("Manageri", m), rng);
        EXPECT_FALSE(refused) << (refused ? refused->text : "");
        if (founds) {
            refused = setup.confirmOwnTeam(numbered("Uusi", m), rng);
            EXPECT_FALSE(refused) << (refused ? refused->text : "");
        }
        ++m;
    }
    EXPECT_EQ(setup.stage(), NewGameSetup::Stage::Ready);
    return setup.start();
}

}  // namespace kisapomo::test
