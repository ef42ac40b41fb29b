/*
 * Turns what the manager types or asks for into loans, repayments and transfers for the current
 * team. Typed text becomes millions of euros in readTypedAmount, then borrowable, repayable or
 * transferable caps the amount, and rounding down to whole millions gives what moves. The notes,
 * the questions and the operations share those three helpers, so what the page announces matches
 * what is then done to the same world. Loans are kept in millions and the team's money in euros,
 * so kMillion converts at each crossing. Notes and questions leave the world unchanged and must be
 * asked before the operation, which alters the figures they read.
 */
#include "economy/bank.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "world/decimal.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

constexpr double kMillion = 1000000.0;
// No box needs more; it keeps an absurdly long row of digits a finite number.
constexpr double kLargestAmount = 1e15;

Team& currentTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const Team& currentTeam(const World& w) {
    return w.team[w.session.currentTeam];
}

// Gives borrow and repay a reference to the lender's own field, so both can change either loan
// with the same code. The functions that take a const Team pick the field themselves.
double& loanField(Team& team, Lender lender) {
    return lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
}

// NaN and negatives count as nothing.
double nonNegative(double amount) {
    // A comparison with NaN is false, so NaN takes the 0 branch without a test of its own.
    return amount > 0 ? std::min(amount, kLargestAmount) : 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Builds one lender's frame from its terms and the team's loan. The buttons follow the loan alone:
// a Swiss loan of 50 turns borrowing off and leaves repaying on.
LenderView lenderView(const Team& team, Lender lender) {
    const LenderTerms terms = lenderTerms(lender);
    const double loan = lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
    LenderView v;
    v.caption = translate(terms.caption);
    v.loan = plainNumber(loan);
    v.limitText = translate(terms.limitText);
    v.borrowEnabled = loan < terms.limit;
    v.repayEnabled = loan > 0;
    v.note = translate(terms.note);
    return v;
}

}  // namespace

// The limits are in millions, the unit of the loan fields, so the two can be compared and
// subtracted directly.
LenderTerms lenderTerms(Lender lender) {
    if (lender == Lender::Swiss)
        return {50, KP_TEXT("Bank", "Sveitsiläinen megakonservatiivinen pankki"),
                KP_TEXT("Bank", "/50 miljoonaa euroa"),
                KP_TEXT("Bank",
                        "Sveitsiläinen pankki on luotettava, mutta se lainaa vain vähän ja ottaa "
                        "korkoa 33 % vuodessa. Se perii korkonsa säännöllisesti joka viikko eikä "
                        "koskaan menetä rahojaan.")};
    return {200, KP_TEXT("Bank", "Idän mafia"), KP_TEXT("Bank", "/200 miljoonaa euroa"),
            KP_TEXT("Bank",
                    "Idän mafia ottaa korkoa vain 8 % vuodessa, mutta se ei aina muista, onko "
                    "viikon korko jo peritty, joten se saattaa ottaa sen useampaankin kertaan. "
                    "Lisäksi jäät tovereiden velkaan, mikä voi lopulta koitua kohtaloksesi.")};
}

// Copies the leading number into a form from_chars accepts, then converts it. " +2,5x" skips the
// space and the sign, collects "2.5" and gives 2.5; the x is ignored.
double readTypedAmount(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign is consumed here because from_chars accepts no leading plus. A minus is only
    // remembered, and makes the result 0 further down.
    if (i < typed.size() && (typed[i] == '+' || typed[i] == '-')) negative = typed[i++] == '-';
    // The leading number, with a full stop for its decimals whichever separator was typed.
    std::string number;
    while (i < typed.size() && isDigit(typed[i]))
        number += typed[i++];
    // A separator counts only with a digit right after it, so "5," reads as 5 and ",5" as 0.5.
    // Looking at i + 1 needs the bounds check that comes first.
    if (i + 1 < typed.size() && (typed[i] == '.' || typed[i] == ',') && isDigit(typed[i + 1])) {
        number += '.';
        ++i;
        while (i < typed.size() && isDigit(typed[i]))
            number += typed[i++];
    }
    if (number.empty() || negative) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return kLargestAmount;
    if (error != std::errc() || end != number.data() + number.size()) return 0;
    return nonNegative(value);
}

BankView bankView(const World& w) {
    const Team& team = currentTeam(w);
    BankView v;
    // Whole millions only, rounded down: 4 500 000 euros shows as 4. The exact sum goes into
    // exactMoney.
    v.money = plainNumber(floorDecimal(team.money / kMillion));
    v.exactMoney = withArgs(translate("Common", "%1 € (%2 M€)"),
                            {groupedEuros(static_cast<double>(team.money)),
                             twoDecimals(static_cast<double>(team.money) / kMillion)});
    v.swiss = lenderView(team, Lender::Swiss);
    v.mafia = lenderView(team, Lender::Mafia);
    // Teams are numbered from 1, so targets[0] holds the name of team 1, while selectedTarget and
    // the target of a transfer are team numbers. The second bound keeps the index inside the team
    // table.
    for (int t = 1; t <= w.session.teamCount && t <= kTeamRows; ++t)
        v.targets.push_back(w.team[t].name);
    v.selectedTarget = 1;
    return v;
}

namespace {

// What each operation would move before the rounding down to whole millions.
double borrowable(const Team& team, Lender lender, double amount) {
    // A loan already at or above the limit lends nothing; it never turns into a repayment.
    const double loan = lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
    // With a Swiss loan of 45 the room is 5, so a request for 10 is capped at 5.
    const double room = std::max(0.0, lenderTerms(lender).limit - loan);
    return std::min(nonNegative(amount), room);
}

// The smallest of three limits: the request, the money in the bank and the loan. With 3.5 million
// in the bank, a loan of 8 and a request of 10 this gives 3.5, and the caller rounds it down to 3.
double repayable(const Team& team, Lender lender, double amount) {
    if (team.money <= 0) return 0;
    const double loan = lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
    return std::min({nonNegative(amount), team.money / kMillion, std::max(0.0, loan)});
}

// An invalid target gives 0 here, and the callers rely on that to stop before they use the target
// as an index. The current team itself is a valid target.
double transferable(const World& w, int target, double amount) {
    const Team& team = currentTeam(w);
    if (team.money <= 0) return 0;
    if (target < 1 || target > w.session.teamCount || target > kTeamRows) return 0;
    return std::min(nonNegative(amount), team.money / kMillion);
}

std::string millions(double amount) {
    return plainNumber(amount) + " M€";
}

// The team's money to the euro, as the headquarters groups it: "4 500 000 €".
std::string euros(const Team& team) {
    std::string text = groupedEuroText(team.money);
    // Leading spaces would leave a gap in the middle of the sentence the sum is put into.
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text + "€";
}

// `asked` ("Pyysit lainaksi %1. %2, koska %3.") with the amount asked, what moved and the
// reasons ("<reason>, <reason> ja <reason>"); nothing when all that was asked moved, or when
// nothing was asked.
std::string note(const std::string& asked, double amount, double moved, const std::string& done,
                 const std::string& nothing, const std::vector<std::string>& reasons) {
    if (amount <= 0 || moved == amount || reasons.empty()) return {};
    std::string why = reasons[0];
    // The last reason is joined with "ja" and earlier ones with a comma, so two reasons give "a ja
    // b" and three give "a, b ja c".
    for (std::size_t i = 1; i < reasons.size(); ++i)
        why = i + 1 == reasons.size() ? withArgs(translate("Common", "%1 ja %2"), {why, reasons[i]})
                                      : why + ", " + reasons[i];
    return withArgs(asked, {millions(amount), moved > 0 ? done : nothing, why});
}

std::string noMoney() {
    return translate("Bank", "tilillä ei ole rahaa");
}

std::string onlyMoney(const Team& team) {
    return withArgs(translate("Bank", "rahaa on vain %1"), {euros(team)});
}

}  // namespace

std::string typedAmountNote(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t'))
        ++i;
    if (i == typed.size()) return {};
    if (typed[i] == '-')
        return translate("Bank", "Summa ei voi olla negatiivinen, joten mitään ei tehty.");
    // Text that gives a positive amount needs no note. What remains is a typed zero, which is
    // accepted silently below, or text that does not start with a number.
    if (readTypedAmount(typed) > 0) return {};
    if (typed[i] == '+') ++i;
    // The same test for the start of a number as in readTypedAmount, needed because its result of
    // 0 cannot tell "0" from "abc". The two must change together.
    const bool number =
        i < typed.size() && (isDigit(typed[i]) || ((typed[i] == '.' || typed[i] == ',') &&
                                                   i + 1 < typed.size() && isDigit(typed[i + 1])));
    if (number) return {};
    return translate("Bank",
                     "Summaa ei voitu lukea, joten mitään ei tehty. Kirjoita summa numeroina "
                     "miljoonina euroina, esimerkiksi 10.");
}

std::string borrowNote(const World& w, Lender lender, double amount) {
    const Team& team = currentTeam(w);
    amount = nonNegative(amount);
    const double capped = borrowable(team, lender, amount);
    const double lent = floorDecimal(capped);
    const LenderTerms terms = lenderTerms(lender);
    const bool swiss = lender == Lender::Swiss;
    std::vector<std::string> reasons;
    if (capped < amount) {
        const double loan = swiss ? team.swissLoan : team.mafiaLoan;
        reasons.push_back(withArgs(translate("Bank", "sen lainaraja on %1 ja lainaa oli jo %2"),
                                   {millions(terms.limit), millions(loan)}));
    }
    if (lent < capped) reasons.push_back(translate("Bank", "se lainaa vain täysiä miljoonia"));
    const std::string done = withArgs(swiss ? translate("Bank", "Sveitsiläinen pankki lainasi %1")
                                            : translate("Bank", "Idän mafia lainasi %1"),
                                      {millions(lent)});
    const std::string nothing = swiss
                                    ? translate("Bank", "Sveitsiläinen pankki ei lainannut mitään")
                                    : translate("Bank", "Idän mafia ei lainannut mitään");
    return note(translate("Bank", "Pyysit lainaksi %1. %2, koska %3."), amount, lent, done, nothing,
                reasons);
}

std::string repayNote(const World& w, Lender lender, double amount) {
    const Team& team = currentTeam(w);
    amount = nonNegative(amount);
    const double loan = std::max(0.0, lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan);
    const double capped = repayable(team, lender, amount);
    const double repaid = floorDecimal(capped);
    std::vector<std::string> reasons;
    if (team.money <= 0) {
        reasons.push_back(noMoney());
    } else if (capped < amount) {
        // Names whichever limit was the tighter. For a request of 10 and a loan of 8, 3.5 million
        // in the bank is below 8, so the money is blamed; with 20 million it is the loan. When
        // money and loan are equal, the loan is named.
        if (team.money / kMillion < std::min(amount, loan))
            reasons.push_back(onlyMoney(team));
        else
            reasons.push_back(withArgs(translate("Bank", "lainaa oli vain %1"), {millions(loan)}));
    }
    if (repaid < capped)
        reasons.push_back(translate("Bank", "lainaa lyhennetään vain täysin miljoonin"));
    return note(translate("Bank", "Pyysit lyhentämään %1. %2, koska %3."), amount, repaid,
                withArgs(translate("Bank", "Lainaa lyhennettiin %1"), {millions(repaid)}),
                translate("Bank", "Lainaa ei lyhennetty"), reasons);
}

std::string transferNote(const World& w, int target, double amount) {
    const Team& team = currentTeam(w);
    amount = nonNegative(amount);
    // Must come before the team's name is read at the end, since the target is used there as an
    // index.
    if (target < 1 || target > w.session.teamCount || target > kTeamRows) return {};
    const double capped = transferable(w, target, amount);
    const double moved = floorDecimal(capped);
    std::vector<std::string> reasons;
    if (team.money <= 0)
        reasons.push_back(noMoney());
    else if (capped < amount)
        reasons.push_back(onlyMoney(team));
    // Can join the reason above: with 3.5 million in the bank and 10 asked, the money caps it at
    // 3.5 and the rounding takes it to 3.
    if (moved < capped)
        reasons.push_back(translate("Bank", "rahaa siirretään vain täysinä miljoonina"));
    return note(translate("Bank", "Pyysit siirtämään %1. %2, koska %3."), amount, moved,
                withArgs(translate("Bank", "Tallille %1 siirrettiin %2"),
                         {w.team[target].name, millions(moved)}),
                translate("Bank", "Mitään ei siirretty"), reasons);
}

std::string borrowQuestion(const World& w, Lender lender, double amount) {
    // The flag belongs to the manager, not the team, and once it is set the warning is not
    // repeated.
    if (lender != Lender::Mafia || w.manager[w.session.currentManager].mafiaBorrowed) return {};
    const double lent = floorDecimal(borrowable(currentTeam(w), lender, amount));
    if (lent <= 0) return {};
    return withArgs(translate("Bank",
                              "Haluatko varmasti lainata %1 Idän mafialta? Mafia ei unohda "
                              "velallisiaan, vaikka laina maksettaisiin takaisin."),
                    {millions(lent)});
}

std::string transferQuestion(const World& w, int target, double amount) {
    if (target == w.session.currentTeam) return {};
    const double moved = floorDecimal(transferable(w, target, amount));
    // Also covers an invalid target, for which transferable gave 0, so the name below is read only
    // for an existing team.
    if (moved <= 0) return {};
    return withArgs(
        translate("Bank", "Haluatko varmasti siirtää %1 tallille %2? Siirtoa ei voi perua."),
        {millions(moved), w.team[target].name});
}

// Adds the same whole millions to the loan and, converted to euros, to the team's money. When
// nothing can be lent, both additions are of 0.
double borrow(World& w, Lender lender, double amount) {
    Team& team = currentTeam(w);
    double& loan = loanField(team, lender);
    const double a = floorDecimal(borrowable(team, lender, amount));
    loan += a;
    team.money += kMillion * a;
    // The test is on the loan and not on what was just lent, so a debt already there sets the flag
    // too. repay leaves the flag set.
    if (lender == Lender::Mafia && loan > 0)
        w.manager[w.session.currentManager].mafiaBorrowed = true;
    return a;
}

// The cap keeps both subtractions from going below zero: no more than the money in the bank and no
// more than the loan is taken.
double repay(World& w, Lender lender, double amount) {
    Team& team = currentTeam(w);
    double& loan = loanField(team, lender);
    const double a = floorDecimal(repayable(team, lender, amount));
    team.money -= kMillion * a;
    loan -= a;
    return a;
}

double transfer(World& w, int target, double amount) {
    const double a = floorDecimal(transferable(w, target, amount));
    // An invalid target ends here, before it can index the team table.
    if (a <= 0) return 0;
    // When the target is the current team, the two lines cancel out and its balance stays the
    // same, though the amount is still returned as moved.
    currentTeam(w).money -= kMillion * a;
    w.team[target].money += kMillion * a;
    return a;
}

}  // namespace kisapomo
