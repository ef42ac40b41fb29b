#include <QApplication>
#include <QLocale>

#include "shell/game.h"
#include "shell/screens/main_window.h"
#include "world/number_format.h"
#include "world/screens/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kisapomo");

    // M€ amounts follow the player's locale: a decimal comma in Finnish.
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        kisapomo::setDecimalSeparator(point.at(0).toLatin1());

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
