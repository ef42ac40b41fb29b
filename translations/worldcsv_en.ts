<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WorldCsv</name>
    <message>
        <source>muisti loppui</source>
        <translation>out of memory</translation>
    </message>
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
        <source>luku väliltä %1–%2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>kokonaisluku</source>
        <translation>a whole number</translation>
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
        <source>Kansiota %1 ei voitu luoda: %2.</source>
        <translation>The folder %1 could not be created: %2.</translation>
    </message>
</context>
</TS>
