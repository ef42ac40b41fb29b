#pragma once

#include "pools/pools.h"
#include "pools/screens/pools_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// The pool results after the race weekend: the correct row and every bettor's coupon, correct
// rows and prize. The week's flow settled them on entering the step; "OK" goes on to the
// accounts.
class PoolResultsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "poolResults";

    PoolResultsPage(ScreenHost& screens, PoolsWeek week);
    void onShow() override;

  private:
    PoolsWeek week_;
    QLabel* correctRow_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
