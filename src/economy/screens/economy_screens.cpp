#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerEconomyScreens(MainWindow& window) { (void)window; }

}  // namespace kisapomo
