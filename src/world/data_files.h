#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "world/item_format.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Reads the name pools of sponsors, suppliers and people from `dataDir` (sponsori.444,
// moottori.444, oljyt.444, renkaat.444, driver1.444 .. driver10.444). The pools change only
// when every file is whole; the boss names are read with the world, not here.
std::optional<FileError> readNamePools(NamePools& pools, const std::filesystem::path& dataDir);

// Reads the world of the start year `world.session.year` into a world that has just been
// reset: data<year>.444, rata2001.444, manageri.444 and stat<year>.444, then clears the lap
// records and reseeds `rng`. On any fault `world` is left exactly as it was.
std::optional<FileError> readWorld(World& world, const std::filesystem::path& dataDir, Random& rng);

// The same read for a player's own world kept in `worldDir`: data<year>.444, stat<year>.444
// and the world's own track file rata<year>.444 come from there, manageri.444 from `dataDir`.
// An empty `worldDir` is the shipped world of that year.
std::optional<FileError> readWorld(World& world, const std::filesystem::path& dataDir,
                                   const std::filesystem::path& worldDir, Random& rng);

// The three files of a start year's world as the readers above take them back, one record a
// line: the data file, the track file and the Top-20 history.
struct WorldFiles {
    std::string data;
    std::string tracks;
    std::string stats;
};

// Reads `files` as the world of `world.session.year` would be read from a world folder, with
// the boss names from `dataDir`; the messages name the files by their own names.
std::optional<FileError> readWorldFiles(World& world, const WorldFiles& files,
                                        const std::filesystem::path& dataDir, Random& rng);

// Writes the parts of `world` that the data, track and history files hold. A text that the
// item format cannot hold makes it fail with the file and the item named.
std::optional<FileError> writeWorldFiles(const World& world, WorldFiles& out);

// The Top-20 history holds 13 lists (the averages have none); list b = 1..13 of the file fills
// the Top-20 list historyList(b).
inline constexpr int kHistoryLists = 13;
int historyList(int b);

}  // namespace kisapomo
