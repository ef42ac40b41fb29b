#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <fstream>
#include <sstream>

#include "autoplay/autoplay.h"
#include "economy/screens/organisation_page.h"
#include "game_fixture.h"
#include "saves/save_slots.h"
#include "screenshot.h"
#include "stats/career_chart.h"
#include "stats/career_table.h"
#include "stats/charts.h"
#include "stats/information.h"
#include "stats/records.h"
#include "stats/screens/statistics_page.h"

namespace kisapomo {
namespace {

class StatisticsPageTest : public GameShellTest {
  protected:
    StatisticsPage* statistics() const {
        auto* page = window_->pageAs<StatisticsPage>(StatisticsPage::kName);
        if (!page) throw std::runtime_error("no statistics page");
        return page;
    }
    void openFromMenu() const {
        // Triggering a disabled menu item does nothing, so this check names the cause before the
        // page check could fail.
        ASSERT_TRUE(enabled("mnuStatics"));
        action("mnuStatics")->trigger();
        ASSERT_TRUE(onView(StatisticsPage::kName));
    }
    // Every cell of the table against the rows the core composed.
    template <class Rows>
    static void expectRows(const QTableWidget& table, const Rows& rows) {
        ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()))
            << table.objectName().toStdString();
        for (int r = 0; r < table.rowCount(); ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            // Checked for each row, so that the cell loop never reads beyond the row's own width.
            ASSERT_EQ(table.columnCount(), static_cast<int>(row.size()));
            for (int c = 0; c < table.columnCount(); ++c)
                EXPECT_EQ(table.item(r, c)->text(), toQt(row[static_cast<std::size_t>(c)]))
                    << table.objectName().toStdString() << " " << r << "," << c;
        }
    }
    // Files are numbered from 1, so tab 0 is saved under the stem followed by 1. The first tab is
    // chosen again at the end, whichever was on view before.
    void screenshotTabs(const QString& stem) const {
        QTabWidget* tabs = statistics()->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            saveScreenshot(*window_, stem + QString::number(i + 1));
        }
        tabs->setCurrentIndex(0);
    }
};

// The chart module's view in a chart's place on the page.
QChartView* drawn(const ChartArea* area) {
    auto* view = qobject_cast<QChartView*>(area->drawing());
    EXPECT_NE(view, nullptr) << "no chart drawn in " << area->objectName().toStdString();
    return view;
}

// The chart the page draws against the one the core composed: one line a series, its name
// and points, the axes' Finnish titles, the legend.
void expectChart(QChartView& view, const Chart& c) {
    QChart* chart = view.chart();
    EXPECT_EQ(chart->title(), toQt(c.title));
    const auto series = chart->series();
    ASSERT_EQ(series.size(), static_cast<qsizetype>(c.lines.size()));
    for (qsizetype i = 0; i < series.size(); ++i) {
        const auto* line = qobject_cast<QLineSeries*>(series[i]);
        ASSERT_NE(line, nullptr);
        const ChartLine& expected = c.lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line->name(), toQt(expected.name));
        ASSERT_EQ(line->count(), static_cast<int>(expected.points.size())) << i;
        for (int p = 0; p < line->count(); ++p) {
            EXPECT_DOUBLE_EQ(line->at(p).x(), expected.points[static_cast<std::size_t>(p)].first);
            EXPECT_DOUBLE_EQ(line->at(p).y(), expected.points[static_cast<std::size_t>(p)].second);
        }
        EXPECT_GT(line->pen().widthF(), expected.own ? 4.0 : 1.0);
        EXPECT_LT(line->pen().widthF(), expected.own ? 5.0 : 3.0);
    }
    const auto x = chart->axes(Qt::Horizontal);
    const auto y = chart->axes(Qt::Vertical);
    ASSERT_EQ(x.size(), 1);
    EXPECT_EQ(x[0]->titleText(), toQt(c.xTitle));
    if (c.axes.empty()) {
        ASSERT_EQ(y.size(), 1);
        EXPECT_EQ(y[0]->titleText(), toQt(c.yTitle));
    } else {
        ASSERT_EQ(y.size(), static_cast<qsizetype>(c.axes.size()));
        for (qsizetype i = 0; i < y.size(); ++i)
            EXPECT_EQ(y[i]->titleText(), toQt(c.axes[static_cast<std::size_t>(i)].title));
    }
    EXPECT_TRUE(chart->legend()->isVisible());
}

TEST_F(StatisticsPageTest, OpensFromTheMenuWithEightTabsAndGoesBack) {
    startOneManagerGame(0);
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    openFromMenu();
    StatisticsPage* page = statistics();

    const QStringList captions = {
        "Kuljettajien pisteet", "Tallien pisteet", "Top 20",  "Rataennätykset",
        " Edelliset kaudet",    "Kisakalenteri",   "Kaaviot", "Ura"};
    ASSERT_EQ(page->tabs()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(page->tabs()->tabText(i), captions[i]);

    // Before the first race both standings are empty; the other tabs are the core's rows.
    EXPECT_EQ(page->drivers()->rowCount(), 0);
    EXPECT_EQ(page->teams()->rowCount(), 0);
    expectRows(*page->lapRecords(), lapRecordRows(game_.world));
    expectRows(*page->calendar(), calendarRows(game_.world));
    EXPECT_EQ(page->topSlider()->value(), 1);
    EXPECT_EQ(page->topTitle()->text(), "Eniten kilpailuja, kuljettajat");
    expectRows(*page->topList(), topTwentyView(game_.world, 1).rows);
    EXPECT_GT(page->topList()->rowCount(), 0);
    // The first season has nothing archived, and no career yet: the career tab says so once
    // it is looked at (its chart is drawn when it comes into view).
    page->tabs()->setCurrentIndex(captions.indexOf("Ura"));
    EXPECT_EQ(page->career()->rowCount(), 0);
    EXPECT_FALSE(page->careerNote()->isHidden());
    EXPECT_FALSE(page->seasonSlider()->isEnabled());
    EXPECT_EQ(page->archiveDrivers()->rowCount(), 0);
    EXPECT_TRUE(page->archiveDriversProblem()->isHidden());
    screenshotTabs("statistics_first_season_tab");

    // The slider picks a list; opening again starts from the first list.
    page->topSlider()->setValue(kTeamPoints);
    EXPECT_EQ(page->topTitle()->text(), "Eniten pisteitä, tallit");
    expectRows(*page->topList(), topTwentyView(game_.world, kTeamPoints).rows);

    page->backButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    openFromMenu();
    EXPECT_EQ(page->topSlider()->value(), 1);
    EXPECT_EQ(page->topTitle()->text(), "Eniten kilpailuja, kuljettajat");
}

TEST_F(StatisticsPageTest, OpeningBringsTheTopTwentyUpToDateAndShowsTheStandings) {
    startOneManagerGame(0);
    World& w = game_.world;
    // The first seats of teams 1 and 2. Team 2's driver gets more points, so the right order in
    // the standings is the reverse of the team order.
    const int first = seatRow(1, 1), second = seatRow(2, 1);
    w.driver[first].racesTotal = 30000;  // more races than anyone ever
    // Race points and season points are written separately, for drivers and teams alike, because
    // no race is run here that would add them up.
    w.driver[first].racePoints[1] = 6;
    w.driver[first].seasonPoints = 6;
    w.driver[second].racePoints[1] = 10;
    w.driver[second].seasonPoints = 10;
    w.team[1].racePoints[1] = 6;
    w.team[1].seasonPoints = 6;
    w.team[2].racePoints[1] = 10;
    w.team[2].seasonPoints = 10;
    w.calendar[1].winner = w.driver[second].name;

    openFromMenu();
    StatisticsPage* page = statistics();
    // Places in a top list count from 1. The world's own list is read here, so opening the screen
    // must have updated the world and not just the table.
    EXPECT_EQ(w.topTwenty[kDriverRaces].name[1], w.driver[first].name);
    EXPECT_EQ(page->topList()->item(0, 0)->text(), toQt(w.driver[first].name + "      "));
    EXPECT_EQ(page->topList()->item(0, 1)->text(), "30000");
    expectRows(*page->drivers(), driverPointsRows(w));
    expectRows(*page->teams(), teamPointsRows(w));
    // Only drivers with points are listed: two rows, though the world has more drivers.
    ASSERT_EQ(page->drivers()->rowCount(), 2);
    EXPECT_EQ(page->drivers()->item(0, 0)->text(),
              toQt(rankText(1) + paddedName(w.driver[second].name)));
    // Points are padded with blanks, one before 10 and three before 6, and the comparison includes
    // them.
    EXPECT_EQ(page->drivers()->item(0, 1)->text(), " 10");
    EXPECT_EQ(page->drivers()->item(1, 1)->text(), "   6");
    // Row 0 is race 1, and column 5 holds its winner.
    EXPECT_EQ(page->calendar()->item(0, 5)->text(), toQt(w.driver[second].name));
    screenshotTabs("statistics_standings_tab");
}

// Tab-separated text of a table as a spreadsheet takes it: the heading row, then the rows,
// the core's texts without the blanks that line them up, every line ended.
template <class Rows, class Heading>
QString tabSeparated(const Heading* heading, const Rows& rows) {
    QString out;
    const auto add = [&out](const auto& cells) {
        QStringList texts;
        for (const std::string& cell : cells)
            texts.append(toQt(cell).trimmed());
        out += texts.join('\t') + '\n';
    };
    if (heading) add(*heading);
    for (const auto& row : rows)
        add(row);
    return out;
}

TEST_F(StatisticsPageTest, EveryListCopiesAsTabSeparatedTextWithCtrlCAndKopioi) {
    startOneManagerGame(0);
    World& w = game_.world;
    const int first = seatRow(1, 1), second = seatRow(2, 1);
    w.driver[first].racePoints[1] = 6;
    w.driver[first].seasonPoints = 6;
    w.driver[second].racePoints[1] = 10;
    w.driver[second].seasonPoints = 10;
    openFromMenu();
    StatisticsPage* page = statistics();

    // Every list of the page has the command in its context menu.
    for (QTableWidget* table : page->findChildren<QTableWidget*>()) {
        ASSERT_EQ(table->actions().size(), 1) << table->objectName().toStdString();
        EXPECT_EQ(table->actions().front()->text(), "Kopioi");
        EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // Ctrl+C on the drivers' standings with nothing selected: the heading row, then each
    // driver's row, without the padding the screen lines them up with.
    QApplication::clipboard()->clear();
    page->tabs()->setCurrentIndex(0);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    page->drivers()->setFocus();
    QTest::keyClick(page->drivers(), Qt::Key_C, Qt::ControlModifier);
    const StandingsRow headings = standingsHeadings();
    const QString drivers = tabSeparated(&headings, driverPointsRows(w));
    EXPECT_EQ(QApplication::clipboard()->text(), drivers);
    const QStringList lines = drivers.split('\n');
    ASSERT_EQ(lines.size(), 4);  // two drivers with points and the heading; a final line end
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[1].split('\t').size(), 19);
    EXPECT_EQ(lines[1].split('\t')[1], "10");
    EXPECT_FALSE(lines[1].startsWith(' ') || lines[1].contains(" \t") || lines[1].contains("\t "));

    // Selected cells: only their rows and columns, under their headings. One cell is one cell.
    QTableWidget* standings = page->drivers();
    standings->setCurrentCell(1, 1, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(standings, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), toQt(headings[1]) + "\n" + "6\n");
    standings->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    QTest::keyClick(standings, Qt::Key_C, Qt::ControlModifier);
    const QStringList block = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(block.size(), 4);
    EXPECT_EQ(block[0], toQt(headings[0]) + "\t" + toQt(headings[1]));
    EXPECT_EQ(block[1].split('\t')[1], "10");
    EXPECT_EQ(block[2].split('\t')[1], "6");
    standings->clearSelection();

    // "Kopioi" on the lap records; the Top 20 list, which shows no headings on screen, is
    // headed by its title.
    page->lapRecords()->actions().front()->trigger();
    const LapRecordRow lapHeadings = lapRecordHeadings();
    EXPECT_EQ(QApplication::clipboard()->text(), tabSeparated(&lapHeadings, lapRecordRows(w)));
    page->topList()->actions().front()->trigger();
    const TopTwentyView top = topTwentyView(w, 1);
    const std::array<std::string, 2> topHeadings = {"Nimi", top.title};
    EXPECT_EQ(QApplication::clipboard()->text(), tabSeparated(&topHeadings, top.rows));
    EXPECT_FALSE(QApplication::clipboard()->text().contains("  "));

    // A hidden column or row is not copied.
    page->drivers()->setColumnHidden(1, true);
    page->drivers()->setRowHidden(0, true);
    page->drivers()->actions().front()->trigger();
    const QStringList hidden = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(hidden.size(), 3);
    EXPECT_EQ(hidden[0].split('\t').size(), 18);
    EXPECT_EQ(hidden[0].split('\t')[1], "2");
    EXPECT_TRUE(
        hidden[1].startsWith(toQt(rankText(2) + paddedName(w.driver[first].name)).trimmed()));
}

TEST_F(StatisticsPageTest, EarlierSeasonsComeFromTheSlotsArchives) {
    startOneManagerGame(0);
    World& w = game_.world;
    w.session.saveSlot = 2;
    const int start = w.session.startYear;
    // The first season is archived with a points scorer; the second season's files are lost.
    w.session.year = start;
    w.driver[seatRow(1, 1)].racePoints[3] = 10;
    w.driver[seatRow(1, 1)].seasonPoints = 10;
    w.team[1].racePoints[3] = 10;
    w.team[1].seasonPoints = 10;
    ASSERT_FALSE(archiveSeason(w, game_.paths.saveRoot));
    const SeasonArchive archived = readSeasonArchive(w, game_.paths.saveRoot, start);
    w.session.year = start + 2;

    openFromMenu();
    StatisticsPage* page = statistics();
    QSlider* slider = page->seasonSlider();
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->minimum(), start);
    EXPECT_EQ(slider->maximum(), start + 1);
    EXPECT_EQ(slider->value(), start);
    EXPECT_EQ(page->seasonYear()->text(), QString::number(start));
    expectRows(*page->archiveDrivers(), archived.drivers.rows);
    expectRows(*page->archiveTeams(), archived.teams.rows);
    ASSERT_EQ(page->archiveDrivers()->rowCount(), 1);
    EXPECT_EQ(page->archiveDrivers()->item(0, 3)->text(), " 10");
    EXPECT_EQ(page->archiveDrivers()->item(0, 18)->text(), "10");
    EXPECT_TRUE(page->archiveDriversProblem()->isHidden());
    page->tabs()->setCurrentIndex(4);
    saveScreenshot(*window_, "statistics_earlier_season");
    // The charts' earlier season is the one the slider shows.
    page->tabs()->setCurrentIndex(6);
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::EarlierTeams));
    expectChart(*drawn(page->chartView()),
                earlierSeasonChart(w, game_.paths.saveRoot, start, ChartKind::EarlierTeams));
    EXPECT_FALSE(drawn(page->chartView())->chart()->series().empty());
    saveScreenshot(*window_, "statistics_chart_earlier_season");
    page->tabs()->setCurrentIndex(4);

    slider->setValue(start + 1);
    EXPECT_EQ(page->seasonYear()->text(), QString::number(start + 1));
    EXPECT_EQ(page->archiveDrivers()->rowCount(), 0);
    EXPECT_EQ(page->archiveTeams()->rowCount(), 0);
    EXPECT_FALSE(page->archiveDriversProblem()->isHidden());
    EXPECT_TRUE(
        page->archiveDriversProblem()->text().startsWith("Kauden " + QString::number(start + 1)));
    EXPECT_FALSE(page->archiveTeamsProblem()->isHidden());
    saveScreenshot(*window_, "statistics_missing_season");
    EXPECT_TRUE(drawn(page->chartView())->chart()->series().empty());
    EXPECT_TRUE(page->chartNote()->text().startsWith("Kauden " + QString::number(start + 1)));

    // In the second season the one finished season is shown but cannot be changed.
    page->backButton()->click();
    w.session.year = start + 1;
    openFromMenu();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), start);
    EXPECT_EQ(page->archiveDrivers()->rowCount(), 1);
}

TEST_F(StatisticsPageTest, TheChartsTabDrawsTheChampionshipAndTheWeeksOfTheSeason) {
    startOneManagerGame(0);
    // Played on in the core to week 20: a few races run, twenty weeks recorded.
    while (!(game_.world.session.week == 20 && game_.flow.step() == WeekStep::Headquarters &&
             game_.world.session.currentManager == 1))
        game_.flow.close(game_.world, game_.rng);
    window_->week().showCurrentStep();
    ASSERT_GT(racesRun(game_.world), 0);
    ASSERT_EQ(game_.flow.history().weeks.size(), 20u);

    openFromMenu();
    StatisticsPage* page = statistics();
    page->tabs()->setCurrentIndex(6);
    ASSERT_EQ(page->tabs()->tabText(6), "Kaaviot");
    ASSERT_EQ(page->chartChoice()->count(), kChartKinds);
    const char* stems[] = {"drivers", "teams", "money", "levels"};
    for (int k = 0; k <= static_cast<int>(ChartKind::CarLevels); ++k) {
        page->chartChoice()->setCurrentIndex(k);
        const Chart c = seasonChart(game_.world, game_.flow.history(), static_cast<ChartKind>(k));
        ASSERT_FALSE(c.lines.empty()) << k;
        expectChart(*drawn(page->chartView()), c);
        EXPECT_TRUE(page->chartNote()->isHidden()) << k;  // a new game's history is whole
        saveScreenshot(*window_, QString("statistics_chart_") + stems[k]);
    }
    // The first season has no earlier one to draw.
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::EarlierTeams));
    EXPECT_TRUE(drawn(page->chartView())->chart()->series().empty());
    EXPECT_EQ(page->chartNote()->text(),
              "Edellisiä kausia ei vielä ole: ensimmäinen kausi on kesken.");
    // Opening the screen again redraws the chart chosen.
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::CarLevels));
    page->backButton()->click();
    openFromMenu();
    EXPECT_EQ(page->chartChoice()->currentIndex(), static_cast<int>(ChartKind::CarLevels));
    expectChart(*drawn(page->chartView()),
                seasonChart(game_.world, game_.flow.history(), ChartKind::CarLevels));
}

// Before the season's first race the championship charts say so, in place of a chart of
// lines that are nothing but their start at 0,0; the weekly charts draw the week they have.
TEST_F(StatisticsPageTest, BeforeTheFirstRaceTheChampionshipChartsSaySo) {
    startOneManagerGame(0);
    ASSERT_EQ(racesRun(game_.world), 0);
    openFromMenu();
    StatisticsPage* page = statistics();
    page->tabs()->setCurrentIndex(6);
    for (const ChartKind kind : {ChartKind::DriverPoints, ChartKind::TeamPoints}) {
        SCOPED_TRACE(static_cast<int>(kind));
        page->chartChoice()->setCurrentIndex(static_cast<int>(kind));
        const Chart c = seasonChart(game_.world, game_.flow.history(), kind);
        for (const ChartLine& line : c.lines)
            EXPECT_TRUE(line.points.empty()) << line.name;
        EXPECT_FALSE(page->chartNote()->isHidden());
        EXPECT_EQ(page->chartNote()->text(), "Kauden ensimmäistä kilpailua ei ole vielä ajettu.");
        QChartView* view = drawn(page->chartView());
        ASSERT_NE(view, nullptr);
        for (QAbstractSeries* series : view->chart()->series())
            EXPECT_EQ(qobject_cast<QLineSeries*>(series)->count(), 0);
        saveScreenshot(*window_, kind == ChartKind::DriverPoints ? "statistics_week1_drivers"
                                                                 : "statistics_week1_teams");
    }
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::Money));
    EXPECT_TRUE(page->chartNote()->isHidden());
    // The two standings lists are empty, and say why.
    for (const char* note : {"driversNote", "teamsNote"}) {
        SCOPED_TRACE(note);
        auto* label = onPage<QLabel>(StatisticsPage::kName, note);
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(label->text(), "Kauden ensimmäistä kilpailua ei ole vielä ajettu.");
    }
    EXPECT_EQ(page->drivers()->rowCount(), 0);
    page->tabs()->setCurrentIndex(0);
    saveScreenshot(*window_, "statistics_week1_standings");

    // Once a race has been run the notes go and the lists fill.
    page->backButton()->click();
    while (racesRun(game_.world) == 0 || game_.flow.step() != WeekStep::Headquarters ||
           game_.world.session.currentManager != 1)
        game_.flow.close(game_.world, game_.rng);
    window_->week().showCurrentStep();
    openFromMenu();
    EXPECT_TRUE(onPage<QLabel>(StatisticsPage::kName, "driversNote")->isHidden());
    EXPECT_TRUE(onPage<QLabel>(StatisticsPage::kName, "teamsNote")->isHidden());
    EXPECT_GT(page->drivers()->rowCount(), 0);
    page->tabs()->setCurrentIndex(6);
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::DriverPoints));
    EXPECT_TRUE(page->chartNote()->isHidden());
}

TEST_F(StatisticsPageTest, ASlotWithADamagedHistoryLoadsAndItsChartsStartAtTheLoad) {
    startOneManagerGame(0);
    while (game_.world.session.week < 6 || game_.flow.step() != WeekStep::Headquarters)
        game_.flow.close(game_.world, game_.rng);
    game_.world.session.saveSlot = 2;
    const auto& root = game_.paths.saveRoot;
    ASSERT_FALSE(saveGame(game_.world, root));
    std::ofstream(slotFolder(root, 2) / kHistoryFile, std::ios::binary) << "\"Kisapomon viik";

    ASSERT_FALSE(game_.load(2, false));
    window_->week().showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    openFromMenu();
    StatisticsPage* page = statistics();
    page->tabs()->setCurrentIndex(6);
    page->chartChoice()->setCurrentIndex(static_cast<int>(ChartKind::Money));
    EXPECT_FALSE(page->chartNote()->isHidden());
    EXPECT_TRUE(page->chartNote()->text().contains("save2/historia.444"));
    EXPECT_TRUE(
        page->chartNote()->text().endsWith("Rahan ja tasojen kaaviot alkavat latauksesta."));
    // The load's own week is drawn.
    const auto series = drawn(page->chartView())->chart()->series();
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(qobject_cast<QLineSeries*>(series[0])->count(), 1);
    saveScreenshot(*window_, "statistics_chart_damaged_history");
}

// Five seasons played by the headless player into slot 1 and loaded into the window: the
// career tab has a row a season and the titles below them, and its chart a line a figure
// across the five seasons.
TEST_F(StatisticsPageTest, TheCareerTabShowsAHeadlessFiveSeasonCareerLoadedIntoTheWindow) {
    AutoplayOptions options;
    options.teams = {"5"};
    options.seasons = 5;
    options.seed = 11;
    options.dataDir = KISAPOMO_DATA_DIR;
    options.saveDir = game_.paths.saveRoot;
    options.save = 1;
    std::ostringstream out, err;
    ASSERT_EQ(runAutoplay(options, out, err), 0) << err.str();

    ASSERT_FALSE(game_.load(1, false));
    window_->week().showCurrentStep();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    openFromMenu();
    StatisticsPage* page = statistics();
    page->tabs()->setCurrentIndex(7);
    const CareerTable table = careerTable(game_.world, game_.paths.saveRoot);
    ASSERT_EQ(table.rows.size(), 5u);
    QTableWidget* career = page->career();
    ASSERT_EQ(career->rowCount(), 7);
    for (int r = 0; r < 5; ++r) {
        const auto& row = table.rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(career->item(r, 0)->text(), QString::number(2001 + r));
        for (std::size_t c = 0; c < row.size(); ++c) {
            EXPECT_EQ(career->item(r, static_cast<int>(c))->text(), toQt(row[c])) << r << "," << c;
            EXPECT_NE(row[c], kUnknownFigure) << r << "," << c;
        }
    }
    EXPECT_TRUE(page->careerNote()->isHidden());
    // The titles won: each kind named across the season's columns, its count under "Sija"
    // and nothing in the team's column.
    ASSERT_EQ(career->horizontalHeaderItem(4)->text(), "Sija");
    const int kinds[][2] = {{5, 0}, {6, 1}};
    for (const auto& [r, foot] : kinds) {
        const auto& row = table.foot[static_cast<std::size_t>(foot)];
        EXPECT_EQ(career->item(r, 0)->text(),
                  foot == 0 ? "Valmistajien mestaruudet" : "Kuljettajien mestaruudet");
        EXPECT_EQ(career->columnSpan(r, 0), 3);
        EXPECT_EQ(career->item(r, 3)->text(), "");
        EXPECT_EQ(career->item(r, 4)->text(), toQt(row[4]));
        bool number = false;
        career->item(r, 4)->text().toInt(&number);
        EXPECT_TRUE(number) << career->item(r, 4)->text().toStdString();
    }
    // The season's column stays as narrow as its years.
    EXPECT_LT(career->columnWidth(0), career->fontMetrics().horizontalAdvance("Kuljettajien"));
    // One manager: the table has only his columns (a screen reader is told of no others),
    // and they are what Ctrl+C copies.
    EXPECT_EQ(career->columnCount(), 10);
    EXPECT_FALSE(career->isColumnHidden(9));
    career->actions().front()->trigger();
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(copied.size(), 9);  // the heading, seven rows, and the final line end
    EXPECT_EQ(copied.back(), "");
    EXPECT_EQ(copied[0].split('\t').size(), 10);
    EXPECT_TRUE(copied[0].startsWith("Kausi\tMestari\tMestarin talli\tTalli\tSija"));
    EXPECT_EQ(copied[1].split('\t')[8], toQt(table.rows[0][8]));
    EXPECT_TRUE(copied[1].split('\t')[8].contains(','));  // M€ with a decimal comma

    expectChart(*drawn(page->careerChart()), careerChart(game_.world, table.seasons));
    const auto series = drawn(page->careerChart())->chart()->series();
    ASSERT_EQ(series.size(), 3);
    for (auto* line : series)
        EXPECT_EQ(qobject_cast<QLineSeries*>(line)->count(), 5);
    const auto left = drawn(page->careerChart())->chart()->axes(Qt::Vertical);
    ASSERT_EQ(left.size(), 3);
    EXPECT_TRUE(qobject_cast<QValueAxis*>(left[0])->isReverse());
    saveScreenshot(*window_, "statistics_career_five_seasons");
}

TEST_F(StatisticsPageTest, GoesBackToTheScreenItWasOpenedFrom) {
    startOneManagerGame(0);
    // Opened from a screen other than the headquarters, since a way back that was fixed to the
    // headquarters would otherwise go unnoticed.
    headquarters()->button(HeadquartersPage::Button::Organisation)->click();
    ASSERT_TRUE(onView(OrganisationPage::kName));
    openFromMenu();
    // Opening it again while it is on view keeps the way back.
    action("mnuStatics")->trigger();
    statistics()->backButton()->click();
    EXPECT_TRUE(onView(OrganisationPage::kName));
}

}  // namespace
}  // namespace kisapomo
