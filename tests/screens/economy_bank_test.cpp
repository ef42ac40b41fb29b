/*
 * Presses the bank page's real widgets and checks what they do to loans, balances and messages.
 * Each test writes the team's loan and money straight into the world, goes in from the
 * headquarters with open(), and compares the world and the labels after the click. Questions and
 * notes land in the log of prompt_, and an answer has to be queued before the click that asks.
 * Shown values are held against bankView(), while the tables of cases spell out the sums and the
 * Finnish wording.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "economy/bank.h"
#include "economy/screens/bank_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/headquarters.h"
#include "world/screens/prompt.h"

namespace kisapomo {
namespace {

constexpr const char* kPage = BankPage::kName;

// A one-manager game whose bank is reached through the headquarters. open() needs the headquarters
// to be showing and back() needs the bank, so the two have to alternate when a test goes round a
// table of cases.
class BankPageTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(0);
        // Cleared after the game has started, so that the counts of questions and notes cover only
        // what a test's own steps cause.
        prompt_.clear();
    }

    World& world() { return game_.world; }
    // Looked up through the session on each call, so the reference is to the live team and a write
    // through it changes the game itself.
    Team& team() { return game_.world.team[game_.world.session.currentTeam]; }
    double money() { return static_cast<double>(team().money); }

    void open() {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        // A failed ASSERT in a helper leaves only the helper: the test goes on to its next line
        // with the failure recorded.
        headquarters()->button(HeadquartersPage::Button::Bank)->click();
        ASSERT_TRUE(onView(kPage));
    }
    void back() {
        onPage<QPushButton>(kPage, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    QString text(const QString& label) const { return onPage<QLabel>(kPage, label)->text(); }
    QLineEdit* box(const QString& name) const { return onPage<QLineEdit>(kPage, name); }
    QPushButton* button(const QString& name) const { return onPage<QPushButton>(kPage, name); }
    // Entry 0 stands for team 1, so the index to choose is the team's number less one.
    QComboBox* targets() const { return onPage<QComboBox>(kPage, "targetList"); }

    // What the page told, without the questions it asked.
    std::vector<ScriptedPrompt::Entry> told() const {
        std::vector<ScriptedPrompt::Entry> notes;
        for (const ScriptedPrompt::Entry& e : prompt_.log())
            if (!e.question) notes.push_back(e);
        return notes;
    }
    // The questions the page asked, each with "Ei" as its default.
    std::vector<QString> asked() const {
        std::vector<QString> questions;
        for (const ScriptedPrompt::Entry& e : prompt_.log())
            if (e.question) {
                // The checks sit in the reader, so a test that merely counts the questions also
                // checks the title and the default answer of each.
                EXPECT_TRUE(e.defaultNo) << e.text.toStdString();
                EXPECT_EQ(e.title, "Varmistus");
                questions.push_back(e.text);
            }
        return questions;
    }

    // One information box titled "Info" whose text starts with `note`; none for an empty note.
    void expectNote(const char* note) const {
        // An empty note means that silence is expected, not that the check is skipped.
        if (!*note) {
            EXPECT_TRUE(told().empty());
            return;
        }
        // Has to stop here on a wrong count, as the lines below read the first element.
        ASSERT_EQ(told().size(), 1u);
        EXPECT_EQ(told()[0].title, "Info");
        // Only the start is compared, so a case can leave out the part of a note that depends on a
        // team's name.
        EXPECT_TRUE(told()[0].text.startsWith(QString::fromUtf8(note)))
            << told()[0].text.toStdString();
    }

    // Types into a lender's amount box and presses one of its buttons.
    void typeAndPress(const QString& lender, const QString& typed, const char* action) const {
        // Replaces whatever the box still held. The names are built from the lender's prefix, so
        // "swiss" with "RepayButton" presses swissRepayButton.
        box(lender + "AmountBox")->setText(typed);
        button(lender + action)->click();
    }

    // Builds a new view from the world as it is now and compares it with the widgets. This finds a
    // page that was not refreshed after a step; it can't find a wrong text in the view itself,
    // which is why the tests also compare with literals.
    void expectTheView() const {
        const BankView view = bankView(game_.world);
        EXPECT_EQ(text("moneyLabel"), toQt(view.money));
        EXPECT_EQ(text("exactMoneyLabel"), toQt(view.exactMoney));
        // The rows hold references into the local view above, so they are good only inside this
        // function.
        const struct {
            const char* name;
            const LenderView& view;
        } lenders[] = {{"swiss", view.swiss}, {"mafia", view.mafia}};
        for (const auto& l : lenders) {
            SCOPED_TRACE(l.name);
            const QString n = l.name;
            EXPECT_EQ(onPage<QGroupBox>(kPage, n + "Frame")->title(), toQt(l.view.caption));
            EXPECT_EQ(text(n + "LoanLabel"), toQt(l.view.loan));
            EXPECT_EQ(text(n + "LimitLabel"), toQt(l.view.limitText));
            EXPECT_EQ(text(n + "Note"), toQt(l.view.note));
            EXPECT_EQ(button(n + "BorrowButton")->isEnabled(), l.view.borrowEnabled);
            EXPECT_EQ(button(n + "RepayButton")->isEnabled(), l.view.repayEnabled);
        }
        // The loop below indexes the view's targets by the list's own count, so the two sizes must
        // agree first.
        ASSERT_EQ(targets()->count(), static_cast<int>(view.targets.size()));
        for (int i = 0; i < targets()->count(); ++i)
            EXPECT_EQ(targets()->itemText(i), toQt(view.targets[static_cast<std::size_t>(i)]));
    }
};

TEST_F(BankPageTest, OpensWithTheBalanceBothLendersAndEveryTeam) {
    // Loans are counted in millions, money in euros. Owing 30 is what turns the Swiss repay button
    // on, while the mafia's stays off.
    team().swissLoan = 30;
    team().money = 12345678;
    open();
    expectTheView();
    EXPECT_EQ(text("moneyLabel"), "12");
    EXPECT_EQ(text("swissLimitLabel"), "/50 miljoonaa euroa");
    EXPECT_EQ(text("mafiaLimitLabel"), "/200 miljoonaa euroa");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "swissFrame")->title(),
              "Sveitsiläinen megakonservatiivinen pankki");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "mafiaFrame")->title(), "Idän mafia");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "balanceFrame")->title(), "Tämän hetkinen rahatilanne");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "transferFrame")->title(), "Tilisiirto");
    // One entry for each team, the player's own included.
    EXPECT_EQ(targets()->count(), world().session.teamCount);
    EXPECT_EQ(targets()->itemText(0), toQt(world().team[1].name));
    EXPECT_EQ(targets()->currentIndex(), 0);
    EXPECT_TRUE(button("swissRepayButton")->isEnabled());
    EXPECT_FALSE(button("mafiaRepayButton")->isEnabled());
    saveScreenshot(*window_, "bank");
}

TEST_F(BankPageTest, BorrowingLendsWholeMillionsUpToTheLimitAndSaysWhyWhenLess) {
    // The loans and the sum lent are in millions of euros while the balance is in euros, hence the
    // factor of 1000000 in the checks.
    struct Case {
        const char* lender;
        double loanBefore;
        const char* typed;
        double lent;
        // False where the loan ends at the lender's limit, as 30 + 20 = 50 for the Swiss bank and
        // 190 + 10 = 200 for the mafia.
        bool borrowStaysOn;
        const char* note;  // the information box, empty for none
    };
    // A sum is cut to whole millions and to the room left under the limit: 10,5 lends 10, and 80
    // on top of 30 lends 50 - 30 = 20. A comma and a point both work as the decimal sign, and a
    // word after the number is accepted. Unreadable and negative sums lend nothing and say so,
    // while an empty box lends nothing in silence.
    const Case cases[] = {
        {"swiss", 0, "10,5", 10, true,
         "Pyysit lainaksi 10,5 M€. Sveitsiläinen pankki lainasi 10 M€, koska se lainaa vain "
         "täysiä miljoonia."},
        {"swiss", 0, "2.9", 2, true,
         "Pyysit lainaksi 2,9 M€. Sveitsiläinen pankki lainasi 2 M€, koska se lainaa vain täysiä "
         "miljoonia."},
        {"swiss", 0, "0,5", 0, true,
         "Pyysit lainaksi 0,5 M€. Sveitsiläinen pankki ei lainannut mitään, koska se lainaa vain "
         "täysiä miljoonia."},
        // Only up to the limit, which turns the button off.
        {"swiss", 30, "80", 20, false,
         "Pyysit lainaksi 80 M€. Sveitsiläinen pankki lainasi 20 M€, koska sen lainaraja on "
         "50 M€ ja lainaa oli jo 30 M€."},
        {"mafia", 0, "150", 150, true, ""},
        {"mafia", 190, "15 miljoonaa", 10, false,
         "Pyysit lainaksi 15 M€. Idän mafia lainasi 10 M€, koska sen lainaraja on 200 M€ ja "
         "lainaa oli jo 190 M€."},
        {"mafia", 0, "kaksi", 0, true,
         "Summaa ei voitu lukea, joten mitään ei tehty. Kirjoita summa numeroina miljoonina "
         "euroina, esimerkiksi 10."},
        {"swiss", 0, "-5", 0, true, "Summa ei voi olla negatiivinen, joten mitään ei tehty."},
        {"swiss", 0, "", 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lender) + " " + c.typed);
        const QString n = c.lender;
        // A reference to the field in the world, so the same name sets the loan before the page
        // opens and reads the result after the click.
        double& loan = n == "swiss" ? team().swissLoan : team().mafiaLoan;
        loan = c.loanBefore;
        team().money = 85000000;
        // Put back in each round, because an earlier mafia case sets it and the question comes
        // only while it is false.
        world().manager[1].mafiaBorrowed = false;
        prompt_.clear();
        // The first money from the mafia is asked about first.
        const bool question = n == "mafia" && c.lent > 0;
        // Queued before the click and only where a question is due: "kaksi" lends nothing, so it
        // must be turned down without asking.
        if (question) prompt_.answer(true);
        open();
        typeAndPress(n, c.typed, "BorrowButton");
        EXPECT_EQ(asked().size(), question ? 1u : 0u);
        EXPECT_EQ(loan, c.loanBefore + c.lent);
        // Lending 10 takes the balance from 85 000 000 to 95 000 000.
        EXPECT_EQ(money(), 85000000 + 1000000 * c.lent);
        // The box is emptied after refused and unreadable sums too. Only an "Ei" to the question
        // keeps the text, as the last test shows.
        EXPECT_TRUE(box(n + "AmountBox")->text().isEmpty());
        EXPECT_EQ(button(n + "BorrowButton")->isEnabled(), c.borrowStaysOn);
        // Only money from the mafia brings it to the door later.
        EXPECT_EQ(world().manager[1].mafiaBorrowed, n == "mafia" && loan > 0);
        expectTheView();
        if (*c.note) {
            ASSERT_EQ(told().size(), 1u);
            EXPECT_EQ(told()[0].title, "Info");
            EXPECT_EQ(told()[0].text, QString::fromUtf8(c.note));
        } else {
            EXPECT_TRUE(told().empty());
        }
        // Only the first case types this, so the pictures are taken once.
        if (QString(c.typed) == "10,5") {
            saveScreenshot(*window_, "bank_whole_millions_lent");
            // The box the window shows for what the page told.
            const auto box = QtPrompt::informBox(window_.get(), "Info", told().at(0).text);
            // show() returns at once, whereas running the box modally would wait for a press that
            // no one makes.
            box->show();
            saveScreenshot(*box, "bank_whole_millions_lent_note");
        }
        back();
        // The next case may be for the other lender and sets only that one's loan, so this one
        // must not be left standing.
        loan = 0;
    }
}

TEST_F(BankPageTest, BorrowedMoneyShowsOnTheHeadquarters) {
    team().money = 85000000;
    open();
    // Cut to 2, which makes 85 000 000 into 87 000 000.
    typeAndPress("swiss", "2,9", "BorrowButton");
    EXPECT_EQ(text("moneyLabel"), "87");
    EXPECT_EQ(text("swissLoanLabel"), "2");
    back();
    const QString shown = onPage<QLabel>(HeadquartersPage::kName, "moneyLabel")->text();
    EXPECT_EQ(shown, toQt(headquartersView(world()).money));
    // The line above only holds the label against the core's own wording, so the digits are also
    // given as a literal.
    EXPECT_TRUE(shown.contains(" 87 000 000  € (")) << shown.toStdString();
}

// The bank writes the team's money to the euro as the headquarters does, beside the whole
// millions it lends and moves.
TEST_F(BankPageTest, TheMoneyReadsAsOnTheHeadquarters) {
    team().money = 88930000;
    // The balance was changed directly in the world, so the headquarters is shown again before its
    // label is read.
    window_->showPage(HeadquartersPage::kName);
    // The headquarters pads its amount with extra spaces. simplified() trims the ends and turns
    // each run of spaces into one, so that only the wording is compared.
    const auto spaced = [](QString t) { return t.simplified(); };
    const QString atHeadquarters = onPage<QLabel>(HeadquartersPage::kName, "moneyLabel")->text();
    open();
    // 88,93 million reads as 88 and not 89: the whole millions are cut, not rounded.
    EXPECT_EQ(text("moneyLabel"), "88");
    EXPECT_EQ(text("exactMoneyLabel"), "88 930 000 € (88,93 M€)");
    EXPECT_EQ(spaced(text("exactMoneyLabel")), spaced(atHeadquarters));
    saveScreenshot(*window_, "bank_money_as_headquarters");
}

TEST_F(BankPageTest, RepayingNeverTakesMoreThanTheWholeMillionsOrTheLoan) {
    struct Case {
        double money;
        double loanBefore;
        const char* typed;
        double repaid;
        const char* note;  // what the information box says, empty for no box
    };
    // What is repaid is the least of the typed sum, the loan and the whole millions in the
    // account. With 4 500 000 €, a loan of 20 and 10 typed, that is 4, and 500 000 € stay. A
    // balance below zero counts as nothing to pay with, so the loan does not grow.
    const Case cases[] = {
        // only the whole millions in the bank
        {4500000, 20, "10", 4,
         "Pyysit lyhentämään 10 M€. Lainaa lyhennettiin 4 M€, koska rahaa on vain 4 500 000 € "
         "ja lainaa lyhennetään vain täysin miljoonin."},
        {85000000, 3, "10", 3,
         "Pyysit lyhentämään 10 M€. Lainaa lyhennettiin 3 M€, koska lainaa oli vain 3 M€."},
        {-1000000, 20, "10", 0,
         "Pyysit lyhentämään 10 M€. Lainaa ei lyhennetty, koska tilillä ei ole rahaa."},
        {85000000, 20, "2,5", 2,
         "Pyysit lyhentämään 2,5 M€. Lainaa lyhennettiin 2 M€, koska lainaa lyhennetään vain "
         "täysin miljoonin."},
        {85000000, 20, "ei", 0, "Summaa ei voitu lukea"},
        {85000000, 20, "5", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        team().money = c.money;
        // Loan and money are both set anew, so no case depends on what the one before it repaid.
        team().swissLoan = c.loanBefore;
        open();
        prompt_.clear();
        typeAndPress("swiss", c.typed, "RepayButton");
        EXPECT_EQ(team().swissLoan, c.loanBefore - c.repaid);
        EXPECT_EQ(money(), c.money - 1000000 * c.repaid);
        EXPECT_TRUE(box("swissAmountBox")->text().isEmpty());
        expectTheView();
        expectNote(c.note);
        back();
    }

    // Paid back in full: nothing left to repay, borrowing again is open.
    team().money = 85000000;
    team().mafiaLoan = 5;
    open();
    typeAndPress("mafia", "5", "RepayButton");
    EXPECT_EQ(team().mafiaLoan, 0);
    EXPECT_FALSE(button("mafiaRepayButton")->isEnabled());
    EXPECT_TRUE(button("mafiaBorrowButton")->isEnabled());
}

TEST_F(BankPageTest, TransferMovesWholeMillionsToTheChosenTeam) {
    const int own = world().session.currentTeam;
    // Some team other than the player's own, whichever that is. A transfer to the own team would
    // cancel out and prove nothing about the amounts.
    const int other = own == 3 ? 4 : 3;
    struct Case {
        double money;
        const char* typed;
        double moved;
        const char* note;  // the start of what the information box says, empty for no box
    };
    // The moved sum is cut like a loan: 7,5 moves 7, and 1000 typed with 12 300 000 € in the
    // account moves 12. The first two notes stop before the receiver's name, which is known only
    // once the game runs.
    const Case cases[] = {
        {85000000, "7,5", 7, "Pyysit siirtämään 7,5 M€. Tallille "},
        // never more than the whole millions the team has
        {12300000, "1000", 12, "Pyysit siirtämään 1000 M€. Tallille "},
        // nor anything from an empty account
        {-500000, "5", 0,
         "Pyysit siirtämään 5 M€. Mitään ei siirretty, koska tilillä ei ole rahaa."},
        {85000000, "seitsemän", 0, "Summaa ei voitu lukea"},
        {85000000, "3", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        team().money = c.money;
        // Read in each round, because the receiver keeps what the earlier cases sent.
        const double theirs = static_cast<double>(world().team[other].money);
        open();
        ASSERT_EQ(targets()->currentIndex(), 0);  // the first team is preselected
        targets()->setCurrentIndex(other - 1);
        onPage<QLineEdit>(kPage, "sumBox")->setText(c.typed);
        prompt_.clear();
        if (c.moved > 0) prompt_.answer(true);  // the step cannot be undone: it asks first
        button("transferButton")->click();
        EXPECT_EQ(asked().size(), c.moved > 0 ? 1u : 0u);
        // Comes before the block below, which reads the first note without a check of its own.
        expectNote(c.note);
        if (c.moved > 0 && *c.note) {
            // The local variable has the same name as the member function, so the call needs
            // this->.
            const QString told = this->told()[0].text;
            EXPECT_TRUE(told.contains(toQt(world().team[other].name) + " siirrettiin " +
                                      QString::number(c.moved) + " M€, koska"))
                << told.toStdString();
        }
        EXPECT_EQ(money(), c.money - 1000000 * c.moved);
        // What leaves one account arrives in the other in full.
        EXPECT_EQ(static_cast<double>(world().team[other].money), theirs + 1000000 * c.moved);
        EXPECT_TRUE(onPage<QLineEdit>(kPage, "sumBox")->text().isEmpty());
        EXPECT_EQ(targets()->currentIndex(), other - 1);  // the choice stays for another one
        expectTheView();
        back();
    }

    // To the own team: nothing moves in total.
    team().money = 85000000;
    open();
    targets()->setCurrentIndex(own - 1);
    onPage<QLineEdit>(kPage, "sumBox")->setText("10");
    button("transferButton")->click();
    EXPECT_EQ(money(), 85000000);
}

// A step that cannot be undone asks first, with "Ei" as the default: Return on the question
// keeps the money where it was and the typed amount in its box, to be mended.
TEST_F(BankPageTest, EiBeforeAnUndoableStepMovesNothing) {
    const int other = world().session.currentTeam == 3 ? 4 : 3;
    team().money = 85000000;
    // Has to be false, or the mafia would lend without the question this test is about.
    world().manager[1].mafiaBorrowed = false;
    const double theirs = static_cast<double>(world().team[other].money);
    open();
    targets()->setCurrentIndex(other - 1);
    struct Case {
        const char* box;
        const char* button;
        // A QString, since the transfer's question contains a team name taken from the world.
        QString question;
    };
    // Both questions name 25 M€ although 25,5 is typed: the sum is cut before the player is asked,
    // so the question states what would really move.
    const Case cases[] = {
        {"sumBox", "transferButton",
         "Haluatko varmasti siirtää 25 M€ tallille " + toQt(world().team[other].name) +
             "? Siirtoa ei voi perua."},
        {"mafiaAmountBox", "mafiaBorrowButton",
         "Haluatko varmasti lainata 25 M€ Idän mafialta? Mafia ei unohda velallisiaan, vaikka "
         "laina maksettaisiin takaisin."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        prompt_.clear();
        prompt_.answerDefault();
        box(c.box)->setText("25,5");
        button(c.button)->click();
        EXPECT_EQ(asked(), std::vector<QString>{c.question});
        EXPECT_TRUE(told().empty());
        EXPECT_EQ(box(c.box)->text(), "25,5");
        EXPECT_EQ(money(), 85000000);
        EXPECT_EQ(static_cast<double>(world().team[other].money), theirs);
        EXPECT_EQ(team().mafiaLoan, 0);
        // Were the flag set by a refused loan, the next one would go through unasked.
        EXPECT_FALSE(world().manager[1].mafiaBorrowed);
    }
    saveScreenshot(*window_, "bank_asks_first");

    // Once the mafia remembers the team, a further loan can be repaid like any other.
    world().manager[1].mafiaBorrowed = true;
    prompt_.clear();
    // Replaces the 25,5 still in the box. No answer is queued, because none of the steps from here
    // on may ask.
    typeAndPress("mafia", "5", "BorrowButton");
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(team().mafiaLoan, 5);
    typeAndPress("mafia", "5", "RepayButton");
    typeAndPress("swiss", "5", "BorrowButton");
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(team().swissLoan, 5);
}

}  // namespace
}  // namespace kisapomo
