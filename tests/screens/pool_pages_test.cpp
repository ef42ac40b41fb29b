/*
 * Drives the pool coupon and the pool results through the real window and compares the widgets
 * with the game's world and the core's view structures. The betting tests share one path: start a
 * game, play test weeks until a race week is due, open the coupon from the headquarters, bet and
 * go back; two of them then play the weekend through to the results. The coupon has to be bet
 * before nextWeek(), which begins the weekend. Widgets are looked up by page name and object name,
 * so a renamed widget breaks the tests at run time, not at compile time.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <string>

#include "english.h"
#include "pools/pools.h"
#include "pools/screens/pool_page.h"
#include "pools/screens/pool_results_page.h"
#include "race_pages_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

constexpr const char* kPool = PoolPage::kName;
constexpr const char* kResults = PoolResultsPage::kName;

class PoolPagesTest : public RacePagesTest {
  protected:
    World& world() { return game_.world; }
    // Throws instead of using ASSERT_TRUE, because a fatal gtest assertion only compiles in a
    // function that returns void. The exception ends the running test as failed.
    PoolPage* pool() const {
        auto* p = window_->pageAs<PoolPage>(kPool);
        if (!p) throw std::runtime_error("no pool page");
        return p;
    }
    QString text(const char* page, const QString& label) const {
        return onPage<QLabel>(page, label)->text();
    }
    // A fatal assertion in here returns from this helper only, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. It needs the headquarters on view with the pool
    // button enabled.
    void openPool() {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        QPushButton* button = headquarters()->button(HeadquartersPage::Button::Pool);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        ASSERT_TRUE(onView(kPool));
    }
    // click() does nothing on a disabled button, so the caller has to check the effect of the
    // press.
    void pressOnPool(const char* name) const { onPage<QPushButton>(kPool, name)->click(); }
    // From the race weekend's first screen to the pool results.
    void playToThePoolResults() {
        // closeStep() is repeated while the flow stays on RaceWeekend, since a weekend has several
        // screens. The bound of 20 keeps a weekend that never ends from hanging the test; the
        // assertion after the loop then reports it.
        for (int i = 0; i < 20 && game_.flow.step() == WeekStep::RaceWeekend; ++i)
            window_->week().closeStep(WeekStep::RaceWeekend);
        ASSERT_EQ(game_.flow.step(), WeekStep::PoolResults);
        ASSERT_TRUE(onView(kResults));
    }
};

// The coupon shows every team's race drivers and the manager's bet as it stands; "Veikkaa"
// stores the selected signs, the stake and the standing flag; a refused stake changes nothing.
TEST_F(PoolPagesTest, TheCouponShowsTheTeamsAndTakesTheBet) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
    ASSERT_NO_FATAL_FAILURE(openPool());
    const int teams = world().session.teamCount;
    const int t = world().session.currentTeam;
    const PoolView view = poolView(world());

    EXPECT_EQ(text(kPool, "headingLabel"), "1      X      2");
    EXPECT_EQ(text(kPool, "sloganLabel"), "Jos et veikkaa, et voi voittaa!");
    EXPECT_EQ(text(kPool, "moneyLabel"), toQt(view.money));
    EXPECT_TRUE(text(kPool, "moneyLabel").startsWith(QString::fromUtf8("Rahaa käytössä: ")));
    EXPECT_EQ(onPage<QGroupBox>(kPool, "tipFrame")->title(), toQt(view.tipCaption));
    EXPECT_FALSE(text(kPool, "tipLabel").isEmpty());
    for (int r = 1; r <= kTeamRows; ++r) {
        const QString n = QString::number(r);
        const bool shown = r <= teams;
        // isHidden() tells whether the widget itself was hidden, whatever its parents do. With 11
        // teams, say, row 11 must be shown and any row after it hidden.
        EXPECT_EQ(!onPage<QLabel>(kPool, "row" + n + "Left")->isHidden(), shown) << r;
        EXPECT_EQ(!pool()->option(r, 0)->isHidden(), shown) << r;
        if (!shown) continue;
        EXPECT_EQ(text(kPool, "row" + n + "Left"), toQt(world().driver[seatRow(r, 1)].name));
        EXPECT_EQ(text(kPool, "row" + n + "Right"), toQt(world().driver[seatRow(r, 2)].name));
        for (int s = 0; s < 3; ++s)
            EXPECT_FALSE(pool()->option(r, s)->isChecked());
    }
    saveScreenshot(*window_, "pool_coupon");

    // Row 1 "1", row 2 "X", row 3 "2"; the other rows left empty.
    pool()->option(1, 0)->click();
    pool()->option(2, 1)->click();
    pool()->option(3, 2)->click();
    onPage<QLineEdit>(kPool, "stakeBox")->setText("1500 euroa");
    onPage<QCheckBox>(kPool, "standingBox")->setChecked(true);
    pressOnPool("betButton");
    EXPECT_TRUE(prompt_.log().empty());
    // pick is indexed by coupon row, then by team. The option columns 0, 1 and 2 are stored as the
    // signs "1", "X" and "2".
    EXPECT_EQ(world().pool.pick[1][t], "1");
    EXPECT_EQ(world().pool.pick[2][t], "X");
    EXPECT_EQ(world().pool.pick[3][t], "2");
    EXPECT_EQ(world().pool.pick[4][t], "");
    EXPECT_DOUBLE_EQ(world().pool.stake[t], 1500);
    // The standing flag is read at index 1, while pick and stake go by the team number t.
    EXPECT_TRUE(world().pool.standingBet[1]);
    // The typed "1500 euroa" was read as 1500, and the box is rewritten with the bare number.
    EXPECT_EQ(onPage<QLineEdit>(kPool, "stakeBox")->text(), "1500");
    EXPECT_FALSE(text(kPool, "statusLabel").isEmpty());
    saveScreenshot(*window_, "pool_coupon_bet");

    // A negative stake is refused with a message and the bet stays as it was.
    pool()->option(1, 2)->click();
    // Row 1 has just been moved from "1" to "2", so a bet that stored the signs before checking
    // the stake would show up below as a changed pick.
    onPage<QLineEdit>(kPool, "stakeBox")->setText("-300");
    pressOnPool("betButton");
    // The log was still empty after the accepted bet, so this single entry is the refusal.
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(world().pool.pick[1][t], "1");
    EXPECT_DOUBLE_EQ(world().pool.stake[t], 1500);

    // "?" explains the signs.
    prompt_.clear();
    pressOnPool("helpButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, toQt(pool_texts::kHelpTitle));
    EXPECT_EQ(prompt_.log()[0].text, toQt(pool_texts::kHelpText));

    // Back at the headquarters and in again: the coupon is shown as it was bet.
    pressOnPool("backButton");
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    ASSERT_NO_FATAL_FAILURE(openPool());
    // The page is refilled from the stored bet: row 1 is back on "1" and the stake on 1500, and
    // the refused "2" and -300 are gone.
    EXPECT_TRUE(pool()->option(1, 0)->isChecked());
    EXPECT_TRUE(pool()->option(2, 1)->isChecked());
    EXPECT_FALSE(pool()->option(4, 0)->isChecked());
    EXPECT_TRUE(onPage<QCheckBox>(kPool, "standingBox")->isChecked());
    EXPECT_EQ(onPage<QLineEdit>(kPool, "stakeBox")->text(), "1500");
}

// After the race the results page shows the correct row and every bettor's line as the core
// settled them, the manager's stake has been taken, and "OK" goes on to the accounts.
TEST_F(PoolPagesTest, TheResultsFollowTheRaceAndLeadToTheAccounts) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
    ASSERT_NO_FATAL_FAILURE(openPool());
    for (int r = 1; r <= world().session.teamCount; ++r)
        pool()->option(r, 0)->click();
    onPage<QLineEdit>(kPool, "stakeBox")->setText("1000");
    pressOnPool("betButton");
    pressOnPool("backButton");
    const int t = world().session.currentTeam;
    // Read after the bet, and the whole 1000 must still come off later: placing the bet takes no
    // money, the stake goes when the pool is settled.
    const double before = world().team[t].money;

    nextWeek();
    ASSERT_NO_FATAL_FAILURE(playToThePoolResults());
    const PoolResultsView& view = game_.flow.poolResults();
    EXPECT_EQ(text(kResults, "titleLabel"),
              QString::fromUtf8("Tällä kertaa veikkaukset menivät seuraavasti..."));
    EXPECT_EQ(text(kResults, "correctRowCaption"), "Oikea rivi:");
    EXPECT_EQ(text(kResults, "correctRowLabel"), toQt(view.correctRow));
    auto* table = onPage<QTableWidget>(kResults, "bettorsTable");
    ASSERT_EQ(table->columnCount(), 4);
    const char* headings[] = {"Veikkaaja:", "Rivi:", "Oikein (kpl):", "Voittosumma:"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(table->horizontalHeaderItem(c)->text(), QString::fromUtf8(headings[c]));
    ASSERT_EQ(table->rowCount(), world().session.teamCount);
    for (int r = 0; r < table->rowCount(); ++r) {
        const PoolResultLine& line = view.lines[static_cast<std::size_t>(r)];
        const std::string cells[] = {line.bettor, line.picks, line.correct, line.prize};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(table->item(r, c)->text(), toQt(cells[c])) << r << " " << c;
    }
    // The manager's money moved by his stake and prize, and his one-off coupon is gone.
    const PoolResultLine& own = view.lines[static_cast<std::size_t>(t - 1)];
    // Teams count from 1 and lines from 0, hence t - 1 above. The number of correct picks is held
    // as text, so it is converted before the prize is worked out again; with a prize of 0 the
    // money must end at before - 1000.
    const double prize = poolPrize(1000, std::stoi(own.correct));
    EXPECT_DOUBLE_EQ(world().team[t].money, before - 1000 + prize);
    EXPECT_DOUBLE_EQ(world().pool.stake[t], 0);
    EXPECT_FALSE(enabled("mnuSave"));
    saveScreenshot(*window_, "pool_results");

    onPage<QPushButton>(kResults, "okButton")->click();
    EXPECT_TRUE(onView(AccountsPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Accounts);
}

// The English results write every prize grouped, with its euro sign after a space, and the
// money that moves is the prize itself, not what its text reads.
class EnglishPoolPagesTest : public PoolPagesTest {
  protected:
    // A member of the derived fixture is constructed after the base constructors but before
    // SetUp(), and destroyed after TearDown(). The language is therefore in place in time only
    // while the window is built in SetUp() and not in a base constructor.
    test::English english_;  // before the window is built
};

TEST_F(EnglishPoolPagesTest, ThePrizesAreGroupedInEnglish) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
    ASSERT_NO_FATAL_FAILURE(openPool());
    for (int r = 1; r <= world().session.teamCount; ++r)
        pool()->option(r, 0)->click();
    onPage<QLineEdit>(kPool, "stakeBox")->setText("1000000");
    pressOnPool("betButton");
    pressOnPool("backButton");
    nextWeek();
    ASSERT_NO_FATAL_FAILURE(playToThePoolResults());

    const PoolResultsView& view = game_.flow.poolResults();
    auto* table = onPage<QTableWidget>(kResults, "bettorsTable");
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "Winnings:");
    // One to three digits, then groups of exactly three after commas: "0 €" and "1,250,000 €"
    // match, "1250 €" and "1,25 €" do not.
    static const QRegularExpression grouped(QString::fromUtf8(R"(^\d{1,3}(,\d{3})* €$)"));
    bool large = false;
    for (int r = 0; r < table->rowCount(); ++r) {
        const PoolResultLine& line = view.lines[static_cast<std::size_t>(r)];
        const QString shown = table->item(r, 3)->text();
        EXPECT_TRUE(grouped.match(shown).hasMatch()) << shown.toStdString();
        // Undoes the grouping to get the number back: "1,250,000 €" becomes "1250000", which must
        // equal the prize the core holds.
        QString digits = shown;
        digits.remove(',').remove(QString::fromUtf8(" €"));
        EXPECT_EQ(digits.toLongLong(), static_cast<long long>(line.prizeEuros)) << r;
        // A prize below 1000 fits the pattern without a comma, so at least one larger prize is
        // needed for the test to prove any grouping.
        large = large || line.prizeEuros >= 1000;
    }
    EXPECT_TRUE(large) << "no prize of four digits to group";
    saveScreenshot(*window_, "en_pool_results");
}

// With no game running, and at the headquarters, both pages show nothing and their buttons
// change nothing.
TEST_F(PoolPagesTest, ThePagesOutsideTheirTimeDoNothing) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "at the headquarters" : "no game");
        // The pass without a game has to come first, because the game started here stays for the
        // rest of the test.
        if (running) startOneManagerGame(0);
        ASSERT_TRUE(window_->showPage(kPool));
        // The coupon can be filled in at the headquarters but not without a game, while the
        // results page below stays empty in both passes.
        EXPECT_EQ(!pool()->option(1, 0)->isHidden(), running);
        EXPECT_EQ(onPage<QPushButton>(kPool, "betButton")->isEnabled(), running);

        ASSERT_TRUE(window_->showPage(kResults));
        EXPECT_EQ(onPage<QTableWidget>(kResults, "bettorsTable")->rowCount(), 0);
        auto* ok = onPage<QPushButton>(kResults, "okButton");
        EXPECT_FALSE(ok->isEnabled());
        const double money = running ? double(world().team[world().session.currentTeam].money) : 0;
        // Asks the flow to close a step it is not in. With a game the step and the money must stay
        // put; without one it is enough that the call returns.
        window_->week().closeStep(WeekStep::PoolResults);
        if (running) {
            EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
            EXPECT_DOUBLE_EQ(world().team[world().session.currentTeam].money, money);
        }
    }
}

}  // namespace
}  // namespace kisapomo
