/*
 * Covers the page for staff and wages, the test budget, the wind tunnel and test track, the
 * gadgets and equal equipment. Tests prepare the team, the manager and the season's rules in the
 * world, open the page from the headquarters, and read the fields back after using a widget.
 * Hiring, firing and building go through prompt_ and need a queued answer, while sliders and check
 * boxes store at once. The yearly projection has to follow such changes, and the headquarters
 * shows the effect on money and warnings after back().
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include "account_table_check.h"
#include "economy/organisation.h"
#include "economy/screens/organisation_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/headquarters.h"

namespace kisapomo {
namespace {

constexpr const char* kPage = OrganisationPage::kName;
// Searched for within the whole warnings label of the headquarters, so other warnings there do not
// disturb the check.
constexpr const char* kIllegalParts = "Autoissamme on sääntöjenvastaisia osia!";

// A one-manager game at the headquarters with the organisation page opened by its button.
class OrganisationPageTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(0);
        prompt_.clear();
    }

    World& world() { return game_.world; }
    Team& team() { return game_.world.team[game_.world.session.currentTeam]; }
    // The staff, the building counters and equal equipment are kept on the manager; the money, the
    // test budget, the finished facilities and the gadgets on the team.
    Manager& manager() { return game_.world.manager[game_.world.session.currentManager]; }

    void open() {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->button(HeadquartersPage::Button::Organisation)->click();
        ASSERT_TRUE(onView(kPage));
    }
    void back() {
        onPage<QPushButton>(kPage, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    QString text(const char* label) const { return onPage<QLabel>(kPage, label)->text(); }
    template <class T>
    T* widget(const QString& name) const {
        return onPage<T>(kPage, name);
    }
    void press(const char* button) const { widget<QPushButton>(button)->click(); }
    QString headquartersText(const char* label) const {
        return onPage<QLabel>(HeadquartersPage::kName, label)->text();
    }
    // The headquarters shows the team's money as the core words it, with these digits.
    void expectHeadquartersMoney(const char* digits) const {
        const QString money = headquartersText("moneyLabel");
        EXPECT_EQ(money, toQt(headquartersView(game_.world).money));
        // The space in front of the digits and the two behind them mark off the whole number. So "
        // 0" matches an empty account but not the end of " 84 370 000".
        EXPECT_TRUE(money.contains(QString(digits) + "  € (")) << money.toStdString();
    }

    // The projection table holds exactly the core's lines and its total.
    void expectTheProjection() const {
        const YearlyProjection projection =
            yearlyProjection(game_.world, game_.world.session.currentManager);
        auto* table = widget<QTableWidget>("projectionTable");
        expectAccountTable(*table, projection.lines,
                           {"Yhteensä", projection.totalEuros, projection.totalMillions},
                           projection.total < 0);
        // The total stands below the projection's lines, so it is the last row however many lines
        // there are.
        const int last = table->rowCount() - 1;
        EXPECT_EQ(table->item(last, 0)->text(), "Yhteensä");
        EXPECT_EQ(table->item(last, 1)->text(), toQt(projection.totalEuros));
        EXPECT_EQ(table->item(last, 2)->text(), toQt(projection.totalMillions));
    }

    // Every value the page shows against the core's view.
    void expectTheView() const {
        const OrganisationView view = organisationView(game_.world);
        // Wages, testing and equal equipment all enter the projection, so it is checked along with
        // the controls that change them.
        expectTheProjection();
        EXPECT_EQ(text("staffCountLabel"), toQt(view.staffCount));
        EXPECT_EQ(text("wageLabel"), toQt(view.wage));
        EXPECT_EQ(widget<QSlider>("wageSlider")->value(), view.wageSlider);
        EXPECT_EQ(text("weeklyWagesLabel"), toQt(view.weeklyWages));
        EXPECT_EQ(text("yearlyWagesLabel"), toQt(view.yearlyWages));
        // The amount to hire or fire is held against the slider beside it, since it is a choice on
        // the page and not part of the core's view.
        EXPECT_EQ(text("amountLabel"), QString::number(widget<QSlider>("amountSlider")->value()));
        EXPECT_EQ(widget<QSlider>("testBudgetSlider")->value(), view.testBudgetSlider);
        EXPECT_EQ(text("testBudgetLabel"), toQt(view.testBudget));
        // The rows refer to parts of the local view above and must not outlive it.
        const struct {
            const char* name;
            const FacilityView& view;
        } facilities[] = {{"windTunnel", view.windTunnel}, {"testTrack", view.testTrack}};
        for (const auto& f : facilities) {
            SCOPED_TRACE(f.name);
            const QString n = f.name;
            EXPECT_EQ(widget<QPushButton>(n + "BuildButton")->isEnabled(), f.view.buildEnabled);
            EXPECT_EQ(widget<QCheckBox>(n + "InUseBox")->isEnabled(), f.view.inUseEnabled);
            EXPECT_EQ(widget<QCheckBox>(n + "InUseBox")->isChecked(), f.view.inUse);
            EXPECT_EQ(widget<QLabel>(n + "ExtraLabel")->text(), toQt(f.view.extraLabel));
            // The extra cost and its unit show and hide together. isHidden() is used because four
            // of the five tabs are out of sight at a time, which would make isVisible() false for
            // their widgets.
            EXPECT_EQ(widget<QLabel>(n + "ExtraLabel")->isHidden(), !f.view.showExtra);
            EXPECT_EQ(widget<QLabel>(n + "ExtraUnit")->isHidden(), !f.view.showExtra);
        }
        for (int g = 1; g <= kGadgets; ++g) {
            const QString n = QString::number(g);
            auto* box = widget<QCheckBox>("gadget" + n + "Box");
            EXPECT_EQ(box->text(), toQt(view.gadgets[g].caption)) << g;
            EXPECT_EQ(box->isChecked(), view.gadgets[g].fitted) << g;
            // Only the gadgets up to kRuledGadgets have a label with the season's ruling. For the
            // others the label must be missing altogether, not just empty.
            if (g <= kRuledGadgets) {
                EXPECT_EQ(widget<QLabel>("gadget" + n + "Ruling")->text(),
                          toQt(view.gadgets[g].ruling))
                    << g;
            } else {
                EXPECT_EQ(maybe<QLabel>("gadget" + n + "Ruling"), nullptr) << g;
            }
        }
        EXPECT_EQ(widget<QCheckBox>("equalEquipmentBox")->isChecked(), view.equalEquipment);
    }

    // A lookup that may find nothing.
    template <class T>
    T* maybe(const QString& name) const {
        // findChild() returns a null pointer when there is no such widget, which is the answer
        // wanted where a label must not exist.
        return window_->page(kPage)->findChild<T*>(name);
    }
};

TEST_F(OrganisationPageTest, OpensOnItsFirstTabWithTheTeamsArrangements) {
    open();
    // Used again after the page has been left and reopened, which relies on the window keeping the
    // same page object.
    auto* tabs = window_->pageAs<OrganisationPage>(kPage)->tabs();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_TRUE(tabs->isEnabled());
    expectTheView();
    EXPECT_EQ(text("introLabel"),
              "On hyvin tärkeää laittaa kaikki pienetkin asiat järjestykseen. Sitä kutsutaan "
              "organisoinniksi.");
    EXPECT_EQ(text("projectionHeading"), "Vuoden menot ja tulot:");
    EXPECT_TRUE(text("interestNote").startsWith("Huom! Korkomenoissa on todellisuudessa"));
    EXPECT_EQ(widget<QGroupBox>("hireFireFrame")->title(), "Palkkaa / Irtisano");
    EXPECT_EQ(widget<QGroupBox>("maybeAllowedFrame")->title(), "Mahdollisesti sallitut härvelit");
    EXPECT_EQ(widget<QGroupBox>("bannedFrame")->title(), "Kielletyt härvelit");
    EXPECT_EQ(widget<QGroupBox>("fairPlayFrame")->title(), "Reilupeli");
    EXPECT_EQ(widget<QCheckBox>("equalEquipmentBox")->text(),
              "Tarjoa molemmille kuljettajille yhtenevä kalusto");
    // The choice shows what it costs.
    EXPECT_TRUE(widget<QLabel>("fairPlayExplanation")->text().contains("1 000 000 euroa"));
    EXPECT_EQ(widget<QPushButton>("windTunnelBuildButton")->text(), "Rakenna tuulitunneli");
    EXPECT_EQ(widget<QPushButton>("testTrackBuildButton")->text(), "Rakenna oma testirata");
    EXPECT_EQ(widget<QCheckBox>("windTunnelInUseBox")->text(), "Tuulitunneli käytössä");
    EXPECT_EQ(widget<QCheckBox>("testTrackInUseBox")->text(), "Testirata käytössä");
    // The slider's starting amount, which the test of the staff limit below counts on.
    EXPECT_EQ(text("amountLabel"), "10");

    // A new team has neither facility: both can be ordered, neither can be used.
    EXPECT_TRUE(widget<QPushButton>("windTunnelBuildButton")->isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("windTunnelInUseBox")->isEnabled());
    EXPECT_TRUE(widget<QLabel>("windTunnelExtraLabel")->isHidden());

    // Ends on the last tab, so finding the first one after reopening shows that the page went back
    // to it.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saveScreenshot(*window_, QString("organisation_tab%1").arg(i + 1));
    }
    // Shown again, it opens on the first tab.
    back();
    open();
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(OrganisationPageTest, HiringAsksFirstAndOnlyYesHires) {
    // "Ei" comes first: the staff has to be unchanged after it, and the second round then adds 7.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        open();
        // staff[1] is the number of workers and staff[2] the weekly wage of one.
        const double before = manager().staff[1];
        const double money = team().money;
        widget<QSlider>("amountSlider")->setValue(7);
        EXPECT_EQ(text("amountLabel"), "7");
        prompt_.clear();
        prompt_.answer(yes);
        // The answer is already queued, as the question is put and answered within the click.
        press("hireButton");
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_TRUE(prompt_.log()[0].question);
        EXPECT_EQ(prompt_.log()[0].title, "Vahvistus");
        EXPECT_EQ(prompt_.log()[0].text, "Oletko varma, että haluat palkata lisää työvoimaa?");
        EXPECT_FALSE(prompt_.log()[0].defaultNo);  // nothing is lost by hiring
        EXPECT_EQ(manager().staff[1], yes ? before + 7 : before);
        EXPECT_EQ(static_cast<double>(team().money), money);  // hiring costs nothing at once
        // The labels and the projection's wage line follow at once.
        expectTheView();
        back();
    }
}

TEST_F(OrganisationPageTest, NoHiringBeyondFiveHundred) {
    // Five short of the limit, so an order for 10 has to be cut to 5 instead of being refused or
    // passing 500.
    manager().staff[1] = 495;
    open();
    prompt_.answer(true);
    press("hireButton");  // the amount slider starts at 10: only 5 fit
    EXPECT_EQ(manager().staff[1], 500);
    EXPECT_EQ(text("staffCountLabel"), "500");

    prompt_.clear();
    // With no room left there is nothing to confirm: a notice comes in place of the question, so
    // no answer is queued.
    press("hireButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(prompt_.log()[0].text, "Et voi palkata enää lisää työntekijöitä!");
    EXPECT_EQ(manager().staff[1], 500);
}

TEST_F(OrganisationPageTest, FiringPaysTheRestOfTheYearAndTheHeadquartersShowsIt) {
    // 25 workers at 1000 € a week in week 10. Ten must stay, so 15 go, and the 42 weeks left cost
    // 15 x 1000 x 42 = 630 000 €.
    manager().staff[1] = 25;
    manager().staff[2] = 1000;
    world().session.week = 10;
    team().money = 85000000;
    open();
    // More than the whole staff, so the amount has to be cut before the price in the question is
    // worked out.
    widget<QSlider>("amountSlider")->setValue(30);
    prompt_.answer(true);
    press("fireButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "Vahvistus");
    // Unlike hiring, firing takes money at once, so Return must not confirm it.
    EXPECT_TRUE(prompt_.log()[0].defaultNo);
    // Only down to ten: 15 fired, their wages for the 42 weeks left.
    EXPECT_EQ(prompt_.log()[0].text,
              "Oletko varma, että haluat irtisano osan työvoimasta? Joudut kuitenkin maksamaan "
              "työntekijöiden loppuvuoden palkat, eli 630 000 euroa.");
    EXPECT_EQ(manager().staff[1], 10);
    EXPECT_EQ(static_cast<double>(team().money), 85000000.0 - 630000);
    expectTheView();

    prompt_.clear();
    // At ten workers the button only tells that no more can go.
    press("fireButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].text, "Et voi irtisanoa enempää työntekijöitä!");
    EXPECT_EQ(manager().staff[1], 10);

    back();
    // 85 000 000 - 630 000 = 84 370 000.
    expectHeadquartersMoney(" 84 370 000");
}

TEST_F(OrganisationPageTest, SlidersStoreAtOnceAndThePageStaysOnItsTab) {
    open();
    auto* tabs = window_->pageAs<OrganisationPage>(kPage)->tabs();
    tabs->setCurrentIndex(2);
    widget<QSlider>("testBudgetSlider")->setValue(25);
    // The slider counts in tenths of a million: 25 is stored as it is and shown as 2,5.
    EXPECT_EQ(static_cast<double>(team().testBudget), 25);
    EXPECT_EQ(text("testBudgetLabel"), "2,5");
    // Opening the page goes to the first tab, but the refresh after a change must not, or the
    // player would lose the place at every move of a slider.
    EXPECT_EQ(tabs->currentIndex(), 2);
    expectTheView();  // the projection's testing line follows

    tabs->setCurrentIndex(1);
    // The wage is stored in whole euros, just as the slider gives it.
    widget<QSlider>("wageSlider")->setValue(1200);
    EXPECT_EQ(manager().staff[2], 1200);
    EXPECT_EQ(text("wageLabel"), "1200");
    EXPECT_EQ(tabs->currentIndex(), 1);
    expectTheView();
}

TEST_F(OrganisationPageTest, WindTunnelWithoutTheMoneyIsRefusedAndChangesNothing) {
    // One euro below the price of 150 000 000 €.
    team().money = 149999999;
    open();
    press("windTunnelBuildButton");
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    // The refusal has the same title as the question, so the check on the question flag above is
    // what tells the two apart.
    EXPECT_EQ(prompt_.log()[0].title, "Vahvistus");
    EXPECT_EQ(prompt_.log()[0].text, "Sinulla ei ole tarpeeksi rahaa!");
    EXPECT_EQ(static_cast<double>(team().money), 149999999);
    EXPECT_EQ(manager().windTunnelWeeks, 0);
    // Stays on, since the lack of money is tested at the click and not shown by the button.
    EXPECT_TRUE(widget<QPushButton>("windTunnelBuildButton")->isEnabled());
    back();
    expectHeadquartersMoney(" 149 999 999");
}

TEST_F(OrganisationPageTest, BuildingAFacilityAsksPaysAndLocksItsControls) {
    struct Case {
        const char* name;
        double price;
        const char* question;
        // A pointer to the manager's counter, so that one loop serves both buildings:
        // manager().*c.counter reads the field of the current case.
        int Manager::*counter;
        // One more than the weeks named in the question: 24 gives 25 and 36 gives 37.
        int counterStart;
    };
    const Case cases[] = {
        {"windTunnel", 150000000,
         "Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen maksaa 150 M€. "
         "Rakennetaanko?",
         &Manager::windTunnelWeeks, 25},
        {"testTrack", 250000000,
         "Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa 250 M€. "
         "Rakennetaanko?",
         &Manager::testTrackWeeks, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString n = c.name;
        // Exactly the price, which must be enough and leave 0. Setting it in each round also pays
        // for the second building after the first has emptied the account.
        team().money = c.price;
        open();
        // "Ei" leaves everything as it was.
        prompt_.clear();
        prompt_.answer(false);
        widget<QPushButton>(n + "BuildButton")->click();
        EXPECT_EQ(static_cast<double>(team().money), c.price);
        // Zero means that nothing is being built, so the refusal has started no work.
        EXPECT_EQ(manager().*c.counter, 0);

        // Drops the refused question, so that the count below covers the second click alone.
        prompt_.clear();
        prompt_.answer(true);
        widget<QPushButton>(n + "BuildButton")->click();
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_EQ(prompt_.log()[0].title, "Vahvistus");
        EXPECT_EQ(prompt_.log()[0].text, QString::fromUtf8(c.question));
        EXPECT_TRUE(prompt_.log()[0].defaultNo);  // Return or Escape spends nothing
        EXPECT_EQ(static_cast<double>(team().money), 0);
        EXPECT_EQ(manager().*c.counter, c.counterStart);
        // Being built: neither ordered again nor used.
        EXPECT_FALSE(widget<QPushButton>(n + "BuildButton")->isEnabled());
        EXPECT_FALSE(widget<QCheckBox>(n + "InUseBox")->isEnabled());
        back();
        expectHeadquartersMoney(" 0");
        // Opened anew to see that the lock comes from the stored counter and not just from the
        // click before.
        open();
        EXPECT_FALSE(widget<QPushButton>(n + "BuildButton")->isEnabled());
        back();
    }
}

TEST_F(OrganisationPageTest, AFinishedFacilityIsUsedWhileItsBoxIsTicked) {
    // Flag 1 says that the facility is finished and flag 2 that it is in use. Only the first is
    // set here; the check box has to set the second.
    team().windTunnel[1] = true;
    team().testTrack[1] = true;
    open();
    struct Case {
        const char* name;
        // Points to the team's pair of flags for the facility, so the loop can read flag 2 of
        // either one.
        Rows<bool, 2> Team::*flags;
        const char* extra;
    };
    const Case cases[] = {{"windTunnel", &Team::windTunnel, "0,2"},
                          {"testTrack", &Team::testTrack, "0,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString n = c.name;
        auto* box = widget<QCheckBox>(n + "InUseBox");
        ASSERT_TRUE(box->isEnabled());
        // What is finished can't be ordered a second time.
        EXPECT_FALSE(widget<QPushButton>(n + "BuildButton")->isEnabled());
        box->click();
        EXPECT_TRUE((team().*c.flags)[2]);
        EXPECT_FALSE(widget<QLabel>(n + "ExtraLabel")->isHidden());
        EXPECT_EQ(widget<QLabel>(n + "ExtraLabel")->text(), c.extra);
        EXPECT_EQ(widget<QLabel>(n + "ExtraUnit")->text(), "miljoonaa euroa / testiviikko.");
        expectTheView();  // the testing line now counts the facility
        // A second click takes the choice back, and the extra cost disappears with it. The next
        // case then starts with this facility out of use.
        box->click();
        EXPECT_FALSE((team().*c.flags)[2]);
        EXPECT_TRUE(widget<QLabel>(n + "ExtraLabel")->isHidden());
        expectTheView();
    }
    // Taking a facility into use and out again must neither ask nor tell anything.
    EXPECT_TRUE(prompt_.log().empty());
}

TEST_F(OrganisationPageTest, ABannedGadgetRaisesTheHeadquartersWarning) {
    struct Case {
        int gadget;
        bool allowedThisSeason;
        bool warning;
    };
    // The warning needs a fitted gadget that is not allowed. For gadgets 1 and 6 the season's
    // rules decide, while 10 warns even in a round where those two are allowed.
    const Case cases[] = {
        {1, true, false},   // "Luistonesto" while allowed
        {1, false, true},   // the same while banned
        {6, false, true},   // "Aika-ajomoottori" while banned
        {10, true, true},   // "Nitro" is never allowed
        {12, false, true},  // nor the shiny covers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gadget);
        // Both rules are set in every round, so that none is left over from the case before.
        world().rules.gadgetAllowed[1] = c.allowedThisSeason;
        world().rules.gadgetAllowed[6] = c.allowedThisSeason;
        open();
        // The higher gadgets have no ruling label to read.
        if (c.gadget <= kRuledGadgets) {
            // The lookup takes a plain C string. The temporary from toLatin1() lives until the end
            // of the full expression, which is long enough for the call.
            EXPECT_EQ(text(QString("gadget%1Ruling").arg(c.gadget).toLatin1()),
                      c.allowedThisSeason ? "Sallittu" : "Kielletty");
        }
        auto* box = widget<QCheckBox>(QString("gadget%1Box").arg(c.gadget));
        box->click();
        EXPECT_TRUE(team().gadget[c.gadget]);
        back();
        // Read only after back(), when the headquarters is showing again with the gadget fitted.
        EXPECT_EQ(headquartersText("warningsLabel").contains(kIllegalParts), c.warning);

        open();
        EXPECT_TRUE(box->isChecked());
        // Taken off again, or its warning would carry over into the next case.
        box->click();
        EXPECT_FALSE(team().gadget[c.gadget]);
        back();
        EXPECT_FALSE(headquartersText("warningsLabel").contains(kIllegalParts));
    }
}

TEST_F(OrganisationPageTest, EqualEquipmentIsStoredAndCosted) {
    open();
    auto* table = widget<QTableWidget>("projectionTable");
    // The row is found by its place and then confirmed by its caption, so a change in the order of
    // the lines fails there and not in the sums below.
    const int other = table->rowCount() - 2;  // "Muut menot:" stands above the total
    ASSERT_EQ(table->item(other, 0)->text(), "Muut menot:");
    EXPECT_EQ(table->item(other, 1)->text(), "0");
    widget<QCheckBox>("equalEquipmentBox")->click();
    EXPECT_TRUE(manager().equalEquipment);
    expectTheView();
    // The cell is fetched anew after the click and not kept from before. The table writes its
    // euros without the spaces that the labels use.
    EXPECT_EQ(table->item(other, 1)->text(), "17000000");
    widget<QCheckBox>("equalEquipmentBox")->click();
    EXPECT_FALSE(manager().equalEquipment);
    // With the choice taken back, the projection has to drop the cost as well.
    expectTheView();
}

}  // namespace
}  // namespace kisapomo
