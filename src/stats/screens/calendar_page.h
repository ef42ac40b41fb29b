#pragma once

#include "stats/screens/stats_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// The news channel's special broadcast in week 51: the next season's calendar as the core
// decided it when the week reached this step (game.flow.calendar()). "OK" goes on to the
// evening.
class CalendarPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "calendar";

    CalendarPage(ScreenHost& screens, StatsWeek week);
    void onShow() override;

    QTableWidget* table() const { return table_; }

  private:
    StatsWeek week_;
    QLabel* introduction_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* closing_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
