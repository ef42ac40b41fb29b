/*
 * Answers a layout's height questions from a small cache. heightForWidth() compares the properties
 * it can read itself, while changeEvent() catches font, style and similar changes.
 */
#include "world/screens/wrapped_label.h"

#include <QEvent>

namespace kisapomo {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    if (text() != text_ || contentsMargins() != margins_ || indent() != indent_ ||
        margin() != margin_ || textFormat() != format_ || wordWrap() != wraps_) {
        // An emptied slot has width -1, which matches no width from 0 up.
        known_.fill({});
        text_ = text();
        margins_ = contentsMargins();
        indent_ = indent();
        margin_ = margin();
        format_ = textFormat();
        wraps_ = wordWrap();
    }
    for (const Known& k : known_)
        if (k.width == width) return k.height;
    const int height = QLabel::heightForWidth(width);
    known_[next_] = {width, height};
    // next_ runs 0..5 and wraps, so a seventh new width replaces the oldest.
    next_ = (next_ + 1) % known_.size();
    return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ContentsRectChange:
            // Emptied before QLabel reacts, so a height asked for meanwhile is fresh.
            known_.fill({});
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

}  // namespace kisapomo
