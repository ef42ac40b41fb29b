#pragma once

#include <string>

namespace kisapomo {

// "K" and 7 make "K7": a name for fixture rows. Built by appending: GCC 12 at -O3 warns
// falsely (-Wrestrict) inside the operator+ of a literal and a temporary string.
inline std::string numbered(const char* prefix, long long n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

}  // namespace kisapomo
