#include "world/screens/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace kisapomo {

namespace {

class QuitAfterPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // After this paint the frame is flushed; right after that the moment is told on
            // the standard output (the monotonic clock, in nanoseconds), for the timing to
            // end there rather than at the end of the program, and the program ends.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("FIRST_PAINT_NS %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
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
