#pragma once

// The whole game lives in one World: fixed-size tables numbered from 1 (row 0 exists and is
// never used), so code reads `world.team[t]` and `world.driver[4 * t - 3]` without shifting.
//
// Type words: Integer and Long -> int, Single -> float, Number -> double, Currency -> Currency,
// Flag -> bool (written -1 / 0 in files), Text -> std::string (UTF-8). Number fields that only
// ever hold whole numbers used as row indices or calendar positions are int.

#include <array>
#include <string>

#include "world/currency.h"

namespace kisapomo {

inline constexpr int kTrackRows = 30;
inline constexpr int kRaceRows = 17;
inline constexpr int kTeamRows = 13;
inline constexpr int kDriverRows = 136;
inline constexpr int kSeatRows = 52;         // rows 1..52 are team seats
inline constexpr int kFirstPoolRow = 53;     // rows 53..136 are free agents
inline constexpr int kLastNewcomerRow = 90;  // newcomers are generated only into 53..90
inline constexpr int kManagerRows = 2;
inline constexpr int kMarketRows = 15;        // engine, tyre, oil and sponsor market lists
inline constexpr int kSponsorOfferRows = 16;  // row 16 is the sponsor renewal working record
inline constexpr int kDesignerOfferRows = 30;
inline constexpr int kTopTwentyRows = 20;
inline constexpr int kTopTwentyLists = 15;
inline constexpr int kGadgets = 12;
inline constexpr int kRuledGadgets = 6;  // gadgets 1..6 may be allowed, 7..12 never are
inline constexpr int kPointPlaces = 8;
inline constexpr int kNameGroups = 10;
inline constexpr int kGroupCountries = 9;
inline constexpr int kGroupSurnames = 100;
inline constexpr int kSponsorNames = 50;
inline constexpr int kEngineNames = 30;
inline constexpr int kOilNames = 20;
inline constexpr int kTyreNames = 10;
inline constexpr int kManagerNames = 30;

// A table with rows 1..N; row 0 is present but unused.
template <typename T, int N>
using Rows = std::array<T, N + 1>;

struct Track {
    std::string name;        // "Paikka: "
    std::string country;     // "Maa: "
    std::string lengthKm;    // numeric text, km
    std::string laps;        // numeric text
    double recordLapMs = 0;  // 599999 = no record yet
    std::string recordDriver;
    std::string recordTeam;
    std::string recordYear;
};

struct Calendar {
    double raceWeek = 0;
    std::string winner;
};

// Engine (1), gearbox (2), oils (3), electronics (4).
inline constexpr int kComponents = 4;
// Development areas: 1 aerodynamics, 2 cooling, 3 engine, 4 gearbox, 5 tyres, 6 oils,
// 7 electronics.
inline constexpr int kDevAreas = 7;
// Factory parts: 1 brakes, 2 engine, 3 gearbox, 4 suspension arms; values: 1 material 0..2,
// 2 pace modifier, 3 reliability modifier.
inline constexpr int kMaterialParts = 4;
inline constexpr int kMaterialValues = 3;

struct Team {
    // Identity and records.
    std::string name;
    std::string bossName;
    float pointsTotal = 0;
    int polesTotal = 0;
    int winsTotal = 0;
    int racesTotal = 0;
    int fastestLapsTotal = 0;
    int seasonPoints = 0;
    int seasonPoles = 0;
    int seasonWins = 0;
    int seasonFastestLaps = 0;
    int constructorTitles = 0;
    int driverTitles = 0;
    Rows<int, kRaceRows> racePoints{};

    // Engine contract.
    std::string engineSupplier;
    Currency engineLevel;
    Currency engineReliability;
    int engineYears = 0;
    Currency enginePrice;
    bool engineRenewAgreed = false;
    bool engineRenewOpen = false;
    double engineRenewPrice = 0;
    int engineRenewYears = 0;  // the agreed renewal's length, as agreedYears of a driver

    // Tyre contract: dry (1) and wet (2) levels.
    std::string tyreSupplier;
    Rows<Currency, 2> tyreLevel{};
    int tyreYears = 0;
    Currency tyrePrice;
    bool tyreRenewAgreed = false;
    bool tyreRenewOpen = false;
    double tyreRenewPrice = 0;
    int tyreRenewYears = 0;

    // Oil and fuel contract.
    std::string oilSupplier;
    Currency oilLevel;
    Currency oilReliability;
    int oilYears = 0;
    Currency oilPrice;
    bool oilRenewAgreed = false;
    bool oilRenewOpen = false;
    double oilRenewPrice = 0;
    int oilRenewYears = 0;

    // Main sponsor. Target: 0 none, 1 points, 2 over 20 points, 3 wins, 4 title.
    std::string sponsorName;
    Currency sponsorMoney;
    int sponsorYears = 0;
    int sponsorTarget = 0;
    Currency sponsorPenalty;
    bool sponsorRenewOpen = false;

    // Chief designer.
    std::string designerName;
    Rows<int, 5> designerSkill{};
    int designerAge = 0;
    int designerYears = 0;
    Currency designerSalary;
    bool designerRenewAgreed = false;
    int designerRenewYears = 0;  // the agreed renewal's length, as agreedYears of a driver
    bool designerRenewOpen = false;
    double designerRenewSalary = 0;
    bool designerRetiring = false;

    // The car; coolingLevel 0 means the team has no car at all.
    Currency aeroLevel;
    Currency coolingLevel;
    Currency gearboxLevel;
    Currency electronicsLevel;
    Currency gearboxReliability;
    Currency electronicsReliability;
    Rows<Currency, kComponents> componentCondition{};
    Rows<Currency, kDevAreas> devLevel{};
    std::array<Rows<int, kMaterialValues>, kMaterialParts + 1> partMaterial{};
    Rows<bool, kGadgets> gadget{};
    Currency testBudget;         // tenths of M€ per test week
    Rows<bool, 2> windTunnel{};  // 1 built, 2 in use
    Rows<bool, 2> testTrack{};   // 1 built, 2 in use
    double trucks = 0;
    Currency money;        // euros
    double swissLoan = 0;  // M€
    double mafiaLoan = 0;  // M€
    double motivation = 0;
};

struct Driver {
    std::string name;  // empty = empty seat
    std::string nationality;
    int age = 0;
    // 1 qualifying, 2 race, 3 testing, 4 dry weather, 5 wet weather.
    Rows<int, 5> skill{};
    int contractYears = 0;
    Currency salary;
    float pointsTotal = 0;
    int polesTotal = 0;
    int winsTotal = 0;
    int racesTotal = 0;
    int fastestLapsTotal = 0;
    int titles = 0;
    int seasonPoints = 0;
    int seasonPoles = 0;
    int seasonWins = 0;
    int seasonRaces = 0;
    int seasonFastestLaps = 0;
    Rows<int, kRaceRows> racePoints{};
    int condition = 0;
    Rows<int, 2> motivation{};  // 1 points, 2 weeks it still lasts
    bool retiring = false;
    int serial = 0;
    Rows<bool, 2> flag{};
    Rows<Currency, kManagerRows> askedSalary{};
    Rows<bool, kManagerRows> talksOpen{};
    Rows<bool, kManagerRows> talksAgreed{};
    // The length the agreed talk was for, per manager; 0 when not known (a game loaded from a
    // save older than the lengths it keeps). Only read while talksAgreed holds.
    Rows<int, kManagerRows> agreedYears{};
};

struct Manager {
    int team = 0;
    Rows<double, 2> staff{};  // 1 workers, 2 weekly wage of one worker in euros
    double carDesignWeeks = 0;
    int windTunnelWeeks = 0;
    int testTrackWeeks = 0;
    bool mafiaBorrowed = false;
    bool equalEquipment = false;
    bool autoTestDrivers = false;
    int lastEvent = 0;
    bool adviceOn = true;  // the headquarters lists the week's advice ("Asetukset")
};

struct SponsorOffer {
    std::string name;
    double value = 0;
    double years = 0;
    double penalty = 0;
    double target = 0;
    bool open = false;
    bool negotiated = false;
};

struct EngineOffer {
    std::string name;
    int level = 0;
    double reliability = 0;
    double years = 0;
    double price = 0;
    double askPrice = 0;
    bool open = false;
    bool agreed = false;
};

struct TyreOffer {
    std::string name;
    Rows<double, 2> level{};
    double years = 0;
    double price = 0;
    double askPrice = 0;
    bool open = false;
    bool agreed = false;
};

struct OilOffer {
    std::string name;
    double level = 0;
    double reliability = 0;
    double years = 0;
    double price = 0;
    double askPrice = 0;
    bool open = false;
    bool agreed = false;
};

struct DesignerOffer {
    std::string name;
    Rows<double, 5> skill{};
    double age = 0;
    double reserved = 0;
    double salary = 0;
    double askSalary = 0;
    bool open = false;
    bool agreed = false;
    // The length the agreed talk was for; 0 when not known (a game loaded from a save older
    // than the lengths it keeps). Only read while agreed holds.
    int agreedYears = 0;
};

struct NamePools {
    Rows<std::string, kSponsorNames> sponsorNames{};
    int sponsorNameCount = 0;
    Rows<std::string, kEngineNames> engineNames{};
    int engineNameCount = 0;
    Rows<std::string, kOilNames> oilNames{};
    int oilNameCount = 0;
    Rows<std::string, kTyreNames> tyreNames{};
    int tyreNameCount = 0;
    // countries[g][i]: nationality i of name group g.
    Rows<Rows<std::string, kGroupCountries>, kNameGroups> countries{};
    Rows<int, kNameGroups> countryCount{};
    Rows<Rows<std::string, kGroupSurnames>, kNameGroups> surnames{};
    Rows<int, kNameGroups> surnameCount{};
    Rows<std::string, kManagerNames> managerNames{};
    int managerNameCount = 0;
};

// One Top-20 list. Values are kept as double so one type serves every list: the integer
// lists only ever hold whole numbers, the points lists a Single's worth of precision.
struct TopTwentyList {
    Rows<std::string, kTopTwentyRows> name{};
    Rows<double, kTopTwentyRows> value{};
    Rows<int, kTopTwentyRows> serial{};  // driver lists only
};

// The fifteen lists in their fixed order.
enum TopList : int {
    kDriverRaces = 1,
    kDriverPoints,
    kDriverWins,
    kDriverPoles,
    kDriverFastestLaps,
    kDriverTitles,
    kDriverAverage,
    kTeamRaces,
    kTeamPoints,
    kTeamWins,
    kTeamPoles,
    kTeamFastestLaps,
    kTeamDriverTitles,
    kTeamConstructorTitles,
    kTeamAverage,
};

struct TopTwenty {
    Rows<TopTwentyList, kTopTwentyLists> list{};

    TopTwentyList& operator[](int l) { return list[static_cast<std::size_t>(l)]; }
    const TopTwentyList& operator[](int l) const { return list[static_cast<std::size_t>(l)]; }

    // Caption of list l as the statistics screen shows it, in the game's language.
    static std::string caption(int l);
    // True for the seven driver lists (they carry serials).
    static bool isDriverList(int l) { return l >= kDriverRaces && l <= kDriverAverage; }
};

struct Rules {
    Rows<int, kRuledGadgets> gadgetAllowed{};  // 0 = banned this season
    Rows<double, kPointPlaces> pointsForPlace{};
};

// 1 money, 2 computer teams, 3 luck.
struct Difficulty {
    Rows<double, 3> factor{};
};

struct Session {
    int year = 0;
    int startYear = 0;
    int week = 0;
    int nextRace = 0;  // 0 after the season's last race
    int teamCount = 0;
    int managerCount = 0;
    int currentManager = 0;
    int currentTeam = 0;  // 0 = no game running
    int saveSlot = 0;     // 1..9, 99 = not saved yet
    bool savedOnce = false;
    int nextDriverSerial = 0;
    int lastNewsItem = 0;
    Currency offerAmount;
    bool testWeekStarted = false;
    int chosenDriverSlot = 0;
};

struct Settings {
    int commentators = 0;
    // commentatorName[person][part]: person 1..2, part 1 first name, 2 surname.
    Rows<Rows<std::string, 2>, 2> commentatorName{};
    std::string newsProvider;
    bool commentaryOn = false;
};

// The 1-X-2 pool: row r is the duel of team r's two race drivers; a bettor is a team.
struct Pool {
    // pick[r][b]: bettor b's sign "1", "X" or "2" for row r, empty when none.
    Rows<Rows<std::string, kTeamRows>, kTeamRows> pick{};
    Rows<double, kTeamRows> stake{};         // euros, per bettor
    Rows<std::string, kTeamRows> outcome{};  // the correct sign of each row after a race
    Rows<bool, kManagerRows> standingBet{};
};

// Texts composed during the week for the news and the evening screens (three each).
struct Texts {
    Rows<std::string, 3> news{};     // 2: the team news and announcements
    Rows<std::string, 3> evening{};  // 3: the evening notices
};

// The race weekend's working values. Only phase and lastTrack outlive a session and are kept
// in saved games; the rest is refilled by every session (per team 1..13, per race entry 1..26:
// entry e is slot 1 (odd e) or slot 2 (even e) of team (e + 1) / 2).
struct RaceWork {
    static constexpr int kEntries = 2 * kTeamRows;

    double phase = 0;      // 1 qualifying, 2 warm-up, 3 race, 0 after the race
    double lastTrack = 0;  // track of this race weekend or test week

    Rows<int, kTeamRows> carPerformance{};
    Rows<int, kEntries> driverScore{};       // -500 for a seat without a contracted driver
    Rows<int, kEntries> timeMs{};            // 10 000 000 or more: not classified
    Rows<std::string, kEntries> timeText{};  // empty: not listed
    Rows<std::string, kEntries> gapText{};   // after the race: the reason for retiring
    Rows<int, kEntries> position{};
    Rows<int, kEntries> gridPosition{};  // qualifying place = starting place
    int leader = 0;                      // entry in position 1 after the latest session
    int weather = 1;                     // 1 dry, 2 wet
    bool fiaCheckDue = false;  // a results screen was shown; the evening inspection consumes it
    int fastestLapEntry = 0;   // the race's fastest lap, from the run before the race
    std::string fastestLapText;
};

struct World {
    Rows<Track, kTrackRows> track{};
    Rows<Calendar, kRaceRows> calendar{};
    Rows<Team, kTeamRows> team{};
    Rows<Driver, kDriverRows> driver{};
    Rows<Manager, kManagerRows> manager{};
    // Market lists per manager: sponsorOffer[m][j] and so on.
    Rows<Rows<SponsorOffer, kSponsorOfferRows>, kManagerRows> sponsorOffer{};
    Rows<Rows<EngineOffer, kMarketRows>, kManagerRows> engineOffer{};
    Rows<Rows<TyreOffer, kMarketRows>, kManagerRows> tyreOffer{};
    Rows<Rows<OilOffer, kMarketRows>, kManagerRows> oilOffer{};
    Rows<Rows<DesignerOffer, kDesignerOfferRows>, kManagerRows> designerOffer{};
    NamePools namePools;
    TopTwenty topTwenty;
    Rules rules;
    Difficulty difficulty;
    Session session;
    Settings settings;
    RaceWork raceWork;
    Pool pool;
    Texts texts;

    bool gameRunning() const { return session.currentTeam != 0; }
};

// Seat row of slot s (1..4) of team t.
constexpr int seatRow(int t, int s) {
    return 4 * (t - 1) + s;
}
// Team owning seat row d (rows above 52 give a number above 13: a free agent).
constexpr int teamOfDriver(int d) {
    return (d + 3) / 4;
}
// Slot (1..4) of seat row d within its team.
constexpr int slotOfDriver(int d) {
    return d - 4 * (teamOfDriver(d) - 1);
}
// Seat row of the k-th race car: cars 1, 2 are team 1's slots 1, 2, cars 3, 4 team 2's, ...
constexpr int raceCarRow(int k) {
    return 4 * ((k + 1) / 2) - 4 + (2 - (k % 2));
}

// Empties the world before a new game. Leaves untouched what a new or loaded game always
// overwrites: the name pools other than the boss names, the race weeks, the points table,
// the difficulty, the managers' team and option choices, the game values, the settings and
// the race-weekend working values.
void resetWorld(World& world);

// With two managers, manager 1's closing button hands the same screen to manager 2 (returns
// true: show it again); manager 2's hands the turn back to manager 1 and the chain goes on
// (returns false). With one manager the chain simply goes on.
bool alternateManager(World& world);

}  // namespace kisapomo
