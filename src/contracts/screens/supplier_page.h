#pragma once

#include <string>
#include <vector>

#include "contracts/screens/contract_frame.h"
#include "contracts/suppliers.h"
#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// "Moottorit", "Renkaat" and "Öljyt/bensat": one page for the three kinds of supplier. The
// market list, the talk with the selected entry, the current supplier's card, the renewal
// frame of an expired contract and the termination button; every rule is in
// contracts/suppliers.h, and the page refills from supplierView() after each press.
class SupplierPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kEnginesName = "engines";
    static constexpr const char* kTyresName = "tyres";
    static constexpr const char* kOilsName = "oils";
    static const char* nameOf(SupplierKind kind);

    SupplierPage(ScreenHost& screens, SupplierKind kind);
    void onShow() override;

    SupplierKind kind() const { return kind_; }

  private:
    void refresh();
    void select(int row);
    void talk();
    void sign();
    void talkRenewal();
    void renew();
    void terminate();

    SupplierKind kind_;
    int entry_ = 1;

    QTableWidget* list_ = nullptr;
    contract_screens::OfferFrame* talk_ = nullptr;
    contract_screens::CardControls holder_;
    contract_screens::OfferFrame* renewal_ = nullptr;

    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
