#pragma once

// The players' own worlds: start years made in a spreadsheet or in the game's editor, each in
// a folder of its own under worlds/ (named by its year) holding data<year>.444,
// stat<year>.444, its own track file rata<year>.444 and its name in nimi.444.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/data_files.h"
#include "world/item_format.h"

namespace kisapomo {

// A start year a new game can take: a shipped year (no folder) or a player's world.
struct WorldChoice {
    int year = 0;
    std::string name;              // empty for a shipped year
    std::filesystem::path folder;  // empty for a shipped year

    bool shipped() const { return folder.empty(); }
    // As the new-game list shows it: "2002", or "2032 – Oma kausi".
    std::string caption() const;
};

// The years a player's world may have.
inline constexpr int kFirstWorldYear = 2001;
inline constexpr int kLastWorldYear = 9999;
// The longest name of a world, in characters.
inline constexpr std::size_t kWorldNameLength = 40;

// The shipped years 2001 and 2002, then every world in `worldsRoot` by year. A folder that is
// not a whole world (no name file, a year outside the range) is left out; a missing
// `worldsRoot` gives the shipped years alone.
std::vector<WorldChoice> worldChoices(const std::filesystem::path& worldsRoot);

// The folder of the world of `year`.
std::filesystem::path worldFolder(const std::filesystem::path& worldsRoot, int year);

// Why `name` cannot name a world (empty, too long, a text the files cannot hold); empty when
// it can.
std::string worldNameProblem(const std::string& name);

// Reads the world of `choice` (its year is set in `world.session.year` by the caller).
std::optional<FileError> readChosenWorld(World& world, const std::filesystem::path& dataDir,
                                         const WorldChoice& choice, Random& rng);

// Writes `files` as the world of `year` named `name` into `worldsRoot`, at once or not at
// all: the files go to a new folder beside the others, are read back with the game's own
// readers (what they refuse is refused here) and only then does the folder take the world's
// place. An existing world of that year is kept unless `replace`, and then kept whole until
// the new one is in place. Returns the player's message when nothing was written.
std::optional<std::string> saveOwnWorld(const std::filesystem::path& worldsRoot, int year,
                                        const std::string& name, const WorldFiles& files,
                                        const std::filesystem::path& dataDir, bool replace);

// Reads `files` back as the game would start the world of `year`, without writing anything
// (the check of a world before it is saved).
std::optional<FileError> checkWorldFiles(const WorldFiles& files, int year,
                                         const std::filesystem::path& dataDir);

}  // namespace kisapomo
