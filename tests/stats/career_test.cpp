#include "stats/career.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "saves/save_slots.h"
#include "shell/week_flow.h"
#include "stats/records.h"
#include "support/data_folder.h"
#include "support/new_game.h"
#include "support/temp_folder.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// A running game of three teams with one manager (team 2), saved in slot 3, in week 10 of its
// third season; team 2 won the first season's constructors' title.
World threeTeams() {
    World w;
    resetWorld(w);
    w.session.teamCount = 3;
    w.session.currentTeam = 2;
    w.session.currentManager = 1;
    w.session.managerCount = 1;
    w.manager[1].team = 2;
    w.session.startYear = 2001;
    w.session.year = 2003;
    w.session.week = 10;
    w.session.saveSlot = 3;
    const char* names[] = {"", "Eka", "Toka", "Kolmas"};
    for (int t = 1; t <= 3; ++t) {
        w.team[t].name = names[t];
        w.team[t].bossName = "Pomo" + std::to_string(t);
    }
    return w;
}

// The season a career file holds for threeTeams().
CareerSeason keptSeason(int year, int position) {
    CareerSeason s;
    s.year = year;
    s.champion = "Ajaja";
    s.championTeam = "Toka";
    s.managerCount = 1;
    s.manager[1] = {"Toka", position, 40, 3, 2, Currency(12345678), Currency(10.5)};
    return s;
}

// Both archives of `year` as the season's end writes them: team 2 second on 16 points.
void archive(const World& base, const fs::path& root, int year) {
    World w = base;
    w.session.year = year;
    w.driver[5].name = "Voittaja";
    w.driver[5].seasonPoints = 10;
    w.driver[5].racePoints[1] = 10;
    w.team[1].seasonPoints = 20;
    w.team[1].racePoints[1] = 20;
    w.team[2].seasonPoints = 16;
    w.team[2].racePoints[1] = 6;
    w.team[2].racePoints[2] = 10;
    ASSERT_FALSE(archiveSeason(w, root));
}

class CareerTest : public ::testing::Test {
  protected:
    test::TempFolder root_{"career"};
    World w_ = threeTeams();
    fs::path file() const { return slotFolder(root_.dir(), 3) / kCareerFile; }
    void put(const std::string& content) const {
        fs::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << content;
    }
};

// The file's seasons come whole; a season it lacks comes from its archives with "–" for what
// they do not hold; the titles are summed at the foot.
TEST_F(CareerTest, TheFileGivesItsSeasonsAndTheArchivesFillTheRest) {
    put(careerText({keptSeason(2001, 1)}, careerOwner(w_)));
    archive(w_, root_.dir(), 2002);
    const CareerTable table = careerTable(w_, root_.dir());
    ASSERT_EQ(table.headings.size(), 10u);
    EXPECT_EQ(table.headings[3], "Talli");
    ASSERT_EQ(table.rows.size(), 2u);
    const std::vector<std::string> first = {"2001", "Ajaja", "Toka", "Toka",  "1",
                                            "40",   "3",     "2",    "12,35", "10,50"};
    EXPECT_EQ(table.rows[0], first);
    const std::vector<std::string> second = {"2002", "Voittaja", "–", "Toka", "2",
                                             "16",   "–",        "–", "–",    "–"};
    EXPECT_EQ(table.rows[1], second);
    // The titles: named at the left, counted under "Sija", the team column left empty.
    const std::vector<std::string> constructors = {
        "Valmistajien mestaruudet", "", "", "", "1", "", "", "", "", ""};
    const std::vector<std::string> drivers = {
        "Kuljettajien mestaruudet", "", "", "", "1", "", "", "", "", ""};
    EXPECT_EQ(table.foot, (std::vector<std::vector<std::string>>{constructors, drivers}));

    const Chart chart = careerChart(w_, table.seasons);
    ASSERT_EQ(chart.axes.size(), 3u);
    EXPECT_TRUE(chart.axes[0].reversed);
    ASSERT_EQ(chart.lines.size(), 3u);
    for (const ChartLine& line : chart.lines)
        EXPECT_TRUE(line.own);
    const std::vector<std::pair<double, double>> positions = {{2001, 1}, {2002, 2}};
    EXPECT_EQ(chart.lines[0].points, positions);
    EXPECT_EQ(chart.lines[2].points.size(), 1u);  // the money of 2002 is not known
    EXPECT_EQ(chart.lines[2].axis, 2);
}

// A missing, damaged or foreign file only leaves out what the archives do not hold; a season
// with neither is left out: no error either way.
TEST_F(CareerTest, AMissingDamagedOrForeignFileOnlyShortensTheTable) {
    World other = w_;
    other.session.startYear = 2000;
    const std::string whole =
        careerText({keptSeason(2001, 1), keptSeason(2002, 3)}, careerOwner(w_));
    const struct {
        const char* what;
        std::optional<std::string> content;
    } cases[] = {
        {"missing", std::nullopt},
        {"cut short", whole.substr(0, whole.size() - 20)},
        {"not a career", "\"Kisapomon viikkohistoria\",1\r\n"},
        {"empty", ""},
        {"another game's", careerText({keptSeason(2001, 1)}, careerOwner(other))},
    };
    archive(w_, root_.dir(), 2002);
    for (const auto& c : cases) {
        fs::remove(file());
        if (c.content) put(*c.content);
        const CareerTable table = careerTable(w_, root_.dir());
        ASSERT_EQ(table.rows.size(), 1u) << c.what;
        EXPECT_EQ(table.rows[0][0], "2002") << c.what;
        EXPECT_EQ(table.rows[0][6], "–") << c.what;
        EXPECT_EQ(table.foot[0][4], "0") << c.what;
    }
    put(whole);
    EXPECT_EQ(careerTable(w_, root_.dir()).rows.size(), 2u);
}

// A file edited by hand with a value no season can have reads as a damaged file: nothing is
// taken from it, and no arithmetic runs past the range of its numbers.
TEST_F(CareerTest, AValueOutsideItsRangeMakesTheFileDamaged) {
    const std::string good = careerText({keptSeason(2001, 1)}, careerOwner(w_));
    ASSERT_EQ(parseCareer(good, careerOwner(w_), 3000).size(), 1u);
    // The items of the good file, as the writer puts them: "...",1 / 2001,1,"Pomo2" / 1 /
    // 2001,"Ajaja","Toka","Toka",1,40,3,2,12345678,10.5
    const struct {
        const char* what;
        const char* from;
        const char* to;
    } cases[] = {
        {"largest start year", "2001,1,\"Pomo2\"", "2147483647,1,\"Pomo2\""},
        {"start year before the first season", "2001,1,\"Pomo2\"", "2000,1,\"Pomo2\""},
        {"season year beyond", "2001,\"Ajaja\"", "2147483647,\"Ajaja\""},
        {"negative points", ",1,40,3,2,", ",1,-40,3,2,"},
        {"wins beyond the races", ",1,40,3,2,", ",1,40,18,2,"},
        {"car level beyond 20", ",10.5\r\n", ",20.5\r\n"},
        {"money beyond", ",12345678,", ",2000000000000,"},
    };
    for (const auto& c : cases) {
        std::string bad = good;
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        bad.replace(at, std::string(c.from).size(), c.to);
        CareerOwner owner = careerOwner(w_);
        EXPECT_TRUE(parseCareer(bad, owner, 3000).empty()) << c.what;
        // Nor as the file of a game that began in that year.
        owner.startYear = 2147483647;
        EXPECT_TRUE(parseCareer(bad, owner, 2147483647).empty()) << c.what;
    }
}

// A game loaded from an earlier save shows no season played after it, and its season's end
// replaces that season and those after it in the file.
TEST_F(CareerTest, ALaterSeasonOfTheFileIsDroppedAndReplaced) {
    put(careerText({keptSeason(2001, 1), keptSeason(2002, 3), keptSeason(2003, 2)},
                   careerOwner(w_)));
    EXPECT_EQ(careerTable(w_, root_.dir()).rows.size(), 2u);
    w_.session.year = 2002;
    w_.session.week = 53;
    w_.team[1].seasonPoints = 9;
    w_.team[2].seasonPoints = 7;
    w_.team[2].money = 5000000;
    const auto prepared = prepareCareer(w_, root_.dir());
    ASSERT_TRUE(prepared);
    ASSERT_FALSE(writePreparedCareer(*prepared));
    std::string content;
    std::ifstream in(file(), std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(in), {});
    const auto seasons = parseCareer(content, careerOwner(w_), 3000);
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0], keptSeason(2001, 1));
    EXPECT_EQ(seasons[1].year, 2002);
    EXPECT_EQ(seasons[1].manager[1].points, 7);
    EXPECT_EQ(seasons[1].manager[1].position, 2);
    EXPECT_EQ(careerTable(w_, root_.dir()).rows.back()[8], "5,00");
}

// A career file that cannot be written is said so in Finnish; the table is then only shorter.
TEST_F(CareerTest, AFileThatCannotBeWrittenSaysWhy) {
    fs::create_directories(file() / "este");  // a folder where the file should go
    w_.session.week = 53;
    const auto prepared = prepareCareer(w_, root_.dir());
    ASSERT_TRUE(prepared);
    const auto failure = writePreparedCareer(*prepared);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
    EXPECT_TRUE(careerTable(w_, root_.dir()).rows.empty());
    // Nothing is written for a game with no save folder.
    EXPECT_FALSE(prepareCareer(w_, fs::path()));
}

// Two managers play a whole season through the week's chain into slot 4: the season's end
// writes the career file beside the save, the table holds the season as it ended, and the game
// saved and loaded again shows the same table.
TEST(Career, AWholeSeasonIsWrittenAtItsEndAndASavedGameLoadsTheSameTable) {
    test::DataFolder data(7);
    Random rng(7, [] { return 50.0; });
    World w = test::startGame(data.dir(), {1, 3}, rng);
    w.session.saveSlot = 4;
    const fs::path root = data.dir() / "save";
    WeekFlow flow;
    flow.setSaveRoot(root);
    flow.begin(w);
    const int startYear = w.session.year;
    std::optional<CareerSeason> ended;
    while (w.session.year == startYear) {
        flow.close(w, rng);
        if (w.session.week == 53 && !ended) ended = endingSeason(w);
    }
    while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1))
        flow.close(w, rng);
    flow.finishWrites();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(fs::exists(slotFolder(root, 4) / kCareerFile));

    const CareerTable table = careerTable(w, root);
    ASSERT_EQ(table.rows.size(), 1u);
    ASSERT_EQ(table.seasons.size(), 1u);
    EXPECT_EQ(table.seasons[0], *ended);
    EXPECT_FALSE(ended->champion.empty());
    EXPECT_EQ(ended->managerCount, 2);
    ASSERT_EQ(table.headings.size(), 3u + 14u);
    EXPECT_EQ(table.headings[3], w.team[w.manager[1].team].bossName + ": Talli");
    EXPECT_EQ(table.headings[10], w.team[w.manager[2].team].bossName + ": Talli");
    EXPECT_EQ(table.headings[11], "Sija");
    EXPECT_EQ(table.rows[0].size(), table.headings.size());
    for (const std::string& cell : table.rows[0])
        EXPECT_NE(cell, kUnknownFigure);

    ASSERT_FALSE(saveGame(w, root));
    World loaded;
    ASSERT_FALSE(loadGame(root, 4, false, w, loaded));
    const CareerTable again = careerTable(loaded, root);
    EXPECT_EQ(again.rows, table.rows);
    EXPECT_EQ(again.foot, table.foot);
    EXPECT_EQ(again.headings, table.headings);
}

// A slot folder whose career file cannot be written (a folder stands in its place): the player
// is told once, at the first season's end, and the seasons go on; the archives are written
// every season all the same.
TEST(Career, AFileThatCannotBeWrittenIsToldOnceAndTheSeasonsGoOn) {
    test::DataFolder data(3);
    Random rng(5, [] { return 50.0; });
    World w = test::startGame(data.dir(), {2}, rng);
    w.session.saveSlot = 4;
    const fs::path root = data.dir() / "save";
    fs::create_directories(slotFolder(root, 4) / kCareerFile / "este");
    WeekFlow flow;
    flow.setSaveRoot(root);
    flow.begin(w);
    const int startYear = w.session.year;
    int told = 0;
    std::string notice;
    while (w.session.year < startYear + 3) {
        flow.close(w, rng);
        flow.finishWrites();
        for (const Refusal& r : flow.takeNotices()) {
            ASSERT_NE(r.text.find("Uran tietoja ei voitu tallentaa."), std::string::npos) << r.text;
            notice = r.text;
            ++told;
        }
    }
    EXPECT_EQ(told, 1);
    EXPECT_NE(notice.find("ura.444"), std::string::npos) << notice;
    for (int year = startYear; year < startYear + 3; ++year)
        EXPECT_TRUE(fs::exists(slotFolder(root, 4) / ("stad" + std::to_string(year) + ".444")))
            << year;
    EXPECT_TRUE(fs::is_directory(slotFolder(root, 4) / kCareerFile));
}

}  // namespace
}  // namespace kisapomo
