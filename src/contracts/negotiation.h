#pragma once

// The talks that every contract screen shares: the acceptance test of a bid for a new
// contract and for a renewal, the bid buttons and the cost of ending a contract. Each screen
// brings its own sets of the candidate's replies; the rules that pick among them live here.

#include <array>
#include <string>

#include "world/random.h"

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
    std::array<const char*, 5> breakOff;
    std::array<const char*, 10> counter;
    std::array<const char*, 5> walkOut;
    std::array<const char*, 5> accept;
    std::array<const char*, 5> delighted;
};

struct TalkTerms {
    ContractKind kind = ContractKind::Engine;
    double asking = 0;  // the asking value (a new contract) or the current price (a renewal)
    double bid = 0;     // the working amount
    int team = 1;       // the manager's team: a lower number is a more prestigious team
    int age = 0;        // drivers only
    int years = 1;      // the chosen length: drivers and designers 1..5, renewals 1..3
};

struct Talk {
    TalkResult result = TalkResult::Counter;
    std::string text;  // the candidate's reply

    bool agreed() const { return result == TalkResult::Accept || result == TalkResult::Delighted; }
    bool over() const { return result == TalkResult::BreakOff || result == TalkResult::WalkOut; }
};

// The acceptance test of a bid for a new contract.
Talk negotiate(const TalkTerms& terms, const TalkTexts& texts, Random& rng);
// The acceptance test of a bid to renew an expired contract.
Talk negotiateRenewal(const TalkTerms& terms, const TalkTexts& texts, Random& rng);

// The amount the candidate requires (u: the draw 0..9 that the tyre maker's mood adds).
double requiredAmount(const TalkTerms& terms, int u);
double requiredRenewal(const TalkTerms& terms, int u);

// The bid buttons "<<", "<", ">", ">>": steps of -1, -0.1, +0.1 and +1 M€. A step that is not
// allowed leaves the amount as it is. `renewalOfPerson` is the driver's and the chief
// designer's renewal frame, whose "<" needs at least 1.
enum class BidStep { DownOne, DownTenth, UpTenth, UpOne };
double stepBid(double amount, BidStep step, bool renewalOfPerson = false);

// What ending a contract costs: the years left times the yearly price, in M€.
double terminationCost(int yearsLeft, double price);

// A contract length as the screens write it: "1 vuosi", "3 vuotta".
inline std::string yearsText(int years) {
    return std::to_string(years) + (years == 1 ? " vuosi" : " vuotta");
}

// The length of a renewal, the same for every contract that can be renewed.
inline constexpr int kRenewalYearsMin = 1;
inline constexpr int kRenewalYearsMax = 3;

// The fixed status lines of a talk, as every screen shows them.
inline constexpr const char* kTalkOngoing = "Neuvottelumme ovat vielä kesken.";
inline constexpr const char* kTalkAgreed = "Olemme löytäneet täydellisen harmonian.";
inline constexpr const char* kTalkClosed =
    "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!";
inline constexpr const char* kRenewalOngoing = "Neuvottelumme ovat kesken...";
inline constexpr const char* kRenewalClosed = "Emme halua olla missään tekemisissä kanssanne!";
inline constexpr const char* kRenewalClosedDriver = "En halua olla missään tekemisissä kanssanne!";
inline constexpr const char* kTerminationTitle = "Irtisanomisen vahvistus.";

}  // namespace kisapomo
