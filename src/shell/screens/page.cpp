/*
 * Gives pages and dialogs access to the window's game, world and prompt, asked from the window at
 * every call, so no pointer to them is kept here.
 */
#include "shell/screens/page.h"

#include <QPushButton>

#include "shell/screens/main_window.h"

namespace kisapomo {

Page::Page(MainWindow& window) : QWidget(nullptr), window_(window) {}

// Escape presses the first visible, enabled "backButton", so it runs whatever that button's click
// runs; false means there was none to press.
bool Page::backOnEscape() {
    for (QPushButton* button : findChildren<QPushButton*>("backButton")) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

Game& Page::game() const {
    return window_.game();
}
World& Page::world() const {
    return window_.game().world;
}
Prompt& Page::prompt() const {
    return window_.prompt();
}

Dialog::Dialog(MainWindow& window) : QDialog(&window), window_(window) {}

Game& Dialog::game() const {
    return window_.game();
}
World& Dialog::world() const {
    return window_.game().world;
}
Prompt& Dialog::prompt() const {
    return window_.prompt();
}

}  // namespace kisapomo
