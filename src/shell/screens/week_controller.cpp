#include "shell/screens/week_controller.h"

#include "economy/screens/accounts_page.h"
#include "shell/headquarters.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"

namespace kisapomo {

namespace {

struct StepPage {
    WeekStep step;
    const char* page;
};

// Every step of the week and the page that shows it. A later step's page joins here.
constexpr StepPage kStepPages[] = {
    {WeekStep::Headquarters, HeadquartersPage::kName},
    {WeekStep::RaceWeekend, "raceWeekend"},
    {WeekStep::PoolResults, "poolResults"},
    {WeekStep::TestWeek, "testWeek"},
    {WeekStep::Accounts, AccountsPage::kName},
    {WeekStep::News, "news"},
    {WeekStep::Calendar, "calendar"},
    {WeekStep::FinalStandings, "finalStandings"},
    {WeekStep::NewYear, "newYear"},
    {WeekStep::Preview, "preview"},
    {WeekStep::Evening, "evening"},
};

// More steps than any week has in a row without a page of its own: a safety stop, so that a
// chain that never reaches a page cannot hang the window.
constexpr int kMaxSilentSteps = 64;

}  // namespace

QString WeekController::pageOf(WeekStep step) {
    for (const StepPage& entry : kStepPages)
        if (entry.step == step) return QString::fromUtf8(entry.page);
    return {};
}

void WeekController::refreshCommands() {
    Game& game = window_.game();
    const bool running = game.world.gameRunning();
    window_.setSaveEnabled(running && game.flow.saveAllowed(game.world));
    window_.setStatisticsEnabled(running && game.flow.statisticsAllowed());
}

void WeekController::showCurrentStep() {
    Game& game = window_.game();
    for (int silent = 0; silent < kMaxSilentSteps; ++silent) {
        refreshCommands();
        const QString page = pageOf(game.flow.step());
        if (!page.isEmpty() && window_.page(page)) {
            window_.showPage(page);
            return;
        }
        game.flow.close(game.world, game.rng);
    }
    window_.hidePages();
}

bool WeekController::showsCurrentStep(const QString& page) const {
    const Game& game = window_.game();
    return game.world.gameRunning() && !page.isEmpty() && pageOf(game.flow.step()) == page;
}

void WeekController::closeStep(const QString& closing) {
    if (showsCurrentStep(closing)) return closeStep(window_.game().flow.step());
    showCurrentStep();
    tellNotices();
}

void WeekController::closeStep(WeekStep closing) {
    Game& game = window_.game();
    const World& w = game.world;
    const int before = w.session.currentManager;
    if (w.gameRunning() && game.flow.step() == closing) game.flow.close(game.world, game.rng);
    // In the hot seat the players are told whose turn it is before his screen shows: the
    // screen of the manager who leaves goes first, so that the notice stands alone between
    // the two managers' screens.
    if (w.gameRunning() && w.session.managerCount == 2 && w.session.currentManager != before) {
        window_.hidePages();
        const Refusal notice = handOverNotice(w);
        window_.prompt().inform(toQt(notice.title), toQt(notice.text));
    }
    showCurrentStep();
    tellNotices();
}

void WeekController::tellNotices() {
    for (const Refusal& notice : window_.game().flow.takeNotices())
        window_.prompt().inform(toQt(notice.title), toQt(notice.text));
}

}  // namespace kisapomo
