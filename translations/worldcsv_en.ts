<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>Vuosi</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Oma maailma</source>
        <translation>My world</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>muisti loppui</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>luku väliltä %1–%2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>kokonaisluku</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>Kansiota %1 ei voitu luoda: %2.</source>
        <translation>The folder %1 could not be created: %2.</translation>
    </message>
    <message>
        <source>Tuntematon valitsin: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Kuljettajat</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Vuoden %1 maailmaa ei ole: pelissä ovat vuodet 2001 ja 2002 ja kansion %2 maailmat.</source>
        <translation>There is no world for %1: the game has the years 2001 and 2002 and the worlds in the folder %2.</translation>
    </message>
</context>
<context>
    <name>WorldCsv</name>
    <message>
        <source>lainausmerkit eivät ole pareittain (lainausmerkki tekstin sisällä kirjoitetaan kahdesti)</source>
        <translation>the quotation marks do not pair up (a quotation mark inside a text is written twice)</translation>
    </message>
    <message>
        <source>otsikkorivi puuttuu</source>
        <translation>the header row is missing</translation>
    </message>
    <message>
        <source>odotettiin %1, löytyi %2</source>
        <translation>expected %1, found %2</translation>
    </message>
    <message>
        <source>tyhjä solu</source>
        <translation>an empty cell</translation>
    </message>
    <message>
        <source>luku</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>tuntematon sarake (sarakkeiden nimet ovat vientitiedoston otsikkorivin nimet)</source>
        <translation>unknown column (the columns are named as in the header row of an exported file)</translation>
    </message>
    <message>
        <source>sarake on kahdesti</source>
        <translation>the column appears twice</translation>
    </message>
    <message>
        <source>sarake puuttuu</source>
        <translation>the column is missing</translation>
    </message>
    <message>
        <source>talleja on %1; niitä saa olla 1–%2</source>
        <translation>there are %1 teams; there may be 1 to %2</translation>
    </message>
    <message>
        <source>tallin nimi puuttuu</source>
        <translation>the team has no name</translation>
    </message>
    <message>
        <source>tallin nimi %1 on jo rivillä %2; nimien pitää olla eri</source>
        <translation>the team name %1 is already on row %2; the names must differ</translation>
    </message>
    <message>
        <source>tiedostossa pitää olla otsikkorivin lisäksi yksi rivi</source>
        <translation>the file must have one row besides the header row</translation>
    </message>
    <message>
        <source>tallia %1 ei ole tiedostossa %2</source>
        <translation>there is no team %1 in the file %2</translation>
    </message>
    <message>
        <source>paikka 1–4 (tallilla on neljä kuljettajapaikkaa)</source>
        <translation>a seat from 1 to 4 (a team has four driver seats)</translation>
    </message>
    <message>
        <source>tallin %1 paikka %2 on jo rivillä %3</source>
        <translation>seat %2 of the team %1 is already on row %3</translation>
    </message>
    <message>
        <source>sarjanumero %1 on jo rivillä %2</source>
        <translation>serial number %1 is already on row %2</translation>
    </message>
    <message>
        <source>sarjanumeron pitää olla pienempi kuin tiedoston %1 seuraava sarjanumero %2; löytyi %3</source>
        <translation>the serial number must be below the next serial number %2 of the file %1; found %3</translation>
    </message>
    <message>
        <source>tallin %1 paikka %2 puuttuu (tyhjälle paikalle rivi, jossa nimi on tyhjä)</source>
        <translation>seat %2 of the team %1 is missing (an empty seat is a row with an empty name)</translation>
    </message>
    <message>
        <source>ratoja on %1; niitä pitää olla %2</source>
        <translation>there are %1 tracks; there must be %2</translation>
    </message>
    <message>
        <source>rata %1 (radat järjestyksessä)</source>
        <translation>track %1 (the tracks in order)</translation>
    </message>
    <message>
        <source>kilpailuja on %1; radoilla %2–%3 ei ole viikkoa</source>
        <translation>there are %1 races; tracks %2 to %3 have no week</translation>
    </message>
    <message>
        <source>myöhempi viikko kuin edellisen kilpailun %1</source>
        <translation>a later week than the previous race&apos;s %1</translation>
    </message>
    <message>
        <source>lista %1–%2 (listat järjestyksessä)</source>
        <translation>a list from %1 to %2 (the lists in order)</translation>
    </message>
    <message>
        <source>listalla %1 on yli %2 riviä</source>
        <translation>list %1 has more than %2 rows</translation>
    </message>
    <message>
        <source>nimi puuttuu</source>
        <translation>the name is missing</translation>
    </message>
    <message>
        <source>tallien listoilla ei ole sarjanumeroa</source>
        <translation>the teams&apos; lists have no serial number</translation>
    </message>
    <message>
        <source>Tiedosto %1: %2.</source>
        <translation>File %1: %2.</translation>
    </message>
    <message>
        <source>Tiedosto %1, rivi %2: %3.</source>
        <translation>File %1, row %2: %3.</translation>
    </message>
    <message>
        <source>Tiedosto %1, rivi %2, sarake %3: %4.</source>
        <translation>File %1, row %2, column %3: %4.</translation>
    </message>
    <message>
        <source>tiedosto puuttuu</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>tiedostoa ei voi lukea: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>kokonaisluku väliltä %1–%2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
</context>
<context>
    <name>WorldTool</name>
    <message>
        <source>Valitsimelta %1 puuttuu arvo.</source>
        <translation>The option %1 has no value.</translation>
    </message>
    <message>
        <source>--year on vuosi %1–%2; annettiin %3.</source>
        <translation>--year is a year from %1 to %2; %3 was given.</translation>
    </message>
    <message>
        <source>Valitsimen %1 kansio ei voi olla tyhjä.</source>
        <translation>The folder of the option %1 cannot be empty.</translation>
    </message>
    <message>
        <source>Ylimääräinen argumentti: %1</source>
        <translation>Extra argument: %1</translation>
    </message>
    <message>
        <source>Anna komento: export, import tai check.</source>
        <translation>Give a command: export, import or check.</translation>
    </message>
    <message>
        <source>Tuntematon komento: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Anna CSV-tiedostojen kansio.</source>
        <translation>Give the folder of the CSV files.</translation>
    </message>
    <message>
        <source>Komento %1 tarvitsee valitsimen --year.</source>
        <translation>The command %1 needs the option --year.</translation>
    </message>
    <message>
        <source>--name ja --replace käyvät vain komennolle import.</source>
        <translation>--name and --replace go only with the command import.</translation>
    </message>
    <message>
        <source>Vuoden %1 maailma on kirjoitettu kansioon %2.</source>
        <translation>The world of %1 has been written into the folder %2.</translation>
    </message>
    <message>
        <source>Käyttö: kisapomo-world export --year VUOSI KANSIO
        kisapomo-world import KANSIO --year VUOSI [--name NIMI] [--replace]
        kisapomo-world check KANSIO
Vie aloitusvuoden maailman CSV-tiedostoiksi taulukkolaskentaa varten, tarkistaa tiedostot
ja tuo ne pelaajan omaksi maailmaksi, jonka voi valita uutta peliä aloitettaessa.
  export                vie vuoden maailman (pelaajan oman, jos sellainen on) kansioon
  import                tarkistaa tiedostot ja kirjoittaa ne maailmaksi kerralla tai ei lainkaan
  check                 tarkistaa tiedostot kirjoittamatta mitään
  --year VUOSI          maailman vuosi 2001..9999
  --name NIMI           maailman nimi (oletus &quot;Oma maailma&quot;)
  --replace             korvaa saman vuoden maailman; ilman sitä se säilyy
  --worlds-dir KANSIO   maailmojen kansio (oletus: worlds/ tallennusten vieressä)
  --data-dir KANSIO     pelin tietotiedostojen kansio (oletus: pelin oma)
  --language fi|en      tulosteiden kieli (oletus suomi)
  --help, --version
</source>
        <translation>Usage: kisapomo-world export --year YEAR FOLDER
        kisapomo-world import FOLDER --year YEAR [--name NAME] [--replace]
        kisapomo-world check FOLDER
Exports a start year&apos;s world as CSV files for a spreadsheet, checks the files
and imports them as a player&apos;s own world, which can be chosen when a new game starts.
  export                exports the year&apos;s world (the player&apos;s own, if there is one) into the folder
  import                checks the files and writes them as a world at once or not at all
  check                 checks the files without writing anything
  --year YEAR           the world&apos;s year, 2001..9999
  --name NAME           the world&apos;s name (default &quot;My world&quot;)
  --replace             replaces the world of the same year; without it that world is kept
  --worlds-dir FOLDER   the folder of the worlds (default: worlds/ beside the saves)
  --data-dir FOLDER     the folder of the game&apos;s data files (default: the game&apos;s own)
  --language fi|en      the language of the output (default Finnish)
  --help, --version
</translation>
    </message>
    <message>
        <source>Kansion %1 tiedostot kelpaavat maailmaksi.</source>
        <translation>The files in the folder %1 make a good world.</translation>
    </message>
    <message>
        <source>Maailma %1 on tallennettu kansioon %2.</source>
        <translation>The world %1 has been saved in the folder %2.</translation>
    </message>
</context>
<context>
    <name>kisapomo::WorldEditorPage</name>
    <message>
        <source>Tallit</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Radat ja kalenteri</source>
        <translation>Tracks and calendar</translation>
    </message>
    <message>
        <source>Säännöt</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Maailmat</source>
        <translation>Worlds</translation>
    </message>
    <message>
        <source>&amp;Pohja:</source>
        <translation>&amp;Start from:</translation>
    </message>
    <message>
        <source>Pohja</source>
        <translation>Start from</translation>
    </message>
    <message>
        <source>&amp;Avaa pohja</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Vuosi:</source>
        <translation>&amp;Year:</translation>
    </message>
    <message>
        <source>&amp;Nimi:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Tallenna maailmana</source>
        <translation>&amp;Save as a world</translation>
    </message>
    <message>
        <source>Ei kelpaa: %1</source>
        <translation>Not valid: %1</translation>
    </message>
    <message>
        <source>Kunnossa: taulukot kelpaavat maailmaksi.</source>
        <translation>All well: the tables make a valid world.</translation>
    </message>
    <message>
        <source>Vuoden %1 maailma &quot;%2&quot; on jo olemassa. Korvataanko se?</source>
        <translation>A world for %1, &quot;%2&quot;, already exists. Replace it?</translation>
    </message>
    <message>
        <source>Maailma on tallennettu: %1. Se on nyt uuden pelin vuosiluettelossa.</source>
        <translation>The world has been saved: %1. It is now in the new game&apos;s list of years.</translation>
    </message>
    <message>
        <source>&amp;Kopioi rivi</source>
        <translation>&amp;Copy row</translation>
    </message>
    <message>
        <source>&amp;Poista rivi</source>
        <translation>&amp;Remove row</translation>
    </message>
    <message>
        <source>Taulukoiden muutoksia ei ole tallennettu. Avataanko pohja silti?</source>
        <translation>The changes to the tables have not been saved. Open the world anyway?</translation>
    </message>
</context>
</TS>
