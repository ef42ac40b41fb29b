#pragma once

// A small hand-made world for the race rules: identical teams with round numbers, so that
// every formula can be checked by hand.
//
// Team car: aero, cooling, gearbox, electronics, engine, oils and dry tyres 10, wet tyres 8,
// all reliabilities 20, condition 100, race tactics 10. Lap performance is then
// (60 + 3 x 10) / 3 = 30, qualifying (60 + 5 x 10) / 3 = 36, race (60 + 30 + 20 - 50) / 3 = 20.
// Drivers: skills 11 qualifying, 12 race, 13 testing, 14 dry, 15 wet, condition 3,
// motivation 2. Track 1 is 3 km and 10 laps: a lap is 6 + 50 + 10 x weather + 20 seconds less
// (2 x score + performance) / 13.

#include <initializer_list>
#include <string>
#include <vector>

#include "support/numbered.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo::test {

inline World raceWorld(int teams = 2) {
    World w;
    w.session.teamCount = teams;
    w.session.managerCount = 1;
    w.session.currentManager = 1;
    w.session.currentTeam = 1;
    w.session.year = 2001;
    w.session.nextRace = 1;
    w.session.week = 8;
    w.manager[1].team = 1;
    w.manager[1].equalEquipment = true;  // both cars alike unless a test says otherwise
    w.rules.pointsForPlace = {0, 10, 6, 4, 3, 2, 1, 0, 0};
    w.settings.commentatorName[1] = {"", "Aarni", "Ruutila"};
    w.settings.commentatorName[2] = {"", "Eino", "Kaasumaa"};
    w.settings.commentaryOn = false;
    for (int r = 1; r <= kTrackRows; ++r) {
        Track& track = w.track[r];
        track.name = numbered("Rata", r);
        track.country = numbered("Maa", r);
        // Assigned from strings: GCC 12 at -O3 wrongly warns (-Wrestrict) on a literal here.
        track.lengthKm = std::string("3");
        track.laps = std::string("10");
        track.recordLapMs = 599999;
        track.recordDriver = track.recordTeam = track.recordYear = "Ei tilastoitu";
    }
    for (int t = 1; t <= teams; ++t) {
        Team& team = w.team[t];
        team.name = numbered("Talli", t);
        team.engineSupplier = numbered("Moottori", t);
        team.aeroLevel = team.coolingLevel = team.gearboxLevel = team.electronicsLevel = 10;
        team.engineLevel = team.oilLevel = 10;
        team.tyreLevel = {0, 10, 8};
        team.engineYears = team.tyreYears = team.oilYears = 1;
        team.engineReliability = team.gearboxReliability = team.oilReliability =
            team.electronicsReliability = 20;
        team.componentCondition = {0, 100, 100, 100, 100};
        team.designerSkill[5] = 10;
        for (int slot = 1; slot <= 4; ++slot) {
            Driver& d = w.driver[seatRow(t, slot)];
            d.name = "Kuski" + std::to_string(seatRow(t, slot));
            d.nationality = "FIN";
            d.skill = {0, 11, 12, 13, 14, 15};
            d.condition = 3;
            d.motivation[1] = 2;
            d.contractYears = 1;
        }
    }
    return w;
}

// A draw that makes pick(n) give k.
inline double pickDraw(int k, int n) {
    return (k - 0.5) / n;
}
// A draw that makes Int(Rnd x range) give value.
inline double msDraw(int value, int range) {
    return (value + 0.5) / range;
}

inline void script(Random& rng, const std::vector<double>& draws) {
    for (double d : draws)
        rng.script({d});
}

// The draws of one race car that finishes: lap milliseconds, the retirement order R0 and the
// five checks passing.
inline std::vector<double> finishingCar(int lapMs = 0, int order = 1) {
    return {msDraw(lapMs, 500), pickDraw(order, 100), 0.0, 0.0, 0.0, 0.0, 0.0};
}

inline std::vector<double> join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace kisapomo::test
