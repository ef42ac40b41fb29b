#pragma once

#include <QString>

#include <array>

#include "stats/screens/chart_area.h"
#include "stats/screens/stats_week.h"
#include "world/screens/page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace kisapomo {

// "Tilastot": the season's standings, the all-time Top-20 lists, the lap records, earlier
// seasons from the slot's archives, the calendar, the season's charts and the managers' careers,
// in eight tabs.
// Opening it brings the Top-20 lists up to date; "Takaisin" goes back to whatever was on view
// before.
class StatisticsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "statistics";

    StatisticsPage(ScreenHost& screens, StatsWeek week);

    // The menu command: remembers the page on view and shows this one.
    void open();
    void onShow() override;

    QTabWidget* tabs() const { return tabs_; }
    QTableWidget* drivers() const { return drivers_; }
    QTableWidget* teams() const { return teams_; }
    QSlider* topSlider() const { return topSlider_; }
    QLabel* topTitle() const { return topTitle_; }
    QTableWidget* topList() const { return topList_; }
    QTableWidget* lapRecords() const { return lapRecords_; }
    QSlider* seasonSlider() const { return seasonSlider_; }
    QLabel* seasonYear() const { return seasonYear_; }
    QTableWidget* archiveDrivers() const { return archiveDrivers_; }
    QTableWidget* archiveTeams() const { return archiveTeams_; }
    QLabel* archiveDriversProblem() const { return archiveDriversProblem_; }
    QLabel* archiveTeamsProblem() const { return archiveTeamsProblem_; }
    QTableWidget* calendar() const { return calendar_; }
    QComboBox* chartChoice() const { return chartChoice_; }
    QLabel* chartNote() const { return chartNote_; }
    ChartArea* chartView() const { return chartView_; }
    QTableWidget* career() const { return career_; }
    ChartArea* careerChart() const { return careerChart_; }
    QLabel* careerNote() const { return careerNote_; }
    QPushButton* backButton() const { return back_; }

  private:
    void showTopList(int list);
    void showSeason(int year);
    void showChart(int kind);
    void showCareer();
    void goBack();

    StatsWeek week_;
    QString returnTo_;
    QTabWidget* tabs_ = nullptr;
    // The tabs of the two charts, drawn when they come into view after the page was filled.
    QWidget* chartsTab_ = nullptr;
    QWidget* careerTab_ = nullptr;
    bool chartStale_ = true;
    bool careerStale_ = true;
    void drawTabOnView();
    QTableWidget* drivers_ = nullptr;
    QTableWidget* teams_ = nullptr;
    std::array<QLabel*, 2> standingsNotes_{};  // above the drivers' and the teams' lists
    QSlider* topSlider_ = nullptr;
    QLabel* topTitle_ = nullptr;
    QTableWidget* topList_ = nullptr;
    QTableWidget* lapRecords_ = nullptr;
    QSlider* seasonSlider_ = nullptr;
    QLabel* seasonYear_ = nullptr;
    QTableWidget* archiveDrivers_ = nullptr;
    QTableWidget* archiveTeams_ = nullptr;
    QLabel* archiveDriversProblem_ = nullptr;
    QLabel* archiveTeamsProblem_ = nullptr;
    QTableWidget* calendar_ = nullptr;
    QComboBox* chartChoice_ = nullptr;
    QLabel* chartNote_ = nullptr;
    ChartArea* chartView_ = nullptr;
    QTableWidget* career_ = nullptr;
    ChartArea* careerChart_ = nullptr;
    QLabel* careerNote_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
