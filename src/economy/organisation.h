#pragma once

// The organisation screen: the yearly projection, the work force and its wage, the testing
// budget, the wind tunnel and the test track, the gadgets and equal equipment. Everything
// here works on the current manager and that manager's team. Settings take effect at once;
// the weekly accounts charge what they cost, the buildings are paid when ordered.

#include <string>

#include "economy/accounts.h"
#include "economy/question.h"
#include "world/outcome.h"
#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// Slider ranges.
inline constexpr int kTestBudgetMin = 1;  // tenths of M€ per test week: 0.1 .. 3.0 M€
inline constexpr int kTestBudgetMax = 30;
inline constexpr int kWageMin = 500;  // euros per worker and week
inline constexpr int kWageMax = 2000;
inline constexpr int kStaffAmountMin = 1;  // workers hired or fired at one press
inline constexpr int kStaffAmountMax = 50;
inline constexpr int kStaffAmountDefault = 10;

inline constexpr int kMaxWorkers = 500;
inline constexpr int kMinWorkers = 10;  // firing never goes below this

enum class Facility { WindTunnel, TestTrack };

// Cost, building time and the extra testing cost of a facility in use.
struct FacilityTerms {
    double price;      // euros, paid when ordered
    int buildWeeks;    // as the question tells it
    int counterStart;  // the building counter set when ordered
    double extraCost;  // 0.2 / 0.5 M€ per test week while in use
};
FacilityTerms facilityTerms(Facility facility);

struct FacilityView {
    bool buildEnabled = false;  // "Rakenna ..." button
    bool inUseEnabled = false;  // "... käytössä" check box: only once built
    bool inUse = false;         // the box is ticked
    bool showExtra = false;     // the "0,2" / "0,5" label, shown while ticked
    std::string extraLabel;
};

struct GadgetView {
    std::string caption;
    bool fitted = false;
    std::string ruling;    // "Sallittu" / "Kielletty" for gadgets 1..6, empty for 7..12
    bool allowed = false;  // the ruling is "Sallittu"
};

struct OrganisationView {
    YearlyProjection projection;  // "Vuoden menot ja tulot:" with its total

    std::string staffCount;   // "... on palkkalistoilla" <count> "kappaletta."
    int wageSlider = 0;       // wage slider position (the stored wage)
    std::string wage;         // <wage> "euroa/viikko."
    std::string weeklyWages;  // count × wage, plain euro digits
    std::string yearlyWages;  // 52 × count × wage

    int testBudgetSlider = 0;  // the stored testing budget
    std::string testBudget;    // slider value / 10: "0,1" .. "3"

    FacilityView windTunnel;
    FacilityView testTrack;

    Rows<GadgetView, kGadgets> gadgets{};
    bool equalEquipment = false;
};

// Caption of gadget g (1..12), in the game's language.
std::string gadgetCaption(int g);

// The screen's on-show step: reseeds the random source from the clock, as every showing of
// the screen does, and returns what the page shows.
OrganisationView showOrganisation(const World& world, Random& rng);
// The same without touching the random source.
OrganisationView organisationView(const World& world);

// Testing slider (1..30); a value outside the range is taken as the nearest end.
void setTestBudget(World& world, int value);
// Wage slider (500..2000 euros per worker and week); clamped likewise.
void setWage(World& world, int euros);

// "Palkkaa": refuses at 500 workers, otherwise asks. Yes: hireWorkers with the amount
// slider's value (1..50, clamped). Hiring costs nothing at once; the count stops at 500.
Ask askHireWorkers(const World& world);
Outcome hireWorkers(World& world, int amount);

// How many of `amount` (clamped to 1..50) workers "Irtisano" lets go: never below 10 left.
int workersToFire(const World& world, int amount);
// What firing them costs: their wages for the rest of the year, in euros.
double firingCost(const World& world, int amount);
// "Irtisano": refuses at 10 workers or fewer, otherwise asks with the cost. Yes: fireWorkers.
Ask askFireWorkers(const World& world, int amount);
Outcome fireWorkers(World& world, int amount);

// "Rakenna tuulitunneli" / "Rakenna oma testirata": refuses without the money (and when the
// facility is built or being built already), otherwise asks. Yes: buildFacility pays and
// starts the building counter.
Ask askBuildFacility(const World& world, Facility facility);
Outcome buildFacility(World& world, Facility facility);

// "Tuulitunneli käytössä" / "Testirata käytössä". Ticking needs a finished facility;
// unticking always goes through.
Outcome setFacilityInUse(World& world, Facility facility, bool inUse);

// Gadget box g (1..12); any other g changes nothing.
void setGadget(World& world, int g, bool fitted);
// "Tarjoa molemmille kuljettajille yhtenevä kalusto".
void setEqualEquipment(World& world, bool equal);

// The screen's fixed texts.
namespace organisation_texts {
inline constexpr Text kTitle = KP_TEXT("Common", "Organisaatio");
inline constexpr Text kIntro =
    KP_TEXT("Organisation",
            "On hyvin tärkeää laittaa kaikki pienetkin asiat järjestykseen. Sitä kutsutaan "
            "organisoinniksi.");
inline constexpr Text kProjection = KP_TEXT("Organisation", "Vuoden menot ja tulot:");
// The total line's label, an account line's name (see shownLabel).
inline constexpr Text kProjectionTotal = KP_TEXT("Accounts", "Yhteensä");
inline constexpr Text kInterestNote = KP_TEXT(
    "Organisation",
    "Huom! Korkomenoissa on todellisuudessa vaihtelua mikäli rahaa on lainattu Idän mafialta, "
    "sillä se saattaa ottaa rahat useampaankin kertaan...");

inline constexpr Text kStaffCount =
    KP_TEXT("Organisation", "Suunnittelijoita, insinöörejä ja teknikkoja on palkkalistoilla");
inline constexpr Text kStaffCountUnit = KP_TEXT("Organisation", "kappaletta.");
inline constexpr Text kWage = KP_TEXT("Organisation", "Heille maksetaan palkkaa");
inline constexpr Text kWageUnit = KP_TEXT("Organisation", "euroa/viikko.");
inline constexpr Text kWeeklyWages = KP_TEXT("Organisation", "Palkkoihin menee viikossa");
inline constexpr Text kYearlyWages = KP_TEXT("Organisation", "Palkkoihin menee vuodessa");
inline constexpr Text kEuroUnit = KP_TEXT("Organisation", "euroa.");
inline constexpr Text kHireFireFrame = KP_TEXT("Organisation", "Palkkaa / Irtisano");
inline constexpr Text kAmountUnit = KP_TEXT("Organisation", "duunaria.");
inline constexpr Text kHire = KP_TEXT("Common", "Palkkaa");
inline constexpr Text kFire = KP_TEXT("Organisation", "Irtisano");
inline constexpr Text kStaffExplanation = KP_TEXT(
    "Organisation",
    "Mitä enemmän sinulla on suunnittelijoita, insinöörejä ja teknikkoja, sitä tehokkaammin "
    "tallisi toimii: kehitystyö ja testaus etenevät nopeammin. Suuri joukko tarvitsee kuitenkin "
    "motivaatiota, eikä huonosti palkattu duunari tee töitä mielellään.");

inline constexpr Text kTesting = KP_TEXT("Organisation", "Testaamiseen käytetään");
inline constexpr Text kTestingUnit = KP_TEXT("Organisation", "miljoonaa euroa / testiviikko.");
inline constexpr Text kBuildWindTunnel = KP_TEXT("Organisation", "Rakenna tuulitunneli");
inline constexpr Text kWindTunnelInUse = KP_TEXT("Organisation", "Tuulitunneli käytössä");
inline constexpr Text kBuildTestTrack = KP_TEXT("Organisation", "Rakenna oma testirata");
inline constexpr Text kTestTrackInUse = KP_TEXT("Organisation", "Testirata käytössä");
inline constexpr Text kTestingExplanation = KP_TEXT(
    "Organisation",
    "Mitä enemmän rahaa käytät testaamiseen, sitä nopeammin testeissä löytyvät autosi "
    "luotettavuusongelmat. Tuulitunnelin rakentaminen maksaa 150 M€ ja oman testiradan 250 M€. "
    "Kumpikin nopeuttaa tehon ja luotettavuuden kehittämistä, kun se on käytössä.");

inline constexpr Text kMaybeAllowedFrame =
    KP_TEXT("Organisation", "Mahdollisesti sallitut härvelit");
inline constexpr Text kBannedFrame = KP_TEXT("Organisation", "Kielletyt härvelit");
inline constexpr Text kAllowed = KP_TEXT("Organisation", "Sallittu");
inline constexpr Text kBanned = KP_TEXT("Organisation", "Kielletty");
inline constexpr Text kAllowedExplanation = KP_TEXT(
    "Organisation", "Sallitut härvelit kannattaa pitää autoissa, sillä niistä on aina hyötyä.");
inline constexpr Text kBannedExplanation = KP_TEXT(
    "Organisation",
    "Jos FIA saa tallisi kiinni kielletyistä ajoavuista, talli menettää kauden pisteensä ja "
    "joutuu maksamaan 50 miljoonan euron sakot. Kuljettajat saavat pitää omat pisteensä.");
inline constexpr Text kQualifyingEngineNote =
    KP_TEXT("Organisation",
            "Aika-ajomoottorit ovat käytössä vain aika-ajoissa, muita käytetään myös testeissä ja "
            "kilpailuissa. FIA testaa autoja ainostaan kisaviikonloppuisin.");

inline constexpr Text kFairPlayFrame = KP_TEXT("Organisation", "Reilupeli");
inline constexpr Text kEqualEquipment =
    KP_TEXT("Organisation", "Tarjoa molemmille kuljettajille yhtenevä kalusto");
inline constexpr Text kFairPlayExplanation =
    KP_TEXT("Organisation",
            "Kakkoskuljettajan auto on tavallisesti hieman ykköskuljettajan autoa heikompi. Jos "
            "haluat antaa molemmille kuljettajille yhtä hyvän kaluston, se tulee kalliiksi: "
            "1 000 000 euroa jokaiselta kilpailuviikonlopulta, 17 miljoonaa euroa kaudessa.");
}  // namespace organisation_texts

}  // namespace kisapomo
