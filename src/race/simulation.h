#pragma once

// One session of a race weekend or a test week, computed for every car at once.
//
// A session gives each race entry one time from its car's performance number, its driver's
// score, the track's length, the weather and chance; the race adds the distance, the starting
// place and mechanical failures. The results land in World::raceWork: carPerformance per team,
// driverScore, timeMs, timeText, gapText and position per entry, leader, and in qualifying the
// grid. The track is RaceWork.lastTrack.

#include <string>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// The skill a session uses is the one of the same number (qualifying, race, testing).
enum class SessionKind : int { Qualifying = 1, Race = 2, Lap = 3 };

inline constexpr int kDryWeather = 1;
inline constexpr int kWetWeather = 2;

// Times from here on are not classified: retired cars and seats without a driver.
inline constexpr int kUnclassifiedMs = 10000000;

// The driver score of a seat without a named driver under contract.
inline constexpr int kNoDriverScore = -500;

// A car more than this far behind the fastest is left off lap-session lists.
inline constexpr int kListedGapMs = 30000;

// The text of a car that did not finish.
inline constexpr const char* kDidNotFinishText = "D  N  F";

// The car performance number of team t in a session of this kind and weather.
int carPerformance(const World& world, int t, SessionKind kind, int weather);

// The driver score of race entry e; kNoDriverScore for a seat without a contracted driver.
// Without equal equipment a manager's second car is slightly weaker: its driver scores 2 less.
int driverScore(const World& world, int e, SessionKind kind, int weather);

// The whole seconds of a lap from the track length, weather, score and performance.
int lapSeconds(double lengthKm, int weather, int score, int performance);

// The distance part of a race time in milliseconds, 14 000 per km of the race, rounded to
// the nearest millisecond with halves to even. Works from the track texts so that the
// rounding is exact.
long long raceDistanceMs(const std::string& lengthKm, const std::string& laps);

// A track's length in km from its text ("5.303"); 0 when the text is not a number.
double trackLengthKm(const std::string& lengthKm);

// Runs the session: reseeds from the clock, then fills the working values for every entry.
// In a race the failure checks run per car (engine, gearbox, oils, electronics, crash); a car
// that fails gets its reason as its time text. Race texts are the total time and the gap;
// raceResultTexts() turns them into the final list after the points are awarded.
void simulateSession(World& world, Random& rng, SessionKind kind, int weather);

// After qualifying: the pole time becomes the track's lap record when it beats it.
// Returns true when the record was broken.
bool updateLapRecord(World& world);

// After the race and its points: the winner keeps the total time, a classified car shows its
// gap in the time column, every other car shows "D  N  F" with its reason beside it.
void raceResultTexts(World& world);

}  // namespace kisapomo
