/*
 * Turns the state of the world into a manager's list of advice for the week. weeklyAdvice() checks
 * the manager and his team once, then passes one list through the contract, car, testing and money
 * checks, each of which appends what it finds. The order of those calls is therefore the order of
 * the list. The checks index the world's tables without testing the numbers again, so they rely on
 * that first check. They change nothing in the world; showAdvice() is the one function here that
 * writes to it.
 */
#include "shell/advice.h"

#include <optional>

#include "economy/accounts.h"
#include "economy/factory.h"
#include "shell/manager_plan.h"
#include "world/development_cost.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// A contract running its last year is worth a look once this few races are left.
constexpr int kLastRaces = 3;

// The sentences and the target page for one kind of contract. They are kept as Text and translated
// when an advice is pushed, so the language in use at that moment decides.
struct ContractWords {
    Text ended;   // "Moottorisopimus on päättynyt."
    Text ending;  // "Moottorisopimus päättyy kauden lopussa."
    AdvicePage page;
};

// The sponsor's words stand after the switch, so that every path returns something. A new
// TeamContract value without a case of its own would get the sponsor's words and page.
ContractWords wordsOf(TeamContract kind) {
    switch (kind) {
        case TeamContract::FirstDriver:
            return {KP_TEXT("Advice", "Ykköskuljettajan sopimus on päättynyt."),
                    KP_TEXT("Advice", "Ykköskuljettajan sopimus päättyy kauden lopussa."),
                    AdvicePage::Drivers};
        case TeamContract::SecondDriver:
            return {KP_TEXT("Advice", "Kakkoskuljettajan sopimus on päättynyt."),
                    KP_TEXT("Advice", "Kakkoskuljettajan sopimus päättyy kauden lopussa."),
                    AdvicePage::Drivers};
        case TeamContract::Engine:
            return {KP_TEXT("Advice", "Moottorisopimus on päättynyt."),
                    KP_TEXT("Advice", "Moottorisopimus päättyy kauden lopussa."),
                    AdvicePage::Engines};
        case TeamContract::Tyres:
            return {KP_TEXT("Advice", "Rengassopimus on päättynyt."),
                    KP_TEXT("Advice", "Rengassopimus päättyy kauden lopussa."), AdvicePage::Tyres};
        case TeamContract::Oils:
            return {KP_TEXT("Advice", "Öljysopimus on päättynyt."),
                    KP_TEXT("Advice", "Öljysopimus päättyy kauden lopussa."), AdvicePage::Oils};
        case TeamContract::Designer:
            return {KP_TEXT("Advice", "Pääsuunnittelijan sopimus on päättynyt."),
                    KP_TEXT("Advice", "Pääsuunnittelijan sopimus päättyy kauden lopussa."),
                    AdvicePage::Engineers};
        case TeamContract::Sponsor:
            break;
    }
    return {KP_TEXT("Advice", "Pääsponsorin sopimus on päättynyt."),
            KP_TEXT("Advice", "Pääsponsorin sopimus päättyy kauden lopussa."),
            AdvicePage::Sponsors};
}

// Names the other party of a contract for the "%1" of the reason. Drivers are looked up through
// the team's seats 1 and 2, the rest are stored in the team itself. As in wordsOf(), the sponsor
// is the fall-through case.
std::string holderOf(const World& w, int team, TeamContract kind) {
    const Team& t = w.team[team];
    switch (kind) {
        case TeamContract::FirstDriver:
            return w.driver[seatRow(team, 1)].name;
        case TeamContract::SecondDriver:
            return w.driver[seatRow(team, 2)].name;
        case TeamContract::Engine:
            return t.engineSupplier;
        case TeamContract::Tyres:
            return t.tyreSupplier;
        case TeamContract::Oils:
            return t.oilSupplier;
        case TeamContract::Designer:
            return t.designerName;
        case TeamContract::Sponsor:
            break;
    }
    return t.sponsorName;
}

// True for the last kLastRaces rows of the calendar: with 3, the rows kRaceRows - 2 to kRaceRows.
// A next race of 0 means none is left, and it counts as the end of the season too.
bool lastRacesOfSeason(const World& w) {
    return w.session.nextRace == 0 || w.session.nextRace > kRaceRows - kLastRaces;
}

// An empty string means there is no next race. The range test also keeps the calendar from being
// read outside rows 1..kRaceRows.
std::string nextRaceWeek(const World& w) {
    if (w.session.nextRace < 1 || w.session.nextRace > kRaceRows) return {};
    return plainNumber(w.calendar[w.session.nextRace].raceWeek);
}

// Gives at most one advice for each kind of contract, in the order of kTeamContracts. An expired
// contract is reported at any time of the year, one in its last year not until lastRacesOfSeason()
// holds.
void contractAdvice(const World& w, int team, std::vector<Advice>& out) {
    for (TeamContract kind : kTeamContracts) {
        const HeldContract held = heldContract(w, team, kind);
        const ContractWords words = wordsOf(kind);
        const std::string holder = holderOf(w, team, kind);
        if (held.expired()) {
            std::string reason = withArgs(kind == TeamContract::Sponsor
                                              ? translate("Advice",
                                                          "%1 ei maksa tallille mitään ilman "
                                                          "jatkosopimusta.")
                                              : translate("Advice",
                                                          "%1 ei ole tallin käytössä ilman "
                                                          "jatkosopimusta."),
                                          {holder});
            // With no race ahead there is no week to name, so the sentence about the next race is
            // left out.
            const std::string week = nextRaceWeek(w);
            if (!week.empty())
                reason +=
                    withArgs(translate("Advice", " Seuraava kilpailu on viikolla %1."), {week});
            out.push_back({translate(words.ended), reason, words.page});
        } else if (held.endsThisSeason() && lastRacesOfSeason(w)) {
            out.push_back({translate(words.ending),
                           withArgs(translate("Advice",
                                              "%1: 1 vuosi jäljellä. Jatkosopimuksen voi tehdä "
                                              "uuden vuoden alussa ennen ensimmäistä kilpailua."),
                                    {holder}),
                           words.page});
        }
    }
}

// Price and duration of a new car, shared by both advices that suggest one. The counter starts one
// above the number of weeks told to the player, hence the subtraction.
std::string designTerms() {
    return withArgs(translate("Advice", "Uusi auto maksaa %1 M€ ja valmistuu %2 viikossa."),
                    {plainNumber(kCarDesignPrice / 1e6), plainNumber(kCarDesignCounterStart - 1)});
}

// Gives at most one advice on the car: none exists, or the designer would draw a better one.
// Nothing is said while a design is under way, since the advice has then already been followed.
void carAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    if (w.manager[manager].carDesignWeeks > 0) return;  // a new car is on its way
    const bool designer = heldContract(w, team, TeamContract::Designer).running();
    // A cooling level of 0 stands for having no car, the same test headquartersWarnings() uses.
    // With a designer under contract the way forward is the factory; without one he must be hired
    // first, so the advice leads to the engineers.
    if (t.coolingLevel == 0) {
        if (designer)
            out.push_back(
                {translate("Advice", "Tallilla ei ole autoa."),
                 withArgs(translate("Advice", "Pääsuunnittelija piirtää uuden auton tehtaalla. %1"),
                          {designTerms()}),
                 AdvicePage::Factory});
        else
            out.push_back({translate("Advice", "Tallilla ei ole autoa."),
                           translate("Advice",
                                     "Uuden auton piirtää pääsuunnittelija, eikä tallilla ole "
                                     "sellaista sopimuksella."),
                           AdvicePage::Engineers});
        // Without a car there is nothing to compare a new design with.
        return;
    }
    // All three must hold: a running designer contract, a design better than the car, and the full
    // price in hand. A manager who cannot pay is not told about the better car.
    if (designer && designBeatsCar(t) && moneyInHand(w, manager) >= kCarDesignPrice) {
        const auto& s = t.designerSkill;
        out.push_back({translate("Advice", "Pääsuunnittelija piirtäisi paremman auton."),
                       withArgs(translate("Advice",
                                          "Hänen taitonsa (AE %1, JÄ %2, VA %3, EL %4) "
                                          "lupaavat enemmän kuin auton nykyiset arvot. "
                                          "%5"),
                                {std::to_string(s[1]), std::to_string(s[2]), std::to_string(s[3]),
                                 std::to_string(s[4]), designTerms()}),
                       AdvicePage::Factory});
    }
}

// Ties a development area to the team fields that hold its level and reliability. The member
// pointers let testingAdvice() go through all the areas in one loop.
struct ReliabilityArea {
    int area;            // development area
    Text reliabilityOf;  // "%1" is the reliability
    Currency Team::*level;
    Currency Team::*reliability;
};

// The area number is the index into Team::devLevel. Areas missing from the table are not looked
// at, and the order of the rows decides between equal reliabilities.
constexpr ReliabilityArea kReliabilityAreas[] = {
    {3, KP_TEXT("Advice", "moottorin luotettavuus on %1/20"), &Team::engineLevel,
     &Team::engineReliability},
    {4, KP_TEXT("Advice", "vaihdelaatikon luotettavuus on %1/20"), &Team::gearboxLevel,
     &Team::gearboxReliability},
    {6, KP_TEXT("Advice", "öljyjen luotettavuus on %1/20"), &Team::oilLevel, &Team::oilReliability},
    {7, KP_TEXT("Advice", "elektroniikan luotettavuus on %1/20"), &Team::electronicsLevel,
     &Team::electronicsReliability},
};

// Testing is what mends reliability, and development moves it both ways; only the test weeks
// before the season's last race find anything.
// Advised only when the season's plan has money for it.
void testingAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    // Stops when money already goes to testing, when no race is left, or when the plan has less
    // than 1 to spend on it.
    if (t.testBudget > 0 || w.session.nextRace == 0 || plannedTestBudget(w, manager) < 1) return;
    const ReliabilityArea* lowest = nullptr;
    for (const ReliabilityArea& a : kReliabilityAreas) {
        const double level = t.*a.level;
        const double reliability = t.*a.reliability;
        // An area counts while its development grade is at least 1 and its level lies strictly
        // between 0 and 20. A level of 0 or a full 20 drops out, and so does a reliability already
        // at 20.
        const bool developing = t.devLevel[a.area] >= 1 && level > 0 && level < 20;
        if (!developing || reliability >= 20) continue;
        // Strictly less, so the earlier row wins a tie: with engine 12, gearbox 9 and oils 9 the
        // gearbox is named.
        if (!lowest || reliability < static_cast<double>(t.*lowest->reliability)) lowest = &a;
    }
    if (!lowest) return;
    // Two texts are nested: the inner one puts the figure into the area's phrase, and that phrase
    // becomes "%1" of the outer sentence.
    out.push_back({translate("Advice", "Testaukseen ei käytetä rahaa."),
                   withArgs(translate("Advice",
                                      "Kehitystyö muuttaa luotettavuutta kumpaankin suuntaan, ja "
                                      "vain testaus korjaa sitä: %1."),
                            {withArgs(translate(lowest->reliabilityOf),
                                      {plainNumber(t.*lowest->reliability)})}),
                   AdvicePage::Organisation});
}

// The projection's development line, M€ as it shows it (none when nothing is projected).
std::optional<std::string> developmentLine(const World& w, int manager, const YearlyProjection& p) {
    // A year's cost at the present weekly rate: 100 000 € a week gives 52 * 100 000 / 1e6 = 5.2
    // M€.
    if (p.lines.empty()) return std::nullopt;
    const int team = w.manager[manager].team;
    return twoDecimals(52 * weeklyDevelopmentCost(w.team[team]) / 1e6);
}

// Says nothing when the money lasts to the season's end. Otherwise it gives one advice, depending
// on whether development alone makes the difference. A season ending at -2 M€ that would end at +1
// M€ without development leads to the development page; one that would still end at -1 M€ leads to
// the organisation page.
void moneyAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    if (moneyAtSeasonEnd(w, manager) >= 0) return;
    const YearlyProjection p = yearlyProjection(w, manager);
    const std::string money = twoDecimals(static_cast<double>(w.team[team].money) / 1e6);
    const std::optional<std::string> development = developmentLine(w, manager, p);
    // The test of `development` has to come before it is dereferenced below, as it is empty when
    // the projection has no lines.
    if (weeklyDevelopmentCost(w.team[team]) > 0 && development &&
        moneyAtSeasonEndWithoutDevelopment(w, manager) >= 0) {
        out.push_back({translate("Advice", "Kehitystyön tasot eivät kanna kauden loppuun."),
                       withArgs(translate("Advice",
                                          "Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€, "
                                          "joista kehitystyö vie %3 M€. Pienemmillä tasoilla "
                                          "rahat riittävät kauden loppuun."),
                                {money, p.totalMillions, *development}),
                       AdvicePage::Development});
        return;
    }
    out.push_back(
        {translate("Advice", "Rahat eivät riitä kauden loppuun."),
         withArgs(translate("Advice", "Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€."),
                  {money, p.totalMillions}),
         AdvicePage::Organisation});
}

}  // namespace

// The manager is checked before planTeam() is asked, and the team before any check indexes with
// it. A failed test gives an empty list, not an error.
std::vector<Advice> weeklyAdvice(const World& w, int manager) {
    std::vector<Advice> out;
    if (!w.gameRunning() || manager < 1 || manager > w.session.managerCount) return out;
    const int team = planTeam(w, manager);
    if (team < 1 || team > w.session.teamCount) return out;
    contractAdvice(w, team, out);
    carAdvice(w, manager, team, out);
    testingAdvice(w, manager, team, out);
    moneyAdvice(w, manager, team, out);
    return out;
}

// Bounded by the rows of the table, not by the number of managers in the game. A number outside
// them reads as advice off.
bool adviceShown(const World& w, int manager) {
    return manager >= 1 && manager <= kManagerRows && w.manager[manager].adviceOn;
}

// A manager number outside the table is ignored.
void showAdvice(World& w, int manager, bool on) {
    if (manager >= 1 && manager <= kManagerRows) w.manager[manager].adviceOn = on;
}

}  // namespace kisapomo
