#include <gtest/gtest.h>

#include <string>

#include "world/text.h"

namespace kisapomo {
namespace {

TEST(Text, PlaceholdersAreFilledInAnyOrder) {
    struct Case {
        const char* pattern;
        const char* want;
    };
    const Case cases[] = {
        {"%1 voitti, %2 toinen", "Häkkinen voitti, Schumacher toinen"},
        {"%2 was second behind %1", "Schumacher was second behind Häkkinen"},
        {"100 %% varma: %1", "100 % varma: Häkkinen"},
        {"%3 puuttuu", "%3 puuttuu"},  // a placeholder without its argument stays
        {"loppuu %", "loppuu %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withArgs(c.pattern, {"Häkkinen", "Schumacher"}), c.want) << c.pattern;
}

TEST(Text, WithoutATranslatorEveryTextIsItsFinnishSource) {
    installTranslator({}, Language::English);
    EXPECT_EQ(currentLanguage(), Language::Finnish);
    EXPECT_EQ(translate(KP_TEXT("Test", "Seuraava viikko")), "Seuraava viikko");

    // A translator that knows one text: the other falls back to Finnish, never to nothing.
    installTranslator(
        [](const char*, const char* source) -> std::string {
            return std::string(source) == "Seuraava viikko" ? "Next week" : "";
        },
        Language::English);
    EXPECT_EQ(translate("Test", "Seuraava viikko"), "Next week");
    EXPECT_EQ(translate("Test", "Pankki"), "Pankki");
    EXPECT_EQ(currentLanguage(), Language::English);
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
