#pragma once

// The chief-designer screen: the current manager's market of designers, the talk with the
// selected one for a length of 1..5 years, hiring (he leaves the market), the renewal of an
// expired contract for 1..3 years and dismissal (he goes back to the market).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "contracts/negotiation.h"
#include "contracts/suppliers.h"
#include "economy/question.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kDesignerYearsMax = 5;

struct DesignerRow {
    std::string name;
    std::string age;
    std::array<std::string, 5> skills;  // "AE", "JÄ", "VA", "EL", "KT", a column each
    std::string salary;                 // the request, one decimal
    bool closed = false;                // broke off or walked out: will not talk this season
};

struct DesignerView {
    // Fixed texts.
    std::string title;
    std::string intro;
    std::vector<std::string> columns;
    std::vector<std::string> columnTips;  // what each heading means, parallel to columns
    std::vector<std::string> legend;
    std::string cardTitle;
    std::string terminateCaption;
    std::string note;

    std::vector<DesignerRow> rows;  // entries 1 .. the last one with a name
    bool listEnabled = false;
    std::string amount;     // the working amount; empty while no talk is open
    TalkControls controls;  // `steps` also covers the years slider
    int agreedYears = 0;    // once agreed: the length he agreed to, 0 unknown
    bool terminate = false;
    std::vector<std::string> card;
    RenewalView renewal;
};

// What the screen shows with market entry `entry` selected.
DesignerView designerView(const World& world, int entry);
// Opening the screen: selects entry 1 and, for an expired contract, loads the renewal bid.
int openDesignerScreen(World& world);
// Loads the entry's bid into the working amount (nothing while a designer is held).
void selectDesignerEntry(World& world, int entry);

// "Neuvottele" with the working amount for `years` (1..5). Empty when not allowed.
std::optional<Talk> negotiateDesigner(World& world, int entry, int years, Random& rng);
// "OK": hires the agreed entry at the bid and for the length he accepted (`years` only when
// that length is not known, a game loaded from an older save); he leaves the market and the
// entries after him move up.
Outcome hireDesigner(World& world, int entry, int years);
// The length slider moved to `years`: an agreed talk for another length is open again.
// True when it was reopened.
bool reopenDesignerTalk(World& world, int entry, int years);

// The renewal frame: the talk for `years` (1..3) and its "OK".
std::optional<Talk> negotiateDesignerRenewal(World& world, int years, Random& rng);
// The renewal length moved to `years`: an agreed renewal for another length is open again.
bool reopenDesignerRenewal(World& world, int years);
Outcome renewDesigner(World& world, int years);

// "Kenkää pääinsinöörille": asks with the cost; Yes pays it and sends the designer back to
// the current manager's market with a request of his own.
Ask askTerminateDesigner(const World& world);
Outcome terminateDesigner(World& world, Random& rng);

// The "?" box beside the legend.
Question designerHelp();

const TalkTexts& designerTalkTexts();
const TalkTexts& designerRenewalTexts();

}  // namespace kisapomo
