#pragma once

#include <array>

#include "pools/pools.h"
#include "shell/screens/page.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kisapomo {

// "Formulavakio": the current manager's 1-X-2 coupon, one row a team with its two race
// drivers, the stake box, "Veikkaa kestona", the money line and the commentator's tip. The
// page shows openPool() and hands "Veikkaa" to placeBet().
class PoolPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "pool";

    explicit PoolPage(MainWindow& window);
    // Refills from openPool(): the coupon as it stands and a new tip.
    void onShow() override;

    // Row r (1..13): its left and right driver labels and its option buttons "1", "X", "2".
    QRadioButton* option(int row, int sign) const;

  private:
    struct Row {
        QLabel* number = nullptr;
        QLabel* left = nullptr;
        QLabel* right = nullptr;
        QButtonGroup* group = nullptr;
        std::array<QRadioButton*, 3> options{};
    };
    void fill(const PoolView& view);
    void bet();

    std::array<Row, kTeamRows + 1> rows_{};  // row 0 unused
    QLineEdit* stake_ = nullptr;
    QCheckBox* standing_ = nullptr;
    QLabel* money_ = nullptr;
    QGroupBox* tipBox_ = nullptr;
    QLabel* tip_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* bet_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
