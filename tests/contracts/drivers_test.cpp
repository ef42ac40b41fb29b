#include <array>

#include "contracts/drivers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "contracts/driver_moves.h"
#include "support/small_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

// Two managers: manager 1 runs team 3 (seats 9..12), manager 2 team 4. Team 3 has a first
// driver, a second driver whose contract has run out and a first test driver; the second
// test seat is empty. Three free agents head the pool.
class DriversTest : public testing::Test {
  protected:
    void SetUp() override {
        w_ =
            test::newSmallWorld({.teams = 5, .managers = 2, .currentManager = 1, .currentTeam = 3});
        w().manager[1].team = 3;
        w().manager[2].team = 4;
        for (int t = 1; t <= 5; ++t)
            w().team[t].name = "Talli " + std::to_string(t);
        w().team[3].money = 50000000;

        person(9, "A. Ykkönen", 3, 3.5, 28);
        person(10, "B. Kakkonen", 0, 2.0, 30);
        person(11, "C. Testaaja", 1, 0.5, 22);
        w().driver[10].askedSalary = {0, 2.0, 2.0};
        for (int m = 1; m <= 2; ++m)
            w().driver[10].talksOpen[m] = true;

        person(53, "D. Vapaa", 0, 2.0, 30);
        person(54, "E. Vapaa", 0, 1.5, 24);
        person(55, "F. Vapaa", 0, 1.0, 37);
        for (int d = 53; d <= 55; ++d)
            for (int m = 1; m <= 2; ++m) {
                w().driver[d].askedSalary[m] = w().driver[d].salary;
                w().driver[d].talksOpen[m] = true;
            }
    }

    World& w() { return *w_; }
    Driver& driver(int d) { return w().driver[d]; }

    // Fills a record with fixed values. The serial, 100 plus the record number, identifies the
    // person after a move: a driver with serial 109 started in record 9. Requests and talk flags
    // are left to the caller.
    void person(int d, const char* name, int years, double salary, int age) {
        Driver& p = w().driver[d];
        p.name = name;
        p.nationality = "Suomi";
        p.age = age;
        p.skill = {0, 15, 14, 13, 12, 11};
        p.contractYears = years;
        p.salary = salary;
        p.condition = 95;
        p.motivation = {0, 3, 2};
        p.serial = 100 + d;
        p.pointsTotal = 12;
        p.racesTotal = 30;
        p.winsTotal = 1;
        p.polesTotal = 2;
        p.fastestLapsTotal = 3;
    }

    std::unique_ptr<World> w_;
    Random rng_{1, [] { return 0.0; }};
};

TEST_F(DriversTest, TheCardsShowEachSlotsDriver) {
    // Retirement shows as a mark behind the contract length; the contract itself still runs, so no
    // renewal is shown.
    driver(9).retiring = true;
    const DriversView v = driversView(w(), 1);
    EXPECT_EQ(v.cards[1].caption, "Ykköskuljettaja:");
    EXPECT_EQ(v.cards[1].identity, "A. Ykkönen, Suomi, Ikä: 28");
    EXPECT_EQ(v.cards[1].skills, "Taso: 15 14 13 12 11");
    EXPECT_EQ(v.cards[1].contract, "Sopimuksen kesto: 3 vuotta   ELÄKE!");
    EXPECT_EQ(v.cards[1].salary, "Sopimuksen arvo: 3,5 miljoonaa");
    EXPECT_EQ(v.cards[1].condition, "Kunto: 95  Motivaatio: 3");
    EXPECT_EQ(v.cards[2].contract, "Sopimuksen kesto: 0 vuotta");
    EXPECT_EQ(v.cards[4].caption, "2. testikuljettaja");
    EXPECT_EQ(v.cards[4].identity, "");
    EXPECT_EQ(v.cards[4].skills, "Taso: ");
    EXPECT_EQ(v.activeCaption, "Ykköskuljettaja");
    EXPECT_TRUE(v.fireEnabled);
    EXPECT_FALSE(v.hireEnabled);
    EXPECT_FALSE(v.renewalShown);

    const DriversView empty = driversView(w(), 4);
    EXPECT_EQ(empty.activeCaption, "Toinen testikuljettaja");
    EXPECT_TRUE(empty.hireEnabled);
    EXPECT_FALSE(empty.fireEnabled);
    EXPECT_FALSE(empty.renewalShown);
}

TEST_F(DriversTest, WithNoGameNothingIsShownAndNothingChanges) {
    // Team 0 stands for no game: the views come back blank and the actions refuse.
    w().session.currentTeam = 0;
    const World before = w();
    const DriversView v = driversView(w(), 1);
    EXPECT_EQ(v.cards[1].identity, "");
    EXPECT_FALSE(v.slotsEnabled || v.hireEnabled || v.fireEnabled || v.renewalShown);
    EXPECT_TRUE(askFireDriver(w(), 1).refusal);
    EXPECT_TRUE(fireDriver(w(), 1));
    // A refused move reports the slot it was given, so the selection stays put.
    EXPECT_EQ(moveDriver(w(), 1, -1), 1);
    EXPECT_TRUE(negotiateDriverRenewal(w(), rng_, 2, 1).refusal);
    EXPECT_TRUE(driverMarketRows(w()).empty());
    EXPECT_FALSE(driverMarketView(w(), 0, false).listEnabled);
    EXPECT_TRUE(hireDriver(w(), 0, 1));
    EXPECT_EQ(w().driver[9].name, before.driver[9].name);
    EXPECT_EQ(w().driver[53].name, before.driver[53].name);
    EXPECT_EQ(w().team[3].money, before.team[3].money);
}

TEST_F(DriversTest, TheRenewalFrameFollowsTheCurrentManagersTalks) {
    struct Case {
        bool open;
        bool agreed;
        const char* status;
        bool talk;
        bool sign;
    };
    // Open talks allow a bid until they are agreed; agreement allows signing instead; closed talks
    // allow neither.
    const Case cases[] = {
        {true, false, "Neuvottelumme ovat kesken...", true, false},
        {true, true, "Olemme löytäneet täydellisen harmonian.", false, true},
        {false, false, "En halua olla missään tekemisissä kanssanne!", false, false},
    };
    for (const Case& c : cases) {
        driver(10).talksOpen[1] = c.open;
        driver(10).talksAgreed[1] = c.agreed;
        driver(10).talksOpen[2] = true;  // the other manager's talks do not show
        driver(10).talksAgreed[2] = false;
        const DriversView v = driversView(w(), 2);
        EXPECT_TRUE(v.renewalShown) << c.status;
        EXPECT_EQ(v.renewalStatus, c.status);
        EXPECT_EQ(v.renewalTalkEnabled, c.talk) << c.status;
        EXPECT_EQ(v.renewalSignEnabled, c.sign) << c.status;
    }
    // Choosing the slot puts this manager's bid on the table.
    driver(10).askedSalary = {0, 2.7, 9.9};
    // The amounts tell the sources apart: 2.7 is manager 1's request, 9.9 is manager 2's, and 0.3
    // must survive the choice of a slot under contract.
    w().session.offerAmount = 0.3;
    selectDriverSlot(w(), 1);  // an active contract: no renewal bid
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 0.3);
    selectDriverSlot(w(), 2);
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 2.7);
    EXPECT_EQ(driversView(w(), 2).offer, "2,70");
}

TEST_F(DriversTest, ChangingPlacesWrapsAroundAndTakesEverythingAlong) {
    // "<" on slot 1: the first driver and the empty second test seat change places.
    EXPECT_EQ(moveDriver(w(), 1, -1), 4);
    EXPECT_TRUE(driver(9).name.empty());
    EXPECT_EQ(driver(12).name, "A. Ykkönen");
    EXPECT_EQ(driver(12).contractYears, 3);
    EXPECT_DOUBLE_EQ(driver(12).salary, 3.5);
    EXPECT_EQ(driver(12).serial, 109);
    // ">" on slot 4 takes him back to slot 1.
    EXPECT_EQ(moveDriver(w(), 4, 1), 1);
    EXPECT_EQ(driver(9).name, "A. Ykkönen");
    EXPECT_TRUE(driver(12).name.empty());
    // "<" on slot 2 swaps the race drivers; landing on the expired one loads his bid.
    driver(10).askedSalary[1] = 2.4;
    EXPECT_EQ(moveDriver(w(), 2, -1), 1);
    // The returned slot is where the chosen driver now sits: B. Kakkonen went from 2 to 1.
    EXPECT_EQ(driver(9).name, "B. Kakkonen");
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 2.4);
    EXPECT_EQ(moveDriver(w(), 2, 0), 2);  // not a direction
}

TEST_F(DriversTest, FiringPaysTheRestOfTheContractAndSendsTheDriverToTheMarket) {
    // Mean skill 15, 40 career points and 2 wins: Int(10 × (2.25 + 0.4 + 1)) / 10 = 3.6.
    driver(9).contractYears = 2;
    driver(9).skill = {0, 15, 15, 15, 15, 15};
    driver(9).pointsTotal = 40;
    driver(9).winsTotal = 2;
    const Ask ask = askFireDriver(w(), 1);
    ASSERT_FALSE(ask.refusal);
    EXPECT_EQ(ask.question.title, "Irtisanomisen vahvistus.");
    EXPECT_EQ(ask.question.text,
              "Ykköskuljettajan irtisanominen maksaa 7 M€. Haluatko irtisanoa ykköskuljettajan?");
    EXPECT_EQ(askFireDriver(w(), 3).question.text,
              "Testikuljettajan irtisanominen maksaa 0,5 M€. Haluatko irtisanoa "
              "testikuljettajan?");

    ASSERT_FALSE(fireDriver(w(), 1));
    EXPECT_DOUBLE_EQ(w().team[3].money, 43000000);
    EXPECT_TRUE(driver(9).name.empty());
    const std::vector<MarketDriverRow> rows = driverMarketRows(w());
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].name, "A. Ykkönen");
    EXPECT_EQ(rows[0].asked, "3,6");
    EXPECT_EQ(rows[1].name, "D. Vapaa");
    EXPECT_TRUE(driversView(w(), 1).hireEnabled);

    // An expired contract costs nothing to end, and money may go negative.
    w().team[3].money = -100;
    EXPECT_EQ(askFireDriver(w(), 2).question.text,
              "Kakkoskuljettajan irtisanominen maksaa 0 M€. Haluatko irtisanoa kakkoskuljettajan?");
    ASSERT_FALSE(fireDriver(w(), 2));
    EXPECT_DOUBLE_EQ(w().team[3].money, -100);

    // A contract of years below zero (which no file loads) is not a debt to the team.
    driver(11).contractYears = -2;
    EXPECT_EQ(askFireDriver(w(), 3).question.text,
              "Testikuljettajan irtisanominen maksaa 0 M€. Haluatko irtisanoa testikuljettajan?");
    ASSERT_FALSE(fireDriver(w(), 3));
    EXPECT_DOUBLE_EQ(w().team[3].money, -100);

    // Nobody to fire in an empty seat.
    const Outcome refused = fireDriver(w(), 4);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Info");
    EXPECT_TRUE(askFireDriver(w(), 4).refusal);
    EXPECT_DOUBLE_EQ(w().team[3].money, -100);
}

TEST_F(DriversTest, ARenewalIsTalkedOverAndSigned) {
    // Salary 2.0 from team 3 at age 30 for one year: he needs 2.2, is insulted below 1.2 and
    // delighted from 3.0.
    w().session.offerAmount = 2.1;
    rng_.script({0.0, 0.0});  // a counter, no walk-out
    DriverTalk talk = negotiateDriverRenewal(w(), rng_, 2, 1);
    ASSERT_FALSE(talk.refusal);
    EXPECT_EQ(talk.talk.result, TalkResult::Counter);
    EXPECT_EQ(talk.talk.text, translate(driverRenewalTexts().counter[0]));
    EXPECT_DOUBLE_EQ(driver(10).askedSalary[1], 2.1);
    EXPECT_TRUE(driver(10).talksOpen[1]);
    EXPECT_TRUE(renewDriver(w(), 2, 1));  // not agreed yet
    EXPECT_EQ(driver(10).contractYears, 0);

    w().session.offerAmount = 2.2;
    rng_.script({0.0});
    talk = negotiateDriverRenewal(w(), rng_, 2, 1);
    EXPECT_EQ(talk.talk.result, TalkResult::Accept);
    EXPECT_TRUE(driver(10).talksAgreed[1]);
    EXPECT_FALSE(driver(10).talksAgreed[2]);
    EXPECT_TRUE(negotiateDriverRenewal(w(), rng_, 2, 1).refusal);  // already agreed

    // The signed salary and length are what he accepted, even if the working amount and the
    // slider moved meanwhile.
    w().session.offerAmount = 0.5;
    ASSERT_FALSE(renewDriver(w(), 2, 3));
    EXPECT_DOUBLE_EQ(driver(10).salary, 2.2);
    EXPECT_EQ(driver(10).contractYears, 1);
    EXPECT_FALSE(driversView(w(), 2).renewalShown);
    EXPECT_TRUE(renewDriver(w(), 2, 1));  // nothing to renew any more
    EXPECT_TRUE(negotiateDriverRenewal(w(), rng_, 1, 1).refusal);
}

TEST_F(DriversTest, ABrokenRenewalStaysClosedAndFollowsTheDriverToTheMarket) {
    struct Case {
        double bid;
        std::initializer_list<double> draws;
        TalkResult result;
    };
    // 1.19 is just under the insult limit of 1.2 and ends the talks with one draw. 2.0 would earn
    // a counter, but the second draw of 0.5 makes him walk out; with 0.0 there, as in the test
    // above, he stays.
    const Case cases[] = {
        {1.19, {0.0}, TalkResult::BreakOff},
        {2.0, {0.0, 0.5, 0.0}, TalkResult::WalkOut},  // the walk-out draw is 3
    };
    for (const Case& c : cases) {
        // Rebuilds the world, as the previous case closed the talks and moved the driver to the
        // pool. The generator is not rebuilt, so each case scripts its own draws.
        SetUp();
        w().session.offerAmount = c.bid;
        rng_.script(c.draws);
        const DriverTalk talk = negotiateDriverRenewal(w(), rng_, 2, 1);
        EXPECT_EQ(talk.talk.result, c.result) << c.bid;
        EXPECT_FALSE(driver(10).talksOpen[1]);
        EXPECT_FALSE(driversView(w(), 2).renewalTalkEnabled);
        EXPECT_TRUE(negotiateDriverRenewal(w(), rng_, 2, 1).refusal);

        // Fired, he will not talk to this manager in the market; the other manager may.
        ASSERT_FALSE(fireDriver(w(), 2));
        ASSERT_EQ(driver(53).name, "B. Kakkonen");
        EXPECT_EQ(driverMarketView(w(), 0, false).status,
                  "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
        EXPECT_TRUE(negotiateWithDriver(w(), rng_, 0, 1).refusal);
        w().session.currentManager = 2;
        w().session.currentTeam = 4;
        EXPECT_EQ(driverMarketView(w(), 0, false).status, "Neuvottelumme ovat vielä kesken.");
    }
}

TEST_F(DriversTest, TheMarketListsThePoolWithThisManagersBids) {
    driver(54).pointsTotal = 12.5f;
    driver(60).name = "G. Kaukana";  // a gap before him is listed as an empty row
    driver(60).askedSalary[1] = 1.0;
    const std::vector<MarketDriverRow> rows = driverMarketRows(w());
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows[0].name, "D. Vapaa");
    EXPECT_EQ(rows[0].nationality, "Suomi");
    EXPECT_EQ(rows[0].age, "30");
    EXPECT_EQ(rows[0].asked, "2,0");
    EXPECT_EQ(rows[0].spare, "");
    EXPECT_EQ(rows[0].skills, (std::array<std::string, 5>{"15", "14", "13", "12", "11"}));
    EXPECT_EQ(rows[0].career, (std::array<std::string, 5>{"30", "12", "1", "2", "3"}));
    EXPECT_EQ(rows[1].career, (std::array<std::string, 5>{"30", "12,5", "1", "2", "3"}));
    EXPECT_EQ(rows[3].name, "");
    EXPECT_EQ(rows[7].name, "G. Kaukana");
    // A column a skill and a column a figure of the career, each with its name as a tooltip.
    const std::vector<std::string> columns = driverMarketColumns();
    const std::vector<std::string> tips = driverMarketColumnTips();
    ASSERT_EQ(columns.size(), 16U);
    ASSERT_EQ(tips.size(), columns.size());
    EXPECT_EQ(columns[kMarketFirstSkillColumn], "AA");
    EXPECT_EQ(tips[kMarketFirstSkillColumn], "Aika-ajo");
    EXPECT_EQ(columns[kMarketFirstSkillColumn + 4], "MÄ");
    EXPECT_EQ(tips[kMarketFirstSkillColumn + 4], "Märkä keli");
    EXPECT_EQ(tips[3], "");
    EXPECT_EQ(columns[kMarketFirstCareerColumn], "KI");
    EXPECT_EQ(tips[kMarketFirstCareerColumn], "Kilpailut uran aikana");
    EXPECT_EQ(columns.back(), "NO");
    EXPECT_EQ(tips.back(), "Kilpailun nopeimmat kierrokset uran aikana");
    EXPECT_FALSE(driverMarketView(w(), 3, false).talkEnabled);
    EXPECT_TRUE(negotiateWithDriver(w(), rng_, 3, 1).refusal);

    // After the first "Neuvottele" the column shows the bid, not the request.
    selectMarketDriver(w(), 0);
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 2.0);
    stepDriverOffer(w(), BidStep::UpTenth, false);
    rng_.script({0.0, 0.0});
    EXPECT_EQ(negotiateWithDriver(w(), rng_, 0, 2).talk.result, TalkResult::Counter);
    EXPECT_EQ(driverMarketRows(w())[0].asked, "2,1");
    EXPECT_EQ(driverMarketRows(w())[0].askedTip,
              "Viimeisin tarjouksesi. Hän pyytää 2,0 M€ / vuosi.");
    EXPECT_EQ(driverMarketRows(w())[1].askedTip, "");  // no bid, no tip
    EXPECT_DOUBLE_EQ(driver(53).salary, 2.0);
    // He walks out on a higher bid than he asks: the column keeps that bid, closed.
    stepDriverOffer(w(), BidStep::UpTenth, false);
    rng_.script({0.0, 0.5, 0.0});
    EXPECT_EQ(negotiateWithDriver(w(), rng_, 0, 2).talk.result, TalkResult::WalkOut);
    EXPECT_EQ(driverMarketRows(w())[0].asked, "2,2");
    EXPECT_TRUE(driverMarketRows(w())[0].closed);
    EXPECT_DOUBLE_EQ(driver(53).salary, 2.0);
    w().session.currentManager = 2;
    w().session.currentTeam = 4;
    EXPECT_EQ(driverMarketRows(w())[0].asked, "2,0");
}

TEST_F(DriversTest, TheMarketsButtonsFollowTheTalk) {
    struct Case {
        bool open;
        bool agreed;
        bool hired;
        const char* status;
        bool talk;
        bool sign;
        bool list;
    };
    const Case cases[] = {
        {true, false, false, "Neuvottelumme ovat vielä kesken.", true, false, true},
        {true, true, false, "Olemme löytäneet täydellisen harmonian.", false, true, true},
        {false, false, false,
         "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!", false,
         false, true},
        {true, false, true, "Neuvottelumme ovat vielä kesken.", false, false, false},
    };
    for (const Case& c : cases) {
        driver(54).talksOpen[1] = c.open;
        driver(54).talksAgreed[1] = c.agreed;
        // The last argument says that a hire was already made; it switches off the list and both
        // buttons but leaves the status text alone, as the last case shows.
        const DriverMarketView v = driverMarketView(w(), 1, c.hired);
        EXPECT_EQ(v.status, c.status);
        EXPECT_EQ(v.talkEnabled, c.talk) << c.status;
        EXPECT_EQ(v.signEnabled, c.sign) << c.status;
        EXPECT_EQ(v.listEnabled, c.list) << c.status;
    }
}

TEST_F(DriversTest, AnAgreedDriverIsHiredIntoTheChosenSlot) {
    // Salary 2.0 from team 3 at age 30 for two years needs 2.4.
    EXPECT_TRUE(chooseSlotForHire(w(), 1));  // taken
    EXPECT_EQ(w().session.chosenDriverSlot, 0);
    ASSERT_FALSE(chooseSlotForHire(w(), 4));
    EXPECT_EQ(w().session.chosenDriverSlot, 4);
    driver(12).talksOpen = {false, false, false};  // an empty seat's talk state is not his
    driver(53).talksOpen[2] = false;               // he quarrelled with manager 2
    driver(53).talksAgreed[2] = true;
    selectMarketDriver(w(), 0);
    w().session.offerAmount = 2.4;
    EXPECT_TRUE(hireDriver(w(), 0, 2));  // not agreed yet
    rng_.script({0.0});
    ASSERT_EQ(negotiateWithDriver(w(), rng_, 0, 2).talk.result, TalkResult::Accept);
    w().session.offerAmount = 0.1;  // moved elsewhere: he is paid what he accepted

    ASSERT_FALSE(hireDriver(w(), 0, 2));
    const Driver& hired = driver(12);
    EXPECT_EQ(hired.name, "D. Vapaa");
    EXPECT_EQ(hired.serial, 153);
    EXPECT_EQ(hired.contractYears, 2);
    EXPECT_DOUBLE_EQ(hired.salary, 2.4);
    // He brings his willingness to talk with each manager; no agreement is left standing.
    EXPECT_TRUE(hired.talksOpen[1]);
    EXPECT_FALSE(hired.talksOpen[2]);
    EXPECT_FALSE(hired.talksAgreed[1] || hired.talksAgreed[2]);
    // The pool closes up and its last record is empty, open to both managers.
    EXPECT_EQ(driver(53).name, "E. Vapaa");
    EXPECT_EQ(driver(54).name, "F. Vapaa");
    EXPECT_TRUE(driver(55).name.empty());
    EXPECT_TRUE(driver(136).name.empty());
    EXPECT_TRUE(driver(136).talksOpen[1] && driver(136).talksOpen[2]);
    EXPECT_EQ(driverMarketRows(w()).size(), 2U);
}

// A young driver who agreed to one year cannot be signed for five: the contract is the offer
// he answered, and a length moved after his answer reopens the talk.
TEST_F(DriversTest, TheSignedLengthIsTheOneTheDriverAgreedTo) {
    driver(10).age = 22;  // the renewal: young drivers ask more for every year
    ASSERT_FALSE(chooseSlotForHire(w(), 4));
    struct Case {
        const char* what;
        int agreed;  // the length of the accepted talk
        int slider;  // where the slider is at "OK"
        std::function<DriverTalk(int)> talk;
        std::function<bool(int)> reopen;
        std::function<Outcome(int)> sign;
        std::function<const Driver&()> signedDriver;
        std::function<std::string()> terms;
    };
    const Case cases[] = {
        {"hire", 1, 5, [&](int y) { return negotiateWithDriver(w(), rng_, 1, y); },
         [&](int y) { return reopenDriverTalk(w(), 1, y); },
         [&](int y) { return hireDriver(w(), 1, y); },
         [&]() -> const Driver& { return driver(12); },
         [&] { return driverMarketView(w(), 1, false).terms; }},
        {"renewal", 1, 3, [&](int y) { return negotiateDriverRenewal(w(), rng_, 2, y); },
         [&](int y) { return reopenDriverRenewal(w(), 2, y); },
         [&](int y) { return renewDriver(w(), 2, y); },
         [&]() -> const Driver& { return driver(10); },
         [&] { return driversView(w(), 2).renewalTerms; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w().session.offerAmount = 3.0;  // plenty for one year (he needs 1.5 + 1/3 or 2 + 1/3)
        rng_.script({0.9});             // accepted, not delighted
        ASSERT_TRUE(c.talk(c.agreed).talk.agreed());
        EXPECT_EQ(c.terms(), "Sovittu: 3,00 M€ / vuosi, 1 vuosi.");
        // Back to the agreed length: nothing to reopen.
        EXPECT_FALSE(c.reopen(c.agreed));
        // Signed with the slider elsewhere: still the agreed year.
        w().session.offerAmount = 0.1;
        ASSERT_FALSE(c.sign(c.slider));
        EXPECT_EQ(c.signedDriver().contractYears, c.agreed);
        EXPECT_DOUBLE_EQ(c.signedDriver().salary, 3.0);
    }

    // The slider moved after the answer: the offer is open again and cannot be signed.
    rng_.script({0.9});
    w().session.offerAmount = 2.5;
    ASSERT_TRUE(negotiateWithDriver(w(), rng_, 0, 1).talk.agreed());
    EXPECT_TRUE(reopenDriverTalk(w(), 0, 4));
    EXPECT_FALSE(driver(53).talksAgreed[1]);
    EXPECT_TRUE(driver(53).talksOpen[1]);
    EXPECT_EQ(driverMarketView(w(), 0, false).status, translate(kTalkOngoing));
    EXPECT_TRUE(driverMarketView(w(), 0, false).talkEnabled);
    w().session.chosenDriverSlot = 3;
    driver(11) = Driver{};
    EXPECT_TRUE(hireDriver(w(), 0, 4));
    EXPECT_FALSE(reopenDriverTalk(w(), 0, 1));  // nothing agreed to reopen
    // Four years from team 3 at age 30 need 2.0 × (1 + 0 / 70) + 4 / 5 = 2.8.
    w().session.offerAmount = 2.7;
    rng_.script({0.0, 0.0});  // a counter, no walk-out
    EXPECT_EQ(negotiateWithDriver(w(), rng_, 0, 4).talk.result, TalkResult::Counter);
}

TEST_F(DriversTest, OneHiredAndReleasedInOneSeasonRefusesOnlyTheManagerHeQuarrelledWith) {
    // Manager 2 (team 4) insults D. Vapaa: he will not talk to manager 2 for the season.
    w().session.currentManager = 2;
    w().session.currentTeam = 4;
    w().session.offerAmount = 1.0;
    rng_.script({0.0});
    ASSERT_EQ(negotiateWithDriver(w(), rng_, 0, 1).talk.result, TalkResult::BreakOff);

    // Manager 1 hires him and E. Vapaa, and lets both go again before the season is out.
    w().session.currentManager = 1;
    w().session.currentTeam = 3;
    const struct {
        int row;
        double bid;
    } hires[] = {{0, 2.4}, {1, 2.2}};  // D. Vapaa, released, heads the list again
    for (const auto& h : hires) {
        ASSERT_FALSE(chooseSlotForHire(w(), 4));
        w().session.offerAmount = h.bid;
        rng_.script({0.0});
        ASSERT_TRUE(negotiateWithDriver(w(), rng_, h.row, 2).talk.agreed()) << h.bid;
        ASSERT_FALSE(hireDriver(w(), h.row, 2));
        ASSERT_FALSE(fireDriver(w(), 4));
    }
    ASSERT_EQ(driver(53).name, "E. Vapaa");
    ASSERT_EQ(driver(54).name, "D. Vapaa");

    // Manager 1 never quarrelled with either of them; manager 2 only with D. Vapaa.
    EXPECT_EQ(driverMarketView(w(), 0, false).status, translate(kTalkOngoing));
    EXPECT_EQ(driverMarketView(w(), 1, false).status, translate(kTalkOngoing));
    w().session.currentManager = 2;
    w().session.currentTeam = 4;
    EXPECT_EQ(driverMarketView(w(), 0, false).status, translate(kTalkOngoing));
    EXPECT_EQ(driverMarketView(w(), 1, false).status, translate(kTalkClosed));
    w().session.offerAmount = 3.0;
    rng_.script({0.0});
    EXPECT_TRUE(negotiateWithDriver(w(), rng_, 0, 1).talk.agreed());
}

TEST_F(DriversTest, AHireNeverOverwritesADriver) {
    // Agreement is set by hand so that the refusals below come from the slot or the row, not from
    // unfinished talks.
    for (int d = 53; d <= 54; ++d)
        driver(d).talksAgreed[1] = true;
    struct Case {
        int slot;
        int row;
    };
    // In turn: a taken seat, no seat chosen, a seat number past 4, and a free seat with an empty
    // market row.
    const Case cases[] = {{1, 0}, {0, 0}, {5, 0}, {4, 9}};
    for (const Case& c : cases) {
        w().session.chosenDriverSlot = c.slot;
        const Outcome refused = hireDriver(w(), c.row, 1);
        ASSERT_TRUE(refused) << c.slot;
        EXPECT_EQ(refused->title, "Info");
        EXPECT_FALSE(refused->text.empty());
        EXPECT_EQ(driver(9).name, "A. Ykkönen");
        EXPECT_EQ(driver(53).name, "D. Vapaa");
    }
    w().session.chosenDriverSlot = 4;
    ASSERT_FALSE(hireDriver(w(), 1, 9));  // the length is kept to 1..5
    EXPECT_EQ(driver(12).name, "E. Vapaa");
    EXPECT_EQ(driver(12).contractYears, 5);
    // D. Vapaa is still agreed and in row 0, so the refusal comes from the seat and not from him.
    EXPECT_TRUE(hireDriver(w(), 0, 1));  // the seat is filled now
}

TEST_F(DriversTest, TheBidStepsAndTheTestDriverOption) {
    w().session.offerAmount = 0.9;
    stepDriverOffer(w(), BidStep::DownTenth, true);  // a renewal's "<" needs at least 1
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 0.9);
    // In the market the lower limit of 1 does not apply: 0.9 goes down to 0.8.
    stepDriverOffer(w(), BidStep::DownTenth, false);
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 0.8);
    stepDriverOffer(w(), BidStep::UpOne, true);
    EXPECT_DOUBLE_EQ(w().session.offerAmount, 1.8);

    setAutoTestDrivers(w(), true);
    EXPECT_TRUE(w().manager[1].autoTestDrivers);
    EXPECT_FALSE(w().manager[2].autoTestDrivers);
    EXPECT_TRUE(driversView(w(), 1).autoTestDrivers);
}

TEST(DriverTexts, EveryReplyIsWritten) {
    for (const TalkTexts* set : {&driverTalkTexts(), &driverRenewalTexts()}) {
        for (const Text t : set->breakOff)
            EXPECT_NE(translate(t), "");
        for (const Text t : set->counter)
            EXPECT_NE(translate(t), "");
        for (const Text t : set->walkOut)
            EXPECT_NE(translate(t), "");
        for (const Text t : set->accept)
            EXPECT_NE(translate(t), "");
        for (const Text t : set->delighted)
            EXPECT_NE(translate(t), "");
    }
}

}  // namespace
}  // namespace kisapomo
