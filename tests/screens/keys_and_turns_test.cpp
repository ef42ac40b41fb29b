// The keyboard and the hot seat as a player meets them: the intro shown in the middle of a
// game, Return and Escape on the pages, and the turn passing between two managers.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyleHints>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <vector>

#include "news/screens/evening_page.h"
#include "race_pages_fixture.h"
#include "saves/screens/save_dialogs.h"
#include "screenshot.h"
#include "shell/screens/intro_page.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {
namespace {

using Button = HeadquartersPage::Button;

class KeysAndTurnsTest : public RacePagesTest {
  protected:
    // A key pressed where the keyboard's focus is (the page on view when nothing there has it).
    void key(Qt::Key k) const {
        QWidget* target = window_->focusWidget();
        if (!target || !target->isVisible())
            target = window_->currentPage() ? static_cast<QWidget*>(window_->currentPage())
                                            : static_cast<QWidget*>(window_.get());
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
    // A button clicked with the mouse, which also gives it the focus.
    static void mouseClick(QPushButton* button) {
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    }
    // The week's screens closed with the mouse until manager 1's headquarters is back.
    void finishWeekWithTheMouse() {
        for (int i = 0; i < 60 && !onView(HeadquartersPage::kName); ++i) {
            QPushButton* close = closingButton();
            ASSERT_TRUE(close) << "no closing button";
            mouseClick(close);
        }
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    QPushButton* introOk() const { return onPage<QPushButton>(IntroPage::kName, "okButton"); }
    StatisticsPage* statistics() const {
        return window_->pageAs<StatisticsPage>(StatisticsPage::kName);
    }
};

// "Intro" in the middle of a game and its "OK" bring back the page exactly as it was left:
// nothing refilled, nothing lost, the menu commands as they were.
TEST_F(KeysAndTurnsTest, TheIntroBringsBackThePageAsItWasLeft) {
    startOneManagerGame(0);
    const int week = game_.world.session.week;

    // At the headquarters; "Intro" twice is still one intro.
    for (int times : {1, 2}) {
        SCOPED_TRACE(times);
        for (int i = 0; i < times; ++i)
            action("mnuIntro")->trigger();
        ASSERT_TRUE(onView(IntroPage::kName));
        introOk()->click();
        EXPECT_TRUE(onView(HeadquartersPage::kName));
        EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
        EXPECT_EQ(game_.world.session.week, week);
        EXPECT_TRUE(enabled("mnuSave"));
        EXPECT_TRUE(enabled("mnuStatics"));
    }

    // The statistics with a tab and a Top-20 list chosen: showing the page again would put
    // its slider back to the first list.
    statistics()->open();
    auto* tabs = onPage<QTabWidget>(StatisticsPage::kName, "statisticsTabs");
    auto* top = onPage<QSlider>(StatisticsPage::kName, "topSlider");
    tabs->setCurrentIndex(2);
    top->setValue(3);
    action("mnuIntro")->trigger();
    ASSERT_TRUE(onView(IntroPage::kName));
    key(Qt::Key_Escape);  // acts as the intro's "OK"
    ASSERT_TRUE(onView(StatisticsPage::kName));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(top->value(), 3);
    // Its "Takaisin" still knows where it came from.
    onPage<QPushButton>(StatisticsPage::kName, "backButton")->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));

    // A page shown over the intro takes its place: the intro's "OK" then brings back the
    // week's current page rather than an empty window.
    action("mnuIntro")->trigger();
    statistics()->open();
    onPage<QPushButton>(StatisticsPage::kName, "backButton")->click();
    ASSERT_TRUE(onView(IntroPage::kName));
    introOk()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));

    // In the middle of a race weekend: the same screen of the weekend, then on as usual.
    playUntilRaceWeek();
    nextWeek();
    ASSERT_TRUE(onView("raceWeekend"));
    Page* weekend = window_->currentPage();
    const WeekStep step = game_.flow.step();
    const WeekendStep screen = game_.flow.weekend().step();
    action("mnuIntro")->trigger();
    introOk()->click();
    EXPECT_EQ(window_->currentPage(), weekend);
    EXPECT_EQ(game_.flow.step(), step);
    EXPECT_EQ(game_.flow.weekend().step(), screen);
    EXPECT_FALSE(enabled("mnuSave"));
    finishWeek();
    EXPECT_TRUE(enabled("mnuSave"));
    EXPECT_TRUE(prompt_.log().empty());
}

// The intro's "OK" is drawn as the default: Return, Enter and Space press it, whether the
// story or the button has the keyboard; a key with Ctrl held does not.
TEST_F(KeysAndTurnsTest, ReturnEnterAndSpacePressTheIntrosOk) {
    // At start-up, with no game: the work area is left empty.
    ASSERT_TRUE(onView(IntroPage::kName));
    key(Qt::Key_Return);
    EXPECT_EQ(window_->currentPage(), nullptr);

    startOneManagerGame(0);
    const int week = game_.world.session.week;
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        for (const bool onButton : {false, true}) {
            SCOPED_TRACE(QString("key %1, on the button %2").arg(k).arg(onButton).toStdString());
            action("mnuIntro")->trigger();
            ASSERT_TRUE(onView(IntroPage::kName));
            if (onButton) introOk()->setFocus(Qt::TabFocusReason);
            key(k);
            EXPECT_TRUE(onView(HeadquartersPage::kName));
            EXPECT_EQ(game_.world.session.week, week);
        }
    }
    action("mnuIntro")->trigger();
    QKeyEvent ctrlReturn(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::sendEvent(window_->focusWidget(), &ctrlReturn);
    EXPECT_TRUE(onView(IntroPage::kName));
}

TEST_F(KeysAndTurnsTest, TheIntroReturnsToAHalfMadeNewGame) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 1);
    ASSERT_TRUE(opened("manager1Frame"));
    action("mnuIntro")->trigger();
    introOk()->click();
    ASSERT_TRUE(onView(NewGamePage::kName));
    EXPECT_TRUE(opened("manager1Frame"));
    EXPECT_FALSE(onNewGame<QWidget>("playersList")->isEnabled());
    chooseManager(1, "Palaaja", 0);
    EXPECT_TRUE(opened("startButton"));
}

// Return on the screens that lead back to the headquarters and once more there does not
// start the next week: the headquarters has no default button and its focus starts on its
// first button. "Seuraava viikko" takes a click.
TEST_F(KeysAndTurnsTest, ReturnTwiceLeavesTheHeadquartersInPlace) {
    startOneManagerGame(0);
    HeadquartersPage* hq = headquarters();
    mouseClick(hq->nextWeekButton());
    finishWeekWithTheMouse();
    const int week = game_.world.session.week;
    EXPECT_FALSE(hq->nextWeekButton()->isDefault());
    EXPECT_EQ(window_->focusWidget(), hq->button(Button::Organisation));
    for (int i = 0; i < 2; ++i) {
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
    }
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
    EXPECT_EQ(game_.world.session.week, week);

    mouseClick(hq->nextWeekButton());
    EXPECT_FALSE(onView(HeadquartersPage::kName));
    EXPECT_NE(game_.flow.step(), WeekStep::Headquarters);
}

// Return with no button in the keyboard's focus (the results table has it, or nothing does)
// presses the page's own closing button, as a dialog's default button answers: the week's
// pages are read through with the keyboard alone. A question waits for its answer, and the
// headquarters still ends no week by a key.
TEST_F(KeysAndTurnsTest, ReturnClosesEachPageOfTheWeekAsItsOkDoes) {
    startOneManagerGame(0);
    HeadquartersPage* hq = headquarters();
    const int week = game_.world.session.week;
    mouseClick(hq->nextWeekButton());
    int pages = 0;
    for (; pages < 60 && !onView(HeadquartersPage::kName); ++pages) {
        if (QPushButton* no = onPage<QPushButton>(EveningPage::kName, "noButton");
            onView(EveningPage::kName) && no->isVisible()) {
            const WeekStep before = game_.flow.step();
            if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
            key(Qt::Key_Return);
            EXPECT_EQ(game_.flow.step(), before) << "Return answered the evening's question";
            mouseClick(no);
            continue;
        }
        const QString page = window_->currentPageName();
        const WeekStep before = game_.flow.step();
        if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
        key(Qt::Key_Return);
        ASSERT_TRUE(game_.flow.step() != before || window_->currentPageName() != page)
            << "Return left " << page.toStdString() << " in place";
    }
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week + 1);
    EXPECT_GT(pages, 2);
    if (QWidget* focus = window_->focusWidget()) focus->clearFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week + 1);
}

// The evening's "OK" sits where the headquarters has "Seuraava viikko". A double-click on it
// closes the evening and leaves the next week's headquarters in place: the second click lands
// within the double-click interval of the headquarters appearing. Return twice does the same.
// A click made later ends the week as usual.
TEST_F(KeysAndTurnsTest, ADoubleClickOrReturnTwiceOnTheEveningEndsNoWeek) {
    startOneManagerGame(0);
    auto* save = window_->dialogAs<SaveDialog>(SaveDialog::kName);
    ASSERT_TRUE(save && save->isVisible());
    save->actionButton()->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QWindow* frame = window_->windowHandle();
    HeadquartersPage* hq = headquarters();

    // Plays the week up to the evening's "OK" (a question there answered "Ei").
    auto toEveningsOk = [&]() -> QPushButton* {
        mouseClick(hq->nextWeekButton());
        for (int i = 0; i < 60; ++i) {
            QPushButton* close = closingButton();
            if (!close) return nullptr;
            if (onView(EveningPage::kName) && close->text() == "OK") return close;
            mouseClick(close);
        }
        return nullptr;
    };
    auto atTheHeadquartersOf = [&](int week) {
        EXPECT_TRUE(onView(HeadquartersPage::kName));
        EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
        EXPECT_EQ(game_.world.session.week, week);
    };

    // The player reads the evening for a moment before he double-clicks its "OK".
    const int reading = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    QPushButton* ok = toEveningsOk();
    ASSERT_TRUE(ok);
    QTest::qWait(reading);
    const int week = game_.world.session.week;
    const QPoint spot = ok->mapTo(window_.get(), ok->rect().center());
    const QPoint onNextWeek = hq->nextWeekButton()->mapFrom(window_.get(), spot);
    ASSERT_TRUE(hq->nextWeekButton()->rect().contains(onNextWeek))
        << "the buttons no longer share a place: this double-click proves nothing";
    QTest::mouseDClick(frame, Qt::LeftButton, {}, spot);
    atTheHeadquartersOf(week);

    // Return twice from the evening, as the keyboard sends it to the widget in focus.
    ok = toEveningsOk();
    ASSERT_TRUE(ok);
    const int second = game_.world.session.week;
    ok->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frame, Qt::Key_Return);
    QTest::keyClick(frame, Qt::Key_Return);
    atTheHeadquartersOf(second);

    // Once the headquarters has been in view for a moment, the click is the player's.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QTest::mouseClick(frame, Qt::LeftButton, {}, spot);
    EXPECT_FALSE(onView(HeadquartersPage::kName));
    EXPECT_NE(game_.flow.step(), WeekStep::Headquarters);
}

// Escape on a page does what its "Takaisin" does; where there is no way back it does nothing.
// No page the headquarters opens widens the window the game starts in.
TEST_F(KeysAndTurnsTest, EscapeOnAPageActsAsItsTakaisin) {
    startOneManagerGame(0);
    HeadquartersPage* hq = headquarters();
    for (Button b :
         {Button::Organisation, Button::Factory, Button::Development, Button::Bank, Button::Drivers,
          Button::Engines, Button::Tyres, Button::Oils, Button::Engineers, Button::OtherTeams}) {
        SCOPED_TRACE(hq->button(b)->text().toStdString());
        const QSize before = window_->size();
        mouseClick(hq->button(b));
        ASSERT_FALSE(onView(HeadquartersPage::kName));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(window_->size(), before);
        Page* page = window_->currentPage();
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->findChild<QPushButton*>("backButton"), nullptr);
        key(Qt::Key_Escape);
        EXPECT_TRUE(onView(HeadquartersPage::kName));
    }
    const int week = game_.world.session.week;
    key(Qt::Key_Escape);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week);
    EXPECT_TRUE(prompt_.log().empty());
}

// A prompt that also notes what was on view when each notice was told.
class WatchingPrompt : public ScriptedPrompt {
  public:
    struct Told {
        QString text;
        int manager = 0;
        Page* page = nullptr;
        QString headquartersTitle;
    };

    explicit WatchingPrompt(const MainWindow& window, const Game& game)
        : window_(window), game_(game) {}

    void inform(const QString& title, const QString& text) override {
        if (title == "Vuoro vaihtuu") {
            auto* hq = window_.page(HeadquartersPage::kName);
            told_.push_back({text, game_.world.session.currentManager, window_.currentPage(),
                             hq->findChild<QLabel*>("titleLabel")->text()});
            if (told_.size() == 1) savePicture(title, text);
        }
        ScriptedPrompt::inform(title, text);
    }
    // The first notice as the player sees it: the message box in the middle of the window.
    void savePicture(const QString& title, const QString& text) const {
        auto& window = const_cast<MainWindow&>(window_);
        QPixmap picture = window.grab();
        const auto box = QtPrompt::informBox(&window, title, text);
        box->adjustSize();
        const QPixmap notice = box->grab();
        QPainter painter(&picture);
        painter.drawPixmap((picture.width() - notice.width()) / 2,
                           (picture.height() - notice.height()) / 2, notice);
        painter.end();
        QLabel shown;
        shown.setPixmap(picture);
        shown.resize(picture.size());
        saveScreenshot(shown, "hand_over_notice");
    }
    const std::vector<Told>& told() const { return told_; }

  private:
    const MainWindow& window_;
    const Game& game_;
    std::vector<Told> told_;
};

// With two managers every passing of the turn is told, naming the manager who takes the seat,
// while the other one's screen is still on view.
TEST_F(KeysAndTurnsTest, TheHandOverNamesTheManagerWhoseTurnItIs) {
    WatchingPrompt watching(*window_, game_);
    window_->setPrompt(&watching);
    startTwoManagerGame();
    const World& w = game_.world;
    const auto expected = [&](int m) {
        return QString("Manageri %1 (%2): sinun vuorosi")
            .arg(m)
            .arg(toQt(w.team[w.manager[m].team].bossName));
    };
    ASSERT_TRUE(watching.told().empty());  // the game begins with manager 1, nobody to tell

    nextWeek();
    ASSERT_EQ(watching.told().size(), 1u);
    const WatchingPrompt::Told& first = watching.told()[0];
    EXPECT_EQ(first.text, "Manageri 2 (Toinen): sinun vuorosi");
    EXPECT_EQ(first.manager, 2);
    // Told before his headquarters shows: manager 1's has left the work area, and the page
    // has not been refilled for manager 2 yet.
    EXPECT_EQ(first.page, nullptr);
    EXPECT_TRUE(first.headquartersTitle.endsWith("\nEnsimmäinen"));
    EXPECT_TRUE(onPage<QLabel>(HeadquartersPage::kName, "titleLabel")->text().endsWith("\nToinen"));
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    saveScreenshot(*window_, "hand_over_headquarters_manager2");

    // Through the whole week: each notice names the manager who is current right after it,
    // and the turn passes back to manager 1 before his headquarters.
    nextWeek();
    finishWeek();
    ASSERT_GE(watching.told().size(), 4u);
    int previous = 2;
    for (std::size_t i = 1; i < watching.told().size(); ++i) {
        const WatchingPrompt::Told& told = watching.told()[i];
        SCOPED_TRACE(told.text.toStdString());
        EXPECT_EQ(told.text, expected(told.manager));
        EXPECT_EQ(told.page, nullptr);
        EXPECT_NE(told.manager, previous);
        previous = told.manager;
    }
    EXPECT_EQ(watching.told().back().manager, 1);
    for (const ScriptedPrompt::Entry& entry : watching.log())
        EXPECT_EQ(entry.title, "Vuoro vaihtuu") << entry.text.toStdString();
}

// The money stands in the same place on both managers' headquarters, whatever the length of
// their names ("Ensimmäinen" and "Toinen").
TEST_F(KeysAndTurnsTest, TheMoneyStaysInPlaceWhateverTheManagersName) {
    startTwoManagerGame();
    const auto moneyAt = [&] {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* money = onPage<QLabel>(HeadquartersPage::kName, "moneyLabel");
        return money->mapTo(window_.get(), QPoint(0, 0));
    };
    const QPoint first = moneyAt();
    saveScreenshot(*window_, "headquarters_money_manager1");
    nextWeek();
    ASSERT_EQ(game_.world.session.currentManager, 2);
    EXPECT_EQ(moneyAt(), first);
    saveScreenshot(*window_, "headquarters_money_manager2");
}

}  // namespace
}  // namespace kisapomo
