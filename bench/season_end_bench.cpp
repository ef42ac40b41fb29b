// The season's end in the window, offscreen: how long manager 1's "Seuraava viikko" of week 52
// (the week that archives the season) and the new year's last "OK" (the yearly autosave) keep
// the window busy. The saves go into a real folder on the disk (build/test/bench-saves), so the
// flushes count as they do for a player. Run by hand: build/test/kisapomo_season_end_bench
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "season/new_game.h"
#include "shell/game.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "world/files.h"
#include "world/screens/prompt.h"

namespace {

using namespace kisapomo;

// Notices are counted, never shown: a message box would stop the run.
class QuietPrompt : public Prompt {
  public:
    bool confirm(const QString&, const QString&) override { return false; }
    bool confirmDestructive(const QString&, const QString&) override { return false; }
    void inform(const QString&, const QString&) override { ++notices; }
    int notices = 0;
};

// A disk whose every flush takes 10 ms, as a busy or slow disk's does: the system's own calls,
// each fsync followed by a pause.
class SlowFlushes : public FileCalls {
  public:
    int fsync(int fd) override {
        const int result = FileCalls::fsync(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return result;
    }
};

// Beside the program, on the disk the build is on; removed again at the end.
std::filesystem::path saveRoot() {
    return programDirectory() / "bench-saves";
}

// A one-manager game of the real data at manager 1's headquarters of week 52 or at the new
// year's screen, played in the core.
struct Moment {
    World world;
    Random rng{7, [] { return 43200.0; }};
};

Moment playedUntil(WeekStep step, int week) {
    Game game;
    game.paths.dataDir = KISAPOMO_DATA_DIR;
    game.paths.saveRoot = saveRoot();
    game.rng = Random(7, [] { return 43200.0; });
    game.startUp();
    NewGameSetup setup(game.world, game.poolError);
    setup.confirmBasics(1, 1, 2002, game.paths.dataDir, game.rng);
    setup.confirmManager(0, "Eka", game.rng);
    game.begin(setup.start());
    // Into the second season, so that the archive and the autosave have an earlier one to
    // replace.
    const int first = game.world.session.year;
    while (game.world.session.year == first)
        game.flow.close(game.world, game.rng);
    while (!(game.flow.step() == step && game.world.session.week == week &&
             game.world.session.currentManager == 1))
        game.flow.close(game.world, game.rng);
    return {game.world, game.rng};
}

class Window {
  public:
    Window() {
        game_.paths.dataDir = KISAPOMO_DATA_DIR;
        game_.paths.saveRoot = saveRoot();
        window_.setPrompt(&prompt_);
        window_.startUp();
        window_.show();
    }
    Game& game() { return game_; }
    MainWindow& window() { return window_; }
    int notices() const { return prompt_.notices; }

    // Puts the moment in place and shows its page.
    void begin(const Moment& m) {
        window_.startGame(m.world);
        game_.rng = m.rng;
        window_.setGameCommandsEnabled(true);
        window_.hidePages();
        window_.showCurrentStep();
    }

  private:
    Game game_;
    QuietPrompt prompt_;
    MainWindow window_{game_};
};

// The one window of the run; it goes before the application does.
std::unique_ptr<Window>& theWindow() {
    static std::unique_ptr<Window> w;
    return w;
}

Window& window() {
    if (!theWindow()) theWindow() = std::make_unique<Window>();
    return *theWindow();
}

// state.range(0): 1 for the slow disk.
void measure(benchmark::State& state, WeekStep step) {
    std::filesystem::create_directories(saveRoot());
    const Moment moment = playedUntil(WeekStep::Headquarters, 52);
    Window& w = window();
    SlowFlushes slow;
    std::optional<UseFileCalls> slowDisk;
    if (state.range(0) == 1) slowDisk.emplace(slow);
    double slowest = 0;
    for (auto _ : state) {
        w.begin(moment);
        // A window's game begins at the headquarters: the core plays on to the step measured.
        Game& g = w.game();
        while (g.flow.step() != step)
            g.flow.close(g.world, g.rng);
        const auto start = std::chrono::steady_clock::now();
        if (step == WeekStep::Headquarters)
            w.window().pageAs<HeadquartersPage>(HeadquartersPage::kName)->nextWeekButton()->click();
        else
            w.window().week().closeStep(step);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        g.flow.finishWrites();  // the next click starts with the disk idle
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["notices"] = w.notices();
}

void week52NextWeek(benchmark::State& state) {
    measure(state, WeekStep::Headquarters);
}
BENCHMARK(week52NextWeek)
    ->ArgName("slowdisk")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void newYearOk(benchmark::State& state) {
    measure(state, WeekStep::NewYear);
}
BENCHMARK(newYearOk)
    ->ArgName("slowdisk")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow().reset();
    std::error_code ignored;
    std::filesystem::remove_all(saveRoot(), ignored);
    return 0;
}
