/*
 * Checks the page that presents one team at a time, by comparing its labels and driver boxes with
 * what otherTeamView composes from the same world. The expected view is built afresh for each
 * comparison, so a test may change the world first and then move the slider to have the page
 * follow. Two tests start a game and go in and out through the headquarters button and the page's
 * back button. The last one opens the page directly, with no game started.
 */
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <map>

#include "game_fixture.h"
#include "screenshot.h"
#include "stats/information.h"
#include "stats/screens/other_teams_page.h"

namespace kisapomo {
namespace {

class OtherTeamsPageTest : public GameShellTest {
  protected:
    OtherTeamsPage* page() const {
        auto* found = window_->pageAs<OtherTeamsPage>(OtherTeamsPage::kName);
        if (!found) throw std::runtime_error("no other-teams page");
        return found;
    }
    QString text(const QString& label) const { return child<QLabel>(page(), label)->text(); }
    // isHidden() reads the widget's own state, so a box does not count as hidden merely because
    // the page around it is off screen.
    bool shown(const QString& widget) const { return !child<QWidget>(page(), widget)->isHidden(); }

    // Every caption and value on view against what the core gives for team t.
    void expectTeam(int t) const {
        const OtherTeamView view = otherTeamView(game_.world, t);
        // A failed ASSERT leaves only this helper, not the calling test; it keeps one team's
        // labels from being compared with another's.
        ASSERT_EQ(view.team, t);
        for (std::size_t i = 0; i < view.identity.size(); ++i) {
            // Widget names count from 1 and the arrays from 0: identity[0] belongs to
            // identityCaption1 and identityValue1.
            const QString n = QString::number(i + 1);
            EXPECT_EQ(text("identityCaption" + n), toQt(view.identity[i][0]));
            EXPECT_EQ(text("identityValue" + n), toQt(view.identity[i][1]));
        }
        for (std::size_t i = 0; i < view.records.size(); ++i) {
            const QString n = QString::number(i + 1);
            EXPECT_EQ(text("recordCaption" + n), toQt(view.records[i][0]));
            EXPECT_EQ(text("recordValue" + n), toQt(view.records[i][1]));
        }
        // Marks the slots the view fills, slot 3 setting seen[2]. Slots must lie in 1..4 to stay
        // inside the array; the closing loop then also catches a box left showing for a slot the
        // view omits.
        std::array<bool, 4> seen{};
        for (const DriverBox& box : view.drivers) {
            const QString n = QString::number(box.slot);
            seen[static_cast<std::size_t>(box.slot - 1)] = true;
            EXPECT_EQ(child<QGroupBox>(page(), "driverBox" + n)->title(), toQt(box.title));
            EXPECT_EQ(text("driverName" + n), toQt(box.name));
            EXPECT_EQ(text("driverNationality" + n), toQt(box.nationality));
            EXPECT_EQ(text("driverAge" + n), toQt(box.age));
            for (std::size_t k = 0; k < box.records.size(); ++k) {
                // Slot 2's first record gives "2_1", hence driverRecordCaption2_1.
                const QString name = n + "_" + QString::number(k + 1);
                EXPECT_EQ(text("driverRecordCaption" + name), toQt(box.records[k][0]));
                EXPECT_EQ(text("driverRecordValue" + name), toQt(box.records[k][1]));
            }
        }
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(shown("driverBox" + QString::number(s)),
                      seen[static_cast<std::size_t>(s - 1)])
                << s;
    }
};

TEST_F(OtherTeamsPageTest, TheHeadquartersButtonShowsEveryTeamInTurn) {
    startOneManagerGame(0);
    QPushButton* button = headquarters()->button(HeadquartersPage::Button::OtherTeams);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(onView(OtherTeamsPage::kName));

    QSlider* slider = page()->teamSlider();
    const int teams = game_.world.session.teamCount;
    // With a single team, setValue(teams) below would leave the slider at 1, and QSlider signals
    // only a changed value.
    ASSERT_GT(teams, 1);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), teams);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(text("introLabel"), toQt(kOtherTeamsIntroduction));
    EXPECT_EQ(text("seasonNoteLabel"), "Suluissa ovat tämän kauden saavutukset.");
    expectTeam(1);
    saveScreenshot(*window_, "other_teams_first");

    // An emptied seat has no box; the slider shows the chosen team.
    game_.world.driver[seatRow(teams, 2)].name.clear();
    slider->setValue(teams);
    expectTeam(teams);
    EXPECT_FALSE(shown("driverBox2"));
    saveScreenshot(*window_, "other_teams_last");

    page()->backButton()->click();
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    // Coming back starts from the first team again.
    button->click();
    EXPECT_EQ(slider->value(), 1);
    expectTeam(1);
}

// The driver cards stand where they stood: from team to team, with a seat left empty, and
// from one visit to the next.
TEST_F(OtherTeamsPageTest, TheDriverCardsKeepTheirPlaces) {
    startOneManagerGame(0);
    window_->resize(1024, 720);
    window_->show();
    const int teams = game_.world.session.teamCount;
    game_.world.driver[seatRow(teams, 2)].name.clear();
    QPushButton* button = headquarters()->button(HeadquartersPage::Button::OtherTeams);
    // Maps each showing card's slot to its rectangle in page coordinates, after pending layout
    // events have run. Hidden cards are left out, so the map's size is the number of cards
    // showing.
    const auto places = [&] {
        QCoreApplication::processEvents();
        std::map<int, QRect> at;
        for (int s = 1; s <= 4; ++s) {
            auto* box = child<QGroupBox>(page(), "driverBox" + QString::number(s));
            if (!box->isHidden()) at[s] = QRect(box->mapTo(page(), QPoint(0, 0)), box->size());
        }
        return at;
    };
    button->click();
    const std::map<int, QRect> first = places();
    // All four seats must be present here, since first.at(seat) below throws for a missing one.
    ASSERT_EQ(first.size(), 4u);
    page()->teamSlider()->setValue(teams);
    const std::map<int, QRect> emptySeat = places();
    // Other seats of the last team may be empty too, so anything from one to three cards will do;
    // with none, the loop would check nothing.
    ASSERT_LT(emptySeat.size(), 4u);
    ASSERT_FALSE(emptySeat.empty());
    for (const auto& [seat, rect] : emptySeat)
        EXPECT_EQ(rect, first.at(seat)) << seat;
    saveScreenshot(*window_, "other_teams_empty_seat");
    // Visit 2 returns after the last team was showing, visit 3 after the first.
    for (int visit = 2; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        page()->backButton()->click();
        button->click();
        EXPECT_EQ(places(), first);
    }
}

TEST_F(OtherTeamsPageTest, WithNoGameRunningNothingIsShown) {
    // SetUp starts the window up but begins no game, so the captions stand beside blank values.
    ASSERT_TRUE(window_->showPage(OtherTeamsPage::kName));
    EXPECT_FALSE(page()->teamSlider()->isEnabled());
    EXPECT_EQ(text("identityCaption1"), "Tallin nimi:");
    EXPECT_EQ(text("identityValue1"), "");
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(shown("driverBox" + QString::number(s))) << s;
}

}  // namespace
}  // namespace kisapomo
