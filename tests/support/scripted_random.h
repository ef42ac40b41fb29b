#pragma once

// A random source that hands out the given draws first, on a fixed clock.

#include <cstdint>
#include <initializer_list>

#include "world/random.h"

namespace kisapomo::test {

inline Random scriptedRandom(std::initializer_list<double> draws, std::uint32_t seed = 1) {
    Random rng(seed, [] { return 0.0; });
    rng.script(draws);
    return rng;
}

}  // namespace kisapomo::test
