// The race weekend, the test week and the development page in English: every text the player
// reads comes from the translations, nothing of the Finnish broadcast is left over, and the
// longer English texts fit their widgets.

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <set>
#include <string>
#include <variant>

#include "english.h"
#include "race/broadcast_texts.h"
#include "race/development.h"
#include "race/screens/development_page.h"
#include "race/screens/race_weekend_page.h"
#include "race/screens/test_week_page.h"
#include "race_pages_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

// The first words of a Finnish text, up to its first placeholder: what would show if its
// translation were missed.
std::string finnishOpening(const char* source) {
    std::string text(source);
    // Without a placeholder find() gives npos and substr() keeps the whole text; "Abc def {0} ghi"
    // gives "Abc def ". The cut at 24 counts bytes and may split a UTF-8 letter, which does no
    // harm because the later search compares bytes too.
    text = text.substr(0, text.find('{'));
    return text.substr(0, 24);
}

// The openings of every variant of the sets from `first` to `last`.
std::vector<std::string> finnishOpenings(BroadcastText first, BroadcastText last) {
    std::vector<std::string> openings;
    // Walks the enumerators by number, both ends included, so the sets wanted must lie between the
    // two in the order of the enum.
    for (int set = static_cast<int>(first); set <= static_cast<int>(last); ++set)
        for (const Text text : broadcastTexts(static_cast<BroadcastText>(set))) {
            const std::string opening = finnishOpening(text.source);
            // Very short openings could turn up in English by chance, and an empty one, from a
            // text that begins with a placeholder, would be found in every string.
            if (opening.size() >= 6) openings.push_back(opening);
        }
    return openings;
}

// Looks for each opening anywhere in the text, and EXPECT lets the search go on after a hit, so
// one run reports all the leftovers.
void expectNoFinnish(const std::string& shown, const std::vector<std::string>& openings) {
    for (const std::string& opening : openings)
        EXPECT_EQ(shown.find(opening), std::string::npos) << opening << " in:\n" << shown;
}

// A label or button shows its whole text.
void expectFits(const QLabel& label) {
    // A wrapping label may break its text over several lines, so the width of the text on one line
    // says nothing about whether it fits.
    if (label.wordWrap()) return;
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()))
        << label.objectName().toStdString() << ": " << label.text().toStdString();
}
// Uses the size hint rather than the bare text width, since a button also needs room for its frame
// and padding.
void expectFits(const QPushButton& button) {
    EXPECT_GE(button.width(), button.sizeHint().width()) << button.text().toStdString();
}

// Gathers the headings of the visible columns from left to right in column order, so a test can
// compare the whole list at once. Each visible column must have a header item, because its text is
// read without a null check.
QStringList headings(const QTableWidget& table) {
    QStringList shown;
    for (int c = 0; c < table.columnCount(); ++c)
        if (!table.isColumnHidden(c)) shown << table.horizontalHeaderItem(c)->text();
    return shown;
}

// Every heading of the list is as wide as its column allows.
void expectHeadingsFit(const QTableWidget& table) {
    // Measured in the header's own font, which may differ from that of the cells.
    const QFontMetrics metrics(table.horizontalHeader()->font());
    for (int c = 0; c < table.columnCount(); ++c) {
        // A hidden column has a width of 0 and would fail the comparison.
        if (table.isColumnHidden(c)) continue;
        const QString text = table.horizontalHeaderItem(c)->text();
        EXPECT_GE(table.columnWidth(c), metrics.horizontalAdvance(text)) << text.toStdString();
    }
}

// Walks the race pages in English and checks each screen from two sides: the view held by the
// core, which tells which kind of screen is due and what it says, and the page's widgets, which
// must show the same. The helpers fetch both afresh at each call, since the screen changes with
// every press of OK.
class EnglishRaceTest : public RacePagesTest {
  protected:
    // Installed before the fixture builds the window, as when the program starts in English,
    // so that the menus are English too.
    test::English englishWindow_;

    RaceWeekendPage* weekendPage() const {
        auto* p = window_->pageAs<RaceWeekendPage>(RaceWeekendPage::kName);
        // An ASSERT cannot be used in a function that returns a value; the exception ends the test
        // with a failure before a null page is used.
        if (!p) throw std::runtime_error("no race weekend page");
        return p;
    }
    QLabel* weekendLabel(const char* name) const {
        return onPage<QLabel>(RaceWeekendPage::kName, name);
    }
    // Returns a reference to the flow's current view, so anything taken from it should be used
    // before the weekend moves on to its next screen.
    const WeekendView& view() const { return game_.flow.weekend().view(); }
    QTableWidget* resultsTable() const {
        return onPage<QTableWidget>(RaceWeekendPage::kName, "resultsTable");
    }

    // Checks one press conference, after qualifying or after the race: `opening` is the phrase
    // that tells the two apart and `shot` names the screenshot. The question must match its label,
    // each of the three answers must be present and free of Finnish, and the closing is checked by
    // its last words.
    void expectPress(const char* opening, const char* shot) const {
        // Comes before std::get, which throws if the view holds another kind of screen.
        ASSERT_TRUE(std::holds_alternative<PressConferenceView>(view()));
        const auto& v = std::get<PressConferenceView>(view());
        EXPECT_TRUE(v.question.starts_with("And over we go to the press conference.\n"))
            << v.question;
        EXPECT_NE(v.question.find(opening), std::string::npos) << v.question;
        EXPECT_EQ(weekendLabel("pressQuestion")->text(), toQt(v.question));
        // Covers the answers of both conferences, so a leftover from either set is caught
        // whichever one is on view.
        const auto openings =
            finnishOpenings(BroadcastText::QualifyingFirst, BroadcastText::RaceThird);
        for (int place = 1; place <= 3; ++place) {
            // Places count from 1 and the array from 0: the winner's answer is answer[0].
            const std::string& answer = v.answer[static_cast<std::size_t>(place - 1)];
            EXPECT_FALSE(answer.empty());
            expectNoFinnish(answer, openings);
        }
        EXPECT_TRUE(weekendLabel("pressClosing")->text().endsWith("end our broadcast."));
        saveScreenshot(*window_, shot);
    }
};

// A race weekend with the commentary on, screen by screen in English.
TEST_F(EnglishRaceTest, ARaceWeekendInEnglish) {
    startOneManagerGame(0);
    ASSERT_NO_FATAL_FAILURE(playUntilRaceWeek());
    // Must be set before the weekend starts, as the walk below expects a commentary screen between
    // the warm-up and the race results.
    game_.world.settings.commentaryOn = true;
    // Kept from before the weekend, so that the later checks keep to the same track whatever the
    // session's counter does.
    const int race = game_.world.session.nextRace;
    // A country whose English name differs: the commentary names it in English.
    game_.world.track[race].country = "Iso-Britannia";

    test::English english;
    ASSERT_TRUE(english.loaded());
    nextWeek();
    ASSERT_TRUE(onView(RaceWeekendPage::kName));
    EXPECT_EQ(weekendPage()->okButton()->text(), "OK");

    // Qualifying: the title, an introduction naming the track, the list under English headings.
    ASSERT_TRUE(std::holds_alternative<SessionResultsView>(view()));
    EXPECT_EQ(weekendLabel("titleLabel")->text(), "Qualifying");
    const QString welcome = weekendLabel("introductionLabel")->text();
    // The wording between the fixed beginning and end may vary, so the introduction is checked by
    // both ends and by the track's name.
    EXPECT_TRUE(welcome.startsWith("Welcome to Saturday's qualifying from a "))
        << welcome.toStdString();
    EXPECT_TRUE(welcome.contains(toQt(game_.world.track[race].name)));
    EXPECT_TRUE(welcome.endsWith("the qualifying results are as follows:"));
    EXPECT_EQ(headings(*resultsTable()),
              QStringList({"Pos.", "Driver", "Team", "Nationality", "Time", "Gap"}));
    expectHeadingsFit(*resultsTable());
    saveScreenshot(*window_, "en_race_qualifying");

    // Each OK moves on one screen: qualifying, press conference, warm-up, commentary, race
    // results, press conference. The sixth press leaves the weekend.
    weekendPage()->okButton()->click();
    ASSERT_NO_FATAL_FAILURE(expectPress("Qualifying is over", "en_race_press_qualifying"));

    weekendPage()->okButton()->click();
    EXPECT_EQ(weekendLabel("titleLabel")->text(), "Warm-up");
    EXPECT_TRUE(weekendLabel("introductionLabel")->text().contains("it's warm-up time"));

    // The commentary: a lively box in English, with no Finnish line left in it.
    weekendPage()->okButton()->click();
    ASSERT_TRUE(std::holds_alternative<CommentaryView>(view()));
    EXPECT_EQ(onPage<QLabel>(RaceWeekendPage::kName, "commentaryHeading")->text(),
              "Race commentary");
    // A reference into the current view, so it is used only up to the next press of OK.
    const std::string& said = std::get<CommentaryView>(view()).text;
    EXPECT_TRUE(said.starts_with("-")) << said;
    EXPECT_NE(said.find("And we're off to a break.\n..."), std::string::npos) << said;
    // Takes in all the sets from the welcome to the finish, as the commentary is put together from
    // many lines and any one of them could have missed its translation.
    expectNoFinnish(said, finnishOpenings(BroadcastText::Welcome, BroadcastText::Finish));
    // The country is translated only as the commentary is written: the English name must be there,
    // the Finnish one must not, and the track itself must still hold the Finnish one.
    EXPECT_NE(said.find("Great Britain"), std::string::npos) << said;
    EXPECT_EQ(said.find("Iso-Britannia"), std::string::npos) << said;
    EXPECT_EQ(game_.world.track[race].country, "Iso-Britannia");  // the stored name stays
    // The box must hold the whole commentary, line breaks included, and not just its beginning.
    EXPECT_EQ(onPage<QPlainTextEdit>(RaceWeekendPage::kName, "commentaryText")->toPlainText(),
              toQt(said));
    saveScreenshot(*window_, "en_race_commentary");

    // The race: points, the reasons for retiring and the fastest lap in English.
    weekendPage()->okButton()->click();
    ASSERT_TRUE(std::holds_alternative<SessionResultsView>(view()));
    const auto& results = std::get<SessionResultsView>(view());
    EXPECT_EQ(weekendLabel("titleLabel")->text(), "Race");
    EXPECT_EQ(weekendLabel("introductionLabel")->text(), "...And the race results are as follows:");
    // The same table now has two more columns than after qualifying, for the points and the reason
    // for retiring.
    EXPECT_EQ(headings(*resultsTable()),
              QStringList({"Pos.", "Driver", "Team", "Nationality", "Time", "Gap", "Points",
                           "Reason for retiring:"}));
    expectHeadingsFit(*resultsTable());
    const std::set<std::string> reasons = {
        "ENGINE FAILURE",     "CON ROD BROKE",     "HEAD GASKET FAILED", "GEARBOX FAILURE",
        "LOST DRIVE",         "LOST OIL PRESSURE", "FUEL LINE SPLIT",    "ELECTRICAL FAULT",
        "ELECTRONICS FAILED", "WENT OFF"};
    for (const ResultRow& row : results.rows) {
        // Only the rows of drivers who retired are looked at; the marker is matched exactly, with
        // two spaces between its letters.
        if (row.time == "D  N  F") {
            EXPECT_TRUE(reasons.contains(row.reason)) << row.reason;
        }
    }
    EXPECT_EQ(weekendLabel("fastestLapCaption")->text(), "Fastest lap of the race:");
    // These labels are narrow single lines, where a longer English text would be cut off, so their
    // widths are checked as well as their words.
    for (const char* name : {"fastestLapCaption", "fastestLapDriver", "fastestLapTime"})
        expectFits(*weekendLabel(name));
    saveScreenshot(*window_, "en_race_results");

    weekendPage()->okButton()->click();
    ASSERT_NO_FATAL_FAILURE(expectPress("The race is over", "en_race_press_race"));
    weekendPage()->okButton()->click();
    // The last press hands control back to the week, whose next step is the pool results.
    EXPECT_EQ(game_.flow.step(), WeekStep::PoolResults);
}

// A test week: its title, report and buttons in English.
TEST_F(EnglishRaceTest, ATestWeekInEnglish) {
    startOneManagerGame(0);
    // If a race were due, "next week" would open the race weekend and the test page would never
    // come.
    ASSERT_FALSE(raceWeekDue(game_.world));
    test::English english;
    nextWeek();
    ASSERT_TRUE(onView(TestWeekPage::kName));
    auto* page = window_->pageAs<TestWeekPage>(TestWeekPage::kName);
    ASSERT_TRUE(page);
    EXPECT_EQ(onPage<QLabel>(TestWeekPage::kName, "titleLabel")->text(), "T e s t   w e e k");
    const QString report = onPage<QLabel>(TestWeekPage::kName, "reportLabel")->text();
    const Settings& settings = game_.world.settings;
    // The first and last parts of the name are joined with a space, as the report is expected to
    // open with them.
    const QString commentator =
        toQt(settings.commentatorName[1][1] + " " + settings.commentatorName[1][2]);
    EXPECT_TRUE(report.startsWith(commentator + " here with this week's test report."))
        << report.toStdString();
    // Looked up after the test has been run, through the track number that the race code left
    // behind; the cast makes it an index.
    EXPECT_TRUE(report.contains(
        toQt(game_.world.track[static_cast<int>(game_.world.raceWork.lastTrack)].name)));
    EXPECT_EQ(headings(*page->table()),
              QStringList({"Pos.", "Driver", "Team", "Nationality", "Time", "Gap"}));
    EXPECT_EQ(page->runAgainButton()->text(), "Run again");
    EXPECT_EQ(page->endButton()->text(), "End testing");
    expectFits(*page->runAgainButton());
    expectFits(*page->endButton());
    expectFits(*onPage<QLabel>(TestWeekPage::kName, "titleLabel"));
    saveScreenshot(*window_, "en_test_week");
}

// The development page: the areas, their weekly costs written the English way, the notes.
TEST_F(EnglishRaceTest, TheDevelopmentPageInEnglish) {
    startOneManagerGame(0);
    test::English english;
    // The amounts are padded to equal length: " 15,000" gets a leading space to match the seven
    // characters of "100,000". Grades 1, 6 and 10 cover both the padded and the full-width form,
    // with a comma between the thousands.
    EXPECT_EQ(developmentCostLabel(1), " 15,000 euros/week");
    EXPECT_EQ(developmentCostLabel(6), "100,000 euros/week");
    EXPECT_EQ(developmentCostLabel(10), "400,000 euros/week");
    ASSERT_TRUE(window_->showPage(DevelopmentPage::kName));
    auto* page = window_->pageAs<DevelopmentPage>(DevelopmentPage::kName);
    ASSERT_TRUE(page);
    EXPECT_EQ(onPage<QLabel>(DevelopmentPage::kName, "titleLabel")->text(), "Development");
    const QStringList captions = {"Aerodynamics:", "Cooling:",      "Engine:",     "Gearbox:",
                                  "Tyres:",        "Fuel and oil:", "Electronics:"};
    // A reference, not a copy, so the total worked out from it further down uses the team as it
    // stands after the slider has moved.
    const Team& team = game_.world.team[game_.world.session.currentTeam];
    for (int area = 1; area <= DevelopmentPage::kAreas; ++area) {
        QLabel* caption =
            onPage<QLabel>(DevelopmentPage::kName, QString("areaCaption%1").arg(area));
        // Areas count from 1 and the list from 0: area 1 is "Aerodynamics:" and area 7
        // "Electronics:". An area added to the page needs a caption here too, or the index runs
        // past the end.
        EXPECT_EQ(caption->text(), captions[area - 1]);
        expectFits(*caption);
        QLabel* cost = page->costLabel(area);
        // The expected text is worked out from the slider's own value, so the check holds whatever
        // grades the team starts with.
        EXPECT_EQ(cost->text(), toQt(developmentCostLabel(page->slider(area)->value())));
        EXPECT_TRUE(cost->text().endsWith(" euros/week"));
        expectFits(*cost);
    }
    // The slider at its dearest grade still fits its label.
    page->slider(1)->setValue(10);
    EXPECT_EQ(page->costLabel(1)->text(), "400,000 euros/week");
    expectFits(*page->costLabel(1));
    // Read after the slider has moved, so the label must have followed the change to match the
    // total worked out from the team.
    const QString total = onPage<QLabel>(DevelopmentPage::kName, "totalCost")->text();
    EXPECT_EQ(total, toQt(developmentTotalLabel(team)));
    EXPECT_TRUE(total.startsWith("Total: ") && total.endsWith(" euros/week"));
    EXPECT_TRUE(total.contains(',')) << total.toStdString();
    EXPECT_TRUE(onPage<QLabel>(DevelopmentPage::kName, "noteLabel2")
                    ->text()
                    .startsWith("Poor reliability is not cured by development"));
    EXPECT_EQ(page->backButton()->text(), "Back");
    saveScreenshot(*window_, "en_development");
}

}  // namespace
}  // namespace kisapomo
