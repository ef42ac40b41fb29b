#pragma once

#include <array>

#include "world/screens/page.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace kisapomo {

// "Asetukset": the commentator pair, the commentary switch, each manager's choice of the
// week's advice on the headquarters and, for reading only, the difficulty. The settings belong
// to the game being played and are saved with it; only the language belongs to the program.
class SettingsDialog : public Dialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "settings";

    explicit SettingsDialog(ScreenHost& screens);
    void onShow() override;

    // The chosen commentator pair 1..3, 0 when none is chosen.
    int selectedPair() const;

  private:
    void showProvider(int pair);
    void changeSettingsAndClose();
    void storeView();
    void centreOnScreen();

    QButtonGroup* pairs_ = nullptr;
    QLabel* provider_ = nullptr;
    QCheckBox* commentary_ = nullptr;
    std::array<QCheckBox*, 2> advice_{};  // managers 1 and 2
    QLabel* difficulty_ = nullptr;
    QButtonGroup* languages_ = nullptr;  // ids are LanguageChoice values
    QComboBox* textSize_ = nullptr;      // data: the size in per cent
    QComboBox* theme_ = nullptr;         // data: ThemeChoice values
};

}  // namespace kisapomo
