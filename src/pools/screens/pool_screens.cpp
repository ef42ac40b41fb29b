#include "pools/screens/pool_screens.h"

#include "pools/screens/pool_page.h"
#include "pools/screens/pool_results_page.h"

namespace kisapomo {

void registerPoolScreens(ScreenHost& host, PoolsWeek week) {
    host.addPage(PoolPage::kName, new PoolPage(host));
    host.addPage(PoolResultsPage::kName, new PoolResultsPage(host, std::move(week)));
    host.attachToHeadquarters(HeadquartersButton::Pool, PoolPage::kName);
}

}  // namespace kisapomo
