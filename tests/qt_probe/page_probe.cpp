// Built against one subsystem's screens library: it may include the pages of the subsystems
// its core uses, and no others.
#include "race/screens/race_weekend_page.h"

int probe() { return sizeof(kisapomo::RaceWeekendPage) > 0 ? 1 : 0; }
