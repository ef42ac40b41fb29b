#pragma once

#include <QString>

class QWidget;

namespace kisapomo {

// Renders `widget` to <name>.png in the folder named by KISAPOMO_SCREENSHOTS, when that is
// set, so that every screen the tests open can be looked at afterwards. Returns the file
// written, empty when no folder is set.
QString saveScreenshot(QWidget& widget, const QString& name);

}  // namespace kisapomo
