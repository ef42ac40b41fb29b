#pragma once

#include <string>

#include "world/item_format.h"
#include "world/outcome.h"
#include "world/world.h"

namespace kisapomo {

// The two files of a saved game in the item format: info.444 (the slot's description and the
// counts that shape the other file) and savedata.444 (the whole world, sections A to AB, and
// what older saves do not have: AC, the managers' choice of the week's advice; AD, the year
// and the week again; AE, the lengths agreed in talks not yet signed).
std::string writeInfoFile(const World& world);
std::string writeSaveDataFile(const World& world);

// Whether the world can be saved as it is: both files are written in memory and read back, and
// the first thing refused is returned, naming the file and the item: a text the writer
// refuses (a double quote, a line break or another control character, not UTF-8, too long),
// else what the reader refuses (a value out of its range, a broken rule). A save that passes loads
// again. When it passes and `written` is given, the texts just checked are handed over in it, so
// that the save writes exactly them.
struct SavedFiles {
    std::string info;      // info.444
    std::string saveData;  // savedata.444
};
std::optional<FileError> checkSavable(const World& world, SavedFiles* written = nullptr);

// What info.444 says about a slot.
struct SlotInfo {
    int currentTeam = 0;
    int managerCount = 0;
    std::string bossName;
    std::string teamName;
    int year = 0;
    int week = 0;
    int teamCount = 0;
};

// Reads info.444 alone (the slot description of the save and load dialogs).
std::optional<FileError> readInfoFile(const std::string& content, const std::string& label,
                                      SlotInfo& info);

// Reads both files into a fresh copy of `base` (which gives what a save does not hold: the
// name pools and the settings' names). `out` is written only when both files are whole and
// the world they describe keeps the game's rules.
std::optional<FileError> readSavedGame(const std::string& info, const std::string& infoLabel,
                                       const std::string& saveData,
                                       const std::string& saveDataLabel, const World& base,
                                       World& out);

}  // namespace kisapomo
