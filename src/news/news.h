#pragma once

// The weekly news broadcast. Composing it is also when the racing world moves on by itself:
// the week's news item may change the money, motivation, engines, drivers or bosses of the
// teams it names, and after it the computer side's retirements and the computer teams'
// development run.

#include <string>

#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kNewsItems = 100;
// Items from here on are the quiet weeks.
inline constexpr int kFirstQuietItem = 68;
inline constexpr Text kQuietWeek = KP_TEXT("News", "Viikolla on hiljaista...");

// Fills Texts.news: 1 the greeting, 2 the body, 3 the closing line. Draws a news item other
// than last week's (Session.lastNewsItem), applies its effects and then the weekly world
// updates: the retirement decisions of the computer teams' drivers and the free agents, of
// the computer teams' chief designers, the computer teams' development and, after a test
// week, their reliability testing. Announcements are appended to the body.
void composeNews(World& world, Random& rng);

// The broadcast's title line: "Formulauutiset teille tarjoaa " + provider + ".".
std::string newsTitle(const World& world);

// The steps of composeNews, for the tests.
// Draws the item number 1..100 (never last week's) and remembers it.
int drawNewsItem(World& world, Random& rng);
// The story of item k with its effects; the body text. An item whose subjects cannot be found
// (no other team, no such driver, no race still to come) is a quiet week and changes nothing.
std::string newsItem(World& world, Random& rng, int k);
// The weekly world updates; announcements are appended to `body`.
void runWeeklyWorldUpdates(World& world, Random& rng, std::string& body);

// Target choices of the items. A team choice that finds no eligible team returns 0.
// 1..teamCount, never a manager's team.
int anotherTeam(const World& world, Random& rng);
// 1..n whatever the number of teams, never Session.currentTeam.
int teamOtherThanCurrent(const World& world, Random& rng, int n);

}  // namespace kisapomo
