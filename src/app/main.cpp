#include <QApplication>

#include "shell/game.h"
#include "shell/screens/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kisapomo");

    kisapomo::Game game;
    game.paths = kisapomo::GamePaths::besideProgram();
    kisapomo::MainWindow window(game);
    window.show();
    window.startUp();
    return QApplication::exec();
}
