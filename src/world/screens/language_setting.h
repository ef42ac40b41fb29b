#pragma once

// The language of the program, chosen in the settings: it belongs to the program on this
// machine, not to a saved game, so it is kept in the player's configuration folder
// ($XDG_CONFIG_HOME/Kisapomo/kisapomo.conf) and read when the program starts.

namespace kisapomo {

enum class LanguageChoice { Desktop, Finnish, English };

LanguageChoice storedLanguageChoice();
// False when the choice could not be written (a configuration folder that cannot be written).
bool storeLanguageChoice(LanguageChoice choice);

}  // namespace kisapomo
