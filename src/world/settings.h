#pragma once

#include <string>

#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

struct CommentatorPair {
    Text caption;  // the option in the settings dialog
    const char* firstName1;
    const char* surname1;
    const char* firstName2;
    const char* surname2;
    const char* newsProvider;   // named by the broadcasts
    const char* providerLabel;  // shown in the settings dialog
};

inline constexpr int kCommentatorPairs = 3;

// Pair p = 1..3.
const CommentatorPair& commentatorPair(int p);

// Turns Settings.commentators into the commentators' names and the news provider; any other
// value than 1..3 changes nothing.
void applySettings(World& world);

// What "Muuta asetukset" stores: the chosen pair (then applied) and the commentary switch.
void changeSettings(World& world, int pair, bool commentaryOn);

}  // namespace kisapomo
