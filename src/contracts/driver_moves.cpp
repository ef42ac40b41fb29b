/*
 * Moves whole driver records between team seats and the free-agent pool. Rows outside the seats
 * are ignored, so a free agent cannot be released twice.
 */
#include "contracts/driver_moves.h"

#include <cmath>
#include "world/decimal.h"

namespace kisapomo {

void swapDrivers(World& w, int a, int b) {
    std::swap(w.driver[a], w.driver[b]);
}

Currency releasedSalaryRequest(const Driver& d) {
    int sum = 0;
    for (int k = 1; k <= 5; ++k)
        sum += d.skill[k];
    // An average skill of 15 contributes 2.25, 50 career points add 0.5 and 3 wins add 1.5.
    const double a = floorDecimal(sum / 5.0);
    return floorDecimal(10 * (a * a / 100 + d.pointsTotal / 100.0 + d.winsTotal / 2.0)) / 10;
}

void releaseDriver(World& w, int d) {
    if (d < 1 || d >= kFirstPoolRow) return;
    const Driver leaving = w.driver[d];
    // Runs from the bottom up so each row is copied before it is overwritten.
    for (int i = kDriverRows - 1; i >= kFirstPoolRow; --i)
        w.driver[i + 1] = w.driver[i];
    Driver& top = w.driver[kFirstPoolRow];
    top = leaving;
    top.contractYears = 0;
    top.salary = releasedSalaryRequest(leaving);
    for (int m = 1; m <= kManagerRows; ++m) {
        top.askedSalary[m] = top.salary;
        top.talksAgreed[m] = false;
        top.talksOpen[m] = leaving.talksOpen[m];
    }
    // The seat is emptied whole: nobody is left behind to talk to.
    w.driver[d] = Driver{};
}

}  // namespace kisapomo
