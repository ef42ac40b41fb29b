// What the drivers say at the table, and the help boxes of the drivers' screens.

#include "contracts/drivers.h"

namespace kisapomo {

// Supplies the Finnish lines drivers speak in salary talks, one set for new contracts and one for
// renewals, and two help boxes explaining the figures on the drivers' screens. Each set is a
// function-local static, built on the first call and then handed out by reference, so callers
// share one unchanging copy. The five groups are matched to TalkTexts by position, which means
// that reordering them changes which outcome a line is spoken for. Each set has ten
// counter-demands and five lines for each other outcome. The help boxes are plain constants and
// keep no state.
const TalkTexts& driverTalkTexts() {
    static const TalkTexts texts = {
        // Break-off: the bid was an insult.
        {
            "Tuollaisella summalla ajaa korkeintaan mikroautoa. Hyvästi!",
            "Luuletko todella, että ajan teille taskurahalla? Keskustelu on ohi.",
            "Nauraisin, jos se ei olisi näin loukkaavaa. En aja tallissanne ikinä.",
            "Managerini kieltää minua puhumasta kanssanne enää sanaakaan.",
            "Tuo ei ole tarjous, se on loukkaus. Minä lähden.",
        },
        // Counter: he wants more.
        {
            "Rahaa! Haluan lisää rahaa!",
            "Olen arvokkaampi kuin tuo summa antaa ymmärtää.",
            "Muut tallit tarjoavat minulle enemmän.",
            "Lisää nollia, kiitos.",
            "Pistä vähän paremmaksi, niin puhutaan.",
            "Tuolla rahalla en edes vaihda ajohaalareitani.",
            "Kypäräni maalaaminen maksaa enemmän.",
            "Hmm... ei aivan sitä, mitä odotin.",
            "Olet oikeilla jäljillä, mutta et vielä perillä.",
            "Ajatellaanpa uudestaan. Vähän enemmän, niin ehkä.",
        },
        // Walk-out: out of patience.
        {
            "Tämä jankkaaminen riittää. Etsin tallin, joka osaa arvostaa minua.",
            "Kärsivällisyyteni loppui. Näkemiin!",
            "Aikani on liian kallista tällaiseen tinkimiseen. Hyvästi.",
            "Soitin juuri kilpailijallenne. En tarvitse teitä.",
            "Olen kuullut tarpeeksi. Neuvottelut ovat päättyneet.",
        },
        // Acceptance.
        {
            "Hyvä on, sovitaan niin.",
            "Se kelpaa minulle. Missä kynä?",
            "Kuulostaa reilulta. Olen mukana.",
            "Selvä. Ajan teille parhaani mukaan.",
            "Kättä päälle, sopimus on syntynyt.",
        },
        // Delighted acceptance.
        {
            "Loistavaa! Tästä tulee upea yhteistyö!",
            "Mahtavaa! Ajan teille vaikka seinän läpi!",
            "Vau! En olisi uskaltanut pyytää noin paljon!",
            "Uskomatonta! Olette paras talli, jonka tiedän!",
            "Tätä on juhlittava! Sopimus on täydellinen!",
        },
    };
    return texts;
}

// The group order must stay the same as in driverTalkTexts, since both fill the same type by
// position. The wording assumes a driver who already races for the team, speaking of last season,
// loyalty and staying on, so these lines would sound wrong in a first talk. One counter-demand,
// the cry for more money, appears in both sets.
const TalkTexts& driverRenewalTexts() {
    static const TalkTexts texts = {
        // Break-off.
        {
            "Kaiken sen jälkeen, mitä olen tehnyt tallille? Tämä on loukkaus.",
            "Tuolla summalla voit etsiä itsellesi uuden kuljettajan.",
            "Luulin, että arvostatte minua. Olin väärässä.",
            "En jatka päivääkään tuollaisella palkalla.",
            "Tämä oli tässä. En aja teille enää.",
        },
        // Counter.
        {
            "Ansaitsen enemmän kuin viime kaudella.",
            "Tuloksiini nähden tuo on liian vähän.",
            "Jatkan mielelläni, mutta en tuolla rahalla.",
            "Muistakaa, kuka teille pisteet ajoi.",
            "Pikkuisen parempi tarjous, niin jatketaan.",
            "Rahaa! Haluan lisää rahaa!",
            "Vanhalla palkalla en jatka.",
            "Olen ollut uskollinen. Se maksaa.",
            "Lisää, niin allekirjoitan.",
            "Ei aivan vielä. Nosta vähän.",
        },
        // Walk-out.
        {
            "Olen kyllästynyt tähän tinkimiseen. En jatka kanssanne.",
            "Muut tallit osaavat arvostaa minua. Hyvästi.",
            "Tämä riittää. Etsikää uusi kuljettaja.",
            "En aio enää kuunnella näitä tarjouksia.",
            "Kärsivällisyyteni loppui. Lähden muualle.",
        },
        // Acceptance.
        {
            "Hyvä on, jatketaan yhdessä.",
            "Se käy. Jatkan mielelläni.",
            "Kuulostaa reilulta. Pysyn tallissa.",
            "Selvä, jatkosopimus on syntynyt.",
            "Sovittu. Tehdään hyvä kausi.",
        },
        // Delighted.
        {
            "Mahtavaa! Tämä talli on kotini!",
            "Loistavaa! Ajan teille loppu-urani!",
            "Uskomatonta! Tiesin, että arvostatte minua!",
            "Vau! Tästä tulee paras kauteni!",
            "Täydellistä! En voisi olla onnellisempi!",
        },
    };
    return texts;
}

namespace driver_texts {

// The legend numbers the five skills instead of abbreviating them: qualifying pace, racing skill,
// testing and development, dry driving, wet driving. The numbers stand for positions in the row of
// figures after the word Taso, so this text has to follow any change in the order in which skills
// are printed.
const char* const kDriversHelp =
    "Taso-sanan jälkeiset viisi lukua kertovat kuljettajan taidot:\n"
    "1. Aika-ajovauhti\n"
    "2. Kilpailutaito\n"
    "3. Testaus ja auton kehittäminen\n"
    "4. Ajaminen kuivalla kelillä\n"
    "5. Ajaminen märällä kelillä\n\n"
    "Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi.\n\n"
    "ELÄKE! teksti kertoo, että kuljettaja jää nykyisen sopimuksen jälkeen eläkkeelle.";

// Explains two groups of columns, parted by the blank line: the salary figure and skills first,
// career totals after. KI occurs in both, as racing skill above and as career races below, so the
// grouping is what tells them apart. The adjacent literals join into one string, and each row
// needs its own line break or it would run into the next.
const char* const kMarketHelp =
    "PP = Palkkapyyntö tai viimeisin tarjouksesi, M€ / vuosi\n"
    "AA = Aika-ajovauhti\n"
    "KI = Kilpailutaito\n"
    "TE = Testaus ja auton kehittäminen\n"
    "KU = Ajaminen kuivalla kelillä\n"
    "MÄ = Ajaminen märällä kelillä\n"
    "Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi.\n\n"
    "KI = Kilpailut uran aikana\n"
    "PI = Pisteet uran aikana\n"
    "VO = Voitot uran aikana\n"
    "PA = Paalupaikat uran aikana\n"
    "NO = Kilpailun nopeimmat kierrokset uran aikana";

}  // namespace driver_texts

}  // namespace kisapomo
