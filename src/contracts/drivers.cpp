/*
 * Runs the hiring, renewing, moving and firing of a team's drivers as a set of free functions over
 * World, which holds all the state. Seats and the free-agent pool are rows of the same driver
 * array, so hiring copies a pool record into a seat row and closes the gap. A bid travels from the
 * session's working amount into the driver's askedSalary, then through the negotiation, and the
 * result is kept per manager as open, agreed or closed. Signing needs that stored agreement, so a
 * talk must succeed before a renewal or hire can. View functions read the same state without
 * changing it, and actions return a refusal text when a precondition fails.
 */
#include "contracts/drivers.h"

#include <algorithm>

#include "contracts/driver_moves.h"
#include "world/number_format.h"

namespace kisapomo {

namespace {

using contract_texts::kInfo;
using contract_texts::kNoGame;
using contract_texts::kNotAgreed;
constexpr Text kNoDriver = KP_TEXT("Drivers", "Tällä paikalla ei ole kuljettajaa.");
constexpr Text kSeatTaken = KP_TEXT("Drivers", "Tällä paikalla on jo kuljettaja.");
constexpr Text kNotExpired = KP_TEXT("Drivers", "Kuljettajan sopimus on vielä voimassa.");
constexpr Text kNoSuchDriver = KP_TEXT("Drivers", "Valitse ensin kuljettaja listalta.");
constexpr Text kNoSlotChosen =
    KP_TEXT("Drivers", "Valitse ensin paikka, jolle kuljettaja palkataan.");

// Indexed by slot - 1, as are kSlotNames and kTermination, so these tables need one entry per slot
// in slot order; a change of kDriverSlots has to reach them too.
constexpr Text kCardCaptions[] = {
    KP_TEXT("Common", "Ykköskuljettaja:"), KP_TEXT("Common", "Kakkoskuljettaja:"),
    KP_TEXT("Common", "1. testikuljettaja:"), KP_TEXT("Drivers", "2. testikuljettaja")};
constexpr Text kSlotNames[] = {KP_TEXT("Common", "Ykköskuljettaja"),
                               KP_TEXT("Common", "Kakkoskuljettaja"),
                               KP_TEXT("Drivers", "Ensimmäinen testikuljettaja"),
                               KP_TEXT("Drivers", "Toinen testikuljettaja")};

// %1 is the cost in M€.
constexpr Text kTermination[] = {
    KP_TEXT("Drivers",
            "Ykköskuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa ykköskuljettajan?"),
    KP_TEXT("Drivers",
            "Kakkoskuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa kakkoskuljettajan?"),
    KP_TEXT("Drivers",
            "Testikuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa testikuljettajan?"),
    KP_TEXT("Drivers",
            "Testikuljettajan irtisanominen maksaa %1 M€. Haluatko irtisanoa testikuljettajan?"),
};

Outcome refusal(Text text) {
    return refuse(translate(kInfo), translate(text));
}

bool validSlot(int slot) {
    return slot >= 1 && slot <= kDriverSlots;
}

// A game is running and its current manager and team are real rows.
bool running(const World& w) {
    // Both indexes are checked here so that callers can index the manager, team and seat rows
    // directly afterwards. The team must fit the session's own count as well as the array,
    // whichever is smaller.
    const int m = w.session.currentManager;
    const int t = w.session.currentTeam;
    return w.gameRunning() && m >= 1 && m <= kManagerRows && t >= 1 &&
           t <= std::min(w.session.teamCount, kTeamRows);
}

int manager(const World& w) {
    return w.session.currentManager;
}

// Seat row of `slot` of the current team; only called for a running game and a valid slot.
int seat(const World& w, int slot) {
    return seatRow(w.session.currentTeam, slot);
}

// Pool record of market list row `row`, or 0 when the row lists nobody.
int poolRecord(const World& w, int row) {
    // Row 0 is the first pool record. A negative row means nothing is selected, and a row past the
    // end or a blank record inside the list also gives 0, which callers treat as nobody.
    if (row < 0) return 0;
    const int d = kFirstPoolRow + row;
    if (d > kDriverRows || w.driver[d].name.empty()) return 0;
    return d;
}

std::string number(int value) {
    return std::to_string(value);
}

// A null `d` stands for an empty seat: the caption and the labels still appear, with blanks for
// the values, and the identity line stays empty. `slot` must already be valid, as it indexes the
// captions.
DriverCard card(const Driver* d, int slot) {
    DriverCard c;
    c.caption = translate(kCardCaptions[slot - 1]);
    const std::string_view none;
    if (!d) {
        c.skills = withArgs(translate("Drivers", "Taso: %1"), {none});
        c.contract = withArgs(translate("Common", "Sopimuksen kesto: %1"), {none});
        c.salary = withArgs(translate("Drivers", "Sopimuksen arvo: %1"), {none});
        c.condition = withArgs(translate("Drivers", "Kunto: %1  Motivaatio: %2"), {none, none});
        return c;
    }
    c.identity = withArgs(translate("Drivers", "%1, %2, Ikä: %3"),
                          {d->name, d->nationality, number(d->age)});
    std::string skills;
    // Skills are stored from index 1, so the loop runs 1 to 5; the separator goes before each
    // figure but the first, which leaves no trailing space.
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) skills += ' ';
        skills += number(d->skill[k]);
    }
    c.skills = withArgs(translate("Drivers", "Taso: %1"), {skills});
    c.contract =
        withArgs(translate("Common", "Sopimuksen kesto: %1"), {yearsText(d->contractYears)});
    if (d->retiring) c.contract += translate("Common", "   ELÄKE!");
    c.salary =
        withArgs(translate("Drivers", "Sopimuksen arvo: %1 miljoonaa"), {plainNumber(d->salary)});
    c.condition = withArgs(translate("Drivers", "Kunto: %1  Motivaatio: %2"),
                           {number(d->condition), number(d->motivation[1])});
    return c;
}

// The outcome of a talk for `years` on the stored state of one driver and one manager.
void record(Driver& d, int m, const Talk& talk, int years) {
    // A talk that is over closes this manager's talks and drops the agreement; an agreed one
    // stores the length beside it. A counter-offer matches neither branch, so the talks stay open
    // for another bid. agreedYears may keep an old value, which is why talksAgreed is tested
    // before it is used.
    if (talk.over()) {
        d.talksOpen[m] = false;
        d.talksAgreed[m] = false;
    } else if (talk.agreed()) {
        d.talksAgreed[m] = true;
        d.agreedYears[m] = years;
    }
}

// The length a contract is signed for: the one the driver agreed to, or, when that is not
// known, the one on the slider.
int signedYears(const Driver& d, int m, int years, int least, int most) {
    // With a range of 1 to 3, an agreed 2 wins over a slider at 3. An agreed 0 means unknown, so a
    // slider at 5 is used instead and clamped to 3.
    const int agreed = d.agreedYears[m];
    return std::clamp(agreed >= least && agreed <= most ? agreed : years, least, most);
}

// A length other than the agreed one reopens the offer: the driver has to answer again.
bool reopen(Driver& d, int m, int years) {
    // An unknown agreed length of 0 differs from any real slider value, so it reopens too. The bid
    // in askedSalary is left alone, and moving the slider back does not restore the agreement: a
    // new talk is needed.
    if (!d.talksOpen[m] || !d.talksAgreed[m] || d.agreedYears[m] == years) return false;
    d.talksAgreed[m] = false;
    return true;
}

std::string agreedTerms(const Driver& d, int m) {
    // The negotiating functions write the bid into askedSalary before the talk, so once a deal is
    // agreed this field holds the accepted amount and not the driver's own request.
    const std::string amount = twoDecimals(d.askedSalary[m]);
    if (d.agreedYears[m] > 0)
        return withArgs(translate("Drivers", "Sovittu: %1 M€ / vuosi, %2."),
                        {amount, yearsText(d.agreedYears[m])});
    return withArgs(translate("Drivers", "Sovittu: %1 M€ / vuosi."), {amount});
}

DriverTalk refusedTalk(Text text) {
    return {refusal(text), {}};
}

}  // namespace

// --- The drivers screen -------------------------------------------------------------------

DriversView driversView(const World& w, int activeSlot) {
    DriversView v;
    // The fallback to 1 keeps the index into kSlotNames within the table even when no game runs.
    v.activeSlot = validSlot(activeSlot) ? activeSlot : 1;
    v.activeCaption = translate(kSlotNames[v.activeSlot - 1]);
    const bool game = running(w);
    for (int s = 1; s <= kDriverSlots; ++s) {
        const Driver* d = nullptr;
        // `game` is tested first because seat() needs a valid current team. The pointer stays null
        // for an empty seat, and card() then draws the blank version.
        if (game && !w.driver[seat(w, s)].name.empty()) d = &w.driver[seat(w, s)];
        v.cards[s] = card(d, s);
    }
    if (!game) return v;

    const int m = manager(w);
    v.autoTestDrivers = w.manager[m].autoTestDrivers;
    v.slotsEnabled = true;
    const Driver& d = w.driver[seat(w, v.activeSlot)];
    const bool filled = !d.name.empty();
    v.hireEnabled = !filled;
    v.fireEnabled = filled;
    // A filled seat with no contract years left is the one case with a renewal frame; for the
    // others the renewal fields keep their empty defaults.
    v.renewalShown = filled && d.contractYears == 0;
    if (!v.renewalShown) return v;
    // The working amount is a bid only in a renewal: the weekly accounts use the same field
    // for their running total.
    v.offer = twoDecimals(w.session.offerAmount);
    // Closed talks are tested before the agreement, so a driver who walked out cannot be signed.
    // The sign and talk controls exclude each other: an agreed deal must be reopened before
    // another bid.
    if (!d.talksOpen[m]) {
        v.renewalStatus = translate(kRenewalClosedDriver);
    } else if (d.talksAgreed[m]) {
        v.renewalStatus = translate(kTalkAgreed);
        v.renewalTerms = agreedTerms(d, m);
        v.renewalAgreedYears = d.agreedYears[m];
        v.renewalSignEnabled = true;
    } else {
        v.renewalStatus = translate(kRenewalOngoing);
        v.renewalTalkEnabled = true;
    }
    return v;
}

void selectDriverSlot(World& w, int slot) {
    if (!running(w) || !validSlot(slot)) return;
    const Driver& d = w.driver[seat(w, slot)];
    // The working amount is shared, so it is loaded from this driver's own last bid or request.
    // For an empty seat or a running contract it is left as it was.
    if (!d.name.empty() && d.contractYears == 0) w.session.offerAmount = d.askedSalary[manager(w)];
}

int moveDriver(World& w, int slot, int direction) {
    if (!running(w) || !validSlot(slot) || (direction != 1 && direction != -1)) return slot;
    // The slots form a ring: slot 1 moved by -1 gives 0 and wraps to 4, and slot 4 moved by +1
    // gives 5 and wraps to 1.
    int other = slot + direction;
    if (other < 1) other = kDriverSlots;
    if (other > kDriverSlots) other = 1;
    swapDrivers(w, seat(w, slot), seat(w, other));
    // After the swap the active driver sits in `other`, so his bid is loaded from there; loading
    // from `slot` would pick up the neighbour's.
    selectDriverSlot(w, other);
    return other;
}

Outcome chooseSlotForHire(World& w, int slot) {
    if (!running(w)) return refusal(kNoGame);
    if (!validSlot(slot)) return refusal(kNoSlotChosen);
    if (!w.driver[seat(w, slot)].name.empty()) return refusal(kSeatTaken);
    // Stored once every check has passed, so a refused choice leaves the earlier slot in place.
    // hireDriver reads it later and tests the seat again.
    w.session.chosenDriverSlot = slot;
    return std::nullopt;
}

Ask askFireDriver(const World& w, int slot) {
    if (!running(w)) return refusedAsk(*refusal(kNoGame));
    if (!validSlot(slot) || w.driver[seat(w, slot)].name.empty())
        return refusedAsk(*refusal(kNoDriver));
    const Driver& d = w.driver[seat(w, slot)];
    // The question shows the cost in M€, while fireDriver charges the same sum in euros: two years
    // left at 3.2 M€ reads as 6.4 M€ and takes 6,400,000 from the balance.
    const Currency cost = terminationCost(d.contractYears, d.salary);
    return askYesNo(translate(kTerminationTitle),
                    withArgs(translate(kTermination[slot - 1]), {plainNumber(cost)}));
}

Outcome fireDriver(World& w, int slot) {
    // Building the question again applies the same refusals here as when it was asked, so the two
    // cannot disagree about which seats may be emptied.
    const Ask ask = askFireDriver(w, slot);
    if (ask.refusal) return ask.refusal;
    const int d = seat(w, slot);
    // Firing is never refused for want of money: the balance may go negative.
    w.team[w.session.currentTeam].money -=
        terminationEuros(w.driver[d].contractYears, w.driver[d].salary);
    // Must come after the charge, which still reads the contract years and salary from the seat's
    // record.
    releaseDriver(w, d);
    return std::nullopt;
}

void stepDriverOffer(World& w, BidStep step, bool renewal) {
    w.session.offerAmount = stepBid(w.session.offerAmount, step, renewal);
}

DriverTalk negotiateDriverRenewal(World& w, Random& rng, int slot, int years) {
    if (!running(w)) return refusedTalk(kNoGame);
    if (!validSlot(slot) || w.driver[seat(w, slot)].name.empty()) return refusedTalk(kNoDriver);
    // From here the checks run from contract to talk state, and they all come before the first
    // write, so a refused talk leaves both the driver and the random sequence untouched.
    Driver& d = w.driver[seat(w, slot)];
    const int m = manager(w);
    if (d.contractYears != 0) return refusedTalk(kNotExpired);
    if (!d.talksOpen[m]) return refusedTalk(kRenewalClosedDriver);
    if (d.talksAgreed[m]) return refusedTalk(kTalkAgreed);

    const Currency bid = w.session.offerAmount;
    // The bid is stored whatever the answer will be: it is shown again when the driver is
    // reselected, and renewDriver signs for it. His demand is measured from d.salary, so a low bid
    // here does not make the next round cheaper.
    d.askedSalary[m] = bid;
    // The clamped length is both negotiated and recorded, so the agreement is for the length that
    // his price was worked out from.
    const int length = std::clamp(years, kRenewalYearsMin, kRenewalYearsMax);
    const TalkTerms terms{ContractKind::Driver,  d.salary, bid,
                          w.session.currentTeam, d.age,    length};
    DriverTalk result{std::nullopt, negotiateRenewal(terms, driverRenewalTexts(), rng)};
    record(d, m, result.talk, length);
    return result;
}

Outcome renewDriver(World& w, int slot, int years) {
    if (!running(w)) return refusal(kNoGame);
    if (!validSlot(slot) || w.driver[seat(w, slot)].name.empty()) return refusal(kNoDriver);
    Driver& d = w.driver[seat(w, slot)];
    const int m = manager(w);
    if (d.contractYears != 0) return refusal(kNotExpired);
    // Both flags are needed: the talks must still be open and the last bid accepted. A reopened or
    // countered offer stops here.
    if (!d.talksOpen[m] || !d.talksAgreed[m]) return refusal(kNotAgreed);
    // The amount he accepted, whatever the shared working amount says by now.
    d.salary = d.askedSalary[m];
    // And the length he agreed to, whatever the slider says by now.
    d.contractYears = signedYears(d, m, years, kRenewalYearsMin, kRenewalYearsMax);
    return std::nullopt;
}

bool reopenDriverRenewal(World& w, int slot, int years) {
    if (!running(w) || !validSlot(slot)) return false;
    Driver& d = w.driver[seat(w, slot)];
    // A seat that is empty or still under contract has no renewal to reopen, so a slider move
    // there changes nothing.
    if (d.name.empty() || d.contractYears != 0) return false;
    return reopen(d, manager(w), years);
}

void setAutoTestDrivers(World& w, bool on) {
    if (!running(w)) return;
    w.manager[manager(w)].autoTestDrivers = on;
}

// --- The driver market --------------------------------------------------------------------

std::vector<MarketDriverRow> driverMarketRows(const World& w) {
    std::vector<MarketDriverRow> rows;
    if (!running(w)) return rows;
    // Starting one before the pool makes the second loop run zero times when no record has a name.
    int last = kFirstPoolRow - 1;
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d)
        if (!w.driver[d].name.empty()) last = d;
    const int m = manager(w);
    // Blank records before the last named one still get a row, since poolRecord turns a row back
    // into a record by adding an offset. With the first and third records named, the list has
    // three rows and the middle one is blank.
    for (int d = kFirstPoolRow; d <= last; ++d) {
        const Driver& p = w.driver[d];
        MarketDriverRow row;
        row.name = p.name;
        row.closed = !p.name.empty() && !p.talksOpen[m];
        if (!p.name.empty()) {
            row.nationality = p.nationality;
            row.age = number(p.age);
            row.asked = oneDecimal(p.askedSalary[m]);
            // After a talk the column holds the manager's bid, which may stand above what he
            // asks (he walked out on 3,4 while asking 3,2): the tip says which is which.
            if (p.askedSalary[m] != p.salary)
                row.askedTip = withArgs(
                    translate("Drivers", "Viimeisin tarjouksesi. Hän pyytää %1 M€ / vuosi."),
                    {oneDecimal(p.salary)});
            // Moves the 1-based skills into the 0-based columns, so skill 1 lands in skills[0].
            for (int k = 1; k <= 5; ++k)
                row.skills[static_cast<std::size_t>(k - 1)] = number(p.skill[k]);
            row.career = {number(p.racesTotal), plainNumber(p.pointsTotal), number(p.winsTotal),
                          number(p.polesTotal), number(p.fastestLapsTotal)};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// The five skills' headings and their names, in the order of Driver.skill.
constexpr Text kSkillHeadings[] = {KP_TEXT("Common", "AA"), KP_TEXT("Common", "KI"),
                                   KP_TEXT("Common", "TE"), KP_TEXT("Common", "KU"),
                                   KP_TEXT("Common", "MÄ")};
// Parallel to kSkillHeadings: the tips and the captions are built by separate loops, so both
// tables must keep the same order.
constexpr Text kSkillNames[] = {KP_TEXT("Common", "Aika-ajo"), KP_TEXT("Drivers", "Kilpailu"),
                                KP_TEXT("Common", "Testaus"), KP_TEXT("Drivers", "Kuiva keli"),
                                KP_TEXT("Drivers", "Märkä keli")};
// The career's five figures: their headings (a context of their own, for the race skill's
// heading reads the same) and what each counts.
constexpr Text kCareerHeadings[] = {KP_TEXT("DriverCareer", "KI"), KP_TEXT("DriverCareer", "PI"),
                                    KP_TEXT("DriverCareer", "VO"), KP_TEXT("DriverCareer", "PA"),
                                    KP_TEXT("DriverCareer", "NO")};
// Parallel to kCareerHeadings, entry by entry, and in the order in which driverMarketRows fills
// the career figures.
constexpr Text kCareerNames[] = {
    KP_TEXT("DriverCareer", "Kilpailut uran aikana"),
    KP_TEXT("DriverCareer", "Pisteet uran aikana"), KP_TEXT("DriverCareer", "Voitot uran aikana"),
    KP_TEXT("DriverCareer", "Paalupaikat uran aikana"),
    KP_TEXT("DriverCareer", "Kilpailun nopeimmat kierrokset uran aikana")};

}  // namespace

std::vector<std::string> driverMarketColumns() {
    // Five leading columns, the last one blank, so the skills begin at kMarketFirstSkillColumn.
    // Five skills and another blank then put the career at column 11, and the list ends with 16
    // columns.
    std::vector<std::string> columns = {translate("Common", "Nimi"), translate("Drivers", "Maa"),
                                        translate("Common", "Ikä"), translate("Common", "PP"), ""};
    for (const Text heading : kSkillHeadings)
        columns.push_back(translate(heading));
    columns.emplace_back();
    for (const Text heading : kCareerHeadings)
        columns.push_back(translate(heading));
    return columns;
}

std::vector<std::string> driverMarketColumnTips() {
    // Starts with an empty tip for each column before the skills; the blank pushed between the two
    // loops keeps the tips aligned with the captions.
    std::vector<std::string> tips(kMarketFirstSkillColumn);
    for (const Text name : kSkillNames)
        tips.push_back(translate(name));
    tips.emplace_back();
    for (const Text name : kCareerNames)
        tips.push_back(translate(name));
    return tips;
}

DriverMarketView driverMarketView(const World& w, int row, bool hired) {
    DriverMarketView v;
    if (!running(w)) return v;
    // Set before the selection is looked up, so the list can be used while nobody is chosen. After
    // a hire the pool has moved up and `row` may point at another driver, which is why `hired`
    // also switches off talking and signing below.
    v.listEnabled = !hired;
    const int d = poolRecord(w, row);
    if (d == 0) return v;
    // The bid loaded when he was selected, moved by the steps since.
    v.offer = twoDecimals(w.session.offerAmount);
    const Driver& p = w.driver[d];
    const int m = manager(w);
    if (!p.talksOpen[m]) {
        v.status = translate(kTalkClosed);
    } else if (p.talksAgreed[m]) {
        v.status = translate(kTalkAgreed);
        v.terms = agreedTerms(p, m);
        v.agreedYears = p.agreedYears[m];
        v.signEnabled = !hired;
    } else {
        v.status = translate(kTalkOngoing);
        v.talkEnabled = !hired;
    }
    return v;
}

void selectMarketDriver(World& w, int row) {
    if (!running(w)) return;
    const int d = poolRecord(w, row);
    // Before any bid this loads his request, and after one the manager's last bid, so the steps
    // continue from where the talk was left. A blank row leaves the amount unchanged.
    if (d != 0) w.session.offerAmount = w.driver[d].askedSalary[manager(w)];
}

DriverTalk negotiateWithDriver(World& w, Random& rng, int row, int years) {
    if (!running(w)) return refusedTalk(kNoGame);
    const int d = poolRecord(w, row);
    if (d == 0) return refusedTalk(kNoSuchDriver);
    Driver& p = w.driver[d];
    const int m = manager(w);
    if (!p.talksOpen[m]) return refusedTalk(kTalkClosed);
    if (p.talksAgreed[m]) return refusedTalk(kTalkAgreed);

    const Currency bid = w.session.offerAmount;
    // Kept per manager, apart from p.salary, which stays his request and is the asking price
    // below. Rival managers' bids therefore do not overwrite one another.
    p.askedSalary[m] = bid;
    const int length = std::clamp(years, kDriverYearsMin, kDriverYearsMax);
    const TalkTerms terms{ContractKind::Driver,  p.salary, bid,
                          w.session.currentTeam, p.age,    length};
    DriverTalk result{std::nullopt, negotiate(terms, driverTalkTexts(), rng)};
    record(p, m, result.talk, length);
    return result;
}

bool reopenDriverTalk(World& w, int row, int years) {
    if (!running(w)) return false;
    const int d = poolRecord(w, row);
    // The test for 0 comes first because it means nobody is listed; without it reopen would act on
    // record 0.
    return d != 0 && reopen(w.driver[d], manager(w), years);
}

Outcome hireDriver(World& w, int row, int years) {
    if (!running(w)) return refusal(kNoGame);
    const int p = poolRecord(w, row);
    if (p == 0) return refusal(kNoSuchDriver);
    const int m = manager(w);
    if (!w.driver[p].talksOpen[m] || !w.driver[p].talksAgreed[m]) return refusal(kNotAgreed);
    // The slot was remembered earlier, so it is validated again and its seat must still be empty;
    // otherwise the assignment below would overwrite a driver.
    const int slot = w.session.chosenDriverSlot;
    if (!validSlot(slot)) return refusal(kNoSlotChosen);
    Driver& target = w.driver[seat(w, slot)];
    if (!target.name.empty()) return refusal(kSeatTaken);

    // He brings everything, his willingness to talk with each manager too: released again
    // this season, he refuses only a manager he quarrelled with. His agreement is spent.
    Driver hired = w.driver[p];
    // Agreements are cleared for all managers, not just the one who signs. It is done on the copy,
    // since the pool record is still needed for the agreed length and salary below.
    hired.talksAgreed = {};
    hired.agreedYears = {};
    // The length he agreed to, whatever the slider says by now.
    hired.contractYears = signedYears(w.driver[p], m, years, kDriverYearsMin, kDriverYearsMax);
    // The amount he accepted, whatever the shared working amount says by now.
    hired.salary = w.driver[p].askedSalary[m];
    target = std::move(hired);

    // Each later record moves up one place, so the order is kept and no blank row appears. If the
    // hired driver was the last record, the loop does nothing and the record is just cleared.
    for (int d = p; d < kDriverRows; ++d)
        w.driver[d] = w.driver[d + 1];
    Driver& last = w.driver[kDriverRows];
    last = Driver{};
    // A blank record is reset with talks open for every manager, because negotiateWithDriver
    // refuses anyone whose flag is false.
    for (int k = 1; k <= kManagerRows; ++k)
        last.talksOpen[k] = true;
    return std::nullopt;
}

}  // namespace kisapomo
