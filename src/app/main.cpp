#include <QApplication>

#include "shell/game.h"
#include "shell/screens/main_window.h"
#include "world/screens/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kisapomo");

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
