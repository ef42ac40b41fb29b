#pragma once

#include <functional>

#include "news/evening.h"

namespace kisapomo {

// What this subsystem's pages read of the week's current step, given by the window that
// runs the week.
struct NewsWeek {
    std::function<EveningView()> evening;     // the current manager's evening
    std::function<void(bool)> answerEvening;  // "Kyllä" (true) or "Ei" to the evening's question
};

}  // namespace kisapomo
