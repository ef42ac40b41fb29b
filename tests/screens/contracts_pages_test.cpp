/*
 * Drives the supplier, sponsor and designer contract screens through their widgets and checks the
 * result both in the labels and lists and in the game world behind them. Each test first sets the
 * team's contract fields directly, then opens a screen from the headquarters, since the page reads
 * the world when it is shown. From there it follows the life of a contract: dismissal behind a
 * confirmation, talks, signing, and renewal once the years have run out. Dialogs go to a scripted
 * prompt that logs them, and most talks run on scripted random draws, so answers have to be queued
 * before the click that uses them. The widget helpers look on the page opened last, so a test must
 * call open() before it uses them.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "contracts/designer.h"
#include "contracts/negotiation.h"
#include "contracts/screens/contract_frame.h"
#include "contracts/screens/designer_page.h"
#include "contracts/screens/sponsor_page.h"
#include "contracts/screens/supplier_page.h"
#include "contracts/sponsors.h"
#include "contracts/suppliers.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

class ContractPagesTest : public GameShellTest {
  protected:
    // The prompt log is emptied after the game has started, so that the tests can count dialogs
    // from zero.
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(2);
        prompt_.clear();
    }

    World& world() { return game_.world; }
    // Looks the team up on each call and returns a reference into the live world. Writing through
    // it changes the game, and reading it after a click gives the new state.
    Team& team() { return game_.world.team[game_.world.session.currentTeam]; }

    // Works only from the headquarters, so a test that opens a second page must press "backButton"
    // first. The ASSERTs leave this helper alone, not the calling test, and page_ changes only
    // when the new page is really in view.
    void open(HeadquartersPage::Button button, const char* page) {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->button(button)->click();
        ASSERT_TRUE(onView(page));
        page_ = page;
    }
    QPushButton* button(const QString& name) const { return onPage<QPushButton>(page_, name); }
    QString text(const QString& name) const { return onPage<QLabel>(page_, name)->text(); }
    QTableWidget* list() const { return onPage<QTableWidget>(page_, "marketList"); }
    // Asks isHidden() and not isVisible(): a Qt widget counts as visible only while its parents
    // are shown too, whereas this should tell just whether the page itself has hidden the frame.
    bool frameShown(const QString& name) const {
        return !onPage<QGroupBox>(page_, name)->isHidden();
    }

    // Null until open() succeeds. It points at the page's static name, so nothing here owns or
    // frees it.
    const char* page_ = nullptr;
};

// Runs the same checks on three screens in one game, so each round has to end as it began: on the
// headquarters and with an empty prompt log.
TEST_F(ContractPagesTest, EverySupplierScreenShowsItsMarketAndCard) {
    using B = HeadquartersPage::Button;
    const struct {
        SupplierKind kind;
        B button;
    } screens[] = {{SupplierKind::Engine, B::Engines},
                   {SupplierKind::Tyres, B::Tyres},
                   {SupplierKind::Oils, B::Oils}};
    for (const auto& s : screens) {
        const char* name = SupplierPage::nameOf(s.kind);
        SCOPED_TRACE(name);
        open(s.button, name);
        // The expected texts come from the core's view for manager 1, taken after the page is
        // open. The test therefore checks that the page shows what the core says, not that
        // particular names or prices appear.
        const SupplierView view = supplierView(world(), s.kind, 1);
        ASSERT_EQ(list()->rowCount(), 15);
        ASSERT_EQ(list()->columnCount(), static_cast<int>(view.columns.size()));
        for (int r = 0; r < 15; ++r) {
            // Before any heading is clicked, the list stands in the order of the view, so row r
            // can be compared with view row r directly.
            const SupplierRow& row = view.rows[static_cast<std::size_t>(r)];
            EXPECT_EQ(list()->item(r, 0)->text(), toQt(row.name));
            EXPECT_EQ(list()->item(r, 1)->text(), toQt(row.level));
            EXPECT_EQ(list()->item(r, 2)->text(), toQt(row.second));
            EXPECT_EQ(list()->item(r, 3)->text(), toQt(row.years));
            EXPECT_EQ(list()->item(r, 4)->text(), toQt(row.price));
        }
        // Each of the two figures has its own heading, which tells what it is, and sorts the
        // market by that figure alone.
        for (int c : {1, 2}) {
            SCOPED_TRACE(c);
            EXPECT_FALSE(list()->horizontalHeaderItem(c)->toolTip().isEmpty());
            EXPECT_FALSE(list()->horizontalHeaderItem(c)->text().contains(' '));
            // Emits the header's signal directly, which runs the sorting without a mouse event or
            // a pixel position.
            list()->horizontalHeader()->sectionClicked(c);
            for (int r = 1; r < 15; ++r)
                EXPECT_LE(list()->item(r - 1, c)->text().replace(',', '.').toDouble(),
                          list()->item(r, c)->text().replace(',', '.').toDouble())
                    << r;
        }
        // Sorts by the first column again, so the checks below do not run on a list left in the
        // order of a figure.
        list()->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(onPage<QGroupBox>(page_, "cardFrame")->title(), toQt(view.cardTitle));
        EXPECT_EQ(text("cardLabel").split('\n').first(), toQt(view.card[0]));
        EXPECT_EQ(button("terminateButton")->text(), toQt(view.terminateCaption));
        EXPECT_EQ(text("statusLabel"), toQt(view.controls.status));
        EXPECT_EQ(list()->isEnabled(), view.listEnabled);
        saveScreenshot(*window_, QString("contracts_") + name);
        button("helpButton")->click();
        ASSERT_EQ(prompt_.log().size(), 1U);
        EXPECT_EQ(prompt_.log().back().title, "Selityksiä");
        // The next round expects exactly one entry in the log after its own help click, so this
        // one has to go.
        prompt_.clear();
        // open() insists on starting from the headquarters, so the next round would fail without
        // this step back.
        button("backButton")->click();
    }
}

// Follows one engine contract from a refused dismissal, through a confirmed one, to talks and a
// signature with another supplier.
TEST_F(ContractPagesTest, DismissingTheEngineSupplierAndSigningAnother) {
    ASSERT_FALSE(team().engineSupplier.empty());
    // With one year left the dismissal costs one year's price, which keeps the sum checked below
    // simple: a price of 8 M€ would take 8 000 000 from the money.
    team().engineYears = 1;
    // Price and money are read before the dismissal, because the check afterwards needs the old
    // values. The price is in millions and the money in single euros, hence the factor of 1000000
    // below.
    const double price = team().enginePrice;
    const double money = team().money;
    // Entry 2 asks 10 M€: 13.1 is enough for any team.
    world().engineOffer[1][2].price = world().engineOffer[1][2].askPrice = 10;
    open(HeadquartersPage::Button::Engines, SupplierPage::kEnginesName);
    EXPECT_EQ(text("statusLabel"), "Sinulla on jo moottoritoimittaja.");
    EXPECT_TRUE(list()->isEnabled());  // the market can be read; only the talk is closed
    EXPECT_FALSE(button("negotiateButton")->isEnabled());

    // Answering No comes first: the supplier has to survive it. The second click then asks again
    // and is answered Yes, which gives the two log entries expected below.
    prompt_.answer(false);
    button("terminateButton")->click();
    EXPECT_FALSE(team().engineSupplier.empty());
    prompt_.answer(true);
    button("terminateButton")->click();
    ASSERT_EQ(prompt_.log().size(), 2U);
    EXPECT_EQ(prompt_.log().back().title, "Irtisanomisen vahvistus.");
    // Both questions, the refused one and the accepted one, must have No as the default button, so
    // that a stray Enter does not end a contract.
    EXPECT_TRUE(prompt_.log().front().defaultNo && prompt_.log().back().defaultNo);
    EXPECT_TRUE(team().engineSupplier.empty());
    EXPECT_NEAR(static_cast<double>(team().money), money - price * 1000000, 1);
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(text("statusLabel"), toQt(kTalkOngoing));

    // List rows count from 0 and the offers from 1, so row 1 is offer entry 2, the one priced
    // above.
    list()->setCurrentCell(1, 0);
    // A copy, not a reference: the checks after the signing compare the team with the offer as it
    // stood before the talk.
    const EngineOffer entry = world().engineOffer[1][2];
    EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(entry.askPrice)));
    for (int i = 0; i < 3; ++i)
        button("marketStep4")->click();  // ">>"
    button("marketStep3")->click();      // ">"
    // Three steps of 1 and one step of 0.1 on top of the asking price: 10 + 3.1 = 13.1.
    EXPECT_NEAR(static_cast<double>(world().session.offerAmount), entry.askPrice + 3.1, 1e-9);
    team().money = 0;  // no money is needed to sign
    // Fixes the random draws of the talk, so that its outcome does not depend on chance. It has to
    // be set before the click that draws them.
    game_.rng.script({0.0, 0.0});
    button("negotiateButton")->click();
    EXPECT_TRUE(button("signButton")->isEnabled());
    EXPECT_FALSE(button("negotiateButton")->isEnabled());
    saveScreenshot(*window_, "contracts_engines_agreed");
    button("signButton")->click();
    EXPECT_EQ(team().engineSupplier, entry.name);
    EXPECT_NEAR(static_cast<double>(team().enginePrice), entry.askPrice + 3.1, 1e-9);
    EXPECT_EQ(text("statusLabel"), "Sinulla on jo moottoritoimittaja.");
    EXPECT_TRUE(button("terminateButton")->isEnabled());
    EXPECT_EQ(list()->rowCount(), 15);
    // entryAt() turns the row shown into an entry counted from 0, so offer entry 2 comes back as
    // 1.
    EXPECT_EQ(contract_screens::entryAt(*list(), list()->currentRow()),
              1);  // still on the entry signed
}

// Covers a tyre contract that has run out, and above all that an agreement holds only for the
// length it was made for.
TEST_F(ContractPagesTest, AnExpiredSupplierShowsTheRenewalFrame) {
    // Zero years together with an open renewal is the state in which the page offers new talks.
    // All four fields are set before open(), so the page is built from them.
    team().tyreYears = 0;
    team().tyreRenewPrice = team().tyrePrice;
    team().tyreRenewOpen = true;
    team().tyreRenewAgreed = false;
    open(HeadquartersPage::Button::Tyres, SupplierPage::kTyresName);
    EXPECT_TRUE(frameShown("renewalFrame"));
    EXPECT_EQ(text("renewalStatusLabel"), toQt(kRenewalOngoing));
    EXPECT_EQ(text("renewalAmountLabel"), toQt(twoDecimals(team().tyrePrice)));
    auto* years = onPage<QSlider>(page_, "renewalYearsSlider");
    EXPECT_EQ(years->maximum(), 3);
    years->setValue(3);
    button("renewalStep4")->click();  // well above what a three-year renewal needs
    game_.rng.script({0.0, 0.0, 0.0});
    button("renewalNegotiateButton")->click();
    ASSERT_TRUE(team().tyreRenewAgreed);
    EXPECT_TRUE(button("renewButton")->isEnabled());
    saveScreenshot(*window_, "contracts_tyres_renewal");
    // The length moved after the answer reopens the offer; back at three years it is talked
    // over again, and the one signed is the length agreed to.
    years->setValue(1);
    EXPECT_FALSE(team().tyreRenewAgreed);
    EXPECT_FALSE(button("renewButton")->isEnabled());
    EXPECT_TRUE(button("renewalNegotiateButton")->isEnabled());
    years->setValue(3);
    // The second talk gets a script of its own and does not rely on what the first one left over.
    game_.rng.script({0.0, 0.0, 0.0});
    button("renewalNegotiateButton")->click();
    ASSERT_TRUE(team().tyreRenewAgreed);
    // The agreed price is taken before the button is pressed, so the new contract is compared with
    // the offer as agreed.
    const double agreed = team().tyreRenewPrice;
    button("renewButton")->click();
    EXPECT_EQ(team().tyreYears, 3);
    EXPECT_NEAR(static_cast<double>(team().tyrePrice), agreed, 1e-9);
    EXPECT_FALSE(frameShown("renewalFrame"));
}

// Takes one sponsor through the whole cycle in a single game: dismissal, talks with a target,
// signing, and a renewal after the contract is made to run out.
TEST_F(ContractPagesTest, TheSponsorScreenSignsWithATargetRenewsAndDismisses) {
    ASSERT_FALSE(team().sponsorName.empty());
    // One remaining year makes the dismissal cost exactly one yearly sum, checked below as yearly
    // * 1000000.
    team().sponsorYears = 1;
    const double yearly = team().sponsorMoney;
    const double money = team().money;
    open(HeadquartersPage::Button::Sponsors, SponsorPage::kName);
    EXPECT_EQ(text("statusLabel"), "Sinulla on jo pääsponsori.");
    EXPECT_EQ(text("cardLabel").split('\n').first(), toQt("Nimi: " + team().sponsorName));
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_FALSE(button("signButton")->isEnabled());
    EXPECT_FALSE(frameShown("renewalFrame"));
    auto* target = onPage<QComboBox>(page_, "targetList");
    ASSERT_EQ(target->count(), 5);
    EXPECT_EQ(target->itemText(4), "Mestaruus");

    prompt_.answer(true);
    button("terminateButton")->click();
    EXPECT_EQ(prompt_.log().back().title, "Irtisanomisen vahvistus.");
    EXPECT_TRUE(team().sponsorName.empty());
    EXPECT_NEAR(static_cast<double>(team().money), money - yearly * 1000000, 1);
    ASSERT_TRUE(list()->isEnabled());
    ASSERT_EQ(list()->rowCount(), 15);
    // With the old sponsor gone, the status box describes the selected offer, and without any
    // click that is the first one.
    EXPECT_EQ(text("statusLabel").split('\n').first(),
              toQt("Nimi: " + world().sponsorOffer[1][1].name));

    // The third sponsor, talked with for the title.
    list()->setCurrentCell(2, 0);
    // Held by reference, so the value set here reaches the page's talk and the results can be read
    // back from the same offer.
    SponsorOffer& third = world().sponsorOffer[1][3];
    third.value = 150;
    target->setCurrentIndex(4);
    button("negotiateButton")->click();
    // The title target lifts the value by a tenth, 150 to 165, and the penalty is a fifth of the
    // new value: 165 / 5 = 33.
    EXPECT_EQ(third.value, 165);
    EXPECT_EQ(third.penalty, 33);
    // The target is part of what was agreed, so it is locked once the talk has succeeded.
    EXPECT_FALSE(target->isEnabled());
    EXPECT_EQ(list()->item(2, 1)->text(), "165");
    EXPECT_TRUE(text("statusLabel").contains("Sopimuksen arvo: 165 M€"));
    ASSERT_TRUE(button("signButton")->isEnabled());
    saveScreenshot(*window_, "contracts_sponsors_talk");
    button("signButton")->click();
    EXPECT_EQ(team().sponsorName, third.name);
    // The stored target is the index in the combo box, where 4 is the last of the five choices,
    // "Mestaruus".
    EXPECT_EQ(team().sponsorTarget, 4);
    // The box tells the signing, and the list stays on the row signed.
    EXPECT_EQ(text("statusLabel"), toQt("Sopimus tehty! " + third.name + " on nyt pääsponsorisi (" +
                                        yearsText(team().sponsorYears) + ")."));
    EXPECT_EQ(contract_screens::entryAt(*list(), list()->currentRow()), 2);
    EXPECT_TRUE(text("cardLabel")
                    .endsWith("Miinukset mikäli talli ei voita valmistajien mestaruutta: 33 M€."));
    EXPECT_FALSE(button("negotiateButton")->isEnabled() || button("signButton")->isEnabled());
    EXPECT_TRUE(button("terminateButton")->isEnabled());

    // The contract has run out: the renewal frame, priced for points over three years.
    team().sponsorYears = 0;
    team().sponsorMoney = 100;
    team().sponsorRenewOpen = true;
    // The fields were changed behind the page's back. Leaving and opening it again makes it read
    // them afresh and show the renewal frame.
    button("backButton")->click();
    open(HeadquartersPage::Button::Sponsors, SponsorPage::kName);
    ASSERT_TRUE(frameShown("renewalFrame"));
    EXPECT_EQ(text("renewalStatusLabel"), toQt(kRenewalOngoing));
    EXPECT_FALSE(button("renewButton")->isEnabled());
    onPage<QComboBox>(page_, "renewalTargetList")->setCurrentIndex(1);
    onPage<QSlider>(page_, "renewalYearsSlider")->setValue(3);
    button("renewalNegotiateButton")->click();
    EXPECT_TRUE(text("renewalStatusLabel").contains("Sopimuksen arvo: 112 M€"));
    // Here the length is locked after the agreement, unlike on the tyre screen, where the slider
    // stays usable and moving it reopens the talk.
    EXPECT_FALSE(onPage<QSlider>(page_, "renewalYearsSlider")->isEnabled());
    ASSERT_TRUE(button("renewButton")->isEnabled());
    saveScreenshot(*window_, "contracts_sponsors_renewal");
    button("renewButton")->click();
    EXPECT_EQ(team().sponsorYears, 3);
    EXPECT_EQ(team().sponsorMoney, 112);
    // The penalty follows the new value of 112 and is kept in whole millions: a tenth would be
    // 11.2, stored as 11.
    EXPECT_EQ(team().sponsorPenalty, 11);
    EXPECT_FALSE(frameShown("renewalFrame"));
    EXPECT_EQ(text("statusLabel"),
              toQt("Sopimus jatkuu! " + team().sponsorName + " on pääsponsorisi vielä 3 vuotta."));
}

// Dismisses a designer whose contract has expired, looks for him on the market, and then hires
// another one from the same list.
TEST_F(ContractPagesTest, TheDesignerScreenHiresAfterADismissal) {
    ASSERT_FALSE(team().designerName.empty());
    // Copied, because the dismissal clears the team's field and the name is needed later to find
    // him in the list.
    const std::string old = team().designerName;
    team().designerYears = 0;  // expired: dismissal costs nothing
    team().designerRenewOpen = false;
    open(HeadquartersPage::Button::Engineers, DesignerPage::kName);
    EXPECT_EQ(text("statusLabel"), "Sinulla on jo pääsinsinööri.");
    // The frame is shown even though no renewal is open. It then says that the talks are closed,
    // so being visible does not mean that an offer can be made.
    EXPECT_TRUE(frameShown("renewalFrame"));
    EXPECT_EQ(text("renewalStatusLabel"), toQt(kRenewalClosed));
    EXPECT_TRUE(text("legendLabel").startsWith("AE = Aerodynamiikka"));
    saveScreenshot(*window_, "contracts_designer_held");

    prompt_.clear();
    prompt_.answer(true);
    button("terminateButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Irtisanomisen vahvistus.");
    EXPECT_TRUE(prompt_.log()[0].defaultNo);
    EXPECT_TRUE(team().designerName.empty());
    // Taken after the dismissal, so its rows already include the dismissed designer, who is
    // expected last. The same view, not refreshed, serves as the old row count after the hiring.
    const DesignerView view = designerView(world(), 1);
    ASSERT_EQ(list()->rowCount(), static_cast<int>(view.rows.size()));
    EXPECT_EQ(list()->item(list()->rowCount() - 1, 0)->text(), toQt(old));
    // A column a skill, each named in its heading's tooltip, and the request last.
    ASSERT_EQ(list()->columnCount(), 8);
    // The five skills stand in columns 2 to 6 and the salary in column 7, which makes up the eight
    // columns.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(list()->item(0, 2 + k)->text(), toQt(view.rows[0].skills[k])) << k;
    EXPECT_EQ(list()->horizontalHeaderItem(2)->text(), "AE");
    EXPECT_EQ(list()->horizontalHeaderItem(2)->toolTip(), "Aerodynamiikka");
    EXPECT_EQ(list()->horizontalHeaderItem(6)->toolTip(), "Kisataktikointi");
    EXPECT_EQ(list()->item(0, 7)->text(), toQt(view.rows[0].salary));
    // The race tactics sort on their own, as numbers.
    list()->horizontalHeader()->sectionClicked(6);
    for (int r = 1; r < list()->rowCount(); ++r)
        EXPECT_LE(list()->item(r - 1, 6)->text().toInt(), list()->item(r, 6)->text().toInt()) << r;
    list()->horizontalHeader()->sectionClicked(0);
    EXPECT_FALSE(frameShown("renewalFrame"));

    onPage<QSlider>(page_, "yearsSlider")->setValue(2);
    for (int i = 0; i < 10; ++i)
        button("marketStep4")->click();
    // The name is copied before the signing, because the hired designer leaves the market. The
    // test selects no row itself, so the talk is with the first offer.
    const std::string hired = world().designerOffer[1][1].name;
    game_.rng.script({0.0, 0.0});
    button("negotiateButton")->click();
    ASSERT_TRUE(button("signButton")->isEnabled());
    button("signButton")->click();
    EXPECT_EQ(team().designerName, hired);
    EXPECT_EQ(team().designerYears, 2);
    // One row fewer than in the view taken before the hiring: the designer now under contract is
    // no longer on offer.
    EXPECT_EQ(list()->rowCount(), static_cast<int>(view.rows.size()) - 1);
    saveScreenshot(*window_, "contracts_designer");

    button("helpButton")->click();
    // The log still holds the dismissal question, so only its last entry is looked at.
    EXPECT_EQ(prompt_.log().back().title, "Mystisten lyhennelmien selitykset");
}

}  // namespace
}  // namespace kisapomo
