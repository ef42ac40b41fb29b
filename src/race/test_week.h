#pragma once

#include <string>
#include <utility>
#include <vector>

#include "race/weekend.h"
#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr Text kTestWeekTitle = KP_TEXT("Race", "T e s t i v i i k k o");

// What the test-week page shows.
struct TestWeekView {
    std::string title = translate(kTestWeekTitle);
    std::string report;
    std::vector<ResultRow> rows;
    std::string managerName;  // with two managers: the current manager's name, else empty
    int manager = 0;          // whose cars stand out in the list: the current manager's
};

// A pair of seat rows whose drivers were exchanged for the week.
using SeatExchange = std::pair<int, int>;

// Test drivers take the race seats for the week: a manager's who asks for it by his contracted
// test drivers, every computer team by the parity of week `week`. Returns what was exchanged.
std::vector<SeatExchange> exchangeTestDrivers(World& world, int week);
// Puts every driver back in his own seat, the latest exchange first.
void undoExchanges(World& world, const std::vector<SeatExchange>& exchanges);

// The test week of every test week: opened once per manager, as many runs as he likes, then
// ended. The track and the weather are drawn once for the whole week.
class TestWeek {
  public:
    // The screen opens for the current manager; `week` is the week being played. The first
    // opening of the week (manager 1) draws the track and weather and makes the exchanges;
    // every opening makes a run.
    TestWeekView open(World& world, Random& rng, int week);
    // "Aja lisää": another run at the same track in the same weather.
    TestWeekView runAgain(World& world, Random& rng);
    // "Päätä testit": true when the screen opens again for manager 2. Otherwise the week's
    // tests are over: the race seats lose condition and the exchanges are undone.
    bool end(World& world);

    const TestWeekView& view() const { return view_; }
    int weather() const { return weather_; }

  private:
    void run(World& world, Random& rng);

    std::vector<SeatExchange> exchanges_;
    int weather_ = 1;
    std::string report_;
    TestWeekView view_;
};

}  // namespace kisapomo
