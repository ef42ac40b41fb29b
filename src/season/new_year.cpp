/*
 * Carries out the turn of the year and fills the page that reports it. showNewYearScreen runs once
 * per manager with one shared NewYearMemory: the first manager's call stores the old skills there,
 * then changes the skills and the rules, while the second manager's call reads the stored values
 * and draws no new changes. The sponsor is judged separately in each call. Skill changes lean on
 * season results and on whether a team placed above or below its own row number, and clampSkills
 * keeps them in range. beginNewYear moves the calendar after the last page.
 */
#include "season/new_year.h"

#include <algorithm>
#include <cmath>

#include "season/world_update.h"
#include "world/item_format.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

struct GadgetRule {
    Text allowed;
    Text banned;
};

// The index is the gadget number used by rules.gadgetAllowed. The blank row 0 keeps the texts in
// step with numbers 1 to 6, the ones changeRules draws.
const GadgetRule kGadgetRules[kRuledGadgets + 1] = {
    {Text{"NewYear", ""}, Text{"NewYear", ""}},  // no gadget 0
    {KP_TEXT("NewYear", "-Sallimme luistoneston käytön."),
     KP_TEXT("NewYear", "-Kiellämme luistoneston käytön.")},
    {KP_TEXT("NewYear", "-Turbo on tästä lähtien sallittu."),
     KP_TEXT("NewYear", "-Turbo on tästä lähtien kielletty.")},
    {KP_TEXT(
         "NewYear",
         "-Lukkiutumattomat jarrut lisäävät kuljettajien turvallisuutta ja ne ovat nyt sallittujen "
         "apujen listalla."),
     KP_TEXT("NewYear",
             "-Lukkiutumattomat jarrut vähentävät kuljettajien turvallisuutta ja ne ovat nyt "
             "kiellettyjen apujen listalla.")},
    {KP_TEXT("NewYear",
             "-Olemme todenneet aktiivijousituksen lajille hyväksi, joten sen käyttö on sallittu."),
     KP_TEXT(
         "NewYear",
         "-Olemme todenneet aktiivijousituksen lajille haitaksi, joten sen käyttö on kielletty.")},
    {KP_TEXT("NewYear",
             "-Maaefektin käyttö tuo lisää ohituksia kilpailuihin, joten sallimme sen käytön."),
     KP_TEXT("NewYear",
             "-Maaefektin käyttö tuo lisää riskejä kilpailuihin, joten kiellämme sen käytön.")},
    {KP_TEXT("NewYear",
             "-Sallimme aika-ajomoottorien käytön, koska ne tuovat kilpailuihin vaihtelua."),
     KP_TEXT("NewYear",
             "-Kiellämme aika-ajomoottorit, koska ne lisäävät tallien tasoeroa liikaa.")},
};

// Called after the whole run of changes, not between them, so a skill may pass the limits on the
// way: a 1 that loses 2 and gains 1 stands at 0 and ends as 1.
void clampSkills(Rows<int, 5>& skill) {
    for (int k = 1; k <= 5; ++k)
        skill[k] = std::clamp(skill[k], 1, 20);
}

void addToAll(Rows<int, 5>& skill, int amount) {
    for (int k = 1; k <= 5; ++k)
        skill[k] += amount;
}

int randomSkill(Random& rng) {
    return Int(rng.rnd() * 5) + 1;
}

}  // namespace

const Text kNewYearIntroduction = KP_TEXT(
    "NewYear",
    "Hyvää uutta vuotta! Kansainvälinen liitto juhlistaa kauden vaihdetta perinteiseen "
    "tapaansa uusilla säännöillä: moottorien tehoja rajoitetaan, renkaisiin tulee lisää uria "
    "ja siivet saavat luvan painaa vähemmän. Mitä kaikkea tänä vuonna muuttuu? Sen meille "
    "kertoo Pamppu-setä:");

std::string skillsText(const Rows<int, 5>& skills) {
    std::string out;
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) out += ' ';
        out += std::to_string(skills[k]);
    }
    return out;
}

void judgeSponsor(World& w, Random& rng, int t, NewYearView& view) {
    Team& team = w.team[t];
    const int position = constructorsPosition(w, t);
    bool missed = false;
    // Targets 1 to 4 ask for a point, 20 points, a win and the constructors' title. Any other
    // value, such as the 0 left by a withdrawal, cannot be missed.
    switch (team.sponsorTarget) {
        case 1:
            missed = team.seasonPoints == 0;
            break;
        case 2:
            missed = team.seasonPoints < 20;
            break;
        case 3:
            missed = team.seasonWins == 0;
            break;
        case 4:
            missed = position != 1;
            break;
        default:
            break;
    }
    if (missed) {
        view.sponsorPenalty =
            withArgs(translate("NewYear",
                               "Sposorisi ei ollut tyytyväinen tallisi kauden suorituksiin ja "
                               "perii sinulta %1 miljoonaa euroa itselleen."),
                     {plainNumber(team.sponsorPenalty)});
        // sponsorPenalty is in millions, so 5 takes 5,000,000. It is charged before the withdrawal
        // below, which sets the penalty to 0.
        team.money = team.money - team.sponsorPenalty * 1000000.0;
    }
    // With a luck factor of 1, x runs from 0 to 3 and is at most 1 in about a third of the draws;
    // a factor of 2 halves that chance. Either this or a place below the row number ends the deal,
    // but only in its last contract year.
    const double x = w.difficulty.factor[3] * rng.rnd() * 3;
    if ((x <= 1 || position > t) && team.sponsorYears == 1) {
        view.sponsorWithdrawal = translate(
            "NewYear",
            "Sponsorisi ei ole tyytyväinen kuluneen kauden menestykseen, ja koska sopimuskin "
            "loppuu, päättävät he vetäytyä jatkoneuvotteluista.");
        team.sponsorName.clear();
        team.sponsorMoney = 0;
        team.sponsorYears = 0;
        team.sponsorPenalty = 0;
        team.sponsorTarget = 0;
    }
}

void changeDriverSkills(World& w, Random& rng) {
    for (int d = 1; d <= kDriverRows; ++d) {
        Driver& driver = w.driver[d];
        if (driver.name.empty()) continue;
        // The age cuts add up: 31 to 35 costs one point in each skill, 36 and over costs two.
        if (driver.age > 30) addToAll(driver.skill, -1);
        if (driver.age > 35) addToAll(driver.skill, -1);
        int bonus = 0;
        bonus += driver.seasonWins > 0;
        bonus += driver.seasonWins > 3;
        bonus += driver.seasonWins > 5;
        bonus += driver.seasonPoints > 10;
        bonus += driver.seasonPoints > 50;
        bonus += driver.seasonPoints > 90;
        bonus += driver.seasonPoles > 5;
        bonus += driver.seasonFastestLaps > 5;
        if (d <= 4 * w.session.teamCount) {
            const int t = teamOfDriver(d);
            bonus += constructorsPosition(w, t) < t;
        }
        if (driver.seasonRaces > 10 && driver.seasonPoints == 0) addToAll(driver.skill, -1);
        // The two draws are independent, so they can land on the same skill and cancel out; the
        // sum of the skills stays as it was.
        driver.skill[randomSkill(rng)] += 1;
        driver.skill[randomSkill(rng)] -= 1;
        for (int i = 0; i < bonus; ++i)
            driver.skill[randomSkill(rng)] += 1;
        clampSkills(driver.skill);
    }
}

void changeDesignerSkills(World& w, Random& rng) {
    for (int t = 1; t <= w.session.teamCount; ++t) {
        Team& team = w.team[t];
        if (team.designerName.empty()) continue;
        if (team.designerAge > 40) addToAll(team.designerSkill, -1);
        if (team.designerAge > 50) addToAll(team.designerSkill, -1);
        const int position = constructorsPosition(w, t);
        // Placing below the row number costs a point in each skill, placing above it earns one
        // bonus point. Team 3 winning the title gets 2 points from its placing, team 1 only the
        // one for first place.
        if (position > t) addToAll(team.designerSkill, -1);
        int bonus = 0;
        bonus += team.seasonWins > 0;
        bonus += team.seasonWins > 3;
        bonus += team.seasonWins > 6;
        bonus += team.seasonPoints > 10;
        bonus += team.seasonPoints > 50;
        bonus += team.seasonPoints > 120;
        bonus += team.seasonPoles > 6;
        bonus += position < t;
        bonus += position == 1;
        for (int i = 0; i < bonus; ++i)
            team.designerSkill[randomSkill(rng)] += 1;
        clampSkills(team.designerSkill);
    }
}

std::string changeRules(World& w, Random& rng) {
    std::string lines;
    const int changes = 1 + Int(rng.rnd() * 3);
    std::vector<int> changed;
    for (int i = 0; i < changes; ++i) {
        int k = 0;
        // Redraws until the gadget is new this year, so none is flipped twice and ends where it
        // began. At most two of the six are taken when a draw starts.
        do {
            k = 1 + Int(rng.rnd() * 6);
        } while (std::find(changed.begin(), changed.end(), k) != changed.end());
        changed.push_back(k);
        // 0 means banned and the code writes -1 for allowed, so test this field against 0, not
        // against 1.
        const bool nowAllowed = w.rules.gadgetAllowed[k] == 0;
        w.rules.gadgetAllowed[k] = nowAllowed ? -1 : 0;
        lines += translate(nowAllowed ? kGadgetRules[k].allowed : kGadgetRules[k].banned) + "\n";
    }
    // One chance in four. Place 8 tells the two systems apart, because it scores only in the
    // 10-8-6-5-4-3-2-1 one; the change swaps one for the other.
    if (1 + Int(rng.rnd() * 4) == 3) {
        if (w.rules.pointsForPlace[8] == 0) {
            w.rules.pointsForPlace = {0, 10, 8, 6, 5, 4, 3, 2, 1};
            lines += "\n" +
                     translate("NewYear",
                               "-Muutamme pistelaskusysteemin 10-8-6-5-4-3-2-1-muotoon. Tämän "
                               "toivomme tasoittavan tallien eroja.") +
                     "\n";
        } else {
            w.rules.pointsForPlace = {0, 10, 6, 4, 3, 2, 1, 0, 0};
            lines += "\n" +
                     translate("NewYear",
                               "-Muutamme pistelaskusysteemin 10-6-4-3-2-1-muotoon. Tämän "
                               "uskomme lisäävän taistelua pisteistä.") +
                     "\n";
        }
    }
    return lines;
}

NewYearView showNewYearScreen(World& w, Random& rng, NewYearMemory& memory) {
    NewYearView view;
    // session.year is still the old year here, so this must run before beginNewYear.
    view.year = w.session.year + 1;
    view.title = withArgs(translate("NewYear", "Kausi %1 alkaa"), {std::to_string(view.year)});
    view.introduction = translate(kNewYearIntroduction);
    const int t = w.session.currentTeam;
    if (w.session.managerCount == 2) view.header = w.team[t].bossName + " - " + w.team[t].name;
    const bool first = w.session.currentManager == 1;
    judgeSponsor(w, rng, t, view);
    if (first) {
        // The copy has to come before changeDriverSkills, or the page would show the new skills as
        // the old ones. It takes in whole tables, because the second manager's team is read from
        // it later.
        for (int d = 1; d <= kDriverRows; ++d)
            memory.driverSkills[d] = w.driver[d].skill;
        for (int u = 1; u <= kTeamRows; ++u)
            memory.designerSkills[u] = w.team[u].designerSkill;
        changeDriverSkills(w, rng);
    }
    for (int s = 1; s <= 4; ++s) {
        const int d = seatRow(t, s);
        if (w.driver[d].name.empty()) continue;
        view.driverNames.push_back(w.driver[d].name);
        view.driverSkillsBefore.push_back(skillsText(memory.driverSkills[d]));
        view.driverSkillsAfter.push_back(skillsText(w.driver[d].skill));
        view.driverSkillValuesBefore.push_back(memory.driverSkills[d]);
        view.driverSkillValuesAfter.push_back(w.driver[d].skill);
    }
    const Team& team = w.team[t];
    view.hasDesigner = !team.designerName.empty();
    view.designerName = team.designerName;
    view.designerSkillsBefore = skillsText(memory.designerSkills[t]);
    view.designerSkillValuesBefore = memory.designerSkills[t];
    if (first) changeDesignerSkills(w, rng);
    view.designerSkillsAfter = skillsText(w.team[t].designerSkill);
    view.designerSkillValuesAfter = w.team[t].designerSkill;
    // Kept in memory so that the second manager reads the same announcement; a second changeRules
    // would flip more gadgets.
    if (first) memory.ruleChanges = changeRules(w, rng);
    view.ruleChanges = memory.ruleChanges;
    return view;
}

void beginNewYear(World& w) {
    w.session.year += 1;
    w.session.week = 1;
    w.session.nextRace = 1;
}

}  // namespace kisapomo
