/*
 * Registers the news and evening pages as factories that build a page when called; they hold the
 * host by reference, so it must outlive them.
 */
#include "news/screens/news_screens.h"

#include "news/screens/evening_page.h"
#include "news/screens/news_page.h"

namespace kisapomo {

void registerNewsScreens(ScreenHost& host, NewsWeek week) {
    host.addPage(NewsPage::kName, [&host]() -> Page* { return new NewsPage(host); });
    host.addPage(EveningPage::kName,
                 [&host, week]() -> Page* { return new EveningPage(host, week); });
}

}  // namespace kisapomo
