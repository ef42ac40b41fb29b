/*
 * Lists the worlds that can be chosen, checks and reads them, and saves new ones, each in a folder
 * named by its year under one root. Saving writes into a dot-named folder beside the target, reads
 * it back from disk and only then puts it in the target's place, so a failed write or check leaves
 * an existing world as it was. Listing and saving share the rule for names, so a saved name can be
 * listed again. Problems come back as text or a FileError; an empty result means success.
 */
#include "world/own_worlds.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "world/files.h"
#include "world/names.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr const char* kNameFile = "nimi.444";

std::string num(int n) {
    return std::to_string(n);
}

std::string yearText(int year) {
    return num(year);
}

// The name of the world in `folder`, or nothing when its name file is not whole.
std::optional<std::string> readWorldName(const std::filesystem::path& folder) {
    // A file that cannot be opened leaves the reader in error, so the text read below fails and a
    // missing name file ends as nullopt too. finish() refuses a file with further items after the
    // name.
    ItemReader in = ItemReader::fromFile(folder / kNameFile, (folder / kNameFile).string());
    std::string name;
    if (!in.text(name, translate("Worlds", "maailman nimi")) || !in.finish()) return std::nullopt;
    if (!worldNameProblem(name).empty()) return std::nullopt;
    return name;
}

// File names and contents of one world folder: year 2032 gives data2032.444, rata2032.444,
// stat2032.444 and nimi.444. The name must already have passed worldNameProblem, as the writer's
// ok() is not asked here.
std::vector<std::pair<std::string, std::string>> folderFiles(const WorldFiles& files, int year,
                                                             const std::string& name) {
    const std::string y = yearText(year);
    ItemWriter nameFile;
    nameFile.text(name).endRecord();
    return {{"data" + y + ".444", files.data},
            {"rata" + y + ".444", files.tracks},
            {"stat" + y + ".444", files.stats},
            {kNameFile, nameFile.take()}};
}

std::string folderProblem(const std::filesystem::path& folder, const std::error_code& error) {
    return withArgs(translate("Worlds", "Kansiota %1 ei voitu kirjoittaa: %2."),
                    {inQuotes(folder.string()), fileErrorReason(error.value())});
}

}  // namespace

std::string WorldChoice::caption() const {
    if (shipped()) return yearText(year);
    return withArgs(translate("Worlds", "%1 – %2"), {yearText(year), name});
}

std::filesystem::path worldFolder(const std::filesystem::path& worldsRoot, int year) {
    return worldsRoot / yearText(year);
}

// Returns an empty string for a usable name, otherwise a phrase without a full stop, which
// saveOwnWorld sets into its own sentence. The empty name must be refused first, because front()
// and back() below need at least one character.
std::string worldNameProblem(const std::string& name) {
    if (name.empty()) return translate("Worlds", "maailman nimi puuttuu");
    if (std::string problem = textProblem(name); !problem.empty()) return problem;
    // Counted in characters, not bytes, so "ä" takes one place of the limit although it is two
    // bytes long.
    if (characterCount(name) > kWorldNameLength)
        return withArgs(translate("Worlds", "maailman nimessä saa olla enintään %1 merkkiä"),
                        {num(static_cast<int>(kWorldNameLength))});
    if (name.front() == ' ' || name.back() == ' ')
        return translate("Worlds", "maailman nimi ei saa alkaa eikä päättyä välilyöntiin");
    return {};
}

std::vector<WorldChoice> worldChoices(const std::filesystem::path& worldsRoot) {
    // These two years stand first in the list, with no name and no folder, and are returned even
    // when the root is empty or is not a directory.
    std::vector<WorldChoice> choices{{2001, {}, {}}, {2002, {}, {}}};
    std::error_code error;
    if (worldsRoot.empty() || !std::filesystem::is_directory(worldsRoot, error)) return choices;
    std::vector<WorldChoice> own;
    for (const auto& entry : std::filesystem::directory_iterator(worldsRoot, error)) {
        const std::string folder = entry.path().filename().string();
        int year = 0;
        // The whole name must be digits: "2032b" stops at the b, so end falls short. A leading
        // zero is refused so that each year has one folder name, the one worldFolder builds. An
        // empty name already fails in from_chars, before folder[0] is looked at.
        const auto [end, fault] =
            std::from_chars(folder.data(), folder.data() + folder.size(), year);
        // Only folders named by a year alone: a half-written one (".uusi-2032") is left out.
        if (fault != std::errc() || end != folder.data() + folder.size() || folder[0] == '0' ||
            year < kFirstWorldYear || year > kLastWorldYear || !entry.is_directory(error))
            continue;
        // A folder whose name file is missing or breaks the name rules is left out silently.
        if (auto name = readWorldName(entry.path())) own.push_back({year, *name, entry.path()});
    }
    std::sort(own.begin(), own.end(),
              [](const WorldChoice& a, const WorldChoice& b) { return a.year < b.year; });
    choices.insert(choices.end(), own.begin(), own.end());
    return choices;
}

std::optional<FileError> readChosenWorld(World& world, const std::filesystem::path& dataDir,
                                         const WorldChoice& choice, Random& rng) {
    return readWorld(world, dataDir, choice.folder, rng);
}

std::optional<FileError> checkWorldFiles(const WorldFiles& files, int year,
                                         const std::filesystem::path& dataDir) {
    // Reads into a scratch World that is thrown away, so just the error, if there is one, leaves
    // the function.
    World check;
    resetWorld(check);
    check.session.year = year;
    Random rng(1, [] { return 0.0; });
    return readWorldFiles(check, files, dataDir, rng);
}

std::optional<std::string> saveOwnWorld(const std::filesystem::path& worldsRoot, int year,
                                        const std::string& name, const WorldFiles& files,
                                        const std::filesystem::path& dataDir, bool replace) {
    // All refusals, from here to the check for an existing folder, come before anything is written
    // to disk.
    if (year < kFirstWorldYear || year > kLastWorldYear)
        return withArgs(translate("Worlds", "Maailman vuosi on %1–%2; annettiin %3."),
                        {num(kFirstWorldYear), num(kLastWorldYear), num(year)});
    if (std::string problem = worldNameProblem(name); !problem.empty())
        return withArgs(translate("Worlds", "Maailman nimi ei kelpaa: %1."), {problem});
    if (auto error = checkWorldFiles(files, year, dataDir)) return error->message();

    const std::filesystem::path target = worldFolder(worldsRoot, year);
    std::error_code error;
    if (std::filesystem::exists(target, error) && !replace)
        return withArgs(translate("Worlds",
                                  "Vuoden %1 maailma on jo kansiossa %2; sitä ei "
                                  "korvattu."),
                        {yearText(year), inQuotes(target.string())});
    std::filesystem::create_directories(worldsRoot, error);
    if (error) return folderProblem(worldsRoot, error);

    // The new world is written whole into a folder of its own, then takes the old one's place.
    const std::string tag = yearText(year) + "-" + num(static_cast<int>(::getpid()));
    // Both working folders lie under the same root as the target, so they can be renamed into
    // place rather than copied. The process id keeps two running games from sharing one, e.g.
    // ".uusi-2032-4711".
    const std::filesystem::path fresh = worldsRoot / (".uusi-" + tag);
    const std::filesystem::path old = worldsRoot / (".vanha-" + tag);
    // Clears what an earlier run with the same process id may have left; otherwise its files would
    // be carried into the new world.
    std::filesystem::remove_all(fresh, error);
    std::filesystem::create_directory(fresh, error);
    if (error) return folderProblem(fresh, error);
    const auto cleanUp = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(fresh, ignored);
    };
    for (const auto& [file, content] : folderFiles(files, year, name)) {
        if (auto failure = writeFileAtomically(fresh / file, content)) {
            cleanUp();
            return failure;
        }
    }
    // What is on the disk is what the game will read.
    {
        World check;
        resetWorld(check);
        check.session.year = year;
        Random rng(1, [] { return 0.0; });
        if (auto bad = readWorld(check, dataDir, fresh, rng)) {
            cleanUp();
            return bad->message();
        }
    }
    const bool hadOld = std::filesystem::exists(target, error);
    // The new world and the old one change places in one step where the system can.
    if (hadOld &&
        ::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        cleanUp();  // the old world, now in the new one's folder
        return std::nullopt;
    }
    // Reached when the exchange did not succeed: the old world is moved aside first, and if that
    // fails the target is still in place.
    if (hadOld) {
        std::filesystem::remove_all(old, error);
        std::filesystem::rename(target, old, error);
        if (error) {
            cleanUp();
            return folderProblem(target, error);
        }
    }
    std::filesystem::rename(fresh, target, error);
    if (error) {
        // A separate code for the move back, so that the message below still gives the reason the
        // first rename failed.
        std::error_code ignored;
        if (hadOld) std::filesystem::rename(old, target, ignored);
        cleanUp();
        return folderProblem(target, error);
    }
    // The old world is deleted only once the new one stands in its place; until then it is what
    // the step above would put back.
    if (hadOld) std::filesystem::remove_all(old, error);
    return std::nullopt;
}

}  // namespace kisapomo
