/*
 * Works the factory page like a player: buys trucks, orders a new car design and picks the
 * material of parts. Team and manager are set in the world before open(), and the tests then
 * compare the stored fields, the widgets and the messages logged by prompt_. A purchase needs its
 * answer queued before the click, while a material is chosen by key presses sent to the list.
 * After back() the headquarters has to show the balance that a purchase left.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "economy/factory.h"
#include "economy/screens/factory_page.h"
#include "game_fixture.h"
#include "screenshot.h"
#include "shell/headquarters.h"

namespace kisapomo {
namespace {

constexpr const char* kPage = FactoryPage::kName;

class FactoryPageTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(0);
        // The tests count log entries exactly, so nothing from the start of the game may remain.
        prompt_.clear();
    }

    Team& team() { return game_.world.team[game_.world.session.currentTeam]; }
    // Trucks, money and materials are kept on the team, but the weeks of a running design on the
    // manager.
    Manager& manager() { return game_.world.manager[game_.world.session.currentManager]; }

    void open() {
        // The page is opened by a button on the headquarters, so a test that opens it again has to
        // call back() first.
        ASSERT_TRUE(onView(HeadquartersPage::kName));
        headquarters()->button(HeadquartersPage::Button::Factory)->click();
        ASSERT_TRUE(onView(kPage));
    }
    void back() {
        onPage<QPushButton>(kPage, "backButton")->click();
        ASSERT_TRUE(onView(HeadquartersPage::kName));
    }
    QLabel* label(const char* name) const { return onPage<QLabel>(kPage, name); }
    QPushButton* button(const char* name) const { return onPage<QPushButton>(kPage, name); }
    QComboBox* materialList(int p) const {
        return onPage<QComboBox>(kPage, QString("material%1List").arg(p));
    }
    // The player steps a material list one entry down with the keyboard, as a choice made.
    static void stepDown(QComboBox* list) {
        // sendEvent() hands the key straight to the list, so it needs no focus and has been
        // handled on return. In Qt a key press makes the list emit activated(), which
        // setCurrentIndex() does not, so this stands for a real choice.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &down);
    }

    void expectTheView() const {
        const FactoryView view = factoryView(game_.world);
        EXPECT_EQ(label("trucksLabel")->text(), toQt(view.trucks));
        EXPECT_EQ(button("buyTruckButton")->isEnabled(), view.buyTruckEnabled);
        EXPECT_EQ(button("designButton")->isEnabled(), view.designEnabled);
        // isHidden() tells the label's own state. isVisible() would also be false whenever a
        // parent is not on screen.
        EXPECT_EQ(label("noDesignerLabel")->isHidden(), !view.showNoDesigner);
        EXPECT_EQ(label("designProgressLabel")->text(), toQt(view.designProgress));
        EXPECT_EQ(label("designProgressLabel")->isHidden(), view.designProgress.empty());
        // Parts are numbered from 1, in the view and in the widget names alike, while the entries
        // of a list start at 0.
        for (int p = 1; p <= kMaterialParts; ++p) {
            SCOPED_TRACE(p);
            const MaterialListView& list = view.materials[p];
            EXPECT_EQ(onPage<QLabel>(kPage, QString("material%1Caption").arg(p))->text(),
                      toQt(list.caption));
            QComboBox* box = materialList(p);
            // The index of the loop below is valid only if the list has its full number of
            // entries.
            ASSERT_EQ(box->count(), kMaterialEntries);
            for (int e = 0; e < kMaterialEntries; ++e)
                EXPECT_EQ(box->itemText(e), toQt(list.entries[static_cast<std::size_t>(e)]));
            EXPECT_EQ(box->currentIndex(), list.selected);
            EXPECT_EQ(onPage<QLabel>(kPage, QString("material%1Effect").arg(p))->text(),
                      toQt(list.effect));
        }
    }
    QString headquartersMoney() const {
        return onPage<QLabel>(HeadquartersPage::kName, "moneyLabel")->text();
    }
};

TEST_F(FactoryPageTest, OpensWithTheTeamsTrucksDesignAndMaterials) {
    // Value 1 is the chosen entry, 2 the change in pace and 3 the change in reliability: here
    // entry 2 with +1 and -1.
    team().partMaterial[2] = {0, 2, 1, -1};  // an engine of "Hiilikuitu+Titaani"
    open();
    expectTheView();
    EXPECT_EQ(label("titleLabel")->text(), "Tehdas");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "designFrame")->title(), "Suunnittele uusi auto");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "trucksFrame")->title(), "Osta kuljetusrekkoja");
    EXPECT_EQ(onPage<QGroupBox>(kPage, "materialFrame")->title(), "Valmistusmateriaali");
    EXPECT_EQ(label("trucksCaption")->text(), "Kuljetusrekkoja on käytettävissä:");
    EXPECT_EQ(label("trucksExplanation")->text(),
              "Kuljetusrekka maksaa 600 000 euroa. Mitä enemmän sinulla on rekkoja sitä "
              "paremmin joutuvat kuljetukset ja sitä vähemmän työntekijät saavat stressiä.");
    EXPECT_EQ(materialList(2)->currentText(), "Hiilikuitu+Titaani");
    // Filling the lists chooses nothing.
    EXPECT_EQ(team().partMaterial[2][1], 2);
    saveScreenshot(*window_, "factory");
}

TEST_F(FactoryPageTest, ATruckIsBoughtOnlyWithYes) {
    team().trucks = 3;
    // Enough for one truck at 600 000 €, which leaves 400 000 €.
    team().money = 1000000;
    // "Ei" comes first and nothing is reset between the rounds, so the second one starts from 3
    // trucks and 1 000 000 € only if the refusal changed nothing.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        open();
        prompt_.clear();
        prompt_.answer(yes);
        button("buyTruckButton")->click();
        ASSERT_EQ(prompt_.log().size(), 1u);
        EXPECT_TRUE(prompt_.log()[0].question);
        EXPECT_EQ(prompt_.log()[0].title, "Varmistus");
        EXPECT_EQ(prompt_.log()[0].text, "Haluatko varmasti ostaa uuden kuljetusrekan?");
        EXPECT_TRUE(prompt_.log()[0].defaultNo);  // Return or Escape spends nothing
        EXPECT_EQ(team().trucks, yes ? 4 : 3);
        EXPECT_EQ(static_cast<double>(team().money), yes ? 400000 : 1000000);
        EXPECT_EQ(label("trucksLabel")->text(), yes ? "4/15 kpl" : "3/15 kpl");
        back();
    }
    // The last round was the "Kyllä", so the headquarters shows the reduced balance.
    EXPECT_TRUE(headquartersMoney().contains(" 400 000  € (")) << headquartersMoney().toStdString();
}

TEST_F(FactoryPageTest, NoTruckWithoutTheMoneyNorBeyondFifteen) {
    team().trucks = 3;
    // One euro short of the price, the closest sum that has to be refused.
    team().money = 599999;
    open();
    button("buyTruckButton")->click();
    // Only a notice is logged, not a question, so no answer is queued before the click.
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Info");
    EXPECT_EQ(prompt_.log()[0].text, "Sinulla ei ole tarpeeksi rahaa!");
    EXPECT_EQ(team().trucks, 3);
    EXPECT_EQ(static_cast<double>(team().money), 599999);
    back();

    team().trucks = 15;
    // Plenty of money, so that the count of trucks alone can be what turns the button off.
    team().money = 100000000;
    open();
    EXPECT_FALSE(button("buyTruckButton")->isEnabled());
    EXPECT_EQ(label("trucksLabel")->text(), "15/15 kpl");
}

TEST_F(FactoryPageTest, ANewDesignIsPaidAndRunsFourWeeks) {
    // The design button depends on a chief designer with years left, so without one the rest of
    // the test would have no ground.
    ASSERT_GT(team().designerYears, 0);
    // Exactly the price: a balance equal to it is enough, and the account ends at 0.
    team().money = 30000000;
    open();
    ASSERT_TRUE(button("designButton")->isEnabled());
    EXPECT_TRUE(label("noDesignerLabel")->isHidden());
    EXPECT_TRUE(label("designProgressLabel")->isHidden());
    // It asks before the 30 M€ go: "Ei" spends nothing, "Kyllä" starts the design.
    prompt_.answer(false);
    button("designButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "Varmistus");
    EXPECT_TRUE(prompt_.log()[0].text.contains("30 miljoonaa euroa"));
    EXPECT_TRUE(prompt_.log()[0].defaultNo);
    EXPECT_EQ(static_cast<double>(team().money), 30000000);
    EXPECT_EQ(manager().carDesignWeeks, 0);
    // The log still holds the first question, so the second is checked through the answers left
    // over instead of by counting entries.
    prompt_.answer(true);
    button("designButton")->click();
    // An answer still waiting would mean that the second click never asked.
    EXPECT_EQ(prompt_.unanswered(), 0);
    EXPECT_EQ(static_cast<double>(team().money), 0);
    // The counter stands one above the weeks shown: 5 reads as 4 on the page, and the 3 set
    // further down reads as 2.
    EXPECT_EQ(manager().carDesignWeeks, 5);
    EXPECT_FALSE(button("designButton")->isEnabled());
    EXPECT_FALSE(label("designProgressLabel")->isHidden());
    EXPECT_EQ(label("designProgressLabel")->text(), "Suunnittelu kestää vielä 4 viikkoa.");
    saveScreenshot(*window_, "factory_design_running");
    back();
    EXPECT_TRUE(headquartersMoney().contains(" 0  € (")) << headquartersMoney().toStdString();

    // Still running the next time the page is shown.
    manager().carDesignWeeks = 3;
    open();
    EXPECT_FALSE(button("designButton")->isEnabled());
    EXPECT_EQ(label("designProgressLabel")->text(), "Suunnittelu kestää vielä 2 viikkoa.");
}

TEST_F(FactoryPageTest, NoDesignWithoutTheMoneyOrAChiefDesigner) {
    team().money = 29999999;
    open();
    button("designButton")->click();
    ASSERT_EQ(prompt_.log().size(), 1u);
    EXPECT_EQ(prompt_.log()[0].title, "!");
    EXPECT_EQ(prompt_.log()[0].text, "Sinulla ei ole tarpeeksi rahaa!");
    EXPECT_EQ(static_cast<double>(team().money), 29999999);
    EXPECT_EQ(manager().carDesignWeeks, 0);
    // Too little money leaves the button on and is told only at the click, whereas a missing
    // designer turns the button off beforehand.
    EXPECT_TRUE(button("designButton")->isEnabled());
    back();

    team().designerYears = 0;
    // More than the price, so only the missing designer can be the reason.
    team().money = 100000000;
    open();
    EXPECT_FALSE(button("designButton")->isEnabled());
    EXPECT_FALSE(label("noDesignerLabel")->isHidden());
    EXPECT_EQ(label("noDesignerLabel")->text(), "Sinulla ei ole pääsuunnittelijaa!");
    saveScreenshot(*window_, "factory_no_designer");
}

TEST_F(FactoryPageTest, AChosenMaterialIsStoredWithItsModifiers) {
    struct Case {
        int part;
        int steps;  // entries down from the first
        int pace;
        int reliability;
    };
    // Each case takes another part, so every list still stands at its first entry when its turn
    // comes.
    const Case cases[] = {
        {1, 1, +1, -1},  // brakes of "Asbesti"
        {3, 2, +2, -1},  // gearbox of "Hiilikuitu+Teräs"
        {4, 1, +2, -2},  // suspension arms of "Hiilikuitu"
        {2, 2, +1, -1},  // engine of "Hiilikuitu+Titaani"
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The steps are counted from the first entry, so another start would end on another
        // material.
        ASSERT_EQ(materialList(c.part)->currentIndex(), 0);
        // Two steps pass through entry 1 on the way to 2, and each step is a choice of its own.
        // The stored modifiers must therefore be replaced, not added up.
        for (int i = 0; i < c.steps; ++i)
            stepDown(materialList(c.part));
        // A reference into the team, so the checks read what the page wrote and not a copy from
        // before.
        const Rows<int, kMaterialValues>& stored = team().partMaterial[c.part];
        EXPECT_EQ(stored[1], c.steps);
        EXPECT_EQ(stored[2], c.pace);
        EXPECT_EQ(stored[3], c.reliability);
        EXPECT_EQ(materialList(c.part)->currentIndex(), c.steps);
        // The label beside the list follows the choice.
        EXPECT_TRUE(onPage<QLabel>(kPage, QString("material%1Effect").arg(c.part))
                        ->text()
                        .startsWith(QString("Vauhti +%1").arg(c.pace)));
    }
    // The choices are there when the page is shown again.
    back();
    open();
    expectTheView();
    // The second case left the gearbox at entry 2, which is this material.
    EXPECT_EQ(materialList(3)->currentText(), "Hiilikuitu+Teräs");
}

}  // namespace
}  // namespace kisapomo
