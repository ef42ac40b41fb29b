// kisapomo-world: the players' own worlds as CSV files for a spreadsheet.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "translations/translations.h"
#include "world/game_paths.h"
#include "worldcsv/world_tool.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    // Finnish unless asked, as the headless player: scripts read what it prints.
    kisapomo::Language language = kisapomo::Language::Finnish;
    bool given = false;
    std::string error;
    std::vector<std::string> args;
    if (!kisapomo::languageFromArguments(all, given, language, error, &args)) {
        std::cerr << error << "\n" << kisapomo::worldToolUsage();
        return 2;
    }
    const kisapomo::GamePaths paths = kisapomo::GamePaths::besideProgram();
    // Finnish too: the texts that follow a count take their forms from the translations.
    if (!kisapomo::installTranslations(language, error)) std::cerr << error << "\n";
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::cout << "kisapomo-world " << KISAPOMO_VERSION << "\n";
        return 0;
    }
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        std::cout << kisapomo::worldToolUsage();
        return 0;
    }
    return kisapomo::runWorldTool(args, {paths.dataDir, paths.worldsRoot}, std::cout, std::cerr);
}
