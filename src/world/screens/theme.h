#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "world/screens/language_setting.h"

class QWidget;

// The window's colours and text size. The game's own light and dark palettes keep every text
// at a contrast of at least 4.5:1 against its background; the few colours of the pages' own
// (a warning's red, a panel's tint) come from here too, so that they follow the theme.

namespace kisapomo {

// The colours a page paints with besides the palette.
enum class Shade {
    Warning,            // a warning's text
    WarningBackground,  // the frame behind the warnings
    WarningBorder,
    Good,   // an allowed ruling
    Note,   // a note that is not a warning
    Panel,  // a tinted panel's background
    PanelBorder,
    Muted,  // secondary text
};

QPalette lightPalette();
QPalette darkPalette();

// True while the window shows dark colours (the game's dark theme, or a dark desktop).
bool darkColours();
QColor shade(Shade which);

// Sets the palette of the whole program and repaints every themed style sheet. The desktop's
// palette is the one the program started with.
void applyTheme(ThemeChoice choice);
// Scales the program's font to `percent` of the desktop's (100, 125, 150, 200). Pages built
// after it take the size; it is set before the window is built.
void applyTextSize(int percent);
// How much larger the program's text is than the desktop's (1.0 at 100 %), for the few widths
// a page sets in pixels.
double textScale();

// A style sheet whose colours follow the theme: "@warning", "@warningBackground",
// "@warningBorder", "@good", "@note", "@panel", "@panelBorder", "@muted", "@base", "@text"
// stand for the current colours, "@{#f2f6fb|#2b313a}" for a tint of the page's own in the
// light and the dark colours, and the sheet is set again when the theme changes.
void setThemedStyleSheet(QWidget* widget, const QString& pattern);
QString themed(const QString& pattern);

// The mark that goes before a warning's text, so that a warning is known by more than its
// colour.
inline constexpr const char* kWarningMark = "\u26a0 ";

// The contrast ratio of two colours (1..21), as the common accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace kisapomo
