#include "world/decimal.h"

#include <algorithm>
#include <cmath>

namespace kisapomo {

namespace {
// About 256 units in the last place: far more than the rounding of a formula of a dozen steps,
// far less than the distance of any decimal amount from the whole number above it.
constexpr double kTolerance = 0x1p-44;
}  // namespace

double floorDecimal(double x) {
    const double nearest = std::nearbyint(x);
    if (std::fabs(x - nearest) <= kTolerance * std::max(1.0, std::fabs(x))) return nearest;
    return std::floor(x);
}

}  // namespace kisapomo
