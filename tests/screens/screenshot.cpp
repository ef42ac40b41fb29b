#include "screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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
    // The tests run no event loop: let every layout take the texts just set into account, as
    // the window would before it paints.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (widget.layout()) widget.layout()->activate();
    const QString file = dir.filePath(name + ".png");
    return widget.grab().save(file) ? file : QString();
}

}  // namespace kisapomo
