#pragma once

// The translations of the game's texts, compiled by lrelease into translations/*_<lang>.qm in
// the game's folder. Shared by the window and the headless player.

#include <filesystem>
#include <string>
#include <vector>

#include "world/text.h"

namespace kisapomo {

// Loads every translation of `language` in `folder` and installs it for the core's texts, and
// for the window's tr() when a QCoreApplication exists. Finnish needs none: the texts are
// Finnish. Returns false with `error` set when English was asked for and no translation
// could be read; the game then stays in Finnish.
bool installTranslations(Language language, const std::filesystem::path& folder,
                         std::string& error);

// The language asked for by a "--language X" or "--language=X" among `args`, if any; false
// with `error` set for a value that is not a language. With `rest` given, it receives the
// other arguments, for a reader that does not know the option.
bool languageFromArguments(const std::vector<std::string>& args, bool& given, Language& language,
                           std::string& error, std::vector<std::string>* rest = nullptr);

}  // namespace kisapomo
