#pragma once

#include <functional>

#include "race/test_week.h"
#include "race/weekend.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct RaceWeek {
    std::function<const RaceWeekend&()> weekend;    // the race weekend on its way
    std::function<const TestWeekView&()> testWeek;  // the current manager's test runs
    std::function<void()> runTestsAgain;            // "Aja lisää"
};

}  // namespace kisapomo
