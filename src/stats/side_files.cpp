/*
 * Decides from the session's slot number whether a running game's side files may be read and which
 * folder they go to; a game in the unsaved slot gets a folder only.
 */
#include "stats/side_files.h"

#include "saves/save_slots.h"

namespace kisapomo {

namespace fs = std::filesystem;

bool boundToSlot(const World& w, const fs::path& saveRoot) {
    const int slot = w.session.saveSlot;
    return !saveRoot.empty() && w.gameRunning() && slot >= 1 && slot <= kScannedSlots;
}

std::optional<fs::path> sideFileFolder(const World& w, const fs::path& saveRoot) {
    if (!boundToSlot(w, saveRoot) &&
        (saveRoot.empty() || !w.gameRunning() || w.session.saveSlot != kUnsavedSlot))
        return std::nullopt;
    return slotFolder(saveRoot, w.session.saveSlot);
}

}  // namespace kisapomo
