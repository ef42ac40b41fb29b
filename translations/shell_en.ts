<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>Aerodynamiikka:</source>
        <translation>Aerodynamics:</translation>
    </message>
    <message>
        <source>Jäähdytys:</source>
        <translation>Cooling:</translation>
    </message>
    <message>
        <source>Moottori:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>Vaihdelaatikko:</source>
        <translation>Gearbox:</translation>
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
        <source>Elektroniikka:</source>
        <translation>Electronics:</translation>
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
        <source>%1 € (%2 M€)</source>
        <translation>%1 € (%2 M€)</translation>
    </message>
    <message>
        <source>Testaus:</source>
        <translation>Testing:</translation>
    </message>
    <message>
        <source>Organisaatio</source>
        <translation>Organisation</translation>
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
        <source>Tehdas</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Kehitys</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Pankki</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Formulavakio</source>
        <translation>Formula Pools</translation>
    </message>
    <message>
        <source>Talli</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Luotettavuus</source>
        <translation>Reliability</translation>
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
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Peruuta</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tallennus</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Headquarters</name>
    <message>
        <source>Saldo on miinuksella!</source>
        <translation>The account is overdrawn!</translation>
    </message>
    <message>
        <source>Ajokkia ei ole!</source>
        <translation>We have no car!</translation>
    </message>
    <message>
        <source>Moottoreita ei ole!</source>
        <translation>We have no engines!</translation>
    </message>
    <message>
        <source>Renkaita ei ole!</source>
        <translation>We have no tyres!</translation>
    </message>
    <message>
        <source>Öljysopimusta ei ole!</source>
        <translation>We have no fuel and oil deal!</translation>
    </message>
    <message>
        <source>Pääsponsori puuttuu!</source>
        <translation>We have no main sponsor!</translation>
    </message>
    <message>
        <source>Pääsuunnittelija puuttuu!</source>
        <translation>We have no chief designer!</translation>
    </message>
    <message>
        <source>Ykköskuljettaja puuttuu!</source>
        <translation>We have no first driver!</translation>
    </message>
    <message>
        <source>Kakkoskuljettaja puuttuu!</source>
        <translation>We have no second driver!</translation>
    </message>
    <message>
        <source>Ykköskuljettajalla ei ole sopimusta!</source>
        <translation>Our first driver has no contract!</translation>
    </message>
    <message>
        <source>Kakkoskuljettajalla ei ole sopimusta!</source>
        <translation>Our second driver has no contract!</translation>
    </message>
    <message>
        <source>Kolmoskuljettajalla ei ole sopimusta!</source>
        <translation>Our first test driver has no contract!</translation>
    </message>
    <message>
        <source>Neloskuljettajalla ei ole sopimusta!</source>
        <translation>Our second test driver has no contract!</translation>
    </message>
    <message>
        <source>Autoissamme on sääntöjenvastaisia osia!</source>
        <translation>Our cars carry illegal parts!</translation>
    </message>
    <message>
        <source>Paikka: %1
Maa: %2
Radan pituus: %3 km
Kierrosten lukumäärä: %4
Viikolla: %5
</source>
        <translation>Venue: %1
Country: %2
Circuit length: %3 km
Number of laps: %4
Race week: %5
</translation>
    </message>
    <message>
        <source>Vuoro vaihtuu</source>
        <translation>Change of turn</translation>
    </message>
    <message>
        <source>Manageri %1: sinun vuorosi</source>
        <translation>Manager %1: your turn</translation>
    </message>
    <message>
        <source>Manageri %1 (%2): sinun vuorosi</source>
        <translation>Manager %1 (%2): your turn</translation>
    </message>
    <message>
        <source>Muut tallit</source>
        <translation>Other teams</translation>
    </message>
    <message>
        <source>Henkilöt</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Toimittajat</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Muut</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>Olet menestyvän tietotekniikkayrityksen omistaja. Yrityksesi kasvaa vuosi vuodelta, ja olet tottunut siihen, että asiat menevät niin kuin olet ne suunnitellut. Eräänä syysiltana olet palaamassa kotiin pitkistä neuvotteluista, kun kalliin autosi moottori alkaa yskiä ja sammuu kokonaan. Seisot pimeällä maantiellä keskellä korpea, ja lähimmät valot tuikkivat pienessä Matarojan kylässä.</source>
        <translation>You own a thriving computer company. It grows year on year, and you have grown used to things going exactly as you planned them. One autumn evening, on your way home from a long round of negotiations, the engine of your expensive car starts to cough and then dies altogether. You are left standing on a dark road in the middle of the backwoods, and the nearest lights are twinkling in the little village of Mataroja.</translation>
    </message>
    <message>
        <source>Kylän ainoassa kahvilassa odotat hinausautoa ja kerrot jokaiselle, joka jaksaa kuunnella, mitä mieltä olet autonvalmistajista. Sinun rakentamasi autot eivät hajoaisi koskaan, ja ne olisivat vielä maailman nopeimpia. Nurkkapöydässä istuu vanha mies, joka on kuunnellut puheitasi hiljaa. Hän nousee, astelee pöytäsi luo ja kysyy hymyillen, uskallatko lyödä vetoa sanojesi puolesta.</source>
        <translation>In the village&apos;s only café you wait for the breakdown lorry and tell anyone who will listen exactly what you think of carmakers. A car you built would never let you down – and it would be the fastest in the world to boot. At the corner table sits an old man who has been listening to you in silence. He gets up, wanders over to your table and asks, with a smile, whether you would dare to put your money where your mouth is.</translation>
    </message>
    <message>
        <source>Ennen kuin ehdit kunnolla miettiä, olette jo lyöneet kättä päälle: ellet pysty näyttämään puheitasi toteen kilparadalla, yrityksesi siirtyy vanhalle miehelle. Mies katoaa yhtä salaperäisesti kuin ilmestyikin, mutta veto on voimassa. Nyt sinun on perustettava oma Formula-talli, hankittava kuljettajat, yhteistyökumppanit ja rahoitus ja todistettava koko maailmalle, etteivät puheesi olleet pelkkää kerskailua. Onnea matkaan, kisapomo!</source>
        <translation>Before you have had a chance to think it over, you have shaken hands on it: unless you can prove your words on the race track, your company passes to the old man. He vanishes as mysteriously as he appeared, but the bet stands. Now you must found a Formula One team of your own, find drivers, partners and the money to run it, and show the whole world that it was never just hot air. Good luck, race boss!</translation>
    </message>
</context>
<context>
    <name>WeekFlow</name>
    <message>
        <source>Kaavioiden viikkohistoriaa ei voitu tallentaa. %1</source>
        <translation>The weekly history for the charts could not be saved. %1</translation>
    </message>
    <message>
        <source>Uran tietoja ei voitu tallentaa. %1</source>
        <translation>The career records could not be saved. %1</translation>
    </message>
    <message>
        <source>Kauden tilastoja ja uran tietoja ei voitu tallentaa. %1</source>
        <translation>The season&apos;s statistics and the career records could not be saved. %1</translation>
    </message>
</context>
<context>
    <name>kisapomo::AboutDialog</name>
    <message>
        <source>Kisapomo - Tekijätiimi</source>
        <translation>Kisapomo - Credits</translation>
    </message>
    <message>
        <source>Formula-tallin managerointipeli yhdelle tai kahdelle pelaajalle</source>
        <translation>A Formula One team management game for one or two players</translation>
    </message>
    <message>
        <source>Suunnittelu ja ohjelmointi:</source>
        <translation>Design and programming:</translation>
    </message>
    <message>
        <source>Kisapomon kehitystiimi</source>
        <translation>The Kisapomo development team</translation>
    </message>
    <message>
        <source>Tarinat ja selostukset:</source>
        <translation>Stories and commentary:</translation>
    </message>
    <message>
        <source>Matarojan kirjoituspiiri</source>
        <translation>The Mataroja writers&apos; circle</translation>
    </message>
    <message>
        <source>Varikon väki</source>
        <translation>The pit-lane crowd</translation>
    </message>
    <message>
        <source>Kiitos kaikille, jotka ovat pelanneet ja antaneet palautetta!</source>
        <translation>Thanks to everyone who has played and sent us feedback!</translation>
    </message>
</context>
<context>
    <name>kisapomo::HeadquartersPage</name>
    <message>
        <source>Viikko:
Vuosi:
Manageri: </source>
        <translation>Week:
Year:
Manager: </translation>
    </message>
    <message>
        <source>Rahaa</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Työmotivaatio:</source>
        <translation>Morale:</translation>
    </message>
    <message>
        <source>Pisteet (sijoitus)</source>
        <translation>Points (position)</translation>
    </message>
    <message>
        <source>Seuraava kilpailu:</source>
        <translation>Next race:</translation>
    </message>
    <message>
        <source>Neuvot</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Seuraava &amp;viikko</source>
        <translation>&amp;Next week</translation>
    </message>
    <message>
        <source>Tällä viikolla ei ole huomautettavaa.</source>
        <translation>Nothing needs your attention this week.</translation>
    </message>
    <message>
        <source>Miksi?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Miksi: %1</source>
        <translation>Why: %1</translation>
    </message>
    <message>
        <source>Varoitukset</source>
        <translation>Warnings</translation>
    </message>
</context>
<context>
    <name>kisapomo::MainWindow</name>
    <message>
        <source>&amp;Tiedosto</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Intro</source>
        <translation>&amp;Intro</translation>
    </message>
    <message>
        <source>&amp;Tallenna peli</source>
        <translation>&amp;Save game</translation>
    </message>
    <message>
        <source>&amp;Lataa peli</source>
        <translation>&amp;Load game</translation>
    </message>
    <message>
        <source>Lop&amp;eta</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Tila&amp;stot</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Lue Readme.txt</source>
        <translation>Read the guide</translation>
    </message>
    <message>
        <source>&amp;Tietoja ohjelmasta</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Oletko varma että haluat poistua Kisapomon parista?</source>
        <translation>Are you sure you want to leave Kisapomo?</translation>
    </message>
    <message>
        <source>Ohjetiedostoa readme.txt ei löytynyt ohjelman kansiosta.

Tiedostoa haettiin täältä: %1</source>
        <translation>The game&apos;s guide was not found in the program&apos;s folder.

It was looked for here: %1</translation>
    </message>
    <message>
        <source>Ohjetiedostoa readme.txt ei voitu lukea.

Tiedosto: %1</source>
        <translation>The game&apos;s guide could not be read.

File: %1</translation>
    </message>
    <message>
        <source>Oletko varma että haluat poistua Kisapomon parista? Peli on muuttunut viimeisen tallennuksen jälkeen, eikä muutoksia tallenneta.</source>
        <translation>Are you sure you want to leave Kisapomo? The game has changed since it was last saved, and the changes will be lost.</translation>
    </message>
    <message>
        <source>&amp;Maailmat</source>
        <translation>&amp;Worlds</translation>
    </message>
</context>
<context>
    <name>kisapomo::ReadmeDialog</name>
    <message>
        <source>Kisapomo - Readme.txt</source>
        <translation>Kisapomo - Guide</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ohje on liian pitkä näytettäväksi kokonaan: tässä on sen ensimmäinen megatavu, eikä loppua näytetä.</source>
        <translation>The guide is too long to be shown in full: this is its first megabyte, and the rest is not shown.</translation>
    </message>
</context>
<context>
    <name>kisapomo::SettingsDialog</name>
    <message>
        <source>Asetukset</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Selostajat</source>
        <translation>Commentators</translation>
    </message>
    <message>
        <source>Formula uutiset teille tarjoaa:</source>
        <translation>Your F1 news comes courtesy of:</translation>
    </message>
    <message>
        <source>Kisoista tulee selostukset</source>
        <translation>Commentary on the races</translation>
    </message>
    <message>
        <source>Viikon neuvot</source>
        <translation>Weekly advice</translation>
    </message>
    <message>
        <source>Pelin vaikeustaso</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Kieli – Language</source>
        <translation>Language – Kieli</translation>
    </message>
    <message>
        <source>Työpöydän kieli</source>
        <translation>Desktop language</translation>
    </message>
    <message>
        <source>Kaikki asetukset ovat tallennuskohtaisia. Niitä ei siis tarvitse muuttaa latauksen jälkeen.</source>
        <translation>All settings are kept with each saved game, so there is no need to change them after loading.</translation>
    </message>
    <message>
        <source>Muuta asetukset</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina &apos;Muuta asetuksia&apos;.</source>
        <translation>Pick the commentators you like, switch race commentary on or off and press &apos;Change settings&apos;.</translation>
    </message>
    <message>
        <source>Näytä päämajassa viikon neuvot</source>
        <translation>Show the weekly advice at headquarters</translation>
    </message>
    <message>
        <source>Näytä päämajassa viikon neuvot: %1</source>
        <translation>Show the weekly advice at headquarters: %1</translation>
    </message>
    <message>
        <source>Kieli vaihtuu, kun peli käynnistetään uudelleen.</source>
        <translation>The language changes when the game is restarted.</translation>
    </message>
    <message>
        <source>Kielen valintaa ei voitu tallentaa, joten kieli pysyy ennallaan. %1</source>
        <translation>The choice of language could not be saved, so the language stays as it was. %1</translation>
    </message>
    <message>
        <source>Kieli on ohjelman oma asetus eikä kuulu tallennukseen. Se vaihtuu, kun peli käynnistetään uudelleen.</source>
        <translation>The language is a setting of the program, not of the saved game. It changes the next time the game is started.</translation>
    </message>
    <message>
        <source>Tämän pelin asetukset</source>
        <translation>This game&apos;s settings</translation>
    </message>
    <message>
        <source>Näkymä</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>&amp;Tekstin koko:</source>
        <translation>&amp;Text size:</translation>
    </message>
    <message>
        <source>Pelin tekstien koko. Muutos näkyy, kun peli käynnistetään uudelleen.</source>
        <translation>The size of the game&apos;s text. The change shows when the game is next started.</translation>
    </message>
    <message>
        <source>Työpöydän värit</source>
        <translation>Desktop colours</translation>
    </message>
    <message>
        <source>Vaalea</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Tumma</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>&amp;Värit:</source>
        <translation>C&amp;olours:</translation>
    </message>
    <message>
        <source>Tekstin kokoa ei voitu tallentaa. %1</source>
        <translation>The text size could not be saved. %1</translation>
    </message>
    <message>
        <source>Tekstin koko vaihtuu, kun peli käynnistetään uudelleen.</source>
        <translation>The text size changes when the game is next started.</translation>
    </message>
    <message>
        <source>Värien valintaa ei voitu tallentaa, joten värit pysyvät ennallaan. %1</source>
        <translation>The choice of colours could not be saved, so the colours stay as they were. %1</translation>
    </message>
</context>
</TS>
