#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

namespace kisapomo {

// The 32-bit Mersenne Twister, giving the same numbers as std::mt19937, but building its state
// word by word as the draws need it: the game reseeds often and draws little in between, so
// most of the 624 words of a seed are never needed.
class Twister {
  public:
    explicit Twister(std::uint32_t value = 5489U) { seed(value); }
    void seed(std::uint32_t value);
    std::uint32_t operator()();

  private:
    static constexpr int kWords = 624;
    static constexpr int kShift = 397;
    // Words [0, next_) hold the current generation, the rest the one before it; of a fresh
    // seed only words [0, seeded_) are computed yet.
    std::array<std::uint32_t, kWords> state_{};
    int next_ = 0;
    int seeded_ = 0;
};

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
    Twister engine_;
    Clock clock_;
    std::deque<double> scripted_;
};

}  // namespace kisapomo
