#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>

#include "world/screens/prompt.h"
#include "world/screens/screen_host.h"

namespace kisapomo {

// Text the core composed (UTF-8) as Qt shows it.
inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

// One screen of the game, shown in the main window's work area. A page is created once at
// start-up and afterwards only shown and hidden; it keeps its controls while hidden.
class Page : public QWidget {
    Q_OBJECT
  public:
    explicit Page(ScreenHost& screens);

    // Refills the page from the world. The main window calls it every time it shows the page,
    // also when the page is already the one on view.
    virtual void onShow() {}

    // Escape was pressed on the page: presses its "Takaisin" (the visible, enabled button
    // named "backButton"). False when the page has no way back just now.
    virtual bool backOnEscape();

  protected:
    ScreenHost& host() const { return host_; }
    World& world() const { return host_.world(); }
    Random& rng() const { return host_.rng(); }
    Prompt& prompt() const { return host_.prompt(); }

  private:
    ScreenHost& host_;
};

// A dialog modal to the main window. Like a page it is created once and refilled every time
// it is opened.
class Dialog : public QDialog {
    Q_OBJECT
  public:
    explicit Dialog(ScreenHost& screens);

    // Refills the dialog from the world just before the main window opens it.
    virtual void onShow() {}

  protected:
    ScreenHost& host() const { return host_; }
    World& world() const { return host_.world(); }
    Random& rng() const { return host_.rng(); }
    Prompt& prompt() const { return host_.prompt(); }

  private:
    ScreenHost& host_;
};

}  // namespace kisapomo
