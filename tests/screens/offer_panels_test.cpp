#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <cmath>
#include <functional>

#include "contracts/driver_moves.h"
#include "contracts/drivers.h"
#include "contracts/screens/contract_frame.h"
#include "contracts/screens/designer_page.h"
#include "contracts/screens/driver_market_page.h"
#include "contracts/screens/drivers_page.h"
#include "contracts/screens/supplier_page.h"
#include "economy/accounts.h"
#include "game_fixture.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

// A driver's talk agreed on its length keeps the slider movable, and choosing another row of
// the list forgets the last candidate's answer; the same row or no row keeps it.
TEST(OfferFrameTest, AnAgreedTalkKeepsItsLengthAndAnotherRowForgetsTheAnswer) {
    using contract_screens::OfferFrame;
    OfferFrame::Parts parts;
    parts.amountCaption = "Tarjoamme";
    parts.yearsMost = 4;
    OfferFrame frame(parts);
    auto* status = frame.findChild<QLabel*>("statusLabel");
    ASSERT_NE(status, nullptr);

    frame.refillDriverTalk("2,0", "Sopimus valmis", "3 vuotta", false, true, 3);
    EXPECT_TRUE(frame.yearsSlider()->isEnabled());
    EXPECT_EQ(frame.yearsSlider()->value(), 3);
    EXPECT_FALSE(frame.findChild<QPushButton*>("negotiateButton")->isEnabled());
    EXPECT_TRUE(frame.findChild<QPushButton*>("signButton")->isEnabled());
    EXPECT_EQ(status->text(), "Sopimus valmis\n3 vuotta");

    frame.setReply("Ei käy.");
    int entry = 2;
    for (int row : {-1, 1}) {
        EXPECT_FALSE(frame.takeRow(row, entry)) << row;
        EXPECT_EQ(entry, 2);
    }
    frame.refillDriverTalk("", "Neuvottele", "", true, false, 0);
    EXPECT_EQ(status->text(), "Ei käy.");
    EXPECT_TRUE(frame.takeRow(3, entry));
    EXPECT_EQ(entry, 4);
    frame.refillDriverTalk("", "Neuvottele", "", true, false, 0);
    EXPECT_EQ(status->text(), "Neuvottele");
}

// The offer panel of every contract page shows a bid only while a talk is open. The weekly
// accounts leave their running total (euros, often negative) in the same working amount, and
// no page may show that as an offer.
class OfferPanelsTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(2);
        prompt_.clear();
    }

    World& world() { return game_.world; }
    Team& team() { return world().team[world().session.currentTeam]; }

    void open(HeadquartersPage::Button button, const char* page) {
        if (page_ && onView(page_)) onPage<QPushButton>(page_, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->button(button)->click();
        ASSERT_TRUE(onView(page));
        page_ = page;
    }
    QString text(const QString& name) const { return onPage<QLabel>(page_, name)->text(); }
    bool enabled(const QString& name) const { return onPage<QWidget>(page_, name)->isEnabled(); }

    // The real accounts of the week, as the week's chain runs them.
    void settleAccounts() {
        settleWeeklyAccounts(world(), game_.rng);
        // A figure of euros, far from any bid in millions.
        ASSERT_GT(std::abs(static_cast<double>(world().session.offerAmount)), 1000);
    }

    const char* page_ = nullptr;
};

const QString kDash = QString::fromUtf16(contract_screens::kNoAmount);

struct PricedPage {
    const char* name;
    HeadquartersPage::Button button;
    std::function<void(Team&, double)> expire;  // years left 0, a renewal priced at the figure
    std::function<double(const World&)> firstBid;
};

std::vector<PricedPage> pricedPages() {
    using B = HeadquartersPage::Button;
    return {
        {SupplierPage::kEnginesName, B::Engines,
         [](Team& t, double p) {
             t.engineYears = 0;
             t.engineRenewPrice = p;
             t.engineRenewOpen = true;
             t.engineRenewAgreed = false;
         },
         [](const World& w) { return static_cast<double>(w.engineOffer[1][1].askPrice); }},
        {SupplierPage::kTyresName, B::Tyres,
         [](Team& t, double p) {
             t.tyreYears = 0;
             t.tyreRenewPrice = p;
             t.tyreRenewOpen = true;
             t.tyreRenewAgreed = false;
         },
         [](const World& w) { return static_cast<double>(w.tyreOffer[1][1].askPrice); }},
        {SupplierPage::kOilsName, B::Oils,
         [](Team& t, double p) {
             t.oilYears = 0;
             t.oilRenewPrice = p;
             t.oilRenewOpen = true;
             t.oilRenewAgreed = false;
         },
         [](const World& w) { return static_cast<double>(w.oilOffer[1][1].askPrice); }},
        {DesignerPage::kName, B::Engineers,
         [](Team& t, double p) {
             t.designerYears = 0;
             t.designerRenewSalary = p;
             t.designerRenewOpen = true;
             t.designerRenewAgreed = false;
         },
         [](const World& w) { return static_cast<double>(w.designerOffer[1][1].askSalary); }},
    };
}

TEST_F(OfferPanelsTest, SuppliersAndTheDesignerShowABidOnlyWhileATalkIsOpen) {
    for (const PricedPage& p : pricedPages()) {
        SCOPED_TRACE(p.name);
        // A contract held, before and after the week's accounts: no figure, the list readable.
        open(p.button, p.name);
        EXPECT_EQ(text("amountLabel"), kDash);
        EXPECT_FALSE(enabled("marketStep4"));
        EXPECT_TRUE(enabled("marketList"));
        settleAccounts();
        const Currency total = world().session.offerAmount;
        open(p.button, p.name);
        EXPECT_EQ(text("amountLabel"), kDash);
        EXPECT_EQ(world().session.offerAmount, total);  // the saved field is left as it is

        // An expired one, after the accounts: the renewal frame has the renewal bid.
        p.expire(team(), 6.3);
        open(p.button, p.name);
        EXPECT_EQ(text("amountLabel"), kDash);
        EXPECT_EQ(text("renewalAmountLabel"), "6,30");
        onPage<QPushButton>(page_, "renewalStep3")->click();  // ">"
        EXPECT_EQ(text("renewalAmountLabel"), "6,40");

        // No contract, after the accounts: the first entry's bid, then the steps move it.
        prompt_.answer(true);
        onPage<QPushButton>(page_, "terminateButton")->click();
        settleAccounts();
        open(p.button, p.name);
        EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(p.firstBid(world()))));
        EXPECT_TRUE(enabled("marketStep4"));
        onPage<QPushButton>(page_, "marketStep4")->click();  // ">>"
        EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(p.firstBid(world()) + 1)));
        // Another entry brings its own bid.
        onPage<QTableWidget>(page_, "marketList")->setCurrentCell(1, 0);
        EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(world().session.offerAmount)));
        EXPECT_GT(static_cast<double>(world().session.offerAmount), 0);
    }
}

TEST_F(OfferPanelsTest, TheDriversRenewalAndTheMarketShowABidOnlyWhileATalkIsOpen) {
    const int first = seatRow(world().session.currentTeam, 1);
    // Held: the renewal frame is away and has no figure, also after the accounts.
    settleAccounts();
    open(HeadquartersPage::Button::Drivers, DriversPage::kName);
    EXPECT_TRUE(onPage<QWidget>(page_, "renewalFrame")->isHidden());
    EXPECT_EQ(text("renewalAmountLabel"), kDash);

    // Expired, after the accounts: the renewal bid he holds.
    world().driver[first].contractYears = 0;
    world().driver[first].askedSalary[1] = 3.2;
    world().driver[first].talksOpen[1] = true;
    world().driver[first].talksAgreed[1] = false;
    settleAccounts();
    open(HeadquartersPage::Button::Drivers, DriversPage::kName);
    EXPECT_FALSE(onPage<QWidget>(page_, "renewalFrame")->isHidden());
    EXPECT_EQ(text("renewalAmountLabel"), "3,20");

    // No driver in the second test seat: the market's first driver brings his bid, also
    // after the accounts; his talk moves it.
    const int test = seatRow(world().session.currentTeam, 4);
    if (!world().driver[test].name.empty()) releaseDriver(world(), test);
    settleAccounts();
    onPage<QSlider>(page_, "activeSlider")->setValue(4);
    onPage<QPushButton>(page_, "hireButton")->click();
    ASSERT_TRUE(onView(DriverMarketPage::kName));
    page_ = DriverMarketPage::kName;
    const Driver& pooled = world().driver[kFirstPoolRow];
    EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(pooled.askedSalary[1])));
    onPage<QPushButton>(page_, "marketStep4")->click();
    EXPECT_EQ(text("amountLabel"), toQt(twoDecimals(pooled.askedSalary[1] + 1)));
}

}  // namespace
}  // namespace kisapomo
