#pragma once

// The sponsors screen. The main sponsor pays the team every year and may demand a season
// target; a missed target costs the penalty at the season end. Nobody bids here: each talk
// changes the sponsor's offer itself. The first talk with a market sponsor fixes the target
// (a harder target pays more and carries a penalty); every later talk raises the offer a
// little, and the sponsor may lose patience and leave. The last willing sponsor of the list
// never leaves, but he can no longer be talked with either: he is signed as he stands.
//
// An expired sponsor offers a renewal through the manager's renewal record (market row 16):
// its first talk fixes the target and the length, later talks raise it at the same risk.
// Everything works on the current manager's market and that manager's team.
//
// A headless manager keeps a sponsor with keepSponsor(); the pieces it is made of are the
// same operations the page calls: signSponsor, negotiateSponsorRenewal, renewSponsor and
// terminateSponsor, with bestSponsorOffer() to choose.

#include <string>
#include <vector>

#include "economy/question.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// Target codes: 0 none, 1 points, 2 more than 20 points, 3 a win, 4 the constructors' title.
inline constexpr int kSponsorTargetMax = 4;
// Row 16 of each manager's sponsor market is the renewal's working record.
inline constexpr int kSponsorRenewalRow = kSponsorOfferRows;

// One line of the market list, one text per column.
struct SponsorRow {
    std::string name;
    std::string value;  // whole M€ a year
    std::string years;
    bool closed = false;  // walked out: will not talk this season
};

// The renewal frame "Neuvottele jatkosopimus:", shown only for an expired sponsor.
struct SponsorRenewalView {
    bool shown = false;
    int target = 0;                 // the target list's choice once the first talk fixed it
    bool choices = false;           // the target list and the length slider
    int years = 0;                  // the length the first talk fixed (0 before it)
    std::vector<std::string> text;  // the renewal offer's details, or the talk's state
    bool negotiate = false;
    bool sign = false;  // "OK"
};

struct SponsorView {
    // Fixed texts.
    std::string title;
    std::string intro;
    std::vector<std::string> columns;  // the list header, one caption a column
    std::vector<std::string> targets;  // the target lists, by code 0..4
    std::string targetCaption;
    std::string cardTitle;
    std::string terminateCaption;
    std::string note;

    std::vector<SponsorRow> rows;  // rows 1..15
    bool listEnabled = false;
    int target = 0;                   // the market target list shows the selected row's target
    bool targetEnabled = false;       // until the first talk with the row fixes it
    std::vector<std::string> result;  // "Neuvottelun tulos:": the row's details or why not
    bool negotiate = false;
    bool sign = false;  // "OK"
    bool terminate = false;
    std::vector<std::string> card;  // the current sponsor, one line each
    SponsorRenewalView renewal;
};

// What the screen shows with market row `row` (1..15) selected.
SponsorView sponsorView(const World& world, int row);

// The details of an offer, as the result and renewal frames show them.
std::vector<std::string> sponsorOfferLines(const SponsorOffer& offer);

// "Neuvottele" with market row `row` and, in the first talk, target `target` (0..4). The
// first talk fixes the target and prices it; a later one raises the offer and may lose the
// sponsor (1 in 6). Refused while the team has a sponsor, for a row that walked out, for the
// last willing row and for a target outside 0..4.
Outcome negotiateSponsor(World& world, int row, int target, Random& rng);
// "OK": the row's offer, as it stands, becomes the team's sponsor. The row stays listed.
Outcome signSponsor(World& world, int row);

// "Neuvottele" in the renewal frame: the first talk of the season prices the renewal for
// `target` (0..4) and `years` (1..3) and fixes both; a later one (which ignores them) raises
// it and may lose the sponsor (1 in 6).
Outcome negotiateSponsorRenewal(World& world, int target, int years, Random& rng);
// "OK" in the renewal frame: the priced renewal becomes the team's contract.
Outcome renewSponsor(World& world);

// The result box's line after "OK" has made the contract (`renewed`: in the renewal frame),
// naming the sponsor and the length.
std::string signedSponsorText(const World& world, bool renewed);

// "Kenkää nykyiselle sponsorille": asks with the cost; Yes runs terminateSponsor, which pays
// the years left times the yearly money and clears the sponsor with its target and penalty.
Ask askTerminateSponsor(const World& world);
Outcome terminateSponsor(World& world);

// The willing market row paying the most a year (the first of equals), 0 when none is
// willing or the team already has a sponsor.
int bestSponsorOffer(const World& world);
// What a sensible manager does in the first week without a running sponsor: an expired one
// is renewed with no target for three years, unless it has left or a market row pays more a
// year, in which case it is dismissed (free when expired) and that row is signed as it
// stands, without a target. With no sponsor the best row is signed. Nothing draws by chance,
// and a running sponsor is left alone. Refused when no sponsor can be kept.
Outcome keepSponsor(World& world);

namespace sponsor_texts {
inline constexpr Text kAlready = KP_TEXT("Sponsors", "Sinulla on jo pääsponsori.");
inline constexpr Text kTargetCaption = KP_TEXT("Sponsors", "Tulevan kauden tavoite");
inline constexpr Text kLength = KP_TEXT("Sponsors", "Sopimuksen kesto:");
}  // namespace sponsor_texts

}  // namespace kisapomo
