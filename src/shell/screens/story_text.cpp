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
}

const StoryText::Laid& StoryText::laidOut(int width) const {
    width = std::max(width, 1);
    for (const Laid& laid : laid_)
        if (laid.width == width) return laid;
    constexpr std::size_t kKept = 4;
    if (laid_.size() == kKept) laid_.erase(laid_.begin());
    Laid& laid = laid_.emplace_back();
    laid.width = width;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    const QFontMetrics metrics(font());
    double y = 0;
    for (const QString& text : paragraphs_) {
        if (!laid.paragraphs.empty()) y += spacing_;
        auto layout = std::make_unique<QTextLayout>(text, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += metrics.lineSpacing();
        }
        layout->endLayout();
        laid.paragraphs.push_back(std::move(layout));
    }
    laid.height = static_cast<int>(std::ceil(y));
    return laid;
}

// Until it is on view the story is only estimated, a line for every so many letters: the
// layouts it passes through before it is shown are at sizes it never has, and each real
// measure means shaping the whole text.
int StoryText::estimate(int width) const {
    const QFontMetrics metrics(font());
    const int perLine = std::max(1, std::max(width, 1) / std::max(1, metrics.averageCharWidth()));
    int lines = 0;
    for (const QString& text : paragraphs_)
        lines += std::max(1, static_cast<int>((text.size() + perLine - 1) / perLine));
    const auto count = static_cast<int>(paragraphs_.size());
    return lines * metrics.lineSpacing() + std::max(count - 1, 0) * spacing_;
}

int StoryText::heightForWidth(int width) const {
    return isVisible() ? laidOut(width).height : estimate(width);
}

// Seventy letters wide, and as high as an estimate of that: a layout takes the real height
// for the width it gives from heightForWidth.
QSize StoryText::sizeHint() const {
    const int width = QFontMetrics(font()).averageCharWidth() * 70;
    return {width, estimate(width)};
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
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& paragraph : laidOut(width()).paragraphs)
        paragraph->draw(&painter, QPointF(0, 0));
}

void StoryText::showEvent(QShowEvent* event) {
    // Now the real heights count: the layouts around ask again.
    updateGeometry();
    QWidget::showEvent(event);
}

void StoryText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        laid_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

}  // namespace kisapomo
