// The headless player: creates a game from the data files and plays it week after week
// through the same chain of screens as the window, taking the default choice everywhere.
// Used for soak runs, the golden regression test and benchmarks.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/translations.h"
#include "autoplay/autoplay.h"
#include "world/game_paths.h"

namespace {

// The arguments without --language and its value, which main() reads itself.
std::vector<std::string> withoutLanguage(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--language" || args[i] == "-language") {
            ++i;
            continue;
        }
        if (args[i].rfind("--language=", 0) == 0) continue;
        rest.push_back(args[i]);
    }
    return rest;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Finnish unless asked: the player's output is read by scripts and compared run to run,
    // so it does not change with the machine's locale.
    kisapomo::Language language = kisapomo::Language::Finnish;
    bool given = false;
    std::string error;
    if (!kisapomo::languageFromArguments(args, given, language, error)) {
        std::cerr << error << "\n" << kisapomo::autoplayUsage();
        return 2;
    }
    if (language != kisapomo::Language::Finnish &&
        !kisapomo::installTranslations(
            language, kisapomo::GamePaths::besideProgram().gameFolder / "translations", error))
        std::cerr << error << "\n";
    args = withoutLanguage(args);
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::cout << "kisapomo-autoplay " << KISAPOMO_VERSION << "\n";
        return 0;
    }
    kisapomo::AutoplayOptions options;
    if (!kisapomo::parseAutoplayOptions(args, options, error)) {
        std::cerr << error << "\n" << kisapomo::autoplayUsage();
        return 2;
    }
    if (options.help) {
        std::cout << kisapomo::autoplayUsage();
        return 0;
    }
    return kisapomo::runAutoplay(options, std::cout, std::cerr);
}
