#include "shell/screens/story_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kisapomo {

StoryText::StoryText(const QStringList& paragraphs, int spacing, QWidget* parent)
    : QWidget(parent), paragraphs_(paragraphs), spacing_(spacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(paragraphs.join("\n\n"));
    reshape();
}

void StoryText::reshape() {
    layouts_.clear();
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& text : paragraphs_) {
        auto layout = std::make_unique<QTextLayout>(text, font());
        layout->setTextOption(option);
        layouts_.push_back(std::move(layout));
    }
    laidOutWidth_ = -1;
    known_.fill({});
}

int StoryText::layOut(int width) const {
    width = std::max(width, 1);
    if (width == laidOutWidth_) return height_;
    const QFontMetrics metrics(font());
    double y = 0;
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        if (i > 0) y += spacing_;
        QTextLayout& layout = *layouts_[i];
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += metrics.lineSpacing();
        }
        layout.endLayout();
    }
    laidOutWidth_ = width;
    height_ = static_cast<int>(std::ceil(y));
    known_[next_] = {width, height_};
    next_ = (next_ + 1) % known_.size();
    return height_;
}

int StoryText::heightForWidth(int width) const {
    width = std::max(width, 1);
    for (const Known& k : known_)
        if (k.width == width) return k.height;
    return layOut(width);
}

// Seventy letters wide. Its height is measured on copies of the paragraphs, so that the
// lines laid out for the width on view stay ready for painting.
QSize StoryText::sizeHint() const {
    const int width = QFontMetrics(font()).averageCharWidth() * 70;
    for (const Known& k : known_)
        if (k.width == width) return {width, k.height};
    StoryText measuring(paragraphs_, spacing_);
    measuring.setFont(font());
    const int height = measuring.layOut(width);
    known_[next_] = {width, height};
    next_ = (next_ + 1) % known_.size();
    return {width, height};
}

// As narrow as twenty letters and as low as a line a paragraph: the height the story really
// needs comes from heightForWidth, so that it never asks for more than its width gives.
QSize StoryText::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const auto count = static_cast<int>(paragraphs_.size());
    return {metrics.averageCharWidth() * 20,
            count * metrics.lineSpacing() + std::max(count - 1, 0) * spacing_};
}

void StoryText::paintEvent(QPaintEvent*) {
    layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& layout : layouts_)
        layout->draw(&painter, QPointF(0, 0));
}

void StoryText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        reshape();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

}  // namespace kisapomo
