<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Common</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kyllä</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ei</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Evening</name>
    <message>
        <source>AUTOSI EIVÄT LÄPÄISSEET FIAN TUTKIMUKSIA LAITTOMIEN OSIEN TAKIA JA TALLISI TUOMITAAN MENETTÄMÄÄN KAIKKI PISTEENSÄ JA MAKSAMAAN 50 MILJOONAA EUROA!!!</source>
        <translation>YOUR CARS FAILED THE FIA&apos;S INSPECTION FOR ILLEGAL PARTS: YOUR TEAM IS STRIPPED OF ALL ITS POINTS AND FINED 50 MILLION EUROS!!!</translation>
    </message>
    <message>
        <source>Koska tallisi molemmat autot eivät startanneet kilpailuun, FIA langettaa sinulle 10 miljoonan euron sanktion.</source>
        <translation>As neither of your cars started the race, the FIA hands you a 10 million euro penalty.</translation>
    </message>
    <message>
        <source>Työntekijät eivät ole tyytyväisiä palkkoihinsa.</source>
        <translation>Your staff are unhappy with their wages.</translation>
    </message>
    <message>
        <source>Työntekijät eivät ole tyytyväisiä palkkoihinsa ja ryöstävät tavaraa miljoonan(!) euron edestä!</source>
        <translation>Your staff are unhappy with their wages and walk off with a million(!) euros&apos; worth of kit!</translation>
    </message>
    <message>
        <source>Työntekijät eivät ole tyytyväisiä palkkoihinsa ja murisevat pahasti. Motivaatio laskee...</source>
        <translation>Your staff are unhappy with their wages and grumble loudly. Morale drops...</translation>
    </message>
    <message>
        <source>Yksi kuljetusrekkasi on vanhentunut ja se joudutaan poistamaan käytöstä.</source>
        <translation>One of your transport lorries has had its day and is taken off the road.</translation>
    </message>
    <message>
        <source>Ruosteiset Männät</source>
        <translation>The Rusty Pistons</translation>
    </message>
    <message>
        <source>Kiiltävät Kumit</source>
        <translation>The Shiny Slicks</translation>
    </message>
    <message>
        <source>Varikkopojat</source>
        <translation>The Pit Lane Boys</translation>
    </message>
    <message>
        <source>Turbo-Tiinat</source>
        <translation>The Turbo Tinas</translation>
    </message>
    <message>
        <source>Pakoputki</source>
        <translation>Exhaust Pipe</translation>
    </message>
    <message>
        <source>Puhelimestasi on akku loppu...</source>
        <translation>Your phone&apos;s battery has gone flat...</translation>
    </message>
    <message>
        <source>Muistathan hakea lapset koulusta.</source>
        <translation>Don&apos;t forget to pick the kids up from school.</translation>
    </message>
    <message>
        <source>Yksi maailman kuuluisimmista bändeistä %1 haluaisi esiintyä tehtaallasi. Otetaanko heidät esiintymään?</source>
        <translation>%1, one of the most famous bands in the world, would like to play at your factory. Shall we book them?</translation>
    </message>
    <message>
        <source>Puhelinlaskusi on noin %1 euroa. Summa otetaan tallin kassasta, koska kukaan muu ei suostu maksamaan sitä.</source>
        <translation>Your phone bill comes to about %1 euros. It is paid from the team&apos;s coffers, as nobody else will pay it.</translation>
    </message>
    <message>
        <source>Myydään: Kuljetusrekka. Halvalla, vain %1 000 euroa. Ostatko sian säkissä?</source>
        <translation>For sale: one transport lorry. Going cheap, only %1,000 euros. Will you buy a pig in a poke?</translation>
    </message>
    <message>
        <source>Tuhopolttaja iski yöllä varikollesi ja yksi kuljetusrekoistasi paloi karrelle. Palokunta saapui paikalle juuri sopivasti paistamaan makkarat.</source>
        <translation>An arsonist struck your depot overnight and one of your lorries burnt to a crisp. The fire brigade arrived just in time to toast the sausages.</translation>
    </message>
    <message>
        <source>FIA ilmoittaa löytäneensä laatikon pohjalta unohtuneita matkakorvauksia. Tilillesi siirretään miljoona euroa.</source>
        <translation>The FIA has found some forgotten travel allowances at the bottom of a box. A million euros is transferred to your account.</translation>
    </message>
    <message>
        <source>FIAn kaupallinen pomo pistää sinulle hiljaa puoli miljoonaa euroa taskuun. &quot;Pienille talleille, älä kerro muille.&quot;</source>
        <translation>The championship&apos;s commercial director quietly slips half a million euros into your pocket. &quot;For the small teams. Don&apos;t tell the others.&quot;</translation>
    </message>
    <message>
        <source>Moi! Oon 9v ja sun talli on maailman paras!!! Piirsin teiän auton koulussa. T: Eetu</source>
        <translation>hiya!! im 9 and ur team is the best in the world!!! i drew ur car at school. from Eetu</translation>
    </message>
    <message>
        <source>Hei! Voisitko lähettää nimmarin? Mun kaverit ei usko et sä oot oikeesti olemassa. T: Iida 12v</source>
        <translation>Hi! Can u send me ur autograph? My mates dont believe ur actually real. From Iida, 12</translation>
    </message>
    <message>
        <source>Monikansallinen suuryritys %1 haluaa ryhtyä sponsoriksesi. He haluaisivat sponsoroida talliasi %2 vuotta. Rahaa heiltä heruisi %3 miljoonaa vuodessa. Suostutko sopimukseen? (Joudut maksamaan entisen sponsorin ulos!)</source>
        <translation>The multinational giant %1 wants to become your sponsor. They would like to sponsor your team for %2 years, and the money would flow at %3 million a year. Do you accept the deal? (You will have to buy out your current sponsor!)</translation>
    </message>
    <message>
        <source>Tunnettu tv-julkkis tarjoaa miljoonan euroa, jos hän saa ajaa autollasi muutaman kierroksen. Annetaanko hänen kokeilla?</source>
        <translation>A well-known TV celebrity offers a million euros for the chance to drive a few laps in your car. Shall we let them have a go?</translation>
    </message>
    <message>
        <source>Huippu tarjous! 10prk ananaksia 5€!</source>
        <translation>Amazing offer! 10 tins of pineapple for 5€!</translation>
    </message>
    <message>
        <source>Naapurisi ilmoittaa, että kissasi hukkui kaivoon. Osanottomme. Kaivo on kuulemma kunnossa.</source>
        <translation>Your neighbour tells you that your cat drowned in the well. Our condolences. The well is apparently fine.</translation>
    </message>
    <message>
        <source>Vanha legendaarinen kuljettaja lähettää terveisiä: &quot;Minun aikanani autoissa ei ollut edes jarruja. Pärjäät kyllä.&quot;</source>
        <translation>An old racing legend sends his regards: &quot;In my day the cars didn&apos;t even have brakes. You&apos;ll be fine.&quot;</translation>
    </message>
    <message>
        <source>Autovahoja valmistava yritys ehdottaa mainosta: yksi kierros tavallisella vahalla, toinen heidän vahallaan. Suostutko kuvauksiin?</source>
        <translation>A car wax company proposes an advert: one lap on ordinary wax, another on theirs. Will you do the shoot?</translation>
    </message>
    <message>
        <source>Rakas %1, muista ostaa maitoa ja vessapaperia kotimatkalla. Pusuja! (Viesti taisi tulla väärään numeroon.)</source>
        <translation>Dearest %1, remember to buy milk and loo roll on the way home. Kisses! (The message seems to have reached the wrong number.)</translation>
    </message>
    <message>
        <source>Joku lähettää sinulle moninpelattavan tietokonepelin ja pyytää sinua pelaamaan ja mainostamaan sitä. Kokeiletko?</source>
        <translation>Someone sends you a multiplayer computer game and asks you to play it and promote it. Will you give it a go?</translation>
    </message>
    <message>
        <source>Vanaja manaa vajaa naamaa. Koska on lanit?</source>
        <translation>Was it a car or a cat I saw? When&apos;s the LAN party?</translation>
    </message>
    <message>
        <source>%1 on onnellisesti rakastunut ja hymyilee koko varikon läpi. Hyvä mieli tarttuu koko tiimiin.</source>
        <translation>%1 is head over heels in love and grinning all the way down the pit lane. The good mood is spreading through the whole team.</translation>
    </message>
    <message>
        <source>Kuuluisa pyöräilijä haastaa kuljettajasi kisaan: hän polkupyörällä, kuljettajasi juosten. Otatteko haasteen vastaan?</source>
        <translation>A famous cyclist challenges your drivers to a race: him on his bike, your drivers on foot. Do you accept the challenge?</translation>
    </message>
    <message>
        <source>Sinulle tarjotaan 1373 litran erää vanhoja virvoitusjuomia 15 000 eurolla. Ostatko ne tiimille?</source>
        <translation>You are offered a batch of 1373 litres of old fizzy drinks for 15,000 euros. Will you buy them for the team?</translation>
    </message>
    <message>
        <source>Kulkukoira seurasi sinua kotiin asti. Se näyttää vähän kuljettajaltasi.</source>
        <translation>A stray dog followed you all the way home. It looks a bit like one of your drivers.</translation>
    </message>
    <message>
        <source>&quot;Kultakalani Pikku-Turbo ui viimeisen kierroksensa.&quot;</source>
        <translation>&quot;My goldfish Little Turbo has swum his final lap.&quot;</translation>
    </message>
    <message>
        <source>&quot;Hamsterini juoksi pyörässään ennätyskierroksen ja sammui.&quot;</source>
        <translation>&quot;My hamster ran a record lap in his wheel and then expired.&quot;</translation>
    </message>
    <message>
        <source>&quot;Papukaijani lensi ikkunasta eikä palannut varikolle.&quot;</source>
        <translation>&quot;My parrot flew out of the window and never came back to the pits.&quot;</translation>
    </message>
    <message>
        <source>&quot;Kilpikonnani ei ollut nukkumassa. Se oli kuollut.&quot;</source>
        <translation>&quot;My tortoise wasn&apos;t sleeping. It was dead.&quot;</translation>
    </message>
    <message>
        <source>&quot;Kissani Ferro jäi huoltoauton alle.&quot;</source>
        <translation>&quot;My cat Ferro went under the service van.&quot;</translation>
    </message>
    <message>
        <source>%1 on menettänyt lemmikkinsä. %2 Tällaiset olivat kuljettajamme viimeisimmät kommentit. Tämä kaikki varmasti näkyy ajosuorituksessa.</source>
        <translation>%1 has lost a beloved pet. %2 Those were our driver&apos;s latest words. It is bound to show in the driving.</translation>
    </message>
    <message>
        <source>Näet kadulla todella hämärän näköisen tyypin. Onneksi hän ei kuitenkaan näe sinua...</source>
        <translation>You spot a very shady-looking character in the street. Luckily he doesn&apos;t spot you...</translation>
    </message>
    <message>
        <source>Hämärä mies kuiskaa kadunkulmassa: &quot;Minulla on piikki, joka nostaa ykköskuljettajasi %1 suoritusta. Hinta on 5 miljoonaa euroa.&quot; Ostatko?</source>
        <translation>A shady man whispers on the street corner: &quot;I&apos;ve got a jab that will boost the performance of your first driver %1. It&apos;s yours for 5 million euros.&quot; Will you buy it?</translation>
    </message>
    <message>
        <source>Hämärä mies kuiskaa kadunkulmassa: &quot;Minulla on piikki, joka nostaa kakkoskuljettajasi %1 suoritusta. Hinta on 5 miljoonaa euroa.&quot; Ostatko?</source>
        <translation>A shady man whispers on the street corner: &quot;I&apos;ve got a jab that will boost the performance of your second driver %1. It&apos;s yours for 5 million euros.&quot; Will you buy it?</translation>
    </message>
    <message>
        <source>FIAn virkailija tarjoaa sinulle tallin %1 varastettuja takasiipitietoja. Otatko ne vastaan?</source>
        <translation>An FIA official offers you stolen rear wing data from %1. Will you take it?</translation>
    </message>
    <message>
        <source>Idän mafia muistuttaa lainastasi ja vaatii 10 miljoonaa euroa heti. Maksatko?</source>
        <translation>The Eastern Mafia reminds you of your loan and demands 10 million euros at once. Will you pay?</translation>
    </message>
    <message>
        <source>Sait postikortin Siperiasta: &quot;Terveisiä! Lumi on valkoista ja vodka kylmää.&quot;</source>
        <translation>You got a postcard from Siberia: &quot;Greetings! The snow is white and the vodka is cold.&quot;</translation>
    </message>
    <message>
        <source>Mafian toveri haluaisi lainata autoasi &quot;pienelle ajelulle&quot;. Lainaatko?</source>
        <translation>A comrade from the mafia would like to borrow your car &quot;for a little drive&quot;. Will you lend it?</translation>
    </message>
    <message>
        <source>Tilillesi ilmestyi tyhjästä 100 000 euroa. Kukaan ei tiedä mistä, eikä kukaan kysy.</source>
        <translation>100,000 euros appeared in your account out of thin air. Nobody knows where it came from, and nobody is asking.</translation>
    </message>
    <message>
        <source>Sait tekstiviestin Chilestä. Kukaan ei osaa lukea sitä.</source>
        <translation>You got a text message from Chile. Nobody can read it.</translation>
    </message>
    <message>
        <source>%1 vaatii 10 % palkankorotusta. Annatko korotuksen?</source>
        <translation>%1 demands a 10 % pay rise. Will you give it?</translation>
    </message>
    <message>
        <source>Postissa tuli paketti turskaa. Lähettäjää ei ole merkitty.</source>
        <translation>A parcel of cod arrived in the post. There is no sender on it.</translation>
    </message>
    <message>
        <source>%1 haluaisi jatkaa tallissasi kaksi vuotta lisää viidenneksen pienemmällä palkalla. Suostutko?</source>
        <translation>%1 would like to stay with your team for two more years on a fifth less pay. Do you agree?</translation>
    </message>
    <message>
        <source>Sinut on valittu vuoden innostavimmaksi ihmiseksi. Palkintona on muovipokaali.</source>
        <translation>You have been voted the most inspiring person of the year. The prize is a plastic trophy.</translation>
    </message>
    <message>
        <source>Pääsuunnittelijasi %1 vaatii kunnon palkankorotusta. Annatko sen?</source>
        <translation>Your chief designer %1 demands a proper pay rise. Will you give it?</translation>
    </message>
    <message>
        <source>Autosi esiintyy televisiomainoksessa. Valitettavasti mainos on kilpailijan.</source>
        <translation>Your car appears in a TV advert. Unfortunately the advert is a rival&apos;s.</translation>
    </message>
    <message>
        <source>Pääsuunnittelijasi %1 haluaisi jatkaa sopimustaan vuodella. Suostutko?</source>
        <translation>Your chief designer %1 would like to extend the contract by a year. Do you agree?</translation>
    </message>
    <message>
        <source>Ikkunassa surisee kärpänen. Se on ainoa, joka soittaa sinulle.</source>
        <translation>A fly is buzzing at the window. It is the only one who ever calls you.</translation>
    </message>
    <message>
        <source>%1 haukkui sinut lehdistölle. Leikkaatko hänen palkkaansa 20 %?</source>
        <translation>%1 slagged you off to the press. Will you cut their wages by 20 %?</translation>
    </message>
    <message>
        <source>Ravikentällä sinulla on vahva aavistus: numero neljä voittaa. Lyötkö 100 000 euroa vetoa?</source>
        <translation>At the trotting track you have a strong hunch: number four will win. Will you bet 100,000 euros?</translation>
    </message>
    <message>
        <source>Näit unta edesmenneestä mestarikuljettajasta. Hän kehotti sinua vaihtamaan renkaat ajoissa.</source>
        <translation>You dreamt of a late champion driver. He told you to change tyres in good time.</translation>
    </message>
    <message>
        <source>Kuvasi on nykyään maitopurkin kyljessä. Myynti kuulemma nousi.</source>
        <translation>Your face is on the side of milk cartons these days. Sales have gone up, apparently.</translation>
    </message>
    <message>
        <source>Moottoritoimittajasi tarjoaa uusia, tehokkaampia mutta testaamattomia moottoreita. Otatko ne käyttöön?</source>
        <translation>Your engine supplier offers new engines: more powerful, but untested. Will you use them?</translation>
    </message>
    <message>
        <source>Lehden kolumnisti kehuu sinua alan fiksuimmaksi manageriksi. Äitisi on ylpeä.</source>
        <translation>A newspaper columnist praises you as the smartest manager in the business. Your mother is proud.</translation>
    </message>
    <message>
        <source>Lehdistö kirjoittaa sinusta rumasti. Haastatko lehden oikeuteen?</source>
        <translation>The press is writing nasty things about you. Will you sue the paper?</translation>
    </message>
    <message>
        <source>Internetlahko keräsi rahaa tallisi hyväksi. Rahat ja lahko katosivat samana yönä.</source>
        <translation>An internet cult raised money for your team. The money and the cult vanished the same night.</translation>
    </message>
    <message>
        <source>Öljytoimittajasi tarjoaa kestävämpiä mutta hieman heikompia öljyjä. Vaihdetaanko?</source>
        <translation>Your oil supplier offers longer-lasting but slightly weaker oils. Shall we switch?</translation>
    </message>
    <message>
        <source>Radiossa soi hittibiisi tallistasi. Kertosäe on &quot;brum brum&quot;.</source>
        <translation>A hit song about your team is on the radio. The chorus goes &quot;vroom vroom&quot;.</translation>
    </message>
    <message>
        <source>FIA vaatii sinulta 10 miljoonaa euroa ilman syytä. Maksatko?</source>
        <translation>The FIA demands 10 million euros from you for no reason at all. Will you pay?</translation>
    </message>
    <message>
        <source>Fanipostia: &quot;Olet idolini. Voinko saada vanhan ratin?&quot;</source>
        <translation>Fan mail: &quot;You are my idol. Can I have an old steering wheel?&quot;</translation>
    </message>
    <message>
        <source>Parturisi muistuttaa, että tukkasi näyttää aerodynaamisesti huonolta.</source>
        <translation>Your barber reminds you that your hair looks aerodynamically poor.</translation>
    </message>
    <message>
        <source>Juustonvalmistaja ehdottaa mainosta, jossa autosi on juuston muotoinen. Suostutko?</source>
        <translation>A cheesemaker proposes an advert in which your car is shaped like a cheese. Do you agree?</translation>
    </message>
    <message>
        <source>Äiti: &quot;Syötkö sinä kunnolla? Soita joskus.&quot;</source>
        <translation>Mum: &quot;Are you eating properly? Call sometime.&quot;</translation>
    </message>
    <message>
        <source>Nopeusvalvontakamera kuvasi sinut matkalla töihin. Hymyilit.</source>
        <translation>A speed camera snapped you on your way to work. You were smiling.</translation>
    </message>
    <message>
        <source>Tiedän, mitä teit viime kisassa.</source>
        <translation>I know what you did at the last race.</translation>
    </message>
    <message>
        <source>%1 väittää julkisesti, ettet osaa johtaa tallia. Vastaatko samalla mitalla?</source>
        <translation>%1 claims in public that you can&apos;t run a team. Will you give as good as you get?</translation>
    </message>
    <message>
        <source>Kouluaikainen ihastuksesi kutsuu sinut illalliselle. Menetkö?</source>
        <translation>Your old school crush invites you to dinner. Will you go?</translation>
    </message>
    <message>
        <source>Halpahallissa on lelupikkuautoja alennuksessa. Ostit kolme.</source>
        <translation>The discount store has toy cars on sale. You bought three.</translation>
    </message>
    <message>
        <source>%1 haluaisi pehmonopat autonsa peiliin. Annetaanko lupa?</source>
        <translation>%1 would like fluffy dice hanging from the mirror. Shall we allow it?</translation>
    </message>
    <message>
        <source>Tiedän, kuka olet.</source>
        <translation>I know who you are.</translation>
    </message>
    <message>
        <source>Katso taaksesi.</source>
        <translation>Look behind you.</translation>
    </message>
    <message>
        <source>Renkaissasi on liian vähän ilmaa.</source>
        <translation>Your tyres are a bit low on air.</translation>
    </message>
    <message>
        <source>Huomenna sataa.</source>
        <translation>It will rain tomorrow.</translation>
    </message>
    <message>
        <source>Oliko tämä oikea numero?</source>
        <translation>Was this the right number?</translation>
    </message>
    <message>
        <source>Sponsoreita ei kuulu, mutta taloyhtiö tarjoaa sinulle paikkaa pihatalkoisiin.</source>
        <translation>No word from any sponsors, but the residents&apos; association offers you a place at the garden clean-up day.</translation>
    </message>
    <message>
        <source>Sponsorisi %1 ehdottaa sopimuksen jatkamista vuodella. Suostutko?</source>
        <translation>Your sponsor %1 proposes extending the contract by a year. Do you agree?</translation>
    </message>
    <message>
        <source>Naapuri: &quot;Voisitko lopettaa moottorin pärisyttelyn yöllä?&quot;</source>
        <translation>Neighbour: &quot;Could you stop revving that engine in the middle of the night?&quot;</translation>
    </message>
    <message>
        <source>Rengastoimittaja</source>
        <translation>The tyre supplier</translation>
    </message>
    <message>
        <source>%1 pyytää 5 miljoonaa euroa sadekumien kehittämiseen. Maksatko?</source>
        <translation>%1 asks for 5 million euros to develop wet-weather tyres. Will you pay?</translation>
    </message>
    <message>
        <source>%1 kehuskelee uudella treenilaitteellaan ja on täynnä intoa.</source>
        <translation>%1 is showing off a new piece of training kit and is full of enthusiasm.</translation>
    </message>
    <message>
        <source>Uutisissa kerrotaan nuoresta kartingtähdestä, joka haluaa isona formulakuljettajaksi.</source>
        <translation>The news tells of a young karting star who wants to be a Formula One driver when he grows up.</translation>
    </message>
    <message>
        <source>Nuori lupaava kuljettaja J. Kaartola haluaisi liittyä talliisi. Otatko hänet?</source>
        <translation>Promising young driver J. Kaartola would like to join your team. Will you take him on?</translation>
    </message>
    <message>
        <source>%1 vuoti chat-kanavalla yksityisasioitaan. Hän nauraa koko jutulle.</source>
        <translation>%1 leaked private matters on a chat channel. They are laughing the whole thing off.</translation>
    </message>
    <message>
        <source>%1 vuoti chat-kanavalla yksityisasioitaan. Hän häpeää silmät päästään.</source>
        <translation>%1 leaked private matters on a chat channel. They are utterly mortified.</translation>
    </message>
    <message>
        <source>Autosi komeilee uuden autopelin kannessa. Väärinpäin.</source>
        <translation>Your car is the cover star of a new racing game. Upside down.</translation>
    </message>
    <message>
        <source>Isä: &quot;Miksi et hankkinut kunnon ammattia?&quot;</source>
        <translation>Dad: &quot;Why didn&apos;t you get a proper job?&quot;</translation>
    </message>
    <message>
        <source>Postilaatikosta löytyi nalle. Se ei suostu kertomaan, mistä tuli.</source>
        <translation>There was a teddy bear in the letterbox. It refuses to say where it came from.</translation>
    </message>
    <message>
        <source>%1 sai perinnön isoisältään.</source>
        <translation>%1 has come into an inheritance from their grandfather.</translation>
    </message>
    <message>
        <source>Epämääräinen yritys haluaisi autosi mainoksiinsa. Rahaa tulisi, mutta maine... Suostutko?</source>
        <translation>A dodgy company would like your car in its adverts. The money would come in, but the reputation... Do you agree?</translation>
    </message>
    <message>
        <source>Lehdistö kutsuu sinua erittäin hyväksi manageriksi. Tiimi ilahtuu.</source>
        <translation>The press calls you a very fine manager indeed. The team is delighted.</translation>
    </message>
    <message>
        <source>Tallin %1 pomo %2 ehdottaa elektroniikkatietämyksen vaihtoa. Suostutko?</source>
        <translation>%1 team principal %2 proposes swapping electronics know-how. Do you agree?</translation>
    </message>
    <message>
        <source>No ei sitten. Ehkäpä myöhemmin.</source>
        <translation>Oh well. Maybe another time.</translation>
    </message>
    <message>
        <source>Huikea keikka! Koko tehdas tanssii ja motivaatio nousee.</source>
        <translation>A cracking gig! The whole factory dances and morale soars.</translation>
    </message>
    <message>
        <source>Insinöörit juhlivat aamuun asti. Mukava ilta.</source>
        <translation>The engineers partied until dawn. A lovely evening.</translation>
    </message>
    <message>
        <source>Insinöörit olivat liian väsyneitä jaksaakseen keikkaa.</source>
        <translation>The engineers were too tired to enjoy the gig.</translation>
    </message>
    <message>
        <source>Insinöörit alkavat epäillä järkeäsi.</source>
        <translation>The engineers are starting to doubt your sanity.</translation>
    </message>
    <message>
        <source>Rekka on yllättävän hyvässä kunnossa!</source>
        <translation>The lorry is in surprisingly good condition!</translation>
    </message>
    <message>
        <source>Rekka osoittautuu ruosteiseksi romuksi. Rahat menivät.</source>
        <translation>The lorry turns out to be a rusty wreck. The money&apos;s gone.</translation>
    </message>
    <message>
        <source>Kukaan ei ostanut rekkaa.</source>
        <translation>Nobody bought the lorry.</translation>
    </message>
    <message>
        <source>Talli %1 ostaa rekan, ja se on hyvä kauppa.</source>
        <translation>The %1 team buys the lorry, and it&apos;s a good deal.</translation>
    </message>
    <message>
        <source>Talli %1 ostaa rekan. Se on romu, ja %2 kiroilee koko varikon kuullen.</source>
        <translation>The %1 team buys the lorry. It&apos;s a wreck, and %2 swears loud enough for the whole paddock to hear.</translation>
    </message>
    <message>
        <source>Eipä sitten.</source>
        <translation>Never mind, then.</translation>
    </message>
    <message>
        <source>Julkkis ajaa muutaman hitaan kierroksen ja maksaa miljoonan tyytyväisenä.</source>
        <translation>The celebrity drives a few slow laps and happily pays the million.</translation>
    </message>
    <message>
        <source>Julkkis loukkaantuu ja haukkuu tallisi aamun lehdessä.</source>
        <translation>The celebrity takes offence and trashes your team in the morning paper.</translation>
    </message>
    <message>
        <source>Vahatehdas etsii toisen tallin.</source>
        <translation>The wax company goes looking for another team.</translation>
    </message>
    <message>
        <source>Vaha on oikeasti hyvää! Auto liukuu ilman läpi entistä sulavammin.</source>
        <translation>The wax really is good! The car slips through the air more smoothly than ever.</translation>
    </message>
    <message>
        <source>Vaha vain hidasti autoa. Mainos jää näkemättä.</source>
        <translation>The wax only slowed the car down. The advert will never be aired.</translation>
    </message>
    <message>
        <source>Peli ei suostu asentumaan. Koneesi kaatuu kolmesti.</source>
        <translation>The game refuses to install. Your computer crashes three times.</translation>
    </message>
    <message>
        <source>Peli jää hyllyyn pölyttymään.</source>
        <translation>The game is left gathering dust on the shelf.</translation>
    </message>
    <message>
        <source>Pyöräilijä kutsuu kuljettajiasi pelkureiksi.</source>
        <translation>The cyclist calls your drivers cowards.</translation>
    </message>
    <message>
        <source>Kuljettajasi voittavat! Pyöräilijä puhkaisi renkaan.</source>
        <translation>Your drivers win! The cyclist had a puncture.</translation>
    </message>
    <message>
        <source>Pyöräilijä voittaa ylivoimaisesti. Kuljettajasi puuskuttavat vielä.</source>
        <translation>The cyclist wins by a mile. Your drivers are still catching their breath.</translation>
    </message>
    <message>
        <source>Juomat jäävät myyjälle.</source>
        <translation>The drinks stay with the seller.</translation>
    </message>
    <message>
        <source>Juomat maistuvat tiimille. Tunnelma nousee!</source>
        <translation>The team loves the drinks. Spirits rise!</translation>
    </message>
    <message>
        <source>Juomat olivat pilaantuneita. Puoli tiimiä on vatsataudissa.</source>
        <translation>The drinks had gone off. Half the team has a stomach bug.</translation>
    </message>
    <message>
        <source>Mies katoaa paikalta saman tien. Katu on taas täysin autio...</source>
        <translation>The man vanishes on the spot. The street is deserted once more...</translation>
    </message>
    <message>
        <source>Piikki sai %1:n voimaan pahoin. Rahat menivät.</source>
        <translation>The jab made %1 violently ill. The money&apos;s gone.</translation>
    </message>
    <message>
        <source>Piikissä oli pelkkää vettä. Mitään ei tapahdu.</source>
        <translation>The jab was nothing but water. Nothing happens.</translation>
    </message>
    <message>
        <source>%1 tuntee olonsa virkeäksi.</source>
        <translation>%1 feels full of beans.</translation>
    </message>
    <message>
        <source>%1 ajaa selvästi paremmin!</source>
        <translation>%1 is driving noticeably better!</translation>
    </message>
    <message>
        <source>%1 on kuin uusi mies! Ihmeaine toimii.</source>
        <translation>%1 feels like a new man! The miracle drug works.</translation>
    </message>
    <message>
        <source>Takasiipitiedot päätyvät suunnittelijoillesi.</source>
        <translation>The rear wing data finds its way to your designers.</translation>
    </message>
    <message>
        <source>FIA palkitsee rehellisyytesi 3 miljoonalla eurolla.</source>
        <translation>The FIA rewards your honesty with 3 million euros.</translation>
    </message>
    <message>
        <source>Maksat. Mafia kiittää ja lupaa palata asiaan.</source>
        <translation>You pay. The mafia thanks you and promises to be in touch.</translation>
    </message>
    <message>
        <source>Mafia hakee 20 miljoonaa itse, ja kuljettajasi saavat kyytiä. Kaikki ovat pahoissa kantimissa.</source>
        <translation>The mafia collects the 20 million itself, and your drivers get roughed up. They are all in a bad way.</translation>
    </message>
    <message>
        <source>Mafia ei tällä kertaa tee mitään. Toistaiseksi.</source>
        <translation>The mafia does nothing this time. For now.</translation>
    </message>
    <message>
        <source>Autotallisi räjähtää yöllä. Onneksi auto ei ollut siellä.</source>
        <translation>Your garage blows up in the night. Luckily the car wasn&apos;t in it.</translation>
    </message>
    <message>
        <source>Auto palaa ehjänä, ja takakontissa on 2 miljoonaa euroa kiitokseksi.</source>
        <translation>The car comes back in one piece, with 2 million euros in the boot as a thank-you.</translation>
    </message>
    <message>
        <source>Auto ja toveri katosivat. Lompakkosi myös.</source>
        <translation>The car and the comrade have vanished. So has your wallet.</translation>
    </message>
    <message>
        <source>%1 on tyytyväinen.</source>
        <translation>%1 is satisfied.</translation>
    </message>
    <message>
        <source>%1 raivostuu, ja koko tiimi kuulee sen.</source>
        <translation>%1 flies into a rage, and the whole team hears about it.</translation>
    </message>
    <message>
        <source>Sopimus on tehty. %1 on onnellinen.</source>
        <translation>The deal is done. %1 is delighted.</translation>
    </message>
    <message>
        <source>%1 ymmärtää.</source>
        <translation>%1 understands.</translation>
    </message>
    <message>
        <source>%1 kiittää ja innostaa koko suunnittelutiimin.</source>
        <translation>%1 thanks you and fires up the whole design team.</translation>
    </message>
    <message>
        <source>%1 nyrpistää nenäänsä.</source>
        <translation>%1 turns their nose up.</translation>
    </message>
    <message>
        <source>%1 jatkaa vuoden pidempään.</source>
        <translation>%1 stays on for another year.</translation>
    </message>
    <message>
        <source>%1 pettyy, ja tiimi huomaa sen.</source>
        <translation>%1 is disappointed, and the team notices.</translation>
    </message>
    <message>
        <source>%1 mököttää, mutta muu tiimi arvostaa jämäkkyyttäsi.</source>
        <translation>%1 sulks, but the rest of the team respects your firmness.</translation>
    </message>
    <message>
        <source>Tiimi pitää sinua vähän lepsuna.</source>
        <translation>The team thinks you are a bit of a soft touch.</translation>
    </message>
    <message>
        <source>Numero neljä voitti. Tietenkin.</source>
        <translation>Number four won. Of course it did.</translation>
    </message>
    <message>
        <source>Numero neljä voittaa! Saat 400 000 euroa.</source>
        <translation>Number four wins! You collect 400,000 euros.</translation>
    </message>
    <message>
        <source>Numero neljä laukkasi. Rahat menivät.</source>
        <translation>Number four pulled up lame. The money&apos;s gone.</translation>
    </message>
    <message>
        <source>No, ei sitten. Katsellaan myöhemmin.</source>
        <translation>Fine, not this time. We&apos;ll see later on.</translation>
    </message>
    <message>
        <source>Uudet moottorit ovat tehokkaampia. Kestävyydestä ei ole takeita.</source>
        <translation>The new engines are more powerful. There are no guarantees about reliability.</translation>
    </message>
    <message>
        <source>Annat asian olla.</source>
        <translation>You let the matter drop.</translation>
    </message>
    <message>
        <source>Voitat oikeudessa ja saat 10 000 euroa.</source>
        <translation>You win in court and collect 10,000 euros.</translation>
    </message>
    <message>
        <source>Häviät jutun. Lehti kirjoittaa siitäkin.</source>
        <translation>You lose the case. The paper writes about that too.</translation>
    </message>
    <message>
        <source>Uudet öljyt ovat kestävämpiä mutta hieman heikompia.</source>
        <translation>The new oils last longer but are slightly weaker.</translation>
    </message>
    <message>
        <source>Maksat. FIA kiittää kohteliaasti.</source>
        <translation>You pay. The FIA thanks you politely.</translation>
    </message>
    <message>
        <source>FIAn kaupallinen pomo selittää, että kaikki tallit saivat saman laskun.</source>
        <translation>The championship&apos;s commercial director explains that every team got the same bill.</translation>
    </message>
    <message>
        <source>Juustomainos jää tekemättä.</source>
        <translation>The cheese advert never gets made.</translation>
    </message>
    <message>
        <source>Mainos on hitti! Tiimi nauraa vielä viikon.</source>
        <translation>The advert is a hit! The team will be laughing for a week.</translation>
    </message>
    <message>
        <source>Mainos on noloa katsottavaa. Tiimi häpeää.</source>
        <translation>The advert is embarrassing to watch. The team is ashamed.</translation>
    </message>
    <message>
        <source>Sanasota paisuu, ja tiimisi kyllästyy koko soppaan.</source>
        <translation>The war of words escalates, and your team gets fed up with the whole mess.</translation>
    </message>
    <message>
        <source>Jäät kotiin katsomaan vanhoja kisoja.</source>
        <translation>You stay at home watching old races.</translation>
    </message>
    <message>
        <source>Ihana ilta! Ehkä tavataan taas.</source>
        <translation>A wonderful evening! Perhaps you&apos;ll meet again.</translation>
    </message>
    <message>
        <source>Ilta on kamala. Ihastus puhuu koko ajan entisestä miehestään.</source>
        <translation>The evening is awful. Your old flame talks about her ex-husband the whole time.</translation>
    </message>
    <message>
        <source>%1 on innoissaan pehmonopistaan.</source>
        <translation>%1 is thrilled with the fluffy dice.</translation>
    </message>
    <message>
        <source>Pehmonopat jäävät kauppaan.</source>
        <translation>The fluffy dice stay in the shop.</translation>
    </message>
    <message>
        <source>Sponsorisi on hieman pettynyt kieltäytymiseesi, mutta toivottaa kuitenkin onnea tuleviin kilpailuhin.</source>
        <translation>Your sponsor is a little disappointed by your refusal, but wishes you luck in the races to come all the same.</translation>
    </message>
    <message>
        <source>Sopimus jatkuu vuodella, ja rahaa tulee 10 % enemmän.</source>
        <translation>The deal is extended by a year, with 10 % more money.</translation>
    </message>
    <message>
        <source>Sopimus jatkuu vuodella.</source>
        <translation>The deal is extended by a year.</translation>
    </message>
    <message>
        <source>Sadekumit jäävät kehittämättä.</source>
        <translation>The wet-weather tyres are never developed.</translation>
    </message>
    <message>
        <source>Uudet sadekumit pitävät kuin liima!</source>
        <translation>The new wet-weather tyres stick like glue!</translation>
    </message>
    <message>
        <source>Kehitystyö ei tuottanut mitään.</source>
        <translation>The development work came to nothing.</translation>
    </message>
    <message>
        <source>Kaartola masentuu ja palaa takaisin kartingin pariin...</source>
        <translation>Kaartola is heartbroken and goes back to karting...</translation>
    </message>
    <message>
        <source>Kaartolalle ei enää löytynyt paikkaa.</source>
        <translation>There was no longer a seat for Kaartola.</translation>
    </message>
    <message>
        <source>Selvä. Kaartola on nykyisin osa organisaatiotasi.</source>
        <translation>Done. Kaartola is now part of your organisation.</translation>
    </message>
    <message>
        <source>Rahaa tulee, mutta tiimi häpeää mainoksia.</source>
        <translation>The money comes in, but the team is ashamed of the adverts.</translation>
    </message>
    <message>
        <source>Et lähde mukaan. Hyvä niin.</source>
        <translation>You stay out of it. Just as well.</translation>
    </message>
    <message>
        <source>Tietoja vaihdetaan. Molemmat tallit oppivat jotain.</source>
        <translation>Know-how is swapped. Both teams learn something.</translation>
    </message>
    <message>
        <source>Pidät tietosi omana tietonasi.</source>
        <translation>You keep your know-how to yourself.</translation>
    </message>
</context>
<context>
    <name>EveningPage</name>
    <message>
        <source>Illan tapahtumat</source>
        <translation>The evening&apos;s events</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>”%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Meillä ei ole mitään salattavaa. Tulkaa vaikka mittanauhan kanssa.</source>
        <translation>We have nothing to hide. Bring a tape measure if you like.</translation>
    </message>
    <message>
        <source>Kateus on suomalaisten kansallissairaus, ja näköjään muidenkin.</source>
        <translation>Envy is a national disease round here, and evidently elsewhere too.</translation>
    </message>
    <message>
        <source>Ilmanohjaimemme ovat täsmälleen niin leveät kuin pitääkin.</source>
        <translation>Our bargeboards are exactly as wide as they should be.</translation>
    </message>
    <message>
        <source>Jos he käyttäisivät yhtä paljon aikaa autonsa kehittämiseen kuin valittamiseen, he voittaisivat joskus.</source>
        <translation>If they spent as much time developing their car as they do complaining, they might win something.</translation>
    </message>
    <message>
        <source>En kommentoi huhuja. Ne ovat huhuja.</source>
        <translation>I don&apos;t comment on rumours. They are rumours.</translation>
    </message>
    <message>
        <source>Hyvä on, mutta pidämme heitä silmällä.</source>
        <translation>All right, but we&apos;re keeping an eye on them.</translation>
    </message>
    <message>
        <source>Tutkijat eivät selvästikään katsoneet tarpeeksi tarkkaan.</source>
        <translation>The inspectors clearly didn&apos;t look closely enough.</translation>
    </message>
    <message>
        <source>Emme ole vieläkään vakuuttuneita.</source>
        <translation>We are still not convinced.</translation>
    </message>
    <message>
        <source>No, ainakin he tietävät nyt, että heitä seurataan.</source>
        <translation>Well, at least they know they&apos;re being watched now.</translation>
    </message>
    <message>
        <source>Pahoittelemme. Mittanauhamme taisi olla venynyt.</source>
        <translation>Our apologies. Our tape measure must have stretched.</translation>
    </message>
    <message>
        <source>Paddockilla kiertää huhu, jonka mukaan %1-talli on käyttänyt liian leveitä ilmanohjaimia. %2-talli vaati autoliitolta välitöntä tutkimusta. %1-tallin pomo %3 tuhahti: %4
Tutkimus ei löytänyt autoista mitään laitonta. %2-tallin pomo %5 kommentoi: %6</source>
        <translation>A rumour is doing the rounds in the paddock that %1 have been running bargeboards that are too wide. %2 demanded an immediate investigation from the FIA. %1 team principal %3 snorted: %4
The investigation found nothing illegal on the cars. %2 boss %5 commented: %6</translation>
    </message>
    <message>
        <source>Autoliitto myöntää maksaneensa %1-tallille liian vähän matkakorvauksia. Virhe korjataan, ja talli saa tililleen 10 miljoonaa euroa.</source>
        <translation>The FIA admits it has paid %1 too little in travel allowances. The mistake is being put right, and the team gets 10 million euros in its account.</translation>
    </message>
    <message>
        <source>Autoliiton tilintarkastajat huomasivat %1-tallin saaneen 10 miljoonaa euroa liikaa matkakorvauksia. Rahat on palautettava heti, tai talli suljetaan kilpailuista.</source>
        <translation>The FIA&apos;s auditors have noticed that %1 received 10 million euros too much in travel allowances. The money must be paid back at once, or the team will be banned from racing.</translation>
    </message>
    <message>
        <source>Huhujen mukaan %1-tallin testiautot ovat olleet alipainoisia. Tallin pääsuunnittelija %2 vastasi: %3</source>
        <translation>Rumour has it that %1&apos;s test cars have been underweight. The team&apos;s chief designer %2 replied: %3</translation>
    </message>
    <message>
        <source>Autot punnitaan joka päivä. Alipainoisia ovat vain mekaanikkomme.</source>
        <translation>The cars are weighed every day. The only underweight ones are our mechanics.</translation>
    </message>
    <message>
        <source>Höpö höpö. Testiautot painavat enemmän kuin kilpa-autot.</source>
        <translation>Nonsense. The test cars weigh more than the race cars.</translation>
    </message>
    <message>
        <source>Jos auto olisi alipainoinen, se olisi myös nopeampi. Katsokaa aikoja.</source>
        <translation>If the car were underweight it would be faster too. Look at the times.</translation>
    </message>
    <message>
        <source>Tällaiset juorut kertovat vain, että meitä pelätään.</source>
        <translation>Gossip like this only shows that they are afraid of us.</translation>
    </message>
    <message>
        <source>En ole kuullut mitään niin typerää sitten viime viikon.</source>
        <translation>I haven&apos;t heard anything so daft since last week.</translation>
    </message>
    <message>
        <source>laulaja Pena Kiljunen</source>
        <translation>singer Pena Kiljunen</translation>
    </message>
    <message>
        <source>kitaristi Late Leikkari</source>
        <translation>guitarist Late Leikkari</translation>
    </message>
    <message>
        <source>Mekaanikot lauloivat mukana koko illan. Tunnelma oli katossa!</source>
        <translation>The mechanics sang along all night. The place was rocking!</translation>
    </message>
    <message>
        <source>Hieno yleisö, ja ruokakin oli hyvää.</source>
        <translation>A great crowd, and the food was good too.</translation>
    </message>
    <message>
        <source>Ihan mukava keikka, vaikka pomo lähti kesken kotiin.</source>
        <translation>A decent enough gig, though the boss went home halfway through.</translation>
    </message>
    <message>
        <source>Soitimme, he kuuntelivat. Siinä se.</source>
        <translation>We played, they listened. That&apos;s about it.</translation>
    </message>
    <message>
        <source>Vahvistimet hajosivat kesken toisen kappaleen. Harmitti kaikkia.</source>
        <translation>The amps blew halfway through the second song. Everyone was gutted.</translation>
    </message>
    <message>
        <source>Joku kaatoi olutta miksauspöytään ja loppuilta meni tappeluksi.</source>
        <translation>Someone spilt beer on the mixing desk and the rest of the night turned into a brawl.</translation>
    </message>
    <message>
        <source>Kuuluisa rockyhtye Kumiankat soitti %1-tallin tehtaalla henkilökunnan juhlissa. Yhtyeen %2 kertoi illasta: %3</source>
        <translation>Famous rock band The Rubber Ducks played the staff party at the %1 factory. The band&apos;s %2 said of the evening: %3</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 haastoi %3-tallin pomon %4 kottikärrypallo-otteluun kahden miljoonan euron panoksesta. </source>
        <translation>%1 team principal %2 has challenged %3 team principal %4 to a wheelbarrow football match, with two million euros at stake. </translation>
    </message>
    <message>
        <source>%1 voitti ottelun selvästi ja kuittasi rahat.</source>
        <translation>%1 won the match comfortably and pocketed the money.</translation>
    </message>
    <message>
        <source>%1 kaatoi haastajansa kärryineen ja vei kaksi miljoonaa.</source>
        <translation>%1 tipped the challenger over, barrow and all, and walked off with two million.</translation>
    </message>
    <message>
        <source>Ottelu päättyi tasapeliin, eikä raha vaihtanut omistajaa.</source>
        <translation>The match ended in a draw, and no money changed hands.</translation>
    </message>
    <message>
        <source>Autoliitto vaatii %1-tallia muuttamaan autonsa aerodynamiikkaa. Tallin pomo %2 vastasi: %3</source>
        <translation>The FIA has ordered %1 to change their car&apos;s aerodynamics. Team principal %2 replied: %3</translation>
    </message>
    <message>
        <source>Muutamme sitä, kunhan %1-tallikin muuttaa omaansa.</source>
        <translation>We&apos;ll change ours as soon as %1 change theirs.</translation>
    </message>
    <message>
        <source>Aerodynamiikkamme on laillista. Piste.</source>
        <translation>Our aerodynamics are legal. Full stop.</translation>
    </message>
    <message>
        <source>Hyvä on, ruuvaamme siiven toisin päin.</source>
        <translation>Fine, we&apos;ll bolt the wing on the other way round.</translation>
    </message>
    <message>
        <source>Tämä on ajojahti. Menemme oikeuteen.</source>
        <translation>This is a witch-hunt. We&apos;re going to court.</translation>
    </message>
    <message>
        <source>Kuka sen aerodynamiikan oikein huomasi?</source>
        <translation>Who noticed the aerodynamics anyway?</translation>
    </message>
    <message>
        <source>Autoliitto ja autonvalmistajat ovat riitaantuneet sarjan tulevaisuudesta. </source>
        <translation>The FIA and the car manufacturers have fallen out over the future of the championship. </translation>
    </message>
    <message>
        <source>Valmistajat uhkaavat perustaa oman sarjansa.</source>
        <translation>The manufacturers are threatening to set up a series of their own.</translation>
    </message>
    <message>
        <source>Neuvottelut jatkuvat ensi viikolla salaisessa paikassa.</source>
        <translation>Talks continue next week at a secret location.</translation>
    </message>
    <message>
        <source>Autoliiton puheenjohtaja lupaa, ettei kukaan lähde mihinkään.</source>
        <translation>The FIA&apos;s president promises that nobody is going anywhere.</translation>
    </message>
    <message>
        <source>Riidan sovittelijaksi on pyydetty paikallista kansanedustajaa.</source>
        <translation>A local MP has been asked to mediate in the dispute.</translation>
    </message>
    <message>
        <source>Osapuolet eivät puhu toisilleen, vain lehdistön kautta.</source>
        <translation>The two sides are not speaking to each other, only through the press.</translation>
    </message>
    <message>
        <source>Puhelinvalmistaja Kännyköö menettää ohjelmoijiaan Kalle Koodarin insinöörikoululle, joka kouluttaa tallien insinöörejä. Kännyköön johto on huolissaan, sillä kouluun on jonoa.</source>
        <translation>Phone maker Mobilio is losing programmers to Charlie Coder&apos;s engineering school, which trains the teams&apos; engineers. Mobilio&apos;s management is worried, as there is a waiting list to get in.</translation>
    </message>
    <message>
        <source>Maassa %1 on puhjennut levottomuuksia, ja sen osakilpailu (%2) on vaarassa. %3-tallin pomo %4 sanoo, että kuljettajat päättävät itse, ajavatko he. Sarjan kaupallinen johtaja ilmoitti, että poissaolevilta kuljettajilta viedään pisteitä. %5 kapinoi ja uhkaa jättää kilpailun väliin.</source>
        <translation>Unrest has broken out in %1, and its round (%2) is in doubt. %3 team principal %4 says the drivers will decide for themselves whether to race. The championship&apos;s commercial director has announced that drivers who stay away will lose points. %5 is up in arms and threatens to skip the race.</translation>
    </message>
    <message>
        <source>%1 arvosteli kilpailijoitaan rajusti, ja eniten sai kuulla %2. %1 jatkoi: %3</source>
        <translation>%1 laid into their rivals, and %2 got the worst of it. %1 went on: %3</translation>
    </message>
    <message>
        <source>Hän ajaa kuin mummo sunnuntaina.</source>
        <translation>They drive like a granny on a Sunday outing.</translation>
    </message>
    <message>
        <source>Ilman autoaan hän olisi bussikuski.</source>
        <translation>Without that car they&apos;d be driving a bus.</translation>
    </message>
    <message>
        <source>Sanon vain sen, minkä kaikki tietävät.</source>
        <translation>I&apos;m only saying what everybody knows.</translation>
    </message>
    <message>
        <source>Ohittaisin hänet vaikka peruuttamalla.</source>
        <translation>I could overtake them in reverse.</translation>
    </message>
    <message>
        <source>En ymmärrä, miksi kukaan antaa hänelle autoa.</source>
        <translation>I don&apos;t understand why anyone gives them a car.</translation>
    </message>
    <message>
        <source>Yllätyskauppa! %1-talli ja %2-talli vaihtavat kuljettajia kesken kauden: %3 siirtyy %2-tallin riveihin ja %4 %1-tallin riveihin.</source>
        <translation>Shock deal! %1 and %2 swap drivers mid-season: %3 moves to %2 and %4 to %1.</translation>
    </message>
    <message>
        <source>Sarjan kaupallinen johtaja vaatii lisää ohituksia. Hänen mukaansa katsojat eivät jaksa seurata kulkueita, joissa kukaan ei pääse kenenkään ohi.</source>
        <translation>The championship&apos;s commercial director wants more overtaking. He says the fans are tired of watching processions in which nobody can get past anybody.</translation>
    </message>
    <message>
        <source>Tallipäälliköt esittivät yhteisessä kokouksessaan painovoiman lakkauttamista, jotta autot kevenisivät. Sarjan kaupallinen johtaja torjui ehdotuksen: ”Painovoima pitää katsojat katsomossa.”</source>
        <translation>At their joint meeting the team principals proposed abolishing gravity to make the cars lighter. The championship&apos;s commercial director rejected the idea: “Gravity keeps the fans in the grandstands.”</translation>
    </message>
    <message>
        <source>Isot tallit saavat kaiken, me emme mitään.</source>
        <translation>The big teams get everything and we get nothing.</translation>
    </message>
    <message>
        <source>Rahanjako on yhtä reilu kuin lottoarvonta, jossa voittajat tiedetään etukäteen.</source>
        <translation>The money is shared out as fairly as a lottery where the winners are known in advance.</translation>
    </message>
    <message>
        <source>Ilman pieniä talleja ei olisi koko sarjaa.</source>
        <translation>Without the small teams there would be no championship at all.</translation>
    </message>
    <message>
        <source>Meidän osuudellamme ei osteta edes renkaita.</source>
        <translation>Our share wouldn&apos;t even buy a set of tyres.</translation>
    </message>
    <message>
        <source>Joku vie tästä välistä, enkä se ole minä.</source>
        <translation>Somebody is skimming off the top, and it isn&apos;t me.</translation>
    </message>
    <message>
        <source>Raha jaetaan menestyksen mukaan. Menestykää.</source>
        <translation>The money goes by results. So get some results.</translation>
    </message>
    <message>
        <source>Valittaminen on ilmaista, rahat eivät.</source>
        <translation>Complaining is free; the money isn&apos;t.</translation>
    </message>
    <message>
        <source>Tutkimme asiaa, kunhan ehdimme.</source>
        <translation>We&apos;ll look into it when we have a moment.</translation>
    </message>
    <message>
        <source>Ovi on auki, jos sarja ei kelpaa.</source>
        <translation>The door is open if the championship isn&apos;t good enough for them.</translation>
    </message>
    <message>
        <source>Kaikki saavat ansionsa mukaan, jotkut vain vähemmän.</source>
        <translation>Everyone gets what they deserve; some just deserve less.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 arvosteli televisiorahojen jakoa: %3
Sarjan kaupallinen johtaja vastasi: %4</source>
        <translation>%1 team principal %2 criticised the way the TV money is shared out: %3
The championship&apos;s commercial director replied: %4</translation>
    </message>
    <message>
        <source>Autoliitto perii jokaiselta tallilta 3 miljoonaa euroa uuden turvallisuusrahaston pääomaksi. Tallit eivät ilahtuneet.</source>
        <translation>The FIA is charging every team 3 million euros as capital for a new safety fund. The teams are not amused.</translation>
    </message>
    <message>
        <source>Sarjan kaupallinen johtaja muisteli haastattelussa, miten formulat ovat muuttuneet kymmenessä vuodessa: %1</source>
        <translation>In an interview, the championship&apos;s commercial director looked back on how Formula One has changed over ten years: %1</translation>
    </message>
    <message>
        <source>Autot ovat nopeampia ja kuljettajat nuorempia.</source>
        <translation>The cars are faster and the drivers younger.</translation>
    </message>
    <message>
        <source>Ennen puhuttiin moottoreista, nyt puhutaan rahasta.</source>
        <translation>People used to talk about engines; now they talk about money.</translation>
    </message>
    <message>
        <source>Televisio on tehnyt tästä maailman suurimman sirkuksen.</source>
        <translation>Television has made this the greatest circus on earth.</translation>
    </message>
    <message>
        <source>Mikään ei ole muuttunut, paitsi hinnat.</source>
        <translation>Nothing has changed, except the prices.</translation>
    </message>
    <message>
        <source>Ennen varikolla haisi öljy, nykyään parfyymi.</source>
        <translation>The pits used to smell of oil; these days it&apos;s perfume.</translation>
    </message>
    <message>
        <source>%1 kertoo saavuttaneensa korkeamman olotilan uuden ruokavalion ansiosta. Porkkanat ja meditaatio näkyvät jo kierrosajoissa.</source>
        <translation>%1 claims to have reached a higher state of being thanks to a new diet. Carrots and meditation are already showing in the lap times.</translation>
    </message>
    <message>
        <source>%1 on alkanut pelätä ajamista. Hän nostaa kaasua jokaisessa mutkassa ja myöntää näkevänsä painajaisia valleista.</source>
        <translation>%1 has become afraid of driving, lifts off in every corner and admits to having nightmares about crash barriers.</translation>
    </message>
    <message>
        <source>Sarjan kaupallinen johtaja ehdottaa jännityksen lisäämiseksi, että tallit vaihtaisivat kuljettajia kesken kauden tai että kärkiautoihin lastattaisiin lisäpainoja.</source>
        <translation>To spice things up, the championship&apos;s commercial director suggests that teams swap drivers mid-season or that the leading cars be loaded with ballast.</translation>
    </message>
    <message>
        <source>Meillä on piirustukset, heillä on kopiokone.</source>
        <translation>We have the drawings; they have a photocopier.</translation>
    </message>
    <message>
        <source>Tunnistamme omat hammasrattaamme kaukaa.</source>
        <translation>We can spot our own gear wheels a mile off.</translation>
    </message>
    <message>
        <source>Vaadimme korvauksia viimeistä ruuvia myöten.</source>
        <translation>We want compensation down to the last screw.</translation>
    </message>
    <message>
        <source>Riidelkööt. Lehdet myyvät.</source>
        <translation>Let them squabble. It sells papers.</translation>
    </message>
    <message>
        <source>Toivottavasti he sopivat ennen kisaa.</source>
        <translation>Hopefully they settle before the race.</translation>
    </message>
    <message>
        <source>Vaihdelaatikoita on vain yksi oikea malli, kaikki kopioivat.</source>
        <translation>There&apos;s only one right way to build a gearbox; everybody copies.</translation>
    </message>
    <message>
        <source>%1-talli haastaa %2-tallin oikeuteen vaihdelaatikkonsa kopioinnista. %1-tallin pomo %3 sanoi: %4
Sarjan kaupallinen johtaja kommentoi: %5</source>
        <translation>%1 are taking %2 to court for copying their gearbox. %1 team principal %3 said: %4
The championship&apos;s commercial director commented: %5</translation>
    </message>
    <message>
        <source>Lehdistö pohtii, pitäisikö kaikista autoista tehdä yhtä luotettavia. Kriitikoiden mukaan kilpailu muuttuisi silloin pelkäksi paraatiksi.</source>
        <translation>The press is wondering whether all the cars should be made equally reliable. Critics say the racing would then become a mere parade.</translation>
    </message>
    <message>
        <source>Nollatutkimus toteaa: kissat eivät osaa ajaa formula-autoilla.</source>
        <translation>A pointless study concludes: cats cannot drive Formula One cars.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 määräsi koko tallille kuntoharjoittelua. Tallin ykköskuljettaja %3 kommentoi: ”Minä ajan autoa, en juokse sen perässä.”</source>
        <translation>%1 team principal %2 has ordered the whole team into fitness training. The team&apos;s first driver %3 commented: “I drive the car, I don&apos;t run after it.”</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kehuu ykköskuljettajansa %3 kehitystä: ”Poika oppii joka päivä jotain uutta.”</source>
        <translation>%1 team principal %2 praises the progress of first driver %3: “The lad learns something new every day.”</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kehui televisiossa ykköskuljettajaansa %3: ”Hänestä tulee vielä maailmanmestari.”</source>
        <translation>%1 team principal %2 praised first driver %3 on television: “One day they&apos;ll be world champion.”</translation>
    </message>
    <message>
        <source>%1 riehui lennolla humalassa ja joutui pariksi päiväksi putkaan. %2-tallin pomo %3 kommentoi: ”Palkasta lähtee 15 prosenttia. Toivottavasti lento oli sen arvoinen.”</source>
        <translation>%1 ran riot drunk on a flight and spent a couple of days in the cells. %2 team principal %3 commented: “That&apos;s 15 per cent off the wages. I hope the flight was worth it.”</translation>
    </message>
    <message>
        <source>%1 on rakastunut korviaan myöten. Hän kertoo: %2</source>
        <translation>%1 is head over heels in love and says: %2</translation>
    </message>
    <message>
        <source>Hän on ihanin ihminen, jonka olen tavannut.</source>
        <translation>The loveliest person I&apos;ve ever met.</translation>
    </message>
    <message>
        <source>Ajan nyt vain hänen vuokseen.</source>
        <translation>From now on I&apos;m driving just for them.</translation>
    </message>
    <message>
        <source>Kaikki on taas hyvin, myös jarrupisteet.</source>
        <translation>Everything&apos;s fine again, braking points included.</translation>
    </message>
    <message>
        <source>En kerro nimeä, mutta hän tykkää vauhdista.</source>
        <translation>I won&apos;t say who, but they like speed.</translation>
    </message>
    <message>
        <source>Sydän hakkaa kovempaa kuin moottori.</source>
        <translation>My heart is revving harder than the engine.</translation>
    </message>
    <message>
        <source>%1 on masentunut. Hän on viettänyt viikon verhot kiinni eikä vastaa tallin puheluihin.</source>
        <translation>%1 is depressed, has spent the week with the curtains drawn and isn&apos;t answering the team&apos;s calls.</translation>
    </message>
    <message>
        <source>%1 tunnustaa pelkäävänsä ajamista, ja testeissä hän ajoi rajusti ulos. Hän sanoo: %2</source>
        <translation>%1 confesses to being afraid of driving after a huge off in testing, and says: %2</translation>
    </message>
    <message>
        <source>Seinä tuli vastaan yllättäen.</source>
        <translation>The wall came out of nowhere.</translation>
    </message>
    <message>
        <source>Ensi kerralla jarrutan aikaisemmin.</source>
        <translation>Next time I&apos;ll brake earlier.</translation>
    </message>
    <message>
        <source>Ehkä minun pitäisi ruveta kokiksi.</source>
        <translation>Maybe I should become a chef.</translation>
    </message>
    <message>
        <source>Auto oli kunnossa, minä en.</source>
        <translation>The car was fine; I wasn&apos;t.</translation>
    </message>
    <message>
        <source>En muista mitään, ja hyvä niin.</source>
        <translation>I don&apos;t remember a thing, and just as well.</translation>
    </message>
    <message>
        <source>%1 juoksi maratonin maailmanennätysajassa hyväntekeväisyystapahtumassa. Hän kommentoi: %2</source>
        <translation>%1 ran a marathon in world-record time at a charity event, commenting: %2</translation>
    </message>
    <message>
        <source>Auto ei ollut mukana, joten oli pakko juosta.</source>
        <translation>The car wasn&apos;t there, so I had to run.</translation>
    </message>
    <message>
        <source>Kunto on kohdallaan, nyt vain auto perässä.</source>
        <translation>I&apos;m in good shape; now the car has to catch up.</translation>
    </message>
    <message>
        <source>Kuljettajat ovat urheilijoita, nyt sen näkee jokainen.</source>
        <translation>Drivers are athletes, and now everyone can see it.</translation>
    </message>
    <message>
        <source>Seuraavaksi juoksen kierroksen radalla autoa nopeammin.</source>
        <translation>Next I&apos;ll run a lap of the circuit faster than the car.</translation>
    </message>
    <message>
        <source>Jalat ovat hieman kipeät, mutta kaasujalka toimii.</source>
        <translation>My legs are a bit sore, but the right foot still works.</translation>
    </message>
    <message>
        <source>%1 jatkoi sopimustaan %2-tallin kanssa vuodella. Kuljettaja on tyytyväinen.</source>
        <translation>%1 has extended the contract with %2 by a year and is a happy driver.</translation>
    </message>
    <message>
        <source>%1 on kotimaassaan suurempi tähti kuin koskaan. Hänen kasvonsa koristavat jo maitopurkkeja.</source>
        <translation>%1 is a bigger star at home than ever. Their face already adorns milk cartons.</translation>
    </message>
    <message>
        <source>%1 juhli syntymäpäiväänsä ystäviensä kanssa ajelemalla kaksipaikkaisella kilpa-autolla. Kukaan ei loukkaantunut.</source>
        <translation>%1 celebrated a birthday with friends by taking them for spins in a two-seater racing car. Nobody was hurt.</translation>
    </message>
    <message>
        <source>%1 näki unta pitkähiuksisesta naisesta, ja aamulla ajo kulki kuin siivillä.</source>
        <translation>%1 dreamt of a long-haired woman, and next morning the car flew.</translation>
    </message>
    <message>
        <source>%1 myöntää, että laji on odotettua rankempi. Hän on aivan puhki.</source>
        <translation>%1 admits that the sport is tougher than expected and is completely worn out.</translation>
    </message>
    <message>
        <source>%1 mursi jalkansa testeissä, mutta aikoo ajaa kipsi jalassa.</source>
        <translation>%1 broke a leg in testing but intends to race in plaster.</translation>
    </message>
    <message>
        <source>%1 vannoo luontaistuotteiden nimeen. Kunto on kohonnut huomattavasti.</source>
        <translation>%1 swears by herbal remedies. Fitness has improved considerably.</translation>
    </message>
    <message>
        <source>Ohjelmistomoguli Pilli Kateus haluaa testata uutta Ikkuna-käyttöjärjestelmäänsä %1-tallin tietokoneissa. %1-tallin pomo %2 vastasi: %3</source>
        <translation>Software mogul Gill Bates wants to test his new Windowz operating system on the %1 team&apos;s computers. %1 team principal %2 replied: %3</translation>
    </message>
    <message>
        <source>Mielellään, kunhan ruutu ei sinisty kesken kisan.</source>
        <translation>Happy to, as long as the screen doesn&apos;t turn blue mid-race.</translation>
    </message>
    <message>
        <source>Meillä on jo tarpeeksi ongelmia.</source>
        <translation>We have enough problems already.</translation>
    </message>
    <message>
        <source>Jos hän maksaa, me testaamme mitä vain.</source>
        <translation>If he pays, we&apos;ll test anything.</translation>
    </message>
    <message>
        <source>Käytämme mieluummin laskutikkua.</source>
        <translation>We&apos;d rather use a slide rule.</translation>
    </message>
    <message>
        <source>Sopii, mutta vain testiautoissa.</source>
        <translation>Fine, but only on the test cars.</translation>
    </message>
    <message>
        <source>Autoliitto kieltää moottoreista erään metalliseoksen. %1-tallin pomo %2 vastasi: %3</source>
        <translation>The FIA has banned a certain alloy from the engines. %1 team principal %2 replied: %3</translation>
    </message>
    <message>
        <source>Tämä iskee meihin kaikkein kovimmin.</source>
        <translation>This hits us harder than anyone.</translation>
    </message>
    <message>
        <source>Joudumme rakentamaan moottorit uudestaan.</source>
        <translation>We&apos;ll have to rebuild the engines.</translation>
    </message>
    <message>
        <source>Kielto on suunnattu suoraan meitä vastaan.</source>
        <translation>The ban is aimed squarely at us.</translation>
    </message>
    <message>
        <source>Onneksi meillä on vielä teippiä.</source>
        <translation>Luckily we still have some tape.</translation>
    </message>
    <message>
        <source>Tämä maksaa meille puoli sekuntia kierrokselta.</source>
        <translation>This costs us half a second a lap.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 esitteli uuden moottorin. %3</source>
        <translation>%1 team principal %2 unveiled a new engine. %3</translation>
    </message>
    <message>
        <source>Tämä on tehokkain moottori, jonka olemme koskaan tehneet.</source>
        <translation>This is the most powerful engine we have ever built.</translation>
    </message>
    <message>
        <source>Kilpailijat saavat katsella pakoputkiamme.</source>
        <translation>The competition can enjoy the view of our exhaust pipes.</translation>
    </message>
    <message>
        <source>Hevosvoimia on nyt enemmän kuin tallissa heiniä.</source>
        <translation>There are more horses in this engine than in a stable.</translation>
    </message>
    <message>
        <source>Moottori kestää ja kulkee.</source>
        <translation>The engine lasts and it goes.</translation>
    </message>
    <message>
        <source>Nyt ei ole enää selityksiä.</source>
        <translation>No more excuses now.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 sai potkut huonon menestyksen vuoksi. Uusi pomo %3 sanoi: %4</source>
        <translation>%1 team principal %2 has been sacked over poor results. The new team principal %3 said: %4</translation>
    </message>
    <message>
        <source>Nyt alkaa uusi aikakausi.</source>
        <translation>A new era begins now.</translation>
    </message>
    <message>
        <source>Teen tästä tallista voittajan.</source>
        <translation>I will make this team a winner.</translation>
    </message>
    <message>
        <source>Ensimmäiseksi siivoamme varaston.</source>
        <translation>First, we tidy the storeroom.</translation>
    </message>
    <message>
        <source>Odottakaa tuloksia parin kisan päästä.</source>
        <translation>Expect results in a couple of races.</translation>
    </message>
    <message>
        <source>Edeltäjäni jätti minulle paljon töitä.</source>
        <translation>My predecessor left me plenty to do.</translation>
    </message>
    <message>
        <source>Henkilökunta palkitsi %1-tallin pomon %2 vuoden esimiehenä. Pomo liikuttui: %3</source>
        <translation>The staff have voted %1 team principal %2 manager of the year. The boss was moved: %3</translation>
    </message>
    <message>
        <source>Tämä on elämäni hienoin hetki.</source>
        <translation>This is the finest moment of my life.</translation>
    </message>
    <message>
        <source>Kiitos, mutta työ jatkuu.</source>
        <translation>Thank you, but the work goes on.</translation>
    </message>
    <message>
        <source>Ansaitsette palkankorotuksen. Ehkä.</source>
        <translation>You deserve a pay rise. Maybe.</translation>
    </message>
    <message>
        <source>En ansaitse tätä, mutta otan sen.</source>
        <translation>I don&apos;t deserve this, but I&apos;ll take it.</translation>
    </message>
    <message>
        <source>Kiitos kaikille, myös kanttiinin tädille.</source>
        <translation>Thanks to everyone, the canteen ladies included.</translation>
    </message>
    <message>
        <source>%1-tallin sisällä kuohuu: pääsuunnittelija %2 on riidoissa lähes koko henkilökunnan kanssa.</source>
        <translation>Trouble is brewing at %1: chief designer %2 has fallen out with nearly all the staff.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kuvattiin noloissa merkeissä yökerhon takaovella. Kuvat myyvät lehtiä ympäri maailmaa.</source>
        <translation>%1 team principal %2 was photographed in an embarrassing state at a nightclub&apos;s back door. The pictures are selling papers all over the world.</translation>
    </message>
    <message>
        <source>Autoliitto määräsi %1-tallin luovuttamaan takasiipiensä mallit tarkastettaviksi. %1-tallin pomo %2 vastasi: %3</source>
        <translation>The FIA has ordered %1 to hand over the designs of their rear wings for inspection. %1 team principal %2 replied: %3</translation>
    </message>
    <message>
        <source>Ottakaa vain, niissä ei ole mitään salaista.</source>
        <translation>Take them; there&apos;s nothing secret about them.</translation>
    </message>
    <message>
        <source>Tämä on teollisuusvakoilua virallisella leimalla.</source>
        <translation>This is industrial espionage with an official stamp.</translation>
    </message>
    <message>
        <source>Siivet ovat laillisia, malleista en tiedä.</source>
        <translation>The wings are legal; I couldn&apos;t say about the drawings.</translation>
    </message>
    <message>
        <source>Toivottavasti he palauttavat ne ehjinä.</source>
        <translation>I hope they give them back in one piece.</translation>
    </message>
    <message>
        <source>Lähetämme mallit, mutta ilman ohjeita.</source>
        <translation>We&apos;ll send the drawings, but without the instructions.</translation>
    </message>
    <message>
        <source>%1-talli järjesti juhlat kaikille elossa oleville entisille maailmanmestareille. Tunnelma oli korkealla.</source>
        <translation>%1 threw a party for every living former world champion. Spirits were high.</translation>
    </message>
    <message>
        <source>%1-tallin henkilökunta sai ruokamyrkytyksen tehtaan ruokalassa.</source>
        <translation>The %1 staff got food poisoning in the factory canteen.</translation>
    </message>
    <message>
        <source>%1-talli sai onnekkaan sattuman kautta 10 miljoonaa euroa.</source>
        <translation>By a stroke of luck, %1 have come into 10 million euros.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 menestyi loistavasti televisiovisassa.</source>
        <translation>%1 team principal %2 did brilliantly on a TV quiz show.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 nolasi itsensä televisiovisassa, kun hän ei tiennyt, montako rengasta autossa on.</source>
        <translation>%1 team principal %2 was embarrassed on a TV quiz show, not knowing how many tyres a car has.</translation>
    </message>
    <message>
        <source>%1-talli joutui epäillyksi veropetoksesta, mutta pomo %2 puhdisti tallin maineen.</source>
        <translation>%1 came under suspicion of tax fraud, but team principal %2 cleared the team&apos;s name.</translation>
    </message>
    <message>
        <source>%1-tallin kiista autoliiton kanssa etenee oikeuteen. Talli puolustaa kantaansa tiukasti.</source>
        <translation>%1&apos;s dispute with the FIA is going to court. The team is standing its ground firmly.</translation>
    </message>
    <message>
        <source>%1-talli aloittaa suuren mainoskampanjan. Tallin logo nähdään pian joka bussipysäkillä.</source>
        <translation>%1 are launching a big advertising campaign. The team&apos;s logo will soon be at every bus stop.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 arvosteli omia kuljettajiaan: %3</source>
        <translation>%1 team principal %2 criticised the team&apos;s own drivers: %3</translation>
    </message>
    <message>
        <source>He ajavat kuin olisivat sunnuntaiajelulla.</source>
        <translation>They drive like they&apos;re out for a Sunday spin.</translation>
    </message>
    <message>
        <source>Auto on hyvä, kuljettajat eivät.</source>
        <translation>The car is good; the drivers aren&apos;t.</translation>
    </message>
    <message>
        <source>Joku heistä saa pian lähteä.</source>
        <translation>One of them will be packing soon.</translation>
    </message>
    <message>
        <source>He syövät enemmän kuin ajavat.</source>
        <translation>They eat more than they drive.</translation>
    </message>
    <message>
        <source>Olen nähnyt parempaa kartingradalla.</source>
        <translation>I&apos;ve seen better at a go-kart track.</translation>
    </message>
    <message>
        <source>Autoliitto sakotti %1-tallia 20 miljoonalla eurolla laittomien osien kehittämisestä.</source>
        <translation>The FIA has fined %1 20 million euros for developing illegal parts.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kertoo avio-ongelmista: vaimo on kyllästynyt kisamatkoihin.</source>
        <translation>%1 team principal %2 admits to marital problems: the wife is fed up with all the race trips.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 arvosteli muiden tallipäälliköiden nöyryyttä autoliiton edessä.</source>
        <translation>%1 team principal %2 criticised the other team principals for grovelling to the FIA.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 oli kadoksissa kaksi päivää. Hän löytyi kalastamasta.</source>
        <translation>%1 team principal %2 was missing for two days. He was found fishing.</translation>
    </message>
    <message>
        <source>Verottaja penkoo %1-tallin kirjanpitoa.</source>
        <translation>The taxman is going through %1&apos;s books.</translation>
    </message>
    <message>
        <source>%1-tallin pääsuunnittelija %2 haluaa autoihin radiot, jotta kuljettajat kuulisivat kisatilanteen.</source>
        <translation>%1 chief designer %2 wants radios in the cars so that the drivers can hear how the race is going.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kehui pääsuunnittelijaansa %3: ”Hän on alan paras.”</source>
        <translation>%1 team principal %2 praised chief designer %3: “The best in the business.”</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 varoittaa tallin olevan rahoitusvaikeuksissa.</source>
        <translation>%1 team principal %2 warns that the team is in financial difficulty.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 jäi kiinni valkoisen jauheen syömisestä. Jauhe osoittautui pyykinpesutableteiksi.</source>
        <translation>%1 team principal %2 was caught eating a white powder. The powder turned out to be washing tablets.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 haluaa sarjaan radan Etelämantereelle.</source>
        <translation>%1 team principal %2 wants a circuit in Antarctica on the calendar.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 vastustaa maksettuja kuljettajapaikkoja.</source>
        <translation>%1 team principal %2 is against paid drives.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 kertoo, että uusi auto ei ehdi kauden ensimmäisiin kisoihin.</source>
        <translation>%1 team principal %2 says the new car will not be ready for the first races of the season.</translation>
    </message>
    <message>
        <source>%1-talli jäi kiinni muiden tallien vakoilusta ja sai 10 miljoonan euron sakot. Pomo %2 vastasi: %3</source>
        <translation>%1 were caught spying on other teams and fined 10 million euros. Team principal %2 replied: %3</translation>
    </message>
    <message>
        <source>Kaikki tekevät sitä, me vain jäimme kiinni.</source>
        <translation>Everybody does it; we just got caught.</translation>
    </message>
    <message>
        <source>Se oli väärinkäsitys.</source>
        <translation>It was a misunderstanding.</translation>
    </message>
    <message>
        <source>Kiikarit olivat lintuharrastusta varten.</source>
        <translation>The binoculars were for birdwatching.</translation>
    </message>
    <message>
        <source>Maksamme, mutta emme kadu.</source>
        <translation>We&apos;ll pay, but we have no regrets.</translation>
    </message>
    <message>
        <source>Tästä ei puhuta enempää.</source>
        <translation>That&apos;s all we&apos;ll say on the matter.</translation>
    </message>
    <message>
        <source>%1-talli vaihtoi pomoa: %2 lähti, tilalle tulee %3.</source>
        <translation>%1 have changed their team principal: %2 is out, and %3 comes in.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 myöntää, että tallilla on vakavia rahoitusvaikeuksia.</source>
        <translation>%1 team principal %2 admits that the team is in serious financial trouble.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 iloitsee: laihat vuodet ovat ohi sponsorin ansiosta.</source>
        <translation>%1 team principal %2 is delighted: the lean years are over thanks to a sponsor.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 myöntää, että ykköskuljettajan sopimus on liian kallis.</source>
        <translation>%1 team principal %2 admits that the first driver&apos;s contract is too expensive.</translation>
    </message>
    <message>
        <source>%1-tallin pomo %2 ilmoittaa tuovansa seuraavaan kisaan uusia osia.</source>
        <translation>%1 team principal %2 announces new parts for the next race.</translation>
    </message>
    <message>
        <source>Formulauutiset teille tarjoaa %1.</source>
        <translation>F1 news brought to you by %1.</translation>
    </message>
    <message>
        <source>Hyvää iltaa. Olen %1 ja tässä ovat formulasähkeet.</source>
        <translation>Good evening. I&apos;m %1 and here are the F1 headlines.</translation>
    </message>
    <message>
        <source>Iltaa. Minä olen %1 ja tältä näyttävät formulauutiset.</source>
        <translation>Evening. I&apos;m %1 and this is the F1 news.</translation>
    </message>
    <message>
        <source>Ehtoota. Olen %1 ja kerron teille formulasähkeet.</source>
        <translation>Evening, all. I&apos;m %1 with your F1 headlines.</translation>
    </message>
    <message>
        <source>Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla.</source>
        <translation>And those were today&apos;s top F1 stories. Stay tuned.</translation>
    </message>
    <message>
        <source>Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa.</source>
        <translation>That&apos;s the F1 news in the can. Enjoy the rest of your Sunday.</translation>
    </message>
    <message>
        <source>No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa.</source>
        <translation>Well, that&apos;s your lot, but there&apos;s more next week. Enjoy the rest of your evening.</translation>
    </message>
    <message>
        <source>Viikolla on hiljaista...</source>
        <translation>A quiet week...</translation>
    </message>
</context>
<context>
    <name>NewsPage</name>
    <message>
        <source>Uutiset</source>
        <translation>News</translation>
    </message>
</context>
<context>
    <name>kisapomo::EveningPage</name>
    <message>
        <source>Illan jo hämärtyessä kännykkääsi läsähtää tekstiviesti:</source>
        <translation>As dusk falls, a text message pings on your mobile:</translation>
    </message>
    <message>
        <source>Suljet puhelimesi ja käyt nukkumaan.</source>
        <translation>You switch off your phone and go to bed.</translation>
    </message>
</context>
</TS>
