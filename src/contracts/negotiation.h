#pragma once

// The talks that every contract screen shares: the acceptance test of a bid for a new
// contract and for a renewal, the bid buttons and the cost of ending a contract. Each screen
// brings its own sets of the candidate's replies; the rules that pick among them live here.

#include <array>
#include <string>

#include "world/currency.h"
#include "world/exact.h"
#include "world/random.h"
#include "world/text.h"

namespace kisapomo {

enum class ContractKind { Engine, Tyres, Oils, Driver, Designer };

enum class TalkResult {
    BreakOff,   // insulted: the talks are over for the season
    Counter,    // wants more; the manager may bid again
    WalkOut,    // lost patience: the talks are over for the season
    Accept,     // agreed: the contract can be signed
    Delighted,  // agreed, and happily so
};

// The candidate's replies of one screen: five break-offs, ten counters, five walk-outs, five
// acceptances and five delighted acceptances.
struct TalkTexts {
    std::array<Text, 5> breakOff;
    std::array<Text, 10> counter;
    std::array<Text, 5> walkOut;
    std::array<Text, 5> accept;
    std::array<Text, 5> delighted;
};

// Amounts are taken as the exact decimals they are, so a bid exactly on a line is on it.
struct TalkTerms {
    ContractKind kind = ContractKind::Engine;
    Currency asking;  // the asking value (a new contract) or the current price (a renewal)
    Currency bid;     // the working amount
    int team = 1;     // the manager's team: a lower number is a more prestigious team
    int age = 0;      // drivers only
    int years = 1;    // the chosen length: drivers and designers 1..5, renewals 1..3
};

struct Talk {
    TalkResult result = TalkResult::Counter;
    std::string text;  // the candidate's reply, in the player's language

    bool agreed() const { return result == TalkResult::Accept || result == TalkResult::Delighted; }
    bool over() const { return result == TalkResult::BreakOff || result == TalkResult::WalkOut; }
};

// The acceptance test of a bid for a new contract.
Talk negotiate(const TalkTerms& terms, const TalkTexts& texts, Random& rng);
// The acceptance test of a bid to renew an expired contract.
Talk negotiateRenewal(const TalkTerms& terms, const TalkTexts& texts, Random& rng);

// The lines of a talk, exact: below the first the candidate is insulted; he requires the
// second (u: the draw 0..9 of a supplier's mood) and is delighted from the third (u: a fresh
// draw). A bid exactly on a line is on its upper side.
Exact insultLine(const TalkTerms& terms);
Exact requiredAmount(const TalkTerms& terms, int u);
Exact requiredRenewal(const TalkTerms& terms, int u);
Exact delightedAmount(const TalkTerms& terms, int u);
Exact delightedRenewal(const TalkTerms& terms, int u);

// The bid buttons "<<", "<", ">", ">>": steps of -1, -0.1, +0.1 and +1 M€. A step that is not
// allowed leaves the amount as it is. `renewalOfPerson` is the driver's and the chief
// designer's renewal frame, whose "<" needs at least 1.
enum class BidStep { DownOne, DownTenth, UpTenth, UpOne };
double stepBid(double amount, BidStep step, bool renewalOfPerson = false);

// What ending a contract costs: the years left times the yearly price, in M€, exact; never
// below zero.
Currency terminationCost(int yearsLeft, Currency price);
// The same in euros, as it leaves the team's account.
Currency terminationEuros(int yearsLeft, Currency price);

// A contract length as the screens write it: "1 vuosi", "3 vuotta".
inline std::string yearsText(int years) {
    return withArgs(years == 1 ? translate("Talks", "%1 vuosi") : translate("Talks", "%1 vuotta"),
                    {std::to_string(years)});
}

// The length of a renewal, the same for every contract that can be renewed.
inline constexpr int kRenewalYearsMin = 1;
inline constexpr int kRenewalYearsMax = 3;

// The fixed status lines of a talk, as every screen shows them.
inline constexpr Text kTalkOngoing = KP_TEXT("Talks", "Neuvottelumme ovat vielä kesken.");
inline constexpr Text kTalkAgreed = KP_TEXT("Talks", "Olemme löytäneet täydellisen harmonian.");
inline constexpr Text kTalkClosed = KP_TEXT(
    "Talks", "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
inline constexpr Text kRenewalOngoing = KP_TEXT("Talks", "Neuvottelumme ovat kesken...");
inline constexpr Text kRenewalClosed =
    KP_TEXT("Talks", "Emme halua olla missään tekemisissä kanssanne!");
inline constexpr Text kRenewalClosedDriver =
    KP_TEXT("Talks", "En halua olla missään tekemisissä kanssanne!");
inline constexpr Text kTerminationTitle = KP_TEXT("Talks", "Irtisanomisen vahvistus.");

}  // namespace kisapomo
