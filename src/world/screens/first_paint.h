#pragma once

class QWidget;

namespace kisapomo {

// For measuring start-up only: as soon as `widget` has been painted for the first time, prints
// "FIRST_PAINT_NS <monotonic clock in ns>" on the standard output and ends the program with
// status 0. The game and the benchmarks' empty window use it when the environment variable
// KISAPOMO_QUIT_AFTER_FIRST_PAINT is set.
void quitAfterFirstPaint(QWidget& widget);

// Whether KISAPOMO_QUIT_AFTER_FIRST_PAINT is set.
bool quitAfterFirstPaintAsked();

}  // namespace kisapomo
