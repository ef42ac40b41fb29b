/*
 * Lets keys press a page's buttons and holds back mouse presses that come too soon after the page
 * appeared. guardFromDoubleClick fills a list with two uses: eventFilter swallows early presses on
 * its buttons, and pressDefaultClosing looks among them for the default one.
 */
#include "world/screens/page.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyleHints>

#include <algorithm>

namespace kisapomo {

Page::Page(ScreenHost& screens) : QWidget(nullptr), host_(screens) {}

bool Page::backOnEscape() {
    for (QPushButton* button : findChildren<QPushButton*>("backButton")) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void Page::guardFromDoubleClick(QAbstractButton* button) {
    guarded_.push_back(button);
    button->installEventFilter(this);
}

bool Page::pressDefaultClosing() {
    for (const QObject* guarded : guarded_) {
        auto* button = qobject_cast<QPushButton*>(const_cast<QObject*>(guarded));
        if (button && button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A double-click's second press arrives as MouseButtonDblClick, so both types are tested;
    // until markAppeared has run the timer is invalid and nothing is held back.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        appeared_.isValid() &&
        appeared_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        std::find(guarded_.begin(), guarded_.end(), watched) != guarded_.end())
        return true;
    return QWidget::eventFilter(watched, event);
}

Dialog::Dialog(ScreenHost& screens) : QDialog(screens.dialogParent()), host_(screens) {}

}  // namespace kisapomo
