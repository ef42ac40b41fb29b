#pragma once

#include <string>

#include "contracts/sponsors.h"
#include "world/screens/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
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
    std::string signedText_;  // "Sinulla on jo pääsponsori!" right after a signing

    QTableWidget* list_ = nullptr;
    QComboBox* target_ = nullptr;
    QPushButton* negotiate_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* sign_ = nullptr;
    QLabel* card_ = nullptr;
    QPushButton* terminate_ = nullptr;

    QGroupBox* renewalFrame_ = nullptr;
    QComboBox* renewalTarget_ = nullptr;
    QSlider* renewalYears_ = nullptr;
    QLabel* renewalYearsValue_ = nullptr;
    QPushButton* renewalNegotiate_ = nullptr;
    QLabel* renewalResult_ = nullptr;
    QPushButton* renew_ = nullptr;

    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
