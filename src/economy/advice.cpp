/*
 * Turns one manager's position in the running game into a list of advice items, each with a title,
 * a reason and the page where something can be done about it. weeklyAdvice checks the manager and
 * team rows and then calls the helpers in turn. Each helper appends to the same vector, so the
 * call order is the order of the finished list. The helpers take World as const and mostly ask the
 * planning functions whether a thing is worth saying, while the code here picks the case and
 * builds the sentences. The on/off setting for advice is kept apart: showAdvice writes it and
 * adviceShown reads it, without touching the list.
 */
#include "economy/advice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "economy/accounts.h"
#include "economy/factory.h"
#include "economy/manager_plan.h"
#include "economy/organisation.h"
#include "world/development_cost.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// A reason told in more than one sentence: each sentence is whole, and the language puts the
// next one after it in its own way. An empty sentence adds nothing.
void addSentence(std::string& reason, const std::string& sentence) {
    reason = followedBy(reason, sentence);
}

// Motivation at or below this is worth a word.
constexpr double kLowMotivation = -5;

// A contract running its last year is worth a look once this few races are left.
constexpr int kLastRaces = 3;

// The titles stay as Text and pass through translate in contractAdvice, when an item is made, so
// wordsOf itself does not depend on the chosen language.
struct ContractWords {
    Text ended;   // "Moottorisopimus on päättynyt."
    Text ending;  // "Moottorisopimus päättyy kauden lopussa."
    AdvicePage page;
};

// The switch has no default, so a compiler with switch warnings on can point out a contract kind
// that lacks a case here. The same shape is used in holderOf and missingOf.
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
    // Sponsor breaks out of the switch to get here, which gives every path a return value. A new
    // contract kind without its own case would also end up with the sponsor's words and page.
    return {KP_TEXT("Advice", "Pääsponsorin sopimus on päättynyt."),
            KP_TEXT("Advice", "Pääsponsorin sopimus päättyy kauden lopussa."),
            AdvicePage::Sponsors};
}

// The name that fills %1 in the contract sentences. Drivers have rows of their own, found through
// seatRow with seat 1 or 2, while suppliers, designer and sponsor are names kept on the team's
// row.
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

// A next race of 0 means no race is left and counts as late in the season. Otherwise the last
// kLastRaces rows qualify: with 17 race rows, 17 - 3 = 14, so races 15, 16 and 17 pass and race 14
// does not.
bool lastRacesOfSeason(const World& w) {
    return w.session.nextRace == 0 || w.session.nextRace > kRaceRows - kLastRaces;
}

// The range test keeps the calendar from being read outside rows 1 to kRaceRows. An empty result
// tells contractAdvice to leave out the sentence about the next race.
std::string nextRaceWeek(const World& w) {
    if (w.session.nextRace < 1 || w.session.nextRace > kRaceRows) return {};
    return plainNumber(w.calendar[w.session.nextRace].raceWeek);
}

// Used when no contract is held at all, so the reason speaks of what the team lacks and needs no
// holder's name, unlike the sentences for ended and ending contracts.
struct MissingWords {
    Text missing;  // "Tallilla ei ole pääsuunnittelijaa."
    Text reason;   // what the team goes without
};

// The two driver seats have different titles but the same reason, because the fine it mentions
// depends on both cars failing to start. A change to one of those reasons belongs in the other as
// well.
MissingWords missingOf(TeamContract kind) {
    switch (kind) {
        case TeamContract::FirstDriver:
            return {
                KP_TEXT("Advice", "Ykköskuljettajan paikka on tyhjä."),
                KP_TEXT("Advice",
                        "Ilman kuljettajaa auto ei starttaa, ja jos kumpikaan auto ei starttaa, "
                        "FIA sakottaa 10 M€.")};
        case TeamContract::SecondDriver:
            return {
                KP_TEXT("Advice", "Kakkoskuljettajan paikka on tyhjä."),
                KP_TEXT("Advice",
                        "Ilman kuljettajaa auto ei starttaa, ja jos kumpikaan auto ei starttaa, "
                        "FIA sakottaa 10 M€.")};
        case TeamContract::Engine:
            return {KP_TEXT("Advice", "Tallilla ei ole moottoritoimittajaa."),
                    KP_TEXT("Advice", "Ilman moottoria autot eivät pääse radalle.")};
        case TeamContract::Tyres:
            return {KP_TEXT("Advice", "Tallilla ei ole rengastoimittajaa."),
                    KP_TEXT("Advice", "Ilman renkaita autot eivät pääse radalle.")};
        case TeamContract::Oils:
            return {KP_TEXT("Advice", "Tallilla ei ole öljytoimittajaa."),
                    KP_TEXT("Advice", "Ilman öljyjä ja bensaa autot eivät pääse radalle.")};
        case TeamContract::Designer:
            return {KP_TEXT("Advice", "Tallilla ei ole pääsuunnittelijaa."),
                    KP_TEXT("Advice",
                            "Ilman pääsuunnittelijaa tehdas ei voi suunnitella uutta autoa.")};
        case TeamContract::Sponsor:
            break;
    }
    return {KP_TEXT("Advice", "Tallilla ei ole pääsponsoria."),
            KP_TEXT("Advice", "Ilman pääsponsoria tallille ei tule sponsorirahaa.")};
}

// A better candidate on the market for a driver's or the designer's renewal, as the market
// pages list him; empty when there is none.
std::string marketNote(const World& w, int manager, int team, TeamContract kind) {
    if (kind == TeamContract::FirstDriver || kind == TeamContract::SecondDriver) {
        // The market is compared with the driver in this very seat, so the first and the second
        // driver can get different candidates, or one of them none.
        const Driver& held = w.driver[seatRow(team, kind == TeamContract::FirstDriver ? 1 : 2)];
        const int d = betterMarketDriver(w, manager, held);
        // Row 0 stands for no candidate, so it must be caught before it is used as an index into
        // the driver table.
        if (!d) return {};
        const Driver& p = w.driver[d];
        std::string skills;
        // Skills are numbered from 1 to 5 and shown with single spaces between them, for example
        // "14 12 15 11 13". The space goes in before each skill but the first, so none trails at
        // the end.
        for (int k = 1; k <= 5; ++k) {
            if (k > 1) skills += ' ';
            skills += std::to_string(p.skill[k]);
        }
        // The asking price is kept per manager, so two managers can be told different sums for the
        // same driver.
        return withArgs(translate("Advice", "Markkinoilla %1 (taidot %2) pyytää %3 M€ vuodessa."),
                        {p.name, skills, oneDecimal(static_cast<double>(p.askedSalary[manager]))});
    }
    // Engine, tyre, oil and sponsor contracts get no market note. The empty string matters to
    // contractAdvice, which then falls back on the renewal bid.
    if (kind != TeamContract::Designer) return {};
    const int e = betterMarketDesigner(w, manager);
    if (!e) return {};
    const DesignerOffer& d = w.designerOffer[manager][e];
    // The cast drops the decimals instead of rounding, so a skill of 14.9 is shown as 14.
    const auto skill = [](double v) { return std::to_string(static_cast<int>(v)); };
    return withArgs(translate("Advice",
                              "Markkinoilla %1 (AE %2, JÄ %3, VA %4, EL %5) piirtäisi paremman "
                              "auton ja pyytää %6 M€ vuodessa."),
                    {d.name, skill(d.skill[1]), skill(d.skill[2]), skill(d.skill[3]),
                     skill(d.skill[4]), oneDecimal(d.askSalary)});
}

// The bid a renewal of two years is sure to be accepted at, while the holder still talks;
// empty for the sponsor, who pays the team.
constexpr int kAdvisedRenewalYears = 2;

// The bid stays unset when the talks are closed or the kind is Sponsor, and the result is then an
// empty string, which addSentence passes over. A caller needs no check of its own.
std::string renewalNote(const World& w, int manager, int team, TeamContract kind) {
    const Team& t = w.team[team];
    std::optional<double> bid;
    switch (kind) {
        case TeamContract::FirstDriver:
        case TeamContract::SecondDriver: {
            // Whether a driver still talks is kept on the driver for each manager, while the other
            // kinds have one flag on the team's row. The driver's bid also takes his age into
            // account, which the other calls do not pass.
            const Driver& d = w.driver[seatRow(team, kind == TeamContract::FirstDriver ? 1 : 2)];
            if (d.talksOpen[manager])
                bid = renewalBid(w, manager, TalkKind::Driver, static_cast<double>(d.salary),
                                 kAdvisedRenewalYears, d.age);
            break;
        }
        case TeamContract::Engine:
            if (t.engineRenewOpen)
                bid = renewalBid(w, manager, TalkKind::Engine, static_cast<double>(t.enginePrice),
                                 kAdvisedRenewalYears);
            break;
        case TeamContract::Tyres:
            if (t.tyreRenewOpen)
                bid = renewalBid(w, manager, TalkKind::Tyres, static_cast<double>(t.tyrePrice),
                                 kAdvisedRenewalYears);
            break;
        case TeamContract::Oils:
            if (t.oilRenewOpen)
                bid = renewalBid(w, manager, TalkKind::Oils, static_cast<double>(t.oilPrice),
                                 kAdvisedRenewalYears);
            break;
        case TeamContract::Designer:
            if (t.designerRenewOpen)
                bid = renewalBid(w, manager, TalkKind::Designer,
                                 static_cast<double>(t.designerSalary), kAdvisedRenewalYears);
            break;
        case TeamContract::Sponsor:
            break;
    }
    if (!bid) return {};
    // The sentence says two years in words, not through an argument. If kAdvisedRenewalYears
    // changes, this text and its translations must change with it, or the bid shown would belong
    // to another contract length.
    return withArgs(translate("Advice",
                              "Kahden vuoden jatkosopimus hyväksytään varmasti "
                              "tarjouksella %1 M€ vuodessa."),
                    {oneDecimal(*bid)});
}

// Gives at most one item for each contract kind, in the order of kTeamContracts. The branches run
// from the most pressing case down: nothing held, a holder who retires, a contract that has ended,
// and one that ends soon. Retirement must be tested before the last two, because those speak of a
// renewal, which a retiring holder cannot be given.
void contractAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    for (TeamContract kind : kTeamContracts) {
        const HeldContract held = heldContract(w, team, kind);
        const ContractWords words = wordsOf(kind);
        const std::string holder = holderOf(w, team, kind);
        if (!held.held) {
            const MissingWords missing = missingOf(kind);
            out.push_back({translate(missing.missing), translate(missing.reason), words.page});
        } else if (holderRetiring(w, team, kind) && held.endsThisSeason()) {
            // He leaves at the new year, before a renewal could be made.
            out.push_back(
                {withArgs(translate("Advice", "%1 jää eläkkeelle kauden lopussa."), {holder}),
                 translate("Advice",
                           "Hänen sopimustaan ei voi jatkaa: tilalle tarvitaan uusi "
                           "sopimus markkinoilta."),
                 words.page});
        } else if (held.expired()) {
            // The sponsor pays the team and the others serve it, so losing the contract needs a
            // different sentence for each. Both take the holder's name as %1.
            std::string reason = withArgs(kind == TeamContract::Sponsor
                                              ? translate("Advice",
                                                          "%1 ei maksa tallille mitään ilman "
                                                          "jatkosopimusta.")
                                              : translate("Advice",
                                                          "%1 ei ole tallin käytössä ilman "
                                                          "jatkosopimusta."),
                                          {holder});
            // The week of the next race shows how urgent the missing contract is. With no race
            // ahead the string is empty, and the whole sentence is left out so that it does not
            // end in a blank number.
            const std::string week = nextRaceWeek(w);
            if (!week.empty())
                addSentence(
                    reason,
                    withArgs(translate("Advice", "Seuraava kilpailu on viikolla %1."), {week}));
            const std::string market = marketNote(w, manager, team, kind);
            // With a better one on the market the renewal is not what is advised.
            addSentence(reason, market.empty() ? renewalNote(w, manager, team, kind) : market);
            out.push_back({translate(words.ended), reason, words.page});
        } else if (held.endsThisSeason() && lastRacesOfSeason(w)) {
            // No bid is given here, unlike for an ended contract, because the text says that the
            // renewal is made at the start of the new year. A better candidate on the market is
            // still named, as the player may want to plan for him.
            std::string reason =
                withArgs(translate("Advice",
                                   "%1: 1 vuosi jäljellä. Jatkosopimuksen voi tehdä "
                                   "uuden vuoden alussa ennen ensimmäistä kilpailua."),
                         {holder});
            addSentence(reason, marketNote(w, manager, team, kind));
            out.push_back({translate(words.ending), reason, words.page});
        }
    }
}

// The price is held in euros and divided by 1e6 to be shown in M€. The counter starts one above
// the number of weeks told to the player: a start of 11 would read as 10 weeks.
std::string designTerms() {
    return withArgs(translate("Advice", "Uusi auto maksaa %1 M€ ja valmistuu %2 viikossa."),
                    {plainNumber(kCarDesignPrice / 1e6), plainNumber(kCarDesignCounterStart - 1)});
}

// What the new car would change: the six values it sets from the designer's skills.
struct DesignValue {
    Text name;
    // A pointer to the Team field, so that one loop in lowered can read all these values without a
    // branch for each.
    Currency Team::*value;
    // The designer skill that sets the value, as an index into Team::designerSkill, where the
    // skills are numbered from 1.
    int skill;
};

// Skills 3 and 4 stand here twice, since each sets both a level and a reliability. One weak skill
// can therefore add two entries to the list that lowered builds.
constexpr DesignValue kDesignValues[] = {
    {KP_TEXT("Common", "aerodynamiikka"), &Team::aeroLevel, 1},
    {KP_TEXT("Common", "jäähdytys"), &Team::coolingLevel, 2},
    {KP_TEXT("Common", "vaihdelaatikko"), &Team::gearboxLevel, 3},
    {KP_TEXT("Common", "elektroniikka"), &Team::electronicsLevel, 4},
    {KP_TEXT("Common", "vaihdelaatikon luotettavuus"), &Team::gearboxReliability, 3},
    {KP_TEXT("Common", "elektroniikan luotettavuus"), &Team::electronicsReliability, 4},
};

// "aerodynamiikka 17 → 11" for each value the new car would lower, joined by commas.
std::string lowered(const Team& t) {
    // Stays empty when the new car would lower nothing, and carAdvice then adds no sentence about
    // it.
    std::string out;
    for (const DesignValue& v : kDesignValues) {
        const double now = t.*v.value;
        // A skill counts for 20 at most, the top of the scale. A skill of 11 against a present 17
        // gives "17 → 11"; a skill of 23 is taken as 20, so a value already at 20 is not listed.
        const int drawn = std::min(20, t.designerSkill[v.skill]);
        // Equal values are skipped as well, since only a real drop is worth a warning.
        if (drawn >= now) continue;
        if (!out.empty()) out += ", ";
        out += withArgs(translate("Advice", "%1 %2 → %3"),
                        {translate(v.name), plainNumber(t.*v.value), std::to_string(drawn)});
    }
    return out;
}

// Gives at most one item. A team without a car is told how to get one whatever its money, while a
// team with a car hears of a new one only when the designer, the gain and the season's plan all
// speak for it.
void carAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    if (w.manager[manager].carDesignWeeks > 0) return;  // a new car is on its way
    // Holding a contract is not enough, because a held one may have expired. The designer has to
    // be under a running contract to draw a car.
    const bool designer = heldContract(w, team, TeamContract::Designer).running();
    // A cooling level of 0 is the sign that the team has no car. This case returns before the
    // comparison below, which weighs the designer against the values of an existing car.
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
        return;
    }
    // All three must hold: a designer at work, a car better than the present one, and a season
    // plan that bears the price. The last may pass even when money would run short by the end of
    // the season, which is why there are two reasons below.
    if (!designer || !designBeatsCar(t) || !seasonCarriesNewCar(w, manager)) return;
    const auto& s = t.designerSkill;
    const std::string ae = std::to_string(s[1]), ja = std::to_string(s[2]),
                      va = std::to_string(s[3]), el = std::to_string(s[4]), terms = designTerms();
    // Money left at the season's end is set against the full price in euros, and an exact match
    // counts as enough. Below that the text admits that a loan is needed and rests on the larger
    // gain. Both texts take the same five arguments, with the price and building time as the
    // closing sentence %5.
    std::string reason =
        moneyAtSeasonEnd(w, manager) >= kCarDesignPrice
            ? withArgs(translate("Advice",
                                 "Hänen taitonsa (AE %1, JÄ %2, VA %3, EL %4) lupaavat enemmän "
                                 "kuin auton nykyiset arvot yhteensä, ja rahat riittävät silti "
                                 "kauden loppuun. %5"),
                       {ae, ja, va, el, terms})
            : withArgs(translate("Advice",
                                 "Hänen taitonsa (AE %1, JÄ %2, VA %3, EL %4) lupaavat paljon "
                                 "enemmän kuin auton nykyiset arvot yhteensä. Rahat eivät riitä "
                                 "kauden loppuun ilman lainaa, mutta näin paljon parempi auto "
                                 "tuo pisteitä ja palkintorahaa. %5"),
                       {ae, ja, va, el, terms});
    // The promise above concerns the values added together, so single ones may still fall. They
    // are named here so that the player is not surprised by them.
    if (const std::string down = lowered(t); !down.empty())
        addSentence(reason, withArgs(translate("Advice", "Yksittäin laskisi: %1."), {down}));
    // This looks at the money available now, not at the season's end. The two can differ: a team
    // may be able to afford the car over the season and still lack the price today.
    if (moneyInHand(w, manager) < kCarDesignPrice)
        addSentence(reason,
                    translate("Advice", "Puuttuvan rahan voi lainata Sveitsiläiseltä pankilta."));
    out.push_back({translate("Advice", "Pääsuunnittelija piirtäisi paremman auton."), reason,
                   AdvicePage::Factory});
}

// A designer who can no longer better the car, while the market has one who would.
void designerAdvice(const World& w, int manager, std::vector<Advice>& out) {
    // The result is a row in this manager's own list of designer offers, and 0 means that no
    // change is advised.
    const int e = designerToReplace(w, manager);
    if (!e) return;
    const DesignerOffer& d = w.designerOffer[manager][e];
    const auto skill = [](double v) { return std::to_string(static_cast<int>(v)); };
    out.push_back(
        {translate("Advice", "Pääsuunnittelija ei enää pysty parantamaan autoa."),
         withArgs(translate("Advice",
                            "Hänen taitonsa eivät riitä nykyistä autoa parempaan. Markkinoilla "
                            "%1 (AE %2, JÄ %3, VA %4, EL %5) pyytää %6 M€ vuodessa."),
                  {d.name, skill(d.skill[1]), skill(d.skill[2]), skill(d.skill[3]),
                   skill(d.skill[4]), oneDecimal(d.askSalary)}),
         AdvicePage::Engineers});
}

// The staff's motivation counts twice in the car's pace and in every development roll.
void motivationAdvice(const World& w, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    // The limit itself is included: a motivation of -5 gives the advice and -4 does not.
    if (t.motivation > kLowMotivation) return;
    // The page follows the likely cause. With the account below zero the motivation falls weekly,
    // so the bank comes first; at zero or above the factory is offered, where the trucks that help
    // to raise it are bought.
    out.push_back({translate("Advice", "Työmotivaatio on alhaalla."),
                   withArgs(translate("Advice",
                                      "Työmotivaatio on %1. Se vaikuttaa auton vauhtiin ja "
                                      "kehitystyöhön; se laskee joka viikko, jonka tili on "
                                      "miinuksella, ja nousee rekkojen ja menestyksen myötä."),
                            {plainNumber(t.motivation)}),
                   t.money < Currency(0) ? AdvicePage::Bank : AdvicePage::Factory});
}

// A race driver below the most condition wins it back only while a test driver stands in
// for him in the test weeks.
void testSeatAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    // With both race drivers in full condition neither item below has a reason, so nothing is said
    // about test drivers.
    if (!conditionLost(w, manager)) return;
    const Driver& first = w.driver[seatRow(team, 1)];
    const Driver& second = w.driver[seatRow(team, 2)];
    // Built once as a whole sentence and placed at the start of either reason as %1, so both cases
    // show the same figures.
    const std::string condition =
        withArgs(translate("Advice", "Kilpakuljettajien kunto on %1 ja %2."),
                 {plainNumber(first.condition), plainNumber(second.condition)});
    if (testDriverWanted(w, manager)) {
        const int d = cheapTestDriver(w, manager);
        // The advice needs both somebody to hire and a free seat to put him in. If either is
        // missing it stays silent, as the player could not follow it.
        if (!d || emptyTestSeat(w, manager) == 0) return;
        const Driver& p = w.driver[d];
        out.push_back(
            {translate("Advice", "Tallilla ei ole testikuljettajaa."),
             withArgs(translate("Advice",
                                "%1 Kunto laskee jokaisessa kilpailussa ja testiviikossa, jonka "
                                "kuljettaja ajaa, ja nousee vain pisteen viikossa, joten "
                                "alentunut kunto palautuu vasta, kun testikuljettaja ajaa "
                                "testiviikot hänen sijastaan. Markkinoilla %2 pyytää %3 M€ "
                                "vuodessa."),
                      {condition, p.name, oneDecimal(static_cast<double>(p.askedSalary[manager]))}),
             AdvicePage::Drivers});
        // Leaves even when a test driver was wanted, so the advice to hire one and the advice
        // about the automatic choice never appear together.
        return;
    }
    // Here the test drivers are not what is missing: they stay idle because the automatic choice
    // is off, so the cure is a setting and costs no hiring.
    if (testDriversIdle(w, manager))
        out.push_back({translate("Advice", "Testikuljettajat eivät aja testiviikoilla."),
                       withArgs(translate("Advice",
                                          "%1 Valinta \"Käytä testiviikolla automaattisesti "
                                          "testikuljettajia.\" on pois päältä, joten "
                                          "kilpakuljettajat ajavat testit itse eikä alentunut "
                                          "kunto palaudu."),
                                {condition}),
                       AdvicePage::Drivers});
}

// The second car is slightly weaker unless equal equipment is bought.
void orderAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    if (!driverOrderWrong(w, manager)) return;
    const Driver& first = w.driver[seatRow(team, 1)];
    const Driver& second = w.driver[seatRow(team, 2)];
    // The order of the names matters: %1 is the better driver, now in the second car, and %2 the
    // one in the first car. Swapped, the sentence would claim the opposite.
    out.push_back({translate("Advice", "Kakkoskuljettaja on ykköstä parempi."),
                   withArgs(translate("Advice",
                                      "%1 ajaa kakkosautolla, joka on hieman heikompi, vaikka "
                                      "hänen taitonsa ovat selvästi paremmat kuin ykkösautolla "
                                      "ajavan %2. Paikkoja voi vaihtaa kuljettajien sivulla."),
                            {second.name, first.name}),
                   AdvicePage::Drivers});
}

struct ReliabilityArea {
    // Index into Team::devLevel, which tells whether this area is being developed at all.
    int area;            // development area
    Text reliabilityOf;  // "%1" is the reliability
    Currency Team::*level;
    Currency Team::*reliability;
};

// The order of the rows settles ties, because testingAdvice keeps the first of two equal
// reliabilities.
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
    // The slider's least step is the floor: the plan would spend more.
    if (t.testBudget > kTestBudgetMin || w.session.nextRace == 0 ||
        plannedTestBudget(w, manager) <= kTestBudgetMin)
        return;
    // Points into the constant table above and stays null until an area qualifies, so it must be
    // tested before it is used for the text.
    const ReliabilityArea* lowest = nullptr;
    for (const ReliabilityArea& a : kReliabilityAreas) {
        const double level = t.*a.level;
        const double reliability = t.*a.reliability;
        // An area counts when its grade is at least 1 and its level lies strictly between 0 and
        // 20. At 0 there is no part to develop and at 20 the level is full, so development gives
        // no cause to test more.
        const bool developing = t.devLevel[a.area] >= 1 && level > 0 && level < 20;
        if (!developing || reliability >= 20) continue;
        // With the engine at 14, the gearbox at 11 and the oils at 11, the gearbox is chosen: it
        // is below the engine, and the oils are not strictly below it.
        if (!lowest || reliability < static_cast<double>(t.*lowest->reliability)) lowest = &a;
    }
    // A small test budget alone is no reason for advice. Without a developed area short of full
    // reliability, more testing would have nothing to mend here.
    if (!lowest) return;
    // The inner call fills the area's own phrase, for example "11/20", and the outer one sets that
    // phrase into the sentence, which lets each language word the areas freely.
    out.push_back({translate("Advice", "Testaukseen käytetään vain vähimmäismäärä."),
                   withArgs(translate("Advice",
                                      "Kehitystyö muuttaa luotettavuutta kumpaankin suuntaan, ja "
                                      "vain testaus korjaa sitä: %1."),
                            {withArgs(translate(lowest->reliabilityOf),
                                      {plainNumber(t.*lowest->reliability)})}),
                   AdvicePage::Organisation});
}

// The projection's development line, M€ as it shows it (none when nothing is projected).
std::optional<std::string> developmentLine(const World& w, int manager, const YearlyProjection& p) {
    // The projection serves here just to tell whether anything is projected; the sum is worked out
    // afresh from the weekly cost.
    if (p.lines.empty()) return std::nullopt;
    const int team = w.manager[manager].team;
    // The year has 52 weeks, the 35 test weeks and 17 race weekends of the projection. A weekly
    // cost of 500 000 euros gives 26 000 000, shown as 26 M€.
    return twoDecimals(52 * weeklyDevelopmentCost(w.team[team]) / 1e6);
}

// The checks are independent of each other, so several items can come out in the same week. The
// exception is the pair about workers at the end, which excludes each other.
void leverAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    std::string allowed;
    bool banned = false;
    // The list mixes two kinds of change: gadgets the rules allow that should be fitted, and
    // banned ones that should come off. gadgetWanted separates them; the allowed are listed by
    // name, while for the banned a single flag is enough, as their text names none.
    for (int g : gadgetsToChange(w, manager)) {
        if (!gadgetWanted(w, g)) {
            banned = true;
            continue;
        }
        if (!allowed.empty()) allowed += ", ";
        allowed += gadgetCaption(g);
    }
    if (!allowed.empty())
        out.push_back({translate("Advice", "Sallittuja härveleitä on asentamatta."),
                       withArgs(translate("Advice",
                                          "Tämän kauden säännöt sallivat ne, ja jokainen parantaa "
                                          "autoa: %1."),
                                {allowed}),
                       AdvicePage::Organisation});
    if (banned)
        out.push_back({translate("Advice", "Autoissa on kiellettyjä härveleitä."),
                       translate("Advice",
                                 "Jos FIA löytää ne kisaviikonlopun tarkastuksessa, talli menettää "
                                 "kauden pisteensä ja maksaa 50 M€."),
                       AdvicePage::Organisation});
    if (trucksToBuy(w, manager) > 0)
        out.push_back(
            {translate("Advice", "Kuljetusrekkoja voi ostaa lisää."),
             withArgs(translate("Advice",
                                "Rekkoja on %1/15. Rekka on halpa, ja mitä enemmän rekkoja, "
                                "sitä useammin työmotivaatio nousee viikon lopussa."),
                      {plainNumber(t.trucks)}),
             AdvicePage::Factory});
    // An empty result gives no item. Whatever is not the wind tunnel is worded as the test track,
    // so a third kind of facility would need its own title here and in the idle check below.
    if (const auto f = facilityToBuild(w, manager))
        out.push_back({*f == Facility::WindTunnel
                           ? translate("Advice", "Tuulitunnelin rakentaminen kannattaa.")
                           : translate("Advice", "Oman testiradan rakentaminen kannattaa."),
                       translate("Advice",
                                 "Työntekijöitä on jo enimmäismäärä, ja rahaa riittää sen "
                                 "jälkeenkin kauden loppuun. Käytössä se nopeuttaa kehitystyötä "
                                 "yhden pykälän."),
                       AdvicePage::Organisation});
    if (const auto f = facilityIdle(w, manager))
        out.push_back(
            {*f == Facility::WindTunnel ? translate("Advice", "Tuulitunneli ei ole käytössä.")
                                        : translate("Advice", "Testirata ei ole käytössä."),
             translate("Advice", "Se on valmis, mutta nopeuttaa kehitystyötä vasta käytössä."),
             AdvicePage::Organisation});
    const Manager& boss = w.manager[manager];
    const int wanted = plannedWorkers(w, manager);
    // staff[2] is the weekly wage and staff[1] the number of workers. A low wage comes before
    // hiring, and just one of the two is advised. Hiring is advised when the plan is at least one
    // full step of kStaffAmountMax ahead: with a step of 50 and 200 workers, a plan of 250 gives
    // the advice and 249 does not.
    if (boss.staff[2] < kFairWage)
        out.push_back({translate("Advice", "Työntekijöiden palkka on alhainen."),
                       withArgs(translate("Advice",
                                          "Palkka on %1 euroa/viikko. Liian pienellä palkalla "
                                          "työntekijät voivat napista, varastaa tai laskea "
                                          "työmotivaatiota."),
                                {plainNumber(boss.staff[2])}),
                       AdvicePage::Organisation});
    else if (boss.staff[1] + kStaffAmountMax <= wanted)
        out.push_back(
            {translate("Advice", "Työntekijöitä kannattaa palkata lisää."),
             withArgs(translate("Advice",
                                "Palkkalistoilla on %1 työntekijää. Jokainen viisikymmentä "
                                "työntekijää nopeuttaa kehitystyötä ja testausta yhden "
                                "pykälän, ja se on halvin tapa nopeuttaa niitä."),
                      {plainNumber(boss.staff[1])}),
             AdvicePage::Organisation});
}

// The projection's largest costs, "Moottori 12,00 M€" joined by commas.
std::string largestCosts(const YearlyProjection& p) {
    // The pointers refer to lines inside p, which must stay alive and unchanged until the text has
    // been built.
    std::vector<std::pair<double, const AccountLine*>> costs;
    for (const AccountLine& line : p.lines) {
        // Income is no cost, and a row without an amount shows its label alone, so neither can be
        // ranked.
        if (line.income || line.millions.empty()) continue;
        // The table holds the amounts as text, so the number is read back from it. Digits and the
        // minus sign are kept, a comma or point becomes a point, and anything else, such as a
        // space between thousands, is dropped: "1 234,50" turns into 1234.50.
        std::string number;
        for (char c : line.millions)
            if ((c >= '0' && c <= '9') || c == '-')
                number += c;
            else if (c == ',' || c == '.')
                number += '.';
        if (number.empty()) continue;
        // Ranked by size without the sign, so a cost written with a minus is placed by how large
        // it is.
        costs.emplace_back(std::abs(std::atof(number.c_str())), &line);
    }
    // Largest first. The stable sort keeps equal costs in the order of the accounts table, so the
    // text does not vary between runs.
    std::stable_sort(costs.begin(), costs.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, costs.size()); ++i) {
        // The amounts are in falling order, so the first zero means that the rest are zero too.
        // With costs of 12, 3 and 0 two are named.
        if (costs[i].first <= 0) break;
        if (!out.empty()) out += ", ";
        out += withArgs(translate("Advice", "%1 %2 M€"),
                        {shownLabel(*costs[i].second), costs[i].second->millions});
    }
    return out;
}

// The cases run from the worst down: below zero now, below zero by the season's end, then money in
// order. The first two return, so a team in trouble gets one money item and is not also told to
// pay back its loan.
void moneyAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const YearlyProjection p = yearlyProjection(w, manager);
    const Team& t = w.team[team];
    // The balance is kept in euros and shown in M€, so 12 340 000 becomes 12.34.
    const std::string money = twoDecimals(static_cast<double>(t.money) / 1e6);
    const std::string costs = largestCosts(p);
    if (t.money < Currency(0)) {
        // Below zero the staff's motivation falls every week.
        const int cover = loanToCoverMinus(w, manager);
        // At least 1 means that the bank can still lift the account, and the item leads there.
        // Otherwise borrowing is no way out, so the largest costs are named and the organisation
        // page is offered instead.
        if (cover >= 1)
            out.push_back({translate("Advice", "Tili on miinuksella."),
                           withArgs(translate("Advice",
                                              "Rahaa on %1 M€, ja työmotivaatio laskee joka "
                                              "viikko, jonka tili on miinuksella. "
                                              "Sveitsiläinen pankki voi kattaa miinuksen "
                                              "lainalla."),
                                    {money}),
                           AdvicePage::Bank});
        else
            out.push_back({translate("Advice", "Tili on miinuksella."),
                           withArgs(translate("Advice",
                                              "Rahaa on %1 M€, ja työmotivaatio laskee joka "
                                              "viikko, jonka tili on miinuksella. Pankin "
                                              "laina ei enää riitä nostamaan tiliä plussalle; "
                                              "suurimmat menot: %2."),
                                    {money, costs}),
                           AdvicePage::Organisation});
        return;
    }
    if (moneyAtSeasonEnd(w, manager) < 0) {
        // May be empty when nothing is projected, so the condition below tests it before its text
        // is used.
        const std::optional<std::string> development = developmentLine(w, manager, p);
        // The grades can go no lower than 1.
        bool lowerable = false;
        // One area above grade 1 is enough, since that is a grade the player can still lower.
        for (int area = 1; area <= kDevAreas; ++area)
            lowerable = lowerable || static_cast<double>(t.devLevel[area]) > 1;
        // Development is blamed when there is a grade to lower, it costs something, and the season
        // would end at zero or above without that cost. If money ran out even then, the general
        // item below is used, which names the largest costs.
        if (lowerable && weeklyDevelopmentCost(t) > 0 && development &&
            moneyAtSeasonEndWithoutDevelopment(w, manager) >= 0) {
            out.push_back(
                {translate("Advice", "Kehitystyön tasot eivät kanna kauden loppuun."),
                 withArgs(translate("Advice",
                                    "Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€, joista "
                                    "kehitystyö vie %3 M€. Pienemmillä tasoilla rahat riittävät "
                                    "kauden loppuun."),
                          {money, p.totalMillions, *development}),
                 AdvicePage::Development});
            return;
        }
        out.push_back(
            {translate("Advice", "Rahat eivät riitä kauden loppuun."),
             withArgs(translate("Advice",
                                "Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€; suurimmat "
                                "menot: %3. Miinuksella työmotivaatio laskee joka viikko."),
                      {money, p.totalMillions, costs}),
             AdvicePage::Organisation});
        return;
    }
    // There is no return after this item, so the one about the loan can follow it in the same
    // week.
    if (projectionEatsThird(w, manager)) {
        out.push_back({translate("Advice", "Vuoden menot vievät yli kolmanneksen rahoista."),
                       withArgs(translate("Advice",
                                          "Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€; "
                                          "suurimmat menot: %3."),
                                {money, p.totalMillions, costs}),
                       AdvicePage::Organisation});
    }
    // The loan is printed as it stands, already in M€, while the balance was divided by 1e6 above.
    // The amount found repayable decides whether the item appears, but the text speaks only of
    // part of the loan and does not state it.
    if (const int back = repayable(w, manager); back >= 1)
        out.push_back({translate("Advice", "Lainaa voi lyhentää."),
                       withArgs(translate("Advice",
                                          "Sveitsiläisen pankin laina on %1 M€, ja sen korko "
                                          "on kolmannes vuodessa. Rahaa on %2 M€, ja osan "
                                          "lainasta voi maksaa takaisin rahojen silti riittäessä "
                                          "kauden loppuun."),
                                {plainNumber(t.swissLoan), money}),
                       AdvicePage::Bank});
}

}  // namespace

// Gives an empty list when no game is running or the manager is out of range, so a caller may ask
// at any time. It does not look at the manager's own setting; a caller who respects that asks
// adviceShown as well.
std::vector<Advice> weeklyAdvice(const World& w, int manager) {
    std::vector<Advice> out;
    if (!w.gameRunning() || manager < 1 || manager > w.session.managerCount) return out;
    const int team = planTeam(w, manager);
    // The helpers index the team table with this row unchecked, so a manager without a valid team
    // has to be stopped here.
    if (team < 1 || team > w.session.teamCount) return out;
    // No helper reads what the earlier ones added, so the calls could be reordered without
    // changing any item; only the order in the list would change, now from contracts to money.
    contractAdvice(w, manager, team, out);
    orderAdvice(w, manager, team, out);
    testSeatAdvice(w, manager, team, out);
    carAdvice(w, manager, team, out);
    designerAdvice(w, manager, out);
    testingAdvice(w, manager, team, out);
    leverAdvice(w, manager, team, out);
    motivationAdvice(w, team, out);
    moneyAdvice(w, manager, team, out);
    return out;
}

// The captions come from the "Common" texts, not the "Advice" ones. Development leaves the switch
// and gets its caption from the last line, as would a page added without a case.
std::string advicePageCaption(AdvicePage page) {
    switch (page) {
        case AdvicePage::Drivers:
            return translate("Common", "Kuljettajat");
        case AdvicePage::Engines:
            return translate("Common", "Moottorit");
        case AdvicePage::Tyres:
            return translate("Common", "Renkaat");
        case AdvicePage::Oils:
            return translate("Common", "Öljyt/bensat");
        case AdvicePage::Sponsors:
            return translate("Common", "Sponsorit");
        case AdvicePage::Engineers:
            return translate("Common", "Insinöörit");
        case AdvicePage::Organisation:
            return translate("Common", "Organisaatio");
        case AdvicePage::Factory:
            return translate("Common", "Tehdas");
        case AdvicePage::Bank:
            return translate("Common", "Pankki");
        case AdvicePage::Development:
            break;
    }
    return translate("Common", "Kehitys");
}

// The limit is the size of the manager table, not the number of managers in this game, so the
// setting can also be read for a row not in play. Outside the table the answer is false.
bool adviceShown(const World& w, int manager) {
    return manager >= 1 && manager <= kManagerRows && w.manager[manager].adviceOn;
}

// A manager outside the table is ignored without a sign, which keeps the write inside the array.
void showAdvice(World& w, int manager, bool on) {
    if (manager >= 1 && manager <= kManagerRows) w.manager[manager].adviceOn = on;
}

}  // namespace kisapomo
