#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/item_format.h"
#include "world/outcome.h"
#include "world/own_worlds.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Creating a new game, frame by frame as the new-game screen opens them: the first choices,
// the custom difficulty (only for "Mukautettu"), then each manager's name and team, and the
// team a manager founds. Everything happens in a world of its own; the running game is not
// touched until the finished world is taken with start(), so a refused or abandoned setup
// changes nothing.
class NewGameSetup {
  public:
    enum class Stage { Basics, Difficulty, Manager, OwnTeam, Ready };

    // Entries of the lists of the first frame.
    static constexpr int kCustomEntry = 4;                // "Mukautettu" follows the four presets
    static std::vector<std::string> playerChoices();      // "Yksi", "Kaksi"
    static std::vector<std::string> difficultyChoices();  // the presets and "Mukautettu"
    static std::vector<int> yearChoices();                // 2001, 2002
    // The shipped years, then the players' worlds in `worldsRoot` by year.
    static std::vector<WorldChoice> worldList(const std::filesystem::path& worldsRoot);
    static constexpr int kDefaultDifficultyEntry = 1;  // "Normaali"
    static constexpr int kDefaultYearEntry = 1;        // 2002
    static constexpr int kDefaultSlider = 4;

    // `current` gives the name pools and settings; `poolError` is why the pools could not be
    // read at start-up, if they could not.
    NewGameSetup(const World& current, std::optional<FileError> poolError);

    Stage stage() const { return stage_; }
    // The manager (1 or 2) whose frame is open at the Manager and OwnTeam stages.
    int manager() const { return manager_; }
    const World& world() const { return world_; }

    // First OK: players (1 or 2), difficulty entry (0..4) and start year; reads the world of
    // that year from `dataDir`.
    Outcome confirmBasics(int managers, int difficultyEntry, int year,
                          const std::filesystem::path& dataDir, Random& rng);
    // The same with a world of the list: a shipped year or a player's world.
    Outcome confirmBasics(int managers, int difficultyEntry, const WorldChoice& world,
                          const std::filesystem::path& dataDir, Random& rng);
    // Custom difficulty OK: slider positions 1..5 for money, computer teams and luck.
    Outcome confirmDifficulty(int money, int computer, int luck);
    // The current manager's team list: every team's name, then "Uusi talli" while fewer
    // than 13 teams exist.
    std::vector<std::string> teamChoices() const;
    // Manager OK: list position (from 0) and the typed manager name.
    Outcome confirmManager(int position, std::string_view managerName, Random& rng);
    // Own-team OK: the typed name of the founded team.
    Outcome confirmOwnTeam(std::string_view teamName, Random& rng);
    // "Aloita peli": gives every team its starting money and returns the finished world.
    // Only at the Ready stage.
    World start();

  private:
    void managerDone(Random& rng);

    World world_;
    std::optional<FileError> poolError_;
    Stage stage_ = Stage::Basics;
    int manager_ = 1;
};

}  // namespace kisapomo
