#pragma once

// The race weekend, one step per screen opening.
//
//   QualifyingResults -> QualifyingPress -> WarmupResults -> WarmupPress
//     -> Commentary (only with Settings.commentaryOn) -> RaceResults -> RacePress -> AfterRace
//
// The week's flow drives it like this (RaceWeekend below does exactly this):
//
//   WeekendStep step = WeekendStep::QualifyingResults;       // the weekly advance set phase 1
//   for (;;) {
//       WeekendView view = enterWeekendStep(world, rng, step);  // entry effect, once
//       if (weekendStepShows(step)) { show the view; wait for its "OK" }
//       closeWeekendStep(world, step);                          // the "OK" button's effect
//       auto next = nextWeekendStep(world, step);
//       if (!next) break;                                       // on to the pool results
//       step = *next;
//   }
//
// What each step does when it is entered:
//   QualifyingResults  track = Session.nextRace, weather drawn (wet one time in four),
//                      qualifying, lap record; a results list
//   QualifyingPress    the pole is counted; the press conference after qualifying
//   WarmupResults      weather drawn again, the warm-up; a results list
//   WarmupPress        shows nothing: the weekend moves to the race (phase 3)
//   Commentary         the commentary; its forecast sets the race weather
//   RaceResults        the fastest-lap run, starts and fastest lap counted, the race, points,
//                      condition loss, final texts; a results list with the fastest lap
//   RacePress          the press conference after the race
//   AfterRace          shows nothing: the pool results come next
// and when it is closed: QualifyingPress sets phase 2; RacePress sets phase 0 and moves
// Session.nextRace on (0 after the last race). Every results step (and AfterRace) sets
// RaceWork.fiaCheckDue for the evening's inspection.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "race/broadcast.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

enum class WeekendStep {
    QualifyingResults,
    QualifyingPress,
    WarmupResults,
    WarmupPress,
    Commentary,
    RaceResults,
    RacePress,
    AfterRace,
};

// One line of a results list: five columns, each shown exactly as given.
struct ResultRow {
    std::string number;  // the position
    std::string driver;
    std::string nationality;
    // After the race: the winner's race time, "D  N  F" for a car not classified, empty for
    // the other classified cars.
    std::string time;
    // After the race: "+" and the gap to the winner, empty for the winner and for a car not
    // classified.
    std::string gap;
    std::string team;    // the name of the entry's team
    int manager = 0;     // the human manager (1..2) whose car this is, 0 for a computer team's
    std::string points;  // after the race: the points the entry scored, empty for none
    std::string reason;  // after the race: the reason for retiring
    bool operator==(const ResultRow&) const = default;
};

struct SessionResultsView {
    std::string title;  // "Aika-ajo", "Warm up", "Kilpailu"
    std::string introduction;
    // "Keskeytyksen syy:" after the race, over the reasons for retiring; else empty.
    std::string lastColumnHeading;
    std::vector<ResultRow> rows;  // listed entries in position order
    // After the race: "Kilpailun nopein kierros:", the driver and the lap; else all empty.
    std::string fastestLapCaption;
    std::string fastestLapDriver;
    std::string fastestLapTime;
};

struct CommentaryView {
    std::string text;
};

// What a step shows; std::monostate for the steps that show nothing.
using WeekendView =
    std::variant<std::monostate, SessionResultsView, PressConferenceView, CommentaryView>;

// False for the steps that pass straight on (WarmupPress, AfterRace).
bool weekendStepShows(WeekendStep step);

// The step after `step`; std::nullopt after AfterRace.
std::optional<WeekendStep> nextWeekendStep(const World& world, WeekendStep step);

// Runs the step's entry effect and returns what its screen shows. Call once per step.
WeekendView enterWeekendStep(World& world, Random& rng, WeekendStep step);

// The closing button of the step's screen.
void closeWeekendStep(World& world, WeekendStep step);

// The steps one by one (enterWeekendStep calls these).
SessionResultsView enterQualifyingResults(World& world, Random& rng);
PressConferenceView enterQualifyingPress(World& world, Random& rng);
SessionResultsView enterWarmupResults(World& world, Random& rng);
void enterWarmupPress(World& world);
CommentaryView enterCommentary(World& world, Random& rng);
SessionResultsView enterRaceResults(World& world, Random& rng);
PressConferenceView enterRacePress(World& world, Random& rng);
void enterAfterRace(World& world);

// The results list of the latest session as it stands in RaceWork (entries with an empty
// time text are left off).
std::vector<ResultRow> resultRows(const World& world);
// The same list after the race, once the race result texts are written: the winner's time,
// the others' gaps with a "+" in a column of their own, each entry's points of the race
// and the reasons for retiring.
std::vector<ResultRow> raceResultRows(const World& world);

// The weekend as a small state machine over the functions above, for the week's flow: it
// enters each step once, passes through the steps that show nothing, and stops after
// AfterRace.
class RaceWeekend {
  public:
    // Enters qualifying. The weekly advance has set RaceWork.phase to 1.
    void begin(World& world, Random& rng);
    // The current screen's "OK": returns false when the weekend is over (the pool is next).
    bool close(World& world, Random& rng);

    WeekendStep step() const { return step_; }
    const WeekendView& view() const { return view_; }
    bool finished() const { return finished_; }

  private:
    void enter(World& world, Random& rng, WeekendStep step);

    WeekendStep step_ = WeekendStep::QualifyingResults;
    WeekendView view_;
    bool finished_ = false;
};

}  // namespace kisapomo
