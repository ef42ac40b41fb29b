/*
 * Composes the pre-season preview of a team from fixed sentences chosen by limits. previewTeam
 * grades engine, tyres and aerodynamics into classes that index the sentence tables, turns the
 * weighted mark of all components into a verdict, and describes the drivers of the first two seats
 * by the sum of their skills. Nothing is drawn or stored, so the same world gives the same text
 * each time.
 */
#include "season/preview.h"

#include <cmath>

#include "world/number_format.h"

namespace kisapomo {

namespace {

// The class of a component level: 0 for >= 19 .. 5 below 14.
int componentClass(double level) {
    // Tested from the top, so the first limit reached decides. Class 4 spans two levels, 14 up to
    // 16, while classes 1 to 3 span one each. Fractions fall to the band below: 18.5 is class 1.
    if (level >= 19) return 0;
    if (level >= 18) return 1;
    if (level >= 17) return 2;
    if (level >= 16) return 3;
    if (level >= 14) return 4;
    return 5;
}

// Ordered from class 0, the best, to class 5, the worst. Each of the three tables needs exactly
// six entries, since componentClass indexes them without a further check.
constexpr const char* kEngine[] = {
    "Moottoreista ei tarvitse huolehtia: tällaisia voimanlähteitä ei ole nähty vuosiin, ja "
    "menestys on taattu.",
    "Moottorintoimittaja on hyvä, ja sen voimin autot nousevat palkintopallille.",
    "Moottoreissa on keskitason osaamista, eikä suurempia ongelmia ole odotettavissa.",
    "Moottorit ovat heikompaa keskitasoa, joten aika-ajojen eturiveistä on turha haaveilla.",
    "Moottorit ovat huonoja: tehoa ei riitä, ja pisteille ylletään harvoin.",
    "Moottorit ovat täysin hallitsemattomia; olisi ihme, jos talli tekisi pisteitä missään "
    "kisassa.",
};

// Neighbouring literals without a comma join into one string, so a lost comma would merge two
// sentences and shift the classes after them.
constexpr const char* kTyres[] = {
    "Renkaat ovat erinomaiset, eikä niissä ole minkäänlaisia ongelmia.",
    "Renkaat ovat erittäin hyvät ja varmasti kärkitasoa.",
    "Renkaat ovat keskikastia, harmaata massaa.",
    "Renkaat eivät ole aivan kunnossa; pisteisiin tarvitaan vielä kehitystyötä.",
    "Renkaissa ei ole paljon kehumista, ne ovat huonossa kunnossa.",
    "Renkaat ovat kamalat, pahimmat sitten kahdeksankymmentäluvun alun.",
};

constexpr const char* kAero[] = {
    ("Aerodynamiikka on loistava paketti: autolla ajaa sateessa, paisteessa ja toisen auton "
     "imussa."),
    "Aerodynamiikka on hyvin suunniteltu, ja auto on hyvä ajaa.",
    "Aerodynamiikka on keskitasoa; pieniä ongelmia on, mutta ei mitään ylitsepääsemätöntä.",
    "Aerodynamiikka voisi olla parempi, sillä siinä on selviä puutteita.",
    "Suunnittelu on mennyt pieleen, ja auto on aerodynaamisesti heikko.",
    "Aerodynamiikka on kamala: autoa on helppo ohittaa, eikä sillä pysty ajamaan imussa.",
};

// Takes the mark in whole tenths, so that a mark of 8.5 compares exactly with 85. A team with all
// levels at 18 has the mark 9.0, gives 90 and gets the second sentence.
std::string verdictOf(int tenths) {
    if (tenths >= 95) return "Mahtava talli ja vahva mestaruusehdokas.";
    if (tenths >= 90) return "Erinomainen kokonaisuus, joka lupaa voittoja ja mestaruustaistelun.";
    if (tenths >= 85) return "Talli on hyvässä kunnossa, ja voitot ovat melko varmoja.";
    if (tenths >= 80)
        return "Vahvaa keskikastia: pisteitä monessa kisassa ja tuurilla voittojakin.";
    if (tenths >= 75) return "Palkintopallisijat ovat mahdollisia, voitot tuskin.";
    if (tenths >= 70)
        return "Keskinkertainen talli: pisteitä usein ja todennäköisesti palkintosijojakin.";
    if (tenths >= 65)
        return "Alempaa keskikastia: hyvät mahdollisuudet pisteisiin, mutta kolmen parhaan "
               "joukkoon ei ole asiaa.";
    if (tenths >= 60)
        return "Voittoja ei tule, ja pisteille päästään vain muiden huonon onnen kautta.";
    if (tenths >= 55) return "Huono talli: jotain on tehtävä ennen kuin pisteitä tulee.";
    if (tenths >= 50) return "Menestymisen mahdollisuuksia ei ole edes kokonaisuutena.";
    return "Surkeaa! Minkäänlaisia mahdollisuuksia ei ole.";
}

// s is the sum of five skills. The yearly change keeps each within 1..20, which makes 100 the top,
// and the first sentence needs at least 99 of it.
std::string firstDriverText(const std::string& n, int s) {
    if (s >= 99) return n + " on varmaa mestariainesta; kaikki riippuu vain autosta.";
    if (s >= 95) return n + " on erittäin hyvä ja taistelee maailmanmestaruudesta.";
    if (s >= 90) return n + " on kova taistelija ja yksi kauden parhaista.";
    if (s >= 85)
        return n + " ajaa usein pisteille, todennäköisesti palkintopallille ja ehkä voittoonkin.";
    if (s >= 80)
        return n +
               " on hyvä: kahdeksan parhaan joukko on hänen normaali tasonsa, pisteitä tulee "
               "usein ja ehkä palkintosijakin.";
    if (s >= 75)
        return n +
               " on tasainen kuljettaja, joka tekee pisteitä joissain kisoissa mutta ei "
               "häikäise.";
    if (s >= 70) return n + " osaa ajaa, mutta ei ole nopea; pisteitä tulee muiden keskeytyksistä.";
    if (s >= 65) return n + " on yksi pettymyksistä; olisi ihme, jos hän tekisi pisteitä.";
    if (s >= 60)
        return n + " on huono, mutta voi keskeytysten ansiosta päästä kymmenen parhaan joukkoon.";
    return n + " on kamala, eikä hän aja enää ensi kaudella.";
}

// Uses the same limits as firstDriverText with other wording, so a driver of a given strength
// lands in the same band in either seat.
std::string secondDriverText(const std::string& n, int s) {
    if (s >= 99)
        return "Jos " + n + " ei ole tämän kauden mestari, lupaan syödä hatullisen maksalaatikkoa.";
    if (s >= 95) return n + " on erittäin hyvä ja voi taistella mestaruudesta, jos auto on hyvä.";
    if (s >= 90) return n + " on kauden taitavimpia kuljettajia ja selvää voittaja-ainesta.";
    if (s >= 85)
        return n +
               " kuuluu ylempään keskikastiin; palkintosijat ovat mahdollisia, voitto "
               "utopiaa.";
    if (s >= 80) return n + " on keskiverto kuljettaja, joka kerää pisteitä tasaisesti.";
    if (s >= 75)
        return "Tasaisuus on valttia: " + n +
               " saa pisteitä, jos auto kestää ja muut keskeyttävät.";
    if (s >= 70) return n + " hallitsee ajamisen, mutta vauhtia puuttuu.";
    if (s >= 65) return n + " jää odotuksista, eikä hän tee pisteitä.";
    if (s >= 60) return n + " esiintyy todella heikosti ja kuuluu häntäpään porukkaan.";
    return n + " on häpeäksi koko lajille.";
}

// An empty seat counts as 0, whatever skill values its row still holds.
int skillSum(const Driver& d) {
    if (d.name.empty()) return 0;
    int s = 0;
    for (int k = 1; k <= 5; ++k)
        s += d.skill[k];
    return s;
}

}  // namespace

std::string previewIntroduction(const World& w) {
    const Settings& s = w.settings;
    // The Finnish case ending follows a colon, so the provider's name can be inserted without
    // being inflected.
    return "Tervetuloa seuraamaan " + s.newsProvider +
           ":n erikoislähetystä, jossa spekuloidaan tulevan kauden tapahtumia. " + "Minä olen " +
           s.commentatorName[1][1] + " " + s.commentatorName[1][2] +
           ", ja kerron teille, millaisia autoja ja kuljettajia tänä vuonna nähdään ja mitä "
           "huhuja varikolla liikkuu.";
}

// The overall mark of a team, to one decimal. A team number outside the rows gives 0 instead of
// reading past them.
double previewMark(const World& w, int t) {
    if (t < 1 || t > kTeamRows) return 0;
    const Team& team = w.team[t];
    // The engine counts three times and the other seven levels once, ten weights in all, so
    // dividing by 20 turns a level of 20 throughout into a mark of 10. Engine 18 with the rest at
    // 16 gives (54 + 112) / 20 = 8.3.
    const double g =
        (3 * team.engineLevel + team.tyreLevel[1] + team.tyreLevel[2] + team.coolingLevel +
         team.aeroLevel + team.oilLevel + team.electronicsLevel + team.gearboxLevel) /
        20.0;
    // Halves round away from zero: 8.25 becomes 8.3.
    return std::round(g * 10) / 10;
}

PreviewTeamView previewTeam(const World& w, int t) {
    PreviewTeamView view;
    // Must come before the row references below; the caller gets a view with nothing filled in.
    if (t < 1 || t > kTeamRows) return view;
    const Team& team = w.team[t];
    const double mark = previewMark(w, t);
    // A decimal mark times ten can land just beside a whole number. Rounding finds the right tenth
    // where a plain cast could drop to the one below.
    const int tenths = static_cast<int>(std::lround(mark * 10));
    view.name = team.name;
    view.position = std::to_string(t);
    // The first piece is made a std::string because two plain character pointers cannot be added.
    // The two tyre levels share one sentence through their average: 18 and 17 give 17.5, class 2.
    // Cooling, oil, electronics and gearbox have no sentence and show only in the mark and the
    // verdict.
    view.components = std::string(kEngine[componentClass(team.engineLevel)]) + " " +
                      kTyres[componentClass((team.tyreLevel[1] + team.tyreLevel[2]) / 2.0)] + " " +
                      kAero[componentClass(team.aeroLevel)];
    view.verdict = verdictOf(tenths);
    // Only seats 1 and 2 are described, although a team has four.
    const Driver& first = w.driver[seatRow(t, 1)];
    const Driver& second = w.driver[seatRow(t, 2)];
    view.firstDriver = firstDriverText(first.name, skillSum(first));
    view.secondDriver = secondDriverText(second.name, skillSum(second));
    // Prints the same rounded mark that chose the verdict, so the number and the sentence cannot
    // disagree.
    view.mark = oneDecimal(mark);
    return view;
}

}  // namespace kisapomo
