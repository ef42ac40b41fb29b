#pragma once

// The engine, tyre and oil screens: one design for three kinds of supplier. Everything works
// on the current manager's market list and that manager's team. The market is closed while
// the team holds a contract of the kind (active or expired); an expired contract may be
// renewed, and any contract may be ended at its cost.

#include <optional>
#include <string>
#include <vector>

#include "contracts/contract_texts.h"
#include "contracts/negotiation.h"
#include "economy/question.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

enum class SupplierKind { Engine, Tyres, Oils };

// One line of the market list, one text per column.
struct SupplierRow {
    std::string name;
    std::string level;   // tyres: the dry level
    std::string second;  // the reliability; tyres: the wet level
    std::string years;
    std::string price;    // one decimal
    bool closed = false;  // broke off or walked out: will not talk this season
};

// The buttons and the text of a talk, as the page sets them.
struct TalkControls {
    std::string status;
    bool steps = false;  // "<<", "<", ">", ">>" and, where there is one, the years slider
    bool negotiate = false;
    bool sign = false;  // "OK"
};

// The frame "Neuvottele jatkosopimus:", shown only for an expired contract.
struct RenewalView {
    bool shown = false;
    std::string amount;  // the working amount beside "Tarjous:"; empty with no renewal
    TalkControls controls;
    int agreedYears = 0;  // where the length is remembered: the agreed one, 0 unknown
};

struct SupplierView {
    // Fixed texts of the kind.
    std::string title;
    std::string intro;
    std::vector<std::string> columns;     // the list header, one caption a column
    std::vector<std::string> columnTips;  // what each heading means, parallel to columns
    std::string cardTitle;
    std::string terminateCaption;
    std::string note;

    std::vector<SupplierRow> rows;  // entries 1..15
    bool listEnabled = false;
    std::string amount;  // the working amount beside "Tarjoamme"; empty while no talk is open
    TalkControls controls;
    bool terminate = false;
    std::vector<std::string> card;  // the current supplier, one line each
    RenewalView renewal;
};

// What the screen shows with market entry `entry` (1..15) selected.
SupplierView supplierView(const World& world, SupplierKind kind, int entry);

// Opening the screen: selects entry 1 and, for an expired contract, loads the renewal bid
// into the working amount. Returns the entry selected.
int openSupplierScreen(World& world, SupplierKind kind);
// Selecting a list entry loads its bid into the working amount (nothing while the market is
// closed or for an entry outside 1..15).
void selectSupplierEntry(World& world, SupplierKind kind, int entry);

// A bid step on the working amount; `renewalOfPerson` for the driver's and the chief
// designer's renewal frames.
void stepOfferAmount(World& world, BidStep step, bool renewalOfPerson = false);

// "Neuvottele" on market entry `entry` with the working amount. Empty when the press is not
// allowed (the market is closed, the entry is closed or already agreed): nothing changes.
std::optional<Talk> negotiateSupplier(World& world, SupplierKind kind, int entry, Random& rng);
// "OK" under "Neuvottelun tulos:": the agreed entry becomes the team's supplier at the bid it
// accepted, for the entry's length. The entry stays listed, open and no longer agreed.
Outcome signSupplier(World& world, SupplierKind kind, int entry);

// "Neuvottele" in the renewal frame with the working amount for `years` (1..3).
std::optional<Talk> negotiateSupplierRenewal(World& world, SupplierKind kind, int years,
                                             Random& rng);
// "OK" in the renewal frame: the agreed renewal bid becomes the price for `years` years.
// A length moved after the supplier agreed reopens the renewal talk: true when it did.
bool reopenSupplierRenewal(World& world, SupplierKind kind, int years);
// Signs the agreed renewal for the length agreed to (`years` only when that is not known).
Outcome renewSupplier(World& world, SupplierKind kind, int years);

// "Kenkää ...": asks with the cost; Yes runs terminateSupplier, which pays the years left
// times the price and empties the contract.
Ask askTerminateSupplier(const World& world, SupplierKind kind);
Outcome terminateSupplier(World& world, SupplierKind kind);

// The "?" box.
Question supplierHelp(SupplierKind kind);

// The candidates' replies of each kind, new contracts and renewals.
const TalkTexts& supplierTalkTexts(SupplierKind kind);
const TalkTexts& supplierRenewalTexts(SupplierKind kind);

}  // namespace kisapomo
