#include "world/screens/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kisapomo {

namespace {

constexpr const char* kPatternProperty = "kisapomoThemedStyle";

// What the desktop gave the program before any theme of its own.
struct Desktop {
    QPalette palette;
    QFont font;
    QString style;
};

Desktop& desktop() {
    static Desktop saved = [] {
        Desktop d;
        d.palette = QApplication::palette();
        d.font = QApplication::font();
        if (QApplication::style()) d.style = QApplication::style()->name();
        return d;
    }();
    return saved;
}

void setGroupColours(QPalette& p, QPalette::ColorGroup group, const QColor& window,
                     const QColor& text, const QColor& base, const QColor& alternate,
                     const QColor& button) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, alternate);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, button);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::ToolTipBase, base);
    p.setColor(group, QPalette::ToolTipText, text);
    p.setColor(group, QPalette::BrightText, QColor(0xff, 0xff, 0xff));
}

QPalette paletteOf(bool dark) {
    QPalette p;
    const QColor window = dark ? QColor(0x1f, 0x21, 0x24) : QColor(0xf2, 0xf2, 0xf2);
    const QColor text = dark ? QColor(0xe8, 0xe8, 0xe8) : QColor(0x1a, 0x1a, 0x1a);
    const QColor base = dark ? QColor(0x2a, 0x2d, 0x31) : QColor(0xff, 0xff, 0xff);
    const QColor alternate = dark ? QColor(0x33, 0x37, 0x3c) : QColor(0xf0, 0xf3, 0xf7);
    const QColor button = dark ? QColor(0x36, 0x3a, 0x40) : QColor(0xe6, 0xe6, 0xe6);
    // Greyed texts stay readable, if fainter.
    const QColor disabled = dark ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x6e, 0x6e, 0x6e);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        setGroupColours(p, group, window, group == QPalette::Disabled ? disabled : text, base,
                        alternate, button);
    p.setColor(QPalette::Light, dark ? QColor(0x4a, 0x4f, 0x56) : QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Midlight, dark ? QColor(0x40, 0x44, 0x4a) : QColor(0xdc, 0xdc, 0xdc));
    p.setColor(QPalette::Mid, dark ? QColor(0x5a, 0x5f, 0x66) : QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Dark, dark ? QColor(0x15, 0x16, 0x18) : QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
    const QColor highlight = dark ? QColor(0x4d, 0x8d, 0xe8) : QColor(0x1c, 0x5f, 0xb8);
    const QColor highlighted = dark ? QColor(0x0d, 0x0d, 0x0d) : QColor(0xff, 0xff, 0xff);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, highlighted);
    }
    p.setColor(QPalette::Link, dark ? QColor(0x8a, 0xb8, 0xff) : QColor(0x0b, 0x4f, 0xa8));
    p.setColor(QPalette::LinkVisited, dark ? QColor(0xc0, 0x9c, 0xff) : QColor(0x6a, 0x2c, 0x9e));
    p.setColor(QPalette::PlaceholderText, disabled);
    return p;
}

// The colour of a check box's square and a radio button's circle: the style's own outline is
// barely darker than the window, which leaves an empty box all but invisible on the dark
// theme. This one stands out from the window and from a list's background by 3:1 at least.
QColor indicatorEdge(const QPalette& p) {
    const bool dark =
        p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
    return dark ? QColor(0x9a, 0xa0, 0xa8) : QColor(0x6e, 0x6e, 0x6e);
}

QColor focusColour(const QPalette& p);

// Every theme's style: the style underneath draws the controls, and the control that has the
// keyboard gets a frame of the highlight's colour, 2 px wide, drawn inside its edge, so that a
// keyboard player sees where he is on a list as well as on a button.
class FocusStyle : public QProxyStyle {
  public:
    explicit FocusStyle(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        switch (element) {
            case CE_PushButton:
            case CE_CheckBox:
            case CE_RadioButton:
                if (wholeAndFocused(option, widget)) drawFocusFrame(option, painter);
                break;
            case CE_ShapedFrame:
                // The frame of a list, a table, a tree or a text view.
                if (qobject_cast<const QAbstractScrollArea*>(widget) &&
                    wholeAndFocused(option, widget))
                    drawFocusFrame(option, painter);
                break;
            case CE_TabBarTab:
                // The current tab of a tab bar that has the keyboard.
                if (qobject_cast<const QTabBar*>(widget) && widget->hasFocus() &&
                    (option->state & State_HasFocus))
                    drawFocusFrame(option, painter);
                break;
            default:
                break;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        switch (control) {
            case CC_ComboBox:
            case CC_SpinBox:
            case CC_Slider:
            case CC_ToolButton:
                if (wholeAndFocused(option, widget)) drawFocusFrame(option, painter);
                break;
            default:
                break;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A line edit with a frame of its own (the edit inside a spin box or a combo box has
        // none, and the box around it shows the focus).
        if (element != PE_PanelLineEdit) return;
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0 && qobject_cast<const QLineEdit*>(widget) &&
            wholeAndFocused(option, widget))
            drawFocusFrame(option, painter);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        // A list's frame is wide enough for the focus frame, which its contents would
        // otherwise cover.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
            return std::max(value, kFocusWidth);
        return value;
    }

  protected:
    static constexpr int kFocusWidth = 2;

  private:
    // Whether this drawing is of the whole control and the control has the keyboard.
    static bool wholeAndFocused(const QStyleOption* option, const QWidget* widget) {
        return widget && widget->hasFocus() && widget->isEnabled() &&
               option->rect == widget->rect();
    }

    static void drawFocusFrame(const QStyleOption* option, QPainter* painter) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(focusColour(option->palette));
        const QRect r = option->rect;
        const int w = std::min({kFocusWidth, r.width() / 2, r.height() / 2});
        if (w > 0) {
            painter->drawRect(QRect(r.left(), r.top(), r.width(), w));
            painter->drawRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w));
            painter->drawRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w));
            painter->drawRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w));
        }
        painter->restore();
    }
};

// The game's own themes: the Fusion style, which takes a palette whole, with the check boxes' and
// radio buttons' edges drawn in a colour that can be seen.
class ThemeStyle : public FocusStyle {
  public:
    ThemeStyle() : FocusStyle(QStyleFactory::create("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        FocusStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setBrush(Qt::NoBrush);
        QColor edge = indicatorEdge(option->palette);
        if (!(option->state & State_Enabled))
            edge = option->palette.color(QPalette::Disabled, QPalette::WindowText);
        painter->setPen(QPen(edge, 1));
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(box);
        else
            painter->drawRect(box);
        painter->restore();
    }
};

// The desktop's own style, with the focus frame over it.
class DesktopStyle : public FocusStyle {
  public:
    explicit DesktopStyle(QStyle* base) : FocusStyle(base) {}
};

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The focus frame's colour: the highlight, or the text's colour where a desktop's highlight
// stands out from the window by less than 3:1.
QColor focusColour(const QPalette& p) {
    const QColor highlight = p.color(QPalette::Highlight);
    const QColor window = p.color(QPalette::Window);
    if (contrastRatio(highlight, window) >= 3.0) return highlight;
    return p.color(QPalette::WindowText);
}

}  // namespace

QPalette lightPalette() {
    return paletteOf(false);
}

QPalette darkPalette() {
    return paletteOf(true);
}

bool darkColours() {
    const QPalette p = QApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor shade(Shade which) {
    const bool dark = darkColours();
    switch (which) {
        case Shade::Warning:
            return dark ? QColor(0xff, 0x8f, 0x85) : QColor(0xc0, 0x00, 0x00);
        case Shade::WarningBackground:
            return dark ? QColor(0x3b, 0x23, 0x25) : QColor(0xfd, 0xf0, 0xf0);
        case Shade::WarningBorder:
            return dark ? QColor(0x8a, 0x4a, 0x4e) : QColor(0xe2, 0xb4, 0xb4);
        case Shade::Good:
            return dark ? QColor(0x7d, 0xd8, 0x8c) : QColor(0x1d, 0x6b, 0x2a);
        case Shade::Note:
            return dark ? QColor(0xf0, 0xc0, 0x60) : QColor(0x80, 0x50, 0x00);
        case Shade::Panel:
            return dark ? QColor(0x2b, 0x31, 0x3a) : QColor(0xf2, 0xf6, 0xfb);
        case Shade::PanelBorder:
            return dark ? QColor(0x55, 0x60, 0x70) : QColor(0xc3, 0xd0, 0xe0);
        case Shade::Muted:
            return dark ? QColor(0xc4, 0xc4, 0xc4) : QColor(0x40, 0x40, 0x40);
    }
    return {};
}

QString themed(const QString& pattern) {
    const QPalette p = QApplication::palette();
    // Longer names first, so that "@warning" does not eat "@warningBackground".
    const std::pair<const char*, QColor> names[] = {
        {"@warningBackground", shade(Shade::WarningBackground)},
        {"@warningBorder", shade(Shade::WarningBorder)},
        {"@warning", shade(Shade::Warning)},
        {"@good", shade(Shade::Good)},
        {"@note", shade(Shade::Note)},
        {"@panelBorder", shade(Shade::PanelBorder)},
        {"@panel", shade(Shade::Panel)},
        {"@muted", shade(Shade::Muted)},
        {"@base", p.color(QPalette::Base)},
        {"@text", p.color(QPalette::Text)},
    };
    QString sheet = pattern;
    // "@{light|dark}": a page's own tint, one for each kind of theme.
    static const QRegularExpression pair(QStringLiteral("@\\{([^|}]*)\\|([^}]*)\\}"));
    const bool dark = darkColours();
    QString chosen;
    qsizetype from = 0;
    for (auto m = pair.globalMatch(sheet); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        chosen += sheet.mid(from, found.capturedStart() - from);
        chosen += found.captured(dark ? 2 : 1);
        from = found.capturedEnd();
    }
    sheet = chosen + sheet.mid(from);
    for (const auto& [name, colour] : names)
        sheet.replace(QLatin1String(name), colour.name());
    return sheet;
}

void setThemedStyleSheet(QWidget* widget, const QString& pattern) {
    widget->setProperty(kPatternProperty, pattern);
    widget->setStyleSheet(themed(pattern));
}

void applyTheme(ThemeChoice choice) {
    const Desktop& d = desktop();
    if (choice == ThemeChoice::Desktop) {
        // The desktop's style, under the focus frame every theme draws.
        if (!dynamic_cast<DesktopStyle*>(QApplication::style())) {
            QStyle* base = d.style.isEmpty() ? nullptr : QStyleFactory::create(d.style);
            if (!base) base = QStyleFactory::create("Fusion");
            QApplication::setStyle(new DesktopStyle(base));
        }
        QApplication::setPalette(d.palette);
    } else {
        // The game's colours are drawn as meant by a style that takes its palette whole.
        if (!dynamic_cast<ThemeStyle*>(QApplication::style()))
            QApplication::setStyle(new ThemeStyle);
        QApplication::setPalette(choice == ThemeChoice::Dark ? darkPalette() : lightPalette());
    }
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant pattern = widget->property(kPatternProperty);
        if (pattern.isValid()) widget->setStyleSheet(themed(pattern.toString()));
    }
}

void applyTextSize(int percent) {
    if (!isTextSize(percent)) percent = 100;
    QFont font = desktop().font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    QApplication::setFont(font);
}

double textScale() {
    const QFont now = QApplication::font();
    const QFont& was = desktop().font;
    if (now.pointSizeF() > 0 && was.pointSizeF() > 0) return now.pointSizeF() / was.pointSizeF();
    if (now.pixelSize() > 0 && was.pixelSize() > 0)
        return static_cast<double>(now.pixelSize()) / was.pixelSize();
    return 1.0;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kisapomo
