/*
 * Gives pages and dialogs their screen host and turns Escape into a button click.
 */
#include "world/screens/page.h"

#include <QPushButton>

namespace kisapomo {

Page::Page(ScreenHost& screens) : QWidget(nullptr), host_(screens) {}

bool Page::backOnEscape() {
    for (QPushButton* button : findChildren<QPushButton*>("backButton")) {
        // Several buttons may share the name; the first usable one is clicked.
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

Dialog::Dialog(ScreenHost& screens) : QDialog(screens.dialogParent()), host_(screens) {}

}  // namespace kisapomo
