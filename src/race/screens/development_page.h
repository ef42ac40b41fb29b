#pragma once

#include <array>

#include "world/screens/page.h"

class QLabel;
class QPushButton;
class QSlider;

namespace kisapomo {

// "Kehitys": the development grade (1..10) of each of the seven areas of the current
// manager's car, each with its weekly cost. A slider's move is stored at once.
class DevelopmentPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "development";
    static constexpr int kAreas = 7;

    explicit DevelopmentPage(ScreenHost& screens);
    void onShow() override;

    // Area 1..7 in the order of the captions.
    QSlider* slider(int area) const { return sliders_[static_cast<std::size_t>(area - 1)]; }
    QLabel* costLabel(int area) const { return costs_[static_cast<std::size_t>(area - 1)]; }
    QPushButton* backButton() const { return back_; }

  private:
    void rewriteCosts();

    std::array<QSlider*, kAreas> sliders_{};
    std::array<QLabel*, kAreas> costs_{};
    QLabel* total_ = nullptr;  // the week's total of the grades chosen
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
