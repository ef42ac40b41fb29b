#pragma once

#include "pools/pools.h"
#include "shell/screens/page.h"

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

    explicit PoolResultsPage(MainWindow& window);
    void onShow() override;

  private:
    QLabel* correctRow_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
