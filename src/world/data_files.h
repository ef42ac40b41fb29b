#pragma once

#include <filesystem>
#include <optional>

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

}  // namespace kisapomo
