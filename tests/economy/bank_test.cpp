/*
 * Checks the bank from typed text to moved money, building a fresh world in each test and giving
 * it the balances and loans that matter. Amounts and loans count in millions while team money
 * counts in euros, so every expected balance uses a factor of 1000000. The operations take no
 * acting team: they work on the one whose turn it is, which is team 1 unless turnOf picks another.
 * Borrowing, repaying and transferring return the millions that really moved. Notes and questions
 * announce that same figure from the unchanged world, so they have to be asked before the
 * operation runs.
 */
#include "economy/bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/economy_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

using test::economyWorld;

// Reading skips leading blanks, accepts one sign-free or plus-signed number and stops at the first
// character that cannot continue it. So "12 34" gives 12, with the space not taken as digit
// grouping, and "1e3" gives 1 because exponents are not read.
TEST(TypedAmount, ItsLeadingNumberOtherwiseNothing) {
    const std::pair<std::string, double> cases[] = {
        {"80", 80},
        {"2.9", 2.9},
        {"2,9", 2.9},  // the Finnish decimal comma reads too
        {"  12 M€", 12},
        {"12abc", 12},
        {"12 34", 12},
        {"+7", 7},
        {".5", 0.5},
        {"1e3", 1},
        {"3.", 3},
        {"", 0},
        {"abc", 0},
        {"€5", 0},
        {"-5", 0},  // a negative amount
                    // counts as nothing
        {"-0,5", 0},
        {"- 5", 0},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_DOUBLE_EQ(readTypedAmount(typed), expected) << '"' << typed << '"';
}

// 400 nines are far beyond the largest double, about 1.8e308, so a plain conversion would overflow
// to infinity. The result must stay finite, yet large enough that the limits and balances do the
// cutting.
TEST(TypedAmount, AnEndlessRowOfDigitsIsStillANumber) {
    const double huge = readTypedAmount(std::string(400, '9'));
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 1e12);
}

TEST(Borrow, LendsUpToTheLimitInWholeMillions) {
    struct Case {
        Lender lender;
        double loan;
        double amount;
        double lent;
    };
    // Lent is the smaller of the amount and the room under the limit, rounded down and never below
    // zero. With 49.5 borrowed the Swiss limit of 50 leaves 0.5, which rounds to 0; with 150 from
    // the mafia, 49.99 fits under 200 and becomes 49. NaN has to end as 0, or it would spread into
    // both the loan and the money.
    const Case cases[] = {
        {Lender::Swiss, 30, 80, 20},  // only what the limit leaves
        {Lender::Swiss, 0, 2.9, 2},   // rounded down after the limit
        {Lender::Swiss, 49.5, 10, 0}, {Lender::Swiss, 50, 10, 0},
        {Lender::Swiss, 60, 10, 0},  // a loan over the limit is never cut by borrowing
        {Lender::Swiss, 0, -3, 0},    {Lender::Swiss, 0, std::nan(""), 0},
        {Lender::Mafia, 0, 250, 200}, {Lender::Mafia, 150, 49.99, 49},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        // A reference, so the field set up here is the very one read again after borrowing.
        double& loan = c.lender == Lender::Swiss ? w.team[1].swissLoan : w.team[1].mafiaLoan;
        loan = c.loan;
        EXPECT_EQ(borrow(w, c.lender, c.amount), c.lent) << c.loan << " + " << c.amount;
        EXPECT_EQ(loan, c.loan + c.lent);
        EXPECT_EQ(w.team[1].money, 500000000 + 1000000 * c.lent);
    }
}

TEST(Borrow, ReachingTheLimitTurnsTheBorrowButtonOff) {
    World w = economyWorld();
    w.team[1].swissLoan = 30;
    BankView v = bankView(w);
    EXPECT_TRUE(v.swiss.borrowEnabled);
    EXPECT_TRUE(v.swiss.repayEnabled);
    // Stops the test on failure, because the checks below only mean something once the loan stands
    // at exactly 50.
    ASSERT_EQ(borrow(w, Lender::Swiss, 80), 20);
    v = bankView(w);
    EXPECT_FALSE(v.swiss.borrowEnabled);
    EXPECT_TRUE(v.swiss.repayEnabled);
    EXPECT_EQ(v.swiss.loan, "50");
    EXPECT_TRUE(v.mafia.borrowEnabled);
    EXPECT_FALSE(v.mafia.repayEnabled);
}

// "Rahaa on" keeps the whole millions the bank deals in; beside them the money to the euro,
// grouped as the headquarters groups it.
TEST(BankView, ShowsTheWholeMillionsAndTheMoneyToTheEuro) {
    // The two euro figures round differently: 999999.5 is cut to 999 999 whole euros, while its
    // two-decimal millions round up to 1,00. Whole millions go down even below zero, so -1.5
    // million shows as -2.
    const struct {
        double money;
        const char* millions;
        const char* exact;
    } cases[] = {
        {88930000, "88", "88 930 000 € (88,93 M€)"},
        {999999.5, "0", "999 999 € (1,00 M€)"},
        {-1500000, "-2", "-1 500 000 € (-1,50 M€)"},
    };
    for (const auto& c : cases) {
        World w = economyWorld();
        w.team[1].money = c.money;
        const BankView v = bankView(w);
        EXPECT_EQ(v.money, c.millions) << c.money;
        EXPECT_EQ(v.exactMoney, c.exact) << c.money;
    }
}

// The mark depends on money actually lent, not on the request: 0.5 rounds down to nothing and
// leaves it unset. Once set, it outlives full repayment.
TEST(Borrow, OnlyMoneyFromTheMafiaMarksTheManager) {
    World w = economyWorld(2);
    borrow(w, Lender::Swiss, 10);
    borrow(w, Lender::Mafia, 0.5);  // lends nothing
    EXPECT_FALSE(w.manager[1].mafiaBorrowed);
    borrow(w, Lender::Mafia, 1);
    EXPECT_TRUE(w.manager[1].mafiaBorrowed);
    EXPECT_FALSE(w.manager[2].mafiaBorrowed);
    repay(w, Lender::Mafia, 1);
    EXPECT_TRUE(w.manager[1].mafiaBorrowed);  // the comrades do not forget
}

TEST(Repay, AtMostTheWholeMillionsInTheBankAndTheLoan) {
    struct Case {
        double money;
        double loan;
        double amount;
        double repaid;
    };
    // Repaid is the smallest of the amount, the loan and the whole millions in the bank, with zero
    // as the floor. The floor matters for a balance of -1 euro: rounded down that is -1 million,
    // and repaying a negative sum would raise the loan and hand out money.
    const Case cases[] = {
        {4500000, 10, 10, 4},  {100000000, 3, 10, 3},  {100000000, 10, 2.9, 2},
        {500000, 10, 10, 0},   {0, 10, 5, 0},          {-1, 10, 5, 0},
        {-20000000, 10, 5, 0}, {100000000, 10, -4, 0},
    };
    for (const Case& c : cases) {
        for (Lender lender : {Lender::Swiss, Lender::Mafia}) {
            World w = economyWorld();
            w.team[1].money = c.money;
            double& loan = lender == Lender::Swiss ? w.team[1].swissLoan : w.team[1].mafiaLoan;
            loan = c.loan;
            EXPECT_EQ(repay(w, lender, c.amount), c.repaid) << c.money << " / " << c.amount;
            EXPECT_EQ(loan, c.loan - c.repaid);
            EXPECT_EQ(w.team[1].money, c.money - 1000000 * c.repaid);
        }
    }
}

TEST(Transfer, NeverMoreThanTheWholeMillionsTheTeamHas) {
    struct Case {
        double money;
        double amount;
        double moved;
    };
    // A negative amount must move nothing, otherwise the transfer would run backwards and take
    // money from the target. A balance of 999999 holds no whole million, so even 1 is refused.
    const Case cases[] = {
        {4500000, 10, 4}, {100000000, 7.9, 7}, {999999, 1, 0},
        {0, 5, 0},        {-2000000, 5, 0},    {100000000, -5, 0},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.team[1].money = c.money;
        EXPECT_EQ(transfer(w, 3, c.amount), c.moved) << c.money << " / " << c.amount;
        EXPECT_EQ(w.team[1].money, c.money - 1000000 * c.moved);
        EXPECT_EQ(w.team[3].money, 500000000 + 1000000 * c.moved);
        // A bystander, to show that only the payer and the target change.
        EXPECT_EQ(w.team[2].money, 500000000);
    }
}

TEST(Transfer, ToTheOwnTeamOrNoTeamMovesNothing) {
    World w = economyWorld();
    transfer(w, 1, 10);
    EXPECT_EQ(w.team[1].money, 500000000);
    for (int target : {0, 4, 13, 14}) {
        EXPECT_EQ(transfer(w, target, 10), 0) << target;
        EXPECT_EQ(w.team[1].money, 500000000);
    }
    // Row 4 can be indexed but is no valid target, so money credited there would vanish from the
    // game; its zero balance shows that none arrived.
    EXPECT_EQ(w.team[4].money, 0);
}

TEST(BankNotes, SayWhatMovedAndWhyOnlyWhenLessThanAsked) {
    World w = economyWorld();
    w.team[1].money = 4500000;
    w.team[1].swissLoan = 60;  // above the limit: nothing more is lent
    w.team[1].mafiaLoan = 3;
    // Everything asked moves, or nothing was asked: nothing to tell.
    EXPECT_EQ(borrowNote(w, Lender::Mafia, 10), "");
    // Asking for zero also gives zero, so it counts as fully met and needs no explanation.
    EXPECT_EQ(borrowNote(w, Lender::Mafia, 0), "");
    EXPECT_EQ(repayNote(w, Lender::Mafia, 2), "");
    EXPECT_EQ(transferNote(w, 2, 4), "");
    EXPECT_EQ(borrowNote(w, Lender::Swiss, 10),
              "Pyysit lainaksi 10 M€. Sveitsiläinen pankki ei lainannut mitään, koska sen "
              "lainaraja on 50 M€ ja lainaa oli jo 60 M€.");
    // The loan is smaller than the money in the bank, and the money than the amount.
    EXPECT_EQ(repayNote(w, Lender::Mafia, 7),
              "Pyysit lyhentämään 7 M€. Lainaa lyhennettiin 3 M€, koska lainaa oli vain 3 M€.");
    // 4.5 million in the bank allows 4. The balance is written out in euros because the rounding
    // is part of the reason: "only 4 M€" would not match what the team really has.
    EXPECT_EQ(transferNote(w, 2, 7.5),
              "Pyysit siirtämään 7,5 M€. Tallille Talli 2 siirrettiin 4 M€, koska rahaa on vain "
              "4 500 000 € ja rahaa siirretään vain täysinä miljoonina.");
    // What the note says is what the operation then does.
    EXPECT_EQ(transfer(w, 2, 7.5), 4);
    EXPECT_EQ(transferNote(w, 0, 5), "");  // no such team: nothing moves, nothing to explain
}

// readTypedAmount gives 0 for blank text, "0", "abc" and "-5" alike, so the note has to judge the
// text itself. Blank and zero stay silent; trailing text after a number, as in "12 M€", is
// accepted too.
TEST(TypedAmountNote, OnlyForTextThatIsNoAmount) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},   {"   ", false},   {"10", false}, {"2,5", false}, {"0", false},
        {".5", false}, {"12 M€", false}, {"abc", true}, {"€5", true},   {"-5", true},
    };
    for (const auto& [typed, told] : cases)
        EXPECT_EQ(!typedAmountNote(typed).empty(), told) << '"' << typed << '"';
}

// Repaying is offered only where there is a loan: the Swiss side owes nothing and has it off, the
// mafia side owes 12 and has it on.
TEST(BankView, BalanceLendersAndTargets) {
    World w = economyWorld();
    w.team[1].money = 4500000;
    w.team[1].mafiaLoan = 12;
    BankView v = bankView(w);
    EXPECT_EQ(v.money, "4");
    EXPECT_EQ(v.swiss.caption, "Sveitsiläinen megakonservatiivinen pankki");
    EXPECT_EQ(v.swiss.limitText, "/50 miljoonaa euroa");
    EXPECT_EQ(v.swiss.loan, "0");
    EXPECT_FALSE(v.swiss.repayEnabled);
    EXPECT_EQ(v.mafia.caption, "Idän mafia");
    EXPECT_EQ(v.mafia.limitText, "/200 miljoonaa euroa");
    EXPECT_EQ(v.mafia.loan, "12");
    EXPECT_TRUE(v.mafia.repayEnabled);
    EXPECT_EQ(v.targets, (std::vector<std::string>{"Talli 1", "Talli 2", "Talli 3"}));
    EXPECT_EQ(v.selectedTarget, 1);

    w.team[1].money = -500000;  // rounded down: a debt of half a million shows as -1
    EXPECT_EQ(bankView(w).money, "-1");
}

TEST(Bank, WorksOnTheTeamWhoseTurnItIs) {
    World w = economyWorld(2);
    // Has to come before the bank calls, since they find the acting team through the turn alone.
    test::turnOf(w, 2);
    EXPECT_EQ(borrow(w, Lender::Mafia, 30), 30);
    EXPECT_EQ(repay(w, Lender::Mafia, 10), 10);
    EXPECT_EQ(transfer(w, 1, 5), 5);
    EXPECT_EQ(w.team[2].mafiaLoan, 20);
    // 30 borrowed, 10 repaid and 5 transferred leave a gain of 15 million.
    EXPECT_EQ(w.team[2].money, 500000000 + 15000000);
    EXPECT_TRUE(w.manager[2].mafiaBorrowed);
    EXPECT_EQ(w.team[1].mafiaLoan, 0);
    EXPECT_EQ(w.team[1].money, 505000000);
    EXPECT_FALSE(w.manager[1].mafiaBorrowed);
}

// Only a step the opposite button cannot take back asks: the first loan from the mafia (it
// remembers its debtors for good) and money moved to another team.
TEST(BankQuestions, AskOnlyBeforeAStepThatCannotBeUndone) {
    World w = economyWorld();
    w.team[1].money = 12.5e6;
    // The question names what would be lent, 30 for a typed 30.7, so the player agrees to the real
    // sum and not to the typed one.
    EXPECT_EQ(borrowQuestion(w, Lender::Mafia, 30.7),
              "Haluatko varmasti lainata 30 M€ Idän mafialta? Mafia ei unohda velallisiaan, "
              "vaikka laina maksettaisiin takaisin.");
    EXPECT_EQ(
        transferQuestion(w, 2, 40),  // at most the whole millions in the bank
        "Haluatko varmasti siirtää 12 M€ tallille " + w.team[2].name + "? Siirtoa ei voi perua.");

    // The question takes a const world, so asking cannot itself lend, move or mark anything; only
    // setUp may alter it.
    struct Case {
        const char* what;
        std::function<void(World&)> setUp;
        std::function<std::string(const World&)> question;
    };
    // Silence has two grounds here: the step can be taken back or its lasting effect is already
    // there (a Swiss loan, a manager already marked), or nothing would move at all. 0.9 rounds
    // down to 0, and a mafia loan of 200 leaves no room.
    const Case silent[] = {
        {"a Swiss loan", [](World&) {},
         [](const World& x) { return borrowQuestion(x, Lender::Swiss, 10); }},
        {"the mafia already remembers", [](World& x) { x.manager[1].mafiaBorrowed = true; },
         [](const World& x) { return borrowQuestion(x, Lender::Mafia, 10); }},
        {"the mafia's limit reached", [](World& x) { x.team[1].mafiaLoan = 200; },
         [](const World& x) { return borrowQuestion(x, Lender::Mafia, 10); }},
        {"less than a million", [](World&) {},
         [](const World& x) { return borrowQuestion(x, Lender::Mafia, 0.9); }},
        {"to the own team", [](World&) {},
         [](const World& x) { return transferQuestion(x, 1, 10); }},
        {"no money", [](World& x) { x.team[1].money = -5e6; },
         [](const World& x) { return transferQuestion(x, 2, 10); }},
        {"no such team", [](World&) {},
         [](const World& x) { return transferQuestion(x, kTeamRows + 1, 10); }},
    };
    for (const Case& c : silent) {
        // A new world for each case, so that one setUp, such as the mark on the manager, cannot
        // silence the next question.
        World x = economyWorld();
        c.setUp(x);
        EXPECT_EQ(c.question(x), "") << c.what;
    }
}

}  // namespace
}  // namespace kisapomo
