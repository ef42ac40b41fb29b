// Built with the core's settings only; it must fail, because the core has no Qt.
#include <QtCore/QString>

int probe() { return QString("x").size(); }
