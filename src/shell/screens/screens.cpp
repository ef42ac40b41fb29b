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

namespace kisapomo {

void createScreens(MainWindow& window) {
    window.addPage(IntroPage::kName, new IntroPage(window));

    auto* newGame = new NewGamePage(window);
    window.addPage(NewGamePage::kName, newGame);
    window.setNewGameHandler([newGame] { newGame->startFromMenu(); });
    // A new game is given a slot before play begins.
    newGame->setStartedHandler([&window] { window.openDialog(SaveDialog::kName); });

    // The headquarters first: the subsystems attach their pages to its buttons.
    WeekFlow& weekFlow = window.game().flow;
    window.addPage(HeadquartersPage::kName,
                   new HeadquartersPage(window, [&weekFlow]() -> const SeasonHistory& {
                       return weekFlow.history();
                   }));

    window.addDialog(SettingsDialog::kName, new SettingsDialog(window));
    window.addDialog(AboutDialog::kName, new AboutDialog(window));
    attachSaveCommands(window);

    // What each subsystem's pages read of the running week.
    Game& game = window.game();
    WeekFlow& flow = game.flow;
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
    registerPoolScreens(window,
                        {[&flow]() -> const PoolResultsView& { return flow.poolResults(); }});
    registerNewsScreens(
        window, {[&game] { return game.flow.evening(game.world); },
                 [&game](bool yes) { game.flow.answerEvening(game.world, game.rng, yes); }});
}

}  // namespace kisapomo
