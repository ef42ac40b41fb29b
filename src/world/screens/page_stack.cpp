#include "world/screens/page_stack.h"

#include <QVBoxLayout>

#include "world/screens/table_copy.h"

namespace kisapomo {

PageStack::PageStack(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void PageStack::addWidget(QWidget* widget) {
    if (!widget || widget->parentWidget() == this) return;
    widget->hide();
    widget->setParent(this);
    if (!current_) setCurrentWidget(widget);
}

void PageStack::setCurrentWidget(QWidget* widget) {
    if (!widget || widget == current_) return;
    if (widget->parentWidget() != this) {
        widget->hide();
        widget->setParent(this);
    }
    // Where the keyboard was: on the page that leaves, it moves to the page that comes.
    QWidget* focused = window() ? window()->focusWidget() : nullptr;
    const bool focusLeaves = focused && current_ && current_->isAncestorOf(focused);
    // The page that leaves goes out of the layout first, so that the new one is laid out
    // once, at its full size.
    if (QWidget* previous = current_) {
        previous->hide();
        layout_->removeWidget(previous);
    }
    current_ = widget;
    // Every list of every page copies with Ctrl+C, also one a page builds late.
    installTableCopies(*widget);
    layout_->addWidget(widget);
    widget->show();
    if (focusLeaves) focusInto(*widget);
}

// The widget the page last had the keyboard on, else its first widget that takes the keyboard
// by Tab, else the page itself.
void PageStack::focusInto(QWidget& page) {
    if (QWidget* last = page.focusWidget(); last && last->isVisibleTo(&page)) {
        last->setFocus();
        return;
    }
    for (QWidget* child : page.findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !child->focusProxy() &&
            child->isVisibleTo(&page) && child->isEnabled()) {
            child->setFocus();
            return;
        }
    }
    page.setFocus();
}

}  // namespace kisapomo
