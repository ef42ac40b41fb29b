#pragma once

#include <QString>

#include <array>

#include "contracts/drivers.h"
#include "shell/screens/page.h"

class QLabel;
class QPushButton;
class QSlider;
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

    explicit DriverMarketPage(MainWindow& window);
    // Refills the list and selects its first row.
    void onShow() override;

    QTableWidget* table() const { return table_; }

  private:
    void fillTable();
    void refresh();
    void select(int row);
    void step(BidStep step);
    void negotiate();
    void hire();

    int row_ = 0;
    bool hired_ = false;
    QString reply_;  // the driver's last reply, until another row is selected

    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* offer_ = nullptr;
    std::array<QPushButton*, 4> steps_{};
    QSlider* lengthSlider_ = nullptr;
    QLabel* length_ = nullptr;
    QPushButton* negotiate_ = nullptr;
    QPushButton* sign_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
