// What the drivers say at the table, and the help boxes of the drivers' screens.

#include "contracts/drivers.h"

namespace kisapomo {

// Gives the lines for talks with a driver who is not yet under contract with the team, in five
// groups told apart only by their position. Swapping two groups would make him refuse with the
// words of an acceptance, and no compiler message would warn of it. The counter group has 10 lines
// and each of the others 5, the same shape as the designer's tables, so replace lines one for one.
const TalkTexts& driverTalkTexts() {
    static const TalkTexts texts = {
        // Break-off: the bid was an insult.
        {
            KP_TEXT("Drivers", "Tuollaisella summalla ajaa korkeintaan mikroautoa. Hyvästi!"),
            KP_TEXT("Drivers",
                    "Luuletko todella, että ajan teille taskurahalla? Keskustelu on ohi."),
            KP_TEXT("Drivers",
                    "Nauraisin, jos se ei olisi näin loukkaavaa. En aja tallissanne ikinä."),
            KP_TEXT("Drivers", "Managerini kieltää minua puhumasta kanssanne enää sanaakaan."),
            KP_TEXT("Drivers", "Tuo ei ole tarjous, se on loukkaus. Minä lähden."),
        },
        // Counter: he wants more.
        {
            KP_TEXT("Drivers", "Rahaa! Haluan lisää rahaa!"),
            KP_TEXT("Drivers", "Olen arvokkaampi kuin tuo summa antaa ymmärtää."),
            KP_TEXT("Drivers", "Muut tallit tarjoavat minulle enemmän."),
            KP_TEXT("Common", "Lisää nollia, kiitos."),
            KP_TEXT("Drivers", "Pistä vähän paremmaksi, niin puhutaan."),
            KP_TEXT("Drivers", "Tuolla rahalla en edes vaihda ajohaalareitani."),
            KP_TEXT("Drivers", "Kypäräni maalaaminen maksaa enemmän."),
            KP_TEXT("Drivers", "Hmm... ei aivan sitä, mitä odotin."),
            KP_TEXT("Drivers", "Olet oikeilla jäljillä, mutta et vielä perillä."),
            KP_TEXT("Drivers", "Ajatellaanpa uudestaan. Vähän enemmän, niin ehkä."),
        },
        // Walk-out: out of patience.
        {
            KP_TEXT("Drivers",
                    "Tämä jankkaaminen riittää. Etsin tallin, joka osaa arvostaa minua."),
            KP_TEXT("Drivers", "Kärsivällisyyteni loppui. Näkemiin!"),
            KP_TEXT("Drivers", "Aikani on liian kallista tällaiseen tinkimiseen. Hyvästi."),
            KP_TEXT("Drivers", "Soitin juuri kilpailijallenne. En tarvitse teitä."),
            KP_TEXT("Drivers", "Olen kuullut tarpeeksi. Neuvottelut ovat päättyneet."),
        },
        // Acceptance.
        {
            KP_TEXT("Drivers", "Hyvä on, sovitaan niin."),
            KP_TEXT("Drivers", "Se kelpaa minulle. Missä kynä?"),
            KP_TEXT("Drivers", "Kuulostaa reilulta. Olen mukana."),
            KP_TEXT("Drivers", "Selvä. Ajan teille parhaani mukaan."),
            KP_TEXT("Drivers", "Kättä päälle, sopimus on syntynyt."),
        },
        // Delighted acceptance.
        {
            KP_TEXT("Drivers", "Loistavaa! Tästä tulee upea yhteistyö!"),
            KP_TEXT("Drivers", "Mahtavaa! Ajan teille vaikka seinän läpi!"),
            KP_TEXT("Drivers", "Vau! En olisi uskaltanut pyytää noin paljon!"),
            KP_TEXT("Drivers", "Uskomatonta! Olette paras talli, jonka tiedän!"),
            KP_TEXT("Drivers", "Tätä on juhlittava! Sopimus on täydellinen!"),
        },
    };
    // The table is static: it is built on the first call and lives until the program ends, so the
    // returned reference stays valid and later calls give the same object.
    return texts;
}

// The renewal counterpart of driverTalkTexts, with the same group order and the same 5, 10, 5, 5
// and 5 lines, so that one kind of talk code can read either table. The lines speak of past
// results and loyalty, which would make no sense from a driver met for the first time. One counter
// line, the plain call for more money, stands in both tables under the same "Drivers" heading;
// when rewording it, change both places.
const TalkTexts& driverRenewalTexts() {
    static const TalkTexts texts = {
        // Break-off.
        {
            KP_TEXT("Drivers", "Kaiken sen jälkeen, mitä olen tehnyt tallille? Tämä on loukkaus."),
            KP_TEXT("Drivers", "Tuolla summalla voit etsiä itsellesi uuden kuljettajan."),
            KP_TEXT("Drivers", "Luulin, että arvostatte minua. Olin väärässä."),
            KP_TEXT("Drivers", "En jatka päivääkään tuollaisella palkalla."),
            KP_TEXT("Drivers", "Tämä oli tässä. En aja teille enää."),
        },
        // Counter.
        {
            KP_TEXT("Drivers", "Ansaitsen enemmän kuin viime kaudella."),
            KP_TEXT("Drivers", "Tuloksiini nähden tuo on liian vähän."),
            KP_TEXT("Drivers", "Jatkan mielelläni, mutta en tuolla rahalla."),
            KP_TEXT("Drivers", "Muistakaa, kuka teille pisteet ajoi."),
            KP_TEXT("Drivers", "Pikkuisen parempi tarjous, niin jatketaan."),
            KP_TEXT("Drivers", "Rahaa! Haluan lisää rahaa!"),
            KP_TEXT("Drivers", "Vanhalla palkalla en jatka."),
            KP_TEXT("Drivers", "Olen ollut uskollinen. Se maksaa."),
            KP_TEXT("Drivers", "Lisää, niin allekirjoitan."),
            KP_TEXT("Drivers", "Ei aivan vielä. Nosta vähän."),
        },
        // Walk-out.
        {
            KP_TEXT("Drivers", "Olen kyllästynyt tähän tinkimiseen. En jatka kanssanne."),
            KP_TEXT("Drivers", "Muut tallit osaavat arvostaa minua. Hyvästi."),
            KP_TEXT("Drivers", "Tämä riittää. Etsikää uusi kuljettaja."),
            KP_TEXT("Drivers", "En aio enää kuunnella näitä tarjouksia."),
            KP_TEXT("Drivers", "Kärsivällisyyteni loppui. Lähden muualle."),
        },
        // Acceptance.
        {
            KP_TEXT("Drivers", "Hyvä on, jatketaan yhdessä."),
            KP_TEXT("Drivers", "Se käy. Jatkan mielelläni."),
            KP_TEXT("Drivers", "Kuulostaa reilulta. Pysyn tallissa."),
            KP_TEXT("Drivers", "Selvä, jatkosopimus on syntynyt."),
            KP_TEXT("Drivers", "Sovittu. Tehdään hyvä kausi."),
        },
        // Delighted.
        {
            KP_TEXT("Drivers", "Mahtavaa! Tämä talli on kotini!"),
            KP_TEXT("Drivers", "Loistavaa! Ajan teille loppu-urani!"),
            KP_TEXT("Drivers", "Uskomatonta! Tiesin, että arvostatte minua!"),
            KP_TEXT("Drivers", "Vau! Tästä tulee paras kauteni!"),
            KP_TEXT("Drivers", "Täydellistä! En voisi olla onnellisempi!"),
        },
    };
    // As in driverTalkTexts, the caller gets a reference to the one static table and has nothing
    // to release.
    return texts;
}

namespace driver_texts {

// Explains the row of five bare numbers after the level label. The numbers carry no headings of
// their own, so this list is their only key here and must follow the order in which the skills are
// stored and shown. The adjoining literals form one text: a line ends only where \n is written,
// and \n\n leaves an empty line. The retirement mark is quoted as the player sees it, so it has to
// change along with the mark itself.
const Text kDriversHelp =
    KP_TEXT("Drivers",
            "Taso-sanan jälkeiset viisi lukua kertovat kuljettajan taidot:\n"
            "1. Aika-ajovauhti\n"
            "2. Kilpailutaito\n"
            "3. Testaus ja auton kehittäminen\n"
            "4. Ajaminen kuivalla kelillä\n"
            "5. Ajaminen märällä kelillä\n\n"
            "Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi.\n\n"
            "ELÄKE! teksti kertoo, että kuljettaja jää nykyisen sopimuksen jälkeen eläkkeelle.");

// Explains the column abbreviations of the driver market in two blocks, divided by an empty line:
// the request and the five skills first, the career totals after it. KI occurs in both, as racing
// skill in the first block and as the number of races in the second, so the block tells which one
// is meant. The 10-20 scale applies to the five skills and not to PP, which is an amount in
// millions a year. PP has two meanings over time: his request at first, then the latest bid made
// to him.
const Text kMarketHelp = KP_TEXT("Drivers",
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
                                 "NO = Kilpailun nopeimmat kierrokset uran aikana");

}  // namespace driver_texts

}  // namespace kisapomo
