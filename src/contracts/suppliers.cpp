#include "contracts/suppliers.h"

#include "world/number_format.h"

namespace kisapomo {

namespace {

using namespace supplier_texts;

// The fields of one market entry, whichever the kind.
struct Entry {
    std::string* name;
    double* years;
    double* price;
    double* askPrice;
    bool* open;
    bool* agreed;
};

// The team's contract fields of the kind.
struct Contract {
    std::string* supplier;
    int* years;
    Currency* price;
    bool* renewOpen;
    bool* renewAgreed;
    double* renewPrice;
    int* renewYears;
};

struct KindTexts {
    const char* title;
    const char* intro;
    std::vector<std::string> columns;
    const char* cardTitle;
    const char* levelCaption;
    const char* reliabilityCaption;  // empty for tyres
    const char* terminate;
    const char* already;
    const char* firstPart;
    const char* secondPart;
    const char* note;
    const char* help;
};

const KindTexts& textsOf(SupplierKind kind) {
    static const KindTexts engine{
        "Moottorit",
        "Moottori on auton tärkein osa ja myös kallein. Tehokas moottori vie kärkeen, mutta "
        "epäluotettava moottori hajoaa usein kesken kisan eikä auto pääse maaliin.",
        {"Nimi", "Taso Luotettavuus", "Vuodet", "Hinta"},
        "Nykyinen moottoritoimittaja",
        "Moottorin taso: ",
        "Moottorin luotettavuus: ",
        "Kenkää moottoritoimittajalle",
        "Sinulla on jo moottoritoimittaja.",
        "Moottoritoimittajan irtisanominen maksaa ",
        " M€. Haluatko irtisanoa moottoritoimittajan?",
        "Uuden moottoritoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.",
        "Taso on väliltä 10-20: mitä suurempi, sen parempi moottori.\n"
        "Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori hajoaa.",
    };
    static const KindTexts tyres{
        "Renkaat",
        "Renkailla on erikseen taso kuivalle ja märälle kelille. Renkaat eivät ratkaise yhtä "
        "paljon kuin moottori, mutta ne ovat myös halvempia.",
        {"Nimi", "Tasot", "Vuodet", "Hinta"},
        "Nykyinen rengastoimittaja",
        "Renkaiden taso: ",
        "",
        "Kenkää rengastoimittajalle",
        "Sinulla on jo rengastoimittaja.",
        "Rengastoimittajan irtisanominen maksaa ",
        " M€. Haluatko irtisanoa rengastoimittajan?",
        "Uuden rengastoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.",
        "Tasot ovat väliltä 10-20: mitä suurempi, sen paremmat renkaat.\n"
        "Ensimmäinen luku on renkaiden taso kuivalla kelillä, toinen märällä kelillä.",
    };
    static const KindTexts oils{
        "Öljyt/bensat",
        "Öljyt ja polttoaine vaikuttavat auton vauhtiin ja kestävyyteen. Ne eivät ole yhtä "
        "tärkeitä kuin moottori, mutta niilläkin on merkitystä.",
        {"Nimi", "Taso Luotettavuus", "Vuodet", "Hinta"},
        "Nykyinen öljytoimittaja",
        "Öljyjen taso: ",
        "Öljyjen luotettavuus: ",
        "Kenkää öljytoimittajalle",
        "Sinulla on jo öljytoimittaja.",
        "Öljytoimittajan irtisanominen maksaa ",
        " M€. Haluatko irtisanoa öljytoimittajan?",
        "Uuden öljytoimittajan kanssa voi neuvotella vasta, kun entiselle on annettu kenkää.",
        "Taso on väliltä 10-20: mitä suurempi, sen paremmat öljyt ja bensat.\n"
        "Luotettavuus on väliltä 15-20: mitä suurempi, sen harvemmin moottori leikkaa kiinni.",
    };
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

bool validEntry(int entry) {
    return entry >= 1 && entry <= kMarketRows;
}

// Only meaningful in a running game: the market of the current manager.
Entry entryOf(World& w, SupplierKind kind, int entry) {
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
    return {};
}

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
    return entryOf(const_cast<World&>(w), kind, entry);
}
Contract contractOf(const World& w, SupplierKind kind) {
    return contractOf(const_cast<World&>(w).team[w.session.currentTeam], kind);
}
Contract contractOf(World& w, SupplierKind kind) {
    return contractOf(w.team[w.session.currentTeam], kind);
}

bool holds(const Contract& c) {
    return !c.supplier->empty();
}
bool expired(const Contract& c) {
    return holds(c) && *c.years <= 0;
}

std::string levelsText(const World& w, SupplierKind kind, int entry) {
    const int m = w.session.currentManager;
    switch (kind) {
        case SupplierKind::Engine: {
            const EngineOffer& o = w.engineOffer[m][entry];
            return std::to_string(o.level) + " " + plainNumber(o.reliability);
        }
        case SupplierKind::Tyres: {
            const TyreOffer& o = w.tyreOffer[m][entry];
            return plainNumber(o.level[1]) + " " + plainNumber(o.level[2]);
        }
        case SupplierKind::Oils: {
            const OilOffer& o = w.oilOffer[m][entry];
            return plainNumber(o.level) + " " + plainNumber(o.reliability);
        }
    }
    return {};
}

std::vector<std::string> cardLines(const Team& t, SupplierKind kind) {
    const KindTexts& k = textsOf(kind);
    std::vector<std::string> lines;
    switch (kind) {
        case SupplierKind::Engine:
            lines = {"Nimi: " + t.engineSupplier, k.levelCaption + plainNumber(t.engineLevel),
                     k.reliabilityCaption + plainNumber(t.engineReliability),
                     "Sopimuksen hinta: " + plainNumber(t.enginePrice) + " M€",
                     "Sopimuksen kesto: " + yearsText(t.engineYears)};
            break;
        case SupplierKind::Tyres:
            lines = {
                "Nimi: " + t.tyreSupplier,
                k.levelCaption + plainNumber(t.tyreLevel[1]) + " " + plainNumber(t.tyreLevel[2]),
                "Sopimuksen hinta: " + plainNumber(t.tyrePrice) + " M€",
                "Sopimuksen kesto: " + yearsText(t.tyreYears)};
            break;
        case SupplierKind::Oils:
            lines = {"Nimi: " + t.oilSupplier, k.levelCaption + plainNumber(t.oilLevel),
                     k.reliabilityCaption + plainNumber(t.oilReliability),
                     "Sopimuksen hinta: " + plainNumber(t.oilPrice) + " M€",
                     "Sopimuksen kesto: " + yearsText(t.oilYears)};
            break;
    }
    return lines;
}

// The buttons of a market entry by its talk state.
TalkControls entryControls(bool open, bool agreed) {
    if (!open) return {kTalkClosed, false, false, false};
    if (agreed) return {kTalkAgreed, false, false, true};
    return {kTalkOngoing, true, true, false};
}

TalkControls renewalControls(bool open, bool agreed) {
    if (!open) return {kRenewalClosed, false, false, false};
    if (agreed) return {kTalkAgreed, false, false, true};
    return {kRenewalOngoing, true, true, false};
}

Outcome noGame() {
    return refuse(kInfo, kNoGame);
}

}  // namespace

SupplierView supplierView(const World& w, SupplierKind kind, int entry) {
    const KindTexts& k = textsOf(kind);
    SupplierView v;
    v.title = k.title;
    v.intro = k.intro;
    v.columns = k.columns;
    v.cardTitle = k.cardTitle;
    v.terminateCaption = k.terminate;
    v.note = k.note;
    if (!w.gameRunning()) return v;

    const Team& team = w.team[w.session.currentTeam];
    for (int j = 1; j <= kMarketRows; ++j) {
        const Entry e = entryOf(w, kind, j);
        v.rows.push_back({*e.name, levelsText(w, kind, j), plainNumber(*e.years),
                          oneDecimal(*e.price), !e.name->empty() && !*e.open});
    }
    v.amount = twoDecimals(w.session.offerAmount);
    v.card = cardLines(team, kind);

    const Contract c = contractOf(w, kind);
    if (holds(c)) {
        v.controls = {k.already, false, false, false};
        v.terminate = true;
        if (expired(c)) {
            v.renewal.shown = true;
            v.renewal.amount = v.amount;
            v.renewal.controls = renewalControls(*c.renewOpen, *c.renewAgreed);
            if (*c.renewAgreed) v.renewal.agreedYears = *c.renewYears;
        }
        return v;
    }
    v.listEnabled = true;
    if (validEntry(entry)) {
        const Entry e = entryOf(w, kind, entry);
        v.controls = entryControls(*e.open, *e.agreed);
    }
    return v;
}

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

void stepOfferAmount(World& w, BidStep step, bool renewalOfPerson) {
    w.session.offerAmount = stepBid(w.session.offerAmount, step, renewalOfPerson);
}

std::optional<Talk> negotiateSupplier(World& w, SupplierKind kind, int entry, Random& rng) {
    if (!w.gameRunning() || !validEntry(entry) || holds(contractOf(w, kind))) return std::nullopt;
    const Entry e = entryOf(w, kind, entry);
    if (!*e.open || *e.agreed || e.name->empty()) return std::nullopt;

    const double bid = w.session.offerAmount;
    const TalkTerms terms{contractKind(kind), *e.price, bid, w.session.currentTeam, 0, 1};
    Talk talk = negotiate(terms, supplierTalkTexts(kind), rng);
    *e.askPrice = bid;
    if (talk.over()) *e.open = false;
    if (talk.agreed()) *e.agreed = true;
    return talk;
}

Outcome signSupplier(World& w, SupplierKind kind, int entry) {
    if (!w.gameRunning()) return noGame();
    if (holds(contractOf(w, kind))) return refuse(kInfo, textsOf(kind).already);
    if (!validEntry(entry) || !*entryOf(w, kind, entry).agreed) return refuse(kInfo, kNotAgreed);

    Team& team = w.team[w.session.currentTeam];
    const int m = w.session.currentManager;
    const Entry e = entryOf(w, kind, entry);
    const Contract c = contractOf(team, kind);
    *c.supplier = *e.name;
    *c.years = static_cast<int>(*e.years);
    // The bid the supplier accepted: the working amount may have moved on other screens since.
    *c.price = *e.askPrice;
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
    if (talk.agreed()) {
        *c.renewAgreed = true;
        *c.renewYears = years;
    }
    return talk;
}

bool reopenSupplierRenewal(World& w, SupplierKind kind, int years) {
    if (!w.gameRunning()) return false;
    const Contract c = contractOf(w, kind);
    if (!expired(c) || !*c.renewOpen || !*c.renewAgreed || *c.renewYears == years) return false;
    *c.renewAgreed = false;
    return true;
}

Outcome renewSupplier(World& w, SupplierKind kind, int years) {
    if (!w.gameRunning()) return noGame();
    const Contract c = contractOf(w, kind);
    if (!expired(c) || !*c.renewOpen || !*c.renewAgreed) return refuse(kInfo, kNotAgreed);
    if (years < 1 || years > kRenewalYearsMax) return refuse(kInfo, kNotAgreed);
    *c.price = *c.renewPrice;
    // The length the supplier agreed to, whatever the slider says by now (a longer renewal is
    // cheaper, so the slider must not stretch an agreed one).
    *c.years = *c.renewYears >= 1 && *c.renewYears <= kRenewalYearsMax ? *c.renewYears : years;
    return std::nullopt;
}

Ask askTerminateSupplier(const World& w, SupplierKind kind) {
    if (!w.gameRunning()) return refusedAsk(*noGame());
    const Contract c = contractOf(w, kind);
    if (!holds(c)) return refusedAsk({kInfo, "Sinulla ei ole toimittajaa, jolle antaa kenkää."});
    const KindTexts& k = textsOf(kind);
    const Currency cost = terminationCost(*c.years, *c.price);
    return askYesNo(kTerminationTitle, k.firstPart + plainNumber(cost) + k.secondPart);
}

Outcome terminateSupplier(World& w, SupplierKind kind) {
    const Ask ask = askTerminateSupplier(w, kind);
    if (ask.refusal) return ask.refusal;
    Team& team = w.team[w.session.currentTeam];
    const Contract c = contractOf(team, kind);
    team.money -= terminationEuros(*c.years, *c.price);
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

Question supplierHelp(SupplierKind kind) {
    return {kHelpTitle, textsOf(kind).help};
}

}  // namespace kisapomo
