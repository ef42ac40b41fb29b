#pragma once

#include <array>
#include <optional>
#include <string>

// The program's own settings on this machine: the language, the text size and the theme. They
// belong to the program, not to a saved game, so they are kept in the player's configuration
// folder ($XDG_CONFIG_HOME/Kisapomo/kisapomo.conf: "language=fi" or "language=en",
// "textsize=125" and "theme=dark" lines under "[General]") and read when the program starts.
// A setting left at its default has no line.

namespace kisapomo {

enum class LanguageChoice { Desktop, Finnish, English };

// The choice as the file holds it now; Desktop when the file has none or cannot be read.
LanguageChoice storedLanguageChoice();
// Writes the choice, atomically, keeping the file's other lines. When it cannot be written the
// file is left as it was and the Finnish message says which file and what the system said.
std::optional<std::string> storeLanguageChoice(LanguageChoice choice);

// The sizes of the game's text, in per cent of the desktop's font.
inline constexpr std::array<int, 4> kTextSizes = {100, 125, 150, 200};
bool isTextSize(int percent);
// The stored size; 100 when the file has none, or one not in kTextSizes.
int storedTextSize();
// As storeLanguageChoice; a size not in kTextSizes is stored as 100.
std::optional<std::string> storeTextSize(int percent);

// The colours of the window: the desktop's, or the game's own light or dark ones.
enum class ThemeChoice { Desktop, Light, Dark };
ThemeChoice storedThemeChoice();
std::optional<std::string> storeThemeChoice(ThemeChoice choice);

}  // namespace kisapomo
