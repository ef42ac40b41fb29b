#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/screens/main_window.h"
#include "translations/translations.h"
#include "world/screens/first_paint.h"
#include "world/screens/language_setting.h"
#include "world/screens/theme.h"
#include "world/text.h"

namespace {

constexpr const char* kProgram = "kisapomo";

// The window's own options that Qt reads when the application starts; they are let through
// to it untouched. The first group takes a value.
constexpr const char* kQtValueOptions[] = {"platform",        "platformpluginpath",
                                           "platformtheme",   "plugin",
                                           "qwindowgeometry", "geometry",
                                           "qwindowtitle",    "title",
                                           "qwindowicon",     "icon",
                                           "display",         "session",
                                           "style",           "stylesheet"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb"};

// A text of the program in the game's language, its placeholders (two at most) filled as the core
// fills its own.
QString text(kisapomo::Text source, std::initializer_list<QString> args = {}) {
    std::vector<std::string> held;
    for (const QString& arg : args)
        held.push_back(arg.toStdString());
    const std::string pattern = kisapomo::translate(source);
    switch (held.size()) {
        case 0:
            return QString::fromStdString(pattern);
        case 1:
            return QString::fromStdString(kisapomo::withArgs(pattern, {held[0]}));
        default:
            return QString::fromStdString(kisapomo::withArgs(pattern, {held[0], held[1]}));
    }
}

QString usage() {
    return text(
        KP_TEXT("Main",
                "Käyttö: %1 [valitsimet]\n"
                "Formula 1 -tallin managerointipeli yhdelle tai kahdelle pelaajalle.\n"
                "\n"
                "Valitsimet:\n"
                "  -h, --help         näyttää tämän ohjeen\n"
                "  -v, --version      näyttää ohjelman version\n"
                "  --language fi|en   pelin kieli: suomi tai englanti (muuten asetusten tai\n"
                "                     työpöydän kieli)\n"
                "  --worlds-dir KANSIO  pelaajien omien maailmojen kansio (oletus: worlds/\n"
                "                     tallennusten vieressä)\n"
                "\n"
                "Lisäksi ikkuna ottaa Qt:n omat valitsimet, kuten -platform NIMI, "
                "-style NIMI ja -reverse.\n"),
        {kProgram});
}

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

// The option given without the value it needs, if that is what is wrong with `args`.
QString optionWithoutValue(const QStringList& args) {
    if (args.size() < 2) return {};
    QString last = args.last();
    while (last.startsWith('-'))
        last.remove(0, 1);
    for (const char* name : kQtValueOptions)
        if (last == QLatin1String(name)) return args.last();
    return {};
}

// The argument of `args` that named the option `name`, as the user wrote it.
QString asWritten(const QStringList& args, const QString& name) {
    for (const QString& arg : args.mid(1)) {
        QString bare = arg.section('=', 0, 0);
        while (bare.startsWith('-'))
            bare.remove(0, 1);
        if (arg.startsWith('-') && bare == name) return arg.section('=', 0, 0);
    }
    return "--" + name;
}

enum class Start { Window, Stop };

// Reads the command line before the window exists, so that --help and --version work
// without a display. Returns Start::Stop with the exit status in `status` when the program
// ends here: 0 after the usage or the version, 2 for a command line it does not take.
Start readCommandLine(int argc, char* argv[], int& status, QString& worldsDir) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are written with one dash, like -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, text(KP_TEXT("Main", "näyttää tämän ohjeen")));
    const QCommandLineOption version({"v", "version"},
                                     text(KP_TEXT("Main", "näyttää ohjelman version")));
    // Read (and checked) before the parser runs, see main().
    const QCommandLineOption language("language", QString(), "fi|en");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    const QCommandLineOption worlds("worlds-dir", QString(), "kansio");
    parser.addOption(worlds);
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), "arvo");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool parsed = parser.parse(args);
    QString problem;
    if (!parser.unknownOptionNames().isEmpty()) {
        problem = text(KP_TEXT("Main", "tuntematon valitsin: %1"),
                       {asWritten(args, parser.unknownOptionNames().first())});
    } else if (!parsed) {
        const QString option = optionWithoutValue(args);
        problem = option.isEmpty()
                      ? parser.errorText()
                      : text(KP_TEXT("Main", "valitsimelta %1 puuttuu arvo"), {option});
    } else if (!parser.positionalArguments().isEmpty()) {
        problem = text(KP_TEXT("Main", "ylimääräinen argumentti: %1"),
                       {parser.positionalArguments().first()});
    } else if (parser.isSet(worlds) && parser.value(worlds).isEmpty()) {
        problem = text(KP_TEXT("Main", "valitsimen %1 kansio ei voi olla tyhjä"),
                       {asWritten(args, "worlds-dir")});
    }
    if (!problem.isEmpty()) {
        print(stderr, text(KP_TEXT("Main", "%1: %2\nKatso: %1 --help\n"), {kProgram, problem}));
        status = 2;
        return Start::Stop;
    }
    if (parser.isSet(help)) {
        print(stdout, usage());
        status = 0;
        return Start::Stop;
    }
    if (parser.isSet(version)) {
        print(stdout, QString("%1 %2\n").arg(kProgram, KISAPOMO_VERSION));
        status = 0;
        return Start::Stop;
    }
    if (parser.isSet(worlds)) worldsDir = parser.value(worlds);
    return Start::Window;
}

// The language: --language, else the one chosen in the settings, else the desktop's.
bool chooseLanguage(const std::vector<std::string>& args, kisapomo::Language& language) {
    using kisapomo::LanguageChoice;
    bool given = false;
    std::string error;
    if (!kisapomo::languageFromArguments(args, given, language, error)) {
        print(stderr, text(KP_TEXT("Main", "%1: %2\nKatso: %1 --help\n"),
                           {kProgram, QString::fromStdString(error)}));
        return false;
    }
    if (given) return true;
    switch (kisapomo::storedLanguageChoice()) {
        case LanguageChoice::Finnish:
            language = kisapomo::Language::Finnish;
            break;
        case LanguageChoice::English:
            language = kisapomo::Language::English;
            break;
        case LanguageChoice::Desktop:
            language = kisapomo::desktopLanguage();
            break;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    kisapomo::Language language = kisapomo::Language::Finnish;
    if (!chooseLanguage(std::vector<std::string>(argv + 1, argv + argc), language)) return 2;
    kisapomo::GamePaths paths = kisapomo::GamePaths::besideProgram();
    std::string error;
    if (!kisapomo::installTranslations(language, error))
        print(stderr, QString("%1: %2\n").arg(kProgram, QString::fromStdString(error)));

    int status = 0;
    QString worldsDir;
    if (readCommandLine(argc, argv, status, worldsDir) == Start::Stop) return status;
    if (!worldsDir.isEmpty()) paths.worldsRoot = worldsDir.toStdString();

    QApplication app(argc, argv);
    QApplication::setApplicationName("Kisapomo");
    QApplication::setApplicationVersion(KISAPOMO_VERSION);
    // Again, now that the window's tr() has an application to look in.
    kisapomo::installTranslations(language, error);

    // The text size and the colours are the program's, set before the window is built.
    kisapomo::applyTextSize(kisapomo::storedTextSize());
    kisapomo::applyTheme(kisapomo::storedThemeChoice());

    kisapomo::Game game;
    game.paths = paths;
    kisapomo::MainWindow window(game);
    // A larger text takes the whole screen, so that fewer pages need to scroll.
    if (kisapomo::storedTextSize() > 100)
        window.showMaximized();
    else
        window.show();
    window.startUp();
    // Start-up timings end at the first page painted.
    if (kisapomo::quitAfterFirstPaintAsked() && window.currentPage())
        kisapomo::quitAfterFirstPaint(*window.currentPage());
    return QApplication::exec();
}
