/*
 * Hands the host a factory for each of two pages, filed under the page's kName, so a page is built
 * when its factory runs.
 */
#include "season/screens/season_screens.h"

#include "season/screens/new_year_page.h"
#include "season/screens/preview_page.h"

namespace kisapomo {

void registerSeasonScreens(ScreenHost& host, SeasonWeek week) {
    host.addPage(NewYearPage::kName,
                 [&host, week]() -> Page* { return new NewYearPage(host, week); });
    host.addPage(PreviewPage::kName, [&host]() -> Page* { return new PreviewPage(host); });
}

}  // namespace kisapomo
