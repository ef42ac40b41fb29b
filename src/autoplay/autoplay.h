#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kisapomo {

struct AutoplayOptions {
    int year = 2001;
    // One entry per manager: a team number from 1, or a team to found ("new:NAME").
    std::vector<std::string> teams;
    std::string difficulty = "Normaali";
    std::optional<std::uint32_t> seed;  // with a seed the clock stands still too
    int weeks = -1;
    int seasons = -1;
    std::filesystem::path dataDir;  // empty = data/ beside the program
    std::filesystem::path saveDir;  // empty = the game's own save folder
    std::optional<int> load;        // start from this slot instead of a new game
    std::optional<int> save;        // save into this slot at the end
    std::optional<bool> commentary;  // race commentary on or off (the game's setting otherwise)
    std::optional<int> development;  // a development grade 1..10 for every area of the managers' teams
};

std::string autoplayUsage();
bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& options,
                          std::string& error);
// Plays the game; returns the exit status (0 fine, 1 a broken rule or a refused setup).
int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace kisapomo
