#include "contracts/designer.h"

#include <cmath>

#include "world/exact.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

using namespace supplier_texts;

constexpr const char* kAlready = "Sinulla on jo pääsinsinööri.";

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

bool validYears(int years, int most) {
    return years >= 1 && years <= most;
}

// Market entries 1 .. the last with a name.
int lastListed(const World& w) {
    const auto& market = w.designerOffer[w.session.currentManager];
    int last = 0;
    for (int j = 1; j <= kDesignerOfferRows; ++j)
        if (!market[j].name.empty()) last = j;
    return last;
}

bool listed(const World& w, int entry) {
    return entry >= 1 && entry <= kDesignerOfferRows &&
           !w.designerOffer[w.session.currentManager][entry].name.empty();
}

const Team& ownTeam(const World& w) {
    return w.team[w.session.currentTeam];
}
Team& ownTeam(World& w) {
    return w.team[w.session.currentTeam];
}

bool holds(const Team& t) {
    return !t.designerName.empty();
}
bool expired(const Team& t) {
    return holds(t) && t.designerYears <= 0;
}

std::string skillsText(const Rows<int, 5>& skill) {
    std::string text;
    for (int k = 1; k <= 5; ++k)
        text += (k > 1 ? " " : "") + std::to_string(skill[k]);
    return text;
}
std::string skillsText(const Rows<double, 5>& skill) {
    std::string text;
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) text += ' ';
        text += plainNumber(skill[k]);
    }
    return text;
}

TalkControls entryControls(const DesignerOffer& o) {
    if (!o.open) return {kTalkClosed, false, false, false};
    if (o.agreed) return {kTalkAgreed, false, false, true};
    return {kTalkOngoing, true, true, false};
}

// The length signed: the agreed one, or the slider's when that is not known.
int signedYears(int agreed, int years, int most) {
    return validYears(agreed, most) ? agreed : years;
}

Outcome noGame() {
    return refuse(kInfo, kNoGame);
}

}  // namespace

DesignerView designerView(const World& w, int entry) {
    DesignerView v;
    v.title = "Insinöörit";
    v.intro =
        "Pääinsinööri suunnittelee autosi. Hänen taitonsa ratkaisevat, kuinka hyviksi auton "
        "osat voidaan kehittää, ja kisataktikointi auttaa varikkopysähdysten ajoituksessa.";
    v.columns = {"Nimi", "Ikä", "AE JÄ VA EL KT", "PP"};
    v.legend = {"AE = Aerodynamiikka", "JÄ = Jäähdytys",       "VA = Vaihdelaatikko",
                "EL = Elektroniikka",  "KT = Kisataktikointi", "PP = Palkkapyyntö"};
    v.cardTitle = "Nykyinen pääinsinööri";
    v.terminateCaption = "Kenkää pääinsinöörille";
    v.note =
        "Halutessasi vaihtaa pääinsinööriä on sinun potkittava ensin entinen ulos. Vasta tämän "
        "jälkeen voit ottaa uuden tilalle.";
    if (!w.gameRunning()) return v;

    const auto& market = w.designerOffer[w.session.currentManager];
    for (int j = 1; j <= lastListed(w); ++j) {
        const DesignerOffer& o = market[j];
        v.rows.push_back({o.name, plainNumber(o.age), skillsText(o.skill), oneDecimal(o.salary),
                          !o.name.empty() && !o.open});
    }
    v.amount = twoDecimals(w.session.offerAmount);

    const Team& t = ownTeam(w);
    v.card = {"Nimi: " + t.designerName + "    Ikä: " + std::to_string(t.designerAge),
              "Pääinsinöörin taso: " + skillsText(t.designerSkill),
              "Sopimuksen hinta: " + plainNumber(t.designerSalary) + " M€",
              "Sopimuksen kesto: " + yearsText(t.designerYears) +
                  (t.designerRetiring ? "   ELÄKE!" : "")};
    if (holds(t)) {
        v.controls = {kAlready, false, false, false};
        v.terminate = true;
        if (expired(t)) {
            v.renewal.shown = true;
            v.renewal.amount = v.amount;
            if (!t.designerRenewOpen)
                v.renewal.controls = {kRenewalClosed, false, false, false};
            else if (t.designerRenewAgreed) {
                v.renewal.controls = {kTalkAgreed, false, false, true};
                v.renewal.agreedYears = t.designerRenewYears;
            } else
                v.renewal.controls = {kRenewalOngoing, true, true, false};
        }
        return v;
    }
    v.listEnabled = true;
    if (listed(w, entry)) {
        v.controls = entryControls(market[entry]);
        if (market[entry].agreed) v.agreedYears = market[entry].agreedYears;
    }
    return v;
}

int openDesignerScreen(World& w) {
    if (!w.gameRunning()) return 1;
    const Team& t = ownTeam(w);
    if (!holds(t)) selectDesignerEntry(w, 1);
    if (expired(t)) w.session.offerAmount = t.designerRenewSalary;
    return 1;
}

void selectDesignerEntry(World& w, int entry) {
    if (!w.gameRunning() || holds(ownTeam(w)) || !listed(w, entry)) return;
    w.session.offerAmount = w.designerOffer[w.session.currentManager][entry].askSalary;
}

std::optional<Talk> negotiateDesigner(World& w, int entry, int years, Random& rng) {
    if (!w.gameRunning() || holds(ownTeam(w)) || !listed(w, entry)) return std::nullopt;
    if (!validYears(years, kDesignerYearsMax)) return std::nullopt;
    DesignerOffer& o = w.designerOffer[w.session.currentManager][entry];
    if (!o.open || o.agreed) return std::nullopt;

    const double bid = w.session.offerAmount;
    const TalkTerms terms{ContractKind::Designer, o.salary, bid, w.session.currentTeam, 0, years};
    Talk talk = negotiate(terms, designerTalkTexts(), rng);
    o.askSalary = bid;
    if (talk.over()) o.open = false;
    if (talk.agreed()) {
        o.agreed = true;
        o.agreedYears = years;
    }
    return talk;
}

bool reopenDesignerTalk(World& w, int entry, int years) {
    if (!w.gameRunning() || holds(ownTeam(w)) || !listed(w, entry)) return false;
    DesignerOffer& o = w.designerOffer[w.session.currentManager][entry];
    if (!o.open || !o.agreed || o.agreedYears == years) return false;
    o.agreed = false;
    return true;
}

Outcome hireDesigner(World& w, int entry, int years) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (holds(t)) return refuse(kInfo, kAlready);
    if (!listed(w, entry) || !validYears(years, kDesignerYearsMax))
        return refuse(kInfo, kNotAgreed);
    auto& market = w.designerOffer[w.session.currentManager];
    const DesignerOffer hired = market[entry];
    if (!hired.agreed) return refuse(kInfo, kNotAgreed);

    t.designerName = hired.name;
    for (int k = 1; k <= 5; ++k)
        t.designerSkill[k] = static_cast<int>(hired.skill[k]);
    t.designerAge = static_cast<int>(hired.age);
    // The bid he accepted: the working amount may have moved on other screens since.
    t.designerSalary = hired.askSalary;
    // And the length he agreed to, whatever the slider says by now.
    t.designerYears = signedYears(hired.agreedYears, years, kDesignerYearsMax);
    t.designerRetiring = false;

    for (int j = entry; j < kDesignerOfferRows; ++j)
        market[j] = market[j + 1];
    market[kDesignerOfferRows] = DesignerOffer{};
    market[kDesignerOfferRows].open = true;
    return std::nullopt;
}

std::optional<Talk> negotiateDesignerRenewal(World& w, int years, Random& rng) {
    if (!w.gameRunning() || !validYears(years, kRenewalYearsMax)) return std::nullopt;
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || t.designerRenewAgreed) return std::nullopt;

    const double bid = w.session.offerAmount;
    const TalkTerms terms{
        ContractKind::Designer, t.designerSalary, bid, w.session.currentTeam, 0, years};
    Talk talk = negotiateRenewal(terms, designerRenewalTexts(), rng);
    t.designerRenewSalary = bid;
    if (talk.over()) {
        t.designerRenewOpen = false;
        t.designerRenewAgreed = false;
    }
    if (talk.agreed()) {
        t.designerRenewAgreed = true;
        t.designerRenewYears = years;
    }
    return talk;
}

bool reopenDesignerRenewal(World& w, int years) {
    if (!w.gameRunning()) return false;
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || !t.designerRenewAgreed ||
        t.designerRenewYears == years)
        return false;
    t.designerRenewAgreed = false;
    return true;
}

Outcome renewDesigner(World& w, int years) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || !t.designerRenewAgreed ||
        !validYears(years, kRenewalYearsMax))
        return refuse(kInfo, kNotAgreed);
    t.designerSalary = t.designerRenewSalary;
    t.designerYears = signedYears(t.designerRenewYears, years, kRenewalYearsMax);
    t.designerRenewAgreed = false;
    t.designerRenewOpen = true;
    return std::nullopt;
}

Ask askTerminateDesigner(const World& w) {
    if (!w.gameRunning()) return refusedAsk(*noGame());
    const Team& t = ownTeam(w);
    if (!holds(t)) return refusedAsk({kInfo, "Sinulla ei ole pääinsinööriä."});
    const Currency cost = terminationCost(t.designerYears, t.designerSalary);
    return askYesNo(kTerminationTitle, "Pääinsinöörin irtisanominen maksaa " + plainNumber(cost) +
                                           " M€. Haluatko irtisanoa pääinsinöörin?");
}

Outcome terminateDesigner(World& w, Random& rng) {
    const Ask ask = askTerminateDesigner(w);
    if (ask.refusal) return ask.refusal;
    Team& t = ownTeam(w);
    t.money -= terminationEuros(t.designerYears, t.designerSalary);

    auto& market = w.designerOffer[w.session.currentManager];
    for (int j = 1; j <= kDesignerOfferRows; ++j) {
        if (!market[j].name.empty()) continue;
        DesignerOffer& o = market[j];
        o = DesignerOffer{};
        o.name = t.designerName;
        o.age = t.designerAge;
        int sum = 0;
        for (int k = 1; k <= 5; ++k) {
            o.skill[k] = t.designerSkill[k];
            sum += t.designerSkill[k];
        }
        // Int((mean - 1 + r)^2 / 15) on the exact mean, which may have a fifth in it.
        const Exact base = Exact::ratio(sum - 5 + 5 * Int(rng.rnd() * 3), 5);
        o.salary = static_cast<double>((base * base * Exact::ratio(1, 15)).floor());
        o.askSalary = o.salary;
        o.reserved = 1;
        o.agreed = false;
        // One who broke off the renewal will not talk in the market either. The renewal flag
        // speaks only for an expired contract: before the first season change, or for a
        // designer hired after one who refused, it still holds an old value.
        o.open = !expired(t) || t.designerRenewOpen;
        break;
    }

    t.designerName.clear();
    t.designerSkill = {};
    t.designerAge = 0;
    t.designerSalary = 0;
    t.designerYears = 0;
    t.designerRetiring = false;
    return std::nullopt;
}

Question designerHelp() {
    return {"Mystisten lyhennelmien selitykset",
            "AE = Aerodynamiikka: kuinka sulavalinjaisen auton hän suunnittelee.\n"
            "JÄ = Jäähdytys: kuinka viileänä hänen autonsa pysyy.\n"
            "VA = Vaihdelaatikko: vaihdelaatikkokin on hänen käsialaansa.\n"
            "EL = Elektroniikka: auton johdotukset ja laitteet.\n"
            "KT = Kisataktikointi: kuinka hyvin hän ajoittaa varikkopysähdykset ja "
            "polttoainemäärät.\n"
            "Arvot väliltä 10-20. Mitä suurempi, sen parempi."};
}

namespace {

const TalkTexts kDesignerTalk = {
    {"Tuollaisella palkalla en suunnittele edes saippualaatikkoautoa! Hyvästi.",
     "Loukkaavaa. Olen alani huippu.", "Minä en tee töitä almuilla.", "Tämä keskustelu on ohi.",
     "Etsikää joku harjoittelija."},
    {"Osaamiseni maksaa. Tarvitsen enemmän.", "Hyvä alku, mutta ei riitä.",
     "Muutkin tallit haluavat minut.", "Lisää palkkaa, niin autonne kulkee.",
     "Pitkä sopimus maksaa enemmän.", "Harkitkaa tarjoustanne uudelleen.",
     "Perheeni ei elä tuolla summalla.", "Tuulitunneliaikani on kallista.",
     "Vähän lisää, niin piirrän teille voittajan.", "Olemme lähellä."},
    {"Kärsivällisyyteni loppui. Hyvästi!", "Menen suunnittelemaan kilpailijoille.",
     "En jaksa enää tinkiä.", "Tämä oli tässä.", "Näkemiin, pihit."},
    {"Sovittu! Aloitan piirtämisen heti.", "Hyvä on, tulen tallillenne.", "Hyväksyn tarjouksen.",
     "Kättä päälle.", "Tuolla palkalla suunnittelen teille auton."},
    {"Mahtavaa! Teen teille elämäni auton!", "Upea tarjous! En malta odottaa.",
     "Erinomaista! Tästä tulee hieno yhteistyö.", "Loistavaa! Olette unelmatyönantaja.",
     "Ilahduttavaa! Piirrän yötä päivää."},
};

const TalkTexts kDesignerRenewal = {
    {"Jatkoa tuolla palkalla? Ei ikinä!", "Loukkaatte minua. Hyvästi.", "Ansaitsen paljon enemmän.",
     "Tämä päättää yhteistyömme.", "En jatka almuilla."},
    {"Jatko maksaa hieman enemmän.", "Olen kehittynyt. Palkankin pitää kehittyä.",
     "Vielä vähän lisää.", "Muutkin tallit soittelevat.", "Korottakaa tarjousta.",
     "En jatka noin halvalla.", "Pidempi sopimus maksaa lisää.", "Melkein.",
     "Autonne kulkee minun ansiostani.", "Lisää palkkaa, niin jatketaan."},
    {"Riittää! Lähden.", "Etsikää uusi pääinsinööri.", "En halua enää jatkaa.",
     "Tinkiminen loppuu tähän.", "Yhteistyömme päättyy."},
    {"Jatketaan!", "Sovittu, jatkan tallissanne.", "Jatkosopimus on tehty.", "Hyväksyn jatkon.",
     "Kättä päälle."},
    {"Hienoa! Jatkan ilolla!", "Upea jatkotarjous!", "Mahtavaa, jatketaan!",
     "Erinomaista! Tästä tulee vielä parempaa.", "Olette paras työnantajani."},
};

}  // namespace

const TalkTexts& designerTalkTexts() {
    return kDesignerTalk;
}
const TalkTexts& designerRenewalTexts() {
    return kDesignerRenewal;
}

}  // namespace kisapomo
