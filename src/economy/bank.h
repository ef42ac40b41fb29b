#pragma once

// The bank: two lenders with their own limits and interest, and money transfers to another
// team. Every amount the manager types is in millions of euros; the team's money is in euros.

#include <string>
#include <string_view>
#include <vector>

#include "world/text.h"
#include "world/world.h"

namespace kisapomo {

enum class Lender { Swiss, Mafia };

struct LenderTerms {
    double limit;  // M€
    Text caption;  // the lender's frame
    Text limitText;
    Text note;
};
LenderTerms lenderTerms(Lender lender);

// An amount box read as millions of euros: its leading number (an optional sign, digits and
// decimals after a full stop or a comma), anything else reads as 0, and a negative amount
// counts as 0. The page clears the box after reading it.
double readTypedAmount(std::string_view typed);

struct LenderView {
    std::string caption;
    std::string loan;            // after "Lainaa on"
    std::string limitText;       // "/50 miljoonaa euroa"
    bool borrowEnabled = false;  // "Lainaa rahaa": while the loan is below the limit
    bool repayEnabled = false;   // "Lyhennä lainaa": while there is a loan
    std::string note;
};

struct BankView {
    std::string money;  // after "Rahaa on": whole millions, before "M€"
    // The same money to the euro, written as the headquarters writes it: "88 930 000 €
    // (88,93 M€)".
    std::string exactMoney;
    LenderView swiss;
    LenderView mafia;
    std::vector<std::string> targets;  // "Kohde": every team's name in team order
    int selectedTarget = 1;            // the team preselected in "Kohde"
};

BankView bankView(const World& world);

// What the page tells when a box holds text that is not an amount: a negative number, or text
// with no number at its start. Empty when the box is empty or holds an amount.
std::string typedAmountNote(std::string_view typed);

// The operations return the whole millions they moved (0 when nothing moved); none of them
// refuses. `amount` is what readTypedAmount gave. Before each operation its note, asked of
// the same world and amount, says what will move and why when that is less than the amount:
// the limit, the money in the bank, the loan, or the rounding down to whole millions. The
// note is empty when the whole amount moves.
std::string borrowNote(const World& world, Lender lender, double amount);
std::string repayNote(const World& world, Lender lender, double amount);
std::string transferNote(const World& world, int target, double amount);

// The question asked before a step that cannot be undone, empty when none is needed: the
// first loan from the mafia, which remembers its debtor for good even after the loan is
// repaid, and money moved to another team. A Swiss loan and a repayment are undone by the
// opposite button at no cost, and the own team as the target moves nothing in total; neither
// asks. Nothing that would move nothing asks either.
std::string borrowQuestion(const World& world, Lender lender, double amount);
std::string transferQuestion(const World& world, int target, double amount);

// "Lainaa rahaa": lends the amount up to the limit, rounded down to whole millions.
double borrow(World& world, Lender lender, double amount);
// "Lyhennä lainaa": repays the amount, at most the whole millions in the bank and at most the
// loan, rounded down. Nothing with no money in the bank.
double repay(World& world, Lender lender, double amount);
// "Siirrä": moves the amount, at most the whole millions in the bank, to team `target`
// (1..team count). Nothing with no money in the bank or with another target.
double transfer(World& world, int target, double amount);

// The screen's fixed texts.
namespace bank_texts {
inline constexpr Text kTitle = KP_TEXT("Common", "Pankki");
inline constexpr Text kIntro = KP_TEXT(
    "Bank",
    "Vain kaksi \"pankkia\" suostuu lainaamaan rahaa Formula-talleille. Kumpikin lainaa omilla "
    "ehdoillaan, joten valitse viisaasti.");
inline constexpr Text kBalanceFrame = KP_TEXT("Bank", "Tämän hetkinen rahatilanne");
inline constexpr Text kMoney = KP_TEXT("Bank", "Rahaa on");
inline constexpr Text kMoneyUnit = KP_TEXT("Bank", "M€");
inline constexpr Text kLoan = KP_TEXT("Bank", "Lainaa on");
inline constexpr Text kAmount = KP_TEXT("Bank", "Lainaan/lyhennän");
inline constexpr Text kAmountUnit = KP_TEXT("Bank", "miljoonaa euroa");
inline constexpr Text kBorrow = KP_TEXT("Bank", "Lainaa rahaa");
inline constexpr Text kRepay = KP_TEXT("Bank", "Lyhennä lainaa");
inline constexpr Text kTransferFrame = KP_TEXT("Bank", "Tilisiirto");
inline constexpr Text kTarget = KP_TEXT("Bank", "Kohde");
inline constexpr Text kTargetUnit = KP_TEXT("Bank", "talli.");
inline constexpr Text kSum = KP_TEXT("Bank", "Summa");
inline constexpr Text kSumUnit = KP_TEXT("Bank", "miljoonaa euroa.");
inline constexpr Text kTransfer = KP_TEXT("Bank", "Siirrä");
}  // namespace bank_texts

}  // namespace kisapomo
