#include "shell/advice.h"

#include <optional>

#include "economy/accounts.h"
#include "economy/factory.h"
#include "shell/manager_plan.h"
#include "world/development_cost.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

// A contract running its last year is worth a look once this few races are left.
constexpr int kLastRaces = 3;

struct ContractWords {
    const char* contract;  // "Moottorisopimus"
    AdvicePage page;
};

ContractWords wordsOf(TeamContract kind) {
    switch (kind) {
        case TeamContract::FirstDriver:
            return {"Ykköskuljettajan sopimus", AdvicePage::Drivers};
        case TeamContract::SecondDriver:
            return {"Kakkoskuljettajan sopimus", AdvicePage::Drivers};
        case TeamContract::Engine:
            return {"Moottorisopimus", AdvicePage::Engines};
        case TeamContract::Tyres:
            return {"Rengassopimus", AdvicePage::Tyres};
        case TeamContract::Oils:
            return {"Öljysopimus", AdvicePage::Oils};
        case TeamContract::Designer:
            return {"Pääsuunnittelijan sopimus", AdvicePage::Engineers};
        case TeamContract::Sponsor:
            break;
    }
    return {"Pääsponsorin sopimus", AdvicePage::Sponsors};
}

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

bool lastRacesOfSeason(const World& w) {
    return w.session.nextRace == 0 || w.session.nextRace > kRaceRows - kLastRaces;
}

std::string nextRaceWeek(const World& w) {
    if (w.session.nextRace < 1 || w.session.nextRace > kRaceRows) return {};
    return plainNumber(w.calendar[w.session.nextRace].raceWeek);
}

void contractAdvice(const World& w, int team, std::vector<Advice>& out) {
    for (TeamContract kind : kTeamContracts) {
        const HeldContract held = heldContract(w, team, kind);
        const ContractWords words = wordsOf(kind);
        const std::string holder = holderOf(w, team, kind);
        if (held.expired()) {
            std::string reason = kind == TeamContract::Sponsor
                                     ? holder + " ei maksa tallille mitään ilman jatkosopimusta."
                                     : holder + " ei ole tallin käytössä ilman jatkosopimusta.";
            const std::string week = nextRaceWeek(w);
            if (!week.empty()) reason += " Seuraava kilpailu on viikolla " + week + ".";
            out.push_back({std::string(words.contract) + " on päättynyt.", reason, words.page});
        } else if (held.endsThisSeason() && lastRacesOfSeason(w)) {
            out.push_back({std::string(words.contract) + " päättyy kauden lopussa.",
                           holder +
                               ": 1 vuosi jäljellä. Jatkosopimuksen voi tehdä uuden vuoden alussa "
                               "ennen ensimmäistä kilpailua.",
                           words.page});
        }
    }
}

std::string designTerms() {
    return "Uusi auto maksaa " + plainNumber(kCarDesignPrice / 1e6) + " M€ ja valmistuu " +
           plainNumber(kCarDesignCounterStart - 1) + " viikossa.";
}

void carAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    if (w.manager[manager].carDesignWeeks > 0) return;  // a new car is on its way
    const bool designer = heldContract(w, team, TeamContract::Designer).running();
    if (t.coolingLevel == 0) {
        if (designer)
            out.push_back({"Tallilla ei ole autoa.",
                           "Pääsuunnittelija piirtää uuden auton tehtaalla. " + designTerms(),
                           AdvicePage::Factory});
        else
            out.push_back({"Tallilla ei ole autoa.",
                           "Uuden auton piirtää pääsuunnittelija, eikä tallilla ole sellaista "
                           "sopimuksella.",
                           AdvicePage::Engineers});
        return;
    }
    if (designer && designBeatsCar(t) && moneyInHand(w, manager) >= kCarDesignPrice) {
        const auto& s = t.designerSkill;
        out.push_back({"Pääsuunnittelija piirtäisi paremman auton.",
                       "Hänen taitonsa (AE " + std::to_string(s[1]) + ", JÄ " +
                           std::to_string(s[2]) + ", VA " + std::to_string(s[3]) + ", EL " +
                           std::to_string(s[4]) + ") lupaavat enemmän kuin auton nykyiset arvot. " +
                           designTerms(),
                       AdvicePage::Factory});
    }
}

struct ReliabilityArea {
    int area;        // development area
    const char* of;  // the part in the genitive
    Currency Team::*level;
    Currency Team::*reliability;
};

constexpr ReliabilityArea kReliabilityAreas[] = {
    {3, "moottorin", &Team::engineLevel, &Team::engineReliability},
    {4, "vaihdelaatikon", &Team::gearboxLevel, &Team::gearboxReliability},
    {6, "öljyjen", &Team::oilLevel, &Team::oilReliability},
    {7, "elektroniikan", &Team::electronicsLevel, &Team::electronicsReliability},
};

// Testing is what mends reliability, and development moves it both ways; only the test weeks
// before the season's last race find anything.
// Advised only when the season's plan has money for it.
void testingAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    const Team& t = w.team[team];
    if (t.testBudget > 0 || w.session.nextRace == 0 || plannedTestBudget(w, manager) < 1) return;
    const ReliabilityArea* lowest = nullptr;
    for (const ReliabilityArea& a : kReliabilityAreas) {
        const double level = t.*a.level;
        const double reliability = t.*a.reliability;
        const bool developing = t.devLevel[a.area] >= 1 && level > 0 && level < 20;
        if (!developing || reliability >= 20) continue;
        if (!lowest || reliability < static_cast<double>(t.*lowest->reliability)) lowest = &a;
    }
    if (!lowest) return;
    out.push_back({"Testaukseen ei käytetä rahaa.",
                   "Kehitystyö muuttaa luotettavuutta kumpaankin suuntaan, ja vain testaus "
                   "korjaa sitä: " +
                       std::string(lowest->of) + " luotettavuus on " +
                       plainNumber(t.*lowest->reliability) + "/20.",
                   AdvicePage::Organisation});
}

std::optional<std::string> developmentLine(const YearlyProjection& p) {
    for (const AccountLine& line : p.lines)
        if (line.label == "Kehitystyö:") return line.millions;
    return std::nullopt;
}

void moneyAdvice(const World& w, int manager, int team, std::vector<Advice>& out) {
    if (moneyAtSeasonEnd(w, manager) >= 0) return;
    const YearlyProjection p = yearlyProjection(w, manager);
    const std::string money =
        "Rahaa on " + twoDecimals(static_cast<double>(w.team[team].money) / 1e6) + " M€";
    const std::optional<std::string> development = developmentLine(p);
    if (weeklyDevelopmentCost(w.team[team]) > 0 && development &&
        moneyAtSeasonEndWithoutDevelopment(w, manager) >= 0) {
        out.push_back({"Kehitystyön tasot eivät kanna kauden loppuun.",
                       money + ", ja vuoden menot ja tulot ovat " + p.totalMillions +
                           " M€, joista kehitystyö vie " + *development +
                           " M€. Pienemmillä tasoilla rahat riittävät kauden loppuun.",
                       AdvicePage::Development});
        return;
    }
    out.push_back({"Rahat eivät riitä kauden loppuun.",
                   money + ", ja vuoden menot ja tulot ovat " + p.totalMillions + " M€.",
                   AdvicePage::Organisation});
}

}  // namespace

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

bool adviceShown(const World& w, int manager) {
    return manager >= 1 && manager <= kManagerRows && w.manager[manager].adviceOn;
}

void showAdvice(World& w, int manager, bool on) {
    if (manager >= 1 && manager <= kManagerRows) w.manager[manager].adviceOn = on;
}

}  // namespace kisapomo
