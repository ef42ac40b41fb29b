<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>Kansiota &quot;%1&quot; ei voitu luoda: %2.</source>
        <translation>The folder &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>tallien määrä</source>
        <translation>number of teams</translation>
    </message>
    <message>
        <source>%1 ja %2</source>
        <translation>%1 and %2</translation>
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
    <name>Saves</name>
    <message>
        <source>Tiedosto %1 puuttuu tai sitä ei voi avata.</source>
        <translation>The file %1 is missing or cannot be opened.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi lukea: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>tiedosto %1, joka kertoo mitkä tiedostot kuuluvat yhteen, on vioittunut.</source>
        <translation>the file %1, which tells which files belong together, is damaged.</translation>
    </message>
    <message>
        <source>tiedosto %1 puuttuu.</source>
        <translation>the file %1 is missing.</translation>
    </message>
    <message>
        <source>tiedosto %1 ei ole samasta tallennuksesta kuin paikan muut tiedostot.</source>
        <translation>the file %1 is not from the same save as the slot&apos;s other files.</translation>
    </message>
    <message>
        <source>Edellinen tallennus on tallessa.</source>
        <translation>The previous save is safe.</translation>
    </message>
    <message>
        <source>Peli ehti kuitenkin tallentua paikkaan %1, mutta levyn virheen vuoksi on varminta tallentaa uudelleen.</source>
        <translation>The game did get saved in slot %1 after all, but after the disk error it is safest to save again.</translation>
    </message>
    <message>
        <source>Paikassa %1 on ehjä tallennus, mutta se ei ole tämä peli.</source>
        <translation>Slot %1 holds an intact save, but not of this game.</translation>
    </message>
    <message>
        <source>Tallennuspaikka %1 on yhä tyhjä.</source>
        <translation>Save slot %1 is still empty.</translation>
    </message>
    <message>
        <source>Paikan %1 tallennus ei lataudu, mutta sen varmuuskopio on tallessa, ja sen voi ladata Lataa peli -ikkunasta.</source>
        <translation>The save in slot %1 will not load, but its backup is safe and can be loaded from the Load game window.</translation>
    </message>
    <message>
        <source>Paikassa %1 ei nyt ole ladattavaa tallennusta.</source>
        <translation>Slot %1 now holds no save that will load.</translation>
    </message>
    <message>
        <source>TYHJÄ</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>Tallennus on jäänyt kesken tai vioittunut.</source>
        <translation>The save was cut short or is damaged.</translation>
    </message>
    <message>
        <source>Tallennusta ei voi lukea.</source>
        <translation>The save cannot be read.</translation>
    </message>
    <message>
        <source>Varmuuskopio on tallessa.</source>
        <translation>Its backup is safe.</translation>
    </message>
    <message>
        <source>Tallennus on vioittunut.</source>
        <translation>The save is damaged.</translation>
    </message>
    <message>
        <source>Pelaajia: %1</source>
        <translation>Players: %1</translation>
    </message>
    <message>
        <source>Manageri: %1</source>
        <translation>Manager: %1</translation>
    </message>
    <message>
        <source>Talli: %1</source>
        <translation>Team: %1</translation>
    </message>
    <message>
        <source>Kausi: %1</source>
        <translation>Season: %1</translation>
    </message>
    <message>
        <source>Viikko: %1</source>
        <translation>Week: %1</translation>
    </message>
    <message>
        <source>Edellisen kauden sijoitus: %1</source>
        <translation>Last season&apos;s position: %1</translation>
    </message>
    <message>
        <source>Talleja: %1</source>
        <translation>Teams: %1</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 tallennus on vioittunut, eikä sitä voi ladata. Paikassa on tallessa sitä edellinen tallennus: manageri %2, talli %3, kausi %4, viikko %5.

Haluatko ladata sen? Peli jatkuu silloin siitä, ja seuraava tallennus korvaa paikan %1 vioittuneen tallennuksen.</source>
        <translation>The save in slot %1 is damaged and cannot be loaded. The slot still holds the save before it: manager %2, team %3, season %4, week %5.

Do you want to load it? The game then carries on from there, and the next save replaces the damaged save in slot %1.</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 tallennus on vioittunut, eikä sitä voi ladata. Paikassa on tallessa sitä edellinen tallennus.

Haluatko ladata sen? Peli jatkuu silloin siitä, ja seuraava tallennus korvaa paikan %1 vioittuneen tallennuksen.</source>
        <translation>The save in slot %1 is damaged and cannot be loaded. The slot still holds the save before it.

Do you want to load it? The game then carries on from there, and the next save replaces the damaged save in slot %1.</translation>
    </message>
    <message>
        <source>Tallentamattoman pelin automaattinen tallennus epäonnistui.</source>
        <translation>The autosave of the unsaved game failed.</translation>
    </message>
    <message>
        <source>Pelin tallennus paikkaan %1 epäonnistui.</source>
        <translation>Saving the game in slot %1 failed.</translation>
    </message>
    <message>
        <source>Mitään ei tallennettu.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 varmuuskopiota ei voitu ladata. %2</source>
        <translation>The backup in save slot %1 could not be loaded. %2</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 tallennusta ei voitu ladata. %2</source>
        <translation>The save in save slot %1 could not be loaded. %2</translation>
    </message>
    <message>
        <source>Lataa peli</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 varmuuskopion kirjoittaminen oli keskeytynyt, mutta sen tiedostot olivat valmiina, joten peli ladattiin sellaisena kuin se tallennettiin.</source>
        <translation>Writing the backup in save slot %1 had been interrupted, but its files were complete, so the game was loaded just as it was saved.</translation>
    </message>
    <message>
        <source>Tallennuspaikan %1 tallennuksen kirjoittaminen oli keskeytynyt, mutta sen tiedostot olivat valmiina, joten peli ladattiin sellaisena kuin se tallennettiin.</source>
        <translation>Writing the save in save slot %1 had been interrupted, but its files were complete, so the game was loaded just as it was saved.</translation>
    </message>
    <message>
        <source>Tallennusta ei kuitenkaan voitu viimeistellä levylle: %1</source>
        <translation>However, the save could not be completed on the disk: %1</translation>
    </message>
    <message>
        <source>Tallennus on nyt viimeistelty.</source>
        <translation>The save has now been completed.</translation>
    </message>
    <message>
        <source>osio A, rata </source>
        <translation>section A, track </translation>
    </message>
    <message>
        <source>osio B, kilpailu </source>
        <translation>section B, race </translation>
    </message>
    <message>
        <source>osio C, talli </source>
        <translation>section C, team </translation>
    </message>
    <message>
        <source>osio D, talli </source>
        <translation>section D, team </translation>
    </message>
    <message>
        <source>osio E, talli </source>
        <translation>section E, team </translation>
    </message>
    <message>
        <source>osio F, talli </source>
        <translation>section F, team </translation>
    </message>
    <message>
        <source>osio G, talli </source>
        <translation>section G, team </translation>
    </message>
    <message>
        <source>osio H, kuljettaja </source>
        <translation>section H, driver </translation>
    </message>
    <message>
        <source>osio I, kuljettaja </source>
        <translation>section I, driver </translation>
    </message>
    <message>
        <source>osio J, kuljettaja </source>
        <translation>section J, driver </translation>
    </message>
    <message>
        <source>osio K, manageri </source>
        <translation>section K, manager </translation>
    </message>
    <message>
        <source>, tarjous </source>
        <translation>, offer </translation>
    </message>
    <message>
        <source>osio L, manageri </source>
        <translation>section L, manager </translation>
    </message>
    <message>
        <source>, suunnittelija </source>
        <translation>, designer </translation>
    </message>
    <message>
        <source>osio M, manageri </source>
        <translation>section M, manager </translation>
    </message>
    <message>
        <source>osio N, pomojen nimien määrä</source>
        <translation>section N, number of boss names</translation>
    </message>
    <message>
        <source>osio N, pomo </source>
        <translation>section N, boss </translation>
    </message>
    <message>
        <source>osio O, veikkaaja </source>
        <translation>section O, punter </translation>
    </message>
    <message>
        <source>osio P, sija </source>
        <translation>section P, place </translation>
    </message>
    <message>
        <source>osio Q</source>
        <translation>section Q</translation>
    </message>
    <message>
        <source>osio R, talli </source>
        <translation>section R, team </translation>
    </message>
    <message>
        <source>osio S, manageri </source>
        <translation>section S, manager </translation>
    </message>
    <message>
        <source>osio T</source>
        <translation>section T</translation>
    </message>
    <message>
        <source>osio U</source>
        <translation>section U</translation>
    </message>
    <message>
        <source>osio V</source>
        <translation>section V</translation>
    </message>
    <message>
        <source>osio W</source>
        <translation>section W</translation>
    </message>
    <message>
        <source>osio X</source>
        <translation>section X</translation>
    </message>
    <message>
        <source>osio Y</source>
        <translation>section Y</translation>
    </message>
    <message>
        <source>osio Z</source>
        <translation>section Z</translation>
    </message>
    <message>
        <source>osio AA</source>
        <translation>section AA</translation>
    </message>
    <message>
        <source>osio AB</source>
        <translation>section AB</translation>
    </message>
    <message>
        <source>osio AC</source>
        <translation>section AC</translation>
    </message>
    <message>
        <source>talli ja managerien määrä</source>
        <translation>team and number of managers</translation>
    </message>
    <message>
        <source>managerin nimi</source>
        <translation>manager&apos;s name</translation>
    </message>
    <message>
        <source>tallin nimi</source>
        <translation>team&apos;s name</translation>
    </message>
    <message>
        <source>vuosi ja viikko</source>
        <translation>year and week</translation>
    </message>
    <message>
        <source>%1:n mukaan %2, mutta %3:n mukaan %4</source>
        <translation>%1 says %2, but %3 says %4</translation>
    </message>
    <message>
        <source>eivät ole samasta tallennuksesta: %1. Jos kopioit tallennuksen tähän itse, kopioi molemmat tiedostot samasta tallennuksesta</source>
        <translation>are not from the same save: %1. If you copied the save here yourself, copy both files from the same save</translation>
    </message>
    <message>
        <source>%1:n mukaan pelissä on %2, mutta %3 on %4 pelistä</source>
        <translation>%1 says the game has %2, but %3 is from a game of %4</translation>
    </message>
    <message>
        <source>vuorossa on talli %1 %2</source>
        <translation>it is the turn of team %1 %2</translation>
    </message>
    <message>
        <source>talli %1 %2</source>
        <translation>team %1 %2</translation>
    </message>
    <message>
        <source>talli %1</source>
        <translation>team %1</translation>
    </message>
    <message>
        <source>manageri on %1</source>
        <translation>the manager is %1</translation>
    </message>
    <message>
        <source>talli on %1</source>
        <translation>the team is %1</translation>
    </message>
    <message>
        <source>on vuosi %1</source>
        <translation>it is the year %1</translation>
    </message>
    <message>
        <source>peli alkoi vasta vuonna %1</source>
        <translation>the game only began in %1</translation>
    </message>
    <message>
        <source>radan %1 kierrosennätys ajettiin vasta vuonna %2</source>
        <translation>the lap record of %1 was only set in %2</translation>
    </message>
    <message>
        <source>on viikko %1</source>
        <translation>it is week %1</translation>
    </message>
    <message>
        <source>seuraava kilpailu ajetaan jo viikolla %1</source>
        <translation>the next race is already in week %1</translation>
    </message>
    <message>
        <source>kauden kaikki kilpailut on jo ajettu</source>
        <translation>every race of the season has already been run</translation>
    </message>
    <message>
        <source>viikon %1 kilpailu on jo ajettu</source>
        <translation>the race of week %1 has already been run</translation>
    </message>
    <message>
        <source>on viallinen: tallien määrä %1</source>
        <translation>is damaged: the number of teams is %1</translation>
    </message>
    <message>
        <source>on viallinen: managerien määrä %1</source>
        <translation>is damaged: the number of managers is %1</translation>
    </message>
    <message>
        <source>on viallinen: pelaajan talli %1</source>
        <translation>is damaged: the player&apos;s team is %1</translation>
    </message>
    <message>
        <source>on ristiriitainen: %1</source>
        <translation>is inconsistent: %1</translation>
    </message>
    <message>
        <source>Tallenus</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tallennus tehty onnistuneesti.</source>
        <translation>Game saved successfully.</translation>
    </message>
    <message>
        <source>Valitse tallennuspaikka:</source>
        <translation>Choose a save slot:</translation>
    </message>
    <message>
        <source>Tallennuksen kuvaus:</source>
        <translation>Save details:</translation>
    </message>
    <message>
        <source>Tallenna peli</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Tallenna</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uusi peli saa nyt paikan, johon se tallentuu jatkossa.</source>
        <translation>Choose the slot your new game will be saved in from now on.</translation>
    </message>
    <message>
        <source>Tallennus on jo käytössä. Haluatko tallentaa päälle?</source>
        <translation>This slot is already in use. Do you want to save over it?</translation>
    </message>
    <message>
        <source>Valitse tallennuspaikka (1-8) ja paina Tallenna. Jos paikassa on jo tallennus, sinulta kysytään ensin: Kyllä tallentaa vanhan päälle, Ei jättää sen ennalleen. Tämän jälkeen peli tallentuu aina samaan paikkaan, kun valitset Tallenna peli, ja lisäksi peli tallentaa itsensä jokaisen kauden jälkeen.</source>
        <translation>Choose a save slot (1-8) and press Save. If the slot already holds a save, you are asked first: Yes saves over the old one, No leaves it as it is. From then on the game is always saved in the same slot when you choose Save game, and the game also saves itself after every season.</translation>
    </message>
    <message>
        <source>Lataa</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Valitse tallenneuspaikka (1-8) ja paina Lataa.</source>
        <translation>Choose a save slot (1-8) and press Load.</translation>
    </message>
    <message>
        <source>Tallennus on jäänyt kesken tai vioittunut: %1 Jos kopioit tallennuksen tähän itse, kopioi kaikki sen tiedostot samasta tallennuksesta tyhjään tallennuspaikkaan.</source>
        <translation>The save was cut short or is damaged: %1 If you copied the save here yourself, copy all of its files from the same save into an empty save slot.</translation>
    </message>
    <message>
        <source>osio AD</source>
        <translation>section AD</translation>
    </message>
    <message>
        <source>osio AE, talli </source>
        <translation>section AE, team </translation>
    </message>
    <message>
        <source>osio AE, kuljettaja </source>
        <translation>section AE, driver </translation>
    </message>
    <message>
        <source>osio AE, manageri </source>
        <translation>section AE, manager </translation>
    </message>
    <message>
        <source>Tallennuspaikka %1 on toisen ohjelman käytössä. Sulje se tai valitse toinen paikka.</source>
        <translation>Save slot %1 is in use by another program. Close it or choose another slot.</translation>
    </message>
    <message>
        <source>Tallennuspaikka %1 on toisen ohjelman käytössä (%2, prosessi %3). Sulje se tai valitse toinen paikka.</source>
        <translation>Save slot %1 is in use by another program (%2, process %3). Close it or choose another slot.</translation>
    </message>
    <message numerus="yes">
        <source>%n pelaajaa</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tallia</source>
        <translation>
            <numerusform>%n team</numerusform>
            <numerusform>%n teams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pelaajan</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tallin</source>
        <translation>
            <numerusform>%n team</numerusform>
            <numerusform>%n teams</numerusform>
        </translation>
    </message>
    <message>
        <source>kauden kilpailu %1 on vielä ajamatta</source>
        <translation>race %1 of the season has not been run yet</translation>
    </message>
    <message>
        <source>Tallennuspaikkaa %1 ei voi varata tälle ohjelmalle, koska sen kansiossa oleva %2 ei ole tavallinen tiedosto. Poista se, niin peli tekee uuden.</source>
        <translation>Save slot %1 cannot be reserved for this program, because %2 in its folder is not an ordinary file. Delete it and the game makes a new one.</translation>
    </message>
</context>
</TS>
