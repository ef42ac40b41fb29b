#pragma once

#include <functional>

#include "pools/pools.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct PoolsWeek {
    std::function<const PoolResultsView&()> results;  // the settled pool after a race weekend
};

}  // namespace kisapomo
