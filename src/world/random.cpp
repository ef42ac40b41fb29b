#include "world/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace kisapomo {

void Twister::seed(std::uint32_t value) {
    state_[0] = value;
    seeded_ = 1;
    next_ = 0;
}

std::uint32_t Twister::operator()() {
    if (next_ == kWords) next_ = 0;  // the generation is used up: the next one begins
    const int i = next_;
    // The new word i mixes the old words i and i + 1 with the word kShift on (all wrapping
    // round into the new generation near the end).
    if (seeded_ < kWords) {
        const int needed = std::min(kWords, std::max(i + kShift + 1, i + 2));
        // In locals: the words written could otherwise be the counter itself to the compiler,
        // which would then read both back from memory for every word.
        int k = seeded_;
        std::uint32_t previous = state_[static_cast<std::size_t>(k - 1)];
        for (; k < needed; ++k) {
            previous = 1812433253U * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(k);
            state_[static_cast<std::size_t>(k)] = previous;
        }
        seeded_ = k;
    }
    const auto at = static_cast<std::size_t>(i);
    const std::size_t after = i + 1 < kWords ? at + 1 : 0;
    const std::size_t far = i + kShift < kWords ? at + kShift : at + kShift - kWords;
    const std::uint32_t y = (state_[at] & 0x80000000U) | (state_[after] & 0x7fffffffU);
    std::uint32_t z = state_[far] ^ (y >> 1) ^ ((y & 1U) ? 0x9908b0dfU : 0U);
    state_[at] = z;
    ++next_;
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680U;
    z ^= (z << 15) & 0xefc60000U;
    z ^= z >> 18;
    return z;
}

Random::Random() : Random(0, &Random::systemSecondsSinceMidnight) {
    reseedFromClock();
}

Random::Random(std::uint32_t seed, Clock clock) : engine_(seed), clock_(std::move(clock)) {
    if (!clock_) clock_ = &Random::systemSecondsSinceMidnight;
}

double Random::rnd() {
    if (!scripted_.empty()) {
        const double value = scripted_.front();
        scripted_.pop_front();
        return value;
    }
    // 53 random bits from two 32-bit outputs; the same on every standard library.
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
}

int Random::pick(int n) {
    return static_cast<int>(std::floor(rnd() * n)) + 1;
}

void Random::seed(std::uint32_t value) {
    engine_.seed(value);
}

void Random::reseedFromClock() {
    const double seconds = clock_();
    const auto clockPart =
        static_cast<std::uint32_t>(std::fmod(std::fabs(seconds) * 1000.0, 4294967296.0));
    const std::uint32_t statePart = engine_();
    engine_.seed(clockPart ^ (statePart * 2654435761U));
}

void Random::script(std::initializer_list<double> draws) {
    scripted_.insert(scripted_.end(), draws.begin(), draws.end());
}

double Random::systemSecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double ms =
        static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms / 1000.0;
}

}  // namespace kisapomo
