/*
 * Puts the pages of this subsystem on the host as factories under their names, then ties the
 * statistics to the menu command and the other teams to their headquarters button.
 */
#include "stats/screens/stats_screens.h"

#include "stats/screens/calendar_page.h"
#include "stats/screens/final_standings_page.h"
#include "stats/screens/other_teams_page.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {

void registerStatsScreens(ScreenHost& host, const StatsWeek& week) {
    // Each factory copies week but holds host by reference, so the host must outlive the
    // factories.
    host.addPage(CalendarPage::kName,
                 [&host, week]() -> Page* { return new CalendarPage(host, week); });
    host.addPage(FinalStandingsPage::kName,
                 [&host, week]() -> Page* { return new FinalStandingsPage(host, week); });
    host.addPage(StatisticsPage::kName,
                 [&host, week]() -> Page* { return new StatisticsPage(host, week); });
    host.setStatisticsHandler([&host] {
        if (auto* statistics = dynamic_cast<StatisticsPage*>(host.page(StatisticsPage::kName)))
            statistics->open();
    });
    host.addPage(OtherTeamsPage::kName, [&host]() -> Page* { return new OtherTeamsPage(host); });
    host.attachToHeadquarters(HeadquartersButton::OtherTeams, OtherTeamsPage::kName);
}

}  // namespace kisapomo
