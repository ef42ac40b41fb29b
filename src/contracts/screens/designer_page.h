#pragma once

#include "contracts/designer.h"
#include "contracts/screens/contract_frame.h"
#include "world/screens/page.h"

class QPushButton;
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

    QTableWidget* list_ = nullptr;
    contract_screens::OfferFrame* talk_ = nullptr;
    contract_screens::CardControls holder_;
    contract_screens::OfferFrame* renewal_ = nullptr;

    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
