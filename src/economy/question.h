#pragma once

#include <string>

#include "world/outcome.h"

namespace kisapomo {

// A Yes/No question a page asks before it runs an operation.
struct Question {
    std::string title;
    std::string text;
};

// What pressing a button that asks first leads to. When `refusal` is set the page shows it
// and stops; otherwise it asks `question`, and "Kyllä" runs the operation (which checks its
// conditions again, so a stale answer cannot slip past them).
struct Ask {
    Outcome refusal;
    Question question;
};

inline Ask refusedAsk(Refusal refusal) {
    return Ask{std::move(refusal), {}};
}
inline Ask askYesNo(std::string title, std::string text) {
    return Ask{std::nullopt, Question{std::move(title), std::move(text)}};
}

}  // namespace kisapomo
