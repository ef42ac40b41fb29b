/*
 * Picks random teams and drivers and finds the manager who runs a team. The driver draws work by
 * rejection: a seat is drawn, dropped if it does not suit and drawn again, up to a fixed number of
 * times. The two basic race draws first scan the seats for a possible result, so a hopeless search
 * returns 0 without using the random source.
 */
#include "race/entries.h"

#include <algorithm>
#include <cmath>

namespace kisapomo {

namespace {

constexpr int kRandomDriverDraws = 1001;

int drawRaceSeat(const World& w, Random& rng) {
    // Uses two random numbers, the team first and then the seat. back is 2 or 3, so team 3 gives
    // row 10 or 9.
    const int team = static_cast<int>(std::floor(w.session.teamCount * rng.rnd() + 1));
    const int back = static_cast<int>(std::floor(2 * rng.rnd() + 2));
    return 4 * team - back;
}

// True when a team in use that `counts` accepts has a named first or second driver: a draw
// can find someone only then.
template <class Counts>
bool someRaceSeatNamed(const World& w, Counts counts) {
    // The clamp keeps the scan inside the team rows; with a teamCount of 0, team 1 is still looked
    // at.
    for (int t = 1; t <= std::clamp(w.session.teamCount, 1, kTeamRows); ++t)
        if (counts(t) &&
            (!w.driver[seatRow(t, 1)].name.empty() || !w.driver[seatRow(t, 2)].name.empty()))
            return true;
    return false;
}

}  // namespace

int managerOfTeam(const World& w, int t) {
    for (int m = 1; m <= w.session.managerCount && m <= kManagerRows; ++m)
        if (w.manager[m].team == t) return m;
    return 0;
}

bool isManagedTeam(const World& w, int t) {
    return managerOfTeam(w, t) != 0;
}

int randomRaceDriver(const World& w, Random& rng) {
    if (!someRaceSeatNamed(w, [](int) { return true; })) return 0;
    for (int draw = 0; draw < kRandomDriverDraws; ++draw) {
        const int d = drawRaceSeat(w, rng);
        if (!w.driver[d].name.empty()) return d;
    }
    // Out of draws (only a broken random source gets here): nobody.
    return 0;
}

int randomComputerRaceDriver(const World& w, Random& rng) {
    if (!someRaceSeatNamed(w, [&](int t) { return !isManagedTeam(w, t); })) return 0;
    for (int draw = 0; draw < kRandomDriverDraws; ++draw) {
        const int d = randomRaceDriver(w, rng);
        // 0 is ruled out first, so teamOfDriver is asked only about a real driver row.
        if (d != 0 && !isManagedTeam(w, teamOfDriver(d))) return d;
    }
    return 0;
}

int randomOwnDriver(const World& w, Random& rng) {
    const int t = w.session.currentTeam;
    if (t < 1 || t > kTeamRows) return randomComputerRaceDriver(w, rng);
    int named = 0;
    // Counting down leaves the lowest named slot in named, the answer if the draws run out.
    for (int s = 4; s >= 1; --s)
        if (!w.driver[seatRow(t, s)].name.empty()) named = seatRow(t, s);
    if (named == 0) return randomComputerRaceDriver(w, rng);
    for (int draw = 0; draw < kRandomDriverDraws; ++draw) {
        // The floor gives 0 to 3, so team 2 draws from rows 8 down to 5.
        const int d = 4 * t - static_cast<int>(std::floor(rng.rnd() * 4));
        if (!w.driver[d].name.empty()) return d;
    }
    // Out of draws (a broken random source): the first named slot.
    return named;
}

int otherRandomRaceDriver(const World& w, Random& rng, int other) {
    int d = 0;
    for (int draw = 0; draw < kRandomDriverDraws; ++draw) {
        d = randomRaceDriver(w, rng);
        if (d != other) break;
    }
    return d;
}

int otherRandomRaceDriver(const World& w, Random& rng, int other, int another) {
    int d = 0;
    for (int draw = 0; draw < kRandomDriverDraws; ++draw) {
        d = randomRaceDriver(w, rng);
        if (d != other && d != another) break;
    }
    return d;
}

int randomTeam(const World& w, Random& rng) {
    return static_cast<int>(std::floor(w.session.teamCount * rng.rnd())) + 1;
}

}  // namespace kisapomo
