// Feeds arbitrary bytes to the saved-game loader: info.444, a zero byte, savedata.444. A load
// either fails with a message or gives a world that saves and loads back identically.
#include <cstddef>
#include <cstdint>
#include <string>

#include "saves/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string info = input.substr(0, split);
    const std::string saveData = split == std::string::npos ? "" : input.substr(split + 1);
    kisapomo::World base;
    kisapomo::World loaded;
    if (auto error = kisapomo::readSavedGame(info, "info.444", saveData, "savedata.444", base,
                                             loaded)) {
        (void)error->message();
        return 0;
    }
    kisapomo::World again;
    const std::string written = kisapomo::writeSaveDataFile(loaded);
    if (kisapomo::readSavedGame(kisapomo::writeInfoFile(loaded), "info.444", written,
                                "savedata.444", base, again) ||
        kisapomo::writeSaveDataFile(again) != written)
        __builtin_trap();
    return 0;
}
