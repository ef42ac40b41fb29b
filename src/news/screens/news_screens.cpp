#include "news/screens/news_screens.h"

#include "news/screens/evening_page.h"
#include "news/screens/news_page.h"

namespace kisapomo {

void registerNewsScreens(ScreenHost& host, NewsWeek week) {
    host.addPage(NewsPage::kName, new NewsPage(host));
    host.addPage(EveningPage::kName, new EveningPage(host, std::move(week)));
}

}  // namespace kisapomo
