/*
 * Lists the free drivers in a table and runs the offer, the talk and the signing with the selected
 * one. The constructor builds the widgets and hangs callbacks on the offer frame, but puts no rows
 * in the table; onShow() does that. A press on the frame calls an operation on world(), after
 * which refresh() reads the view again and sets the texts and enabled states. refresh() leaves the
 * rows alone, so a step that changes them also calls fillTable(). row_ counts from 0 and is -1
 * after a hire.
 */
#include "contracts/screens/driver_market_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "contracts/screens/drivers_page.h"
#include "economy/screens/page_parts.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = driver_texts;

}  // namespace

DriverMarketPage::DriverMarketPage(ScreenHost& screens) : Page(screens) {
    setFont(scaled(font(), 1.05, false));

    table_ = marketTable("marketTable", driverMarketColumns(), driverMarketColumnTips());
    table_->setAccessibleName(toQt(translate("DriverMarketPage", "Kuljettajamarkkinat")));
    // The empty columns that set the skills and the career apart are read by the names of
    // the groups they begin.
    table_->horizontalHeaderItem(kMarketFirstSkillColumn - 1)
        ->setData(Qt::AccessibleTextRole, toQt(translate("DriverMarketPage", "Taidot")));
    table_->horizontalHeaderItem(kMarketFirstCareerColumn - 1)
        ->setData(Qt::AccessibleTextRole, toQt(translate("Common", "Ura")));
    table_->setMinimumHeight(260);
    onEntrySelected(*table_, *this, [this](int row) { select(row); });

    auto* legends = new QVBoxLayout;
    legends->addWidget(explanation(toQt(texts::kSkillLegend), "skillLegend"));
    legends->addSpacing(8);
    legends->addWidget(explanation(toQt(texts::kCareerLegend), "careerLegend"));
    legends->addStretch();

    // The talks with the selected driver.
    {
        OfferFrame::Parts s;
        s.title = toQt(texts::kMarketFrame);
        s.amountCaption = toQt(texts::kOfferCaption);
        s.amountUnit = toQt(texts::kOfferUnit);
        s.yearsMost = kDriverYearsMax;
        s.yearsCaption = toQt(contract_texts::kLength);
        s.resultCaption = toQt(texts::kResultCaption);
        talk_ = new OfferFrame(s);
    }
    // The last argument, false, marks a market offer; the drivers page passes true for a renewal.
    talk_->stepped = [this](BidStep step) {
        stepDriverOffer(world(), step, false);
        refresh();
    };
    talk_->negotiated = [this] { negotiate(); };
    talk_->signedUp = [this] { hire(); };
    // reopenDriverTalk() can turn the new length down. The frame then gets false and the page is
    // not refreshed.
    talk_->lengthMoved = [this](int years) {
        if (!reopenDriverTalk(world(), row_, years)) return false;
        refresh();
        return true;
    };

    auto* listAndLegends = new QHBoxLayout;
    listAndLegends->setSpacing(14);
    listAndLegends->addWidget(table_, 1);
    listAndLegends->addLayout(legends);

    help_ = button("?", "helpButton");
    help_->setMinimumWidth(40);
    connect(help_, &QPushButton::clicked, this,
            [this] { prompt().inform(toQt(texts::kHelpTitle), toQt(texts::kMarketHelp)); });
    back_ = backButton();
    connect(back_, &QPushButton::clicked, this, [this] { host().showPage(DriversPage::kName); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(10);
    page->addWidget(pageTitle(toQt(translate("Drivers", "Vapaat kuljettajat"))));
    page->addLayout(listAndLegends, 1);
    page->addWidget(talk_);
    page->addLayout(bottom);
}

// hired_ and row_ are reset before anything is drawn: fillTable() marks row_, and the refresh()
// inside select() would lock the page again if hired_ were still true from the last visit.
void DriverMarketPage::onShow() {
    hired_ = false;
    row_ = 0;
    talk_->clearTexts();
    fillTable();
    select(0);
}

void DriverMarketPage::fillTable() {
    std::vector<MarketLine> lines;
    for (const MarketDriverRow& r : driverMarketRows(world())) {
        // The cells follow the column order: name, nationality, age and asked take columns 0 to 3,
        // the spare cell column 4, and the skills start at column 5. A second spare cell stands
        // before the career. A cell added or moved here needs the same change in
        // driverMarketColumns() and the first-column constants.
        MarketLine line{{r.name, r.nationality, r.age, r.asked, r.spare}, r.closed, {}};
        // Tips go by position: three empty ones put askedTip on column 3, the asked cell.
        line.tips = {"", "", "", r.askedTip};
        line.cells.insert(line.cells.end(), r.skills.begin(), r.skills.end());
        line.cells.push_back(r.spare);
        line.cells.insert(line.cells.end(), r.career.begin(), r.career.end());
        lines.push_back(std::move(line));
    }
    fillMarketTable(*table_, lines, row_);
}

void DriverMarketPage::refresh() {
    const DriverMarketView view = driverMarketView(world(), row_, hired_);
    table_->setEnabled(view.listEnabled);
    talk_->refillDriverTalk(view.offer, view.status, view.terms, view.talkEnabled, view.signEnabled,
                            view.agreedYears);
    back_->setEnabled(world().gameRunning());
}

// The old texts belong to the driver selected before, so they are cleared before refresh() draws
// the new one.
void DriverMarketPage::select(int row) {
    row_ = row;
    talk_->clearTexts();
    selectMarketDriver(world(), row);
    refresh();
}

// A refusal goes to the prompt and sets no new reply; the driver's answer is shown when tell()
// returns true. The list and the controls are redrawn in both cases.
void DriverMarketPage::negotiate() {
    const DriverTalk talk = negotiateWithDriver(world(), rng(), row_, talk_->years());
    if (tell(prompt(), talk.refusal)) talk_->setReply(talk.talk.text);
    fillTable();  // the PP column shows the bid now
    refresh();
}

// hired_ is set before the closing refresh(), which passes it to the view that decides what is
// locked. A refused hire leaves hired_ and row_ as they were, so the talks can go on.
void DriverMarketPage::hire() {
    if (tell(prompt(), hireDriver(world(), row_, talk_->years()))) {
        hired_ = true;
        // The contract just made, as his card on the drivers screen will show it.
        const int slot = world().session.chosenDriverSlot;
        // The card is copied, so its texts outlive the view it is taken from. Cards are indexed by
        // slot number, counted from 1.
        const DriverCard card = driversView(world(), slot).cards[slot];
        talk_->setSigned(lines({card.identity, card.contract, card.salary}));
        row_ = -1;  // he has left the list, and nobody else is chosen
        fillTable();
    }
    refresh();
}

}  // namespace kisapomo
