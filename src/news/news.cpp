/*
 * Composes the weekly news broadcast and applies to the world whatever the stories report.
 * composeNews writes three texts in turn: a greeting, the body and a closing line. The body starts
 * with one numbered story, which Story routes by its subject: a driver, a team, or a special
 * handler for the rest. The handlers change money, motivation, skills, contracts and bosses while
 * they build the sentence, so composing a story is not a read-only act. After the story come
 * retirements and car development, appended to the same body. Everything shares one World and one
 * Random, so the order of calls decides the outcome.
 */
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
#include "world/countries.h"

namespace kisapomo {

namespace {

// A choice that repeats until it finds what it looks for gives up after this many draws, so
// a world without an eligible team cannot hang the week.
constexpr int kMaxDraws = 1001;

// Rounds down to a whole number. A draw scaled by n thus falls into n equal steps starting at 0:
// with n = 3, 0.2 gives 0, 0.5 gives 1 and 0.9 gives 2.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// One of the given texts, each with equal chance.
std::string oneOf(Random& rng, std::initializer_list<Text> texts) {
    // The list must not be empty, since the clamp below needs an upper bound of at least 0.
    // Passing a choice here costs exactly one draw, whatever the length of the list.
    const int n = static_cast<int>(texts.size());
    // The clamp keeps the index inside the list even if the scaled draw reaches n. With five
    // texts, 0.5 scales to 2.5 and picks index 2, the third text. Only the chosen text is
    // translated.
    return translate(texts.begin()[std::clamp(Int(rng.rnd() * n), 0, n - 1)]);
}

// The quotation marks are themselves part of a translatable text, so a language can supply its own
// marks. Text passed in must already be translated, because it goes in as a plain argument.
std::string quoted(const std::string& text) {
    return withArgs(translate("News", "”%1”"), {text});
}

// The fallback when a story finds no subject. It uses no draw and changes nothing, and the
// handlers return it before they touch a team or a driver, so a quiet week leaves no half-applied
// effect behind.
std::string quietWeek() {
    return translate(kQuietWeek);
}

// Repeats draw() until eligible() accepts the value, and returns 0 when the limit runs out. Zero
// therefore means "nothing found", which works because teams and drivers are numbered from 1. With
// current team 3 and draws 3, 3, 7, the result is 7 after three draws. Callers have to test for 0
// before they use the result as a row.
template <class Draw, class Eligible>
int drawUntil(Draw draw, Eligible eligible) {
    // The number of draws used depends on how many values are rejected, so the state of the
    // generator after this call varies with the world as well as with the seed.
    for (int i = 0; i < kMaxDraws; ++i) {
        const int v = draw();
        if (eligible(v)) return v;
    }
    return 0;
}

// Replaces both values instead of adding to them, so a new story wipes out whatever an earlier one
// left. Points may be negative for a low spell. This is the driver's pair of values and is
// separate from a team's motivation, which is a single running number.
void setMotivation(Driver& driver, int points, int weeks) {
    driver.motivation[1] = points;
    driver.motivation[2] = weeks;
}

// Two different teams of 1..teamCount, neither the current one.
std::pair<int, int> twoOtherTeams(const World& w, Random& rng) {
    // Only the current team is excluded here, so the pair can include a team that isManagedTeam
    // would report as managed.
    const int current = w.session.currentTeam;
    auto draw = [&] { return randomTeam(w, rng); };
    // The first team is settled before the second, whose test also rejects the first. If no second
    // team turns up, the pair comes back as {a, 0}, which is why callers check both halves and not
    // just the first.
    const int a = drawUntil(draw, [&](int t) { return t != current; });
    if (a == 0) return {0, 0};
    const int b = drawUntil(draw, [&](int t) { return t != current && t != a; });
    return {a, b};
}

// The team gets a new boss from the pool of managers' names; the old boss's name goes back
// into the pool in his place. An empty pool keeps the boss.
bool replaceBoss(World& w, Random& rng, int t) {
    // The stored count is capped at the size of the name table, so the index drawn below stays
    // within the table whatever the count says.
    const int count = std::min(w.namePools.managerNameCount, kManagerNames);
    if (count < 1) return false;
    // Names are numbered from 1. With 20 names, a draw of 0.35 gives 1 + 7 = 8, and the clamp
    // holds a draw at the very top to the last name.
    const int j = std::clamp(1 + Int(rng.rnd() * count), 1, count);
    // A swap keeps the number of names in the pool unchanged, so the count needs no update, and
    // the departed boss can be drawn again later. A reference to bossName held by the caller shows
    // the new name from here on. Callers that still need the old one must copy it first.
    std::swap(w.team[t].bossName, w.namePools.managerNames[j]);
    return true;
}

// Turns one story number into its text and carries out the story's effect on the world. An object
// lives for a single newsItem call and holds no state of its own beyond the two references.
// compose picks the subject and hands over to withDriver, withTeam or special, which share the
// small helpers below for names, random texts and random subjects.
class Story {
  public:
    Story(World& w, Random& rng) : w_(w), rng_(rng) {}

    std::string compose(int k);

  private:
    // The three name getters return references into the live world rows. The text they give
    // changes if the row is altered afterwards, so a story that swaps drivers or replaces a boss
    // has to copy the old name beforehand.
    const std::string& team(int t) const { return w_.team[t].name; }
    const std::string& boss(int t) const { return w_.team[t].bossName; }
    const std::string& driver(int d) const { return w_.driver[d].name; }
    // pick and say each use one draw. say also puts the chosen text in quotation marks, so it fits
    // spoken lines, while pick suits text that is part of the narration.
    std::string pick(std::initializer_list<Text> texts) { return oneOf(rng_, texts); }
    std::string say(std::initializer_list<Text> texts) { return quoted(pick(texts)); }
    // These draw a subject at random, and the caller has to treat 0 as "no such team or driver".
    // They differ in whom they leave out: another() skips managed teams, whereas
    // otherThanCurrent() skips just the current team.
    int another() { return anotherTeam(w_, rng_); }
    int otherThanCurrent(int n) { return teamOtherThanCurrent(w_, rng_, n); }
    int computerDriver() { return randomComputerRaceDriver(w_, rng_); }
    // Gives write access to the team's row, without a range check. The index must already be known
    // to lie within the team rows.
    Team& row(int t) { return w_.team[t]; }

    std::string withTeam(int k, int a);
    std::string withDriver(int k, int x);
    std::string special(int k);

    // Both are borrowed from the caller and must outlive the object.
    World& w_;
    Random& rng_;
};

// The number decides the kind of subject, and the subject is drawn before the handler runs.
// Numbers in the first group choose their own subjects, the second group needs a computer team's
// race driver, and what is left gets one other team. A number moved between groups must move
// between the handlers too, since a handler that doesn't know it answers with a quiet week.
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
            // The driver is drawn once for the whole group, so withDriver can rely on a row other
            // than 0.
            const int x = computerDriver();
            if (x == 0) return quietWeek();
            return withDriver(k, x);
        }
        default:
            break;
    }
    // Range check for the numbers not listed above. It comes before the team is drawn, so a quiet
    // item spends no draw.
    if (k >= kFirstQuietItem || k < 1) return quietWeek();
    const int a = another();
    if (a == 0) return quietWeek();
    return withTeam(k, a);
}

// The items that need more than one plain subject.
std::string Story::special(int k) {
    const Session& s = w_.session;
    switch (k) {
        case 1: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return quietWeek();
            // The denial belongs to the accused boss and the answer to the accuser's. Storing each
            // in its own variable fixes the order of the draws: first the teams, then the denial,
            // then the answer.
            const std::string denial = say(
                {KP_TEXT("News",
                         "Meillä ei ole mitään salattavaa. Tulkaa vaikka mittanauhan kanssa."),
                 KP_TEXT("News", "Kateus on suomalaisten kansallissairaus, ja näköjään muidenkin."),
                 KP_TEXT("News", "Ilmanohjaimemme ovat täsmälleen niin leveät kuin pitääkin."),
                 KP_TEXT("News",
                         "Jos he käyttäisivät yhtä paljon aikaa autonsa kehittämiseen kuin "
                         "valittamiseen, he voittaisivat joskus."),
                 KP_TEXT("News", "En kommentoi huhuja. Ne ovat huhuja.")});
            const std::string answer =
                say({KP_TEXT("News", "Hyvä on, mutta pidämme heitä silmällä."),
                     KP_TEXT("News", "Tutkijat eivät selvästikään katsoneet tarpeeksi tarkkaan."),
                     KP_TEXT("News", "Emme ole vieläkään vakuuttuneita."),
                     KP_TEXT("News", "No, ainakin he tietävät nyt, että heitä seurataan."),
                     KP_TEXT("News", "Pahoittelemme. Mittanauhamme taisi olla venynyt.")});
            return withArgs(
                translate("News",
                          "Paddockilla kiertää huhu, jonka mukaan %1-talli on käyttänyt "
                          "liian leveitä ilmanohjaimia. %2-talli vaati autoliitolta "
                          "välitöntä tutkimusta. %1-tallin pomo %3 tuhahti: %4\n"
                          "Tutkimus ei löytänyt autoista mitään laitonta. %2-tallin "
                          "pomo %5 kommentoi: %6"),
                {team(a), team(b), boss(a), denial, boss(b), answer});
        }
        case 2: {
            // Draws from teams 1 to 10 and leaves out the current one.
            const int a = otherThanCurrent(10);
            if (a == 0) return quietWeek();
            // The amount is also spelled out in the news text as 10 million, so the two have to be
            // changed together. The next story is the mirror image and takes the same sum away.
            row(a).money += 10000000;
            return withArgs(translate("News",
                                      "Autoliitto myöntää maksaneensa %1-tallille liian vähän "
                                      "matkakorvauksia. Virhe korjataan, ja talli saa "
                                      "tililleen 10 miljoonaa euroa."),
                            {team(a)});
        }
        case 3: {
            const int a = otherThanCurrent(10);
            if (a == 0) return quietWeek();
            row(a).money -= 10000000;
            return withArgs(translate("News",
                                      "Autoliiton tilintarkastajat huomasivat %1-tallin saaneen "
                                      "10 miljoonaa euroa liikaa matkakorvauksia. Rahat on "
                                      "palautettava heti, tai talli suljetaan kilpailuista."),
                            {team(a)});
        }
        case 4: {
            const int a = otherThanCurrent(10);
            if (a == 0) return quietWeek();
            return withArgs(
                translate("News",
                          "Huhujen mukaan %1-tallin testiautot ovat olleet alipainoisia. "
                          "Tallin pääsuunnittelija %2 vastasi: %3"),
                {team(a), row(a).designerName,
                 say({KP_TEXT("News",
                              "Autot punnitaan joka päivä. Alipainoisia ovat vain mekaanikkomme."),
                      KP_TEXT("News", "Höpö höpö. Testiautot painavat enemmän kuin kilpa-autot."),
                      KP_TEXT("News",
                              "Jos auto olisi alipainoinen, se olisi myös nopeampi. Katsokaa "
                              "aikoja."),
                      KP_TEXT("News", "Tällaiset juorut kertovat vain, että meitä pelätään."),
                      KP_TEXT("News",
                              "En ole kuullut mitään niin typerää sitten viime viikon.")})});
        }
        case 5: {
            const int a = otherThanCurrent(10);
            if (a == 0) return quietWeek();
            // The band member is drawn first and the reply second. The member has no influence on
            // the reply or on its effect.
            const std::string member = pick({KP_TEXT("News", "laulaja Pena Kiljunen"),
                                             KP_TEXT("News", "kitaristi Late Leikkari")});
            // Each reply carries the change it makes to the team's motivation, from +3 for the
            // best evening down to -2 for the worst. Keeping the two side by side means that the
            // words and the effect cannot drift apart.
            static constexpr std::pair<Text, int> kReplies[] = {
                {KP_TEXT("News", "Mekaanikot lauloivat mukana koko illan. Tunnelma oli katossa!"),
                 3},
                {KP_TEXT("News", "Hieno yleisö, ja ruokakin oli hyvää."), 2},
                {KP_TEXT("News", "Ihan mukava keikka, vaikka pomo lähti kesken kotiin."), 1},
                {KP_TEXT("News", "Soitimme, he kuuntelivat. Siinä se."), 0},
                {KP_TEXT("News",
                         "Vahvistimet hajosivat kesken toisen kappaleen. Harmitti kaikkia."),
                 -1},
                {KP_TEXT("News", "Joku kaatoi olutta miksauspöytään ja loppuilta meni tappeluksi."),
                 -2},
            };
            // The factor 6 and the upper bound 5 must follow the number of rows in the table. A
            // draw of 0.1 gives row 0 and a lift of 3, while 0.9 gives 5.4, so row 5 and a lift of
            // -2.
            const auto& [reply, lift] = kReplies[std::clamp(Int(rng_.rnd() * 6), 0, 5)];
            row(a).motivation += lift;
            return withArgs(translate("News",
                                      "Kuuluisa rockyhtye Kumiankat soitti %1-tallin tehtaalla "
                                      "henkilökunnan juhlissa. Yhtyeen %2 kertoi illasta: %3"),
                            {team(a), member, quoted(translate(reply))});
        }
        case 6: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return quietWeek();
            // The opening sentence ends with a space because the result of the match is appended
            // to it directly.
            const std::string text =
                withArgs(translate("News",
                                   "%1-tallin pomo %2 haastoi %3-tallin pomon %4 "
                                   "kottikärrypallo-otteluun kahden miljoonan euron "
                                   "panoksesta. "),
                         {team(a), boss(a), team(b), boss(b)});
            // Three equally likely results: below one third the challenger wins, in the middle
            // third the challenged boss wins, and above that it is a draw. What one team gains the
            // other loses, 2 million each way, so the total amount of money stays the same.
            switch (std::clamp(Int(rng_.rnd() * 3), 0, 2)) {
                case 0:
                    row(a).money += 2000000;
                    row(b).money -= 2000000;
                    return text +
                           withArgs(
                               translate("News", "%1 voitti ottelun selvästi ja kuittasi rahat."),
                               {boss(a)});
                case 1:
                    row(b).money += 2000000;
                    row(a).money -= 2000000;
                    return text +
                           withArgs(translate("News",
                                              "%1 kaatoi haastajansa kärryineen ja vei kaksi "
                                              "miljoonaa."),
                                    {boss(b)});
                default:
                    return text +
                           translate("News",
                                     "Ottelu päättyi tasapeliin, eikä raha vaihtanut omistajaa.");
            }
        }
        case 7: {
            const int current = s.currentTeam;
            // Draws from teams 1 to 11, whatever the number of teams in the session, and leaves
            // out the current one.
            const int a = drawUntil([&] { return 1 + Int(rng_.rnd() * 11); },
                                    [&](int t) { return t != current; });
            if (a == 0) return quietWeek();
            // The second team only has to differ from the first, so it may well be the current
            // team. It is drawn before the reply is known, though just the first reply mentions
            // it, so the use of draws does not depend on which reply comes up.
            const int b =
                drawUntil([&] { return 1 + Int(rng_.rnd() * 11); }, [&](int t) { return t != a; });
            // Wraps a reply in the shared opening and adds the quotation marks. Replies are passed
            // in translated and unquoted. The first one has a team name to fill in, which is why
            // the argument is a finished string and not a Text.
            auto text = [&](const std::string& reply) {
                return withArgs(translate("News",
                                          "Autoliitto vaatii %1-tallia muuttamaan autonsa "
                                          "aerodynamiikkaa. Tallin pomo %2 vastasi: %3"),
                                {team(a), boss(a), quoted(reply)});
            };
            const int reply = std::clamp(Int(rng_.rnd() * 5), 0, 4);
            switch (reply) {
                case 0:
                    return text(withArgs(
                        translate("News", "Muutamme sitä, kunhan %1-tallikin muuttaa omaansa."),
                        {team(b)}));
                case 1:
                    return text(translate("News", "Aerodynamiikkamme on laillista. Piste."));
                case 2:
                    return text(translate("News", "Hyvä on, ruuvaamme siiven toisin päin."));
                case 3:
                    return text(translate("News", "Tämä on ajojahti. Menemme oikeuteen."));
                default:
                    return text(translate("News", "Kuka sen aerodynamiikan oikein huomasi?"));
            }
        }
        case 8:
            return translate("News",
                             "Autoliitto ja autonvalmistajat ovat riitaantuneet sarjan "
                             "tulevaisuudesta. ") +
                   pick({KP_TEXT("News", "Valmistajat uhkaavat perustaa oman sarjansa."),
                         KP_TEXT("News", "Neuvottelut jatkuvat ensi viikolla salaisessa paikassa."),
                         KP_TEXT("News",
                                 "Autoliiton puheenjohtaja lupaa, ettei kukaan lähde mihinkään."),
                         KP_TEXT("News",
                                 "Riidan sovittelijaksi on pyydetty paikallista kansanedustajaa."),
                         KP_TEXT("News",
                                 "Osapuolet eivät puhu toisilleen, vain lehdistön kautta.")});
        case 10:
            return translate(
                "News",
                "Puhelinvalmistaja Kännyköö menettää ohjelmoijiaan Kalle Koodarin "
                "insinöörikoululle, joka kouluttaa tallien insinöörejä. Kännyköön johto on "
                "huolissaan, sillä kouluun on jonoa.");
        case 11: {
            // Only a race still to come can be in danger; after the season's last one the
            // week is quiet.
            if (s.nextRace < 1 || s.nextRace > kRaceRows) return quietWeek();
            // Spreads the choice from the next race towards race 18. With the next race 10 and a
            // draw of 0.5, this gives 10 + 4 = 14. With the next race 18 the span is 0 and the
            // result is 18.
            const int slot = s.nextRace + Int((18 - s.nextRace) * rng_.rnd());
            // Holds the result to a race that has a row and is not already past, also when the
            // span above is negative.
            const int r = std::clamp(slot, s.nextRace, kRaceRows);
            const int a = another();
            if (a == 0) return quietWeek();
            // The driver is drawn independently of the team, so the rebel in the story need not
            // drive for the boss who is quoted.
            const int d = randomRaceDriver(w_, rng_);
            if (d == 0) return quietWeek();
            return withArgs(
                translate("News",
                          "Maassa %1 on puhjennut levottomuuksia, ja sen osakilpailu (%2) on "
                          "vaarassa. %3-tallin pomo %4 sanoo, että kuljettajat päättävät "
                          "itse, ajavatko he. Sarjan kaupallinen johtaja ilmoitti, että "
                          "poissaolevilta kuljettajilta viedään pisteitä. %5 kapinoi ja "
                          "uhkaa jättää kilpailun väliin."),
                {shownCountry(w_.track[r].country), w_.track[r].name, team(a), boss(a), driver(d)});
        }
        case 12: {
            // Two different race drivers; a grid with fewer has no quarrel to tell.
            const int a = randomRaceDriver(w_, rng_);
            if (a == 0) return quietWeek();
            // Passes the first driver along so that another one is chosen. The result is still
            // checked against both 0 and the first driver, since a quarrel with oneself would make
            // no sense in the text.
            const int b = otherRandomRaceDriver(w_, rng_, a);
            if (b == 0 || b == a) return quietWeek();
            return withArgs(
                translate("News",
                          "%1 arvosteli kilpailijoitaan rajusti, ja eniten sai "
                          "kuulla %2. %1 jatkoi: %3"),
                {driver(a), driver(b),
                 say({KP_TEXT("News", "Hän ajaa kuin mummo sunnuntaina."),
                      KP_TEXT("News", "Ilman autoaan hän olisi bussikuski."),
                      KP_TEXT("News", "Sanon vain sen, minkä kaikki tietävät."),
                      KP_TEXT("News", "Ohittaisin hänet vaikka peruuttamalla."),
                      KP_TEXT("News", "En ymmärrä, miksi kukaan antaa hänelle autoa.")})});
        }
        case 28: {
            // From week 5 on, this story tries to trade two drivers between computer teams. If the
            // season is younger, or if two teams or two named drivers cannot be found, control
            // drops to the general comment about overtaking at the end of the case.
            if (s.week > 4) {
                auto fromMiddle = [&] {
                    // With 11 teams the span is 8, so a draw of 0.5 gives team 3 + 4 = 7 and the
                    // lowest possible result is 3. The max stops the span from turning negative
                    // when there are fewer than three teams. The result is then 3, which the test
                    // below rejects as beyond the team count.
                    return 3 + Int(rng_.rnd() * std::max(0, s.teamCount - 3));
                };
                auto computer = [&](int t) {
                    return t >= 1 && t <= s.teamCount && !isManagedTeam(w_, t);
                };
                const int a = drawUntil(fromMiddle, computer);
                // The second search is skipped when the first one failed, because it could not
                // lead to a trade and would only use up draws.
                const int b =
                    a == 0 ? 0
                           : drawUntil(fromMiddle, [&](int t) { return computer(t) && t != a; });
                if (a != 0 && b != 0) {
                    int da = 0;
                    int db = 0;
                    // Draws one of four seats in each team and accepts the pair when both seats
                    // hold a named driver. Both are redrawn together if either is empty.
                    for (int i = 0; i < kMaxDraws; ++i) {
                        da = seatRow(a, 1 + Int(rng_.rnd() * 4));
                        db = seatRow(b, 1 + Int(rng_.rnd() * 4));
                        if (!driver(da).empty() && !driver(db).empty()) break;
                        // Resets the pair after a failed try, so that running out of tries leaves
                        // 0 and the check below can tell that no trade was found.
                        da = db = 0;
                    }
                    if (da != 0) {
                        // The names are copied before the swap. driver() returns a reference into
                        // the row, and after the swap that row may belong to the other man, which
                        // would turn the sentence round.
                        const std::string nameA = driver(da);
                        const std::string nameB = driver(db);
                        swapDrivers(w_, da, db);
                        return withArgs(translate("News",
                                                  "Yllätyskauppa! %1-talli ja %2-talli vaihtavat "
                                                  "kuljettajia kesken kauden: %3 siirtyy %2-tallin "
                                                  "riveihin ja %4 %1-tallin riveihin."),
                                        {team(a), team(b), nameA, nameB});
                    }
                }
            }
            return translate(
                "News",
                "Sarjan kaupallinen johtaja vaatii lisää ohituksia. Hänen mukaansa katsojat "
                "eivät jaksa seurata kulkueita, joissa kukaan ei pääse kenenkään ohi.");
        }
        case 29:
            return translate(
                "News",
                "Tallipäälliköt esittivät yhteisessä kokouksessaan painovoiman "
                "lakkauttamista, jotta autot kevenisivät. Sarjan kaupallinen johtaja torjui "
                "ehdotuksen: ”Painovoima pitää katsojat katsomossa.”");
        case 35: {
            const int n = s.teamCount;
            // Picks from the second half of the team numbers. With 11 teams, a draw of 0 gives 5.5
            // and so team 5, while 0.9 gives 10.45 and so team 10. With a single team the result
            // can be 0, which is why the test also demands at least 1.
            const int a = drawUntil([&] { return Int(n * rng_.rnd() / 2 + n / 2.0); },
                                    [&](int t) { return t >= 1 && !isManagedTeam(w_, t); });
            if (a == 0) return quietWeek();
            const std::string complaint =
                say({KP_TEXT("News", "Isot tallit saavat kaiken, me emme mitään."),
                     KP_TEXT("News",
                             "Rahanjako on yhtä reilu kuin lottoarvonta, jossa voittajat "
                             "tiedetään etukäteen."),
                     KP_TEXT("News", "Ilman pieniä talleja ei olisi koko sarjaa."),
                     KP_TEXT("News", "Meidän osuudellamme ei osteta edes renkaita."),
                     KP_TEXT("News", "Joku vie tästä välistä, enkä se ole minä.")});
            const std::string answer =
                say({KP_TEXT("News", "Raha jaetaan menestyksen mukaan. Menestykää."),
                     KP_TEXT("News", "Valittaminen on ilmaista, rahat eivät."),
                     KP_TEXT("News", "Tutkimme asiaa, kunhan ehdimme."),
                     KP_TEXT("News", "Ovi on auki, jos sarja ei kelpaa."),
                     KP_TEXT("News", "Kaikki saavat ansionsa mukaan, jotkut vain vähemmän.")});
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 arvosteli televisiorahojen jakoa: %3\n"
                                      "Sarjan kaupallinen johtaja vastasi: %4"),
                            {team(a), boss(a), complaint, answer});
        }
        case 39:
            // The levy falls on managed teams as well as computer teams, since nothing is filtered
            // here. The smaller of the two bounds keeps the loop within the team rows. The 3
            // million is repeated in the text below.
            for (int t = 1; t <= std::min(s.teamCount, kTeamRows); ++t)
                row(t).money -= 3000000;
            return translate("News",
                             "Autoliitto perii jokaiselta tallilta 3 miljoonaa euroa uuden "
                             "turvallisuusrahaston pääomaksi. Tallit eivät ilahtuneet.");
        case 42:
            return withArgs(
                translate("News",
                          "Sarjan kaupallinen johtaja muisteli haastattelussa, "
                          "miten formulat ovat muuttuneet kymmenessä vuodessa: "
                          "%1"),
                {say({KP_TEXT("News", "Autot ovat nopeampia ja kuljettajat nuorempia."),
                      KP_TEXT("News", "Ennen puhuttiin moottoreista, nyt puhutaan rahasta."),
                      KP_TEXT("News", "Televisio on tehnyt tästä maailman suurimman sirkuksen."),
                      KP_TEXT("News", "Mikään ei ole muuttunut, paitsi hinnat."),
                      KP_TEXT("News", "Ennen varikolla haisi öljy, nykyään parfyymi.")})});
        case 43: {
            // Covers four seats per team: with 11 teams the range is 1 to 44, and a draw of 0.5
            // gives 1 + 22 = 23.
            const int d = drawUntil([&] { return 1 + Int(4 * s.teamCount * rng_.rnd()); },
                                    [&](int r) {
                                        // The range is tested first, so the later tests do not
                                        // read a row outside the seats. Empty seats and drivers of
                                        // managed teams are passed over.
                                        return r >= 1 && r <= kSeatRows && !driver(r).empty() &&
                                               !isManagedTeam(w_, teamOfDriver(r));
                                    });
            if (d == 0) return quietWeek();
            Driver& x = w_.driver[d];
            // An even chance between good and bad news, drawn after the driver is known. The rise
            // is 2 points with a ceiling of 20, so 19 becomes 20. The fall is 1 point with a floor
            // of 0.
            if (Int(rng_.rnd() * 2) == 0) {
                x.skill[2] = std::min(20, x.skill[2] + 2);
                return withArgs(translate("News",
                                          "%1 kertoo saavuttaneensa korkeamman olotilan uuden "
                                          "ruokavalion ansiosta. Porkkanat ja meditaatio "
                                          "näkyvät jo kierrosajoissa."),
                                {x.name});
            }
            x.skill[2] = std::max(0, x.skill[2] - 1);
            return withArgs(translate("News",
                                      "%1 on alkanut pelätä ajamista. Hän nostaa kaasua "
                                      "jokaisessa mutkassa ja myöntää näkevänsä painajaisia "
                                      "valleista."),
                            {x.name});
        }
        case 52:
            return translate(
                "News",
                "Sarjan kaupallinen johtaja ehdottaa jännityksen lisäämiseksi, että tallit "
                "vaihtaisivat kuljettajia kesken kauden tai että kärkiautoihin lastattaisiin "
                "lisäpainoja.");
        case 55: {
            const auto [a, b] = twoOtherTeams(w_, rng_);
            if (a == 0 || b == 0) return quietWeek();
            const std::string claim =
                say({KP_TEXT("News", "Meillä on piirustukset, heillä on kopiokone."),
                     KP_TEXT("News", "Tunnistamme omat hammasrattaamme kaukaa."),
                     KP_TEXT("News", "Vaadimme korvauksia viimeistä ruuvia myöten.")});
            const std::string comment = say(
                {KP_TEXT("News", "Riidelkööt. Lehdet myyvät."),
                 KP_TEXT("News", "Toivottavasti he sopivat ennen kisaa."),
                 KP_TEXT("News", "Vaihdelaatikoita on vain yksi oikea malli, kaikki kopioivat.")});
            return withArgs(translate("News",
                                      "%1-talli haastaa %2-tallin oikeuteen vaihdelaatikkonsa "
                                      "kopioinnista. %1-tallin pomo %3 sanoi: %4\n"
                                      "Sarjan kaupallinen johtaja kommentoi: %5"),
                            {team(a), team(b), boss(a), claim, comment});
        }
        case 57:
            return translate("News",
                             "Lehdistö pohtii, pitäisikö kaikista autoista tehdä yhtä luotettavia. "
                             "Kriitikoiden mukaan kilpailu muuttuisi silloin pelkäksi paraatiksi.");
        case 61: {
            // Up to week 3 the story needs no subject, so it returns before a team is drawn.
            if (s.week <= 3)
                return translate("News",
                                 "Nollatutkimus toteaa: kissat eivät osaa ajaa formula-autoilla.");
            const int a = another();
            if (a == 0) return quietWeek();
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 määräsi koko tallille "
                                      "kuntoharjoittelua. Tallin ykköskuljettaja %3 "
                                      "kommentoi: ”Minä ajan autoa, en juokse sen perässä.”"),
                            {team(a), boss(a), driver(seatRow(a, 1))});
        }
        case 63: {
            // The same story number has two forms. From week 5 the first driver really improves,
            // whereas earlier in the season he is merely praised and gets a motivation boost.
            if (s.week > 4) {
                const int n = s.teamCount;
                // Starts at team 6 and reaches upwards by half the team count. With 11 teams, a
                // draw of 0.5 gives 6 + 2 = 8 and 0.95 gives 6 + 5 = 11.
                const int a = drawUntil([&] { return 6 + Int(n * rng_.rnd() / 2); },
                                        [&](int t) { return !isManagedTeam(w_, t); });
                // The starting point is fixed, so the result is compared with the number of team
                // rows before it is used to find a seat.
                if (a == 0 || a > kTeamRows) return quietWeek();
                Driver& first = w_.driver[seatRow(a, 1)];
                // Hands out five single points, each to a skill drawn from 1 to 5. The same skill
                // can be drawn more than once, so draws of 2, 2, 4, 1, 2 raise skill 2 by three. A
                // point that lands on a skill already at 20 is lost.
                for (int i = 0; i < 5; ++i) {
                    const int skill = std::clamp(1 + Int(rng_.rnd() * 5), 1, 5);
                    first.skill[skill] = std::min(20, first.skill[skill] + 1);
                }
                return withArgs(translate("News",
                                          "%1-tallin pomo %2 kehuu ykköskuljettajansa %3 "
                                          "kehitystä: ”Poika oppii joka päivä jotain uutta.”"),
                                {team(a), boss(a), first.name});
            }
            const int a = another();
            if (a == 0) return quietWeek();
            Driver& first = w_.driver[seatRow(a, 1)];
            setMotivation(first, 3, 3);
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 kehui televisiossa "
                                      "ykköskuljettajaansa %3: ”Hänestä tulee vielä "
                                      "maailmanmestari.”"),
                            {team(a), boss(a), first.name});
        }
        default:
            return quietWeek();
    }
}

// The items about one computer team's race driver.
std::string Story::withDriver(int k, int x) {
    Driver& d = w_.driver[x];
    // The team follows from the driver's row. Cases that write to the team check the number
    // against the team rows first.
    const int t = teamOfDriver(x);
    const std::string& name = d.name;
    switch (k) {
        case 13: {
            // Takes off the 15 percent mentioned in the text and rounds to one decimal by scaling
            // up by ten and back. A salary of 2.4 becomes 2.04, then 20.4, then 20, and ends as
            // 2.0.
            d.salary = std::round(static_cast<double>(d.salary) * 0.85 * 10) / 10;
            // Adds 0 or 1 with equal chance.
            if (t >= 1 && t <= kTeamRows) row(t).motivation += Int(rng_.rnd() * 2);
            return withArgs(translate("News",
                                      "%1 riehui lennolla humalassa ja joutui pariksi päiväksi "
                                      "putkaan. %2-tallin pomo %3 kommentoi: ”Palkasta "
                                      "lähtee 15 prosenttia. Toivottavasti lento oli sen "
                                      "arvoinen.”"),
                            {name, team(t), boss(t)});
        }
        case 17:
            if (t >= 1 && t <= kTeamRows) row(t).motivation += 1;
            {
                // Points are 1 to 3 and weeks 1 to 5. The points are drawn in a statement of their
                // own because C++ does not fix the order in which function arguments are
                // evaluated. With both draws in one call, the same seed could give different
                // results on different compilers.
                const int points = 1 + Int(rng_.rnd() * 3);
                setMotivation(d, points, 1 + Int(rng_.rnd() * 5));
            }
            return withArgs(
                translate("News", "%1 on rakastunut korviaan myöten. Hän kertoo: %2"),
                {name, say({KP_TEXT("News", "Hän on ihanin ihminen, jonka olen tavannut."),
                            KP_TEXT("News", "Ajan nyt vain hänen vuokseen."),
                            KP_TEXT("News", "Kaikki on taas hyvin, myös jarrupisteet."),
                            KP_TEXT("News", "En kerro nimeä, mutta hän tykkää vauhdista."),
                            KP_TEXT("News", "Sydän hakkaa kovempaa kuin moottori.")})});
        case 19: {
            // The low counterpart of the story above. The draw gives 0 to 2, and taking off 3
            // makes it -3 to -1: a draw of 0.5 gives 1 - 3 = -2. Points are again drawn ahead of
            // the weeks to keep the order fixed.
            const int points = Int(rng_.rnd() * 3) - 3;
            setMotivation(d, points, 1 + Int(rng_.rnd() * 5));
        }
            return withArgs(translate("News",
                                      "%1 on masentunut. Hän on viettänyt viikon verhot kiinni "
                                      "eikä vastaa tallin puheluihin."),
                            {name});
        case 20:
            return withArgs(translate("News",
                                      "%1 tunnustaa pelkäävänsä ajamista, ja testeissä hän ajoi "
                                      "rajusti ulos. Hän sanoo: %2"),
                            {name, say({KP_TEXT("News", "Seinä tuli vastaan yllättäen."),
                                        KP_TEXT("News", "Ensi kerralla jarrutan aikaisemmin."),
                                        KP_TEXT("News", "Ehkä minun pitäisi ruveta kokiksi."),
                                        KP_TEXT("News", "Auto oli kunnossa, minä en."),
                                        KP_TEXT("News", "En muista mitään, ja hyvä niin.")})});
        case 21:
            return withArgs(
                translate("News",
                          "%1 juoksi maratonin maailmanennätysajassa hyväntekeväisyystapahtumassa. "
                          "Hän kommentoi: %2"),
                {name,
                 say({KP_TEXT("News", "Auto ei ollut mukana, joten oli pakko juosta."),
                      KP_TEXT("News", "Kunto on kohdallaan, nyt vain auto perässä."),
                      KP_TEXT("News", "Kuljettajat ovat urheilijoita, nyt sen näkee jokainen."),
                      KP_TEXT("News", "Seuraavaksi juoksen kierroksen radalla autoa nopeammin."),
                      KP_TEXT("News", "Jalat ovat hieman kipeät, mutta kaasujalka toimii.")})});
        case 27:
            // The extra year is written to the contract itself, so the sentence about the
            // extension is true in the world as well. The accompanying motivation is a fixed 2
            // points with a value of 3 for the weeks, without a draw.
            d.contractYears += 1;
            setMotivation(d, 2, 3);
            return withArgs(translate("News",
                                      "%1 jatkoi sopimustaan %2-tallin kanssa vuodella. "
                                      "Kuljettaja on tyytyväinen."),
                            {name, team(t)});
        case 53:
            return withArgs(translate("News",
                                      "%1 on kotimaassaan suurempi tähti kuin koskaan. Hänen "
                                      "kasvonsa koristavat jo maitopurkkeja."),
                            {name});
        case 54:
            return withArgs(translate("News",
                                      "%1 juhli syntymäpäiväänsä ystäviensä kanssa ajelemalla "
                                      "kaksipaikkaisella kilpa-autolla. Kukaan ei loukkaantunut."),
                            {name});
        case 64:
            // This story and the next set fixed values at the two ends: 5 points here and -5
            // there. Both replace what the driver had before.
            setMotivation(d, 5, 3);
            return withArgs(
                translate(
                    "News",
                    "%1 näki unta pitkähiuksisesta naisesta, ja aamulla ajo kulki kuin siivillä."),
                {name});
        case 65:
            setMotivation(d, -5, 4);
            return withArgs(
                translate("News",
                          "%1 myöntää, että laji on odotettua rankempi. Hän on aivan puhki."),
                {name});
        case 66:
            // The injury costs 5 points of condition, and the health story below gives back 2.
            // Both shift the current value, unlike motivation, which is overwritten.
            d.condition -= 5;
            return withArgs(
                translate("News", "%1 mursi jalkansa testeissä, mutta aikoo ajaa kipsi jalassa."),
                {name});
        case 67:
            d.condition += 2;
            return withArgs(
                translate("News",
                          "%1 vannoo luontaistuotteiden nimeen. Kunto on kohonnut huomattavasti."),
                {name});
        default:
            return quietWeek();
    }
}

// The items about one other team.
std::string Story::withTeam(int k, int a) {
    Team& t = row(a);
    // Both are references to the row and not copies. After replaceBoss this one reads as the new
    // boss, so cases 16 and 56 save the old name before they call it.
    const std::string& b = t.bossName;
    const std::string& name = t.name;
    switch (k) {
        case 9:
            return withArgs(
                translate("News",
                          "Ohjelmistomoguli Pilli Kateus haluaa testata uutta "
                          "Ikkuna-käyttöjärjestelmäänsä %1-tallin "
                          "tietokoneissa. %1-tallin pomo %2 vastasi: %3"),
                {name, b,
                 say({KP_TEXT("News", "Mielellään, kunhan ruutu ei sinisty kesken kisan."),
                      KP_TEXT("News", "Meillä on jo tarpeeksi ongelmia."),
                      KP_TEXT("News", "Jos hän maksaa, me testaamme mitä vain."),
                      KP_TEXT("News", "Käytämme mieluummin laskutikkua."),
                      KP_TEXT("News", "Sopii, mutta vain testiautoissa.")})});
        case 14:
            // Half a point down, but not below 0, so a level of 0.3 becomes 0. The new engine in
            // the next case works the other way and stops at 20, so 19.8 becomes 20. The cast
            // gives both arguments of max the same type, which the template needs.
            t.engineLevel = std::max(0.0, static_cast<double>(t.engineLevel) - 0.5);
            return withArgs(
                translate("News",
                          "Autoliitto kieltää moottoreista erään metalliseoksen. "
                          "%1-tallin pomo %2 vastasi: %3"),
                {name, b,
                 say({KP_TEXT("News", "Tämä iskee meihin kaikkein kovimmin."),
                      KP_TEXT("News", "Joudumme rakentamaan moottorit uudestaan."),
                      KP_TEXT("News", "Kielto on suunnattu suoraan meitä vastaan."),
                      KP_TEXT("News", "Onneksi meillä on vielä teippiä."),
                      KP_TEXT("News", "Tämä maksaa meille puoli sekuntia kierrokselta.")})});
        case 15:
            t.engineLevel = std::min(20.0, static_cast<double>(t.engineLevel) + 0.5);
            return withArgs(
                translate("News", "%1-tallin pomo %2 esitteli uuden moottorin. %3"),
                {name, b,
                 say({KP_TEXT("News", "Tämä on tehokkain moottori, jonka olemme koskaan tehneet."),
                      KP_TEXT("News", "Kilpailijat saavat katsella pakoputkiamme."),
                      KP_TEXT("News", "Hevosvoimia on nyt enemmän kuin tallissa heiniä."),
                      KP_TEXT("News", "Moottori kestää ja kulkee."),
                      KP_TEXT("News", "Nyt ei ole enää selityksiä.")})});
        case 16:
            // The team's own number serves as the place expected of it. Team 3 in fifth place
            // falls short and may lose its boss, while team 3 in third place or better gets the
            // friendly story.
            if (constructorsPosition(w_, a) > a) {
                const std::string old = b;
                // When the pool has no names the boss stays, and control runs on to the award
                // story below. The text about a dismissal is therefore used just when the change
                // has really happened.
                if (replaceBoss(w_, rng_, a))
                    return withArgs(
                        translate("News",
                                  "%1-tallin pomo %2 sai potkut huonon "
                                  "menestyksen vuoksi. Uusi pomo %3 sanoi: %4"),
                        {name, old, t.bossName,
                         say({KP_TEXT("News", "Nyt alkaa uusi aikakausi."),
                              KP_TEXT("News", "Teen tästä tallista voittajan."),
                              KP_TEXT("News", "Ensimmäiseksi siivoamme varaston."),
                              KP_TEXT("News", "Odottakaa tuloksia parin kisan päästä."),
                              KP_TEXT("News", "Edeltäjäni jätti minulle paljon töitä.")})});
            }
            return withArgs(translate("News",
                                      "Henkilökunta palkitsi %1-tallin pomon %2 vuoden "
                                      "esimiehenä. Pomo liikuttui: %3"),
                            {name, b,
                             say({KP_TEXT("News", "Tämä on elämäni hienoin hetki."),
                                  KP_TEXT("News", "Kiitos, mutta työ jatkuu."),
                                  KP_TEXT("News", "Ansaitsette palkankorotuksen. Ehkä."),
                                  KP_TEXT("News", "En ansaitse tätä, mutta otan sen."),
                                  KP_TEXT("News", "Kiitos kaikille, myös kanttiinin tädille.")})});
        case 18:
            // A larger step than the single points in the other motivation stories of this
            // handler.
            t.motivation -= 5;
            return withArgs(translate("News",
                                      "%1-tallin sisällä kuohuu: pääsuunnittelija %2 on "
                                      "riidoissa lähes koko henkilökunnan kanssa."),
                            {name, t.designerName});
        case 22:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 kuvattiin noloissa merkeissä yökerhon "
                                      "takaovella. Kuvat myyvät lehtiä ympäri maailmaa."),
                            {name, b});
        case 23:
            return withArgs(
                translate("News",
                          "Autoliitto määräsi %1-tallin luovuttamaan "
                          "takasiipiensä mallit tarkastettaviksi. %1-tallin "
                          "pomo %2 vastasi: %3"),
                {name, b,
                 say({KP_TEXT("News", "Ottakaa vain, niissä ei ole mitään salaista."),
                      KP_TEXT("News", "Tämä on teollisuusvakoilua virallisella leimalla."),
                      KP_TEXT("News", "Siivet ovat laillisia, malleista en tiedä."),
                      KP_TEXT("News", "Toivottavasti he palauttavat ne ehjinä."),
                      KP_TEXT("News", "Lähetämme mallit, mutta ilman ohjeita.")})});
        case 24:
            t.motivation += 1;
            return withArgs(translate("News",
                                      "%1-talli järjesti juhlat kaikille elossa oleville entisille "
                                      "maailmanmestareille. Tunnelma oli korkealla."),
                            {name});
        case 25:
            t.motivation -= 1;
            return withArgs(
                translate("News",
                          "%1-tallin henkilökunta sai ruokamyrkytyksen tehtaan ruokalassa."),
                {name});
        case 26:
            // Money and motivation rise together here. The 10 million also stands in the text and
            // must match it.
            t.money += 10000000;
            t.motivation += 1;
            return withArgs(
                translate("News", "%1-talli sai onnekkaan sattuman kautta 10 miljoonaa euroa."),
                {name});
        case 30:
            t.motivation += 1;
            return withArgs(
                translate("News", "%1-tallin pomo %2 menestyi loistavasti televisiovisassa."),
                {name, b});
        case 31:
            t.motivation -= 1;
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 nolasi itsensä televisiovisassa, kun hän "
                                      "ei tiennyt, montako rengasta autossa on."),
                            {name, b});
        case 32:
            t.motivation += 1;
            return withArgs(translate("News",
                                      "%1-talli joutui epäillyksi veropetoksesta, mutta pomo "
                                      "%2 puhdisti tallin maineen."),
                            {name, b});
        case 33:
            t.motivation += 1;
            return withArgs(translate("News",
                                      "%1-tallin kiista autoliiton kanssa etenee oikeuteen. Talli "
                                      "puolustaa kantaansa tiukasti."),
                            {name});
        case 34:
            return withArgs(translate("News",
                                      "%1-talli aloittaa suuren mainoskampanjan. Tallin logo "
                                      "nähdään pian joka bussipysäkillä."),
                            {name});
        case 36:
            return withArgs(translate("News", "%1-tallin pomo %2 arvosteli omia kuljettajiaan: %3"),
                            {name, b,
                             say({KP_TEXT("News", "He ajavat kuin olisivat sunnuntaiajelulla."),
                                  KP_TEXT("News", "Auto on hyvä, kuljettajat eivät."),
                                  KP_TEXT("News", "Joku heistä saa pian lähteä."),
                                  KP_TEXT("News", "He syövät enemmän kuin ajavat."),
                                  KP_TEXT("News", "Olen nähnyt parempaa kartingradalla.")})});
        case 37:
            // The fine in the text is the same 20 million, so a change to one needs a change to
            // the other.
            t.money -= 20000000;
            return withArgs(translate("News",
                                      "Autoliitto sakotti %1-tallia 20 miljoonalla eurolla "
                                      "laittomien osien kehittämisestä."),
                            {name});
        case 38:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 kertoo avio-ongelmista: vaimo on "
                                      "kyllästynyt kisamatkoihin."),
                            {name, b});
        case 40:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 arvosteli muiden tallipäälliköiden "
                                      "nöyryyttä autoliiton edessä."),
                            {name, b});
        case 41:
            return withArgs(
                translate(
                    "News",
                    "%1-tallin pomo %2 oli kadoksissa kaksi päivää. Hän löytyi kalastamasta."),
                {name, b});
        case 44:
            return withArgs(translate("News", "Verottaja penkoo %1-tallin kirjanpitoa."), {name});
        case 45:
            return withArgs(translate("News",
                                      "%1-tallin pääsuunnittelija %2 haluaa autoihin radiot, "
                                      "jotta kuljettajat kuulisivat kisatilanteen."),
                            {name, t.designerName});
        case 46:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 kehui pääsuunnittelijaansa %3: ”Hän on "
                                      "alan paras.”"),
                            {name, b, t.designerName});
        case 47:
            return withArgs(
                translate("News",
                          "%1-tallin pomo %2 varoittaa tallin olevan rahoitusvaikeuksissa."),
                {name, b});
        case 48:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 jäi kiinni valkoisen jauheen syömisestä. "
                                      "Jauhe osoittautui pyykinpesutableteiksi."),
                            {name, b});
        case 49:
            return withArgs(
                translate("News", "%1-tallin pomo %2 haluaa sarjaan radan Etelämantereelle."),
                {name, b});
        case 50:
            return withArgs(
                translate("News", "%1-tallin pomo %2 vastustaa maksettuja kuljettajapaikkoja."),
                {name, b});
        case 51:
            return withArgs(translate("News",
                                      "%1-tallin pomo %2 kertoo, että uusi auto ei ehdi kauden "
                                      "ensimmäisiin kisoihin."),
                            {name, b});
        case 56: {
            t.money -= 10000000;
            // The sentence about the fine is finished before the boss is replaced, because the man
            // quoted in it is the one who was in charge at the time.
            std::string text = withArgs(
                translate("News",
                          "%1-talli jäi kiinni muiden tallien vakoilusta ja sai 10 miljoonan "
                          "euron sakot. Pomo %2 vastasi: %3"),
                {name, b,
                 say({KP_TEXT("News", "Kaikki tekevät sitä, me vain jäimme kiinni."),
                      KP_TEXT("News", "Se oli väärinkäsitys."),
                      KP_TEXT("News", "Kiikarit olivat lintuharrastusta varten."),
                      KP_TEXT("News", "Maksamme, mutta emme kadu."),
                      KP_TEXT("News", "Tästä ei puhuta enempää.")})});
            const std::string old = b;
            // The second sentence, on its own line, is added only if a new boss was found. With an
            // empty pool the story ends with the fine.
            if (replaceBoss(w_, rng_, a)) {
                text += '\n';
                text += withArgs(
                    translate("News", "%1-talli vaihtoi pomoa: %2 lähti, tilalle tulee %3."),
                    {name, old, t.bossName});
            }
            return text;
        }
        case 58:
            return withArgs(
                translate(
                    "News",
                    "%1-tallin pomo %2 myöntää, että tallilla on vakavia rahoitusvaikeuksia."),
                {name, b});
        case 59:
            return withArgs(
                translate("News",
                          "%1-tallin pomo %2 iloitsee: laihat vuodet ovat ohi sponsorin ansiosta."),
                {name, b});
        case 60:
            return withArgs(
                translate(
                    "News",
                    "%1-tallin pomo %2 myöntää, että ykköskuljettajan sopimus on liian kallis."),
                {name, b});
        case 62:
            return withArgs(
                translate("News",
                          "%1-tallin pomo %2 ilmoittaa tuovansa seuraavaan kisaan uusia osia."),
                {name, b});
        default:
            return quietWeek();
    }
}

}  // namespace

// A team that is within the rows and not managed, or 0 if none is drawn within the limit. Stories
// about a single team rely on this filter, so their money and motivation effects do not reach a
// managed team.
int anotherTeam(const World& w, Random& rng) {
    return drawUntil([&] { return randomTeam(w, rng); },
                     [&](int t) { return t >= 1 && t <= kTeamRows && !isManagedTeam(w, t); });
}

// Draws from teams 1 to n, with the upper end also held to the last team row. With n = 10, a draw
// of 0.35 gives 1 + 3 = 4. It returns 0 if the current team is all that the range offers, for
// example with n = 1 and current team 1.
int teamOtherThanCurrent(const World& w, Random& rng, int n) {
    return drawUntil([&] { return std::clamp(1 + Int(rng.rnd() * n), 1, kTeamRows); },
                     [&](int t) { return t != w.session.currentTeam; });
}

// The provider's name comes from the settings and is inserted untranslated.
std::string newsTitle(const World& w) {
    return withArgs(translate("News", "Formulauutiset teille tarjoaa %1."),
                    {w.settings.newsProvider});
}

// Chooses this week's story number and remembers it, so that the same number does not come up
// twice running. If the last one was 12 and the draws give 12 and then 40, the result is 40.
int drawNewsItem(World& w, Random& rng) {
    int k = 0;
    // This loop has no limit on draws, so kNewsItems has to be greater than 1. With a single item
    // equal to the last one it would not end.
    do {
        k = std::clamp(1 + Int(rng.rnd() * kNewsItems), 1, kNewsItems);
    } while (k == w.session.lastNewsItem);
    // Stored before the story is composed, so a number that ends in a quiet week still counts as
    // the last one used.
    w.session.lastNewsItem = k;
    return k;
}

// Builds the text and applies the story's effects in the same step. A second call with the same
// number would pay, fine or reward once more, and would usually pick other subjects.
std::string newsItem(World& w, Random& rng, int k) {
    return Story(w, rng).compose(k);
}

// Runs the weekly changes that are not tied to the story and adds their reports to body. The order
// matters for the text as well as for the generator: drivers' retirements first, then designers',
// then car development and testing. body must already hold the story, since these steps receive it
// as the text so far.
void runWeeklyWorldUpdates(World& w, Random& rng, std::string& body) {
    for (int d = 1; d <= kDriverRows; ++d) {
        // Drivers in the seats of managed teams are left out. The row is compared with the number
        // of seats first, so teamOfDriver is asked only about seat rows, and drivers beyond the
        // seats go through to the retirement decision.
        if (d <= kSeatRows && isManagedTeam(w, teamOfDriver(d))) continue;
        decideDriverRetirement(w, rng, d, body);
    }
    for (int t = 1; t <= std::min(w.session.teamCount, kTeamRows); ++t)
        if (isComputerTeam(w, t)) decideDesignerRetirement(w, rng, t, body);
    // The development reports go to the same body.
    w.texts.news[2] = std::move(body);
    // Both steps report through news[2], not through a parameter, so the text is moved there
    // before them and taken back afterwards. Whatever news[2] held earlier is overwritten. Once
    // the text is moved back, the slot has no defined content until the caller fills it.
    developComputerCars(w, rng);
    // Reliability testing takes place just in weeks without a race. It comes after development, so
    // it works on the cars as they are after this week's changes.
    if (!playedRaceWeek(w)) testComputerReliability(w, rng);
    body = std::move(w.texts.news[2]);
}

// Fills news[1] with the greeting, news[2] with the body and news[3] with the closing line, and
// carries out the week's changes on the way. Calling it again would run another week's worth of
// retirements, development and story effects, so it is not a way to refresh the text.
void composeNews(World& w, Random& rng) {
    const Settings& set = w.settings;
    // Joins the two parts of a commentator's name, which are stored at positions 1 and 2.
    auto reader = [&](int n) {
        return set.commentatorName[n][1] + " " + set.commentatorName[n][2];
    };
    // Clears last week's texts before new ones are written.
    w.texts.news = {};
    rng.reseedFromClock();
    // Three greetings with equal chance. The first and the third are read by commentator 1 and the
    // second by commentator 2, so the first commentator appears twice as often. A draw of 0.4
    // scales to 1.2 and gives the second greeting.
    switch (std::clamp(Int(rng.rnd() * 3), 0, 2)) {
        case 0:
            w.texts.news[1] =
                withArgs(translate("News", "Hyvää iltaa. Olen %1 ja tässä ovat formulasähkeet."),
                         {reader(1)});
            break;
        case 1:
            w.texts.news[1] = withArgs(
                translate("News", "Iltaa. Minä olen %1 ja tältä näyttävät formulauutiset."),
                {reader(2)});
            break;
        default:
            w.texts.news[1] =
                withArgs(translate("News", "Ehtoota. Olen %1 ja kerron teille formulasähkeet."),
                         {reader(1)});
            break;
    }
    rng.reseedFromClock();
    // The story is composed before the weekly updates, so it speaks of drivers and designers as
    // they were before this week's retirements, and its text stands first in the body.
    const int k = drawNewsItem(w, rng);
    std::string body = newsItem(w, rng, k);
    runWeeklyWorldUpdates(w, rng, body);
    // The body returns to its slot here, because the updates leave news[2] without defined content
    // after taking the text out.
    w.texts.news[2] = std::move(body);
    // The closing line is drawn last, so this draw follows the ones the updates made. It is chosen
    // independently of the greeting.
    switch (std::clamp(Int(rng.rnd() * 3), 0, 2)) {
        case 0:
            w.texts.news[3] = translate(
                "News", "Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla.");
            break;
        case 1:
            w.texts.news[3] =
                translate("News", "Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa.");
            break;
        default:
            w.texts.news[3] = translate(
                "News",
                "No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa.");
            break;
    }
}

}  // namespace kisapomo
