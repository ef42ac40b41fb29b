#include "world/screens/page_stack.h"

#include <QVBoxLayout>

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
    // The page that leaves goes out of the layout first, so that the new one is laid out
    // once, at its full size.
    if (QWidget* previous = current_) {
        previous->hide();
        layout_->removeWidget(previous);
    }
    current_ = widget;
    layout_->addWidget(widget);
    widget->show();
}

}  // namespace kisapomo
