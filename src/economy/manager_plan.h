#pragma once

#include <optional>
#include <vector>

#include "economy/organisation.h"
#include "world/world.h"

namespace kisapomo {

// The judgements a sensible manager plans his week with, taken only from what the pages show
// him: the headless manager plays by them and the headquarters' advice is built on them. Each
// works on manager m's team (the current team when m is the current manager). Money is in
// M€ unless said otherwise. They need only the money's rules and the world, so that the
// contracts, the computer teams and every floor above can share them.

// The team the plan of manager m looks at.
int planTeam(const World& world, int manager);

// The team's money, euros.
double moneyInHand(const World& world, int manager);

// The constructors' prize of a rank, without its small random part.
double constructorsPrize(int rank);

// The season's expected income as the pages show it: the sponsor's yearly money while its
// contract runs and the constructors' prize of last season's rank (the team's number).
double expectedIncome(const World& world, int manager);
// The same for the current manager.
double expectedIncome(const World& world);

// The costs the plan does not choose, a year: the yearly projection's total less what the
// plan itself sets (development and testing) and the sponsor's money.
double committedCosts(const World& world, int manager);

// What the plan repays of the debt (the Swiss loan and any minus on the account) a year: the
// debt over two seasons.
double plannedRepayment(const World& world, int manager);

// Savings beyond a reserve that the plan spends a year, spread over three seasons.
double plannedSavings(const World& world, int manager);

// Money left a year for development and testing.
double spendable(const World& world, int manager);

// The testing budget the plan sets, in the organisation slider's steps of 0.1 M€ a test week:
// a share of what is spendable, capped at a share of the income.
int plannedTestBudget(const World& world, int manager);

// The money at the season's end if the weeks left go as the yearly projection says (the
// projection's total shared evenly over the 52 weeks), euros. The weeks left count the
// current one.
double moneyAtSeasonEnd(const World& world, int manager);
// The same with the development grades at nothing.
double moneyAtSeasonEndWithoutDevelopment(const World& world, int manager);

// The six values a new design would give from the chief designer's skills (aerodynamics,
// cooling, gearbox and electronics, gearbox and electronics reliability), and the car's.
double designPromise(const Rows<int, 5>& designerSkill);
double designPromise(const Rows<double, 5>& designerSkill);  // a designer on the market
double designPromise(const Team& team);
double carSum(const Team& team);
// A new car is worth ordering when the design promises this much over the car's six values.
inline constexpr double kDesignGain = 6;
bool designBeatsCar(const Team& team);
// A design this much better than the car earns its price back in points and prize money even
// when it has to be borrowed in a lean season.
inline constexpr double kDesignBigGain = 15;
bool designFarBeatsCar(const Team& team);
// The season's money carries a new car: the price is in hand (or the Swiss bank's room covers
// what is missing) and the money still reaches the season's end after it, or the design is
// far better than the car.
bool seasonCarriesNewCar(const World& world, int manager);

// What the plan pays a race driver a year at most, M€: a share of the expected income, at
// least 2.
inline constexpr double kDriverBudgetShare = 0.08;
double driverBudget(const World& world, int manager);
// A free agent within the budget, open to talks and not retiring, whose mean skill is more
// than a point above `held`'s: the best such driver's record, else 0.
inline constexpr double kMarketEdge = 1;
int betterMarketDriver(const World& world, int manager, const Driver& held);
// A designer on the market within the budget who would draw a better car than the team's own:
// the entry, else 0.
int betterMarketDesigner(const World& world, int manager);

// What the plan pays a chief designer a year at most, M€: a share of the expected income, but
// never so little that nobody would come.
inline constexpr double kDesignerBudgetShare = 0.04;
double designerBudget(const World& world, int manager);
// The market's designer (an entry of the designer list) who would draw the best car within
// the budget, and 0 when none is there.
int bestMarketDesigner(const World& world, int manager);
// The chief designer under contract can no longer better the car (a new design must beat its
// six values' sum), while the market has one within the budget who would beat it by
// kDesignGain: that entry, else 0.
int designerToReplace(const World& world, int manager);

// What the talks of a new contract want from a team of this standing: the lower the team
// stands, the more a candidate asks over his asking value, and a driver or a chief designer
// also asks for the years. A bid below it only draws a counter-offer, and each counter-offer
// may end the talks; a bid below six tenths of the asking value insults. Rounded up to the
// bid's tenths, M€ a year.
enum class TalkKind { Engine, Tyres, Oils, Driver, Designer };
double openingBid(const World& world, int manager, TalkKind kind, double asking, int years,
                  int age = 0);
// What a renewal for `years` more years needs of a holder whose price is `price` (a driver's
// or designer's salary request): a supplier asks less a year for a longer renewal, and his
// mood adds at most 9 % of the price, so the bid every mood accepts is usually below the amount
// the renewal frame loads; a driver or a designer asks for the team's standing and the years,
// with no mood at all. A renewal's counter-offer may end the talks and lose the holder, so the
// bid is the least that is sure to be accepted. Rounded up to tenths, never an insult.
inline constexpr int kSupplierMoodMax = 9;          // per cent of the price
inline constexpr double kPersonRenewalFloor = 0.9;  // M€, the least the frame's "<" reaches
double renewalBid(const World& world, int manager, TalkKind kind, double price, int years,
                  int age = 0);

// --- Levers beyond the contracts -----------------------------------------------------------

// A gadget worth having on the cars: one the season's rules allow (each is +1 on the car's
// base, the qualifying engine +5 in qualifying). A banned one is never wanted.
bool gadgetWanted(const World& world, int gadget);
// The gadgets whose box should change: allowed ones not fitted, banned ones fitted.
std::vector<int> gadgetsToChange(const World& world, int manager);

// Trucks keep the staff's motivation up (a chance each week of +1, growing with the trucks);
// they are cheap, so the plan keeps the fleet full while the money is well above a reserve
// and the season's end stays in plus.
inline constexpr double kTruckReserve = 10e6;  // euros
int trucksToBuy(const World& world, int manager);

// Every 50 workers add +1 to each development and test roll: the cheapest +1 there is. The
// plan pays a wage at which the workers never complain and keeps as many as a share of the
// expected income pays for, a smaller share while the season ends in minus. Workers beyond the
// plan are let go in the last week of the year, when firing costs nothing.
inline constexpr int kFairWage = 750;        // euros a week
inline constexpr double kStaffShare = 0.12;  // of the expected income
inline constexpr double kLeanStaffShare = 0.03;
int plannedWorkers(const World& world, int manager);

// The wind tunnel and the test track each add +1 to every development roll, as fifty workers
// do for under 2 M€ a year: they pay back only once the staff is at its most, and then only
// with the price well in hand and the season's end still above a reserve after it. The
// facility to build now (the wind tunnel first), if any.
inline constexpr double kFacilityReserve = 50e6;  // euros
std::optional<Facility> facilityToBuild(const World& world, int manager);
// A finished facility that is not in use.
std::optional<Facility> facilityIdle(const World& world, int manager);

// The second car is slightly weaker unless equal equipment is bought, so the better driver
// belongs in the first seat: true when both race seats have a driver under contract and the
// second's mean skill is this much above the first's.
inline constexpr double kOrderGap = 2;
double meanSkill(const Driver& driver);
bool driverOrderWrong(const World& world, int manager);

// Whole M€ the Swiss bank would lend now to bring a minus back into plus and keep it there for
// a few weeks of the yearly projection's losses and 1 M€ more (its room limiting it); 0 when
// the money is not below zero or when the room would not bring the money back above zero.
inline constexpr int kCoverWeeks = 4;
inline constexpr double kSwissLimit = 50;  // M€
double swissRoom(const World& world, int manager);
int loanToCoverMinus(const World& world, int manager);
// Whole M€ of the Swiss loan that can be repaid keeping a reserve in hand and the season's
// end in plus.
inline constexpr double kRepayReserve = 20e6;  // euros
int repayable(const World& world, int manager);
// The Swiss loan's interest a year, M€.
double loanInterest(const World& world, int manager);

// The yearly projection loses more than a third of the money in hand.
bool projectionEatsThird(const World& world, int manager);

// The team's contracts, as their pages and the headquarters show them.
enum class TeamContract { FirstDriver, SecondDriver, Engine, Tyres, Oils, Designer, Sponsor };
inline constexpr TeamContract kTeamContracts[] = {
    TeamContract::FirstDriver, TeamContract::SecondDriver, TeamContract::Engine,
    TeamContract::Tyres,       TeamContract::Oils,         TeamContract::Designer,
    TeamContract::Sponsor};
struct HeldContract {
    bool held = false;  // someone holds it (running or expired)
    int years = 0;      // years left; 0 expired
    bool running() const { return held && years > 0; }
    // Runs its last season: the new year counts it out.
    bool endsThisSeason() const { return held && years == 1; }
    bool expired() const { return held && years == 0; }
};
HeldContract heldContract(const World& world, int team, TeamContract kind);
// The evening's question of event `event` (its subject as the message names it) answered by
// its expected worth: money at face value, a point of the staff's motivation as a million,
// a chance as the luck factor of the difficulty gives it. True for "Kyllä".
inline constexpr double kMotivationWorth = 1e6;  // euros a point
bool eveningAnswerYes(const World& world, int manager, int event, const Rows<int, 3>& subject);

// The test seats (driver slots 3 and 4). Race drivers lose a point of condition in every race
// and every test week they drive, and win back a point a week up to the most, so a race driver
// at the most stays there; one below it (after a bad evening) never recovers while he drives
// the test weeks too. A test driver standing in for him then brings it back. He needs no
// skill: the cheapest free agent open to talks who is not retiring does, within a budget, while
// the season's end stays in plus after his salary.
inline constexpr int kFirstTestSlot = 3;
inline constexpr int kLastTestSlot = 4;
inline constexpr int kFullCondition = 3;
inline constexpr double kTestDriverShare = 0.03;  // of the expected income
double testDriverBudget(const World& world, int manager);
// The first test slot with nobody in it, 0 when both are taken.
int emptyTestSeat(const World& world, int manager);
// A race driver under contract is below the most condition.
bool conditionLost(const World& world, int manager);
// No test driver under contract while a race driver's condition is lost.
bool testDriverWanted(const World& world, int manager);
// The cheapest such driver's record, 0 when none is there or the season cannot pay him.
int cheapTestDriver(const World& world, int manager);
// A test driver is under contract but the option to let them drive the test weeks is off.
bool testDriversIdle(const World& world, int manager);

// A contract holder who has announced his retirement leaves when his contract ends.
bool holderRetiring(const World& world, int team, TeamContract kind);

}  // namespace kisapomo
