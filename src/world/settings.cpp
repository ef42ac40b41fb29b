/*
 * Copies a commentator pair's names and news provider from a fixed table into the world's
 * settings. The pair's number in the settings decides the rest, so a change stores the number
 * before applying it.
 */
#include "world/settings.h"

#include <array>

namespace kisapomo {

namespace {

// The second caption has two spaces before the second name, as the dialog has always shown it.
constexpr std::array<CommentatorPair, kCommentatorPairs + 1> kPairs{{
    {Text{"Settings", ""}, "", "", "", "", "", ""},
    {KP_TEXT("Settings", "Aarni Ruutila ja Eino Kaasumaa"), "Aarni", "Ruutila", "Eino", "Kaasumaa",
     "Kierrosviesti", "Kierrosviesti"},
    {KP_TEXT("Settings", "Veli Lippola ja  Taisto Kurvinen"), "Veli", "Lippola", "Taisto",
     "Kurvinen", "Varikkolehti", "Varikkolehti"},
    // The dialog names the channel, the broadcasts the programme.
    {KP_TEXT("Settings", "Onni Varikkola ja Urho Mutkala"), "Onni", "Varikkola", "Urho", "Mutkala",
     "Kisaruutu", "Kurvikanava"},
}};

}  // namespace

const CommentatorPair& commentatorPair(int p) {
    // Row 0 is blank and stands in for a number out of range: 3 gives the last pair, 4 the blank
    // row.
    return (p >= 1 && p <= kCommentatorPairs) ? kPairs[static_cast<std::size_t>(p)] : kPairs[0];
}

void applySettings(World& world) {
    Settings& settings = world.settings;
    // A 0 would otherwise fetch the blank row and wipe the names already set.
    if (settings.commentators < 1 || settings.commentators > kCommentatorPairs) return;
    const CommentatorPair& pair = commentatorPair(settings.commentators);
    settings.commentatorName[1][1] = pair.firstName1;
    settings.commentatorName[1][2] = pair.surname1;
    settings.commentatorName[2][1] = pair.firstName2;
    settings.commentatorName[2][2] = pair.surname2;
    settings.newsProvider = pair.newsProvider;
}

void changeSettings(World& world, int pair, bool commentaryOn) {
    // A pair outside 1..3 is still stored here, while the old names stay.
    world.settings.commentators = pair;
    applySettings(world);
    world.settings.commentaryOn = commentaryOn;
}

}  // namespace kisapomo
