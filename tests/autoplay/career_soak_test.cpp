// Thirty seasons from four set-ups through the headless player: every rule of the world is
// checked after every week (the player stops at the first broken one), and the career
// figures stay where a plausible world keeps them.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "support/temp_folder.h"
#include "world/data_files.h"
#include "world/own_worlds.h"
#include "worldcsv/world_csv.h"

namespace kisapomo {
namespace {

constexpr int kSeasons = 30;

struct CareerStart {
    const char* name;
    std::vector<std::string> teams;
    const char* difficulty;
    // The lowest money in M€ a manager may have at week 27: a team that earns more than its
    // contracts cost keeps above the old policy's deepest debts; a founded team on the
    // hardest level cannot, as its cheapest engine alone costs most of its sponsor money: it
    // runs some 20 M€ a year into debt, a third of it the interest of the Swiss loan that
    // covered its first minus and that it never earns enough to repay.
    double moneyFloor;
};

void PrintTo(const CareerStart& start, std::ostream* out) {
    *out << start.name;
}

std::vector<SeasonFigures> play(const std::vector<std::string>& teams, const char* difficulty,
                                int seasons) {
    AutoplayOptions o;
    o.teams = teams;
    o.difficulty = difficulty;
    o.seed = 1;
    o.seasons = seasons;
    o.dataDir = KISAPOMO_DATA_DIR;
    std::ostringstream out, err;
    CareerLog career;
    EXPECT_EQ(runAutoplay(o, out, err, &career), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return career.seasons();
}

class CareerSoak : public testing::TestWithParam<CareerStart> {};

TEST_P(CareerSoak, KeepsTheWorldWhole) {
    const CareerStart& s = GetParam();
    const std::vector<SeasonFigures> seasons = play(s.teams, s.difficulty, kSeasons);
    ASSERT_EQ(seasons.size(), static_cast<std::size_t>(kSeasons));
    for (const SeasonFigures& f : seasons) {
        SCOPED_TRACE("season " + std::to_string(f.season));
        ASSERT_TRUE(f.midSeason && f.ended && f.counted);
        // Every race seat is taken by a driver under contract in mid-season.
        EXPECT_EQ(f.filled, f.seats);
        // Careers start at 18..32 and end in the thirties: the field's mean age stays between
        // 24 and 30 (25 to 29 in these runs).
        EXPECT_GE(f.meanAge, 24.0);
        EXPECT_LE(f.meanAge, 30.0);
        // Newcomers are drawn around the middle of the scale and improve with age; a world
        // whose skills ran up to 20 or down to 1 would show here (the weakest driver of these
        // runs is about 6).
        EXPECT_GE(f.meanSkill, 12.0);
        EXPECT_LE(f.meanSkill, 15.0);
        EXPECT_GE(f.lowestSkill, 3.0);
        // As many come as go, each year a fifth or so of the field.
        EXPECT_GE(f.retirements, 5);
        EXPECT_LE(f.retirements, 40);
        EXPECT_GE(f.newcomers, 5);
        EXPECT_LE(f.newcomers, 40);
        if (f.season >= 5) {
            EXPECT_GE(f.freeAgents, 70);
        }
        // The computer teams' median car holds: it wears every year and is rebuilt.
        EXPECT_GE(f.computerLevel, 14.0);
        EXPECT_GE(f.computerReliability, 12.5);
        for (const ManagerSeason& m : f.managers) {
            EXPECT_GE(m.team, 1);
            EXPECT_GT(m.level, 0);
            EXPECT_GE(m.pointsShare, 0);
            EXPECT_LE(m.pointsShare, 1);
            EXPECT_GT(m.money, s.moneyFloor);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourSetUps, CareerSoak,
    testing::Values(CareerStart{"Team1Normaali", {"1"}, "Normaali", -60},
                    CareerStart{"Team8Vaikea", {"8"}, "Vaikea", -60},
                    CareerStart{"TwoManagersHelppo", {"1", "6"}, "Helppo", -60},
                    CareerStart{"FoundedExtreme", {"new:Soaktalli"}, "Extreme", -700}),
    [](const testing::TestParamInfo<CareerStart>& info) { return std::string(info.param.name); });

// From team 1 on Normaali the manager's car keeps up with the computer teams' median in the
// middle of the career, and his money stays well above the deepest debts of old.
TEST(CareerFromTeamOne, KeepsUpWithTheComputerTeams) {
    const std::vector<SeasonFigures> seasons = play({"1"}, "Normaali", 20);
    ASSERT_EQ(seasons.size(), 20u);
    for (const int season : {10, 20}) {
        const SeasonFigures& f = seasons[static_cast<std::size_t>(season - 1)];
        SCOPED_TRACE("season " + std::to_string(season));
        const ManagerSeason& m = f.managers.front();
        EXPECT_GE(m.level, f.computerLevel - 1.5);
        EXPECT_GE(m.reliability, f.computerReliability - 2.5);
        EXPECT_GT(m.money, -60);
    }
}

// A founded team starts without a car; the manager has one designed in its first season.
TEST(CareerOfAFoundedTeam, HasADesignedCarByItsSecondSeason) {
    const std::vector<SeasonFigures> seasons = play({"new:Uusitalli"}, "Normaali", 2);
    ASSERT_EQ(seasons.size(), 2u);
    // Without a design four of the eight levels are 0, so the mean stays at 10 or below.
    EXPECT_GT(seasons[1].managers.front().level, 10);
}

// A world edited as the editor edits it (its tables: a renamed team that takes its drivers
// along, a driver made younger and better, a later first race, a gadget banned) and saved in
// the worlds folder plays thirty seasons with every rule of the world holding every week.
TEST(CareerInAPlayersWorld, KeepsTheWorldWhole) {
    World shipped;
    resetWorld(shipped);
    shipped.session.year = 2002;
    Random rng(1, [] { return 0.0; });
    ASSERT_FALSE(readWorld(shipped, KISAPOMO_DATA_DIR, rng));
    std::vector<CsvTable> tables = worldTables(shipped);
    const auto cell = [&](std::size_t table, std::size_t row, const std::string& column) {
        const auto& head = tables[table].rows[0];
        const auto at = std::find(head.begin(), head.end(), column) - head.begin();
        return &tables[table].rows[row][static_cast<std::size_t>(at)];
    };
    const std::string old = *cell(0, 1, "nimi");
    *cell(0, 1, "nimi") = "Kaamos Racing";
    for (std::size_t r = 1; r < tables[1].rows.size(); ++r)
        if (*cell(1, r, "talli") == old) *cell(1, r, "talli") = "Kaamos Racing";
    *cell(1, 5, "ikä") = "19";
    *cell(1, 5, "taito kilpailu") = "20";
    *cell(2, 1, "kilpailuviikko") = std::to_string(std::stoi(*cell(2, 2, "kilpailuviikko")) - 1);
    *cell(3, 1, "vempain 1") = "0";

    World made;
    resetWorld(made);
    made.session.year = 2040;
    const auto refused = tablesToWorld(tables, made);
    ASSERT_FALSE(refused) << refused->message();
    WorldFiles files;
    ASSERT_FALSE(writeWorldFiles(made, files));
    test::TempFolder folder("soak-world");
    ASSERT_FALSE(saveOwnWorld(folder.dir(), 2040, "Soak", files, KISAPOMO_DATA_DIR, false));

    AutoplayOptions o;
    o.year = 2040;
    o.teams = {"1"};
    o.seed = 2;
    o.seasons = kSeasons;
    o.dataDir = KISAPOMO_DATA_DIR;
    o.worldsDir = folder.dir();
    std::ostringstream out, err;
    CareerLog career;
    ASSERT_EQ(runAutoplay(o, out, err, &career), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(career.seasons().size(), static_cast<std::size_t>(kSeasons));
    EXPECT_NE(out.str().find("Vuosi 2070, viikko 1"), std::string::npos);
    EXPECT_NE(out.str().find("Kaamos Racing (manageri 1)"), std::string::npos);
}

}  // namespace
}  // namespace kisapomo
