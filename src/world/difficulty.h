#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

struct DifficultyPreset {
    const char* name;
    double money;     // "Rahansaanti"
    double computer;  // "Tekoäly"
    double luck;      // "Onnekkuus"
};

// The four fixed levels in the order the new-game list shows them (before "Mukautettu"). The
// names are the levels' own, the same in every language (the headless player's --difficulty
// takes them); shownDifficultyName() gives the name a player reads.
inline constexpr std::array<DifficultyPreset, 4> kDifficultyPresets{{
    {"Helppo", 1.0, 0.85, 1.0},
    {"Normaali", 0.85, 1.0, 1.0},
    {"Vaikea", 0.67, 1.0, 0.67},
    {"Extreme", 0.5, 1.1, 0.5},
}};

inline constexpr const char* kCustomDifficultyName = "Mukautettu";

// Factor of a custom slider position 1..5.
double sliderFactor(int position);

// What a custom slider shows beside it: its factor, "× 0,85" (the locale's decimal separator).
std::string sliderValueText(int position);

// The "?" text of the custom difficulty, a paragraph for each lever: what each factor truly
// touches in the game.
extern const Text kCustomDifficultyHelp;

// A level's name (a preset's or kCustomDifficultyName) in the game's language; any other text
// as it stands.
std::string shownDifficultyName(std::string_view name);

// The name of the level whose three factors equal the game's exactly, "Mukautettu" otherwise,
// as the player reads it (in the game's language).
std::string difficultyName(const Difficulty& difficulty);

}  // namespace kisapomo
