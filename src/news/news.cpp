#include "news/news.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "contracts/careers.h"
#include "contracts/driver_moves.h"
#include "economy/accounts.h"
#include "race/development.h"
#include "race/entries.h"
#include "season/world_update.h"

namespace kisapomo {

namespace {

// A choice that repeats until it finds what it looks for gives up after this many draws, so
// a world without an eligible team cannot hang the week.
constexpr int kMaxDraws = 1001;

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// One of the given texts, each with equal chance.
std::string oneOf(Random& rng, std::initializer_list<const char*> texts) {
    const int n = static_cast<int>(texts.size());
    return texts.begin()[std::clamp(Int(rng.rnd() * n), 0, n - 1)];
}

std::string quoted(const std::string& text) {
    return "”" + text + "”";
}

template <class Draw, class Eligible>
int drawUntil(Draw draw, Eligible eligible) {
    for (int i = 0; i < kMaxDraws; ++i) {
        const int v = draw();
        if (eligible(v)) return v;
    }
    return 0;
}

void setMotivation(Driver& driver, int points, int weeks) {
    driver.motivation[1] = points;
    driver.motivation[2] = weeks;
}

// Two different teams of 1..teamCount, neither the current one.
std::pair<int, int> twoOtherTeams(const World& w, Random& rng) {
    const int current = w.session.currentTeam;
    auto draw = [&] { return randomTeam(w, rng); };
    const int a = drawUntil(draw, [&](int t) { return t != current; });
    if (a == 0) return {0, 0};
    const int b = drawUntil(draw, [&](int t) { return t != current && t != a; });
    return {a, b};
}

// The team gets a new boss from the pool of managers' names; the old boss's name goes back
// into the pool in his place. An empty pool keeps the boss.
bool replaceBoss(World& w, Random& rng, int t) {
    const int count = std::min(w.namePools.managerNameCount, kManagerNames);
    if (count < 1) return false;
    const int j = std::clamp(1 + Int(rng.rnd() * count), 1, count);
    std::swap(w.team[t].bossName, w.namePools.managerNames[j]);
    return true;
}

class Story {
  public:
    Story(World& w, Random& rng) : w_(w), rng_(rng) {}

    std::string compose(int k);

  private:
    const std::string& team(int t) const { return w_.team[t].name; }
    std::string talli(int t) const { return team(t) + "-talli"; }
    std::string tallin(int t) const { return team(t) + "-tallin"; }
    const std::string& boss(int t) const { return w_.team[t].bossName; }
    const std::string& driver(int d) const { return w_.driver[d].name; }
    std::string pick(std::initializer_list<const char*> texts) { return oneOf(rng_, texts); }
    std::string say(std::initializer_list<const char*> texts) { return quoted(pick(texts)); }
    int another() { return anotherTeam(w_, rng_); }
    int otherThanCurrent(int n) { return teamOtherThanCurrent(w_, rng_, n); }
    int computerDriver() { return randomComputerRaceDriver(w_, rng_); }
    Team& row(int t) { return w_.team[t]; }

    std::string withTeam(int k, int a);
    std::string withDriver(int k, int x);
    std::string special(int k);

    World& w_;
    Random& rng_;
};

std::string Story::compose(int k) {
    switch (k) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 28:
        case 29:
        case 35:
        case 39:
        case 42:
        case 43:
        case 52:
        case 55:
        case 57:
        case 61:
        case 63:
            return special(k);
        case 13:
        case 17:
        case 19:
        case 20:
        case 21:
        case 27:
        case 53:
        case 54:
        case 64:
        case 65:
        case 66:
        case 67: {
            const int x = computerDriver();
            if (x == 0) return kQuietWeek;
            return withDriver(k, x);
        }
        default:
            break;
    }
    if (k >= kFirstQuietItem || k < 1) return kQuietWeek;
    const int a = another();
    if (a == 0) return kQuietWeek;
    return withTeam(k, a);
}

// The items that need more than one plain subject.
std::string Story::special(int k) {
    const Session& s = w_.session;
    switch (k) {
        case 1: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return kQuietWeek;
            std::string text = "Paddockilla kiertää huhu, jonka mukaan " + talli(a) +
                               " on käyttänyt liian leveitä ilmanohjaimia. " + talli(b) +
                               " vaati autoliitolta välitöntä tutkimusta. " + tallin(a) + " pomo " +
                               boss(a) + " tuhahti: ";
            text += say({"Meillä ei ole mitään salattavaa. Tulkaa vaikka mittanauhan kanssa.",
                         "Kateus on suomalaisten kansallissairaus, ja näköjään muidenkin.",
                         "Ilmanohjaimemme ovat täsmälleen niin leveät kuin pitääkin.",
                         "Jos he käyttäisivät yhtä paljon aikaa autonsa kehittämiseen kuin "
                         "valittamiseen, he voittaisivat joskus.",
                         "En kommentoi huhuja. Ne ovat huhuja."});
            text += "\nTutkimus ei löytänyt autoista mitään laitonta. " + tallin(b) + " pomo " +
                    boss(b) + " kommentoi: ";
            text += say({"Hyvä on, mutta pidämme heitä silmällä.",
                         "Tutkijat eivät selvästikään katsoneet tarpeeksi tarkkaan.",
                         "Emme ole vieläkään vakuuttuneita.",
                         "No, ainakin he tietävät nyt, että heitä seurataan.",
                         "Pahoittelemme. Mittanauhamme taisi olla venynyt."});
            return text;
        }
        case 2: {
            const int a = otherThanCurrent(10);
            if (a == 0) return kQuietWeek;
            row(a).money += 10000000;
            return "Autoliitto myöntää maksaneensa " + team(a) +
                   "-tallille liian vähän matkakorvauksia. Virhe korjataan, ja talli saa "
                   "tililleen 10 miljoonaa euroa.";
        }
        case 3: {
            const int a = otherThanCurrent(10);
            if (a == 0) return kQuietWeek;
            row(a).money -= 10000000;
            return "Autoliiton tilintarkastajat huomasivat " + tallin(a) +
                   " saaneen 10 miljoonaa euroa liikaa matkakorvauksia. Rahat on palautettava "
                   "heti, tai talli suljetaan kilpailuista.";
        }
        case 4: {
            const int a = otherThanCurrent(10);
            if (a == 0) return kQuietWeek;
            return "Huhujen mukaan " + tallin(a) +
                   " testiautot ovat olleet alipainoisia. Tallin pääsuunnittelija " +
                   row(a).designerName + " vastasi: " +
                   say({"Autot punnitaan joka päivä. Alipainoisia ovat vain mekaanikkomme.",
                        "Höpö höpö. Testiautot painavat enemmän kuin kilpa-autot.",
                        "Jos auto olisi alipainoinen, se olisi myös nopeampi. Katsokaa "
                        "aikoja.",
                        "Tällaiset juorut kertovat vain, että meitä pelätään.",
                        "En ole kuullut mitään niin typerää sitten viime viikon."});
        }
        case 5: {
            const int a = otherThanCurrent(10);
            if (a == 0) return kQuietWeek;
            std::string text = "Kuuluisa rockyhtye Kumiankat soitti " + tallin(a) +
                               " tehtaalla henkilökunnan juhlissa. Yhtyeen " +
                               pick({"laulaja Pena Kiljunen", "kitaristi Late Leikkari"}) +
                               " kertoi illasta: ";
            static constexpr std::pair<const char*, int> kReplies[] = {
                {"Mekaanikot lauloivat mukana koko illan. Tunnelma oli katossa!", 3},
                {"Hieno yleisö, ja ruokakin oli hyvää.", 2},
                {"Ihan mukava keikka, vaikka pomo lähti kesken kotiin.", 1},
                {"Soitimme, he kuuntelivat. Siinä se.", 0},
                {"Vahvistimet hajosivat kesken toisen kappaleen. Harmitti kaikkia.", -1},
                {"Joku kaatoi olutta miksauspöytään ja loppuilta meni tappeluksi.", -2},
            };
            const auto& [reply, lift] = kReplies[std::clamp(Int(rng_.rnd() * 6), 0, 5)];
            row(a).motivation += lift;
            return text + quoted(reply);
        }
        case 6: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return kQuietWeek;
            std::string text = tallin(a) + " pomo " + boss(a) + " haastoi " + tallin(b) +
                               " pomon " + boss(b) +
                               " kottikärrypallo-otteluun kahden miljoonan euron panoksesta. ";
            switch (std::clamp(Int(rng_.rnd() * 3), 0, 2)) {
                case 0:
                    row(a).money += 2000000;
                    row(b).money -= 2000000;
                    return text + boss(a) + " voitti ottelun selvästi ja kuittasi rahat.";
                case 1:
                    row(b).money += 2000000;
                    row(a).money -= 2000000;
                    return text + boss(b) +
                           " kaatoi haastajansa kärryineen ja vei kaksi miljoonaa.";
                default:
                    return text + "Ottelu päättyi tasapeliin, eikä raha vaihtanut omistajaa.";
            }
        }
        case 7: {
            const int current = s.currentTeam;
            const int a = drawUntil([&] { return 1 + Int(rng_.rnd() * 11); },
                                    [&](int t) { return t != current; });
            if (a == 0) return kQuietWeek;
            const int b =
                drawUntil([&] { return 1 + Int(rng_.rnd() * 11); }, [&](int t) { return t != a; });
            std::string text = "Autoliitto vaatii " + talli(a) +
                               "a muuttamaan autonsa aerodynamiikkaa. Tallin pomo " + boss(a) +
                               " vastasi: ";
            const int reply = std::clamp(Int(rng_.rnd() * 5), 0, 4);
            switch (reply) {
                case 0:
                    return text + quoted("Muutamme sitä, kunhan " + team(b) +
                                         "-tallikin muuttaa omaansa.");
                case 1:
                    return text + quoted("Aerodynamiikkamme on laillista. Piste.");
                case 2:
                    return text + quoted("Hyvä on, ruuvaamme siiven toisin päin.");
                case 3:
                    return text + quoted("Tämä on ajojahti. Menemme oikeuteen.");
                default:
                    return text + quoted("Kuka sen aerodynamiikan oikein huomasi?");
            }
        }
        case 8:
            return "Autoliitto ja autonvalmistajat ovat riitaantuneet sarjan tulevaisuudesta. " +
                   pick({"Valmistajat uhkaavat perustaa oman sarjansa.",
                         "Neuvottelut jatkuvat ensi viikolla salaisessa paikassa.",
                         "Autoliiton puheenjohtaja lupaa, ettei kukaan lähde mihinkään.",
                         "Riidan sovittelijaksi on pyydetty paikallista kansanedustajaa.",
                         "Osapuolet eivät puhu toisilleen, vain lehdistön kautta."});
        case 10:
            return "Puhelinvalmistaja Kännyköö menettää ohjelmoijiaan Kalle Koodarin "
                   "insinöörikoululle, joka kouluttaa tallien insinöörejä. Kännyköön johto on "
                   "huolissaan, sillä kouluun on jonoa.";
        case 11: {
            // Only a race still to come can be in danger; after the season's last one the
            // week is quiet.
            if (s.nextRace < 1 || s.nextRace > kRaceRows) return kQuietWeek;
            const int slot = s.nextRace + Int((18 - s.nextRace) * rng_.rnd());
            const int r = std::clamp(slot, s.nextRace, kRaceRows);
            const int a = another();
            if (a == 0) return kQuietWeek;
            const int d = randomRaceDriver(w_, rng_);
            if (d == 0) return kQuietWeek;
            return "Maassa " + w_.track[r].country +
                   " on puhjennut levottomuuksia, ja sen osakilpailu (" + w_.track[r].name +
                   ") on vaarassa. " + tallin(a) + " pomo " + boss(a) +
                   " sanoo, että kuljettajat päättävät itse, ajavatko he. Sarjan kaupallinen "
                   "johtaja ilmoitti, että poissaolevilta kuljettajilta viedään pisteitä. " +
                   driver(d) + " kapinoi ja uhkaa jättää kilpailun väliin.";
        }
        case 12: {
            // Two different race drivers; a grid with fewer has no quarrel to tell.
            const int a = randomRaceDriver(w_, rng_);
            if (a == 0) return kQuietWeek;
            const int b = otherRandomRaceDriver(w_, rng_, a);
            if (b == 0 || b == a) return kQuietWeek;
            return driver(a) + " arvosteli kilpailijoitaan rajusti, ja eniten sai kuulla " +
                   driver(b) + ". " + driver(a) + " jatkoi: " +
                   say({"Hän ajaa kuin mummo sunnuntaina.", "Ilman autoaan hän olisi bussikuski.",
                        "Sanon vain sen, minkä kaikki tietävät.",
                        "Ohittaisin hänet vaikka peruuttamalla.",
                        "En ymmärrä, miksi kukaan antaa hänelle autoa."});
        }
        case 28: {
            if (s.week > 4) {
                auto fromMiddle = [&] {
                    return 3 + Int(rng_.rnd() * std::max(0, s.teamCount - 3));
                };
                auto computer = [&](int t) {
                    return t >= 1 && t <= s.teamCount && !isManagedTeam(w_, t);
                };
                const int a = drawUntil(fromMiddle, computer);
                const int b =
                    a == 0 ? 0
                           : drawUntil(fromMiddle, [&](int t) { return computer(t) && t != a; });
                if (a != 0 && b != 0) {
                    int da = 0;
                    int db = 0;
                    for (int i = 0; i < kMaxDraws; ++i) {
                        da = seatRow(a, 1 + Int(rng_.rnd() * 4));
                        db = seatRow(b, 1 + Int(rng_.rnd() * 4));
                        if (!driver(da).empty() && !driver(db).empty()) break;
                        da = db = 0;
                    }
                    if (da != 0) {
                        const std::string nameA = driver(da);
                        const std::string nameB = driver(db);
                        swapDrivers(w_, da, db);
                        return "Yllätyskauppa! " + talli(a) + " ja " + talli(b) +
                               " vaihtavat kuljettajia kesken kauden: " + nameA + " siirtyy " +
                               tallin(b) + " riveihin ja " + nameB + " " + tallin(a) + " riveihin.";
                    }
                }
            }
            return "Sarjan kaupallinen johtaja vaatii lisää ohituksia. Hänen mukaansa katsojat "
                   "eivät jaksa seurata kulkueita, joissa kukaan ei pääse kenenkään ohi.";
        }
        case 29:
            return "Tallipäälliköt esittivät yhteisessä kokouksessaan painovoiman "
                   "lakkauttamista, jotta autot kevenisivät. Sarjan kaupallinen johtaja torjui "
                   "ehdotuksen: ”Painovoima pitää katsojat katsomossa.”";
        case 35: {
            const int n = s.teamCount;
            const int a = drawUntil([&] { return Int(n * rng_.rnd() / 2 + n / 2.0); },
                                    [&](int t) { return t >= 1 && !isManagedTeam(w_, t); });
            if (a == 0) return kQuietWeek;
            std::string text = tallin(a) + " pomo " + boss(a) +
                               " arvosteli televisiorahojen jakoa: " +
                               say({"Isot tallit saavat kaiken, me emme mitään.",
                                    "Rahanjako on yhtä reilu kuin lottoarvonta, jossa voittajat "
                                    "tiedetään etukäteen.",
                                    "Ilman pieniä talleja ei olisi koko sarjaa.",
                                    "Meidän osuudellamme ei osteta edes renkaita.",
                                    "Joku vie tästä välistä, enkä se ole minä."});
            text += "\nSarjan kaupallinen johtaja vastasi: " +
                    say({"Raha jaetaan menestyksen mukaan. Menestykää.",
                         "Valittaminen on ilmaista, rahat eivät.",
                         "Tutkimme asiaa, kunhan ehdimme.", "Ovi on auki, jos sarja ei kelpaa.",
                         "Kaikki saavat ansionsa mukaan, jotkut vain vähemmän."});
            return text;
        }
        case 39:
            for (int t = 1; t <= std::min(s.teamCount, kTeamRows); ++t)
                row(t).money -= 3000000;
            return "Autoliitto perii jokaiselta tallilta 3 miljoonaa euroa uuden "
                   "turvallisuusrahaston pääomaksi. Tallit eivät ilahtuneet.";
        case 42:
            return "Sarjan kaupallinen johtaja muisteli haastattelussa, miten formulat ovat "
                   "muuttuneet kymmenessä vuodessa: " +
                   say({"Autot ovat nopeampia ja kuljettajat nuorempia.",
                        "Ennen puhuttiin moottoreista, nyt puhutaan rahasta.",
                        "Televisio on tehnyt tästä maailman suurimman sirkuksen.",
                        "Mikään ei ole muuttunut, paitsi hinnat.",
                        "Ennen varikolla haisi öljy, nykyään parfyymi."});
        case 43: {
            const int d = drawUntil([&] { return 1 + Int(4 * s.teamCount * rng_.rnd()); },
                                    [&](int r) {
                                        return r >= 1 && r <= kSeatRows && !driver(r).empty() &&
                                               !isManagedTeam(w_, teamOfDriver(r));
                                    });
            if (d == 0) return kQuietWeek;
            Driver& x = w_.driver[d];
            if (Int(rng_.rnd() * 2) == 0) {
                x.skill[2] = std::min(20, x.skill[2] + 2);
                return x.name +
                       " kertoo saavuttaneensa korkeamman olotilan uuden ruokavalion ansiosta. "
                       "Porkkanat ja meditaatio näkyvät jo kierrosajoissa.";
            }
            x.skill[2] = std::max(0, x.skill[2] - 1);
            return x.name +
                   " on alkanut pelätä ajamista. Hän nostaa kaasua jokaisessa "
                   "mutkassa ja myöntää näkevänsä painajaisia valleista.";
        }
        case 52:
            return "Sarjan kaupallinen johtaja ehdottaa jännityksen lisäämiseksi, että tallit "
                   "vaihtaisivat kuljettajia kesken kauden tai että kärkiautoihin lastattaisiin "
                   "lisäpainoja.";
        case 55: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return kQuietWeek;
            std::string text = talli(a) + " haastaa " + talli(b) +
                               "n oikeuteen vaihdelaatikkonsa kopioinnista. " + tallin(a) +
                               " pomo " + boss(a) + " sanoi: " +
                               say({"Meillä on piirustukset, heillä on kopiokone.",
                                    "Tunnistamme omat hammasrattaamme kaukaa.",
                                    "Vaadimme korvauksia viimeistä ruuvia myöten."});
            text += "\nSarjan kaupallinen johtaja kommentoi: " +
                    say({"Riidelkööt. Lehdet myyvät.", "Toivottavasti he sopivat ennen kisaa.",
                         "Vaihdelaatikoita on vain yksi oikea malli, kaikki kopioivat."});
            return text;
        }
        case 57:
            return "Lehdistö pohtii, pitäisikö kaikista autoista tehdä yhtä luotettavia. "
                   "Kriitikoiden mukaan kilpailu muuttuisi silloin pelkäksi paraatiksi.";
        case 61: {
            if (s.week <= 3)
                return "Nollatutkimus toteaa: kissat eivät osaa ajaa formula-autoilla.";
            const int a = another();
            if (a == 0) return kQuietWeek;
            return tallin(a) + " pomo " + boss(a) +
                   " määräsi koko tallille kuntoharjoittelua. Tallin ykköskuljettaja " +
                   driver(seatRow(a, 1)) +
                   " kommentoi: ”Minä ajan autoa, en juokse sen "
                   "perässä.”";
        }
        case 63: {
            if (s.week > 4) {
                const int n = s.teamCount;
                const int a = drawUntil([&] { return 6 + Int(n * rng_.rnd() / 2); },
                                        [&](int t) { return !isManagedTeam(w_, t); });
                if (a == 0 || a > kTeamRows) return kQuietWeek;
                Driver& first = w_.driver[seatRow(a, 1)];
                for (int i = 0; i < 5; ++i) {
                    const int skill = std::clamp(1 + Int(rng_.rnd() * 5), 1, 5);
                    first.skill[skill] = std::min(20, first.skill[skill] + 1);
                }
                return tallin(a) + " pomo " + boss(a) + " kehuu ykköskuljettajansa " + first.name +
                       " kehitystä: ”Poika oppii joka päivä jotain uutta.”";
            }
            const int a = another();
            if (a == 0) return kQuietWeek;
            Driver& first = w_.driver[seatRow(a, 1)];
            setMotivation(first, 3, 3);
            return tallin(a) + " pomo " + boss(a) + " kehui televisiossa ykköskuljettajaansa " +
                   first.name + ": ”Hänestä tulee vielä maailmanmestari.”";
        }
        default:
            return kQuietWeek;
    }
}

// The items about one computer team's race driver.
std::string Story::withDriver(int k, int x) {
    Driver& d = w_.driver[x];
    const int t = teamOfDriver(x);
    const std::string& name = d.name;
    switch (k) {
        case 13: {
            d.salary = std::round(static_cast<double>(d.salary) * 0.85 * 10) / 10;
            if (t >= 1 && t <= kTeamRows) row(t).motivation += Int(rng_.rnd() * 2);
            return name + " riehui lennolla humalassa ja joutui pariksi päiväksi putkaan. " +
                   tallin(t) + " pomo " + boss(t) +
                   " kommentoi: ”Palkasta lähtee 15 prosenttia. Toivottavasti lento oli sen "
                   "arvoinen.”";
        }
        case 17:
            if (t >= 1 && t <= kTeamRows) row(t).motivation += 1;
            {
                const int points = 1 + Int(rng_.rnd() * 3);
                setMotivation(d, points, 1 + Int(rng_.rnd() * 5));
            }
            return name + " on rakastunut korviaan myöten. Hän kertoo: " +
                   say({"Hän on ihanin ihminen, jonka olen tavannut.",
                        "Ajan nyt vain hänen vuokseen.", "Kaikki on taas hyvin, myös jarrupisteet.",
                        "En kerro nimeä, mutta hän tykkää vauhdista.",
                        "Sydän hakkaa kovempaa kuin moottori."});
        case 19: {
            const int points = Int(rng_.rnd() * 3) - 3;
            setMotivation(d, points, 1 + Int(rng_.rnd() * 5));
        }
            return name +
                   " on masentunut. Hän on viettänyt viikon verhot kiinni eikä vastaa "
                   "tallin puheluihin.";
        case 20:
            return name +
                   " tunnustaa pelkäävänsä ajamista, ja testeissä hän ajoi rajusti "
                   "ulos. Hän sanoo: " +
                   say({"Seinä tuli vastaan yllättäen.", "Ensi kerralla jarrutan aikaisemmin.",
                        "Ehkä minun pitäisi ruveta kokiksi.", "Auto oli kunnossa, minä en.",
                        "En muista mitään, ja hyvä niin."});
        case 21:
            return name +
                   " juoksi maratonin maailmanennätysajassa hyväntekeväisyystapahtumassa. "
                   "Hän kommentoi: " +
                   say({"Auto ei ollut mukana, joten oli pakko juosta.",
                        "Kunto on kohdallaan, nyt vain auto perässä.",
                        "Kuljettajat ovat urheilijoita, nyt sen näkee jokainen.",
                        "Seuraavaksi juoksen kierroksen radalla autoa nopeammin.",
                        "Jalat ovat hieman kipeät, mutta kaasujalka toimii."});
        case 27:
            d.contractYears += 1;
            setMotivation(d, 2, 3);
            return name + " jatkoi sopimustaan " + tallin(t) +
                   " kanssa vuodella. Kuljettaja on tyytyväinen.";
        case 53:
            return name +
                   " on kotimaassaan suurempi tähti kuin koskaan. Hänen kasvonsa "
                   "koristavat jo maitopurkkeja.";
        case 54:
            return name +
                   " juhli syntymäpäiväänsä ystäviensä kanssa ajelemalla "
                   "kaksipaikkaisella kilpa-autolla. Kukaan ei loukkaantunut.";
        case 64:
            setMotivation(d, 5, 3);
            return name +
                   " näki unta pitkähiuksisesta naisesta, ja aamulla ajo kulki kuin "
                   "siivillä.";
        case 65:
            setMotivation(d, -5, 4);
            return name + " myöntää, että laji on odotettua rankempi. Hän on aivan puhki.";
        case 66:
            d.condition -= 5;
            return name + " mursi jalkansa testeissä, mutta aikoo ajaa kipsi jalassa.";
        case 67:
            d.condition += 2;
            return name +
                   " vannoo luontaistuotteiden nimeen. Kunto on kohonnut "
                   "huomattavasti.";
        default:
            return kQuietWeek;
    }
}

// The items about one other team.
std::string Story::withTeam(int k, int a) {
    Team& t = row(a);
    const std::string& b = t.bossName;
    const std::string who = tallin(a) + " pomo " + b;
    switch (k) {
        case 9:
            return "Ohjelmistomoguli Pilli Kateus haluaa testata uutta "
                   "Ikkuna-käyttöjärjestelmäänsä " +
                   tallin(a) + " tietokoneissa. " + who + " vastasi: " +
                   say({"Mielellään, kunhan ruutu ei sinisty kesken kisan.",
                        "Meillä on jo tarpeeksi ongelmia.",
                        "Jos hän maksaa, me testaamme mitä vain.",
                        "Käytämme mieluummin laskutikkua.", "Sopii, mutta vain testiautoissa."});
        case 14:
            t.engineLevel = std::max(0.0, static_cast<double>(t.engineLevel) - 0.5);
            return "Autoliitto kieltää moottoreista erään metalliseoksen. " + who + " vastasi: " +
                   say({"Tämä iskee meihin kaikkein kovimmin.",
                        "Joudumme rakentamaan moottorit uudestaan.",
                        "Kielto on suunnattu suoraan meitä vastaan.",
                        "Onneksi meillä on vielä teippiä.",
                        "Tämä maksaa meille puoli sekuntia kierrokselta."});
        case 15:
            t.engineLevel = std::min(20.0, static_cast<double>(t.engineLevel) + 0.5);
            return who + " esitteli uuden moottorin. " +
                   say({"Tämä on tehokkain moottori, jonka olemme koskaan tehneet.",
                        "Kilpailijat saavat katsella pakoputkiamme.",
                        "Hevosvoimia on nyt enemmän kuin tallissa heiniä.",
                        "Moottori kestää ja kulkee.", "Nyt ei ole enää selityksiä."});
        case 16:
            if (constructorsPosition(w_, a) > a) {
                const std::string old = b;
                if (replaceBoss(w_, rng_, a))
                    return tallin(a) + " pomo " + old +
                           " sai potkut huonon menestyksen vuoksi. Uusi pomo " + t.bossName +
                           " sanoi: " +
                           say({"Nyt alkaa uusi aikakausi.", "Teen tästä tallista voittajan.",
                                "Ensimmäiseksi siivoamme varaston.",
                                "Odottakaa tuloksia parin kisan päästä.",
                                "Edeltäjäni jätti minulle paljon töitä."});
            }
            return "Henkilökunta palkitsi " + tallin(a) + " pomon " + b +
                   " vuoden esimiehenä. Pomo liikuttui: " +
                   say({"Tämä on elämäni hienoin hetki.", "Kiitos, mutta työ jatkuu.",
                        "Ansaitsette palkankorotuksen. Ehkä.", "En ansaitse tätä, mutta otan sen.",
                        "Kiitos kaikille, myös kanttiinin tädille."});
        case 18:
            t.motivation -= 5;
            return tallin(a) + " sisällä kuohuu: pääsuunnittelija " + t.designerName +
                   " on riidoissa lähes koko henkilökunnan kanssa.";
        case 22:
            return who +
                   " kuvattiin noloissa merkeissä yökerhon takaovella. Kuvat "
                   "myyvät lehtiä ympäri maailmaa.";
        case 23:
            return "Autoliitto määräsi " + talli(a) +
                   "n luovuttamaan takasiipiensä mallit "
                   "tarkastettaviksi. " +
                   who + " vastasi: " +
                   say({"Ottakaa vain, niissä ei ole mitään salaista.",
                        "Tämä on teollisuusvakoilua virallisella leimalla.",
                        "Siivet ovat laillisia, malleista en tiedä.",
                        "Toivottavasti he palauttavat ne ehjinä.",
                        "Lähetämme mallit, mutta ilman ohjeita."});
        case 24:
            t.motivation += 1;
            return talli(a) +
                   " järjesti juhlat kaikille elossa oleville entisille "
                   "maailmanmestareille. Tunnelma oli korkealla.";
        case 25:
            t.motivation -= 1;
            return tallin(a) + " henkilökunta sai ruokamyrkytyksen tehtaan ruokalassa.";
        case 26:
            t.money += 10000000;
            t.motivation += 1;
            return talli(a) + " sai onnekkaan sattuman kautta 10 miljoonaa euroa.";
        case 30:
            t.motivation += 1;
            return who + " menestyi loistavasti televisiovisassa.";
        case 31:
            t.motivation -= 1;
            return who +
                   " nolasi itsensä televisiovisassa, kun hän ei tiennyt, montako "
                   "rengasta autossa on.";
        case 32:
            t.motivation += 1;
            return talli(a) + " joutui epäillyksi veropetoksesta, mutta pomo " + b +
                   " puhdisti tallin maineen.";
        case 33:
            t.motivation += 1;
            return tallin(a) +
                   " kiista autoliiton kanssa etenee oikeuteen. Talli puolustaa "
                   "kantaansa tiukasti.";
        case 34:
            return talli(a) +
                   " aloittaa suuren mainoskampanjan. Tallin logo nähdään pian "
                   "joka bussipysäkillä.";
        case 36:
            return who + " arvosteli omia kuljettajiaan: " +
                   say({"He ajavat kuin olisivat sunnuntaiajelulla.",
                        "Auto on hyvä, kuljettajat eivät.", "Joku heistä saa pian lähteä.",
                        "He syövät enemmän kuin ajavat.", "Olen nähnyt parempaa kartingradalla."});
        case 37:
            t.money -= 20000000;
            return "Autoliitto sakotti " + talli(a) +
                   "a 20 miljoonalla eurolla laittomien osien kehittämisestä.";
        case 38:
            return who + " kertoo avio-ongelmista: vaimo on kyllästynyt kisamatkoihin.";
        case 40:
            return who + " arvosteli muiden tallipäälliköiden nöyryyttä autoliiton edessä.";
        case 41:
            return who + " oli kadoksissa kaksi päivää. Hän löytyi kalastamasta.";
        case 44:
            return "Verottaja penkoo " + tallin(a) + " kirjanpitoa.";
        case 45:
            return tallin(a) + " pääsuunnittelija " + t.designerName +
                   " haluaa autoihin radiot, jotta kuljettajat kuulisivat kisatilanteen.";
        case 46:
            return who + " kehui pääsuunnittelijaansa " + t.designerName + ": ”Hän on alan paras.”";
        case 47:
            return who + " varoittaa tallin olevan rahoitusvaikeuksissa.";
        case 48:
            return who +
                   " jäi kiinni valkoisen jauheen syömisestä. Jauhe osoittautui "
                   "pyykinpesutableteiksi.";
        case 49:
            return who + " haluaa sarjaan radan Etelämantereelle.";
        case 50:
            return who + " vastustaa maksettuja kuljettajapaikkoja.";
        case 51:
            return who + " kertoo, että uusi auto ei ehdi kauden ensimmäisiin kisoihin.";
        case 56: {
            t.money -= 10000000;
            std::string text =
                talli(a) +
                " jäi kiinni muiden tallien vakoilusta ja sai 10 miljoonan euron "
                "sakot. Pomo " +
                b + " vastasi: " +
                say({"Kaikki tekevät sitä, me vain jäimme kiinni.", "Se oli väärinkäsitys.",
                     "Kiikarit olivat lintuharrastusta varten.", "Maksamme, mutta emme kadu.",
                     "Tästä ei puhuta enempää."});
            const std::string old = b;
            if (replaceBoss(w_, rng_, a))
                text += "\n" + talli(a) + " vaihtoi pomoa: " + old + " lähti, tilalle tulee " +
                        t.bossName + ".";
            return text;
        }
        case 58:
            return who + " myöntää, että tallilla on vakavia rahoitusvaikeuksia.";
        case 59:
            return who + " iloitsee: laihat vuodet ovat ohi sponsorin ansiosta.";
        case 60:
            return who + " myöntää, että ykköskuljettajan sopimus on liian kallis.";
        case 62:
            return who + " ilmoittaa tuovansa seuraavaan kisaan uusia osia.";
        default:
            return kQuietWeek;
    }
}

}  // namespace

int anotherTeam(const World& w, Random& rng) {
    return drawUntil([&] { return randomTeam(w, rng); },
                     [&](int t) { return t >= 1 && t <= kTeamRows && !isManagedTeam(w, t); });
}

int teamOtherThanCurrent(const World& w, Random& rng, int n) {
    return drawUntil([&] { return std::clamp(1 + Int(rng.rnd() * n), 1, kTeamRows); },
                     [&](int t) { return t != w.session.currentTeam; });
}

std::string newsTitle(const World& w) {
    return "Formulauutiset teille tarjoaa " + w.settings.newsProvider + ".";
}

int drawNewsItem(World& w, Random& rng) {
    int k = 0;
    do {
        k = std::clamp(1 + Int(rng.rnd() * kNewsItems), 1, kNewsItems);
    } while (k == w.session.lastNewsItem);
    w.session.lastNewsItem = k;
    return k;
}

std::string newsItem(World& w, Random& rng, int k) {
    return Story(w, rng).compose(k);
}

void runWeeklyWorldUpdates(World& w, Random& rng, std::string& body) {
    for (int d = 1; d <= kDriverRows; ++d) {
        if (d <= kSeatRows && isManagedTeam(w, teamOfDriver(d))) continue;
        decideDriverRetirement(w, rng, d, body);
    }
    for (int t = 1; t <= std::min(w.session.teamCount, kTeamRows); ++t)
        if (isComputerTeam(w, t)) decideDesignerRetirement(w, rng, t, body);
    // The development reports go to the same body.
    w.texts.news[2] = std::move(body);
    developComputerCars(w, rng);
    if (!playedRaceWeek(w)) testComputerReliability(w, rng);
    body = std::move(w.texts.news[2]);
}

void composeNews(World& w, Random& rng) {
    const Settings& set = w.settings;
    auto reader = [&](int n) {
        return set.commentatorName[n][1] + " " + set.commentatorName[n][2];
    };
    w.texts.news = {};
    rng.reseedFromClock();
    switch (std::clamp(Int(rng.rnd() * 3), 0, 2)) {
        case 0:
            w.texts.news[1] = "Hyvää iltaa. Olen " + reader(1) + " ja tässä ovat formulasähkeet.";
            break;
        case 1:
            w.texts.news[1] =
                "Iltaa. Minä olen " + reader(2) + " ja tältä näyttävät formulauutiset.";
            break;
        default:
            w.texts.news[1] = "Ehtoota. Olen " + reader(1) + " ja kerron teille formulasähkeet.";
            break;
    }
    rng.reseedFromClock();
    const int k = drawNewsItem(w, rng);
    std::string body = newsItem(w, rng, k);
    runWeeklyWorldUpdates(w, rng, body);
    w.texts.news[2] = std::move(body);
    switch (std::clamp(Int(rng.rnd() * 3), 0, 2)) {
        case 0:
            w.texts.news[3] =
                "Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla.";
            break;
        case 1:
            w.texts.news[3] = "Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa.";
            break;
        default:
            w.texts.news[3] =
                "No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa.";
            break;
    }
}

}  // namespace kisapomo
