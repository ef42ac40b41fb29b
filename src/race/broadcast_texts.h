#pragma once

// The sentences of the race broadcast: the drivers' answers at the press conferences and the
// commentators' lines. Each set is chosen from at random; a variant may hold several lines
// ("\n" between them) and placeholders that the broadcast fills in:
//   {driver} {driver2} {driver3}  random race drivers
//   {team}      a random team          {engine}   that team's engine supplier
//   {c1} {c2}   the commentators' full names, {c1first} {c2first} their first names
//   {race}      the race's number      {track} {country}  the race's track
//   {minutes}   minutes to the start   {points}   the points for third place

#include <span>

#include "world/text.h"

namespace kisapomo {

enum class BroadcastText {
    // Press conference after qualifying, places 1, 2 and 3.
    QualifyingFirst,
    QualifyingSecond,
    QualifyingThird,
    // Press conference after the race.
    RaceFirst,
    RaceSecond,
    RaceThird,
    // Commentary, segment by segment.
    Welcome,
    PreRace,
    DryWeather,  // variants 1 and 2 talk to commentator 1, variant 3 is the plain forecast
    WetWeather,
    Track,
    Transition,
    TeamNews,
    WarmUpLap,
    Start,
    StartReaction,  // after start variant 1
    Incident,
    DriverBanter,
    ToTheBreak,
    BackFromBreak,
    RaceSituation,
    PitStopQuestion,
    PitStopGuess,
    WinnerTipQuestion,
    WinnerTip,
    LastLaps,
    Finish,
};

// The variants of a set, variant 1 first.
std::span<const Text> broadcastTexts(BroadcastText set);

}  // namespace kisapomo
