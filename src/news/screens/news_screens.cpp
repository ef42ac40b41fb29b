#include "news/screens/news_page.h"
#include "season/screens/preview_page.h"
#include "shell/screens/main_window.h"
#include "shell/screens/screens.h"

namespace kisapomo {

// The week's news and the season preview that follows it in week 6. The week's chain shows
// them; no headquarters button leads to them.
void registerNewsScreens(MainWindow& window) {
    window.addPage(NewsPage::kName, new NewsPage(window));
    window.addPage(PreviewPage::kName, new PreviewPage(window));
}

}  // namespace kisapomo
