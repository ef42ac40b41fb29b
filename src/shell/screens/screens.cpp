#include "shell/screens/screens.h"

#include "shell/screens/about_dialog.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/settings_dialog.h"

namespace kisapomo {

void createScreens(MainWindow& window) {
    window.addPage(IntroPage::kName, new IntroPage(window));

    window.addDialog(SettingsDialog::kName, new SettingsDialog(window));
    window.addDialog(AboutDialog::kName, new AboutDialog(window));
}

}  // namespace kisapomo
