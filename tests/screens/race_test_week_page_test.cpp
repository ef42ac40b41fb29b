#include <QApplication>
#include <QLabel>
#include <QTest>

#include <array>
#include <string>

#include "race/screens/test_week_page.h"
#include "race_pages_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

class TestWeekPageTest : public RacePagesTest {
  protected:
    TestWeekPage* page() const {
        auto* p = window_->pageAs<TestWeekPage>(TestWeekPage::kName);
        if (!p) throw std::runtime_error("no test week page");
        return p;
    }
    QLabel* label(const char* name) const { return onPage<QLabel>(TestWeekPage::kName, name); }

    // The page shows the core's view of the current manager's tests.
    void expectTheView() const {
        ASSERT_TRUE(onView(TestWeekPage::kName));
        ASSERT_EQ(game_.flow.step(), WeekStep::TestWeek);
        const TestWeekView& view = game_.flow.testWeek();
        EXPECT_EQ(label("titleLabel")->text(), "T e s t i v i i k k o");
        EXPECT_EQ(label("reportLabel")->text(), toQt(view.report));
        EXPECT_TRUE(label("reportLabel")
                        ->text()
                        .startsWith(QString::fromUtf8("Tämän viikon testiraportin teille")));
        EXPECT_FALSE(view.rows.empty());
        // The current manager's two cars stand out, and only they: the other manager's cars
        // look like any other team's.
        const int m = game_.world.session.currentManager;
        EXPECT_EQ(expectRows(*page()->table(), view.rows, m), 2);
        const QTableWidget& table = *page()->table();
        const QString own = toQt(game_.world.team[game_.world.manager[m].team].name);
        for (int r = 0; r < table.rowCount(); ++r)
            EXPECT_EQ(table.item(r, 1)->font().bold(), table.item(r, 2)->text() == own)
                << table.item(r, 2)->text().toStdString();
        expectTwentyFourRowsFit(*page()->table());
        for (const ResultRow& row : view.rows)
            EXPECT_FALSE(row.time.empty());
        EXPECT_TRUE(page()->runAgainButton()->isEnabled());
        EXPECT_TRUE(page()->endButton()->isEnabled());
        EXPECT_EQ(page()->runAgainButton()->text(), QString::fromUtf8("Aja lisää"));
        EXPECT_EQ(page()->endButton()->text(), QString::fromUtf8("Päätä testit"));
    }
    std::string boss(int manager) const {
        return game_.world.team[game_.world.manager[manager].team].bossName;
    }
    std::vector<std::string> seatedDrivers() const {
        std::vector<std::string> names;
        for (int d = 1; d <= 4 * game_.world.session.teamCount; ++d)
            names.push_back(game_.world.driver[d].name);
        return names;
    }
};

// Two managers: each sees the test week under his own name, reruns refill the list at the same
// track, and the second "Päätä testit" ends the tests and goes on to the accounts with every
// driver back in his own seat.
TEST_F(TestWeekPageTest, TwoManagersTestInTurnThenTheAccounts) {
    startTwoManagerGame();
    ASSERT_FALSE(raceWeekDue(game_.world));
    const auto seats = seatedDrivers();
    nextWeek();  // manager 1's headquarters to manager 2's
    nextWeek();  // the week begins

    ASSERT_NO_FATAL_FAILURE(expectTheView());
    EXPECT_EQ(game_.world.session.currentManager, 1);
    QLabel* manager = label("managerLabel");
    EXPECT_FALSE(manager->isHidden());
    EXPECT_EQ(manager->text(), toQt(boss(1)));
    EXPECT_TRUE(manager->font().bold());
    EXPECT_FALSE(enabled("mnuSave"));
    saveScreenshot(*window_, "test_week_manager1");

    // "Aja lisää": a new run at the same track in the same weather.
    const QString report = label("reportLabel")->text();
    const auto before = game_.flow.testWeek().rows;
    const auto times = game_.world.raceWork.timeMs;
    page()->runAgainButton()->click();
    ASSERT_NO_FATAL_FAILURE(expectTheView());
    EXPECT_NE(game_.world.raceWork.timeMs, times);
    EXPECT_NE(game_.flow.testWeek().rows, before);
    EXPECT_EQ(label("reportLabel")->text(), report);
    EXPECT_EQ(game_.world.session.currentManager, 1);

    // Manager 2 gets the same screen with his own name and a fresh run.
    page()->endButton()->click();
    ASSERT_NO_FATAL_FAILURE(expectTheView());
    EXPECT_EQ(game_.world.session.currentManager, 2);
    EXPECT_EQ(game_.world.session.currentTeam, game_.world.manager[2].team);
    EXPECT_EQ(manager->text(), toQt(boss(2)));
    EXPECT_EQ(label("reportLabel")->text(), report);
    saveScreenshot(*window_, "test_week_manager2");

    page()->endButton()->click();
    EXPECT_TRUE(onView(AccountsPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Accounts);
    EXPECT_EQ(game_.world.session.currentManager, 1);
    EXPECT_FALSE(game_.world.session.testWeekStarted);
    EXPECT_EQ(seatedDrivers(), seats);
}

// Manager 1 picks cells of his list to copy and ends his tests from the keyboard: manager 2's
// list comes with nothing picked, and Space presses his "Päätä testit" again.
TEST_F(TestWeekPageTest, TheNextManagersListComesWithNothingPicked) {
    startTwoManagerGame();
    nextWeek();
    nextWeek();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_NO_FATAL_FAILURE(expectTheView());
    QTableWidget* table = page()->table();
    const QRect cell = table->visualItemRect(table->item(3, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(table->hasFocus());
    ASSERT_FALSE(table->selectedItems().isEmpty());
    // Return in the list still ends the tests.
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(game_.world.session.currentManager, 2);
    ASSERT_NO_FATAL_FAILURE(expectTheView());
    EXPECT_TRUE(table->selectedItems().isEmpty());
    EXPECT_FALSE(table->hasFocus());
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(onView(AccountsPage::kName));
}

TEST_F(TestWeekPageTest, OneManagerEndsTheTestsStraightToTheAccounts) {
    startOneManagerGame(0);
    nextWeek();
    ASSERT_NO_FATAL_FAILURE(expectTheView());
    EXPECT_TRUE(label("managerLabel")->isHidden());
    saveScreenshot(*window_, "test_week_one_manager");
    page()->endButton()->click();
    EXPECT_TRUE(onView(AccountsPage::kName));
    // A second press of the stale button closes nothing more.
    page()->endButton()->click();
    EXPECT_TRUE(onView(AccountsPage::kName));
    EXPECT_EQ(game_.flow.step(), WeekStep::Accounts);
}

}  // namespace
}  // namespace kisapomo
