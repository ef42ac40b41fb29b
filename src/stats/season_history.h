#pragma once

// The season week by week: each team's money and the sum of its car's levels as the managers
// leave each week's headquarters (first taken as it opens). The saved game keeps neither, so the
// history lives in a small file of its own in the slot folder (historia.444), rewritten whole each
// week; the saved game's own files are never touched. A missing, damaged or foreign history file
// only makes the charts start at the load, with a note saying so.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/car.h"
#include "world/currency.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr const char* kHistoryFile = "historia.444";

struct TeamWeek {
    Currency money;      // euros
    Currency carLevels;  // the seven levels the headquarters shows, summed
};

struct HistoryWeek {
    int week = 0;
    Rows<TeamWeek, kTeamRows> team{};
};

struct SeasonHistory {
    int year = 0;                    // 0: nothing recorded yet
    std::vector<HistoryWeek> weeks;  // in order of week, each week once
    std::string note;                // why the history starts late; empty when it is whole
};

// Records every team's figures as they stand in the current week. A week recorded again
// replaces its figures and drops any later weeks (a game loaded from an earlier point); a
// new season starts the history anew. Nothing is recorded while no game runs.
void recordWeek(SeasonHistory& history, const World& world);

// The history as item-format text, with the game it belongs to (the start year, the season,
// the managers' teams and every team's name) so that a file left by another game in the same
// folder is not taken for this one's.
std::string historyText(const SeasonHistory& history, const World& world);

// Reads a history text for `world`. A damaged text gives an empty history whose note quotes
// the error; a history of another game or season gives an empty one with a note; weeks after
// the world's current week (played after the save) are dropped. `label` names the file.
SeasonHistory parseHistory(const std::string& content, const std::string& label,
                           const World& world);

// The history a running game starts with: empty for a game not saved yet; for a game bound to
// a slot, what the slot folder's history file holds for it (a missing file gives a note).
SeasonHistory startHistory(const World& world, const std::filesystem::path& saveRoot);

// Writes the history into the world's slot folder (a game not saved yet: slot 9's, where its
// archives go), atomically. Nothing is written without a save folder. Returns a Finnish message on
// failure.
std::optional<std::string> writeHistory(const SeasonHistory& history, const World& world,
                                        const std::filesystem::path& saveRoot);

// writeHistory in two parts: what reads the world (the text and its folder; nothing when
// nothing is to be written), and what touches only the disk.
struct PreparedHistory {
    std::filesystem::path folder;
    std::string text;
};
std::optional<PreparedHistory> prepareHistory(const SeasonHistory& history, const World& world,
                                              const std::filesystem::path& saveRoot);
std::optional<std::string> writePreparedHistory(const PreparedHistory& history);

}  // namespace kisapomo
