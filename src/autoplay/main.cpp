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

int main(int argc, char* argv[]) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    // Finnish unless asked: the player's output is read by scripts and compared run to run,
    // so it does not change with the machine's locale.
    kisapomo::Language language = kisapomo::Language::Finnish;
    bool given = false;
    std::string error;
    std::vector<std::string> args;  // the options the game's reader takes
    if (!kisapomo::languageFromArguments(all, given, language, error, &args)) {
        std::cerr << error << "\n" << kisapomo::autoplayUsage();
        return 2;
    }
    if (language != kisapomo::Language::Finnish && !kisapomo::installTranslations(language, error))
        std::cerr << error << "\n";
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
