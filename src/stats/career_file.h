#pragma once

// The career file (ura.444) in the slot folder: its text, its reading and its writing at every
// season's end.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stats/career.h"

namespace kisapomo {

inline constexpr const char* kCareerFile = "ura.444";

// The career file's text: the game it belongs to (the start year and the managers' names)
// and the seasons, each whole.
std::string careerText(const std::vector<CareerSeason>& seasons, const CareerOwner& owner);

// The seasons of a career text that belong to `owner`'s game, in order of year, up to
// `lastYear` (a later season was played after the save). A damaged text or one of another game
// gives none.
std::vector<CareerSeason> parseCareer(const std::string& content, const CareerOwner& owner,
                                      int lastYear);

// What the slot folder's career file holds for the running game (nothing without a save
// folder, a file or a readable one).
std::vector<CareerSeason> readCareer(const World& world, const std::filesystem::path& saveRoot);

// Writing the ending season: what reads the world (nothing when nothing is to be written) and
// what touches only the disk. The job keeps the earlier seasons the folder's file holds for the
// same game, replaces this season and anything after it, and writes the file atomically. A
// damaged or foreign file is replaced by this season alone.
struct PreparedCareer {
    std::filesystem::path folder;
    CareerSeason season;
    CareerOwner owner;
};
std::optional<PreparedCareer> prepareCareer(const World& world,
                                            const std::filesystem::path& saveRoot);
std::optional<std::string> writePreparedCareer(const PreparedCareer& career);

}  // namespace kisapomo
