#pragma once

#include <array>

#include "economy/factory.h"
#include "world/screens/page.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kisapomo {

// "Tehdas": a new car design, transport trucks and the material of four car parts, for the
// current manager's team. Every control calls one operation of economy/factory.h and the page
// refills from factoryView().
class FactoryPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "factory";

    explicit FactoryPage(ScreenHost& screens);
    void onShow() override;

  private:
    void buyTruck();
    void design();

    QPushButton* design_ = nullptr;
    QLabel* noDesigner_ = nullptr;
    QLabel* designProgress_ = nullptr;
    QLabel* trucks_ = nullptr;
    QPushButton* buyTruck_ = nullptr;
    std::array<QLabel*, kMaterialParts + 1> materialCaptions_{};  // 1..4
    std::array<QComboBox*, kMaterialParts + 1> materials_{};      // 1..4
    std::array<QLabel*, kMaterialParts + 1> materialEffects_{};   // 1..4
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
