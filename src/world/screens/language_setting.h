#pragma once

#include <optional>
#include <string>

// The language of the program, chosen in the settings: it belongs to the program on this
// machine, not to a saved game, so it is kept in the player's configuration folder
// ($XDG_CONFIG_HOME/Kisapomo/kisapomo.conf, a "language=fi" or "language=en" line under
// "[General]") and read when the program starts.

namespace kisapomo {

enum class LanguageChoice { Desktop, Finnish, English };

// The choice as the file holds it now; Desktop when the file has none or cannot be read.
LanguageChoice storedLanguageChoice();
// Writes the choice, atomically, keeping the file's other lines. When it cannot be written the
// file is left as it was and the Finnish message says which file and what the system said.
std::optional<std::string> storeLanguageChoice(LanguageChoice choice);

}  // namespace kisapomo
