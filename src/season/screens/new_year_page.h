#pragma once

#include "season/screens/season_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// The new year, seen by each manager in turn: the governing body's rule changes, the
// sponsor's verdict on the manager's team and the yearly skill changes of his drivers and
// chief designer, as the core made them when the step was entered (game.flow.newYear()). The
// last manager's "OK" begins the new year.
class NewYearPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "newYear";

    NewYearPage(ScreenHost& screens, SeasonWeek week);
    void onShow() override;

    QTableWidget* drivers() const { return drivers_; }
    QTableWidget* designer() const { return designer_; }

  private:
    SeasonWeek week_;
    QLabel* title_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* introduction_ = nullptr;
    QLabel* ruleChanges_ = nullptr;
    QLabel* sponsorWithdrawal_ = nullptr;
    QLabel* sponsorPenalty_ = nullptr;
    QTableWidget* drivers_ = nullptr;
    QTableWidget* designer_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
