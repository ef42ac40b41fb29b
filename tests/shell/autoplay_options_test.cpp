#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoplay/autoplay.h"

namespace kisapomo {
namespace {

struct BadLine {
    std::vector<std::string> args;
    const char* told;  // part of the message
};

TEST(AutoplayOptions, RefusesWhatCannotBePlayedAsGiven) {
    const std::vector<BadLine> cases = {
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--save-dir", ""}, "tyhjä"},
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--data-dir", ""}, "tyhjä"},
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--save-dir", "x", "--save", "9"},
         "1..8"},
        {{"--load", "0", "--weeks", "1"}, "1..8"},
        {{"--year", "2001", "--team", "new:\xC3\x28", "--weeks", "1"}, "UTF-8"},
        {{"--year", "2001", "--year", "2002", "--team", "3", "--weeks", "1"}, "kahdesti"},
        {{"--year", "2001", "--team", "1", "--team", "2", "--team", "3", "--weeks", "1"},
         "yksi tai kaksi"},
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--save", "2"}, "--save-dir"},
        {{"--year", "2001", "--team", "3"}, "--weeks tai --seasons"},
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--seed"}, "puuttuu arvo"},
        {{"--year", "2001", "--team", "3", "--weeks", "1", "--advice", "maybe"}, "on tai off"},
    };
    for (const BadLine& c : cases) {
        AutoplayOptions options;
        std::string error;
        EXPECT_FALSE(parseAutoplayOptions(c.args, options, error)) << c.told;
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
    }
}

// A level is named as the game names it or in English; the game gets its own name.
TEST(AutoplayOptions, DifficultyTakesTheLevelsOwnOrEnglishName) {
    const struct {
        const char* given;
        const char* level;  // empty when refused
    } cases[] = {
        {"Helppo", "Helppo"},   {"Easy", "Helppo"},   {"Normaali", "Normaali"},
        {"Normal", "Normaali"}, {"Vaikea", "Vaikea"}, {"Hard", "Vaikea"},
        {"Extreme", "Extreme"}, {"Kova", ""},         {"Mukautettu", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        AutoplayOptions options;
        std::string error;
        const bool taken = parseAutoplayOptions(
            {"--year", "2001", "--team", "3", "--weeks", "1", "--difficulty", c.given}, options,
            error);
        EXPECT_EQ(taken, *c.level != 0) << error;
        if (taken)
            EXPECT_EQ(options.difficulty, c.level);
        else
            EXPECT_NE(error.find("vaikeustaso"), std::string::npos) << error;
    }
}

TEST(AutoplayOptions, HelpStopsAtOnceAndTheUsageNamesEveryOption) {
    AutoplayOptions options;
    std::string error;
    ASSERT_TRUE(parseAutoplayOptions({"--year", "1999", "-h"}, options, error)) << error;
    EXPECT_TRUE(options.help);
    const std::string usage = autoplayUsage();
    for (const char* option : {"--year", "--team", "--difficulty", "--seed", "--weeks", "--seasons",
                               "--commentary", "--development", "--data-dir", "--save-dir",
                               "--load", "--save ", "--news", "--advice", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

AutoplayOptions parsed(const std::vector<std::string>& args) {
    AutoplayOptions options;
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a parse failure is
    // recorded and the options are returned anyway.
    EXPECT_TRUE(parseAutoplayOptions(args, options, error)) << error;
    options.dataDir = KISAPOMO_DATA_DIR;
    return options;
}

// The parser accepts team 12, since the number of teams is known only once the year's world is
// loaded.
TEST(Autoplay, ATeamBeyondTheWorldIsAUsageError) {
    std::ostringstream out, err;
    // 2001 has 11 teams.
    EXPECT_EQ(runAutoplay(parsed({"--year", "2001", "--team", "12", "--weeks", "1"}), out, err), 2);
    EXPECT_NE(err.str().find("11 tallia"), std::string::npos) << err.str();
}

// The limit of a text item holds the founded team's name, not the prefix before it.
TEST(AutoplayOptions, AFoundedTeamsNameIsMeasuredWithoutItsPrefix) {
    for (const std::size_t length : {std::size_t{97}, std::size_t{100}, std::size_t{101}}) {
        SCOPED_TRACE(length);
        AutoplayOptions options;
        std::string error;
        const bool taken = parseAutoplayOptions(
            {"--year", "2001", "--team", "new:" + std::string(length, 'a'), "--weeks", "1"},
            options, error);
        EXPECT_EQ(taken, length <= 100) << error;
        if (!taken) {
            EXPECT_NE(error.find("100"), std::string::npos) << error;
        }
    }
}

// Both managers may found a team: the second one's goes after the first one's, while the world
// has room for it.
TEST(Autoplay, BothManagersMayFoundATeamWhileThereIsRoom) {
    struct Case {
        const char* year;
        const char* second;
        int status;
        const char* told;  // in the summary when played, in the message otherwise
    };
    const Case cases[] = {
        // 2001 has 11 teams: the founded ones are the 12th and the 13th.
        {"2001", "new:Boreas", 0, "  13. Boreas (manageri 2)"},
        {"2001", "new:Aalto", 1, "Nimi on jo käytössä!"},
        {"2001", "12", 1, "Et voi valita samaa tallia kuin Manageri 1"},
        // 2002 has 12: the first founded team is the last there is room for.
        {"2002", "new:Boreas", 2, "maailmassa on jo 13 tallia, eikä uusille ole enää tilaa"},
        {"2002", "13", 1, "Et voi valita samaa tallia kuin Manageri 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " " << c.second);
        std::ostringstream out, err;
        EXPECT_EQ(runAutoplay(parsed({"--year", c.year, "--team", "new:Aalto", "--team", c.second,
                                      "--seed", "1", "--weeks", "1"}),
                              out, err),
                  c.status)
            << err.str();
        const std::string told = c.status == 0 ? out.str() : err.str();
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        if (c.status == 0) {
            EXPECT_NE(out.str().find("  12. Aalto (manageri 1)"), std::string::npos) << out.str();
        }
    }
}

TEST(Autoplay, AnArchiveThatCannotBeWrittenIsToldAndFailsTheRun) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kisapomo_notice_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A file where the save folder should be: nothing can be written under it.
    const auto blocked = folder / "not_a_folder";
    // The temporary stream closes at the end of the statement, so the file exists before the run
    // starts.
    std::ofstream(blocked) << "x";
    std::ostringstream out, err;
    // The 53 weeks take the run past the end of the 2001 season, when its statistics are to be
    // saved.
    const int status = runAutoplay(parsed({"--year", "2001", "--team", "3", "--seed", "1",
                                           "--weeks", "53", "--save-dir", blocked.string()}),
                                   out, err);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("Kauden 2001 tilastoja ei voitu tallentaa"), std::string::npos)
        << err.str();
}

// A saved game read back with no weeks to play prints its week's advice, manager by manager,
// as the headquarters lists it: each line, its reason and its page.
TEST(Autoplay, PrintsTheLoadedWeeksAdvice) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kisapomo_advice_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::ostringstream out, err;
    ASSERT_EQ(runAutoplay(parsed({"--year", "2001", "--team", "new:Neuvola", "--seed", "2",
                                  "--weeks", "0", "--save-dir", folder.string(), "--save", "1"}),
                          out, err),
              0)
        << err.str();
    std::ostringstream loaded;
    const int status = runAutoplay(
        parsed({"--load", "1", "--weeks", "0", "--advice", "on", "--save-dir", folder.string()}),
        loaded, err);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(status, 0) << err.str();
    const std::string text = loaded.str();
    EXPECT_EQ(text.rfind("Neuvot, vuosi 2001 viikko 1, manageri 1:\n", 0), 0u) << text;
    EXPECT_NE(text.find("  - Tallilla ei ole pääsuunnittelijaa.\n"
                        "    Ilman pääsuunnittelijaa tehdas ei voi suunnitella uutta autoa.\n"
                        "    [Insinöörit]\n"),
              std::string::npos)
        << text;
    // The summary of the game follows as before.
    EXPECT_NE(text.find("Vuosi 2001, viikko 1"), std::string::npos) << text;
}

}  // namespace
}  // namespace kisapomo
