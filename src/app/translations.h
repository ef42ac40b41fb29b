#pragma once

// The translations of the game's texts, compiled by lrelease and built into the programs as
// resources (:/translations/*_<lang>.qm), so that no file on the disk can damage them. Shared
// by the window and the headless player.

#include <string>
#include <vector>

#include "world/text.h"

namespace kisapomo {

// Loads every translation of `language` built into the program and installs it for the core's
// texts, and for the window's tr() when a QCoreApplication exists. Finnish needs none: the
// texts are Finnish. Returns false with `error` set when English was asked for and no
// translation could be read; the game then stays in Finnish.
bool installTranslations(Language language, std::string& error);

// The language asked for by a "--language X" or "--language=X" among `args`, if any; false
// with `error` set for a value that is not a language. With `rest` given, it receives the
// other arguments, for a reader that does not know the option.
bool languageFromArguments(const std::vector<std::string>& args, bool& given, Language& language,
                           std::string& error, std::vector<std::string>* rest = nullptr);

}  // namespace kisapomo
