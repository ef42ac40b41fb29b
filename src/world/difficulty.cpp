#include "world/difficulty.h"

namespace kisapomo {

double sliderFactor(int position) {
    static constexpr double kFactors[] = {0.5, 0.67, 0.85, 1.0, 1.2};
    if (position < 1) position = 1;
    if (position > 5) position = 5;
    return kFactors[position - 1];
}

std::string difficultyName(const Difficulty& difficulty) {
    for (const DifficultyPreset& preset : kDifficultyPresets) {
        if (difficulty.factor[1] == preset.money && difficulty.factor[2] == preset.computer &&
            difficulty.factor[3] == preset.luck)
            return preset.name;
    }
    return kCustomDifficultyName;
}

}  // namespace kisapomo
