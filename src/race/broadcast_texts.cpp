/*
 * Holds the Finnish sentences of the broadcast, one constexpr array per set, and hands them out
 * through broadcastTexts, which maps a BroadcastText value to a span over the matching array. The
 * order inside an array can matter: the composers in broadcast.cpp test the 1-based variant number
 * to decide which placeholders to fill, so moving a sentence can leave a raw placeholder in the
 * text. Names are inserted unchanged, so the sentences put placeholders where Finnish needs no
 * case ending. The arrays have static storage, and the spans stay valid for the whole run.
 */
#include "race/broadcast_texts.h"

#include <array>

namespace kisapomo {

namespace {

// ---- Press conference after qualifying ----

constexpr std::array kQualifyingFirst = {
    "Auto kulki kuin juna, ja pojat tallissa ovat tehneet koko viikonlopun hienoa työtä. Nyt "
    "pitää vain muistaa, mihin suuntaan lähtöruudusta ajetaan.",
    "Kierros oli melkein täydellinen. Yhdessä mutkassa meinasi mennä pitkäksi, mutta kukaan ei "
    "onneksi huomannut. Paitsi te kaikki.",
    "Olisin ollut vielä nopeampi, jos {team}-tallin autot eivät olisi koko ajan kiemurrelleet "
    "edessäni. Mutta paalu on paalu, ja sillä mennään!",
};
// The counts are pinned because adjacent string literals join: a missing comma would silently
// merge two variants and shift the numbers after them. In this set variant 3 alone holds {team},
// and composePressConference fills it by that number.
static_assert(kQualifyingFirst.size() == 3);

// Used as it stands, without fill, so a placeholder added here would stay unreplaced in the
// answer.
constexpr std::array kQualifyingSecond = {
    "Toinen lähtöruutu on mainio paikka. Sieltä näkee hyvin, mihin suuntaan pitää ajaa, ja "
    "kenen perään.",
    "Pieni virhe viimeisellä sektorilla maksoi paalun. Huomenna otetaan revanssi, sen lupaan.",
    "Olen tyytyväinen. Autossa on vielä parannettavaa, mutta niin on kuulemma minussakin.",
};
static_assert(kQualifyingSecond.size() == 3);

// Four variants against three in the other qualifying sets; choose reads the size from the span,
// so the draw adapts.
constexpr std::array kQualifyingThird = {
    "Kolmas on ihan kelpo tulos. Aika-ajon palkintosija, sekin on jotain, vaikka pokaalia ei "
    "tästä saakaan.",
    "Ajoin niin kovaa kuin uskalsin. Ensi kerralla uskallan vähän enemmän.",
    "Renkaat eivät toimineet ihan toivotusti, mutta huomenna ne toimivat. Niin ainakin "
    "insinööri lupasi, ja hän on harvoin väärässä. Joskus kuitenkin.",
    "En ole pettynyt. Kaksi kaveria oli tänään nopeampia, mutta pisteitä ei jaeta lauantaina.",
};
static_assert(kQualifyingThird.size() == 4);

// ---- Press conference after the race ----

constexpr std::array kRaceFirst = {
    "Aivan uskomaton tunne! Kiitos koko tiimille, tämä voitto on teidän. No, vähän myös minun.",
    "Auto toimi koko kisan kuin unelma. Viimeisillä kierroksilla vähän jännitti, mutta nyt saa "
    "hymyillä korvasta korvaan.",
    "Sanoin jo aamulla mekaanikoille, että tänään voitetaan. Eivät uskoneet. Nyt uskovat, ja "
    "samppanja on kylmää.",
};
static_assert(kRaceFirst.size() == 3);

constexpr std::array kRaceSecond = {
    "Toinen sija on hyvä tulos. Voittaja oli tänään hiukan nopeampi, ja sen myönnän hammasta "
    "purren.",
    "Yritin kaikkeni, mutta kärki karkasi. Ensi kerralla olen minä se, joka karkaa.",
    "Hienot pisteet tallille. Palkintopallilla on mukava seistä, vaikka ylin askelma jäikin "
    "tällä kertaa toiselle.",
};
static_assert(kRaceSecond.size() == 3);

// Variant 4 must stay fourth: it alone holds {points}, filled with pointsForPlace[3]. The word
// after it, pistettä, is the form Finnish uses with numbers other than one.
constexpr std::array kRaceThird = {
    "Palkintopallille pääseminen on aina hieno juttu. Olen tyytyväinen, ja äitikin on varmasti.",
    "Kisa oli rankka, ja renkaat loppuivat kesken jo puolivälissä. Kolmas sija maistuu silti "
    "hyvältä.",
    "Lähtö meni vähän pieleen, mutta loppua kohden auto parani koko ajan. Kolmas on hyvä.",
    "Kolmannesta sijasta tulee {points} pistettä, ja jokainen piste on kultaa mestaruustaistossa.",
};
static_assert(kRaceThird.size() == 4);

// ---- Race commentary ----

constexpr std::array kWelcome = {
    "-Hyvää iltapäivää ja tervetuloa formulalähetyksen pariin! Vuorossa on kauden {race}. "
    "osakilpailu, ja kilpailupaikkana on {track}, {country}. Selostamossa kanssanne {c1} ja {c2}.",
    "-Moi kaikki kotisohvilla! Kauden {race}. kisa ajetaan tänään, paikkana {track} ja maana "
    "{country}. Mikrofonien takana istuvat tuttuun tapaan {c1} sekä {c2}.",
    "-Hyvät naiset ja herrat, moottorit lämpenevät, ja niin lämpenevät selostajatkin! Täällä "
    "{c1}, vieressäni {c2}, ja edessä on kauden {race}. osakilpailu. Rata: {track}. Maa: "
    "{country}.",
    "-Tervehdys selostamosta! {c1} ja {c2} täällä, kahvit kupeissa ja kisaohjelmat käsissä. "
    "Edessämme on kauden {race}. osakilpailu, ja sen näyttämönä on {track}, {country}.",
    "-Kello on paljon, kahvi on kylmää, mutta me olemme valmiina! Kauden {race}. osakilpailu "
    "alkaa pian, paikkana {track} ja maana {country}. Selostajina {c1} ja {c2}. Siinä "
    "tärkeimmät, nyt mennään!",
};
// All five variants use the same five placeholders, so the welcome is filled without looking at
// the variant number. The dot after {race} makes the figure an ordinal: race 3 reads as "3.
// osakilpailu", the third round.
static_assert(kWelcome.size() == 5);

// A question and its answer share one string, split by a line break, so a draw cannot pair them
// wrongly. Both variants need {c2first}; variant 1 alone holds {minutes}, and the composer draws a
// number just for it.
constexpr std::array kPreRace = {
    "-No niin {c2first}, lähtöön on enää {minutes} minuuttia. Mitä odotat tältä kisalta?\n"
    "-Odotan ennen kaikkea, että kaikki pääsevät ensimmäisestä mutkasta ehjinä läpi. Ja että "
    "tuotanto tuo meille vihdoin ne munkit.",
    "-{c2first}, sinä olet seurannut tätä lajia pidempään kuin kukaan meistä muistaa. Mikä "
    "tässä radassa on vaikeinta?\n"
    "-Pysyä sillä. Kaikki muu on helppoa.",
};
static_assert(kPreRace.size() == 2);

// Paired with kWetWeather: one variant number is drawn before the weather is known, so number 2
// may land in either set.
constexpr std::array kDryWeather = {
    "-{c1first}, katsopa ikkunasta: taivas on sininen ja rata kuiva kuin korppu. Sadekumit "
    "saavat tänään levätä varikon perällä.",
    "-Sääennuste lupaa poutaa, {c1first}. Aurinkorasvaa kuluu tänään enemmän kuin sateenvarjoja."
    "\n-Hyvä niin. Viime kerralla kastuin pelkästä ennusteesta.",
    "-Sitten sää: poutaa koko kilpailun ajaksi, ja rata on kuiva. Renkaiden valinta on tänään "
    "helppo.",
};
// The composer draws with a fixed pick(3) here instead of reading the size, so this count and the
// wet one must change together with that call.
static_assert(kDryWeather.size() == 3);

constexpr std::array kWetWeather = {
    "-{c1first}, nyt sataa! Ja kunnolla sataakin. Kuljettajilla on edessä märkä ja liukas "
    "iltapäivä, ja meillä märät katsomot.",
    "-Taivas repesi juuri, {c1first}. Sadekumit menevät alle joka tallissa, ja varikkomiehet "
    "juoksevat sateenvarjojen kanssa.",
    "-Sitten sää: rankkasade on kastellut radan läpimäräksi. Tästä tulee vesisota.",
};
static_assert(kWetWeather.size() == 3);

// No placeholders and no variant singled out, so the order is free. The sentence is drawn without
// regard to which track is raced.
constexpr std::array kTrack = {
    "-Rata on tunnettu pitkistä suoristaan ja tiukoista mutkistaan. Ohittaminen on täällä yhtä "
    "helppoa kuin parkkipaikan löytäminen jouluaattona.",
    "-Tämä rata on kuljettajien suosikki. Ainakin niiden, jotka eivät ole täällä vielä ajaneet "
    "seinään.",
    "-Mutkat ovat nopeita ja reunakivet korkeita. Jousitusmiehillä on ollut kiireinen viikko.",
    "-Täällä moottorin teho ratkaisee. Pitkällä suoralla vauhti nousee yli kolmensadan, ja "
    "peruutuspeili täyttyy hetkessä.",
    "-Radan pinta uusittiin talvella, joten pitoa pitäisi riittää. Tai sitten ei. Sen näemme "
    "pian.",
};
static_assert(kTrack.size() == 5);

constexpr std::array kTransition = {
    "-Mutta katsotaanpa, mitä varikolla tapahtuu.",
    "-Siirrytään sitten tallien kuulumisiin.",
    "-Ennen lähtöä vielä tuoreimmat juorut varikolta.",
};
static_assert(kTransition.size() == 3);

// Variant 1 pairs {engine} with a driver of the same team, so it must stay first; the others take
// a random race driver. The placeholders stand as subjects, which lets names go in without a case
// ending.
constexpr std::array kTeamNews = {
    "-{engine} on tuonut tähän kisaan uuden moottoriversion, ja {driver} kehui sitä aamulla "
    "maasta taivaisiin. Katsotaan, kestääkö kehu maaliin asti.",
    "-{driver} valitti aamulla, että istuin on liian kova. Mekaanikot lupasivat tyynyn, jos "
    "pisteitä tulee.",
    "-Varikkohuhujen mukaan {driver} on vaihtamassa tallia kauden jälkeen. Itse hän kiistää "
    "kaiken ja hymyilee salaperäisesti.",
};
static_assert(kTeamNews.size() == 3);

// Variant 1 alone names a driver. The other two are passed on unfilled, so {driver} in either
// would be shown literally.
constexpr std::array kWarmUpLap = {
    "-Autot lähtevät lämmittelykierrokselle. {driver} kiemurtelee renkaitaan lämpimiksi niin "
    "innokkaasti, että katsojille tulee merisairaus.",
    "-Lämmittelykierros on käynnissä, ja kaikki autot pääsivät liikkeelle. Sekin on jo "
    "saavutus.",
    "-Nyt lämmittelykierrokselle! Jännitys tiivistyy, ja niin tiivistyy selostamon ikkunakin.",
};
static_assert(kWarmUpLap.size() == 3);

// Each variant has its own branch in the composer: one driver and {c2first}, then two drivers,
// then three. The last is the else branch, so a fourth variant would also be given three drivers.
constexpr std::array kStart = {
    "-Valot sammuvat ja matkaan! {driver} lähtee aivan uskomattomasti! {c2first}, näitkö tuon?",
    "-Lähtö on käynnissä! {driver} ja {driver2} ottavat ensimmäisessä mutkassa yhteen, mutta "
    "molemmat jatkavat. Renkaista nousee savua kuin saunan piipusta.",
    "-Ja matkaan! {driver}, {driver2} ja {driver3} ajavat ensimmäiseen mutkaan rinnakkain. Kolme "
    "autoa, yksi ajolinja. Matematiikka ei täsmää, mutta kaikki selviävät!",
};
static_assert(kStart.size() == 3);

// Spoken only after start variant 1, whose closing question these answer; each has to work as a
// reply to whether commentator 2 saw the start.
constexpr std::array kStartReaction = {
    "-Näin, mutta en usko vieläkään.",
    "-En nähnyt, olin juuri kaatamassa kahvia.",
    "-Näin! Nostin kädet pystyyn, ja nyt mikrofoni on lattialla.",
    "-Kyllä näin. Tuollaista lähtöä ei ole nähty sitten viime kisan.",
    "-Näin, ja varikolla mekaanikot halaavat jo toisiaan.",
};
static_assert(kStartReaction.size() == 5);

// Each text is a whole exchange, with a dash opening both lines, so one draw yields a question and
// its matching reply.
constexpr std::array kIncident = {
    "-Näyttääkö siltä, että joku olisi jo ajanut ulos?\n-Ei vielä, mutta päivä on nuori.",
    "-Oliko tuo kosketus, vai kuvittelinko vain?\n-Tuomaristo tutkii asiaa. Minä en tutki "
    "mitään, minä syön voileipää.",
    "-Hetkinen, mitä tuolla takasuoralla tapahtui?\n-Joku kävi nurmella leikkaamassa ruohoa. "
    "Palvelu pelaa.",
    "-Tuleeko tästä turva-auto?\n-Ei tule. Turva-auton kuljettaja on kuulemma vielä lounaalla.",
    "-Kuulin pamauksen. Oliko se moottori?\n-Ei, se oli minun tuolini.",
};
static_assert(kIncident.size() == 5);

// Variant 3 compares lap times with a weather forecast and names nobody; the composer skips the
// driver draw for that number.
constexpr std::array kDriverBanter = {
    "-{driver} ajaa tänään kuin mies, jolla on kiire kotiin saunaan.",
    "-Katsokaa, miten {driver} jarruttaa! Myöhään, myöhemmin, aivan liian myöhään... ja silti "
    "pysyy radalla!",
    "-Kierrosajat ovat tasaisia kuin suomalaisen kesän sääennuste.",
    "-{driver} on tänään hyvällä tuulella. Tallin radiossa on kuultu jo kaksi vitsiä ja yksi "
    "laulu.",
    "-{driver} kyselee radiossa, mihin aikaan kisa loppuu. Tallipäällikkö ei vastaa.",
};
static_assert(kDriverBanter.size() == 5);

// Variant 2 holds {driver} and is tested by number; variant 1 goes out as it stands.
constexpr std::array kToTheBreak = {
    "-Nyt on pienen tauon paikka. Älkää menkö mihinkään!",
    "-Pidämme lyhyen mainostauon. Sillä välin {driver} miettii, miten edellä ajava ohitetaan.",
};
static_assert(kToTheBreak.size() == 2);

constexpr std::array kBackFromBreak = {
    "-Ja olemme taas linjoilla! Tauon aikana ei onneksi tapahtunut mitään. Tai jos tapahtui, "
    "emme kerro.",
    "-Tervetuloa takaisin! Kisa jatkuu kiivaana, ja minä jatkan kahvin juontia.",
    "-Mainokset on katsottu, ja nyt takaisin radalle.",
};
static_assert(kBackFromBreak.size() == 3);

// Variants 2 and 3 need two different drivers, 1 and 4 just one. If 1 and 2 changed places, a raw
// {driver2} would stay in the text.
constexpr std::array kRaceSituation = {
    "-Kärjestä sen verran, että {driver} painaa menemään aivan hurjaa vauhtia.",
    "-{driver} on nyt aivan kiinni edellä ajavassa autossa, jota ohjastaa {driver2}. Tästä tulee "
    "kaunista katseltavaa!",
    "-{driver} ja {driver2} käyvät kovaa kaksinkamppailua. Kumpikaan ei anna senttiäkään "
    "periksi.",
    "-{driver} on pudonnut muutaman sijan. Jotain on sattunut, tai sitten hän vain ihailee "
    "maisemia.",
};
static_assert(kRaceSituation.size() == 4);

// A set of one still goes through choose: the pick can only give 1, which maps to index 0.
constexpr std::array kPitStopQuestion = {
    "-{c1first}, milloin ensimmäiset varikkopysähdykset alkavat?",
};
static_assert(kPitStopQuestion.size() == 1);

// The filling depends on the position: variant 3 takes nothing, variant 4 {team}, and 1, 2 and 5
// {driver}. A sixth would be treated as a driver line.
constexpr std::array kPitStopGuess = {
    "-Veikkaan, että {driver} tulee ensimmäisenä varikolle. Renkaat näyttävät jo aika kuluneilta.",
    "-Minusta {driver} yrittää selvitä yhdellä pysähdyksellä. Rohkea veto, tai sitten ei.",
    "-Hyvä kysymys. Kysyn sitä itseltäni joka kisassa, enkä ole vielä saanut vastausta.",
    "-{team}-tallin varikkomiehet seisovat jo valmiina renkaineen. Ne kaverit vaihtavat renkaat "
    "nopeammin kuin minä sukat.",
    "-{driver} on kuulemma tankattu niin täyteen, että pääsee maaliin asti ilman pysähdystä. Tai "
    "ainakin melkein.",
};
static_assert(kPitStopGuess.size() == 5);

constexpr std::array kWinnerTipQuestion = {
    "-{c1first}, kuka tämän voittaa?",
    "-No {c1first}, uskallatko veikata voittajaa?",
};
static_assert(kWinnerTipQuestion.size() == 2);

// Every variant names the tipped winner through {driver}, so the composer draws one without
// checking the number.
constexpr std::array kWinnerTip = {
    "-Minä luotan siihen, että {driver} vie tämän kotiin.",
    "-Sydän sanoo yhtä ja järki toista, mutta veikkaan, että {driver} voittaa.",
    "-Helppo kysymys: {driver}. Jos olen väärässä, tarjoan munkit koko tuotannolle.",
};
static_assert(kWinnerTip.size() == 3);

// Variant 2 is the pair line: its {driver} and {driver2} are two different drivers drawn at
// random, not the actual leaders.
constexpr std::array kLastLaps = {
    "-Ja olemme taas täällä. Kisa on loppusuoralla, enää muutama kierros jäljellä!",
    "-Viimeiset kierrokset ovat alkaneet, ja {driver} ja {driver2} taistelevat yhä tiukasti "
    "sijoituksista!",
};
static_assert(kLastLaps.size() == 2);

// Variant 3 alone has {driver}. None of the sentences states a result, since the commentary is
// composed before the race.
constexpr std::array kFinish = {
    "-Ruutulippu heilahtaa, ja kisa on ohi! Mikä kilpailu!",
    "-Ja siinä se! Maaliviiva on ylitetty. Nyt jännittämään, miltä tulokset näyttävät.",
    "-Maalissa! {driver} tuulettaa niin, että auto melkein keikahtaa. Tulokset tulevat aivan "
    "pian.",
    "-Kilpailu on päättynyt. Kiitos seurasta, ja nyt katsotaan tulokset.",
};
static_assert(kFinish.size() == 4);

// Lets arrays of different lengths share one return type: N is deduced and becomes the span's
// run-time size. The span does not own the texts, so the array passed in must outlive it, as the
// constants above do.
template <std::size_t N>
std::span<const char* const> all(const std::array<const char*, N>& texts) {
    return {texts.data(), texts.size()};
}

}  // namespace

// This switch ties each enumerator to its array, so a new set needs an enumerator, an array and a
// case. Leaving out a default lets compilers that check enum switches point out a forgotten case.
std::span<const char* const> broadcastTexts(BroadcastText set) {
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
    // Reached when the value matches no case. The span is then empty, and choose, which needs at
    // least one text, cannot draw from it.
    return {};
}

}  // namespace kisapomo
