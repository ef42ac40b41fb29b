/*
 * Registers this subsystem's pages with the host by name, each through a function that creates the
 * page.
 */
#include "race/screens/race_screens.h"

#include "race/screens/development_page.h"
#include "race/screens/race_weekend_page.h"
#include "race/screens/test_week_page.h"

namespace kisapomo {

void registerRaceScreens(ScreenHost& host, const RaceWeek& week) {
    // week is captured by copy, so the caller's object may go away after this call. host is
    // captured by reference and must outlive the stored functions.
    host.addPage(RaceWeekendPage::kName,
                 [&host, week]() -> Page* { return new RaceWeekendPage(host, week); });
    host.addPage(TestWeekPage::kName,
                 [&host, week]() -> Page* { return new TestWeekPage(host, week); });
    host.addPage(DevelopmentPage::kName, [&host]() -> Page* { return new DevelopmentPage(host); });
    host.attachToHeadquarters(HeadquartersButton::Development, DevelopmentPage::kName);
}

}  // namespace kisapomo
