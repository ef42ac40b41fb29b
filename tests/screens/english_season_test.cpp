#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <optional>

#include "economy/screens/accounts_page.h"
#include "english.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "season/screens/new_year_page.h"
#include "season/screens/preview_page.h"
#include "stats/screens/calendar_page.h"
#include "stats/screens/final_standings_page.h"
#include "stats/screens/other_teams_page.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {
namespace {

// The window built while the game is in English: every page is made after the translations
// are installed, as when the program starts in English.
class EnglishSeasonTest : public GameShellTest {
  protected:
    void SetUp() override {
        english_.emplace();
        ASSERT_TRUE(english_->loaded());
        GameShellTest::SetUp();
    }

    World& world() { return game_.world; }

    QString label(const char* page, const char* name) const {
        return onPage<QLabel>(page, name)->text();
    }
    static QStringList headings(const QTableWidget* table) {
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c)) shown << table->horizontalHeaderItem(c)->text();
        return shown;
    }
    void pressOn(const char* page, const char* button = "okButton") const {
        onPage<QPushButton>(page, button)->click();
    }

    // Manager 1's headquarters of `week`, played in the core; the window then shows it.
    void playInCoreUntil(int week) {
        const int year = world().session.year;
        while (!(world().session.week == week && world().session.year == year &&
                 game_.flow.step() == WeekStep::Headquarters &&
                 world().session.currentManager == 1))
            game_.flow.close(world(), game_.rng);
        window_->week().showCurrentStep();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    // "Next week", the week's own screens closed, the accounts, the news and the evening.
    void playWeekThroughThePages() {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->nextWeekButton()->click();
        while (game_.flow.step() == WeekStep::RaceWeekend ||
               game_.flow.step() == WeekStep::PoolResults ||
               game_.flow.step() == WeekStep::TestWeek)
            window_->week().closeStep(game_.flow.step());
        ASSERT_TRUE(onView(AccountsPage::kName));
        pressOn(AccountsPage::kName);
        ASSERT_TRUE(onView("news"));
        pressOn("news");
        if (game_.flow.step() == WeekStep::Evening) passTheEvening();
    }
    void passTheEvening() {
        ASSERT_TRUE(onView("evening"));
        if (game_.flow.evening(world()).questionPending) pressOn("evening", "noButton");
        pressOn("evening");
    }

    std::optional<test::English> english_;
};

// The new-game page's frames, the season preview and the look at the other teams.
TEST_F(EnglishSeasonTest, TheNewGamePageThePreviewAndTheOtherTeamsSpeakEnglish) {
    action("mnuNewGame")->trigger();
    ASSERT_TRUE(onView(NewGamePage::kName));
    EXPECT_EQ(onNewGame<QLabel>("titleLabel")->text(), "Setting up a new game");
    EXPECT_EQ(onNewGame<QGroupBox>("basicsFrame")->title(), "New game");
    auto* players = onNewGame<QListWidget>("playersList");
    ASSERT_EQ(players->count(), 2);
    EXPECT_EQ(players->item(0)->text(), "One");
    EXPECT_EQ(players->item(1)->text(), "Two");
    // Two managers on the custom difficulty: every frame opens.
    chooseBasics(1, NewGameSetup::kCustomEntry, 1);
    EXPECT_EQ(onNewGame<QGroupBox>("difficultyFrame")->title(), "Custom difficulty");
    press("difficultyOkButton");
    EXPECT_EQ(onNewGame<QGroupBox>("manager1Frame")->title(), "Manager 1");
    EXPECT_EQ(onNewGame<QLineEdit>("manager1Name")->text(), "Manager 1");
    EXPECT_EQ(teamList(1).back(), "New team");
    chooseManager(1, "Alice", 0);
    // The second manager cannot have the first one's team; he founds one of his own.
    chooseManager(2, "Bob", 0);
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].text, "You cannot choose the same team as Manager 1");
    prompt_.clear();
    chooseManager(2, "Bob", static_cast<int>(teamList(2).size()) - 1);
    EXPECT_EQ(onNewGame<QLineEdit>("ownTeam2Name")->text(), "Team 2");
    saveScreenshot(*window_, "en_new_game_own_team");
    nameOwnTeam(2, "Bob Racing");
    EXPECT_EQ(onNewGame<QLabel>("closingLabel")->text(), "Now off you go and build a team!");
    EXPECT_EQ(onNewGame<QPushButton>("startButton")->text(), "Start game");
    saveScreenshot(*window_, "en_new_game_ready");
    press("startButton");
    ASSERT_TRUE(onView(HeadquartersPage::kName));

    window_->showPage(PreviewPage::kName);
    EXPECT_TRUE(label(PreviewPage::kName, "introductionLabel").startsWith("Welcome to "));
    EXPECT_EQ(label(PreviewPage::kName, "markCaption"), "Our mark for the team:");
    EXPECT_TRUE(label(PreviewPage::kName, "positionLabel").startsWith("Last season's position: "));
    // The mark has a full stop in English.
    EXPECT_TRUE(label(PreviewPage::kName, "markLabel").contains('.'))
        << label(PreviewPage::kName, "markLabel").toStdString();
    EXPECT_TRUE(label(PreviewPage::kName, "componentsLabel").startsWith("The engine"));
    saveScreenshot(*window_, "en_season_preview");

    window_->showPage(OtherTeamsPage::kName);
    EXPECT_EQ(label(OtherTeamsPage::kName, "identityCaption1"), "Team name:");
    EXPECT_EQ(label(OtherTeamsPage::kName, "identityCaption2"), "Team principal:");
    EXPECT_EQ(label(OtherTeamsPage::kName, "seasonNoteLabel"),
              "This season's figures are in brackets.");
    EXPECT_EQ(onPage<QGroupBox>(OtherTeamsPage::kName, "driverBox1")->title(), "First driver");
    EXPECT_EQ(onPage<QPushButton>(OtherTeamsPage::kName, "backButton")->text(), "Back");
    saveScreenshot(*window_, "en_other_teams");
}

// A season seen out in English: the calendar of the next season, the final standings, the
// new year with its verdicts, and then the statistics page with the season just finished in
// its earlier seasons and the career.
TEST_F(EnglishSeasonTest, TheSeasonsEndAndTheStatisticsPageSpeakEnglish) {
    startOneManagerGame(2, 1, "Tester");
    const int year = world().session.year;
    const int t = world().manager[1].team;
    playInCoreUntil(50);

    playWeekThroughThePages();
    ASSERT_TRUE(onView(CalendarPage::kName));
    EXPECT_TRUE(label(CalendarPage::kName, "introductionLabel").startsWith("Welcome to "));
    EXPECT_TRUE(label(CalendarPage::kName, "introductionLabel")
                    .contains("And next season's race calendar looks like this:"));
    EXPECT_TRUE(label(CalendarPage::kName, "closingLabel").endsWith("Stay tuned."));
    auto* calendar = onPage<QTableWidget>(CalendarPage::kName, "calendarTable");
    EXPECT_EQ(headings(calendar), QStringList({"Week", "Name", "Country", "Track length", "Laps"}));
    // Lengths with a full stop: "5.303".
    ASSERT_GT(calendar->rowCount(), 0);
    EXPECT_TRUE(calendar->item(0, 3)->text().contains('.'))
        << calendar->item(0, 3)->text().toStdString();
    saveScreenshot(*window_, "en_calendar");
    pressOn(CalendarPage::kName);
    passTheEvening();
    playWeekThroughThePages();

    // The sponsor wanted wins and got none, and his contract ends: a penalty and a walk-out.
    Team& team = world().team[t];
    team.seasonWins = 0;
    team.sponsorTarget = 3;
    team.sponsorYears = 1;
    team.sponsorPenalty = 2.5;
    const double luck = world().difficulty.factor[3];
    world().difficulty.factor[3] = 0.01;

    playWeekThroughThePages();
    ASSERT_TRUE(onView(FinalStandingsPage::kName));
    EXPECT_EQ(label(FinalStandingsPage::kName, "titleLabel"),
              QString("Season %1: final results").arg(year));
    EXPECT_EQ(headings(onPage<QTableWidget>(FinalStandingsPage::kName, "driversTable")),
              QStringList({"Pos.", "Driver", "Team", "Points"}));
    EXPECT_EQ(headings(onPage<QTableWidget>(FinalStandingsPage::kName, "prizesTable")),
              QStringList({"Pos.", "Team", "Prize"}));
    EXPECT_TRUE(label(FinalStandingsPage::kName, "legendLabel").contains("Champion"));
    saveScreenshot(*window_, "en_final_standings");

    pressOn(FinalStandingsPage::kName);
    ASSERT_TRUE(onView(NewYearPage::kName));
    EXPECT_EQ(label(NewYearPage::kName, "titleLabel"), QString("Season %1 begins").arg(year + 1));
    EXPECT_TRUE(label(NewYearPage::kName, "introductionLabel").startsWith("Happy New Year!"));
    // Every Finnish line of the rule changes has an "ä"; the English ones have none.
    const QString rules = label(NewYearPage::kName, "ruleChangesLabel");
    EXPECT_TRUE(rules.startsWith("-")) << rules.toStdString();
    EXPECT_FALSE(rules.contains(QChar(0xE4))) << rules.toStdString();
    EXPECT_EQ(label(NewYearPage::kName, "sponsorPenaltyLabel"),
              "Your sponsor was not happy with your team's season and is taking 2.5 million "
              "euros back from you.");
    EXPECT_TRUE(label(NewYearPage::kName, "sponsorWithdrawalLabel").startsWith("Your sponsor "));
    EXPECT_EQ(label(NewYearPage::kName, "driversHeading"), "Drivers' skill changes:");
    EXPECT_EQ(headings(onPage<QTableWidget>(NewYearPage::kName, "driversTable")),
              QStringList({"Name", "QU", "RC", "TE", "DR", "WE"}));
    EXPECT_EQ(headings(onPage<QTableWidget>(NewYearPage::kName, "designerTable")),
              QStringList({"Name", "AE", "CO", "GB", "EL", "RS"}));
    saveScreenshot(*window_, "en_new_year");
    // The verdicts are drawn: the luck goes back to a level the game can save at the new year.
    world().difficulty.factor[3] = luck;
    pressOn(NewYearPage::kName);
    passTheEvening();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    ASSERT_EQ(world().session.year, year + 1);

    action("mnuStatics")->trigger();
    ASSERT_TRUE(onView(StatisticsPage::kName));
    auto* page = window_->pageAs<StatisticsPage>(StatisticsPage::kName);
    ASSERT_NE(page, nullptr);
    QTabWidget* tabs = page->tabs();
    const QStringList captions = {"Drivers' points",  "Teams' points", "Top 20", "Lap records",
                                  " Earlier seasons", "Race calendar", "Charts", "Career"};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    QStringList standings = {"Name"};
    for (int r = 1; r <= kRaceRows; ++r)
        standings << QString::number(r);
    standings << "Total";
    EXPECT_EQ(headings(page->drivers()), standings);
    EXPECT_EQ(headings(page->lapRecords()),
              QStringList({"Track", "Track length", "Fastest lap", "Driver", "Team", "Year"}));
    EXPECT_EQ(headings(page->calendar()),
              QStringList({"Week", "Name", "Country", "Track length", "Laps", "Winner"}));
    // The season just finished is the earlier season on view.
    EXPECT_EQ(page->seasonSlider()->value(), year);
    EXPECT_GT(page->archiveDrivers()->rowCount(), 0);
    EXPECT_TRUE(page->archiveDriversProblem()->isHidden());

    // The charts: titles and axes in English; a new season has run no race yet.
    tabs->setCurrentIndex(captions.indexOf("Charts"));
    QChart* chart = qobject_cast<QChartView*>(page->chartView()->drawing())->chart();
    EXPECT_EQ(chart->title(), "Driver points race by race");
    const auto axes = chart->axes(Qt::Horizontal);
    ASSERT_FALSE(axes.isEmpty());
    EXPECT_EQ(axes.front()->titleText(), "Race");
    EXPECT_EQ(page->chartNote()->text(), "The season's first race has not been run yet.");
    EXPECT_EQ(chart->locale().decimalPoint(), ".");

    tabs->setCurrentIndex(captions.indexOf("Career"));
    EXPECT_EQ(headings(page->career()),
              QStringList({"Season", "Champion", "Champion's team", "Team", "Pos.", "Points",
                           "Wins", "Poles", "Money (M€)", "Car level"}));
    ASSERT_EQ(page->career()->rowCount(), 3);  // the season, then the titles at the foot
    EXPECT_EQ(page->career()->item(1, 0)->text(), "Constructors' titles");
    EXPECT_EQ(page->career()->item(2, 0)->text(), "Drivers' titles");
    EXPECT_EQ(page->career()->item(1, 3)->text(), "");
    EXPECT_EQ(qobject_cast<QChartView*>(page->careerChart()->drawing())->chart()->title(),
              "Career season by season");

    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saveScreenshot(*window_, "en_statistics_tab" + QString::number(i + 1));
    }
    // The charts of the season just finished follow the season slider.
    tabs->setCurrentIndex(captions.indexOf("Charts"));
    page->findChild<QComboBox*>("chartChoice")->setCurrentIndex(4);
    EXPECT_EQ(qobject_cast<QChartView*>(page->chartView()->drawing())->chart()->title(),
              QString("Driver points of the %1 season").arg(year));
    saveScreenshot(*window_, "en_statistics_earlier_chart");
    EXPECT_TRUE(prompt_.log().empty()) << prompt_.log().front().text.toStdString();
}

}  // namespace
}  // namespace kisapomo
