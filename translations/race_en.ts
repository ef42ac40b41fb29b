<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Broadcast</name>
    <message>
        <source>Ja siirrämme lehdistötilaisuuden puolelle.
Kisa on ohi ja meillä on kolme parasta kuljettajaa haastateltavana. Tervetuloa %1, %2 ja %3. Mitkä ovat mietteenne?</source>
        <translation>And over we go to the press conference.
The race is over, and we have the top three drivers with us. Welcome, %1, %2 and %3. What are your thoughts?</translation>
    </message>
    <message>
        <source>Ja siirrämme lehdistötilaisuuden puolelle.
Aika-ajo on ohi ja täällä meillä on kolme parasta haastateltavana. Tervetuloa %1, %2 ja %3. Mitkä ovat mietteenne?</source>
        <translation>And over we go to the press conference.
Qualifying is over, and here with us are the top three. Welcome, %1, %2 and %3. What are your thoughts?</translation>
    </message>
    <message>
        <source>...And now word for your own language. Starting...
Ja me päätämme lähetyksen tähän.</source>
        <translation>...And that&apos;s the chequered flag for us. Thank you for watching.
And that is where we end our broadcast.</translation>
    </message>
    <message>
        <source>Ja katkolle.
...</source>
        <translation>And we&apos;re off to a break.
...</translation>
    </message>
    <message>
        <source>Auto kulki kuin juna, ja pojat tallissa ovat tehneet koko viikonlopun hienoa työtä. Nyt pitää vain muistaa, mihin suuntaan lähtöruudusta ajetaan.</source>
        <translation>The car ran like it was on rails, and the lads in the garage have done a brilliant job all weekend. Now I just have to remember which way to go from the grid.</translation>
    </message>
    <message>
        <source>Kierros oli melkein täydellinen. Yhdessä mutkassa meinasi mennä pitkäksi, mutta kukaan ei onneksi huomannut. Paitsi te kaikki.</source>
        <translation>The lap was nearly perfect. I almost ran wide in one corner, but luckily nobody noticed. Apart from all of you.</translation>
    </message>
    <message>
        <source>Olisin ollut vielä nopeampi, jos {team}-tallin autot eivät olisi koko ajan kiemurrelleet edessäni. Mutta paalu on paalu, ja sillä mennään!</source>
        <translation>I&apos;d have been even quicker if the {team} cars hadn&apos;t kept weaving about in front of me. But pole is pole, and I&apos;ll take it!</translation>
    </message>
    <message>
        <source>Toinen lähtöruutu on mainio paikka. Sieltä näkee hyvin, mihin suuntaan pitää ajaa, ja kenen perään.</source>
        <translation>Second on the grid is a fine place to be. You get a good view of which way to go, and whose gearbox to follow.</translation>
    </message>
    <message>
        <source>Pieni virhe viimeisellä sektorilla maksoi paalun. Huomenna otetaan revanssi, sen lupaan.</source>
        <translation>A little mistake in the final sector cost me pole. Tomorrow I&apos;ll have my revenge, I promise you that.</translation>
    </message>
    <message>
        <source>Olen tyytyväinen. Autossa on vielä parannettavaa, mutta niin on kuulemma minussakin.</source>
        <translation>I&apos;m happy. There&apos;s still room for improvement in the car, but apparently there&apos;s some in me as well.</translation>
    </message>
    <message>
        <source>Kolmas on ihan kelpo tulos. Aika-ajon palkintosija, sekin on jotain, vaikka pokaalia ei tästä saakaan.</source>
        <translation>Third is a decent result. A podium in qualifying is something, even if they don&apos;t give you a trophy for it.</translation>
    </message>
    <message>
        <source>Ajoin niin kovaa kuin uskalsin. Ensi kerralla uskallan vähän enemmän.</source>
        <translation>I drove as fast as I dared. Next time I&apos;ll dare a bit more.</translation>
    </message>
    <message>
        <source>Renkaat eivät toimineet ihan toivotusti, mutta huomenna ne toimivat. Niin ainakin insinööri lupasi, ja hän on harvoin väärässä. Joskus kuitenkin.</source>
        <translation>The tyres didn&apos;t quite work as we&apos;d hoped, but tomorrow they will. That&apos;s what my engineer promised, anyway, and he&apos;s rarely wrong. Sometimes, though.</translation>
    </message>
    <message>
        <source>En ole pettynyt. Kaksi kaveria oli tänään nopeampia, mutta pisteitä ei jaeta lauantaina.</source>
        <translation>I&apos;m not disappointed. Two chaps were quicker today, but they don&apos;t hand out points on a Saturday.</translation>
    </message>
    <message>
        <source>Aivan uskomaton tunne! Kiitos koko tiimille, tämä voitto on teidän. No, vähän myös minun.</source>
        <translation>What an unbelievable feeling! Thanks to the whole team, this win is yours. Well, a little bit mine too.</translation>
    </message>
    <message>
        <source>Auto toimi koko kisan kuin unelma. Viimeisillä kierroksilla vähän jännitti, mutta nyt saa hymyillä korvasta korvaan.</source>
        <translation>The car was a dream for the whole race. The last few laps were a bit nervy, but now I can grin from ear to ear.</translation>
    </message>
    <message>
        <source>Sanoin jo aamulla mekaanikoille, että tänään voitetaan. Eivät uskoneet. Nyt uskovat, ja samppanja on kylmää.</source>
        <translation>I told the mechanics this morning that we&apos;d win today. They didn&apos;t believe me. They do now, and the champagne is chilled.</translation>
    </message>
    <message>
        <source>Toinen sija on hyvä tulos. Voittaja oli tänään hiukan nopeampi, ja sen myönnän hammasta purren.</source>
        <translation>Second place is a good result. The winner was a touch quicker today, and I admit that through gritted teeth.</translation>
    </message>
    <message>
        <source>Yritin kaikkeni, mutta kärki karkasi. Ensi kerralla olen minä se, joka karkaa.</source>
        <translation>I gave it everything, but the leader got away. Next time I&apos;ll be the one doing the getting away.</translation>
    </message>
    <message>
        <source>Hienot pisteet tallille. Palkintopallilla on mukava seistä, vaikka ylin askelma jäikin tällä kertaa toiselle.</source>
        <translation>Great points for the team. It&apos;s nice to stand on the podium, even if the top step went to somebody else this time.</translation>
    </message>
    <message>
        <source>Palkintopallille pääseminen on aina hieno juttu. Olen tyytyväinen, ja äitikin on varmasti.</source>
        <translation>Getting on the podium is always a great thing. I&apos;m happy, and I&apos;m sure my mum is too.</translation>
    </message>
    <message>
        <source>Kisa oli rankka, ja renkaat loppuivat kesken jo puolivälissä. Kolmas sija maistuu silti hyvältä.</source>
        <translation>It was a tough race, and the tyres were finished by half distance. Third place still tastes good, though.</translation>
    </message>
    <message>
        <source>Lähtö meni vähän pieleen, mutta loppua kohden auto parani koko ajan. Kolmas on hyvä.</source>
        <translation>The start didn&apos;t quite go to plan, but the car got better and better towards the end. Third is good.</translation>
    </message>
    <message>
        <source>Kolmannesta sijasta tulee {points} pistettä, ja jokainen piste on kultaa mestaruustaistossa.</source>
        <translation>Third place is worth {points} points, and every single point is gold dust in the title fight.</translation>
    </message>
    <message>
        <source>-Hyvää iltapäivää ja tervetuloa formulalähetyksen pariin! Vuorossa on kauden {race}. osakilpailu, ja kilpailupaikkana on {track}, {country}. Selostamossa kanssanne {c1} ja {c2}.</source>
        <translation>-Good afternoon and welcome to our Formula One coverage! It&apos;s round {race} of the season, and today we&apos;re at {track}, {country}. With you in the commentary box: {c1} and {c2}.</translation>
    </message>
    <message>
        <source>-Moi kaikki kotisohvilla! Kauden {race}. kisa ajetaan tänään, paikkana {track} ja maana {country}. Mikrofonien takana istuvat tuttuun tapaan {c1} sekä {c2}.</source>
        <translation>-Hello to everyone on the sofa at home! Round {race} of the season is on today, at {track} in {country}. Behind the microphones, as ever, are {c1} and {c2}.</translation>
    </message>
    <message>
        <source>-Hyvät naiset ja herrat, moottorit lämpenevät, ja niin lämpenevät selostajatkin! Täällä {c1}, vieressäni {c2}, ja edessä on kauden {race}. osakilpailu. Rata: {track}. Maa: {country}.</source>
        <translation>-Ladies and gentlemen, the engines are warming up, and so are the commentators! {c1} here, {c2} beside me, and ahead of us is round {race} of the season. The circuit: {track}. The country: {country}.</translation>
    </message>
    <message>
        <source>-Tervehdys selostamosta! {c1} ja {c2} täällä, kahvit kupeissa ja kisaohjelmat käsissä. Edessämme on kauden {race}. osakilpailu, ja sen näyttämönä on {track}, {country}.</source>
        <translation>-Greetings from the commentary box! {c1} and {c2} here, tea in our mugs and race programmes in hand. Ahead of us is round {race} of the season, and the stage is set at {track}, {country}.</translation>
    </message>
    <message>
        <source>-Kello on paljon, kahvi on kylmää, mutta me olemme valmiina! Kauden {race}. osakilpailu alkaa pian, paikkana {track} ja maana {country}. Selostajina {c1} ja {c2}. Siinä tärkeimmät, nyt mennään!</source>
        <translation>-It&apos;s late, the coffee&apos;s cold, but we&apos;re ready! Round {race} of the season starts shortly, at {track} in {country}. Your commentators are {c1} and {c2}. That&apos;s the essentials, let&apos;s go!</translation>
    </message>
    <message>
        <source>-No niin {c2first}, lähtöön on enää {minutes} minuuttia. Mitä odotat tältä kisalta?
-Odotan ennen kaikkea, että kaikki pääsevät ensimmäisestä mutkasta ehjinä läpi. Ja että tuotanto tuo meille vihdoin ne munkit.</source>
        <translation>-Right then, {c2first}, just {minutes} minutes to the start. What are you expecting from this race?
-Above all, I&apos;m hoping everyone gets through the first corner in one piece. And that the production team finally brings us those doughnuts.</translation>
    </message>
    <message>
        <source>-{c2first}, sinä olet seurannut tätä lajia pidempään kuin kukaan meistä muistaa. Mikä tässä radassa on vaikeinta?
-Pysyä sillä. Kaikki muu on helppoa.</source>
        <translation>-{c2first}, you&apos;ve been following this sport for longer than any of us can remember. What&apos;s the hardest thing about this circuit?
-Staying on it. Everything else is easy.</translation>
    </message>
    <message>
        <source>-{c1first}, katsopa ikkunasta: taivas on sininen ja rata kuiva kuin korppu. Sadekumit saavat tänään levätä varikon perällä.</source>
        <translation>-{c1first}, take a look out of the window: blue skies and a track as dry as a cream cracker. The wet tyres can have a lie-down at the back of the garage today.</translation>
    </message>
    <message>
        <source>-Sääennuste lupaa poutaa, {c1first}. Aurinkorasvaa kuluu tänään enemmän kuin sateenvarjoja.
-Hyvä niin. Viime kerralla kastuin pelkästä ennusteesta.</source>
        <translation>-The forecast says dry, {c1first}. More sun cream than umbrellas in use today.
-Good. Last time I got soaked just reading the forecast.</translation>
    </message>
    <message>
        <source>-Sitten sää: poutaa koko kilpailun ajaksi, ja rata on kuiva. Renkaiden valinta on tänään helppo.</source>
        <translation>-Now the weather: dry for the whole race, and the track is dry. Choosing tyres is easy today.</translation>
    </message>
    <message>
        <source>-{c1first}, nyt sataa! Ja kunnolla sataakin. Kuljettajilla on edessä märkä ja liukas iltapäivä, ja meillä märät katsomot.</source>
        <translation>-{c1first}, it&apos;s raining! And properly raining, too. A wet and slippery afternoon ahead for the drivers, and soggy grandstands for the rest of us.</translation>
    </message>
    <message>
        <source>-Taivas repesi juuri, {c1first}. Sadekumit menevät alle joka tallissa, ja varikkomiehet juoksevat sateenvarjojen kanssa.</source>
        <translation>-The heavens have just opened, {c1first}. Wet tyres are going on in every garage, and the pit crews are dashing about with umbrellas.</translation>
    </message>
    <message>
        <source>-Sitten sää: rankkasade on kastellut radan läpimäräksi. Tästä tulee vesisota.</source>
        <translation>-Now the weather: a downpour has left the track absolutely drenched. This is going to be a water fight.</translation>
    </message>
    <message>
        <source>-Rata on tunnettu pitkistä suoristaan ja tiukoista mutkistaan. Ohittaminen on täällä yhtä helppoa kuin parkkipaikan löytäminen jouluaattona.</source>
        <translation>-This circuit is known for its long straights and tight corners. Overtaking here is about as easy as finding a parking space on Christmas Eve.</translation>
    </message>
    <message>
        <source>-Tämä rata on kuljettajien suosikki. Ainakin niiden, jotka eivät ole täällä vielä ajaneet seinään.</source>
        <translation>-This track is a drivers&apos; favourite. Well, among those who haven&apos;t put it into the wall here yet.</translation>
    </message>
    <message>
        <source>-Mutkat ovat nopeita ja reunakivet korkeita. Jousitusmiehillä on ollut kiireinen viikko.</source>
        <translation>-The corners are quick and the kerbs are high. The suspension engineers have had a busy week.</translation>
    </message>
    <message>
        <source>-Täällä moottorin teho ratkaisee. Pitkällä suoralla vauhti nousee yli kolmensadan, ja peruutuspeili täyttyy hetkessä.</source>
        <translation>-Here it&apos;s all about engine power. On the long straight they&apos;ll top three hundred, and the mirrors fill up in no time.</translation>
    </message>
    <message>
        <source>-Radan pinta uusittiin talvella, joten pitoa pitäisi riittää. Tai sitten ei. Sen näemme pian.</source>
        <translation>-The track was resurfaced over the winter, so there should be plenty of grip. Or not. We&apos;ll soon find out.</translation>
    </message>
    <message>
        <source>-Mutta katsotaanpa, mitä varikolla tapahtuu.</source>
        <translation>-But let&apos;s see what&apos;s going on in the pit lane.</translation>
    </message>
    <message>
        <source>-Siirrytään sitten tallien kuulumisiin.</source>
        <translation>-Let&apos;s move on to the news from the teams.</translation>
    </message>
    <message>
        <source>-Ennen lähtöä vielä tuoreimmat juorut varikolta.</source>
        <translation>-Before the start, the latest gossip from the paddock.</translation>
    </message>
    <message>
        <source>-{engine} on tuonut tähän kisaan uuden moottoriversion, ja {driver} kehui sitä aamulla maasta taivaisiin. Katsotaan, kestääkö kehu maaliin asti.</source>
        <translation>-{engine} have brought an upgraded engine to this race, and {driver} was praising it to the skies this morning. Let&apos;s see if the praise lasts all the way to the flag.</translation>
    </message>
    <message>
        <source>-{driver} valitti aamulla, että istuin on liian kova. Mekaanikot lupasivat tyynyn, jos pisteitä tulee.</source>
        <translation>-{driver} was complaining this morning that the seat is too hard. The mechanics have promised a cushion if the points come.</translation>
    </message>
    <message>
        <source>-Varikkohuhujen mukaan {driver} on vaihtamassa tallia kauden jälkeen. Itse hän kiistää kaiken ja hymyilee salaperäisesti.</source>
        <translation>-The paddock rumour is that {driver} is moving teams at the end of the season. He denies everything and smiles mysteriously.</translation>
    </message>
    <message>
        <source>-Autot lähtevät lämmittelykierrokselle. {driver} kiemurtelee renkaitaan lämpimiksi niin innokkaasti, että katsojille tulee merisairaus.</source>
        <translation>-The cars head off on the formation lap. {driver} is weaving to warm his tyres so enthusiastically that the crowd is getting seasick.</translation>
    </message>
    <message>
        <source>-Lämmittelykierros on käynnissä, ja kaikki autot pääsivät liikkeelle. Sekin on jo saavutus.</source>
        <translation>-The formation lap is under way, and every car got going. That&apos;s an achievement in itself.</translation>
    </message>
    <message>
        <source>-Nyt lämmittelykierrokselle! Jännitys tiivistyy, ja niin tiivistyy selostamon ikkunakin.</source>
        <translation>-And off they go on the formation lap! The tension is building, and so is the condensation on the commentary box window.</translation>
    </message>
    <message>
        <source>-Valot sammuvat ja matkaan! {driver} lähtee aivan uskomattomasti! {c2first}, näitkö tuon?</source>
        <translation>-It&apos;s lights out and away we go! What an incredible start from {driver}! {c2first}, did you see that?</translation>
    </message>
    <message>
        <source>-Lähtö on käynnissä! {driver} ja {driver2} ottavat ensimmäisessä mutkassa yhteen, mutta molemmat jatkavat. Renkaista nousee savua kuin saunan piipusta.</source>
        <translation>-The race is on! {driver} and {driver2} tangle at the first corner, but both carry on. There&apos;s more smoke off those tyres than from a bonfire on Guy Fawkes Night.</translation>
    </message>
    <message>
        <source>-Ja matkaan! {driver}, {driver2} ja {driver3} ajavat ensimmäiseen mutkaan rinnakkain. Kolme autoa, yksi ajolinja. Matematiikka ei täsmää, mutta kaikki selviävät!</source>
        <translation>-And they&apos;re away! {driver}, {driver2} and {driver3} go into the first corner three abreast. Three cars, one racing line. The maths doesn&apos;t add up, but they all get through!</translation>
    </message>
    <message>
        <source>-Näin, mutta en usko vieläkään.</source>
        <translation>-I saw it, but I still don&apos;t believe it.</translation>
    </message>
    <message>
        <source>-En nähnyt, olin juuri kaatamassa kahvia.</source>
        <translation>-Missed it, I was pouring the tea.</translation>
    </message>
    <message>
        <source>-Näin! Nostin kädet pystyyn, ja nyt mikrofoni on lattialla.</source>
        <translation>-I did! I threw my hands in the air, and now the microphone&apos;s on the floor.</translation>
    </message>
    <message>
        <source>-Kyllä näin. Tuollaista lähtöä ei ole nähty sitten viime kisan.</source>
        <translation>-I certainly did. We haven&apos;t seen a start like that since, oh, the last race.</translation>
    </message>
    <message>
        <source>-Näin, ja varikolla mekaanikot halaavat jo toisiaan.</source>
        <translation>-I did, and down in the pits the mechanics are already hugging each other.</translation>
    </message>
    <message>
        <source>-Näyttääkö siltä, että joku olisi jo ajanut ulos?
-Ei vielä, mutta päivä on nuori.</source>
        <translation>-Does it look as though anyone&apos;s gone off yet?
-Not yet, but it&apos;s early days.</translation>
    </message>
    <message>
        <source>-Oliko tuo kosketus, vai kuvittelinko vain?
-Tuomaristo tutkii asiaa. Minä en tutki mitään, minä syön voileipää.</source>
        <translation>-Was that contact, or did I imagine it?
-The stewards are looking into it. I&apos;m not looking into anything, I&apos;m eating a sandwich.</translation>
    </message>
    <message>
        <source>-Hetkinen, mitä tuolla takasuoralla tapahtui?
-Joku kävi nurmella leikkaamassa ruohoa. Palvelu pelaa.</source>
        <translation>-Hang on, what happened on the back straight?
-Somebody popped onto the grass to mow the lawn. Excellent service.</translation>
    </message>
    <message>
        <source>-Tuleeko tästä turva-auto?
-Ei tule. Turva-auton kuljettaja on kuulemma vielä lounaalla.</source>
        <translation>-Will we get a safety car for this?
-No. Apparently the safety car driver is still at lunch.</translation>
    </message>
    <message>
        <source>-Kuulin pamauksen. Oliko se moottori?
-Ei, se oli minun tuolini.</source>
        <translation>-I heard a bang. Was that an engine?
-No, that was my chair.</translation>
    </message>
    <message>
        <source>-{driver} ajaa tänään kuin mies, jolla on kiire kotiin saunaan.</source>
        <translation>-{driver} is driving today like a man who&apos;s late for his tea.</translation>
    </message>
    <message>
        <source>-Katsokaa, miten {driver} jarruttaa! Myöhään, myöhemmin, aivan liian myöhään... ja silti pysyy radalla!</source>
        <translation>-Look at {driver} on the brakes! Late, later, far too late... and he still keeps it on the track!</translation>
    </message>
    <message>
        <source>-Kierrosajat ovat tasaisia kuin suomalaisen kesän sääennuste.</source>
        <translation>-The lap times are about as consistent as a British summer forecast.</translation>
    </message>
    <message>
        <source>-{driver} on tänään hyvällä tuulella. Tallin radiossa on kuultu jo kaksi vitsiä ja yksi laulu.</source>
        <translation>-{driver} is in good spirits today. We&apos;ve already heard two jokes and a song on the team radio.</translation>
    </message>
    <message>
        <source>-{driver} kyselee radiossa, mihin aikaan kisa loppuu. Tallipäällikkö ei vastaa.</source>
        <translation>-{driver} is asking on the radio what time the race finishes. The team principal isn&apos;t answering.</translation>
    </message>
    <message>
        <source>-Nyt on pienen tauon paikka. Älkää menkö mihinkään!</source>
        <translation>-Time for a short break. Don&apos;t go anywhere!</translation>
    </message>
    <message>
        <source>-Pidämme lyhyen mainostauon. Sillä välin {driver} miettii, miten edellä ajava ohitetaan.</source>
        <translation>-We&apos;ll take a short commercial break. Meanwhile {driver} is working out how to get past the car in front.</translation>
    </message>
    <message>
        <source>-Ja olemme taas linjoilla! Tauon aikana ei onneksi tapahtunut mitään. Tai jos tapahtui, emme kerro.</source>
        <translation>-And we&apos;re back! Luckily nothing happened during the break. Or if it did, we&apos;re not telling.</translation>
    </message>
    <message>
        <source>-Tervetuloa takaisin! Kisa jatkuu kiivaana, ja minä jatkan kahvin juontia.</source>
        <translation>-Welcome back! The race rages on, and so does my coffee drinking.</translation>
    </message>
    <message>
        <source>-Mainokset on katsottu, ja nyt takaisin radalle.</source>
        <translation>-That&apos;s the adverts done, and now back to the track.</translation>
    </message>
    <message>
        <source>-Kärjestä sen verran, että {driver} painaa menemään aivan hurjaa vauhtia.</source>
        <translation>-Up at the front, {driver} is going at an absolutely furious pace.</translation>
    </message>
    <message>
        <source>-{driver} on nyt aivan kiinni edellä ajavassa autossa, jota ohjastaa {driver2}. Tästä tulee kaunista katseltavaa!</source>
        <translation>-{driver} is right on the gearbox of the car ahead, driven by {driver2}. This is going to be a treat to watch!</translation>
    </message>
    <message>
        <source>-{driver} ja {driver2} käyvät kovaa kaksinkamppailua. Kumpikaan ei anna senttiäkään periksi.</source>
        <translation>-{driver} and {driver2} are locked in a fierce duel. Neither is giving an inch.</translation>
    </message>
    <message>
        <source>-{driver} on pudonnut muutaman sijan. Jotain on sattunut, tai sitten hän vain ihailee maisemia.</source>
        <translation>-{driver} has dropped a few places. Either something&apos;s gone wrong, or he&apos;s just admiring the scenery.</translation>
    </message>
    <message>
        <source>-{c1first}, milloin ensimmäiset varikkopysähdykset alkavat?</source>
        <translation>-{c1first}, when do you think the first pit stops will come?</translation>
    </message>
    <message>
        <source>-Veikkaan, että {driver} tulee ensimmäisenä varikolle. Renkaat näyttävät jo aika kuluneilta.</source>
        <translation>-My guess is {driver} will be first in. His tyres are looking rather worn already.</translation>
    </message>
    <message>
        <source>-Minusta {driver} yrittää selvitä yhdellä pysähdyksellä. Rohkea veto, tai sitten ei.</source>
        <translation>-I think {driver} will try to make it on one stop. A bold move. Or not.</translation>
    </message>
    <message>
        <source>-Hyvä kysymys. Kysyn sitä itseltäni joka kisassa, enkä ole vielä saanut vastausta.</source>
        <translation>-Good question. I ask myself that every race, and I&apos;ve yet to get an answer.</translation>
    </message>
    <message>
        <source>-{team}-tallin varikkomiehet seisovat jo valmiina renkaineen. Ne kaverit vaihtavat renkaat nopeammin kuin minä sukat.</source>
        <translation>-The {team} pit crew are already standing by with the tyres. Those lads change tyres faster than I change my socks.</translation>
    </message>
    <message>
        <source>-{driver} on kuulemma tankattu niin täyteen, että pääsee maaliin asti ilman pysähdystä. Tai ainakin melkein.</source>
        <translation>-I hear {driver} has been fuelled so full he can go to the flag without stopping. Or very nearly.</translation>
    </message>
    <message>
        <source>-{c1first}, kuka tämän voittaa?</source>
        <translation>-{c1first}, who&apos;s going to win this?</translation>
    </message>
    <message>
        <source>-No {c1first}, uskallatko veikata voittajaa?</source>
        <translation>-Go on then, {c1first}, dare you pick a winner?</translation>
    </message>
    <message>
        <source>-Minä luotan siihen, että {driver} vie tämän kotiin.</source>
        <translation>-I&apos;m backing {driver} to bring this one home.</translation>
    </message>
    <message>
        <source>-Sydän sanoo yhtä ja järki toista, mutta veikkaan, että {driver} voittaa.</source>
        <translation>-My heart says one thing and my head another, but I&apos;ll go for {driver} to win.</translation>
    </message>
    <message>
        <source>-Helppo kysymys: {driver}. Jos olen väärässä, tarjoan munkit koko tuotannolle.</source>
        <translation>-Easy one: {driver}. If I&apos;m wrong, the doughnuts are on me for the whole crew.</translation>
    </message>
    <message>
        <source>-Ja olemme taas täällä. Kisa on loppusuoralla, enää muutama kierros jäljellä!</source>
        <translation>-And we&apos;re back with you. The race is on the home stretch, just a few laps to go!</translation>
    </message>
    <message>
        <source>-Viimeiset kierrokset ovat alkaneet, ja {driver} ja {driver2} taistelevat yhä tiukasti sijoituksista!</source>
        <translation>-We&apos;re into the final laps, and {driver} and {driver2} are still battling hard for position!</translation>
    </message>
    <message>
        <source>-Ruutulippu heilahtaa, ja kisa on ohi! Mikä kilpailu!</source>
        <translation>-The chequered flag is out, and the race is over! What a race!</translation>
    </message>
    <message>
        <source>-Ja siinä se! Maaliviiva on ylitetty. Nyt jännittämään, miltä tulokset näyttävät.</source>
        <translation>-And that&apos;s it! They&apos;ve crossed the line. Now the nervous wait to see how the results look.</translation>
    </message>
    <message>
        <source>-Maalissa! {driver} tuulettaa niin, että auto melkein keikahtaa. Tulokset tulevat aivan pian.</source>
        <translation>-Across the line! {driver} is celebrating so wildly the car nearly tips over. Results coming up very shortly.</translation>
    </message>
    <message>
        <source>-Kilpailu on päättynyt. Kiitos seurasta, ja nyt katsotaan tulokset.</source>
        <translation>-The race is over. Thanks for your company, and now let&apos;s look at the results.</translation>
    </message>
</context>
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
        <source>Kehitys</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Takaisin</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sija</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Kuljettaja</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Talli</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Kansallisuus</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Aika-ajo</source>
        <translation>Qualifying</translation>
    </message>
    <message>
        <source>Kilpailu</source>
        <translation>Race</translation>
    </message>
</context>
<context>
    <name>Development</name>
    <message>
        <source>Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun.</source>
        <translation>Our chief designer is developing a new aerodynamic package.</translation>
    </message>
    <message>
        <source>Insinöörit kehittivät uuden, paremman, jäähdytysmenetelmän. Autosi pysyvät nyt paljon viileämpinä.</source>
        <translation>The engineers have come up with a new and better cooling system. Your cars will now run much cooler.</translation>
    </message>
    <message>
        <source>Moottoritoimittajamme lupasi meille uudet kehitysversiot moottoreista.</source>
        <translation>Our engine supplier has promised us upgraded versions of the engines.</translation>
    </message>
    <message>
        <source>Insinöörit rakensivat vaihteistosta kevyemmän ja nopeamman version.</source>
        <translation>The engineers have built a lighter and quicker version of the gearbox.</translation>
    </message>
    <message>
        <source>Rengastoimittajamme on kehittänyt paremmat renkaat.</source>
        <translation>Our tyre supplier has developed better tyres.</translation>
    </message>
    <message>
        <source>Öljylaboratorio on kehittänyt paremmat öljy- ja bensaseokset.</source>
        <translation>The oil laboratory has developed better oil and fuel blends.</translation>
    </message>
    <message>
        <source>Insinöörit ovat pistäneet parastaan ja ovatkin saaneet aikaan paljon uusia elektronisia härveleitä.</source>
        <translation>The engineers have given it their all and come up with lots of new electronic gizmos.</translation>
    </message>
    <message>
        <source>%1-talli kehittää autoihinsa paremman aerodynamiikkaratkaisun.</source>
        <translation>%1 are developing a better aerodynamic package for their cars.</translation>
    </message>
    <message>
        <source>%1 onnistuu kehittämään aerodynamiikkaansa.</source>
        <translation>%1 manage to improve their aerodynamics.</translation>
    </message>
    <message>
        <source>%1-tallin insinöörit ovat kehittäneet autoihinsa uusia jäähdytyksen kannalta loistavia ideoita.</source>
        <translation>The %1 engineers have come up with some brilliant new cooling ideas for their cars.</translation>
    </message>
    <message>
        <source>%1 parantaa autojensa jäähdytysratkaisuja.</source>
        <translation>%1 improve the cooling of their cars.</translation>
    </message>
    <message>
        <source>%1 saa uuden kehitysversion moottoristaan.</source>
        <translation>%1 get an upgraded version of their engine.</translation>
    </message>
    <message>
        <source>%1-talli ottaa käyttöönsä uuden version moottoreistaan.</source>
        <translation>%1 bring in a new version of their engines.</translation>
    </message>
    <message>
        <source>%1-talli saa uuden vaihteiston.</source>
        <translation>%1 get a new gearbox.</translation>
    </message>
    <message>
        <source>%1 kehittää aikaisempaa paremman vaihdelaatikon.</source>
        <translation>%1 develop an improved gearbox.</translation>
    </message>
    <message>
        <source>%1-talli saa uudet ja tehokkaat renkaat.</source>
        <translation>%1 get new, high-performance tyres.</translation>
    </message>
    <message>
        <source>%1 saa rengastoimittajaltaan uudenlaiset renkaat.</source>
        <translation>%1 get a new kind of tyre from their supplier.</translation>
    </message>
    <message>
        <source>%1-tallin laboratorio kehittää aivan uuden, erittäin laadukkaan, bensiiniseoksen.</source>
        <translation>The %1 laboratory develops a brand-new, top-quality fuel blend.</translation>
    </message>
    <message>
        <source>%1 saa kehitettyä liukkaamman öljyseoksen.</source>
        <translation>%1 manage to develop a slicker oil blend.</translation>
    </message>
    <message>
        <source>%1 on kehittänyt uuden elektronisen järjestelmän autoihinsa.</source>
        <translation>%1 have developed a new electronic system for their cars.</translation>
    </message>
    <message>
        <source>%1-talli kehittää autojensa elektroniikkaa.</source>
        <translation>%1 are developing the electronics of their cars.</translation>
    </message>
    <message>
        <source>Testaus paljastaa moottorissa olleen luotettavuusongelman.</source>
        <translation>Testing has uncovered a reliability problem in the engine.</translation>
    </message>
    <message>
        <source>Vaihteistosta saadaan luotettavampi versio.</source>
        <translation>We now have a more reliable version of the gearbox.</translation>
    </message>
    <message>
        <source>Testauksen saldona uudet sähköjohtimet lisäävät luotettavuutta.</source>
        <translation>Thanks to testing, new wiring makes the car more reliable.</translation>
    </message>
    <message>
        <source>Uusi bensaseos on havaittu todella luotettavaksi.</source>
        <translation>The new fuel blend has proved really reliable.</translation>
    </message>
    <message>
        <source>%1 saa moottoristaan luotettavamman version.</source>
        <translation>%1 get a more reliable version of their engine.</translation>
    </message>
    <message>
        <source>%1-talli saa käyttöönsä luotettavammat moottorit.</source>
        <translation>%1 now have more reliable engines.</translation>
    </message>
    <message>
        <source>%1 kehittää luotettavamman vaihteiston.</source>
        <translation>%1 develop a more reliable gearbox.</translation>
    </message>
    <message>
        <source>%1-tallin insinöörit rakentavat luotettavamman vaihteiston.</source>
        <translation>The %1 engineers build a more reliable gearbox.</translation>
    </message>
    <message>
        <source>%1 parantaa elektroniikan luotettavuutta.</source>
        <translation>%1 improve the reliability of their electronics.</translation>
    </message>
    <message>
        <source>%1-tallin elektroniikkapuolen luotettavuus paranee.</source>
        <translation>The reliability of the %1 electronics improves.</translation>
    </message>
    <message>
        <source>%1 saa luotettavammat öljyt ja bensat.</source>
        <translation>%1 get more reliable oil and fuel.</translation>
    </message>
    <message>
        <source>%1-talli kehittää luotettavammat öljyt.</source>
        <translation>%1 develop a more reliable oil blend.</translation>
    </message>
    <message>
        <source>Suunnittelupuolelta tulee viesti:</source>
        <translation>A message from the design office:</translation>
    </message>
    <message>
        <source>Auton uusi kehitysversio on valmis. Kehitystyö on varsin onnistunut. Jo aamulla voinet käydä ihailemassa uutta autoasi.</source>
        <translation>The new version of the car is ready. The development work has gone rather well. You can come and admire your new car first thing in the morning.</translation>
    </message>
    <message>
        <source>Pääsuunnittelijasi ei tällä kerralla keksinyt oikeastaan mitään uutta. Suunnitteluun kohdistetut euron valuivat hukkaan...</source>
        <translation>Your chief designer didn&apos;t really come up with anything new this time. The euros spent on design have gone down the drain...</translation>
    </message>
    <message>
        <source>Tuulitunneli on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!</source>
        <translation>The wind tunnel is finished, and you can start using it tonight if you like!</translation>
    </message>
    <message>
        <source>Testirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!</source>
        <translation>The test track is finished, and you can start using it tonight if you like!</translation>
    </message>
    <message>
        <source>Yhteensä: %1 euroa/viikko</source>
        <translation>Total: %1 euros/week</translation>
    </message>
    <message>
        <source>%1 euroa/viikko</source>
        <translation>%1 euros/week</translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>KONERIKKO</source>
        <translation>ENGINE FAILURE</translation>
    </message>
    <message>
        <source>KIERTOKANKI KATKESI</source>
        <translation>CON ROD BROKE</translation>
    </message>
    <message>
        <source>KANNENTIIVISTE PETTI</source>
        <translation>HEAD GASKET FAILED</translation>
    </message>
    <message>
        <source>VAIHTEISTO HAJOSI</source>
        <translation>GEARBOX FAILURE</translation>
    </message>
    <message>
        <source>VAIHTEET HÄVISIVÄT</source>
        <translation>LOST DRIVE</translation>
    </message>
    <message>
        <source>ÖLJYNPAINEET HÄVISIVÄT</source>
        <translation>LOST OIL PRESSURE</translation>
    </message>
    <message>
        <source>BENSALETKU KATKESI</source>
        <translation>FUEL LINE SPLIT</translation>
    </message>
    <message>
        <source>SÄHKÖVIKA</source>
        <translation>ELECTRICAL FAULT</translation>
    </message>
    <message>
        <source>ELEKTRONIIKKA PETTI</source>
        <translation>ELECTRONICS FAILED</translation>
    </message>
    <message>
        <source>ULOSAJO</source>
        <translation>WENT OFF</translation>
    </message>
    <message>
        <source>Tämän viikon testiraportin teille kerron minä %1. Viikon testit ajetaan aurinkoisessa säässä paikassa nimeltä %2.
Ja mm. tällaisia aikoja on ajettu:</source>
        <translation>%1 here with this week&apos;s test report. The testing is taking place in the sunshine at %2.
And here are some of the times that have been set:</translation>
    </message>
    <message>
        <source>Tämän viikon testiraportin teille kerron minä %1. Viikon testit ajetaan sateisessa säässä paikassa nimeltä %2.
Ja mm. tällaisia aikoja on ajettu:</source>
        <translation>%1 here with this week&apos;s test report. The testing is taking place in the rain at %2.
And here are some of the times that have been set:</translation>
    </message>
    <message>
        <source>T e s t i v i i k k o</source>
        <translation>T e s t   w e e k</translation>
    </message>
    <message>
        <source>Tervetuloa seuraamaan lauantain aika-ajoa täältä sateisessa paikasta nimeltä %1... ...Aika-ajon tulokset ovat seuraavat:</source>
        <translation>Welcome to Saturday&apos;s qualifying from a rain-soaked place called %1... ...And the qualifying results are as follows:</translation>
    </message>
    <message>
        <source>Tervetuloa seuraamaan lauantain aika-ajoa täältä aurinkoisessa paikasta nimeltä %1... ...Aika-ajon tulokset ovat seuraavat:</source>
        <translation>Welcome to Saturday&apos;s qualifying from a sun-drenched %1... ...And the qualifying results are as follows:</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>Warm-up</translation>
    </message>
    <message>
        <source>Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on Warm upin aika. Säätiedoitus on luvannut koko päiväksi sadetta. Ja nyt autot lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:</source>
        <translation>Viewers, coming up now is a brisk half hour of Formula One action: it&apos;s warm-up time. The forecast promises rain all day. And now the cars head out on to the track... ...The warm-up is over, and the results are:</translation>
    </message>
    <message>
        <source>Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on Warm upin aika. Säätiedoitus on luvannut koko päiväksi poutaa. Ja nyt autot lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:</source>
        <translation>Viewers, coming up now is a brisk half hour of Formula One action: it&apos;s warm-up time. The forecast promises dry weather all day. And now the cars head out on to the track... ...The warm-up is over, and the results are:</translation>
    </message>
    <message>
        <source>...Ja kilpailun tulokset ovat seuraavat:</source>
        <translation>...And the race results are as follows:</translation>
    </message>
    <message>
        <source>Keskeytyksen syy:</source>
        <translation>Reason for retiring:</translation>
    </message>
    <message>
        <source>Kilpailun nopein kierros:</source>
        <translation>Fastest lap of the race:</translation>
    </message>
</context>
<context>
    <name>RaceWeekendPage</name>
    <message>
        <source>Tulokset</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Aika</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ero</source>
        <translation>Gap</translation>
    </message>
</context>
<context>
    <name>TestWeekPage</name>
    <message>
        <source>Testien tulokset</source>
        <translation>Test results</translation>
    </message>
</context>
<context>
    <name>kisapomo::DevelopmentPage</name>
    <message>
        <source>Jokainen kehityskohde maksaa joka viikko liukusäätimen vieressä näkyvän summan. Mitä suurempi panostus, sitä useammin osa kehittyy, mutta kehitystyö voi muuttaa moottorin, vaihdelaatikon, öljyjen ja elektroniikan luotettavuutta kumpaan suuntaan tahansa.</source>
        <translation>Each area of development costs the amount beside its slider every week. The more you invest, the more often the part improves, but development can shift the reliability of the engine, gearbox, fuel and oil, and electronics either way.</translation>
    </message>
    <message>
        <source>Heikkoa luotettavuutta ei korjata kehitystyöllä vaan testaamalla. Testaukseen käytettävän rahan asetat Organisaatio-ruudulla.</source>
        <translation>Poor reliability is not cured by development but by testing. You set the money spent on testing on the Organisation screen.</translation>
    </message>
</context>
<context>
    <name>kisapomo::RaceWeekendPage</name>
    <message>
        <source>Lehdistötilaisuus</source>
        <translation>Press conference</translation>
    </message>
    <message>
        <source>Kilpailuselostus</source>
        <translation>Race commentary</translation>
    </message>
</context>
<context>
    <name>kisapomo::TestWeekPage</name>
    <message>
        <source>Aja lisää</source>
        <translation>Run again</translation>
    </message>
    <message>
        <source>Päätä testit</source>
        <translation>End testing</translation>
    </message>
</context>
</TS>
