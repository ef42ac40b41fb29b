/*
 * Checks the development page, where a slider for each area sets a team's grade and a label gives
 * its weekly cost. The tests move the sliders and compare the page with devLevel in the world,
 * which is written at once, without a confirming button. Expected costs come from the core's own
 * label functions, and a few are also spelled out. Opened from the headquarters, the page works on
 * the manager whose turn it is; only the last test shows it directly, with no game.
 */
#include <QLabel>
#include <QSlider>

#include "race/development.h"
#include "race/screens/development_page.h"
#include "race_pages_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

class DevelopmentPageTest : public RacePagesTest {
  protected:
    DevelopmentPage* page() const {
        auto* p = window_->pageAs<DevelopmentPage>(DevelopmentPage::kName);
        if (!p) throw std::runtime_error("no development page");
        return p;
    }
    void openFromHeadquarters() const {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        QPushButton* button = headquarters()->button(HeadquartersPage::Button::Development);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        ASSERT_TRUE(onView(DevelopmentPage::kName));
    }
    const Team& team(int manager) const {
        // The manager's number leads to a team number, so the grades of either manager can be read
        // whoever's turn it is.
        return game_.world.team[game_.world.manager[manager].team];
    }
    int grade(int manager, int area) const {
        // The conversion to int cuts any fraction: 7.9 would read as 7.
        return static_cast<int>(static_cast<double>(team(manager).devLevel[area]));
    }
    // Every slider and label shows the grades stored for `manager`'s team.
    void expectGradesOf(int manager) const {
        for (int area = 1; area <= DevelopmentPage::kAreas; ++area) {
            EXPECT_EQ(page()->slider(area)->value(), grade(manager, area)) << area;
            EXPECT_EQ(page()->costLabel(area)->text(),
                      toQt(developmentCostLabel(grade(manager, area))))
                << area;
        }
    }
};

// Sliders store at once and rewrite their cost; "Takaisin" returns to the headquarters, and
// the money does not move until the week's accounts.
TEST_F(DevelopmentPageTest, ASliderStoresItsGradeAndCost) {
    startOneManagerGame(0);
    const QString money = onPage<QLabel>(HeadquartersPage::kName, "moneyLabel")->text();
    // Both the label's text and the stored money are kept, since a label that was not refreshed
    // would hide a change in the money itself.
    const double cash = static_cast<double>(team(1).money);
    ASSERT_NO_FATAL_FAILURE(openFromHeadquarters());

    for (int area = 1; area <= DevelopmentPage::kAreas; ++area) {
        EXPECT_EQ(
            onPage<QLabel>(DevelopmentPage::kName, QString("areaCaption%1").arg(area))->text(),
            toQt(kDevelopmentAreaCaptions[area]));
        EXPECT_EQ(page()->slider(area)->minimum(), 1);
        EXPECT_EQ(page()->slider(area)->maximum(), 10);
        EXPECT_TRUE(page()->slider(area)->isEnabled());
    }
    expectGradesOf(1);
    for (const char* note : {"noteLabel1", "noteLabel2"})
        EXPECT_FALSE(onPage<QLabel>(DevelopmentPage::kName, note)->text().isEmpty());
    saveScreenshot(*window_, "development_new_game");

    // Area 3 comes twice, first 7 and then 2, so a lowered grade is tried as well as a raised one.
    // Amounts below 100 000 start with a space, which makes " 75 000" as wide as "150 000", seven
    // characters each.
    const struct {
        int area;
        int grade;
        const char* label;
    } moves[] = {
        {3, 7, "150 000 euroa/viikko"},
        {1, 10, "400 000 euroa/viikko"},
        {7, 5, " 75 000 euroa/viikko"},
        {3, 2, " 30 000 euroa/viikko"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.area);
        // A move to the grade already stored would store nothing.
        ASSERT_NE(page()->slider(move.area)->value(), move.grade);
        page()->slider(move.area)->setValue(move.grade);
        EXPECT_EQ(grade(1, move.area), move.grade);
        EXPECT_EQ(page()->costLabel(move.area)->text(), move.label);
        // The week's total follows every move.
        EXPECT_EQ(onPage<QLabel>("development", "totalCost")->text(),
                  toQt(developmentTotalLabel(team(1))));
        // Goes through all the areas again, so a slider that also wrote to another area's grade
        // without moving its slider would be caught.
        expectGradesOf(1);
    }
    saveScreenshot(*window_, "development_moved");

    page()->backButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(onPage<QLabel>(HeadquartersPage::kName, "moneyLabel")->text(), money);
    EXPECT_DOUBLE_EQ(static_cast<double>(team(1).money), cash);

    // Opened again, the page shows what was stored.
    ASSERT_NO_FATAL_FAILURE(openFromHeadquarters());
    expectGradesOf(1);
    // expectGradesOf() only compares the page with the world; the plain 10 from the second move
    // also catches both having fallen back together.
    EXPECT_EQ(page()->slider(1)->value(), 10);
}

// With two managers each one's page works on his own team.
TEST_F(DevelopmentPageTest, EachManagerSetsHisOwnTeam) {
    startTwoManagerGame();
    const int cooling2 = grade(2, 2);
    const int tyres1 = grade(1, 5);
    // Each new grade is chosen to differ from the other manager's grade in the same area: if
    // cooling2 is 8 this becomes 9, otherwise 8. Equal grades would hide a value written to the
    // wrong team.
    const int cooling1 = cooling2 == 8 ? 9 : 8;
    const int tyres2 = tyres1 == 4 ? 3 : 4;
    ASSERT_NO_FATAL_FAILURE(openFromHeadquarters());
    page()->slider(2)->setValue(cooling1);
    page()->backButton()->click();

    nextWeek();  // manager 2's headquarters
    ASSERT_EQ(game_.world.session.currentManager, 2);
    ASSERT_NO_FATAL_FAILURE(openFromHeadquarters());
    expectGradesOf(2);
    // Manager 1 has just moved this same slider to cooling1, so the page must have been reloaded
    // for manager 2.
    EXPECT_EQ(page()->slider(2)->value(), cooling2);
    page()->slider(5)->setValue(tyres2);
    EXPECT_EQ(grade(2, 5), tyres2);
    EXPECT_EQ(grade(1, 5), tyres1);
    EXPECT_EQ(grade(1, 2), cooling1);
    EXPECT_EQ(grade(2, 2), cooling2);
    page()->backButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    EXPECT_EQ(game_.world.session.currentManager, 2);
}

TEST_F(DevelopmentPageTest, WithNoGameTheSlidersStoreNothing) {
    ASSERT_TRUE(window_->showPage(DevelopmentPage::kName));
    for (int area = 1; area <= DevelopmentPage::kAreas; ++area) {
        EXPECT_FALSE(page()->slider(area)->isEnabled());
        EXPECT_TRUE(page()->costLabel(area)->text().isEmpty());
    }
    // Disabling a widget stops the user's input but not setValue(), which still signals the
    // change. The page itself has to ignore it when there is no game.
    page()->slider(4)->setValue(9);
    // With no game there is no current team to look at, so every team in the world is checked.
    for (const Team& t : game_.world.team)
        EXPECT_EQ(static_cast<double>(t.devLevel[4]), 0.0);
}

}  // namespace
}  // namespace kisapomo
