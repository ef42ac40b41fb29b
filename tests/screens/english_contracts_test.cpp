// The contract pages in the English game: their texts, the candidates' answers in English,
// and no page wider than the window the game starts in.

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "contracts/drivers.h"
#include "contracts/screens/designer_page.h"
#include "contracts/screens/driver_market_page.h"
#include "contracts/screens/drivers_page.h"
#include "contracts/screens/sponsor_page.h"
#include "contracts/screens/supplier_page.h"
#include "contracts/suppliers.h"
#include "english.h"
#include "game_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

// Plays the contract pages by clicking their real buttons and compares labels, frame titles and
// prompts with English literals. Each test edits the world directly, enters a page through open(),
// which keeps its name in page_, and then finds widgets on that page by object name. Answers for
// the prompt and numbers for the random generator are queued before the click that uses them, and
// prompt_.log() tells afterwards what was asked. The window's size is taken with laidOut() before
// a page opens and compared again afterwards.
class EnglishContractsTest : public GameShellTest {
  protected:
    // English before the window is built, so every page is built in English.
    test::English english_;

    // english_ was constructed before this runs, so a failed installation ends the test before a
    // window is built. The prompt log is cleared because the tests count its entries from zero.
    void SetUp() override {
        ASSERT_TRUE(english_.loaded());
        GameShellTest::SetUp();
        startOneManagerGame(0);
        prompt_.clear();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }

    World& world() { return game_.world; }
    Team& team() { return world().team[world().session.currentTeam]; }
    Driver& seat(int slot) { return world().driver[seatRow(world().session.currentTeam, slot)]; }

    // Starts from headquarters, so a test that opens several pages must go back in between. page_
    // changes only once the page is on view, and the result is kept there because ASSERT_TRUE
    // needs a function returning void.
    void open(HeadquartersPage::Button button, const char* page) {
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->button(button)->click();
        ASSERT_TRUE(onView(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        page_ = page;
    }
    QPushButton* button(const QString& name) const { return onPage<QPushButton>(page_, name); }
    QString text(const QString& name) const { return onPage<QLabel>(page_, name)->text(); }
    QString frameTitle(const QString& name) const {
        return onPage<QGroupBox>(page_, name)->title();
    }
    // Qt posts layout requests instead of carrying them out at once. Delivering them first makes
    // the size include any growth a new text has forced on the window.
    QSize laidOut() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window_->size();
    }

    const char* page_ = nullptr;
};

// Every contract page with its renewal frame on view, the widest it gets.
TEST_F(EnglishContractsTest, EveryContractPageIsEnglishAndNoWiderThanTheWindow) {
    // Years at zero bring the renewal frames on view, for tyres, designer and sponsor together
    // with their open flag. Engines and oils are left as the game started them, and their rows
    // below expect the frame hidden.
    seat(1).contractYears = 0;
    team().tyreYears = 0;
    team().tyreRenewOpen = true;
    team().designerYears = 0;
    team().designerRenewOpen = true;
    team().sponsorYears = 0;
    team().sponsorRenewOpen = true;

    using B = HeadquartersPage::Button;
    const struct {
        B button;
        const char* page;
        const char* frame;  // a frame whose English title the page must show
        const char* title;
        const char* picture;
        bool renewal;  // the renewal frame is on view
    } pages[] = {
        {B::Drivers, DriversPage::kName, "activeFrame", "Active driver:", "en_drivers", true},
        {B::Engines, SupplierPage::kEnginesName, "cardFrame", "Current engine supplier",
         "en_engines", false},
        {B::Tyres, SupplierPage::kTyresName, "renewalFrame",
         "Negotiate a new contract:", "en_tyres_renewal", true},
        {B::Oils, SupplierPage::kOilsName, "cardFrame", "Current fuel and oil supplier", "en_oils",
         false},
        {B::Engineers, DesignerPage::kName, "cardFrame", "Current chief designer", "en_designer",
         true},
        {B::Sponsors, SponsorPage::kName, "cardFrame", "Current sponsor:", "en_sponsors", true},
    };
    const QSize start = laidOut();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        open(p.button, p.page);
        // The whole size is compared, so a page that made the window taller would fail too.
        EXPECT_EQ(laidOut(), start);
        EXPECT_EQ(frameTitle(p.frame), p.title);
        // isHidden() reads the frame's own state; isVisible() would also depend on the widgets
        // around it being shown.
        EXPECT_EQ(!onPage<QGroupBox>(page_, "renewalFrame")->isHidden(), p.renewal);
        saveScreenshot(*window_, p.picture);
        button("backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    EXPECT_TRUE(prompt_.log().empty());
}

TEST_F(EnglishContractsTest, TheEngineMakerHagglesInEnglish) {
    team().engineYears = 1;
    // Entry 2 asks 10 M€: 7 is no insult, but too little for any team.
    world().engineOffer[1][2].price = world().engineOffer[1][2].askPrice = 10;
    const QSize start = laidOut();
    open(HeadquartersPage::Button::Engines, SupplierPage::kEnginesName);
    EXPECT_EQ(text("statusLabel"), "You already have an engine supplier.");

    // The answer is queued first because the question is asked, and must be answered, inside the
    // click.
    prompt_.answer(true);
    button("terminateButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log().back().title, "Confirm the dismissal.");
    EXPECT_TRUE(prompt_.log().back().text.startsWith("Dismissing the engine supplier costs "));
    EXPECT_TRUE(
        prompt_.log().back().text.endsWith(" M€. Do you want to dismiss the engine "
                                           "supplier?"));
    ASSERT_TRUE(team().engineSupplier.empty());
    EXPECT_EQ(text("statusLabel"), "We have not agreed terms yet.");
    prompt_.clear();

    // Table rows count from 0 and offers from 1, so row 1 is the entry 2 priced above; the 10.00
    // confirms it.
    onPage<QTableWidget>(page_, "marketList")->setCurrentCell(1, 0);
    EXPECT_EQ(text("amountLabel"), "10.00");
    for (int i = 0; i < 3; ++i)
        button("marketStep1")->click();  // "<<"
    EXPECT_EQ(text("amountLabel"), "7.00");
    game_.rng.script({0.7, 0.0});  // the eighth counter, and no walk-out
    button("negotiateButton")->click();
    // The literal pins the English wording, and the table lookup proves that the scripted 0.7
    // chose index 7, the eighth counting from zero.
    EXPECT_EQ(text("statusLabel"), "At that price you get half the horsepower.");
    EXPECT_EQ(text("statusLabel"), toQt(supplierTalkTexts(SupplierKind::Engine).counter[7]));
    EXPECT_TRUE(button("negotiateButton")->isEnabled());
    EXPECT_EQ(laidOut(), start);
    saveScreenshot(*window_, "en_engines_answer");

    button("helpButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log().back().title, "Explanations");
    EXPECT_TRUE(prompt_.log().back().text.startsWith("Level ranges from 10 to 20"));
}

TEST_F(EnglishContractsTest, TheDriverMarketTalksInEnglish) {
    const QSize start = laidOut();
    open(HeadquartersPage::Button::Drivers, DriversPage::kName);
    EXPECT_EQ(button("hireButton")->text(), "Hire");
    // Slider value 4 is the slot that seat(4) reads below, once the dismissal has emptied its
    // name.
    onPage<QSlider>(page_, "activeSlider")->setValue(4);
    EXPECT_EQ(text("activeCaption"), "Second test driver");
    prompt_.answer(true);
    button("fireButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_TRUE(prompt_.log().back().text.startsWith("Dismissing the test driver costs "));
    ASSERT_TRUE(seat(4).name.empty());
    EXPECT_EQ(text("card4Skills"), "Level: ");
    EXPECT_EQ(text("card4Condition"), "Fitness:   Motivation: ");
    prompt_.clear();

    button("hireButton")->click();
    ASSERT_TRUE(onView(DriverMarketPage::kName));
    // The market is reached from the drivers page, not headquarters, so open() can't be used and
    // page_ is set by hand.
    page_ = DriverMarketPage::kName;
    auto* table = onPage<QTableWidget>(page_, "marketTable");
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), "QU");
    EXPECT_EQ(table->horizontalHeaderItem(6)->text(), "RC");
    EXPECT_EQ(table->horizontalHeaderItem(6)->toolTip(), "Racecraft");
    EXPECT_EQ(table->horizontalHeaderItem(11)->text(), "RA");
    EXPECT_EQ(table->horizontalHeaderItem(11)->toolTip(), "Races in his career");
    EXPECT_EQ(table->horizontalHeaderItem(15)->text(), "FL");
    EXPECT_EQ(text("statusLabel"), "We have not agreed terms yet.");
    EXPECT_EQ(text("yearsLabel"), "1 year.");
    onPage<QSlider>(page_, "yearsSlider")->setValue(3);
    EXPECT_EQ(text("yearsLabel"), "3 years.");

    // Three quarters of what he asks: no insult, but not enough.
    const Driver& first = world().driver[kFirstPoolRow];
    ASSERT_GT(first.salary, 0.0);
    // The offer is written straight into the session, so it is 75 % of the salary whatever the
    // step buttons allow: a salary of 4 gives 3. A zero salary would make the offer zero, hence
    // the assertion before it.
    world().session.offerAmount = first.salary * 0.75;
    game_.rng.script({0.5, 0.0});  // the sixth counter, and no walk-out
    button("negotiateButton")->click();
    EXPECT_EQ(text("statusLabel"), "For that I wouldn't even change into my overalls.");
    EXPECT_EQ(text("statusLabel"), toQt(driverTalkTexts().counter[5]));
    EXPECT_TRUE(prompt_.log().empty());
    EXPECT_EQ(laidOut(), start);
    saveScreenshot(*window_, "en_driver_market_answer");

    // Far above anything he asks: he agrees, and the terms are English.
    for (int i = 0; i < 10; ++i)
        button("marketStep4")->click();
    game_.rng.script({0.0});
    button("negotiateButton")->click();
    ASSERT_TRUE(world().driver[kFirstPoolRow].talksAgreed[1]);
    // The terms follow his answer on a line of their own, and the 3 years are those set on the
    // slider before the refusal.
    EXPECT_TRUE(text("statusLabel").contains("\nAgreed: ")) << text("statusLabel").toStdString();
    EXPECT_TRUE(text("statusLabel").endsWith(" M€ / year, 3 years."));
    saveScreenshot(*window_, "en_driver_market_agreed");

    button("helpButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log().back().title, "The mysterious abbreviations explained");
}

}  // namespace
}  // namespace kisapomo
