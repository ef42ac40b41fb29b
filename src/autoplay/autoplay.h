#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/career.h"

namespace kisapomo {

struct AutoplayOptions {
    int year = 2001;
    // One entry per manager: a team number from 1, or a team to found ("new:NAME").
    std::vector<std::string> teams;
    std::string difficulty = "Normaali";
    std::optional<std::uint32_t> seed;  // with a seed the clock stands still too
    int weeks = -1;
    int seasons = -1;
    std::filesystem::path dataDir;  // empty = the game's data, found as the window finds it
    std::filesystem::path saveDir;  // empty = nothing is written to disk
    // The players' worlds; empty = worlds/ beside the game's saves. A world of the start year
    // there is played instead of the shipped year.
    std::filesystem::path worldsDir;
    std::optional<int> load;  // start from this slot instead of a new game
    // The game's slot from its start: its archives and yearly autosaves go there, and the
    // final save too.
    std::optional<int> save;
    std::optional<bool> commentary;  // race commentary on or off (the game's setting otherwise)
    std::optional<int>
        development;      // a development grade 1..10 for every area of the managers' teams
    bool news = false;    // print each week's news broadcast
    bool advice = false;  // print each manager's weekly advice at his headquarters
    bool careerEverySeason = false;  // --career on: the career table has every season
    bool help = false;               // --help / -h: print the usage and stop
};

std::string autoplayUsage();
// Reads the command line; false with `error` set when it cannot be played as given.
bool parseAutoplayOptions(const std::vector<std::string>& args, AutoplayOptions& options,
                          std::string& error);
// Plays the game; returns the exit status: 0 fine; 1 a broken rule, a refused setup, or an
// autosave or archive that could not be written (each told on `err`); 2 options that do not
// fit the world (a team number beyond its teams). With `career` given, the run's career
// figures are left there too.
int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err,
                CareerLog* career = nullptr);

}  // namespace kisapomo
