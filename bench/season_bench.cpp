// Timings of the game's heavy steps, run by hand: build/test/kisapomo_bench
#include <benchmark/benchmark.h>

#include <sstream>

#include "autoplay/autoplay.h"
#include "played_game.h"
#include "race/simulation.h"
#include "saves/save_slots.h"
#include "saves/saved_game.h"
#include "season/new_game.h"
#include "shell/game.h"
#include "shell/headquarters.h"
#include "world/data_files.h"
#include "world/time_text.h"

namespace {

using namespace kisapomo;
using bench::playedGame;

void wholeHeadlessSeason(benchmark::State& state) {
    AutoplayOptions options;
    options.year = 2001;
    options.teams = {"3"};
    options.seed = 7;
    options.seasons = 1;
    options.dataDir = KISAPOMO_DATA_DIR;
    options.saveDir = std::filesystem::temp_directory_path() / "kisapomo-bench-saves";
    for (auto _ : state) {
        std::ostringstream out, err;
        if (runAutoplay(options, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(wholeHeadlessSeason)->Unit(benchmark::kMillisecond);

void oneRaceSession(benchmark::State& state) {
    Game game = playedGame(1);
    game.world.raceWork.lastTrack = 1;
    for (auto _ : state)
        simulateSession(game.world, game.rng, SessionKind::Race, 1);
}
BENCHMARK(oneRaceSession)->Unit(benchmark::kMicrosecond);

// The headquarters page's figures, built every week; the drivers' places in the table
// are the heavy part.
void headquartersFigures(benchmark::State& state) {
    const Game game = playedGame(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(headquartersView(game.world));
}
BENCHMARK(headquartersFigures)->Unit(benchmark::kMicrosecond);

// A reseed from the clock and the hundred or so draws that follow one in a week of play.
void reseedAndDraw(benchmark::State& state) {
    Random rng(7, [] { return 43200.0; });
    for (auto _ : state) {
        rng.reseedFromClock();
        for (int k = 0; k < 130; ++k)
            benchmark::DoNotOptimize(rng.rnd());
    }
}
BENCHMARK(reseedAndDraw)->Unit(benchmark::kMicrosecond);

// The four time texts of the results lists, over a spread of lap and race times.
void timeTexts(benchmark::State& state) {
    long long ms = 61234;
    for (auto _ : state) {
        ms = (ms * 7 + 13) % 7200000;
        benchmark::DoNotOptimize(lapTimeText(ms));
        benchmark::DoNotOptimize(lapGapText(ms));
        benchmark::DoNotOptimize(raceTimeText(ms));
        benchmark::DoNotOptimize(raceGapText(ms));
    }
}
BENCHMARK(timeTexts);

void saveFullWorld(benchmark::State& state) {
    const Game game = playedGame(20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeInfoFile(game.world));
        benchmark::DoNotOptimize(writeSaveDataFile(game.world));
    }
}
BENCHMARK(saveFullWorld)->Unit(benchmark::kMillisecond);

void loadFullWorld(benchmark::State& state) {
    const Game game = playedGame(20);
    const std::string info = writeInfoFile(game.world);
    const std::string data = writeSaveDataFile(game.world);
    for (auto _ : state) {
        World loaded;
        if (readSavedGame(info, "info.444", data, "savedata.444", game.world, loaded))
            state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(loaded.session.week);
    }
}
BENCHMARK(loadFullWorld)->Unit(benchmark::kMillisecond);

// Writing both files in memory and reading them back, as every save does first.
void checkFullWorldSavable(benchmark::State& state) {
    const Game game = playedGame(20);
    for (auto _ : state) {
        SavedFiles written;
        if (checkSavable(game.world, &written)) state.SkipWithError("the world is not savable");
        benchmark::DoNotOptimize(written.saveData.size());
    }
}
BENCHMARK(checkFullWorldSavable)->Unit(benchmark::kMillisecond);

// A whole save into a slot that already holds one, so the old pair becomes the backup. The
// CPU column is the game's own work; the wall time adds the disk's flushes.
void saveIntoUsedSlot(benchmark::State& state) {
    Game game = playedGame(20);
    const auto root = std::filesystem::temp_directory_path() / "kisapomo-bench-slot";
    std::filesystem::remove_all(root);
    game.world.session.saveSlot = 4;
    if (saveGame(game.world, root)) state.SkipWithError("the first save failed");
    for (auto _ : state) {
        if (saveGame(game.world, root)) state.SkipWithError("the save failed");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(saveIntoUsedSlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
