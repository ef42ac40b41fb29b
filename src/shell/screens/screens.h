#pragma once

namespace kisapomo {

class MainWindow;

// Creates every page and dialog once, at start-up: the window's own, then each subsystem's
// through its register function, each given what it reads of the running week.
void createScreens(MainWindow& window);

}  // namespace kisapomo
