// The English game: every text of the code has its translation, with the placeholders of the
// Finnish text, and the compiled translations load and fall back to Finnish.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/translations.h"
#include "world/countries.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

std::vector<Message> readTs(const fs::path& path) {
    std::vector<Message> messages;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            current = Message{context, {}, {}, {}};
        else if (xml.name() == u"source")
            current.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            current.type = xml.attributes().value("type").toString();
            current.translation = xml.readElementText();
            messages.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text: %1 ... %9 and {name}.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(R"(%[1-9]|\{[a-zA-Z0-9_]+\})");
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// lupdate run afresh over the sources, into copies of the translators' files: a text the code
// has and the files lack arrives there unfinished.
TEST(Translations, EveryTextOfTheCodeHasAnEnglishTranslationWithItsPlaceholders) {
    // A folder of this run's own: builds of other trees may run the same check at once.
    std::string pattern = (fs::temp_directory_path() / "kisapomo_ts_check_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;
    const std::string command = "LUPDATE='" KISAPOMO_LUPDATE "' bash '" KISAPOMO_SOURCE_DIR
                                "/tools/translations.sh' '" +
                                out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::vector<std::string> faults;
    int texts = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() != ".ts") continue;
        const std::string file = entry.path().filename().string();
        for (const Message& m : readTs(entry.path())) {
            ++texts;
            const std::string where = file + " [" + m.context.toStdString() + "] \"" +
                                      m.source.left(70).toStdString() + "\"";
            if (!m.type.isEmpty() || m.translation.isEmpty()) {
                faults.push_back(where + ": " +
                                 (m.type.isEmpty() ? "empty" : m.type.toStdString()));
                continue;
            }
            const QSet<QString> wanted = placeholders(m.source);
            const QSet<QString> given = placeholders(m.translation);
            for (const QString& p : wanted)
                if (!given.contains(p))
                    faults.push_back(where + ": the translation lacks " + p.toStdString());
            for (const QString& p : given)
                if (!wanted.contains(p))
                    faults.push_back(where + ": the translation adds " + p.toStdString());
        }
    }
    fs::remove_all(out);
    EXPECT_GT(texts, 0);
    std::string list;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i)
        list += "  " + faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts (run tools/translations.sh):\n" << list;
}

// The English texts and the English guide keep to the glossary of translations/README.md: a
// term it sets aside for another never comes back.
TEST(Translations, TheEnglishTextsKeepToTheGlossary) {
    // Whole words, as written (case matters: "the Eastern Mafia").
    const struct {
        const char* avoided;
        const char* instead;
    } terms[] = {
        {R"(\b[Tt]eam boss)", "team principal"},
        {R"(\b[Ll]ead driver)", "first driver"},
        {R"(\b(1st|2nd) test driver)", "first / second test driver"},
        {R"(\b(third|fourth) driver)", "first / second test driver"},
        {R"(\b[Tt]rucks?\b)", "lorry"},
        {R"(\b[Gg]overning body)", "the FIA"},
        {R"(\bContract price)", "Contract value"},
        {R"(\bRETIRED!)", "RETIRING!"},
        {R"(\bFormula(?! (One|1|Pools)\b))", "Formula One or F1"},
        {R"(\bEastern mafia)", "Eastern Mafia"},
        {R"(\b(in|a|longest) minus\b)", "overdrawn, the overdraft"},
        {R"(\bReadme\.txt)", "the guide"},
    };
    std::vector<std::string> faults;
    const auto check = [&](const std::string& where, const QString& text) {
        for (const auto& t : terms) {
            const QRegularExpression avoided(QString::fromUtf8(t.avoided));
            const QRegularExpressionMatch found = avoided.match(text);
            if (found.hasMatch())
                faults.push_back(where + ": \"" + found.captured().toStdString() + "\" (write \"" +
                                 t.instead + "\")");
        }
    };
    for (const auto& entry : fs::directory_iterator(KISAPOMO_SOURCE_DIR "/translations")) {
        if (entry.path().extension() != ".ts") continue;
        for (const Message& m : readTs(entry.path()))
            check(entry.path().filename().string() + " \"" + m.source.left(50).toStdString() + "\"",
                  m.translation);
    }
    QFile guide(KISAPOMO_SOURCE_DIR "/data/readme-en.txt");
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    check("readme-en.txt", QString::fromUtf8(guide.readAll()));
    std::string list;
    for (const std::string& f : faults)
        list += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << list;
}

class TranslationsInstalled : public ::testing::Test {
  protected:
    void TearDown() override {
        std::string error;
        installTranslations(Language::Finnish, error);
    }
};

TEST_F(TranslationsInstalled, EnglishTranslatesAndAnUnknownTextStaysFinnish) {
    std::string error;
    ASSERT_TRUE(installTranslations(Language::English, error)) << error;
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(translate("Translations", "tuntematon kieli: %1 (valitse fi tai en)"),
              "unknown language: %1 (choose fi or en)");
    EXPECT_EQ(translate("Translations", "Tätä tekstiä ei ole käännetty"),
              "Tätä tekstiä ei ole käännetty");
    EXPECT_EQ(twoDecimals(85.53), "85.53");
    EXPECT_EQ(groupedEuroText(Currency(-123456)), "- 123,456 ");
    EXPECT_EQ(groupedEuros(2269230.75), "2,269,230");

    ASSERT_TRUE(installTranslations(Language::Finnish, error));
    EXPECT_EQ(currentLanguage(), Language::Finnish);
    EXPECT_EQ(translate("Translations", "tuntematon kieli: %1 (valitse fi tai en)"),
              "tuntematon kieli: %1 (valitse fi tai en)");
    EXPECT_EQ(twoDecimals(85.53), "85,53");
    EXPECT_EQ(groupedEuroText(Currency(-123456)), "- 123 456 ");
    // Whole euros, grouped, without the headquarters' padding.
    EXPECT_EQ(groupedEuros(2269230.75), "2 269 230");
    EXPECT_EQ(groupedEuros(-1234), "-1 234");
    EXPECT_EQ(groupedEuros(0), "0");
}

// A track's country is shown in the game's language; a country the game does not know, as a
// player's own world may name, is shown as it stands, and Finnish shows the stored name.
TEST_F(TranslationsInstalled, CountriesAreShownInTheGamesLanguage) {
    std::string error;
    ASSERT_TRUE(installTranslations(Language::English, error)) << error;
    const struct {
        const char* stored;
        const char* english;
    } cases[] = {
        {"Iso-Britannia", "Great Britain"}, {"Malesia", "Malaysia"},
        {"Yhdysvallat", "United States"},   {"Etelä-Afrikka", "South Africa"},
        {"Australia", "Australia"},         {"Atlantis", "Atlantis"},
        {"iso-britannia", "iso-britannia"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownCountry(c.stored), c.english) << c.stored;

    ASSERT_TRUE(installTranslations(Language::Finnish, error));
    EXPECT_EQ(shownCountry("Iso-Britannia"), "Iso-Britannia");
    EXPECT_EQ(shownCountry("Atlantis"), "Atlantis");
}

// Whole euros are grouped with commas in the English game and stay plain digits in Finnish.
TEST_F(TranslationsInstalled, EnglishGroupsWholeEuros) {
    std::string error;
    ASSERT_TRUE(installTranslations(Language::English, error)) << error;
    const struct {
        double amount;
        const char* english;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {97500, "97,500"},
        {-1234, "-1,234"},
        {-123456, "-123,456"},
        {207000000, "207,000,000"},
        {3980769.99, "3,980,769"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(euroDigits(c.amount), c.english) << c.amount;

    ASSERT_TRUE(installTranslations(Language::Finnish, error));
    EXPECT_EQ(euroDigits(207000000), "207000000");
    EXPECT_EQ(euroDigits(-1234), "-1234");
}

// Every part's translation is built into the program: none is read from the game's folder,
// where a damaged copy could bring the program down.
TEST(Translations, EveryPartIsBuiltIntoTheProgram) {
    QStringList parts;
    for (const auto& entry : fs::directory_iterator(KISAPOMO_SOURCE_DIR "/translations"))
        if (entry.path().extension() == ".ts")
            parts << QString::fromStdString(entry.path().stem().string()) + ".qm";
    parts.sort();
    ASSERT_FALSE(parts.isEmpty());
    EXPECT_EQ(QDir(":/translations").entryList({"*.qm"}, QDir::Files, QDir::Name), parts);
}

TEST(Translations, TheLanguageOptionIsReadOrRefused) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        bool ok;
        bool given;
        Language language;
        Args rest;  // what is left for the program's own reader
    };
    const Case cases[] = {
        {{"--seed", "7"}, true, false, Language::Finnish, {"--seed", "7"}},
        {{"--seed", "7", "--language", "en", "--weeks", "1"},
         true,
         true,
         Language::English,
         {"--seed", "7", "--weeks", "1"}},
        {{"--language=FI", "--help"}, true, true, Language::Finnish, {"--help"}},
        {{"--language", "sv"}, false, false, Language::Finnish, {}},
        {{"--language"}, false, false, Language::Finnish, {}},
    };
    for (const Case& c : cases) {
        bool given = false;
        Language language = Language::Finnish;
        std::string error;
        Args rest;
        EXPECT_EQ(languageFromArguments(c.args, given, language, error, &rest), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(given, c.given) << c.args[0];
        EXPECT_EQ(language, c.language) << c.args[0];
        EXPECT_EQ(rest, c.rest) << c.args[0];
    }
}

}  // namespace
}  // namespace kisapomo
