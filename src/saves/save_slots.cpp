#include "saves/save_slots.h"

#include <system_error>

#include "contracts/markets.h"
#include "saves/saved_game.h"
#include "shell/settings.h"
#include "world/files.h"

namespace kisapomo {

namespace {

constexpr const char* kInfo = "info.444";
constexpr const char* kSaveData = "savedata.444";
constexpr const char* kBackupSuffix = ".bak";

std::string folderName(int slot) {
    return "save" + std::to_string(slot % 10);
}

std::filesystem::path fileOf(const std::filesystem::path& saveRoot, int slot, const char* name,
                             bool backup) {
    return slotFolder(saveRoot, slot) / (std::string(name) + (backup ? kBackupSuffix : ""));
}

std::string labelOf(int slot, const char* name, bool backup) {
    return folderName(slot) + "/" + name + (backup ? kBackupSuffix : "");
}

// Reads the pair of files of a slot; `error` tells what is wrong when it returns false.
bool readPair(const std::filesystem::path& saveRoot, int slot, bool backup, const World& base,
              World& out, std::string& error) {
    std::string info, data;
    if (!readWholeFile(fileOf(saveRoot, slot, kInfo, backup), info)) {
        error = "Tiedosto \"" + labelOf(slot, kInfo, backup) + "\" puuttuu tai sitä ei voi avata.";
        return false;
    }
    if (!readWholeFile(fileOf(saveRoot, slot, kSaveData, backup), data)) {
        error =
            "Tiedosto \"" + labelOf(slot, kSaveData, backup) + "\" puuttuu tai sitä ei voi avata.";
        return false;
    }
    if (auto bad = readSavedGame(info, labelOf(slot, kInfo, backup), data,
                                 labelOf(slot, kSaveData, backup), base, out)) {
        error = bad->message();
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path slotFolder(const std::filesystem::path& saveRoot, int slot) {
    return saveRoot / folderName(slot);
}

bool slotInUse(const std::filesystem::path& saveRoot, int slot) {
    std::string content;
    return readWholeFile(fileOf(saveRoot, slot, kInfo, false), content);
}

std::vector<std::string> describeSlot(const std::filesystem::path& saveRoot, int slot) {
    std::string content;
    if (!readWholeFile(fileOf(saveRoot, slot, kInfo, false), content)) return {"TYHJÄ"};
    SlotInfo info;
    if (readInfoFile(content, labelOf(slot, kInfo, false), info))
        return {"Tallennus on vioittunut."};
    return {"Pelaajia: " + std::to_string(info.managerCount),
            "Manageri: " + info.bossName,
            "Talli: " + info.teamName,
            "Kausi: " + std::to_string(info.year),
            "Viikko: " + std::to_string(info.week),
            "Edellisen kauden sijoitus: " + std::to_string(info.currentTeam),
            "Talleja: " + std::to_string(info.teamCount)};
}

bool backupExists(const std::filesystem::path& saveRoot, int slot) {
    std::error_code error;
    return std::filesystem::exists(fileOf(saveRoot, slot, kInfo, true), error) &&
           std::filesystem::exists(fileOf(saveRoot, slot, kSaveData, true), error);
}

Outcome saveGame(const World& world, const std::filesystem::path& saveRoot) {
    const int slot = world.session.saveSlot;
    const std::string failed =
        "Pelin tallennus paikkaan " + std::to_string(slot) + " epäonnistui. ";
    // A game that could not be loaded back is not written at all.
    if (auto unsavable = checkSavable(world))
        return refuse("Tallennus", failed + unsavable->message() + " Mitään ei tallennettu.");
    const std::filesystem::path folder = slotFolder(saveRoot, slot);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return refuse("Tallennus", failed + "Kansiota \"" + folderName(slot) +
                                       "\" ei voitu luoda: " + error.message() + ".");

    // Keep the previous save as a backup, but only a whole one: a damaged pair never
    // replaces a good backup.
    std::string oldInfo, oldData;
    World check;
    std::string damaged;
    if (readWholeFile(fileOf(saveRoot, slot, kInfo, false), oldInfo) &&
        readWholeFile(fileOf(saveRoot, slot, kSaveData, false), oldData) &&
        readPair(saveRoot, slot, false, world, check, damaged)) {
        if (auto failure = writeFilesAtomically({{fileOf(saveRoot, slot, kSaveData, true), oldData},
                                                 {fileOf(saveRoot, slot, kInfo, true), oldInfo}}))
            return refuse("Tallennus", failed + *failure + " Edellinen tallennus on tallessa.");
    }
    if (auto failure = writeFilesAtomically(
            {{fileOf(saveRoot, slot, kSaveData, false), writeSaveDataFile(world)},
             {fileOf(saveRoot, slot, kInfo, false), writeInfoFile(world)}}))
        return refuse("Tallennus", failed + *failure + " Edellinen tallennus on tallessa.");
    return std::nullopt;
}

Outcome loadGame(const std::filesystem::path& saveRoot, int slot, bool fromBackup,
                 const World& base, World& out) {
    World loaded;
    std::string error;
    if (!readPair(saveRoot, slot, fromBackup, base, loaded, error)) {
        const std::string which = fromBackup ? "varmuuskopiota" : "tallennusta";
        return refuse("Lataa peli", "Tallennuspaikan " + std::to_string(slot) + " " + which +
                                        " ei voitu ladata. " + error);
    }
    loaded.session.saveSlot = slot;
    applySettings(loaded);
    out = std::move(loaded);
    return std::nullopt;
}

Outcome refreshMarketsAndSave(World& world, Random& rng, const std::filesystem::path& saveRoot) {
    refreshMarkets(world, rng);
    if (world.session.year == world.session.startYear) return std::nullopt;
    return saveGame(world, saveRoot);
}

}  // namespace kisapomo
