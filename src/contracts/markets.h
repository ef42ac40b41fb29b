#pragma once

#include <string>

#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

enum class PersonKind { Driver, Designer };

struct Person {
    std::string name;         // initial, full stop, space, surname: "K. Lehtinen"
    std::string nationality;  // drivers only
};

// Draws a new person from the name pools: a name group, (for a driver) a nationality of
// that group, a surname of that group and an initial A..Y.
Person generatePerson(const World& world, Random& rng, PersonKind kind);

// The salary a newcomer to the free-agent pool asks, from his five skills alone:
// Int(10 × (a² / 10 / 6)) / 10 M€ a year, a being the whole part of their mean.
Currency newcomerSalaryRequest(const Driver& driver);

// Builds every manager's candidate lists (sponsors, tyres, engines, oils, chief designers),
// tops up the free-agent pool with newcomers and replaces its worn-out members, opens talks
// with every candidate, restores every team's component condition to 100 and its motivation
// to 0, and starts the season at week 1 before race 1. Reseeds `rng` first.
void refreshMarkets(World& world, Random& rng);

}  // namespace kisapomo
