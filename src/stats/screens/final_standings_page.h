#pragma once

#include "stats/screens/stats_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// The season's final tables of drivers and constructors and the constructors' prizes, as the
// core awarded them when the week reached this step (game.flow.standings()). "OK" goes on to
// the new year.
class FinalStandingsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "finalStandings";

    FinalStandingsPage(ScreenHost& screens, StatsWeek week);
    void onShow() override;

    QTableWidget* drivers() const { return drivers_; }
    QTableWidget* constructors() const { return constructors_; }
    QTableWidget* prizes() const { return prizes_; }

  private:
    StatsWeek week_;
    QTableWidget* drivers_ = nullptr;
    QTableWidget* constructors_ = nullptr;
    QTableWidget* prizes_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
