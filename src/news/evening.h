#pragma once

// The evening that ends every week, once for each manager: a text message on the phone (an
// event, some of them with a question), the week's incidents of the manager's team, the car's
// weekly development and the team's retirement notices. The last manager's evening ends the
// week with the drivers' weekly tick and the teams' motivation update.
//
// The evening's texts live in Texts.evening: 1 the message, 2 the outcome of an answer, 3 the
// report lines.

#include <string>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

// Event numbers 1..80; 60 and above are the empty battery.
inline constexpr int kEveningEventDraws = 80;
inline constexpr int kEveningEvents = 59;

// The evening of the current manager: whether a question waits for "Kyllä" or "Ei", and what
// it is about (a driver row, a team, a truck price; the sponsor offer's name-pool entry,
// years and money).
struct Evening {
    bool questionPending = false;
    Rows<int, 3> subject{};
};

// What the evening page shows.
struct EveningView {
    std::string managerName;  // with two managers: the current manager's name, else empty
    std::string message;
    std::string outcome;
    std::string report;
    bool questionPending = false;
};

EveningView eveningView(const World& world, const Evening& evening);

// The evening opens for the current manager and his team: the event, the week's checks, the
// car's development, after a test week its reliability findings, and the retirements.
void openEvening(World& world, Random& rng, Evening& evening);

// Reseeds, draws an event number other than the manager's previous one and applies it. An
// event with a question leaves it pending.
void drawEveningEvent(World& world, Random& rng, Evening& evening);

// The answers to the pending question; they write the outcome (Texts.evening[2]). Without a
// pending question they do nothing.
void answerYes(World& world, Random& rng, Evening& evening);
void answerNo(World& world, Random& rng, Evening& evening);

// After a race weekend: the inspection for illegal gadgets and the fine for a race without
// cars. Consumes RaceWork.fiaCheckDue.
void raceWeekChecks(World& world, Random& rng);
// Badly paid staff may grumble, steal or lose heart.
void staffUnrest(World& world, Random& rng);
// Now and then a truck wears out.
void oldTruck(World& world, Random& rng);

// "OK": clears the message and the outcome and hands the evening to the next manager (true:
// open it again for him). After the last manager the week ends with the drivers' tick and the
// motivation update, back at manager 1. A pending question cannot be left: nothing happens
// and false is returned with the question still pending.
bool closeEvening(World& world, Random& rng, Evening& evening);

// Every named driver recovers one point of condition up to 3; motivation weeks run down and a
// motivation whose weeks have run out is gone.
void weeklyDriverTick(World& world);
// Reseeds; every team's motivation follows its standing, its money and its trucks, and is
// kept within -20..5 (a computer team's not below -10).
void updateTeamMotivation(World& world, Random& rng);

// The luck test: 4 x Rnd - luck factor must be at most 1.
bool luckTest(const World& world, Random& rng);

}  // namespace kisapomo
