/*
 * Checks the drivers screen and the driver market by operating their widgets and comparing what
 * they show with the core's own views of the same world. The fixture starts a one-manager game and
 * opens the drivers screen; the market is reached from there with the hire button, for the slot
 * that is active at that moment. The tests cover moving between slots, firing, changing places,
 * renewal, hiring, sorting and copying the list. Pages and core share one world, so the order
 * counts: fields are set before a page is shown or refreshed, and prompt answers and random draws
 * are queued before the click that uses them. The last test stands apart and runs with no game at
 * all.
 */
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "contracts/drivers.h"
#include "contracts/screens/driver_market_page.h"
#include "contracts/screens/drivers_page.h"
#include "game_fixture.h"
#include "screenshot.h"

namespace kisapomo {
namespace {

// The same strings serve to check which page is in view and to find widgets on a page. That is why
// the helpers below take the page as an argument: one test often works on both pages.
constexpr const char* kDrivers = DriversPage::kName;
constexpr const char* kMarket = DriverMarketPage::kName;

// A one-manager game with the drivers screen opened from the headquarters.
class DriversPagesTest : public GameShellTest {
  protected:
    // The drivers screen is opened here, so each test starts on it with the first slot active and
    // an empty prompt log.
    void SetUp() override {
        GameShellTest::SetUp();
        startOneManagerGame(0);
        prompt_.clear();
        headquarters()->button(HeadquartersPage::Button::Drivers)->click();
        ASSERT_TRUE(onView(kDrivers));
    }

    World& world() { return game_.world; }
    // Gives the driver who now sits in the slot, as a reference into the live table. After places
    // are changed or a driver is fired, the same call gives another driver, so names have to be
    // copied beforehand.
    Driver& seat(int slot) { return world().driver[seatRow(world().session.currentTeam, slot)]; }
    Team& team() { return world().team[world().session.currentTeam]; }

    template <class T>
    T* on(const char* page, const QString& name) const {
        return onPage<T>(page, name);
    }
    QString text(const char* page, const QString& label) const {
        return on<QLabel>(page, label)->text();
    }
    // A click on a disabled button does nothing in Qt, so without this check a test could go on as
    // if the press had worked. The ASSERT leaves press() alone; the calling test continues with
    // the failure recorded.
    void press(const char* page, const QString& button) const {
        QPushButton* b = on<QPushButton>(page, button);
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        b->click();
    }
    bool enabledOn(const char* page, const QString& name) const {
        return on<QWidget>(page, name)->isEnabled();
    }
    // Goes through the slider as the player would. Setting the value it already has sends no
    // change signal, so activating the active slot does nothing.
    void activate(int slot) const { on<QSlider>(kDrivers, "activeSlider")->setValue(slot); }

    // Every card and control against the core's view of the active slot.
    void expectTheDriversView(int slot) const {
        // The view is built anew on each call, so this can be used after any change to check that
        // the page has kept up with the world.
        const DriversView view = driversView(game_.world, slot);
        const char* lines[] = {"Identity", "Skills", "Contract", "Salary", "Condition"};
        for (int s = 1; s <= kDriverSlots; ++s) {
            const DriverCard& card = view.cards[s];
            // The order has to match that of the line names above, because the two arrays are read
            // with the same index.
            const std::string* values[] = {&card.identity, &card.skills, &card.contract,
                                           &card.salary, &card.condition};
            EXPECT_EQ(on<QGroupBox>(kDrivers, QString("card%1").arg(s))->title(),
                      toQt(card.caption));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(text(kDrivers, QString("card%1%2").arg(s).arg(lines[i])),
                          toQt(*values[i]))
                    << s << lines[i];
        }
        EXPECT_EQ(on<QSlider>(kDrivers, "activeSlider")->value(), slot);
        EXPECT_EQ(text(kDrivers, "activeCaption"), toQt(view.activeCaption));
        EXPECT_EQ(enabledOn(kDrivers, "hireButton"), view.hireEnabled);
        EXPECT_EQ(enabledOn(kDrivers, "fireButton"), view.fireEnabled);
        // isHidden() tells what the page decided for this frame, whether or not the window itself
        // is on the screen.
        EXPECT_EQ(on<QWidget>(kDrivers, "renewalFrame")->isHidden(), !view.renewalShown);
        EXPECT_EQ(on<QCheckBox>(kDrivers, "autoTestBox")->isChecked(), view.autoTestDrivers);
    }

    // The market's list holds exactly the core's rows.
    void expectTheMarketList() const {
        // Row r of the table is compared with row r of the core, so this holds only while the list
        // is in the pool's order. Call it before any heading has been clicked.
        const std::vector<MarketDriverRow> rows = driverMarketRows(game_.world);
        auto* table = on<QTableWidget>(kMarket, "marketTable");
        ASSERT_EQ(table->rowCount(), static_cast<int>(rows.size()));
        // The career figures are the last five columns. They begin at column 11, so the table has
        // 16.
        ASSERT_EQ(table->columnCount(), kMarketFirstCareerColumn + 5);
        EXPECT_EQ(table->horizontalHeaderItem(kMarketFirstSkillColumn + 1)->text(), "KI");
        EXPECT_EQ(table->horizontalHeaderItem(kMarketFirstSkillColumn + 1)->toolTip(), "Kilpailu");
        // The career's race count reads "KI" too: its tooltip tells them apart.
        EXPECT_EQ(table->horizontalHeaderItem(kMarketFirstCareerColumn)->text(), "KI");
        EXPECT_EQ(table->horizontalHeaderItem(kMarketFirstCareerColumn)->toolTip(),
                  "Kilpailut uran aikana");
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            EXPECT_EQ(table->item(row, 0)->text(), toQt(rows[r].name)) << row;
            EXPECT_EQ(table->item(row, 1)->text(), toQt(rows[r].nationality)) << row;
            EXPECT_EQ(table->item(row, 2)->text(), toQt(rows[r].age)) << row;
            EXPECT_EQ(table->item(row, 3)->text(), toQt(rows[r].asked)) << row;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(table->item(row, kMarketFirstSkillColumn + k)->text(),
                          toQt(rows[r].skills[static_cast<std::size_t>(k)]))
                    << row;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(table->item(row, kMarketFirstCareerColumn + k)->text(),
                          toQt(rows[r].career[static_cast<std::size_t>(k)]))
                    << row;
        }
    }

    // Empties slot 4 through "Potkut", answering Yes.
    void fireSecondTestDriver() {
        // Slot 4 stays active afterwards even when there was nobody to fire, and the tests rely on
        // that: the hire button opens the market for the active slot.
        activate(4);
        if (seat(4).name.empty()) return;
        prompt_.answer(true);
        press(kDrivers, "fireButton");
        ASSERT_TRUE(seat(4).name.empty());
        // The confirmation is dropped from the log, so that a test can later expect an empty log
        // or count only its own dialogs.
        prompt_.clear();
    }
};

// Moving the active driver only marks the active card's title in bold: every card keeps the
// page's font, before and after, whichever cards were active on the way.
TEST_F(DriversPagesTest, CardsKeepTheirFontWhenTheActiveDriverMoves) {
    // Returns the font by value, so the fonts kept below stay as they were at the start and do not
    // follow later changes to the labels.
    const auto fontOf = [this](int slot, const char* line) {
        return on<QLabel>(kDrivers, QString("card%1%2").arg(slot).arg(line))->font();
    };
    const auto titleBold = [this](int slot) {
        return on<QGroupBox>(kDrivers, QString("card%1").arg(slot))->font().bold();
    };
    // The first card is the active one here, so its fonts are the measure for all cards, active or
    // not.
    const QFont identity = fontOf(1, "Identity");
    const QFont skills = fontOf(1, "Skills");
    EXPECT_TRUE(identity.bold());
    EXPECT_FALSE(skills.bold());
    // Visits every slot, goes back to 1 and ends on 4 again, so that cards which have gained and
    // lost the marking are checked as well.
    for (int active : {2, 3, 4, 1, 4}) {
        activate(active);
        for (int s = 1; s <= kDriverSlots; ++s) {
            SCOPED_TRACE(testing::Message() << "active " << active << ", card " << s);
            EXPECT_EQ(fontOf(s, "Identity").pointSizeF(), identity.pointSizeF());
            EXPECT_TRUE(fontOf(s, "Identity").bold());
            for (const char* line : {"Skills", "Contract", "Salary", "Condition"}) {
                EXPECT_EQ(fontOf(s, line).pointSizeF(), skills.pointSizeF()) << line;
                EXPECT_FALSE(fontOf(s, line).bold()) << line;
            }
            EXPECT_EQ(titleBold(s), s == active);
        }
    }
}

// Covers how the screen looks when it opens, its help text and its check box, and that it forgets
// the chosen slot when it is left.
TEST_F(DriversPagesTest, ShowsTheFourCardsAndTheFirstDriverActive) {
    expectTheDriversView(1);
    EXPECT_FALSE(seat(1).name.empty());
    EXPECT_TRUE(text(kDrivers, "card1Identity").startsWith(toQt(seat(1).name + ", ")));
    EXPECT_EQ(on<QCheckBox>(kDrivers, "autoTestBox")->text(),
              "Käytä testiviikolla automaattisesti testikuljettajia.");
    EXPECT_EQ(on<QGroupBox>(kDrivers, "changePlacesFrame")->title(),
              "Vaihda aktivoidun kuljettajan paikkaa:");
    saveScreenshot(*window_, "drivers_page");

    press(kDrivers, "helpButton");
    ASSERT_EQ(prompt_.log().size(), 1U);
    // The help box only informs. It is not a yes-or-no question, so no answer has to be queued for
    // it.
    EXPECT_FALSE(prompt_.log()[0].question);
    EXPECT_EQ(prompt_.log()[0].title, "Mystisten lyhennelmien selitykset");
    EXPECT_TRUE(
        prompt_.log()[0].text.contains("Arvot ovat väliltä 10-20. Mitä suurempi, sitä "
                                       "parempi"));
    EXPECT_TRUE(prompt_.log()[0].text.contains(
        "ELÄKE! teksti kertoo, että kuljettaja jää nykyisen sopimuksen jälkeen eläkkeelle."));

    // The check box is the manager's test-driver option.
    on<QCheckBox>(kDrivers, "autoTestBox")->click();
    EXPECT_TRUE(world().manager[1].autoTestDrivers);

    // A slot other than the first is chosen before leaving, since otherwise the return to slot 1
    // below would prove nothing.
    activate(3);
    expectTheDriversView(3);
    press(kDrivers, "backButton");
    EXPECT_TRUE(onView(HeadquartersPage::kName));
    // Shown again, the first slot is active.
    headquarters()->button(HeadquartersPage::Button::Drivers)->click();
    expectTheDriversView(1);
}

TEST_F(DriversPagesTest, FiringAsksWithTheCostAndOnlyYesFires) {
    // Two years at 3.5 M€ make the 7 M€ named in the question and taken from the money.
    seat(1).contractYears = 2;
    seat(1).salary = 3.5;
    const std::string name = seat(1).name;
    const double money = team().money;
    // No comes first and must leave the driver in his seat, because the second round fires that
    // same driver.
    for (const bool yes : {false, true}) {
        prompt_.clear();
        prompt_.answer(yes);
        press(kDrivers, "fireButton");
        ASSERT_EQ(prompt_.log().size(), 1U);
        EXPECT_TRUE(prompt_.log()[0].question);
        EXPECT_EQ(prompt_.log()[0].title, "Irtisanomisen vahvistus.");
        EXPECT_TRUE(prompt_.log()[0].defaultNo);
        EXPECT_EQ(prompt_.log()[0].text,
                  "Ykköskuljettajan irtisanominen maksaa 7 M€. Haluatko "
                  "irtisanoa ykköskuljettajan?");
        // One check for both rounds: the seat is empty exactly when the answer was Yes.
        EXPECT_EQ(seat(1).name.empty(), yes);
    }
    // The button was pressed twice but the fee is taken once, so the refused round cost nothing.
    EXPECT_DOUBLE_EQ(team().money, money - 7000000);
    // The fired driver goes back to the market and stands at the head of the pool.
    EXPECT_EQ(world().driver[kFirstPoolRow].name, name);
    expectTheDriversView(1);
    EXPECT_TRUE(enabledOn(kDrivers, "hireButton"));
}

TEST_F(DriversPagesTest, ChangingPlacesMovesTheSelectorWithTheDriver) {
    // Both names are copied, because seat() gives whoever sits in the slot at the time, and the
    // presses below swap the two.
    const std::string first = seat(1).name;
    const std::string fourth = seat(4).name;
    press(kDrivers, "moveLeftButton");  // slot 1 and slot 4 are neighbours
    EXPECT_EQ(seat(4).name, first);
    EXPECT_EQ(seat(1).name, fourth);
    // The slider follows the driver to slot 4 and does not stay where he was, so the next press
    // moves the same man again.
    expectTheDriversView(4);
    // Right from the last slot leads round to the first, which undoes the first move completely.
    press(kDrivers, "moveRightButton");
    EXPECT_EQ(seat(1).name, first);
    expectTheDriversView(1);
}

// Renews a contract that has run out, and shows that a change of length after the answer calls for
// a new answer.
TEST_F(DriversPagesTest, AnExpiredDriverIsRenewedInTheFrame) {
    // A reference into the world: the fields set here are what the page reads, and the results of
    // the clicks are read back through it.
    Driver& d = seat(2);
    d.contractYears = 0;
    d.salary = 2.0;
    d.age = 30;
    d.askedSalary[1] = 2.0;
    d.talksOpen[1] = true;
    d.talksAgreed[1] = false;
    // Slot 2 becomes active only after its fields are set, so the page fills the renewal frame
    // from the expired contract.
    activate(2);
    expectTheDriversView(2);
    EXPECT_EQ(text(kDrivers, "renewalStatusLabel"), "Neuvottelumme ovat kesken...");
    EXPECT_EQ(text(kDrivers, "renewalAmountLabel"), toQt(driversView(world(), 2).offer));
    EXPECT_FALSE(enabledOn(kDrivers, "renewButton"));
    saveScreenshot(*window_, "drivers_renewal");

    // Raise the bid well past what he asks and agree.
    press(kDrivers, "renewalStep4");
    press(kDrivers, "renewalStep4");
    // Two steps of 1 M€ on top of the 2.0 he asks.
    EXPECT_DOUBLE_EQ(world().session.offerAmount, 4.0);
    on<QSlider>(kDrivers, "renewalYearsSlider")->setValue(2);
    game_.rng.script({0.0, 0.0});  // acceptance, then the delighted reply
    press(kDrivers, "renewalNegotiateButton");
    EXPECT_TRUE(d.talksAgreed[1]);
    EXPECT_EQ(text(kDrivers, "renewalStatusLabel"),
              toQt(driverRenewalTexts().delighted[0]) + "\nSovittu: 4,00 M€ / vuosi, 2 vuotta.");
    // After an agreement the amount is fixed and talking again is pointless, but the length below
    // stays open to change.
    EXPECT_FALSE(enabledOn(kDrivers, "renewalNegotiateButton"));
    EXPECT_FALSE(enabledOn(kDrivers, "renewalStep4"));

    // Another length after his answer is another offer: he has to answer again.
    auto* length = on<QSlider>(kDrivers, "renewalYearsSlider");
    ASSERT_TRUE(length->isEnabled());
    length->setValue(3);
    EXPECT_FALSE(d.talksAgreed[1]);
    EXPECT_EQ(text(kDrivers, "renewalStatusLabel"), "Neuvottelumme ovat kesken...");
    EXPECT_EQ(text(kDrivers, "renewalYearsLabel"), "3 vuotta.");
    EXPECT_FALSE(enabledOn(kDrivers, "renewButton"));
    // Three years need at most 2.0 × (1 + 10 / 70) + 3 / 5: 4.0 is still plenty.
    game_.rng.script({0.9});
    // The bound comes to about 2.89, well under the bid of 4.0, so he agrees even on a draw as
    // high as 0.9. The wording of his reply is not checked this time, so it needs no scripted
    // draw.
    press(kDrivers, "renewalNegotiateButton");
    ASSERT_TRUE(d.talksAgreed[1]);
    length->setValue(3);  // the agreed length again: nothing reopens
    EXPECT_TRUE(d.talksAgreed[1]);

    press(kDrivers, "renewButton");
    EXPECT_EQ(d.contractYears, 3);
    EXPECT_DOUBLE_EQ(d.salary, 4.0);
    EXPECT_TRUE(on<QWidget>(kDrivers, "renewalFrame")->isHidden());
    EXPECT_EQ(text(kDrivers, "card2Contract"), "Sopimuksen kesto: 3 vuotta");
    EXPECT_TRUE(prompt_.log().empty());
}

// Follows a hiring from an empty slot to the signed contract, including an agreement that is
// withdrawn and made again on the way.
TEST_F(DriversPagesTest, TheMarketHiresOneDriverIntoTheChosenSlot) {
    fireSecondTestDriver();
    press(kDrivers, "hireButton");
    ASSERT_TRUE(onView(kMarket));
    // The market takes over the slot that was active on the drivers screen, here the one just
    // emptied.
    EXPECT_EQ(world().session.chosenDriverSlot, 4);
    expectTheMarketList();
    auto* table = on<QTableWidget>(kMarket, "marketTable");
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(text(kMarket, "statusLabel"), "Neuvottelumme ovat vielä kesken.");
    saveScreenshot(*window_, "driver_market");

    press(kMarket, "helpButton");
    ASSERT_EQ(prompt_.log().size(), 1U);
    EXPECT_EQ(prompt_.log()[0].title, "Mystisten lyhennelmien selitykset");
    prompt_.clear();

    // The second row: its bid becomes the working amount.
    table->setCurrentCell(1, 0);
    // Row 1 of the unsorted list is the second driver of the pool, hence the offset of one from
    // the first pool row.
    const int p = kFirstPoolRow + 1;
    // A full copy, because signing takes the driver out of the pool and row p then holds someone
    // else.
    const Driver chosen = world().driver[p];
    const std::string next = world().driver[p + 1].name;
    EXPECT_DOUBLE_EQ(world().session.offerAmount, chosen.askedSalary[1]);
    // A bid far above anything he asks is accepted (no walk-out can happen then).
    for (int i = 0; i < 10; ++i)
        press(kMarket, "marketStep4");
    // The bid is read once the steps are done. Changing the length later does not alter it, so it
    // is also the salary expected at the signing.
    const double bid = world().session.offerAmount;
    auto* length = on<QSlider>(kMarket, "yearsSlider");
    length->setValue(1);
    EXPECT_EQ(text(kMarket, "yearsLabel"), "1 vuosi.");
    press(kMarket, "negotiateButton");
    EXPECT_TRUE(world().driver[p].talksAgreed[1]);
    // The column with the asking price now has to show what the core gives after the talk, so the
    // list is refreshed by a talk and not only when the page opens.
    EXPECT_EQ(table->item(1, 3)->text(), toQt(driverMarketRows(world())[1].asked));
    EXPECT_FALSE(enabledOn(kMarket, "negotiateButton"));
    ASSERT_TRUE(enabledOn(kMarket, "signButton"));
    EXPECT_TRUE(text(kMarket, "statusLabel").endsWith(", 1 vuosi."));

    // Five years are another offer: the answer for one no longer holds.
    length->setValue(5);
    EXPECT_FALSE(world().driver[p].talksAgreed[1]);
    EXPECT_EQ(text(kMarket, "statusLabel"), "Neuvottelumme ovat vielä kesken.");
    EXPECT_FALSE(enabledOn(kMarket, "signButton"));
    EXPECT_TRUE(enabledOn(kMarket, "negotiateButton"));
    saveScreenshot(*window_, "driver_market_reopened");
    // Going back to the first length does not bring the old agreement back. The talk has to be
    // held again before the contract can be signed.
    length->setValue(1);
    press(kMarket, "negotiateButton");
    ASSERT_TRUE(enabledOn(kMarket, "signButton"));

    press(kMarket, "signButton");
    EXPECT_EQ(seat(4).name, chosen.name);
    EXPECT_EQ(seat(4).contractYears, 1);
    EXPECT_DOUBLE_EQ(seat(4).salary, bid);
    // The page shows the contract just made, not the next driver's talk.
    const DriverCard signedCard = driversView(world(), 4).cards[4];
    EXPECT_EQ(text(kMarket, "statusLabel"),
              toQt(signedCard.identity + "\n" + signedCard.contract + "\n" + signedCard.salary));
    EXPECT_EQ(signedCard.contract, "Sopimuksen kesto: 1 vuosi");
    saveScreenshot(*window_, "driver_market_signed");
    EXPECT_EQ(world().driver[p].name, next);  // the pool closed up
    expectTheMarketList();
    // One hire per visit.
    for (const char* name :
         {"marketTable", "negotiateButton", "signButton", "marketStep4", "yearsSlider"})
        EXPECT_FALSE(enabledOn(kMarket, name)) << name;
    EXPECT_TRUE(prompt_.log().empty());

    // The active slot is set again after the return, because the drivers screen starts from slot 1
    // each time it is shown.
    press(kMarket, "backButton");
    ASSERT_TRUE(onView(kDrivers));
    activate(4);
    expectTheDriversView(4);
    EXPECT_FALSE(enabledOn(kDrivers, "hireButton"));
}

// Covers the market list itself: the marking of drivers who refuse to talk, sorting, column
// widths, the link between row and driver, and copying.
TEST_F(DriversPagesTest, TheMarketSortsByAHeadingAndMarksWhoWillNotTalk) {
    fireSecondTestDriver();
    // The first pool driver walked out on this manager; the second is open.
    world().driver[kFirstPoolRow].talksOpen[1] = false;
    press(kDrivers, "hireButton");
    ASSERT_TRUE(onView(kMarket));
    auto* table = on<QTableWidget>(kMarket, "marketTable");
    ASSERT_GT(table->rowCount(), 2);
    EXPECT_TRUE(table->item(0, 0)->font().strikeOut());
    EXPECT_EQ(table->item(0, 0)->toolTip(), toQt(contract_screens::kClosedTip));
    EXPECT_FALSE(table->item(1, 0)->font().strikeOut());

    // "Ikä" sorts by age as a number, a second click turns the order round; the selection
    // stays with the driver and a selected row talks with the driver it shows.
    auto ages = [table] {
        std::vector<int> out;
        for (int r = 0; r < table->rowCount(); ++r)
            out.push_back(table->item(r, 2)->text().toInt());
        return out;
    };
    // The driver of row 0, who is selected when the page opens. After two sorts the current row
    // must still be his, wherever it has moved.
    const std::string first = world().driver[kFirstPoolRow].name;
    // Sorting keeps every column's width, so a second click lands on the same heading.
    QHeaderView* header = table->horizontalHeader();
    auto widths = [header] {
        std::vector<int> out;
        for (int c = 0; c < header->count(); ++c)
            out.push_back(header->sectionSize(c));
        return out;
    };
    QApplication::processEvents();  // the list laid out as the player first sees it
    const std::vector<int> before = widths();
    table->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(widths(), before);
    std::vector<int> up = ages();
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    table->horizontalHeader()->sectionClicked(2);
    std::vector<int> down = ages();
    // Read from the end, a descending list is ascending, and drivers of equal age may stand in
    // either order.
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_EQ(table->item(table->currentRow(), 0)->text(), toQt(first));
    EXPECT_EQ(widths(), before);
    saveScreenshot(*window_, "driver_market_sorted");

    // With the oldest first, the last row shows one of the youngest drivers, far from his place in
    // the pool unless chance has it so.
    const int last = table->rowCount() - 1;
    const QString shown = table->item(last, 0)->text();
    table->setCurrentCell(last, 0);
    // A sorted row no longer tells the driver's place in the pool, so his record is looked up by
    // name. Zero means not found, which works because the pool rows searched begin above it.
    int record = 0;
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d)
        if (toQt(world().driver[d].name) == shown) record = d;
    ASSERT_NE(record, 0);
    EXPECT_DOUBLE_EQ(world().session.offerAmount, world().driver[record].askedSalary[1]);
    game_.rng.script({0.0, 0.0});
    for (int i = 0; i < 10; ++i)
        press(kMarket, "marketStep4");
    press(kMarket, "negotiateButton");
    EXPECT_TRUE(world().driver[record].talksAgreed[1]);
    // The list keeps its order when it is refilled.
    EXPECT_EQ(table->item(last, 0)->text(), shown);
    // His PP is now the bid, and says so.
    EXPECT_TRUE(table->item(last, 3)->toolTip().startsWith("Viimeisin tarjouksesi."));
    // The tip on the name is the mark of a driver who has ended the talks, so it has to stay empty
    // after an agreement.
    EXPECT_EQ(table->item(last, 0)->toolTip(), "");
    // Each skill sorts on its own, as a number ("9" before "14").
    const int race = kMarketFirstSkillColumn + 1;
    const std::vector<int> talked = widths();  // a bid in PP may have widened its column
    table->horizontalHeader()->sectionClicked(race);
    for (int r = 1; r < table->rowCount(); ++r)
        EXPECT_LE(table->item(r - 1, race)->text().toInt(), table->item(r, race)->text().toInt());
    EXPECT_EQ(widths(), talked);
    // The career's points sort on their own too.
    const int points = kMarketFirstCareerColumn + 1;
    table->horizontalHeader()->sectionClicked(points);
    for (int r = 1; r < table->rowCount(); ++r)
        EXPECT_LE(table->item(r - 1, points)->text().replace(',', '.').toDouble(),
                  table->item(r, points)->text().replace(',', '.').toDouble());
    EXPECT_EQ(widths(), talked);
    // Puts the list into an order other than the pool's, so the copied text has to follow the rows
    // as shown to match them below.
    table->horizontalHeader()->sectionClicked(race);

    // "Kopioi" takes the whole market as the list shows it, under its headings, though one
    // row is selected for the talk.
    ASSERT_EQ(table->actions().size(), 1);
    table->actions().front()->trigger();
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    // One line of headings and one for each driver, each ended by a line break. The split
    // therefore leaves an empty last part, which accounts for the second extra line.
    ASSERT_EQ(copied.size(), table->rowCount() + 2);
    EXPECT_EQ(copied.back(), "");
    // The two empty headings are columns 4 and 10, which set the groups apart. The skills thus
    // begin at column 5 and the career figures at column 11, and the two "KI" are columns 6 and
    // 11.
    EXPECT_EQ(copied[0], "Nimi\tMaa\tIkä\tPP\t\tAA\tKI\tTE\tKU\tMÄ\t\tKI\tPI\tVO\tPA\tNO");
    for (int r = 0; r < table->rowCount(); ++r) {
        const QStringList cells = copied[r + 1].split('\t');
        ASSERT_EQ(cells.size(), table->columnCount()) << r;
        EXPECT_EQ(cells[0], table->item(r, 0)->text()) << r;
        EXPECT_EQ(cells[race], table->item(r, race)->text()) << r;
    }
}

// Uses the base fixture on purpose: the one above would start a game. The pages are shown directly
// by name, because the way through the headquarters belongs to a running game.
TEST_F(GameShellTest, TheDriverPagesWithNoGameShowNothingToDo) {
    for (const char* page : {kDrivers, kMarket}) {
        ASSERT_TRUE(window_->showPage(page));
        // Goes through all buttons found on the page, so a button added later is checked too and
        // must be disabled without a game.
        for (QPushButton* b : window_->page(page)->findChildren<QPushButton*>()) {
            if (b->objectName() != "helpButton") {  // the help box needs no game
                EXPECT_FALSE(b->isEnabled()) << page << " " << b->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(onPage<QTableWidget>(kMarket, "marketTable")->rowCount(), 0);
    EXPECT_TRUE(prompt_.log().empty());
}

}  // namespace
}  // namespace kisapomo
