/*
 * Registers the game's pages and dialogs with the window by name and hands the subsystems
 * functions through which their pages reach the running week. Most of what is passed on here runs
 * only after createScreens has returned. Those builders and handlers hold the window and the game
 * by reference, so both must outlive them.
 */
#include "shell/screens/screens.h"

#include "contracts/screens/contract_screens.h"
#include "economy/screens/economy_screens.h"
#include "news/screens/news_screens.h"
#include "pools/screens/pool_screens.h"
#include "race/screens/race_screens.h"
#include "saves/screens/save_dialogs.h"
#include "season/screens/new_game_page.h"
#include "season/screens/season_screens.h"
#include "shell/screens/about_dialog.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/settings_dialog.h"
#include "stats/screens/stats_screens.h"
#include "worldcsv/screens/world_editor_page.h"

namespace kisapomo {

void createScreens(MainWindow& window) {
    // Only the intro is built at start: each other page and dialog the first time it is
    // needed, so that the window shows at once.
    window.addPage(IntroPage::kName, new IntroPage(window));

    window.addPage(NewGamePage::kName, [&window]() -> Page* {
        auto* newGame = new NewGamePage(window);
        // A new game is given a slot before play begins.
        newGame->setStartedHandler([&window] { window.openDialog(SaveDialog::kName); });
        return newGame;
    });
    window.setNewGameHandler([&window] {
        // Asking for the page builds it on first use. The result is null when the name is unknown
        // or the page has another type.
        if (auto* newGame = window.pageAs<NewGamePage>(NewGamePage::kName))
            newGame->startFromMenu();
    });

    // The subsystems attach their pages to the headquarters' buttons.
    WeekFlow& weekFlow = window.game().flow;
    window.addPage(HeadquartersPage::kName, [&window, &weekFlow]() -> Page* {
        // Capturing the local reference weekFlow by reference reaches the game's own object, so
        // the builder still works after this function has returned.
        return new HeadquartersPage(
            window, [&weekFlow]() -> const SeasonHistory& { return weekFlow.history(); });
    });

    window.addDialog(SettingsDialog::kName,
                     [&window]() -> Dialog* { return new SettingsDialog(window); });
    window.addDialog(AboutDialog::kName,
                     [&window]() -> Dialog* { return new AboutDialog(window); });
    attachSaveCommands(window);

    // What each subsystem's pages read of the running week.
    Game& game = window.game();
    WeekFlow& flow = game.flow;
    // The functions are matched by position. The written return types matter: without them the
    // lambdas would return copies instead of references to the flow's own data. The third function
    // is an action, run with the world and random generator as they are at that moment.
    registerRaceScreens(window, {[&flow]() -> const RaceWeekend& { return flow.weekend(); },
                                 [&flow]() -> const TestWeekView& { return flow.testWeek(); },
                                 [&game] { game.flow.runTestsAgain(game.world, game.rng); }});
    registerEconomyScreens(window,
                           {[&flow]() -> const WeeklyAccounts& { return flow.accounts(); }});
    registerStatsScreens(window, {[&flow]() -> const CalendarBroadcast& { return flow.calendar(); },
                                  [&flow]() -> const FinalStandings& { return flow.standings(); },
                                  [&flow]() -> const SeasonHistory& { return flow.history(); }});
    registerSeasonScreens(window, {[&flow]() -> const NewYearView& { return flow.newYear(); }});
    registerContractScreens(window);
    registerWorldEditor(window);
    registerPoolScreens(window,
                        {[&flow]() -> const PoolResultsView& { return flow.poolResults(); }});
    // With no return type written, the first function hands back a value, not a reference. The
    // second passes the player's yes or no on to the flow.
    registerNewsScreens(
        window, {[&game] { return game.flow.evening(game.world); },
                 [&game](bool yes) { game.flow.answerEvening(game.world, game.rng, yes); }});
}

}  // namespace kisapomo
