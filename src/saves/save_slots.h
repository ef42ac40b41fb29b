#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kSaveSlots = 8;      // the dialogs offer slots 1..8
inline constexpr int kScannedSlots = 10;  // the scan also covers 9 and 10 (folders 9 and 0)
inline constexpr int kUnsavedSlot = 99;   // a game not saved yet; it still archives into folder 9

// The folder of a slot: "save" followed by the last digit of the slot number.
std::filesystem::path slotFolder(const std::filesystem::path& saveRoot, int slot);

// A slot is in use when its info.444 can be opened.
bool slotInUse(const std::filesystem::path& saveRoot, int slot);

// The lines of the dialogs' "Tallennuksen kuvaus:" frame: seven lines of the slot's
// info.444, or "TYHJÄ" for a slot not in use.
std::vector<std::string> describeSlot(const std::filesystem::path& saveRoot, int slot);

// Saves the game into its slot (Session.saveSlot), creating the folder when needed. The
// slot's previous save is first kept as a backup beside it; both files are then replaced
// whole or not at all. A refusal says what failed and leaves the previous save loadable.
Outcome saveGame(const World& world, const std::filesystem::path& saveRoot);

// Whether a backup of the slot's previous save exists.
bool backupExists(const std::filesystem::path& saveRoot, int slot);

// Loads the slot (or its backup) into `out`, which is written only when both files are whole:
// the running game stays as it was otherwise. `base` gives what a save does not hold (the
// name pools). The loaded game is bound to `slot` and its settings are applied.
Outcome loadGame(const std::filesystem::path& saveRoot, int slot, bool fromBackup,
                 const World& base, World& out);

}  // namespace kisapomo
