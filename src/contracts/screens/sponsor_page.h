#pragma once

#include "contracts/screens/contract_frame.h"
#include "contracts/sponsors.h"
#include "world/screens/page.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace kisapomo {

// "Sponsorit": the current manager's sponsor market with the target list, the talks that fix
// the target and then raise the offer, the current sponsor's card, the renewal frame of an
// expired sponsor and dismissal. Every rule is in contracts/sponsors.h; the page refills from
// sponsorView() after each press.
class SponsorPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "sponsors";

    explicit SponsorPage(ScreenHost& screens);
    void onShow() override;

  private:
    void refresh();
    void select(int row);
    void talk();
    void sign();
    void talkRenewal();
    void renew();
    void terminate();

    int row_ = 1;

    QTableWidget* list_ = nullptr;
    QComboBox* target_ = nullptr;
    contract_screens::OfferFrame* talk_ = nullptr;
    contract_screens::CardControls holder_;
    QComboBox* renewalTarget_ = nullptr;
    contract_screens::OfferFrame* renewal_ = nullptr;

    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
