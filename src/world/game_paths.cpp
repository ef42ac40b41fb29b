/*
 * Works out where the game reads its data and keeps its saves and worlds from the program's folder
 * and the environment. forProgram picks the data folder first and then a save root, and the worlds
 * folder is derived from that root. Nothing is created here: the folders are only looked at, so a
 * returned path may not exist yet.
 */
#include "world/game_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "world/files.h"

namespace kisapomo {

GamePaths GamePaths::besideProgram() {
    return forProgram(programDirectory());
}

GamePaths GamePaths::forProgram(const std::filesystem::path& programDir) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder count as "no" instead of
    // throwing.
    if (!std::filesystem::is_directory(programDir / "data", error)) {
        // The ".." is removed by text alone, without following links: /usr/bin gives
        // /usr/share/kisapomo.
        const std::filesystem::path installed =
            (programDir / ".." / "share" / "kisapomo").lexically_normal();
        if (std::filesystem::is_directory(installed / "data", error)) {
            const std::filesystem::path saves = playerSaveRoot();
            const std::filesystem::path root = saves.empty() ? programDir / "save" : saves;
            return {installed, installed / "data", root, worldsRootBeside(root)};
        }
    }
    // Also reached when neither place has data/; the program's own folder is then the answer.
    const std::filesystem::path root = saveRootFor(programDir);
    return {programDir, programDir / "data", root, worldsRootBeside(root)};
}

std::filesystem::path GamePaths::worldsRootBeside(const std::filesystem::path& saveRoot) {
    // /x/save gives /x/worlds. The path must not end in a slash, since the parent of /x/save/ is
    // /x/save.
    return saveRoot.parent_path() / "worlds";
}

std::filesystem::path GamePaths::saveRootFor(const std::filesystem::path& programDir) {
    const std::filesystem::path beside = programDir / "save";
    std::error_code error;
    // The folder beside the program when it can be written there (or created).
    if (std::filesystem::is_directory(beside, error)) {
        // An existing save/ decides by its own permission; the program's folder is not asked then.
        if (::access(beside.c_str(), W_OK) == 0) return beside;
    } else if (::access(programDir.c_str(), W_OK) == 0) {
        return beside;
    }
    const std::filesystem::path player = playerSaveRoot();
    return player.empty() ? beside : player;
}

std::filesystem::path GamePaths::playerSaveRoot() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would make the saves depend on the working directory.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "kisapomo" / "save";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "kisapomo" / "save";
    // Empty tells the callers to fall back to save/ beside the program.
    return {};
}

}  // namespace kisapomo
