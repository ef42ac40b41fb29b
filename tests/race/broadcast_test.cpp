/*
 * Checks what a race weekend's broadcast says and what it changes: the press conferences, the race
 * commentary and the choice of a random race driver to name. The tests build a small world, give
 * Random a script of draws or a seed, and search the returned text for fragments. Scripted draws
 * are used up in the order the code asks for them, so a script also pins down that order, and zero
 * draws left shows that none was skipped. Some calls write to the world as well, so poles, phase
 * and weather are read back afterwards.
 */
#include "race/broadcast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "race/entries.h"
#include "race/simulation.h"
#include "race/weekend.h"
#include "race_fixture.h"

namespace kisapomo {
namespace {

using test::pickDraw;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Places 1, 2, 3 are entries 3, 1 and 2; entry 4 is last.
World afterSession() {
    World w = test::raceWorld();
    // Indexed by race entry, with index 0 unused, and holding the place: entry 3 has place 1. The
    // leader below must name that same entry.
    w.raceWork.position = {0, 2, 3, 1, 4};
    w.raceWork.leader = 3;
    return w;
}

TEST(PressConference, AfterQualifyingNamesTheThreeAndCountsThePole) {
    World w = afterSession();
    Random rng(1);
    // The pole sitter blames a random team (team 2), then the first answers of places 2, 3.
    rng.script({pickDraw(3, 3), 0.75, 0.0, 0.0});
    const PressConferenceView view = enterQualifyingPress(w, rng);
    EXPECT_EQ(view.question,
              "Ja siirrämme lehdistötilaisuuden puolelle.\nAika-ajo on ohi ja täällä meillä on "
              "kolme parasta haastateltavana. Tervetuloa Kuski5, Kuski1 ja Kuski2. Mitkä ovat "
              "mietteenne?");
    // The answers run by place from 0, so answer[0] is the pole sitter's. Of two teams the draw
    // 0.75 picks Int(2 x 0.75) + 1 = 2, hence Talli2.
    EXPECT_TRUE(has(view.answer[0], "Talli2")) << view.answer[0];
    for (const std::string& answer : view.answer) {
        EXPECT_FALSE(answer.empty());
        // A brace left in the text is a placeholder that was not filled in.
        EXPECT_FALSE(has(answer, "{"));
    }
    EXPECT_EQ(view.closing,
              "...And now word for your own language. Starting...\nJa me päätämme lähetyksen "
              "tähän.");
    EXPECT_EQ(rng.scriptedLeft(), 0U);
    // Entry 3 belongs to team 2, so the pole counts for that driver and that team. Team 1 holds
    // places 2 and 3 and must gain nothing from them.
    EXPECT_EQ(w.driver[raceEntryDriver(3)].polesTotal, 1);
    EXPECT_EQ(w.team[2].seasonPoles, 1);
    EXPECT_EQ(w.team[1].seasonPoles, 0);
}

TEST(PressConference, AfterTheRaceTheThirdTellsHisPoints) {
    World w = afterSession();
    // Indexed by place: the third earns 6, the number looked for in answer[2]. The spaces around
    // it in the search keep a digit inside a name such as Kuski6 from matching.
    w.rules.pointsForPlace = {0, 10, 8, 6, 5, 4, 3, 2, 1};
    Random rng(1);
    // One draw per speaker, in order of place. The last of the third speaker's four sentences is
    // the one that tells his points; the winner's needs no further draw for a team, unlike after
    // qualifying.
    rng.script({pickDraw(3, 3), 0.0, pickDraw(4, 4)});
    const PressConferenceView view = enterRacePress(w, rng);
    EXPECT_TRUE(has(view.question,
                    "Kisa on ohi ja meillä on kolme parasta kuljettajaa "
                    "haastateltavana. Tervetuloa Kuski5, Kuski1 ja Kuski2. "))
        << view.question;
    EXPECT_TRUE(has(view.answer[2], " 6 ")) << view.answer[2];
    EXPECT_FALSE(has(view.answer[0], "{"));  // no team in the winner's words
    EXPECT_EQ(rng.scriptedLeft(), 0U);
    EXPECT_EQ(w.driver[raceEntryDriver(3)].polesTotal, 0);  // no counters after the race
}

TEST(PressConference, TheWarmupPassesStraightToTheRace) {
    World w = afterSession();
    w.raceWork.phase = 2;
    // The step has no page to show, yet entering it must still advance the phase, here from 2 to
    // 3.
    EXPECT_FALSE(weekendStepShows(WeekendStep::WarmupPress));
    enterWarmupPress(w);
    EXPECT_EQ(w.raceWork.phase, 3);
}

TEST(Commentary, EveryVariantIsFilledWithTheWorldsNames) {
    World w = test::raceWorld();
    w.session.nextRace = 5;
    // The variants are drawn at random, so many seeds are tried instead of scripting each variant.
    // The fragments below must turn up whichever variants were drawn.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random rng(seed, [seed] { return seed * 3.0; });
        const std::string text = composeRaceCommentary(w, rng);
        ASSERT_FALSE(has(text, "{")) << text;
        ASSERT_TRUE(has(text, "auden 5. ")) << text;  // the race as an ordinal
        ASSERT_TRUE(has(text, "Rata5")) << text;
        ASSERT_TRUE(has(text, "Maa5")) << text;
        ASSERT_TRUE(has(text, "Aarni Ruutila")) << text;
        ASSERT_TRUE(has(text, "Eino Kaasumaa")) << text;
        ASSERT_TRUE(has(text, "Eino, ")) << text;    // the pre-race talk
        ASSERT_TRUE(has(text, "-Aarni, ")) << text;  // the pit-stop question
        ASSERT_TRUE(has(text, "\n...\n")) << text;
        ASSERT_TRUE(has(text, "\nJa katkolle.\n...\n")) << text;
        ASSERT_EQ(text.front(), '-');
    }
}

// A line that names several drivers names different ones: with four race drivers on the grid
// the same name would come up twice in many broadcasts if they were drawn independently.
TEST(Commentary, ALineNamingSeveralDriversNamesDifferentOnes) {
    World w = test::raceWorld();
    // The race seats of two teams. Each team has four seats and the last two are test drivers,
    // which is why the list jumps from Kuski2 to Kuski5. No name is the beginning of another, so a
    // substring search cannot confuse them.
    const std::vector<std::string> names = {"Kuski1", "Kuski2", "Kuski5", "Kuski6"};
    int lines = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random rng(seed, [seed] { return seed * 7.0; });
        const std::string text = composeRaceCommentary(w, rng);
        std::size_t begin = 0;
        while (begin < text.size()) {
            // The last line may lack a newline: find then gives npos, min cuts that to the text's
            // size, and begin = end + 1 ends the loop.
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            const std::string line = text.substr(begin, end - begin);
            begin = end + 1;
            int named = 0;
            for (const std::string& name : names) {
                const std::size_t first = line.find(name);
                if (first == std::string::npos) continue;
                ++named;
                // Searching again from one character past the first hit finds a second mention of
                // the same driver in this line.
                ASSERT_EQ(line.find(name, first + 1), std::string::npos) << line;
            }
            if (named >= 2) ++lines;
        }
    }
    EXPECT_GT(lines, 100);  // the lines with two and three drivers did come up
}

TEST(Commentary, TheForecastSetsTheRaceWeather) {
    for (const auto& [draw, weather] : std::vector<std::pair<int, int>>{
             {1, kDryWeather}, {2, kDryWeather}, {3, kWetWeather}, {4, kDryWeather}}) {
        World w = test::raceWorld();
        // Starting from the opposite weather makes a forecast that fails to set it show up.
        w.raceWork.weather = weather == kWetWeather ? kDryWeather : kWetWeather;
        Random rng(1);
        // The fourth draw picks the forecast, and only the third of the four is wet. The rest of
        // the broadcast runs on unscripted draws.
        rng.script({0.0, pickDraw(2, 2), pickDraw(1, 3), pickDraw(draw, 4)});
        const std::string text = composeRaceCommentary(w, rng);
        EXPECT_EQ(w.raceWork.weather, weather) << draw;
        EXPECT_TRUE(has(text, "Aarni")) << text;
        EXPECT_EQ(has(text, "sataa"), weather == kWetWeather) << text;
    }
}

TEST(Commentary, TeamNewsAndTheMinutesToTheStart) {
    World w = test::raceWorld();
    Random rng(1);
    // Welcome, pre-race talk with 19 minutes, a dry forecast, track, transition, then the
    // team news of team 2: its engine and its first driver.
    rng.script({0.0, 0.0, 0.999, 0.0, 0.0, 0.0, 0.0, 0.0, 0.75});
    // The 0.999 yields the 19 minutes. The closing 0.75 picks team 2 of two, so its names are the
    // ones expected below.
    const std::string text = composeRaceCommentary(w, rng);
    EXPECT_TRUE(has(text, "19 minuuttia")) << text;
    EXPECT_TRUE(has(text, "Moottori2")) << text;
    EXPECT_TRUE(has(text, "Kuski5")) << text;
}

TEST(Commentary, ASingleDriverOnTheGridDoesNotHangTheBroadcast) {
    World w = test::raceWorld();
    for (int e = 2; e <= 4; ++e)
        w.driver[raceEntryDriver(e)].name.clear();
    // With one named driver left, redrawing until a different one comes up would never end. Such a
    // mistake would show as a test that does not return, not as a failed check.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random rng(seed);
        const std::string text = composeRaceCommentary(w, rng);
        EXPECT_FALSE(has(text, "{"));
    }
}

TEST(RandomRaceDriver, FindsANamedRaceSeatOrNobody) {
    World w = test::raceWorld(3);
    Random rng(3);
    // Half of a team's seats are test seats, so 200 draws would almost surely hit one if they were
    // eligible.
    for (int i = 0; i < 200; ++i) {
        const int d = randomRaceDriver(w, rng);
        ASSERT_TRUE(slotOfDriver(d) == 1 || slotOfDriver(d) == 2) << d;
        ASSERT_LE(teamOfDriver(d), 3);
    }
    // Three teams with two race seats each make entries 1 to 6. The test drivers keep their names,
    // so the 0 below shows that they do not step in.
    for (int e = 1; e <= 6; ++e)
        w.driver[raceEntryDriver(e)].name.clear();
    // Test drivers never race: with every race seat empty there is nobody to name.
    EXPECT_EQ(randomRaceDriver(w, rng), 0);
}

}  // namespace
}  // namespace kisapomo
