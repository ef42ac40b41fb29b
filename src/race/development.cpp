/*
 * Improves the teams' cars by random rolls and words the outcome for the player. Development
 * raises the level of a car area, and testing raises the reliability of a component; both compare
 * a random number with a threshold built from the team's own figures. The manager's functions work
 * on the session's current team and manager and write to the evening texts, while the computer
 * versions go through the remaining teams and write to the team news. The functions at the end
 * word the costs and set the grades that later rolls read.
 */
#include "race/development.h"

#include "world/car.h"
#include "world/development_cost.h"
#include "world/number_format.h"

#include <cmath>
#include "world/decimal.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// Rounds down, also below zero, where a plain cast would round towards zero: -0.5 gives -1, not 0.
// With a draw in [0, 1), Int(draw * 3) is 0, 1 or 2.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Row 0 is never shown.
constexpr Text kNone = {"Development", ""};

// The row number is the development area, in the order roll() uses: aerodynamics, cooling, engine,
// gearbox, tyres, oils, electronics. A reordering here would announce the wrong area.
constexpr Text kManagerNotices[kDevAreas + 1] = {
    kNone,
    KP_TEXT("Development", "Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun."),
    KP_TEXT("Development",
            "Insinöörit kehittivät uuden, paremman, jäähdytysmenetelmän. Autosi pysyvät nyt "
            "paljon viileämpinä."),
    KP_TEXT("Development",
            "Moottoritoimittajamme lupasi meille uudet kehitysversiot moottoreista."),
    KP_TEXT("Development", "Insinöörit rakensivat vaihteistosta kevyemmän ja nopeamman version."),
    KP_TEXT("Development", "Rengastoimittajamme on kehittänyt paremmat renkaat."),
    KP_TEXT("Development", "Öljylaboratorio on kehittänyt paremmat öljy- ja bensaseokset."),
    KP_TEXT("Development",
            "Insinöörit ovat pistäneet parastaan ja ovatkin saaneet aikaan paljon uusia "
            "elektronisia härveleitä."),
};

// A computer team's development as a line of the team news; %1 is the team's name.
constexpr Text kComputerNews[kDevAreas + 1][2] = {
    {kNone, kNone},
    {KP_TEXT("Development", "%1-talli kehittää autoihinsa paremman aerodynamiikkaratkaisun."),
     KP_TEXT("Development", "%1 onnistuu kehittämään aerodynamiikkaansa.")},
    {KP_TEXT("Development",
             "%1-tallin insinöörit ovat kehittäneet autoihinsa uusia jäähdytyksen kannalta "
             "loistavia ideoita."),
     KP_TEXT("Development", "%1 parantaa autojensa jäähdytysratkaisuja.")},
    {KP_TEXT("Development", "%1 saa uuden kehitysversion moottoristaan."),
     KP_TEXT("Development", "%1-talli ottaa käyttöönsä uuden version moottoreistaan.")},
    {KP_TEXT("Development", "%1-talli saa uuden vaihteiston."),
     KP_TEXT("Development", "%1 kehittää aikaisempaa paremman vaihdelaatikon.")},
    {KP_TEXT("Development", "%1-talli saa uudet ja tehokkaat renkaat."),
     KP_TEXT("Development", "%1 saa rengastoimittajaltaan uudenlaiset renkaat.")},
    {KP_TEXT("Development",
             "%1-tallin laboratorio kehittää aivan uuden, erittäin laadukkaan, bensiiniseoksen."),
     KP_TEXT("Development", "%1 saa kehitettyä liukkaamman öljyseoksen.")},
    {KP_TEXT("Development", "%1 on kehittänyt uuden elektronisen järjestelmän autoihinsa."),
     KP_TEXT("Development", "%1-talli kehittää autojensa elektroniikkaa.")},
};

// Reliability found by testing, components in the order engine, gearbox, electronics, oils.
constexpr Text kTestNotices[5] = {
    kNone,
    KP_TEXT("Development", "Testaus paljastaa moottorissa olleen luotettavuusongelman."),
    KP_TEXT("Development", "Vaihteistosta saadaan luotettavampi versio."),
    KP_TEXT("Development", "Testauksen saldona uudet sähköjohtimet lisäävät luotettavuutta."),
    KP_TEXT("Development", "Uusi bensaseos on havaittu todella luotettavaksi."),
};

// Rows follow the numbering of reliabilityOf(), not that of the areas; the column is one of two
// wordings picked at random.
constexpr Text kComputerTestNews[5][2] = {
    {kNone, kNone},
    {KP_TEXT("Development", "%1 saa moottoristaan luotettavamman version."),
     KP_TEXT("Development", "%1-talli saa käyttöönsä luotettavammat moottorit.")},
    {KP_TEXT("Development", "%1 kehittää luotettavamman vaihteiston."),
     KP_TEXT("Development", "%1-tallin insinöörit rakentavat luotettavamman vaihteiston.")},
    {KP_TEXT("Development", "%1 parantaa elektroniikan luotettavuutta."),
     KP_TEXT("Development", "%1-tallin elektroniikkapuolen luotettavuus paranee.")},
    {KP_TEXT("Development", "%1 saa luotettavammat öljyt ja bensat."),
     KP_TEXT("Development", "%1-talli kehittää luotettavammat öljyt.")},
};

// Components have their own numbers: the engine is 1 here but area 3 in roll(). The default case
// serves component 4, so the result is never null.
Currency* reliabilityOf(Team& team, int component) {
    switch (component) {
        case 1:
            return &team.engineReliability;
        case 2:
            return &team.gearboxReliability;
        case 3:
            return &team.electronicsReliability;
        default:
            return &team.oilReliability;
    }
}

// Trims whatever a gain pushed over the top: 19.9 + 0.3 becomes 20. Must follow every gain.
void capAll(Team& m) {
    for (Currency* v :
         {&m.aeroLevel, &m.coolingLevel, &m.engineLevel, &m.gearboxLevel, &m.tyreLevel[1],
          &m.tyreLevel[2], &m.oilLevel, &m.electronicsLevel, &m.engineReliability,
          &m.gearboxReliability, &m.oilReliability, &m.electronicsReliability})
        if (*v > 20) *v = 20;
}

// Both ends are excluded, so a value that has reached 20 is finished and rolls no further.
bool between(double v) {
    return v > 0 && v < 20;
}

// The team news is one text: the week's story keeps its own ending, and each line of the
// computer teams' development and testing starts on a line of its own after it.
void appendTeamNews(World& w, const std::string& line) {
    std::string& news = w.texts.news[2];
    if (!news.empty() && news.back() != '\n') news += '\n';
    news += line;
    news += '\n';
}

// Gives 0, 1 or 2. Only index 2 counts; developManagerCar sets index 1 when a building is
// completed, so completion alone adds nothing here.
double facilities(const Team& team) {
    return (team.windTunnel[2] ? 1 : 0) + (team.testTrack[2] ? 1 : 0);
}

// One development roll of area k; true when the area developed.
bool roll(Team& m, int k, double r, double drive, Random& rng) {
    // All three numbers are drawn before the test, so a failed roll uses up as many random numbers
    // as a successful one. Gains are 0.1 to 0.3, the drift -0.1, 0 or 0.1.
    const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
    const double wetGain = (Int(rng.rnd() * 3) + 1) / 10.0;
    const double drift = (Int(rng.rnd() * 3) - 1) / 10.0;
    // With grade 5 and drive 4 the threshold is 9. The manager's r runs from 2 to 51, so 2 to 8
    // succeed: 7 in 50. For computer teams r ends at 41, which makes it 7 in 40.
    if (!(r < m.devLevel[k] + drive)) return false;
    Currency* level = nullptr;
    Currency* reliability = nullptr;
    switch (k) {
        case 1:
            level = &m.aeroLevel;
            break;
        case 2:
            level = &m.coolingLevel;
            break;
        case 3:
            level = &m.engineLevel, reliability = &m.engineReliability;
            break;
        case 4:
            level = &m.gearboxLevel, reliability = &m.gearboxReliability;
            break;
        case 6:
            level = &m.oilLevel, reliability = &m.oilReliability;
            break;
        case 7:
            level = &m.electronicsLevel, reliability = &m.electronicsReliability;
            break;
        default:
            break;
    }
    // Tyres have two levels and leave `level` null, so they must be handled before it is
    // dereferenced. One unfinished level is enough to go on; if the other stands at 20, capAll()
    // takes its gain away again.
    if (k == 5) {
        if (!between(m.tyreLevel[1]) && !between(m.tyreLevel[2])) return false;
        m.tyreLevel[1] += gain;
        m.tyreLevel[2] += wetGain;
    } else {
        // A lucky roll on a finished area counts as no development, so no message is shown for it.
        if (!between(*level)) return false;
        *level += gain;
        // A new version can also be slightly less reliable than the old one, as the drift may be
        // negative.
        if (reliability) *reliability += drift;
    }
    capAll(m);
    return true;
}

// The part of the threshold shared by all areas. Driver skills of 12 and 15 bring in 2.7; the
// whole sum is then passed through floorDecimal.
double drive(const World& w, int t, double withFacilities) {
    const Team& team = w.team[t];
    const double testing = w.driver[seatRow(t, 1)].skill[3] + w.driver[seatRow(t, 2)].skill[3];
    return floorDecimal(testing / 10 + withFacilities + team.motivation);
}

void appendSeparated(std::string& notices, const std::string& text) {
    if (!notices.empty()) notices += "...\n";
    notices += text + "\n";
}

}  // namespace

// With no managers the loop never runs and every team counts as a computer team.
bool isComputerTeam(const World& w, int t) {
    for (int m = 1; m <= w.session.managerCount; ++m)
        if (w.manager[m].team == t) return false;
    return true;
}

// The week counters are compared with 1 but not changed here, so a second call in the same week
// would announce the same results again.
void developManagerCar(World& w, Random& rng) {
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    const Manager& manager = w.manager[w.session.currentManager];
    std::string& notices = w.texts.evening[3];
    const double d = drive(w, t, facilities(team) + manager.staff[1] / 50);
    for (int k = 1; k <= kDevAreas; ++k) {
        const int r = Int(rng.rnd() * 50) + 2;
        if (roll(team, k, r, d, rng)) notices += translate(kManagerNotices[k]) + "\n";
    }
    if (manager.carDesignWeeks == 1) {
        if (!notices.empty()) notices += "...\n";
        notices += translate("Development", "Suunnittelupuolelta tulee viesti:") + "\n";
        Rows<double, kDesignValues> candidate{};
        double sum = 0;
        for (int i = 1; i <= kDesignValues; ++i) {
            // A designer skill of 14 gives 13, 14 or 15; a skill of 20 gives 19 or 20, since 21 is
            // cut.
            candidate[i] =
                std::min(20, team.designerSkill[kDesignSkillOf[i]] + Int(rng.rnd() * 3) - 1);
            sum += candidate[i];
        }
        // Only the sums are compared, and the set is replaced as a whole. A single value may fall
        // if the others make up for it; an equal sum is rejected.
        if (sum > designValuesSum(team)) {
            setDesignValues(team, candidate);
            notices += translate("Development",
                                 "Auton uusi kehitysversio on valmis. Kehitystyö on varsin "
                                 "onnistunut. Jo aamulla voinet käydä ihailemassa uutta "
                                 "autoasi.") +
                       "\n";
        } else {
            notices += translate("Development",
                                 "Pääsuunnittelijasi ei tällä kerralla keksinyt oikeastaan "
                                 "mitään uutta. Suunnitteluun kohdistetut euron valuivat "
                                 "hukkaan...") +
                       "\n";
        }
    }
    if (manager.windTunnelWeeks == 1) {
        appendSeparated(notices, translate("Development",
                                           "Tuulitunneli on valmis ja voit ottaa "
                                           "sen käyttöösi vaikka tänä iltana!"));
        team.windTunnel[1] = true;
    }
    if (manager.testTrackWeeks == 1) {
        appendSeparated(notices, translate("Development",
                                           "Testirtata on valmis ja voit ottaa sen "
                                           "käyttöösi vaikka tänä iltana!"));
        team.testTrack[1] = true;
    }
}

void developComputerCars(World& w, Random& rng) {
    rng.reseedFromClock();
    for (int t = 1; t <= w.session.teamCount; ++t) {
        if (!isComputerTeam(w, t)) continue;
        Team& team = w.team[t];
        const double d = drive(w, t, facilities(team));
        for (int k = 1; k <= kDevAreas; ++k) {
            // The range is narrower than the manager's, so the same threshold succeeds more often.
            const int r = Int(rng.rnd() * 40) + 2;
            if (!roll(team, k, r, d, rng)) continue;
            appendTeamNews(w,
                           withArgs(translate(kComputerNews[k][Int(rng.rnd() * 2)]), {team.name}));
        }
    }
}

void testReliability(World& w, Random& rng) {
    // nextRace is 0 once the last race has been run, and testing then stops.
    if (w.session.nextRace <= 0) return;
    Team& team = w.team[w.session.currentTeam];
    const Manager& manager = w.manager[w.session.currentManager];
    const double bonus = facilities(team) + manager.staff[1] / 50;
    for (int k = 1; k <= 4; ++k) {
        const int r = Int(rng.rnd() * 60) + 1;
        const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
        Currency* reliability = reliabilityOf(team, k);
        // With a budget of 10 and a bonus of 2, r must be 1 to 11 out of 60. Both draws are
        // already made, so a finished component does not change how many numbers are used.
        if (!(r < team.testBudget + bonus) || !between(*reliability)) continue;
        *reliability += gain;
        capAll(team);
        w.texts.evening[3] += translate(kTestNotices[k]) + "\n";
    }
}

void testComputerReliability(World& w, Random& rng) {
    if (w.session.nextRace <= 0) return;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        if (!isComputerTeam(w, t)) continue;
        Team& team = w.team[t];
        // Facilities count threefold here, giving 0, 3 or 6, and there is no staff share as in the
        // manager's version.
        const double bonus = 3 * facilities(team);
        for (int k = 1; k <= 4; ++k) {
            const int r = Int(rng.rnd() * 60) + 1;
            const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
            Currency* reliability = reliabilityOf(team, k);
            if (!(r < team.testBudget + bonus) || !between(*reliability)) continue;
            *reliability += gain;
            capAll(team);
            appendTeamNews(
                w, withArgs(translate(kComputerTestNews[k][Int(rng.rnd() * 2)]), {team.name}));
        }
    }
}

const std::array<Text, 8> kDevelopmentAreaCaptions = {
    kNone,
    KP_TEXT("Common", "Aerodynamiikka:"),
    KP_TEXT("Common", "Jäähdytys:"),
    KP_TEXT("Common", "Moottori:"),
    KP_TEXT("Common", "Vaihdelaatikko:"),
    KP_TEXT("Common", "Renkaat:"),
    KP_TEXT("Common", "Öljyt:"),
    KP_TEXT("Common", "Elektroniikka:"),
};

namespace {

// A figure grouped in threes as on the headquarters, without its padding spaces.
std::string groupedFigure(double euros) {
    // If the text were all spaces, the first erase would empty it and the second would start at
    // npos + 1, which is 0, so the result is simply empty.
    std::string figure = groupedEuroText(euros);
    figure.erase(0, figure.find_first_not_of(' '));
    figure.erase(figure.find_last_not_of(' ') + 1);
    return figure;
}

}  // namespace

std::string developmentTotalLabel(const Team& team) {
    return withArgs(translate("Development", "Yhteensä: %1 euroa/viikko"),
                    {groupedFigure(weeklyDevelopmentCost(team))});
}

std::string developmentCostLabel(int grade) {
    if (grade < 1 || grade > 10) return "";
    // The figures line up on their right edge: "100 000" is the widest.
    std::string figure = groupedFigure(developmentCost(grade));
    constexpr std::size_t kWidest = 7;
    // "50 000" has six characters and gets one space in front. A longer figure is left alone,
    // which also keeps the unsigned subtraction from wrapping.
    if (figure.size() < kWidest) figure.insert(0, kWidest - figure.size(), ' ');
    return withArgs(translate("Development", "%1 euroa/viikko"), {figure});
}

// Returns false and changes nothing when no game is running or a number is out of range. The grade
// goes straight into the threshold of roll(), so one step up usually adds one winning number in
// 50.
bool setDevelopmentGrade(World& w, int area, int grade) {
    if (!w.gameRunning()) return false;
    if (area < 1 || area > kDevAreas || grade < 1 || grade > 10) return false;
    w.team[w.session.currentTeam].devLevel[area] = grade;
    return true;
}

}  // namespace kisapomo
