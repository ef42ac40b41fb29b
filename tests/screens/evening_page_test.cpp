#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include "game_fixture.h"
#include "news/screens/evening_page.h"
#include "saves/screens/save_dialogs.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

class EveningPageTest : public GameShellTest {
  protected:
    EveningPage* page() const {
        auto* p = window_->pageAs<EveningPage>(EveningPage::kName);
        if (!p) throw std::runtime_error("no evening page");
        return p;
    }
    QLabel* label(const char* name) const { return onPage<QLabel>(EveningPage::kName, name); }

    // Plays on in the core to an evening of manager `manager` (with a question when `asking`),
    // then lets the window show it.
    void playToEvening(int manager, bool asking) {
        for (int i = 0; i < 20000; ++i) {
            const bool there = game_.flow.step() == WeekStep::Evening &&
                               game_.world.session.currentManager == manager &&
                               game_.flow.evening(game_.world).questionPending == asking;
            if (there) break;
            game_.flow.close(game_.world, game_.rng);
        }
        ASSERT_EQ(game_.flow.step(), WeekStep::Evening);
        ASSERT_EQ(game_.flow.evening(game_.world).questionPending, asking);
        window_->week().showCurrentStep();
        ASSERT_TRUE(onView(EveningPage::kName));
    }

    // The page shows the core's view; the question's buttons exactly while it waits.
    void expectTheView() const {
        const EveningView view = game_.flow.evening(game_.world);
        EXPECT_EQ(label("introLabel")->text(),
                  QString::fromUtf8("Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:"));
        EXPECT_EQ(label("messageLabel")->text(), toQt(view.message));
        EXPECT_FALSE(view.message.empty());
        EXPECT_EQ(label("outcomeLabel")->text(), toQt(view.outcome));
        EXPECT_EQ(page()->reportBox()->toPlainText(), toQt(view.report));
        EXPECT_TRUE(page()->reportBox()->isReadOnly());
        EXPECT_TRUE(page()->reportBox()->font().bold());
        EXPECT_EQ(label("closingLabel")->text(),
                  QString::fromUtf8("Suljet puhelimesi ja käyt nukkumaan."));
        const bool asking = view.questionPending;
        EXPECT_EQ(page()->yesButton()->isVisible(), asking);
        EXPECT_EQ(page()->noButton()->isVisible(), asking);
        EXPECT_EQ(page()->okButton()->isVisible(), !asking);
        EXPECT_EQ(page()->reportBox()->isVisible(), !asking);
        EXPECT_EQ(label("closingLabel")->isVisible(), !asking);
        EXPECT_EQ(label("outcomeLabel")->isVisible(), !asking);
        EXPECT_EQ(page()->yesButton()->text(), QString::fromUtf8("Kyllä"));
        EXPECT_EQ(page()->noButton()->text(), "Ei");
        EXPECT_EQ(page()->okButton()->text(), "OK");
    }
};

// With no game running the page shows its fixed lines only and its OK does nothing.
TEST_F(EveningPageTest, WithoutAGameOnlyTheFixedLines) {
    ASSERT_TRUE(window_->showPage(EveningPage::kName));
    EXPECT_TRUE(label("messageLabel")->text().isEmpty());
    EXPECT_TRUE(page()->reportBox()->toPlainText().isEmpty());
    EXPECT_FALSE(page()->yesButton()->isVisible());
    EXPECT_FALSE(page()->okButton()->isEnabled());
    EXPECT_TRUE(label("managerLabel")->isHidden());
}

// A question hides "OK" until it is answered; "Kyllä" shows the outcome and the report, and
// "OK" ends the week at the headquarters of the next week.
TEST_F(EveningPageTest, AQuestionMustBeAnsweredBeforeOk) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playToEvening(1, true));
    const int week = game_.world.session.week;
    expectTheView();
    EXPECT_TRUE(label("managerLabel")->isHidden());  // one manager: no name
    saveScreenshot(*window_, "evening_question");

    page()->yesButton()->click();
    ASSERT_TRUE(onView(EveningPage::kName));
    EXPECT_FALSE(game_.flow.evening(game_.world).questionPending);
    expectTheView();
    EXPECT_FALSE(label("outcomeLabel")->text().isEmpty());
    saveScreenshot(*window_, "evening_answered");

    page()->okButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week);
    EXPECT_TRUE(game_.world.texts.evening[1].empty());
    EXPECT_TRUE(prompt_.log().empty());
}

// Two managers: each sees his own evening under his own name; manager 2's "Ei" and "OK" end the
// week back at manager 1's headquarters.
TEST_F(EveningPageTest, TwoManagersEachHaveTheirEvening) {
    startTwoManagerGame();
    ASSERT_NO_FATAL_FAILURE(playToEvening(1, false));
    const World& w = game_.world;
    expectTheView();
    EXPECT_EQ(label("managerLabel")->text(), toQt(w.team[w.manager[1].team].bossName));
    saveScreenshot(*window_, "evening_manager1");

    page()->okButton()->click();
    ASSERT_TRUE(onView(EveningPage::kName));
    ASSERT_EQ(w.session.currentManager, 2);
    expectTheView();
    EXPECT_EQ(label("managerLabel")->text(), toQt(w.team[w.manager[2].team].bossName));
    if (page()->noButton()->isVisible()) page()->noButton()->click();
    page()->okButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(w.session.currentManager, 1);
}

// The second click of a double-click lands on whatever took the first one's place: "OK" after
// the answer "Ei", manager 2's evening after manager 1's "OK". Neither is pressed by it; a
// click once the page has stood for a moment is the player's.
TEST_F(EveningPageTest, TheSecondClickOfADoubleClickPressesNothingNew) {
    startTwoManagerGame();
    // The new game's save dialog is modal: it is answered first.
    if (auto* save = window_->dialogAs<SaveDialog>(SaveDialog::kName); save && save->isVisible())
        save->actionButton()->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QWindow* frame = window_->windowHandle();
    const World& w = game_.world;
    // Two clicks on one spot, the second as soon as the first has been dealt with.
    auto twice = [&](QPushButton* button) {
        const QPoint spot = button->mapTo(window_.get(), button->rect().center());
        QTest::mouseClick(frame, Qt::LeftButton, {}, spot);
        QCoreApplication::processEvents();
        QTest::mouseClick(frame, Qt::LeftButton, {}, spot);
        QCoreApplication::processEvents();
        return spot;
    };
    const int wait = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;

    ASSERT_NO_FATAL_FAILURE(playToEvening(1, true));
    QTest::qWait(wait);
    const QPoint no = twice(page()->noButton());
    ASSERT_TRUE(onView(EveningPage::kName));
    EXPECT_EQ(w.session.currentManager, 1) << "the answer's second click pressed OK";
    EXPECT_FALSE(game_.flow.evening(game_.world).questionPending);
    ASSERT_TRUE(page()->okButton()->isVisible());
    EXPECT_TRUE(page()->okButton()->geometry().contains(
        page()->okButton()->parentWidget()->mapFrom(window_.get(), no)))
        << "OK no longer stands where Ei stood: this double-click proves nothing";

    QTest::qWait(wait);
    twice(page()->okButton());
    ASSERT_TRUE(onView(EveningPage::kName));
    EXPECT_EQ(w.session.currentManager, 2) << "manager 1's second click ended manager 2's evening";

    QTest::qWait(wait);
    if (page()->noButton()->isVisible()) {
        QTest::mouseClick(
            frame, Qt::LeftButton, {},
            page()->noButton()->mapTo(window_.get(), page()->noButton()->rect().center()));
        QTest::qWait(wait);
    }
    QTest::mouseClick(
        frame, Qt::LeftButton, {},
        page()->okButton()->mapTo(window_.get(), page()->okButton()->rect().center()));
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(w.session.currentManager, 1);
}

}  // namespace
}  // namespace kisapomo
