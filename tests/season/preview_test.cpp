/*
 * Checks the season preview, which turns a team's component levels and its drivers' skills into a
 * mark and Finnish sentences. previewWorld gives two equal teams with known levels; a test then
 * moves one value to a class limit and looks for the sentence that belongs there. The texts are
 * pure functions of the World, so no generator is needed and repeated calls must agree. Most
 * checks look for a fragment, so the rest of a sentence may change without breaking them.
 */
#include "season/preview.h"

#include <gtest/gtest.h>

#include "support/small_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

// The levels are chosen for a mark of exactly 8.9. The engine counts three times and the others
// once: 3 x 19 + 18 + 18 + 5 x 17 = 178, and a twentieth of that is 8.9.
World previewWorld() {
    World w = test::smallWorld({.teams = 2});
    w.settings.newsProvider = "Kanava";
    w.settings.commentatorName[1] = {"", "Matti", "Meikäläinen"};
    for (int t = 1; t <= 2; ++t) {
        Team& team = w.team[t];
        team.name = "Talli" + std::to_string(t);
        team.engineLevel = 19;
        team.tyreLevel = {0, 18, 18};
        team.coolingLevel = team.aeroLevel = team.oilLevel = team.electronicsLevel =
            team.gearboxLevel = 17;
    }
    return w;
}

// Spreads the sum as evenly as whole numbers allow, with the remainder going to the first skills:
// 98 gives 20, 20, 20, 19, 19. The total is therefore exact, which the class limits need.
void setSkills(Driver& d, const std::string& name, int sum) {
    d.name = name;
    for (int k = 1; k <= 5; ++k)
        d.skill[k] = sum / 5 + (k <= sum % 5 ? 1 : 0);
}

TEST(Preview, MarkAndTheClassesOfEachComponent) {
    World w = previewWorld();
    EXPECT_DOUBLE_EQ(previewMark(w, 1), 8.9);
    const PreviewTeamView view = previewTeam(w, 1);
    EXPECT_EQ(view.name, "Talli1");
    EXPECT_EQ(view.position, "1");
    // The view carries the mark as text, so it is compared with the shared formatter and not with
    // a number.
    EXPECT_EQ(view.mark, oneDecimal(8.9));
    EXPECT_EQ(view.verdict, "Talli on hyvässä kunnossa, ja voitot ovat melko varmoja.");
    EXPECT_NE(view.components.find("Moottoreista ei tarvitse huolehtia"), std::string::npos);
    EXPECT_NE(view.components.find("Renkaat ovat erittäin hyvät"), std::string::npos);
    EXPECT_NE(view.components.find("Aerodynamiikka on keskitasoa"), std::string::npos);
}

TEST(Preview, ABoundBelongsToTheClassItReaches) {
    struct Case {
        double aero;
        const char* sentence;
    };
    // A class includes its lower limit: 14 already earns the better sentence and 13.99 does not.
    const Case cases[] = {
        {14, "Suunnittelu on mennyt pieleen"},
        {13.99, "Aerodynamiikka on kamala"},
        {16, "Aerodynamiikka voisi olla parempi"},
        {20, "Aerodynamiikka on loistava"},
    };
    for (const Case& c : cases) {
        World w = previewWorld();
        w.team[2].aeroLevel = c.aero;
        EXPECT_NE(previewTeam(w, 2).components.find(c.sentence), std::string::npos) << c.aero;
    }

    // Verdicts by the rounded mark, from the bottom up.
    World w = previewWorld();
    Team& team = w.team[1];
    // These six fields and the two tyre levels are all that the mark reads here, so one common
    // level gives 98 / 20 = 4.9.
    for (Currency* level : {&team.engineLevel, &team.coolingLevel, &team.aeroLevel, &team.oilLevel,
                            &team.electronicsLevel, &team.gearboxLevel})
        *level = 9.8;
    team.tyreLevel = {0, 9.8, 9.8};
    EXPECT_DOUBLE_EQ(previewMark(w, 1), 4.9);
    // rfind with position 0 tests whether the verdict starts with this word.
    EXPECT_EQ(previewTeam(w, 1).verdict.rfind("Surkeaa!", 0), 0u);
    team.engineLevel = 10.2;  // 9.8 x 10 + 1.2 = 99.2 -> 4.96 -> 5.0
    EXPECT_DOUBLE_EQ(previewMark(w, 1), 5.0);
    // The unrounded 4.96 is still below 5, so this sentence appears only if the class is chosen
    // from the rounded mark, the one the reader sees.
    EXPECT_EQ(previewTeam(w, 1).verdict,
              "Menestymisen mahdollisuuksia ei ole edes kokonaisuutena.");
}

TEST(Preview, DriverSentencesBySkillSum) {
    struct Case {
        int sum;
        const char* first;
        const char* second;
    };
    // The sums come in neighbouring pairs, 99 with 98 and 60 with 59, so each pair straddles a
    // limit. The two seats have their own sentences for the same class.
    const Case cases[] = {
        {99, "Eka on varmaa mestariainesta", "Jos Toka ei ole tämän kauden mestari"},
        {98, "Eka on erittäin hyvä ja taistelee", "Toka on erittäin hyvä ja voi"},
        {60, "Eka on huono", "Toka esiintyy todella heikosti"},
        {59, "Eka on kamala", "Toka on häpeäksi"},
    };
    for (const Case& c : cases) {
        World w = previewWorld();
        setSkills(w.driver[1], "Eka", c.sum);
        setSkills(w.driver[2], "Toka", c.sum);
        const PreviewTeamView view = previewTeam(w, 1);
        EXPECT_EQ(view.firstDriver.find(c.first), 0u) << c.sum << view.firstDriver;
        EXPECT_NE(view.secondDriver.find(c.second), std::string::npos) << c.sum;
    }

    // An empty seat gets the lowest sentence without a name, whatever skills the row keeps.
    World w = previewWorld();
    // Row 5 is the first seat of team 2. Its skills add up to 100, which would earn the top
    // sentence if the missing name were not looked at first.
    w.driver[5].skill = {0, 20, 20, 20, 20, 20};
    EXPECT_EQ(previewTeam(w, 2).firstDriver, " on kamala, eikä hän aja enää ensi kaudella.");
    EXPECT_EQ(previewTeam(w, 2).secondDriver, " on häpeäksi koko lajille.");
}

TEST(Preview, IntroductionAndNoTeamOutsideTheTable) {
    World w = previewWorld();
    EXPECT_EQ(previewIntroduction(w).rfind(
                  "Tervetuloa seuraamaan Kanava:n erikoislähetystä, jossa spekuloidaan tulevan "
                  "kauden tapahtumia. Minä olen Matti Meikäläinen",
                  0),
              0u);
    // Numbers 0 and 14 lie on either side of the 13 possible teams. They give an empty view and
    // must not read a row outside the table.
    EXPECT_EQ(previewTeam(w, 0).name, "");
    EXPECT_EQ(previewTeam(w, 14).verdict, "");
    // Nothing random: the same team gives the same texts again.
    setSkills(w.driver[1], "Eka", 87);
    const PreviewTeamView once = previewTeam(w, 1);
    // Asking about another team in between would expose state carried from one call to the next.
    previewTeam(w, 2);
    const PreviewTeamView again = previewTeam(w, 1);
    EXPECT_EQ(once.components + once.verdict + once.firstDriver + once.mark,
              again.components + again.verdict + again.firstDriver + again.mark);
}

}  // namespace
}  // namespace kisapomo
