// The reference of the start-up timing: an empty main window with the game's menu bar and
// size, built with the same compiler and flags, that ends after its first paint when
// KISAPOMO_QUIT_AFTER_FIRST_PAINT is set.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "world/screens/first_paint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Kisapomo");
    window.resize(1024, 720);
    QMenu* file = window.menuBar()->addMenu("&Tiedosto");
    for (const char* item : {"&Uusi peli", "&Intro", "&Tallenna peli", "&Lataa peli", "Lop&eta"})
        file->addAction(item);
    window.menuBar()->addAction("&Asetukset");
    window.menuBar()->addAction("Tila&stot");
    QMenu* help = window.menuBar()->addMenu("&Help");
    help->addAction("Lue Readme.txt");
    help->addAction("&Tietoja ohjelmasta");
    auto* area = new QWidget;
    window.setCentralWidget(area);
    window.show();
    if (kisapomo::quitAfterFirstPaintAsked()) kisapomo::quitAfterFirstPaint(*area);
    return QApplication::exec();
}
