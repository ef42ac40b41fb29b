#include "screenshot.h"

#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace kisapomo {

QString saveScreenshot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KISAPOMO_SCREENSHOTS");
    if (folder.isEmpty()) return {};
    QDir dir(folder);
    if (!dir.mkpath(".")) return {};
    widget.ensurePolished();
    if (widget.layout()) widget.layout()->activate();
    const QString file = dir.filePath(name + ".png");
    return widget.grab().save(file) ? file : QString();
}

}  // namespace kisapomo
