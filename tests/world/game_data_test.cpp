// The game's own data files: every one reads whole into the tables.
#include <gtest/gtest.h>

#include <set>

#include "support/small_world.h"
#include "world/data_files.h"

namespace kisapomo {
namespace {

// The path is set by the build, so these tests read the real data folder and not a sample one.
const std::filesystem::path kData = KISAPOMO_DATA_DIR;

// Changing the number of names in a data file means changing the counts here as well. The 20 oil
// names already fill the range of 0 to 20 that the reader accepts.
TEST(GameData, NamePoolsReadWhole) {
    NamePools pools;
    const auto error = readNamePools(pools, kData);
    ASSERT_FALSE(error) << error->message();
    EXPECT_EQ(pools.sponsorNameCount, 50);
    EXPECT_EQ(pools.engineNameCount, 30);
    EXPECT_EQ(pools.oilNameCount, 20);
    EXPECT_EQ(pools.tyreNameCount, 10);
    EXPECT_EQ(pools.countries[1][1], "FIN");
    for (int g = 1; g <= kNameGroups; ++g) {
        EXPECT_GE(pools.countryCount[g], 1) << g;
        EXPECT_GE(pools.surnameCount[g], 60) << g;
        for (int i = 1; i <= pools.surnameCount[g]; ++i)
            EXPECT_FALSE(pools.surnames[g][i].empty());
    }
}

class GameWorld : public testing::TestWithParam<int> {};

TEST_P(GameWorld, ReadsWholeAndMakesSense) {
    const int year = GetParam();
    World w = test::smallWorld({.year = year});
    Random rng(1, [] { return 0.0; });
    const auto error = readWorld(w, kData, rng);
    ASSERT_FALSE(error) << error->message();
    // Any year other than 2001 is expected to have 12 teams, so a further start year needs its own
    // number here.
    EXPECT_EQ(w.session.teamCount, year == 2001 ? 11 : 12);
    EXPECT_EQ(w.namePools.managerNameCount, 30);
    std::set<int> serials;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        const Team& team = w.team[t];
        EXPECT_FALSE(team.name.empty());
        EXPECT_LE(team.name.size(), 16U) << team.name;  // 12 letters, some of them two bytes
        EXPECT_GE(team.engineLevel, 10);
        EXPECT_LE(team.engineLevel, 20);
        EXPECT_GT(team.coolingLevel, 0) << team.name;
        EXPECT_GE(team.sponsorMoney, 40);
        EXPECT_LE(team.sponsorMoney, 250);
        // Seats 1 and 2 must be taken; seats 3 and 4 may be empty and are skipped below.
        for (int s = 1; s <= 2; ++s)
            EXPECT_FALSE(w.driver[seatRow(t, s)].name.empty());
        for (int s = 1; s <= 4; ++s) {
            const Driver& d = w.driver[seatRow(t, s)];
            if (d.name.empty()) continue;
            // insert reports false for a serial already in the set, which spans all teams of the
            // year.
            EXPECT_TRUE(serials.insert(d.serial).second) << d.name;
            EXPECT_LT(d.serial, w.session.nextDriverSerial);
            for (int k = 1; k <= 5; ++k) {
                EXPECT_GE(d.skill[k], 10) << d.name;
                EXPECT_LE(d.skill[k], 20) << d.name;
            }
        }
    }
    for (int r = 2; r <= kRaceRows; ++r)
        EXPECT_GT(w.calendar[r].raceWeek, w.calendar[r - 1].raceWeek);
    EXPECT_GE(w.calendar[1].raceWeek, 6);
    EXPECT_LE(w.calendar[17].raceWeek, 43);
    for (int r = 1; r <= kTrackRows; ++r) {
        EXPECT_FALSE(w.track[r].name.empty());
        // Length times laps must come within 10 of 305: 5.012 and 61, for example, give 305.732.
        const double km = std::stod(w.track[r].lengthKm) * std::stod(w.track[r].laps);
        EXPECT_NEAR(km, 305, 10) << w.track[r].name;
    }
    // The record history is in order and its world drivers carry their own career figures.
    for (int l = 1; l <= kTopTwentyLists; ++l) {
        const TopTwentyList& list = w.topTwenty[l];
        // Equal neighbours are allowed, and an empty row is skipped because it holds no result to
        // compare.
        for (int k = 2; k <= kTopTwentyRows; ++k)
            if (!list.name[k].empty()) {
                EXPECT_LE(list.value[k], list.value[k - 1]) << l << "/" << k;
            }
    }
    // A driver is matched with the list by serial. The name test keeps an empty seat from matching
    // a row through a default serial.
    for (int d = 1; d <= kSeatRows; ++d) {
        const Driver& driver = w.driver[d];
        for (int k = 1; k <= kTopTwentyRows; ++k)
            if (w.topTwenty[kDriverRaces].serial[k] == driver.serial && !driver.name.empty()) {
                EXPECT_EQ(w.topTwenty[kDriverRaces].value[k], driver.racesTotal) << driver.name;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(StartYears, GameWorld, testing::Values(2001, 2002));

}  // namespace
}  // namespace kisapomo
