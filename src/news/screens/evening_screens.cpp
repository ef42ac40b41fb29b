#include "news/screens/evening_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerEveningScreens(MainWindow& window) {
    // The week's chain shows it at its evening step.
    window.addPage(EveningPage::kName, new EveningPage(window));
}

}  // namespace kisapomo
