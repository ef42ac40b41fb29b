#include "world/time_text.h"

#include <cstdio>

namespace kisapomo {

namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[48];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, args...);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string lapTimeText(long long ms) {
    return format("%lld:%02lld.%03lld", ms / 60000, ms / 1000 % 60, ms % 1000);
}

std::string lapGapText(long long ms) {
    return format("%lld.%03lld", ms / 1000, ms % 1000);
}

std::string raceTimeText(long long ms) {
    return format("%lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                  ms % 1000);
}

std::string raceGapText(long long ms) {
    return format("%02lld:%02lld.%03lld", ms / 60000, ms / 1000 % 60, ms % 1000);
}

}  // namespace kisapomo
