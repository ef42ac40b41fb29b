#pragma once

namespace kisapomo {

class MainWindow;

// Creates every page and dialog of the game once and registers each with the window.
void createScreens(MainWindow& window);

// Each subsystem registers its own pages and dialogs, and attaches them to the headquarters'
// buttons; createScreens calls these after the shell's own screens exist.
void registerRaceScreens(MainWindow& window);     // src/race/screens/
void registerEconomyScreens(MainWindow& window);  // src/economy/screens/
void registerSeasonScreens(MainWindow& window);   // src/stats/screens/, src/season/screens/
void registerContractScreens(MainWindow& window);  // src/contracts/screens/
void registerDriverScreens(MainWindow& window);    // src/contracts/screens/: drivers
void registerPoolScreens(MainWindow& window);     // src/pools/screens/
// src/stats/screens/: the statistics and the other teams.
void registerInformationScreens(MainWindow& window);
void registerEveningScreens(MainWindow& window);  // src/news/screens/
void registerNewsScreens(MainWindow& window);     // src/news/screens/, the season preview

}  // namespace kisapomo
