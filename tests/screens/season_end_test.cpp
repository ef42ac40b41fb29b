#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <array>
#include <string>
#include <vector>

#include "economy/screens/accounts_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "season/new_year.h"
#include "season/screens/new_year_page.h"
#include "stats/screens/calendar_page.h"
#include "stats/screens/final_standings_page.h"
#include "world/number_format.h"
#include "world/screens/theme.h"

namespace kisapomo {
namespace {

class SeasonEndTest : public GameShellTest {
  protected:
    World& world() { return game_.world; }

    // Plays the season on in the core, without the window, up to manager 1's headquarters of
    // `week`; then the window shows that step's page.
    void playInCoreUntil(int week) {
        const int year = world().session.year;
        while (!(world().session.week == week && world().session.year == year &&
                 game_.flow.step() == WeekStep::Headquarters &&
                 world().session.currentManager == 1))
            game_.flow.close(world(), game_.rng);
        window_->week().showCurrentStep();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }

    void press(const char* page, const char* button = "okButton") const {
        onPage<QPushButton>(page, button)->click();
    }
    // Manager 1's (and manager 2's) "Seuraava viikko", the week's own screens closed as
    // their closing buttons close them, and the accounts' "OK".
    void playWeekThroughThePages() {
        for (int m = 1; m <= world().session.managerCount; ++m) {
            ASSERT_TRUE(onView(HeadquartersPage::kName));
            headquarters()->nextWeekButton()->click();
        }
        while (game_.flow.step() == WeekStep::RaceWeekend ||
               game_.flow.step() == WeekStep::PoolResults ||
               game_.flow.step() == WeekStep::TestWeek)
            window_->week().closeStep(game_.flow.step());
        for (int m = 1; m <= world().session.managerCount; ++m) {
            ASSERT_TRUE(onView(AccountsPage::kName)) << m;
            press(AccountsPage::kName);
        }
        ASSERT_TRUE(onView("news"));
        press("news");
        // A week without special screens ends with the evenings.
        if (game_.flow.step() == WeekStep::Evening) passTheEvenings();
    }
    // Each manager's evening: "Ei" to a question, then "OK".
    void passTheEvenings() {
        for (int m = 1; m <= world().session.managerCount; ++m) {
            ASSERT_TRUE(onView("evening")) << m;
            if (game_.flow.evening(world()).questionPending) press("evening", "noButton");
            press("evening");
        }
    }

    QString label(const char* page, const char* name) const {
        return onPage<QLabel>(page, name)->text();
    }
    bool shown(const char* page, const char* name) const {
        return !onPage<QWidget>(page, name)->isHidden();
    }

    // Every cell of the table is the text the core gave, row by row.
    template <class Rows>
    static void expectRows(const QTableWidget* table, const Rows& rows) {
        ASSERT_EQ(table->rowCount(), static_cast<int>(rows.size()))
            << table->objectName().toStdString();
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            ASSERT_EQ(table->columnCount(), static_cast<int>(row.size()));
            for (int c = 0; c < table->columnCount(); ++c)
                EXPECT_EQ(table->item(r, c)->text(), toQt(row[static_cast<std::size_t>(c)]))
                    << table->objectName().toStdString() << " " << r << "," << c;
        }
    }

    static void expectHeadings(const QTableWidget* table, const QStringList& headings) {
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c)
            shown << table->horizontalHeaderItem(c)->text();
        EXPECT_EQ(shown, headings) << table->objectName().toStdString();
        EXPECT_FALSE(table->horizontalHeader()->isHidden());
    }
    // The first line is the champion's (when `champions`), on a band of its own; the lines of
    // the managers' drivers or teams, and only they and the champion's, are in bold.
    static void expectMarks(const QTableWidget* table, const std::vector<int>& managers,
                            bool champions) {
        ASSERT_EQ(static_cast<int>(managers.size()), table->rowCount());
        const QBrush plain;  // the view's own alternating rows
        for (int r = 0; r < table->rowCount(); ++r) {
            const bool champion = champions && r == 0;
            const bool own = managers[static_cast<std::size_t>(r)] != 0;
            for (int c = 0; c < table->columnCount(); ++c)
                EXPECT_EQ(table->item(r, c)->font().bold(), champion || own) << r << "," << c;
            if (champion || own) {
                EXPECT_NE(table->item(r, 0)->background(), plain) << r;
                // A band's text reads in either theme: a cell without a colour of its own
                // is written in the theme's, light in the dark one.
                const QTableWidgetItem* cell = table->item(r, 0);
                const QColor text = cell->foreground().style() == Qt::NoBrush
                                        ? darkPalette().color(QPalette::Text)
                                        : cell->foreground().color();
                EXPECT_GE(contrastRatio(text, cell->background().color()), 4.5) << r;
            } else {
                EXPECT_EQ(table->item(r, 0)->background(), plain) << r;
            }
            if (champion && own) {
                EXPECT_NE(table->item(r, 0)->foreground(), plain);  // his own colour, too
            }
        }
    }

    // A person's line: the name, then each skill as "17 → 15" in one colour when it fell and
    // in another when it rose, or as its one value when it stayed.
    static void expectSkillRow(const QTableWidget* table, int r, const std::string& name,
                               const Rows<int, 5>& before, const Rows<int, 5>& after) {
        EXPECT_EQ(table->item(r, 0)->text(), toQt(name));
        const QColor plain = table->item(r, 0)->foreground().color();
        for (int k = 1; k <= 5; ++k) {
            const int was = before[static_cast<std::size_t>(k)];
            const int now = after[static_cast<std::size_t>(k)];
            const QTableWidgetItem* cell = table->item(r, k);
            if (was == now) {
                EXPECT_EQ(cell->text(), QString::number(now)) << name << " " << k;
                EXPECT_EQ(cell->foreground().color(), plain) << name << " " << k;
                continue;
            }
            EXPECT_EQ(cell->text(), QString("%1 → %2").arg(was).arg(now)) << name << " " << k;
            const QColor colour = cell->foreground().color();
            // Red for a fall, green for a rise.
            if (now < was) {
                EXPECT_GT(colour.red(), colour.green()) << name << " " << k;
            } else {
                EXPECT_GT(colour.green(), colour.red()) << name << " " << k;
            }
        }
    }

    QTableWidget* calendarTable() const {
        return onPage<QTableWidget>("calendar", "calendarTable");
    }

    void expectTheCalendar() {
        ASSERT_TRUE(onView(CalendarPage::kName));
        const CalendarBroadcast& view = game_.flow.calendar();
        EXPECT_EQ(label(CalendarPage::kName, "introductionLabel"), toQt(view.introduction));
        EXPECT_EQ(label(CalendarPage::kName, "closingLabel"), toQt(view.closing));
        EXPECT_TRUE(label(CalendarPage::kName, "closingLabel").startsWith("Tässä oli "));
        QTableWidget* table = calendarTable();
        QStringList headings;
        for (int c = 0; c < table->columnCount(); ++c)
            headings << table->horizontalHeaderItem(c)->text();
        EXPECT_EQ(headings,
                  QStringList({"Viikko", "Nimi", "Maa", "Radan pituus", "Kierroslukumäärä"}));
        EXPECT_FALSE(table->horizontalHeader()->isHidden());
        ASSERT_EQ(table->rowCount(), kRaceRows);
        expectRows(table, view.rows);
        // The list is next season's: race r on track r in its new week.
        for (int r = 1; r <= kRaceRows; ++r) {
            EXPECT_EQ(table->item(r - 1, 0)->text(),
                      toQt(plainNumber(world().calendar[r].raceWeek)));
            EXPECT_EQ(table->item(r - 1, 1)->text(), toQt(world().track[r].name));
        }
    }

    void expectTheStandings() {
        ASSERT_TRUE(onView(FinalStandingsPage::kName));
        const FinalStandings& view = game_.flow.standings();
        const char* page = FinalStandingsPage::kName;
        EXPECT_EQ(label(page, "driversHeading"), "Kuljettajien lopullinen pistetaulukko:");
        EXPECT_EQ(label(page, "constructorsHeading"), "Valmistajien lopullinen pistetaulukko:");
        EXPECT_EQ(label(page, "prizeLineLabel"),
                  "Ja FIA tietenkin palkitsee parhaat autonvalmistajat suurella summalla "
                  "riihikuivaa käteistä.");
        EXPECT_EQ(label(page, "titleLabel"), toQt(view.title));
        EXPECT_EQ(view.year, world().session.year);
        // The drivers with their teams beside them.
        std::vector<std::array<std::string, 4>> drivers;
        for (std::size_t i = 0; i < view.drivers.size(); ++i)
            drivers.push_back({view.drivers[i][0], view.drivers[i][1], view.driverTeams.at(i),
                               view.drivers[i][2]});
        auto* driversTable = onPage<QTableWidget>(page, "driversTable");
        auto* constructorsTable = onPage<QTableWidget>(page, "constructorsTable");
        auto* prizesTable = onPage<QTableWidget>(page, "prizesTable");
        expectRows(driversTable, drivers);
        expectRows(constructorsTable, view.constructors);
        expectRows(prizesTable, view.prizes);
        expectHeadings(driversTable, {"Sija", "Kuljettaja", "Talli", "Pisteet"});
        expectHeadings(constructorsTable, {"Sija", "Talli", "Pisteet"});
        expectHeadings(prizesTable, {"Sija", "Talli", "Palkinto"});
        // The champions on their gold band, the managers' own lines in bold.
        expectMarks(driversTable, view.driverManagers, true);
        expectMarks(constructorsTable, view.constructorManagers, true);
        expectMarks(prizesTable, view.prizeManagers, false);
        const int own = world().manager[1].team;
        for (std::size_t i = 0; i < view.prizes.size(); ++i)
            EXPECT_EQ(view.prizeManagers[i] == 1, view.prizes[i][1] == world().team[own].name);
        // A season was raced: there are champions, and every team has its prize line.
        EXPECT_FALSE(view.drivers.empty());
        EXPECT_FALSE(view.constructors.empty());
        EXPECT_EQ(static_cast<int>(view.prizes.size()), world().session.teamCount);
    }

    // The new-year page of the manager now on turn against the core's view, and the view's
    // people against his team.
    void expectTheNewYear() {
        ASSERT_TRUE(onView(NewYearPage::kName));
        const NewYearView& view = game_.flow.newYear();
        const char* page = NewYearPage::kName;
        EXPECT_EQ(label(page, "introductionLabel"), toQt(view.introduction));
        EXPECT_TRUE(label(page, "introductionLabel").endsWith("Sen meille kertoo Pamppu-setä:"));
        EXPECT_EQ(label(page, "ruleChangesLabel"), toQt(view.ruleChanges));
        EXPECT_FALSE(view.ruleChanges.empty());  // at least one gadget rule changes every year
        EXPECT_EQ(label(page, "sponsorWithdrawalLabel"), toQt(view.sponsorWithdrawal));
        EXPECT_EQ(shown(page, "sponsorWithdrawalLabel"), !view.sponsorWithdrawal.empty());
        EXPECT_EQ(label(page, "sponsorPenaltyLabel"), toQt(view.sponsorPenalty));
        EXPECT_EQ(shown(page, "sponsorPenaltyLabel"), !view.sponsorPenalty.empty());
        EXPECT_EQ(label(page, "driversHeading"), "Kuljettajien taidonmuutokset:");
        EXPECT_EQ(label(page, "designerHeading"), "Pääinsinöörin taidonmuutokset:");

        EXPECT_EQ(label(page, "titleLabel"), toQt(view.title));
        EXPECT_EQ(view.year, world().session.year + 1);
        auto* driversTable = onPage<QTableWidget>(page, "driversTable");
        auto* designerTable = onPage<QTableWidget>(page, "designerTable");
        expectHeadings(driversTable, {"Nimi", "AA", "KI", "TE", "KU", QString::fromUtf8("MÄ")});
        expectHeadings(designerTable, {"Nimi", "AE", QString::fromUtf8("JÄ"), "VA", "EL", "KT"});
        ASSERT_EQ(driversTable->rowCount(), static_cast<int>(view.driverNames.size()));
        for (std::size_t i = 0; i < view.driverNames.size(); ++i)
            expectSkillRow(driversTable, static_cast<int>(i), view.driverNames[i],
                           view.driverSkillValuesBefore.at(i), view.driverSkillValuesAfter.at(i));
        ASSERT_EQ(designerTable->rowCount(), view.hasDesigner ? 1 : 0);
        if (view.hasDesigner)
            expectSkillRow(designerTable, 0, view.designerName, view.designerSkillValuesBefore,
                           view.designerSkillValuesAfter);
        // The texts of the skills say the same as the numbers.
        for (std::size_t i = 0; i < view.driverNames.size(); ++i) {
            EXPECT_EQ(skillsText(view.driverSkillValuesBefore[i]), view.driverSkillsBefore[i]);
            EXPECT_EQ(skillsText(view.driverSkillValuesAfter[i]), view.driverSkillsAfter[i]);
        }
        EXPECT_EQ(shown(page, "designerTable"), view.hasDesigner);

        // The manager's own people, in slot order, with their skills as they are now.
        const int t = world().session.currentTeam;
        std::vector<std::string> names, after;
        for (int s = 1; s <= 4; ++s) {
            const Driver& d = world().driver[seatRow(t, s)];
            if (d.name.empty()) continue;
            names.push_back(d.name);
            after.push_back(skillsText(d.skill));
        }
        EXPECT_EQ(view.driverNames, names);
        EXPECT_EQ(view.driverSkillsAfter, after);
        EXPECT_EQ(view.hasDesigner, !world().team[t].designerName.empty());
        if (view.hasDesigner) {
            EXPECT_EQ(view.designerName, world().team[t].designerName);
            EXPECT_EQ(view.designerSkillsAfter, skillsText(world().team[t].designerSkill));
        }
    }
};

// One manager through the last weeks of a season: the calendar in week 51 and back to the
// headquarters, then in week 53 the final standings and the new year, after which the year
// turns and week 1 begins at the headquarters.
TEST_F(SeasonEndTest, OneManagerSeesTheSeasonOutThroughThePages) {
    startOneManagerGame(2);
    const int year = world().session.year;
    const int t = world().manager[1].team;
    playInCoreUntil(50);

    playWeekThroughThePages();
    ASSERT_EQ(game_.flow.step(), WeekStep::Calendar);
    EXPECT_EQ(world().session.week, 51);
    expectTheCalendar();
    EXPECT_TRUE(onPage<QPushButton>(CalendarPage::kName, "okButton")->isEnabled());
    EXPECT_FALSE(enabled("mnuSave"));
    saveScreenshot(*window_, "season_calendar");
    // Showing the page again decides nothing anew.
    const std::vector<std::array<std::string, 5>> rows = game_.flow.calendar().rows;
    window_->showPage(CalendarPage::kName);
    expectRows(calendarTable(), rows);

    press(CalendarPage::kName);
    passTheEvenings();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
    EXPECT_EQ(world().session.week, 51);
    EXPECT_TRUE(enabled("mnuSave"));

    playWeekThroughThePages();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(world().session.week, 52);

    // The sponsor wanted wins and got none, and his contract ends: he takes his penalty and,
    // with no luck at all, leaves. The team has no chief designer this year.
    Team& team = world().team[t];
    team.seasonWins = 0;
    team.sponsorTarget = 3;
    team.sponsorYears = 1;
    team.sponsorPenalty = 2.5;
    const double luck = world().difficulty.factor[3];
    world().difficulty.factor[3] = 0.01;
    team.designerName.clear();

    playWeekThroughThePages();
    EXPECT_EQ(world().session.week, 53);
    expectTheStandings();
    saveScreenshot(*window_, "season_final_standings");

    press(FinalStandingsPage::kName);
    ASSERT_EQ(game_.flow.step(), WeekStep::NewYear);
    expectTheNewYear();
    EXPECT_TRUE(label(NewYearPage::kName, "sponsorPenaltyLabel").startsWith("Sposorisi "));
    EXPECT_TRUE(shown(NewYearPage::kName, "sponsorWithdrawalLabel"));
    EXPECT_TRUE(shown(NewYearPage::kName, "designerHeading"));
    EXPECT_FALSE(shown(NewYearPage::kName, "designerTable"));
    EXPECT_EQ(world().session.year, year);
    saveScreenshot(*window_, "season_new_year_verdicts");

    // The verdicts are drawn: the luck goes back to a level the game can save at the new year.
    world().difficulty.factor[3] = luck;
    press(NewYearPage::kName);
    passTheEvenings();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
    EXPECT_EQ(world().session.year, year + 1);
    EXPECT_EQ(world().session.week, 1);
    EXPECT_EQ(world().session.nextRace, 1);
    EXPECT_TRUE(enabled("mnuSave"));
    EXPECT_TRUE(prompt_.log().empty()) << prompt_.log().front().text.toStdString();
}

// Two managers: the final standings once, then each manager's own new year. The skills change
// once, in manager 1's showing; manager 2 sees his people before and after that one change
// and the same rule changes. The year turns once, on manager 2's OK.
TEST_F(SeasonEndTest, TwoManagersEachSeeTheirOwnNewYearAndTheYearTurnsOnce) {
    startTwoManagerGame();
    const int year = world().session.year;
    const int team2 = world().manager[2].team;
    playInCoreUntil(52);
    std::vector<std::string> before2;
    for (int s = 1; s <= 4; ++s)
        if (!world().driver[seatRow(team2, s)].name.empty())
            before2.push_back(skillsText(world().driver[seatRow(team2, s)].skill));

    playWeekThroughThePages();
    expectTheStandings();
    press(FinalStandingsPage::kName);

    ASSERT_EQ(world().session.currentManager, 1);
    expectTheNewYear();
    EXPECT_EQ(world().session.currentTeam, world().manager[1].team);
    const std::string rules = game_.flow.newYear().ruleChanges;
    const Rows<Driver, kDriverRows> changed = world().driver;
    saveScreenshot(*window_, "season_new_year_manager1");

    press(NewYearPage::kName);
    ASSERT_TRUE(onView(NewYearPage::kName));
    ASSERT_EQ(world().session.currentManager, 2);
    EXPECT_EQ(world().session.currentTeam, team2);
    EXPECT_EQ(world().session.year, year);
    EXPECT_EQ(world().session.week, 53);
    expectTheNewYear();
    EXPECT_EQ(game_.flow.newYear().ruleChanges, rules);
    EXPECT_EQ(game_.flow.newYear().driverSkillsBefore, before2);
    for (int d = 1; d <= kDriverRows; ++d)
        EXPECT_EQ(world().driver[d].skill, changed[d].skill) << d;  // no second change
    saveScreenshot(*window_, "season_new_year_manager2");

    press(NewYearPage::kName);
    passTheEvenings();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(world().session.currentManager, 1);
    EXPECT_EQ(world().session.year, year + 1);
    EXPECT_EQ(world().session.week, 1);
    // Nothing to tell but whose turn it is.
    for (const ScriptedPrompt::Entry& told : prompt_.log())
        EXPECT_EQ(told.title, "Vuoro vaihtuu") << told.text.toStdString();
}

// The season's end pages are shown by the week's chain only. With no game running their OK is
// off; shown out of turn in a running game, their OK closes nothing and brings the week's
// current page back.
TEST_F(SeasonEndTest, OutOfTurnTheOkButtonsCloseNothing) {
    const char* pages[] = {CalendarPage::kName, FinalStandingsPage::kName, NewYearPage::kName};
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(window_->showPage(page));
        EXPECT_FALSE(onPage<QPushButton>(page, "okButton")->isEnabled());
    }
    EXPECT_EQ(calendarTable()->rowCount(), 0);

    startOneManagerGame(0);
    const World before = world();
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(window_->showPage(page));
        press(page);
        EXPECT_TRUE(onView(HeadquartersPage::kName));
        EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
        EXPECT_EQ(world().session.week, before.session.week);
        EXPECT_EQ(world().session.year, before.session.year);
        EXPECT_EQ(world().calendar[1].raceWeek, before.calendar[1].raceWeek);
        EXPECT_EQ(world().team[1].money, before.team[1].money);
    }
    EXPECT_TRUE(prompt_.log().empty());
}

}  // namespace
}  // namespace kisapomo
