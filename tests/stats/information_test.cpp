/*
 * Checks the rows and texts of the statistics and team information views: standings, top twenty
 * lists, lap records, calendar, archived seasons and the view of another team. Most tests fill a
 * three-team World by hand and compare the finished strings, blanks and decimal commas included,
 * since the views hand over text ready to show. The archive tests go through files in a temporary
 * save folder, either written by archiveSeason() and read back by readSeasonArchive(), or put
 * there by hand to be incomplete or damaged. openStatistics() is checked last among the
 * statistics, as it gathers those views and also updates the World's top twenty lists.
 */
#include "stats/information.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "saves/save_slots.h"
#include "stats/records.h"
#include "support/new_game.h"
#include "support/small_world.h"
#include "support/temp_folder.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// A running game of three teams in its second season, saved in slot 3.
World threeTeams() {
    // The start year and the current year differ by one, so exactly one finished season, 2001,
    // lies behind this game. Tests that need another position change session.year afterwards.
    World w = test::smallWorld({.teams = 3,
                                .managers = 1,
                                .currentManager = 1,
                                .currentTeam = 1,
                                .startYear = 2001,
                                .year = 2002});
    w.session.saveSlot = 3;
    w.team[1].name = "Eka";
    w.team[2].name = "Toka";
    w.team[3].name = "Kolmas";
    return w;
}

// A temporary save root whose slot folders can be filled by hand. put() takes the raw text of a
// file, which lets a test supply contents that do not follow the archive format.
class SaveRoot : public test::TempFolder {
  public:
    SaveRoot() : TempFolder("info") {}
    void put(int slot, const std::string& file, const std::string& content) const {
        fs::create_directories(slotFolder(dir(), slot));
        // Binary mode keeps the line ends exactly as the test gives them. The stream is a
        // temporary that closes at the end of the statement, so the content is on disk before
        // anything reads it.
        std::ofstream(slotFolder(dir(), slot) / file, std::ios::binary) << content;
    }
};

TEST(ListLinePieces, RanksNamesAndRaceCells) {
    // A rank of one digit gets two leading blanks and a rank of two digits none, so the texts
    // differ in length: five characters for 1 to 9, four for 10.
    EXPECT_EQ(rankText(1), "  1. ");
    EXPECT_EQ(rankText(9), "  9. ");
    EXPECT_EQ(rankText(10), "10. ");

    struct Case {
        std::string name;
        std::string padded;
    };
    // Names are filled up to 15 letters, but with no more than ten blanks, so "Al" ends at 12.
    // "Räikkönen" has 9 letters in 11 bytes of UTF-8; counting bytes would add four blanks instead
    // of six.
    const Case names[] = {
        {"M. Hakkinen", "M. Hakkinen    "},         // 11 letters + 4 blanks = 15
        {"Al", "Al          "},                     // at most ten blanks
        {"", "          "},                         //
        {"Räikkönen", "Räikkönen      "},           // letters count, not bytes
        {"A. Verylongname", "A. Verylongname"},     // already 15
        {"B. Evenlongername", "B. Evenlongername"}  // longer names stay as they are
    };
    for (const Case& c : names)
        EXPECT_EQ(paddedName(c.name), c.padded) << c.name;

    // One digit takes three leading blanks and two digits take one, the same rule of two blanks
    // for a missing digit as in the ranks.
    EXPECT_EQ(racePointsCell(0), "   0");
    EXPECT_EQ(racePointsCell(6), "   6");
    EXPECT_EQ(racePointsCell(9), "   9");
    EXPECT_EQ(racePointsCell(10), " 10");
    EXPECT_EQ(racePointsCell(16), " 16");
}

TEST(DriverPoints, EmptyBeforeTheFirstRace) {
    World w = threeTeams();
    w.driver[1].name = "A. Eka";
    EXPECT_TRUE(driverPointsRows(w).empty());
    EXPECT_TRUE(teamPointsRows(w).empty());
}

TEST(DriverPoints, RankedByPointsThenByRowWithEveryRaceCell) {
    World w = threeTeams();
    // Sets the race points and adds them to the season total in one go. The list ranks by the
    // total and fills its cells from the races, so the two must agree for the rows to make sense.
    auto scorer = [&](int d, std::string name, std::initializer_list<std::pair<int, int>> races) {
        w.driver[d].name = std::move(name);
        for (auto [race, points] : races) {
            w.driver[d].racePoints[race] = points;
            w.driver[d].seasonPoints += points;
        }
    };
    // 6 + 4 = 10, level with rows 2 and 5. The three-way tie is settled by row number, which puts
    // this driver third although it is entered first.
    scorer(7, "C. Seiska", {{1, 6}, {2, 4}});
    scorer(2, "B. Kakkonen", {{1, 10}});
    scorer(5, "A. Viitonen", {{3, 10}});  // equal with row 2: listed after it
    scorer(120, "D. Vapaa", {{17, 1}});   // a free agent far down the list still counts
    w.driver[9].name = "E. Nollat";       // no points: not listed

    const std::vector<StandingsRow> rows = driverPointsRows(w);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], "  1. B. Kakkonen    ");
    EXPECT_EQ(rows[1][0], "  2. A. Viitonen    ");
    EXPECT_EQ(rows[2][0], "  3. C. Seiska      ");
    EXPECT_EQ(rows[3][0], "  4. D. Vapaa       ");
    // The one race scored shows its points; every other race shows 0.
    EXPECT_EQ(rows[0][1], " 10");
    // Cell 0 holds the rank and name, so cells 1 to 17 have the same index as their race. Cell 18
    // is the season total, written without leading blanks.
    for (int r = 2; r <= kRaceRows; ++r)
        EXPECT_EQ(rows[0][static_cast<std::size_t>(r)], "   0") << r;
    EXPECT_EQ(rows[0][18], "10");
    EXPECT_EQ(rows[2][1], "   6");
    EXPECT_EQ(rows[2][2], "   4");
    EXPECT_EQ(rows[2][18], "10");
    EXPECT_EQ(rows[3][17], "   1");
}

TEST(TeamPoints, OnlyTeamsInUseWithPoints) {
    World w = threeTeams();
    w.team[2].seasonPoints = 16;
    w.team[2].racePoints[1] = 16;
    w.team[3].seasonPoints = 16;
    w.team[3].racePoints[2] = 16;
    w.team[4].name = "Ei mukana";  // beyond the teams in use
    // More points than any team in the game, so this team would head the list if the rows were not
    // limited to teamCount, which is 3 here.
    w.team[4].seasonPoints = 40;
    const std::vector<StandingsRow> rows = teamPointsRows(w);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "  1. Toka          ");  // ten blanks at most
    EXPECT_EQ(rows[0][1], " 16");
    EXPECT_EQ(rows[0][2], "   0");
    // Level with Toka at 16 points, so the lower team row comes first. The 6 letters of "Kolmas"
    // take nine blanks to reach 15, while "Toka" stops at the limit of ten.
    EXPECT_EQ(rows[1][0], "  2. Kolmas         ");
    EXPECT_EQ(rows[1][18], "16");
}

TEST(TopTwentyView, ValuesAsEachListKeepsThem) {
    World w = threeTeams();
    // Positions in a list count from 1, as the rows of the World do.
    w.topTwenty[kDriverRaces].name[1] = "A. Konkari";
    w.topTwenty[kDriverRaces].value[1] = 256;
    w.topTwenty[kDriverPoints].name[1] = "A. Konkari";
    w.topTwenty[kDriverPoints].value[1] = 420.5f;
    w.topTwenty[kDriverAverage].name[1] = "A. Konkari";
    w.topTwenty[kDriverAverage].value[1] = 3.29;
    w.topTwenty[kTeamAverage].name[1] = "Eka";
    w.topTwenty[kTeamAverage].value[1] = 2;
    w.topTwenty[kTeamWins].name[1] = "Eka";
    w.topTwenty[kTeamWins].value[1] = 12;
    w.topTwenty[kTeamWins].name[3] = "Toka";  // a gap in the list is skipped
    w.topTwenty[kTeamWins].value[3] = 4;

    struct Case {
        int list;
        std::string title;
        std::string name;
        std::string value;
    };
    // The list decides how a value is written: races and wins as whole numbers, averages with two
    // decimals even when whole, so 2 becomes "2,00". Names do not follow paddedName() here: "Eka"
    // and "Toka" get the same number of blanks despite their different lengths.
    const Case cases[] = {
        {kDriverRaces, "Eniten kilpailuja, kuljettajat", "A. Konkari      ", "256"},
        {kDriverPoints, "Eniten pisteitä, kuljettajat", "A. Konkari      ", "420,5"},
        {kDriverAverage, "Paras pistekeskiarvo, kuljettajat", "A. Konkari      ", "3,29"},
        {kTeamAverage, "Paras pistekeskiarvo, tallit", "Eka        ", "2,00"},
        {kTeamWins, "Eniten voittoja, tallit", "Eka        ", "12"},
    };
    for (const Case& c : cases) {
        const TopTwentyView view = topTwentyView(w, c.list);
        EXPECT_EQ(view.title, c.title);
        ASSERT_FALSE(view.rows.empty()) << c.list;
        EXPECT_EQ(view.rows[0][0], c.name) << c.list;
        EXPECT_EQ(view.rows[0][1], c.value) << c.list;
    }
    const TopTwentyView wins = topTwentyView(w, kTeamWins);
    // Position 2 is empty, so the entry from position 3 moves up to become the second row.
    ASSERT_EQ(wins.rows.size(), 2u);
    EXPECT_EQ(wins.rows[1][0], "Toka        ");
    EXPECT_TRUE(topTwentyView(w, kDriverWins).rows.empty());
    // List numbers that do not exist are accepted and give an empty view.
    EXPECT_TRUE(topTwentyView(w, 0).title.empty());
    EXPECT_TRUE(topTwentyView(w, 16).rows.empty());

    const std::string explanation = topTwentyExplanation();
    // rfind() with position 0 looks for the text at the very start only, so a result of 0 means
    // that the explanation begins with it.
    EXPECT_EQ(explanation.rfind("Suurin osa tilastoista päivittyy kesken kauden.", 0), 0u);
    EXPECT_TRUE(explanation.ends_with("Pistekeskiarvo = pistettä / kilpailu"));
}

TEST(LapRecords, RecordTimesAndTheLineAfterTheCalendar) {
    World w = threeTeams();
    for (int r = 1; r <= kTrackRows; ++r) {
        w.track[r].name = "Rata " + std::to_string(r);
        w.track[r].lengthKm = "5.012";
        // 599999 ms is 9:59.999, the time shown for a track without a record, next to the text "Ei
        // tilastoitu".
        w.track[r].recordLapMs = 599999;
        w.track[r].recordDriver = w.track[r].recordTeam = w.track[r].recordYear = "Ei tilastoitu";
    }
    w.track[1].name = "Monza";
    // 65204 ms is 1 minute (60000), 5 seconds (5000) and 204 thousandths, shown as 1:05.204.
    w.track[1].recordLapMs = 65204;
    w.track[1].recordDriver = "A. Nopea";
    w.track[1].recordTeam = "Eka";
    w.track[1].recordYear = "2001";
    // A lap time of 0 and an empty driver name must look the same as a track without a record, not
    // like a lap of no time at all.
    w.track[2].recordLapMs = 0;  // a track the files never gave a record
    w.track[2].recordDriver.clear();

    const std::vector<LapRecordRow> rows = lapRecordRows(w);
    // 17 tracks of the season, one blank row and the 13 other tracks. The blank row has index 17,
    // so tracks 1 to 17 are at their number minus one, and tracks 18 to 30 at their own number.
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0],
              (LapRecordRow{"Monza         ", "5,012", "1:05.204", "A. Nopea", "Eka", "2001"}));
    EXPECT_EQ(rows[1], (LapRecordRow{"Rata 2        ", "5,012", "9:59.999", "Ei tilastoitu",
                                     "Ei tilastoitu", "Ei tilastoitu"}));
    EXPECT_EQ(rows[16][0], "Rata 17       ");
    EXPECT_EQ(rows[17], LapRecordRow{});  // the tracks not raced this season follow below
    EXPECT_EQ(rows[18][0], "Rata 18       ");
    EXPECT_EQ(rows[30][0], "Rata 30       ");
}

TEST(CalendarRows, SeventeenRacesWithTheirWinners) {
    World w = threeTeams();
    for (int r = 1; r <= kRaceRows; ++r) {
        w.track[r].name = "Rata " + std::to_string(r);
        w.track[r].country = "Maa";
        w.track[r].lengthKm = "4.5";
        w.track[r].laps = "70";
        // Race 1 falls in week 10 and race 17 in week 8 + 34 = 42, the two weeks checked below.
        w.calendar[r].raceWeek = 8 + 2 * r;
    }
    w.calendar[1].winner = "A. Voittaja";
    const std::vector<CalendarRow> rows = calendarRows(w);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], (CalendarRow{"10", "Rata 1", "Maa", "4,5", "70", "A. Voittaja"}));
    // A race without a winner keeps its row, with the last cell empty.
    EXPECT_EQ(rows[16], (CalendarRow{"42", "Rata 17", "Maa", "4,5", "70", ""}));
}

TEST(SeasonChoice, TheSliderOffersTheFinishedSeasons) {
    struct Case {
        int year;
        bool any;
        bool enabled;
        int first;
        int last;
    };
    // The range runs from the start year, 2001, to the year before the current one. The slider is
    // enabled only when that range holds more than one season, and it starts at the first of them.
    const Case cases[] = {
        {2001, false, false, 0, 0},       // the first season: nothing archived yet
        {2002, true, false, 2001, 2001},  // one finished season, shown but fixed
        {2003, true, true, 2001, 2002},   // the third season offers the first two
        {2006, true, true, 2001, 2005},
    };
    for (const Case& c : cases) {
        World w = threeTeams();
        w.session.year = c.year;
        const SeasonChoice choice = seasonChoice(w);
        EXPECT_EQ(choice.any, c.any) << c.year;
        EXPECT_EQ(choice.enabled, c.enabled) << c.year;
        // Without a finished season the range has no meaning, so its fields are not checked.
        if (!c.any) continue;
        EXPECT_EQ(choice.first, c.first) << c.year;
        EXPECT_EQ(choice.last, c.last) << c.year;
        EXPECT_EQ(choice.selected, c.first) << c.year;
    }
    World stopped = threeTeams();
    // A current team of 0 means that no game is running. The year is still 2002, so the year alone
    // would have offered 2001.
    stopped.session.currentTeam = 0;
    EXPECT_FALSE(seasonChoice(stopped).any);
}

TEST(SeasonArchive, ReadsBackWhatTheSeasonsEndWrote) {
    SaveRoot root;
    World w = threeTeams();
    // archiveSeason() files the standings under the current year, so the year is set back to 2001
    // before the call and moved on before reading.
    w.session.year = 2001;
    w.driver[5].name = "B. Toinen";
    w.driver[5].racePoints[1] = 6;
    w.driver[5].racePoints[2] = 4;
    w.driver[5].seasonPoints = 10;
    // This driver stands in a later row than B. Toinen but has 16 points against 10, so the order
    // read back shows the ranking by points and not the row order.
    w.driver[12].name = "A. Ensimmäinen";
    w.driver[12].racePoints[3] = 10;
    w.driver[12].racePoints[4] = 6;
    w.driver[12].seasonPoints = 16;
    w.team[2].racePoints[5] = 18;
    w.team[2].seasonPoints = 18;
    ASSERT_FALSE(archiveSeason(w, root.dir()));

    w.session.year = 2002;
    const SeasonArchive archive = readSeasonArchive(w, root.dir(), 2001);
    EXPECT_TRUE(archive.drivers.problem.empty()) << archive.drivers.problem;
    ASSERT_EQ(archive.drivers.rows.size(), 2u);
    // "A. Ensimmäinen" has 14 letters and gets one blank; the ä counts as one letter after the
    // trip through the file too.
    EXPECT_EQ(archive.drivers.rows[0][0], "  1. A. Ensimmäinen ");
    EXPECT_EQ(archive.drivers.rows[0][3], " 10");
    EXPECT_EQ(archive.drivers.rows[0][4], "   6");
    EXPECT_EQ(archive.drivers.rows[0][18], "16");
    EXPECT_EQ(archive.drivers.rows[1][0], "  2. B. Toinen      ");
    EXPECT_EQ(archive.drivers.rows[1][18], "10");
    EXPECT_TRUE(archive.teams.problem.empty()) << archive.teams.problem;
    ASSERT_EQ(archive.teams.rows.size(), 1u);
    EXPECT_EQ(archive.teams.rows[0][0], "  1. Toka          ");
    EXPECT_EQ(archive.teams.rows[0][5], " 18");
}

TEST(SeasonArchive, AMissingFileIsToldNotShown) {
    SaveRoot root;
    World w = threeTeams();
    // Only the teams' file exists, in the slot's folder; the drivers' file is missing.
    root.put(3, "stad2001.444", "1\r\n\"Eka\",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
    const SeasonArchive archive = readSeasonArchive(w, root.dir(), 2001);
    // The two lists are read independently: the missing drivers' file leaves its problem text,
    // with season and path, while the teams' row is still delivered.
    EXPECT_TRUE(archive.drivers.rows.empty());
    EXPECT_NE(archive.drivers.problem.find("Kauden 2001"), std::string::npos);
    EXPECT_NE(archive.drivers.problem.find("save3/stat2001.444"), std::string::npos);
    ASSERT_EQ(archive.teams.rows.size(), 1u);
    EXPECT_EQ(archive.teams.rows[0][18], "3");

    // A season archived while the game was in another slot is not found in this one.
    w.session.saveSlot = 4;
    const SeasonArchive elsewhere = readSeasonArchive(w, root.dir(), 2001);
    EXPECT_FALSE(elsewhere.teams.problem.empty());
    EXPECT_TRUE(elsewhere.teams.rows.empty());
}

TEST(SeasonArchive, ADamagedFileShowsNothingAndSaysWhere) {
    // Seventeen race points with their leading commas, adding up to 1. Cases that need another
    // first value put their own in front and use substr(2), which drops the ",1".
    const std::string seventeen = ",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    struct Case {
        std::string what;
        std::string content;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"count is text", "\"kaksi\"\r\n"},
        {"more records than a file holds", "101\r\n"},
        {"negative count", "-1\r\n"},
        {"fewer records than counted", "2\r\n\"A. Yksi\"" + seventeen + "\r\n"},
        {"too few race points", "1\r\n\"A. Yksi\",1,2,3\r\n"},
        {"a race point that is text", "1\r\n\"A. Yksi\",\"x\"" + seventeen.substr(2) + "\r\n"},
        {"items left over", "1\r\n\"A. Yksi\"" + seventeen + ",5\r\n"},
        // Points no race gives, which the table and the charts would show as they are.
        {"negative race points", "1\r\n\"A. Yksi\",-2000000000" + seventeen.substr(2) + "\r\n"},
        {"race points beyond any season",
         "1\r\n\"A. Yksi\",2000000000" + seventeen.substr(2) + "\r\n"},
    };
    for (const Case& c : cases) {
        // The last argument is the highest record count accepted, which is why 101 is refused. The
        // path is used for the problem text; the content is passed in directly, so no file is
        // needed here.
        const ArchiveList list = parseArchive(c.content, "save3/stat2001.444", 100);
        // One bad item rejects the whole file: no rows are kept from the part before it.
        EXPECT_TRUE(list.rows.empty()) << c.what;
        EXPECT_NE(list.problem.find("save3/stat2001.444"), std::string::npos) << c.what;
    }
    // The well-formed counterpart of the cases above. It has bare line feeds, so both kinds of
    // line end are accepted.
    const ArchiveList good = parseArchive("1\n\"A. Yksi\"" + seventeen + "\n", "x", 100);
    EXPECT_TRUE(good.problem.empty()) << good.problem;
    ASSERT_EQ(good.rows.size(), 1u);
    EXPECT_EQ(good.rows[0][18], "1");

    SaveRoot root;
    // Counts three records but breaks off after the first name. Read through the slot folder, the
    // problem text begins with the season, which parseArchive() is not told.
    root.put(3, "stat2001.444", "3\r\n\"A. Yksi\"");
    const SeasonArchive archive = readSeasonArchive(threeTeams(), root.dir(), 2001);
    EXPECT_TRUE(archive.drivers.rows.empty());
    EXPECT_EQ(archive.drivers.problem.rfind("Kauden 2001", 0), 0u);
}

TEST(OpenStatistics, UpdatesTheTopTwentyOnlyInARunningGame) {
    World stopped = test::smallWorld();
    stopped.driver[1].name = "A. Ajaja";
    // Five races would be enough to enter the empty list, so the empty name checked below shows
    // that the lists were left alone.
    stopped.driver[1].racesTotal = 5;
    const StatisticsView none = openStatistics(stopped);
    EXPECT_TRUE(stopped.topTwenty[kDriverRaces].name[1].empty());
    EXPECT_TRUE(none.drivers.empty() && none.teams.empty() && none.lapRecords.empty() &&
                none.calendar.empty() && !none.seasons.any);

    // Both arguments are fixed, so the new game does not draw on anything that varies between
    // runs.
    Random rng(5, [] { return 100.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {0}, rng);
    const int first = seatRow(1, 1);
    // Far above any real career, so this driver must take first place in the list whatever totals
    // the data files give the others.
    w.driver[first].racesTotal = 30000;
    w.driver[first].seasonPoints = 10;
    w.driver[first].racePoints[1] = 10;
    const StatisticsView view = openStatistics(w);
    EXPECT_EQ(w.topTwenty[kDriverRaces].name[1], w.driver[first].name);
    EXPECT_EQ(w.topTwenty[kDriverRaces].value[1], 30000);
    // In a new game nobody else has season points yet, so the one scorer is the whole list.
    ASSERT_EQ(view.drivers.size(), 1u);
    EXPECT_EQ(view.drivers[0][0], rankText(1) + paddedName(w.driver[first].name));
    EXPECT_EQ(view.calendar.size(), 17u);
    EXPECT_EQ(view.lapRecords.size(), 31u);
    // A game just started is in its first season, so there is no finished one to choose.
    EXPECT_FALSE(view.seasons.any);
}

TEST(OtherTeamView, TheTeamsFieldsAndItsOccupiedSeats) {
    World w = threeTeams();
    Team& t = w.team[2];
    t.bossName = "A. Pomo";
    t.designerName = "S. Suunnittelija";
    t.sponsorName = "Sponsori";
    t.engineSupplier = "Moottori";
    t.tyreSupplier = "Rengas";
    t.oilSupplier = "Öljy";
    t.racesTotal = 120;
    t.winsTotal = 12;
    t.seasonWins = 3;
    t.polesTotal = 8;
    t.seasonPoles = 1;
    // The half point shows that a total keeps its decimal, "300,5", while the whole number 55 of
    // the driver below is written without one.
    t.pointsTotal = 300.5f;
    t.seasonPoints = 25;
    t.fastestLapsTotal = 9;
    t.seasonFastestLaps = 2;
    t.driverTitles = 2;
    t.constructorTitles = 1;
    Driver& d = w.driver[seatRow(2, 1)];
    d.name = "K. Kuski";
    d.nationality = "FIN";
    d.age = 27;
    d.racesTotal = 40;
    d.seasonRaces = 5;
    d.pointsTotal = 55;
    d.seasonPoints = 12;
    d.winsTotal = 2;
    d.seasonWins = 1;
    // Seats 3 and 4 belong to the test drivers, so seat 4 is the second of them. A seat counts as
    // occupied when its driver row has a name.
    w.driver[seatRow(2, 4)].name = "T. Testaaja";

    const OtherTeamView view = otherTeamView(w, 2);
    EXPECT_EQ(view.team, 2);
    const std::vector<Field> identity = {
        {"Tallin nimi:", "Toka"},
        {"Tallipäällikkö:", "A. Pomo"},
        {"Pääsuunnittelija:", "S. Suunnittelija"},
        {"Pääsponsori:", "Sponsori"},
        {"Moottori:", "Moottori"},
        {"Renkaat:", "Rengas"},
        {"Öljyt", "Öljy"},
    };
    EXPECT_EQ(view.identity, identity);
    // Career total first, with this season's figure in brackets. The team's race count and the
    // titles have no season part, while the driver's race count below does have one.
    const std::vector<Field> records = {
        {"Kilpailuja", "120"},
        {"Voittoja:", "12(3)"},
        {"Paaluja:", "8(1)"},
        {"Pisteitä:", "300,5(25)"},
        {"Nopeimpia kierroksia:", "9(2)"},
        {"Kuljettajien mestaruuksia:", "2"},
        {"Valmistajien mestaruuksia:", "1"},
    };
    EXPECT_EQ(view.records, records);

    // Seats 2 and 3 are empty: their boxes are left out.
    ASSERT_EQ(view.drivers.size(), 2u);
    const DriverBox& first = view.drivers[0];
    EXPECT_EQ(first.slot, 1);
    EXPECT_EQ(first.title, "Ykköskuljettaja");
    EXPECT_EQ(first.name, "K. Kuski");
    EXPECT_EQ(first.nationality, "FIN");
    EXPECT_EQ(first.age, "27");
    const std::vector<Field> driverRecords = {
        {"Kilpailuja:", "40(5)"},
        {"Pisteet:", "55(12)"},
        {"Voitot:", "2(1)"},
        {"Paalut:", "0(0)"},
        {"Nopeimmat kierrokset:", "0(0)"},
    };
    EXPECT_EQ(first.records, driverRecords);
    // The slot is the seat number and not the position in the list, so it stays 4 although the box
    // is second.
    EXPECT_EQ(view.drivers[1].slot, 4);
    EXPECT_EQ(view.drivers[1].title, "2. testikuljettaja");

    // No such team: the captions stay, with nothing after them.
    for (int outside : {0, -1, 4, 14}) {
        const OtherTeamView none = otherTeamView(w, outside);
        EXPECT_EQ(none.team, 0) << outside;
        // The count must hold before the first field is read, since indexing an empty vector is
        // undefined.
        ASSERT_EQ(none.identity.size(), identity.size()) << outside;
        EXPECT_EQ(none.identity[0][0], "Tallin nimi:");
        for (const Field& field : none.identity)
            EXPECT_TRUE(field[1].empty()) << field[0];
        for (const Field& field : none.records)
            EXPECT_TRUE(field[1].empty()) << field[0];
        EXPECT_TRUE(none.drivers.empty());
    }
}

}  // namespace
}  // namespace kisapomo
