/*
 * Tests the race weekend at three levels: the bare step functions, the RaceWeekend object that
 * drives them, and the views and result rows they produce. Most tests build the small fixture
 * world and script the random draws, so weather and scores can be worked out by hand; the last one
 * plays a full season on the real data. Everything passes through the World, whose raceWork holds
 * the phase, weather, positions and texts that one step leaves for the next. Scripted draws are
 * used up in order, so each script must be set just before the step that reads it.
 */
#include "race/weekend.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "race/championship.h"
#include "race/entries.h"
#include "race/simulation.h"
#include "race_fixture.h"
#include "support/new_game.h"
#include "world/settings.h"

namespace kisapomo {
namespace {

using test::pickDraw;

// One entered step as playWeekend saw it. The defaulted comparison lets a whole weekend be checked
// as one vector.
struct Visit {
    WeekendStep step;
    double phase;
    bool fiaCheck;  // set by this step's entry
    bool operator==(const Visit&) const = default;
};

// Plays a weekend and records every step entered, the phase there and whether it armed the
// evening's inspection.
std::vector<Visit> playWeekend(World& w, Random& rng) {
    // The flag is cleared before each entry, so a true value can only come from that step and not
    // from an earlier one. Phase and flag are read before closeWeekendStep, which may change the
    // world, and the next step is asked for only after the close.
    std::vector<Visit> seen;
    std::optional<WeekendStep> step = WeekendStep::QualifyingResults;
    while (step) {
        w.raceWork.fiaCheckDue = false;
        enterWeekendStep(w, rng, *step);
        seen.push_back({*step, w.raceWork.phase, w.raceWork.fiaCheckDue});
        closeWeekendStep(w, *step);
        step = nextWeekendStep(w, *step);
    }
    return seen;
}

TEST(WeekendSteps, TheSequenceWithAndWithoutCommentary) {
    using S = WeekendStep;
    // This is the full sequence, including WarmupPress and AfterRace, which RaceWeekend passes
    // over without showing. The phase is already 3 at WarmupPress, before the race results, and is
    // back to 0 at AfterRace.
    const std::vector<Visit> withoutCommentary = {
        {S::QualifyingResults, 1, true}, {S::QualifyingPress, 1, false},
        {S::WarmupResults, 2, true},     {S::WarmupPress, 3, false},
        {S::RaceResults, 3, true},       {S::RacePress, 3, false},
        {S::AfterRace, 0, true},
    };
    std::vector<Visit> withCommentary = withoutCommentary;
    // Index 4 is RaceResults, so the commentary lands between WarmupPress and the race.
    withCommentary.insert(withCommentary.begin() + 4, {S::Commentary, 3, false});

    for (const bool commentary : {false, true}) {
        World w = test::raceWorld();
        w.settings.commentaryOn = commentary;
        // playWeekend enters the first step directly, without RaceWeekend::begin, so the starting
        // phase has to be set by hand.
        w.raceWork.phase = 1;
        Random rng(2, [] { return 10.0; });
        EXPECT_EQ(playWeekend(w, rng), commentary ? withCommentary : withoutCommentary);
        // The fixture starts at race 1, so a finished weekend must have moved the season on by
        // exactly one race.
        EXPECT_EQ(w.session.nextRace, 2);
    }
}

TEST(WeekendSteps, RaceWeekendShowsOnlyTheScreensWithSomethingOnThem) {
    for (const bool commentary : {false, true}) {
        World w = test::raceWorld();
        w.settings.commentaryOn = commentary;
        Random rng(2, [] { return 10.0; });
        RaceWeekend weekend;
        weekend.begin(w, rng);
        // begin already stands on the first screen, so it is recorded before the loop. close
        // returns false once nothing is left to show, which keeps the finished state out of the
        // list.
        std::vector<WeekendStep> shown{weekend.step()};
        while (weekend.close(w, rng))
            shown.push_back(weekend.step());
        std::vector<WeekendStep> expected = {
            WeekendStep::QualifyingResults, WeekendStep::QualifyingPress,
            WeekendStep::WarmupResults, WeekendStep::RaceResults, WeekendStep::RacePress};
        // With WarmupPress missing from this list, RaceResults is at index 3, not 4 as in the full
        // sequence.
        if (commentary) expected.insert(expected.begin() + 3, WeekendStep::Commentary);
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(weekend.finished());
        EXPECT_TRUE(std::holds_alternative<std::monostate>(weekend.view()));
        EXPECT_EQ(w.raceWork.phase, 0);
    }
}

TEST(WeekendSteps, TheRaceRunsInTheWarmupWeatherOrTheCommentarys) {
    struct Case {
        bool commentary;
        double weatherDraw;  // the warm-up's, or the commentary forecast's
        int weather;
    };
    // The same draw means opposite weather in the two places: pick 1 of 4 (0.125) is wet for the
    // warm-up but dry for the forecast, and pick 3 (0.625) is the reverse. Running both draws both
    // ways shows which of the two decided the race.
    for (const Case& c : std::vector<Case>{{false, pickDraw(1, 4), kWetWeather},
                                           {false, pickDraw(3, 4), kDryWeather},
                                           {true, pickDraw(3, 4), kWetWeather},
                                           {true, pickDraw(1, 4), kDryWeather}}) {
        World w = test::raceWorld();
        w.settings.commentaryOn = c.commentary;
        Random rng(4, [] { return 10.0; });
        RaceWeekend weekend;
        weekend.begin(w, rng);
        weekend.close(w, rng);  // press conference
        if (!c.commentary) {
            // The next close enters the warm-up, which takes this draw for its weather.
            rng.script({c.weatherDraw});
        } else {
            weekend.close(w, rng);  // warm-up, in the other weather
            // Starting from the opposite weather means the check after the forecast cannot pass on
            // a value left over from the warm-up.
            w.raceWork.weather = c.weather == kWetWeather ? kDryWeather : kWetWeather;
            // Welcome, pre-race talk without the minutes, then the forecast and its weather.
            rng.script({0.0, pickDraw(2, 2), 0.0, c.weatherDraw});
        }
        weekend.close(w, rng);
        if (c.commentary) {
            ASSERT_EQ(weekend.step(), WeekendStep::Commentary);
            EXPECT_EQ(w.raceWork.weather, c.weather);
        }
        while (weekend.step() != WeekendStep::RaceResults)
            weekend.close(w, rng);
        // The race score uses the skill of the race's weather: 14 dry, 15 wet.
        EXPECT_EQ(w.raceWork.driverScore[1], 12 + (c.weather == kWetWeather ? 15 : 14) + 3 + 2);
    }
}

TEST(WeekendViews, ResultScreensTitlesTextsAndRows) {
    World w = test::raceWorld();
    w.track[1].name = "Imola";
    Random rng(9, [] { return 99.0; });
    rng.script({pickDraw(1, 4)});  // a wet qualifying
    const SessionResultsView q = enterQualifyingResults(w, rng);
    EXPECT_EQ(q.title, "Aika-ajo");
    EXPECT_EQ(q.introduction,
              "Tervetuloa seuraamaan lauantain aika-ajoa täältä sateisessa paikasta nimeltä "
              "Imola... ...Aika-ajon tulokset ovat seuraavat:");
    EXPECT_EQ(w.raceWork.lastTrack, 1);
    EXPECT_EQ(w.raceWork.weather, kWetWeather);
    ASSERT_EQ(q.rows.size(), 4U);
    EXPECT_EQ(q.rows[0].number, "1");
    // The leader is a race entry number, not a driver row, so raceEntryDriver has to translate it.
    EXPECT_EQ(q.rows[0].driver, w.driver[raceEntryDriver(w.raceWork.leader)].name);
    EXPECT_EQ(q.rows[0].nationality, "FIN");
    EXPECT_EQ(q.rows[0].gap, "0.000");
    EXPECT_EQ(q.rows[3].number, "4");
    // Each row names its team and tells whose car it is: team 1 is the manager's.
    for (const ResultRow& row : q.rows) {
        // The finishing order depends on the draws, so ownership is checked through the team name
        // in each row and not by place.
        const bool own = row.team == w.team[1].name;
        EXPECT_TRUE(own || row.team == w.team[2].name) << row.team;
        EXPECT_EQ(row.manager, own ? 1 : 0) << row.driver;
    }
    EXPECT_TRUE(q.lastColumnHeading.empty());
    EXPECT_TRUE(q.fastestLapCaption.empty());
    // The pole went straight into the empty record book.
    const double record = w.track[1].recordLapMs;
    EXPECT_EQ(record, w.raceWork.timeMs[w.raceWork.leader]);

    // Pick 2 of 4 (0.375) gives the dry forecast quoted in the introduction below.
    rng.script({pickDraw(2, 4)});
    const SessionResultsView warm = enterWarmupResults(w, rng);
    EXPECT_EQ(warm.title, "Warm up");
    EXPECT_EQ(warm.introduction,
              "Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on Warm "
              "upin aika. Säätiedoitus on luvannut koko päiväksi poutaa. Ja nyt autot lähtevät "
              "radalle... ...Warm up on loppunut ja tulokset ovat:");
    ASSERT_EQ(warm.rows.size(), 4U);

    const SessionResultsView race = enterRaceResults(w, rng);
    EXPECT_EQ(race.title, "Kilpailu");
    EXPECT_EQ(race.introduction, "...Ja kilpailun tulokset ovat seuraavat:");
    EXPECT_EQ(race.lastColumnHeading, "Keskeytyksen syy:");
    EXPECT_EQ(race.fastestLapCaption, "Kilpailun nopein kierros:");
    EXPECT_EQ(race.fastestLapDriver, w.driver[raceEntryDriver(w.raceWork.fastestLapEntry)].name);
    EXPECT_FALSE(race.fastestLapTime.empty());
    // Only qualifying sets lap records.
    EXPECT_EQ(w.track[1].recordLapMs, record);
    ASSERT_EQ(race.rows.size(), 4U);
    EXPECT_EQ(race.rows, raceResultRows(w));
}

// After the race the winner keeps his time, the other classified cars show "+" and their gap
// under a heading of their own, every entry shows the points it scored (a retired car placed
// in the points too), and the retired cars "D  N  F" with their reason.
TEST(RaceResultRows, GapsPointsAndReasonsInColumnsOfTheirOwn) {
    World w = test::raceWorld(5);
    // The index is the place, with 0 unused. Points reach down to eighth so that retired entry 8
    // still scores one, while entries 9 and 10 fall outside the table.
    w.rules.pointsForPlace = {0, 10, 8, 6, 5, 4, 3, 2, 1};
    w.session.nextRace = 3;
    RaceWork& rw = w.raceWork;
    // Entry e finishes in place e; 8 and 9 retired, 10 has no driver (and is not classified
    // either).
    const char* gaps[] = {"",          "0.000",     "00:12.345", "00:20.000",
                          "00:31.500", "00:45.001", "01:02.250", "01:40.000"};
    for (int e = 1; e <= 10; ++e) {
        rw.position[e] = e;
        // Adding the entry number keeps the times distinct and in the same order as the places,
        // for finishers and unclassified cars alike.
        rw.timeMs[e] = e <= 7 ? 5000000 + e : kUnclassifiedMs + e;
        rw.timeText[e] = e <= 7 ? "1:27:05.31" + std::to_string(e) : "";
        rw.gapText[e] = e <= 7 ? gaps[e] : "";
    }
    // For a retired car the time text holds the reason; raceResultRows moves it to the reason
    // column and shows "D  N  F" as the time.
    rw.timeText[8] = "Moottori hajosi";
    rw.timeText[9] = "Ulosajo";
    w.driver[raceEntryDriver(10)].name.clear();
    rw.leader = 1;
    awardRacePoints(w);
    raceResultTexts(w);

    struct Expected {
        const char* time;
        const char* gap;
        const char* points;
        const char* reason;
    };
    // The winner's own "0.000" becomes an empty gap, and entry 2's "00:12.345" gains a plus sign
    // while its full time is left out. Entry 10 still gets a row, with neither points nor reason.
    const Expected expected[] = {
        {"1:27:05.311", "", "10", ""},  {"", "+00:12.345", "8", ""},
        {"", "+00:20.000", "6", ""},    {"", "+00:31.500", "5", ""},
        {"", "+00:45.001", "4", ""},    {"", "+01:02.250", "3", ""},
        {"", "+01:40.000", "2", ""},    {"D  N  F", "", "1", "Moottori hajosi"},
        {"D  N  F", "", "", "Ulosajo"}, {"D  N  F", "", "", ""},
    };
    const std::vector<ResultRow> rows = raceResultRows(w);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].number);
        const int e = static_cast<int>(i) + 1;
        EXPECT_EQ(rows[i].number, std::to_string(e));
        EXPECT_EQ(rows[i].driver, w.driver[raceEntryDriver(e)].name);
        EXPECT_EQ(rows[i].team, w.team[teamOfEntry(e)].name);
        EXPECT_EQ(rows[i].time, expected[i].time);
        EXPECT_EQ(rows[i].gap, expected[i].gap);
        EXPECT_EQ(rows[i].points, expected[i].points);
        EXPECT_EQ(rows[i].reason, expected[i].reason);
    }
    // The other sessions' lists keep their gaps as the simulation wrote them.
    rw.gapText[2] = "0.512";
    rw.timeText[2] = "1:23.045";
    EXPECT_EQ(resultRows(w)[1].gap, "0.512");
    EXPECT_TRUE(resultRows(w)[1].points.empty());
}

TEST(WeekendOnTheRealData, AWholeSeasonRuns) {
    Random rng(21, [] { return 4321.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    changeSettings(w, 1, true);
    const int n = 2 * w.session.teamCount;
    ASSERT_GT(w.session.teamCount, 1);
    int weekends = 0;
    // The limit of 20 ends the loop if the calendar never runs out; the count after the loop then
    // fails instead of the test hanging.
    while (w.session.nextRace != 0 && weekends < 20) {
        // Remembered because closing the weekend moves nextRace on, and the winner is looked up
        // afterwards.
        const int race = w.session.nextRace;
        RaceWeekend weekend;
        weekend.begin(w, rng);
        do {
            if (weekend.step() == WeekendStep::RaceResults) {
                const auto& view = std::get<SessionResultsView>(weekend.view());
                ASSERT_EQ(static_cast<int>(view.rows.size()), n) << "race " << race;
                // n distinct values with lowest 1 and highest n can only be 1 to n, so no place is
                // shared or skipped.
                std::set<int> positions;
                for (int e = 1; e <= n; ++e)
                    positions.insert(w.raceWork.position[e]);
                EXPECT_EQ(static_cast<int>(positions.size()), n);
                EXPECT_EQ(*positions.begin(), 1);
                EXPECT_EQ(*positions.rbegin(), n);
            }
            if (weekend.step() == WeekendStep::Commentary) {
                const auto& text = std::get<CommentaryView>(weekend.view()).text;
                EXPECT_NE(text.find("Aarni Ruutila"), std::string::npos);
                EXPECT_EQ(text.find('{'), std::string::npos);
            }
        } while (weekend.close(w, rng));
        EXPECT_FALSE(w.calendar[race].winner.empty()) << "race " << race;
        ++weekends;
    }
    EXPECT_EQ(weekends, kRaceRows);
    EXPECT_EQ(w.session.nextRace, 0);
    int wins = 0;
    int starts = 0;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        // One win per race and one start per entry per race must add up over the season. Counting
        // starts by seat works because nothing in this loop moves drivers between seats.
        wins += w.team[t].seasonWins;
        starts += w.driver[seatRow(t, 1)].seasonRaces + w.driver[seatRow(t, 2)].seasonRaces;
    }
    EXPECT_EQ(wins, kRaceRows);
    EXPECT_EQ(starts, kRaceRows * n);
}

}  // namespace
}  // namespace kisapomo
