/*
 * Keeps saved games in numbered slot folders, each with a pair of files, a mark that ties the pair
 * together, and a backup set of the same three. Reading starts from a FileSet, whose state says
 * whether the files belong together, and only then is the text parsed into a World. A save is
 * first prepared from the live world, then written: the slot is claimed, the old pair is copied to
 * the backup if it loads, and the new pair replaces it. A load claims the slot, reads into a world
 * of its own, completes an interrupted write and hands the game over last. Failures come back as
 * texts for the player.
 */
#include "saves/save_slots.h"

#include <cerrno>
#include <system_error>

#include "saves/saved_game.h"
#include "world/files.h"
#include "world/names.h"
#include "world/settings.h"
#include "world/text.h"

namespace kisapomo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kInfo = "info.444";
constexpr const char* kSaveData = "savedata.444";
constexpr const char* kMark = "pari.444";  // the sizes and hashes of the pair written last
constexpr const char* kBackupSuffix = ".bak";

// The pair in the order of its renames: once savedata.444 is renamed the new save counts as
// written, and an interrupted save is completed from its temporary files.
constexpr std::size_t kDataAt = 0;
constexpr std::size_t kInfoAt = 1;

std::string folderName(int slot) {
    // Only the last digit counts: slot 3 is save3 and slot 10 is save0.
    return "save" + std::to_string(slot % 10);
}

fs::path fileOf(const fs::path& saveRoot, int slot, const char* name, bool backup) {
    // The backup lies beside the original with the suffix added, as in save3/info.444.bak, and so
    // shares its folder and its claim.
    return slotFolder(saveRoot, slot) / (std::string(name) + (backup ? kBackupSuffix : ""));
}

std::string labelOf(int slot, const char* name, bool backup) {
    // For messages only: the folder and file name without the save root, always with a forward
    // slash.
    return folderName(slot) + "/" + name + (backup ? kBackupSuffix : "");
}

std::vector<fs::path> pairOf(const fs::path& saveRoot, int slot, bool backup) {
    // The order has to match kDataAt and kInfoAt, which index the contents and read errors of the
    // FileSet made from this list.
    return {fileOf(saveRoot, slot, kSaveData, backup), fileOf(saveRoot, slot, kInfo, backup)};
}

fs::path markOf(const fs::path& saveRoot, int slot, bool backup) {
    return fileOf(saveRoot, slot, kMark, backup);
}

FileSet readSlotPair(const fs::path& saveRoot, int slot, bool backup) {
    // The backup is checked against a mark of its own, so damage to one set says nothing about the
    // other.
    return readFileSet(pairOf(saveRoot, slot, backup), markOf(saveRoot, slot, backup));
}

const char* nameAt(std::size_t at) {
    return at == kDataAt ? kSaveData : kInfo;
}

// Why a pair that cannot be parsed cannot even be read, naming the file.
std::string pairProblem(const FileSet& set, int slot, bool backup) {
    auto label = [&](const char* name) { return inQuotes(labelOf(slot, name, backup)); };
    auto missing = [&](const char* name) {
        return withArgs(translate("Saves", "Tiedosto %1 puuttuu tai sitä ei voi avata."),
                        {label(name)});
    };
    auto unreadable = [&](const char* name, int error) {
        return withArgs(translate("Saves", "Tiedostoa %1 ei voi lukea: %2."),
                        {label(name), fileErrorReason(error, false)});
    };
    switch (set.state) {
        case FileSetState::Empty:
            return missing(kInfo);
        case FileSetState::Unreadable:
            // The mark is looked at first, then info.444 and savedata.444, and the first real read
            // error is the one reported.
            if (set.markError != 0) return unreadable(kMark, set.markError);
            for (const std::size_t at : {kInfoAt, kDataAt}) {
                const int error = set.readErrors[at];
                // A file that does not exist is no read error here; if nothing else is found, the
                // message at the end reports info.444 as missing.
                if (error != 0 && error != ENOENT) return unreadable(nameAt(at), error);
            }
            break;
        case FileSetState::Torn: {
            std::string what;
            // A negative index means that no single file of the pair is to blame, and the message
            // names the mark itself.
            if (set.badFile < 0) {
                what = withArgs(translate("Saves",
                                          "tiedosto %1, joka kertoo mitkä tiedostot "
                                          "kuuluvat yhteen, on vioittunut."),
                                {label(kMark)});
            } else {
                // Two cases for the file at fault: it is gone, or it is there but does not belong
                // with the rest.
                const auto at = static_cast<std::size_t>(set.badFile);
                what = withArgs(set.readErrors[at] == ENOENT
                                    ? translate("Saves", "tiedosto %1 puuttuu.")
                                    : translate("Saves",
                                                "tiedosto %1 ei ole samasta tallennuksesta "
                                                "kuin paikan muut tiedostot."),
                                {label(nameAt(at))});
            }
            // A whole save copied into an empty slot always loads; deleting the mark instead
            // would leave whatever lies beside it to load as one save.
            return withArgs(translate("Saves",
                                      "Tallennus on jäänyt kesken tai vioittunut: %1 Jos "
                                      "kopioit tallennuksen tähän itse, kopioi kaikki sen "
                                      "tiedostot samasta tallennuksesta tyhjään "
                                      "tallennuspaikkaan."),
                            {what});
        }
        default:
            // The files may be loaded together here, yet one of them was not read. With info.444
            // present and savedata.444 absent, the message names savedata.444.
            for (const std::size_t at : {kInfoAt, kDataAt})
                if (set.readErrors[at] != 0) return missing(nameAt(at));
            break;
    }
    return missing(kInfo);
}

// Reads a pair already taken from the disk; `error` tells what is wrong when it returns false.
bool parsePair(const FileSet& set, int slot, bool backup, const World& base, World& out,
               std::string& error) {
    // Both read errors are checked as well as the state, because an unmarked pair can count as
    // loadable with one file absent.
    const bool readable =
        set.loadable() && set.readErrors[kInfoAt] == 0 && set.readErrors[kDataAt] == 0;
    if (!readable) {
        error = pairProblem(set, slot, backup);
        return false;
    }
    // A returned value is the error, and no value means success. The callers pass a World of their
    // own as `out`, so a failed parse cannot disturb the game being played.
    if (auto bad =
            readSavedGame(set.contents[kInfoAt], labelOf(slot, kInfo, backup),
                          set.contents[kDataAt], labelOf(slot, kSaveData, backup), base, out)) {
        error = bad->message();
        return false;
    }
    return true;
}

// Reads the pair of files of a slot; `error` tells what is wrong when it returns false.
// `found` receives the pair as it stands on the disk.
bool readPair(const fs::path& saveRoot, int slot, bool backup, const World& base, World& out,
              std::string& error, FileSet* found = nullptr) {
    FileSet set = readSlotPair(saveRoot, slot, backup);
    const bool ok = parsePair(set, slot, backup, base, out, error);
    // Moved only after parsing, which still needs the set, and handed over on failure too:
    // slotAfterFailure looks at its state to tell an empty slot from a damaged one.
    if (found) *found = std::move(set);
    return ok;
}

// The slot as the player knows it: a game never saved keeps its autosaves in folder 9.
std::string shownSlot(int slot) {
    return std::to_string(slot == kUnsavedSlot ? 9 : slot);
}

// Whether the slot's pair would load, read into `found`. A pair its mark proves whole holds
// exactly the texts a save wrote after reading them back, so only a pair without a valid
// mark is parsed to tell.
bool pairLoads(const fs::path& saveRoot, int slot, bool backup, const World& base, FileSet& found) {
    // `found` is filled whatever the answer, as a save goes on to use the old texts for the backup
    // and for comparison.
    found = readSlotPair(saveRoot, slot, backup);
    if (found.state == FileSetState::Whole) return true;
    // Parsed only for the verdict; the world and the error text are thrown away.
    World check;
    std::string damaged;
    return parsePair(found, slot, backup, base, check, damaged);
}

std::string previousKept() {
    return translate("Saves", "Edellinen tallennus on tallessa.");
}

// The title of the save's message boxes.
std::string savingTitle() {
    return translate("Common", "Tallennus");
}

// What the slot holds after a save that failed, said plainly: the old game, the new one
// after all, or what else is there.
std::string slotAfterFailure(const World& world, const fs::path& saveRoot,
                             const std::string& newInfo, const std::string& newData,
                             const FileSet& old, bool oldLoads) {
    const int slot = world.session.saveSlot;
    const std::string number = shownSlot(slot);
    World now;
    std::string ignored;
    FileSet set;
    // Reads the slot again instead of reasoning from the step that failed, since a write can
    // report an error after its files are already in place.
    if (readPair(saveRoot, slot, false, world, now, ignored, &set)) {
        // Both texts must match. One new file beside an old one is not the new save.
        if (set.contents[kInfoAt] == newInfo && set.contents[kDataAt] == newData)
            return " " + withArgs(translate("Saves",
                                            "Peli ehti kuitenkin tallentua paikkaan %1, "
                                            "mutta levyn virheen vuoksi on varminta "
                                            "tallentaa uudelleen."),
                                  {number});
        // Equal contents prove that the slot was not touched, but this is worth saying only if the
        // old pair could be loaded before.
        if (oldLoads && set.contents == old.contents) return " " + previousKept();
        return " " + withArgs(translate("Saves",
                                        "Paikassa %1 on ehjä tallennus, mutta se ei ole "
                                        "tämä peli."),
                              {number});
    }
    if (set.state == FileSetState::Empty)
        return " " + withArgs(translate("Saves", "Tallennuspaikka %1 on yhä tyhjä."), {number});
    World backup;
    // The slot holds something that does not load, so the backup is tried, and it is mentioned
    // only after it has really been parsed.
    if (readPair(saveRoot, slot, true, world, backup, ignored))
        return " " + withArgs(translate("Saves",
                                        "Paikan %1 tallennus ei lataudu, mutta sen "
                                        "varmuuskopio on tallessa, ja sen voi ladata "
                                        "Lataa peli -ikkunasta."),
                              {number});
    return " " +
           withArgs(translate("Saves", "Paikassa %1 ei nyt ole ladattavaa tallennusta."), {number});
}

}  // namespace

fs::path slotFolder(const fs::path& saveRoot, int slot) {
    return saveRoot / folderName(slot);
}

bool slotInUse(const fs::path& saveRoot, int slot) {
    const FileSet set = readSlotPair(saveRoot, slot, false);
    switch (set.state) {
        case FileSetState::Empty:
            return false;
        case FileSetState::Unmarked:
            // Without a mark the info file decides: a lone savedata.444 leaves the slot free.
            return set.readErrors[kInfoAt] == 0;
        default:
            // Damaged and unreadable slots count as used, so firstFreeSlot never offers a place
            // where something might still be rescued.
            return true;
    }
}

std::vector<std::string> describeSlot(const fs::path& saveRoot, int slot) {
    const FileSet set = readSlotPair(saveRoot, slot, false);
    std::vector<std::string> broken;
    switch (set.state) {
        case FileSetState::Empty:
            return {translate("Saves", "TYHJÄ")};
        case FileSetState::Unmarked:
            // The same rule as in slotInUse, so a slot described as empty is also one that counts
            // as free.
            if (set.readErrors[kInfoAt] != 0) return {translate("Saves", "TYHJÄ")};
            break;
        case FileSetState::Torn:
            broken = {translate("Saves", "Tallennus on jäänyt kesken tai vioittunut.")};
            break;
        case FileSetState::Unreadable:
            broken = {translate("Saves", "Tallennusta ei voi lukea.")};
            break;
        default:
            break;
    }
    // A broken slot gets one line, or two when there is a backup; the info file is not parsed for
    // it.
    if (!broken.empty()) {
        if (backupExists(saveRoot, slot))
            broken.push_back(translate("Saves", "Varmuuskopio on tallessa."));
        return broken;
    }
    SlotInfo info;
    // A returned value means failure here too. Only info.444 is parsed for the description;
    // savedata.444 is left to the actual load.
    if (readInfoFile(set.contents[kInfoAt], labelOf(slot, kInfo, false), info))
        return {translate("Saves", "Tallennus on vioittunut.")};
    return {withArgs(translate("Saves", "Pelaajia: %1"), {std::to_string(info.managerCount)}),
            withArgs(translate("Saves", "Manageri: %1"), {info.bossName}),
            withArgs(translate("Saves", "Talli: %1"), {info.teamName}),
            withArgs(translate("Saves", "Kausi: %1"), {std::to_string(info.year)}),
            withArgs(translate("Saves", "Viikko: %1"), {std::to_string(info.week)}),
            withArgs(translate("Saves", "Edellisen kauden sijoitus: %1"),
                     {std::to_string(info.currentTeam)}),
            withArgs(translate("Saves", "Talleja: %1"), {std::to_string(info.teamCount)})};
}

bool backupExists(const fs::path& saveRoot, int slot) {
    const FileSet set = readSlotPair(saveRoot, slot, true);
    // The same test that parsePair makes before parsing. It shows that the files can be read
    // together, not yet that their text is a valid game.
    return set.loadable() && set.readErrors[kInfoAt] == 0 && set.readErrors[kDataAt] == 0;
}

int firstFreeSlot(const fs::path& saveRoot) {
    for (int slot = 1; slot <= kSaveSlots; ++slot)
        if (!slotInUse(saveRoot, slot)) return slot;
    // No slot has the number 0, so it tells the caller that all are in use.
    return 0;
}

std::string backupQuestion(const fs::path& saveRoot, int slot) {
    // An empty question means there is no backup to offer.
    if (!backupExists(saveRoot, slot)) return {};
    const FileSet set = readSlotPair(saveRoot, slot, true);
    SlotInfo info;
    const std::string number = std::to_string(slot);
    // Without an error from the info file the question can name the manager, team, season and
    // week; otherwise the shorter one below is asked.
    if (!readInfoFile(set.contents[kInfoAt], labelOf(slot, kInfo, true), info))
        return withArgs(translate("Saves",
                                  "Tallennuspaikan %1 tallennus on vioittunut, eikä sitä "
                                  "voi ladata. Paikassa on tallessa sitä edellinen "
                                  "tallennus: manageri %2, talli %3, kausi %4, viikko "
                                  "%5.\n\nHaluatko ladata sen? Peli jatkuu silloin "
                                  "siitä, ja seuraava tallennus korvaa paikan %1 "
                                  "vioittuneen tallennuksen."),
                        {number, info.bossName, info.teamName, std::to_string(info.year),
                         std::to_string(info.week)});
    return withArgs(translate("Saves",
                              "Tallennuspaikan %1 tallennus on vioittunut, eikä sitä voi "
                              "ladata. Paikassa on tallessa sitä edellinen tallennus."
                              "\n\nHaluatko ladata sen? Peli jatkuu silloin siitä, ja "
                              "seuraava tallennus korvaa paikan %1 vioittuneen "
                              "tallennuksen."),
                    {number});
}

namespace {

// How the refusal of a save into `slot` begins.
std::string saveFailed(int slot) {
    // Both forms end in a space, because the callers append the reason directly.
    return slot == kUnsavedSlot
               ? translate("Saves", "Tallentamattoman pelin automaattinen tallennus epäonnistui.") +
                     " "
               : withArgs(translate("Saves", "Pelin tallennus paikkaan %1 epäonnistui."),
                          {shownSlot(slot)}) +
                     " ";
}

}  // namespace

Outcome claimSlotForSave(const fs::path& saveRoot, int slot, SlotClaim& claim) {
    // A returned text is the reason the slot could not be claimed. On success the claim is left in
    // the caller's variable, and its lifetime is the caller's business.
    if (auto held = claimSlot(saveRoot, slot, claim, true))
        return refuse(savingTitle(), saveFailed(slot) + *held + " " +
                                         translate("Saves", "Mitään ei tallennettu."));
    return std::nullopt;
}

PreparedSave prepareSave(const World& world) {
    PreparedSave save;
    // The slot number, the file texts and the copied world are all taken in this one call. Writing
    // then needs only the PreparedSave, and later changes in the live world do not reach it.
    save.slot = world.session.saveSlot;
    save.failed = saveFailed(save.slot);
    // A game that could not be loaded back is not written at all: the slot stays as it is.
    save.unsavable = checkSavable(world, &save.files);
    // The old pair is read against this world's name pools and settings' names.
    save.base = std::make_shared<const World>(world);
    return save;
}

Outcome writePreparedSave(const PreparedSave& save, const fs::path& saveRoot, SlotClaim* keep) {
    const World& world = *save.base;
    const int slot = save.slot;
    const std::string& failed = save.failed;
    // Refused before the slot is claimed or a folder is made: this branch only reads, to be able
    // to say whether the previous save is still good.
    if (save.unsavable) {
        FileSet old;
        const bool oldLoads = pairLoads(saveRoot, slot, false, world, old);
        return refuse(savingTitle(), failed + save.unsavable->message() + " " +
                                         translate("Saves", "Mitään ei tallennettu.") +
                                         (oldLoads ? " " + previousKept() : std::string()));
    }
    // Nothing is written while another program holds the slot.
    SlotClaim claim;
    if (Outcome held = claimSlotForSave(saveRoot, slot, claim)) return held;
    // Handed out before the writing starts, so the caller has the claim even when a later step
    // refuses the save. The local copy is kept through the writing.
    if (keep) *keep = claim;
    const fs::path folder = slotFolder(saveRoot, slot);
    std::error_code error;
    // A folder that already exists is no error, so this serves first and repeated saves alike.
    fs::create_directories(folder, error);
    if (error)
        return refuse(savingTitle(),
                      failed + withArgs(translate("Common", "Kansiota \"%1\" ei voitu luoda: %2."),
                                        {folderName(slot), fileErrorReason(error.value())}));
    const std::string& newInfo = save.files.info;
    const std::string& newData = save.files.saveData;

    // Keep the previous save as a backup, but only a whole one: a damaged pair never
    // replaces a good backup.
    FileSet old;
    // Must be read before anything is written: these texts become the backup, and after a failure
    // they show whether the slot has changed.
    const bool oldLoads = pairLoads(saveRoot, slot, false, world, old);
    // Used by both writes below, so each failure also tells what the slot holds now.
    auto refused = [&](const std::string& failure) {
        return refuse(
            savingTitle(),
            failed + failure + slotAfterFailure(world, saveRoot, newInfo, newData, old, oldLoads));
    };
    // On a first save into an empty slot nothing loads, and the backup step is skipped.
    if (oldLoads) {
        // The backup is written from the texts in memory while the current pair stays in place, so
        // a failure here returns before the old save has been touched.
        if (auto failure = writeFilesAtomically(
                {{fileOf(saveRoot, slot, kSaveData, true), old.contents[kDataAt]},
                 {fileOf(saveRoot, slot, kInfo, true), old.contents[kInfoAt]}},
                markOf(saveRoot, slot, true)))
            return refused(*failure);
    }
    // Comes only after the backup is complete. The files go in the order of pairOf, savedata.444
    // first, as the reader and the completion of an interrupted save use that order too.
    if (auto failure = writeFilesAtomically({{fileOf(saveRoot, slot, kSaveData, false), newData},
                                             {fileOf(saveRoot, slot, kInfo, false), newInfo}},
                                            markOf(saveRoot, slot, false)))
        return refused(*failure);
    return std::nullopt;
}

Outcome saveGame(const World& world, const fs::path& saveRoot, SlotClaim* keep) {
    return writePreparedSave(prepareSave(world), saveRoot, keep);
}

namespace {

std::string cannotLoad(bool fromBackup) {
    // Here %1 is the slot and %2 the reason; both are filled in by the callers.
    return fromBackup ? translate("Saves", "Tallennuspaikan %1 varmuuskopiota ei voitu ladata. %2")
                      : translate("Saves", "Tallennuspaikan %1 tallennusta ei voitu ladata. %2");
}

}  // namespace

Outcome claimSlotForLoad(const fs::path& saveRoot, int slot, bool fromBackup, SlotClaim& claim) {
    if (auto held = claimSlot(saveRoot, slot, claim, false))
        return refuse(translate("Saves", "Lataa peli"),
                      withArgs(cannotLoad(fromBackup), {std::to_string(slot), *held}));
    return std::nullopt;
}

Outcome loadGame(const fs::path& saveRoot, int slot, bool fromBackup, const World& base, World& out,
                 std::string* notice, SlotClaim* keep) {
    // Cleared first, so that no notice from an earlier load remains when this one fails or has
    // nothing to tell.
    if (notice) notice->clear();
    const std::string cannot = cannotLoad(fromBackup);
    // Nothing is read while another program holds the slot: it may be writing it.
    SlotClaim claim;
    if (Outcome held = claimSlotForLoad(saveRoot, slot, fromBackup, claim)) return held;
    // Everything goes into this world first; `out` is assigned only at the end, so a refused load
    // leaves the caller's game as it was.
    World loaded;
    std::string error;
    FileSet set;
    if (!readPair(saveRoot, slot, fromBackup, base, loaded, error, &set))
        return refuse(translate("Saves", "Lataa peli"),
                      withArgs(cannot, {std::to_string(slot), error}));
    // The pair was readable although its writing had been interrupted. The game is already in
    // memory, so the files are put in order now, and a failure to do so changes only the notice,
    // not the result.
    if (set.state == FileSetState::Unfinished) {
        const auto unfinished = finishFileSet(set, pairOf(saveRoot, slot, fromBackup),
                                              markOf(saveRoot, slot, fromBackup));
        std::string text = withArgs(
            fromBackup ? translate("Saves",
                                   "Tallennuspaikan %1 varmuuskopion kirjoittaminen oli "
                                   "keskeytynyt, mutta sen tiedostot olivat valmiina, "
                                   "joten peli ladattiin sellaisena kuin se tallennettiin.")
                       : translate("Saves",
                                   "Tallennuspaikan %1 tallennuksen kirjoittaminen oli "
                                   "keskeytynyt, mutta sen tiedostot olivat valmiina, "
                                   "joten peli ladattiin sellaisena kuin se tallennettiin."),
            {std::to_string(slot)});
        text += " " + (unfinished ? withArgs(translate("Saves",
                                                       "Tallennusta ei kuitenkaan voitu "
                                                       "viimeistellä levylle: %1"),
                                             {*unfinished})
                                  : translate("Saves", "Tallennus on nyt viimeistelty."));
        if (notice) *notice = text;
    }
    // The game takes the number of the slot it came from, also when read from the backup, so its
    // next save replaces the damaged pair there, as backupQuestion promises.
    loaded.session.saveSlot = slot;
    // Applied to the loaded world before it is handed over, so the caller never gets one without
    // its settings in force.
    applySettings(loaded);
    out = std::move(loaded);
    // Unlike in saving, the claim is passed on only after success; on a refusal it stays with the
    // local variable and ends with this call.
    if (keep) *keep = std::move(claim);
    return std::nullopt;
}

}  // namespace kisapomo
