/*
 * Holds the sentences of the broadcast as compile-time arrays, one for each value of
 * BroadcastText, and hands them out as spans. A caller asks broadcastTexts for a set, picks a
 * variant and fills in the placeholders; nothing here chooses, fills or changes a text. The arrays
 * live as long as the program, so a returned span never goes stale. Names are inserted
 * uninflected, so the Finnish sentences keep each name in the nominative or let a hyphenated word
 * carry the case, as in "{team}-tallin". Inside a variant "\n" starts the next line, and in the
 * commentary a leading "-" marks a spoken one.
 */
#include "race/broadcast_texts.h"

#include <array>

#include "world/text.h"

namespace kisapomo {

namespace {

// ---- Press conference after qualifying ----

constexpr std::array kQualifyingFirst = {
    KP_TEXT(
        "Broadcast",
        "Auto kulki kuin juna, ja pojat tallissa ovat tehneet koko viikonlopun hienoa työtä. Nyt "
        "pitää vain muistaa, mihin suuntaan lähtöruudusta ajetaan."),
    KP_TEXT(
        "Broadcast",
        "Kierros oli melkein täydellinen. Yhdessä mutkassa meinasi mennä pitkäksi, mutta kukaan ei "
        "onneksi huomannut. Paitsi te kaikki."),
    KP_TEXT(
        "Broadcast",
        "Olisin ollut vielä nopeampi, jos {team}-tallin autot eivät olisi koko ajan kiemurrelleet "
        "edessäni. Mutta paalu on paalu, ja sillä mennään!"),
};
// The array's size is deduced from its initializer, so a sentence added or lost by accident would
// otherwise go unnoticed. The assert stops the build until the count is changed here too.
static_assert(kQualifyingFirst.size() == 3);

// These answers fit second place only: they speak of the second grid slot or of a pole narrowly
// missed. They hold no placeholders and can be shown as they stand.
constexpr std::array kQualifyingSecond = {
    KP_TEXT("Broadcast",
            "Toinen lähtöruutu on mainio paikka. Sieltä näkee hyvin, mihin suuntaan pitää ajaa, ja "
            "kenen perään."),
    KP_TEXT(
        "Broadcast",
        "Pieni virhe viimeisellä sektorilla maksoi paalun. Huomenna otetaan revanssi, sen lupaan."),
    KP_TEXT("Broadcast",
            "Olen tyytyväinen. Autossa on vielä parannettavaa, mutta niin on kuulemma minussakin."),
};
static_assert(kQualifyingSecond.size() == 3);

// There are four variants here against three for places 1 and 2, so an index must be drawn from
// the size of the set in use. An index of 3 is valid here and out of range in the other two
// qualifying sets. The last variant says that two drivers were faster, which ties it to third
// place.
constexpr std::array kQualifyingThird = {
    KP_TEXT(
        "Broadcast",
        "Kolmas on ihan kelpo tulos. Aika-ajon palkintosija, sekin on jotain, vaikka pokaalia ei "
        "tästä saakaan."),
    KP_TEXT("Broadcast", "Ajoin niin kovaa kuin uskalsin. Ensi kerralla uskallan vähän enemmän."),
    KP_TEXT("Broadcast",
            "Renkaat eivät toimineet ihan toivotusti, mutta huomenna ne toimivat. Niin ainakin "
            "insinööri lupasi, ja hän on harvoin väärässä. Joskus kuitenkin."),
    KP_TEXT(
        "Broadcast",
        "En ole pettynyt. Kaksi kaveria oli tänään nopeampia, mutta pisteitä ei jaeta lauantaina."),
};
static_assert(kQualifyingThird.size() == 4);

// ---- Press conference after the race ----

constexpr std::array kRaceFirst = {
    KP_TEXT("Broadcast",
            "Aivan uskomaton tunne! Kiitos koko tiimille, tämä voitto on teidän. No, vähän myös "
            "minun."),
    KP_TEXT(
        "Broadcast",
        "Auto toimi koko kisan kuin unelma. Viimeisillä kierroksilla vähän jännitti, mutta nyt saa "
        "hymyillä korvasta korvaan."),
    KP_TEXT(
        "Broadcast",
        "Sanoin jo aamulla mekaanikoille, että tänään voitetaan. Eivät uskoneet. Nyt uskovat, ja "
        "samppanja on kylmää."),
};
static_assert(kRaceFirst.size() == 3);

// Each variant concedes the win to somebody else, so none of them can be moved to the winner's
// set.
constexpr std::array kRaceSecond = {
    KP_TEXT(
        "Broadcast",
        "Toinen sija on hyvä tulos. Voittaja oli tänään hiukan nopeampi, ja sen myönnän hammasta "
        "purren."),
    KP_TEXT("Broadcast",
            "Yritin kaikkeni, mutta kärki karkasi. Ensi kerralla olen minä se, joka karkaa."),
    KP_TEXT(
        "Broadcast",
        "Hienot pisteet tallille. Palkintopallilla on mukava seistä, vaikka ylin askelma jäikin "
        "tällä kertaa toiselle."),
};
static_assert(kRaceSecond.size() == 3);

// Variant 4 is the only text in these sets with {points}. The word after it, "pistettä", is the
// form Finnish uses after numbers other than 1: "4 pistettä" reads right, "1 pistettä" would not.
constexpr std::array kRaceThird = {
    KP_TEXT("Broadcast",
            "Palkintopallille pääseminen on aina hieno juttu. Olen tyytyväinen, ja äitikin on "
            "varmasti."),
    KP_TEXT(
        "Broadcast",
        "Kisa oli rankka, ja renkaat loppuivat kesken jo puolivälissä. Kolmas sija maistuu silti "
        "hyvältä."),
    KP_TEXT("Broadcast",
            "Lähtö meni vähän pieleen, mutta loppua kohden auto parani koko ajan. Kolmas on hyvä."),
    KP_TEXT("Broadcast",
            "Kolmannesta sijasta tulee {points} pistettä, ja jokainen piste on kultaa "
            "mestaruustaistossa."),
};
// As after qualifying, third place has one variant more than the two places above it.
static_assert(kRaceThird.size() == 4);

// ---- Race commentary ----

constexpr std::array kWelcome = {
    KP_TEXT("Broadcast",
            "-Hyvää iltapäivää ja tervetuloa formulalähetyksen pariin! Vuorossa on kauden {race}. "
            "osakilpailu, ja kilpailupaikkana on {track}, {country}. Selostamossa kanssanne {c1} "
            "ja {c2}."),
    KP_TEXT(
        "Broadcast",
        "-Moi kaikki kotisohvilla! Kauden {race}. kisa ajetaan tänään, paikkana {track} ja maana "
        "{country}. Mikrofonien takana istuvat tuttuun tapaan {c1} sekä {c2}."),
    KP_TEXT(
        "Broadcast",
        "-Hyvät naiset ja herrat, moottorit lämpenevät, ja niin lämpenevät selostajatkin! Täällä "
        "{c1}, vieressäni {c2}, ja edessä on kauden {race}. osakilpailu. Rata: {track}. Maa: "
        "{country}."),
    KP_TEXT(
        "Broadcast",
        "-Tervehdys selostamosta! {c1} ja {c2} täällä, kahvit kupeissa ja kisaohjelmat käsissä. "
        "Edessämme on kauden {race}. osakilpailu, ja sen näyttämönä on {track}, {country}."),
    KP_TEXT(
        "Broadcast",
        "-Kello on paljon, kahvi on kylmää, mutta me olemme valmiina! Kauden {race}. osakilpailu "
        "alkaa pian, paikkana {track} ja maana {country}. Selostajina {c1} ja {c2}. Siinä "
        "tärkeimmät, nyt mennään!"),
};
// Each welcome names the race number, the track, the country and both commentators, so a new
// variant should carry all five placeholders or the listener misses something. The full stop after
// {race} is the Finnish ordinal mark: the bare number 3 gives "3. osakilpailu", and a value that
// brought its own full stop would show two.
static_assert(kWelcome.size() == 5);

// Both variants are a question and its answer, split by "\n" with a "-" on each line. The question
// addresses {c2first}, so commentator 1 is asking and commentator 2 replies. {minutes} stands
// before "minuuttia", which again suits numbers other than 1.
constexpr std::array kPreRace = {
    KP_TEXT(
        "Broadcast",
        "-No niin {c2first}, lähtöön on enää {minutes} minuuttia. Mitä odotat tältä kisalta?\n"
        "-Odotan ennen kaikkea, että kaikki pääsevät ensimmäisestä mutkasta ehjinä läpi. Ja että "
        "tuotanto tuo meille vihdoin ne munkit."),
    KP_TEXT("Broadcast",
            "-{c2first}, sinä olet seurannut tätä lajia pidempään kuin kukaan meistä muistaa. Mikä "
            "tässä radassa on vaikeinta?\n"
            "-Pysyä sillä. Kaikki muu on helppoa."),
};
static_assert(kPreRace.size() == 2);

// Every variant promises a dry race, so this set may be used only when the weather drawn is dry.
// In variant 2 the line break opens the last literal instead of closing the one before; adjacent
// literals are joined, so the result is the same two spoken lines.
constexpr std::array kDryWeather = {
    KP_TEXT("Broadcast",
            "-{c1first}, katsopa ikkunasta: taivas on sininen ja rata kuiva kuin korppu. Sadekumit "
            "saavat tänään levätä varikon perällä."),
    KP_TEXT("Broadcast",
            "-Sääennuste lupaa poutaa, {c1first}. Aurinkorasvaa kuluu tänään enemmän kuin "
            "sateenvarjoja."
            "\n-Hyvä niin. Viime kerralla kastuin pelkästä ennusteesta."),
    KP_TEXT(
        "Broadcast",
        "-Sitten sää: poutaa koko kilpailun ajaksi, ja rata on kuiva. Renkaiden valinta on tänään "
        "helppo."),
};
static_assert(kDryWeather.size() == 3);

// The order mirrors the dry set: variants 1 and 2 address {c1first}, variant 3 addresses nobody.
// Code that treats the variants by number can therefore handle both sets alike, as long as a
// reordering is made in both. Unlike dry variant 2, no variant here contains a reply.
constexpr std::array kWetWeather = {
    KP_TEXT("Broadcast",
            "-{c1first}, nyt sataa! Ja kunnolla sataakin. Kuljettajilla on edessä märkä ja liukas "
            "iltapäivä, ja meillä märät katsomot."),
    KP_TEXT(
        "Broadcast",
        "-Taivas repesi juuri, {c1first}. Sadekumit menevät alle joka tallissa, ja varikkomiehet "
        "juoksevat sateenvarjojen kanssa."),
    KP_TEXT("Broadcast",
            "-Sitten sää: rankkasade on kastellut radan läpimäräksi. Tästä tulee vesisota."),
};
static_assert(kWetWeather.size() == 3);

// The lines have no placeholders and name no circuit, so any of them can be spoken at any race. A
// sentence that suits one particular track does not belong here.
constexpr std::array kTrack = {
    KP_TEXT(
        "Broadcast",
        "-Rata on tunnettu pitkistä suoristaan ja tiukoista mutkistaan. Ohittaminen on täällä yhtä "
        "helppoa kuin parkkipaikan löytäminen jouluaattona."),
    KP_TEXT(
        "Broadcast",
        "-Tämä rata on kuljettajien suosikki. Ainakin niiden, jotka eivät ole täällä vielä ajaneet "
        "seinään."),
    KP_TEXT(
        "Broadcast",
        "-Mutkat ovat nopeita ja reunakivet korkeita. Jousitusmiehillä on ollut kiireinen viikko."),
    KP_TEXT("Broadcast",
            "-Täällä moottorin teho ratkaisee. Pitkällä suoralla vauhti nousee yli kolmensadan, ja "
            "peruutuspeili täyttyy hetkessä."),
    KP_TEXT(
        "Broadcast",
        "-Radan pinta uusittiin talvella, joten pitoa pitäisi riittää. Tai sitten ei. Sen näemme "
        "pian."),
};
static_assert(kTrack.size() == 5);

// Each variant announces news from the pits or the teams, so a line from the team news has to come
// next or the announcement leads nowhere.
constexpr std::array kTransition = {
    KP_TEXT("Broadcast", "-Mutta katsotaanpa, mitä varikolla tapahtuu."),
    KP_TEXT("Broadcast", "-Siirrytään sitten tallien kuulumisiin."),
    KP_TEXT("Broadcast", "-Ennen lähtöä vielä tuoreimmat juorut varikolta."),
};
static_assert(kTransition.size() == 3);

// Variant 1 is the only text that uses {engine}, and it uses {driver} as well; the other two need
// only {driver}.
constexpr std::array kTeamNews = {
    KP_TEXT(
        "Broadcast",
        "-{engine} on tuonut tähän kisaan uuden moottoriversion, ja {driver} kehui sitä aamulla "
        "maasta taivaisiin. Katsotaan, kestääkö kehu maaliin asti."),
    KP_TEXT(
        "Broadcast",
        "-{driver} valitti aamulla, että istuin on liian kova. Mekaanikot lupasivat tyynyn, jos "
        "pisteitä tulee."),
    KP_TEXT(
        "Broadcast",
        "-Varikkohuhujen mukaan {driver} on vaihtamassa tallia kauden jälkeen. Itse hän kiistää "
        "kaiken ja hymyilee salaperäisesti."),
};
static_assert(kTeamNews.size() == 3);

// Only variant 1 has a placeholder. Variant 2 says that all the cars got moving, so the set leaves
// no room for a car that fails on the warm-up lap.
constexpr std::array kWarmUpLap = {
    KP_TEXT(
        "Broadcast",
        "-Autot lähtevät lämmittelykierrokselle. {driver} kiemurtelee renkaitaan lämpimiksi niin "
        "innokkaasti, että katsojille tulee merisairaus."),
    KP_TEXT("Broadcast",
            "-Lämmittelykierros on käynnissä, ja kaikki autot pääsivät liikkeelle. Sekin on jo "
            "saavutus."),
    KP_TEXT(
        "Broadcast",
        "-Nyt lämmittelykierrokselle! Jännitys tiivistyy, ja niin tiivistyy selostamon ikkunakin."),
};
static_assert(kWarmUpLap.size() == 3);

// The order matters, because variant 1 ends by asking {c2first} "did you see that?" and is the one
// that calls for a start reaction. Moving it would attach the reaction to a line that asks
// nothing. Variant 2 needs two drivers and variant 3 needs three; they must differ, or a driver
// would race against himself.
constexpr std::array kStart = {
    KP_TEXT("Broadcast",
            "-Valot sammuvat ja matkaan! {driver} lähtee aivan uskomattomasti! {c2first}, näitkö "
            "tuon?"),
    KP_TEXT(
        "Broadcast",
        "-Lähtö on käynnissä! {driver} ja {driver2} ottavat ensimmäisessä mutkassa yhteen, mutta "
        "molemmat jatkavat. Renkaista nousee savua kuin saunan piipusta."),
    KP_TEXT("Broadcast",
            "-Ja matkaan! {driver}, {driver2} ja {driver3} ajavat ensimmäiseen mutkaan rinnakkain. "
            "Kolme "
            "autoa, yksi ajolinja. Matematiikka ei täsmää, mutta kaikki selviävät!"),
};
static_assert(kStart.size() == 3);

constexpr std::array kStartReaction = {
    KP_TEXT("Broadcast", "-Näin, mutta en usko vieläkään."),
    KP_TEXT("Broadcast", "-En nähnyt, olin juuri kaatamassa kahvia."),
    KP_TEXT("Broadcast", "-Näin! Nostin kädet pystyyn, ja nyt mikrofoni on lattialla."),
    KP_TEXT("Broadcast", "-Kyllä näin. Tuollaista lähtöä ei ole nähty sitten viime kisan."),
    KP_TEXT("Broadcast", "-Näin, ja varikolla mekaanikot halaavat jo toisiaan."),
};
static_assert(kStartReaction.size() == 5);

// Each variant is a question and an answer on two lines. None names a driver or reports a
// retirement, so whichever is drawn cannot contradict the result of the race, which is run after
// the commentary.
constexpr std::array kIncident = {
    KP_TEXT("Broadcast",
            "-Näyttääkö siltä, että joku olisi jo ajanut ulos?\n-Ei vielä, mutta päivä on nuori."),
    KP_TEXT("Broadcast",
            "-Oliko tuo kosketus, vai kuvittelinko vain?\n-Tuomaristo tutkii asiaa. Minä en tutki "
            "mitään, minä syön voileipää."),
    KP_TEXT(
        "Broadcast",
        "-Hetkinen, mitä tuolla takasuoralla tapahtui?\n-Joku kävi nurmella leikkaamassa ruohoa. "
        "Palvelu pelaa."),
    KP_TEXT("Broadcast",
            "-Tuleeko tästä turva-auto?\n-Ei tule. Turva-auton kuljettaja on kuulemma vielä "
            "lounaalla."),
    KP_TEXT("Broadcast", "-Kuulin pamauksen. Oliko se moottori?\n-Ei, se oli minun tuolini."),
};
static_assert(kIncident.size() == 5);

// Variant 3 has no placeholder while the other four use {driver}, so the filling step must leave a
// text without placeholders unchanged.
constexpr std::array kDriverBanter = {
    KP_TEXT("Broadcast", "-{driver} ajaa tänään kuin mies, jolla on kiire kotiin saunaan."),
    KP_TEXT(
        "Broadcast",
        "-Katsokaa, miten {driver} jarruttaa! Myöhään, myöhemmin, aivan liian myöhään... ja silti "
        "pysyy radalla!"),
    KP_TEXT("Broadcast", "-Kierrosajat ovat tasaisia kuin suomalaisen kesän sääennuste."),
    KP_TEXT(
        "Broadcast",
        "-{driver} on tänään hyvällä tuulella. Tallin radiossa on kuultu jo kaksi vitsiä ja yksi "
        "laulu."),
    KP_TEXT("Broadcast",
            "-{driver} kyselee radiossa, mihin aikaan kisa loppuu. Tallipäällikkö ei vastaa."),
};
static_assert(kDriverBanter.size() == 5);

// These lines send the viewers to a break and need a line from kBackFromBreak later on to bring
// them back.
constexpr std::array kToTheBreak = {
    KP_TEXT("Broadcast", "-Nyt on pienen tauon paikka. Älkää menkö mihinkään!"),
    KP_TEXT(
        "Broadcast",
        "-Pidämme lyhyen mainostauon. Sillä välin {driver} miettii, miten edellä ajava ohitetaan."),
};
static_assert(kToTheBreak.size() == 2);

// All three variants speak of a return or of adverts just seen, so they fit only after a break has
// been announced.
constexpr std::array kBackFromBreak = {
    KP_TEXT(
        "Broadcast",
        "-Ja olemme taas linjoilla! Tauon aikana ei onneksi tapahtunut mitään. Tai jos tapahtui, "
        "emme kerro."),
    KP_TEXT("Broadcast",
            "-Tervetuloa takaisin! Kisa jatkuu kiivaana, ja minä jatkan kahvin juontia."),
    KP_TEXT("Broadcast", "-Mainokset on katsottu, ja nyt takaisin radalle."),
};
static_assert(kBackFromBreak.size() == 3);

// Variants 2 and 3 set {driver} against {driver2}, so the two must be different people; with one
// name twice, variant 2 would have a driver following his own car. The lines are composed before
// the race and describe no real running order.
constexpr std::array kRaceSituation = {
    KP_TEXT("Broadcast",
            "-Kärjestä sen verran, että {driver} painaa menemään aivan hurjaa vauhtia."),
    KP_TEXT("Broadcast",
            "-{driver} on nyt aivan kiinni edellä ajavassa autossa, jota ohjastaa {driver2}. Tästä "
            "tulee "
            "kaunista katseltavaa!"),
    KP_TEXT("Broadcast",
            "-{driver} ja {driver2} käyvät kovaa kaksinkamppailua. Kumpikaan ei anna senttiäkään "
            "periksi."),
    KP_TEXT("Broadcast",
            "-{driver} on pudonnut muutaman sijan. Jotain on sattunut, tai sitten hän vain ihailee "
            "maisemia."),
};
static_assert(kRaceSituation.size() == 4);

// A single sentence is still kept as an array so that it is fetched like the other sets; a random
// pick among one always gives this line. It addresses {c1first}, so commentator 2 is the one
// asking.
constexpr std::array kPitStopQuestion = {
    KP_TEXT("Broadcast", "-{c1first}, milloin ensimmäiset varikkopysähdykset alkavat?"),
};
static_assert(kPitStopQuestion.size() == 1);

// These are the replies to kPitStopQuestion, spoken by commentator 1. Variants 1, 2 and 5 need
// {driver}, variant 4 needs {team}, and variant 3 needs nothing.
constexpr std::array kPitStopGuess = {
    KP_TEXT("Broadcast",
            "-Veikkaan, että {driver} tulee ensimmäisenä varikolle. Renkaat näyttävät jo aika "
            "kuluneilta."),
    KP_TEXT("Broadcast",
            "-Minusta {driver} yrittää selvitä yhdellä pysähdyksellä. Rohkea veto, tai sitten ei."),
    KP_TEXT("Broadcast",
            "-Hyvä kysymys. Kysyn sitä itseltäni joka kisassa, enkä ole vielä saanut vastausta."),
    KP_TEXT("Broadcast",
            "-{team}-tallin varikkomiehet seisovat jo valmiina renkaineen. Ne kaverit vaihtavat "
            "renkaat "
            "nopeammin kuin minä sukat."),
    KP_TEXT("Broadcast",
            "-{driver} on kuulemma tankattu niin täyteen, että pääsee maaliin asti ilman "
            "pysähdystä. Tai "
            "ainakin melkein."),
};
static_assert(kPitStopGuess.size() == 5);

// Both variants address {c1first}, so the tip that follows is commentator 1's answer.
constexpr std::array kWinnerTipQuestion = {
    KP_TEXT("Broadcast", "-{c1first}, kuka tämän voittaa?"),
    KP_TEXT("Broadcast", "-No {c1first}, uskallatko veikata voittajaa?"),
};
static_assert(kWinnerTipQuestion.size() == 2);

// Every tip must contain {driver}, since the question asks who will win. The name is a random one
// filled in before the race, not a forecast.
constexpr std::array kWinnerTip = {
    KP_TEXT("Broadcast", "-Minä luotan siihen, että {driver} vie tämän kotiin."),
    KP_TEXT("Broadcast",
            "-Sydän sanoo yhtä ja järki toista, mutta veikkaan, että {driver} voittaa."),
    KP_TEXT("Broadcast",
            "-Helppo kysymys: {driver}. Jos olen väärässä, tarjoan munkit koko tuotannolle."),
};
static_assert(kWinnerTip.size() == 3);

// Variant 1 greets the viewers again, so it reads best after a gap in the commentary. Variant 2
// needs two different drivers.
constexpr std::array kLastLaps = {
    KP_TEXT("Broadcast",
            "-Ja olemme taas täällä. Kisa on loppusuoralla, enää muutama kierros jäljellä!"),
    KP_TEXT(
        "Broadcast",
        "-Viimeiset kierrokset ovat alkaneet, ja {driver} ja {driver2} taistelevat yhä tiukasti "
        "sijoituksista!"),
};
static_assert(kLastLaps.size() == 2);

// No variant says who won, because the text is composed before the race is run. Variant 3 lets a
// driver celebrate at the line but claims no position for him; a new variant must be as careful.
constexpr std::array kFinish = {
    KP_TEXT("Broadcast", "-Ruutulippu heilahtaa, ja kisa on ohi! Mikä kilpailu!"),
    KP_TEXT("Broadcast",
            "-Ja siinä se! Maaliviiva on ylitetty. Nyt jännittämään, miltä tulokset näyttävät."),
    KP_TEXT(
        "Broadcast",
        "-Maalissa! {driver} tuulettaa niin, että auto melkein keikahtaa. Tulokset tulevat aivan "
        "pian."),
    KP_TEXT("Broadcast", "-Kilpailu on päättynyt. Kiitos seurasta, ja nyt katsotaan tulokset."),
};
static_assert(kFinish.size() == 4);

// Drops the array's length from the type, so that sets of one to five variants can share one
// return type. The parameter is a reference and the span points into the caller's array without
// copying, so it must be used only on arrays that outlive the span, as the constants above do.
template <std::size_t N>
std::span<const Text> all(const std::array<Text, N>& texts) {
    return {texts.data(), texts.size()};
}

}  // namespace

// Variant 1 of a set is element 0 of the span; WetWeather, for example, gives three texts at
// indexes 0 to 2. A new set needs an enumerator, an array and a case here. The switch has no
// default label, which lets a compiler warn about an enumerator without a case.
std::span<const Text> broadcastTexts(BroadcastText set) {
    switch (set) {
        case BroadcastText::QualifyingFirst:
            return all(kQualifyingFirst);
        case BroadcastText::QualifyingSecond:
            return all(kQualifyingSecond);
        case BroadcastText::QualifyingThird:
            return all(kQualifyingThird);
        case BroadcastText::RaceFirst:
            return all(kRaceFirst);
        case BroadcastText::RaceSecond:
            return all(kRaceSecond);
        case BroadcastText::RaceThird:
            return all(kRaceThird);
        case BroadcastText::Welcome:
            return all(kWelcome);
        case BroadcastText::PreRace:
            return all(kPreRace);
        case BroadcastText::DryWeather:
            return all(kDryWeather);
        case BroadcastText::WetWeather:
            return all(kWetWeather);
        case BroadcastText::Track:
            return all(kTrack);
        case BroadcastText::Transition:
            return all(kTransition);
        case BroadcastText::TeamNews:
            return all(kTeamNews);
        case BroadcastText::WarmUpLap:
            return all(kWarmUpLap);
        case BroadcastText::Start:
            return all(kStart);
        case BroadcastText::StartReaction:
            return all(kStartReaction);
        case BroadcastText::Incident:
            return all(kIncident);
        case BroadcastText::DriverBanter:
            return all(kDriverBanter);
        case BroadcastText::ToTheBreak:
            return all(kToTheBreak);
        case BroadcastText::BackFromBreak:
            return all(kBackFromBreak);
        case BroadcastText::RaceSituation:
            return all(kRaceSituation);
        case BroadcastText::PitStopQuestion:
            return all(kPitStopQuestion);
        case BroadcastText::PitStopGuess:
            return all(kPitStopGuess);
        case BroadcastText::WinnerTipQuestion:
            return all(kWinnerTipQuestion);
        case BroadcastText::WinnerTip:
            return all(kWinnerTip);
        case BroadcastText::LastLaps:
            return all(kLastLaps);
        case BroadcastText::Finish:
            return all(kFinish);
    }
    // Every enumerator returns above, so only a value cast from some other integer gets here. The
    // span is then empty, and indexing it would be undefined.
    return {};
}

}  // namespace kisapomo
