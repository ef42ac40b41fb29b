#pragma once

#include "economy/screens/economy_week.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// "Viikon menot ja tulot:": the week's costs and incomes of the current manager's team, in
// euros and in M€, and their total. The core settled them (and moved the money) when the week
// reached this step; the page only shows game.flow.accounts().
class AccountsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "accounts";

    AccountsPage(ScreenHost& screens, EconomyWeek week);
    void onShow() override;

    QTableWidget* table() const { return table_; }

  private:
    EconomyWeek week_;
    QLabel* header_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
