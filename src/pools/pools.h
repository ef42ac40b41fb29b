#pragma once

// "Formulavakio": the 1-X-2 pool on team-mate duels. Row r of the coupon is team r: its first
// driver on the left, its second driver on the right. A bettor is a team; the managers fill
// their coupons on the pool screen, and every computer boss fills a random one when the race
// is settled. Winnings depend only on the number of correct rows.

#include <string>
#include <string_view>
#include <vector>

#include "world/outcome.h"
#include "world/random.h"
#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

// The largest stake the pool takes, in euros. Larger stakes are refused, so that a typed
// amount can never push a team's money beyond what the ledger can hold.
inline constexpr double kMaxPoolStake = 1e9;

// The prize in whole euros of a coupon with `correct` right rows: correct x stake / 5, halves
// to even, paid only when it reaches the stake (five correct rows return the stake, each
// further one adds a fifth of it).
double poolPrize(double stake, int correct);

// The correct sign of row r after the race in RaceWork: "X" when both of team r's cars have a
// race time of 10 000 000 ms or more (both retired, or no driver), otherwise "1" when the
// left-hand car finished ahead of the right-hand one, else "2".
std::string correctSign(const World& world, int row);

// --- The pool screen ---------------------------------------------------------------------

struct PoolRowView {
    std::string leftDriver;
    std::string rightDriver;
    std::string pick;  // the manager's current pick: "1", "X", "2" or empty
};

struct PoolView {
    std::vector<PoolRowView> rows;  // rows 1..teamCount, in order
    std::string stake;              // the stake box: empty when there is no stake
    bool standing = false;          // "Veikkaa kestona"
    std::string money;              // "Rahaa käytössä: 85 M€."
    std::string tipCaption;         // "<first name> <surname> antaa veikkausvihjeen:"
    std::string tip;
};

// The current manager's coupon as it stands and his money, without a tip. Empty with no
// game running.
PoolView poolView(const World& world);

// Opening the pool screen: poolView() and a joking tip drawn at random.
PoolView openPool(const World& world, Random& rng);

// The tip text of tip number `tip` (1..20); the tips that name someone draw him from `rng`.
std::string poolTip(const World& world, Random& rng, int tip);

// "Veikkaa" for the current manager's team. `picks[r]` is the sign selected for row r
// ("1", "X", "2"; empty keeps the row's previous pick), row 0 unused. The stake is the
// leading number of `stakeText`, 0 when it does not start with one. A negative stake or one
// above kMaxPoolStake is refused and nothing changes. Pressing again replaces the bet.
Outcome placeBet(World& world, const std::vector<std::string>& picks, std::string_view stakeText,
                 bool standing);

// --- The pool results after the race -----------------------------------------------------

struct PoolResultLine {
    std::string bettor;   // Team.bossName
    std::string picks;    // the signs separated by blanks ("-" for a row without a pick)
    std::string correct;  // the number of correct rows
    std::string prize;    // whole euros followed by "€"
    double prizeEuros = 0;
    bool manager = false;
    bool operator==(const PoolResultLine&) const = default;
};

struct PoolResultsView {
    std::string correctRow;  // the correct signs separated by blanks
    std::vector<PoolResultLine> lines;
};

// The results screen opens after the race weekend: reseeds, gives every computer team a
// random coupon, settles the correct row into Pool.outcome, composes the table of every
// bettor in team order, moves each manager's stake and prize, and clears the coupon of each
// manager without a standing bet. The computer coupons are cleared again afterwards.
PoolResultsView settlePoolResults(World& world, Random& rng);

// The screens' fixed texts.
namespace pool_texts {
inline constexpr Text kTitle = KP_TEXT("Common", "Formulavakio");
inline constexpr Text kHeading = KP_TEXT("Pools", "1      X      2");
inline constexpr Text kNoBetNoWin = KP_TEXT("Pools", "Jos et veikkaa, et voi voittaa!");
inline constexpr Text kStake = KP_TEXT("Pools", "Panos:");
inline constexpr Text kStakeUnit = KP_TEXT("Pools", "euroa");
inline constexpr Text kStanding = KP_TEXT("Pools", "Veikkaa kestona");
inline constexpr Text kHelp = KP_TEXT("Pools", "?");
inline constexpr Text kBet = KP_TEXT("Pools", "Veikkaa");
inline constexpr Text kBack = KP_TEXT("Common", "Takaisin");
inline constexpr Text kBetTaken = KP_TEXT("Pools", "Veikkauksesi on jätetty. Onnea matkaan!");
inline constexpr Text kHelpTitle = KP_TEXT("Pools", "Selityksiä");
inline constexpr Text kHelpText = KP_TEXT(
    "Pools",
    "Jokainen rivi on yhden tallin kaksinkamppailu: vasemmalla tallin ensimmäinen kuljettaja, "
    "oikealla toinen.\n\n"
    "1 = vasemmanpuoleinen kuljettaja sijoittuu kilpailussa paremmin kuin tallitoverinsa.\n"
    "2 = oikeanpuoleinen kuljettaja sijoittuu paremmin.\n"
    "X = molemmat keskeyttävät.\n\n"
    "Viisi oikein palauttaa panoksen, ja jokainen oikea rivi sen lisäksi tuo viidesosan "
    "panoksesta lisää. Vähemmällä panos menetetään.\n\n"
    "Kestoveikkaus pelaa saman rivin samalla panoksella jokaisessa kilpailussa, kunnes muutat "
    "veikkaustasi.");

inline constexpr Text kResultsTitle =
    KP_TEXT("Pools", "Tällä kertaa veikkaukset menivät seuraavasti...");
inline constexpr Text kCorrectRow = KP_TEXT("Pools", "Oikea rivi:");
inline constexpr Text kBettorColumn = KP_TEXT("Pools", "Veikkaaja:");
inline constexpr Text kRowColumn = KP_TEXT("Pools", "Rivi:");
inline constexpr Text kCorrectColumn = KP_TEXT("Pools", "Oikein (kpl):");
inline constexpr Text kPrizeColumn = KP_TEXT("Pools", "Voittosumma:");
inline constexpr Text kOk = KP_TEXT("Common", "OK");
}  // namespace pool_texts

}  // namespace kisapomo
