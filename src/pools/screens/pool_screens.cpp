#include "pools/screens/pool_page.h"
#include "pools/screens/pool_results_page.h"
#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

void registerPoolScreens(MainWindow& window) {
    window.addPage(PoolPage::kName, new PoolPage(window));
    // The week's chain shows this one after a race weekend.
    window.addPage(PoolResultsPage::kName, new PoolResultsPage(window));
    if (auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName))
        headquarters->attachPage(HeadquartersPage::Button::Pool, PoolPage::kName);
}

}  // namespace kisapomo
