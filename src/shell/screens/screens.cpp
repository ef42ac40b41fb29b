#include "shell/screens/screens.h"

#include "economy/screens/accounts_page.h"
#include "saves/screens/save_dialogs.h"
#include "shell/screens/about_dialog.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/settings_dialog.h"
#include "season/screens/new_game_page.h"

namespace kisapomo {

void createScreens(MainWindow& window) {
    window.addPage(IntroPage::kName, new IntroPage(window));

    auto* newGame = new NewGamePage(window);
    window.addPage(NewGamePage::kName, newGame);
    window.setNewGameHandler([newGame] { newGame->startFromMenu(); });
    // A new game is given a slot before play begins.
    newGame->setStartedHandler([&window] { window.openDialog(SaveDialog::kName); });

    // The week's pages; WeekController maps the steps to them.
    window.addPage(HeadquartersPage::kName, new HeadquartersPage(window));
    window.addPage(AccountsPage::kName, new AccountsPage(window));

    window.addDialog(SettingsDialog::kName, new SettingsDialog(window));
    window.addDialog(AboutDialog::kName, new AboutDialog(window));
    attachSaveCommands(window);

    registerRaceScreens(window);
    registerEconomyScreens(window);
    registerSeasonScreens(window);
    registerContractScreens(window);
    registerDriverScreens(window);
    registerPoolScreens(window);
    registerInformationScreens(window);
    registerEveningScreens(window);
    registerNewsScreens(window);
}

}  // namespace kisapomo
