#pragma once

#include <functional>

#include "stats/season_calendar.h"
#include "stats/season_history.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct StatsWeek {
    std::function<const CalendarBroadcast&()> calendar;  // next season's calendar (week 51)
    std::function<const FinalStandings&()> standings;    // the season's final standings (week 53)
    std::function<const SeasonHistory&()> history;       // the season week by week, for the charts
};

}  // namespace kisapomo
