#include "race/development.h"

#include "world/development_cost.h"
#include "world/number_format.h"

#include <cmath>
#include "world/decimal.h"

namespace kisapomo {

namespace {

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

const char* const kManagerNotices[kDevAreas + 1] = {
    "",
    "Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun.",
    "Insinöörit kehittivät uuden, paremman, jäähdytysmenetelmän. Autosi pysyvät nyt paljon "
    "viileämpinä.",
    "Moottoritoimittajamme lupasi meille uudet kehitysversiot moottoreista.",
    "Insinöörit rakensivat vaihteistosta kevyemmän ja nopeamman version.",
    "Rengastoimittajamme on kehittänyt paremmat renkaat.",
    "Öljylaboratorio on kehittänyt paremmat öljy- ja bensaseokset.",
    "Insinöörit ovat pistäneet parastaan ja ovatkin saaneet aikaan paljon uusia elektronisia "
    "härveleitä.",
};

const char* const kComputerNews[kDevAreas + 1][2] = {
    {"", ""},
    {"-talli kehittää autoihinsa paremman aerodynamiikkaratkaisun.",
     " onnistuu kehittämään aerodynamiikkaansa."},
    {"-tallin insinöörit ovat kehittäneet autoihinsa uusia jäähdytyksen kannalta loistavia "
     "ideoita.",
     " parantaa autojensa jäähdytysratkaisuja."},
    {" saa uuden kehitysversion moottoristaan.",
     "-talli ottaa käyttöönsä uuden version moottoreistaan."},
    {"-talli saa uuden vaihteiston.", " kehittää aikaisempaa paremman vaihdelaatikon."},
    {"-talli saa uudet ja tehokkaat renkaat.", " saa rengastoimittajaltaan uudenlaiset renkaat."},
    {"-tallin laboratorio kehittää aivan uuden, erittäin laadukkaan, bensiiniseoksen.",
     " saa kehitettyä liukkaamman öljyseoksen."},
    {" on kehittänyt uuden elektronisen järjestelmän autoihinsa.",
     "-talli kehittää autojensa elektroniikkaa."},
};

// Reliability found by testing, components in the order engine, gearbox, electronics, oils.
const char* const kTestNotices[5] = {
    "",
    "Testaus paljastaa moottorissa olleen luotettavuusongelman.",
    "Vaihteistosta saadaan luotettavampi versio.",
    "Testauksen saldona uudet sähköjohtimet lisäävät luotettavuutta.",
    "Uusi bensaseos on havaittu todella luotettavaksi.",
};

const char* const kComputerTestNews[5][2] = {
    {"", ""},
    {" saa moottoristaan luotettavamman version.",
     "-talli saa käyttöönsä luotettavammat moottorit."},
    {" kehittää luotettavamman vaihteiston.",
     "-tallin insinöörit rakentavat luotettavamman vaihteiston."},
    {" parantaa elektroniikan luotettavuutta.",
     "-tallin elektroniikkapuolen luotettavuus paranee."},
    {" saa luotettavammat öljyt ja bensat.", "-talli kehittää luotettavammat öljyt."},
};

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

void capAll(Team& m) {
    for (Currency* v :
         {&m.aeroLevel, &m.coolingLevel, &m.engineLevel, &m.gearboxLevel, &m.tyreLevel[1],
          &m.tyreLevel[2], &m.oilLevel, &m.electronicsLevel, &m.engineReliability,
          &m.gearboxReliability, &m.oilReliability, &m.electronicsReliability})
        if (*v > 20) *v = 20;
}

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

double facilities(const Team& team) {
    return (team.windTunnel[2] ? 1 : 0) + (team.testTrack[2] ? 1 : 0);
}

// One development roll of area k; true when the area developed.
bool roll(Team& m, int k, double r, double drive, Random& rng) {
    const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
    const double wetGain = (Int(rng.rnd() * 3) + 1) / 10.0;
    const double drift = (Int(rng.rnd() * 3) - 1) / 10.0;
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
    if (k == 5) {
        if (!between(m.tyreLevel[1]) && !between(m.tyreLevel[2])) return false;
        m.tyreLevel[1] += gain;
        m.tyreLevel[2] += wetGain;
    } else {
        if (!between(*level)) return false;
        *level += gain;
        if (reliability) *reliability += drift;
    }
    capAll(m);
    return true;
}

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

bool isComputerTeam(const World& w, int t) {
    for (int m = 1; m <= w.session.managerCount; ++m)
        if (w.manager[m].team == t) return false;
    return true;
}

void developManagerCar(World& w, Random& rng) {
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    const Manager& manager = w.manager[w.session.currentManager];
    std::string& notices = w.texts.evening[3];
    const double d = drive(w, t, facilities(team) + manager.staff[1] / 50);
    for (int k = 1; k <= kDevAreas; ++k) {
        const int r = Int(rng.rnd() * 50) + 2;
        if (roll(team, k, r, d, rng)) notices += std::string(kManagerNotices[k]) + "\n";
    }
    if (manager.carDesignWeeks == 1) {
        if (!notices.empty()) notices += "...\n";
        notices += "Suunnittelupuolelta tulee viesti:\n";
        const Rows<int, 5>& s = team.designerSkill;
        const int base[6] = {s[1], s[2], s[3], s[4], s[3], s[4]};
        double candidate[6];
        double sum = 0;
        for (int i = 0; i < 6; ++i) {
            candidate[i] = std::min(20, base[i] + Int(rng.rnd() * 3) - 1);
            sum += candidate[i];
        }
        const double current = team.aeroLevel + team.coolingLevel + team.gearboxLevel +
                               team.electronicsLevel + team.gearboxReliability +
                               team.electronicsReliability;
        if (sum > current) {
            team.aeroLevel = candidate[0];
            team.coolingLevel = candidate[1];
            team.gearboxLevel = candidate[2];
            team.electronicsLevel = candidate[3];
            team.gearboxReliability = candidate[4];
            team.electronicsReliability = candidate[5];
            notices +=
                "Auton uusi kehitysversio on valmis. Kehitystyö on varsin onnistunut. Jo aamulla "
                "voinet käydä ihailemassa uutta autoasi.\n";
        } else {
            notices +=
                "Pääsuunnittelijasi ei tällä kerralla keksinyt oikeastaan mitään uutta. "
                "Suunnitteluun kohdistetut euron valuivat hukkaan...\n";
        }
    }
    if (manager.windTunnelWeeks == 1) {
        appendSeparated(notices,
                        "Tuulitunneli on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!");
        team.windTunnel[1] = true;
    }
    if (manager.testTrackWeeks == 1) {
        appendSeparated(notices,
                        "Testirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!");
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
            const int r = Int(rng.rnd() * 40) + 2;
            if (!roll(team, k, r, d, rng)) continue;
            appendTeamNews(w, team.name + kComputerNews[k][Int(rng.rnd() * 2)]);
        }
    }
}

void testReliability(World& w, Random& rng) {
    if (w.session.nextRace <= 0) return;
    Team& team = w.team[w.session.currentTeam];
    const Manager& manager = w.manager[w.session.currentManager];
    const double bonus = facilities(team) + manager.staff[1] / 50;
    for (int k = 1; k <= 4; ++k) {
        const int r = Int(rng.rnd() * 60) + 1;
        const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
        Currency* reliability = reliabilityOf(team, k);
        if (!(r < team.testBudget + bonus) || !between(*reliability)) continue;
        *reliability += gain;
        capAll(team);
        w.texts.evening[3] += std::string(kTestNotices[k]) + "\n";
    }
}

void testComputerReliability(World& w, Random& rng) {
    if (w.session.nextRace <= 0) return;
    for (int t = 1; t <= w.session.teamCount; ++t) {
        if (!isComputerTeam(w, t)) continue;
        Team& team = w.team[t];
        const double bonus = 3 * facilities(team);
        for (int k = 1; k <= 4; ++k) {
            const int r = Int(rng.rnd() * 60) + 1;
            const double gain = (Int(rng.rnd() * 3) + 1) / 10.0;
            Currency* reliability = reliabilityOf(team, k);
            if (!(r < team.testBudget + bonus) || !between(*reliability)) continue;
            *reliability += gain;
            capAll(team);
            appendTeamNews(w, team.name + kComputerTestNews[k][Int(rng.rnd() * 2)]);
        }
    }
}

const std::array<const char*, 8> kDevelopmentAreaCaptions = {
    "",         "Aerodynamiikka:", "Jäähdytys:",    "Moottori:", "Vaihdelaatikko:",
    "Renkaat:", "Öljyt:",          "Elektroniikka:"};

std::string developmentTotalLabel(const Team& team) {
    // The figure grouped in threes as on the headquarters, without its padding spaces.
    std::string figure = groupedEuroText(weeklyDevelopmentCost(team));
    figure.erase(0, figure.find_first_not_of(' '));
    figure.erase(figure.find_last_not_of(' ') + 1);
    std::string text = "Yhteensä: ";
    text += figure;
    text += " euroa/viikko";
    return text;
}

std::string developmentCostLabel(int grade) {
    static const char* const kLabels[11] = {
        "",
        " 15 000 euroa/viikko",
        " 30 000 euroa/viikko",
        " 45 000 euroa/viikko",
        " 60 000 euroa/viikko",
        " 75 000 euroa/viikko",
        "100 000 euroa/viikko",
        "150 000 euroa/viikko",
        "200 000 euroa/viikko",
        "300 000 euroa/viikko",
        "400 000 euroa/viikko",
    };
    return grade >= 1 && grade <= 10 ? kLabels[grade] : "";
}

bool setDevelopmentGrade(World& w, int area, int grade) {
    if (!w.gameRunning()) return false;
    if (area < 1 || area > kDevAreas || grade < 1 || grade > 10) return false;
    w.team[w.session.currentTeam].devLevel[area] = grade;
    return true;
}

}  // namespace kisapomo
