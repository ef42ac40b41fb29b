#pragma once

#include <filesystem>
#include <string>

#include "world/outcome.h"
#include "world/world.h"

namespace kisapomo {

// Brings the fifteen all-time Top-20 tables up to date from the career figures of every
// driver and team in the world. Drivers are known by their serial, teams by their name; a
// candidate ends below rows of the same value and a value of 0 never enters a table.
void updateTopTwenty(World& world);

// Writes the season's points per race into the slot's folder: "stat" + year + ".444" for the
// drivers and "stad" + year + ".444" for the teams, in championship order. A game never saved
// (slot 99) writes into the folder of slot 9; without a save root nothing is written.
// prepareArchive and writeArchive in a row.
Outcome archiveSeason(const World& world, const std::filesystem::path& saveRoot);

// The season's archive taken from the world, not yet written.
struct PreparedArchive {
    int slot = 0;
    int year = 0;
    std::string drivers;  // stat<year>.444
    std::string teams;    // stad<year>.444
};

// The part of archiveSeason that reads the world: the two texts and where they go.
PreparedArchive prepareArchive(const World& world);

// The part of archiveSeason that touches only the disk (the same refusals).
Outcome writeArchive(const PreparedArchive& archive, const std::filesystem::path& saveRoot);

// The two archive texts, as archiveSeason writes them.
std::string driverArchiveText(const World& world);
std::string teamArchiveText(const World& world);

}  // namespace kisapomo
