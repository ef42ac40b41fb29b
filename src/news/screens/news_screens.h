#pragma once

#include "news/screens/news_week.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// The week's news and the evening, both shown by the week's chain.
void registerNewsScreens(ScreenHost& host, NewsWeek week);

}  // namespace kisapomo
