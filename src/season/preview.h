#pragma once

// The season preview broadcast early in the season: a newsreader grades every team's engine,
// tyres and aerodynamics, gives it an overall mark with a verdict and sizes up its two race
// drivers. It only reads the world.

#include <string>

#include "world/world.h"

namespace kisapomo {

// The week whose news is followed by the preview.
inline constexpr int kPreviewWeek = 6;

struct PreviewTeamView {
    std::string name;
    std::string position;    // last season's final place: the team number
    std::string components;  // engine, tyres and aerodynamics, a sentence each
    std::string verdict;
    std::string firstDriver;
    std::string secondDriver;
    std::string mark;  // one decimal, the locale's separator
};

// "Tervetuloa seuraamaan ..." with the provider and newsreader 1.
std::string previewIntroduction(const World& world);

// (3 x engine + dry tyres + wet tyres + cooling + aero + oils + electronics + gearbox) / 20,
// rounded to one decimal: 0..10.
double previewMark(const World& world, int t);

// Team t's texts; an index outside the teams in use gives empty texts.
PreviewTeamView previewTeam(const World& world, int t);

}  // namespace kisapomo
