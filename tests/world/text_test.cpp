#include <gtest/gtest.h>

#include <string>

#include "world/text.h"

namespace kisapomo {
namespace {

// The pages fill their own texts with Qt's arg(): the core fills its the same way, so that a
// text reads alike wherever it is filled. The wanted texts are what Qt gives.
TEST(Text, PlaceholdersAreFilledAsQtFillsThem) {
    struct Case {
        const char* pattern;
        const char* one;  // with the argument "A"
        const char* two;  // with "A" and "B"
    };
    const Case cases[] = {
        {"%1 voitti, %2 toinen", "A voitti, %2 toinen", "A voitti, B toinen"},
        {"%2 was second behind %1", "%2 was second behind A", "B was second behind A"},
        {"%1%1 ja %L1", "AA ja A", "AA ja A"},
        // The lowest number takes the first argument, whatever the gap.
        {"%1 %3 %5", "A %3 %5", "A B %5"},
        {"%2", "A", "A"},
        {"%0 %1", "A %1", "A B"},
        // A percent sign that is no placeholder stays: Qt has no "%%".
        {"100 %% varma: %1", "100 %% varma: A", "100 %% varma: A"},
        {"loppuu %", "loppuu %", "loppuu %"},
        {"%1%", "A%", "A%"},
        {"%a %L", "%a %L", "%a %L"},
        // Every digit belongs to the number, up to 999.
        {"%1 %100 000", "A %100 000", "A B 000"},
        {"%1000 %1", "%1000 A", "%1000 A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withArgs(c.pattern, {"A"}), c.one) << c.pattern;
        EXPECT_EQ(withArgs(c.pattern, {"A", "B"}), c.two) << c.pattern;
    }
    EXPECT_EQ(withArgs("%1 %2", {}), "%1 %2");
    // A pattern of many placeholders is filled throughout.
    std::string many, filled;
    for (int i = 0; i < 40; ++i) {
        many += "%1 ";
        filled += "A ";
    }
    EXPECT_EQ(withArgs(many + "%2", {"A", "B"}), filled + "B");
    // An argument is put in whole, never read again for placeholders.
    EXPECT_EQ(withArgs("%1 ja %2", {"%2", "B"}), "%2 ja B");
}

// Sentences follow one another with one space between them; an empty one adds nothing, and a
// sentence that itself holds a placeholder-like "%1" keeps it as it stands.
TEST(Text, ASentenceFollowsAnotherAndAnEmptyOneAddsNothing) {
    struct Case {
        const char* text;
        const char* next;
        const char* wanted;
    };
    for (const Case& c :
         {Case{"Talli on valmis.", "Aja varovasti.", "Talli on valmis. Aja varovasti."},
          Case{"", "Aja varovasti.", "Aja varovasti."},
          Case{"Talli on valmis.", "", "Talli on valmis."}, Case{"", "", ""},
          Case{"Osuus %1 kasvoi.", "Katso %2.", "Osuus %1 kasvoi. Katso %2."}})
        EXPECT_EQ(followedBy(c.text, c.next), c.wanted) << c.text << " | " << c.next;
}

TEST(Text, WithoutATranslatorEveryTextIsItsFinnishSource) {
    installTranslator({}, Language::English);
    EXPECT_EQ(currentLanguage(), Language::Finnish);
    EXPECT_EQ(translate(KP_TEXT("Test", "Seuraava viikko")), "Seuraava viikko");

    // A translator that knows one text: the other falls back to Finnish, never to nothing.
    installTranslator(
        [](const char*, const char* source, int) -> std::string {
            return std::string(source) == "Seuraava viikko" ? "Next week" : "";
        },
        Language::English);
    EXPECT_EQ(translate("Test", "Seuraava viikko"), "Next week");
    EXPECT_EQ(translate("Test", "Pankki"), "Pankki");
    EXPECT_EQ(currentLanguage(), Language::English);
    installTranslator({}, Language::Finnish);
}

// A counted text takes the form its language gives for the count, whatever rule of plurals
// that language has; the code only passes the count.
TEST(Text, ACountedTextTakesTheFormItsLanguageGivesForTheCount) {
    constexpr Text kYears = KP_TEXT_N("Test", "%n vuotta");
    installTranslator({}, Language::Finnish);
    EXPECT_EQ(translateCount(kYears, 1), "1 vuotta");  // no forms: the pattern as it stands

    int asked = 0;
    // A language of three forms: one, a few (2 to 4), many.
    installTranslator(
        [&asked](const char*, const char*, int count) -> std::string {
            ++asked;
            if (count < 0) return {};
            return count == 1 ? "%n rok" : (count >= 2 && count <= 4 ? "%n roky" : "%n let");
        },
        Language::English);
    const struct {
        int count;
        const char* want;
    } cases[] = {{1, "1 rok"}, {3, "3 roky"}, {5, "5 let"}, {0, "0 let"}, {12, "12 let"}};
    for (const auto& c : cases)
        EXPECT_EQ(translateCount(kYears, c.count), c.want) << c.count;

    // The Finnish forms are asked for counted texts only: the other texts are Finnish already.
    installTranslator(
        [&asked](const char*, const char*, int count) -> std::string {
            ++asked;
            return count == 1 ? "%n vuosi" : "";
        },
        Language::Finnish);
    asked = 0;
    EXPECT_EQ(translate("Test", "Pankki"), "Pankki");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(translateCount(kYears, 1), "1 vuosi");
    EXPECT_EQ(translateCount(kYears, 2), "2 vuotta");
    EXPECT_EQ(asked, 2);
    installTranslator({}, Language::Finnish);
}

TEST(Text, TheDesktopLanguageComesFromTheFirstVariableSet) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language want;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::Finnish},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "fi_FI.UTF-8", Language::Finnish},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::Finnish},
        {"en_US:fi", nullptr, nullptr, "fi_FI.UTF-8", Language::English},
        {"fi:en", nullptr, nullptr, "en_US.UTF-8", Language::Finnish},
        {"", "en_US.UTF-8", "fi_FI.UTF-8", "fi_FI.UTF-8", Language::English},
        {nullptr, nullptr, "en", "fi_FI.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "eo.UTF-8", Language::Finnish},  // Esperanto is not English
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.want)
            << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace kisapomo
