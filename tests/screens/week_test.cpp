#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "account_table_check.h"
#include "economy/screens/accounts_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/screens/week_controller.h"

namespace kisapomo {
namespace {

class WeekTest : public GameShellTest {
  protected:
    void nextWeek() const { headquarters()->nextWeekButton()->click(); }
    // A new game's first week is a test week: each manager ends his tests.
    void endTests() const {
        for (int m = 1; m <= game_.world.session.managerCount; ++m)
            onPage<QPushButton>("testWeek", "endTestsButton")->click();
    }
    void accountsOk() const { onPage<QPushButton>(AccountsPage::kName, "okButton")->click(); }
    // The week's news, shown once after the last manager's accounts.
    void newsOk() const {
        ASSERT_TRUE(onView("news"));
        onPage<QPushButton>("news", "okButton")->click();
    }
    // Each manager's evening: "Ei" to a question, then "OK".
    void eveningsOk() const {
        for (int m = 1; m <= game_.world.session.managerCount; ++m) {
            ASSERT_TRUE(onView("evening"));
            auto* no = onPage<QPushButton>("evening", "noButton");
            if (no->isVisible()) no->click();
            onPage<QPushButton>("evening", "okButton")->click();
        }
    }
    double money(int manager) const {
        return static_cast<double>(game_.world.team[game_.world.manager[manager].team].money);
    }

    // The accounts page shows the core's lines exactly, the total last.
    void expectTheAccounts() const {
        ASSERT_TRUE(onView(AccountsPage::kName));
        const WeeklyAccounts& accounts = game_.flow.accounts();
        auto* table = onPage<QTableWidget>(AccountsPage::kName, "accountsTable");
        expectAccountTable(*table, accounts.lines, accounts.total,
                           static_cast<double>(accounts.amount) < 0);
        EXPECT_EQ(table->item(table->rowCount() - 1, 0)->text(), "Yhteensä");
        EXPECT_EQ(onPage<QLabel>(AccountsPage::kName, "titleLabel")->text(),
                  "Viikon menot ja tulot:");
        auto* header = onPage<QLabel>(AccountsPage::kName, "headerLabel");
        EXPECT_EQ(header->text(), toQt(accounts.header));
        EXPECT_EQ(header->isHidden(), accounts.header.empty());
        // Neither saving nor the statistics while the week is played.
        EXPECT_FALSE(enabled("mnuSave"));
        EXPECT_FALSE(enabled("mnuStatics"));
    }
};

TEST_F(WeekTest, EveryStepHasItsPage) {
    EXPECT_EQ(WeekController::pageOf(WeekStep::Headquarters), HeadquartersPage::kName);
    EXPECT_EQ(WeekController::pageOf(WeekStep::Accounts), AccountsPage::kName);
}

TEST_F(WeekTest, OneManagerPlaysAWeekBackToTheHeadquarters) {
    startOneManagerGame(0);
    const int week = game_.world.session.week;
    const double before = money(1);
    EXPECT_TRUE(enabled("mnuSave"));
    EXPECT_TRUE(enabled("mnuStatics"));

    nextWeek();
    endTests();
    ASSERT_EQ(game_.flow.step(), WeekStep::Accounts);
    expectTheAccounts();
    saveScreenshot(*window_, "accounts_one_manager");
    // The core moved the money when the step was entered; the page only shows it.
    EXPECT_DOUBLE_EQ(money(1), before + static_cast<double>(game_.flow.accounts().amount));
    const auto labels = onPage<QTableWidget>(AccountsPage::kName, "accountsTable");
    EXPECT_EQ(labels->item(0, 0)->text(), "Tulot");
    EXPECT_EQ(labels->item(1, 0)->text(), "Sponsoritulot");
    const double settled = money(1);
    window_->showPage(AccountsPage::kName);  // showing again moves nothing
    EXPECT_DOUBLE_EQ(money(1), settled);

    accountsOk();
    newsOk();
    eveningsOk();
    EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.week, week + 1);
    EXPECT_TRUE(onPage<QLabel>(HeadquartersPage::kName, "titleLabel")
                    ->text()
                    .startsWith(QString::number(week + 1) + "\n"));
    EXPECT_TRUE(enabled("mnuSave"));
    EXPECT_TRUE(enabled("mnuStatics"));
    EXPECT_TRUE(prompt_.log().empty());
}

// Without a sponsor the week is a loss: its "Yhteensä" reads in the costs' colour.
TEST_F(WeekTest, AWeekWithoutIncomeShowsItsResultAsALoss) {
    startOneManagerGame(0);
    game_.world.team[game_.world.manager[1].team].sponsorYears = 0;
    nextWeek();
    endTests();
    ASSERT_EQ(game_.flow.step(), WeekStep::Accounts);
    EXPECT_LT(static_cast<double>(game_.flow.accounts().amount), 0);
    expectTheAccounts();
    saveScreenshot(*window_, "accounts_loss");
}

TEST_F(WeekTest, TwoManagersTakeTurnsOnTheSameScreens) {
    startTwoManagerGame();
    const World& w = game_.world;
    const int week = w.session.week;
    auto title = [&] { return onPage<QLabel>(HeadquartersPage::kName, "titleLabel")->text(); };
    ASSERT_TRUE(title().endsWith("\nEnsimmäinen"));

    // HQ 1 → HQ 2: only manager 1 may save; the statistics stay until the week starts.
    nextWeek();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(w.session.currentManager, 2);
    EXPECT_EQ(w.session.currentTeam, w.manager[2].team);
    EXPECT_TRUE(title().endsWith("\nToinen"));
    EXPECT_EQ(w.session.week, week);
    EXPECT_FALSE(enabled("mnuSave"));
    EXPECT_TRUE(enabled("mnuStatics"));
    saveScreenshot(*window_, "headquarters_manager2");

    // HQ 2 → the week is played → accounts of manager 1, then of manager 2.
    const double before2 = money(2);
    nextWeek();
    endTests();
    EXPECT_EQ(w.session.week, week + 1);
    EXPECT_EQ(w.session.currentManager, 1);
    expectTheAccounts();
    EXPECT_EQ(onPage<QLabel>(AccountsPage::kName, "headerLabel")->text(),
              toQt(w.team[w.manager[1].team].bossName + " - " + w.team[w.manager[1].team].name));
    saveScreenshot(*window_, "accounts_manager1");
    EXPECT_DOUBLE_EQ(money(2), before2);  // manager 2's money moves on his own accounts

    accountsOk();
    EXPECT_EQ(w.session.currentManager, 2);
    expectTheAccounts();
    EXPECT_EQ(onPage<QLabel>(AccountsPage::kName, "headerLabel")->text(),
              toQt(w.team[w.manager[2].team].bossName + " - " + w.team[w.manager[2].team].name));
    EXPECT_DOUBLE_EQ(money(2), before2 + static_cast<double>(game_.flow.accounts().amount));

    // Accounts 2 → the news → headquarters of manager 1.
    accountsOk();
    newsOk();
    eveningsOk();
    ASSERT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_TRUE(title().endsWith("\nEnsimmäinen"));
    EXPECT_TRUE(enabled("mnuSave"));
    EXPECT_TRUE(enabled("mnuStatics"));
}

// A page's closing button that no longer shows the current step (say it was pressed twice)
// closes nothing; the window only brings the current step back.
TEST_F(WeekTest, AStaleClosingButtonClosesNothing) {
    startOneManagerGame(0);
    nextWeek();
    endTests();
    ASSERT_EQ(game_.flow.step(), WeekStep::Accounts);
    const int week = game_.world.session.week;
    window_->showPage(HeadquartersPage::kName);
    nextWeek();
    EXPECT_EQ(game_.flow.step(), WeekStep::Accounts);
    EXPECT_EQ(game_.world.session.week, week);
    EXPECT_TRUE(onView(AccountsPage::kName));
}

}  // namespace
}  // namespace kisapomo
