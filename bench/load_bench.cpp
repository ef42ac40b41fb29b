// The loading reference and the season's CPU work without the disk.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/autoplay.h"
#include "played_game.h"
#include "saves/saved_game.h"

namespace {

using namespace kisapomo;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Splits item-format bytes into items the way the reader does (quoted texts, bare items, a
// comma or a line end after each, spaces skipped) and counts them; nothing is converted or
// kept. The least any reader of the format has to do.
long countItems(std::string_view s) {
    long items = 0;
    std::size_t p = 0;
    if (s.substr(0, 3) == "\xEF\xBB\xBF") p = 3;
    while (true) {
        while (p < s.size() && (isSpace(s[p]) || isLineEnd(s[p])))
            ++p;
        if (p >= s.size()) return items;
        ++items;
        if (s[p] == ',') {
            ++p;
            continue;
        }
        if (s[p] == '"') {
            ++p;
            while (p < s.size() && s[p] != '"' && !isLineEnd(s[p]))
                ++p;
            if (p >= s.size() || s[p] != '"') return -items;
            ++p;
        } else {
            while (p < s.size() && s[p] != ',' && !isLineEnd(s[p]))
                ++p;
        }
        while (p < s.size() && isSpace(s[p]))
            ++p;
        if (p < s.size() && s[p] == ',')
            ++p;
        else if (p < s.size() && !isLineEnd(s[p]))
            return -items;
    }
}

// The same bytes as loadFullWorld reads.
void plainTokeniser(benchmark::State& state) {
    const Game game = bench::playedGame(20);
    const std::string info = writeInfoFile(game.world);
    const std::string data = writeSaveDataFile(game.world);
    for (auto _ : state) {
        long items = countItems(info);
        benchmark::DoNotOptimize(items);
        items = countItems(data);
        benchmark::DoNotOptimize(items);
        if (items <= 0) state.SkipWithError("the save did not split into items");
    }
}
BENCHMARK(plainTokeniser)->Unit(benchmark::kMillisecond);

// A tokeniser as one is usually written: the same split, handing out every item's text as a
// string of its own in a list (texts without their quotes). Nothing is converted.
std::size_t listItems(std::string_view s, std::vector<std::string>& items) {
    items.clear();
    std::size_t p = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (true) {
        while (p < s.size() && (isSpace(s[p]) || isLineEnd(s[p])))
            ++p;
        if (p >= s.size()) return items.size();
        std::size_t from = p, to = p;
        if (s[p] == '"') {
            from = ++p;
            while (p < s.size() && s[p] != '"' && !isLineEnd(s[p]))
                ++p;
            if (p >= s.size() || s[p] != '"') return 0;
            to = p++;
        } else {
            while (p < s.size() && s[p] != ',' && !isLineEnd(s[p]))
                ++p;
            to = p;
            while (to > from && isSpace(s[to - 1]))
                --to;
        }
        items.emplace_back(s.substr(from, to - from));
        while (p < s.size() && isSpace(s[p]))
            ++p;
        if (p < s.size() && s[p] == ',')
            ++p;
        else if (p < s.size() && !isLineEnd(s[p]))
            return 0;
    }
}

void tokenList(benchmark::State& state) {
    const Game game = bench::playedGame(20);
    const std::string info = writeInfoFile(game.world);
    const std::string data = writeSaveDataFile(game.world);
    std::vector<std::string> items;
    for (auto _ : state) {
        std::size_t count = listItems(info, items);
        benchmark::DoNotOptimize(items.data());
        count = listItems(data, items);
        benchmark::DoNotOptimize(items.data());
        if (count == 0) state.SkipWithError("the save did not split into items");
    }
}
BENCHMARK(tokenList)->Unit(benchmark::kMillisecond);

// One season of the headless player with no save folder: nothing is written, so the figure
// is the game's own work.
void headlessSeasonNoDisk(benchmark::State& state) {
    AutoplayOptions options;
    options.year = 2001;
    options.teams = {"3"};
    options.seed = 7;
    options.seasons = 1;
    options.dataDir = KISAPOMO_DATA_DIR;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (runAutoplay(options, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(headlessSeasonNoDisk)->Unit(benchmark::kMillisecond);

}  // namespace
