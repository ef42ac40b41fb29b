#pragma once

#include <QString>

#include "world/screens/page.h"

class QIODevice;
class QLabel;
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

    // The most of a guide that is read and shown: a guide is some pages long, and a file of
    // hundreds of megabytes would hold the window for seconds and take its memory.
    static constexpr qint64 kMostShown = 1024 * 1024;

    struct Guide {
        QString text;
        bool cut = false;  // the file goes on past what was read
    };
    // The guide in `file` opened for reading: all of it, or its first kMostShown bytes up to
    // the last whole line (the last whole character of a guide without line ends).
    static Guide readGuide(QIODevice& file);

    // The guide's text, shown as it is written (no markup), from its first line; `cut` tells
    // the player above it that the rest of the file is not shown.
    void setGuide(const QString& text, bool cut = false);

  private:
    QTextBrowser* text_ = nullptr;
    QLabel* cut_ = nullptr;
};

}  // namespace kisapomo
