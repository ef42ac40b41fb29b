/*
 * Registers page factories with the host and opens one page from a headquarters button.
 */
#include "pools/screens/pool_screens.h"

#include "pools/screens/pool_page.h"
#include "pools/screens/pool_results_page.h"

namespace kisapomo {

void registerPoolScreens(ScreenHost& host, PoolsWeek week) {
    host.addPage(PoolPage::kName, [&host]() -> Page* { return new PoolPage(host); });
    // Copies week, because the parameter ends with this call; host is captured by reference and
    // must outlive the factory.
    host.addPage(PoolResultsPage::kName,
                 [&host, week]() -> Page* { return new PoolResultsPage(host, week); });
    host.attachToHeadquarters(HeadquartersButton::Pool, PoolPage::kName);
}

}  // namespace kisapomo
