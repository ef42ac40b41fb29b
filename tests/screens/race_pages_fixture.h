#pragma once

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

#include "economy/screens/accounts_page.h"
#include "game_fixture.h"
#include "race/weekend.h"
#include "shell/week_flow.h"

namespace kisapomo {

// A running game whose weeks are played through the real pages.
class RacePagesTest : public GameShellTest {
  protected:
    void nextWeek() const { headquarters()->nextWeekButton()->click(); }

    // The closing button of the page on view ("OK", or "Päätä testit" of the test week).
    QPushButton* closingButton() const {
        if (!window_->currentPage()) return nullptr;
        for (auto* b : window_->currentPage()->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() &&
                (b->text() == "OK" || b->text() == QString::fromUtf8("Päätä testit") ||
                 b->text() == "Ei"))
                return b;
        return nullptr;
    }

    // From the week's first screen back to manager 1's headquarters.
    void finishWeek() {
        for (int i = 0; i < 60 && !onView(HeadquartersPage::kName); ++i) {
            QPushButton* close = closingButton();
            ASSERT_TRUE(close) << "no closing button";
            close->click();
        }
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }

    // Plays test weeks until the coming week is a race week; back at the headquarters.
    void playUntilRaceWeek() {
        for (int i = 0; i < 30 && !raceWeekDue(game_.world); ++i) {
            nextWeek();
            finishWeek();
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(raceWeekDue(game_.world));
    }

    // The table holds exactly the core's rows, five cells each.
    static void expectRows(const QTableWidget& table, const std::vector<ResultRow>& rows) {
        ASSERT_EQ(table.columnCount(), 5);
        ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()));
        for (int r = 0; r < table.rowCount(); ++r) {
            const ResultRow& row = rows[static_cast<std::size_t>(r)];
            const std::string cells[] = {row.number, row.driver, row.nationality, row.time,
                                         row.gap};
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(table.item(r, c)->text(), toQt(cells[c])) << "row " << r << " col " << c;
        }
    }
    static QString lastHeading(const QTableWidget& table) {
        return table.horizontalHeaderItem(4)->text();
    }
};

}  // namespace kisapomo
