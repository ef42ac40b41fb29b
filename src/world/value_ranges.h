#pragma once

// The ranges a value read from a data file or a saved game must lie in. They are far wider
// than play ever produces, but narrow enough that the game's arithmetic on them (sums of a
// season's points, money in fixed point, levels times conditions) cannot overflow.

namespace kisapomo {

struct ValueRange {
    double lo;
    double hi;
};

// Any count, total, age, skill, index or sum of money in millions: play stays in the
// thousands, a millionfold season total is never reached.
inline constexpr ValueRange kAnyValue{-1e6, 1e6};
// What a team or a driver gathers over a race, a season or a career (starts, wins, poles,
// fastest laps, titles, points) and the values of the Top-20 lists: never below 0, and capped
// as kAnyValue is.
inline constexpr ValueRange kCount{0, 1e6};
// Money in euros (a team's cash, a stake, a week's accounts).
inline constexpr ValueRange kEuros{-1e12, 1e12};
// A car's level; 0 is a part the team does not have.
inline constexpr ValueRange kCarLevel{0, 20};
// Reliability drifts down as well as up while a part is developed, and nothing stops it
// below zero.
inline constexpr ValueRange kReliability{-100, 20};
// A component's condition in per cent.
inline constexpr ValueRange kCondition{0, 100};
// A development grade (1..10; 0 for a row without a team).
inline constexpr ValueRange kDevelopmentGrade{0, 10};
// The points of one finishing place (play gives at most 10).
inline constexpr ValueRange kPlacePoints{0, 100};
// A season's year and the year a game started.
inline constexpr ValueRange kYear{2001, 9999};
// A week of the season.
inline constexpr ValueRange kWeek{1, 53};
// A difficulty factor (play gives 0.5 .. 1.2).
inline constexpr ValueRange kDifficultyFactor{0, 10};
// The length agreed in a talk not yet signed: 0 while none is known, at most the five years
// of the longest contract.
inline constexpr ValueRange kAgreedYears{0, 5};

}  // namespace kisapomo
