/*
 * Creates both driver pages at once and puts the drivers page on its headquarters button.
 */
#include "contracts/screens/driver_market_page.h"
#include "contracts/screens/drivers_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerDriverScreens(MainWindow& window) {
    window.addPage(DriversPage::kName, new DriversPage(window));
    window.addPage(DriverMarketPage::kName, new DriverMarketPage(window));

    auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName);
    // Without a headquarters page both pages stay added, only with no button leading to them.
    if (!headquarters) return;
    headquarters->attachPage(HeadquartersPage::Button::Drivers, DriversPage::kName);
}

}  // namespace kisapomo
