// Starts a new game of 2001 from arbitrary bytes as data2001.444 (the other data files are the
// game's own) and plays a dozen weeks of it through the week's flow, the way the headless
// player does. A data file is either refused with a message or gives a game that plays on
// without a crash, undefined behaviour or a broken rule.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "season/new_game.h"
#include "shell/game.h"
#include "world/data_files.h"
#include "world/invariants.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWeeks = 12;

// A folder of its own holding every data file but data2001.444, removed when the run ends.
const fs::path& dataFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "kisapomo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        const fs::path dir(pattern);
        for (const auto& entry : fs::directory_iterator(KISAPOMO_DATA_DIR))
            if (entry.path().filename() != "data2001.444")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(dataFolder(), ignored);
        });
        return dir;
    }();
    return folder;
}

// The name pools, read once: the data file under test is not one of them.
const kisapomo::World& startWorld() {
    static const kisapomo::World world = [] {
        kisapomo::World w;
        if (kisapomo::readNamePools(w.namePools, dataFolder())) std::abort();
        return w;
    }();
    return world;
}

// A broken rule is a finding: the data file should have been refused.
void mustKeepRules(const kisapomo::World& world, const char* when) {
    if (auto broken = kisapomo::checkInvariants(world)) {
        std::fprintf(stderr, "Sääntö rikki %s: %s\n", when, broken->c_str());
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = dataFolder();
    {
        std::ofstream out(folder / "data2001.444", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    kisapomo::Game game;
    game.world = startWorld();
    game.rng = kisapomo::Random(7, [] { return 43200.0; });
    // Archives and autosaves have nowhere to go: a path below a plain file cannot be made.
    game.paths = {
        .gameFolder = {}, .dataDir = folder, .saveRoot = "/dev/null/kisapomo", .worldsRoot = {}};

    kisapomo::NewGameSetup setup(game.world, std::nullopt);
    if (auto refused = setup.confirmBasics(1, 1, 2001, folder, game.rng)) return 0;
    // The first team, or a team of one's own when the file has no room for it.
    if (setup.confirmManager(0, "Fuzz", game.rng)) return 0;
    if (setup.stage() == kisapomo::NewGameSetup::Stage::OwnTeam &&
        setup.confirmOwnTeam("Oma", game.rng))
        return 0;
    if (setup.stage() != kisapomo::NewGameSetup::Stage::Ready) __builtin_trap();
    game.begin(setup.start());
    mustKeepRules(game.world, "pelin alussa");

    for (int week = 1; week <= kWeeks; ++week) {
        do {
            game.flow.close(game.world, game.rng);
        } while (!(game.flow.step() == kisapomo::WeekStep::Headquarters &&
                   game.world.session.currentManager == 1));
        mustKeepRules(game.world, "viikon jälkeen");
    }
    return 0;
}
