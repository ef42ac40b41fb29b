// The window's own screens in English: the menus, the intro, the headquarters with its
// warnings and advice, the settings and the hot seat's notice. The English texts are longer
// than the Finnish ones, so the headquarters is also checked for captions that no longer fit.

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "economy/advice.h"
#include "economy/manager_plan.h"
#include "english.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/screens/about_dialog.h"
#include "shell/screens/intro_page.h"
#include "shell/screens/readme_dialog.h"
#include "shell/screens/settings_dialog.h"
#include "shell/screens/story_text.h"

namespace kisapomo {
namespace {

// Runs the game window with the English texts loaded and reads the headquarters' captions back by
// name. The helpers look at the page as it stands and do not refresh it, so a test that changes
// the world directly must show the page again before it reads a caption. english_ is built after
// the base fixture's constructor and before SetUp(), and is destroyed before the base fixture's
// own members.
class EnglishShellTest : public GameShellTest {
  protected:
    QString text(const char* label) const {
        return onPage<QLabel>(HeadquartersPage::kName, label)->text();
    }
    QString title(const char* box) const {
        return onPage<QGroupBox>(HeadquartersPage::kName, box)->title();
    }
    // Every button of the headquarters shows its whole caption, and the money its whole
    // figure.
    void expectNothingClipped() const {
        // Qt posts a layout request instead of carrying it out at once. Without this turn of the
        // event loop the widths below could still be those of the captions shown before.
        QCoreApplication::processEvents();  // the layouts settle
        // findChildren() goes through all levels, so the advice buttons inside the scroll area are
        // measured too. isHidden() is the button's own flag: a button that merely sits in a hidden
        // box is still measured.
        for (QPushButton* b : headquarters()->findChildren<QPushButton*>()) {
            if (b->isHidden()) continue;
            // The '&' marks the shortcut letter and is not drawn, so it would make the caption
            // seem wider than it is. text() returns a copy, so the button keeps its '&'.
            const int needed = b->fontMetrics().horizontalAdvance(b->text().remove('&'));
            // The caption may not fill the button to its edges: one that is 100 px wide needs a
            // button of at least 108 px.
            EXPECT_LE(needed + 8, b->width()) << b->text().toStdString();
        }
        for (const char* name : {"moneyLabel", "titleCaptions", "motivationCaption",
                                 "nextRaceLabel", "warningsLabel"}) {
            const auto* label = onPage<QLabel>(HeadquartersPage::kName, name);
            // isVisibleTo() also skips a label whose enclosing box is hidden, and it answers for
            // the inside of the page even when the window itself is not on the screen.
            if (label->isHidden() || !label->isVisibleTo(headquarters())) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            // Several of these labels have more than one line, so a line that is cut off shows in
            // the height even where the width is enough.
            EXPECT_GE(label->height(), label->sizeHint().height()) << name;
        }
    }

    test::English english_;  // before the window's screens are built
};

TEST_F(EnglishShellTest, TheMenusAreEnglish) {
    // Stops here when the translation did not load, instead of letting each caption below fail for
    // the same reason.
    ASSERT_TRUE(english_.loaded());
    QStringList bar;
    for (QAction* a : window_->menuBar()->actions())
        bar << a->text();
    // Whole lists are compared, so an added, lost or reordered menu fails too. The shortcut
    // letters must differ within the bar: with S taken by Settings, Statistics has T.
    EXPECT_EQ(bar, QStringList({"&File", "&Settings", "S&tatistics", "&Help"}));
    auto* file = window_->findChild<QMenu*>("mnuFile");
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* a : file->actions())
        items << a->text();
    EXPECT_EQ(items,
              QStringList({"&New game", "&Intro", "&Save game", "&Load game", "&Worlds", "E&xit"}));
    EXPECT_EQ(action("mnuTietoja")->text(), "&About");
    // The menu is not opened here, so the style and the size that opening would give it are
    // applied by hand before the picture is taken.
    file->ensurePolished();
    file->adjustSize();
    saveScreenshot(*file, "en_file_menu");
    saveScreenshot(*window_, "en_main_window");

    // Leaving asks in English.
    prompt_.answer(false);
    // The answer is set beforehand because the question is asked and answered inside trigger();
    // the log is read as soon as it returns.
    action("mnuExit")->trigger();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Confirm");
    EXPECT_EQ(prompt_.log()[0].text, "Are you sure you want to leave Kisapomo?");
    EXPECT_EQ(quits_, 0);
}

TEST_F(EnglishShellTest, TheIntroTellsTheStoryInEnglish) {
    ASSERT_TRUE(onView(IntroPage::kName));
    const auto* story = onPage<StoryText>(IntroPage::kName, "story");
    // The count is asserted first because paragraphs 0 to 2 are read by index below.
    ASSERT_EQ(story->paragraphs().size(), 3);
    EXPECT_TRUE(story->paragraphs()[0].startsWith("You own a thriving computer company."));
    EXPECT_TRUE(story->paragraphs()[1].contains("Mataroja") ||
                story->paragraphs()[0].contains("Mataroja"));
    EXPECT_TRUE(story->paragraphs()[2].endsWith("Good luck, race boss!"));
    // An "ä" would mean that Finnish was left in the story, so the names in the English text have
    // to do without it too.
    for (const QString& paragraph : story->paragraphs())
        EXPECT_FALSE(paragraph.contains(QString::fromUtf8("ä"))) << paragraph.toStdString();
    saveScreenshot(*window_, "en_intro");
}

TEST_F(EnglishShellTest, TheHeadquartersIsEnglishAndFits) {
    startOneManagerGame(0);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    // One label carries three captions on lines of their own, so the translation has to keep both
    // line breaks.
    EXPECT_EQ(text("titleCaptions"), "Week:\nYear:\nManager: ");
    EXPECT_EQ(text("moneyCaption"), "Money");
    EXPECT_EQ(text("motivationCaption"), "Morale:");
    // Normaali: 85 M€, grouped the English way.
    EXPECT_EQ(text("moneyLabel"), QString::fromUtf8("85,000,000 € (85.00 M€)"));
    EXPECT_TRUE(text("moneyLabel").endsWith(" M€)"));
    EXPECT_TRUE(text("moneyLabel").contains("(85.")) << text("moneyLabel").toStdString();
    EXPECT_EQ(text("levelHeading"), "Level");
    EXPECT_EQ(text("reliabilityHeading"), "Reliability");
    EXPECT_EQ(text("levelCaption0"), "Aerodynamics:");
    EXPECT_EQ(text("levelCaption10"), "Second test driver:");
    EXPECT_EQ(title("driversFrame"), "Points (position)");
    EXPECT_EQ(title("nextRaceFrame"), "Next race:");
    EXPECT_TRUE(text("nextRaceLabel").startsWith("Venue: ")) << text("nextRaceLabel").toStdString();
    EXPECT_TRUE(text("nextRaceLabel").contains("\nRace week: "));
    // Here the '&' is part of the expected text and pins the shortcut letter. The two buttons
    // below are compared without it, so their letters are free to change.
    EXPECT_EQ(headquarters()->nextWeekButton()->text(), "&Next week");
    EXPECT_EQ(headquarters()->button(HeadquartersPage::Button::Oils)->text().remove('&'),
              "Fuel and oil");
    EXPECT_EQ(headquarters()->button(HeadquartersPage::Button::Pool)->text().remove('&'),
              "Formula Pools");
    saveScreenshot(*window_, "en_headquarters");
    expectNothingClipped();

    // The week's advice, in English, each with its button.
    World& w = game_.world;
    Team& team = w.team[w.session.currentTeam];
    // No engine contract gives the first piece of advice and a test budget of 0 the second. The
    // reliability of 12.5 set below is quoted in the second one's reason as "12.5/20.".
    team.engineYears = 0;
    team.testBudget = 0;
    team.devLevel[3] = 4;
    team.engineReliability = 12.5;
    team.money = 200e6;
    // The other levers pulled, so that only these two are advised.
    for (int g = 1; g <= kGadgets; ++g)
        team.gadget[g] = gadgetWanted(w, g);
    team.trucks = 15;
    team.windTunnel = {false, true, true};
    team.testTrack = {false, true, true};
    w.manager[1].staff[2] = kFairWage;
    w.manager[1].staff[1] = plannedWorkers(w, 1);
    w.manager[1].autoTestDrivers = true;
    showAdvice(w, 1, true);
    // The world was changed directly and not through the window, so the page is shown again to
    // take up the new state before its texts are read.
    window_->showPage(HeadquartersPage::kName);
    EXPECT_EQ(title("adviceFrame"), "Advice");
    EXPECT_EQ(text("adviceText0"), "The engine contract has ended.");
    EXPECT_TRUE(text("adviceReason0").contains("Without a new contract the team cannot count on"))
        << text("adviceReason0").toStdString();
    EXPECT_EQ(text("adviceText1"), "Testing gets only the least amount.");
    EXPECT_TRUE(text("adviceReason1").endsWith("engine reliability is 12.5/20."))
        << text("adviceReason1").toStdString();
    EXPECT_EQ(onPage<QPushButton>(HeadquartersPage::kName, "adviceButton0")->text(), "Engines");
    saveScreenshot(*window_, "en_headquarters_advice");
    // The advice changes what the page has to hold, so the fit found before it says nothing about
    // this state.
    expectNothingClipped();
}

// The longer English headlines of a week with much to say still show at once at the
// smallest window.
TEST_F(EnglishShellTest, ALongListOfAdviceIsReadAtAGlance) {
    startOneManagerGame(0);
    World& w = game_.world;
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    w.session.nextRace = 0;
    // Both drivers' contracts and five of the team's own are cut to one year, seven in all, to
    // make the list long.
    for (int seat : {1, 2})
        w.driver[seatRow(t, seat)].contractYears = 1;
    team.engineYears = team.tyreYears = team.oilYears = team.designerYears = team.sponsorYears = 1;
    team.money = 200e6;
    w.manager[1].autoTestDrivers = true;  // the test drivers drive the test weeks
    showAdvice(w, 1, true);
    window_->resize(1024, 720);
    window_->show();
    window_->showPage(HeadquartersPage::kName);
    QCoreApplication::processEvents();
    const std::size_t count = weeklyAdvice(w, 1).size();
    // Pins the length of the list: with fewer pieces of advice, the check that they all fit would
    // prove less.
    ASSERT_EQ(count, 10u);
    const QWidget* viewport =
        onPage<QScrollArea>(HeadquartersPage::kName, "adviceScroll")->viewport();
    for (std::size_t i = 0; i < count; ++i) {
        const auto* open =
            onPage<QPushButton>(HeadquartersPage::kName, "adviceButton" + QString::number(i));
        // Brings the button into the viewport's coordinates, which works because the viewport is
        // one of its ancestors. The whole rectangle must be inside: in a viewport 300 px high, a
        // button 24 px high at y = 290 fails although its top is in view.
        const QRect inView(open->mapTo(viewport, QPoint(0, 0)), open->size());
        EXPECT_TRUE(viewport->rect().contains(inView)) << i;
    }
    saveScreenshot(*window_, "en_headquarters_advice_long");
    expectNothingClipped();
}

TEST_F(EnglishShellTest, AFoundedTeamsWarningsAreEnglish) {
    action("mnuNewGame")->trigger();
    chooseBasics(0, 1, 1);
    // The team to be founded is the last entry of the list, so its index is the size less one. It
    // has to be chosen for the name given next to have a team.
    chooseManager(1, "Founder", static_cast<int>(teamList(1).size()) - 1);
    nameOwnTeam(1, "Mataroja GP");
    press("startButton");
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    game_.world.team[game_.world.session.currentTeam].money = -123456;
    window_->showPage(HeadquartersPage::kName);
    // Each warning ends in a line break, the last one too, and the order is part of the check. The
    // overdraft comes from the sum set above, the other eight from a team that has just been
    // founded.
    EXPECT_EQ(text("warningsLabel"),
              "The account is overdrawn!\nWe have no car!\nWe have no engines!\n"
              "We have no tyres!\nWe have no fuel and oil deal!\nWe have no main sponsor!\n"
              "We have no chief designer!\nWe have no first driver!\nWe have no second driver!\n");
    // -123,456 / 1,000,000 is -0.123456, shown with two decimals as -0.12.
    EXPECT_EQ(text("moneyLabel"), QString::fromUtf8("-123,456 € (-0.12 M€)"));
    saveScreenshot(*window_, "en_headquarters_founded_team");
    expectNothingClipped();
}

TEST_F(EnglishShellTest, TheHotSeatNoticeIsEnglish) {
    startTwoManagerGame();
    window_->showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    // Starting the game may have left prompts in the log; without clearing it the check below
    // could pass on an old one.
    prompt_.clear();
    headquarters()->nextWeekButton()->click();
    ASSERT_FALSE(prompt_.log().empty());
    // The last prompt is the one that counts, so others may come before it. The manager's name is
    // the player's own and is not translated.
    EXPECT_EQ(prompt_.log().back().title, "Change of turn");
    EXPECT_EQ(prompt_.log().back().text, "Manager 2 (Toinen): your turn");
}

TEST_F(EnglishShellTest, TheSettingsAndTheCreditsAreEnglish) {
    startOneManagerGame(0);
    // openDialog() returns while the dialog is still up, so its texts can be read and its picture
    // taken before it is closed by hand.
    ASSERT_TRUE(window_->openDialog(SettingsDialog::kName));
    auto* settings = window_->dialogAs<SettingsDialog>(SettingsDialog::kName);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), "Settings");
    EXPECT_EQ(child<QGroupBox>(settings, "languageFrame")->title(),
              QString::fromUtf8("Language – Kieli"));
    EXPECT_EQ(child<QRadioButton>(settings, "language0")->text(), "Desktop language");
    // A language is listed under its own name, so this one stays Finnish in the English game.
    EXPECT_EQ(child<QRadioButton>(settings, "language1")->text(), "Suomi");
    EXPECT_EQ(child<QPushButton>(settings, "changeButton")->text(), "Change settings");
    EXPECT_EQ(child<QCheckBox>(settings, "adviceBox1")->text(),
              "Show the weekly advice at headquarters");
    saveScreenshot(*settings, "en_settings");
    settings->reject();

    ASSERT_TRUE(window_->openDialog(AboutDialog::kName));
    auto* about = window_->dialogAs<AboutDialog>(AboutDialog::kName);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "Kisapomo - Credits");
    EXPECT_TRUE(child<QLabel>(about, "credits")->text().contains("Design and programming:"));
    saveScreenshot(*about, "en_about");
    about->accept();

    // Fetched without a call to openDialog(): the button must have its English caption all the
    // same.
    auto* readme = window_->dialogAs<ReadmeDialog>(ReadmeDialog::kName);
    ASSERT_NE(readme, nullptr);
    EXPECT_EQ(child<QPushButton>(readme, "closeButton")->text(), "Close");
}

}  // namespace
}  // namespace kisapomo
