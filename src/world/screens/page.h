#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "world/screens/prompt.h"
#include "world/screens/screen_host.h"
#include "world/text.h"

class QAbstractButton;

namespace kisapomo {

// Text the core composed (UTF-8) as Qt shows it.
inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}
// A kept text, translated into the game's language, as Qt shows it.
inline QString toQt(Text text) {
    return QString::fromStdString(translate(text));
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

    // Return or Enter reached the page itself (no button had the keyboard): presses its
    // closing button, where that is the page's default one on view ("OK", "Päätä testit"),
    // as a dialog would. False when there is none: the headquarters ends no week by a key.
    bool pressDefaultClosing();

    // The page came into view, or its buttons now answer something else (a question's
    // "Kyllä" and "Ei" gave way to "OK"). The main window marks every showing.
    void markAppeared() { appeared_.start(); }

  protected:
    ScreenHost& host() const { return host_; }
    World& world() const { return host_.world(); }
    Random& rng() const { return host_.rng(); }
    Prompt& prompt() const { return host_.prompt(); }

    // A mouse press on `button` within the desktop's double-click interval of the page
    // appearing is the second click of a double-click on what stood there before (the
    // previous page's "OK", the other manager's same button, the question just answered) and
    // does nothing. Keys are not held back: a key press is never half of a double-click.
    void guardFromDoubleClick(QAbstractButton* button);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ScreenHost& host_;
    QElapsedTimer appeared_;
    std::vector<const QObject*> guarded_;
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
