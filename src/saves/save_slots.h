#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saves/saved_game.h"
#include "saves/slot_lock.h"
#include "world/item_format.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kSaveSlots = 8;      // the dialogs offer slots 1..8
inline constexpr int kScannedSlots = 10;  // the scan also covers 9 and 10 (folders 9 and 0)
inline constexpr int kUnsavedSlot = 99;   // a game not saved yet; it still archives into folder 9

// The folder of a slot: "save" followed by the last digit of the slot number.
std::filesystem::path slotFolder(const std::filesystem::path& saveRoot, int slot);

// A slot is in use when its info.444 can be opened, or when its save was cut short but can
// still be completed, is damaged or cannot be read (loading then says why).
bool slotInUse(const std::filesystem::path& saveRoot, int slot);

// The lines of the dialogs' "Tallennuksen kuvaus:" frame: seven lines of the slot's
// info.444, "TYHJÄ" for a slot not in use, or what is wrong with a save that will not load.
std::vector<std::string> describeSlot(const std::filesystem::path& saveRoot, int slot);

// Saves the game into its slot (Session.saveSlot), creating the folder when needed. The
// slot's previous save, when it loads, is first kept as a backup beside it. Each pair is
// written as one: whenever the writing stops, the slot and its backup each load as exactly
// the game they held before or exactly the new one (see writeFilesAtomically; pari.444 and
// pari.444.bak mark the pairs). A refusal says what failed and what the slot now holds.
// Nothing is written while another program holds the slot (see claimSlot); `keep`, when
// given, receives this program's hold on the slot after a save that was written.
// prepareSave and writePreparedSave in a row.
Outcome saveGame(const World& world, const std::filesystem::path& saveRoot,
                 SlotClaim* keep = nullptr);

// Takes the slot for a save into it, making its folder: refused as a save is, naming the
// program that holds it, while another program does.
Outcome claimSlotForSave(const std::filesystem::path& saveRoot, int slot, SlotClaim& claim);

// A save taken from the world, not yet written: its texts, checked, and what writing them
// needs to know. It holds no reference to the world, so the world may move on before it is
// written (the yearly autosave is written by the background writer).
struct PreparedSave {
    int slot = kUnsavedSlot;
    std::string failed;                  // how a refusal begins
    std::optional<FileError> unsavable;  // why the world cannot be saved at all
    SavedFiles files;                    // the texts checked, written as they are
    // A copy of the world, against whose name pools and settings the slot's old pair is read.
    std::shared_ptr<const World> base;
};

// The part of saveGame that reads the world: it builds and checks the texts.
PreparedSave prepareSave(const World& world);

// The part of saveGame that touches only the disk: the slot folder, the backup of the pair
// it holds and the new pair. The same refusals as saveGame.
Outcome writePreparedSave(const PreparedSave& save, const std::filesystem::path& saveRoot,
                          SlotClaim* keep = nullptr);

// Whether the slot has a backup of its previous save that can be loaded.
bool backupExists(const std::filesystem::path& saveRoot, int slot);

// The first of the dialogs' slots 1..8 not in use, or 0 when every one is.
int firstFreeSlot(const std::filesystem::path& saveRoot);

// The question the load dialog asks when the slot's save will not load but its backup would,
// in the player's words: which save is damaged and what the backup holds (manager, team,
// season and week). Empty when the slot has no backup that loads.
std::string backupQuestion(const std::filesystem::path& saveRoot, int slot);

// Loads the slot (or its backup) into `out`, which is written only when both files are whole
// and belong to the same save: the running game stays as it was otherwise. `base` gives what a
// save does not hold (the name pools). The loaded game is bound to `slot` and its settings are
// applied. A save that was cut short after it was written whole is completed on the disk, and
// `notice` (when given) tells the player so; it is left empty otherwise. Refused while another
// program holds the slot; `keep`, when given, receives this program's hold on the slot after
// a load that went well.
Outcome loadGame(const std::filesystem::path& saveRoot, int slot, bool fromBackup,
                 const World& base, World& out, std::string* notice = nullptr,
                 SlotClaim* keep = nullptr);

// Takes the slot for a load from it: refused as a load is, naming the program that holds it,
// while another program does.
Outcome claimSlotForLoad(const std::filesystem::path& saveRoot, int slot, bool fromBackup,
                         SlotClaim& claim);

}  // namespace kisapomo
