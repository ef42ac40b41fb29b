<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>AA</source>
        <translation>QU</translation>
    </message>
    <message>
        <source>TE</source>
        <translation>TE</translation>
    </message>
    <message>
        <source>KU</source>
        <translation>DR</translation>
    </message>
    <message>
        <source>MÄ</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>JÄ</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>KT</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>Tallin nimi:</source>
        <translation>Team name:</translation>
    </message>
    <message>
        <source>Varmistus</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kuljettajat</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Talli</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>RC</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Yksi</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Kaksi</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Valinnat on jo tehty.</source>
        <translation>The choices have already been made.</translation>
    </message>
    <message>
        <source>Valitse pelaajat, vaikeustaso ja aloitusvuosi.</source>
        <translation>Choose the players, the difficulty and the starting year.</translation>
    </message>
    <message>
        <source>Vaikeustaso on jo valittu.</source>
        <translation>The difficulty has already been chosen.</translation>
    </message>
    <message>
        <source>Uusi talli</source>
        <translation>New team</translation>
    </message>
    <message>
        <source>Manageria ei voi nyt valita.</source>
        <translation>A manager cannot be chosen now.</translation>
    </message>
    <message>
        <source>Valitse talli listasta.</source>
        <translation>Choose a team from the list.</translation>
    </message>
    <message>
        <source>Et voi valita samaa tallia kuin Manageri 1</source>
        <translation>You cannot choose the same team as Manager 1</translation>
    </message>
    <message>
        <source>Kirjoita managerille nimi.</source>
        <translation>Type a name for the manager.</translation>
    </message>
    <message>
        <source>Tallia ei voi nyt perustaa.</source>
        <translation>A team cannot be founded now.</translation>
    </message>
    <message>
        <source>Kirjoita tallille nimi.</source>
        <translation>Type a name for the team.</translation>
    </message>
    <message>
        <source>Nimi on jo käytössä!</source>
        <translation>That name is already taken!</translation>
    </message>
</context>
<context>
    <name>NewGamePage</name>
    <message>
        <source>Uuden pelin luonti</source>
        <translation>Setting up a new game</translation>
    </message>
    <message>
        <source>Ja ei muuta kuin tallia kasaamaan!</source>
        <translation>Now off you go and build a team!</translation>
    </message>
    <message>
        <source>Aloita peli</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>Uusi peli</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Pelaajia:</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Vaikeustaso</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Pelin aloitusvuosi:</source>
        <translation>Starting year:</translation>
    </message>
    <message>
        <source>Mukautettu vaikeustaso</source>
        <translation>Custom difficulty</translation>
    </message>
    <message>
        <source>Rahansaanti:</source>
        <translation>Income:</translation>
    </message>
    <message>
        <source>Vähän</source>
        <translation>Little</translation>
    </message>
    <message>
        <source>Paljon</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Tekoäly:</source>
        <translation>Computer teams:</translation>
    </message>
    <message>
        <source>Huono</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Hyvä</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Onnekkuus:</source>
        <translation>Luck:</translation>
    </message>
    <message>
        <source>Manageri %1</source>
        <translation>Manager %1</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Talli:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Oma talli:</source>
        <translation>Your own team:</translation>
    </message>
    <message>
        <source>Talli %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Haluatko varmasti lopettaa nykyisen pelin?</source>
        <translation>Do you really want to quit the current game?</translation>
    </message>
    <message>
        <source>Kuinkas tämä nyt toimii</source>
        <translation>So how does this work, then?</translation>
    </message>
</context>
<context>
    <name>NewYear</name>
    <message>
        <source>-Sallimme luistoneston käytön.</source>
        <translation>-We are allowing traction control.</translation>
    </message>
    <message>
        <source>-Kiellämme luistoneston käytön.</source>
        <translation>-We are banning traction control.</translation>
    </message>
    <message>
        <source>-Turbo on tästä lähtien sallittu.</source>
        <translation>-Turbos are allowed from now on.</translation>
    </message>
    <message>
        <source>-Turbo on tästä lähtien kielletty.</source>
        <translation>-Turbos are banned from now on.</translation>
    </message>
    <message>
        <source>-Lukkiutumattomat jarrut lisäävät kuljettajien turvallisuutta ja ne ovat nyt sallittujen apujen listalla.</source>
        <translation>-Anti-lock brakes make the drivers safer, so they are now on the list of permitted aids.</translation>
    </message>
    <message>
        <source>-Lukkiutumattomat jarrut vähentävät kuljettajien turvallisuutta ja ne ovat nyt kiellettyjen apujen listalla.</source>
        <translation>-Anti-lock brakes make the drivers less safe, so they are now on the list of banned aids.</translation>
    </message>
    <message>
        <source>-Olemme todenneet aktiivijousituksen lajille hyväksi, joten sen käyttö on sallittu.</source>
        <translation>-We have found active suspension good for the sport, so it is now permitted.</translation>
    </message>
    <message>
        <source>-Olemme todenneet aktiivijousituksen lajille haitaksi, joten sen käyttö on kielletty.</source>
        <translation>-We have found active suspension bad for the sport, so it is now banned.</translation>
    </message>
    <message>
        <source>-Maaefektin käyttö tuo lisää ohituksia kilpailuihin, joten sallimme sen käytön.</source>
        <translation>-Ground effect brings more overtaking to the races, so we are allowing it.</translation>
    </message>
    <message>
        <source>-Maaefektin käyttö tuo lisää riskejä kilpailuihin, joten kiellämme sen käytön.</source>
        <translation>-Ground effect brings more risk to the races, so we are banning it.</translation>
    </message>
    <message>
        <source>-Sallimme aika-ajomoottorien käytön, koska ne tuovat kilpailuihin vaihtelua.</source>
        <translation>-We are allowing qualifying engines, as they bring some variety to the races.</translation>
    </message>
    <message>
        <source>-Kiellämme aika-ajomoottorit, koska ne lisäävät tallien tasoeroa liikaa.</source>
        <translation>-We are banning qualifying engines, as they widen the gap between the teams far too much.</translation>
    </message>
    <message>
        <source>Hyvää uutta vuotta! Kansainvälinen liitto juhlistaa kauden vaihdetta perinteiseen tapaansa uusilla säännöillä: moottorien tehoja rajoitetaan, renkaisiin tulee lisää uria ja siivet saavat luvan painaa vähemmän. Mitä kaikkea tänä vuonna muuttuu? Sen meille kertoo Pamppu-setä:</source>
        <translation>Happy New Year! The international federation is marking the turn of the season in its time-honoured way, with new rules: engine power is being capped, the tyres are getting more grooves and the wings may press down a little less. So what is changing this year? Uncle Pamppu will tell us:</translation>
    </message>
    <message>
        <source>Sposorisi ei ollut tyytyväinen tallisi kauden suorituksiin ja perii sinulta %1 miljoonaa euroa itselleen.</source>
        <translation>Your sponsor was not happy with your team&apos;s season and is taking %1 million euros back from you.</translation>
    </message>
    <message>
        <source>Sponsorisi ei ole tyytyväinen kuluneen kauden menestykseen, ja koska sopimuskin loppuu, päättävät he vetäytyä jatkoneuvotteluista.</source>
        <translation>Your sponsor is not happy with last season&apos;s results, and as the contract is running out anyway, they have decided to walk away from talks on a renewal.</translation>
    </message>
    <message>
        <source>-Muutamme pistelaskusysteemin 10-8-6-5-4-3-2-1-muotoon. Tämän toivomme tasoittavan tallien eroja.</source>
        <translation>-We are changing the points system to 10-8-6-5-4-3-2-1. We hope this will even out the differences between the teams.</translation>
    </message>
    <message>
        <source>-Muutamme pistelaskusysteemin 10-6-4-3-2-1-muotoon. Tämän uskomme lisäävän taistelua pisteistä.</source>
        <translation>-We are changing the points system to 10-6-4-3-2-1. We believe this will make the fight for points fiercer.</translation>
    </message>
    <message>
        <source>Kausi %1 alkaa</source>
        <translation>Season %1 begins</translation>
    </message>
</context>
<context>
    <name>NewYearPage</name>
    <message>
        <source>Kuljettajien taidonmuutokset:</source>
        <translation>Drivers&apos; skill changes:</translation>
    </message>
    <message>
        <source>Pääinsinöörin taidonmuutokset:</source>
        <translation>Chief designer&apos;s skill changes:</translation>
    </message>
    <message>
        <source>Pääsuunnittelija</source>
        <translation>Chief designer</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Moottoreista ei tarvitse huolehtia: tällaisia voimanlähteitä ei ole nähty vuosiin, ja menestys on taattu.</source>
        <translation>The engines are nothing to worry about: power units like these have not been seen for years, and success is guaranteed.</translation>
    </message>
    <message>
        <source>Moottorintoimittaja on hyvä, ja sen voimin autot nousevat palkintopallille.</source>
        <translation>The engine supplier is a good one, and its power will carry these cars onto the podium.</translation>
    </message>
    <message>
        <source>Moottoreissa on keskitason osaamista, eikä suurempia ongelmia ole odotettavissa.</source>
        <translation>The engines show solid mid-field know-how, and no major problems are expected.</translation>
    </message>
    <message>
        <source>Moottorit ovat heikompaa keskitasoa, joten aika-ajojen eturiveistä on turha haaveilla.</source>
        <translation>The engines are lower mid-field, so the front rows in qualifying are a pipe dream.</translation>
    </message>
    <message>
        <source>Moottorit ovat huonoja: tehoa ei riitä, ja pisteille ylletään harvoin.</source>
        <translation>The engines are poor: there is not enough power, and points will be rare.</translation>
    </message>
    <message>
        <source>Moottorit ovat täysin hallitsemattomia; olisi ihme, jos talli tekisi pisteitä missään kisassa.</source>
        <translation>The engines are completely untameable; it would be a miracle if the team scored points in any race at all.</translation>
    </message>
    <message>
        <source>Renkaat ovat erinomaiset, eikä niissä ole minkäänlaisia ongelmia.</source>
        <translation>The tyres are excellent, with no problems whatsoever.</translation>
    </message>
    <message>
        <source>Renkaat ovat erittäin hyvät ja varmasti kärkitasoa.</source>
        <translation>The tyres are very good and surely among the best.</translation>
    </message>
    <message>
        <source>Renkaat ovat keskikastia, harmaata massaa.</source>
        <translation>The tyres are middling: grey, anonymous rubber.</translation>
    </message>
    <message>
        <source>Renkaat eivät ole aivan kunnossa; pisteisiin tarvitaan vielä kehitystyötä.</source>
        <translation>The tyres are not quite right; points will take more development work.</translation>
    </message>
    <message>
        <source>Renkaissa ei ole paljon kehumista, ne ovat huonossa kunnossa.</source>
        <translation>The tyres are nothing to write home about; they are in poor shape.</translation>
    </message>
    <message>
        <source>Renkaat ovat kamalat, pahimmat sitten kahdeksankymmentäluvun alun.</source>
        <translation>The tyres are dreadful, the worst since the early eighties.</translation>
    </message>
    <message>
        <source>Aerodynamiikka on loistava paketti: autolla ajaa sateessa, paisteessa ja toisen auton imussa.</source>
        <translation>The aerodynamics are a brilliant package: the car goes well in rain, in sunshine and in another car&apos;s slipstream.</translation>
    </message>
    <message>
        <source>Aerodynamiikka on hyvin suunniteltu, ja auto on hyvä ajaa.</source>
        <translation>The aerodynamics are well designed, and the car is a pleasure to drive.</translation>
    </message>
    <message>
        <source>Aerodynamiikka on keskitasoa; pieniä ongelmia on, mutta ei mitään ylitsepääsemätöntä.</source>
        <translation>The aerodynamics are average; there are small problems, but nothing insurmountable.</translation>
    </message>
    <message>
        <source>Aerodynamiikka voisi olla parempi, sillä siinä on selviä puutteita.</source>
        <translation>The aerodynamics could be better, as they have clear shortcomings.</translation>
    </message>
    <message>
        <source>Suunnittelu on mennyt pieleen, ja auto on aerodynaamisesti heikko.</source>
        <translation>The design has gone wrong, and the car is aerodynamically weak.</translation>
    </message>
    <message>
        <source>Aerodynamiikka on kamala: autoa on helppo ohittaa, eikä sillä pysty ajamaan imussa.</source>
        <translation>The aerodynamics are dreadful: the car is easy to overtake and hopeless in a slipstream.</translation>
    </message>
    <message>
        <source>Mahtava talli ja vahva mestaruusehdokas.</source>
        <translation>A mighty team and a strong title contender.</translation>
    </message>
    <message>
        <source>Erinomainen kokonaisuus, joka lupaa voittoja ja mestaruustaistelun.</source>
        <translation>An excellent package that promises wins and a fight for the title.</translation>
    </message>
    <message>
        <source>Talli on hyvässä kunnossa, ja voitot ovat melko varmoja.</source>
        <translation>The team is in good shape, and wins are fairly certain.</translation>
    </message>
    <message>
        <source>Vahvaa keskikastia: pisteitä monessa kisassa ja tuurilla voittojakin.</source>
        <translation>Strong mid-field: points in many races and, with a bit of luck, wins too.</translation>
    </message>
    <message>
        <source>Palkintopallisijat ovat mahdollisia, voitot tuskin.</source>
        <translation>Podium places are possible, wins hardly.</translation>
    </message>
    <message>
        <source>Keskinkertainen talli: pisteitä usein ja todennäköisesti palkintosijojakin.</source>
        <translation>A middling team: points often and probably a podium or two.</translation>
    </message>
    <message>
        <source>Alempaa keskikastia: hyvät mahdollisuudet pisteisiin, mutta kolmen parhaan joukkoon ei ole asiaa.</source>
        <translation>Lower mid-field: good chances of points, but no business in the top three.</translation>
    </message>
    <message>
        <source>Voittoja ei tule, ja pisteille päästään vain muiden huonon onnen kautta.</source>
        <translation>No wins will come, and points only through other people&apos;s bad luck.</translation>
    </message>
    <message>
        <source>Huono talli: jotain on tehtävä ennen kuin pisteitä tulee.</source>
        <translation>A poor team: something has to be done before any points come.</translation>
    </message>
    <message>
        <source>Menestymisen mahdollisuuksia ei ole edes kokonaisuutena.</source>
        <translation>Not a hope of success, even with everything taken together.</translation>
    </message>
    <message>
        <source>Surkeaa! Minkäänlaisia mahdollisuuksia ei ole.</source>
        <translation>Pathetic! Not a chance in the world.</translation>
    </message>
    <message>
        <source>%1 on varmaa mestariainesta; kaikki riippuu vain autosta.</source>
        <translation>%1 is championship material through and through; it all depends on the car.</translation>
    </message>
    <message>
        <source>%1 on erittäin hyvä ja taistelee maailmanmestaruudesta.</source>
        <translation>%1 is very good and will fight for the world title.</translation>
    </message>
    <message>
        <source>%1 on kova taistelija ja yksi kauden parhaista.</source>
        <translation>%1 is a hard fighter and one of the best of the season.</translation>
    </message>
    <message>
        <source>%1 ajaa usein pisteille, todennäköisesti palkintopallille ja ehkä voittoonkin.</source>
        <translation>%1 often drives into the points, probably onto the podium and perhaps even to a win.</translation>
    </message>
    <message>
        <source>%1 on hyvä: kahdeksan parhaan joukko on hänen normaali tasonsa, pisteitä tulee usein ja ehkä palkintosijakin.</source>
        <translation>%1 is good: the top eight is his usual place, points come often and perhaps a podium too.</translation>
    </message>
    <message>
        <source>%1 on tasainen kuljettaja, joka tekee pisteitä joissain kisoissa mutta ei häikäise.</source>
        <translation>%1 is a steady driver who scores points in some races but does not dazzle.</translation>
    </message>
    <message>
        <source>%1 osaa ajaa, mutta ei ole nopea; pisteitä tulee muiden keskeytyksistä.</source>
        <translation>%1 can drive, but is not fast; his points come from other people&apos;s retirements.</translation>
    </message>
    <message>
        <source>%1 on yksi pettymyksistä; olisi ihme, jos hän tekisi pisteitä.</source>
        <translation>%1 is one of the disappointments; it would be a miracle if he scored points.</translation>
    </message>
    <message>
        <source>%1 on huono, mutta voi keskeytysten ansiosta päästä kymmenen parhaan joukkoon.</source>
        <translation>%1 is poor, but retirements may lift him into the top ten.</translation>
    </message>
    <message>
        <source>%1 on kamala, eikä hän aja enää ensi kaudella.</source>
        <translation>%1 is dreadful, and he will not be racing next season.</translation>
    </message>
    <message>
        <source>Jos %1 ei ole tämän kauden mestari, lupaan syödä hatullisen maksalaatikkoa.</source>
        <translation>If %1 is not this season&apos;s champion, I promise to eat a hatful of liver casserole.</translation>
    </message>
    <message>
        <source>%1 on erittäin hyvä ja voi taistella mestaruudesta, jos auto on hyvä.</source>
        <translation>%1 is very good and can fight for the title if the car is up to it.</translation>
    </message>
    <message>
        <source>%1 on kauden taitavimpia kuljettajia ja selvää voittaja-ainesta.</source>
        <translation>%1 is one of the most skilful drivers of the season and clear winning material.</translation>
    </message>
    <message>
        <source>%1 kuuluu ylempään keskikastiin; palkintosijat ovat mahdollisia, voitto utopiaa.</source>
        <translation>%1 belongs to the upper mid-field; podiums are possible, a win is pure fantasy.</translation>
    </message>
    <message>
        <source>%1 on keskiverto kuljettaja, joka kerää pisteitä tasaisesti.</source>
        <translation>%1 is an average driver who collects points steadily.</translation>
    </message>
    <message>
        <source>Tasaisuus on valttia: %1 saa pisteitä, jos auto kestää ja muut keskeyttävät.</source>
        <translation>Consistency is the trump card: %1 will score points if the car holds together and others retire.</translation>
    </message>
    <message>
        <source>%1 hallitsee ajamisen, mutta vauhtia puuttuu.</source>
        <translation>%1 knows how to drive, but lacks pace.</translation>
    </message>
    <message>
        <source>%1 jää odotuksista, eikä hän tee pisteitä.</source>
        <translation>%1 falls short of expectations and will not score points.</translation>
    </message>
    <message>
        <source>%1 esiintyy todella heikosti ja kuuluu häntäpään porukkaan.</source>
        <translation>%1 performs really poorly and belongs with the back-markers.</translation>
    </message>
    <message>
        <source>%1 on häpeäksi koko lajille.</source>
        <translation>%1 is a disgrace to the whole sport.</translation>
    </message>
    <message>
        <source>Tervetuloa seuraamaan %1:n erikoislähetystä, jossa spekuloidaan tulevan kauden tapahtumia. Minä olen %2 %3, ja kerron teille, millaisia autoja ja kuljettajia tänä vuonna nähdään ja mitä huhuja varikolla liikkuu.</source>
        <translation>Welcome to %1&apos;s special broadcast, where we speculate about the season ahead. I am %2 %3, and I will tell you what cars and drivers we shall see this year and what rumours are doing the rounds in the paddock.</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>Arvosana tallille on:</source>
        <translation>Our mark for the team:</translation>
    </message>
    <message>
        <source>Viimekauden sijoitus: %1</source>
        <translation>Last season&apos;s position: %1</translation>
    </message>
</context>
</TS>
