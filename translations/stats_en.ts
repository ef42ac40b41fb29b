<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Calendar</name>
    <message>
        <source>No niin, kalenteri menee kyllä aika lailla uusiksi. Varikkoväki saa opetella uudet reitit hotelleilleen.</source>
        <translation>Well now, the calendar has certainly been turned upside down. The paddock folk will have to learn new routes to their hotels.</translation>
    </message>
    <message>
        <source>Tästä kaudesta tulee kaksin verroin jännittävämpi kuin edellisestä, sen lupaan. Tai ainakin melkein lupaan.</source>
        <translation>This season will be twice as exciting as the last one, I promise. Or at least I almost promise.</translation>
    </message>
    <message>
        <source>Kisapaikkoja jouduttiin muuttamaan oikein radikaalisti. Osa tiimeistä ei vieläkään tiedä, mihin maahan rekat pitää ajaa.</source>
        <translation>The venues have had to be changed quite radically. Some of the teams still do not know which country to send their lorries to.</translation>
    </message>
    <message>
        <source>Mitään radikaalia ei tällä kertaa muutettu. Hyvä niin, vanhassa vara parempi.</source>
        <translation>Nothing radical has been changed this time. Just as well: better the devil you know.</translation>
    </message>
    <message>
        <source>Tulevasta kaudesta tulee jännittävä. Sen näkee jo kalenterista, jos oikein siristää silmiään.</source>
        <translation>The coming season will be an exciting one. You can see it in the calendar already, if you squint hard enough.</translation>
    </message>
    <message>
        <source>Tervetuloa %1:n erikoislähetykseen. FIA on juuri päättänyt tulevan kauden kilpailukalenterin. Kautta meille kommentoi Pamppu Kiertola:
%2
Ja ensi kauden kilpailukalenteri näyttää seuraavalta:</source>
        <translation>Welcome to %1&apos;s special broadcast. The FIA has just settled next season&apos;s race calendar. Commenting on it for us is Pamppu Kiertola:
%2
And next season&apos;s race calendar looks like this:</translation>
    </message>
    <message>
        <source>Tässä oli %1:n erikoislähetys. Pysykää kanavalla.</source>
        <translation>That was %1&apos;s special broadcast. Stay tuned.</translation>
    </message>
    <message>
        <source>%1M€ </source>
        <translation>%1 M€ </translation>
    </message>
</context>
<context>
    <name>Career</name>
    <message>
        <source>Mestarin talli</source>
        <translation>Champion&apos;s team</translation>
    </message>
    <message>
        <source>Voitot</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Paalut</source>
        <translation>Poles</translation>
    </message>
    <message>
        <source>Rahat (M€)</source>
        <translation>Money (M€)</translation>
    </message>
    <message>
        <source>Autotaso</source>
        <translation>Car level</translation>
    </message>
    <message>
        <source>Ura kausi kaudelta</source>
        <translation>Career season by season</translation>
    </message>
    <message>
        <source>Valmistajien sija</source>
        <translation>Constructors&apos; position</translation>
    </message>
    <message>
        <source>Yhtään kautta ei ole vielä pelattu loppuun.</source>
        <translation>No season has been played to the end yet.</translation>
    </message>
    <message>
        <source>%1: sija</source>
        <translation>%1: position</translation>
    </message>
    <message>
        <source>%1: pisteet</source>
        <translation>%1: points</translation>
    </message>
    <message>
        <source>%1: rahat (M€)</source>
        <translation>%1: money (M€)</translation>
    </message>
    <message>
        <source>Valmistajien mestaruudet</source>
        <translation>Constructors&apos; titles</translation>
    </message>
    <message>
        <source>Kuljettajien mestaruudet</source>
        <translation>Drivers&apos; titles</translation>
    </message>
</context>
<context>
    <name>ChartArea</name>
    <message>
        <source>Asenna peli uudelleen.</source>
        <translation>Please reinstall the game.</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 puuttuu. Sitä haettiin täältä: %2</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 is missing. It was looked for here: %2</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osaa %1 ei voitu ottaa käyttöön.
Järjestelmä ilmoitti: %2</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 could not be loaded.
The system reported: %2</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osaa %1 ei voi lukea.</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 cannot be read.</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 on vioittunut tai jäänyt vajaaksi.</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 on tehty toisenlaiselle tietokoneelle.</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 was made for a different kind of computer.</translation>
    </message>
    <message>
        <source>Kaavioita ei voi näyttää, koska pelin kaavio-osa %1 on pelin toisesta versiosta.</source>
        <translation>The charts cannot be shown because the game&apos;s chart component %1 is from another version of the game.</translation>
    </message>
    <message>
        <source>Kaavio: %1. Viivoja %2, %3 %4–%5. Luvut taulukkona: paina T.</source>
        <translation>Chart: %1. %2 lines, %3 %4–%5. For the figures as a table, press T.</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>Kauden ensimmäistä kilpailua ei ole vielä ajettu.</source>
        <translation>The season&apos;s first race has not been run yet.</translation>
    </message>
    <message>
        <source>Tallien pisteet kilpailu kilpailulta</source>
        <translation>Team points race by race</translation>
    </message>
    <message>
        <source>Kuljettajien pisteet kilpailu kilpailulta</source>
        <translation>Driver points race by race</translation>
    </message>
    <message>
        <source>Tallien rahat viikoittain</source>
        <translation>Team money week by week</translation>
    </message>
    <message>
        <source>Autojen tasojen summa viikoittain</source>
        <translation>Sum of car levels week by week</translation>
    </message>
    <message>
        <source>Rahat (milj. €)</source>
        <translation>Money (M€)</translation>
    </message>
    <message>
        <source>Tasojen summa</source>
        <translation>Sum of levels</translation>
    </message>
    <message>
        <source>Rahat viikoittain</source>
        <translation>Money week by week</translation>
    </message>
    <message>
        <source>milj. €</source>
        <translation>M€</translation>
    </message>
    <message>
        <source>Tallien rahat</source>
        <translation>Teams&apos; money</translation>
    </message>
    <message>
        <source>Autojen tasot</source>
        <translation>Car levels</translation>
    </message>
    <message>
        <source>Edellinen kausi: kuljettajat</source>
        <translation>Earlier season: drivers</translation>
    </message>
    <message>
        <source>Edellinen kausi: tallit</source>
        <translation>Earlier season: teams</translation>
    </message>
    <message>
        <source>Edellisen kauden tallien pisteet</source>
        <translation>Team points of an earlier season</translation>
    </message>
    <message>
        <source>Edellisen kauden kuljettajien pisteet</source>
        <translation>Driver points of an earlier season</translation>
    </message>
    <message>
        <source>Edellisiä kausia ei vielä ole: ensimmäinen kausi on kesken.</source>
        <translation>There are no earlier seasons yet: the first season is still under way.</translation>
    </message>
    <message>
        <source>Kauden %1 tallien pisteet</source>
        <translation>Team points of the %1 season</translation>
    </message>
    <message>
        <source>Kauden %1 kuljettajien pisteet</source>
        <translation>Driver points of the %1 season</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Kausi</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Mestari</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Talli</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Sija</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Viikko</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Kuljettajien pisteet</source>
        <translation>Drivers&apos; points</translation>
    </message>
    <message>
        <source>Tallien pisteet</source>
        <translation>Teams&apos; points</translation>
    </message>
    <message>
        <source>Ykköskuljettaja</source>
        <translation>First driver</translation>
    </message>
    <message>
        <source>Kakkoskuljettaja</source>
        <translation>Second driver</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Radan pituus</source>
        <translation>Track length</translation>
    </message>
    <message>
        <source>Vuosi</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Kierroslukumäärä</source>
        <translation>Laps</translation>
    </message>
    <message>
        <source>Kansallisuus</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Ikä</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Tallin nimi:</source>
        <translation>Team name:</translation>
    </message>
    <message>
        <source>Moottori:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>Renkaat:</source>
        <translation>Tyres:</translation>
    </message>
    <message>
        <source>Kansiota &quot;%1&quot; ei voitu luoda: %2.</source>
        <translation>The folder &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>Kisakalenteri</source>
        <translation>Race calendar</translation>
    </message>
    <message>
        <source>Kuljettaja</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>löytyi &quot;%1&quot;</source>
        <translation>found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tallien määrä</source>
        <translation>number of teams</translation>
    </message>
    <message>
        <source>Kilpailu</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Maa</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Ura</source>
        <translation>Career</translation>
    </message>
</context>
<context>
    <name>FinalStandingsPage</name>
    <message>
        <source>Palkinto</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>Kuljettajien lopullinen pistetaulukko:</source>
        <translation>Drivers&apos; final standings:</translation>
    </message>
    <message>
        <source>Ja FIA tietenkin palkitsee parhaat autonvalmistajat suurella summalla riihikuivaa käteistä.</source>
        <translation>And of course the FIA rewards the best constructors with a hefty pile of cold, hard cash.</translation>
    </message>
    <message>
        <source>Valmistajien lopullinen pistetaulukko:</source>
        <translation>Constructors&apos; final standings:</translation>
    </message>
    <message>
        <source>Valmistajien pisteet</source>
        <translation>Constructors&apos; points</translation>
    </message>
    <message>
        <source>Palkinnot</source>
        <translation>Prize money</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Rahan ja tasojen kaaviot alkavat latauksesta.</source>
        <translation>The money and level charts start from the load.</translation>
    </message>
    <message>
        <source>Viikkohistoriaa ei voitu lukea. %1</source>
        <translation>The weekly history could not be read. %1</translation>
    </message>
    <message>
        <source>Tiedoston &quot;%1&quot; viikkohistoria on toisesta pelistä tai kaudesta.</source>
        <translation>The weekly history in &quot;%1&quot; belongs to another game or season.</translation>
    </message>
    <message>
        <source>Tallennuksen kansiossa ei ole viikkohistoriaa (&quot;%1&quot;).</source>
        <translation>The save&apos;s folder holds no weekly history (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu lukea: %2.</source>
        <translation>The file &quot;%1&quot; could not be read: %2.</translation>
    </message>
    <message>
        <source>tiedoston tunniste</source>
        <translation>file identifier</translation>
    </message>
    <message>
        <source>tiedoston versio</source>
        <translation>file version</translation>
    </message>
    <message>
        <source>aloitusvuosi</source>
        <translation>starting year</translation>
    </message>
    <message>
        <source>kausi</source>
        <translation>season</translation>
    </message>
    <message>
        <source>managerien määrä</source>
        <translation>number of managers</translation>
    </message>
    <message>
        <source>managerin %1 talli</source>
        <translation>team of manager %1</translation>
    </message>
    <message>
        <source>tallin %1 nimi</source>
        <translation>name of team %1</translation>
    </message>
    <message>
        <source>viikkojen määrä</source>
        <translation>number of weeks</translation>
    </message>
    <message>
        <source>viikon numero</source>
        <translation>week number</translation>
    </message>
    <message>
        <source>tallin %1 rahat</source>
        <translation>money of team %1</translation>
    </message>
    <message>
        <source>tallin %1 tasot</source>
        <translation>levels of team %1</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Oma talli</source>
        <translation>Your team</translation>
    </message>
</context>
<context>
    <name>OtherTeams</name>
    <message>
        <source>1. testikuljettaja</source>
        <translation>First test driver</translation>
    </message>
    <message>
        <source>2. testikuljettaja</source>
        <translation>Second test driver</translation>
    </message>
    <message>
        <source>Tallipäällikkö:</source>
        <translation>Team principal:</translation>
    </message>
    <message>
        <source>Pääsuunnittelija:</source>
        <translation>Chief designer:</translation>
    </message>
    <message>
        <source>Pääsponsori:</source>
        <translation>Main sponsor:</translation>
    </message>
    <message>
        <source>Öljyt</source>
        <translation>Fuel and oil:</translation>
    </message>
    <message>
        <source>Kilpailuja</source>
        <translation>Races:</translation>
    </message>
    <message>
        <source>Voittoja:</source>
        <translation>Wins:</translation>
    </message>
    <message>
        <source>Paaluja:</source>
        <translation>Poles:</translation>
    </message>
    <message>
        <source>Pisteitä:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Nopeimpia kierroksia:</source>
        <translation>Fastest laps:</translation>
    </message>
    <message>
        <source>Kuljettajien mestaruuksia:</source>
        <translation>Drivers&apos; titles:</translation>
    </message>
    <message>
        <source>Valmistajien mestaruuksia:</source>
        <translation>Constructors&apos; titles:</translation>
    </message>
    <message>
        <source>Kilpailuja:</source>
        <translation>Races:</translation>
    </message>
    <message>
        <source>Pisteet:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Voitot:</source>
        <translation>Wins:</translation>
    </message>
    <message>
        <source>Paalut:</source>
        <translation>Poles:</translation>
    </message>
    <message>
        <source>Nopeimmat kierrokset:</source>
        <translation>Fastest laps:</translation>
    </message>
    <message>
        <source>Tallisi ei ole ainut formulatalli. Onkin hyvä tietää muista talleista jotain. Tämä menu kertoo kaiken tärkeän...</source>
        <translation>Yours is not the only team in Formula One, so it pays to know a thing or two about the others. Here you will find everything that matters...</translation>
    </message>
    <message>
        <source>Suluissa ovat tämän kauden saavutukset.</source>
        <translation>This season&apos;s figures are in brackets.</translation>
    </message>
    <message>
        <source>Valitse talli:</source>
        <translation>Choose a team:</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Tallennus</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Kauden %1 tilastoja ei voitu tallentaa.</source>
        <translation>The statistics of the %1 season could not be saved.</translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Kausi %1: lopputulokset</source>
        <translation>Season %1: final results</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Ei tilastoitu</source>
        <translation>Not recorded</translation>
    </message>
    <message>
        <source>Kauden %1 kuljettajien pisteitä ei löydy: tiedostoa &quot;%2&quot; ei ole. Kauden tilastot tallentuvat sen tallennuspaikan kansioon, johon peli oli tallennettu kauden päättyessä.</source>
        <translation>The drivers&apos; points of the %1 season cannot be found: there is no file &quot;%2&quot;. A season&apos;s statistics are kept in the folder of the slot the game was saved in when the season ended.</translation>
    </message>
    <message>
        <source>Kauden %1 kuljettajien pisteitä ei voi näyttää: tiedostoa &quot;%2&quot; ei voi lukea.</source>
        <translation>The drivers&apos; points of the %1 season cannot be shown: the file &quot;%2&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Kauden %1 kuljettajien pisteitä ei voi näyttää. %2</source>
        <translation>The drivers&apos; points of the %1 season cannot be shown. %2</translation>
    </message>
    <message>
        <source>Kauden %1 tallien pisteitä ei löydy: tiedostoa &quot;%2&quot; ei ole. Kauden tilastot tallentuvat sen tallennuspaikan kansioon, johon peli oli tallennettu kauden päättyessä.</source>
        <translation>The teams&apos; points of the %1 season cannot be found: there is no file &quot;%2&quot;. A season&apos;s statistics are kept in the folder of the slot the game was saved in when the season ended.</translation>
    </message>
    <message>
        <source>Kauden %1 tallien pisteitä ei voi näyttää: tiedostoa &quot;%2&quot; ei voi lukea.</source>
        <translation>The teams&apos; points of the %1 season cannot be shown: the file &quot;%2&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Kauden %1 tallien pisteitä ei voi näyttää. %2</source>
        <translation>The teams&apos; points of the %1 season cannot be shown. %2</translation>
    </message>
    <message>
        <source>Yhteispisteet</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Suurin osa tilastoista päivittyy kesken kauden. Listoilla ovat koko formulahistorian parhaat, myös jo lopettaneet kuljettajat ja tallit. Mestaruudet lasketaan kauden päätyttyä, ja pistekeskiarvoon pääsee vasta ensimmäisen kilpailun jälkeen.
Pistekeskiarvo = pistettä / kilpailu</source>
        <translation>Most of the statistics are updated during the season. The lists hold the best of all Formula One history, drivers and teams that have already retired included. Titles are counted once the season is over, and nobody has a points average until after the first race.
Points average = points / race</translation>
    </message>
    <message>
        <source>Radan nimi</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Nopein kierros</source>
        <translation>Fastest lap</translation>
    </message>
    <message>
        <source>Ajaja</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Voittaja</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Kisat</source>
        <translation>Races</translation>
    </message>
    <message>
        <source>tietueen %1 nimi</source>
        <translation>name of record %1</translation>
    </message>
    <message>
        <source>tietueen %1 kisan %2 pisteet</source>
        <translation>points of record %1 in race %2</translation>
    </message>
    <message>
        <source>tietueiden määrä</source>
        <translation>number of records</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Top 20</source>
        <translation>Top 20</translation>
    </message>
    <message>
        <source>Rataennätykset</source>
        <translation>Lap records</translation>
    </message>
    <message>
        <source> Edelliset kaudet</source>
        <translation> Earlier seasons</translation>
    </message>
    <message>
        <source>Kaavio:</source>
        <translation>Chart:</translation>
    </message>
    <message>
        <source>Kaaviot</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Top 20 -lista</source>
        <translation>Top 20 list</translation>
    </message>
    <message>
        <source>Kauden kuljettajien pisteet</source>
        <translation>The season&apos;s drivers&apos; points</translation>
    </message>
    <message>
        <source>Kauden tallien pisteet</source>
        <translation>The season&apos;s team points</translation>
    </message>
</context>
</TS>
