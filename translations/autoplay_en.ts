<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Autoplay</name>
    <message>
        <source>Vakio, manageri %1: kuponkeja %2, panokset %3 €, voitot %4 €</source>
        <translation>Formula Pools, manager %1: coupons %2, stakes %3 €, winnings %4 €</translation>
    </message>
    <message>
        <source>Uutiset, vuosi %1 viikko %2:</source>
        <translation>News, year %1 week %2:</translation>
    </message>
    <message>
        <source>Vuosi %1, viikko %2</source>
        <translation>Year %1, week %2</translation>
    </message>
    <message>
        <source> (manageri %1)</source>
        <translation> (manager %1)</translation>
    </message>
    <message>
        <source>  %1. %2%3: rahaa %4 €, pisteet %5, mestaruudet %6</source>
        <translation>  %1. %2%3: money %4 €, points %5, titles %6</translation>
    </message>
    <message>
        <source>Manageri %1, %2: tasot %3, luotettavuudet %4</source>
        <translation>Manager %1, %2: levels %3, reliabilities %4</translation>
    </message>
    <message>
        <source>  sopimusvuodet: moottori %1, renkaat %2, öljyt %3, sponsori %4, pääsuunnittelija %5</source>
        <translation>  contract years: engine %1, tyres %2, fuel and oil %3, sponsor %4, chief designer %5</translation>
    </message>
    <message>
        <source>Kilpapaikat: sopimus %1/%2, keski-ikä %3</source>
        <translation>Race seats: under contract %1/%2, average age %3</translation>
    </message>
    <message>
        <source>Kärki:</source>
        <translation>Leaders:</translation>
    </message>
    <message>
        <source>%1 on tai off.</source>
        <translation>%1 must be on or off.</translation>
    </message>
    <message>
        <source>Anna yksi tai kaksi --team-valitsinta.</source>
        <translation>Give one or two --team options.</translation>
    </message>
    <message>
        <source>Valitsin %1 on annettu kahdesti.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>Valitsimelta %1 puuttuu arvo.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Tallin nimi ei kelpaa: %1.</source>
        <translation>The team name will not do: %1.</translation>
    </message>
    <message>
        <source>Talli on numero 1..%1 tai new:NIMI.</source>
        <translation>A team is a number 1..%1 or new:NAME.</translation>
    </message>
    <message>
        <source>Tuntematon vaikeustaso: %1</source>
        <translation>Unknown difficulty: %1</translation>
    </message>
    <message>
        <source>Siemen on kokonaisluku 0..4294967295.</source>
        <translation>The seed is a whole number 0..4294967295.</translation>
    </message>
    <message>
        <source>%1 on positiivinen kokonaisluku.</source>
        <translation>%1 takes a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>--development on kehitystaso 1..10.</source>
        <translation>--development takes a development grade 1..10.</translation>
    </message>
    <message>
        <source>Valitsimen %1 kansio ei voi olla tyhjä.</source>
        <translation>The folder of %1 cannot be empty.</translation>
    </message>
    <message>
        <source>%1 on tallennuspaikka 1..%2.</source>
        <translation>%1 takes a save slot 1..%2.</translation>
    </message>
    <message>
        <source>--load ja --team eivät käy yhdessä.</source>
        <translation>--load and --team do not go together.</translation>
    </message>
    <message>
        <source>Anna joko --weeks tai --seasons.</source>
        <translation>Give either --weeks or --seasons.</translation>
    </message>
    <message>
        <source>--save tarvitsee --save-dir-kansion: ilman sitä levylle ei kirjoiteta mitään.</source>
        <translation>--save needs a --save-dir folder: without one nothing is written to the disk.</translation>
    </message>
    <message>
        <source>Sääntö rikki pelin alussa: %1</source>
        <translation>A rule broken at the start of the game: %1</translation>
    </message>
    <message>
        <source>Sääntö rikki vuoron %1 jälkeen (vuosi %2, viikko %3): %4</source>
        <translation>A rule broken after turn %1 (year %2, week %3): %4</translation>
    </message>
    <message>
        <source>Tallia %1 ei ole: vuoden %2 maailmassa on %3 tallia.</source>
        <translation>There is no team %1: the world of %2 has %3 teams.</translation>
    </message>
    <message>
        <source>Ura (viikko 27, pisteet ja mestaruudet kauden lopussa):</source>
        <translation>Career (week 27; points and titles at the end of the season):</translation>
    </message>
    <message>
        <source>Kilpapaikat sopimuksin</source>
        <translation>Race seats under contract</translation>
    </message>
    <message>
        <source>Keski-ikä</source>
        <translation>Average age</translation>
    </message>
    <message>
        <source>Taidot, keskiarvo / heikoin</source>
        <translation>Skills, average / lowest</translation>
    </message>
    <message>
        <source>Eläkkeelle / uusia</source>
        <translation>Retired / new</translation>
    </message>
    <message>
        <source>Vapaat kuljettajat</source>
        <translation>Free drivers</translation>
    </message>
    <message>
        <source>Tietokonetallien rahat, M€ (pienin / mediaani / suurin)</source>
        <translation>Computer teams&apos; money, M€ (lowest / median / highest)</translation>
    </message>
    <message>
        <source>Tietokonetallien mediaaniauto, taso / luotettavuus</source>
        <translation>Computer teams&apos; median car, level / reliability</translation>
    </message>
    <message>
        <source>Manageri %1: talli</source>
        <translation>Manager %1: team</translation>
    </message>
    <message>
        <source>Manageri %1: auto, taso / luotettavuus</source>
        <translation>Manager %1: car, level / reliability</translation>
    </message>
    <message>
        <source>Manageri %1: rahaa, M€</source>
        <translation>Manager %1: money, M€</translation>
    </message>
    <message>
        <source>Manageri %1: osuus pisteistä</source>
        <translation>Manager %1: share of points</translation>
    </message>
    <message>
        <source>Manageri %1: mestaruudet</source>
        <translation>Manager %1: titles</translation>
    </message>
    <message>
        <source>Tallia %1 ei voi perustaa: maailmassa on jo %2 tallia, eikä uusille ole enää tilaa.</source>
        <translation>Team %1 cannot be founded: the world already has %2 teams and there is no room for another.</translation>
    </message>
    <message>
        <source>Autopilotti%1</source>
        <translation>Autopilot%1</translation>
    </message>
    <message>
        <source>Neuvot, vuosi %1 viikko %2, manageri %3:</source>
        <translation>Advice, year %1 week %2, manager %3:</translation>
    </message>
    <message>
        <source>Tällä viikolla ei ole huomautettavaa.</source>
        <translation>Nothing to point out this week.</translation>
    </message>
    <message>
        <source>Manageri %1: pisin lainalla katettava miinus, viikkoa</source>
        <translation>Manager %1: longest overdraft a loan could cover, weeks</translation>
    </message>
    <message>
        <source>Käyttö: kisapomo-autoplay --year VUOSI --team N [--team M] (--weeks W | --seasons K) [valitsimet]
        kisapomo-autoplay --load PAIKKA (--weeks W | --seasons K) [valitsimet]
Pelaa Kisapomoa ilman ikkunaa samojen ruutujen kautta kuin peli, kuin järkevä manageri.
  --year VUOSI          uuden pelin aloitusvuosi: 2001, 2002 tai oman maailman vuosi
  --team N|new:NIMI     manageri ottaa tallin N (1 = ensimmäinen) tai perustaa tallin NIMI;
                        kahdesti annettuna pelaa kaksi manageria
  --difficulty TASO     %1 (oletus %2)
  --seed S              siemen 0..4294967295; kello seisoo, joten sama peli toistuu
  --weeks W             pelattavien viikkojen määrä
  --seasons K           pelattavien kausien määrä (52 viikkoa kukin)
  --commentary on|off   kisaselostus päälle tai pois
  --news on|off         tulostaa viikon uutislähetyksen (oletus off)
  --advice on|off       tulostaa jokaisen managerin viikon neuvot kuten päämaja ne näyttää (oletus off)
  --career on|off       uran taulukossa jokainen kausi (oletus off: kaudet 1, 10, 20, 30... ja viimeinen)
  --development G       kehitystaso 1..10 managerien tallien kaikille alueille
  --data-dir KANSIO     tietotiedostojen kansio (oletus: pelin oma data-kansio)
  --save-dir KANSIO     tallennusten kansio; ilman sitä levylle ei kirjoiteta mitään
  --worlds-dir KANSIO   pelaajien omien maailmojen kansio (oletus: worlds/ tallennusten vieressä)
  --load PAIKKA         jatkaa tallennuspaikan 1..8 peliä (oletuskansio: pelin omat tallennukset)
  --save PAIKKA         peli kuuluu paikkaan 1..8 alusta asti: kausiarkistot, vuoden
                        automaattinen tallennus ja lopuksi peli tallennetaan sinne (vaatii --save-dir)
  --language fi|en      tulosteen kieli: suomi (oletus) tai englanti
  -h, --help            tämä ohje
  --version             ohjelman versio
</source>
        <translation>Usage: kisapomo-autoplay --year YEAR --team N [--team M] (--weeks W | --seasons S) [options]
        kisapomo-autoplay --load SLOT (--weeks W | --seasons S) [options]
Plays Kisapomo without a window, through the same screens as the game, as a sensible manager would.
  --year YEAR           the first year of a new game: 2001, 2002 or an own world&apos;s year
  --team N|new:NAME     the manager takes team N (1 = the first) or founds the team NAME;
                        given twice, two managers play
  --difficulty LEVEL    %1 (default %2)
  --seed S              seed 0..4294967295; the clock stands still, so the same game repeats
  --weeks W             the number of weeks to play
  --seasons S           the number of seasons to play (52 weeks each)
  --commentary on|off   race commentary on or off
  --news on|off         prints the week&apos;s news broadcast (default off)
  --advice on|off       prints each manager&apos;s weekly advice as the headquarters shows it (default off)
  --career on|off       every season in the career table (default off: seasons 1, 10, 20, 30... and the last)
  --development G       development grade 1..10 for every area of the managers&apos; teams
  --data-dir FOLDER     the folder of the data files (default: the game&apos;s own data folder)
  --save-dir FOLDER     the folder of the saves; without it nothing is written to the disk
  --worlds-dir FOLDER   the folder of the players&apos; own worlds (default: worlds/ beside the saves)
  --load SLOT           continues the game in save slot 1..8 (default folder: the game&apos;s own saves)
  --save SLOT           the game belongs to slot 1..8 from the start: the season archives, the
                        yearly autosave and at the end the game itself are saved there (needs --save-dir)
  --language fi|en      the language of the output: Finnish (default) or English
  -h, --help            this help
  --version             the program&apos;s version
</translation>
    </message>
    <message>
        <source>Aloitusvuosi on 2001 tai 2002 tai maailmojen kansion maailman vuosi (2001–9999).</source>
        <translation>The first year is 2001 or 2002 or the year of a world in the worlds folder (2001–9999).</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Tuntematon valitsin: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Kausi</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Vuoden %1 maailmaa ei ole: pelissä ovat vuodet 2001 ja 2002 ja kansion %2 maailmat.</source>
        <translation>There is no world for %1: the game has the years 2001 and 2002 and the worlds in the folder %2.</translation>
    </message>
</context>
</TS>
