<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Accounts</name>
    <message>
        <source>Sponsoritulot</source>
        <translation>Sponsor income</translation>
    </message>
    <message>
        <source>Lahjoitukset:</source>
        <translation>Donations:</translation>
    </message>
    <message>
        <source>Moottorit:</source>
        <translation>Engines:</translation>
    </message>
    <message>
        <source>Pääsuunnitelija:</source>
        <translation>Chief designer:</translation>
    </message>
    <message>
        <source>Työntekijät:</source>
        <translation>Staff:</translation>
    </message>
    <message>
        <source>Kehitystyö:</source>
        <translation>Development:</translation>
    </message>
    <message>
        <source>Korkomenot:</source>
        <translation>Interest:</translation>
    </message>
    <message>
        <source>Muut menot:</source>
        <translation>Other costs:</translation>
    </message>
    <message>
        <source>Yhteensä</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Tilit</source>
        <translation>Accounts</translation>
    </message>
</context>
<context>
    <name>Advice</name>
    <message>
        <source>Ykköskuljettajan sopimus on päättynyt.</source>
        <translation>The first driver&apos;s contract has ended.</translation>
    </message>
    <message>
        <source>Ykköskuljettajan sopimus päättyy kauden lopussa.</source>
        <translation>The first driver&apos;s contract ends with the season.</translation>
    </message>
    <message>
        <source>Kakkoskuljettajan sopimus on päättynyt.</source>
        <translation>The second driver&apos;s contract has ended.</translation>
    </message>
    <message>
        <source>Kakkoskuljettajan sopimus päättyy kauden lopussa.</source>
        <translation>The second driver&apos;s contract ends with the season.</translation>
    </message>
    <message>
        <source>Moottorisopimus on päättynyt.</source>
        <translation>The engine contract has ended.</translation>
    </message>
    <message>
        <source>Moottorisopimus päättyy kauden lopussa.</source>
        <translation>The engine contract ends with the season.</translation>
    </message>
    <message>
        <source>Rengassopimus on päättynyt.</source>
        <translation>The tyre contract has ended.</translation>
    </message>
    <message>
        <source>Rengassopimus päättyy kauden lopussa.</source>
        <translation>The tyre contract ends with the season.</translation>
    </message>
    <message>
        <source>Öljysopimus on päättynyt.</source>
        <translation>The fuel and oil contract has ended.</translation>
    </message>
    <message>
        <source>Öljysopimus päättyy kauden lopussa.</source>
        <translation>The fuel and oil contract ends with the season.</translation>
    </message>
    <message>
        <source>Pääsuunnittelijan sopimus on päättynyt.</source>
        <translation>The chief designer&apos;s contract has ended.</translation>
    </message>
    <message>
        <source>Pääsuunnittelijan sopimus päättyy kauden lopussa.</source>
        <translation>The chief designer&apos;s contract ends with the season.</translation>
    </message>
    <message>
        <source>Pääsponsorin sopimus on päättynyt.</source>
        <translation>The main sponsor&apos;s contract has ended.</translation>
    </message>
    <message>
        <source>Pääsponsorin sopimus päättyy kauden lopussa.</source>
        <translation>The main sponsor&apos;s contract ends with the season.</translation>
    </message>
    <message>
        <source>Ykköskuljettajan paikka on tyhjä.</source>
        <translation>The first driver&apos;s seat is empty.</translation>
    </message>
    <message>
        <source>Ilman kuljettajaa auto ei starttaa, ja jos kumpikaan auto ei starttaa, FIA sakottaa 10 M€.</source>
        <translation>Without a driver the car does not start, and if neither car starts the FIA fines the team 10 M€.</translation>
    </message>
    <message>
        <source>Kakkoskuljettajan paikka on tyhjä.</source>
        <translation>The second driver&apos;s seat is empty.</translation>
    </message>
    <message>
        <source>Tallilla ei ole moottoritoimittajaa.</source>
        <translation>The team has no engine supplier.</translation>
    </message>
    <message>
        <source>Ilman moottoria autot eivät pääse radalle.</source>
        <translation>Without an engine the cars cannot race.</translation>
    </message>
    <message>
        <source>Tallilla ei ole rengastoimittajaa.</source>
        <translation>The team has no tyre supplier.</translation>
    </message>
    <message>
        <source>Ilman renkaita autot eivät pääse radalle.</source>
        <translation>Without tyres the cars cannot race.</translation>
    </message>
    <message>
        <source>Tallilla ei ole öljytoimittajaa.</source>
        <translation>The team has no fuel and oil supplier.</translation>
    </message>
    <message>
        <source>Ilman öljyjä ja bensaa autot eivät pääse radalle.</source>
        <translation>Without fuel and oil the cars cannot race.</translation>
    </message>
    <message>
        <source>Tallilla ei ole pääsuunnittelijaa.</source>
        <translation>The team has no chief designer.</translation>
    </message>
    <message>
        <source>Ilman pääsuunnittelijaa tehdas ei voi suunnitella uutta autoa.</source>
        <translation>Without a chief designer the factory cannot design a new car.</translation>
    </message>
    <message>
        <source>Tallilla ei ole pääsponsoria.</source>
        <translation>The team has no main sponsor.</translation>
    </message>
    <message>
        <source>Ilman pääsponsoria tallille ei tule sponsorirahaa.</source>
        <translation>Without a main sponsor no sponsor money comes in.</translation>
    </message>
    <message>
        <source>Markkinoilla %1 (taidot %2) pyytää %3 M€ vuodessa.</source>
        <translation>On the market %1 (skills %2) asks %3 M€ a year.</translation>
    </message>
    <message>
        <source>Markkinoilla %1 (AE %2, JÄ %3, VA %4, EL %5) piirtäisi paremman auton ja pyytää %6 M€ vuodessa.</source>
        <translation>On the market %1 (AE %2, JÄ %3, VA %4, EL %5) would draw a better car and asks %6 M€ a year.</translation>
    </message>
    <message>
        <source>%1 jää eläkkeelle kauden lopussa.</source>
        <translation>%1 retires at the end of the season.</translation>
    </message>
    <message>
        <source>Hänen sopimustaan ei voi jatkaa: tilalle tarvitaan uusi sopimus markkinoilta.</source>
        <translation>His contract cannot be renewed: a replacement has to be signed from the market.</translation>
    </message>
    <message>
        <source>%1 ei maksa tallille mitään ilman jatkosopimusta.</source>
        <translation>%1 pays the team nothing without a new contract.</translation>
    </message>
    <message>
        <source>%1 ei ole tallin käytössä ilman jatkosopimusta.</source>
        <translation>Without a new contract the team cannot count on %1.</translation>
    </message>
    <message>
        <source>Seuraava kilpailu on viikolla %1.</source>
        <translation>The next race is in week %1.</translation>
    </message>
    <message>
        <source>%1: 1 vuosi jäljellä. Jatkosopimuksen voi tehdä uuden vuoden alussa ennen ensimmäistä kilpailua.</source>
        <translation>%1: 1 year left. A new contract can be signed at the start of the new year, before the first race.</translation>
    </message>
    <message>
        <source>Uusi auto maksaa %1 M€ ja valmistuu %2 viikossa.</source>
        <translation>A new car costs %1 M€ and is ready in %2 weeks.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Tallilla ei ole autoa.</source>
        <translation>The team has no car.</translation>
    </message>
    <message>
        <source>Pääsuunnittelija piirtää uuden auton tehtaalla. %1</source>
        <translation>The chief designer draws a new car at the factory. %1</translation>
    </message>
    <message>
        <source>Uuden auton piirtää pääsuunnittelija, eikä tallilla ole sellaista sopimuksella.</source>
        <translation>A new car needs a chief designer to draw it, and the team has none under contract.</translation>
    </message>
    <message>
        <source>Hänen taitonsa (AE %1, JÄ %2, VA %3, EL %4) lupaavat enemmän kuin auton nykyiset arvot yhteensä, ja rahat riittävät silti kauden loppuun. %5</source>
        <translation>His skills (AE %1, JÄ %2, VA %3, EL %4) promise more than the car&apos;s present values together, and the money still lasts to the end of the season. %5</translation>
    </message>
    <message>
        <source>Hänen taitonsa (AE %1, JÄ %2, VA %3, EL %4) lupaavat paljon enemmän kuin auton nykyiset arvot yhteensä. Rahat eivät riitä kauden loppuun ilman lainaa, mutta näin paljon parempi auto tuo pisteitä ja palkintorahaa. %5</source>
        <translation>His skills (AE %1, JÄ %2, VA %3, EL %4) promise much more than the car&apos;s present values together. The money does not last to the end of the season without a loan, but a car this much better brings points and prize money. %5</translation>
    </message>
    <message>
        <source>Yksittäin laskisi: %1.</source>
        <translation>Lower on their own: %1.</translation>
    </message>
    <message>
        <source>Puuttuvan rahan voi lainata Sveitsiläiseltä pankilta.</source>
        <translation>The Swiss bank can lend the money that is missing.</translation>
    </message>
    <message>
        <source>Pääsuunnittelija piirtäisi paremman auton.</source>
        <translation>The chief designer would draw a better car.</translation>
    </message>
    <message>
        <source>Pääsuunnittelija ei enää pysty parantamaan autoa.</source>
        <translation>The chief designer can no longer improve the car.</translation>
    </message>
    <message>
        <source>Hänen taitonsa eivät riitä nykyistä autoa parempaan. Markkinoilla %1 (AE %2, JÄ %3, VA %4, EL %5) pyytää %6 M€ vuodessa.</source>
        <translation>His skills are not enough for a better car than the present one. On the market %1 (AE %2, JÄ %3, VA %4, EL %5) asks %6 M€ a year.</translation>
    </message>
    <message>
        <source>Työmotivaatio on alhaalla.</source>
        <translation>Morale is low.</translation>
    </message>
    <message>
        <source>Työmotivaatio on %1. Se vaikuttaa auton vauhtiin ja kehitystyöhön; se laskee joka viikko, jonka tili on miinuksella, ja nousee rekkojen ja menestyksen myötä.</source>
        <translation>Morale is %1. It tells on the car&apos;s pace and on development; it falls every week the account is overdrawn and rises with lorries and success.</translation>
    </message>
    <message>
        <source>Kakkoskuljettaja on ykköstä parempi.</source>
        <translation>The second driver is better than the first.</translation>
    </message>
    <message>
        <source>%1 ajaa kakkosautolla, joka on hieman heikompi, vaikka hänen taitonsa ovat selvästi paremmat kuin ykkösautolla ajavan %2. Paikkoja voi vaihtaa kuljettajien sivulla.</source>
        <translation>%1 drives the second car, which is slightly weaker, although his skills are clearly better than those of %2 in the first car. The drivers&apos; page changes their places.</translation>
    </message>
    <message>
        <source>moottorin luotettavuus on %1/20</source>
        <translation>engine reliability is %1/20</translation>
    </message>
    <message>
        <source>vaihdelaatikon luotettavuus on %1/20</source>
        <translation>gearbox reliability is %1/20</translation>
    </message>
    <message>
        <source>öljyjen luotettavuus on %1/20</source>
        <translation>fuel and oil reliability is %1/20</translation>
    </message>
    <message>
        <source>elektroniikan luotettavuus on %1/20</source>
        <translation>electronics reliability is %1/20</translation>
    </message>
    <message>
        <source>Testaukseen käytetään vain vähimmäismäärä.</source>
        <translation>Testing gets only the least amount.</translation>
    </message>
    <message>
        <source>Kehitystyö muuttaa luotettavuutta kumpaankin suuntaan, ja vain testaus korjaa sitä: %1.</source>
        <translation>Development moves reliability both ways, and only testing puts it right: %1.</translation>
    </message>
    <message>
        <source>Sallittuja härveleitä on asentamatta.</source>
        <translation>Allowed gadgets are not fitted.</translation>
    </message>
    <message>
        <source>Tämän kauden säännöt sallivat ne, ja jokainen parantaa autoa: %1.</source>
        <translation>This season&apos;s rules allow them, and each one makes the car better: %1.</translation>
    </message>
    <message>
        <source>Autoissa on kiellettyjä härveleitä.</source>
        <translation>The cars carry banned gadgets.</translation>
    </message>
    <message>
        <source>Jos FIA löytää ne kisaviikonlopun tarkastuksessa, talli menettää kauden pisteensä ja maksaa 50 M€.</source>
        <translation>If the FIA finds them at a race weekend&apos;s inspection, the team loses its season&apos;s points and pays 50 M€.</translation>
    </message>
    <message>
        <source>Kuljetusrekkoja voi ostaa lisää.</source>
        <translation>More transport lorries can be bought.</translation>
    </message>
    <message>
        <source>Rekkoja on %1/15. Rekka on halpa, ja mitä enemmän rekkoja, sitä useammin työmotivaatio nousee viikon lopussa.</source>
        <translation>The team has %1/15 lorries. A lorry is cheap, and the more lorries, the more often morale rises at the end of the week.</translation>
    </message>
    <message>
        <source>Tuulitunnelin rakentaminen kannattaa.</source>
        <translation>Building the wind tunnel pays.</translation>
    </message>
    <message>
        <source>Oman testiradan rakentaminen kannattaa.</source>
        <translation>Building a test track of your own pays.</translation>
    </message>
    <message>
        <source>Työntekijöitä on jo enimmäismäärä, ja rahaa riittää sen jälkeenkin kauden loppuun. Käytössä se nopeuttaa kehitystyötä yhden pykälän.</source>
        <translation>The staff is already at its largest, and the money still lasts to the end of the season after it. In use it speeds up development by one step.</translation>
    </message>
    <message>
        <source>Tuulitunneli ei ole käytössä.</source>
        <translation>The wind tunnel is not in use.</translation>
    </message>
    <message>
        <source>Testirata ei ole käytössä.</source>
        <translation>The test track is not in use.</translation>
    </message>
    <message>
        <source>Se on valmis, mutta nopeuttaa kehitystyötä vasta käytössä.</source>
        <translation>It is finished, but it speeds up development only when in use.</translation>
    </message>
    <message>
        <source>Työntekijöiden palkka on alhainen.</source>
        <translation>The staff&apos;s wage is low.</translation>
    </message>
    <message>
        <source>Palkka on %1 euroa/viikko. Liian pienellä palkalla työntekijät voivat napista, varastaa tai laskea työmotivaatiota.</source>
        <translation>The wage is %1 euros/week. On too low a wage the staff may grumble, steal or lower morale.</translation>
    </message>
    <message>
        <source>Työntekijöitä kannattaa palkata lisää.</source>
        <translation>More staff are worth hiring.</translation>
    </message>
    <message>
        <source>Palkkalistoilla on %1 työntekijää. Jokainen viisikymmentä työntekijää nopeuttaa kehitystyötä ja testausta yhden pykälän, ja se on halvin tapa nopeuttaa niitä.</source>
        <translation>%1 staff are on the payroll. Every fifty staff speed up development and testing by one step, the cheapest way to speed them up.</translation>
    </message>
    <message>
        <source>%1 %2 M€</source>
        <translation>%1 %2 M€</translation>
    </message>
    <message>
        <source>Tili on miinuksella.</source>
        <translation>The account is overdrawn.</translation>
    </message>
    <message>
        <source>Rahaa on %1 M€, ja työmotivaatio laskee joka viikko, jonka tili on miinuksella. Sveitsiläinen pankki voi kattaa miinuksen lainalla.</source>
        <translation>Money is %1 M€, and morale falls every week the account is overdrawn. The Swiss bank can cover the overdraft with a loan.</translation>
    </message>
    <message>
        <source>Rahaa on %1 M€, ja työmotivaatio laskee joka viikko, jonka tili on miinuksella. Pankin laina ei enää riitä nostamaan tiliä plussalle; suurimmat menot: %2.</source>
        <translation>Money is %1 M€, and morale falls every week the account is overdrawn. The bank&apos;s loan is no longer enough to bring the account back into the black; the largest costs: %2.</translation>
    </message>
    <message>
        <source>Kehitystyön tasot eivät kanna kauden loppuun.</source>
        <translation>At these development levels the money runs out before the season ends.</translation>
    </message>
    <message>
        <source>Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€, joista kehitystyö vie %3 M€. Pienemmillä tasoilla rahat riittävät kauden loppuun.</source>
        <translation>You have %1 M€, and the year&apos;s costs and income come to %2 M€, of which development takes %3 M€. At lower levels the money lasts until the season&apos;s end.</translation>
    </message>
    <message>
        <source>Rahat eivät riitä kauden loppuun.</source>
        <translation>The money will not last until the season&apos;s end.</translation>
    </message>
    <message>
        <source>Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€; suurimmat menot: %3. Miinuksella työmotivaatio laskee joka viikko.</source>
        <translation>Money is %1 M€, and the year&apos;s costs and income come to %2 M€; the largest costs: %3. While the account is overdrawn, morale falls every week.</translation>
    </message>
    <message>
        <source>Vuoden menot vievät yli kolmanneksen rahoista.</source>
        <translation>The year&apos;s costs take more than a third of the money.</translation>
    </message>
    <message>
        <source>Rahaa on %1 M€, ja vuoden menot ja tulot ovat %2 M€; suurimmat menot: %3.</source>
        <translation>Money is %1 M€, and the year&apos;s costs and income come to %2 M€; the largest costs: %3.</translation>
    </message>
    <message>
        <source>Lainaa voi lyhentää.</source>
        <translation>The loan can be repaid.</translation>
    </message>
    <message>
        <source>Sveitsiläisen pankin laina on %1 M€, ja sen korko on kolmannes vuodessa. Rahaa on %2 M€, ja osan lainasta voi maksaa takaisin rahojen silti riittäessä kauden loppuun.</source>
        <translation>The Swiss bank&apos;s loan is %1 M€, and its interest is a third of it a year. Money is %2 M€, and part of the loan can be repaid while the money still lasts to the end of the season.</translation>
    </message>
    <message>
        <source>Kahden vuoden jatkosopimus hyväksytään varmasti tarjouksella %1 M€ vuodessa.</source>
        <translation>A two-year renewal is sure to be accepted at a bid of %1 M€ a year.</translation>
    </message>
    <message>
        <source>Kilpakuljettajien kunto on %1 ja %2.</source>
        <translation>The race drivers&apos; condition is %1 and %2.</translation>
    </message>
    <message>
        <source>Tallilla ei ole testikuljettajaa.</source>
        <translation>The team has no test driver.</translation>
    </message>
    <message>
        <source>%1 Kunto laskee jokaisessa kilpailussa ja testiviikossa, jonka kuljettaja ajaa, ja nousee vain pisteen viikossa, joten alentunut kunto palautuu vasta, kun testikuljettaja ajaa testiviikot hänen sijastaan. Markkinoilla %2 pyytää %3 M€ vuodessa.</source>
        <translation>%1 Condition falls in every race and test week a driver drives and rises by only a point a week, so a lost condition comes back only once a test driver drives the test weeks in his place. On the market %2 asks %3 M€ a year.</translation>
    </message>
    <message>
        <source>Testikuljettajat eivät aja testiviikoilla.</source>
        <translation>The test drivers do not drive in the test weeks.</translation>
    </message>
    <message>
        <source>%1 Valinta &quot;Käytä testiviikolla automaattisesti testikuljettajia.&quot; on pois päältä, joten kilpakuljettajat ajavat testit itse eikä alentunut kunto palaudu.</source>
        <translation>%1 The option &quot;Use the test drivers automatically in test weeks.&quot; is off, so the race drivers drive the tests themselves and a lost condition does not come back.</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Sveitsiläinen megakonservatiivinen pankki</source>
        <translation>Ultra-conservative Swiss bank</translation>
    </message>
    <message>
        <source>/50 miljoonaa euroa</source>
        <translation>/50 million euros</translation>
    </message>
    <message>
        <source>Sveitsiläinen pankki on luotettava, mutta se lainaa vain vähän ja ottaa korkoa 33 % vuodessa. Se perii korkonsa säännöllisesti joka viikko eikä koskaan menetä rahojaan.</source>
        <translation>The Swiss bank is reliable, but it lends only a little and charges 33% interest a year. It collects its interest like clockwork every week and never loses a cent.</translation>
    </message>
    <message>
        <source>Idän mafia</source>
        <translation>Eastern Mafia</translation>
    </message>
    <message>
        <source>/200 miljoonaa euroa</source>
        <translation>/200 million euros</translation>
    </message>
    <message>
        <source>Idän mafia ottaa korkoa vain 8 % vuodessa, mutta se ei aina muista, onko viikon korko jo peritty, joten se saattaa ottaa sen useampaankin kertaan. Lisäksi jäät tovereiden velkaan, mikä voi lopulta koitua kohtaloksesi.</source>
        <translation>The Eastern Mafia charges only 8% interest a year, but it doesn&apos;t always remember whether this week&apos;s interest has been collected, so it may well take it more than once. And you&apos;ll be in debt to the comrades, which may be your undoing in the end.</translation>
    </message>
    <message>
        <source>tilillä ei ole rahaa</source>
        <translation>there is no money in the account</translation>
    </message>
    <message>
        <source>rahaa on vain %1</source>
        <translation>you only have %1</translation>
    </message>
    <message>
        <source>Summa ei voi olla negatiivinen, joten mitään ei tehty.</source>
        <translation>The amount cannot be negative, so nothing was done.</translation>
    </message>
    <message>
        <source>Summaa ei voitu lukea, joten mitään ei tehty. Kirjoita summa numeroina miljoonina euroina, esimerkiksi 10.</source>
        <translation>The amount could not be read, so nothing was done. Type the amount in figures, in millions of euros, for example 10.</translation>
    </message>
    <message>
        <source>sen lainaraja on %1 ja lainaa oli jo %2</source>
        <translation>its limit is %1 and %2 was already on loan</translation>
    </message>
    <message>
        <source>se lainaa vain täysiä miljoonia</source>
        <translation>it only lends whole millions</translation>
    </message>
    <message>
        <source>Sveitsiläinen pankki lainasi %1</source>
        <translation>The Swiss bank lent %1</translation>
    </message>
    <message>
        <source>Idän mafia lainasi %1</source>
        <translation>The Eastern Mafia lent %1</translation>
    </message>
    <message>
        <source>Sveitsiläinen pankki ei lainannut mitään</source>
        <translation>The Swiss bank lent nothing</translation>
    </message>
    <message>
        <source>Idän mafia ei lainannut mitään</source>
        <translation>The Eastern Mafia lent nothing</translation>
    </message>
    <message>
        <source>Pyysit lainaksi %1. %2, koska %3.</source>
        <translation>You asked to borrow %1. %2 because %3.</translation>
    </message>
    <message>
        <source>lainaa oli vain %1</source>
        <translation>the loan was only %1</translation>
    </message>
    <message>
        <source>lainaa lyhennetään vain täysin miljoonin</source>
        <translation>loans are repaid in whole millions only</translation>
    </message>
    <message>
        <source>Pyysit lyhentämään %1. %2, koska %3.</source>
        <translation>You asked to repay %1. %2 because %3.</translation>
    </message>
    <message>
        <source>Lainaa lyhennettiin %1</source>
        <translation>%1 of the loan was repaid</translation>
    </message>
    <message>
        <source>Lainaa ei lyhennetty</source>
        <translation>Nothing was repaid</translation>
    </message>
    <message>
        <source>rahaa siirretään vain täysinä miljoonina</source>
        <translation>money is transferred in whole millions only</translation>
    </message>
    <message>
        <source>Pyysit siirtämään %1. %2, koska %3.</source>
        <translation>You asked to transfer %1. %2 because %3.</translation>
    </message>
    <message>
        <source>Tallille %1 siirrettiin %2</source>
        <translation>%2 was transferred to %1</translation>
    </message>
    <message>
        <source>Mitään ei siirretty</source>
        <translation>Nothing was transferred</translation>
    </message>
    <message>
        <source>Vain kaksi &quot;pankkia&quot; suostuu lainaamaan rahaa Formula-talleille. Kumpikin lainaa omilla ehdoillaan, joten valitse viisaasti.</source>
        <translation>Only two &quot;banks&quot; are willing to lend money to Formula One teams. Each lends on its own terms, so choose wisely.</translation>
    </message>
    <message>
        <source>Tämän hetkinen rahatilanne</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Rahaa on</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>M€</source>
        <translation>M€</translation>
    </message>
    <message>
        <source>Lainaa on</source>
        <translation>On loan</translation>
    </message>
    <message>
        <source>Lainaan/lyhennän</source>
        <translation>Borrow/repay</translation>
    </message>
    <message>
        <source>miljoonaa euroa</source>
        <translation>million euros</translation>
    </message>
    <message>
        <source>Lainaa rahaa</source>
        <translation>Borrow money</translation>
    </message>
    <message>
        <source>Lyhennä lainaa</source>
        <translation>Repay loan</translation>
    </message>
    <message>
        <source>Tilisiirto</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Kohde</source>
        <translation>To</translation>
    </message>
    <message>
        <source>talli.</source>
        <translation>(team)</translation>
    </message>
    <message>
        <source>Summa</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>miljoonaa euroa.</source>
        <translation>million euros.</translation>
    </message>
    <message>
        <source>Siirrä</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Haluatko varmasti lainata %1 Idän mafialta? Mafia ei unohda velallisiaan, vaikka laina maksettaisiin takaisin.</source>
        <translation>Are you sure you want to borrow %1 from the Eastern Mafia? The Mafia never forgets a debtor, even once the loan is repaid.</translation>
    </message>
    <message>
        <source>Haluatko varmasti siirtää %1 tallille %2? Siirtoa ei voi perua.</source>
        <translation>Are you sure you want to transfer %1 to %2? A transfer cannot be undone.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Ykköskuljettaja:</source>
        <translation>First driver:</translation>
    </message>
    <message>
        <source>Kakkoskuljettaja:</source>
        <translation>Second driver:</translation>
    </message>
    <message>
        <source>1. testikuljettaja:</source>
        <translation>First test driver:</translation>
    </message>
    <message>
        <source>2. testikuljettaja:</source>
        <translation>Second test driver:</translation>
    </message>
    <message>
        <source>Renkaat:</source>
        <translation>Tyres:</translation>
    </message>
    <message>
        <source>Öljyt:</source>
        <translation>Fuel and oil:</translation>
    </message>
    <message>
        <source>Testaus:</source>
        <translation>Testing:</translation>
    </message>
    <message>
        <source>aerodynamiikka</source>
        <translation>aerodynamics</translation>
    </message>
    <message>
        <source>jäähdytys</source>
        <translation>cooling</translation>
    </message>
    <message>
        <source>vaihdelaatikko</source>
        <translation>gearbox</translation>
    </message>
    <message>
        <source>elektroniikka</source>
        <translation>electronics</translation>
    </message>
    <message>
        <source>vaihdelaatikon luotettavuus</source>
        <translation>gearbox reliability</translation>
    </message>
    <message>
        <source>elektroniikan luotettavuus</source>
        <translation>electronics reliability</translation>
    </message>
    <message>
        <source>Kuljettajat</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Moottorit</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>Renkaat</source>
        <translation>Tyres</translation>
    </message>
    <message>
        <source>Öljyt/bensat</source>
        <translation>Fuel and oil</translation>
    </message>
    <message>
        <source>Sponsorit</source>
        <translation>Sponsors</translation>
    </message>
    <message>
        <source>Insinöörit</source>
        <translation>Designers</translation>
    </message>
    <message>
        <source>Organisaatio</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Tehdas</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Pankki</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Kehitys</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>%1 € (%2 M€)</source>
        <translation>%1 € (%2 M€)</translation>
    </message>
    <message>
        <source>%1 ja %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Vaihdelaatikko</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Sinulla ei ole tarpeeksi rahaa!</source>
        <translation>You don&apos;t have enough money!</translation>
    </message>
    <message>
        <source>Varmistus</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testaus</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Economy</name>
    <message>
        <source>Tulot</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Menot</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Viikon menot ja tulot:</source>
        <translation>This week&apos;s income and expenses:</translation>
    </message>
    <message>
        <source>Selite</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>Hiilikuitu</source>
        <translation>Carbon fibre</translation>
    </message>
    <message>
        <source>Titaani</source>
        <translation>Titanium</translation>
    </message>
    <message>
        <source>Alumiini+Teräs</source>
        <translation>Aluminium+Steel</translation>
    </message>
    <message>
        <source>Jarrut</source>
        <translation>Brakes</translation>
    </message>
    <message>
        <source>Asbesti</source>
        <translation>Asbestos</translation>
    </message>
    <message>
        <source>Moottori</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Valurauta+Teräs</source>
        <translation>Cast iron+Steel</translation>
    </message>
    <message>
        <source>Hiilikuitu+Titaani</source>
        <translation>Carbon fibre+Titanium</translation>
    </message>
    <message>
        <source>Hiilikuitu+Teräs</source>
        <translation>Carbon fibre+Steel</translation>
    </message>
    <message>
        <source>Tukivarret</source>
        <translation>Suspension arms</translation>
    </message>
    <message>
        <source>Teräs</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Suunnittelu kestää vielä %1 viikkoa.</source>
        <translation>Design weeks left: %1.</translation>
    </message>
    <message>
        <source>Vauhti %1, luotettavuus %2</source>
        <translation>Pace %1, reliability %2</translation>
    </message>
    <message>
        <source>Sinulla on jo %1 kuljetusrekkaa, enempää ei mahdu!</source>
        <translation>You already have %1 transport lorries – there&apos;s no room for any more!</translation>
    </message>
    <message>
        <source>%1/%2 kpl</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Haluatko varmasti ostaa uuden kuljetusrekan?</source>
        <translation>Are you sure you want to buy a new transport lorry?</translation>
    </message>
    <message>
        <source>Uuden auton suunnittelu maksaa 30 miljoonaa euroa ja kestää 4 viikkoa. Aloitetaanko suunnittelu?</source>
        <translation>Designing a new car costs 30 million euros and takes 4 weeks. Start the design?</translation>
    </message>
    <message>
        <source>Suunnittele uusi auto</source>
        <translation>Design a new car</translation>
    </message>
    <message>
        <source>Suunnittele</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Sinulla ei ole pääsuunnittelijaa!</source>
        <translation>You have no chief designer!</translation>
    </message>
    <message>
        <source>Uuden auton suunnittelu maksaa 30 miljoonaa euroa. Uusi auto voi nostaa autosi tasoa, mutta se ei koskaan laske sitä. Lopputulos riippuu täysin pääsuunnittelijasi taidoista. Moottori ja muut ostetut osat eivät uuden auton myötä parane. Suunnittelu kestää 4 viikkoa.</source>
        <translation>Designing a new car costs 30 million euros. A new car can raise your car&apos;s level, but it never lowers it. The result depends entirely on your chief designer&apos;s skills. The engine and the other bought-in parts do not improve with the new car. The design takes 4 weeks.</translation>
    </message>
    <message>
        <source>Osta kuljetusrekkoja</source>
        <translation>Buy transport lorries</translation>
    </message>
    <message>
        <source>Kuljetusrekkoja on käytettävissä:</source>
        <translation>Transport lorries available:</translation>
    </message>
    <message>
        <source>Osta uusi rekka</source>
        <translation>Buy a new lorry</translation>
    </message>
    <message>
        <source>Kuljetusrekka maksaa 600 000 euroa. Mitä enemmän sinulla on rekkoja sitä paremmin joutuvat kuljetukset ja sitä vähemmän työntekijät saavat stressiä.</source>
        <translation>A transport lorry costs 600,000 euros. The more lorries you have, the smoother the logistics and the less stressed your staff.</translation>
    </message>
    <message>
        <source>Valmistusmateriaali</source>
        <translation>Manufacturing materials</translation>
    </message>
    <message>
        <source>Kevyet hiilikuituosat toimivat paremmin, mutta ne myös hajoavat helpommin. Täydellistä materiaalia ei ole: jokaisella on hyvät ja huonot puolensa.</source>
        <translation>Light carbon-fibre parts perform better, but they also break more easily. There is no perfect material: each has its strengths and its weaknesses.</translation>
    </message>
</context>
<context>
    <name>Organisation</name>
    <message>
        <source>Vahvistus</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Tuulitunneli on jo rakennettu!</source>
        <translation>The wind tunnel has already been built!</translation>
    </message>
    <message>
        <source>Testirata on jo rakennettu!</source>
        <translation>The test track has already been built!</translation>
    </message>
    <message>
        <source>Tuulitunnelin rakentaminen on jo käynnissä!</source>
        <translation>The wind tunnel is already being built!</translation>
    </message>
    <message>
        <source>Testiradan rakentaminen on jo käynnissä!</source>
        <translation>The test track is already being built!</translation>
    </message>
    <message>
        <source>Luistonesto</source>
        <translation>Traction control</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Lukkiutumattomat jarrut</source>
        <translation>Anti-lock brakes</translation>
    </message>
    <message>
        <source>Aktiivijousitus</source>
        <translation>Active suspension</translation>
    </message>
    <message>
        <source>Alipaine auton alla (maaefekti)</source>
        <translation>Underbody suction (ground effect)</translation>
    </message>
    <message>
        <source>Aika-ajomoottori</source>
        <translation>Qualifying engine</translation>
    </message>
    <message>
        <source>Jarrusiivekkeet</source>
        <translation>Air brakes</translation>
    </message>
    <message>
        <source>Ylileveät ilmanohjaimet</source>
        <translation>Extra-wide wings</translation>
    </message>
    <message>
        <source>Ylisuuri moottorin kuutiotilavuus</source>
        <translation>Oversized engine displacement</translation>
    </message>
    <message>
        <source>Nitro</source>
        <translation>Nitro</translation>
    </message>
    <message>
        <source>Auton alipaino</source>
        <translation>Underweight car</translation>
    </message>
    <message>
        <source>Kiiltäväpintaiset katteet / kromatut tukivarret</source>
        <translation>Glossy bodywork / chrome-plated suspension arms</translation>
    </message>
    <message>
        <source>Et voi palkata enää lisää työntekijöitä!</source>
        <translation>You can&apos;t hire any more staff!</translation>
    </message>
    <message>
        <source>Oletko varma, että haluat palkata lisää työvoimaa?</source>
        <translation>Are you sure you want to take on more staff?</translation>
    </message>
    <message>
        <source>Et voi irtisanoa enempää työntekijöitä!</source>
        <translation>You can&apos;t lay off any more staff!</translation>
    </message>
    <message>
        <source>Oletko varma, että haluat irtisano osan työvoimasta? Joudut kuitenkin maksamaan työntekijöiden loppuvuoden palkat, eli %1 euroa.</source>
        <translation>Are you sure you want to lay off part of the workforce? You will still have to pay their wages for the rest of the year: %1 euros.</translation>
    </message>
    <message>
        <source>Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen maksaa 150 M€. Rakennetaanko?</source>
        <translation>Building a wind tunnel takes 24 weeks, and knocking it together costs 150 M€. Build it?</translation>
    </message>
    <message>
        <source>Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa 250 M€. Rakennetaanko?</source>
        <translation>Building a test track takes 36 weeks, and knocking it together costs 250 M€. Build it?</translation>
    </message>
    <message>
        <source>Tuulitunneli ei ole vielä valmis!</source>
        <translation>The wind tunnel isn&apos;t finished yet!</translation>
    </message>
    <message>
        <source>Testirata ei ole vielä valmis!</source>
        <translation>The test track isn&apos;t finished yet!</translation>
    </message>
    <message>
        <source>On hyvin tärkeää laittaa kaikki pienetkin asiat järjestykseen. Sitä kutsutaan organisoinniksi.</source>
        <translation>It is vital to get even the smallest things in order. That is what&apos;s known as organisation.</translation>
    </message>
    <message>
        <source>Vuoden menot ja tulot:</source>
        <translation>The year&apos;s income and expenses:</translation>
    </message>
    <message>
        <source>Huom! Korkomenoissa on todellisuudessa vaihtelua mikäli rahaa on lainattu Idän mafialta, sillä se saattaa ottaa rahat useampaankin kertaan...</source>
        <translation>Note: the interest actually varies if you have borrowed from the Eastern Mafia, as it may collect more than once...</translation>
    </message>
    <message>
        <source>Suunnittelijoita, insinöörejä ja teknikkoja on palkkalistoilla</source>
        <translation>Designers, engineers and technicians on the payroll:</translation>
    </message>
    <message>
        <source>kappaletta.</source>
        <translation>people.</translation>
    </message>
    <message>
        <source>Heille maksetaan palkkaa</source>
        <translation>Their pay is</translation>
    </message>
    <message>
        <source>euroa/viikko.</source>
        <translation>euros/week.</translation>
    </message>
    <message>
        <source>Palkkoihin menee viikossa</source>
        <translation>Wage bill per week</translation>
    </message>
    <message>
        <source>Palkkoihin menee vuodessa</source>
        <translation>Wage bill per year</translation>
    </message>
    <message>
        <source>euroa.</source>
        <translation>euros.</translation>
    </message>
    <message>
        <source>Palkkaa / Irtisano</source>
        <translation>Hire / Lay off</translation>
    </message>
    <message>
        <source>duunaria.</source>
        <translation>workers.</translation>
    </message>
    <message>
        <source>Irtisano</source>
        <translation>Lay off</translation>
    </message>
    <message>
        <source>Mitä enemmän sinulla on suunnittelijoita, insinöörejä ja teknikkoja, sitä tehokkaammin tallisi toimii: kehitystyö ja testaus etenevät nopeammin. Suuri joukko tarvitsee kuitenkin motivaatiota, eikä huonosti palkattu duunari tee töitä mielellään.</source>
        <translation>The more designers, engineers and technicians you have, the more efficiently your team works: development and testing move faster. A large workforce needs motivating, though, and underpaid staff don&apos;t put their backs into it.</translation>
    </message>
    <message>
        <source>Testaamiseen käytetään</source>
        <translation>Testing budget</translation>
    </message>
    <message>
        <source>miljoonaa euroa / testiviikko.</source>
        <translation>million euros / test week.</translation>
    </message>
    <message>
        <source>Rakenna tuulitunneli</source>
        <translation>Build a wind tunnel</translation>
    </message>
    <message>
        <source>Tuulitunneli käytössä</source>
        <translation>Wind tunnel in use</translation>
    </message>
    <message>
        <source>Rakenna oma testirata</source>
        <translation>Build your own test track</translation>
    </message>
    <message>
        <source>Testirata käytössä</source>
        <translation>Test track in use</translation>
    </message>
    <message>
        <source>Mitä enemmän rahaa käytät testaamiseen, sitä nopeammin testeissä löytyvät autosi luotettavuusongelmat. Tuulitunnelin rakentaminen maksaa 150 M€ ja oman testiradan 250 M€. Kumpikin nopeuttaa tehon ja luotettavuuden kehittämistä, kun se on käytössä.</source>
        <translation>The more money you spend on testing, the sooner the tests find your car&apos;s reliability problems. A wind tunnel costs 150 M€ to build and a test track of your own 250 M€. Each speeds up the development of performance and reliability while it is in use.</translation>
    </message>
    <message>
        <source>Mahdollisesti sallitut härvelit</source>
        <translation>Gadgets of doubtful legality</translation>
    </message>
    <message>
        <source>Kielletyt härvelit</source>
        <translation>Banned gadgets</translation>
    </message>
    <message>
        <source>Sallittu</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Kielletty</source>
        <translation>Banned</translation>
    </message>
    <message>
        <source>Sallitut härvelit kannattaa pitää autoissa, sillä niistä on aina hyötyä.</source>
        <translation>Allowed gadgets are worth keeping on the cars, as they always help.</translation>
    </message>
    <message>
        <source>Jos FIA saa tallisi kiinni kielletyistä ajoavuista, talli menettää kauden pisteensä ja joutuu maksamaan 50 miljoonan euron sakot. Kuljettajat saavat pitää omat pisteensä.</source>
        <translation>If the FIA catches your team using banned driver aids, the team loses its points for the season and is fined 50 million euros. The drivers keep their own points.</translation>
    </message>
    <message>
        <source>Aika-ajomoottorit ovat käytössä vain aika-ajoissa, muita käytetään myös testeissä ja kilpailuissa. FIA testaa autoja ainostaan kisaviikonloppuisin.</source>
        <translation>Qualifying engines are used in qualifying only; everything else is also used in testing and races. The FIA only inspects the cars on race weekends.</translation>
    </message>
    <message>
        <source>Reilupeli</source>
        <translation>Fair play</translation>
    </message>
    <message>
        <source>Tarjoa molemmille kuljettajille yhtenevä kalusto</source>
        <translation>Give both drivers equal equipment</translation>
    </message>
    <message>
        <source>Kakkoskuljettajan auto on tavallisesti hieman ykköskuljettajan autoa heikompi. Jos haluat antaa molemmille kuljettajille yhtä hyvän kaluston, se tulee kalliiksi: 1 000 000 euroa jokaiselta kilpailuviikonlopulta, 17 miljoonaa euroa kaudessa.</source>
        <translation>The second driver&apos;s car is normally slightly weaker than the first driver&apos;s. If you want to give both drivers equally good equipment, it doesn&apos;t come cheap: 1,000,000 euros every race weekend, 17 million euros a season.</translation>
    </message>
    <message>
        <source>Menot ja tulot</source>
        <translation>Income and expenses</translation>
    </message>
    <message>
        <source>Työvoima</source>
        <translation>Workforce</translation>
    </message>
    <message>
        <source>Härvelit</source>
        <translation>Gadgets</translation>
    </message>
</context>
</TS>
