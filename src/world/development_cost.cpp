/*
 * Prices development grades from a table and adds them up over a team's areas.
 */
#include "world/development_cost.h"

#include "world/decimal.h"

namespace kisapomo {

double developmentCost(double level) {
    static constexpr double kCost[] = {0,      15000,  30000,  45000,  60000, 75000,
                                       100000, 150000, 200000, 300000, 400000};
    // Fractions are cut, so grade 3.9 costs 45000; the clamps keep the index within the table.
    int l = static_cast<int>(floorDecimal(level));
    if (l < 1) l = 1;
    if (l > 10) l = 10;
    return kCost[l];
}

double weeklyDevelopmentCost(const Team& team) {
    double sum = 0;
    for (int a = 1; a <= kDevAreas; ++a)
        sum += developmentCost(team.devLevel[a]);
    return sum;
}

}  // namespace kisapomo
