#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace kisapomo {

// The game's one source of chance. Every rule that draws takes it by reference.
//
// The clock behind reseedFromClock() is injectable so that a game with a fixed seed and a
// fixed clock plays out the same every time. Reseeding mixes the clock into the generator's
// current state rather than replacing it, so two reseeds within the same second (a fast
// headless run) still give fresh draws.
//
// Tests can script draws: scripted values are returned by rnd() before the generator is used.
class Random {
  public:
    using Clock = std::function<double()>;  // seconds since midnight

    Random();
    explicit Random(std::uint32_t seed, Clock clock = {});

    // Uniform in [0, 1).
    double rnd();
    // A choice among n cases: Int(rnd() * n) + 1.
    int pick(int n);

    void seed(std::uint32_t value);
    void reseedFromClock();
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // Scripted draws, consumed first-in first-out before the generator.
    void script(std::initializer_list<double> draws);
    void clearScript() { scripted_.clear(); }
    std::size_t scriptedLeft() const { return scripted_.size(); }

    static double systemSecondsSinceMidnight();

  private:
    std::mt19937 engine_;
    Clock clock_;
    std::deque<double> scripted_;
};

}  // namespace kisapomo
