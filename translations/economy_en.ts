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
        <source>Moottorit:</source>
        <translation>Engines:</translation>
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
        <source>Testaus:</source>
        <translation>Testing:</translation>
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
        <source>%1 ja %2</source>
        <translation>%1 and %2</translation>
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
        <source>Pankki</source>
        <translation>Bank</translation>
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
    <message>
        <source>%1 € (%2 M€)</source>
        <translation>%1 € (%2 M€)</translation>
    </message>
</context>
<context>
    <name>Economy</name>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Varmistus</source>
        <translation>Confirm</translation>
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
        <source>Vaihdelaatikko</source>
        <translation>Gearbox</translation>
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
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Sinulla ei ole tarpeeksi rahaa!</source>
        <translation>You don&apos;t have enough money!</translation>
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
        <source>Varmistus</source>
        <translation>Confirm</translation>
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
        <source>Tehdas</source>
        <translation>Factory</translation>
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
        <source>Info</source>
        <translation>Info</translation>
    </message>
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
        <source>Sinulla ei ole tarpeeksi rahaa!</source>
        <translation>You don&apos;t have enough money!</translation>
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
        <source>Organisaatio</source>
        <translation>Organisation</translation>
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
        <source>Palkkaa</source>
        <translation>Hire</translation>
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
        <source>Testaus</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Härvelit</source>
        <translation>Gadgets</translation>
    </message>
</context>
</TS>
