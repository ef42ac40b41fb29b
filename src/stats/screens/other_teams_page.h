#pragma once

#include <QString>

#include <array>
#include <vector>

#include "shell/screens/page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kisapomo {

// "Muut tallit": any team of the world picked with a slider, its people, suppliers and
// records and its four seats. "Takaisin" returns to the headquarters.
class OtherTeamsPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "otherTeams";
    static constexpr int kIdentityFields = 7;
    static constexpr int kRecordFields = 7;
    static constexpr int kDriverRecords = 5;

    explicit OtherTeamsPage(MainWindow& window);
    void onShow() override;

    QSlider* teamSlider() const { return slider_; }
    QPushButton* backButton() const { return back_; }

  private:
    struct Line {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
    };
    struct Box {
        QGroupBox* frame = nullptr;
        QLabel* name = nullptr;
        QLabel* nationality = nullptr;
        QLabel* age = nullptr;
        std::array<Line, kDriverRecords> records{};
    };

    void showTeam(int team);

    QSlider* slider_ = nullptr;
    QLabel* sliderValue_ = nullptr;
    std::array<Line, kIdentityFields> identity_{};
    std::array<Line, kRecordFields> records_{};
    std::array<Box, 4> boxes_{};
    QPushButton* back_ = nullptr;
};

}  // namespace kisapomo
