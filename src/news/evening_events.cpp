// The evening's text messages: what each one says, what it does at once, and for the ones that
// ask, what "Kyllä" and "Ei" do.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "news/evening.h"
#include "race/entries.h"
#include "season/world_update.h"
#include "world/decimal.h"
#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// Rounds down, so 1 + Int(rng.rnd() * n) turns a draw of at least 0 and below 1 into 1..n. With n
// = 8 a draw of 0.5 gives 1 + 4 = 5.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

std::string str(int n) {
    return std::to_string(n);
}

// Keeps salaries to one decimal after a percentage change: 2.3 raised by 10 % is 2.53 and becomes
// 2.5. A small salary may not move at all, as 0.4 becomes 0.44 and then 0.4 again.
double roundToTenth(double x) {
    return std::round(x * 10) / 10;
}

// Bounds the drawing in drawTeam, so that a fitting team that keeps failing to come up cannot hold
// the evening in an endless loop.
constexpr int kPickerDraws = 1001;
// Purchases in this event code stop at this many trucks. A team that has reached it gets the fire
// of event 4 in place of the truck offer.
constexpr int kMaxTrucks = 15;
// The sponsor offer draws among the first names of the sponsor pool only.
constexpr int kOfferedSponsorNames = 38;

// drawFor reads the list with a number from 1 to 5, less one. The entries are marked texts and not
// finished strings, so each is translated when it is shown.
constexpr std::array<Text, 5> kBands = {
    KP_TEXT("Evening", "Ruosteiset Männät"), KP_TEXT("Evening", "Kiiltävät Kumit"),
    KP_TEXT("Evening", "Varikkopojat"), KP_TEXT("Evening", "Turbo-Tiinat"),
    KP_TEXT("Evening", "Pakoputki")};

// Stands in when an event finds no driver, team or sponsor name to speak of, and is also the
// message of the event numbers without a case of their own.
constexpr Text kEmptyBattery = KP_TEXT("Evening", "Puhelimestasi on akku loppu...");

// One evening's business: the world, the chance and the current manager's team.
struct Context {
    // Holding references makes the const methods below able to change the world, as const does not
    // reach through a reference. It also means a Context must not outlive the three objects; the
    // callers build one for a single call.
    World& w;
    Random& rng;
    Evening& evening;

    int t() const { return w.session.currentTeam; }
    Team& team() const { return w.team[t()]; }
    double luck() const { return w.difficulty.factor[3]; }
    std::string& message() const { return w.texts.evening[1]; }
    std::string& outcome() const { return w.texts.evening[2]; }

    // Adds to the balance, so costs are passed as negative amounts. Nothing here stops the balance
    // from going below zero; updateTeamMotivation then takes a point of motivation each week the
    // debt lasts.
    void money(double euros) const { team().money += euros; }
    // No limit is applied here. The range is restored by updateTeamMotivation when the last
    // manager closes the evening, so the value can lie outside it until then.
    void teamMotivation(double change) const { team().motivation += change; }
    // Replaces the driver's motivation and its duration; it does not add to what was there. A bad
    // mood of -10 is wiped out by a later 3 for 3 weeks. weeklyDriverTick counts the weeks down
    // and then clears the points.
    void driverMotivation(int d, int points, int weeks) const {
        w.driver[d].motivation[1] = points;
        w.driver[d].motivation[2] = weeks;
    }
    // Accepts the 0 that stands for no driver and answers false. The range test comes first, so
    // teamOfDriver is asked only about rows 1 to kSeatRows.
    bool inOwnTeam(int d) const { return d >= 1 && d <= kSeatRows && teamOfDriver(d) == t(); }
    bool luckHolds() const { return luckTest(w, rng); }

    // A team in use that no manager runs; 0 when every team is a manager's.
    int anotherTeam() const {
        return drawTeam([&](int x) { return !isManagedTeam(w, x); });
    }
    // Any team in use other than the current one (0 when there is none).
    int teamOtherThanOwn() const {
        return drawTeam([&](int x) { return x != t(); });
    }
    // 1..teamCount drawn until `fits` holds; 0, without drawing, when no team in use fits.
    template <class Fits>
    int drawTeam(Fits fits) const {
        // teamCount is brought into 0..kTeamRows first, so neither loop can reach beyond the team
        // rows. At 0 no team is looked at and the result is 0.
        const int count = std::clamp(w.session.teamCount, 0, kTeamRows);
        bool any = false;
        // Looks for one fitting team before drawing. Without this a single-team game, or one where
        // all teams belong to managers, would spend every draw in vain and use up random numbers.
        for (int x = 1; x <= count && !any; ++x)
            any = fits(x);
        if (!any) return 0;
        for (int draw = 0; draw < kPickerDraws; ++draw) {
            // With 12 teams a draw of 0.5 gives 1 + 6 = 7. The clamp holds the number inside the
            // teams in use even for a draw at the very edge.
            const int x = std::clamp(1 + Int(rng.rnd() * count), 1, count);
            if (fits(x)) return x;
        }
        // Reached when a team fits but was not hit in kPickerDraws draws. Callers handle it just
        // like a world with no fitting team.
        return 0;
    }

    // The flag is what lets answerYes and answerNo act and what keeps closeEvening from ending the
    // evening. An event that asks must therefore also have its case in answerFor.
    void ask(std::string text) const {
        message() = std::move(text);
        evening.questionPending = true;
    }
    // Leaves questionPending alone; it is already false here, because drawEveningEvent resets the
    // evening before the event is carried out.
    void tell(std::string text) const { message() = std::move(text); }
    void tell(Text text) const { tell(translate(text)); }
};

// Raises one skill of driver d by `amount`, never above 20.
void raiseSkill(Driver& driver, int skill, int amount) {
    // The cap is applied after the addition: 19 raised by 3 ends at 20, the surplus being lost.
    driver.skill[skill] = std::min(20, driver.skill[skill] + amount);
}

// Carries out event e for the current team. A plain message takes effect at once and goes through
// tell; an event with a question goes through ask and leaves its effects to answerFor. What the
// answer will need, such as a driver row or a price, is stored in subject, whose places are used
// from 1. The return on each branch is what keeps one case from running into the next.
void drawFor(const Context& c, int e) {
    World& w = c.w;
    Random& rng = c.rng;
    Team& team = c.team();
    Rows<int, 3>& subject = c.evening.subject;
    switch (e) {
        case 1:
            return c.tell(translate("Evening", "Muistathan hakea lapset koulusta."));
        case 2: {
            const int b = rng.pick(5);
            subject[1] = b;
            return c.ask(withArgs(translate("Evening",
                                            "Yksi maailman kuuluisimmista bändeistä %1 "
                                            "haluaisi esiintyä tehtaallasi. Otetaanko "
                                            "heidät esiintymään?"),
                                  {translate(kBands[b - 1])}));
        }
        case 3: {
            // 1 to 500 euros, charged at once; the same figure goes into the message, so what is
            // told is what was paid.
            const int amount = 1 + Int(rng.rnd() * 500);
            c.money(-amount);
            return c.tell(withArgs(translate("Evening",
                                             "Puhelinlaskusi on noin %1 euroa. Summa otetaan "
                                             "tallin kassasta, koska kukaan muu ei suostu "
                                             "maksamaan sitä."),
                                   {euroDigits(amount)}));
        }
        case 4:
            // Two events share the number. Below the limit the team is offered a truck; at the
            // limit it loses one to a fire, without a question.
            if (team.trucks < kMaxTrucks) {
                const int n = 1 + Int(rng.rnd() * 8);
                // answerFor multiplies this by 100000 again, so n = 3 is both shown and charged as
                // 300 000 euros.
                subject[1] = n;
                // The price is n hundred thousand euros, written in thousands in front of the
                // last three zeros.
                return c.ask(withArgs(translate("Evening",
                                                "Myydään: Kuljetusrekka. Halvalla, vain "
                                                "%1 000 euroa. Ostatko sian säkissä?"),
                                      {str(n * 100)}));
            }
            team.trucks -= 1;
            return c.tell(translate(
                "Evening",
                "Tuhopolttaja iski yöllä varikollesi ja yksi kuljetusrekoistasi paloi "
                "karrelle. Palokunta saapui paikalle juuri sopivasti paistamaan makkarat."));
        case 5:
            // Teams numbered 1 to 10 get a million and the rest half of it, each with its own
            // story.
            if (c.t() <= 10) {
                c.money(1000000);
                return c.tell(translate(
                    "Evening",
                    "FIA ilmoittaa löytäneensä laatikon pohjalta unohtuneita matkakorvauksia. "
                    "Tilillesi siirretään miljoona euroa."));
            }
            c.money(500000);
            return c.tell(translate(
                "Evening",
                "FIAn kaupallinen pomo pistää sinulle hiljaa puoli miljoonaa euroa taskuun. "
                "\"Pienille talleille, älä kerro muille.\""));
        case 6:
            return c.tell(
                translate("Evening",
                          "Moi! Oon 9v ja sun talli on maailman paras!!! Piirsin teiän auton "
                          "koulussa. T: Eetu"));
        case 7:
            return c.tell(
                translate("Evening",
                          "Hei! Voisitko lähettää nimmarin? Mun kaverit ei usko et sä oot oikeesti "
                          "olemassa. T: Iida 12v"));
        case 8: {
            // The draw covers the names that exist: with 25 names in the pool it is 25, with 60 it
            // is the 38 allowed here. An empty pool ends the event before a name is drawn.
            const int count = std::min(kOfferedSponsorNames, w.namePools.sponsorNameCount);
            if (count < 1) return c.tell(kEmptyBattery);
            const int name = 1 + Int(rng.rnd() * count);
            const int years = 1 + Int(rng.rnd() * 10);
            // The yearly sum grows with the luck factor. The 1 in front keeps the offer from being
            // zero millions when the product comes out as zero.
            const int millions = 1 + static_cast<int>(floorDecimal(c.luck() * rng.rnd() * 100));
            // All three figures must be kept, since answerFor writes them into the team's contract
            // without drawing again: the name's number, the years and the millions a year.
            subject[1] = name;
            subject[2] = years;
            subject[3] = millions;
            return c.ask(
                withArgs(translate("Evening",
                                   "Monikansallinen suuryritys %1 haluaa ryhtyä sponsoriksesi. He "
                                   "haluaisivat sponsoroida talliasi %2 vuotta. Rahaa heiltä "
                                   "heruisi %3 miljoonaa vuodessa. Suostutko sopimukseen? "
                                   "(Joudut maksamaan entisen sponsorin ulos!)"),
                         {w.namePools.sponsorNames[name], str(years), str(millions)}));
        }
        case 9:
            return c.ask(
                translate("Evening",
                          "Tunnettu tv-julkkis tarjoaa miljoonan euroa, jos hän saa ajaa autollasi "
                          "muutaman kierroksen. Annetaanko hänen kokeilla?"));
        case 10:
            return c.tell(translate("Evening", "Huippu tarjous! 10prk ananaksia 5€!"));
        case 11:
            return c.tell(
                translate("Evening",
                          "Naapurisi ilmoittaa, että kissasi hukkui kaivoon. Osanottomme. Kaivo on "
                          "kuulemma kunnossa."));
        case 12:
            return c.tell(translate(
                "Evening",
                "Vanha legendaarinen kuljettaja lähettää terveisiä: \"Minun aikanani autoissa "
                "ei ollut edes jarruja. Pärjäät kyllä.\""));
        case 13:
            return c.ask(translate(
                "Evening",
                "Autovahoja valmistava yritys ehdottaa mainosta: yksi kierros tavallisella "
                "vahalla, toinen heidän vahallaan. Suostutko kuvauksiin?"));
        case 14: {
            // anotherTeam gives 0 when managers run all the teams in use. That has to be caught
            // before w.team[x] is read for a name.
            const int x = c.anotherTeam();
            if (x == 0) return c.tell(kEmptyBattery);
            return c.tell(withArgs(translate("Evening",
                                             "Rakas %1, muista ostaa maitoa ja vessapaperia "
                                             "kotimatkalla. Pusuja! (Viesti taisi tulla "
                                             "väärään numeroon.)"),
                                   {w.team[x].bossName}));
        }
        case 15:
            return c.ask(
                translate("Evening",
                          "Joku lähettää sinulle moninpelattavan tietokonepelin ja pyytää sinua "
                          "pelaamaan ja mainostamaan sitä. Kokeiletko?"));
        case 16:
            return c.tell(translate("Evening", "Vanaja manaa vajaa naamaa. Koska on lanit?"));
        case 17: {
            // Has no question, so the good mood is given at once: 1 to 3 points for 1 to 5 weeks
            // for the driver, and a point for the whole team.
            const int d = randomOwnDriver(w, rng);
            if (d == 0) return c.tell(kEmptyBattery);
            c.teamMotivation(1);
            c.driverMotivation(d, 1 + Int(rng.rnd() * 3), 1 + Int(rng.rnd() * 5));
            return c.tell(withArgs(translate("Evening",
                                             "%1 on onnellisesti rakastunut ja hymyilee koko "
                                             "varikon läpi. Hyvä mieli tarttuu koko tiimiin."),
                                   {w.driver[d].name}));
        }
        case 18:
            return c.ask(
                translate("Evening",
                          "Kuuluisa pyöräilijä haastaa kuljettajasi kisaan: hän polkupyörällä, "
                          "kuljettajasi juosten. Otatteko haasteen vastaan?"));
        case 19:
            return c.ask(translate(
                "Evening",
                "Sinulle tarjotaan 1373 litran erää vanhoja virvoitusjuomia 15 000 eurolla. "
                "Ostatko ne tiimille?"));
        case 20: {
            const int d = randomOwnDriver(w, rng);
            // The same guard stands in events 25, 26, 29, 46 and 56: when the drawn row is 0 or
            // not in the team, a harmless message replaces the event and nothing is changed.
            if (!c.inOwnTeam(d))
                return c.tell(translate(
                    "Evening",
                    "Kulkukoira seurasi sinua kotiin asti. Se näyttää vähän kuljettajaltasi."));
            static constexpr std::array<Text, 5> kLaments = {
                KP_TEXT("Evening", "\"Kultakalani Pikku-Turbo ui viimeisen kierroksensa.\""),
                KP_TEXT("Evening", "\"Hamsterini juoksi pyörässään ennätyskierroksen ja sammui.\""),
                KP_TEXT("Evening", "\"Papukaijani lensi ikkunasta eikä palannut varikolle.\""),
                KP_TEXT("Evening", "\"Kilpikonnani ei ollut nukkumassa. Se oli kuollut.\""),
                KP_TEXT("Evening", "\"Kissani Ferro jäi huoltoauton alle.\"")};
            // Int(rng.rnd() * 3) is 0 to 2, so the points lie between -3 and -1. A draw of 0.5
            // gives 1 - 3 = -2.
            c.driverMotivation(d, Int(rng.rnd() * 3) - 3, 1 + Int(rng.rnd() * 5));
            return c.tell(withArgs(translate("Evening",
                                             "%1 on menettänyt lemmikkinsä. %2 Tällaiset "
                                             "olivat kuljettajamme viimeisimmät kommentit. "
                                             "Tämä kaikki varmasti näkyy ajosuorituksessa."),
                                   {w.driver[d].name, translate(kLaments[rng.pick(5) - 1])}));
        }
        case 21: {
            const int first = seatRow(c.t(), 1);
            const int second = seatRow(c.t(), 2);
            // Picks one of the first two seats, then falls back: an empty second seat gives way to
            // the first, and an empty first seat to the second. Only when both are empty does the
            // third test hold and the event turn into a plain message.
            int d = rng.pick(2) == 1 ? second : first;
            if (w.driver[d].name.empty()) d = first;
            if (w.driver[d].name.empty()) d = second;
            if (w.driver[d].name.empty())
                return c.tell(translate(
                    "Evening",
                    "Näet kadulla todella hämärän näköisen tyypin. Onneksi hän ei kuitenkaan "
                    "näe sinua..."));
            // The row is stored and not the seat number, so the answer treats the very driver
            // named in the question.
            subject[1] = d;
            const std::string offer =
                d == first ? translate("Evening",
                                       "Hämärä mies kuiskaa kadunkulmassa: \"Minulla "
                                       "on piikki, joka nostaa ykköskuljettajasi %1 "
                                       "suoritusta. Hinta on 5 miljoonaa euroa.\" "
                                       "Ostatko?")
                           : translate("Evening",
                                       "Hämärä mies kuiskaa kadunkulmassa: \"Minulla "
                                       "on piikki, joka nostaa kakkoskuljettajasi %1 "
                                       "suoritusta. Hinta on 5 miljoonaa euroa.\" "
                                       "Ostatko?");
            return c.ask(withArgs(offer, {w.driver[d].name}));
        }
        case 22: {
            const int x = c.anotherTeam();
            if (x == 0) return c.tell(kEmptyBattery);
            subject[1] = x;
            return c.ask(withArgs(translate("Evening",
                                            "FIAn virkailija tarjoaa sinulle tallin %1 "
                                            "varastettuja takasiipitietoja. Otatko ne "
                                            "vastaan?"),
                                  {w.team[x].name}));
        }
        case 23:
            // Events 23 and 24 depend on the manager having borrowed from the mafia. Without a
            // loan 23 is a harmless postcard, and 24 brings 100 000 euros at once.
            if (w.manager[w.session.currentManager].mafiaBorrowed)
                return c.ask(
                    translate("Evening",
                              "Idän mafia muistuttaa lainastasi ja vaatii 10 miljoonaa euroa heti. "
                              "Maksatko?"));
            return c.tell(
                translate("Evening",
                          "Sait postikortin Siperiasta: \"Terveisiä! Lumi on valkoista ja vodka "
                          "kylmää.\""));
        case 24:
            if (w.manager[w.session.currentManager].mafiaBorrowed)
                return c.ask(translate(
                    "Evening",
                    "Mafian toveri haluaisi lainata autoasi \"pienelle ajelulle\". Lainaatko?"));
            c.money(100000);
            return c.tell(
                translate("Evening",
                          "Tilillesi ilmestyi tyhjästä 100 000 euroa. Kukaan ei tiedä mistä, eikä "
                          "kukaan kysy."));
        case 25: {
            const int d = randomOwnDriver(w, rng);
            if (!c.inOwnTeam(d))
                return c.tell(translate("Evening",
                                        "Sait tekstiviestin Chilestä. Kukaan ei osaa lukea sitä."));
            // answerFor changes the salary and the mood of this row, so the row drawn for the
            // question must be the one kept.
            subject[1] = d;
            return c.ask(withArgs(
                translate("Evening", "%1 vaatii 10 % palkankorotusta. Annatko korotuksen?"),
                {w.driver[d].name}));
        }
        case 26: {
            const int d = randomOwnDriver(w, rng);
            if (!c.inOwnTeam(d))
                return c.tell(translate(
                    "Evening", "Postissa tuli paketti turskaa. Lähettäjää ei ole merkitty."));
            subject[1] = d;
            return c.ask(withArgs(translate("Evening",
                                            "%1 haluaisi jatkaa tallissasi kaksi vuotta lisää "
                                            "viidenneksen pienemmällä palkalla. Suostutko?"),
                                  {w.driver[d].name}));
        }
        case 27:
            // Events 27 and 28 need a designer, whose empty name means there is none. No subject
            // is stored, because the answer reads the designer from the team itself.
            if (team.designerName.empty())
                return c.tell(
                    translate("Evening",
                              "Sinut on valittu vuoden innostavimmaksi ihmiseksi. Palkintona on "
                              "muovipokaali."));
            return c.ask(withArgs(
                translate("Evening",
                          "Pääsuunnittelijasi %1 vaatii kunnon palkankorotusta. Annatko sen?"),
                {team.designerName}));
        case 28:
            if (team.designerName.empty())
                return c.tell(
                    translate("Evening",
                              "Autosi esiintyy televisiomainoksessa. Valitettavasti mainos on "
                              "kilpailijan."));
            return c.ask(withArgs(translate("Evening",
                                            "Pääsuunnittelijasi %1 haluaisi jatkaa sopimustaan "
                                            "vuodella. Suostutko?"),
                                  {team.designerName}));
        case 29: {
            const int d = randomOwnDriver(w, rng);
            if (!c.inOwnTeam(d))
                return c.tell(translate(
                    "Evening", "Ikkunassa surisee kärpänen. Se on ainoa, joka soittaa sinulle."));
            subject[1] = d;
            return c.ask(withArgs(translate("Evening",
                                            "%1 haukkui sinut lehdistölle. Leikkaatko hänen "
                                            "palkkaansa 20 %?"),
                                  {w.driver[d].name}));
        }
        case 30:
            return c.ask(
                translate("Evening",
                          "Ravikentällä sinulla on vahva aavistus: numero neljä voittaa. Lyötkö "
                          "100 000 euroa vetoa?"));
        case 31:
            return c.tell(
                translate("Evening",
                          "Näit unta edesmenneestä mestarikuljettajasta. Hän kehotti sinua "
                          "vaihtamaan renkaat ajoissa."));
        case 32:
            return c.tell(translate(
                "Evening", "Kuvasi on nykyään maitopurkin kyljessä. Myynti kuulemma nousi."));
        case 33:
            // The offer comes from a supplier, so it needs engineYears of at least 1; event 36
            // asks the same of oilYears.
            if (team.engineYears >= 1)
                return c.ask(translate(
                    "Evening",
                    "Moottoritoimittajasi tarjoaa uusia, tehokkaampia mutta testaamattomia "
                    "moottoreita. Otatko ne käyttöön?"));
            return c.tell(
                translate("Evening",
                          "Lehden kolumnisti kehuu sinua alan fiksuimmaksi manageriksi. Äitisi on "
                          "ylpeä."));
        case 34:
            return c.ask(translate(
                "Evening", "Lehdistö kirjoittaa sinusta rumasti. Haastatko lehden oikeuteen?"));
        case 35:
            return c.tell(
                translate("Evening",
                          "Internetlahko keräsi rahaa tallisi hyväksi. Rahat ja lahko katosivat "
                          "samana yönä."));
        case 36:
            if (team.oilYears >= 1)
                return c.ask(
                    translate("Evening",
                              "Öljytoimittajasi tarjoaa kestävämpiä mutta hieman heikompia öljyjä. "
                              "Vaihdetaanko?"));
            return c.tell(translate(
                "Evening", "Radiossa soi hittibiisi tallistasi. Kertosäe on \"brum brum\"."));
        case 37:
            return c.ask(translate("Evening",
                                   "FIA vaatii sinulta 10 miljoonaa euroa ilman syytä. Maksatko?"));
        case 38:
            return c.tell(
                translate("Evening", "Fanipostia: \"Olet idolini. Voinko saada vanhan ratin?\""));
        case 39:
            return c.tell(
                translate("Evening",
                          "Parturisi muistuttaa, että tukkasi näyttää aerodynaamisesti huonolta."));
        case 40:
            return c.ask(
                translate("Evening",
                          "Juustonvalmistaja ehdottaa mainosta, jossa autosi on juuston muotoinen. "
                          "Suostutko?"));
        case 41:
            return c.tell(translate("Evening", "Äiti: \"Syötkö sinä kunnolla? Soita joskus.\""));
        case 42:
            return c.tell(translate(
                "Evening", "Nopeusvalvontakamera kuvasi sinut matkalla töihin. Hymyilit."));
        case 43:
            return c.tell(translate("Evening", "Tiedän, mitä teit viime kisassa."));
        case 44: {
            const int d = randomComputerRaceDriver(w, rng);
            if (d == 0) return c.tell(kEmptyBattery);
            subject[1] = d;
            return c.ask(withArgs(translate("Evening",
                                            "%1 väittää julkisesti, ettet osaa johtaa tallia. "
                                            "Vastaatko samalla mitalla?"),
                                  {w.driver[d].name}));
        }
        case 45:
            return c.ask(translate(
                "Evening", "Kouluaikainen ihastuksesi kutsuu sinut illalliselle. Menetkö?"));
        case 46: {
            const int d = randomOwnDriver(w, rng);
            if (!c.inOwnTeam(d))
                return c.tell(translate(
                    "Evening", "Halpahallissa on lelupikkuautoja alennuksessa. Ostit kolme."));
            subject[1] = d;
            return c.ask(withArgs(translate("Evening",
                                            "%1 haluaisi pehmonopat autonsa peiliin. Annetaanko "
                                            "lupa?"),
                                  {w.driver[d].name}));
        }
        case 47: {
            static constexpr std::array<Text, 5> kAnonymous = {
                KP_TEXT("Evening", "Tiedän, kuka olet."), KP_TEXT("Evening", "Katso taaksesi."),
                KP_TEXT("Evening", "Renkaissasi on liian vähän ilmaa."),
                KP_TEXT("Evening", "Huomenna sataa."),
                KP_TEXT("Evening", "Oliko tämä oikea numero?")};
            return c.tell(translate(kAnonymous[rng.pick(5) - 1]));
        }
        case 48:
            // An extension makes sense only with a sponsor, and an empty name is the sign that
            // there is none. The answer then works on the running contract, so nothing goes into
            // subject.
            if (team.sponsorName.empty())
                return c.tell(
                    translate("Evening",
                              "Sponsoreita ei kuulu, mutta taloyhtiö tarjoaa sinulle paikkaa "
                              "pihatalkoisiin."));
            return c.ask(withArgs(translate("Evening",
                                            "Sponsorisi %1 ehdottaa sopimuksen jatkamista "
                                            "vuodella. Suostutko?"),
                                  {team.sponsorName}));
        case 49:
            return c.tell(translate(
                "Evening", "Naapuri: \"Voisitko lopettaa moottorin pärisyttelyn yöllä?\""));
        case 50: {
            // A team without a tyre supplier still gets the question, with a general word in place
            // of the name.
            const std::string supplier = team.tyreSupplier.empty()
                                             ? translate("Evening", "Rengastoimittaja")
                                             : team.tyreSupplier;
            return c.ask(withArgs(translate("Evening",
                                            "%1 pyytää 5 miljoonaa euroa sadekumien "
                                            "kehittämiseen. Maksatko?"),
                                  {supplier}));
        }
        case 51: {
            const int d = randomOwnDriver(w, rng);
            if (d == 0) return c.tell(kEmptyBattery);
            c.driverMotivation(d, 3, 3);
            return c.tell(withArgs(translate("Evening",
                                             "%1 kehuskelee uudella treenilaitteellaan ja on "
                                             "täynnä intoa."),
                                   {w.driver[d].name}));
        }
        case 52: {
            // Starts as true and turns false at the first seat without a name. Only a team with an
            // empty seat among its four is offered the young driver, so accepting normally finds
            // him a place.
            bool full = true;
            for (int s = 1; s <= 4; ++s)
                full = full && !w.driver[seatRow(c.t(), s)].name.empty();
            if (full)
                return c.tell(
                    translate("Evening",
                              "Uutisissa kerrotaan nuoresta kartingtähdestä, joka haluaa isona "
                              "formulakuljettajaksi."));
            return c.ask(
                translate("Evening",
                          "Nuori lupaava kuljettaja J. Kaartola haluaisi liittyä talliisi. Otatko "
                          "hänet?"));
        }
        case 53: {
            const int d = randomOwnDriver(w, rng);
            if (d == 0) return c.tell(kEmptyBattery);
            // The luck is tested once and kept, so that the motivation and the text agree. Two
            // calls would make two draws and could give a laughing driver a motivation of -3.
            const bool laughs = c.luckHolds();
            c.driverMotivation(d, laughs ? 3 : -3, 3);
            return c.tell(withArgs(laughs ? translate("Evening",
                                                      "%1 vuoti chat-kanavalla "
                                                      "yksityisasioitaan. Hän nauraa koko "
                                                      "jutulle.")
                                          : translate("Evening",
                                                      "%1 vuoti chat-kanavalla "
                                                      "yksityisasioitaan. Hän häpeää silmät "
                                                      "päästään."),
                                   {w.driver[d].name}));
        }
        case 54:
            return c.tell(
                translate("Evening", "Autosi komeilee uuden autopelin kannessa. Väärinpäin."));
        case 55:
            return c.tell(translate("Evening", "Isä: \"Miksi et hankkinut kunnon ammattia?\""));
        case 56: {
            const int d = randomOwnDriver(w, rng);
            if (!c.inOwnTeam(d))
                return c.tell(
                    translate("Evening",
                              "Postilaatikosta löytyi nalle. Se ei suostu kertomaan, mistä tuli."));
            static constexpr std::array<std::array<int, 2>, 5> kInheritance = {
                {{0, 0}, {2, 3}, {1, 20}, {5, 5}, {10, 10}}};
            const auto& [points, weeks] = kInheritance[static_cast<std::size_t>(rng.pick(4))];
            c.driverMotivation(d, points, weeks);
            return c.tell(
                withArgs(translate("Evening", "%1 sai perinnön isoisältään."), {w.driver[d].name}));
        }
        case 57:
            return c.ask(
                translate("Evening",
                          "Epämääräinen yritys haluaisi autosi mainoksiinsa. Rahaa tulisi, mutta "
                          "maine... Suostutko?"));
        case 58:
            c.teamMotivation(1);
            return c.tell(translate(
                "Evening", "Lehdistö kutsuu sinua erittäin hyväksi manageriksi. Tiimi ilahtuu."));
        case 59: {
            const int x = c.anotherTeam();
            if (x == 0) return c.tell(kEmptyBattery);
            // The answer needs the team again, since an exchange raises the level of both sides.
            subject[1] = x;
            return c.ask(withArgs(translate("Evening",
                                            "Tallin %1 pomo %2 ehdottaa "
                                            "elektroniikkatietämyksen vaihtoa. Suostutko?"),
                                  {w.team[x].name, w.team[x].bossName}));
        }
        // Numbers 60 to 80 end here, 21 of the 80 that drawEveningEvent can draw, so about a
        // quarter of the evenings bring no event.
        default:
            return c.tell(kEmptyBattery);
    }
}

// Applies the answer to event e and writes the outcome text. The cases match the events that
// drawFor puts through ask, so a new question needs a case here as well. Where something is
// bought, the price is taken before the luck is tested, which means a bad result does not give the
// money back. subject is read as drawFor left it.
void answerFor(const Context& c, int e, bool yes) {
    World& w = c.w;
    Random& rng = c.rng;
    Team& team = c.team();
    const Rows<int, 3>& subject = c.evening.subject;
    std::string& out = c.outcome();
    switch (e) {
        case 2:
            if (!yes) {
                out = translate("Evening", "No ei sitten. Ehkäpä myöhemmin.");
                return;
            }
            // The four results move the team's motivation by 2, 1, 0 and -1, so the gig can also
            // do harm.
            switch (rng.pick(4)) {
                case 1:
                    out = translate("Evening",
                                    "Huikea keikka! Koko tehdas tanssii ja motivaatio nousee.");
                    return c.teamMotivation(2);
                case 2:
                    out = translate("Evening", "Insinöörit juhlivat aamuun asti. Mukava ilta.");
                    return c.teamMotivation(1);
                case 3:
                    out = translate("Evening",
                                    "Insinöörit olivat liian väsyneitä jaksaakseen keikkaa.");
                    return;
                default:
                    out = translate("Evening", "Insinöörit alkavat epäillä järkeäsi.");
                    return c.teamMotivation(-1);
            }
        case 4: {
            const int n = subject[1];
            if (yes) {
                // The price is charged whatever turns up. The decimal constant makes the sum a
                // double: with n = 3 it is -300000.0.
                c.money(-n * 100000.0);
                if (c.luckHolds()) {
                    // The limit was tested when the question was put: a team with 14 trucks ends
                    // at 15.
                    team.trucks += 1;
                    out = translate("Evening", "Rekka on yllättävän hyvässä kunnossa!");
                } else {
                    out = translate("Evening",
                                    "Rekka osoittautuu ruosteiseksi romuksi. Rahat menivät.");
                }
                return;
            }
            // A declined truck goes to another team, which may be the other manager's, since only
            // the current team is ruled out.
            const int x = c.teamOtherThanOwn();
            if (x == 0) {
                out = translate("Evening", "Kukaan ei ostanut rekkaa.");
                return;
            }
            Team& buyer = w.team[x];
            // The buyer pays in both results; the pick decides whether a usable truck comes with
            // it. The limit keeps a buyer with 15 trucks at 15.
            buyer.money -= n * 100000.0;
            if (rng.pick(2) == 1) {
                if (buyer.trucks < kMaxTrucks) buyer.trucks += 1;
                out = withArgs(translate("Evening", "Talli %1 ostaa rekan, ja se on hyvä kauppa."),
                               {buyer.name});
            } else {
                out = withArgs(translate("Evening",
                                         "Talli %1 ostaa rekan. Se on romu, ja %2 kiroilee "
                                         "koko varikon kuullen."),
                               {buyer.name, buyer.bossName});
            }
            return;
        }
        case 8:
            if (!yes) {
                out = translate("Evening", "Eipä sitten.");
                return;
            }
            // The old sponsor is paid off first, while the team still holds the old years and sum:
            // 3 years at 20 million cost 60 000 000 euros, and no years left cost nothing. The
            // cast makes the product a double, so large contracts do not overflow an int.
            c.money(-team.sponsorYears * static_cast<double>(team.sponsorMoney) * 1000000);
            team.sponsorName = w.namePools.sponsorNames[subject[1]];
            team.sponsorYears = subject[2];
            team.sponsorMoney = subject[3];
            // Penalty and target are set to zero so that no such terms of the former contract stay
            // on the new one.
            team.sponsorPenalty = 0;
            team.sponsorTarget = 0;
            out = translate("Common", "OK");
            return;
        case 9:
            if (yes) {
                c.money(1000000);
                out = translate(
                    "Evening",
                    "Julkkis ajaa muutaman hitaan kierroksen ja maksaa miljoonan tyytyväisenä.");
            } else {
                out =
                    translate("Evening", "Julkkis loukkaantuu ja haukkuu tallisi aamun lehdessä.");
            }
            return;
        case 13:
            if (!yes) {
                out = translate("Evening", "Vahatehdas etsii toisen tallin.");
                return;
            }
            if (c.luckHolds()) {
                const double aero = team.aeroLevel;
                // Only a level between 0 and 20 moves, so a team at 0 gets nothing out of good
                // wax. The gain is 0.1 or 0.2, and 19.9 plus 0.2 stops at 20.
                if (aero > 0 && aero < 20)
                    team.aeroLevel = std::min(20.0, aero + (1 + Int(rng.rnd() * 2)) / 10.0);
                out =
                    translate("Evening",
                              "Vaha on oikeasti hyvää! Auto liukuu ilman läpi entistä sulavammin.");
            } else {
                out = translate("Evening", "Vaha vain hidasti autoa. Mainos jää näkemättä.");
            }
            return;
        case 15:
            out = yes ? translate("Evening", "Peli ei suostu asentumaan. Koneesi kaatuu kolmesti.")
                      : translate("Evening", "Peli jää hyllyyn pölyttymään.");
            return;
        case 18:
            if (!yes)
                out = translate("Evening", "Pyöräilijä kutsuu kuljettajiasi pelkureiksi.");
            else if (c.luckHolds())
                out = translate("Evening", "Kuljettajasi voittavat! Pyöräilijä puhkaisi renkaan.");
            else
                out = translate(
                    "Evening",
                    "Pyöräilijä voittaa ylivoimaisesti. Kuljettajasi puuskuttavat vielä.");
            return;
        case 19:
            if (!yes) {
                out = translate("Evening", "Juomat jäävät myyjälle.");
                return;
            }
            // 15 000 euros go in any case; the luck decides whether the team gains or loses a
            // point.
            c.money(-15000);
            if (c.luckHolds()) {
                out = translate("Evening", "Juomat maistuvat tiimille. Tunnelma nousee!");
                c.teamMotivation(1);
            } else {
                out = translate("Evening",
                                "Juomat olivat pilaantuneita. Puoli tiimiä on vatsataudissa.");
                c.teamMotivation(-1);
            }
            return;
        case 21: {
            if (!yes) {
                out = translate("Evening",
                                "Mies katoaa paikalta saman tien. Katu on taas täysin autio...");
                return;
            }
            const int d = subject[1];
            Driver& driver = w.driver[d];
            c.money(-5000000);
            // The five million are gone by now, and one of five results follows: sickness,
            // nothing, a better mood, one better skill, or three skill gains with a better mood.
            switch (rng.pick(5)) {
                case 1:
                    // Taken straight off, without a lower limit. weeklyDriverTick gives back one
                    // point a week up to 3, so a driver at 3 falls to -2 and needs five weeks.
                    driver.condition -= 5;
                    c.driverMotivation(d, -3, 5);
                    out = withArgs(
                        translate("Evening", "Piikki sai %1:n voimaan pahoin. Rahat menivät."),
                        {driver.name});
                    return;
                case 2:
                    out = translate("Evening", "Piikissä oli pelkkää vettä. Mitään ei tapahdu.");
                    return;
                case 3:
                    c.driverMotivation(d, 3, 5);
                    out = withArgs(translate("Evening", "%1 tuntee olonsa virkeäksi."),
                                   {driver.name});
                    return;
                case 4:
                    raiseSkill(driver, rng.pick(5), 1 + Int(rng.rnd() * 2));
                    out =
                        withArgs(translate("Evening", "%1 ajaa selvästi paremmin!"), {driver.name});
                    return;
                default:
                    // Each round picks its skill anew, so the same one may come up twice or three
                    // times: one skill can gain up to 9, still held to 20.
                    for (int i = 0; i < 3; ++i)
                        raiseSkill(driver, rng.pick(5), 1 + Int(rng.rnd() * 3));
                    c.driverMotivation(d, 3, 5);
                    out = withArgs(translate("Evening", "%1 on kuin uusi mies! Ihmeaine toimii."),
                                   {driver.name});
                    return;
            }
        }
        case 22:
            if (yes) {
                const double aero = team.aeroLevel;
                // Same limits as the wax of event 13, but the gain depends on the luck factor and
                // the draw. Dividing by 10.0 turns whole steps into tenths of a level. The other
                // team's own level is not touched.
                if (aero > 0 && aero < 20)
                    team.aeroLevel =
                        std::min(20.0, aero + (1 + floorDecimal(c.luck() * rng.rnd() * 2)) / 10.0);
                out = translate("Evening", "Takasiipitiedot päätyvät suunnittelijoillesi.");
            } else {
                c.money(3000000);
                out = translate("Evening", "FIA palkitsee rehellisyytesi 3 miljoonalla eurolla.");
            }
            return;
        case 23:
            if (yes) {
                // Paying leaves mafiaBorrowed as it is, so the demand may return on another
                // evening.
                c.money(-10000000);
                out = translate("Evening", "Maksat. Mafia kiittää ja lupaa palata asiaan.");
                return;
            }
            if (4 * rng.rnd() - c.luck() < 1) {
                c.money(-20000000);
                c.teamMotivation(-5);
                // Sets the condition of every named driver in the four seats to -6 and does not
                // subtract. weeklyDriverTick adds one point a week, so the way back to 3 takes
                // nine ticks.
                for (int s = 1; s <= 4; ++s) {
                    Driver& driver = w.driver[seatRow(c.t(), s)];
                    if (!driver.name.empty()) driver.condition = -6;
                }
                out = translate(
                    "Evening",
                    "Mafia hakee 20 miljoonaa itse, ja kuljettajasi saavat kyytiä. Kaikki "
                    "ovat pahoissa kantimissa.");
            } else {
                out = translate("Evening", "Mafia ei tällä kertaa tee mitään. Toistaiseksi.");
            }
            return;
        case 24:
            if (!yes) {
                out = translate("Evening",
                                "Autotallisi räjähtää yöllä. Onneksi auto ei ollut siellä.");
            } else if (c.luckHolds()) {
                c.money(2000000);
                out = translate(
                    "Evening",
                    "Auto palaa ehjänä, ja takakontissa on 2 miljoonaa euroa kiitokseksi.");
            } else {
                out = translate("Evening", "Auto ja toveri katosivat. Lompakkosi myös.");
            }
            return;
        case 25: {
            const int d = subject[1];
            Driver& driver = w.driver[d];
            if (yes) {
                // A salary of 4.0 becomes 4.4. The mood is set to 5 for 5 to 9 weeks; refusal sets
                // -10 for 1 to 5 weeks instead and costs the whole team 3 points.
                driver.salary = roundToTenth(driver.salary * 1.1);
                c.driverMotivation(d, 5, 5 + Int(rng.rnd() * 5));
                out = withArgs(translate("Evening", "%1 on tyytyväinen."), {driver.name});
            } else {
                c.driverMotivation(d, -10, 1 + Int(rng.rnd() * 5));
                c.teamMotivation(-3);
                out = withArgs(translate("Evening", "%1 raivostuu, ja koko tiimi kuulee sen."),
                               {driver.name});
            }
            return;
        }
        case 26: {
            const int d = subject[1];
            Driver& driver = w.driver[d];
            if (yes) {
                // Two years are added to what is left of the contract, at four fifths of the pay:
                // 4.0 becomes 3.2. Refusing has no cost here.
                driver.contractYears += 2;
                driver.salary = roundToTenth(driver.salary * 0.8);
                c.driverMotivation(d, 5, 5 + Int(rng.rnd() * 5));
                out = withArgs(translate("Evening", "Sopimus on tehty. %1 on onnellinen."),
                               {driver.name});
            } else {
                out = withArgs(translate("Evening", "%1 ymmärtää."), {driver.name});
            }
            return;
        }
        case 27:
            if (yes) {
                // Raises the pay by a fifth, 2.0 to 2.4, and gives the team 2 points. Refusing
                // changes nothing but the text.
                team.designerSalary = roundToTenth(team.designerSalary * 1.2);
                c.teamMotivation(2);
                out =
                    withArgs(translate("Evening", "%1 kiittää ja innostaa koko suunnittelutiimin."),
                             {team.designerName});
            } else {
                out = withArgs(translate("Evening", "%1 nyrpistää nenäänsä."), {team.designerName});
            }
            return;
        case 28:
            if (yes) {
                // One year on top of the present contract at the same salary. The answer moves the
                // team's motivation one point up or down.
                team.designerYears += 1;
                c.teamMotivation(1);
                out = withArgs(translate("Evening", "%1 jatkaa vuoden pidempään."),
                               {team.designerName});
            } else {
                c.teamMotivation(-1);
                out = withArgs(translate("Evening", "%1 pettyy, ja tiimi huomaa sen."),
                               {team.designerName});
            }
            return;
        case 29: {
            const int d = subject[1];
            Driver& driver = w.driver[d];
            if (yes) {
                // A cut of a fifth trades the driver's mood, -2 for 2 weeks, for a point of team
                // motivation. Letting it pass costs the team a point instead.
                driver.salary = roundToTenth(driver.salary * 0.8);
                c.driverMotivation(d, -2, 2);
                c.teamMotivation(1);
                out = withArgs(
                    translate("Evening", "%1 mököttää, mutta muu tiimi arvostaa jämäkkyyttäsi."),
                    {driver.name});
            } else {
                c.teamMotivation(-1);
                out = translate("Evening", "Tiimi pitää sinua vähän lepsuna.");
            }
            return;
        }
        case 30:
            if (!yes) {
                out = translate("Evening", "Numero neljä voitti. Tietenkin.");
            } else if (c.luckHolds()) {
                // The amounts are the net results: a win adds 400 000 without the stake being
                // taken first, and a loss takes the 100 000.
                c.money(400000);
                out = translate("Evening", "Numero neljä voittaa! Saat 400 000 euroa.");
            } else {
                c.money(-100000);
                out = translate("Evening", "Numero neljä laukkasi. Rahat menivät.");
            }
            return;
        case 33:
            if (!yes) {
                out = translate("Evening", "No, ei sitten. Katsellaan myöhemmin.");
                return;
            }
            // The level rises by a whole point, up to 20. The price is reliability, which falls by
            // 0.5 to 1.5 but not below 0: a draw of 0.5 gives (5 + 5) / 10 = 1.0.
            team.engineLevel = std::min(20.0, team.engineLevel + 1);
            team.engineReliability =
                std::max(0.0, team.engineReliability - (5 + Int(rng.rnd() * 11)) / 10.0);
            out = translate("Evening",
                            "Uudet moottorit ovat tehokkaampia. Kestävyydestä ei ole takeita.");
            return;
        case 34:
            if (!yes)
                out = translate("Evening", "Annat asian olla.");
            else if (c.luckHolds()) {
                c.money(10000);
                out = translate("Evening", "Voitat oikeudessa ja saat 10 000 euroa.");
            } else
                out = translate("Evening", "Häviät jutun. Lehti kirjoittaa siitäkin.");
            return;
        case 36:
            if (!yes) {
                out = translate("Evening", "Eipä sitten.");
                return;
            }
            // The reverse trade of event 33: reliability rises and strength falls, each by 0.5 to
            // 1.0 with its own draw. A draw of 0.5 gives (5 + 3) / 10 = 0.8.
            team.oilReliability =
                std::min(20.0, team.oilReliability + (5 + Int(rng.rnd() * 6)) / 10.0);
            team.oilLevel = std::max(0.0, team.oilLevel - (5 + Int(rng.rnd() * 6)) / 10.0);
            out = translate("Evening", "Uudet öljyt ovat kestävämpiä mutta hieman heikompia.");
            return;
        case 37:
            if (yes) {
                c.money(-10000000);
                out = translate("Evening", "Maksat. FIA kiittää kohteliaasti.");
            } else {
                out = translate(
                    "Evening",
                    "FIAn kaupallinen pomo selittää, että kaikki tallit saivat saman laskun.");
            }
            return;
        case 40:
            if (!yes) {
                out = translate("Evening", "Juustomainos jää tekemättä.");
                return;
            }
            // The fee is paid whether the advertisement succeeds or not; only the team's
            // motivation is at stake.
            c.money(1000000);
            if (c.luckHolds()) {
                out = translate("Evening", "Mainos on hitti! Tiimi nauraa vielä viikon.");
                c.teamMotivation(1);
            } else {
                out = translate("Evening", "Mainos on noloa katsottavaa. Tiimi häpeää.");
                c.teamMotivation(-1);
            }
            return;
        case 44:
            if (yes) {
                c.teamMotivation(-3);
                out = translate("Evening", "Sanasota paisuu, ja tiimisi kyllästyy koko soppaan.");
            } else {
                out = translate("Evening", "Annat asian olla.");
            }
            return;
        case 45:
            if (!yes)
                out = translate("Evening", "Jäät kotiin katsomaan vanhoja kisoja.");
            else if (c.luckHolds())
                out = translate("Evening", "Ihana ilta! Ehkä tavataan taas.");
            else
                out = translate("Evening",
                                "Ilta on kamala. Ihastus puhuu koko ajan entisestä miehestään.");
            return;
        case 46:
            if (yes) {
                c.driverMotivation(subject[1], 5, 5);
                out = withArgs(translate("Evening", "%1 on innoissaan pehmonopistaan."),
                               {w.driver[subject[1]].name});
            } else {
                out = translate("Evening", "Pehmonopat jäävät kauppaan.");
            }
            return;
        case 48:
            if (!yes) {
                out = translate(
                    "Evening",
                    "Sponsorisi on hieman pettynyt kieltäytymiseesi, mutta toivottaa kuitenkin "
                    "onnea tuleviin kilpailuhin.");
                return;
            }
            // The extra year comes in either case. The sum grows by a tenth only when the team
            // stands better than its own number, for instance team 5 in third place; in fifth
            // place it stays the same.
            team.sponsorYears += 1;
            if (constructorsPosition(w, c.t()) < c.t()) {
                team.sponsorMoney = floorDecimal(team.sponsorMoney * 1.1);
                out = translate("Evening", "Sopimus jatkuu vuodella, ja rahaa tulee 10 % enemmän.");
            } else {
                out = translate("Evening", "Sopimus jatkuu vuodella.");
            }
            return;
        case 50:
            if (!yes) {
                out = translate("Evening", "Sadekumit jäävät kehittämättä.");
                return;
            }
            c.money(-5000000);
            if (c.luckHolds()) {
                // Place 2 of tyreLevel is the one raised, by 1.5 and at most to 20, so 19 becomes
                // 20. The five million are spent even when the work fails.
                team.tyreLevel[2] = std::min(20.0, team.tyreLevel[2] + 1.5);
                out = translate("Evening", "Uudet sadekumit pitävät kuin liima!");
            } else {
                out = translate("Evening", "Kehitystyö ei tuottanut mitään.");
            }
            return;
        case 52: {
            if (!yes) {
                out =
                    translate("Evening", "Kaartola masentuu ja palaa takaisin kartingin pariin...");
                return;
            }
            // Looks for the free seat again and does not rely on the question. The loop ends at
            // the lowest empty seat, since d is then no longer 0; if none is left he is turned
            // away and nothing changes.
            int d = 0;
            for (int s = 1; s <= 4 && d == 0; ++s)
                if (w.driver[seatRow(c.t(), s)].name.empty()) d = seatRow(c.t(), s);
            if (d == 0) {
                out = translate("Evening", "Kaartolalle ei enää löytynyt paikkaa.");
                return;
            }
            // Filled in apart and copied over the whole row at the end, so that nothing of the
            // seat's earlier driver stays behind. Fields not set here keep the defaults of Driver.
            Driver fresh;
            fresh.name = "J. Kaartola";
            fresh.nationality = "NAM";
            // Age 18 to 21, salary 1 to 6, and below each of the five skills separately 15 to 17:
            // a draw of 0.5 gives 18 + 2 = 20 years.
            fresh.age = 18 + Int(rng.rnd() * 4);
            fresh.contractYears = 2;
            fresh.salary = 1 + Int(rng.rnd() * 6);
            for (int k = 1; k <= 5; ++k)
                fresh.skill[k] = 15 + Int(rng.rnd() * 3);
            // Takes the next free serial and moves the counter on, so the next new driver does not
            // get the same one.
            fresh.serial = w.session.nextDriverSerial;
            w.session.nextDriverSerial += 1;
            w.driver[d] = fresh;
            out = translate("Evening", "Selvä. Kaartola on nykyisin osa organisaatiotasi.");
            return;
        }
        case 57:
            if (yes) {
                c.money(2000000);
                c.teamMotivation(-3);
                out = translate("Evening", "Rahaa tulee, mutta tiimi häpeää mainoksia.");
            } else {
                out = translate("Evening", "Et lähde mukaan. Hyvä niin.");
            }
            return;
        case 59:
            if (yes) {
                // A reference, so the gain lands in the world's own team. Each side has its own
                // draw and its own factor, the current team factor[3] and the other factor[2], so
                // the gains usually differ.
                Team& other = w.team[subject[1]];
                // Levels are out of 20, whatever the exchange teaches.
                team.electronicsLevel =
                    std::min(20.0, team.electronicsLevel +
                                       floorDecimal(10 * c.luck() * rng.rnd() / 2) / 10.0);
                other.electronicsLevel = std::min(
                    20.0, other.electronicsLevel +
                              floorDecimal(10 * w.difficulty.factor[2] * rng.rnd() / 2) / 10.0);
                out = translate("Evening", "Tietoja vaihdetaan. Molemmat tallit oppivat jotain.");
            } else {
                out = translate("Evening", "Pidät tietosi omana tietonasi.");
            }
            return;
        // Reached for an event that asks nothing; the outcome text is left as it was.
        default:
            return;
    }
}

}  // namespace

// Draws until the number differs from this manager's last one, then stores it at once. lastEvent
// has a second duty: answerYes and answerNo use it to find the event being answered, so neither it
// nor the current manager may change while a question is pending.
void drawEveningEvent(World& w, Random& rng, Evening& evening) {
    rng.reseedFromClock();
    Manager& manager = w.manager[w.session.currentManager];
    int e = 0;
    do {
        e = 1 + Int(rng.rnd() * kEveningEventDraws);
    } while (e == manager.lastEvent);
    manager.lastEvent = e;
    // Clears the subject and the flag of the former event before drawFor sets its own, so that a
    // message without a question leaves nothing pending.
    evening = {};
    drawFor(Context{w, rng, evening}, e);
}

// The flag goes down after the answer has been applied, so a second answer finds nothing to do and
// closeEvening may then proceed.
void answerYes(World& w, Random& rng, Evening& evening) {
    if (!evening.questionPending) return;
    answerFor(Context{w, rng, evening}, w.manager[w.session.currentManager].lastEvent, true);
    evening.questionPending = false;
}

// Same path as answerYes with yes false. A refusal can have effects of its own, such as the
// mafia's revenge in event 23 or the sale to another team in event 4.
void answerNo(World& w, Random& rng, Evening& evening) {
    if (!evening.questionPending) return;
    answerFor(Context{w, rng, evening}, w.manager[w.session.currentManager].lastEvent, false);
    evening.questionPending = false;
}

}  // namespace kisapomo
