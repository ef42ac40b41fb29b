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

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "translations/translations.h"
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
            // A text that follows a count has a form for each of the language's counts: an
            // empty form leaves the whole text unfinished.
            current.translation.clear();
            bool formEmpty = false, forms = false;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                if (xml.isCharacters()) current.translation += xml.text();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    forms = true;
                    const QString form = xml.readElementText();
                    formEmpty = formEmpty || form.isEmpty();
                    current.translation += form + "\n";
                }
                if (xml.atEnd()) break;
            }
            if (forms) current.translation = formEmpty ? QString() : current.translation.trimmed();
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

// The texts of `folder`'s English files that stand in more than one context with the same
// English: such a word belongs in the common context, once. A text whose English differs from
// one context to another is meant to differ and stays.
std::vector<std::string> textsTranslatedAlikeInTwoContexts(const fs::path& folder) {
    std::map<QString, std::map<QString, QString>> contextsOf;  // source: context -> English
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with("_en.ts")) continue;
        for (const Message& m : readTs(entry.path()))
            contextsOf[m.source][m.context] = m.translation;
    }
    std::vector<std::string> faults;
    for (const auto& [source, contexts] : contextsOf) {
        std::map<QString, QStringList> byEnglish;
        for (const auto& [context, english] : contexts)
            byEnglish[english].push_back(context);
        for (const auto& [english, alike] : byEnglish)
            if (alike.size() > 1)
                faults.push_back(
                    QString("\"%1\" in %2").arg(source, alike.join(", ")).toStdString());
    }
    return faults;
}

TEST(Translations, AWordTranslatedAlikeStandsInOneContext) {
    const std::vector<std::string> faults =
        textsTranslatedAlikeInTwoContexts(fs::path(KISAPOMO_SOURCE_DIR) / "translations");
    std::string list;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i)
        list += "  " + faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts, each for the \"Common\" context:\n"
                                << list;
}

// The check itself: the same word alike in two contexts is caught, a word whose English
// differs is not, and one context in two files is one context.
TEST(Translations, TheCommonWordCheckTellsAlikeFromMeantToDiffer) {
    std::string pattern = (fs::temp_directory_path() / "kisapomo_ts_alike_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const auto write = [&](const char* name, const char* contexts) {
        std::ofstream(folder / name) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                        "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">"
                                     << contexts << "</TS>\n";
    };
    const auto context = [](const char* name, const char* source, const char* english) {
        return std::string("<context><name>") + name + "</name><message><source>" + source +
               "</source><translation>" + english + "</translation></message></context>";
    };
    write("a_en.ts", (context("Pools", "Takaisin", "Back") + context("Common", "OK", "OK") +
                      context("Race", "Kierros", "Lap"))
                         .c_str());
    write("b_en.ts", (context("Drivers", "Takaisin", "Back") + context("Common", "OK", "OK") +
                      context("Stats", "Kierros", "Round"))
                         .c_str());
    const std::vector<std::string> faults = textsTranslatedAlikeInTwoContexts(folder);
    fs::remove_all(folder);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "\"Takaisin\" in Drivers, Pools");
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
    EXPECT_EQ(translateCount(KP_TEXT_N("Talks", "%n vuotta"), 1), "1 year");
    EXPECT_EQ(translateCount(KP_TEXT_N("Talks", "%n vuotta"), 2), "2 years");

    ASSERT_TRUE(installTranslations(Language::Finnish, error));
    EXPECT_EQ(currentLanguage(), Language::Finnish);
    EXPECT_EQ(translate("Translations", "tuntematon kieli: %1 (valitse fi tai en)"),
              "tuntematon kieli: %1 (valitse fi tai en)");
    EXPECT_EQ(twoDecimals(85.53), "85,53");
    EXPECT_EQ(groupedEuroText(Currency(-123456)), "- 123 456 ");
    // Finnish has its own forms of the counted texts, and only of them.
    EXPECT_EQ(translateCount(KP_TEXT_N("Talks", "%n vuotta"), 1), "1 vuosi");
    EXPECT_EQ(translateCount(KP_TEXT_N("Talks", "%n vuotta"), 3), "3 vuotta");
    EXPECT_EQ(translateCount(KP_TEXT_N("Saves", "%n tallia"), 1), "1 talli");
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

// The core fills its texts with withArgs, the pages theirs with Qt's arg(): every text of the
// game, in Finnish and in English, comes out of both the same, with one argument or several.
TEST(Translations, EveryTextIsFilledAlikeByTheCoreAndByQt) {
    // Qt warns of an argument a text has no place for; the check gives more than most need.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString a = "«a»", b = "«b»", c = "«c»";
    std::vector<std::string> faults;
    int texts = 0;
    for (const auto& entry : fs::directory_iterator(KISAPOMO_SOURCE_DIR "/translations")) {
        if (entry.path().extension() != ".ts") continue;
        for (const Message& m : readTs(entry.path()))
            for (const QString& text : {m.source, m.translation}) {
                ++texts;
                const std::string pattern = text.toStdString();
                const std::string sa = a.toStdString(), sb = b.toStdString(), sc = c.toStdString();
                if (withArgs(pattern, {sa}) != text.arg(a).toStdString() ||
                    withArgs(pattern, {sa, sb}) != text.arg(a, b).toStdString() ||
                    withArgs(pattern, {sa, sb, sc}) != text.arg(a, b, c).toStdString())
                    faults.push_back(entry.path().filename().string() + ": \"" +
                                     text.left(70).toStdString() + "\"");
            }
    }
    qInstallMessageHandler(previous);
    EXPECT_GT(texts, 0);
    std::string list;
    for (const std::string& fault : faults)
        list += "  " + fault + "\n";
    EXPECT_TRUE(faults.empty()) << "filled otherwise by the core than by Qt:\n" << list;
}

struct SourceFile {
    std::string name;
    std::string text;
    std::set<std::string> opened;                             // namespaces it opens
    std::set<std::string> using_;                             // namespaces it uses
    std::map<std::string, std::vector<std::string>> aliases;  // a namespace's other names here
};

// Group `group` of every match of `pattern` in `text`.
std::vector<std::string> captured(const QRegularExpression& pattern, const std::string& text,
                                  int group) {
    std::vector<std::string> found;
    for (auto it = pattern.globalMatch(QString::fromStdString(text)); it.hasNext();)
        found.push_back(it.next().captured(group).toStdString());
    return found;
}

std::vector<SourceFile> gameSources() {
    const QRegularExpression opens(R"(namespace\s+(\w+)\s*\{)");
    const QRegularExpression uses(R"(using\s+namespace\s+(?:\w+::)*(\w+)\s*;)");
    const QRegularExpression aliases(R"(namespace\s+(\w+)\s*=\s*(?:\w+::)*(\w+)\s*;)");
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(KISAPOMO_SOURCE_DIR "/src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        SourceFile file{
            fs::relative(entry.path(), KISAPOMO_SOURCE_DIR).string(), text.str(), {}, {}, {}};
        for (const std::string& name : captured(opens, file.text, 1))
            file.opened.insert(name);
        for (const std::string& name : captured(uses, file.text, 1))
            file.using_.insert(name);
        const std::vector<std::string> aliasNames = captured(aliases, file.text, 1);
        const std::vector<std::string> aliased = captured(aliases, file.text, 2);
        for (std::size_t i = 0; i < aliasNames.size(); ++i)
            file.aliases[aliased[i]].push_back(aliasNames[i]);
        files.push_back(std::move(file));
    }
    return files;
}

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// How often `name` stands in `text` as a whole name: after `qualifier::` when one is given,
// otherwise unqualified.
std::size_t uses(const std::string& text, const std::string& name, const std::string& qualifier) {
    const std::string token = qualifier.empty() ? name : qualifier + "::" + name;
    std::size_t count = 0;
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + 1)) {
        const std::size_t end = at + token.size();
        if (end < text.size() && wordChar(text[end])) continue;
        if (at > 0 && (wordChar(text[at - 1]) || (qualifier.empty() && text[at - 1] == ':')))
            continue;
        ++count;
    }
    return count;
}

// A text kept in a constant reaches the translators whether or not it is ever shown: one that
// no code uses is work for nothing, and a sign that a page shows another text in its place.
TEST(Translations, EveryTextConstantIsUsed) {
    const std::vector<SourceFile> files = gameSources();
    ASSERT_FALSE(files.empty());
    const QRegularExpression opens(R"(^\s*namespace\s*(\w*)\s*\{)");
    const QRegularExpression closes(R"(^\}\s*//\s*namespace)");
    const QRegularExpression declares(
        R"(constexpr\s+(?:std::array<\s*)?Text\b[^=;(]*?\b(k\w+)\s*(?:\[\w*\])?\s*=)");
    std::vector<std::string> unused;
    for (const SourceFile& file : files) {
        std::vector<std::string> namespaces;
        std::istringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            const QString text = QString::fromStdString(line);
            if (const auto m = opens.match(text); m.hasMatch()) {
                namespaces.push_back(m.captured(1).toStdString());
                continue;
            }
            if (closes.match(text).hasMatch()) {
                if (!namespaces.empty()) namespaces.pop_back();
                continue;
            }
            if (line.find("Text") == std::string::npos) continue;
            const auto m = declares.match(text);
            if (!m.hasMatch()) continue;
            const std::string name = m.captured(1).toStdString();
            const std::string within = namespaces.empty() ? "kisapomo" : namespaces.back();
            std::size_t count = 0;  // the declaration counts once
            if (within.empty()) {   // the file's own
                count = uses(file.text, name, "");
            } else if (within == "kisapomo") {
                for (const SourceFile& other : files)
                    count += uses(other.text, name, "");
            } else {  // a group of texts: used by its name, another name of it, or from within
                for (const SourceFile& other : files) {
                    count += uses(other.text, name, within);
                    if (const auto a = other.aliases.find(within); a != other.aliases.end())
                        for (const std::string& alias : a->second)
                            count += uses(other.text, name, alias);
                    if (other.opened.count(within) || other.using_.count(within))
                        count += uses(other.text, name, "");
                }
            }
            if (count < 2) unused.push_back(file.name + ": " + within + "::" + name);
        }
    }
    std::string list;
    for (const std::string& u : unused)
        list += "  " + u + "\n";
    EXPECT_TRUE(unused.empty()) << "text constants no code uses:\n" << list;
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
