<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Careers</name>
    <message>
        <source>%1 on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.</source>
        <translation>%1 is getting on and will hang up his helmet when his contract ends.</translation>
    </message>
    <message>
        <source>%1 päättää vetäytyä eläkkeelle nykyisen kontrahdin loputtua.</source>
        <translation>%1 has decided to retire once his current contract is up.</translation>
    </message>
    <message>
        <source>%1 on ikääntynyt ja päättää lopettaa uransa pääsuunnittelija sopimuksen loputtua.</source>
        <translation>%1 is getting on and will end his career when his contract as chief designer runs out.</translation>
    </message>
    <message>
        <source>%1 päättää lopettaa autojen suunnittelun nykyisen kontrahdin loputtua.</source>
        <translation>%1 has decided to stop designing cars once his current contract is up.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Peliä ei ole käynnissä.</source>
        <translation>No game is running.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Neuvottelun tulos:</source>
        <translation>Outcome of the talks:</translation>
    </message>
    <message>
        <source>Insinöörit</source>
        <translation>Designers</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ikä</source>
        <translation>Age</translation>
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
        <source>PP</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Vaihdelaatikko</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Sopimuksen hinta: %1 M€</source>
        <translation>Contract value: %1 M€</translation>
    </message>
    <message>
        <source>Sopimuksen kesto: %1</source>
        <translation>Contract length: %1</translation>
    </message>
    <message>
        <source>   ELÄKE!</source>
        <translation>   RETIRING!</translation>
    </message>
    <message>
        <source>Mystisten lyhennelmien selitykset</source>
        <translation>The mysterious abbreviations explained</translation>
    </message>
    <message>
        <source>Hyvä alku, mutta ei riitä.</source>
        <translation>A good start, but not enough.</translation>
    </message>
    <message>
        <source>Harkitkaa tarjoustanne uudelleen.</source>
        <translation>Reconsider your offer.</translation>
    </message>
    <message>
        <source>Tämä oli tässä.</source>
        <translation>That&apos;s it. We&apos;re done.</translation>
    </message>
    <message>
        <source>Kättä päälle.</source>
        <translation>Let&apos;s shake on it.</translation>
    </message>
    <message>
        <source>Jatko maksaa hieman enemmän.</source>
        <translation>Staying on costs a little more.</translation>
    </message>
    <message>
        <source>Vielä vähän lisää.</source>
        <translation>Just a little more.</translation>
    </message>
    <message>
        <source>Korottakaa tarjousta.</source>
        <translation>Raise your offer.</translation>
    </message>
    <message>
        <source>Melkein.</source>
        <translation>Almost.</translation>
    </message>
    <message>
        <source>Tinkiminen loppuu tähän.</source>
        <translation>The haggling stops here.</translation>
    </message>
    <message>
        <source>Jatketaan!</source>
        <translation>Let&apos;s carry on!</translation>
    </message>
    <message>
        <source>Jatkosopimus on tehty.</source>
        <translation>The new contract is done.</translation>
    </message>
    <message>
        <source>Upea jatkotarjous!</source>
        <translation>A superb renewal offer!</translation>
    </message>
    <message>
        <source>Mahtavaa, jatketaan!</source>
        <translation>Fantastic, let&apos;s carry on!</translation>
    </message>
    <message>
        <source>Lisää nollia, kiitos.</source>
        <translation>More zeros, please.</translation>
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
        <source>Ykköskuljettaja</source>
        <translation>First driver</translation>
    </message>
    <message>
        <source>Kakkoskuljettaja</source>
        <translation>Second driver</translation>
    </message>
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
        <source>Aika-ajo</source>
        <translation>Qualifying</translation>
    </message>
    <message>
        <source>Testaus</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Kuljettajat</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Palkkaa</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>Nimi: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Sponsorit</source>
        <translation>Sponsors</translation>
    </message>
    <message>
        <source>Vuodet</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Moottorit</source>
        <translation>Engines</translation>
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
        <source>Renkaat</source>
        <translation>Tyres</translation>
    </message>
    <message>
        <source>Öljyt/bensat</source>
        <translation>Fuel and oil</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>RC</translation>
    </message>
    <message>
        <source>Ura</source>
        <translation>Career</translation>
    </message>
</context>
<context>
    <name>Contracts</name>
    <message>
        <source>Ei halua enää neuvotella kanssanne.</source>
        <translation>Refuses to talk to you any more.</translation>
    </message>
    <message>
        <source>Sopimuksesta ei ole vielä sovittu.</source>
        <translation>Nothing has been agreed yet.</translation>
    </message>
    <message>
        <source>Selityksiä</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Tarjoamme</source>
        <translation>We offer</translation>
    </message>
    <message>
        <source>M€ / vuosi.</source>
        <translation>M€ / year.</translation>
    </message>
    <message>
        <source>Neuvottele</source>
        <translation>Negotiate</translation>
    </message>
    <message>
        <source>Neuvottele jatkosopimus:</source>
        <translation>Negotiate a new contract:</translation>
    </message>
    <message>
        <source>Tarjous:</source>
        <translation>Offer:</translation>
    </message>
    <message>
        <source>Sopimuksen kesto</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>Sinulla on jo pääsinsinööri.</source>
        <translation>You already have a chief designer.</translation>
    </message>
    <message>
        <source>Pääinsinööri suunnittelee autosi. Hänen taitonsa ratkaisevat, kuinka hyviksi auton osat voidaan kehittää, ja kisataktikointi auttaa varikkopysähdysten ajoituksessa.</source>
        <translation>The chief designer designs your car. His skills decide how good its parts can become, and his race strategy helps to time the pit stops.</translation>
    </message>
    <message>
        <source>AE = Aerodynamiikka</source>
        <translation>AE = Aerodynamics</translation>
    </message>
    <message>
        <source>JÄ = Jäähdytys</source>
        <translation>CO = Cooling</translation>
    </message>
    <message>
        <source>VA = Vaihdelaatikko</source>
        <translation>GB = Gearbox</translation>
    </message>
    <message>
        <source>EL = Elektroniikka</source>
        <translation>EL = Electronics</translation>
    </message>
    <message>
        <source>KT = Kisataktikointi</source>
        <translation>RS = Race strategy</translation>
    </message>
    <message>
        <source>PP = Palkkapyyntö</source>
        <translation>SA = Salary asked</translation>
    </message>
    <message>
        <source>Nykyinen pääinsinööri</source>
        <translation>Current chief designer</translation>
    </message>
    <message>
        <source>Kenkää pääinsinöörille</source>
        <translation>Sack the chief designer</translation>
    </message>
    <message>
        <source>Halutessasi vaihtaa pääinsinööriä on sinun potkittava ensin entinen ulos. Vasta tämän jälkeen voit ottaa uuden tilalle.</source>
        <translation>To change chief designers you must first show the old one the door. Only then can you take on a new one.</translation>
    </message>
    <message>
        <source>Nimi: %1    Ikä: %2</source>
        <translation>Name: %1    Age: %2</translation>
    </message>
    <message>
        <source>Pääinsinöörin taso: %1</source>
        <translation>Chief designer&apos;s skills: %1</translation>
    </message>
    <message>
        <source>Sinulla ei ole pääinsinööriä.</source>
        <translation>You have no chief designer.</translation>
    </message>
    <message>
        <source>Pääinsinöörin irtisanominen maksaa %1 M€. Haluatko irtisanoa pääinsinöörin?</source>
        <translation>Dismissing the chief designer costs %1 M€. Do you want to dismiss him?</translation>
    </message>
    <message>
        <source>AE = Aerodynamiikka: kuinka sulavalinjaisen auton hän suunnittelee.
JÄ = Jäähdytys: kuinka viileänä hänen autonsa pysyy.
VA = Vaihdelaatikko: vaihdelaatikkokin on hänen käsialaansa.
EL = Elektroniikka: auton johdotukset ja laitteet.
KT = Kisataktikointi: kuinka hyvin hän ajoittaa varikkopysähdykset ja polttoainemäärät.
Arvot väliltä 10-20. Mitä suurempi, sen parempi.</source>
        <translation>AE = Aerodynamics: how sleek a car he draws.
CO = Cooling: how cool his car keeps.
GB = Gearbox: the gearbox is his handiwork too.
EL = Electronics: the car&apos;s wiring and gadgets.
RS = Race strategy: how well he times the pit stops and the fuel loads.
Values range from 10 to 20. The higher, the better.</translation>
    </message>
    <message>
        <source>Tuollaisella palkalla en suunnittele edes saippualaatikkoautoa! Hyvästi.</source>
        <translation>For that money I wouldn&apos;t even design a soapbox cart! Goodbye.</translation>
    </message>
    <message>
        <source>Loukkaavaa. Olen alani huippu.</source>
        <translation>Insulting. I am the best in the business.</translation>
    </message>
    <message>
        <source>Minä en tee töitä almuilla.</source>
        <translation>I don&apos;t work for charity.</translation>
    </message>
    <message>
        <source>Tämä keskustelu on ohi.</source>
        <translation>This conversation is over.</translation>
    </message>
    <message>
        <source>Etsikää joku harjoittelija.</source>
        <translation>Go and find yourselves an intern.</translation>
    </message>
    <message>
        <source>Osaamiseni maksaa. Tarvitsen enemmän.</source>
        <translation>Talent costs. I need more.</translation>
    </message>
    <message>
        <source>Muutkin tallit haluavat minut.</source>
        <translation>Other teams want me too, you know.</translation>
    </message>
    <message>
        <source>Lisää palkkaa, niin autonne kulkee.</source>
        <translation>Pay me more and your car will fly.</translation>
    </message>
    <message>
        <source>Pitkä sopimus maksaa enemmän.</source>
        <translation>A long contract costs more.</translation>
    </message>
    <message>
        <source>Perheeni ei elä tuolla summalla.</source>
        <translation>My family can&apos;t live on that.</translation>
    </message>
    <message>
        <source>Tuulitunneliaikani on kallista.</source>
        <translation>My wind-tunnel time doesn&apos;t come cheap.</translation>
    </message>
    <message>
        <source>Vähän lisää, niin piirrän teille voittajan.</source>
        <translation>A little more and I&apos;ll draw you a winner.</translation>
    </message>
    <message>
        <source>Olemme lähellä.</source>
        <translation>We&apos;re getting close.</translation>
    </message>
    <message>
        <source>Kärsivällisyyteni loppui. Hyvästi!</source>
        <translation>My patience has run out. Goodbye!</translation>
    </message>
    <message>
        <source>Menen suunnittelemaan kilpailijoille.</source>
        <translation>I&apos;m off to design for your rivals.</translation>
    </message>
    <message>
        <source>En jaksa enää tinkiä.</source>
        <translation>I&apos;m tired of haggling.</translation>
    </message>
    <message>
        <source>Näkemiin, pihit.</source>
        <translation>Goodbye, you cheapskates.</translation>
    </message>
    <message>
        <source>Sovittu! Aloitan piirtämisen heti.</source>
        <translation>Deal! I&apos;ll start sketching right away.</translation>
    </message>
    <message>
        <source>Hyvä on, tulen tallillenne.</source>
        <translation>Very well, I&apos;ll join your team.</translation>
    </message>
    <message>
        <source>Hyväksyn tarjouksen.</source>
        <translation>I accept your offer.</translation>
    </message>
    <message>
        <source>Tuolla palkalla suunnittelen teille auton.</source>
        <translation>For that salary I&apos;ll design you a car.</translation>
    </message>
    <message>
        <source>Mahtavaa! Teen teille elämäni auton!</source>
        <translation>Fantastic! I&apos;ll build you the car of my life!</translation>
    </message>
    <message>
        <source>Upea tarjous! En malta odottaa.</source>
        <translation>A superb offer! I can&apos;t wait to start.</translation>
    </message>
    <message>
        <source>Erinomaista! Tästä tulee hieno yhteistyö.</source>
        <translation>Excellent! This will be a fine partnership.</translation>
    </message>
    <message>
        <source>Loistavaa! Olette unelmatyönantaja.</source>
        <translation>Brilliant! You&apos;re a dream employer.</translation>
    </message>
    <message>
        <source>Ilahduttavaa! Piirrän yötä päivää.</source>
        <translation>Delightful! I&apos;ll be at the drawing board day and night.</translation>
    </message>
    <message>
        <source>Jatkoa tuolla palkalla? Ei ikinä!</source>
        <translation>Stay on for that? Never!</translation>
    </message>
    <message>
        <source>Loukkaatte minua. Hyvästi.</source>
        <translation>You insult me. Goodbye.</translation>
    </message>
    <message>
        <source>Ansaitsen paljon enemmän.</source>
        <translation>I deserve far more.</translation>
    </message>
    <message>
        <source>Tämä päättää yhteistyömme.</source>
        <translation>This ends our partnership.</translation>
    </message>
    <message>
        <source>En jatka almuilla.</source>
        <translation>I won&apos;t stay on for pocket money.</translation>
    </message>
    <message>
        <source>Olen kehittynyt. Palkankin pitää kehittyä.</source>
        <translation>I&apos;ve improved. So should my salary.</translation>
    </message>
    <message>
        <source>Muutkin tallit soittelevat.</source>
        <translation>Other teams keep ringing me.</translation>
    </message>
    <message>
        <source>En jatka noin halvalla.</source>
        <translation>I won&apos;t stay on that cheaply.</translation>
    </message>
    <message>
        <source>Pidempi sopimus maksaa lisää.</source>
        <translation>A longer contract costs extra.</translation>
    </message>
    <message>
        <source>Autonne kulkee minun ansiostani.</source>
        <translation>Your car is quick because of me.</translation>
    </message>
    <message>
        <source>Lisää palkkaa, niin jatketaan.</source>
        <translation>More salary and I&apos;ll stay.</translation>
    </message>
    <message>
        <source>Riittää! Lähden.</source>
        <translation>Enough! I&apos;m leaving.</translation>
    </message>
    <message>
        <source>Etsikää uusi pääinsinööri.</source>
        <translation>Find yourselves a new chief designer.</translation>
    </message>
    <message>
        <source>En halua enää jatkaa.</source>
        <translation>I no longer want to stay.</translation>
    </message>
    <message>
        <source>Yhteistyömme päättyy.</source>
        <translation>Our partnership is over.</translation>
    </message>
    <message>
        <source>Sovittu, jatkan tallissanne.</source>
        <translation>Agreed, I&apos;ll stay with your team.</translation>
    </message>
    <message>
        <source>Hyväksyn jatkon.</source>
        <translation>I accept the extension.</translation>
    </message>
    <message>
        <source>Hienoa! Jatkan ilolla!</source>
        <translation>Great! I&apos;ll stay on with pleasure!</translation>
    </message>
    <message>
        <source>Erinomaista! Tästä tulee vielä parempaa.</source>
        <translation>Excellent! The best is yet to come.</translation>
    </message>
    <message>
        <source>Olette paras työnantajani.</source>
        <translation>You&apos;re the best employer I&apos;ve ever had.</translation>
    </message>
    <message>
        <source>Aerodynamiikka</source>
        <translation>Aerodynamics</translation>
    </message>
    <message>
        <source>Jäähdytys</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Elektroniikka</source>
        <translation>Electronics</translation>
    </message>
    <message>
        <source>Kisataktikointi</source>
        <translation>Race strategy</translation>
    </message>
    <message>
        <source>Palkkapyyntö</source>
        <translation>Salary asked</translation>
    </message>
</context>
<context>
    <name>DriverCareer</name>
    <message>
        <source>KI</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>VO</source>
        <translation>WI</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>Kilpailut uran aikana</source>
        <translation>Races in his career</translation>
    </message>
    <message>
        <source>Pisteet uran aikana</source>
        <translation>Points in his career</translation>
    </message>
    <message>
        <source>Voitot uran aikana</source>
        <translation>Wins in his career</translation>
    </message>
    <message>
        <source>Paalupaikat uran aikana</source>
        <translation>Pole positions in his career</translation>
    </message>
    <message>
        <source>Kilpailun nopeimmat kierrokset uran aikana</source>
        <translation>Fastest race laps in his career</translation>
    </message>
</context>
<context>
    <name>DriverMarketPage</name>
    <message>
        <source>Kuljettajamarkkinat</source>
        <translation>Driver market</translation>
    </message>
    <message>
        <source>Taidot</source>
        <translation>Skills</translation>
    </message>
</context>
<context>
    <name>Drivers</name>
    <message>
        <source>Tuollaisella summalla ajaa korkeintaan mikroautoa. Hyvästi!</source>
        <translation>For that money I&apos;d drive a go-kart at best. Goodbye!</translation>
    </message>
    <message>
        <source>Luuletko todella, että ajan teille taskurahalla? Keskustelu on ohi.</source>
        <translation>Do you really think I&apos;d drive for pocket money? We&apos;re done here.</translation>
    </message>
    <message>
        <source>Nauraisin, jos se ei olisi näin loukkaavaa. En aja tallissanne ikinä.</source>
        <translation>I&apos;d laugh if it weren&apos;t so insulting. I&apos;ll never drive for your team.</translation>
    </message>
    <message>
        <source>Managerini kieltää minua puhumasta kanssanne enää sanaakaan.</source>
        <translation>My manager has forbidden me to say another word to you.</translation>
    </message>
    <message>
        <source>Tuo ei ole tarjous, se on loukkaus. Minä lähden.</source>
        <translation>That&apos;s not an offer, it&apos;s an insult. I&apos;m off.</translation>
    </message>
    <message>
        <source>Rahaa! Haluan lisää rahaa!</source>
        <translation>Money! I want more money!</translation>
    </message>
    <message>
        <source>Olen arvokkaampi kuin tuo summa antaa ymmärtää.</source>
        <translation>I&apos;m worth a lot more than that figure suggests.</translation>
    </message>
    <message>
        <source>Muut tallit tarjoavat minulle enemmän.</source>
        <translation>Other teams are offering me more.</translation>
    </message>
    <message>
        <source>Pistä vähän paremmaksi, niin puhutaan.</source>
        <translation>Sweeten it a bit and we&apos;ll talk.</translation>
    </message>
    <message>
        <source>Tuolla rahalla en edes vaihda ajohaalareitani.</source>
        <translation>For that I wouldn&apos;t even change into my overalls.</translation>
    </message>
    <message>
        <source>Kypäräni maalaaminen maksaa enemmän.</source>
        <translation>Painting my helmet costs more than that.</translation>
    </message>
    <message>
        <source>Hmm... ei aivan sitä, mitä odotin.</source>
        <translation>Hmm... not quite what I had in mind.</translation>
    </message>
    <message>
        <source>Olet oikeilla jäljillä, mutta et vielä perillä.</source>
        <translation>You&apos;re on the right track, but you&apos;re not there yet.</translation>
    </message>
    <message>
        <source>Ajatellaanpa uudestaan. Vähän enemmän, niin ehkä.</source>
        <translation>Let&apos;s think again. A bit more and maybe.</translation>
    </message>
    <message>
        <source>Tämä jankkaaminen riittää. Etsin tallin, joka osaa arvostaa minua.</source>
        <translation>Enough of this. I&apos;ll find a team that knows my worth.</translation>
    </message>
    <message>
        <source>Kärsivällisyyteni loppui. Näkemiin!</source>
        <translation>My patience has run out. See you!</translation>
    </message>
    <message>
        <source>Aikani on liian kallista tällaiseen tinkimiseen. Hyvästi.</source>
        <translation>My time is too precious for this sort of haggling. Goodbye.</translation>
    </message>
    <message>
        <source>Soitin juuri kilpailijallenne. En tarvitse teitä.</source>
        <translation>I&apos;ve just rung your rivals. I don&apos;t need you.</translation>
    </message>
    <message>
        <source>Olen kuullut tarpeeksi. Neuvottelut ovat päättyneet.</source>
        <translation>I&apos;ve heard enough. These talks are over.</translation>
    </message>
    <message>
        <source>Hyvä on, sovitaan niin.</source>
        <translation>All right, you&apos;ve got a deal.</translation>
    </message>
    <message>
        <source>Se kelpaa minulle. Missä kynä?</source>
        <translation>That&apos;ll do for me. Where&apos;s the pen?</translation>
    </message>
    <message>
        <source>Kuulostaa reilulta. Olen mukana.</source>
        <translation>Sounds fair. Count me in.</translation>
    </message>
    <message>
        <source>Selvä. Ajan teille parhaani mukaan.</source>
        <translation>Right. I&apos;ll drive my heart out for you.</translation>
    </message>
    <message>
        <source>Kättä päälle, sopimus on syntynyt.</source>
        <translation>Let&apos;s shake on it, we have a deal.</translation>
    </message>
    <message>
        <source>Loistavaa! Tästä tulee upea yhteistyö!</source>
        <translation>Brilliant! This is going to be a great partnership!</translation>
    </message>
    <message>
        <source>Mahtavaa! Ajan teille vaikka seinän läpi!</source>
        <translation>Fantastic! I&apos;d drive through a wall for you!</translation>
    </message>
    <message>
        <source>Vau! En olisi uskaltanut pyytää noin paljon!</source>
        <translation>Wow! I wouldn&apos;t have dared to ask for that much!</translation>
    </message>
    <message>
        <source>Uskomatonta! Olette paras talli, jonka tiedän!</source>
        <translation>Unbelievable! You&apos;re the best team I know!</translation>
    </message>
    <message>
        <source>Tätä on juhlittava! Sopimus on täydellinen!</source>
        <translation>This calls for champagne! The deal is perfect!</translation>
    </message>
    <message>
        <source>Kaiken sen jälkeen, mitä olen tehnyt tallille? Tämä on loukkaus.</source>
        <translation>After everything I&apos;ve done for this team? That&apos;s an insult.</translation>
    </message>
    <message>
        <source>Tuolla summalla voit etsiä itsellesi uuden kuljettajan.</source>
        <translation>For that money you can go and find yourself a new driver.</translation>
    </message>
    <message>
        <source>Luulin, että arvostatte minua. Olin väärässä.</source>
        <translation>I thought you valued me. I was wrong.</translation>
    </message>
    <message>
        <source>En jatka päivääkään tuollaisella palkalla.</source>
        <translation>I won&apos;t stay a single day on that salary.</translation>
    </message>
    <message>
        <source>Tämä oli tässä. En aja teille enää.</source>
        <translation>That&apos;s it. I won&apos;t drive for you again.</translation>
    </message>
    <message>
        <source>Ansaitsen enemmän kuin viime kaudella.</source>
        <translation>I deserve more than last season.</translation>
    </message>
    <message>
        <source>Tuloksiini nähden tuo on liian vähän.</source>
        <translation>Given my results, that&apos;s far too little.</translation>
    </message>
    <message>
        <source>Jatkan mielelläni, mutta en tuolla rahalla.</source>
        <translation>I&apos;d gladly stay, but not for that money.</translation>
    </message>
    <message>
        <source>Muistakaa, kuka teille pisteet ajoi.</source>
        <translation>Remember who scored your points.</translation>
    </message>
    <message>
        <source>Pikkuisen parempi tarjous, niin jatketaan.</source>
        <translation>A slightly better offer and I&apos;ll stay.</translation>
    </message>
    <message>
        <source>Vanhalla palkalla en jatka.</source>
        <translation>I won&apos;t stay on my old salary.</translation>
    </message>
    <message>
        <source>Olen ollut uskollinen. Se maksaa.</source>
        <translation>I&apos;ve been loyal. Loyalty has its price.</translation>
    </message>
    <message>
        <source>Lisää, niin allekirjoitan.</source>
        <translation>More, and I&apos;ll sign.</translation>
    </message>
    <message>
        <source>Ei aivan vielä. Nosta vähän.</source>
        <translation>Not quite yet. Go a little higher.</translation>
    </message>
    <message>
        <source>Olen kyllästynyt tähän tinkimiseen. En jatka kanssanne.</source>
        <translation>I&apos;m sick of this haggling. I&apos;m not staying with you.</translation>
    </message>
    <message>
        <source>Muut tallit osaavat arvostaa minua. Hyvästi.</source>
        <translation>Other teams know how to appreciate me. Goodbye.</translation>
    </message>
    <message>
        <source>Tämä riittää. Etsikää uusi kuljettaja.</source>
        <translation>That&apos;s enough. Find yourselves a new driver.</translation>
    </message>
    <message>
        <source>En aio enää kuunnella näitä tarjouksia.</source>
        <translation>I&apos;m not listening to any more of these offers.</translation>
    </message>
    <message>
        <source>Kärsivällisyyteni loppui. Lähden muualle.</source>
        <translation>My patience has run out. I&apos;m going elsewhere.</translation>
    </message>
    <message>
        <source>Hyvä on, jatketaan yhdessä.</source>
        <translation>All right, let&apos;s carry on together.</translation>
    </message>
    <message>
        <source>Se käy. Jatkan mielelläni.</source>
        <translation>That works. I&apos;m happy to stay.</translation>
    </message>
    <message>
        <source>Kuulostaa reilulta. Pysyn tallissa.</source>
        <translation>Sounds fair. I&apos;m staying.</translation>
    </message>
    <message>
        <source>Selvä, jatkosopimus on syntynyt.</source>
        <translation>Right, the new contract is agreed.</translation>
    </message>
    <message>
        <source>Sovittu. Tehdään hyvä kausi.</source>
        <translation>Agreed. Let&apos;s have a good season.</translation>
    </message>
    <message>
        <source>Mahtavaa! Tämä talli on kotini!</source>
        <translation>Fantastic! This team is my home!</translation>
    </message>
    <message>
        <source>Loistavaa! Ajan teille loppu-urani!</source>
        <translation>Brilliant! I&apos;ll drive for you for the rest of my career!</translation>
    </message>
    <message>
        <source>Uskomatonta! Tiesin, että arvostatte minua!</source>
        <translation>Unbelievable! I knew you valued me!</translation>
    </message>
    <message>
        <source>Vau! Tästä tulee paras kauteni!</source>
        <translation>Wow! This will be my best season yet!</translation>
    </message>
    <message>
        <source>Täydellistä! En voisi olla onnellisempi!</source>
        <translation>Perfect! I couldn&apos;t be happier!</translation>
    </message>
    <message>
        <source>Taso-sanan jälkeiset viisi lukua kertovat kuljettajan taidot:
1. Aika-ajovauhti
2. Kilpailutaito
3. Testaus ja auton kehittäminen
4. Ajaminen kuivalla kelillä
5. Ajaminen märällä kelillä

Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi.

ELÄKE! teksti kertoo, että kuljettaja jää nykyisen sopimuksen jälkeen eläkkeelle.</source>
        <translation>The five numbers after the word Level are the driver&apos;s skills:
1. Qualifying pace
2. Racecraft
3. Testing and car development
4. Driving in the dry
5. Driving in the wet

Values range from 10 to 20. The higher, the better.

RETIRING! means the driver retires when his current contract ends.</translation>
    </message>
    <message>
        <source>PP = Palkkapyyntö tai viimeisin tarjouksesi, M€ / vuosi
AA = Aika-ajovauhti
KI = Kilpailutaito
TE = Testaus ja auton kehittäminen
KU = Ajaminen kuivalla kelillä
MÄ = Ajaminen märällä kelillä
Arvot ovat väliltä 10-20. Mitä suurempi, sitä parempi.

KI = Kilpailut uran aikana
PI = Pisteet uran aikana
VO = Voitot uran aikana
PA = Paalupaikat uran aikana
NO = Kilpailun nopeimmat kierrokset uran aikana</source>
        <translation>SA = Salary asked, or your latest offer, M€ / year
QU = Qualifying pace
RC = Racecraft
TE = Testing and car development
DR = Driving in the dry
WE = Driving in the wet
Values range from 10 to 20. The higher, the better.

RA = Races in his career
PT = Points in his career
WI = Wins in his career
PO = Pole positions in his career
FL = Fastest race laps in his career</translation>
    </message>
    <message>
        <source>Tällä paikalla ei ole kuljettajaa.</source>
        <translation>There is no driver in this seat.</translation>
    </message>
    <message>
        <source>Tällä paikalla on jo kuljettaja.</source>
        <translation>This seat already has a driver.</translation>
    </message>
    <message>
        <source>Kuljettajan sopimus on vielä voimassa.</source>
        <translation>The driver&apos;s contract is still running.</translation>
    </message>
    <message>
        <source>Valitse ensin kuljettaja listalta.</source>
        <translation>Choose a driver from the list first.</translation>
    </message>
    <message>
        <source>Valitse ensin paikka, jolle kuljettaja palkataan.</source>
        <translation>First choose the seat the driver is hired for.</translation>
    </message>
    <message>
        <source>2. testikuljettaja</source>
        <translation>Second test driver:</translation>
    </message>
    <message>
        <source>Ensimmäinen testikuljettaja</source>
        <translation>First test driver</translation>
    </message>
    <message>
        <source>Toinen testikuljettaja</source>
        <translation>Second test driver</translation>
    </message>
    <message>
        <source>Ykköskuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa ykköskuljettajan?</source>
        <translation>Dismissing the first driver costs %1 M€. Do you want to dismiss the first driver?</translation>
    </message>
    <message>
        <source>Kakkoskuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa kakkoskuljettajan?</source>
        <translation>Dismissing the second driver costs %1 M€. Do you want to dismiss the second driver?</translation>
    </message>
    <message>
        <source>Testikuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa testikuljettajan?</source>
        <translation>Dismissing the test driver costs %1 M€. Do you want to dismiss the test driver?</translation>
    </message>
    <message>
        <source>Taso: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Sopimuksen arvo: %1</source>
        <translation>Contract value: %1</translation>
    </message>
    <message>
        <source>Kunto: %1  Motivaatio: %2</source>
        <translation>Fitness: %1  Motivation: %2</translation>
    </message>
    <message>
        <source>%1, %2, Ikä: %3</source>
        <translation>%1, %2, Age: %3</translation>
    </message>
    <message>
        <source>Sopimuksen arvo: %1 miljoonaa</source>
        <translation>Contract value: %1 M€</translation>
    </message>
    <message>
        <source>Sovittu: %1 M€ / vuosi, %2.</source>
        <translation>Agreed: %1 M€ / year, %2.</translation>
    </message>
    <message>
        <source>Sovittu: %1 M€ / vuosi.</source>
        <translation>Agreed: %1 M€ / year.</translation>
    </message>
    <message>
        <source>Maa</source>
        <translation>Nat.</translation>
    </message>
    <message>
        <source>Aktivoitu kuljettaja:</source>
        <translation>Active driver:</translation>
    </message>
    <message>
        <source>Potkut</source>
        <translation>Sack</translation>
    </message>
    <message>
        <source>Vaihda aktivoidun kuljettajan paikkaa:</source>
        <translation>Move the active driver:</translation>
    </message>
    <message>
        <source>Käytä testiviikolla automaattisesti testikuljettajia.</source>
        <translation>Use the test drivers automatically in test weeks.</translation>
    </message>
    <message>
        <source>Molemmat kilpakuljettajat lähtevät aina testeihin. Testaaminen kuluttaa kuntoa siinä missä kilpaileminenkin, joten testikuljettajat voivat antaa toisen tai kummankin kilpakuljettajan levätä testiviikon yli.</source>
        <translation>Both race drivers always go testing. Testing wears a driver out just as racing does, so the test drivers can let one or both race drivers rest through a test week.</translation>
    </message>
    <message>
        <source>Neuvottelut</source>
        <translation>Talks</translation>
    </message>
    <message>
        <source>Palkkatarjous:</source>
        <translation>Salary offer:</translation>
    </message>
    <message>
        <source>M€ / vuosi</source>
        <translation>M€ / year</translation>
    </message>
    <message>
        <source>PP = Palkkapyyntö
 AA = Aika-ajo
KI = Kilpailu
TE = Testaus
KU = Kuiva keli
MÄ = Märkä keli</source>
        <translation>SA = Salary asked
QU = Qualifying
RC = Racecraft
TE = Testing
DR = Dry weather
WE = Wet weather</translation>
    </message>
    <message>
        <source>KI = Kilpailut
PI = Pisteet
VO = Voitot
PA = Paalut
NO = Kilpailun nopeimmat kierrokset</source>
        <translation>RA = Races
PT = Points
WI = Wins
PO = Poles
FL = Fastest race laps</translation>
    </message>
    <message>
        <source>Vapaat kuljettajat</source>
        <translation>Free agents</translation>
    </message>
    <message>
        <source>Kilpailu</source>
        <translation>Racecraft</translation>
    </message>
    <message>
        <source>Kuiva keli</source>
        <translation>Dry weather</translation>
    </message>
    <message>
        <source>Märkä keli</source>
        <translation>Wet weather</translation>
    </message>
    <message>
        <source>Viimeisin tarjouksesi. Hän pyytää %1 M€ / vuosi.</source>
        <translation>Your latest offer. He asks %1 M€ / year.</translation>
    </message>
</context>
<context>
    <name>Sponsors</name>
    <message>
        <source>Ei mitään</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Pisteille</source>
        <translation>Score points</translation>
    </message>
    <message>
        <source>Yli 20 pistettä</source>
        <translation>Over 20 points</translation>
    </message>
    <message>
        <source>Voitto(ja)</source>
        <translation>Win(s)</translation>
    </message>
    <message>
        <source>Mestaruus</source>
        <translation>Championship</translation>
    </message>
    <message>
        <source>Miinukset mikäli talli ei saa pistettäkään: %1 M€.</source>
        <translation>Penalty if the team scores no points at all: %1 M€.</translation>
    </message>
    <message>
        <source>Miinukset mikäli talli ei saa 20 pistettä: %1 M€.</source>
        <translation>Penalty if the team does not score 20 points: %1 M€.</translation>
    </message>
    <message>
        <source>Miinukset mikäli talli ei voita osakilpailua: %1 M€.</source>
        <translation>Penalty if the team does not win a Grand Prix: %1 M€.</translation>
    </message>
    <message>
        <source>Miinukset mikäli talli ei voita valmistajien mestaruutta: %1 M€.</source>
        <translation>Penalty if the team does not win the constructors&apos; title: %1 M€.</translation>
    </message>
    <message>
        <source>Valitse tavoite listasta.</source>
        <translation>Choose a target from the list.</translation>
    </message>
    <message>
        <source>Valitse sopimuksen kesto 1-3 vuotta.</source>
        <translation>Choose a contract length of 1 to 3 years.</translation>
    </message>
    <message>
        <source>Sopimuksen arvo: %1 M€</source>
        <translation>Contract value: %1 M€</translation>
    </message>
    <message>
        <source>Miinukset mikäli tavoite ei toteudu: %1</source>
        <translation>Penalty if the target is missed: %1</translation>
    </message>
    <message>
        <source>Pääsponsori maksaa tallillesi joka vuosi sovitun summan. Vastineeksi se voi vaatia kauden tavoitteen: mitä kovempi tavoite, sitä enemmän rahaa, mutta jos tavoite jää saavuttamatta, sponsori perii kauden lopussa sovitut miinukset. Ensimmäinen neuvottelu lyö tavoitteen lukkoon; lisäneuvotteluilla tarjous voi vielä nousta, mutta sponsori saattaa myös kyllästyä ja lähteä.</source>
        <translation>The main sponsor pays your team an agreed sum every year. In return it may demand a target for the season: the harder the target, the more money, but if the target is missed the sponsor takes the agreed penalty at the end of the season. The first talk fixes the target; further talks may still raise the offer, but the sponsor may also lose patience and walk away.</translation>
    </message>
    <message>
        <source>Arvo</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Nykyisen sponsorin tiedot:</source>
        <translation>Current sponsor:</translation>
    </message>
    <message>
        <source>Kenkää nykyiselle sponsorille</source>
        <translation>Drop the current sponsor</translation>
    </message>
    <message>
        <source>Uutta sponsoria ei voi ottaa ennen kun entiselle on annettu kenkää. Toisaalta kenkää antaminen maksaa rahaa ja sitä uusi sponsori antaa enemmän...</source>
        <translation>You cannot take on a new sponsor until the old one has been dropped. Then again, dropping one costs money, and a new sponsor pays more...</translation>
    </message>
    <message>
        <source>Viimeisen halukkaan sponsorin tarjous on otettava sellaisenaan.</source>
        <translation>The last willing sponsor&apos;s offer must be taken as it stands.</translation>
    </message>
    <message>
        <source>Sponsorisopimuksesi ei ole vielä päättymässä.</source>
        <translation>Your sponsor contract is not ending yet.</translation>
    </message>
    <message>
        <source>Sinulla ei ole sponsoria, jolle antaa kenkää.</source>
        <translation>You have no sponsor to drop.</translation>
    </message>
    <message>
        <source>Sponsorin irtisanominen maksaa %1 M€. Haluatko irtisanoa sposorin?</source>
        <translation>Dropping the sponsor costs %1 M€. Do you want to drop the sponsor?</translation>
    </message>
    <message>
        <source>Yksikään sponsori ei ole valmis sopimukseen.</source>
        <translation>Not a single sponsor is willing to sign.</translation>
    </message>
    <message>
        <source>Sinulla on jo pääsponsori.</source>
        <translation>You already have a main sponsor.</translation>
    </message>
    <message>
        <source>Tulevan kauden tavoite</source>
        <translation>Season target</translation>
    </message>
    <message>
        <source>Sopimuksen kesto:</source>
        <translation>Contract length:</translation>
    </message>
    <message>
        <source>Sopimus jatkuu! %1 on pääsponsorisi vielä %2.</source>
        <translation>Contract renewed! %1 stays your main sponsor for another %2.</translation>
    </message>
    <message>
        <source>Sopimus tehty! %1 on nyt pääsponsorisi (%2).</source>
        <translation>Contract signed! %1 is now your main sponsor (%2).</translation>
    </message>
</context>
<context>
    <name>Suppliers</name>
    <message>
        <source>Tuollaisella summalla ei saa edes mäntää! Hyvästi.</source>
        <translation>That wouldn&apos;t buy you a single piston! Goodbye.</translation>
    </message>
    <message>
        <source>Loukkaavaa! Meidän moottorimme ovat maailman parhaita.</source>
        <translation>Insulting! Our engines are the finest in the world.</translation>
    </message>
    <message>
        <source>Jos ei rahaa tule ei tule moottoreitakaan! Hyvästi.</source>
        <translation>No money, no engines! Goodbye.</translation>
    </message>
    <message>
        <source>Naurettava tarjous. Keskustelu on päättynyt.</source>
        <translation>A ridiculous offer. This conversation is over.</translation>
    </message>
    <message>
        <source>Menkää ostamaan moottorinne romuttamolta!</source>
        <translation>Go and buy your engines at the scrapyard!</translation>
    </message>
    <message>
        <source>Rahaa! Tahdon lisää rahaa!</source>
        <translation>Money! We want more money!</translation>
    </message>
    <message>
        <source>Moottorin kehitys maksaa. Tarvitsemme enemmän.</source>
        <translation>Engine development costs money. We need more.</translation>
    </message>
    <message>
        <source>Hyvä alku, mutta ei vielä riitä.</source>
        <translation>A good start, but not enough yet.</translation>
    </message>
    <message>
        <source>Sylinterit eivät pyöri ilmaiseksi.</source>
        <translation>Cylinders don&apos;t fire for free.</translation>
    </message>
    <message>
        <source>Meillä on muitakin asiakkaita, jotka maksavat paremmin.</source>
        <translation>We have other customers who pay better.</translation>
    </message>
    <message>
        <source>Tuolla hinnalla saatte vain puolet hevosvoimista.</source>
        <translation>At that price you get half the horsepower.</translation>
    </message>
    <message>
        <source>Insinöörimme haluavat palkkansa. Lisää rahaa.</source>
        <translation>Our engineers want paying. More money.</translation>
    </message>
    <message>
        <source>Olemme lähellä, mutta emme vielä perillä.</source>
        <translation>We&apos;re close, but not there yet.</translation>
    </message>
    <message>
        <source>Kärsivällisyytemme loppui. Hyvästi!</source>
        <translation>Our patience has run out. Goodbye!</translation>
    </message>
    <message>
        <source>Emme jaksa enää tinkiä. Etsikää toinen moottori.</source>
        <translation>We&apos;ve had enough of haggling. Find another engine.</translation>
    </message>
    <message>
        <source>Tämä oli tässä. Moottorit menevät muualle.</source>
        <translation>That&apos;s it. Our engines are going elsewhere.</translation>
    </message>
    <message>
        <source>Kello on paljon ja tarjous pieni. Lähdemme.</source>
        <translation>It&apos;s late and the offer is small. We&apos;re leaving.</translation>
    </message>
    <message>
        <source>Ei kiinnosta enää. Näkemiin.</source>
        <translation>Not interested any more. Goodbye.</translation>
    </message>
    <message>
        <source>Sovittu! Moottorit toimitetaan tallille.</source>
        <translation>Deal! The engines will be delivered to your factory.</translation>
    </message>
    <message>
        <source>Hyvä on, kaupat tehty.</source>
        <translation>Very well, it&apos;s a deal.</translation>
    </message>
    <message>
        <source>Tuolla hinnalla moottorit ovat teidän.</source>
        <translation>At that price the engines are yours.</translation>
    </message>
    <message>
        <source>Hyväksymme tarjouksen.</source>
        <translation>We accept your offer.</translation>
    </message>
    <message>
        <source>Kättä päälle, moottorit ovat matkalla.</source>
        <translation>Let&apos;s shake on it, the engines are on their way.</translation>
    </message>
    <message>
        <source>Mahtavaa! Teemme teille parhaat moottorimme!</source>
        <translation>Fantastic! We&apos;ll build you our very best engines!</translation>
    </message>
    <message>
        <source>Upea tarjous! Insinöörimme tanssivat ilosta.</source>
        <translation>A superb offer! Our engineers are dancing for joy.</translation>
    </message>
    <message>
        <source>Erinomaista! Tästä tulee pitkä ja hieno yhteistyö.</source>
        <translation>Excellent! This will be a long and fine partnership.</translation>
    </message>
    <message>
        <source>Loistavaa! Moottorit kiillotetaan teitä varten.</source>
        <translation>Brilliant! We&apos;ll polish the engines just for you.</translation>
    </message>
    <message>
        <source>Ilahduttavaa! Olette unelma-asiakas.</source>
        <translation>Delightful! You&apos;re a dream customer.</translation>
    </message>
    <message>
        <source>Jatkosopimus tuolla summalla? Ei ikinä!</source>
        <translation>A renewal for that? Never!</translation>
    </message>
    <message>
        <source>Loukkaatte vanhaa kumppania. Hyvästi.</source>
        <translation>You insult an old partner. Goodbye.</translation>
    </message>
    <message>
        <source>Ilman rahaa ei ole jatkoa.</source>
        <translation>No money, no renewal.</translation>
    </message>
    <message>
        <source>Tuo tarjous päättää yhteistyömme.</source>
        <translation>That offer ends our partnership.</translation>
    </message>
    <message>
        <source>Vanha asiakas tai ei, tuo on liian vähän. Loppu.</source>
        <translation>Old customer or not, that&apos;s too little. The end.</translation>
    </message>
    <message>
        <source>Jatko maksaa vähän enemmän.</source>
        <translation>A renewal costs a bit more.</translation>
    </message>
    <message>
        <source>Moottorit ovat kallistuneet. Lisää rahaa.</source>
        <translation>Engines have gone up in price. More money.</translation>
    </message>
    <message>
        <source>Vanhalle asiakkaalle hyvä hinta, mutta ei noin hyvä.</source>
        <translation>A good price for an old customer, but not that good.</translation>
    </message>
    <message>
        <source>Vielä hieman lisää, kiitos.</source>
        <translation>A little more still, please.</translation>
    </message>
    <message>
        <source>Emme jatka tuolla hinnalla.</source>
        <translation>We won&apos;t renew at that price.</translation>
    </message>
    <message>
        <source>Pidempi sopimus voisi auttaa hintaa.</source>
        <translation>A longer contract might help the price.</translation>
    </message>
    <message>
        <source>Kilpailijat tarjoavat meille enemmän.</source>
        <translation>Your rivals offer us more.</translation>
    </message>
    <message>
        <source>Kehitystyö maksaa. Tarvitsemme lisää.</source>
        <translation>Development costs money. We need more.</translation>
    </message>
    <message>
        <source>Melkein, mutta ei aivan.</source>
        <translation>Nearly, but not quite.</translation>
    </message>
    <message>
        <source>Riittää! Jatkoa ei tule.</source>
        <translation>Enough! There will be no renewal.</translation>
    </message>
    <message>
        <source>Emme enää halua jatkaa kanssanne.</source>
        <translation>We no longer wish to work with you.</translation>
    </message>
    <message>
        <source>Tinkiminen loppuu tähän. Hyvästi.</source>
        <translation>The haggling ends here. Goodbye.</translation>
    </message>
    <message>
        <source>Etsikää uusi moottoritoimittaja.</source>
        <translation>Find yourselves a new engine supplier.</translation>
    </message>
    <message>
        <source>Yhteistyömme päättyy nyt.</source>
        <translation>Our partnership ends now.</translation>
    </message>
    <message>
        <source>Jatketaan yhteistyötä!</source>
        <translation>Let&apos;s keep working together!</translation>
    </message>
    <message>
        <source>Sovittu, moottorit tulevat jatkossakin.</source>
        <translation>Agreed, the engines will keep coming.</translation>
    </message>
    <message>
        <source>Hyvä on, jatkosopimus on tehty.</source>
        <translation>Very well, the renewal is done.</translation>
    </message>
    <message>
        <source>Hyväksymme jatkon.</source>
        <translation>We accept the renewal.</translation>
    </message>
    <message>
        <source>Kättä päälle, jatketaan.</source>
        <translation>Let&apos;s shake on it and carry on.</translation>
    </message>
    <message>
        <source>Hienoa! Jatketaan entistä paremmin!</source>
        <translation>Great! Onwards and upwards!</translation>
    </message>
    <message>
        <source>Upeaa! Parhaat moottorit teille jatkossakin.</source>
        <translation>Superb! The best engines for you from now on too.</translation>
    </message>
    <message>
        <source>Mahtava jatkotarjous!</source>
        <translation>A fantastic renewal offer!</translation>
    </message>
    <message>
        <source>Ilolla jatkamme yhteistyötä!</source>
        <translation>We&apos;ll gladly carry on together!</translation>
    </message>
    <message>
        <source>Erinomaista! Olette paras asiakkaamme.</source>
        <translation>Excellent! You&apos;re our best customer.</translation>
    </message>
    <message>
        <source>Renkaat maksavat! Tajuatkos sitä?</source>
        <translation>Tyres cost money! Do you get that?</translation>
    </message>
    <message>
        <source>Tuolla saa vain polkupyörän renkaat. Hyvästi.</source>
        <translation>That buys you bicycle tyres. Goodbye.</translation>
    </message>
    <message>
        <source>Kumia ei jaeta ilmaiseksi!</source>
        <translation>Rubber isn&apos;t handed out for free!</translation>
    </message>
    <message>
        <source>Loukkaava tarjous. Emme neuvottele enää.</source>
        <translation>An insulting offer. We&apos;re not negotiating any more.</translation>
    </message>
    <message>
        <source>Menkää ajamaan vanteilla!</source>
        <translation>Go and race on your rims!</translation>
    </message>
    <message>
        <source>Kumi on kallista. Lisää rahaa!</source>
        <translation>Rubber is expensive. More money!</translation>
    </message>
    <message>
        <source>Tarvitsemme enemmän, jotta pito riittää.</source>
        <translation>We need more to keep you gripping.</translation>
    </message>
    <message>
        <source>Märän kelin seos maksaa lisää.</source>
        <translation>The wet compound costs extra.</translation>
    </message>
    <message>
        <source>Hyvä yritys, mutta ei riitä.</source>
        <translation>Nice try, but not enough.</translation>
    </message>
    <message>
        <source>Lisää rahaa, niin renkaat pitävät.</source>
        <translation>More money and the tyres will hold.</translation>
    </message>
    <message>
        <source>Tuolla hinnalla saatte vain kuivan kelin renkaat.</source>
        <translation>At that price you only get dry-weather tyres.</translation>
    </message>
    <message>
        <source>Kilpailijanne maksavat enemmän.</source>
        <translation>Your rivals pay more.</translation>
    </message>
    <message>
        <source>Harkitkaa uudelleen.</source>
        <translation>Think again.</translation>
    </message>
    <message>
        <source>Renkaat kuluvat, rahat eivät saa kulua pois.</source>
        <translation>Tyres wear out; our money mustn&apos;t.</translation>
    </message>
    <message>
        <source>Emme jaksa enää. Hyvästi!</source>
        <translation>We&apos;ve had enough. Goodbye!</translation>
    </message>
    <message>
        <source>Renkaamme menevät muille.</source>
        <translation>Our tyres are going to others.</translation>
    </message>
    <message>
        <source>Tinkiminen ei kiinnosta. Näkemiin.</source>
        <translation>We&apos;re not interested in haggling. Goodbye.</translation>
    </message>
    <message>
        <source>Pito loppui, neuvottelut myös.</source>
        <translation>Out of grip, and out of talks.</translation>
    </message>
    <message>
        <source>Sovittu! Renkaat tulevat tallille.</source>
        <translation>Deal! The tyres are on their way to your team.</translation>
    </message>
    <message>
        <source>Renkaat ovat teidän tuolla hinnalla.</source>
        <translation>The tyres are yours at that price.</translation>
    </message>
    <message>
        <source>Kättä päälle, kumit matkalla.</source>
        <translation>Let&apos;s shake on it, the rubber is on its way.</translation>
    </message>
    <message>
        <source>Mahtavaa! Parhaat seokset teille!</source>
        <translation>Fantastic! Our best compounds for you!</translation>
    </message>
    <message>
        <source>Upeaa! Renkaanne pitävät kuin liima.</source>
        <translation>Superb! Your tyres will stick like glue.</translation>
    </message>
    <message>
        <source>Loistava tarjous! Teemme teille omat renkaat.</source>
        <translation>A brilliant offer! We&apos;ll make tyres just for you.</translation>
    </message>
    <message>
        <source>Erinomaista!</source>
        <translation>Excellent!</translation>
    </message>
    <message>
        <source>Ilahduttavaa! Tervetuloa asiakkaaksi.</source>
        <translation>Delightful! Welcome aboard.</translation>
    </message>
    <message>
        <source>Jatkoa tuolla summalla? Ei käy!</source>
        <translation>Renew for that? No way!</translation>
    </message>
    <message>
        <source>Renkaat maksavat jatkossakin! Hyvästi.</source>
        <translation>Tyres still cost money! Goodbye.</translation>
    </message>
    <message>
        <source>Loukkaavaa vanhaa kumppania kohtaan.</source>
        <translation>An insult to an old partner.</translation>
    </message>
    <message>
        <source>Tuo tarjous päättää yhteistyön.</source>
        <translation>That offer ends our partnership.</translation>
    </message>
    <message>
        <source>Ilman rahaa ei jatketa.</source>
        <translation>No money, no renewal.</translation>
    </message>
    <message>
        <source>Kumin hinta on noussut.</source>
        <translation>The price of rubber has gone up.</translation>
    </message>
    <message>
        <source>Vielä vähän lisää, kiitos.</source>
        <translation>Just a little more, please.</translation>
    </message>
    <message>
        <source>Pidempi sopimus auttaisi.</source>
        <translation>A longer contract would help.</translation>
    </message>
    <message>
        <source>Emme jatka noin halvalla.</source>
        <translation>We won&apos;t renew that cheaply.</translation>
    </message>
    <message>
        <source>Kilpailijat maksavat paremmin.</source>
        <translation>Your rivals pay better.</translation>
    </message>
    <message>
        <source>Lähellä, mutta ei vielä.</source>
        <translation>Close, but not yet.</translation>
    </message>
    <message>
        <source>Märän kelin renkaat ovat kallistuneet.</source>
        <translation>Wet-weather tyres have gone up in price.</translation>
    </message>
    <message>
        <source>Lisää rahaa, niin jatketaan.</source>
        <translation>More money and we&apos;ll carry on.</translation>
    </message>
    <message>
        <source>Etsikää uusi rengastoimittaja.</source>
        <translation>Find yourselves a new tyre supplier.</translation>
    </message>
    <message>
        <source>Emme halua enää jatkaa.</source>
        <translation>We no longer want to carry on.</translation>
    </message>
    <message>
        <source>Yhteistyö päättyy.</source>
        <translation>The partnership is over.</translation>
    </message>
    <message>
        <source>Sovittu, renkaat tulevat jatkossakin.</source>
        <translation>Agreed, the tyres will keep coming.</translation>
    </message>
    <message>
        <source>Hienoa! Parhaat renkaat jatkossakin!</source>
        <translation>Great! The best tyres for you from now on too!</translation>
    </message>
    <message>
        <source>Ilolla jatkamme!</source>
        <translation>We&apos;ll gladly carry on!</translation>
    </message>
    <message>
        <source>Erinomaista yhteistyötä!</source>
        <translation>An excellent partnership!</translation>
    </message>
    <message>
        <source>Tuolla summalla saa vain salaattiöljyä! Hyvästi.</source>
        <translation>That buys you salad oil at best! Goodbye.</translation>
    </message>
    <message>
        <source>Loukkaavaa! Öljymme ovat parhaita.</source>
        <translation>Insulting! Our oils are the best.</translation>
    </message>
    <message>
        <source>Ilman rahaa ei tule tippaakaan bensaa.</source>
        <translation>No money, not a drop of fuel.</translation>
    </message>
    <message>
        <source>Naurettava tarjous. Keskustelu päättyi.</source>
        <translation>A ridiculous offer. This conversation is over.</translation>
    </message>
    <message>
        <source>Tankatkaa jossain muualla!</source>
        <translation>Go and fill up somewhere else!</translation>
    </message>
    <message>
        <source>Öljy on kallista. Lisää rahaa!</source>
        <translation>Oil is expensive. More money!</translation>
    </message>
    <message>
        <source>Polttoaineen hinta nousee koko ajan.</source>
        <translation>The price of fuel keeps rising.</translation>
    </message>
    <message>
        <source>Lisää rahaa, niin moottori pysyy voideltuna.</source>
        <translation>More money keeps your engine well oiled.</translation>
    </message>
    <message>
        <source>Tarvitsemme enemmän.</source>
        <translation>We need more.</translation>
    </message>
    <message>
        <source>Tuolla hinnalla saatte vain puoli tankkia.</source>
        <translation>At that price you get half a tank.</translation>
    </message>
    <message>
        <source>Jalostamomme vaatii enemmän.</source>
        <translation>Our refinery demands more.</translation>
    </message>
    <message>
        <source>Öljymme menevät muille.</source>
        <translation>Our oil is going to others.</translation>
    </message>
    <message>
        <source>Tankki on tyhjä, neuvottelut ohi.</source>
        <translation>The tank is empty and so are these talks.</translation>
    </message>
    <message>
        <source>Sovittu! Öljyt ja bensat toimitetaan.</source>
        <translation>Deal! The oil and fuel will be delivered.</translation>
    </message>
    <message>
        <source>Tuolla hinnalla tankit ovat teidän.</source>
        <translation>At that price the tanks are yours.</translation>
    </message>
    <message>
        <source>Mahtavaa! Parhaat seoksemme teille!</source>
        <translation>Fantastic! Our best blends for you!</translation>
    </message>
    <message>
        <source>Upeaa! Moottorinne kiittää.</source>
        <translation>Superb! Your engine will thank you.</translation>
    </message>
    <message>
        <source>Loistava tarjous!</source>
        <translation>A brilliant offer!</translation>
    </message>
    <message>
        <source>Erinomaista! Täysi tankki joka kisaan.</source>
        <translation>Excellent! A full tank for every race.</translation>
    </message>
    <message>
        <source>Hyvästi, pihit.</source>
        <translation>Goodbye, you cheapskates.</translation>
    </message>
    <message>
        <source>Öljyn hinta on noussut.</source>
        <translation>The price of oil has gone up.</translation>
    </message>
    <message>
        <source>Pidempi sopimus auttaisi hintaa.</source>
        <translation>A longer contract would help the price.</translation>
    </message>
    <message>
        <source>Bensa on kallistunut.</source>
        <translation>Fuel has got dearer.</translation>
    </message>
    <message>
        <source>Etsikää uusi öljytoimittaja.</source>
        <translation>Find yourselves a new oil supplier.</translation>
    </message>
    <message>
        <source>Sovittu, tankit täytetään jatkossakin.</source>
        <translation>Agreed, we&apos;ll keep your tanks full.</translation>
    </message>
    <message>
        <source>Hienoa! Parhaat öljyt jatkossakin!</source>
        <translation>Great! The best oil for you from now on too!</translation>
    </message>
    <message>
        <source>Moottori on auton tärkein osa ja myös kallein. Tehokas moottori vie kärkeen, mutta epäluotettava moottori hajoaa usein kesken kisan eikä auto pääse maaliin.</source>
        <translation>The engine is the car&apos;s most important part and its dearest. A powerful engine takes you to the front, but an unreliable one often blows up mid-race and the car never sees the flag.</translation>
    </message>
    <message>
        <source>Hinta</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Nykyinen moottoritoimittaja</source>
        <translation>Current engine supplier</translation>
    </message>
    <message>
        <source>Moottorin taso: %1</source>
        <translation>Engine level: %1</translation>
    </message>
    <message>
        <source>Moottorin luotettavuus: %1</source>
        <translation>Engine reliability: %1</translation>
    </message>
    <message>
        <source>Kenkää moottoritoimittajalle</source>
        <translation>Sack the engine supplier</translation>
    </message>
    <message>
        <source>Sinulla on jo moottoritoimittaja.</source>
        <translation>You already have an engine supplier.</translation>
    </message>
    <message>
        <source>Moottoritoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa moottoritoimittajan?</source>
        <translation>Dismissing the engine supplier costs %1 M€. Do you want to dismiss the engine supplier?</translation>
    </message>
    <message>
        <source>Uuden moottoritoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.</source>
        <translation>You can only talk to a new engine supplier once the old one has been sacked.</translation>
    </message>
    <message>
        <source>Taso on väliltä 10-20: mitä suurempi, sen parempi moottori.
Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori hajoaa.</source>
        <translation>Level ranges from 10 to 20: the higher, the better the engine.
Reliability ranges from 15 to 20: the higher, the less often the engine breaks down.</translation>
    </message>
    <message>
        <source>Renkailla on erikseen taso kuivalle ja märälle kelille. Renkaat eivät ratkaise yhtä paljon kuin moottori, mutta ne ovat myös halvempia.</source>
        <translation>Tyres have one level for the dry and another for the wet. They matter less than the engine, but they are cheaper too.</translation>
    </message>
    <message>
        <source>Nykyinen rengastoimittaja</source>
        <translation>Current tyre supplier</translation>
    </message>
    <message>
        <source>Renkaiden taso: %1</source>
        <translation>Tyre levels: %1</translation>
    </message>
    <message>
        <source>Kenkää rengastoimittajalle</source>
        <translation>Sack the tyre supplier</translation>
    </message>
    <message>
        <source>Sinulla on jo rengastoimittaja.</source>
        <translation>You already have a tyre supplier.</translation>
    </message>
    <message>
        <source>Rengastoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa rengastoimittajan?</source>
        <translation>Dismissing the tyre supplier costs %1 M€. Do you want to dismiss the tyre supplier?</translation>
    </message>
    <message>
        <source>Uuden rengastoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.</source>
        <translation>You can only talk to a new tyre supplier once the old one has been sacked.</translation>
    </message>
    <message>
        <source>Tasot ovat väliltä 10-20: mitä suurempi, sen paremmat renkaat.
Ensimmäinen luku on renkaiden taso kuivalla kelillä, toinen märällä kelillä.</source>
        <translation>Levels range from 10 to 20: the higher, the better the tyres.
The first number is the tyres&apos; level in the dry, the second in the wet.</translation>
    </message>
    <message>
        <source>Öljyt ja polttoaine vaikuttavat auton vauhtiin ja kestävyyteen. Ne eivät ole yhtä tärkeitä kuin moottori, mutta niilläkin on merkitystä.</source>
        <translation>Oil and fuel affect the car&apos;s speed and durability. They are not as important as the engine, but they still count.</translation>
    </message>
    <message>
        <source>Nykyinen öljytoimittaja</source>
        <translation>Current fuel and oil supplier</translation>
    </message>
    <message>
        <source>Öljyjen taso: %1</source>
        <translation>Fuel and oil level: %1</translation>
    </message>
    <message>
        <source>Öljyjen luotettavuus: %1</source>
        <translation>Fuel and oil reliability: %1</translation>
    </message>
    <message>
        <source>Kenkää öljytoimittajalle</source>
        <translation>Sack the fuel and oil supplier</translation>
    </message>
    <message>
        <source>Sinulla on jo öljytoimittaja.</source>
        <translation>You already have a fuel and oil supplier.</translation>
    </message>
    <message>
        <source>Öljytoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa öljytoimittajan?</source>
        <translation>Dismissing the fuel and oil supplier costs %1 M€. Do you want to dismiss the fuel and oil supplier?</translation>
    </message>
    <message>
        <source>Uuden öljytoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.</source>
        <translation>You can only talk to a new fuel and oil supplier once the old one has been sacked.</translation>
    </message>
    <message>
        <source>Taso on väliltä 10-20: mitä suurempi, sen paremmat öljyt ja bensat.
Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori leikkaa kiinni.</source>
        <translation>Level ranges from 10 to 20: the higher, the better the oil and fuel.
Reliability ranges from 15 to 20: the higher, the less often the engine seizes.</translation>
    </message>
    <message>
        <source>Sinulla ei ole toimittajaa, jolle antaa kenkää.</source>
        <translation>You have no supplier to sack.</translation>
    </message>
    <message>
        <source>Moottorin taso</source>
        <translation>Engine level</translation>
    </message>
    <message>
        <source>Moottorin luotettavuus</source>
        <translation>Engine reliability</translation>
    </message>
    <message>
        <source>Kuiva</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Märkä</source>
        <translation>Wet</translation>
    </message>
    <message>
        <source>Renkaiden taso kuivalla kelillä</source>
        <translation>Tyre level in the dry</translation>
    </message>
    <message>
        <source>Renkaiden taso märällä kelillä</source>
        <translation>Tyre level in the wet</translation>
    </message>
    <message>
        <source>Öljyjen taso</source>
        <translation>Oil level</translation>
    </message>
    <message>
        <source>Öljyjen luotettavuus</source>
        <translation>Oil reliability</translation>
    </message>
</context>
<context>
    <name>Talks</name>
    <message>
        <source>Neuvottelumme ovat vielä kesken.</source>
        <translation>We have not agreed terms yet.</translation>
    </message>
    <message>
        <source>Olemme löytäneet täydellisen harmonian.</source>
        <translation>We have found perfect harmony.</translation>
    </message>
    <message>
        <source>Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!</source>
        <translation>We are done talking. I want nothing more to do with you!</translation>
    </message>
    <message>
        <source>Neuvottelumme ovat kesken...</source>
        <translation>Our talks are under way...</translation>
    </message>
    <message>
        <source>Emme halua olla missään tekemisissä kanssanne!</source>
        <translation>We want nothing more to do with you!</translation>
    </message>
    <message>
        <source>En halua olla missään tekemisissä kanssanne!</source>
        <translation>I want nothing more to do with you!</translation>
    </message>
    <message>
        <source>Irtisanomisen vahvistus.</source>
        <translation>Confirm the dismissal.</translation>
    </message>
    <message numerus="yes">
        <source>%n vuotta</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
</TS>
