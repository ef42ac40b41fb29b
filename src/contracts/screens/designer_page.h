#pragma once

#include <array>
#include <string>

#include "contracts/designer.h"
#include "contracts/screens/supplier_page.h"
#include "world/screens/page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

namespace kisapomo {

// "Insinöörit": the chief-designer market, the talk with the selected designer for 1..5
// years, the current designer's card, the renewal frame of an expired contract and
// dismissal. Every rule is in contracts/designer.h; the page refills from designerView().
class DesignerPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "designer";

    explicit DesignerPage(ScreenHost& screens);
    void onShow() override;

  private:
    void refresh();
    void select(int row);
    void talk();
    void hire();
    void talkRenewal();
    void renew();
    void terminate();

    int entry_ = 1;
    std::string talkText_;
    std::string renewalText_;

    QTableWidget* list_ = nullptr;
    QLabel* amount_ = nullptr;
    std::array<QPushButton*, 4> steps_{};
    QSlider* years_ = nullptr;
    QLabel* yearsValue_ = nullptr;
    QPushButton* negotiate_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* hire_ = nullptr;
    QLabel* card_ = nullptr;
    QPushButton* terminate_ = nullptr;

    contract_screens::RenewalControls renewal_;

    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
