#pragma once

// kisapomo-world: a start year's world out to CSV files for a spreadsheet, and CSV files
// checked and taken in as a world of the worlds folder.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace kisapomo {

struct WorldToolFolders {
    std::filesystem::path dataDir;     // the game's data (the shipped years, the boss names)
    std::filesystem::path worldsRoot;  // the players' worlds
};

std::string worldToolUsage();

// Runs the command of `args` (without the program's name). Returns 0 when it is done, 1 when
// the files or the world were refused (nothing is then written), 2 for a wrong command line.
int runWorldTool(const std::vector<std::string>& args, WorldToolFolders folders, std::ostream& out,
                 std::ostream& err);

}  // namespace kisapomo
