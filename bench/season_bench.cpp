// Timings of the game's heavy steps, run by hand: build/test/bench/kisapomo_bench
#include <benchmark/benchmark.h>

#include <sstream>

#include "autoplay/autoplay.h"

namespace {

void wholeHeadlessSeason(benchmark::State& state) {
    kisapomo::AutoplayOptions options;
    options.year = 2001;
    options.teams = {"3"};
    options.seed = 7;
    options.seasons = 1;
    options.dataDir = KISAPOMO_DATA_DIR;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (kisapomo::runAutoplay(options, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(wholeHeadlessSeason)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
