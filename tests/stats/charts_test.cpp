/*
 * Checks the line charts drawn from a World: season points by race, weekly money and car levels,
 * headquarters money, and seasons read back from an archive. fourTeams() supplies a small season
 * in progress; a test then changes the session, teams or drivers, asks for a chart and compares
 * its note and its lines' names, order, own flags and points. Points charts get their data from
 * the World, so they are given an empty history, while the weekly charts need recordWeek() to have
 * run for each week first. The archive test writes a real season file to a temporary folder and
 * reads it back.
 */
#include "stats/charts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "stats/records.h"

namespace kisapomo {
namespace {

// Four teams after three races of 2002; manager 1 runs team 4, which has scored nothing.
World fourTeams() {
    World w;
    resetWorld(w);
    w.session.teamCount = 4;
    w.session.currentTeam = 4;
    w.session.managerCount = 1;
    w.manager[1].team = 4;
    w.session.year = 2002;
    w.session.week = 12;
    // With race 4 next, racesRun() gives 3, which is how far the points lines below are expected
    // to reach.
    w.session.nextRace = 4;
    const char* names[] = {"", "Eka", "Toka", "Kolmas", "Oma"};
    for (int t = 1; t <= 4; ++t) {
        w.team[t].name = names[t];
        for (int s = 1; s <= 4; ++s)
            w.driver[seatRow(t, s)].name = std::string(names[t]) + " " + std::to_string(s);
    }
    // Indexed [team][race], with row 0 and column 0 as padding so that the indexes match the
    // World's rows, which count from 1. Season totals are Eka 10 + 6 + 0 = 16, Toka 6 + 10 + 4 =
    // 20 and Kolmas 0 + 4 + 10 = 14.
    const int points[4][4] = {{0, 0, 0, 0}, {0, 10, 6, 0}, {0, 6, 10, 4}, {0, 0, 4, 10}};
    for (int t = 1; t <= 3; ++t)
        for (int r = 1; r <= 3; ++r) {
            w.team[t].racePoints[r] = points[t][r];
            w.team[t].seasonPoints += points[t][r];
            // The first seat gets all of its team's points, so the drivers rank in the same order
            // as the teams. Race and season points are raised together because both are kept in
            // the World and must agree.
            w.driver[seatRow(t, 1)].racePoints[r] = points[t][r];
            w.driver[seatRow(t, 1)].seasonPoints += points[t][r];
        }
    w.team[1].racePoints[5] = 99;  // a race not run yet never counts
    return w;
}

// The result points into the chart's own lines, so the chart must outlive it. A missing name gives
// nullptr, which some tests use to show that a line was left out.
const ChartLine* lineNamed(const Chart& c, const std::string& name) {
    for (const ChartLine& l : c.lines)
        if (l.name == name) return &l;
    return nullptr;
}

TEST(Charts, RacesRunFollowTheNextRace) {
    World w = fourTeams();
    struct Case {
        int nextRace;
        int run;
    };
    // While the season lasts the count is nextRace - 1, so 17 gives 16 with the last race still to
    // come. A nextRace of 0 means that no race is left, and all 17 count as run.
    for (const Case c : {Case{1, 0}, Case{4, 3}, Case{17, 16}, Case{0, 17}}) {
        w.session.nextRace = c.nextRace;
        EXPECT_EQ(racesRun(w), c.run) << c.nextRace;
    }
}

TEST(Charts, EachTeamsLineIsTheRunningSumOfItsRacePoints) {
    const World w = fourTeams();
    const Chart c = seasonChart(w, {}, ChartKind::TeamPoints);
    EXPECT_EQ(c.xTitle, "Kilpailu");
    EXPECT_EQ(c.yTitle, "Pisteet");
    EXPECT_TRUE(c.note.empty());
    ASSERT_EQ(c.lines.size(), 4u);
    // Ranked by points (Toka 20, Eka 16, Kolmas 14, Oma 0), the manager's own team bold.
    EXPECT_EQ(c.lines[0].name, "Toka");
    EXPECT_EQ(c.lines[3].name, "Oma");
    EXPECT_TRUE(c.lines[3].own);
    EXPECT_FALSE(c.lines[0].own);
    for (int t = 1; t <= 4; ++t) {
        const ChartLine* line = lineNamed(c, w.team[t].name);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->points.size(), 4u);  // the start and races 1..3
        int sum = 0;
        for (int r = 0; r <= 3; ++r) {
            if (r > 0) sum += w.team[t].racePoints[r];
            // A point is (race, points so far), starting at (0, 0). Toka's 6, 10 and 4 give (0,
            // 0), (1, 6), (2, 16), (3, 20).
            EXPECT_EQ(line->points[static_cast<std::size_t>(r)],
                      std::make_pair(double(r), double(sum)))
                << t << " " << r;
        }
    }
}

TEST(Charts, TheDriversChartFollowsTheLeadersAndTheManagersOwnDrivers) {
    World w = fourTeams();
    const Chart c = seasonChart(w, {}, ChartKind::DriverPoints);
    // Three drivers have points; the manager's two race drivers are always there, bold.
    ASSERT_EQ(c.lines.size(), 5u);
    // Toka 1 leads with 20 points, ahead of Eka 1 with 16 and Kolmas 1 with 14. Oma 1 and Oma 2
    // fill the other two places with no points at all.
    EXPECT_EQ(c.lines[0].name, "Toka 1");
    EXPECT_TRUE(lineNamed(c, "Oma 1")->own);
    EXPECT_TRUE(lineNamed(c, "Oma 2")->own);
    EXPECT_EQ(lineNamed(c, "Oma 3"), nullptr);  // a test driver is no race driver
    EXPECT_FALSE(lineNamed(c, "Eka 1")->own);
    EXPECT_EQ(lineNamed(c, "Eka 1")->points.back(), std::make_pair(3.0, 16.0));

    // Before the first race: only the manager's drivers, named but with no point drawn (not
    // a lonely dot at nought), and a note; the teams' chart likewise.
    w.session.nextRace = 1;
    // Without this the three scorers would still be listed, and the count of two at the end of the
    // test would not hold. The race points stay in place: with nextRace at 1 they must not be
    // drawn.
    for (int d = 1; d <= kDriverRows; ++d)
        w.driver[d].seasonPoints = 0;
    for (const ChartKind kind : {ChartKind::DriverPoints, ChartKind::TeamPoints}) {
        const Chart first = seasonChart(w, {}, kind);
        EXPECT_EQ(first.note, "Kauden ensimmäistä kilpailua ei ole vielä ajettu.");
        EXPECT_EQ(first.note, noRaceYetNote(w));
        ASSERT_FALSE(first.lines.empty());
        for (const ChartLine& line : first.lines)
            EXPECT_TRUE(line.points.empty()) << line.name;
    }
    EXPECT_EQ(seasonChart(w, {}, ChartKind::DriverPoints).lines.size(), 2u);
}

TEST(Charts, TheWeeklyChartsShowTheHistoryOfTheManagersAndTheLeadingTeams) {
    World w = fourTeams();
    // A fifth team without points gives the chart one team to leave out, since the manager's team
    // and three leaders make four.
    w.session.teamCount = 5;
    w.team[5].name = "Viides";
    SeasonHistory h;
    for (int week = 10; week <= 12; ++week) {
        w.session.week = week;
        for (int t = 1; t <= 5; ++t) {
            // Team 4 has 6,000,000 + 2,500,000 = 8,500,000 in week 10, drawn as 8.5 million, and
            // gains a quarter of a million a week.
            w.team[t].money = 1500000 * t + 250000 * week;
            w.team[t].aeroLevel = week;
        }
        // Records the values as they stand now, so the week and the teams' money and levels have
        // to be set before the call.
        recordWeek(h, w);
    }
    h.note = "Huomautus.";

    const Chart money = seasonChart(w, h, ChartKind::Money);
    EXPECT_EQ(money.xTitle, "Viikko");
    EXPECT_EQ(money.yTitle, "Rahat (milj. €)");
    EXPECT_EQ(money.note, "Huomautus.");
    // The manager's team first, then the three leaders; the fifth team is left out.
    ASSERT_EQ(money.lines.size(), 4u);
    EXPECT_EQ(money.lines[0].name, "Oma");
    EXPECT_TRUE(money.lines[0].own);
    EXPECT_EQ(money.lines[1].name, "Toka");
    EXPECT_EQ(lineNamed(money, "Viides"), nullptr);
    const std::vector<std::pair<double, double>> own = {{10, 8.5}, {11, 8.75}, {12, 9}};
    // Quarters of a million are exact in binary floating point, so the points can be compared for
    // equality without a tolerance.
    EXPECT_EQ(money.lines[0].points, own);

    const Chart levels = seasonChart(w, h, ChartKind::CarLevels);
    EXPECT_EQ(levels.yTitle, "Tasojen summa");
    // The aerodynamics level is the only one the test sets, and it equals the week number, so the
    // sum in week 12 is 12.
    EXPECT_EQ(levels.lines[0].points.back(), std::make_pair(12.0, 12.0));

    // A history of another season draws nothing.
    w.session.year = 2003;
    for (const ChartLine& l : seasonChart(w, h, ChartKind::Money).lines)
        EXPECT_TRUE(l.points.empty());
}

TEST(Charts, TheHeadquartersChartIsTheCurrentTeamsMoney) {
    World w = fourTeams();
    SeasonHistory h;
    for (int week = 3; week <= 4; ++week) {
        w.session.week = week;
        for (int t = 1; t <= 4; ++t)
            w.team[t].money = 1000000 * t + 500000 * week;
        recordWeek(h, w);
    }
    const Chart c = headquartersChart(w, h);
    ASSERT_EQ(c.lines.size(), 1u);
    EXPECT_EQ(c.lines[0].name, w.team[w.session.currentTeam].name);
    EXPECT_TRUE(c.lines[0].own);
    // Team 4 in week 3 has 4,000,000 + 1,500,000, which is 5.5 million.
    const double first = (1000000.0 * w.session.currentTeam + 1500000) / 1e6;
    ASSERT_EQ(c.lines[0].points.size(), 2u);
    EXPECT_EQ(c.lines[0].points[0], std::make_pair(3.0, first));

    // Money spent during the week after its headquarters first opened shows at once; the
    // weeks before keep what they began with.
    Team& own = w.team[w.session.currentTeam];
    // Takes week 4's 6 million down to -14 million without another recordWeek(). The history still
    // holds 6 million, so the last point can only be right if it comes from the World, and it may
    // lie below zero.
    own.money = own.money - 20000000;
    const Chart spent = headquartersChart(w, h);
    ASSERT_EQ(spent.lines[0].points.size(), 2u);
    EXPECT_EQ(spent.lines[0].points[0], std::make_pair(3.0, first));
    EXPECT_EQ(spent.lines[0].points[1], std::make_pair(4.0, static_cast<double>(own.money) / 1e6));
    // A history not yet holding the week, or of another season, still ends at today's money.
    for (const SeasonHistory& other : {SeasonHistory{}, SeasonHistory{2099, h.weeks, ""}}) {
        const Chart alone = headquartersChart(w, other);
        ASSERT_EQ(alone.lines[0].points.size(), 1u);
        EXPECT_EQ(alone.lines[0].points[0],
                  std::make_pair(4.0, static_cast<double>(own.money) / 1e6));
    }
    // No game running: nothing to draw.
    w.session.currentTeam = 0;
    EXPECT_TRUE(headquartersChart(w, h).lines.empty());
}

TEST(Charts, AnEarlierSeasonIsDrawnFromItsArchive) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("kisapomo-charts-" + std::to_string(::getpid()));
    // The folder name carries the process id, so test processes running side by side do not share
    // it. An earlier process may have had the same id, hence the clearing before use.
    fs::remove_all(root);
    World w = fourTeams();
    w.session.startYear = 2001;
    w.session.year = 2001;
    w.session.saveSlot = 3;
    w.session.nextRace = 0;
    w.team[4].racePoints[3] = 1;  // only scorers are archived
    w.team[4].seasonPoints = 1;
    ASSERT_FALSE(archiveSeason(w, root));
    // A copy is kept because the team's own race points are cleared below. After that, Toka's line
    // can only come from the archive file.
    const Rows<int, kRaceRows> toka = w.team[2].racePoints;
    w.session.year = 2003;  // 2002 was never archived
    w.team[2].racePoints = {};

    const Chart teams = earlierSeasonChart(w, root, 2001, ChartKind::EarlierTeams);
    EXPECT_EQ(teams.title, "Kauden 2001 tallien pisteet");
    EXPECT_TRUE(teams.note.empty()) << teams.note;
    const ChartLine* line = lineNamed(teams, "Toka");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points, cumulativePoints(toka, kRaceRows));
    // Toka's 20 points are complete after race 3, and the line runs on level to race 17.
    EXPECT_EQ(line->points.back(), std::make_pair(17.0, 20.0));
    ASSERT_NE(lineNamed(teams, "Oma"), nullptr);
    EXPECT_TRUE(lineNamed(teams, "Oma")->own);
    EXPECT_FALSE(line->own);
    EXPECT_EQ(earlierSeasonChart(w, root, 2001, ChartKind::EarlierDrivers).lines.front().name,
              "Toka 1");

    const Chart missing = earlierSeasonChart(w, root, 2002, ChartKind::EarlierTeams);
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_NE(missing.note.find("Kauden 2002"), std::string::npos) << missing.note;

    // The file for 2001 is still in the folder, but the year now equals startYear, so that season
    // counts as unfinished and is not drawn.
    w.session.year = 2001;  // the first season: nothing earlier
    const Chart first = earlierSeasonChart(w, root, 2001, ChartKind::EarlierDrivers);
    EXPECT_TRUE(first.lines.empty());
    EXPECT_EQ(first.note, "Edellisiä kausia ei vielä ole: ensimmäinen kausi on kesken.");
    fs::remove_all(root);
}

TEST(Charts, NothingWithoutAGame) {
    const World none;
    // The cast needs the ChartKind values to run from 0 without gaps up to kChartKinds - 1. The
    // size check after the loop keeps the list of names in step with that count.
    for (int k = 0; k < kChartKinds; ++k)
        EXPECT_TRUE(seasonChart(none, {}, static_cast<ChartKind>(k)).lines.empty());
    EXPECT_EQ(chartNames().size(), static_cast<std::size_t>(kChartKinds));
}

}  // namespace
}  // namespace kisapomo
