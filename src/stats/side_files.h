#pragma once

// Where a game's side files go: the small files of our own (the career, the season week by week)
// that lie beside its save in the slot folder and that the saved game's own files never hold.

#include <filesystem>
#include <optional>

#include "world/world.h"

namespace kisapomo {

// The game runs and is bound to one of the slots (saved or loaded there), so that the side
// files in its slot folder are its own to read.
bool boundToSlot(const World& world, const std::filesystem::path& saveRoot);

// The folder the running game's side files go to: its slot's folder, or slot 9's for a game not
// saved yet (where its archives and autosave go too). Nothing without a save folder or a game.
std::optional<std::filesystem::path> sideFileFolder(const World& world,
                                                    const std::filesystem::path& saveRoot);

}  // namespace kisapomo
