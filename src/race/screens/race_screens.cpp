#include "race/screens/development_page.h"
#include "race/screens/race_weekend_page.h"
#include "race/screens/test_week_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerRaceScreens(MainWindow& window) {
    // The week's chain shows these two at its race weekend and test week steps.
    window.addPage(RaceWeekendPage::kName, new RaceWeekendPage(window));
    window.addPage(TestWeekPage::kName, new TestWeekPage(window));

    window.addPage(DevelopmentPage::kName, new DevelopmentPage(window));
    if (auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName))
        headquarters->attachPage(HeadquartersPage::Button::Development, DevelopmentPage::kName);
}

}  // namespace kisapomo
