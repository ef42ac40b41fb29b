/*
 * Turns a team's car levels and drivers' skills into the texts and the mark of the season preview.
 * previewTeam drives the work: it asks previewMark for a weighted mark, picks one line each for
 * engine, tyres and aerodynamics by componentClass, and picks the verdict and the two driver lines
 * by comparing whole numbers with falling limits. The World is only read and no random numbers are
 * drawn, so a team's preview changes only when its data or the language does. previewIntroduction
 * stands apart and needs only the settings.
 */
#include "season/preview.h"

#include <cmath>

#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

namespace {

// The class of a component level: 0 for >= 19 .. 5 below 14.
int componentClass(double level) {
    // Checked from the top, so the first limit reached decides: 18.5 gives 1. Class 4 is two
    // levels wide, so 15 and 14 both fall there while 13.9 gives 5. The result indexes kEngine,
    // kTyres and kAero directly; a further class would need a line in each.
    if (level >= 19) return 0;
    if (level >= 18) return 1;
    if (level >= 17) return 2;
    if (level >= 16) return 3;
    if (level >= 14) return 4;
    return 5;
}

// Six lines from best to worst, one per class. They are held as Text because translation happens
// only when previewTeam picks one.
constexpr Text kEngine[] = {
    KP_TEXT("Preview",
            "Moottoreista ei tarvitse huolehtia: tällaisia voimanlähteitä ei ole nähty vuosiin, ja "
            "menestys on taattu."),
    KP_TEXT("Preview",
            "Moottorintoimittaja on hyvä, ja sen voimin autot nousevat palkintopallille."),
    KP_TEXT("Preview",
            "Moottoreissa on keskitason osaamista, eikä suurempia ongelmia ole odotettavissa."),
    KP_TEXT(
        "Preview",
        "Moottorit ovat heikompaa keskitasoa, joten aika-ajojen eturiveistä on turha haaveilla."),
    KP_TEXT("Preview", "Moottorit ovat huonoja: tehoa ei riitä, ja pisteille ylletään harvoin."),
    KP_TEXT("Preview",
            "Moottorit ovat täysin hallitsemattomia; olisi ihme, jos talli tekisi pisteitä missään "
            "kisassa."),
};

constexpr Text kTyres[] = {
    KP_TEXT("Preview", "Renkaat ovat erinomaiset, eikä niissä ole minkäänlaisia ongelmia."),
    KP_TEXT("Preview", "Renkaat ovat erittäin hyvät ja varmasti kärkitasoa."),
    KP_TEXT("Preview", "Renkaat ovat keskikastia, harmaata massaa."),
    KP_TEXT("Preview",
            "Renkaat eivät ole aivan kunnossa; pisteisiin tarvitaan vielä kehitystyötä."),
    KP_TEXT("Preview", "Renkaissa ei ole paljon kehumista, ne ovat huonossa kunnossa."),
    KP_TEXT("Preview", "Renkaat ovat kamalat, pahimmat sitten kahdeksankymmentäluvun alun."),
};

constexpr Text kAero[] = {
    KP_TEXT("Preview",
            "Aerodynamiikka on loistava paketti: autolla ajaa sateessa, paisteessa ja toisen auton "
            "imussa."),
    KP_TEXT("Preview", "Aerodynamiikka on hyvin suunniteltu, ja auto on hyvä ajaa."),
    KP_TEXT(
        "Preview",
        "Aerodynamiikka on keskitasoa; pieniä ongelmia on, mutta ei mitään ylitsepääsemätöntä."),
    KP_TEXT("Preview", "Aerodynamiikka voisi olla parempi, sillä siinä on selviä puutteita."),
    KP_TEXT("Preview", "Suunnittelu on mennyt pieleen, ja auto on aerodynaamisesti heikko."),
    KP_TEXT("Preview",
            "Aerodynamiikka on kamala: autoa on helppo ohittaa, eikä sillä pysty ajamaan imussa."),
};

// Takes the mark in tenths, so a mark of 8.7 comes in as 87 and stops at the 85 limit. The tests
// must stay in falling order, since a lower limit placed first would catch the better teams too.
std::string verdictOf(int tenths) {
    if (tenths >= 95) return translate("Preview", "Mahtava talli ja vahva mestaruusehdokas.");
    if (tenths >= 90)
        return translate("Preview",
                         "Erinomainen kokonaisuus, joka lupaa voittoja ja mestaruustaistelun.");
    if (tenths >= 85)
        return translate("Preview", "Talli on hyvässä kunnossa, ja voitot ovat melko varmoja.");
    if (tenths >= 80)
        return translate("Preview",
                         "Vahvaa keskikastia: pisteitä monessa kisassa ja tuurilla voittojakin.");
    if (tenths >= 75)
        return translate("Preview", "Palkintopallisijat ovat mahdollisia, voitot tuskin.");
    if (tenths >= 70)
        return translate(
            "Preview",
            "Keskinkertainen talli: pisteitä usein ja todennäköisesti palkintosijojakin.");
    if (tenths >= 65)
        return translate(
            "Preview",
            "Alempaa keskikastia: hyvät mahdollisuudet pisteisiin, mutta kolmen parhaan "
            "joukkoon ei ole asiaa.");
    if (tenths >= 60)
        return translate(
            "Preview", "Voittoja ei tule, ja pisteille päästään vain muiden huonon onnen kautta.");
    if (tenths >= 55)
        return translate("Preview", "Huono talli: jotain on tehtävä ennen kuin pisteitä tulee.");
    if (tenths >= 50)
        return translate("Preview", "Menestymisen mahdollisuuksia ei ole edes kokonaisuutena.");
    return translate("Preview", "Surkeaa! Minkäänlaisia mahdollisuuksia ei ole.");
}

// s is the sum of five skills. With skills of at most 20 it peaks at 100, so the top line needs a
// nearly full driver: 20 20 20 20 19 makes 99. Skills 14 12 17 15 13 make 71 and pick the line for
// 70 to 74.
std::string firstDriverText(const std::string& n, int s) {
    if (s >= 99)
        return withArgs(
            translate("Preview", "%1 on varmaa mestariainesta; kaikki riippuu vain autosta."), {n});
    if (s >= 95)
        return withArgs(
            translate("Preview", "%1 on erittäin hyvä ja taistelee maailmanmestaruudesta."), {n});
    if (s >= 90)
        return withArgs(translate("Preview", "%1 on kova taistelija ja yksi kauden parhaista."),
                        {n});
    if (s >= 85)
        return withArgs(
            translate(
                "Preview",
                "%1 ajaa usein pisteille, todennäköisesti palkintopallille ja ehkä voittoonkin."),
            {n});
    if (s >= 80)
        return withArgs(
            translate(
                "Preview",
                "%1 on hyvä: kahdeksan parhaan joukko on hänen normaali tasonsa, pisteitä tulee "
                "usein ja ehkä palkintosijakin."),
            {n});
    if (s >= 75)
        return withArgs(
            translate("Preview",
                      "%1 on tasainen kuljettaja, joka tekee pisteitä joissain kisoissa mutta ei "
                      "häikäise."),
            {n});
    if (s >= 70)
        return withArgs(
            translate("Preview",
                      "%1 osaa ajaa, mutta ei ole nopea; pisteitä tulee muiden keskeytyksistä."),
            {n});
    if (s >= 65)
        return withArgs(
            translate("Preview", "%1 on yksi pettymyksistä; olisi ihme, jos hän tekisi pisteitä."),
            {n});
    if (s >= 60)
        return withArgs(
            translate(
                "Preview",
                "%1 on huono, mutta voi keskeytysten ansiosta päästä kymmenen parhaan joukkoon."),
            {n});
    return withArgs(translate("Preview", "%1 on kamala, eikä hän aja enää ensi kaudella."), {n});
}

// Uses the same limits as firstDriverText with different lines, so two equal drivers in one team
// do not read alike. Change a limit in both, or the seats are judged on different scales.
std::string secondDriverText(const std::string& n, int s) {
    if (s >= 99)
        return withArgs(translate("Preview",
                                  "Jos %1 ei ole tämän kauden mestari, lupaan syödä "
                                  "hatullisen maksalaatikkoa."),
                        {n});
    if (s >= 95)
        return withArgs(
            translate("Preview",
                      "%1 on erittäin hyvä ja voi taistella mestaruudesta, jos auto on hyvä."),
            {n});
    if (s >= 90)
        return withArgs(
            translate("Preview",
                      "%1 on kauden taitavimpia kuljettajia ja selvää voittaja-ainesta."),
            {n});
    if (s >= 85)
        return withArgs(
            translate("Preview",
                      "%1 kuuluu ylempään keskikastiin; palkintosijat ovat mahdollisia, voitto "
                      "utopiaa."),
            {n});
    if (s >= 80)
        return withArgs(
            translate("Preview", "%1 on keskiverto kuljettaja, joka kerää pisteitä tasaisesti."),
            {n});
    if (s >= 75)
        return withArgs(translate("Preview",
                                  "Tasaisuus on valttia: %1 saa pisteitä, jos auto "
                                  "kestää ja muut keskeyttävät."),
                        {n});
    if (s >= 70)
        return withArgs(translate("Preview", "%1 hallitsee ajamisen, mutta vauhtia puuttuu."), {n});
    if (s >= 65)
        return withArgs(translate("Preview", "%1 jää odotuksista, eikä hän tee pisteitä."), {n});
    if (s >= 60)
        return withArgs(
            translate("Preview", "%1 esiintyy todella heikosti ja kuuluu häntäpään porukkaan."),
            {n});
    return withArgs(translate("Preview", "%1 on häpeäksi koko lajille."), {n});
}

// An empty row counts as 0 even if skill values are still stored in it. Otherwise skills of 1 to
// 20, the range clampSkills keeps, give 5 to 100. Index 0 is not a skill and is left out.
int skillSum(const Driver& d) {
    if (d.name.empty()) return 0;
    int s = 0;
    for (int k = 1; k <= 5; ++k)
        s += d.skill[k];
    return s;
}

}  // namespace

// The first index of commentatorName picks the commentator, and that row's two entries fill %2 and
// %3. In the Finnish text the ending in "%1:n" follows the provider's name, so the name goes in
// uninflected.
std::string previewIntroduction(const World& w) {
    const Settings& s = w.settings;
    return withArgs(translate("Preview",
                              "Tervetuloa seuraamaan %1:n erikoislähetystä, jossa spekuloidaan "
                              "tulevan kauden tapahtumia. Minä olen %2 %3, ja kerron teille, "
                              "millaisia autoja ja kuljettajia tänä vuonna nähdään ja mitä "
                              "huhuja varikolla liikkuu."),
                    {s.newsProvider, s.commentatorName[1][1], s.commentatorName[1][2]});
}

double previewMark(const World& w, int t) {
    if (t < 1 || t > kTeamRows) return 0;
    const Team& team = w.team[t];
    // The engine counts three times and the seven other levels once, ten shares in all, so
    // dividing by 20 puts a car with 20 everywhere at 10. Engine 18 and 16 elsewhere give (54 +
    // 112) / 20 = 8.3.
    const double g =
        (3 * team.engineLevel + team.tyreLevel[1] + team.tyreLevel[2] + team.coolingLevel +
         team.aeroLevel + team.oilLevel + team.electronicsLevel + team.gearboxLevel) /
        20.0;
    // Rounding here, not at display, makes the verdict and the printed mark rest on the same
    // number: 8.46 becomes 8.5 for both, and the verdict takes the 85 line.
    return std::round(g * 10) / 10;
}

PreviewTeamView previewTeam(const World& w, int t) {
    PreviewTeamView view;
    if (t < 1 || t > kTeamRows) return view;
    const Team& team = w.team[t];
    const double mark = previewMark(w, t);
    // Rounded, not cast: a decimal fraction times 10 may come out a hair under the whole number in
    // binary, and a cast would then turn 85 into 84 and pick the lower verdict.
    const int tenths = static_cast<int>(std::lround(mark * 10));
    view.name = team.name;
    view.position = std::to_string(t);
    view.components = followedBy(
        followedBy(
            translate(kEngine[componentClass(team.engineLevel)]),
            translate(kTyres[componentClass((team.tyreLevel[1] + team.tyreLevel[2]) / 2.0)])),
        translate(kAero[componentClass(team.aeroLevel)]));
    view.verdict = verdictOf(tenths);
    // Seats 1 and 2 are previewed; the team's other two seats are left out.
    const Driver& first = w.driver[seatRow(t, 1)];
    const Driver& second = w.driver[seatRow(t, 2)];
    view.firstDriver = firstDriverText(first.name, skillSum(first));
    view.secondDriver = secondDriverText(second.name, skillSum(second));
    view.mark = oneDecimal(mark);
    return view;
}

}  // namespace kisapomo
