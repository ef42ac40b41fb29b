// Built against one subsystem's library: it may include the headers of the subsystems that
// library declares, and no others.
#include "race/weekend.h"

int probe() { return sizeof(kisapomo::RaceWeekend) > 0 ? 1 : 0; }
