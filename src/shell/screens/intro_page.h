#pragma once

#include "world/screens/page.h"

class QKeyEvent;
class QPushButton;
class QScrollArea;

namespace kisapomo {

class MainWindow;

// The story of how it all began: three blocks of text and "OK", which brings back what was on
// view before.
class IntroPage : public Page {
    Q_OBJECT
  public:
    static constexpr const char* kName = "intro";

    // The window's own page: its OK hands the work area back to the window.
    explicit IntroPage(MainWindow& window);
    void onShow() override;
    // Escape acts as "OK".
    bool backOnEscape() override;

  protected:
    // Return, Enter and Space press the default "OK", wherever the keyboard is on the page.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    MainWindow& window_;
    QScrollArea* scroll_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kisapomo
