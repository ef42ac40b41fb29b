<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Peliä ei ole käynnissä.</source>
        <translation>No game is running.</translation>
    </message>
    <message>
        <source>Formulavakio</source>
        <translation>Formula Pools</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PoolPage</name>
    <message>
        <source>Rivi %1 (%2 – %3): %4</source>
        <translation>Row %1 (%2 – %3): %4</translation>
    </message>
</context>
<context>
    <name>PoolResultsPage</name>
    <message>
        <source>Vedonlyöjät</source>
        <translation>Punters</translation>
    </message>
</context>
<context>
    <name>Pools</name>
    <message>
        <source>Kuulin varikolta, että {D} on syönyt koko viikon pelkkää puuroa. Se joko toimii tai sitten ei.</source>
        <translation>Word in the pit lane is that {D} has eaten nothing but porridge all week. Either it works or it doesn&apos;t.</translation>
    </message>
    <message>
        <source>Tallin {T} mekaanikot ovat hukanneet lempijakoavaimensa. Siitä voi päätellä mitä vain.</source>
        <translation>The {T} mechanics have lost their favourite spanner. Read into that what you will.</translation>
    </message>
    <message>
        <source>Pallo on pyöreä ja rengaskin on pyöreä. Enempää en tästä kisasta uskalla sanoa.</source>
        <translation>The ball is round, and so is a tyre. I daren&apos;t say any more about this race.</translation>
    </message>
    <message>
        <source>{D} kertoi minulle ajavansa tänään kovempaa kuin koskaan. Hän sanoo niin joka kisan alla.</source>
        <translation>{D} told me he&apos;ll drive faster today than ever before. He says that before every race.</translation>
    </message>
    <message>
        <source>Jos {D} pääsee maaliin, hän on hyvin todennäköisesti maalissa. Sen lupaan.</source>
        <translation>If {D} makes it to the finish, he is very probably at the finish. That I can promise.</translation>
    </message>
    <message>
        <source>Mummoni veikkaa aina, että {D} voittaa. Mummo ei ole vielä kertaakaan osunut oikeaan.</source>
        <translation>My gran always tips {D} to win. Gran has yet to get one right.</translation>
    </message>
    <message>
        <source>{D} on ajanut rataa {R} simulaattorissa niin monta kierrosta, että tuntee jokaisen kuopan nimeltä. Oikeassa autossa kuopat ovat tosin eri paikoissa.</source>
        <translation>{D} has lapped {R} in the simulator so often that he knows every bump by name. In the real car the bumps are in different places, mind.</translation>
    </message>
    <message>
        <source>Näin unta, jossa {D} ajoi voittoon polkupyörällä. Unet eivät yleensä toteudu.</source>
        <translation>I dreamt that {D} won on a bicycle. Dreams don&apos;t usually come true.</translation>
    </message>
    <message>
        <source>Ykkönen, risti tai kakkonen. Jokin niistä on melko varmasti oikein.</source>
        <translation>One, X or two. One of them is almost certainly right.</translation>
    </message>
    <message>
        <source>Kolikko on tällä viikolla paras asiantuntija. Heitä sitä jokaisen rivin kohdalla.</source>
        <translation>This week the best expert is a coin. Toss it for every row.</translation>
    </message>
    <message>
        <source>{D} on vaihtanut onnenkalsarinsa. Se voi tarkoittaa mitä tahansa.</source>
        <translation>{D} has changed his lucky underpants. That could mean anything.</translation>
    </message>
    <message>
        <source>Tilastojen mukaan jompikumpi tallikavereista on yleensä edellä. Tähän voi luottaa.</source>
        <translation>Statistics say one of the team-mates is usually ahead of the other. You can bank on that.</translation>
    </message>
    <message>
        <source>Älä ikinä veikkaa kuljettajaa nimeltä {D}. Tai veikkaa, mistäpä minä tiedän.</source>
        <translation>Never back a driver called {D}. Or do – what do I know?</translation>
    </message>
    <message>
        <source>Rivi {N} on tämän viikon varma kohde. En vain muista, kumpaan suuntaan.</source>
        <translation>Row {N} is this week&apos;s banker. I just can&apos;t remember which way.</translation>
    </message>
    <message>
        <source>Sateella kaikki on mahdollista, poutasäällä melkein kaikki.</source>
        <translation>In the wet anything is possible; in the dry, almost anything.</translation>
    </message>
    <message>
        <source>Kysyin asiaa tallin kahvinkeittimeltä. Se vastasi porisemalla, mikä tarkoittanee ristiä.</source>
        <translation>I asked the team&apos;s coffee machine. It answered with a gurgle, which presumably means an X.</translation>
    </message>
    <message>
        <source>{D} lupasi tarjota kahvit, jos hänen puolelleen veikataan. Lupaukset ovat halpoja.</source>
        <translation>{D} promised to buy the coffees if people back him. Promises are cheap.</translation>
    </message>
    <message>
        <source>Paras vinkkini: täytä rivi silmät kiinni. Niin tekevät ammattilaisetkin.</source>
        <translation>My best tip: fill in your coupon with your eyes shut. That&apos;s what the professionals do.</translation>
    </message>
    <message>
        <source>{D} on harjoitellut varikkopysähdyksiä omassa autotallissaan koko viikon. Naapurit eivät ole ilahtuneita.</source>
        <translation>{D} has been practising pit stops in his own garage all week. The neighbours are not amused.</translation>
    </message>
    <message>
        <source>Tallipäällikkö {B} veikkasi eilen kaikki rivit ykkösiksi. Kannattaa varmaan valita jotain muuta.</source>
        <translation>Team principal {B} put a 1 on every row yesterday. Probably best to pick something else.</translation>
    </message>
    <message>
        <source>Rahaa käytössä: %1 M€.</source>
        <translation>Money available: %1 M€.</translation>
    </message>
    <message>
        <source>%1 %2 antaa veikkausvihjeen:</source>
        <translation>A tip from %1 %2:</translation>
    </message>
    <message>
        <source>Panos ei voi olla negatiivinen.</source>
        <translation>The stake cannot be negative.</translation>
    </message>
    <message>
        <source>Niin suurta panosta ei oteta vastaan. Suurin sallittu panos on 1 000 000 000 euroa.</source>
        <translation>A stake that big is not accepted. The largest stake allowed is 1,000,000,000 euros.</translation>
    </message>
    <message>
        <source>1      X      2</source>
        <translation>1      X      2</translation>
    </message>
    <message>
        <source>Jos et veikkaa, et voi voittaa!</source>
        <translation>You&apos;ve got to be in it to win it!</translation>
    </message>
    <message>
        <source>Panos:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>euroa</source>
        <translation>euros</translation>
    </message>
    <message>
        <source>Veikkaa kestona</source>
        <translation>Standing bet</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Veikkaa</source>
        <translation>Place bet</translation>
    </message>
    <message>
        <source>Veikkauksesi on jätetty. Onnea matkaan!</source>
        <translation>Your bet is in. Good luck!</translation>
    </message>
    <message>
        <source>Selityksiä</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>Jokainen rivi on yhden tallin kaksinkamppailu: vasemmalla tallin ensimmäinen kuljettaja, oikealla toinen.

1 = vasemmanpuoleinen kuljettaja sijoittuu kilpailussa paremmin kuin tallitoverinsa.
2 = oikeanpuoleinen kuljettaja sijoittuu paremmin.
X = molemmat keskeyttävät.

Viisi oikein palauttaa panoksen, ja jokainen oikea rivi sen lisäksi tuo viidesosan panoksesta lisää. Vähemmällä panos menetetään.

Kestoveikkaus pelaa saman rivin samalla panoksella jokaisessa kilpailussa, kunnes muutat veikkaustasi.</source>
        <translation>Each row is one team&apos;s duel: the team&apos;s first driver on the left, the second on the right.

1 = the left-hand driver finishes the race ahead of his team-mate.
2 = the right-hand driver finishes ahead.
X = both retire.

Five correct rows return your stake, and every correct row beyond that adds a fifth of the stake. With fewer, the stake is lost.

A standing bet plays the same coupon with the same stake in every race until you change your bet.</translation>
    </message>
    <message>
        <source>Tällä kertaa veikkaukset menivät seuraavasti...</source>
        <translation>Here&apos;s how the bets went this time...</translation>
    </message>
    <message>
        <source>Oikea rivi:</source>
        <translation>Correct coupon:</translation>
    </message>
    <message>
        <source>Veikkaaja:</source>
        <translation>Punter:</translation>
    </message>
    <message>
        <source>Rivi:</source>
        <translation>Coupon:</translation>
    </message>
    <message>
        <source>Oikein (kpl):</source>
        <translation>Correct:</translation>
    </message>
    <message>
        <source>Voittosumma:</source>
        <translation>Winnings:</translation>
    </message>
    <message>
        <source>%1€</source>
        <translation>%1 €</translation>
    </message>
</context>
</TS>
