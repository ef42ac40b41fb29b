#pragma once

// The ranges a value read from a data file or a saved game must lie in: one range for each
// kind of field, shared by the world files, the saved games and the players' own worlds. Each
// holds what the game itself can give the field, from the new game through any number of
// seasons, and 0 where an empty row holds 0; a value outside it is refused, naming the file and
// the item. Where play can drift beyond what a signing or a draw gives, the range is the wider
// one and says why. Within them the game's arithmetic (sums of a season's points, money in
// fixed point, years times prices) cannot overflow.

namespace kisapomo {

struct ValueRange {
    double lo;
    double hi;
};

// A value with no meaning the game reads (a reserved item, a working amount): play stays in
// the thousands, a millionfold season total is never reached.
inline constexpr ValueRange kAnyValue{-1e6, 1e6};
// What a team or a driver gathers over a race, a season or a career (starts, wins, poles,
// fastest laps, titles, points) and the values of the Top-20 lists: never below 0, and capped
// as kAnyValue is.
inline constexpr ValueRange kCount{0, 1e6};
// Money in euros (a team's cash, a week's accounts). It may go negative.
inline constexpr ValueRange kEuros{-1e12, 1e12};
// A pool stake in euros: nothing, or at most the billion the coupon takes.
inline constexpr ValueRange kStake{0, 1e9};
// A contract's price, a salary, a sponsor's money or penalty, a bid: millions of euros a year,
// never below zero (the bid buttons stop at zero). Raises compound while a contract runs, so
// the cap is far above any price of a signing; years times the cap still fits the fixed point.
inline constexpr ValueRange kMillions{0, 1e6};
// Years left on a contract; 0 = ended or none. A signing gives at most 5 years (drivers and
// chief designers; suppliers, sponsors and renewals 1..3), but the news and the evenings
// lengthen running contracts (a sponsor's offer of up to 10 years, a driver's two years more,
// a designer's or a sponsor's year more) while a year is counted off each season, so a
// contract may run longer than any signing; never below zero, which would pay the team for
// ending it.
inline constexpr ValueRange kContractYears{0, 99};
// The length of an offer on a market list (1..3; 0 for an empty entry).
inline constexpr ValueRange kOfferYears{0, 3};
// A person's age in years; 0 for an empty row. People enter the world at 18..39 (or as the
// world file gives them) and age a year each season; a driver who keeps scoring never has to
// retire, so the cap leaves a century of seasons.
inline constexpr ValueRange kAge{0, 150};
// A driver's or a chief designer's skill (1..20; 0 for an empty row, and the news may push a
// skill to 0 until the new year lifts it back to 1).
inline constexpr ValueRange kSkill{0, 20};
// A car's or a supplier's level; 0 is a part the team does not have.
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
// A week of the season; 53 ends it.
inline constexpr ValueRange kWeek{1, 53};
// The week of a race (the calendar draws weeks 6..43; a world file may use any week).
inline constexpr ValueRange kRaceWeek{1, 52};
// A difficulty factor: the levels and the sliders give 0.5 .. 1.2.
inline constexpr ValueRange kDifficultyFactor{0.5, 1.2};
// A season target of a sponsor: 0 none, 1 points, 2 over 20 points, 3 wins, 4 the title.
inline constexpr ValueRange kSponsorTarget{0, 4};
// A driver's running number, and the next one to hand out (a few dozen a season).
inline constexpr ValueRange kSerial{0, 1e7};
// A driver's condition in points: a race takes a point, the news and the evenings five or six
// at once, and a week gives one back up to 3 (the news may add two more).
inline constexpr ValueRange kDriverCondition{-100, 100};
// A motivation modifier in points (a driver's: -10..5 a time; a team's is limited every week
// to -20..5 and moved a few points at a time in between), and the weeks a driver's lasts.
inline constexpr ValueRange kMotivation{-100, 100};
inline constexpr ValueRange kMotivationWeeks{0, 52};
// Transport trucks, and the two loans in M€, as the bank and the factory limit them.
inline constexpr ValueRange kTrucks{0, 15};
inline constexpr ValueRange kSwissLoan{0, 50};
inline constexpr ValueRange kMafiaLoan{0, 200};
// The testing budget in tenths of M€ a test week (the slider's 1..30; 0 for a row without a
// team).
inline constexpr ValueRange kTestBudget{0, 30};
// The workers of a manager's team and the weekly wage of one in euros (the wage slider's
// 500..2000; 0 for a manager not in the game).
inline constexpr ValueRange kWorkers{0, 500};
inline constexpr ValueRange kWorkerWage{0, 2000};
// Weeks left of a new car's design or a facility's building (at most 37); 0 = nothing under way.
inline constexpr ValueRange kBuildingWeeks{0, 52};
// A factory material: the chosen one of three, and its pace and reliability modifiers.
inline constexpr ValueRange kMaterialChoice{0, 2};
inline constexpr ValueRange kMaterialModifier{-2, 2};
// A gadget's ruling: 0 banned, otherwise (-1) allowed.
inline constexpr ValueRange kGadgetRuling{-1, 1};
// A lap record in milliseconds; 599999 = none yet.
inline constexpr ValueRange kLapRecordMs{0, 599999};
// The news item and the evening event drawn last (0 = none yet).
inline constexpr ValueRange kNewsItem{0, 100};
inline constexpr ValueRange kEveningEvent{0, 80};
// The commentator pair (1..3; 0 before a game is set up).
inline constexpr ValueRange kCommentators{0, 3};
// The phase of a race weekend: 0 none, 1 qualifying, 2 warm-up, 3 race.
inline constexpr ValueRange kRacePhase{0, 3};
// Rows of the tables a value points at; 0 = none.
inline constexpr ValueRange kTrackRow{0, 30};
inline constexpr ValueRange kRaceRow{0, 17};
inline constexpr ValueRange kTeamRow{0, 13};
inline constexpr ValueRange kManagerRow{0, 2};
// A track's lap in km and a race's laps, as the texts of the track list give them.
inline constexpr ValueRange kTrackLengthKm{0.1, 100};
inline constexpr ValueRange kRaceLaps{1, 1000};
// The length agreed in a talk not yet signed: 0 while none is known, at most the five years
// of the longest contract.
inline constexpr ValueRange kAgreedYears{0, 5};

}  // namespace kisapomo
