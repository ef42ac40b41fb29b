#pragma once

namespace kisapomo {

// Int(x), the floor, of a value worked out from decimal data: money, levels, salaries, prices,
// points. A binary double cannot hold most tenths, so a sum that is exactly 8 or 38 on paper
// may come out a hair below it (8.2 - 0.2 is 7.999999999999999) and a plain floor would lose a
// whole unit. The value is taken as the whole number it sits on when it is within a few
// hundred units of the last place of it; a value from decimal data that is truly below a whole
// number sits far further from it than that (amounts carry at most four decimals and the
// formulas divide by small numbers), so the floor is that of the exact decimal value.
//
// Not for a random draw Int(Rnd * n): a draw is a binary number to begin with, and one a hair
// below 1 must stay below n.
double floorDecimal(double x);

}  // namespace kisapomo
