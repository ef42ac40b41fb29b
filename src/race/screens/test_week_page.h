#pragma once

#include "race/screens/race_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// "T e s t i v i i k k o": the lap times of the week's test runs at one track. Each manager
// runs as often as he likes ("Aja lisää") and ends his tests ("Päätä testit"), which hands the
// page to the second manager or ends the tests for the week.
class TestWeekPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "testWeek";

    TestWeekPage(ScreenHost& screens, RaceWeek week);
    void onShow() override;

    QTableWidget* table() const { return table_; }
    QPushButton* runAgainButton() const { return runAgain_; }
    QPushButton* endButton() const { return end_; }

  private:
    RaceWeek week_;
    QLabel* title_ = nullptr;
    QLabel* manager_ = nullptr;
    QLabel* report_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* runAgain_ = nullptr;
    QPushButton* end_ = nullptr;
};

}  // namespace kisapomo
