/*
 * Checks the advice a manager gets each week: what it says, which page it points to, the reason it
 * gives and the order of the list. Most tests start from settledGame, a real new game adjusted
 * until no advice is left, and then change one thing, so whatever appears comes from that change.
 * Others compare the advice with what the pages show, with what the headless manager does, and
 * with a world whose hidden values have been altered. A new kind of advice therefore has to be
 * silenced in settledGame first, or it would appear in unrelated cases.
 */
#include "economy/advice.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/manager_policy.h"
#include "contracts/designer.h"
#include "contracts/drivers.h"
#include "contracts/sponsors.h"
#include "contracts/suppliers.h"
#include "economy/accounts.h"
#include "economy/bank.h"
#include "economy/factory.h"
#include "economy/manager_plan.h"
#include "economy/organisation.h"
#include "shell/headquarters.h"
#include "support/new_game.h"
#include "translations/translations.h"

namespace kisapomo {
namespace {

// Starts a game from the game's own data files. The random source is built from constants, so each
// test begins with the same teams, drivers and markets.
World newGame() {
    Random rng(5, [] { return 43200.0; });
    return test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
}

// A team in its first weeks that needs nothing: every contract runs two more years, testing
// is paid, the car is as good as the designer draws and the money lasts.
World settledGame() {
    World w = newGame();
    // Race 1 is still ahead, so contracts and money are judged against a whole season.
    w.session.week = 3;
    w.session.nextRace = 1;
    Team& t = w.team[w.session.currentTeam];
    for (int slot = 1; slot <= 2; ++slot)
        w.driver[seatRow(w.session.currentTeam, slot)].contractYears = 2;
    // Two years is enough to keep quiet, as the advice on a contract begins with its last year.
    t.engineYears = t.tyreYears = t.oilYears = t.designerYears = t.sponsorYears = 2;
    t.testBudget = 5;
    t.money = 40e6;
    // The skills are kept low so that a new design would not beat the present car. Cases that want
    // that advice raise them to 20.
    t.designerSkill = {0, 10, 10, 10, 10, 10};
    // Every lever pulled: the allowed gadgets on, a full fleet, a fair wage, the staff planned.
    for (int g = 1; g <= kGadgets; ++g)
        t.gadget[g] = gadgetWanted(w, g);
    t.trucks = 15;
    w.manager[1].staff[2] = kFairWage;
    // plannedWorkers reads the world as it stands here, so settings it depends on belong above
    // this line.
    w.manager[1].staff[1] = plannedWorkers(w, 1);
    w.manager[1].autoTestDrivers = true;
    // Nobody on the designer market, so that the designer is never weighed against it.
    for (DesignerOffer& d : w.designerOffer[1])
        d.name.clear();
    return w;
}

// Gives the texts in the order of the list, so that a test can compare order and content together.
std::vector<std::string> textsOf(const World& w) {
    std::vector<std::string> texts;
    for (const Advice& a : weeklyAdvice(w, w.session.currentManager))
        texts.push_back(a.text);
    return texts;
}

// Looks for an exact text and gives nullptr if it is absent. The pointer leads into the list
// passed in and is good only as long as that list.
const Advice* find(const std::vector<Advice>& list, const std::string& text) {
    for (const Advice& a : list)
        if (a.text == text) return &a;
    return nullptr;
}

// The rest of the tests rest on this one: if the settled team got advice of its own, the first
// entry checked in the cases below could be the wrong one.
TEST(WeeklyAdvice, ASettledTeamNeedsNoneAndNoGameHasNone) {
    EXPECT_EQ(textsOf(settledGame()), std::vector<std::string>{});
    World none;
    EXPECT_TRUE(weeklyAdvice(none, 1).empty());
}

// Each case changes the settled team one way and expects the advice (empty: none) with its page
// and a piece of its reason.
TEST(WeeklyAdvice, NamesWhatNeedsALookAndWhereItIsDealtWith) {
    // Text and reason are matched as parts of the full strings, because these also hold names and
    // amounts that depend on the game data. A null text means that the change must bring no
    // advice.
    struct Case {
        const char* what;
        std::function<void(World&, Team&)> change;
        const char* text;  // nullptr: no advice
        AdvicePage page;
        const char* reason;
    };
    const Case cases[] = {
        {"an engine contract that ran out", [](World&, Team& t) { t.engineYears = 0; },
         "Moottorisopimus on päättynyt.", AdvicePage::Engines, "Seuraava kilpailu on viikolla "},
        {"a sponsor that ran out", [](World&, Team& t) { t.sponsorYears = 0; },
         "Pääsponsorin sopimus on päättynyt.", AdvicePage::Sponsors, "ei maksa"},
        {"a driver's last year near the season's end",
         [](World& w, Team&) {
             // With race 16 next the season is nearly over, and a last year is now worth a
             // warning. The tyre case below has the same one year left at race 5 and stays silent.
             w.session.nextRace = 16;
             w.driver[seatRow(w.session.currentTeam, 2)].contractYears = 1;
         },
         "Kakkoskuljettajan sopimus päättyy kauden lopussa.", AdvicePage::Drivers,
         ": 1 vuosi jäljellä"},
        {"a weak driver's last year, with better ones on the market",
         [](World& w, Team&) {
             w.session.nextRace = 16;
             Driver& d = w.driver[seatRow(w.session.currentTeam, 2)];
             d.contractYears = 1;
             // Skills of 5 put this driver below what the market offers, so the reason goes on to
             // name a salary instead of just the year left.
             d.skill = {0, 5, 5, 5, 5, 5};
         },
         "Kakkoskuljettajan sopimus päättyy kauden lopussa.", AdvicePage::Drivers, "M€ vuodessa."},
        {"a designer's ended contract, with a better one on the market",
         [](World& w, Team& t) {
             t.designerYears = 0;
             // settledGame emptied the names on this market, so one row is filled again. Skills of
             // 16 beat the present designer's 10, and the asking salary of 1.5 is what the reason
             // shows as 1,5 M€.
             DesignerOffer& d = w.designerOffer[1][2];
             d.name = "A. Testaaja";
             d.skill = {0, 16, 16, 16, 16, 16};
             d.askSalary = 1.5;
             d.open = true;
         },
         "Pääsuunnittelijan sopimus on päättynyt.", AdvicePage::Engineers,
         "Markkinoilla A. Testaaja (AE 16, JÄ 16, VA 16, EL 16) piirtäisi paremman auton ja pyytää "
         "1,5 M€ vuodessa."},
        {"a last year with most of the season to go",
         [](World& w, Team& t) {
             w.session.nextRace = 5;
             t.tyreYears = 1;
         },
         nullptr, AdvicePage::Tyres, ""},
        {"testing at its least while development moves the reliabilities",
         [](World&, Team& t) {
             // Testing advice needs both halves: a budget at its least and development that gives
             // testing something to find. The reliability of 9.5 comes back in the reason as
             // 9,5/20.
             t.testBudget = 1;
             t.devLevel[4] = 3;
             t.gearboxLevel = 12;
             t.gearboxReliability = 9.5;
         },
         "Testaukseen käytetään vain vähimmäismäärä.", AdvicePage::Organisation,
         "vaihdelaatikon luotettavuus on 9,5/20"},
        {"no testing when the season's plan has no money for it",
         [](World&, Team& t) {
             // Testing is at 0 as well, but without sponsor income the shortage of money is what
             // gets advised, since more testing could not be paid.
             t.testBudget = 0;
             t.devLevel[4] = 3;
             t.gearboxReliability = 9.5;
             t.sponsorMoney = 0;
         },
         "Rahat eivät riitä kauden loppuun.", AdvicePage::Organisation, "Rahaa on 40,00 M€"},
        {"no testing after the last race, when testing finds nothing",
         [](World& w, Team& t) {
             t.testBudget = 0;
             // A next race of 0 means that the season's races are over, so a budget of 0 is no
             // longer worth mentioning.
             w.session.nextRace = 0;
             w.session.week = 50;
         },
         nullptr, AdvicePage::Organisation, ""},
        {"no car", [](World&, Team& t) { t.coolingLevel = 0; }, "Tallilla ei ole autoa.",
         AdvicePage::Factory, "30 M€"},
        {"no car and no designer",
         [](World&, Team& t) {
             // A cooling level of 0 stands for having no car. The missing designer comes first in
             // the list because no car can be drawn without one.
             t.coolingLevel = 0;
             t.designerName.clear();
             t.designerYears = 0;
         },
         "Tallilla ei ole pääsuunnittelijaa.", AdvicePage::Engineers, "uutta autoa"},
        {"no car but one on the drawing board",
         [](World& w, Team& t) {
             t.coolingLevel = 0;
             // A design already under way will bring the car, so advising another would be wrong.
             w.manager[1].carDesignWeeks = 3;
         },
         nullptr, AdvicePage::Factory, ""},
        {"a designer who draws better than the car",
         [](World&, Team& t) { t.designerSkill = {0, 20, 20, 20, 20, 20}; },
         "Pääsuunnittelija piirtäisi paremman auton.", AdvicePage::Factory, "AE 20, JÄ 20"},
        {"the same designer with the price in reach of a loan",
         [](World&, Team& t) {
             t.designerSkill = {0, 20, 20, 20, 20, 20};
             // A design costs 30 M€, so 29 falls 1 M€ short, and an unused loan can fill the gap.
             t.money = 29e6;
         },
         "Pääsuunnittelija piirtäisi paremman auton.", AdvicePage::Factory,
         "Puuttuvan rahan voi lainata"},
        {"the same designer without the money for a design: only the loan is advised",
         [](World&, Team& t) {
             t.designerSkill = {0, 20, 20, 20, 20, 20};
             t.money = 29e6;
             // The money is the same as in the case before, but a loan of 50 M€ is the bank's
             // limit and nothing more can be borrowed. The design is no longer advised.
             t.swissLoan = 50;
         },
         "Lainaa voi lyhentää.", AdvicePage::Bank, "laina on 50 M€"},
        {"the same designer when the design would leave the season short",
         [](World& w, Team& t) {
             t.designerSkill = {0, 20, 20, 20, 20, 20};
             // 35 M€ would pay for the design and leave 5, but with no sponsor income that does
             // not last the season, so the advice is about money.
             t.money = 35e6;
             w.session.week = 2;
             t.sponsorMoney = 0;
         },
         "Rahat eivät riitä kauden loppuun.", AdvicePage::Organisation, "suurimmat menot"},
        {"grades the money does not carry",
         [](World&, Team& t) {
             t.money = 2e6;
             // An area at level 10 costs 400000 euros a week, so seven of them take 2.8 M€, more
             // than the 2 M€ in hand.
             t.devLevel = {0, 10, 10, 10, 10, 10, 10, 10};
         },
         "Kehitystyön tasot eivät kanna kauden loppuun.", AdvicePage::Development,
         "Rahaa on 2,00 M€"},
        {"a minus the bank can cover",
         [](World&, Team& t) {
             // There is no loan yet, so the advice leads to the bank. With the limit reached, as
             // in the next case, it leads to the costs instead.
             t.money = -5e6;
             t.sponsorMoney = 0;
         },
         "Tili on miinuksella.", AdvicePage::Bank, "Rahaa on -5,00 M€"},
        {"a minus with the bank's limit reached",
         [](World&, Team& t) {
             t.money = -5e6;
             t.swissLoan = 50;
         },
         "Tili on miinuksella.", AdvicePage::Organisation, "ei enää riitä"},
        {"a year that takes more than a third of the money",
         [](World& w, Team& t) {
             // So late in the year the money lasts to the end, which leaves room for this milder
             // warning. A third of the 40 M€ is about 13.3 M€.
             w.session.week = 50;
             t.sponsorMoney = 0;
         },
         "Vuoden menot vievät yli kolmanneksen rahoista.", AdvicePage::Organisation,
         "suurimmat menot: "},
        {"a loan the money can repay", [](World&, Team& t) { t.swissLoan = 10; },
         "Lainaa voi lyhentää.", AdvicePage::Bank, "laina on 10 M€"},
        {"no chief designer",
         [](World&, Team& t) {
             t.designerName.clear();
             t.designerYears = 0;
         },
         "Tallilla ei ole pääsuunnittelijaa.", AdvicePage::Engineers, "uutta autoa"},
        {"no sponsor",
         [](World&, Team& t) {
             t.sponsorName.clear();
             t.sponsorYears = 0;
         },
         "Tallilla ei ole pääsponsoria.", AdvicePage::Sponsors, "sponsorirahaa"},
        {"an empty race seat",
         [](World& w, Team&) { w.driver[seatRow(w.session.currentTeam, 2)].name.clear(); },
         "Kakkoskuljettajan paikka on tyhjä.", AdvicePage::Drivers, "10 M€"},
        {"a retiring driver's last year",
         [](World& w, Team&) {
             // The text begins with the driver's name, which comes from the game data, so only its
             // ending is compared. The reason says that he cannot go on, where other drivers are
             // offered a renewal.
             w.session.nextRace = 16;
             Driver& d = w.driver[seatRow(w.session.currentTeam, 1)];
             d.contractYears = 1;
             d.retiring = true;
         },
         "jää eläkkeelle kauden lopussa.", AdvicePage::Drivers, "ei voi jatkaa"},
        {"a retiring designer's last year",
         [](World& w, Team& t) {
             w.session.nextRace = 16;
             t.designerYears = 1;
             // Without this flag the designer's last year would be treated like any other contract
             // coming to its end.
             t.designerRetiring = true;
         },
         "jää eläkkeelle kauden lopussa.", AdvicePage::Engineers, "ei voi jatkaa"},
        {"an allowed gadget left off",
         [](World& w, Team& t) {
             // The rule is set here too, so the case holds whatever the data files allow for this
             // gadget.
             w.rules.gadgetAllowed[1] = 1;
             t.gadget[1] = false;
         },
         "Sallittuja härveleitä on asentamatta.", AdvicePage::Organisation, "Luistonesto"},
        {"a banned gadget on",
         [](World& w, Team& t) {
             // The opposite pair: a forbidden gadget that is fitted, where the reason names the 50
             // M€ at stake.
             w.rules.gadgetAllowed[2] = 0;
             t.gadget[2] = true;
         },
         "Autoissa on kiellettyjä härveleitä.", AdvicePage::Organisation, "50 M€"},
        {"a facility that pays back",
         [](World& w, Team& t) {
             // Building is advised to a team with plenty of money. The settled 40 M€ brings no
             // such advice.
             t.money = 400e6;
             w.manager[1].staff[1] = 500;
         },
         "Tuulitunnelin rakentaminen kannattaa.", AdvicePage::Organisation, "enimmäismäärä"},
        {"a finished facility left unused",
         [](World&, Team& t) {
             // Built but not in use, in the same order of flags as in the account tests.
             t.testTrack = {false, true, false};
         },
         "Testirata ei ole käytössä.", AdvicePage::Organisation, "vasta käytössä"},
        {"trucks to buy", [](World&, Team& t) { t.trucks = 3; }, "Kuljetusrekkoja voi ostaa lisää.",
         AdvicePage::Factory, "3/15"},
        {"a small staff", [](World& w, Team&) { w.manager[1].staff[1] = 10; },
         "Työntekijöitä kannattaa palkata lisää.", AdvicePage::Organisation, "on 10 työntekijää"},
        {"a wage the staff complain of", [](World& w, Team&) { w.manager[1].staff[2] = 500; },
         "Työntekijöiden palkka on alhainen.", AdvicePage::Organisation, "500 euroa/viikko"},
        {"a designer who can no longer better the car, and a better one on the market",
         [](World& w, Team& t) {
             // The car stands at 18 and the designer at 15, so a new design cannot improve it. The
             // candidate at 19 can, which makes the change worth advising.
             t.aeroLevel = t.coolingLevel = t.gearboxLevel = t.electronicsLevel = 18;
             t.gearboxReliability = t.electronicsReliability = 18;
             t.designerSkill = {0, 15, 15, 15, 15, 15};
             for (DesignerOffer& d : w.designerOffer[1])
                 d.name.clear();
             DesignerOffer& d = w.designerOffer[1][3];
             d.name = "A. Testaaja";
             d.skill = {0, 19, 19, 19, 19, 19};
             d.askSalary = 1.5;
             d.open = true;
         },
         "Pääsuunnittelija ei enää pysty parantamaan autoa.", AdvicePage::Engineers,
         "A. Testaaja (AE 19, JÄ 19, VA 19, EL 19) pyytää 1,5 M€"},
        {"the same with nobody better on the market",
         [](World& w, Team& t) {
             t.aeroLevel = t.coolingLevel = t.gearboxLevel = t.electronicsLevel = 18;
             t.gearboxReliability = t.electronicsReliability = 18;
             t.designerSkill = {0, 15, 15, 15, 15, 15};
             DesignerOffer& d = w.designerOffer[1][3];
             d.name = "A. Testaaja";
             // 18 only equals the car, so changing the designer would gain nothing and the advice
             // stays away.
             d.skill = {0, 18, 18, 18, 18, 18};
             d.askSalary = 1.5;
             d.open = true;
         },
         nullptr, AdvicePage::Engineers, ""},
        {"low morale", [](World&, Team& t) { t.motivation = -8; }, "Työmotivaatio on alhaalla.",
         AdvicePage::Factory, "Työmotivaatio on -8."},
        {"the better driver in the second car",
         [](World& w, Team&) {
             // Each driver has five equal skills, so 13 against 10 leaves no doubt about who is
             // better.
             w.driver[seatRow(w.session.currentTeam, 1)].skill = {0, 10, 10, 10, 10, 10};
             w.driver[seatRow(w.session.currentTeam, 2)].skill = {0, 13, 13, 13, 13, 13};
         },
         "Kakkoskuljettaja on ykköstä parempi.", AdvicePage::Drivers, "hieman heikompi"},
        {"a good driver's ended contract: the bid sure to renew it",
         [](World& w, Team&) {
             Driver& d = w.driver[seatRow(w.session.currentTeam, 1)];
             d.contractYears = 0;
             d.skill = {0, 20, 20, 20, 20, 20};
             // The talk must be open towards manager 1, as the reason names a bid that is sure to
             // be accepted for two more years.
             d.talksOpen[1] = true;
         },
         "Ykköskuljettajan sopimus on päättynyt.", AdvicePage::Drivers,
         "Kahden vuoden jatkosopimus hyväksytään varmasti tarjouksella "},
        {"a driver who lost condition and nobody in the test seats",
         [](World& w, Team&) {
             const int t = w.session.currentTeam;
             // A default Driver has no name and no contract, which is how an empty seat looks.
             w.driver[seatRow(t, 3)] = Driver{};
             w.driver[seatRow(t, 4)] = Driver{};
             w.driver[seatRow(t, 1)].condition = -6;
         },
         "Tallilla ei ole testikuljettajaa.", AdvicePage::Drivers,
         "Kilpakuljettajien kunto on -6 ja "},
        {"test drivers under contract left out of the test weeks",
         [](World& w, Team&) {
             // Seat 3 has a driver under contract, so the advice is to use him and not to hire
             // one. A race driver's condition is below its best, which gives the rest in test
             // weeks a purpose.
             w.manager[1].autoTestDrivers = false;
             w.driver[seatRow(w.session.currentTeam, 2)].condition = 1;
             w.driver[seatRow(w.session.currentTeam, 3)].contractYears = 2;
         },
         "Testikuljettajat eivät aja testiviikoilla.", AdvicePage::Drivers,
         "Käytä testiviikolla automaattisesti testikuljettajia."},
        {"empty test seats while the race drivers are at their best",
         [](World& w, Team&) {
             const int t = w.session.currentTeam;
             w.driver[seatRow(t, 3)] = Driver{};
             w.driver[seatRow(t, 4)] = Driver{};
             // Both race drivers are at full condition and have nothing to regain, so the empty
             // test seats are no reason for advice.
             w.driver[seatRow(t, 1)].condition = kFullCondition;
             w.driver[seatRow(t, 2)].condition = kFullCondition;
         },
         nullptr, AdvicePage::Drivers, ""},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one change from leaking into the next.
        World w = settledGame();
        c.change(w, w.team[w.session.currentTeam]);
        const std::vector<Advice> list = weeklyAdvice(w, 1);
        // The message with list.front() is put together only when the check fails, and then the
        // list has an entry to show.
        if (!c.text) {
            EXPECT_TRUE(list.empty()) << c.what << ": " << list.front().text;
            continue;
        }
        // Only what the change brings (a sponsor gone also leaves the money short).
        ASSERT_FALSE(list.empty()) << c.what;
        // The expected advice must stand first, so the cases also test which problem is put ahead
        // of the others.
        EXPECT_NE(list[0].text.find(c.text), std::string::npos) << c.what << ": " << list[0].text;
        EXPECT_EQ(list[0].page, c.page) << c.what;
        EXPECT_NE(list[0].reason.find(c.reason), std::string::npos)
            << c.what << ": " << list[0].reason;
        // The only companions accepted are the shortage of money and the missing car, which follow
        // from some of the changes.
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_TRUE(list[i].text == "Rahat eivät riitä kauden loppuun." ||
                        list[i].text == "Tallilla ei ole autoa.")
                << c.what << ": " << list[i].text;
    }
}

// The money advice quotes the yearly projection as the organisation page shows it: its total
// and its development line.
// A reason of several sentences puts one space between them in either language, and English
// gets its own sentences, not Finnish pieces.
TEST(WeeklyAdvice, AReasonOfSeveralSentencesReadsWholeInBothLanguages) {
    World w = settledGame();
    w.team[w.session.currentTeam].engineYears = 0;
    // Asks for the advice anew on each call, because the texts are put together in the language
    // installed at that moment.
    const auto reasonOf = [&] {
        for (const Advice& a : weeklyAdvice(w, w.session.currentManager))
            if (a.page == AdvicePage::Engines) return a.reason;
        return std::string();
    };
    const std::string finnish = reasonOf();
    EXPECT_NE(finnish.find("jatkosopimusta. Seuraava kilpailu on viikolla "), std::string::npos)
        << finnish;
    std::string error;
    // The language is shared by the whole test program, so Finnish is put back before the English
    // text is checked. A failing check then leaves nothing behind for later tests.
    ASSERT_TRUE(installTranslations(Language::English, error)) << error;
    const std::string english = reasonOf();
    ASSERT_TRUE(installTranslations(Language::Finnish, error)) << error;
    EXPECT_NE(english.find(". The next race is in week "), std::string::npos) << english;
    // Two spaces in a row would show that sentences were joined with a space that one of them
    // already had.
    EXPECT_EQ(english.find("  "), std::string::npos) << english;
    EXPECT_EQ(english.find("Seuraava"), std::string::npos) << english;
}

TEST(WeeklyAdvice, TheDevelopmentAdviceQuotesTheYearlyProjection) {
    World w = settledGame();
    Team& t = w.team[w.session.currentTeam];
    t.money = 2e6;
    t.devLevel = {0, 10, 10, 10, 10, 10, 10, 10};
    // The list is kept in a variable because the pointer found in it is used further down.
    const std::vector<Advice> list = weeklyAdvice(w, 1);
    const Advice* advice = find(list, "Kehitystyön tasot eivät kanna kauden loppuun.");
    ASSERT_NE(advice, nullptr);
    const YearlyProjection p = yearlyProjection(w, 1);
    std::string development;
    for (const AccountLine& line : p.lines)
        if (line.label == "Kehitystyö:") development = line.millions;
    // If the label were renamed the loop would find nothing, and this says so more clearly than
    // the comparison of the whole reason would.
    ASSERT_FALSE(development.empty());
    // The figures come from the projection and are not written out, so a change in costs moves
    // both sides together.
    EXPECT_EQ(advice->reason, "Rahaa on 2,00 M€, ja vuoden menot ja tulot ovat " + p.totalMillions +
                                  " M€, joista kehitystyö vie " + development +
                                  " M€. Pienemmillä tasoilla rahat riittävät kauden loppuun.");
}

// Several troubles at once, to fix the order in which they are listed. The comparison is with the
// whole list, so an extra advice fails as well.
TEST(WeeklyAdvice, ListsContractsFirstThenTheCarTestingAndMoney) {
    World w = settledGame();
    Team& t = w.team[w.session.currentTeam];
    t.engineYears = 0;
    t.designerYears = 0;
    t.coolingLevel = 0;
    t.testBudget = 1;
    // Some development and a reliability of 12 give testing something to find, without which the
    // least budget would pass in silence.
    t.devLevel[3] = 2;
    t.engineReliability = 12;
    t.money = -60e6;
    // Sponsor income of 100 M€ keeps the expected money advice to the one about the negative
    // account.
    t.sponsorMoney = 100;
    EXPECT_EQ(textsOf(w), (std::vector<std::string>{
                              "Moottorisopimus on päättynyt.",
                              "Pääsuunnittelijan sopimus on päättynyt.",
                              "Tallilla ei ole autoa.",
                              "Testaukseen käytetään vain vähimmäismäärä.",
                              "Tili on miinuksella.",
                          }));
}

// The headless manager acts where the advice points: the same judgement decides both.
TEST(WeeklyAdvice, TheHeadlessManagerOrdersTheCarTheAdviceSuggests) {
    for (const bool better : {false, true}) {
        World w = settledGame();
        Team& t = w.team[w.session.currentTeam];
        // Without this change the designer's skills of 10 give no better car, so the first round
        // expects neither advice nor an order.
        if (better) t.designerSkill = {0, 20, 20, 20, 20, 20};
        // 120 M€ pays the 30 M€ design with plenty left, so money cannot be what decides.
        t.money = 120e6;
        // The advice is read before manageTeam, which changes the world by ordering the design.
        // The list is a temporary, which is fine here because the pointer is turned into a bool
        // within the same expression.
        const bool advised = find(weeklyAdvice(w, 1), "Pääsuunnittelija piirtäisi paremman auton.");
        Random rng(7, [] { return 43200.0; });
        manageTeam(w, rng);
        EXPECT_EQ(advised, better);
        EXPECT_EQ(carDesignRunning(w), advised) << better;
    }
}

// A world in which the advice has much to say.
World troubledGame() {
    // An expired engine contract, no testing, raised development and a negative account. The odd
    // amounts, such as −63.25 M€, put decimals and a minus sign into the reasons, which the number
    // test below makes use of.
    World w = settledGame();
    Team& t = w.team[w.session.currentTeam];
    t.engineYears = 0;
    t.testBudget = 0;
    t.devLevel = {0, 6, 6, 6, 6, 6, 6, 6};
    t.engineReliability = 13.5;
    t.money = -63.25e6;
    t.sponsorMoney = 100;
    return w;
}

TEST(WeeklyAdvice, HiddenValuesChangeNothing) {
    const World base = troubledGame();
    // A lambda called on the spot, so that the list can be filled in a loop and still be const.
    const std::vector<std::string> expected = [&] {
        std::vector<std::string> all;
        for (const Advice& a : weeklyAdvice(base, 1))
            all.push_back(a.text + " | " + a.reason);
        return all;
    }();
    // With an empty list the comparisons below would hold without proving anything.
    ASSERT_GE(expected.size(), 3u);
    const std::function<void(World&)> hidden[] = {
        // The other teams' money, car, designer and spending.
        [](World& w) {
            for (int t = 1; t <= w.session.teamCount; ++t) {
                // The manager's own team is skipped, since its figures are visible and are meant
                // to affect the advice.
                if (t == w.session.currentTeam) continue;
                w.team[t].money = -400e6;
                w.team[t].coolingLevel = 0;
                w.team[t].designerSkill = {0, 1, 1, 1, 1, 1};
                w.team[t].testBudget = 0;
                w.team[t].engineYears = 0;
            }
        },
        // What the markets would accept: the renewal price of the expired engine and every
        // candidate's request stand where no page of this week shows them.
        [](World& w) {
            w.team[w.session.currentTeam].engineRenewPrice = 999;
            for (int e = 1; e <= kMarketRows; ++e) {
                // The rows of both managers' markets are altered, though not in the same field:
                // the price for manager 1 and the asking price for manager 2.
                w.engineOffer[1][e].price *= 3;
                w.engineOffer[2][e].askPrice = 1;
            }
            // Drivers from this row on belong to no team. Their requests stay hidden until a talk,
            // so the advice may not draw on them.
            for (int d = kFirstPoolRow; d <= kDriverRows; ++d)
                w.driver[d].askedSalary[2] = 77;
        },
        // The other manager's figures and the week's events still to be drawn.
        [](World& w) {
            // Manager 2 does not own this advice, so his design work and staff must leave it
            // untouched.
            w.manager[2].carDesignWeeks = 4;
            w.manager[2].staff = {0, 1, 1};
            w.manager[1].lastEvent = 9;
            w.session.lastNewsItem = 17;
            w.session.offerAmount = 55;
        },
    };
    for (std::size_t i = 0; i < std::size(hidden); ++i) {
        // Each change starts from the untouched world, so a failure points to one group of hidden
        // values.
        World w = base;
        hidden[i](w);
        std::vector<std::string> all;
        for (const Advice& a : weeklyAdvice(w, 1))
            all.push_back(a.text + " | " + a.reason);
        EXPECT_EQ(all, expected) << "hidden change " << i;
    }
}

// Every number an advice names is one the pages show: the headquarters, the yearly projection,
// the contract cards, the chief designer's card and the factory's terms.
// The numbers of a text as it writes them: digits, a decimal comma with more digits, and a
// minus sign right before them.
std::set<std::string> numbersIn(const std::string& text) {
    // Answers false beyond the end of the text, which lets the loops below look ahead without a
    // check of their own.
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::set<std::string> found;
    // The step is missing from the loop head because the body moves i, by one over other
    // characters and past the whole of a number.
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        // The minus is picked up by looking back one character, so -5,00 is stored as one number
        // with its sign and differs from 5,00.
        const std::size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        while (digit(i))
            ++i;
        // A comma counts only with a digit behind it. In "50, ja" the number ends at 50, while
        // "9,5/20" gives 9,5 and 20.
        if (i + 1 < text.size() && text[i] == ',' && digit(i + 1)) {
            ++i;
            while (digit(i))
                ++i;
        }
        found.insert(text.substr(start, i - start));
    }
    return found;
}

// Collects the figures a manager can look up on the pages. When an advice quotes a number from
// another page, that page has to be added here.
std::string shownTexts(World w) {
    std::string shown;
    // The line break keeps figures from neighbouring texts apart, as 5 followed by 0 would
    // otherwise read as 50.
    const auto add = [&](const std::string& s) { shown += s + "\n"; };
    const HeadquartersView hq = headquartersView(w);
    add(hq.money), add(hq.nextRace);
    for (const std::string& s : hq.levels)
        add(s);
    for (const std::string& s : hq.reliabilities)
        add(s);
    // The ends of the scales are needed for reasons such as 9,5/20, where the 20 comes from the
    // scale and not from the car.
    for (const char* s : kLevelScales)
        add(s);
    const YearlyProjection p = yearlyProjection(w, w.session.currentManager);
    for (const AccountLine& line : p.lines)
        add(line.euros), add(line.millions);
    add(p.totalMillions);
    // Row 1 is passed because a row is required, but the card describes the team's own contract.
    for (SupplierKind kind : {SupplierKind::Engine, SupplierKind::Tyres, SupplierKind::Oils})
        for (const std::string& s : supplierView(w, kind, 1).card)
            add(s);
    for (const std::string& s : designerView(w, 1).card)
        add(s);
    for (const std::string& s : sponsorView(w, 1).card)
        add(s);
    const DriversView drivers = driversView(w, 1);
    // Slots count from 1, and the two race drivers are the ones read here.
    for (int slot = 1; slot <= 2; ++slot)
        add(drivers.cards[slot].contract);
    add(translate(factory_texts::kDesignExplanation));
    const OrganisationView organisation = organisationView(w);
    add(organisation.staffCount), add(organisation.wage);
    add(factoryView(w).trucks);
    add(bankView(w).swiss.loan);
    return shown;
}

TEST(WeeklyAdvice, EveryNumberItNamesIsOneAPageShows) {
    std::vector<World> worlds{troubledGame(), settledGame()};
    // Five different skills, so a figure taken from the wrong place is less likely to match one
    // that happens to be shown.
    worlds[1].team[worlds[1].session.currentTeam].designerSkill = {0, 19, 18, 17, 16, 15};
    worlds[1].team[worlds[1].session.currentTeam].money = 61.37e6;
    // Race 15 is late enough for the single year of the oil contract to matter, which brings a
    // reason with years in it.
    worlds[1].session.nextRace = 15;
    worlds[1].team[worlds[1].session.currentTeam].oilYears = 1;
    World noCar = settledGame();
    noCar.team[noCar.session.currentTeam].coolingLevel = 0;
    // The third world has no car, so the reason with the price of a design is covered too.
    worlds.push_back(noCar);
    for (const World& w : worlds) {
        const std::vector<Advice> list = weeklyAdvice(w, 1);
        // Without any advice the loops below would check nothing.
        ASSERT_FALSE(list.empty());
        // Both sides go through numbersIn, so numbers are compared as they are written: 2,0 and
        // 2,00 count as different.
        const std::set<std::string> shown = numbersIn(shownTexts(w));
        for (const Advice& a : list)
            for (const std::string& n : numbersIn(a.text + " " + a.reason))
                EXPECT_TRUE(shown.count(n)) << n << " in \"" << a.reason << "\"";
    }
}

// The setting belongs to each manager, so turning it off for manager 2 leaves manager 1 as before.
// Manager 3 gets false without having turned anything off.
TEST(WeeklyAdvice, IsShownUntilTheManagerTurnsItOff) {
    World w = newGame();
    EXPECT_TRUE(adviceShown(w, 1));
    EXPECT_TRUE(adviceShown(w, 2));
    showAdvice(w, 2, false);
    EXPECT_TRUE(adviceShown(w, 1));
    EXPECT_FALSE(adviceShown(w, 2));
    EXPECT_FALSE(adviceShown(w, 3));
}

}  // namespace
}  // namespace kisapomo
