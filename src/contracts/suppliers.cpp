/*
 * Runs one screen design for three kinds of supplier: it builds the view, holds the talks and
 * signs, renews or ends the contract. Small accessors turn a kind into pointers to the matching
 * fields of World, so the rules are written once and only the level figures need a switch per
 * kind. A new contract goes through selecting, stepping the bid, negotiating and signing; an
 * expired one goes through the renewal calls instead. session.offerAmount carries the bid between
 * those calls, and a talk copies it into the entry or the team, where signing reads it. A talk
 * that may not start returns empty, while a refused signing returns an Outcome to show.
 */
#include "contracts/suppliers.h"

#include "world/number_format.h"

namespace kisapomo {

namespace {

using namespace contract_texts;

// The fields of one market entry, whichever the kind.
struct Entry {
    // Pointers into World, so a write through them changes the game at once. entryOf fills them by
    // position: open and agreed have the same type, as do the three doubles, so a swapped pair
    // would still compile.
    std::string* name;
    double* years;
    double* price;
    double* askPrice;
    bool* open;
    bool* agreed;
};

// The team's contract fields of the kind.
struct Contract {
    // Filled by position in contractOf, with the same risk of a silent swap between fields of one
    // type. The level figures are left out because their number and types differ by kind;
    // signSupplier and terminateSupplier handle them in their own switches.
    std::string* supplier;
    int* years;
    Currency* price;
    bool* renewOpen;
    bool* renewAgreed;
    double* renewPrice;
    int* renewYears;
};

// Each kind in textsOf fills this by position, so a new field must go into all three initialisers
// at the same place. columnTips may be shorter than columns: the kinds give three tips for five
// columns, so index it by its own size.
struct KindTexts {
    Text title;
    Text intro;
    std::vector<Text> columns;
    std::vector<Text> columnTips;
    Text cardTitle;
    Text level;        // %1: the level (tyres: dry and wet)
    Text reliability;  // %1: the reliability; unused for tyres
    Text terminate;
    Text already;
    Text termination;  // %1: the cost in M€
    Text note;
    Text help;
};

// The tables are built once and hold source texts; callers translate at each use. The returned
// reference stays valid for the whole run, which is why supplierView and cardLines can keep it.
const KindTexts& textsOf(SupplierKind kind) {
    static const KindTexts engine{
        KP_TEXT("Common", "Moottorit"),
        KP_TEXT(
            "Suppliers",
            "Moottori on auton tärkein osa ja myös kallein. Tehokas moottori vie kärkeen, mutta "
            "epäluotettava moottori hajoaa usein kesken kisan eikä auto pääse maaliin."),
        {KP_TEXT("Common", "Nimi"), KP_TEXT("Common", "Taso"),
         KP_TEXT("Common", "Luotettavuus"), KP_TEXT("Common", "Vuodet"),
         KP_TEXT("Suppliers", "Hinta")},
        {Text{"Suppliers", ""}, KP_TEXT("Suppliers", "Moottorin taso"),
         KP_TEXT("Suppliers", "Moottorin luotettavuus")},
        KP_TEXT("Suppliers", "Nykyinen moottoritoimittaja"),
        KP_TEXT("Suppliers", "Moottorin taso: %1"),
        KP_TEXT("Suppliers", "Moottorin luotettavuus: %1"),
        KP_TEXT("Suppliers", "Kenkää moottoritoimittajalle"),
        KP_TEXT("Suppliers", "Sinulla on jo moottoritoimittaja."),
        KP_TEXT("Suppliers",
                "Moottoritoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa "
                "moottoritoimittajan?"),
        KP_TEXT("Suppliers",
                "Uuden moottoritoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu "
                "kenkää."),
        KP_TEXT("Suppliers",
                "Taso on väliltä 10-20: mitä suurempi, sen parempi moottori.\n"
                "Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori hajoaa."),
    };
    static const KindTexts tyres{
        KP_TEXT("Common", "Renkaat"),
        KP_TEXT(
            "Suppliers",
            "Renkailla on erikseen taso kuivalle ja märälle kelille. Renkaat eivät ratkaise yhtä "
            "paljon kuin moottori, mutta ne ovat myös halvempia."),
        {KP_TEXT("Common", "Nimi"), KP_TEXT("Suppliers", "Kuiva"), KP_TEXT("Suppliers", "Märkä"),
         KP_TEXT("Common", "Vuodet"), KP_TEXT("Suppliers", "Hinta")},
        {Text{"Suppliers", ""}, KP_TEXT("Suppliers", "Renkaiden taso kuivalla kelillä"),
         KP_TEXT("Suppliers", "Renkaiden taso märällä kelillä")},
        KP_TEXT("Suppliers", "Nykyinen rengastoimittaja"),
        KP_TEXT("Suppliers", "Renkaiden taso: %1"),
        Text{"Suppliers", ""},
        KP_TEXT("Suppliers", "Kenkää rengastoimittajalle"),
        KP_TEXT("Suppliers", "Sinulla on jo rengastoimittaja."),
        KP_TEXT(
            "Suppliers",
            "Rengastoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa rengastoimittajan?"),
        KP_TEXT("Suppliers",
                "Uuden rengastoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu "
                "kenkää."),
        KP_TEXT("Suppliers",
                "Tasot ovat väliltä 10-20: mitä suurempi, sen paremmat renkaat.\n"
                "Ensimmäinen luku on renkaiden taso kuivalla kelillä, toinen märällä kelillä."),
    };
    static const KindTexts oils{
        KP_TEXT("Common", "Öljyt/bensat"),
        KP_TEXT("Suppliers",
                "Öljyt ja polttoaine vaikuttavat auton vauhtiin ja kestävyyteen. Ne eivät ole yhtä "
                "tärkeitä kuin moottori, mutta niilläkin on merkitystä."),
        {KP_TEXT("Common", "Nimi"), KP_TEXT("Common", "Taso"),
         KP_TEXT("Common", "Luotettavuus"), KP_TEXT("Common", "Vuodet"),
         KP_TEXT("Suppliers", "Hinta")},
        {Text{"Suppliers", ""}, KP_TEXT("Suppliers", "Öljyjen taso"),
         KP_TEXT("Suppliers", "Öljyjen luotettavuus")},
        KP_TEXT("Suppliers", "Nykyinen öljytoimittaja"),
        KP_TEXT("Suppliers", "Öljyjen taso: %1"),
        KP_TEXT("Suppliers", "Öljyjen luotettavuus: %1"),
        KP_TEXT("Suppliers", "Kenkää öljytoimittajalle"),
        KP_TEXT("Suppliers", "Sinulla on jo öljytoimittaja."),
        KP_TEXT("Suppliers",
                "Öljytoimittajan irtisanominen maksaa %1 M€. Haluatko irtisanoa öljytoimittajan?"),
        KP_TEXT(
            "Suppliers",
            "Uuden öljytoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää."),
        KP_TEXT(
            "Suppliers",
            "Taso on väliltä 10-20: mitä suurempi, sen paremmat öljyt ja bensat.\n"
            "Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori leikkaa kiinni."),
    };
    // There is no default label, so a compiler can warn when a new SupplierKind lacks a case. The
    // return after the switch only serves a value outside the enum.
    switch (kind) {
        case SupplierKind::Engine:
            return engine;
        case SupplierKind::Tyres:
            return tyres;
        case SupplierKind::Oils:
            return oils;
    }
    return engine;
}

// Translates between two separate enums by name, so neither depends on the order or the numbering
// of the other.
ContractKind contractKind(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return ContractKind::Engine;
        case SupplierKind::Tyres:
            return ContractKind::Tyres;
        case SupplierKind::Oils:
            return ContractKind::Oils;
    }
    return ContractKind::Engine;
}

// The market arrays are used from index 1. Callers run this before entryOf, which indexes without
// a check of its own; entry 0 is refused here.
bool validEntry(int entry) {
    return entry >= 1 && entry <= kMarketRows;
}

// Only meaningful in a running game: the market of the current manager.
Entry entryOf(World& w, SupplierKind kind, int entry) {
    // The market belongs to the manager while the contract belongs to the team, hence
    // currentManager here and currentTeam in contractOf.
    const int m = w.session.currentManager;
    switch (kind) {
        case SupplierKind::Engine: {
            EngineOffer& o = w.engineOffer[m][entry];
            return {&o.name, &o.years, &o.price, &o.askPrice, &o.open, &o.agreed};
        }
        case SupplierKind::Tyres: {
            TyreOffer& o = w.tyreOffer[m][entry];
            return {&o.name, &o.years, &o.price, &o.askPrice, &o.open, &o.agreed};
        }
        case SupplierKind::Oils: {
            OilOffer& o = w.oilOffer[m][entry];
            return {&o.name, &o.years, &o.price, &o.askPrice, &o.open, &o.agreed};
        }
    }
    // Holds null pointers, so a new kind needs its own case above before any caller can read its
    // entries.
    return {};
}

// Takes the Team itself so that signing and ending can use one Team reference for both these
// pointers and the level fields. The overloads below pick the current team.
Contract contractOf(Team& t, SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return {&t.engineSupplier,  &t.engineYears,       &t.enginePrice,
                    &t.engineRenewOpen, &t.engineRenewAgreed, &t.engineRenewPrice,
                    &t.engineRenewYears};
        case SupplierKind::Tyres:
            return {&t.tyreSupplier,    &t.tyreYears,      &t.tyrePrice,     &t.tyreRenewOpen,
                    &t.tyreRenewAgreed, &t.tyreRenewPrice, &t.tyreRenewYears};
        case SupplierKind::Oils:
            return {&t.oilSupplier,    &t.oilYears,      &t.oilPrice,     &t.oilRenewOpen,
                    &t.oilRenewAgreed, &t.oilRenewPrice, &t.oilRenewYears};
    }
    return {};
}

// Reading through the same accessors; the world is not changed.
Entry entryOf(const World& w, SupplierKind kind, int entry) {
    // The cast selects the non-const overload; without it this function would call itself. Entry
    // has writable pointers even here, so callers that start from a const World must only read
    // through them.
    return entryOf(const_cast<World&>(w), kind, entry);
}
Contract contractOf(const World& w, SupplierKind kind) {
    return contractOf(const_cast<World&>(w).team[w.session.currentTeam], kind);
}
Contract contractOf(World& w, SupplierKind kind) {
    return contractOf(w.team[w.session.currentTeam], kind);
}

// The supplier's name is the one mark of a held contract; the years do not count. With a name and
// 0 years the contract is held and expired, so the market stays closed and the renewal frame
// opens.
bool holds(const Contract& c) {
    return !c.supplier->empty();
}
// Implies holds(). A team without a supplier also has 0 years after terminateSupplier, and the
// name test keeps that from counting as expired.
bool expired(const Contract& c) {
    return holds(c) && *c.years <= 0;
}

// The entry's two figures, each in its own column: level and reliability, tyres dry and wet.
std::pair<std::string, std::string> levelsOf(const World& w, SupplierKind kind, int entry) {
    const int m = w.session.currentManager;
    switch (kind) {
        case SupplierKind::Engine: {
            const EngineOffer& o = w.engineOffer[m][entry];
            return {std::to_string(o.level), plainNumber(o.reliability)};
        }
        case SupplierKind::Tyres: {
            const TyreOffer& o = w.tyreOffer[m][entry];
            // Index 1 is the dry level and index 2 the wet one, the same order as in the team's
            // tyreLevel.
            return {plainNumber(o.level[1]), plainNumber(o.level[2])};
        }
        case SupplierKind::Oils: {
            const OilOffer& o = w.oilOffer[m][entry];
            return {plainNumber(o.level), plainNumber(o.reliability)};
        }
    }
    return {};
}

std::string line(Text pattern, std::string_view value) {
    return withArgs(translate(pattern), {value});
}

// Takes the lines from the team's own fields, not from the market, so the card shows what was
// signed even if the list has changed. Tyres give four lines and the other kinds five, because
// both tyre levels share one line: 14 and 17 read "14 17".
std::vector<std::string> cardLines(const Team& t, SupplierKind kind) {
    const KindTexts& k = textsOf(kind);
    const Text name = KP_TEXT("Common", "Nimi: %1");
    const Text price = KP_TEXT("Common", "Sopimuksen hinta: %1 M€");
    const Text length = KP_TEXT("Common", "Sopimuksen kesto: %1");
    std::vector<std::string> lines;
    switch (kind) {
        case SupplierKind::Engine:
            lines = {line(name, t.engineSupplier), line(k.level, plainNumber(t.engineLevel)),
                     line(k.reliability, plainNumber(t.engineReliability)),
                     line(price, plainNumber(t.enginePrice)),
                     line(length, yearsText(t.engineYears))};
            break;
        case SupplierKind::Tyres:
            lines = {line(name, t.tyreSupplier),
                     line(k.level, plainNumber(t.tyreLevel[1]) + " " + plainNumber(t.tyreLevel[2])),
                     line(price, plainNumber(t.tyrePrice)), line(length, yearsText(t.tyreYears))};
            break;
        case SupplierKind::Oils:
            lines = {line(name, t.oilSupplier), line(k.level, plainNumber(t.oilLevel)),
                     line(k.reliability, plainNumber(t.oilReliability)),
                     line(price, plainNumber(t.oilPrice)), line(length, yearsText(t.oilYears))};
            break;
    }
    return lines;
}

// The buttons of a market entry by its talk state.
TalkControls entryControls(bool open, bool agreed) {
    if (!open) return {translate(kTalkClosed), false, false, false};
    if (agreed) return {translate(kTalkAgreed), false, false, true};
    return {translate(kTalkOngoing), true, true, false};
}

// Same order of tests as entryControls, with the renewal's own texts for the closed and the
// ongoing state.
TalkControls renewalControls(bool open, bool agreed) {
    if (!open) return {translate(kRenewalClosed), false, false, false};
    if (agreed) return {translate(kTalkAgreed), false, false, true};
    return {translate(kRenewalOngoing), true, true, false};
}

Outcome refusal(Text text) {
    return refuse(translate(kInfo), translate(text));
}

Outcome noGame() {
    return refusal(kNoGame);
}

}  // namespace

SupplierView supplierView(const World& w, SupplierKind kind, int entry) {
    const KindTexts& k = textsOf(kind);
    SupplierView v;
    v.title = translate(k.title);
    v.intro = translate(k.intro);
    for (const Text column : k.columns)
        v.columns.push_back(translate(column));
    // A tip without a source text still takes a slot as an empty string, so that the later tips
    // stay under their own columns.
    for (const Text tip : k.columnTips)
        v.columnTips.push_back(tip.source && *tip.source ? translate(tip) : std::string());
    v.cardTitle = translate(k.cardTitle);
    v.terminateCaption = translate(k.terminate);
    v.note = translate(k.note);
    // With no game running the row indexes mean nothing, so the view ends here with the kind's
    // fixed texts and the defaults for the rest: no rows, no card and an inactive list.
    if (!w.gameRunning()) return v;

    const Team& team = w.team[w.session.currentTeam];
    for (int j = 1; j <= kMarketRows; ++j) {
        const Entry e = entryOf(w, kind, j);
        auto [level, second] = levelsOf(w, kind, j);
        // An unnamed entry is not marked closed, whatever its open flag says: the mark is for a
        // supplier that has ended the talk.
        v.rows.push_back({*e.name, std::move(level), std::move(second), plainNumber(*e.years),
                          oneDecimal(*e.price), !e.name->empty() && !*e.open});
    }
    v.card = cardLines(team, kind);
    // The list can be read and sorted whatever is held; only the talk closes.
    v.listEnabled = true;
    // The working amount is a bid only while a talk is open: the weekly accounts use the same
    // field for their running total, so a held contract shows no figure.
    const std::string bid = twoDecimals(w.session.offerAmount);

    const Contract c = contractOf(w, kind);
    // A held contract ends the view here, so amount stays empty and the market buttons stay off
    // whichever entry is selected. The renewal frame is added only when the contract has run out.
    if (holds(c)) {
        v.controls = {translate(k.already), false, false, false};
        v.terminate = true;
        if (expired(c)) {
            v.renewal.shown = true;
            v.renewal.amount = bid;
            v.renewal.controls = renewalControls(*c.renewOpen, *c.renewAgreed);
            // The length is passed on only while an agreement stands; otherwise agreedYears keeps
            // 0, meaning unknown.
            if (*c.renewAgreed) v.renewal.agreedYears = *c.renewYears;
        }
        return v;
    }
    // An entry outside the list leaves the amount and the buttons at their defaults; the rows
    // above are filled all the same.
    if (validEntry(entry)) {
        const Entry e = entryOf(w, kind, entry);
        v.amount = bid;
        v.controls = entryControls(*e.open, *e.agreed);
    }
    return v;
}

// The two conditions exclude each other, since an expired contract is still held. With a contract
// still running neither applies, and the working amount is left as it was.
int openSupplierScreen(World& w, SupplierKind kind) {
    if (!w.gameRunning()) return 1;
    const Contract c = contractOf(w, kind);
    if (!holds(c)) selectSupplierEntry(w, kind, 1);
    if (expired(c)) w.session.offerAmount = *c.renewPrice;
    return 1;
}

void selectSupplierEntry(World& w, SupplierKind kind, int entry) {
    if (!w.gameRunning() || !validEntry(entry) || holds(contractOf(w, kind))) return;
    w.session.offerAmount = *entryOf(w, kind, entry).askPrice;
}

// Touches only the session's working amount. The bid reaches an entry or a contract when a
// negotiate call stores it, so steps taken without one are lost when another entry is selected.
void stepOfferAmount(World& w, BidStep step, bool renewalOfPerson) {
    w.session.offerAmount = stepBid(w.session.offerAmount, step, renewalOfPerson);
}

std::optional<Talk> negotiateSupplier(World& w, SupplierKind kind, int entry, Random& rng) {
    // The range test must stand before entryOf, which would otherwise index outside the market.
    // All refusals come before rng is used, so a refused press draws no random numbers.
    if (!w.gameRunning() || !validEntry(entry) || holds(contractOf(w, kind))) return std::nullopt;
    const Entry e = entryOf(w, kind, entry);
    if (!*e.open || *e.agreed || e.name->empty()) return std::nullopt;

    const double bid = w.session.offerAmount;
    // The talk weighs the bid against the entry's price, which stays unchanged; the bid goes to
    // askPrice whatever the result, because signSupplier takes the contract price from there.
    const TalkTerms terms{contractKind(kind), *e.price, bid, w.session.currentTeam, 0, 1};
    Talk talk = negotiate(terms, supplierTalkTexts(kind), rng);
    *e.askPrice = bid;
    // A talk that is neither over nor agreed leaves both flags alone, so the manager can change
    // the bid and try again.
    if (talk.over()) *e.open = false;
    if (talk.agreed()) *e.agreed = true;
    return talk;
}

Outcome signSupplier(World& w, SupplierKind kind, int entry) {
    if (!w.gameRunning()) return noGame();
    if (holds(contractOf(w, kind))) return refusal(textsOf(kind).already);
    // The || keeps entryOf from running on an entry outside the list. An agreement can only be set
    // by negotiateSupplier on a named entry that was open.
    if (!validEntry(entry) || !*entryOf(w, kind, entry).agreed) return refusal(kNotAgreed);

    Team& team = w.team[w.session.currentTeam];
    const int m = w.session.currentManager;
    const Entry e = entryOf(w, kind, entry);
    const Contract c = contractOf(team, kind);
    *c.supplier = *e.name;
    *c.years = static_cast<int>(*e.years);
    // The bid the supplier accepted: the working amount may have moved on other screens since.
    *c.price = *e.askPrice;
    // The levels are copied into the team, so later changes to the market list do not alter a
    // signed contract. They must come from the same manager row and entry as the name and price
    // above.
    switch (kind) {
        case SupplierKind::Engine:
            team.engineLevel = w.engineOffer[m][entry].level;
            team.engineReliability = w.engineOffer[m][entry].reliability;
            break;
        case SupplierKind::Tyres:
            team.tyreLevel[1] = w.tyreOffer[m][entry].level[1];
            team.tyreLevel[2] = w.tyreOffer[m][entry].level[2];
            break;
        case SupplierKind::Oils:
            team.oilLevel = w.oilOffer[m][entry].level;
            team.oilReliability = w.oilOffer[m][entry].reliability;
            break;
    }
    *e.agreed = false;
    *e.open = true;
    return std::nullopt;
}

// Needs an expired contract, so a running one cannot be extended early. The bid is weighed against
// the price of the old contract, and the length asked for is part of the terms.
std::optional<Talk> negotiateSupplierRenewal(World& w, SupplierKind kind, int years, Random& rng) {
    if (!w.gameRunning() || years < 1 || years > kRenewalYearsMax) return std::nullopt;
    const Contract c = contractOf(w, kind);
    if (!expired(c) || !*c.renewOpen || *c.renewAgreed) return std::nullopt;

    const double bid = w.session.offerAmount;
    const TalkTerms terms{contractKind(kind), *c.price, bid, w.session.currentTeam, 0, years};
    Talk talk = negotiateRenewal(terms, supplierRenewalTexts(kind), rng);
    *c.renewPrice = bid;
    if (talk.over()) {
        *c.renewOpen = false;
        *c.renewAgreed = false;
    }
    // The length is stored with the agreement so that reopenSupplierRenewal can notice a moved
    // slider and renewSupplier can sign the length that was accepted.
    if (talk.agreed()) {
        *c.renewAgreed = true;
        *c.renewYears = years;
    }
    return talk;
}

// Cancels only the agreement; the talk stays open and renewPrice keeps the bid. With 2 years
// agreed, moving to 3 returns true and needs a new talk, while a call with 2 returns false and the
// agreement stands.
bool reopenSupplierRenewal(World& w, SupplierKind kind, int years) {
    if (!w.gameRunning()) return false;
    const Contract c = contractOf(w, kind);
    if (!expired(c) || !*c.renewOpen || !*c.renewAgreed || *c.renewYears == years) return false;
    *c.renewAgreed = false;
    return true;
}

// Replaces the price and the years and leaves the supplier's name and levels as they are. With 2
// years agreed and 3 passed in, the contract gets 2; with 0 remembered, it gets 3. Years above 0
// also end the expired state, which hides the renewal frame.
Outcome renewSupplier(World& w, SupplierKind kind, int years) {
    if (!w.gameRunning()) return noGame();
    const Contract c = contractOf(w, kind);
    if (!expired(c) || !*c.renewOpen || !*c.renewAgreed) return refusal(kNotAgreed);
    // Checked even when the remembered length will be used, so the fallback below is in range too.
    if (years < 1 || years > kRenewalYearsMax) return refusal(kNotAgreed);
    *c.price = *c.renewPrice;
    // The length the supplier agreed to, whatever the slider says by now (a longer renewal is
    // cheaper, so the slider must not stretch an agreed one).
    *c.years = *c.renewYears >= 1 && *c.renewYears <= kRenewalYearsMax ? *c.renewYears : years;
    return std::nullopt;
}

// Changes nothing and only builds the question or a refusal. A held contract of any age can be
// ended, so an expired one also gets the question.
Ask askTerminateSupplier(const World& w, SupplierKind kind) {
    if (!w.gameRunning()) return refusedAsk(*noGame());
    const Contract c = contractOf(w, kind);
    if (!holds(c))
        return refusedAsk(
            *refusal(KP_TEXT("Suppliers", "Sinulla ei ole toimittajaa, jolle antaa kenkää.")));
    const KindTexts& k = textsOf(kind);
    // The amount shown comes in millions from terminationCost, while terminateSupplier charges
    // euros through terminationEuros. Both get the same years and price, so a change to one rule
    // must be made in the other.
    const Currency cost = terminationCost(*c.years, *c.price);
    return askYesNo(translate(kTerminationTitle), line(k.termination, plainNumber(cost)));
}

Outcome terminateSupplier(World& w, SupplierKind kind) {
    // Runs the same checks as the question by building it again and dropping its text. It does not
    // ask anything itself: the caller must already have the Yes.
    const Ask ask = askTerminateSupplier(w, kind);
    if (ask.refusal) return ask.refusal;
    Team& team = w.team[w.session.currentTeam];
    const Contract c = contractOf(team, kind);
    // Must come before the years and the price are zeroed below, since the charge is worked out
    // from them.
    team.money -= terminationEuros(*c.years, *c.price);
    // Clearing the name is what reopens the market, because holds() looks at nothing else.
    c.supplier->clear();
    *c.years = 0;
    *c.price = 0;
    switch (kind) {
        case SupplierKind::Engine:
            team.engineLevel = 0;
            team.engineReliability = 0;
            break;
        case SupplierKind::Tyres:
            team.tyreLevel[1] = 0;
            team.tyreLevel[2] = 0;
            break;
        case SupplierKind::Oils:
            team.oilLevel = 0;
            team.oilReliability = 0;
            break;
    }
    return std::nullopt;
}

// Needs no World, so the help also works before a game is started.
Question supplierHelp(SupplierKind kind) {
    return {translate(kHelpTitle), translate(textsOf(kind).help)};
}

}  // namespace kisapomo
