/*
 * Runs the main sponsor's market, talks, contract and renewal for the session's current team and
 * manager. The view only reads the world and says which controls are live; the operations make
 * their own checks before they write, so a press the view would not allow is refused. A talk
 * rewrites an offer record, signing copies that record into the team, and termination charges the
 * team and empties the same fields. The market is open to a team without a sponsor, the renewal to
 * one whose contract has run out.
 */
#include "contracts/sponsors.h"

#include <cmath>
#include <cstdint>

#include "contracts/negotiation.h"
#include "contracts/suppliers.h"
#include "world/exact.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

using namespace contract_texts;
using namespace sponsor_texts;

// Rounds towards minus infinity. With a draw in [0, 1), Int(draw * n) gives 0 to n - 1.
int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// Int(value × numerator / denominator) on the exact decimal value: 200 × 1.025 is 205, not
// the 204.99... that binary doubles make of it.
int scaledDown(Currency value, int numerator, int denominator) {
    // The floor drops the fraction, so a small raise on a small sum can vanish: 30 × 103/100 is
    // 30.9 and stays 30, while 40 × 103/100 is 41.2 and becomes 41. The floor has to come last,
    // since 103/100 rounded down by itself would be 1.
    return static_cast<int>((Exact::of(value) * Exact::ratio(numerator, denominator)).floor());
}

// The position is the target code, here and in kCardTargetLines, so both tables need
// kSponsorTargetMax + 1 entries in the same order. Code 0 carries no penalty sentence, and
// cardLines() skips its empty entry.
constexpr Text kTargets[] = {KP_TEXT("Sponsors", "Ei mitään"), KP_TEXT("Sponsors", "Pisteille"),
                             KP_TEXT("Sponsors", "Yli 20 pistettä"),
                             KP_TEXT("Sponsors", "Voitto(ja)"), KP_TEXT("Sponsors", "Mestaruus")};
// %1: the penalty in M€.
constexpr Text kCardTargetLines[] = {
    Text{"Sponsors", ""},
    KP_TEXT("Sponsors", "Miinukset mikäli talli ei saa pistettäkään: %1 M€."),
    KP_TEXT("Sponsors", "Miinukset mikäli talli ei saa 20 pistettä: %1 M€."),
    KP_TEXT("Sponsors", "Miinukset mikäli talli ei voita osakilpailua: %1 M€."),
    KP_TEXT("Sponsors", "Miinukset mikäli talli ei voita valmistajien mestaruutta: %1 M€."),
};

Outcome refusal(Text text) {
    return refuse(translate(kInfo), translate(text));
}

std::string line(Text pattern, std::string_view value) {
    return withArgs(translate(pattern), {value});
}

// Row 0 stands for no row, and the renewal record lies just past the market rows. Neither may be
// talked with or signed as a market offer.
bool validRow(int row) {
    return row >= 1 && row <= kMarketRows;
}
bool validTarget(int target) {
    return target >= 0 && target <= kSponsorTargetMax;
}

// The team comes from the session's team index and the offers from its manager index, so the two
// must belong together. The public functions test gameRunning() before they use either.
const Team& ownTeam(const World& w) {
    return w.team[w.session.currentTeam];
}
Team& ownTeam(World& w) {
    return w.team[w.session.currentTeam];
}
const SponsorOffer& offerOf(const World& w, int row) {
    return w.sponsorOffer[w.session.currentManager][row];
}
SponsorOffer& offerOf(World& w, int row) {
    return w.sponsorOffer[w.session.currentManager][row];
}

// The name alone marks a held contract; money and years may both be zero while it is set.
bool holds(const Team& t) {
    return !t.sponsorName.empty();
}
// A sponsor with no years left is still held: he blocks the market until he is renewed or
// dismissed.
bool expired(const Team& t) {
    return holds(t) && t.sponsorYears <= 0;
}

bool willing(const SponsorOffer& o) {
    return o.open && !o.name.empty();
}

// Counts by the open flag alone, without looking at the name.
int walkedOut(const World& w) {
    int out = 0;
    for (int j = 1; j <= kMarketRows; ++j)
        if (!offerOf(w, j).open) ++out;
    return out;
}
// The last willing sponsor is signed as he stands.
bool lastWilling(const World& w) {
    // With 15 market rows this turns true at 14 closed ones. negotiateSponsor() stops here before
    // haggle() can run, so talks cannot close the last open row.
    return walkedOut(w) >= kMarketRows - 1;
}

// The renewal is open while the season's renewal talk has not lost the sponsor. The team
// keeps that in its own flag, which the saved game holds; the working record does not.
bool renewalOpen(const World& w) {
    return ownTeam(w).sponsorRenewOpen;
}
// The renewal record priced this season for the team's own sponsor.
bool renewalPriced(const World& w) {
    const SponsorOffer& r = offerOf(w, kSponsorRenewalRow);
    // The name must match too, so a record priced for an earlier sponsor does not count for the
    // present one.
    return r.negotiated && r.name == ownTeam(w).sponsorName;
}

// A talk raises the offer a little and the penalty rather more, and one in six times the
// sponsor has had enough.
bool haggle(SponsorOffer& o, int valueSteps, int valueDenominator, Random& rng) {
    // Takes three draws in a fixed order: value, penalty, patience. Reordering them changes the
    // outcome for the same random sequence. The market passes 4 steps over 100, a raise of 0 to 3
    // percent; the renewal passes 5 over 50, which is 0 to 8 percent. The penalty grows by 0 to 40
    // percent.
    o.value = scaledDown(o.value, valueDenominator + Int(rng.rnd() * valueSteps), valueDenominator);
    o.penalty = scaledDown(o.penalty, 10 + Int(rng.rnd() * 5), 10);
    // The raise is already written when this answers true; closing the offer is left to the
    // caller.
    return Int(rng.rnd() * 6) + 2 == 4;
}

// The willing market row paying the most a year, the first of equals; 0 when none is.
int bestWillingRow(const World& w) {
    int best = 0;
    for (int j = 1; j <= kMarketRows; ++j) {
        const SponsorOffer& o = offerOf(w, j);
        // The strict comparison keeps the first of equals, and the test for 0 keeps row 0 from
        // being read as an offer.
        if (willing(o) && (best == 0 || o.value > offerOf(w, best).value)) best = j;
    }
    return best;
}

// The first renewal talk of the season: the expired sponsor's recomputed money, raised for a
// longer renewal and a harder target; the target and the length are fixed with it.
Outcome priceRenewal(World& w, int target, int years) {
    // Both choices are checked before the record is touched, so a refusal leaves the old record
    // whole.
    if (!validTarget(target)) return refusal(KP_TEXT("Sponsors", "Valitse tavoite listasta."));
    if (years < kRenewalYearsMin || years > kRenewalYearsMax)
        return refusal(KP_TEXT("Sponsors", "Valitse sopimuksen kesto 1-3 vuotta."));
    const Team& t = ownTeam(w);
    SponsorOffer& r = offerOf(w, kSponsorRenewalRow);
    r = SponsorOffer{};
    r.name = t.sponsorName;
    r.years = years;
    // Money 100 with target 2 for 3 years gives 100 × 138/120 = 115, and the penalty is then 115 ×
    // 2/10 = 23. With target 0 the penalty is 0 and the length alone raises the money.
    r.value = scaledDown(t.sponsorMoney, 120 + 3 * target + 4 * years, 120);
    r.penalty = scaledDown(r.value, target, 10);
    r.target = target;
    r.negotiated = true;
    r.open = true;
    return std::nullopt;
}

std::vector<std::string> cardLines(const Team& t) {
    std::vector<std::string> lines = {
        line(KP_TEXT("Common", "Nimi: %1"), t.sponsorName),
        line(KP_TEXT("Sponsors", "Sopimuksen arvo: %1 M€"), plainNumber(t.sponsorMoney)),
        line(KP_TEXT("Common", "Sopimuksen kesto: %1"), yearsText(t.sponsorYears))};
    // The range check guards the table lookup and also leaves out the penalty line for a contract
    // without a target.
    if (t.sponsorTarget >= 1 && t.sponsorTarget <= kSponsorTargetMax)
        lines.push_back(line(kCardTargetLines[t.sponsorTarget], plainNumber(t.sponsorPenalty)));
    return lines;
}

// Emptying the name is what makes holds() false. The renewal flag stays as it was, since it is
// read only for an expired sponsor.
void clearSponsor(Team& t) {
    t.sponsorName.clear();
    t.sponsorMoney = 0;
    t.sponsorYears = 0;
    t.sponsorPenalty = 0;
    t.sponsorTarget = 0;
}

// Copies all five contract fields and leaves the offer record unchanged. The years decide whether
// the contract counts as running afterwards.
void takeOffer(Team& t, const SponsorOffer& o) {
    t.sponsorName = o.name;
    t.sponsorMoney = o.value;
    t.sponsorYears = static_cast<int>(o.years);
    t.sponsorPenalty = o.penalty;
    t.sponsorTarget = static_cast<int>(o.target);
}

Outcome noGame() {
    return refusal(kNoGame);
}
Outcome walkedOutRefusal() {
    return refusal(kTalkClosed);
}

}  // namespace

std::vector<std::string> sponsorOfferLines(const SponsorOffer& o) {
    return {line(KP_TEXT("Common", "Nimi: %1"), o.name),
            line(KP_TEXT("Sponsors", "Sopimuksen arvo: %1 M€"), plainNumber(o.value)),
            line(KP_TEXT("Common", "Sopimuksen kesto: %1"), yearsText(static_cast<int>(o.years))),
            line(KP_TEXT("Sponsors", "Miinukset mikäli tavoite ei toteudu: %1"),
                 plainNumber(o.penalty))};
}

// The fixed texts are filled first, so the page has its captions even without a game. After that a
// held sponsor decides the state of the page, and the selected row matters only when there is
// none.
SponsorView sponsorView(const World& w, int row) {
    SponsorView v;
    v.title = translate("Common", "Sponsorit");
    v.intro = translate(
        "Sponsors",
        "Pääsponsori maksaa tallillesi joka vuosi sovitun summan. Vastineeksi se voi vaatia "
        "kauden tavoitteen: mitä kovempi tavoite, sitä enemmän rahaa, mutta jos tavoite jää "
        "saavuttamatta, sponsori perii kauden lopussa sovitut miinukset. Ensimmäinen "
        "neuvottelu lyö tavoitteen lukkoon; lisäneuvotteluilla tarjous voi vielä nousta, mutta "
        "sponsori saattaa myös kyllästyä ja lähteä.");
    v.columns = {translate("Common", "Nimi"), translate("Sponsors", "Arvo"),
                 translate("Common", "Vuodet")};
    for (const Text target : kTargets)
        v.targets.push_back(translate(target));
    v.targetCaption = translate(kTargetCaption);
    v.cardTitle = translate("Sponsors", "Nykyisen sponsorin tiedot:");
    v.terminateCaption = translate("Sponsors", "Kenkää nykyiselle sponsorille");
    v.note = translate(
        "Sponsors",
        "Uutta sponsoria ei voi ottaa ennen kun entiselle on annettu kenkää. Toisaalta kenkää "
        "antaminen maksaa rahaa ja sitä uusi sponsori antaa enemmän...");
    if (!w.gameRunning()) return v;

    for (int j = 1; j <= kMarketRows; ++j) {
        const SponsorOffer& o = offerOf(w, j);
        // An unnamed row is not marked closed, because nobody walked out of it.
        v.rows.push_back(
            {o.name, plainNumber(o.value), plainNumber(o.years), !o.name.empty() && !o.open});
    }
    const Team& t = ownTeam(w);
    v.card = cardLines(t);
    // The list can be read and sorted whatever is held; only the talk closes.
    v.listEnabled = true;

    if (holds(t)) {
        v.result = {translate(kAlready)};
        v.terminate = true;
        if (expired(t)) {
            SponsorRenewalView& r = v.renewal;
            r.shown = true;
            const bool priced = renewalPriced(w);
            const bool open = renewalOpen(w);
            // Target and length can be chosen only until the first talk prices the renewal.
            // Talking stays possible while the renewal is open, but signing needs a price.
            r.choices = open && !priced;
            r.negotiate = open;
            r.sign = open && priced;
            if (priced) {
                const SponsorOffer& record = offerOf(w, kSponsorRenewalRow);
                r.target = static_cast<int>(record.target);
                r.years = static_cast<int>(record.years);
                r.text = sponsorOfferLines(record);
            }
            // A sponsor lost after pricing keeps his offer lines, with the closed notice added
            // below them.
            if (!open)
                r.text.push_back(translate(kRenewalClosed));
            else if (!priced)
                r.text.push_back(translate(kRenewalOngoing));
        }
        return v;
    }

    if (!validRow(row)) return v;
    const SponsorOffer& o = offerOf(w, row);
    v.target = static_cast<int>(o.target);
    v.result = sponsorOfferLines(o);
    if (!willing(o)) {
        v.result.push_back(translate(kTalkClosed));
        return v;
    }
    v.sign = true;
    // The last willing sponsor can be signed but not talked with, matching the refusal in
    // negotiateSponsor().
    v.negotiate = !lastWilling(w);
    // The target is chosen for the first talk; without one to come the list stays shut.
    v.targetEnabled = v.negotiate && !o.negotiated;
    return v;
}

// The first talk draws nothing and cannot lose the sponsor. Later talks ignore the target and go
// through haggle().
Outcome negotiateSponsor(World& w, int row, int target, Random& rng) {
    if (!w.gameRunning()) return noGame();
    if (holds(ownTeam(w))) return refusal(kAlready);
    if (!validRow(row) || !willing(offerOf(w, row))) return walkedOutRefusal();
    if (lastWilling(w))
        return refusal(
            KP_TEXT("Sponsors", "Viimeisen halukkaan sponsorin tarjous on otettava sellaisenaan."));
    SponsorOffer& o = offerOf(w, row);
    if (o.negotiated) {
        if (haggle(o, 4, 100, rng)) o.open = false;
        return std::nullopt;
    }
    if (!validTarget(target)) return refusal(KP_TEXT("Sponsors", "Valitse tavoite listasta."));
    // A harder target pays more, and its penalty is a share of the raised money.
    o.value = scaledDown(o.value, 40 + target, 40);
    o.penalty = scaledDown(o.value, target, 20);
    o.target = target;
    o.negotiated = true;
    return std::nullopt;
}

Outcome signSponsor(World& w, int row) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (holds(t)) return refusal(kAlready);
    if (!validRow(row) || !willing(offerOf(w, row))) return walkedOutRefusal();
    // No talk is required first; an untouched row is signed with the target and penalty it already
    // has.
    takeOffer(t, offerOf(w, row));
    return std::nullopt;
}

// Reads the team and not the offer, so it has to be called after the signing has succeeded.
std::string signedSponsorText(const World& w, bool renewed) {
    if (!w.gameRunning()) return {};
    const Team& t = ownTeam(w);
    const std::string pattern =
        renewed ? translate("Sponsors", "Sopimus jatkuu! %1 on pääsponsorisi vielä %2.")
                : translate("Sponsors", "Sopimus tehty! %1 on nyt pääsponsorisi (%2).");
    return withArgs(pattern, {t.sponsorName, yearsText(t.sponsorYears)});
}

Outcome negotiateSponsorRenewal(World& w, int target, int years, Random& rng) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (!expired(t))
        return refusal(KP_TEXT("Sponsors", "Sponsorisopimuksesi ei ole vielä päättymässä."));
    if (!renewalOpen(w)) return refusal(kRenewalClosed);
    if (!renewalPriced(w)) return priceRenewal(w, target, years);
    SponsorOffer& r = offerOf(w, kSponsorRenewalRow);
    if (haggle(r, 5, 50, rng)) {
        // Both flags are closed together: renewalOpen() reads the team's flag, not the record's.
        r.open = false;
        t.sponsorRenewOpen = false;
    }
    return std::nullopt;
}

Outcome renewSponsor(World& w) {
    if (!w.gameRunning()) return noGame();
    Team& t = ownTeam(w);
    if (!expired(t))
        return refusal(KP_TEXT("Sponsors", "Sponsorisopimuksesi ei ole vielä päättymässä."));
    if (!renewalOpen(w)) return refusal(kRenewalClosed);
    if (!renewalPriced(w)) return refusal(kNotAgreed);
    // The priced length is at least one year, so the contract stops being expired and a second
    // press is refused.
    takeOffer(t, offerOf(w, kSponsorRenewalRow));
    return std::nullopt;
}

Ask askTerminateSponsor(const World& w) {
    if (!w.gameRunning()) return refusedAsk(*noGame());
    const Team& t = ownTeam(w);
    if (!holds(t))
        return refusedAsk(
            *refusal(KP_TEXT("Sponsors", "Sinulla ei ole sponsoria, jolle antaa kenkää.")));
    const Currency cost = terminationCost(t.sponsorYears, t.sponsorMoney);
    return askYesNo(
        translate(kTerminationTitle),
        line(KP_TEXT("Sponsors",
                     "Sponsorin irtisanominen maksaa %1 M€. Haluatko irtisanoa sposorin?"),
             plainNumber(cost)));
}

// Reuses the question for its checks, so both refuse in the same cases. The yes or no itself is
// left to the caller.
Outcome terminateSponsor(World& w) {
    const Ask ask = askTerminateSponsor(w);
    if (ask.refusal) return ask.refusal;
    Team& t = ownTeam(w);
    // The charge must come before clearSponsor(), which zeroes the years and money it is worked
    // out from.
    t.money -= terminationEuros(t.sponsorYears, t.sponsorMoney);
    clearSponsor(t);
    return std::nullopt;
}

int bestSponsorOffer(const World& w) {
    if (!w.gameRunning() || holds(ownTeam(w))) return 0;
    return bestWillingRow(w);
}

Outcome keepSponsor(World& w) {
    if (!w.gameRunning()) return noGame();
    const Team& t = ownTeam(w);
    // A running contract counts as success, not as a refusal.
    if (holds(t) && !expired(t)) return std::nullopt;
    const int best = bestWillingRow(w);
    if (expired(t) && renewalOpen(w)) {
        // Pricing the renewal with no target draws nothing; a later talk would.
        if (!renewalPriced(w))
            if (Outcome no = priceRenewal(w, 0, kRenewalYearsMax)) return no;
        // A renewal wins a tie. Sponsor money of 100 is priced at 100 × 132/120 = 110, so a market
        // row at 110 loses and one at 111 wins. A renewal already priced by a talk is compared as
        // it stands.
        if (best == 0 || offerOf(w, kSponsorRenewalRow).value >= offerOf(w, best).value)
            return renewSponsor(w);
    }
    if (best == 0)
        return refusal(KP_TEXT("Sponsors", "Yksikään sponsori ei ole valmis sopimukseen."));
    // An expired sponsor leaves for free.
    if (holds(t))
        if (Outcome no = terminateSponsor(w)) return no;
    // signSponsor() refuses while a sponsor is held, so the dismissal has to come first. It does
    // not touch the market, and the chosen row is still valid.
    return signSponsor(w, best);
}

}  // namespace kisapomo
