#pragma once

#include <functional>

#include "season/new_year.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct SeasonWeek {
    std::function<const NewYearView&()> newYear;  // the current manager's new-year verdicts
};

}  // namespace kisapomo
