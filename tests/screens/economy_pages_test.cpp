/*
 * Checks what the organisation, factory and bank pages have in common: opening from their
 * headquarters buttons, returning by "backButton", and lying idle when no game runs. Each test
 * walks the kLinks table, so a page added there is covered by all three.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "economy/screens/bank_page.h"
#include "economy/screens/factory_page.h"
#include "economy/screens/organisation_page.h"
#include "game_fixture.h"

namespace kisapomo {
namespace {

struct Link {
    HeadquartersPage::Button button;
    const char* page;
};
constexpr Link kLinks[] = {
    {HeadquartersPage::Button::Organisation, OrganisationPage::kName},
    {HeadquartersPage::Button::Factory, FactoryPage::kName},
    {HeadquartersPage::Button::Bank, BankPage::kName},
};

using EconomyPagesTest = GameShellTest;

TEST_F(EconomyPagesTest, EachOpensFromItsButtonAndTakaisinComesBack) {
    startOneManagerGame(0);
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.page);
        QPushButton* button = headquarters()->button(link.button);
        // Clicking a disabled button does nothing, so without this the failure would only appear
        // as a page that did not open.
        ASSERT_TRUE(button->isEnabled());
        button->click();
        ASSERT_TRUE(onView(link.page));
        onPage<QPushButton>(link.page, "backButton")->click();
        EXPECT_TRUE(onView(HeadquartersPage::kName));
    }
}

TEST_F(EconomyPagesTest, ShownAtAnotherStepTakaisinReturnsToThatStep) {
    startOneManagerGame(0);
    headquarters()->nextWeekButton()->click();
    // The page that follows the headquarters is remembered by pointer. It must not be the
    // headquarters itself, or a page that always returned there would pass.
    Page* step = window_->currentPage();
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step, headquarters());
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.page);
        // Shown directly, since the headquarters and its buttons are not on view at this step.
        ASSERT_TRUE(window_->showPage(link.page));
        onPage<QPushButton>(link.page, "backButton")->click();
        EXPECT_EQ(window_->currentPage(), step);
    }
}

// With no game running there is no team to work on: every control is off.
TEST_F(EconomyPagesTest, WithoutAGameNothingCanBeDone) {
    ASSERT_FALSE(game_.world.gameRunning());
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.page);
        ASSERT_TRUE(window_->showPage(link.page));
        const QWidget* page = window_->page(link.page);
        // findChildren searches the whole widget tree, so check boxes and "backButton" count as
        // well. isEnabled is also false when a parent is disabled, so turning off a container is
        // enough.
        for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (const QAbstractSlider* s : page->findChildren<QAbstractSlider*>())
            EXPECT_FALSE(s->isEnabled()) << s->objectName().toStdString();
        for (const QLineEdit* e : page->findChildren<QLineEdit*>())
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        for (const QComboBox* c : page->findChildren<QComboBox*>())
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    // Showing the pages without a game must not raise a question or notice either.
    EXPECT_TRUE(prompt_.log().empty());
}

}  // namespace
}  // namespace kisapomo
