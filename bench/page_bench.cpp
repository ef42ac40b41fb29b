// Page changes in the real window, offscreen: from a button's click to the next page painted,
// over a season and a bit of play. Prints the median and the 95th percentile of each kind of
// change, and of every change together; then the first opening of every page and dialog on
// its own, since a page is built the first time it is shown. The pages a player opens from the
// headquarters and the menus are first opened at week 46, with most of a season's history for
// the statistics and the charts.
//
//   build/test/kisapomo_page_bench [weeks]     (160 weeks unless told)
//   build/test/kisapomo_page_bench repeat N     (the headquarters and back, N times)
//   build/test/kisapomo_page_bench memory K     (K seasons played through the window; the
//                                                resident size after the first week and at
//                                                the end)
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/manager_policy.h"
#include "season/new_game.h"
#include "shell/game.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "world/screens/page.h"
#include "world/screens/prompt.h"

namespace {

using namespace kisapomo;

// Answers every question as a player pressing on would, without any box.
class PressingOn : public Prompt {
  public:
    bool confirm(const QString&, const QString&) override { return true; }
    bool confirmDestructive(const QString&, const QString&) override { return false; }
    void inform(const QString&, const QString&) override {}
};

QPushButton* shownButton(QWidget* page, const char* name) {
    auto* button = page ? page->findChild<QPushButton*>(name) : nullptr;
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Notes the first paint of the widget it watches.
class PaintSeen : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

class Bench {
  public:
    explicit Bench(MainWindow& window) : window_(window) {}

    // Clicks `button` and times it until the page then on view has been painted, as the
    // event loop paints it: the click's own work, then the layout, then the paint the window
    // asks for. The change is known by the names of both pages. `seasonEnd`: the change is
    // one of the weeks in which the season is archived.
    void time(QAbstractButton* button, bool seasonEnd = false) {
        time([button] { button->click(); }, seasonEnd);
    }
    void time(const std::function<void()>& act, bool seasonEnd = false) {
        const std::string before = from();
        QElapsedTimer clock;
        clock.start();
        act();
        const qint64 clicked = clock.nsecsElapsed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const qint64 laidOut = clock.nsecsElapsed();
        PaintSeen seen;
        QWidget* shown = window_.currentPage();
        if (shown) shown->installEventFilter(&seen);
        for (int i = 0; i < 50 && shown && !seen.painted; ++i)
            QCoreApplication::processEvents();
        if (shown) shown->removeEventFilter(&seen);
        if (!seen.painted) window_.repaint();  // nothing asked for a paint: paint it now
        const qint64 painted = clock.nsecsElapsed();
        const double ms = static_cast<double>(painted) / 1e6;
        if (!measuring || firstOpen(from(), ms)) return;
        Sample& sample = samples_[before + " -> " + from()];
        sample.total.push_back(ms);
        sample.click.push_back(static_cast<double>(clicked) / 1e6);
        sample.layout.push_back(static_cast<double>(laidOut - clicked) / 1e6);
        sample.paint.push_back(static_cast<double>(painted - laidOut) / 1e6);
        all_.push_back(ms);
        if (seasonEnd) seasonEnd_ = std::max(seasonEnd_, ms);
    }

    std::string from() const { return window_.currentPageName().toStdString(); }

    // Off, the changes are made as before but nothing is kept of them.
    bool measuring = true;

    // The registered pages no change of this run opened.
    void printNotOpened() const {
        for (const QString& name : window_.pageNames())
            if (!opened_.count(name.toStdString()))
                std::printf("NOT_OPENED %s\n", name.toStdString().c_str());
    }

    // Opens the dialog `name` and times it until the dialog has been painted, then closes it.
    // Only a dialog's first opening is kept.
    void timeDialog(const QString& name) {
        QElapsedTimer clock;
        clock.start();
        if (!window_.openDialog(name)) return;
        QWidget* shown = window_.dialog(name);
        PaintSeen seen;
        shown->installEventFilter(&seen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (int i = 0; i < 50 && !seen.painted; ++i)
            QCoreApplication::processEvents();
        shown->removeEventFilter(&seen);
        if (!seen.painted) shown->repaint();
        firstOpen("dialog " + name.toStdString(), static_cast<double>(clock.nsecsElapsed()) / 1e6);
        shown->close();
        QCoreApplication::processEvents();
    }

    // A change to a page not shown before counts as that page's first opening, apart from the
    // later changes. True when it was one.
    bool firstOpen(const std::string& page, double ms) {
        if (!opened_.insert(page).second) return false;
        firstOpens_.emplace_back(page, ms);
        return true;
    }

    void print() const {
        // The median of each phase tells where a slow change spends its time: the click's own
        // work (the week played, the page filled), the layout, the paint.
        std::printf("%-36s %6s %7s %7s %7s | %7s %7s %7s\n", "change", "times", "p50 ms", "p95 ms",
                    "max ms", "click", "layout", "paint");
        for (const auto& [kind, s] : samples_)
            std::printf("%-36s %6zu %7.2f %7.2f %7.2f | %7.2f %7.2f %7.2f\n", kind.c_str(),
                        s.total.size(), percentile(s.total, 0.5), percentile(s.total, 0.95),
                        *std::max_element(s.total.begin(), s.total.end()), percentile(s.click, 0.5),
                        percentile(s.layout, 0.5), percentile(s.paint, 0.5));
        std::printf("%-36s %6zu %7.2f %7.2f %7.2f\n", "all", all_.size(), percentile(all_, 0.5),
                    percentile(all_, 0.95), *std::max_element(all_.begin(), all_.end()));
        std::printf("PAGES_P95_MS %.2f\n", percentile(all_, 0.95));
        // The kind of change with the highest 95th percentile, among those seen often enough
        // for one.
        double worst = 0;
        std::string worstKind = "-";
        for (const auto& [kind, s] : samples_)
            if (s.total.size() >= 10 && percentile(s.total, 0.95) > worst) {
                worst = percentile(s.total, 0.95);
                worstKind = kind;
            }
        std::printf("WORST_KIND_P95_MS %.2f %s\n", worst, worstKind.c_str());
        std::printf("SEASON_END_MS %.2f\n", seasonEnd_);
        // The first opening of each page and dialog, slowest first.
        std::vector<std::pair<std::string, double>> firsts = firstOpens_;
        std::sort(firsts.begin(), firsts.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        std::printf("first opening                        ms\n");
        for (const auto& [page, ms] : firsts)
            std::printf("%-36s %7.2f\n", page.c_str(), ms);
        if (!firsts.empty())
            std::printf("FIRST_OPEN_MAX_MS %.2f %s\n", firsts.front().second,
                        firsts.front().first.c_str());
        std::printf("FIRST_OPENS %zu\n", firsts.size());
    }

  private:
    struct Sample {
        std::vector<double> total, click, layout, paint;
    };
    MainWindow& window_;
    std::map<std::string, Sample> samples_;
    std::vector<double> all_;
    double seasonEnd_ = 0;
    std::set<std::string> opened_;
    std::vector<std::pair<std::string, double>> firstOpens_;
};

// From the headquarters, every page its buttons and the menu open, and back, then every
// dialog; as a player looks around late in a season.
void lookAround(MainWindow& window, Bench& bench) {
    for (const char* name :
         {"otherTeamsButton", "organisationButton", "driversButton", "enginesButton", "tyresButton",
          "oilsButton", "sponsorsButton", "engineersButton", "factoryButton", "developmentButton",
          "bankButton", "poolButton"}) {
        QPushButton* button = shownButton(window.currentPage(), name);
        if (!button) continue;
        bench.time(button);
        // The market opens from the drivers' page, for the seat on view there.
        if (std::string(name) == "driversButton") {
            bench.time([&window] { window.showPage("driverMarket"); });
            bench.time([&window] { window.showCurrentStep(); });
            continue;
        }
        if (auto* back = shownButton(window.currentPage(), "backButton")) bench.time(back);
        QCoreApplication::processEvents();
    }
    if (auto* statistics = window.findChild<QAction*>("mnuStatics")) {
        bench.time([statistics] { statistics->trigger(); });
        if (auto* back = shownButton(window.currentPage(), "backButton")) bench.time(back);
        if (bench.from() != HeadquartersPage::kName) window.showCurrentStep();
        QCoreApplication::processEvents();
    }
    for (const QString& dialog : window.dialogNames())
        bench.timeDialog(dialog);
}

// The program's resident size in KiB.
long residentKib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Three seasons and a bit: three season ends and new years.
    const bool memory = argc > 2 && std::string(argv[1]) == "memory";
    const int weeks = memory      ? 52 * std::max(1, std::atoi(argv[2]))
                      : argc == 2 ? std::atoi(argv[1])
                                  : 160;
    long firstWeekKib = 0;

    const auto saves = std::filesystem::temp_directory_path() / "kisapomo-page-bench";
    std::filesystem::remove_all(saves);
    Game game;
    game.paths.dataDir = KISAPOMO_DATA_DIR;
    game.paths.saveRoot = saves;
    game.rng = Random(7, [] { return 43200.0; });
    MainWindow window(game);
    PressingOn prompt;
    window.setPrompt(&prompt);
    window.show();
    window.startUp();
    // The intro on view a moment, as a player reads it: what the window does once its first
    // page is painted (the chart module loaded) is done before the game starts.
    {
        QEventLoop reading;
        QTimer::singleShot(50, &reading, &QEventLoop::quit);
        reading.exec();
    }

    NewGameSetup setup(game.world, game.poolError);
    setup.confirmBasics(1, 1, 2001, game.paths.dataDir, game.rng);
    setup.confirmManager(2, "Mittaaja", game.rng);
    window.startGame(setup.start());
    Bench bench(window);
    bench.time([&window] { window.showCurrentStep(); });

    // "repeat N": only the headquarters and the organisation page, back and forth, N times;
    // a clean run for a profiler.
    if (argc > 2 && std::string(argv[1]) == "repeat") {
        for (int i = 0; i < std::atoi(argv[2]); ++i) {
            bench.time(shownButton(window.currentPage(), "organisationButton"));
            bench.time(shownButton(window.currentPage(), "backButton"));
        }
        bench.print();
        return 0;
    }
    int played = 0;
    int stuck = 0;
    bool lookedAround = false;
    bool poolSeen = false;
    while (played < weeks) {
        const std::string page = bench.from();
        QWidget* onView = window.currentPage();
        if (memory && page == HeadquartersPage::kName && played == 1 && !firstWeekKib) {
            // Back at the headquarters after the first week. From here on nothing is timed:
            // only the resident size matters.
            firstWeekKib = residentKib();
            bench.measuring = false;
        }
        // The memory run looks around in the first week, so that every page is built before
        // its first figure; a timed run late in the season, with its history.
        if (page == HeadquartersPage::kName && game.world.session.week == (memory ? 1 : 46) &&
            game.world.session.currentManager == 1 && !lookedAround) {
            lookedAround = true;
            lookAround(window, bench);
            onView = window.currentPage();
        }
        // The pool's coupon is there only in a race week: the first one after the look around.
        if (page == HeadquartersPage::kName && lookedAround && !poolSeen) {
            if (QPushButton* pool = shownButton(onView, "poolButton")) {
                poolSeen = true;
                bench.time(pool);
                if (auto* back = shownButton(window.currentPage(), "backButton")) bench.time(back);
                onView = window.currentPage();
            }
        }
        if (memory && page == HeadquartersPage::kName) {
            // A player's pause at the headquarters: the event loop runs, and what it finishes
            // (the window's layout animations among them) is freed.
            QEventLoop pause;
            QTimer::singleShot(20, &pause, &QEventLoop::quit);
            pause.exec();
        }
        if (page == HeadquartersPage::kName) {
            manageTeam(game.world, game.rng);
            // A management page and back, as a player looks around.
            bench.time(shownButton(onView, "organisationButton"));
            if (auto* back = shownButton(window.currentPage(), "backButton")) back->click();
            QCoreApplication::processEvents();
            onView = window.currentPage();
        }
        if (auto* no = shownButton(onView, "noButton")) no->click();
        QPushButton* next = nullptr;
        for (const char* name : {"endTestsButton", "okButton", "nextWeekButton"})
            if ((next = shownButton(onView, name))) break;
        if (!next) {
            std::fprintf(stderr, "Sivulla %s ei ole jatkopainiketta.\n", page.c_str());
            return 1;
        }
        bench.time(next, game.world.session.week >= 52);
        if (bench.from() != page) {
            stuck = 0;
        } else if (++stuck > 20) {
            std::fprintf(stderr, "Viikko ei etene sivulta %s.\n", page.c_str());
            return 1;
        }
        if (page == HeadquartersPage::kName) ++played;
    }
    if (memory) {
        const long endKib = residentKib();
        std::printf("RSS_FIRST_WEEK_KIB %ld\nRSS_END_KIB %ld\nRSS_RATIO %.2f\n", firstWeekKib,
                    endKib, static_cast<double>(endKib) / static_cast<double>(firstWeekKib));
        std::filesystem::remove_all(saves);
        return 0;
    }
    // Last, the new game's page, as "Uusi peli" shows it over a running game.
    bench.time([&window] { window.showPage("newGame"); });
    bench.print();
    bench.printNotOpened();
    std::filesystem::remove_all(saves);
    return 0;
}
