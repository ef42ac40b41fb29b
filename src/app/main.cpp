#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#include "shell/game.h"
#include "shell/screens/main_window.h"
#include "world/screens/first_paint.h"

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

QString usage() {
    return QString(
               "Käyttö: %1 [valitsimet]\n"
               "Formula 1 -tallin managerointipeli yhdelle tai kahdelle pelaajalle.\n"
               "\n"
               "Valitsimet:\n"
               "  -h, --help     näyttää tämän ohjeen\n"
               "  -v, --version  näyttää ohjelman version\n"
               "\n"
               "Lisäksi ikkuna ottaa Qt:n omat valitsimet, kuten -platform NIMI, "
               "-style NIMI ja -reverse.\n")
        .arg(kProgram);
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
Start readCommandLine(int argc, char* argv[], int& status) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are written with one dash, like -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "näyttää tämän ohjeen");
    const QCommandLineOption version({"v", "version"}, "näyttää ohjelman version");
    parser.addOption(help);
    parser.addOption(version);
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
        problem = QString("tuntematon valitsin: %1")
                      .arg(asWritten(args, parser.unknownOptionNames().first()));
    } else if (!parsed) {
        const QString option = optionWithoutValue(args);
        problem = option.isEmpty() ? parser.errorText()
                                   : QString("valitsimelta %1 puuttuu arvo").arg(option);
    } else if (!parser.positionalArguments().isEmpty()) {
        problem = QString("ylimääräinen argumentti: %1").arg(parser.positionalArguments().first());
    }
    if (!problem.isEmpty()) {
        print(stderr, QString("%1: %2\nKatso: %1 --help\n").arg(kProgram, problem));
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
    return Start::Window;
}

}  // namespace

int main(int argc, char* argv[]) {
    int status = 0;
    if (readCommandLine(argc, argv, status) == Start::Stop) return status;

    QApplication app(argc, argv);
    QApplication::setApplicationName("Kisapomo");
    QApplication::setApplicationVersion(KISAPOMO_VERSION);

    kisapomo::Game game;
    game.paths = kisapomo::GamePaths::besideProgram();
    kisapomo::MainWindow window(game);
    window.show();
    window.startUp();
    // Start-up timings end at the first page painted.
    if (kisapomo::quitAfterFirstPaintAsked() && window.currentPage())
        kisapomo::quitAfterFirstPaint(*window.currentPage());
    return QApplication::exec();
}
