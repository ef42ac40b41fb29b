// Run on the chart module right after it is linked: writes into its mark the sum of the bytes
// the loader maps, which the window checks before it loads the file.
#include <iostream>
#include <string>

#include "stats/screens/module_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kisapomo_seal_module LIBRARY\n";
        return 2;
    }
    std::string error;
    if (!kisapomo::sealModuleFile(argv[1], error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
