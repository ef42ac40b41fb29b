#pragma once

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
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
                 b->text() == "Ei" || b->text() == "End testing" || b->text() == "No"))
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

    // The table holds exactly the core's rows, each cell under its heading: six columns, and
    // after the race (a heading over the reasons) also the points and the reasons. The cars of
    // manager `standOut` (of every manager when 0), and only they, are in bold. Returns how
    // many rows are bold.
    static int expectRows(const QTableWidget& table, const std::vector<ResultRow>& rows,
                          int standOut = 0) {
        EXPECT_EQ(table.columnCount(), 8);
        EXPECT_EQ(table.rowCount(), static_cast<int>(rows.size()));
        if (table.columnCount() != 8 || table.rowCount() != static_cast<int>(rows.size())) return 0;
        const bool race = !table.isColumnHidden(7);
        EXPECT_EQ(table.isColumnHidden(6), !race);
        QStringList headings;
        for (int c = 0; c < (race ? 7 : 6); ++c)
            headings << table.horizontalHeaderItem(c)->text();
        QStringList expected({"Sija", "Kuljettaja", "Talli", "Kansallisuus", "Aika", "Ero"});
        if (race) expected << "Pisteet";
        EXPECT_EQ(headings, expected);
        int bold = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const ResultRow& row = rows[static_cast<std::size_t>(r)];
            const std::string cells[] = {row.number, row.driver, row.team,   row.nationality,
                                         row.time,   row.gap,    row.points, row.reason};
            const bool own = row.manager != 0 && (standOut == 0 || row.manager == standOut);
            for (int c = 0; c < 8; ++c) {
                EXPECT_EQ(table.item(r, c)->text(), toQt(cells[c])) << "row " << r << " col " << c;
                EXPECT_EQ(table.item(r, c)->font().bold(), own) << "row " << r;
            }
            if (own) ++bold;
        }
        return bold;
    }
    // The heading over the last column on view.
    static QString lastHeading(const QTableWidget& table) {
        return table.horizontalHeaderItem(table.isColumnHidden(7) ? 5 : 7)->text();
    }
    // A full grid of 24 cars fits the table without a scroll bar.
    static void expectTwentyFourRowsFit(const QTableWidget& table) {
        ASSERT_GT(table.rowCount(), 0);
        EXPECT_LE(24 * table.rowHeight(0), table.viewport()->height());
        EXPECT_FALSE(table.verticalScrollBar()->isVisible());
    }
};

}  // namespace kisapomo
