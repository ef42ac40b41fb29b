#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerRaceScreens(MainWindow& window) { (void)window; }

}  // namespace kisapomo
