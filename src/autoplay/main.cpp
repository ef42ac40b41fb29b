// The headless player: creates a game from the data files and plays it week after week
// through the same chain of screens as the window, taking the default choice everywhere.
// Used for soak runs, the golden regression test and benchmarks.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::cout << "kisapomo-autoplay " << KISAPOMO_VERSION << "\n";
        return 0;
    }
    kisapomo::AutoplayOptions options;
    std::string error;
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
