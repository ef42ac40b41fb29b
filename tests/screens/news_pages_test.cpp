/*
 * Plays a game's weeks up to the news and the season preview and compares what the two pages show
 * with the texts and views the core holds. `playInCoreUntil` skips weeks by driving `game_.flow`
 * alone, with the window catching up at the end; `playUpToTheNews` then goes on from the
 * headquarters through the window itself. Expected strings mostly come from the same `world()` the
 * game runs on, so the tests check that page and core agree, not what the news says.
 */
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>

#include "economy/screens/accounts_page.h"
#include "game_fixture.h"
#include "news/news.h"
#include "news/screens/news_page.h"
#include "screenshot.h"
#include "season/preview.h"
#include "season/screens/preview_page.h"

namespace kisapomo {
namespace {

class NewsPagesTest : public GameShellTest {
  protected:
    World& world() { return game_.world; }

    // Plays on in the core up to manager 1's headquarters of `week`, then shows that page.
    void playInCoreUntil(int week) {
        // All three conditions must hold at once, since a week can pass the headquarters more than
        // once when there are several managers. Nothing else ends the loop, so `week` must still
        // lie ahead or be the current one.
        while (!(world().session.week == week && game_.flow.step() == WeekStep::Headquarters &&
                 world().session.currentManager == 1))
            game_.flow.close(world(), game_.rng);
        // The flow has moved on without the window, which still shows the page it had before; this
        // brings the two back in step.
        window_->week().showCurrentStep();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    // "Seuraava viikko", the week's own screens and the accounts' "OK", up to the news.
    void playUpToTheNews() {
        headquarters()->nextWeekButton()->click();
        // Which of these steps occur depends on the week, so whichever one the flow stands at is
        // closed until another kind of step comes.
        while (game_.flow.step() == WeekStep::RaceWeekend ||
               game_.flow.step() == WeekStep::PoolResults ||
               game_.flow.step() == WeekStep::TestWeek)
            window_->week().closeStep(game_.flow.step());
        ASSERT_TRUE(onView(AccountsPage::kName));
        onPage<QPushButton>(AccountsPage::kName, "okButton")->click();
        ASSERT_TRUE(onView(NewsPage::kName));
    }
    QString label(const char* page, const char* name) const {
        return onPage<QLabel>(page, name)->text();
    }
};

TEST_F(NewsPagesTest, TheWeeksNewsAsComposedThenTheEvening) {
    startOneManagerGame(0);
    playUpToTheNews();
    const Texts& texts = world().texts;
    EXPECT_EQ(label(NewsPage::kName, "titleLabel"),
              toQt("Formulauutiset teille tarjoaa " + world().settings.newsProvider + "."));
    EXPECT_EQ(label(NewsPage::kName, "greetingLabel"), toQt(texts.news[1]));
    auto* body = onPage<QTextEdit>(NewsPage::kName, "bodyText");
    EXPECT_EQ(body->toPlainText(), toQt(texts.news[2]));
    EXPECT_TRUE(body->isReadOnly());
    EXPECT_TRUE(body->font().bold());
    EXPECT_EQ(label(NewsPage::kName, "closingLabel"), toQt(texts.news[3]));
    EXPECT_FALSE(enabled("mnuSave"));
    saveScreenshot(*window_, "news");

    // Showing the page again composes nothing anew.
    const int item = world().session.lastNewsItem;
    // `texts` refers to the live world, so newly composed news would change the page and the
    // expected text together. The item number saved beforehand is what gives a second composing
    // away.
    window_->showPage(NewsPage::kName);
    EXPECT_EQ(world().session.lastNewsItem, item);
    EXPECT_EQ(body->toPlainText(), toQt(texts.news[2]));

    onPage<QPushButton>(NewsPage::kName, "okButton")->click();
    EXPECT_NE(game_.flow.step(), WeekStep::News);
    EXPECT_FALSE(onView(NewsPage::kName));
    EXPECT_FALSE(onView(PreviewPage::kName));
}

TEST_F(NewsPagesTest, WeekSixBringsThePreviewBrowsedWithTheSlider) {
    startOneManagerGame(0);
    playInCoreUntil(5);
    // Week 5's headquarters is the starting point because "Seuraava viikko" moves the week on: by
    // the time the news is shown the week is already 6.
    playUpToTheNews();
    EXPECT_EQ(world().session.week, 6);
    onPage<QPushButton>(NewsPage::kName, "okButton")->click();
    ASSERT_TRUE(onView(PreviewPage::kName));
    ASSERT_EQ(game_.flow.step(), WeekStep::Preview);

    auto* slider = window_->pageAs<PreviewPage>(PreviewPage::kName)->slider();
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), world().session.teamCount);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(label(PreviewPage::kName, "introductionLabel"), toQt(previewIntroduction(world())));
    // `t` is both the slider's value and the place last season, so a slider at 3 must give
    // "Viimekauden sijoitus: 3" along with the names and verdict of `previewTeam(world(), 3)`.
    auto expectTeam = [&](int t) {
        const PreviewTeamView view = previewTeam(world(), t);
        EXPECT_EQ(label(PreviewPage::kName, "nameLabel"), toQt(view.name));
        EXPECT_EQ(label(PreviewPage::kName, "positionLabel"),
                  "Viimekauden sijoitus: " + QString::number(t));
        EXPECT_EQ(label(PreviewPage::kName, "componentsLabel"), toQt(view.components));
        EXPECT_EQ(label(PreviewPage::kName, "verdictLabel"), toQt(view.verdict));
        EXPECT_EQ(label(PreviewPage::kName, "firstDriverLabel"), toQt(view.firstDriver));
        EXPECT_EQ(label(PreviewPage::kName, "secondDriverLabel"), toQt(view.secondDriver));
        EXPECT_EQ(label(PreviewPage::kName, "markLabel"), toQt(view.mark));
    };
    expectTeam(1);
    saveScreenshot(*window_, "season_preview");
    slider->setValue(3);
    expectTeam(3);
    // Going back down shows that the labels are rewritten on each move and that nothing of team 3
    // is left behind.
    slider->setValue(1);
    expectTeam(1);

    onPage<QPushButton>(PreviewPage::kName, "okButton")->click();
    EXPECT_NE(game_.flow.step(), WeekStep::Preview);
    EXPECT_FALSE(onView(PreviewPage::kName));
}

TEST_F(NewsPagesTest, WithNoGameRunningThePagesShowNothingToClose) {
    for (const char* page : {NewsPage::kName, PreviewPage::kName}) {
        ASSERT_TRUE(window_->showPage(page));
        EXPECT_FALSE(onPage<QPushButton>(page, "okButton")->isEnabled()) << page;
    }
    // The slider can be moved from code even with no game, and that must not move the flow, which
    // stands at the headquarters step here too.
    window_->pageAs<PreviewPage>(PreviewPage::kName)->slider()->setValue(1);
    EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
}

}  // namespace
}  // namespace kisapomo
