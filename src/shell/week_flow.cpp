#include "shell/week_flow.h"

namespace kisapomo {

bool alternateManager(World& w) {
    Session& s = w.session;
    if (s.managerCount == 2 && s.currentManager == 1) {
        s.currentManager = 2;
        s.currentTeam = w.manager[2].team;
        return true;
    }
    if (s.managerCount == 2) {
        s.currentManager = 1;
        s.currentTeam = w.manager[1].team;
    }
    return false;
}

bool weeklyAdvance(World& w) {
    Session& s = w.session;
    const bool raceWeek =
        s.nextRace >= 1 && s.nextRace <= kRaceRows && w.calendar[s.nextRace].raceWeek == s.week;
    if (raceWeek) w.raceWork.phase = 1;
    for (int m = 1; m <= s.managerCount; ++m) {
        Manager& manager = w.manager[m];
        if (manager.carDesignWeeks > 0) manager.carDesignWeeks -= 1;
        if (manager.windTunnelWeeks > 0) manager.windTunnelWeeks -= 1;
        if (manager.testTrackWeeks > 0) manager.testTrackWeeks -= 1;
    }
    s.week += 1;
    return raceWeek;
}

void WeekFlow::begin(World& w) {
    w.session.currentManager = 1;
    w.session.currentTeam = w.manager[1].team;
    step_ = WeekStep::Headquarters;
}

bool WeekFlow::saveAllowed(const World& w) const {
    return step_ == WeekStep::Headquarters && w.session.currentManager == 1;
}

void WeekFlow::enter(WeekStep step, World& w, Random& rng) {
    step_ = step;
    switch (step) {
        case WeekStep::Headquarters:
            break;
        case WeekStep::Accounts:
            accounts_ = settleWeeklyAccounts(w, rng);
            break;
    }
}

void WeekFlow::advanceWeek(World& w, Random& rng) {
    weeklyAdvance(w);
    // The race weekend and the test week come here; until they are played, the week goes
    // straight on to the accounts.
    enter(WeekStep::Accounts, w, rng);
}

void WeekFlow::close(World& w, Random& rng) {
    switch (step_) {
        case WeekStep::Headquarters:
            if (alternateManager(w)) return enter(WeekStep::Headquarters, w, rng);
            return advanceWeek(w, rng);
        case WeekStep::Accounts:
            if (alternateManager(w)) return enter(WeekStep::Accounts, w, rng);
            // Then the computer teams, the news and the evening; the week ends back at
            // manager 1's headquarters.
            return enter(WeekStep::Headquarters, w, rng);
    }
}

}  // namespace kisapomo
