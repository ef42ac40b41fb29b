// What the suppliers say at the table, each in the voice of its trade.

#include "contracts/suppliers.h"

namespace kisapomo {

namespace {

// The five groups are matched by position: an insulted farewell, a demand for more, lost patience,
// a plain acceptance and a delighted one. Swapping two of them still compiles but makes the
// supplier say the opposite of what happened. The second group has ten lines and the others five,
// and the other tables here keep the same sizes.
const TalkTexts kEngineTalk = {
    {"Tuollaisella summalla ei saa edes mäntää! Hyvästi.",
     "Loukkaavaa! Meidän moottorimme ovat maailman parhaita.",
     "Jos ei rahaa tule ei tule moottoreitakaan! Hyvästi.",
     "Naurettava tarjous. Keskustelu on päättynyt.", "Menkää ostamaan moottorinne romuttamolta!"},
    {"Rahaa! Tahdon lisää rahaa!", "Moottorin kehitys maksaa. Tarvitsemme enemmän.",
     "Hyvä alku, mutta ei vielä riitä.", "Sylinterit eivät pyöri ilmaiseksi.",
     "Meillä on muitakin asiakkaita, jotka maksavat paremmin.", "Lisää nollia, kiitos.",
     "Harkitkaa tarjoustanne uudelleen.", "Tuolla hinnalla saatte vain puolet hevosvoimista.",
     "Insinöörimme haluavat palkkansa. Lisää rahaa.", "Olemme lähellä, mutta emme vielä perillä."},
    {"Kärsivällisyytemme loppui. Hyvästi!", "Emme jaksa enää tinkiä. Etsikää toinen moottori.",
     "Tämä oli tässä. Moottorit menevät muualle.", "Kello on paljon ja tarjous pieni. Lähdemme.",
     "Ei kiinnosta enää. Näkemiin."},
    {"Sovittu! Moottorit toimitetaan tallille.", "Hyvä on, kaupat tehty.",
     "Tuolla hinnalla moottorit ovat teidän.", "Hyväksymme tarjouksen.",
     "Kättä päälle, moottorit ovat matkalla."},
    {"Mahtavaa! Teemme teille parhaat moottorimme!", "Upea tarjous! Insinöörimme tanssivat ilosta.",
     "Erinomaista! Tästä tulee pitkä ja hieno yhteistyö.",
     "Loistavaa! Moottorit kiillotetaan teitä varten.", "Ilahduttavaa! Olette unelma-asiakas."},
};

// These lines speak to an existing customer about carrying on, so they belong to the talk over an
// expired contract. The hint that a longer contract could help the price fits there because the
// renewal talk passes on the chosen length, while a market talk passes a fixed 1.
const TalkTexts kEngineRenewal = {
    {"Jatkosopimus tuolla summalla? Ei ikinä!", "Loukkaatte vanhaa kumppania. Hyvästi.",
     "Ilman rahaa ei ole jatkoa.", "Tuo tarjous päättää yhteistyömme.",
     "Vanha asiakas tai ei, tuo on liian vähän. Loppu."},
    {"Jatko maksaa vähän enemmän.", "Moottorit ovat kallistuneet. Lisää rahaa.",
     "Vanhalle asiakkaalle hyvä hinta, mutta ei noin hyvä.", "Vielä hieman lisää, kiitos.",
     "Emme jatka tuolla hinnalla.", "Pidempi sopimus voisi auttaa hintaa.", "Korottakaa tarjousta.",
     "Kilpailijat tarjoavat meille enemmän.", "Kehitystyö maksaa. Tarvitsemme lisää.",
     "Melkein, mutta ei aivan."},
    {"Riittää! Jatkoa ei tule.", "Emme enää halua jatkaa kanssanne.",
     "Tinkiminen loppuu tähän. Hyvästi.", "Etsikää uusi moottoritoimittaja.",
     "Yhteistyömme päättyy nyt."},
    {"Jatketaan yhteistyötä!", "Sovittu, moottorit tulevat jatkossakin.",
     "Hyvä on, jatkosopimus on tehty.", "Hyväksymme jatkon.", "Kättä päälle, jatketaan."},
    {"Hienoa! Jatketaan entistä paremmin!", "Upeaa! Parhaat moottorit teille jatkossakin.",
     "Mahtava jatkotarjous!", "Ilolla jatkamme yhteistyötä!",
     "Erinomaista! Olette paras asiakkaamme."},
};

// Neighbouring string literals join in C++, so a comma lost between two lines here merges them
// into one long reply and leaves the group a line short, without a compile error. The lines about
// wet and dry compounds match the two levels a tyre offer carries.
const TalkTexts kTyreTalk = {
    {"Renkaat maksavat! Tajuatkos sitä?", "Tuolla saa vain polkupyörän renkaat. Hyvästi.",
     "Kumia ei jaeta ilmaiseksi!", "Loukkaava tarjous. Emme neuvottele enää.",
     "Menkää ajamaan vanteilla!"},
    {"Kumi on kallista. Lisää rahaa!", "Tarvitsemme enemmän, jotta pito riittää.",
     "Märän kelin seos maksaa lisää.", "Hyvä yritys, mutta ei riitä.",
     "Lisää rahaa, niin renkaat pitävät.", "Tuolla hinnalla saatte vain kuivan kelin renkaat.",
     "Kilpailijanne maksavat enemmän.", "Harkitkaa uudelleen.",
     "Renkaat kuluvat, rahat eivät saa kulua pois.", "Vielä vähän lisää."},
    {"Emme jaksa enää. Hyvästi!", "Renkaamme menevät muille.", "Tinkiminen ei kiinnosta. Näkemiin.",
     "Pito loppui, neuvottelut myös.", "Tämä oli tässä."},
    {"Sovittu! Renkaat tulevat tallille.", "Hyvä on, kaupat tehty.",
     "Renkaat ovat teidän tuolla hinnalla.", "Hyväksymme tarjouksen.",
     "Kättä päälle, kumit matkalla."},
    {"Mahtavaa! Parhaat seokset teille!", "Upeaa! Renkaanne pitävät kuin liima.",
     "Loistava tarjous! Teemme teille omat renkaat.", "Erinomaista!",
     "Ilahduttavaa! Tervetuloa asiakkaaksi."},
};

// Same order of groups as in the market table. The acceptances speak of continuing rather than of
// a first delivery, so the two tyre tables cannot stand in for each other even though their shape
// is equal.
const TalkTexts kTyreRenewal = {
    {"Jatkoa tuolla summalla? Ei käy!", "Renkaat maksavat jatkossakin! Hyvästi.",
     "Loukkaavaa vanhaa kumppania kohtaan.", "Tuo tarjous päättää yhteistyön.",
     "Ilman rahaa ei jatketa."},
    {"Jatko maksaa hieman enemmän.", "Kumin hinta on noussut.", "Vielä vähän lisää, kiitos.",
     "Pidempi sopimus auttaisi.", "Korottakaa tarjousta.", "Emme jatka noin halvalla.",
     "Kilpailijat maksavat paremmin.", "Lähellä, mutta ei vielä.",
     "Märän kelin renkaat ovat kallistuneet.", "Lisää rahaa, niin jatketaan."},
    {"Riittää! Jatkoa ei tule.", "Etsikää uusi rengastoimittaja.", "Emme halua enää jatkaa.",
     "Tinkiminen loppuu tähän.", "Yhteistyö päättyy."},
    {"Jatketaan!", "Sovittu, renkaat tulevat jatkossakin.", "Jatkosopimus on tehty.",
     "Hyväksymme jatkon.", "Kättä päälle."},
    {"Hienoa! Parhaat renkaat jatkossakin!", "Upea jatkotarjous!", "Ilolla jatkamme!",
     "Mahtavaa, jatketaan!", "Erinomaista yhteistyötä!"},
};

// One table covers both oil and fuel, as the two are sold under a single contract; new lines
// should suit either product. The replies hold no names or amounts, so they can be shown as they
// are whatever was bid.
const TalkTexts kOilTalk = {
    {"Tuolla summalla saa vain salaattiöljyä! Hyvästi.", "Loukkaavaa! Öljymme ovat parhaita.",
     "Ilman rahaa ei tule tippaakaan bensaa.", "Naurettava tarjous. Keskustelu päättyi.",
     "Tankatkaa jossain muualla!"},
    {"Öljy on kallista. Lisää rahaa!", "Polttoaineen hinta nousee koko ajan.",
     "Hyvä alku, mutta ei riitä.", "Lisää rahaa, niin moottori pysyy voideltuna.",
     "Tarvitsemme enemmän.", "Harkitkaa uudelleen.", "Kilpailijat maksavat paremmin.",
     "Tuolla hinnalla saatte vain puoli tankkia.", "Vielä vähän lisää.",
     "Jalostamomme vaatii enemmän."},
    {"Emme jaksa enää. Hyvästi!", "Öljymme menevät muille.", "Tinkiminen ei kiinnosta. Näkemiin.",
     "Tankki on tyhjä, neuvottelut ohi.", "Tämä oli tässä."},
    {"Sovittu! Öljyt ja bensat toimitetaan.", "Hyvä on, kaupat tehty.",
     "Tuolla hinnalla tankit ovat teidän.", "Hyväksymme tarjouksen.", "Kättä päälle."},
    {"Mahtavaa! Parhaat seoksemme teille!", "Upeaa! Moottorinne kiittää.", "Loistava tarjous!",
     "Erinomaista! Täysi tankki joka kisaan.", "Ilahduttavaa! Tervetuloa asiakkaaksi."},
};

// Lines may be as short as one word, but each has to make sense alone, because a reply gives no
// hint of which earlier line the player has seen.
const TalkTexts kOilRenewal = {
    {"Jatkoa tuolla summalla? Ei käy!", "Loukkaavaa vanhaa kumppania kohtaan.",
     "Ilman rahaa ei jatketa.", "Tuo tarjous päättää yhteistyön.", "Hyvästi, pihit."},
    {"Jatko maksaa hieman enemmän.", "Öljyn hinta on noussut.", "Vielä vähän lisää.",
     "Pidempi sopimus auttaisi hintaa.", "Korottakaa tarjousta.", "Emme jatka noin halvalla.",
     "Kilpailijat maksavat paremmin.", "Melkein.", "Bensa on kallistunut.",
     "Lisää rahaa, niin jatketaan."},
    {"Riittää! Jatkoa ei tule.", "Etsikää uusi öljytoimittaja.", "Emme halua enää jatkaa.",
     "Tinkiminen loppuu tähän.", "Yhteistyö päättyy."},
    {"Jatketaan!", "Sovittu, tankit täytetään jatkossakin.", "Jatkosopimus on tehty.",
     "Hyväksymme jatkon.", "Kättä päälle."},
    {"Hienoa! Parhaat öljyt jatkossakin!", "Upea jatkotarjous!", "Ilolla jatkamme!",
     "Mahtavaa, jatketaan!", "Erinomaista yhteistyötä!"},
};

}  // namespace

// Picks the voice for a talk with a supplier from the market; negotiateSupplier hands the result
// to the negotiation. The returned reference points to a constant that lives as long as the
// program, so a caller may keep it without copying.
const TalkTexts& supplierTalkTexts(SupplierKind kind) {
    // There is no default label, which lets compilers that check enum switches point out a kind
    // added later without a table.
    switch (kind) {
        case SupplierKind::Engine:
            return kEngineTalk;
        case SupplierKind::Tyres:
            return kTyreTalk;
        case SupplierKind::Oils:
            return kOilTalk;
    }
    // Reached just when the value is none of the three kinds, for example after a bad cast. The
    // function must still return a reference to something, and the engine table serves for that.
    return kEngineTalk;
}

// The counterpart for renewals, used by negotiateSupplierRenewal. A new kind needs a branch in
// both functions: with one here missing, its market talk would sound right while its renewal spoke
// of engines.
const TalkTexts& supplierRenewalTexts(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEngineRenewal;
        case SupplierKind::Tyres:
            return kTyreRenewal;
        case SupplierKind::Oils:
            return kOilRenewal;
    }
    // Same fallback as in the market version, but to the renewal table, so the reply still fits a
    // contract being continued.
    return kEngineRenewal;
}

}  // namespace kisapomo
