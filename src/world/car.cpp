/*
 * Gathers a team's level fields into the sums and lists the rules use, and puts a new design's
 * values on the car; engine, tyre and oil levels lie outside a design.
 */
#include "world/car.h"

namespace kisapomo {

double designValuesSum(const Team& t) {
    return t.aeroLevel + t.coolingLevel + t.gearboxLevel + t.electronicsLevel +
           t.gearboxReliability + t.electronicsReliability;
}

void setDesignValues(Team& t, const Rows<double, kDesignValues>& v) {
    t.aeroLevel = v[1];
    t.coolingLevel = v[2];
    t.gearboxLevel = v[3];
    t.electronicsLevel = v[4];
    t.gearboxReliability = v[5];
    t.electronicsReliability = v[6];
}

std::array<Currency, kCarLevels> carLevels(const Team& t) {
    return {t.aeroLevel,    t.coolingLevel, t.engineLevel, t.gearboxLevel,
            t.tyreLevel[1], t.tyreLevel[2], t.oilLevel,    t.electronicsLevel};
}

Currency carLevelSum(const Team& t) {
    // Adding the raw ten-thousandths keeps the sum exact, without a detour through doubles.
    std::int64_t raw = 0;
    for (const Currency level : carLevels(t))
        raw += level.raw();
    return Currency::fromRaw(raw);
}

}  // namespace kisapomo
