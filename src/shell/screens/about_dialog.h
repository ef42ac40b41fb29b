#pragma once

#include "world/screens/page.h"

namespace kisapomo {

// "Tietoja ohjelmasta": who made the game.
class AboutDialog : public Dialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "about";

    explicit AboutDialog(ScreenHost& screens);
};

}  // namespace kisapomo
