#pragma once

#include "world/screens/page.h"

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace kisapomo {

// "Asetukset": the commentator pair, the commentary switch and, for reading only, the
// difficulty. The settings belong to the game being played and are saved with it.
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
    void centreOnScreen();

    QButtonGroup* pairs_ = nullptr;
    QLabel* provider_ = nullptr;
    QCheckBox* commentary_ = nullptr;
    QLabel* difficulty_ = nullptr;
};

}  // namespace kisapomo
