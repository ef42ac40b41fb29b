#pragma once

#include "contracts/drivers.h"
#include "contracts/screens/contract_frame.h"
#include "world/screens/page.h"

class QPushButton;
class QTableWidget;

namespace kisapomo {

// The driver market, opened from the drivers screen's "Palkkaa": the free agents, a column
// per field, and the talks with the selected one. One hire per visit: after it everything is
// locked until the market is opened again. Everything shown comes from driverMarketRows() and
// driverMarketView().
class DriverMarketPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "driverMarket";

    explicit DriverMarketPage(ScreenHost& screens);
    // Refills the list and selects its first row.
    void onShow() override;

    QTableWidget* table() const { return table_; }

  private:
    void fillTable();
    void refresh();
    void select(int row);
    void negotiate();
    void hire();

    int row_ = 0;
    bool hired_ = false;

    QTableWidget* table_ = nullptr;
    contract_screens::OfferFrame* talk_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
