#include "world/screens/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kisapomo {

namespace {

class QuitAfterPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // After this paint the frame is flushed; the quit comes right after that.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& widget) {
    widget.installEventFilter(new QuitAfterPaint(&widget));
}

bool quitAfterFirstPaintAsked() {
    return !qEnvironmentVariableIsEmpty("KISAPOMO_QUIT_AFTER_FIRST_PAINT");
}

}  // namespace kisapomo
