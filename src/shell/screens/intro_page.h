#pragma once

#include "world/screens/page.h"

class QScrollArea;

namespace kisapomo {

// The story of how it all began: three blocks of text and "OK", which hides the page.
class IntroPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "intro";

    explicit IntroPage(ScreenHost& screens);
    void onShow() override;

  private:
    QScrollArea* scroll_ = nullptr;
};

}  // namespace kisapomo
