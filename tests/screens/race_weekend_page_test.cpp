/*
 * Plays race weekends through the real weekend page and compares each screen with the view the
 * flow holds at that moment. Each "OK" moves the flow on and puts another view in place:
 * qualifying results and press, warm-up, commentary if it is switched on, then race results and
 * press. The helpers therefore read the view afresh for each screen. The other tests walk a whole
 * race week copying its tables with Ctrl+C, and show the week's pages outside their steps.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <variant>

#include "race/screens/race_weekend_page.h"
#include "race/screens/test_week_page.h"
#include "race_pages_fixture.h"
#include "screenshot.h"
#include "world/screens/table_copy.h"

namespace kisapomo {
namespace {

class RaceWeekendPageTest : public RacePagesTest {
  protected:
    RaceWeekendPage* page() const {
        auto* p = window_->pageAs<RaceWeekendPage>(RaceWeekendPage::kName);
        if (!p) throw std::runtime_error("no race weekend page");
        return p;
    }
    QString text(const char* label) const {
        return onPage<QLabel>(RaceWeekendPage::kName, label)->text();
    }
    // The view is a variant that changes from screen to screen, so a reference taken from it
    // should not be kept across ok(). std::get throws on the wrong alternative, which is why the
    // helpers test holds_alternative first.
    const WeekendView& view() const { return game_.flow.weekend().view(); }

    // A results screen shows the core's title, introduction, rows and fastest lap.
    void expectResults(const char* title, const char* shot) const {
        ASSERT_TRUE(std::holds_alternative<SessionResultsView>(view()));
        const auto& v = std::get<SessionResultsView>(view());
        EXPECT_EQ(page()->currentPanel(), page()->resultsPanel());
        EXPECT_EQ(v.title, title);
        EXPECT_EQ(text("titleLabel"), QString::fromUtf8(title));
        EXPECT_EQ(text("introductionLabel"), toQt(v.introduction));
        auto* table = onPage<QTableWidget>(RaceWeekendPage::kName, "resultsTable");
        EXPECT_FALSE(v.rows.empty());
        // The one manager's two cars stand out.
        EXPECT_EQ(expectRows(*table, v.rows), 2);
        // The core's title decides which checks apply. The rows are also built again from the
        // world and must equal those in the view, so this has to run while the session's results
        // are still the latest in the world.
        const bool race = v.title == "Kilpailu";
        EXPECT_EQ(v.rows, race ? raceResultRows(game_.world) : resultRows(game_.world));
        expectTwentyFourRowsFit(*table);
        EXPECT_EQ(lastHeading(*table), race ? QString::fromUtf8("Keskeytyksen syy:") : "Ero");
        EXPECT_EQ(!onPage<QWidget>(RaceWeekendPage::kName, "fastestLapFrame")->isHidden(), race);
        if (race) {
            // Below the winner every classified car's gap carries a "+" under "Ero", and
            // the points of the race stand in their own column, as many as the table gives.
            int points = 0;
            int lastPlace = 0;
            for (int r = 0; r < table->rowCount(); ++r) {
                const QString time = table->item(r, 4)->text();
                const QString gap = table->item(r, 5)->text();
                // The leader shows a time and no gap, the classified cars after him a gap and no
                // time. Rows marked "D  N  F" are left out of both checks.
                if (r == 0 && time != "D  N  F") {
                    EXPECT_TRUE(gap.isEmpty());
                } else if (time != "D  N  F") {
                    EXPECT_TRUE(time.isEmpty()) << r;
                    EXPECT_TRUE(gap.startsWith("+")) << gap.toStdString();
                }
                // Ends up as the last row that shows points: if rows 1 to 6 do, it is 6, and the
                // sum of pointsForPlace[1] to [6] is expected below. A row left empty among them
                // would make the totals differ. Empty text counts as 0 in toInt().
                if (!table->item(r, 6)->text().isEmpty()) lastPlace = r + 1;
                points += table->item(r, 6)->text().toInt();
            }
            int awarded = 0;
            for (int p = 1; p <= lastPlace; ++p)
                awarded += static_cast<int>(game_.world.rules.pointsForPlace[p]);
            // Without this a table with no points at all would pass, as 0 equals 0.
            EXPECT_GT(points, 0);
            EXPECT_EQ(points, awarded);
            EXPECT_EQ(table->item(0, 6)->text(),
                      QString::number(static_cast<int>(game_.world.rules.pointsForPlace[1])));
            EXPECT_EQ(text("fastestLapCaption"), "Kilpailun nopein kierros:");
            EXPECT_EQ(text("fastestLapDriver"), toQt(v.fastestLapDriver));
            EXPECT_EQ(text("fastestLapTime"), toQt(v.fastestLapTime));
            EXPECT_FALSE(v.fastestLapDriver.empty());
            // The fastest lap's line stands below the table, inside the window.
            auto* lap = onPage<QWidget>(RaceWeekendPage::kName, "fastestLapFrame");
            // Maps the frame's lower edge into the window's coordinates: a frame 20 high whose top
            // is at 560 ends at 580, which must not exceed the window's height.
            const QPoint bottom = lap->mapTo(window_.get(), QPoint(0, lap->height()));
            EXPECT_LE(bottom.y(), window_->height());
        }
        EXPECT_TRUE(game_.world.raceWork.fiaCheckDue);
        saveScreenshot(*window_, shot);
    }

    void expectPress(const char* opening, const char* shot) const {
        ASSERT_TRUE(std::holds_alternative<PressConferenceView>(view()));
        const auto& v = std::get<PressConferenceView>(view());
        EXPECT_EQ(page()->currentPanel(), page()->pressPanel());
        EXPECT_TRUE(v.question.starts_with("Ja siirrämme lehdistötilaisuuden puolelle.\n"));
        EXPECT_NE(v.question.find(opening), std::string::npos) << v.question;
        EXPECT_EQ(text("pressQuestion"), toQt(v.question));
        for (int place = 1; place <= 3; ++place) {
            // Places count from 1 and the answers from 0, so place 1 takes answer[0] and the label
            // pressAnswer1.
            const std::string& answer = v.answer[static_cast<std::size_t>(place - 1)];
            EXPECT_FALSE(answer.empty());
            // The byte array made by toLatin1() lives until the end of the full expression, so its
            // pointer stays good while text() looks the label up.
            EXPECT_EQ(text(QString("pressAnswer%1").arg(place).toLatin1()), toQt(answer));
        }
        EXPECT_EQ(text("pressClosing"),
                  "...And now word for your own language. Starting...\n"
                  "Ja me päätämme lähetyksen tähän.");
        saveScreenshot(*window_, shot);
    }

    void ok() const { page()->okButton()->click(); }
};

// A race week through the weekend's screens, with the commentary switched off and on: each
// "OK" moves on to the next screen, and after the press conference of the race the week goes
// on to the accounts.
TEST_F(RaceWeekendPageTest, ARaceWeekendPlaysThroughItsScreens) {
    for (const bool commentary : {false, true}) {
        SCOPED_TRACE(commentary ? "commentary on" : "commentary off");
        // The first pass stops at the pool results, so finishWeek() closes what is left of that
        // week before the next race week is looked for.
        if (commentary) {
            // The next race week of the same game.
            ASSERT_NO_FATAL_FAILURE(finishWeek());
        } else {
            startOneManagerGame(0);
        }
        ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
        // Set before nextWeek(), so that the whole weekend runs under the one setting.
        game_.world.settings.commentaryOn = commentary;
        // Kept because nextRace must stay the same through the race's press conference and go up
        // by one only when that screen is closed.
        const int race = game_.world.session.nextRace;
        const std::string suffix = commentary ? "_commentary" : "";

        nextWeek();
        ASSERT_TRUE(onView(RaceWeekendPage::kName));
        EXPECT_EQ(game_.flow.step(), WeekStep::RaceWeekend);
        EXPECT_FALSE(enabled("mnuSave"));
        EXPECT_EQ(game_.flow.weekend().step(), WeekendStep::QualifyingResults);
        expectResults("Aika-ajo", "race_qualifying");
        EXPECT_TRUE(text("introductionLabel").startsWith("Tervetuloa seuraamaan lauantain"));
        EXPECT_TRUE(text("introductionLabel").contains(toQt(game_.world.track[race].name)));

        ok();
        ASSERT_TRUE(onView(RaceWeekendPage::kName));
        EXPECT_EQ(game_.flow.weekend().step(), WeekendStep::QualifyingPress);
        expectPress("Aika-ajo on ohi", "race_press_qualifying");

        ok();
        EXPECT_EQ(game_.flow.weekend().step(), WeekendStep::WarmupResults);
        expectResults("Warm up", "race_warmup");

        ok();
        // With the commentary on there is one screen more here, and one more "OK"; with it off,
        // the warm-up leads straight to the race results.
        if (commentary) {
            ASSERT_EQ(game_.flow.weekend().step(), WeekendStep::Commentary);
            ASSERT_TRUE(std::holds_alternative<CommentaryView>(view()));
            EXPECT_EQ(page()->currentPanel(), page()->commentaryPanel());
            auto* box = onPage<QPlainTextEdit>(RaceWeekendPage::kName, "commentaryText");
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            const std::string& said = std::get<CommentaryView>(view()).text;
            EXPECT_FALSE(said.empty());
            EXPECT_EQ(box->toPlainText(), toQt(said));
            saveScreenshot(*window_, "race_commentary");
            ok();
        }
        EXPECT_EQ(game_.flow.weekend().step(), WeekendStep::RaceResults);
        expectResults("Kilpailu", ("race_results" + suffix).c_str());
        EXPECT_EQ(text("introductionLabel"), "...Ja kilpailun tulokset ovat seuraavat:");

        ok();
        EXPECT_EQ(game_.flow.weekend().step(), WeekendStep::RacePress);
        expectPress("Kisa on ohi", "race_press_race");
        EXPECT_EQ(game_.world.session.nextRace, race);

        // The pool results follow the weekend.
        ok();
        EXPECT_EQ(game_.flow.step(), WeekStep::PoolResults);
        EXPECT_FALSE(onView(RaceWeekendPage::kName));
        EXPECT_EQ(game_.world.session.nextRace, race + 1);
    }
}

// Every list a race week shows copies with Ctrl+C, the results, the pool and the accounts as
// well: the table's text under its headings, as a spreadsheet takes it.
TEST_F(RaceWeekendPageTest, EveryListOfARaceWeekCopiesWithCtrlC) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
    nextWeek();
    // Keyboard focus only takes effect in an active window, so the test waits for that before it
    // sends any keys.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QStringList copied;
    // Each turn tries the tables of the page on view and then closes that page. The bound of 60
    // stops the walk if the headquarters never come.
    for (int i = 0; i < 60 && !onView(HeadquartersPage::kName); ++i) {
        for (QTableWidget* table : window_->currentPage()->findChildren<QTableWidget*>()) {
            // Passes over tables on panels that are not on view, and empty ones, which have no
            // cell to pick.
            if (!table->isVisible() || table->rowCount() == 0) continue;
            SCOPED_TRACE(table->objectName().toStdString());
            // A click gives the list the keyboard; Tab still passes it by.
            EXPECT_EQ(table->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus);
            // Puts a known text on the clipboard, so a Ctrl+C that did nothing could not pass on
            // what an earlier copy left there.
            QApplication::clipboard()->setText("nothing copied");
            table->setFocus();
            // No cell has been picked yet, so the copy must take the whole table; 24 rows give 25
            // lines with the headings.
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QString text = QApplication::clipboard()->text();
            EXPECT_EQ(text, tableText(*table));
            EXPECT_TRUE(text.endsWith('\n'));
            EXPECT_EQ(text.count('\n'), table->rowCount() + 1);  // the headings and each row
            // One cell picked with the mouse copies that cell under its heading.
            int column = table->columnCount() - 1;  // the last column on view
            // Steps back over hidden columns: with 6 and 7 of eight hidden, column 5 is taken.
            while (column > 0 && table->isColumnHidden(column))
                --column;
            int row = 0;  // the first row with something in that column
            // Moves down past empty cells, as a column may have nothing in its top rows. If none
            // has text, the last row is taken.
            while (row + 1 < table->rowCount() &&
                   (!table->item(row, column) || table->item(row, column)->text().isEmpty()))
                ++row;
            ASSERT_TRUE(table->item(row, column));
            // visualItemRect() gives viewport coordinates, so the click is sent to the viewport,
            // while the keys go to the table.
            const QRect cell = table->visualItemRect(table->item(row, column));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QTableWidgetItem* heading = table->horizontalHeaderItem(column);
            // A cell "+1.5" under "Ero" is expected as "Ero", a line break, "+1.5" and another
            // line break; under an empty heading the first line is left out. Spaces around the
            // cell's text are trimmed.
            EXPECT_EQ(QApplication::clipboard()->text(),
                      (heading && !heading->text().isEmpty() ? heading->text() + "\n" : QString()) +
                          table->item(row, column)->text().trimmed() + "\n");
            // The same results table comes back on later screens of the week, where a cell still
            // picked could narrow the first copy to that cell.
            table->clearSelection();
            copied << table->objectName();
        }
        QPushButton* close = closingButton();
        ASSERT_TRUE(close) << "no closing button";
        close->click();
    }
    // Makes sure the walk really met these three; a table that was skipped on every page would
    // otherwise go unnoticed.
    for (const char* table : {"resultsTable", "bettorsTable", "accountsTable"})
        EXPECT_TRUE(copied.contains(table)) << table;
}

// Outside its step a week page shows nothing stale and its buttons close nothing, with no game
// and with a game at the headquarters.
TEST_F(RaceWeekendPageTest, WeekPagesOutsideTheirStepCloseNothing) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "at the headquarters" : "no game");
        if (running) startOneManagerGame(0);
        // The week's number and the flow's step are compared at the end, so merely showing these
        // pages must not move the game on.
        const int week = game_.world.session.week;

        ASSERT_TRUE(window_->showPage(RaceWeekendPage::kName));
        // Outside a weekend the page falls back to its results panel, with no rows, no title and
        // "OK" disabled.
        EXPECT_EQ(page()->currentPanel(), page()->resultsPanel());
        EXPECT_EQ(onPage<QTableWidget>(RaceWeekendPage::kName, "resultsTable")->rowCount(), 0);
        EXPECT_TRUE(text("titleLabel").isEmpty());
        EXPECT_FALSE(page()->okButton()->isEnabled());

        ASSERT_TRUE(window_->showPage(TestWeekPage::kName));
        auto* tests = window_->pageAs<TestWeekPage>(TestWeekPage::kName);
        EXPECT_EQ(tests->table()->rowCount(), 0);
        EXPECT_FALSE(tests->runAgainButton()->isEnabled());
        EXPECT_FALSE(tests->endButton()->isEnabled());
        EXPECT_TRUE(onPage<QLabel>(TestWeekPage::kName, "managerLabel")->isHidden());

        EXPECT_EQ(game_.world.session.week, week);
        EXPECT_EQ(game_.flow.step(), WeekStep::Headquarters);
    }
}

}  // namespace
}  // namespace kisapomo
