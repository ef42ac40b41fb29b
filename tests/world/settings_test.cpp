/*
 * Checks how a commentator pair number becomes names and a news provider, and how three difficulty
 * factors become a name. applySettings works from the number already stored in the World, while
 * changeSettings stores the number and the commentary switch and brings the provider up to date in
 * one call.
 */
#include "world/settings.h"

#include <gtest/gtest.h>

#include "world/difficulty.h"

namespace kisapomo {
namespace {

TEST(ApplySettings, EachPairSetsNamesAndProvider) {
    struct Case {
        int pair;
        const char* first1;
        const char* sur1;
        const char* first2;
        const char* sur2;
        const char* provider;
        const char* label;
    };
    const Case cases[] = {
        {1, "Aarni", "Ruutila", "Eino", "Kaasumaa", "Kierrosviesti", "Kierrosviesti"},
        {2, "Veli", "Lippola", "Taisto", "Kurvinen", "Varikkolehti", "Varikkolehti"},
        // The dialog names the channel while the broadcasts name the programme.
        {3, "Onni", "Varikkola", "Urho", "Mutkala", "Kisaruutu", "Kurvikanava"},
    };
    for (const Case& c : cases) {
        // A fresh World for each pair, so that names left by the pair before cannot make a case
        // pass.
        World w;
        w.settings.commentators = c.pair;
        applySettings(w);
        // Both indexes count from 1: first the commentator, then 1 for the first name and 2 for
        // the surname.
        EXPECT_EQ(w.settings.commentatorName[1][1], c.first1);
        EXPECT_EQ(w.settings.commentatorName[1][2], c.sur1);
        EXPECT_EQ(w.settings.commentatorName[2][1], c.first2);
        EXPECT_EQ(w.settings.commentatorName[2][2], c.sur2);
        EXPECT_EQ(w.settings.newsProvider, c.provider);
        EXPECT_STREQ(commentatorPair(c.pair).providerLabel, c.label);
    }
    // The two spaces after "ja" belong to the source text, and the comparison is exact.
    EXPECT_STREQ(commentatorPair(2).caption.source, "Veli Lippola ja  Taisto Kurvinen");
}

TEST(ApplySettings, OtherValuesChangeNothing) {
    for (int pair : {0, 4, -1}) {
        World w;
        w.settings.commentators = 1;
        // Pair 1 is applied first so that there is something to keep; the unknown number must then
        // leave its names and provider standing.
        applySettings(w);
        w.settings.commentators = pair;
        applySettings(w);
        EXPECT_EQ(w.settings.newsProvider, "Kierrosviesti");
        EXPECT_EQ(w.settings.commentatorName[2][2], "Kaasumaa");
    }
}

TEST(ChangeSettings, StoresPairAndCommentary) {
    World w;
    changeSettings(w, 3, true);
    EXPECT_EQ(w.settings.commentators, 3);
    EXPECT_TRUE(w.settings.commentaryOn);
    // No separate applySettings call is needed for the provider to follow the new pair.
    EXPECT_EQ(w.settings.newsProvider, "Kisaruutu");
    changeSettings(w, 1, false);
    EXPECT_FALSE(w.settings.commentaryOn);
}

TEST(DifficultyName, PresetsCustomAndSlidersThatMatchAPreset) {
    struct Case {
        double money, computer, luck;
        const char* name;
    };
    // All three factors must match a preset: 0.85, 1, 1 is "Normaali", but the same money and
    // computer with luck 1.2 is "Mukautettu".
    const Case cases[] = {
        {1, 0.85, 1, "Helppo"},        {0.85, 1, 1, "Normaali"}, {0.67, 1, 0.67, "Vaikea"},
        {0.5, 1.1, 0.5, "Extreme"},    {1, 1, 1, "Mukautettu"},  {0.85, 1, 1.2, "Mukautettu"},
        {0.5, 1.2, 0.5, "Mukautettu"},
    };
    for (const Case& c : cases) {
        Difficulty d;
        // Index 0 is filler; money, computer and luck sit at 1, 2 and 3.
        d.factor = {0, c.money, c.computer, c.luck};
        EXPECT_EQ(difficultyName(d), c.name) << c.money << " " << c.computer << " " << c.luck;
    }
    // Custom sliders at 3, 4, 4 are the money, computer and luck of "Normaali".
    Difficulty custom;
    custom.factor = {0, sliderFactor(3), sliderFactor(4), sliderFactor(4)};
    EXPECT_EQ(difficultyName(custom), "Normaali");
    // Sliders at 2, 4, 2 stand for 0.67, 1, 0.67, the factors of "Vaikea" in the table above.
    custom.factor = {0, sliderFactor(2), sliderFactor(4), sliderFactor(2)};
    EXPECT_EQ(difficultyName(custom), "Vaikea");
    EXPECT_EQ(sliderFactor(1), 0.5);
    // Position 4 gives 1 and position 5 gives 1.2, so the computer factor 1.1 of "Extreme" falls
    // between two whole positions.
    EXPECT_EQ(sliderFactor(5), 1.2);
}

}  // namespace
}  // namespace kisapomo
