#pragma once

#include "shell/screens/page.h"

namespace kisapomo {

// "Tietoja ohjelmasta": who made the game.
class AboutDialog : public Dialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "about";

    explicit AboutDialog(MainWindow& window);
};

}  // namespace kisapomo
