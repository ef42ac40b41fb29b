#pragma once

#include <QString>

#include <array>

#include "contracts/drivers.h"
#include "contracts/screens/contract_frame.h"
#include "world/screens/page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kisapomo {

// "Kuljettajat": the current manager's four drivers. One slot is active at a time; the
// buttons hire into it (through the driver market), fire its driver, move him to the
// neighbouring slot, or renew his contract once it has run out. Everything shown comes from
// driversView(); every button calls one operation of contracts/drivers.h.
class DriversPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "drivers";

    explicit DriversPage(ScreenHost& screens);
    // Opens with the first driver active.
    void onShow() override;

  private:
    struct CardWidgets {
        QGroupBox* frame = nullptr;
        std::array<QLabel*, 5> lines{};
    };

    QWidget* buildRenewalFrame();
    void refresh();
    void activate(int slot);
    void hire();
    void fire();
    void move(int direction);
    void negotiate();
    void renew();

    int activeSlot_ = 1;

    std::array<CardWidgets, kDriverSlots + 1> cards_{};  // 1..4
    QSlider* activeSlider_ = nullptr;
    QLabel* activeCaption_ = nullptr;
    QPushButton* hire_ = nullptr;
    QPushButton* fire_ = nullptr;
    QPushButton* moveLeft_ = nullptr;
    QPushButton* moveRight_ = nullptr;

    contract_screens::OfferFrame* renewal_ = nullptr;

    QCheckBox* autoTest_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
