#pragma once

#include "shell/screens/page.h"

class QScrollArea;

namespace kisapomo {

// The story of how it all began: three blocks of text and "OK", which brings back what was on
// view before.
class IntroPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "intro";

    explicit IntroPage(MainWindow& window);
    void onShow() override;
    // Escape acts as "OK".
    bool backOnEscape() override;

  private:
    QScrollArea* scroll_ = nullptr;
};

}  // namespace kisapomo
