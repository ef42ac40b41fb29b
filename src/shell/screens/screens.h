#pragma once

namespace kisapomo {

class MainWindow;

// Creates every page and dialog of the game once and registers each with the window.
void createScreens(MainWindow& window);

}  // namespace kisapomo
