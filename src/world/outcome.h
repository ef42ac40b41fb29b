#pragma once

#include <optional>
#include <string>

namespace kisapomo {

// Why an operation did not proceed: the message box the player sees. An operation that
// returns one has left the world unchanged.
struct Refusal {
    std::string title;
    std::string text;
};

// Empty when the operation went through.
using Outcome = std::optional<Refusal>;

inline Outcome refuse(std::string title, std::string text) {
    return Refusal{std::move(title), std::move(text)};
}

}  // namespace kisapomo
