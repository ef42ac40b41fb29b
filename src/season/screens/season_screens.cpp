#include "season/screens/new_year_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"
#include "stats/screens/calendar_page.h"
#include "stats/screens/final_standings_page.h"

namespace kisapomo {

// The season's end: the calendar broadcast of week 51, and in week 53 the final standings and
// the new year. The week's chain shows them; no headquarters button leads to them.
void registerSeasonScreens(MainWindow& window) {
    window.addPage(CalendarPage::kName, new CalendarPage(window));
    window.addPage(FinalStandingsPage::kName, new FinalStandingsPage(window));
    window.addPage(NewYearPage::kName, new NewYearPage(window));
}

}  // namespace kisapomo
