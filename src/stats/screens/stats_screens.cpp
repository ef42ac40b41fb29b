#include "stats/screens/stats_screens.h"

#include "stats/screens/calendar_page.h"
#include "stats/screens/final_standings_page.h"
#include "stats/screens/other_teams_page.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {

void registerStatsScreens(ScreenHost& host, const StatsWeek& week) {
    host.addPage(CalendarPage::kName, new CalendarPage(host, week));
    host.addPage(FinalStandingsPage::kName, new FinalStandingsPage(host, week));
    auto* statistics = new StatisticsPage(host, week);
    host.addPage(StatisticsPage::kName, statistics);
    host.setStaticsHandler([statistics] { statistics->open(); });
    host.addPage(OtherTeamsPage::kName, new OtherTeamsPage(host));
    host.attachToHeadquarters(HeadquartersButton::OtherTeams, OtherTeamsPage::kName);
}

}  // namespace kisapomo
