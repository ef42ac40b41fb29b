/*
 * Runs the deals for a team's chief designer: the screen's data, the market talk, hiring, renewal
 * and dismissal. The bid lives in session.offerAmount, which opening the screen or selecting an
 * entry loads. A talk stores that bid with the market entry or the team, along with the agreed
 * flag, and hiring or renewing then reads the stored values. Holding a designer closes the market
 * talk, while the renewal talk needs a held designer with no years left, so the two cannot run at
 * once. The functions that change the world check their conditions again and do nothing when these
 * fail, whatever the view showed.
 */
#include "contracts/designer.h"

#include <cmath>

#include "world/exact.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

using namespace contract_texts;

constexpr Text kAlready = KP_TEXT("Designer", "Sinulla on jo pääsinsinööri.");

Outcome refusal(Text text) {
    return refuse(translate(kInfo), translate(text));
}

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Also tells a known agreed length from an unknown one: 0 fails here, which signedYears relies on.
bool validYears(int years, int most) {
    return years >= 1 && years <= most;
}

// Market entries 1 .. the last with a name.
int lastListed(const World& w) {
    const auto& market = w.designerOffer[w.session.currentManager];
    // Gaps are counted: names in entries 1 and 3 give 3, and an empty market gives 0.
    int last = 0;
    for (int j = 1; j <= kDesignerOfferRows; ++j)
        if (!market[j].name.empty()) last = j;
    return last;
}

bool listed(const World& w, int entry) {
    // The range is tested first, so a bad entry number never reaches the array.
    return entry >= 1 && entry <= kDesignerOfferRows &&
           !w.designerOffer[w.session.currentManager][entry].name.empty();
}

const Team& ownTeam(const World& w) {
    return w.team[w.session.currentTeam];
}
Team& ownTeam(World& w) {
    return w.team[w.session.currentTeam];
}

// The name alone tells whether the post is filled, so clearing it is what empties the post.
bool holds(const Team& t) {
    return !t.designerName.empty();
}
// An expired designer still counts as held: the market talk stays closed until he is dismissed,
// and only the renewal is possible.
bool expired(const Team& t) {
    return holds(t) && t.designerYears <= 0;
}

std::string skillsText(const Rows<int, 5>& skill) {
    std::string text;
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) text += ' ';
        text += std::to_string(skill[k]);
    }
    return text;
}
std::array<std::string, 5> skillCells(const Rows<double, 5>& skill) {
    std::array<std::string, 5> cells;
    // The world's rows count from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 5; ++k)
        cells[static_cast<std::size_t>(k - 1)] = plainNumber(skill[k]);
    return cells;
}

// Closed is tested before agreed, so a closed entry can never offer the final step. Only an agreed
// talk sets the last flag, and only an ongoing one sets the first two.
TalkControls entryControls(const DesignerOffer& o) {
    if (!o.open) return {translate(kTalkClosed), false, false, false};
    if (o.agreed) return {translate(kTalkAgreed), false, false, true};
    return {translate(kTalkOngoing), true, true, false};
}

// The length signed: the agreed one, or the slider's when that is not known.
int signedYears(int agreed, int years, int most) {
    // Agreed 3 with the slider at 5 signs 3; agreed 0 with the slider at 5 signs 5.
    return validYears(agreed, most) ? agreed : years;
}

Outcome noGame() {
    return refusal(kNoGame);
}

}  // namespace

// Builds the page in stages: fixed texts, market rows, the card, then either the held designer's
// state or the selected entry's talk. It changes nothing in the world, so it can be called again
// after each action.
DesignerView designerView(const World& w, int entry) {
    DesignerView v;
    v.title = translate("Common", "Insinöörit");
    v.intro = translate(
        "Designer",
        "Pääinsinööri suunnittelee autosi. Hänen taitonsa ratkaisevat, kuinka hyviksi auton "
        "osat voidaan kehittää, ja kisataktikointi auttaa varikkopysähdysten ajoituksessa.");
    v.columns = {translate("Common", "Nimi"), translate("Common", "Ikä"),
                 translate("Common", "AE"),   translate("Common", "JÄ"),
                 translate("Common", "VA"),   translate("Common", "EL"),
                 translate("Common", "KT"),   translate("Common", "PP")};
    // One tip for each heading, in the same order; the blank ones keep name and age in step with
    // the columns.
    v.columnTips = {"",
                    "",
                    translate("Designer", "Aerodynamiikka"),
                    translate("Designer", "Jäähdytys"),
                    translate("Common", "Vaihdelaatikko"),
                    translate("Designer", "Elektroniikka"),
                    translate("Designer", "Kisataktikointi"),
                    translate("Designer", "Palkkapyyntö")};
    v.legend = {
        translate("Designer", "AE = Aerodynamiikka"),  translate("Designer", "JÄ = Jäähdytys"),
        translate("Designer", "VA = Vaihdelaatikko"),  translate("Designer", "EL = Elektroniikka"),
        translate("Designer", "KT = Kisataktikointi"), translate("Designer", "PP = Palkkapyyntö")};
    v.cardTitle = translate("Designer", "Nykyinen pääinsinööri");
    v.terminateCaption = translate("Designer", "Kenkää pääinsinöörille");
    v.note = translate(
        "Designer",
        "Halutessasi vaihtaa pääinsinööriä on sinun potkittava ensin entinen ulos. Vasta tämän "
        "jälkeen voit ottaa uuden tilalle.");
    // Without a game only the fixed texts are filled; what follows reads the current manager and
    // team.
    if (!w.gameRunning()) return v;

    const auto& market = w.designerOffer[w.session.currentManager];
    // Unnamed entries before the last name get a row too, so row index j - 1 always belongs to
    // entry j, and are not marked as closed.
    for (int j = 1; j <= lastListed(w); ++j) {
        const DesignerOffer& o = market[j];
        v.rows.push_back({o.name, plainNumber(o.age), skillCells(o.skill), oneDecimal(o.salary),
                          !o.name.empty() && !o.open});
    }
    // The list can be read and sorted whatever is held; only the talk closes.
    v.listEnabled = true;
    // The working amount is a bid only while a talk is open: the weekly accounts use the same
    // field for their running total, so a held contract shows no figure.
    const std::string bid = twoDecimals(w.session.offerAmount);

    const Team& t = ownTeam(w);
    v.card = {
        withArgs(translate("Designer", "Nimi: %1    Ikä: %2"),
                 {t.designerName, std::to_string(t.designerAge)}),
        withArgs(translate("Designer", "Pääinsinöörin taso: %1"), {skillsText(t.designerSkill)}),
        withArgs(translate("Common", "Sopimuksen hinta: %1 M€"), {plainNumber(t.designerSalary)}),
        withArgs(translate("Common", "Sopimuksen kesto: %1"), {yearsText(t.designerYears)}) +
            (t.designerRetiring ? translate("Common", "   ELÄKE!") : "")};
    // With a designer held the selected entry plays no part: the market controls are off,
    // dismissal is on, and the function returns before it looks at the entry.
    if (holds(t)) {
        v.controls = {translate(kAlready), false, false, false};
        v.terminate = true;
        if (expired(t)) {
            v.renewal.shown = true;
            v.renewal.amount = bid;
            // A broken-off renewal comes first, then an agreed one, the same order as in
            // entryControls.
            if (!t.designerRenewOpen)
                v.renewal.controls = {translate(kRenewalClosed), false, false, false};
            else if (t.designerRenewAgreed) {
                v.renewal.controls = {translate(kTalkAgreed), false, false, true};
                v.renewal.agreedYears = t.designerRenewYears;
            } else
                v.renewal.controls = {translate(kRenewalOngoing), true, true, false};
        }
        return v;
    }
    // An entry out of range or without a name leaves the amount empty and the controls at their
    // defaults.
    if (listed(w, entry)) {
        v.amount = bid;
        v.controls = entryControls(market[entry]);
        if (market[entry].agreed) v.agreedYears = market[entry].agreedYears;
    }
    return v;
}

// The result is the entry to select, 1 in each case. The two loads below exclude each other,
// because an expired contract implies a held designer; during a running contract the working
// amount is left as it was.
int openDesignerScreen(World& w) {
    if (!w.gameRunning()) return 1;
    const Team& t = ownTeam(w);
    if (!holds(t)) selectDesignerEntry(w, 1);
    if (expired(t)) w.session.offerAmount = t.designerRenewSalary;
    return 1;
}

void selectDesignerEntry(World& w, int entry) {
    if (!w.gameRunning() || holds(ownTeam(w)) || !listed(w, entry)) return;
    // askSalary holds the last bid made to him, since negotiateDesigner writes it back, so
    // returning to an entry resumes from that bid and not from his request.
    w.session.offerAmount = w.designerOffer[w.session.currentManager][entry].askSalary;
}

// Plays one round of the market talk and records its outcome on the entry. It returns nothing, and
// makes no draw of its own, when the post is filled, the entry is not listed, the length is out of
// range, or the talk is closed or already agreed.
std::optional<Talk> negotiateDesigner(World& w, int entry, int years, Random& rng) {
    if (!w.gameRunning() || holds(ownTeam(w)) || !listed(w, entry)) return std::nullopt;
    if (!validYears(years, kDesignerYearsMax)) return std::nullopt;
    DesignerOffer& o = w.designerOffer[w.session.currentManager][entry];
    if (!o.open || o.agreed) return std::nullopt;

    const double bid = w.session.offerAmount;
    // His request o.salary goes in unchanged on each round; only the bid differs.
    const TalkTerms terms{ContractKind::Designer, o.salary, bid, w.session.currentTeam, 0, years};
    Talk talk = negotiate(terms, designerTalkTexts(), rng);
    // Stored whatever the answer was, because hireDesigner takes the salary from here.
    o.askSalary = bid;
    // The entry keeps its name and place in the list but takes no more bids.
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
    // Agreed for 3 years and moved to 4, the talk opens again; moved to 3 again, nothing happens.
    // A closed talk stays closed.
    if (!o.open || !o.agreed || o.agreedYears == years) return false;
    o.agreed = false;
    return true;
}

// Copies the agreed entry to the team and then removes it from the market. No money is taken here;
// the salary is only recorded in the team.
Outcome hireDesigner(World& w, int entry, int years) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (holds(t)) return refusal(kAlready);
    if (!listed(w, entry) || !validYears(years, kDesignerYearsMax)) return refusal(kNotAgreed);
    auto& market = w.designerOffer[w.session.currentManager];
    const DesignerOffer hired = market[entry];
    if (!hired.agreed) return refusal(kNotAgreed);

    t.designerName = hired.name;
    for (int k = 1; k <= 5; ++k)
        t.designerSkill[k] = static_cast<int>(hired.skill[k]);
    t.designerAge = static_cast<int>(hired.age);
    // The bid he accepted: the working amount may have moved on other screens since.
    t.designerSalary = hired.askSalary;
    // And the length he agreed to, whatever the slider says by now.
    t.designerYears = signedYears(hired.agreedYears, years, kDesignerYearsMax);
    // The flag belongs to the post and not to the person, so a predecessor's must not pass to the
    // new man.
    t.designerRetiring = false;

    // Hiring entry 2 moves 3 to 2, 4 to 3 and so on. The loop stops one short of the end so that j
    // + 1 stays in range, and does nothing when the last entry was hired.
    for (int j = entry; j < kDesignerOfferRows; ++j)
        market[j] = market[j + 1];
    // Without this the last designer would be listed twice, as his entry has just been copied up.
    // Afterwards the entry number passed in means the next man, if there is one.
    market[kDesignerOfferRows] = DesignerOffer{};
    market[kDesignerOfferRows].open = true;
    return std::nullopt;
}

// The same round as negotiateDesigner, but the state sits in the team's renewal fields and the
// current salary serves as the request.
std::optional<Talk> negotiateDesignerRenewal(World& w, int years, Random& rng) {
    if (!w.gameRunning() || !validYears(years, kRenewalYearsMax)) return std::nullopt;
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || t.designerRenewAgreed) return std::nullopt;

    const double bid = w.session.offerAmount;
    const TalkTerms terms{
        ContractKind::Designer, t.designerSalary, bid, w.session.currentTeam, 0, years};
    Talk talk = negotiateRenewal(terms, designerRenewalTexts(), rng);
    // Kept apart from designerSalary until renewDesigner signs, so the next round still starts
    // from the old salary.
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

// The renewal counterpart of reopenDesignerTalk: it only withdraws the agreement, and the stored
// bid stays for the next round.
bool reopenDesignerRenewal(World& w, int years) {
    if (!w.gameRunning()) return false;
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || !t.designerRenewAgreed ||
        t.designerRenewYears == years)
        return false;
    t.designerRenewAgreed = false;
    return true;
}

// Puts the agreed bid and length in force. The years are then above zero, so the contract no
// longer counts as expired and the renewal frame disappears from the view.
Outcome renewDesigner(World& w, int years) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (!expired(t) || !t.designerRenewOpen || !t.designerRenewAgreed ||
        !validYears(years, kRenewalYearsMax))
        return refusal(kNotAgreed);
    t.designerSalary = t.designerRenewSalary;
    t.designerYears = signedYears(t.designerRenewYears, years, kRenewalYearsMax);
    // Cleared so that the next expiry starts with a new talk instead of this old agreement.
    t.designerRenewAgreed = false;
    t.designerRenewOpen = true;
    return std::nullopt;
}

// Only asks and changes nothing. terminateDesigner calls it again for its refusals, so both steps
// apply the same conditions.
Ask askTerminateDesigner(const World& w) {
    if (!w.gameRunning()) return refusedAsk(*noGame());
    const Team& t = ownTeam(w);
    if (!holds(t))
        return refusedAsk(*refusal(KP_TEXT("Designer", "Sinulla ei ole pääinsinööriä.")));
    const Currency cost = terminationCost(t.designerYears, t.designerSalary);
    return askYesNo(translate(kTerminationTitle),
                    withArgs(translate("Designer",
                                       "Pääinsinöörin irtisanominen maksaa %1 M€. "
                                       "Haluatko irtisanoa pääinsinöörin?"),
                             {plainNumber(cost)}));
}

Outcome terminateDesigner(World& w, Random& rng) {
    const Ask ask = askTerminateDesigner(w);
    if (ask.refusal) return ask.refusal;
    Team& t = ownTeam(w);
    // The cost must be taken before the fields below are cleared, as it is worked out from the
    // remaining years and the salary.
    t.money -= terminationEuros(t.designerYears, t.designerSalary);

    auto& market = w.designerOffer[w.session.currentManager];
    // Takes the first unnamed entry. If the market is full the loop finds none and he is gone, but
    // the post is emptied all the same.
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
        // The first bid shown for him then equals his request.
        o.askSalary = o.salary;
        o.reserved = 1;
        o.agreed = false;
        // One who broke off the renewal talks will not talk in the market either: he takes the
        // team's renewal flag with him, whatever is left of his contract.
        o.open = t.designerRenewOpen;
        break;
    }

    // Must come after the market copy, which reads these fields. The empty name is what opens the
    // market talk again.
    t.designerName.clear();
    t.designerSkill = {};
    t.designerAge = 0;
    t.designerSalary = 0;
    t.designerYears = 0;
    t.designerRetiring = false;
    return std::nullopt;
}

Question designerHelp() {
    return {translate("Common", "Mystisten lyhennelmien selitykset"),
            translate("Designer",
                      "AE = Aerodynamiikka: kuinka sulavalinjaisen auton hän suunnittelee.\n"
                      "JÄ = Jäähdytys: kuinka viileänä hänen autonsa pysyy.\n"
                      "VA = Vaihdelaatikko: vaihdelaatikkokin on hänen käsialaansa.\n"
                      "EL = Elektroniikka: auton johdotukset ja laitteet.\n"
                      "KT = Kisataktikointi: kuinka hyvin hän ajoittaa varikkopysähdykset ja "
                      "polttoainemäärät.\n"
                      "Arvot väliltä 10-20. Mitä suurempi, sen parempi.")};
}

namespace {

// The groups are told apart by position alone: break-off, counter, walk-out, acceptance, delighted
// acceptance. They hold 5, 10, 5, 5 and 5 lines, so keep both order and counts when editing.
const TalkTexts kDesignerTalk = {
    {KP_TEXT("Designer",
             "Tuollaisella palkalla en suunnittele edes saippualaatikkoautoa! Hyvästi."),
     KP_TEXT("Designer", "Loukkaavaa. Olen alani huippu."),
     KP_TEXT("Designer", "Minä en tee töitä almuilla."),
     KP_TEXT("Designer", "Tämä keskustelu on ohi."),
     KP_TEXT("Designer", "Etsikää joku harjoittelija.")},
    {KP_TEXT("Designer", "Osaamiseni maksaa. Tarvitsen enemmän."),
     KP_TEXT("Common", "Hyvä alku, mutta ei riitä."),
     KP_TEXT("Designer", "Muutkin tallit haluavat minut."),
     KP_TEXT("Designer", "Lisää palkkaa, niin autonne kulkee."),
     KP_TEXT("Designer", "Pitkä sopimus maksaa enemmän."),
     KP_TEXT("Common", "Harkitkaa tarjoustanne uudelleen."),
     KP_TEXT("Designer", "Perheeni ei elä tuolla summalla."),
     KP_TEXT("Designer", "Tuulitunneliaikani on kallista."),
     KP_TEXT("Designer", "Vähän lisää, niin piirrän teille voittajan."),
     KP_TEXT("Designer", "Olemme lähellä.")},
    {KP_TEXT("Designer", "Kärsivällisyyteni loppui. Hyvästi!"),
     KP_TEXT("Designer", "Menen suunnittelemaan kilpailijoille."),
     KP_TEXT("Designer", "En jaksa enää tinkiä."), KP_TEXT("Common", "Tämä oli tässä."),
     KP_TEXT("Designer", "Näkemiin, pihit.")},
    {KP_TEXT("Designer", "Sovittu! Aloitan piirtämisen heti."),
     KP_TEXT("Designer", "Hyvä on, tulen tallillenne."),
     KP_TEXT("Designer", "Hyväksyn tarjouksen."), KP_TEXT("Common", "Kättä päälle."),
     KP_TEXT("Designer", "Tuolla palkalla suunnittelen teille auton.")},
    {KP_TEXT("Designer", "Mahtavaa! Teen teille elämäni auton!"),
     KP_TEXT("Designer", "Upea tarjous! En malta odottaa."),
     KP_TEXT("Designer", "Erinomaista! Tästä tulee hieno yhteistyö."),
     KP_TEXT("Designer", "Loistavaa! Olette unelmatyönantaja."),
     KP_TEXT("Designer", "Ilahduttavaa! Piirrän yötä päivää.")},
};

// The same five groups in the same order and sizes as kDesignerTalk, worded for a man who already
// works for the team.
const TalkTexts kDesignerRenewal = {
    {KP_TEXT("Designer", "Jatkoa tuolla palkalla? Ei ikinä!"),
     KP_TEXT("Designer", "Loukkaatte minua. Hyvästi."),
     KP_TEXT("Designer", "Ansaitsen paljon enemmän."),
     KP_TEXT("Designer", "Tämä päättää yhteistyömme."), KP_TEXT("Designer", "En jatka almuilla.")},
    {KP_TEXT("Common", "Jatko maksaa hieman enemmän."),
     KP_TEXT("Designer", "Olen kehittynyt. Palkankin pitää kehittyä."),
     KP_TEXT("Common", "Vielä vähän lisää."), KP_TEXT("Designer", "Muutkin tallit soittelevat."),
     KP_TEXT("Common", "Korottakaa tarjousta."), KP_TEXT("Designer", "En jatka noin halvalla."),
     KP_TEXT("Designer", "Pidempi sopimus maksaa lisää."), KP_TEXT("Common", "Melkein."),
     KP_TEXT("Designer", "Autonne kulkee minun ansiostani."),
     KP_TEXT("Designer", "Lisää palkkaa, niin jatketaan.")},
    {KP_TEXT("Designer", "Riittää! Lähden."), KP_TEXT("Designer", "Etsikää uusi pääinsinööri."),
     KP_TEXT("Designer", "En halua enää jatkaa."), KP_TEXT("Common", "Tinkiminen loppuu tähän."),
     KP_TEXT("Designer", "Yhteistyömme päättyy.")},
    {KP_TEXT("Common", "Jatketaan!"), KP_TEXT("Designer", "Sovittu, jatkan tallissanne."),
     KP_TEXT("Common", "Jatkosopimus on tehty."), KP_TEXT("Designer", "Hyväksyn jatkon."),
     KP_TEXT("Common", "Kättä päälle.")},
    {KP_TEXT("Designer", "Hienoa! Jatkan ilolla!"), KP_TEXT("Common", "Upea jatkotarjous!"),
     KP_TEXT("Common", "Mahtavaa, jatketaan!"),
     KP_TEXT("Designer", "Erinomaista! Tästä tulee vielä parempaa."),
     KP_TEXT("Designer", "Olette paras työnantajani.")},
};

}  // namespace

// The tables are local to this file; these two functions give access by reference, valid for the
// whole run.
const TalkTexts& designerTalkTexts() {
    return kDesignerTalk;
}
const TalkTexts& designerRenewalTexts() {
    return kDesignerRenewal;
}

}  // namespace kisapomo
