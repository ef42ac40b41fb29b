#pragma once

// The manager's four drivers and the free-agent market: hiring, firing, changing places,
// renewing an expired contract and the test-driver option. Everything works on the current
// manager and that manager's team; the talks follow contracts/negotiation.h with the drivers'
// own replies.

#include <array>
#include <string>
#include <vector>

#include "contracts/contract_texts.h"
#include "contracts/negotiation.h"
#include "economy/question.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {

inline constexpr int kDriverSlots = 4;
inline constexpr int kDriverYearsMin = 1;  // the market's contract length
inline constexpr int kDriverYearsMax = 5;

// The drivers' replies: for a new contract and for a renewal.
const TalkTexts& driverTalkTexts();
const TalkTexts& driverRenewalTexts();

// --- The drivers screen -------------------------------------------------------------------

// One card: its caption and five lines.
struct DriverCard {
    std::string caption;    // "Ykköskuljettaja:" ...
    std::string identity;   // name, nationality, "Ikä: "
    std::string skills;     // "Taso: " and the five skills
    std::string contract;   // "Sopimuksen kesto: " ... " vuotta", "   ELÄKE!"
    std::string salary;     // "Sopimuksen arvo: " ... " miljoonaa"
    std::string condition;  // "Kunto: " ... "  Motivaatio: " ...
};

struct DriversView {
    Rows<DriverCard, kDriverSlots> cards{};
    int activeSlot = 1;
    std::string activeCaption;  // "Ykköskuljettaja", ..., "Toinen testikuljettaja"
    bool slotsEnabled = false;  // the selector and the change-places buttons
    bool hireEnabled = false;   // "Palkkaa": an empty slot
    bool fireEnabled = false;   // "Potkut": a filled slot
    bool autoTestDrivers = false;

    // The frame "Neuvottele jatkosopimus:", shown for a driver whose contract has run out.
    bool renewalShown = false;
    std::string renewalStatus;        // from the talk state
    std::string renewalTerms;         // once agreed: "Sovittu: " the amount and the length
    int renewalAgreedYears = 0;       // once agreed: the length he agreed to, 0 unknown
    bool renewalTalkEnabled = false;  // steps, length slider, "Neuvottele"
    bool renewalSignEnabled = false;  // "OK"
    std::string offer;                // the working amount, "0,00"; empty with no renewal
};

// What the drivers screen shows with `activeSlot` (1..4; anything else is taken as 1).
// With no game running every card is empty and every control off.
DriversView driversView(const World& world, int activeSlot);

// A change of the active slot: an expired driver's renewal bid becomes the working amount.
void selectDriverSlot(World& world, int slot);

// "<" (direction -1) and ">" (+1): the active slot changes places with its neighbour, slot 1
// and slot 4 being neighbours too; empty slots move as well. Returns the slot where the
// active driver now sits (the same slot when no game runs).
int moveDriver(World& world, int slot, int direction);

// "Palkkaa": remembers the empty slot the market hires into; refuses a filled one.
Outcome chooseSlotForHire(World& world, int slot);

// "Potkut": asks the termination question with its cost; refuses an empty slot.
// Yes: fireDriver pays the years left times the salary and sends the driver to the market.
Ask askFireDriver(const World& world, int slot);
Outcome fireDriver(World& world, int slot);

// The bid buttons of the renewal frame (whose "<" needs at least 1 M€) and of the market.
void stepDriverOffer(World& world, BidStep step, bool renewal);

// A talk that was held, or why it could not be (then nothing changed).
struct DriverTalk {
    Outcome refusal;
    Talk talk;
};

// "Neuvottele" in the renewal frame: the working amount for `years` (1..3) more years.
DriverTalk negotiateDriverRenewal(World& world, Random& rng, int slot, int years);
// "OK" in the renewal frame: the accepted amount for the accepted length; `years` (1..3) only
// when the agreed length is not known (a game loaded from an older save).
Outcome renewDriver(World& world, int slot, int years);
// The renewal length moved to `years`: an agreed renewal for another length is open again.
// True when it was reopened.
bool reopenDriverRenewal(World& world, int slot, int years);

// "Käytä testiviikolla automaattisesti testikuljettajia."
void setAutoTestDrivers(World& world, bool on);

// --- The driver market --------------------------------------------------------------------

// One free agent's line, a column per field.
struct MarketDriverRow {
    std::string name;
    std::string nationality;
    std::string age;
    std::string asked;     // this manager's last bid, or the request before any bid: "0,0"
    std::string askedTip;  // once a bid stands there: it is the bid, and what he asks
    std::string spare;     // the empty column
    std::array<std::string, 5> skills;  // "AA", "KI", "TE", "KU", "MÄ", a column each
    std::array<std::string, 5> career;  // races, points, wins, poles, fastest laps, a column each
    bool closed = false;  // broke off or walked out on this manager: will not talk this season
};

// The list rows: pool records 53 up to the last one with a name; row i is record 53 + i.
std::vector<MarketDriverRow> driverMarketRows(const World& world);
// The list's column captions: name, country, age, PP, an empty column, the five skills one a
// column from kMarketFirstSkillColumn, an empty column, the five figures of the career one a
// column from kMarketFirstCareerColumn.
inline constexpr int kMarketFirstSkillColumn = 5;
inline constexpr int kMarketFirstCareerColumn = kMarketFirstSkillColumn + 6;
std::vector<std::string> driverMarketColumns();
// A tooltip a column, parallel to the captions: each skill's name, empty for the others.
std::vector<std::string> driverMarketColumnTips();

struct DriverMarketView {
    std::string status;        // from the selected driver's talk state
    std::string terms;         // once agreed: "Sovittu: " the amount and the length
    int agreedYears = 0;       // once agreed: the length he agreed to, 0 unknown
    bool talkEnabled = false;  // steps, length slider, "Neuvottele"
    bool signEnabled = false;  // "OK"
    bool listEnabled = false;
    std::string offer;  // the working amount, "0,00"; empty with nobody chosen
};

// What the market shows with list row `row` selected; `hired` locks everything after a
// hire until the market is opened again.
DriverMarketView driverMarketView(const World& world, int row, bool hired);

// Selecting list row `row` loads that driver's bid into the working amount.
void selectMarketDriver(World& world, int row);
// "Neuvottele": the working amount for `years` (1..5) years.
DriverTalk negotiateWithDriver(World& world, Random& rng, int row, int years);
// "OK": hires the agreed driver of row `row` at the agreed amount and length into the slot
// chosen with "Palkkaa"; the market closes up behind him. `years` (1..5) serves only when the
// agreed length is not known (a game loaded from an older save).
Outcome hireDriver(World& world, int row, int years);
// The length slider moved to `years`: an agreed talk for another length is open again.
// True when it was reopened.
bool reopenDriverTalk(World& world, int row, int years);

// The screens' fixed texts.
namespace driver_texts {
inline constexpr Text kTitle = KP_TEXT("Common", "Kuljettajat");
inline constexpr Text kActiveSelector = KP_TEXT("Drivers", "Aktivoitu kuljettaja:");
inline constexpr Text kHire = KP_TEXT("Common", "Palkkaa");
inline constexpr Text kFire = KP_TEXT("Drivers", "Potkut");
inline constexpr Text kChangePlaces = KP_TEXT("Drivers", "Vaihda aktivoidun kuljettajan paikkaa:");
inline constexpr Text kAutoTestDrivers =
    KP_TEXT("Drivers", "Käytä testiviikolla automaattisesti testikuljettajia.");
inline constexpr Text kAutoTestExplanation =
    KP_TEXT("Drivers",
            "Molemmat kilpakuljettajat lähtevät aina testeihin. Testaaminen kuluttaa kuntoa siinä "
            "missä kilpaileminenkin, joten testikuljettajat voivat antaa toisen tai kummankin "
            "kilpakuljettajan levätä testiviikon yli.");
inline constexpr Text kHelpTitle = KP_TEXT("Common", "Mystisten lyhennelmien selitykset");
extern const Text kDriversHelp;

inline constexpr Text kMarketFrame = KP_TEXT("Drivers", "Neuvottelut");
inline constexpr Text kOfferCaption = KP_TEXT("Drivers", "Palkkatarjous:");
inline constexpr Text kOfferUnit = KP_TEXT("Drivers", "M€ / vuosi");
inline constexpr Text kResultCaption = KP_TEXT("Common", "Neuvottelun tulos:");
inline constexpr Text kSkillLegend =
    KP_TEXT("Drivers",
            "PP = Palkkapyyntö\n AA = Aika-ajo\nKI = Kilpailu\nTE = Testaus\nKU = Kuiva keli\n"
            "MÄ = Märkä keli");
inline constexpr Text kCareerLegend = KP_TEXT(
    "Drivers",
    "KI = Kilpailut\nPI = Pisteet\nVO = Voitot\nPA = Paalut\nNO = Kilpailun nopeimmat kierrokset");
extern const Text kMarketHelp;
}  // namespace driver_texts

}  // namespace kisapomo
