#pragma once

// The race weekend dressed up as a television broadcast: the press conferences after
// qualifying and after the race, and the commentary before the race. The texts are chosen at
// random from the sentence sets of broadcast_texts and filled with names from the world.
// Lines are separated by "\n"; a line a commentator speaks starts with "-".

#include <array>
#include <string>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

enum class PressConferenceKind { AfterQualifying, AfterRace };

struct PressConferenceView {
    std::string question;
    std::array<std::string, 3> answer;  // places 1, 2 and 3
    std::string closing;                // the fixed sign-off at the bottom
};

// The three best of the latest session (qualifying or race positions 1..3) are interviewed.
// Changes nothing in the world.
PressConferenceView composePressConference(const World& world, Random& rng,
                                           PressConferenceKind kind);

// The commentary before the race of Session.nextRace. Reseeds from the clock. Its weather
// report decides the race's weather: RaceWork.weather becomes 2 (wet) one time in four,
// otherwise 1 (dry).
std::string composeRaceCommentary(World& world, Random& rng);

}  // namespace kisapomo
