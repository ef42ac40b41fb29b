/*
 * Moves money between the current team, its two lenders and other teams. Loans and typed amounts
 * are in M€ but team money is in euros, so each operation cuts its amount to whole millions and
 * then changes both sides by that same figure. Text from the page goes through readTypedAmount
 * first; borrow, repay and transfer still apply their own limits and return what really moved.
 * bankView reads the same state to fill the screen.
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

// The row is used unchecked, so the session must already hold a valid current team.
Team& currentTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const Team& currentTeam(const World& w) {
    return w.team[w.session.currentTeam];
}

// Returns a reference so that borrow and repay change the team's loan in place.
double& loanField(Team& team, Lender lender) {
    return lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
}

// NaN and negatives count as nothing.
double nonNegative(double amount) {
    // Any comparison with NaN is false, so testing for amount > 0 sends it to 0; the reverse test
    // would let it through.
    return amount > 0 ? std::min(amount, kLargestAmount) : 0;
}

// Compares directly because std::isdigit is undefined for negative char values, which non-ASCII
// bytes can have.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

LenderView lenderView(const Team& team, Lender lender) {
    const LenderTerms terms = lenderTerms(lender);
    const double loan = lender == Lender::Swiss ? team.swissLoan : team.mafiaLoan;
    LenderView v;
    v.caption = terms.caption;
    v.loan = plainNumber(loan);
    v.limitText = terms.limitText;
    // Strictly below: a Swiss loan of exactly 50 switches the button off.
    v.borrowEnabled = loan < terms.limit;
    v.repayEnabled = loan > 0;
    v.note = terms.note;
    return v;
}

}  // namespace

LenderTerms lenderTerms(Lender lender) {
    if (lender == Lender::Swiss)
        return {50, "Sveitsiläinen megakonservatiivinen pankki", "/50 miljoonaa euroa",
                "Sveitsiläinen pankki on luotettava, mutta se lainaa vain vähän ja ottaa korkoa "
                "33 % vuodessa. Se perii korkonsa säännöllisesti joka viikko eikä koskaan menetä "
                "rahojaan."};
    return {200, "Idän mafia", "/200 miljoonaa euroa",
            "Idän mafia ottaa korkoa vain 8 % vuodessa, mutta se ei aina muista, onko viikon "
            "korko jo peritty, joten se saattaa ottaa sen useampaankin kertaan. Lisäksi jäät "
            "tovereiden velkaan, mikä voi lopulta koitua kohtaloksesi."};
}

// Reads as far as the text makes sense and ignores the rest: "12,5 M" gives 12.5 and "1 000" gives
// 1.
double readTypedAmount(std::string_view typed) {
    std::size_t i = 0;
    while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < typed.size() && (typed[i] == '+' || typed[i] == '-')) negative = typed[i++] == '-';
    // The leading number, with a full stop for its decimals whichever separator was typed.
    std::string number;
    while (i < typed.size() && isDigit(typed[i]))
        number += typed[i++];
    // A separator counts just when a digit follows, so "12," is 12 while ",5" is 0.5. The size
    // test must come first because the next character is read.
    if (i + 1 < typed.size() && (typed[i] == '.' || typed[i] == ',') && isDigit(typed[i + 1])) {
        number += '.';
        ++i;
        while (i < typed.size() && isDigit(typed[i]))
            number += typed[i++];
    }
    if (number.empty() || negative) return 0;
    double value = 0;
    // from_chars ignores the locale and expects a full stop, which is why the comma was replaced
    // above.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return kLargestAmount;
    if (error != std::errc() || end != number.data() + number.size()) return 0;
    return nonNegative(value);
}

BankView bankView(const World& w) {
    const Team& team = currentTeam(w);
    BankView v;
    v.money = plainNumber(floorDecimal(team.money / kMillion));
    v.swiss = lenderView(team, Lender::Swiss);
    v.mafia = lenderView(team, Lender::Mafia);
    for (int t = 1; t <= w.session.teamCount && t <= kTeamRows; ++t)
        v.targets.push_back(w.team[t].name);
    v.selectedTarget = 1;
    return v;
}

double borrow(World& w, Lender lender, double amount) {
    Team& team = currentTeam(w);
    double& loan = loanField(team, lender);
    // A loan already at or above the limit lends nothing; it never turns into a repayment.
    const double room = std::max(0.0, lenderTerms(lender).limit - loan);
    // With a loan of 45 and a limit of 50, asking for 7.9 lends 5; asking for 3.7 lends 3.
    const double a = floorDecimal(std::min(nonNegative(amount), room));
    loan += a;
    team.money += kMillion * a;
    // Tests the loan after the addition, so the flag is set whenever a mafia debt stands, even if
    // this call lent nothing. Repaying does not clear it.
    if (lender == Lender::Mafia && loan > 0)
        w.manager[w.session.currentManager].mafiaBorrowed = true;
    return a;
}

double repay(World& w, Lender lender, double amount) {
    Team& team = currentTeam(w);
    // Leaving here keeps a negative balance out of the minimum below, where it would turn the
    // repayment into a negative amount.
    if (team.money <= 0) return 0;
    double& loan = loanField(team, lender);
    // The smallest of three caps wins, and flooring last keeps the balance from going below zero.
    // With 3.6 M€ in the bank and a loan of 10, asking for 5 repays 3.
    const double a =
        floorDecimal(std::min({nonNegative(amount), team.money / kMillion, std::max(0.0, loan)}));
    team.money -= kMillion * a;
    loan -= a;
    return a;
}

double transfer(World& w, int target, double amount) {
    Team& team = currentTeam(w);
    if (team.money <= 0) return 0;
    // Checked against both the teams in play and the table size before the target is used as an
    // index.
    if (target < 1 || target > w.session.teamCount || target > kTeamRows) return 0;
    const double a = floorDecimal(std::min(nonNegative(amount), team.money / kMillion));
    // The target may be the paying team itself; the two steps then cancel out, though the amount
    // is still returned as moved.
    team.money -= kMillion * a;
    w.team[target].money += kMillion * a;
    return a;
}

}  // namespace kisapomo
