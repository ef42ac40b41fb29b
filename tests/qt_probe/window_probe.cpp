// Built against one subsystem's screens library: a page may not reach for the window.
#include "shell/screens/main_window.h"

int probe() { return sizeof(kisapomo::MainWindow) > 0 ? 1 : 0; }
