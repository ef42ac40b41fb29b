#include "season/screens/season_screens.h"

#include "season/screens/new_year_page.h"
#include "season/screens/preview_page.h"

namespace kisapomo {

void registerSeasonScreens(ScreenHost& host, SeasonWeek week) {
    host.addPage(NewYearPage::kName, new NewYearPage(host, std::move(week)));
    host.addPage(PreviewPage::kName, new PreviewPage(host));
}

}  // namespace kisapomo
