// The news broadcast and the evening in the English game.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

#include "economy/screens/accounts_page.h"
#include "english.h"
#include "game_fixture.h"
#include "news/news.h"
#include "news/screens/evening_page.h"
#include "news/screens/news_page.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

// Plays a one-manager game through the real window until the news or the evening is on view, then
// compares what the widgets show with the expected English and with the texts held in the core.
// One helper goes by way of the pages' own buttons, the other advances the core alone and then has
// the window catch up. Both can stop on a failed ASSERT, which leaves only the helper itself, so
// the tests wrap the calls in ASSERT_NO_FATAL_FAILURE.
class EnglishNewsTest : public GameShellTest {
  protected:
    World& world() { return game_.world; }
    QString label(const char* page, const char* name) const {
        return onPage<QLabel>(page, name)->text();
    }

    // "Next week", the week's own screens and the accounts' "OK", up to the news.
    void playUpToTheNews() {
        headquarters()->nextWeekButton()->click();
        // Which of these steps a week has varies, so they are closed for as long as one is
        // current; a week with none of them goes straight on to the accounts.
        while (game_.flow.step() == WeekStep::RaceWeekend ||
               game_.flow.step() == WeekStep::PoolResults ||
               game_.flow.step() == WeekStep::TestWeek)
            window_->week().closeStep(game_.flow.step());
        ASSERT_TRUE(onView(AccountsPage::kName));
        onPage<QPushButton>(AccountsPage::kName, "okButton")->click();
        ASSERT_TRUE(onView(NewsPage::kName));
    }

    // Plays on in the core to manager 1's evening, with a question waiting when `asking`.
    void playToEvening(bool asking) {
        // The bound turns an evening that never comes into a failed assertion below instead of an
        // endless loop. The state is tested before each close, so a matching evening is left open.
        for (int i = 0; i < 20000; ++i) {
            const bool there = game_.flow.step() == WeekStep::Evening &&
                               world().session.currentManager == 1 &&
                               game_.flow.evening(world()).questionPending == asking;
            if (there) break;
            game_.flow.close(world(), game_.rng);
        }
        ASSERT_EQ(game_.flow.step(), WeekStep::Evening);
        ASSERT_EQ(game_.flow.evening(world()).questionPending, asking);
        // The steps above were closed in the core only, so the window must be brought to the
        // current one before its page is checked.
        window_->week().showCurrentStep();
        ASSERT_TRUE(onView(EveningPage::kName));
    }

    // As a member it is constructed before SetUp() runs and outlives the test body.
    test::English english_;
};

TEST_F(EnglishNewsTest, TheBroadcastReadsInEnglish) {
    ASSERT_TRUE(english_.loaded());
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUpToTheNews());
    const Texts& texts = world().texts;
    EXPECT_EQ(label(NewsPage::kName, "titleLabel"),
              "F1 news brought to you by " + toQt(world().settings.newsProvider) + ".");
    const QString greeting = label(NewsPage::kName, "greetingLabel");
    // The greeting has three accepted wordings and goes on with a name, so only its beginning is
    // compared; the closings below are fixed sentences and are compared whole.
    EXPECT_TRUE(greeting.startsWith("Good evening. I'm ") || greeting.startsWith("Evening. I'm ") ||
                greeting.startsWith("Evening, all. I'm "))
        << greeting.toStdString();
    const QStringList closings = {
        "And those were today's top F1 stories. Stay tuned.",
        "That's the F1 news in the can. Enjoy the rest of your Sunday.",
        "Well, that's your lot, but there's more next week. Enjoy the rest of your evening."};
    EXPECT_TRUE(closings.contains(label(NewsPage::kName, "closingLabel")))
        << label(NewsPage::kName, "closingLabel").toStdString();
    auto* body = onPage<QTextEdit>(NewsPage::kName, "bodyText");
    EXPECT_EQ(body->toPlainText(), toQt(texts.news[2]));
    EXPECT_EQ(onPage<QPushButton>(NewsPage::kName, "okButton")->text(), "OK");
    saveScreenshot(*window_, "en_news");

    // A story with a team in it, told in full: the team's name goes where English puts it.
    Random rng(7, [] { return 0.0; });
    // The scripted draw settles which team is lucky, and a generator of the test's own leaves the
    // game's untouched.
    rng.script({0.5});
    const std::string story = newsItem(world(), rng, 26);
    // The cast drops the fraction and team numbers start at 1: with 11 teams, 0.5 * 11 = 5.5
    // becomes 5, which gives team 6.
    const int lucky = 1 + static_cast<int>(0.5 * world().session.teamCount);
    EXPECT_EQ(toQt(story), "By a stroke of luck, " + toQt(world().team[lucky].name) +
                               " have come into 10 million euros.");
    world().texts.news[2] = story;
    // Showing the page again must refill the same text widget, as the body pointer fetched earlier
    // is read once more.
    window_->showPage(NewsPage::kName);
    EXPECT_EQ(body->toPlainText(), toQt(story));
    saveScreenshot(*window_, "en_news_story");
}

TEST_F(EnglishNewsTest, TheEveningsQuestionAndItsAnswerInEnglish) {
    ASSERT_TRUE(english_.loaded());
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playToEvening(true));
    auto* page = window_->pageAs<EveningPage>(EveningPage::kName);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(label(EveningPage::kName, "introLabel"),
              "As dusk falls, a text message pings on your mobile:");
    // The message itself varies, so it is compared with the one the core holds.
    EXPECT_EQ(label(EveningPage::kName, "messageLabel"), toQt(game_.flow.evening(world()).message));
    EXPECT_EQ(page->yesButton()->text(), "Yes");
    EXPECT_EQ(page->noButton()->text(), "No");
    EXPECT_TRUE(page->yesButton()->isVisible());
    saveScreenshot(*window_, "en_evening_question");

    // Answering keeps the evening page open: the outcome, the closing line and OK appear on it,
    // and the outcome is only required to have some text.
    page->noButton()->click();
    ASSERT_TRUE(onView(EveningPage::kName));
    EXPECT_FALSE(label(EveningPage::kName, "outcomeLabel").isEmpty());
    EXPECT_EQ(label(EveningPage::kName, "closingLabel"),
              "You switch off your phone and go to bed.");
    EXPECT_EQ(page->okButton()->text(), "OK");
    EXPECT_TRUE(page->okButton()->isVisible());
    saveScreenshot(*window_, "en_evening_answered");
}

}  // namespace
}  // namespace kisapomo
