// The contract pages are no wider than the window the game starts in, also with their
// renewal frames on view, so opening a renewal never widens the window.

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include "contracts/screens/designer_page.h"
#include "contracts/screens/drivers_page.h"
#include "contracts/screens/sponsor_page.h"
#include "contracts/screens/supplier_page.h"
#include "game_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

// Opens six contract pages from the headquarters, each with its renewal frame on view, and checks
// that the window keeps the size it started with. The contracts are run out directly in the
// world's data before the first page is opened. Every round clicks into a page, measures and
// returns to the headquarters, where the next one has to begin.
class ContractPageWidthsTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(0);
        prompt_.clear();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    QSize laidOut() const {
        // Qt posts layout changes as events; delivered here, they have taken effect before the
        // size is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window_->size();
    }
};

TEST_F(ContractPageWidthsTest, EveryRenewalFrameFitsTheWindow) {
    World& w = game_.world;
    Team& team = w.team[w.session.currentTeam];
    w.driver[seatRow(w.session.currentTeam, 1)].contractYears = 0;
    team.tyreYears = 0;
    team.tyreRenewOpen = true;
    team.engineYears = 0;
    team.engineRenewOpen = true;
    team.oilYears = 0;
    team.oilRenewOpen = true;
    team.designerYears = 0;
    team.designerRenewOpen = true;
    team.sponsorYears = 0;
    team.sponsorRenewOpen = true;

    using B = HeadquartersPage::Button;
    const struct {
        B button;
        const char* page;
    } pages[] = {
        {B::Drivers, DriversPage::kName},     {B::Engines, SupplierPage::kEnginesName},
        {B::Tyres, SupplierPage::kTyresName}, {B::Oils, SupplierPage::kOilsName},
        {B::Engineers, DesignerPage::kName},  {B::Sponsors, SponsorPage::kName},
    };
    // Measured on the headquarters, before any renewal frame has been shown.
    const QSize start = laidOut();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        headquarters()->button(p.button)->click();
        ASSERT_TRUE(onView(p.page));
        // Without this the size check would also pass with the frame closed.
        EXPECT_FALSE(onPage<QGroupBox>(p.page, "renewalFrame")->isHidden());
        // Height counts as well as width.
        EXPECT_EQ(laidOut(), start);
        saveScreenshot(*window_, QString("renewal_") + p.page);
        onPage<QPushButton>(p.page, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
}

}  // namespace
}  // namespace kisapomo
