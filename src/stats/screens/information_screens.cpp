#include "shell/screens/headquarters_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"
#include "stats/screens/other_teams_page.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {

// The two read-only looks at the world: the statistics behind "Tilastot" and the other teams
// behind the headquarters' "Muut tallit".
void registerInformationScreens(MainWindow& window) {
    auto* statistics = new StatisticsPage(window);
    window.addPage(StatisticsPage::kName, statistics);
    window.setStaticsHandler([statistics] { statistics->open(); });

    window.addPage(OtherTeamsPage::kName, new OtherTeamsPage(window));
    if (auto* headquarters = window.pageAs<HeadquartersPage>(HeadquartersPage::kName))
        headquarters->attachPage(HeadquartersPage::Button::OtherTeams, OtherTeamsPage::kName);
}

}  // namespace kisapomo
