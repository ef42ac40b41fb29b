<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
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
        <source>vaihdelaatikon luotettavuus</source>
        <translation>gearbox reliability</translation>
    </message>
    <message>
        <source>elektroniikka</source>
        <translation>electronics</translation>
    </message>
    <message>
        <source>elektroniikan luotettavuus</source>
        <translation>electronics reliability</translation>
    </message>
    <message>
        <source>tallien määrä</source>
        <translation>number of teams</translation>
    </message>
    <message>
        <source>muisti loppui</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>kokonaisluku</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>löytyi &quot;%1&quot;</source>
        <translation>found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>luku väliltä %1–%2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>Kansiota %1 ei voitu luoda: %2.</source>
        <translation>The folder %1 could not be created: %2.</translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ei</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Alankomaat</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Argentiina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Belgia</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Brasilia</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Espanja</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Etelä-Afrikka</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>Iso-Britannia</source>
        <translation>Great Britain</translation>
    </message>
    <message>
        <source>Italia</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Itävalta</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Japani</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kanada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Malesia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Meksiko</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Portugali</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Ranska</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Ruotsi</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Saksa</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Unkari</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Yhdysvallat</source>
        <translation>United States</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: nimien määrä</source>
        <translation>%1: number of names</translation>
    </message>
    <message>
        <source>%1: nimi %2</source>
        <translation>%1: name %2</translation>
    </message>
    <message>
        <source>tallin %1 %2</source>
        <translation>team %1, %2</translation>
    </message>
    <message>
        <source>nimi</source>
        <translation>name</translation>
    </message>
    <message>
        <source>pomo</source>
        <translation>team principal</translation>
    </message>
    <message>
        <source>pääsuunnittelija</source>
        <translation>chief designer</translation>
    </message>
    <message>
        <source>pääsuunnittelijan taito %1</source>
        <translation>chief designer&apos;s skill %1</translation>
    </message>
    <message>
        <source>pääsuunnittelijan sopimusvuodet</source>
        <translation>chief designer&apos;s contract years</translation>
    </message>
    <message>
        <source>pääsuunnittelijan palkka</source>
        <translation>chief designer&apos;s salary</translation>
    </message>
    <message>
        <source>pääsuunnittelijan ikä</source>
        <translation>chief designer&apos;s age</translation>
    </message>
    <message>
        <source>moottoritoimittaja</source>
        <translation>engine supplier</translation>
    </message>
    <message>
        <source>moottorin taso</source>
        <translation>engine level</translation>
    </message>
    <message>
        <source>moottorin luotettavuus</source>
        <translation>engine reliability</translation>
    </message>
    <message>
        <source>moottorisopimuksen vuodet</source>
        <translation>engine contract years</translation>
    </message>
    <message>
        <source>moottorisopimuksen hinta</source>
        <translation>engine contract price</translation>
    </message>
    <message>
        <source>rengastoimittaja</source>
        <translation>tyre supplier</translation>
    </message>
    <message>
        <source>renkaiden kuivataso</source>
        <translation>dry tyre level</translation>
    </message>
    <message>
        <source>renkaiden märkätaso</source>
        <translation>wet tyre level</translation>
    </message>
    <message>
        <source>rengassopimuksen vuodet</source>
        <translation>tyre contract years</translation>
    </message>
    <message>
        <source>rengassopimuksen hinta</source>
        <translation>tyre contract price</translation>
    </message>
    <message>
        <source>öljytoimittaja</source>
        <translation>fuel and oil supplier</translation>
    </message>
    <message>
        <source>öljyjen taso</source>
        <translation>fuel and oil level</translation>
    </message>
    <message>
        <source>öljyjen luotettavuus</source>
        <translation>fuel and oil reliability</translation>
    </message>
    <message>
        <source>öljysopimuksen vuodet</source>
        <translation>fuel and oil contract years</translation>
    </message>
    <message>
        <source>öljysopimuksen hinta</source>
        <translation>fuel and oil contract price</translation>
    </message>
    <message>
        <source>pääsponsori</source>
        <translation>main sponsor</translation>
    </message>
    <message>
        <source>sponsorirahat</source>
        <translation>sponsor money</translation>
    </message>
    <message>
        <source>sponsorisopimuksen vuodet</source>
        <translation>sponsor contract years</translation>
    </message>
    <message>
        <source>kuljettajapaikan %1 %2</source>
        <translation>driver seat %1, %2</translation>
    </message>
    <message>
        <source>sarjanumero</source>
        <translation>serial number</translation>
    </message>
    <message>
        <source>sarjanumero, jota ei ole vielä käytetty</source>
        <translation>a serial number not yet in use</translation>
    </message>
    <message>
        <source>sarjanumero %1 on jo toisella kuljettajalla</source>
        <translation>serial number %1 already belongs to another driver</translation>
    </message>
    <message>
        <source>sarjanumero, pienempi kuin seuraavan kuljettajan %1</source>
        <translation>a serial number below the next driver&apos;s %1</translation>
    </message>
    <message>
        <source>kansallisuus</source>
        <translation>nationality</translation>
    </message>
    <message>
        <source>taito %1</source>
        <translation>skill %1</translation>
    </message>
    <message>
        <source>sopimusvuodet</source>
        <translation>contract years</translation>
    </message>
    <message>
        <source>palkka</source>
        <translation>salary</translation>
    </message>
    <message>
        <source>ikä</source>
        <translation>age</translation>
    </message>
    <message>
        <source>kilpailut</source>
        <translation>races</translation>
    </message>
    <message>
        <source>voitot</source>
        <translation>wins</translation>
    </message>
    <message>
        <source>paalut</source>
        <translation>pole positions</translation>
    </message>
    <message>
        <source>nopeimmat kierrokset</source>
        <translation>fastest laps</translation>
    </message>
    <message>
        <source>pisteet</source>
        <translation>points</translation>
    </message>
    <message>
        <source>mestaruudet</source>
        <translation>titles</translation>
    </message>
    <message>
        <source>tallin %1 historia: %2</source>
        <translation>team %1 history: %2</translation>
    </message>
    <message>
        <source>kuljettajien mestaruudet</source>
        <translation>drivers&apos; titles</translation>
    </message>
    <message>
        <source>valmistajien mestaruudet</source>
        <translation>constructors&apos; titles</translation>
    </message>
    <message>
        <source>tallin %1 auto: %2</source>
        <translation>team %1 car: %2</translation>
    </message>
    <message>
        <source>tallien määrä 1–%1</source>
        <translation>a number of teams from 1 to %1</translation>
    </message>
    <message>
        <source>seuraava kuljettajan sarjanumero</source>
        <translation>next driver&apos;s serial number</translation>
    </message>
    <message>
        <source>tallin %1 kehitystaso %2</source>
        <translation>team %1, development grade %2</translation>
    </message>
    <message>
        <source>kilpailun %1 viikko</source>
        <translation>week of race %1</translation>
    </message>
    <message>
        <source>%1, myöhempi kuin edellisen kilpailun</source>
        <translation>%1, later than the previous race&apos;s</translation>
    </message>
    <message>
        <source>vempaimen %1 sääntö</source>
        <translation>rule for gadget %1</translation>
    </message>
    <message>
        <source>radan %1 %2</source>
        <translation>track %1, %2</translation>
    </message>
    <message>
        <source>paikka</source>
        <translation>venue</translation>
    </message>
    <message>
        <source>maa</source>
        <translation>country</translation>
    </message>
    <message>
        <source>pituus</source>
        <translation>length</translation>
    </message>
    <message>
        <source>kierrokset</source>
        <translation>laps</translation>
    </message>
    <message>
        <source>%1, rivi %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>%1: nimi</source>
        <translation>%1: name</translation>
    </message>
    <message>
        <source>%1: arvo</source>
        <translation>%1: value</translation>
    </message>
    <message>
        <source>%1: sarjanumero</source>
        <translation>%1: serial number</translation>
    </message>
    <message>
        <source>lista %1 (%2)</source>
        <translation>list %1 (%2)</translation>
    </message>
    <message>
        <source>%1: rivien määrä</source>
        <translation>%1: number of rows</translation>
    </message>
    <message>
        <source>sponsorit</source>
        <translation>sponsors</translation>
    </message>
    <message>
        <source>moottoritoimittajat</source>
        <translation>engine suppliers</translation>
    </message>
    <message>
        <source>öljytoimittajat</source>
        <translation>fuel and oil suppliers</translation>
    </message>
    <message>
        <source>rengastoimittajat</source>
        <translation>tyre suppliers</translation>
    </message>
    <message>
        <source>kansallisuudet</source>
        <translation>nationalities</translation>
    </message>
    <message>
        <source>sukunimet</source>
        <translation>surnames</translation>
    </message>
    <message>
        <source>pomojen nimet</source>
        <translation>team principals&apos; names</translation>
    </message>
    <message>
        <source>nimi, joka ei ole tyhjä</source>
        <translation>a name that is not empty</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Rahansaanti: kerroin määrää jokaisen tallin aloituskassan, myös tietokoneen tallien (100 miljoonaa euroa kertaa kerroin), ja sen, kuinka anteliaita sponsorit ovat sinulle: sponsorien tarjoukset ja sponsorisi jatkosopimuksen summa uutena vuonna kasvavat kertoimen neliöjuuren mukaan. Palkat, hinnat, korot ja muut menot pysyvät samoina.

Tekoäly: kerroin kertoo tietokoneen tallien sponsorirahat, ja niillä ne valitsevat moottorinsa, renkaansa, öljynsä, pääsuunnittelijansa, uudet kuljettajansa sekä kehitys- ja testausbudjettinsa. Matalalla tasolla ne ovat helppoja vastustajia, korkealla ne rakentavat erinomaisia autoja ja taistelevat tosissaan jokaisesta pisteestä. Kerroin määrää myös, paljonko toinen talli oppii, kun vaihdatte illalla elektroniikkatietoja.

Onnekkuus: kerroin koskee vain managerien talleja: iltojen sattumissa se määrää, kuinka usein onni on puolellasi, kuinka suuria tarjouksia saat ja paljonko onnekas tilaisuus parantaa autoa; kauden lopussa se määrää, kuinka helposti sponsori, jonka sopimus päättyy, vetäytyy jatkoneuvotteluista. Kilpailuihin se ei vaikuta. Tietokoneen tallit ovat aina yhtä onnekkaita, valitsitpa mitä tahansa.</source>
        <translation>Income: the factor sets every team&apos;s starting funds, the computer&apos;s teams included (100 million euros times the factor), and how generous the sponsors are to you: sponsors&apos; offers and your sponsor&apos;s renewal in the new year grow with the square root of the factor. Wages, prices, interest and the other costs stay the same.

Computer teams: the factor multiplies the computer teams&apos; sponsor money, and with that money they choose their engines, tyres, fuel and oil, chief designers, new drivers and their development and testing budgets. Set low, they are easy opponents; set high, they build excellent cars and fight in earnest for every point. The factor also sets how much the other team learns when you swap electronics data in the evening.

Luck: the factor touches only the managers&apos; teams: in the evening&apos;s events it sets how often luck is on your side, how big the offers you get are and how much a lucky break improves the car; at the end of the season it sets how easily a sponsor whose contract is ending walks out of the renewal talks. It has no effect on the races. The computer&apos;s teams are always equally lucky, whatever you choose.</translation>
    </message>
    <message>
        <source>Helppo</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Normaali</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Vaikea</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>Mukautettu</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>löytyi %1</source>
        <translation>found %1</translation>
    </message>
    <message>
        <source>levy on täynnä</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>levytilan kiintiö on käytetty loppuun</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>kirjoitusoikeus puuttuu</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>lukuoikeus puuttuu</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>levy on vain luettavissa</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>kansiota ei ole</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>tiedostoa ei ole</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>polun varrella on tiedosto kansion paikalla</source>
        <translation>a file stands where the path needs a folder</translation>
    </message>
    <message>
        <source>tiedoston paikalla on kansio</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>levyn luku- tai kirjoitusvirhe</source>
        <translation>a disk read or write error</translation>
    </message>
    <message>
        <source>polku on liian pitkä</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>polun linkit kiertävät kehää</source>
        <translation>the links along the path go round in a circle</translation>
    </message>
    <message>
        <source>liian monta tiedostoa on auki</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>tiedosto on toisen ohjelman käytössä</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>tiedostot ovat eri levyillä</source>
        <translation>the files are on different disks</translation>
    </message>
    <message>
        <source>järjestelmä ilmoitti virheestä (koodi %1)</source>
        <translation>the system reported an error (code %1)</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu kirjoittaa: %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu tallentaa levylle: %2.</source>
        <translation>The file %1 could not be stored on the disk: %2.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu korvata uudella: %2.</source>
        <translation>The file %1 could not be replaced with the new one: %2.</translation>
    </message>
    <message>
        <source>Kansion %1 muutoksia ei voitu tallentaa levylle: %2.</source>
        <translation>The changes to the folder %1 could not be stored on the disk: %2.</translation>
    </message>
    <message>
        <source>teksti</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>numero</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>totuusarvo -1 tai 0</source>
        <translation>a truth value, -1 or 0</translation>
    </message>
    <message>
        <source>tiedosto päättyi kesken</source>
        <translation>the file ended too soon</translation>
    </message>
    <message>
        <source>kohta on tyhjä</source>
        <translation>the item is empty</translation>
    </message>
    <message>
        <source>luku on liian suuri</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>teksti on yli %1 merkkiä pitkä</source>
        <translation>the text is longer than %1 characters</translation>
    </message>
    <message>
        <source>tekstissä on lainausmerkki</source>
        <translation>the text contains a quotation mark</translation>
    </message>
    <message>
        <source>teksti ei ole kelvollista UTF-8-merkistöä</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>tekstissä on rivinvaihto</source>
        <translation>the text contains a line break</translation>
    </message>
    <message>
        <source>tekstissä on ohjausmerkki</source>
        <translation>the text contains a control character</translation>
    </message>
    <message>
        <source>Tiedostot &quot;%1&quot; ja &quot;%2&quot; %3.</source>
        <translation>The files &quot;%1&quot; and &quot;%2&quot; %3.</translation>
    </message>
    <message>
        <source>Tiedosto &quot;%1&quot; %2.</source>
        <translation>The file &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>Tiedosto &quot;%1&quot; on viallinen: kohta %2: odotettiin %3, mutta %4.</source>
        <translation>The file &quot;%1&quot; is damaged at item %2: expected %3, but %4.</translation>
    </message>
    <message>
        <source>Tiedosto &quot;%1&quot; on viallinen: kohta %2: odotettiin %3.</source>
        <translation>The file &quot;%1&quot; is damaged at item %2: expected %3.</translation>
    </message>
    <message>
        <source>Tiedosto &quot;%1&quot; on viallinen: kohta %2: %3.</source>
        <translation>The file &quot;%1&quot; is damaged at item %2: %3.</translation>
    </message>
    <message>
        <source>Tiedosto &quot;%1&quot; on viallinen: kohta %2.</source>
        <translation>The file &quot;%1&quot; is damaged at item %2.</translation>
    </message>
    <message>
        <source>puuttuu tai sitä ei voi avata</source>
        <translation>is missing or cannot be opened</translation>
    </message>
    <message>
        <source>ei voi lukea: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>lainausmerkki jää sulkematta (&quot;%1)</source>
        <translation>a quotation mark is left open (&quot;%1)</translation>
    </message>
    <message>
        <source>pilkku tai rivinvaihto kohdan jälkeen</source>
        <translation>a comma or a line end after the item</translation>
    </message>
    <message>
        <source>teksti lainausmerkeissä</source>
        <translation>a text in quotation marks</translation>
    </message>
    <message>
        <source>löytyi teksti &quot;%1&quot;</source>
        <translation>found the text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>määrä 0–%1</source>
        <translation>a count from 0 to %1</translation>
    </message>
    <message>
        <source>tiedoston loppu</source>
        <translation>the end of the file</translation>
    </message>
    <message>
        <source>tiedostossa on ylimääräisiä kohtia (&quot;%1&quot;)</source>
        <translation>the file has items left over (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>teksti, jossa on luku väliltä %1–%2</source>
        <translation>a text holding a number from %1 to %2</translation>
    </message>
    <message>
        <source>tiedoston paikalla on jokin muu kuin tavallinen tiedosto</source>
        <translation>something other than an ordinary file stands where the file should be</translation>
    </message>
    <message>
        <source>tiedosto on liian suuri</source>
        <translation>the file is too large</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Kopioi</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>tallien määrä %1 ei ole väliltä 1–13</source>
        <translation>the number of teams, %1, is not between 1 and 13</translation>
    </message>
    <message>
        <source>managerien määrä %1 ei ole 1 tai 2</source>
        <translation>the number of managers, %1, is not 1 or 2</translation>
    </message>
    <message>
        <source>manageri %1 johtaa tallia %2, jota ei ole</source>
        <translation>manager %1 runs team %2, which does not exist</translation>
    </message>
    <message>
        <source>molemmat managerit johtavat tallia %1</source>
        <translation>both managers run team %1</translation>
    </message>
    <message>
        <source>vuorossa oleva manageri %1 ei ole pelissä</source>
        <translation>manager %1, whose turn it is, is not in the game</translation>
    </message>
    <message>
        <source>vuorossa oleva talli %1 ei ole vuorossa olevan managerin talli</source>
        <translation>team %1, whose turn it is, is not the current manager&apos;s team</translation>
    </message>
    <message>
        <source>käyttämättömällä tallirivillä %1 on nimi</source>
        <translation>the unused team row %1 has a name</translation>
    </message>
    <message>
        <source>käyttämättömän tallirivin %1 kuljettajapaikka %2 on varattu</source>
        <translation>driver seat %2 of the unused team row %1 is taken</translation>
    </message>
    <message>
        <source>kuljettajan sarjanumero %1 on kahdesti (rivi %2)</source>
        <translation>the driver&apos;s serial number %1 appears twice (row %2)</translation>
    </message>
    <message>
        <source>tallilla %1 on %2 rekkaa</source>
        <translation>team %1 has %2 lorries</translation>
    </message>
    <message>
        <source>tallilla %1 on sveitsiläistä lainaa yli rajan</source>
        <translation>team %1 owes the Swiss bank more than the limit</translation>
    </message>
    <message>
        <source>tallilla %1 on mafialainaa yli rajan</source>
        <translation>team %1 owes the mafia more than the limit</translation>
    </message>
    <message>
        <source>tallin %1 auton taso %2 ei ole väliltä 0–20</source>
        <translation>a car level of team %1, %2, is not between 0 and 20</translation>
    </message>
    <message>
        <source>tallin %1 luotettavuus %2 ei ole väliltä -100–20</source>
        <translation>a reliability of team %1, %2, is not between -100 and 20</translation>
    </message>
    <message>
        <source>viikko %1 ei ole väliltä 1–53</source>
        <translation>week %1 is not between 1 and 53</translation>
    </message>
    <message>
        <source>seuraava kilpailu %1 ei ole väliltä 0–17</source>
        <translation>the next race, %1, is not between 0 and 17</translation>
    </message>
    <message>
        <source>kilpailuviikot eivät etene järjestyksessä kilpailun %1 kohdalla</source>
        <translation>the race weeks are out of order at race %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Aarni Ruutila ja Eino Kaasumaa</source>
        <translation>Aarni Ruutila and Eino Kaasumaa</translation>
    </message>
    <message>
        <source>Veli Lippola ja  Taisto Kurvinen</source>
        <translation>Veli Lippola and Taisto Kurvinen</translation>
    </message>
    <message>
        <source>Onni Varikkola ja Urho Mutkala</source>
        <translation>Onni Varikkola and Urho Mutkala</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea: %2.</source>
        <translation>The file %1 could not be read: %2.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TopTwenty</name>
    <message>
        <source>Eniten kilpailuja, kuljettajat</source>
        <translation>Most races, drivers</translation>
    </message>
    <message>
        <source>Eniten pisteitä, kuljettajat</source>
        <translation>Most points, drivers</translation>
    </message>
    <message>
        <source>Eniten voittoja, kuljettajat</source>
        <translation>Most wins, drivers</translation>
    </message>
    <message>
        <source>Eniten paaluja, kuljettajat</source>
        <translation>Most pole positions, drivers</translation>
    </message>
    <message>
        <source>Eniten kilpailujen nopeimpia kierroksia, kuljettajat</source>
        <translation>Most fastest race laps, drivers</translation>
    </message>
    <message>
        <source>Eniten mestaruuksia, kuljettajat</source>
        <translation>Most titles, drivers</translation>
    </message>
    <message>
        <source>Paras pistekeskiarvo, kuljettajat</source>
        <translation>Best points average, drivers</translation>
    </message>
    <message>
        <source>Eniten kilpailuja, tallit</source>
        <translation>Most races, teams</translation>
    </message>
    <message>
        <source>Eniten pisteitä, tallit</source>
        <translation>Most points, teams</translation>
    </message>
    <message>
        <source>Eniten voittoja, tallit</source>
        <translation>Most wins, teams</translation>
    </message>
    <message>
        <source>Eniten paaluja, tallit</source>
        <translation>Most pole positions, teams</translation>
    </message>
    <message>
        <source>Eniten kilpailujen nopeimpia kierroksia, tallit</source>
        <translation>Most fastest race laps, teams</translation>
    </message>
    <message>
        <source>Eniten kuljettajien mestaruuksia, tallit</source>
        <translation>Most drivers&apos; titles, teams</translation>
    </message>
    <message>
        <source>Eniten valmistajien mestaruuksia, tallit</source>
        <translation>Most constructors&apos; titles, teams</translation>
    </message>
    <message>
        <source>Paras pistekeskiarvo, tallit</source>
        <translation>Best points average, teams</translation>
    </message>
</context>
<context>
    <name>Worlds</name>
    <message>
        <source>maailman nimi</source>
        <translation>world&apos;s name</translation>
    </message>
    <message>
        <source>Kansiota %1 ei voitu kirjoittaa: %2.</source>
        <translation>The folder %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>maailman nimi puuttuu</source>
        <translation>the world has no name</translation>
    </message>
    <message>
        <source>maailman nimessä saa olla enintään %1 merkkiä</source>
        <translation>a world&apos;s name may have at most %1 characters</translation>
    </message>
    <message>
        <source>maailman nimi ei saa alkaa eikä päättyä välilyöntiin</source>
        <translation>a world&apos;s name may not start or end with a space</translation>
    </message>
    <message>
        <source>Maailman vuosi on %1–%2; annettiin %3.</source>
        <translation>A world&apos;s year is %1–%2; %3 was given.</translation>
    </message>
    <message>
        <source>Maailman nimi ei kelpaa: %1.</source>
        <translation>The world&apos;s name will not do: %1.</translation>
    </message>
    <message>
        <source>Vuoden %1 maailma on jo kansiossa %2; sitä ei korvattu.</source>
        <translation>A world for %1 is already in the folder %2; it was not replaced.</translation>
    </message>
</context>
</TS>
