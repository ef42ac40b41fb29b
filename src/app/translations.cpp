/*
 * Keeps the translators built into the program and gives the game's texts their language.
 * installTranslations() first falls back to Finnish, then for English loads the resource files and
 * hands the same translators to Qt and, through a lookup function, to the core.
 * languageFromArguments() only reads the option, so a program can settle the language before it
 * builds anything else.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTranslator>

#include <memory>

namespace kisapomo {

namespace {

// Owns the translators for the whole run. Qt holds bare pointers to them and the core's lookup
// reads this list at each call, so they must outlive the function that loads them.
std::vector<std::unique_ptr<QTranslator>>& loaded() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

}  // namespace

bool installTranslations(Language language, std::string& error) {
    auto& translators = loaded();
    // Qt lets go of each translator before clear() destroys it.
    for (const auto& translator : translators)
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    translators.clear();
    // The core goes back to Finnish before anything is loaded, so the failure return below leaves
    // no old lookup behind.
    installTranslator({}, Language::Finnish);
    if (language == Language::Finnish) return true;

    // Never from the disk: a damaged file there could bring the program down in the middle of
    // a text, as QTranslator trusts what it loads.
    const QDir dir(":/translations");
    const QStringList files = dir.entryList({"*_en.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) translators.push_back(std::move(translator));
    }
    if (translators.empty()) {
        error = translate("Translations",
                          "Englanninkielisiä tekstejä ei löytynyt ohjelmasta. Peli jatkuu "
                          "suomeksi.");
        return false;
    }
    if (QCoreApplication::instance())
        for (const auto& translator : translators)
            QCoreApplication::installTranslator(translator.get());
    installTranslator(
        [](const char* context, const char* source) -> std::string {
            for (const auto& translator : loaded()) {
                // QTranslator gives a null string for a text it does not have, and the next file
                // is then asked.
                const QString text = translator->translate(context, source);
                if (!text.isNull()) return text.toStdString();
            }
            return {};
        },
        language);
    return true;
}

bool languageFromArguments(const std::vector<std::string>& args, bool& given, Language& language,
                           std::string& error, std::vector<std::string>* rest) {
    given = false;
    if (rest) rest->clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--language" || args[i] == "-language") {
            if (i + 1 >= args.size()) {
                error = translate("Translations", "valitsimelta --language puuttuu arvo");
                return false;
            }
            value = args[++i];
        } else if (args[i].rfind("--language=", 0) == 0) {
            // "--language=" is 11 characters long, so "--language=en" leaves "en".
            value = args[i].substr(11);
        } else {
            if (rest) rest->push_back(args[i]);
            continue;
        }
        if (!languageFromName(value, language)) {
            error = withArgs(translate("Translations", "tuntematon kieli: %1 (valitse fi tai en)"),
                             {value});
            return false;
        }
        // The loop goes on, so of several valid options the last one decides.
        given = true;
    }
    return true;
}

}  // namespace kisapomo
