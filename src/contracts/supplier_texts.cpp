// What the suppliers say at the table, each in the voice of its trade.

#include "contracts/suppliers.h"

namespace kisapomo {

namespace {

// The five groups are matched to the members of TalkTexts by position, so their order carries the
// meaning: an offer so low that the talk ends, a request for more, patience running out, a deal,
// and a deal the supplier is delighted with. They hold 5, 10, 5, 5 and 5 lines, as in the other
// tables below. Groups of equal size are easy to exchange unnoticed: with the third and fourth
// swapped, the supplier would say goodbye over an agreed deal.
const TalkTexts kEngineTalk = {
    {KP_TEXT("Suppliers", "Tuollaisella summalla ei saa edes mäntää! Hyvästi."),
     KP_TEXT("Suppliers", "Loukkaavaa! Meidän moottorimme ovat maailman parhaita."),
     KP_TEXT("Suppliers", "Jos ei rahaa tule ei tule moottoreitakaan! Hyvästi."),
     KP_TEXT("Suppliers", "Naurettava tarjous. Keskustelu on päättynyt."),
     KP_TEXT("Suppliers", "Menkää ostamaan moottorinne romuttamolta!")},
    {KP_TEXT("Suppliers", "Rahaa! Tahdon lisää rahaa!"),
     KP_TEXT("Suppliers", "Moottorin kehitys maksaa. Tarvitsemme enemmän."),
     KP_TEXT("Suppliers", "Hyvä alku, mutta ei vielä riitä."),
     KP_TEXT("Suppliers", "Sylinterit eivät pyöri ilmaiseksi."),
     KP_TEXT("Suppliers", "Meillä on muitakin asiakkaita, jotka maksavat paremmin."),
     KP_TEXT("Common", "Lisää nollia, kiitos."),
     KP_TEXT("Common", "Harkitkaa tarjoustanne uudelleen."),
     KP_TEXT("Suppliers", "Tuolla hinnalla saatte vain puolet hevosvoimista."),
     KP_TEXT("Suppliers", "Insinöörimme haluavat palkkansa. Lisää rahaa."),
     KP_TEXT("Suppliers", "Olemme lähellä, mutta emme vielä perillä.")},
    {KP_TEXT("Suppliers", "Kärsivällisyytemme loppui. Hyvästi!"),
     KP_TEXT("Suppliers", "Emme jaksa enää tinkiä. Etsikää toinen moottori."),
     KP_TEXT("Suppliers", "Tämä oli tässä. Moottorit menevät muualle."),
     KP_TEXT("Suppliers", "Kello on paljon ja tarjous pieni. Lähdemme."),
     KP_TEXT("Suppliers", "Ei kiinnosta enää. Näkemiin.")},
    {KP_TEXT("Suppliers", "Sovittu! Moottorit toimitetaan tallille."),
     KP_TEXT("Suppliers", "Hyvä on, kaupat tehty."),
     KP_TEXT("Suppliers", "Tuolla hinnalla moottorit ovat teidän."),
     KP_TEXT("Suppliers", "Hyväksymme tarjouksen."),
     KP_TEXT("Suppliers", "Kättä päälle, moottorit ovat matkalla.")},
    {KP_TEXT("Suppliers", "Mahtavaa! Teemme teille parhaat moottorimme!"),
     KP_TEXT("Suppliers", "Upea tarjous! Insinöörimme tanssivat ilosta."),
     KP_TEXT("Suppliers", "Erinomaista! Tästä tulee pitkä ja hieno yhteistyö."),
     KP_TEXT("Suppliers", "Loistavaa! Moottorit kiillotetaan teitä varten."),
     KP_TEXT("Suppliers", "Ilahduttavaa! Olette unelma-asiakas.")},
};

// Keeps the same five groups, but the wording speaks to an existing customer about going on, so it
// does not fit a first talk. One of the ten requests for more hints that a longer contract could
// help the price. Each renewal table has such a line and no first-talk table does; it is advice to
// the player and has to agree with how the renewal talk weighs the length.
const TalkTexts kEngineRenewal = {
    {KP_TEXT("Suppliers", "Jatkosopimus tuolla summalla? Ei ikinä!"),
     KP_TEXT("Suppliers", "Loukkaatte vanhaa kumppania. Hyvästi."),
     KP_TEXT("Suppliers", "Ilman rahaa ei ole jatkoa."),
     KP_TEXT("Suppliers", "Tuo tarjous päättää yhteistyömme."),
     KP_TEXT("Suppliers", "Vanha asiakas tai ei, tuo on liian vähän. Loppu.")},
    {KP_TEXT("Suppliers", "Jatko maksaa vähän enemmän."),
     KP_TEXT("Suppliers", "Moottorit ovat kallistuneet. Lisää rahaa."),
     KP_TEXT("Suppliers", "Vanhalle asiakkaalle hyvä hinta, mutta ei noin hyvä."),
     KP_TEXT("Suppliers", "Vielä hieman lisää, kiitos."),
     KP_TEXT("Suppliers", "Emme jatka tuolla hinnalla."),
     KP_TEXT("Suppliers", "Pidempi sopimus voisi auttaa hintaa."),
     KP_TEXT("Common", "Korottakaa tarjousta."),
     KP_TEXT("Suppliers", "Kilpailijat tarjoavat meille enemmän."),
     KP_TEXT("Suppliers", "Kehitystyö maksaa. Tarvitsemme lisää."),
     KP_TEXT("Suppliers", "Melkein, mutta ei aivan.")},
    {KP_TEXT("Suppliers", "Riittää! Jatkoa ei tule."),
     KP_TEXT("Suppliers", "Emme enää halua jatkaa kanssanne."),
     KP_TEXT("Suppliers", "Tinkiminen loppuu tähän. Hyvästi."),
     KP_TEXT("Suppliers", "Etsikää uusi moottoritoimittaja."),
     KP_TEXT("Suppliers", "Yhteistyömme päättyy nyt.")},
    {KP_TEXT("Suppliers", "Jatketaan yhteistyötä!"),
     KP_TEXT("Suppliers", "Sovittu, moottorit tulevat jatkossakin."),
     KP_TEXT("Suppliers", "Hyvä on, jatkosopimus on tehty."),
     KP_TEXT("Suppliers", "Hyväksymme jatkon."), KP_TEXT("Suppliers", "Kättä päälle, jatketaan.")},
    {KP_TEXT("Suppliers", "Hienoa! Jatketaan entistä paremmin!"),
     KP_TEXT("Suppliers", "Upeaa! Parhaat moottorit teille jatkossakin."),
     KP_TEXT("Suppliers", "Mahtava jatkotarjous!"),
     KP_TEXT("Suppliers", "Ilolla jatkamme yhteistyötä!"),
     KP_TEXT("Suppliers", "Erinomaista! Olette paras asiakkaamme.")},
};

// The first argument of KP_TEXT is the context a text is filed under, and the Finnish wording is
// looked up within it. A line used in several tables must therefore keep the same context and
// spelling in each: "Vielä vähän lisää." is under Common here and in both oil tables, and
// "Harkitkaa uudelleen." is under Suppliers here and in kOilTalk. Changing one copy makes it a
// separate text that needs its own translation.
const TalkTexts kTyreTalk = {
    {KP_TEXT("Suppliers", "Renkaat maksavat! Tajuatkos sitä?"),
     KP_TEXT("Suppliers", "Tuolla saa vain polkupyörän renkaat. Hyvästi."),
     KP_TEXT("Suppliers", "Kumia ei jaeta ilmaiseksi!"),
     KP_TEXT("Suppliers", "Loukkaava tarjous. Emme neuvottele enää."),
     KP_TEXT("Suppliers", "Menkää ajamaan vanteilla!")},
    {KP_TEXT("Suppliers", "Kumi on kallista. Lisää rahaa!"),
     KP_TEXT("Suppliers", "Tarvitsemme enemmän, jotta pito riittää."),
     KP_TEXT("Suppliers", "Märän kelin seos maksaa lisää."),
     KP_TEXT("Suppliers", "Hyvä yritys, mutta ei riitä."),
     KP_TEXT("Suppliers", "Lisää rahaa, niin renkaat pitävät."),
     KP_TEXT("Suppliers", "Tuolla hinnalla saatte vain kuivan kelin renkaat."),
     KP_TEXT("Suppliers", "Kilpailijanne maksavat enemmän."),
     KP_TEXT("Suppliers", "Harkitkaa uudelleen."),
     KP_TEXT("Suppliers", "Renkaat kuluvat, rahat eivät saa kulua pois."),
     KP_TEXT("Common", "Vielä vähän lisää.")},
    {KP_TEXT("Suppliers", "Emme jaksa enää. Hyvästi!"),
     KP_TEXT("Suppliers", "Renkaamme menevät muille."),
     KP_TEXT("Suppliers", "Tinkiminen ei kiinnosta. Näkemiin."),
     KP_TEXT("Suppliers", "Pito loppui, neuvottelut myös."),
     KP_TEXT("Common", "Tämä oli tässä.")},
    {KP_TEXT("Suppliers", "Sovittu! Renkaat tulevat tallille."),
     KP_TEXT("Suppliers", "Hyvä on, kaupat tehty."),
     KP_TEXT("Suppliers", "Renkaat ovat teidän tuolla hinnalla."),
     KP_TEXT("Suppliers", "Hyväksymme tarjouksen."),
     KP_TEXT("Suppliers", "Kättä päälle, kumit matkalla.")},
    {KP_TEXT("Suppliers", "Mahtavaa! Parhaat seokset teille!"),
     KP_TEXT("Suppliers", "Upeaa! Renkaanne pitävät kuin liima."),
     KP_TEXT("Suppliers", "Loistava tarjous! Teemme teille omat renkaat."),
     KP_TEXT("Suppliers", "Erinomaista!"),
     KP_TEXT("Suppliers", "Ilahduttavaa! Tervetuloa asiakkaaksi.")},
};

// As in the other tables, no line has a %1 placeholder or names a supplier, a sum or a length.
// Each can be shown as it stands, whichever tyre supplier is at the table. A line that needed a
// value would also need a caller that fills it in.
const TalkTexts kTyreRenewal = {
    {KP_TEXT("Suppliers", "Jatkoa tuolla summalla? Ei käy!"),
     KP_TEXT("Suppliers", "Renkaat maksavat jatkossakin! Hyvästi."),
     KP_TEXT("Suppliers", "Loukkaavaa vanhaa kumppania kohtaan."),
     KP_TEXT("Suppliers", "Tuo tarjous päättää yhteistyön."),
     KP_TEXT("Suppliers", "Ilman rahaa ei jatketa.")},
    {KP_TEXT("Common", "Jatko maksaa hieman enemmän."),
     KP_TEXT("Suppliers", "Kumin hinta on noussut."),
     KP_TEXT("Suppliers", "Vielä vähän lisää, kiitos."),
     KP_TEXT("Suppliers", "Pidempi sopimus auttaisi."),
     KP_TEXT("Common", "Korottakaa tarjousta."),
     KP_TEXT("Suppliers", "Emme jatka noin halvalla."),
     KP_TEXT("Suppliers", "Kilpailijat maksavat paremmin."),
     KP_TEXT("Suppliers", "Lähellä, mutta ei vielä."),
     KP_TEXT("Suppliers", "Märän kelin renkaat ovat kallistuneet."),
     KP_TEXT("Suppliers", "Lisää rahaa, niin jatketaan.")},
    {KP_TEXT("Suppliers", "Riittää! Jatkoa ei tule."),
     KP_TEXT("Suppliers", "Etsikää uusi rengastoimittaja."),
     KP_TEXT("Suppliers", "Emme halua enää jatkaa."),
     KP_TEXT("Common", "Tinkiminen loppuu tähän."), KP_TEXT("Suppliers", "Yhteistyö päättyy.")},
    {KP_TEXT("Common", "Jatketaan!"),
     KP_TEXT("Suppliers", "Sovittu, renkaat tulevat jatkossakin."),
     KP_TEXT("Common", "Jatkosopimus on tehty."), KP_TEXT("Suppliers", "Hyväksymme jatkon."),
     KP_TEXT("Common", "Kättä päälle.")},
    {KP_TEXT("Suppliers", "Hienoa! Parhaat renkaat jatkossakin!"),
     KP_TEXT("Common", "Upea jatkotarjous!"), KP_TEXT("Suppliers", "Ilolla jatkamme!"),
     KP_TEXT("Common", "Mahtavaa, jatketaan!"),
     KP_TEXT("Suppliers", "Erinomaista yhteistyötä!")},
};

// Oil and fuel come from one kind of supplier, so the lines mix the two: the first group alone
// speaks of salad oil, petrol and filling up. The deal lines promise both or speak of tanks, and a
// new line should not suggest that only one of the two is being bought.
const TalkTexts kOilTalk = {
    {KP_TEXT("Suppliers", "Tuolla summalla saa vain salaattiöljyä! Hyvästi."),
     KP_TEXT("Suppliers", "Loukkaavaa! Öljymme ovat parhaita."),
     KP_TEXT("Suppliers", "Ilman rahaa ei tule tippaakaan bensaa."),
     KP_TEXT("Suppliers", "Naurettava tarjous. Keskustelu päättyi."),
     KP_TEXT("Suppliers", "Tankatkaa jossain muualla!")},
    {KP_TEXT("Suppliers", "Öljy on kallista. Lisää rahaa!"),
     KP_TEXT("Suppliers", "Polttoaineen hinta nousee koko ajan."),
     KP_TEXT("Common", "Hyvä alku, mutta ei riitä."),
     KP_TEXT("Suppliers", "Lisää rahaa, niin moottori pysyy voideltuna."),
     KP_TEXT("Suppliers", "Tarvitsemme enemmän."), KP_TEXT("Suppliers", "Harkitkaa uudelleen."),
     KP_TEXT("Suppliers", "Kilpailijat maksavat paremmin."),
     KP_TEXT("Suppliers", "Tuolla hinnalla saatte vain puoli tankkia."),
     KP_TEXT("Common", "Vielä vähän lisää."),
     KP_TEXT("Suppliers", "Jalostamomme vaatii enemmän.")},
    {KP_TEXT("Suppliers", "Emme jaksa enää. Hyvästi!"),
     KP_TEXT("Suppliers", "Öljymme menevät muille."),
     KP_TEXT("Suppliers", "Tinkiminen ei kiinnosta. Näkemiin."),
     KP_TEXT("Suppliers", "Tankki on tyhjä, neuvottelut ohi."),
     KP_TEXT("Common", "Tämä oli tässä.")},
    {KP_TEXT("Suppliers", "Sovittu! Öljyt ja bensat toimitetaan."),
     KP_TEXT("Suppliers", "Hyvä on, kaupat tehty."),
     KP_TEXT("Suppliers", "Tuolla hinnalla tankit ovat teidän."),
     KP_TEXT("Suppliers", "Hyväksymme tarjouksen."), KP_TEXT("Common", "Kättä päälle.")},
    {KP_TEXT("Suppliers", "Mahtavaa! Parhaat seoksemme teille!"),
     KP_TEXT("Suppliers", "Upeaa! Moottorinne kiittää."), KP_TEXT("Suppliers", "Loistava tarjous!"),
     KP_TEXT("Suppliers", "Erinomaista! Täysi tankki joka kisaan."),
     KP_TEXT("Suppliers", "Ilahduttavaa! Tervetuloa asiakkaaksi.")},
};

// Pairs with kOilTalk. A further kind of supplier would need two tables like these, one for the
// first contract and one for the renewal, and a case in each of the two functions below. With only
// one of the cases added, the other talk would fall back to the engine supplier's lines.
const TalkTexts kOilRenewal = {
    {KP_TEXT("Suppliers", "Jatkoa tuolla summalla? Ei käy!"),
     KP_TEXT("Suppliers", "Loukkaavaa vanhaa kumppania kohtaan."),
     KP_TEXT("Suppliers", "Ilman rahaa ei jatketa."),
     KP_TEXT("Suppliers", "Tuo tarjous päättää yhteistyön."),
     KP_TEXT("Suppliers", "Hyvästi, pihit.")},
    {KP_TEXT("Common", "Jatko maksaa hieman enemmän."),
     KP_TEXT("Suppliers", "Öljyn hinta on noussut."), KP_TEXT("Common", "Vielä vähän lisää."),
     KP_TEXT("Suppliers", "Pidempi sopimus auttaisi hintaa."),
     KP_TEXT("Common", "Korottakaa tarjousta."),
     KP_TEXT("Suppliers", "Emme jatka noin halvalla."),
     KP_TEXT("Suppliers", "Kilpailijat maksavat paremmin."), KP_TEXT("Common", "Melkein."),
     KP_TEXT("Suppliers", "Bensa on kallistunut."),
     KP_TEXT("Suppliers", "Lisää rahaa, niin jatketaan.")},
    {KP_TEXT("Suppliers", "Riittää! Jatkoa ei tule."),
     KP_TEXT("Suppliers", "Etsikää uusi öljytoimittaja."),
     KP_TEXT("Suppliers", "Emme halua enää jatkaa."),
     KP_TEXT("Common", "Tinkiminen loppuu tähän."), KP_TEXT("Suppliers", "Yhteistyö päättyy.")},
    {KP_TEXT("Common", "Jatketaan!"),
     KP_TEXT("Suppliers", "Sovittu, tankit täytetään jatkossakin."),
     KP_TEXT("Common", "Jatkosopimus on tehty."), KP_TEXT("Suppliers", "Hyväksymme jatkon."),
     KP_TEXT("Common", "Kättä päälle.")},
    {KP_TEXT("Suppliers", "Hienoa! Parhaat öljyt jatkossakin!"),
     KP_TEXT("Common", "Upea jatkotarjous!"), KP_TEXT("Suppliers", "Ilolla jatkamme!"),
     KP_TEXT("Common", "Mahtavaa, jatketaan!"),
     KP_TEXT("Suppliers", "Erinomaista yhteistyötä!")},
};

}  // namespace

// Returns a reference to a table that lives as long as the program, so a caller may hold on to it
// and nothing is copied. The switch has no default label, which lets a compiler that warns about
// unhandled enumerators point here when a kind is added.
const TalkTexts& supplierTalkTexts(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEngineTalk;
        case SupplierKind::Tyres:
            return kTyreTalk;
        case SupplierKind::Oils:
            return kOilTalk;
    }
    // Reached only by a value that matches none of the cases, such as a number cast to
    // SupplierKind. Without this return the function would run off its end, which is undefined
    // behaviour when a result is expected.
    return kEngineTalk;
}

// Must choose the same trade as supplierTalkTexts() for the same kind, so that a supplier keeps
// his voice from the first contract to its renewal: Tyres gives kTyreTalk there and kTyreRenewal
// here. The two mappings are written separately, and a change to one has to be repeated in the
// other.
const TalkTexts& supplierRenewalTexts(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEngineRenewal;
        case SupplierKind::Tyres:
            return kTyreRenewal;
        case SupplierKind::Oils:
            return kOilRenewal;
    }
    // Falls back to the engine table as the function above does, but to its renewal half, so an
    // unmatched value still gets lines that fit a renewal talk.
    return kEngineRenewal;
}

}  // namespace kisapomo
