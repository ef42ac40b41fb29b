#pragma once

#include <QString>

#include "world/screens/page.h"

class QTextBrowser;

namespace kisapomo {

// "Lue Readme.txt": the player's guide in the game's own read-only viewer, so that no desktop
// program is needed to read it.
class ReadmeDialog : public Dialog {
    Q_OBJECT
  public:
    static constexpr const char* kName = "readme";

    explicit ReadmeDialog(ScreenHost& screens);

    // The guide of the game's folder `folder` for the game's language: readme-en.txt in the
    // English game when it is there, readme.txt otherwise.
    static QString guidePath(const QString& folder);

    // The guide's text, shown as it is written (no markup), from its first line.
    void setGuide(const QString& text);

  private:
    QTextBrowser* text_ = nullptr;
};

}  // namespace kisapomo
