#pragma once

#include <functional>

#include "economy/accounts.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct EconomyWeek {
    std::function<const WeeklyAccounts&()> accounts;  // the week's accounts of the current manager
};

}  // namespace kisapomo
