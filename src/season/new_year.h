#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// What the new-year page shows to one manager.
// The skills' short names (1..5) that head the columns of a table of skills: qualifying,
// race, testing, dry and wet for a driver; a chief designer's five skills likewise.
inline constexpr std::array<Text, 6> kDriverSkillShortNames = {
    Text{"NewYear", ""},     KP_TEXT("Common", "AA"), KP_TEXT("Common", "KI"),
    KP_TEXT("Common", "TE"), KP_TEXT("Common", "KU"), KP_TEXT("Common", "MÄ")};
inline constexpr std::array<Text, 6> kDesignerSkillShortNames = {
    Text{"NewYear", ""},     KP_TEXT("Common", "AE"), KP_TEXT("Common", "JÄ"),
    KP_TEXT("Common", "VA"), KP_TEXT("Common", "EL"), KP_TEXT("Common", "KT")};

struct NewYearView {
    int year = 0;        // the year now beginning
    std::string title;   // "Kausi 2004 alkaa"
    std::string header;  // "boss - team" with two managers, else empty
    std::string introduction;
    std::string ruleChanges;
    std::string sponsorWithdrawal;
    std::string sponsorPenalty;
    std::vector<std::string> driverNames;  // the team's drivers in slot order, empty slots skipped
    std::vector<std::string> driverSkillsBefore;  // "14 12 17 15 13"
    std::vector<std::string> driverSkillsAfter;
    // The same skills as numbers, line by line, skill 1..5.
    std::vector<Rows<int, 5>> driverSkillValuesBefore;
    std::vector<Rows<int, 5>> driverSkillValuesAfter;
    bool hasDesigner = false;
    std::string designerName;
    std::string designerSkillsBefore;
    std::string designerSkillsAfter;
    Rows<int, 5> designerSkillValuesBefore{};
    Rows<int, 5> designerSkillValuesAfter{};
};

// The skills of everyone before the yearly change, kept so that the second manager sees his
// own people before and after the one change the year makes.
struct NewYearMemory {
    Rows<Rows<int, 5>, kDriverRows> driverSkills{};
    Rows<Rows<int, 5>, kTeamRows> designerSkills{};
    std::string ruleChanges;
};

// The sponsor's verdict on team t: the penalty for a missed target, then perhaps the
// withdrawal of a sponsor whose contract ends. Writes the two texts.
void judgeSponsor(World& world, Random& rng, int t, NewYearView& view);
// The yearly changes of every driver's and every chief designer's skills.
void changeDriverSkills(World& world, Random& rng);
void changeDesignerSkills(World& world, Random& rng);
// The governing body's rule changes: 1 to 3 gadgets flip, perhaps the points system changes.
// Returns the lines announcing them.
std::string changeRules(World& world, Random& rng);

// Fills the new-year page for the current manager. The first manager's showing changes the
// skills and the rules (once a year); the second manager's only judges his sponsor.
NewYearView showNewYearScreen(World& world, Random& rng, NewYearMemory& memory);

// The last manager's OK: the new year begins (year + 1, week 1, race 1). The world update
// comes right after it.
void beginNewYear(World& world);

// Five skills as the new-year page lists them: "14 12 17 15 13".
std::string skillsText(const Rows<int, 5>& skills);

extern const Text kNewYearIntroduction;

}  // namespace kisapomo
