/*
 * Runs the market for one kind of supplier: choosing an entry, bidding, signing, and renewing or
 * ending the current contract. The kind is given at construction and passed on to the contract
 * operations, so the same code serves engines, tyres and oils. onShow() opens the screen in
 * world() and gets the entry to start from; it has to come before the other actions. Callbacks
 * from the frames change world(), and refresh() then rebuilds the list, the card and both frames
 * from supplierView(). entry_ counts from 1, table rows from 0.
 */
#include "contracts/screens/supplier_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = contract_texts;

}  // namespace

// The return after the switch covers a value outside the three kinds, so the function gives a name
// in every case; such a value gets the engines' name.
const char* SupplierPage::nameOf(SupplierKind kind) {
    switch (kind) {
        case SupplierKind::Engine:
            return kEnginesName;
        case SupplierKind::Tyres:
            return kTyresName;
        case SupplierKind::Oils:
            return kOilsName;
    }
    return kEnginesName;
}

SupplierPage::SupplierPage(ScreenHost& screens, SupplierKind kind) : Page(screens), kind_(kind) {
    // The texts taken from this view are set once, here. Entry 1 is only a placeholder, as the
    // real one comes from onShow().
    const SupplierView fixed = supplierView(world(), kind, 1);

    list_ = marketTable("marketList", fixed.columns, fixed.columnTips);
    list_->setAccessibleName(toQt(fixed.title));
    onEntrySelected(*list_, *this, [this](int entry) { select(entry); });

    {
        OfferFrame::Parts s;
        s.amountCaption = toQt(texts::kOffer);
        s.amountUnit = toQt(texts::kPerYear);
        s.resultCaption = toQt(texts::kResultFrame);
        talk_ = new OfferFrame(s);
    }
    holder_ = cardFrame(toQt(fixed.cardTitle), toQt(fixed.terminateCaption));
    renewal_ = new OfferFrame(OfferFrame::pricedRenewal());

    help_ = button("?", "helpButton");
    // The button grows with the font but is never narrower than 40: a text 10 wide gives 26 and so
    // 40, one 30 wide gives 46.
    help_->setFixedWidth(std::max(40, help_->fontMetrics().horizontalAdvance(help_->text()) + 16));
    back_ = backButton();

    // Both frames step through the same call, which is not told which of them was pressed, so
    // telling a market bid from a renewal bid is left to world().
    for (OfferFrame* frame : {talk_, renewal_})
        frame->stepped = [this](BidStep step) {
            stepOfferAmount(world(), step);
            refresh();
        };
    talk_->negotiated = [this] { talk(); };
    talk_->signedUp = [this] { sign(); };
    // If the renewal talk cannot be reopened with the new length, the frame gets false and the
    // page stays as drawn.
    renewal_->lengthMoved = [this](int years) {
        if (!reopenSupplierRenewal(world(), kind_, years)) return false;
        refresh();
        return true;
    };
    renewal_->negotiated = [this] { talkRenewal(); };
    renewal_->signedUp = [this] { renew(); };
    connect(holder_.terminate, &QPushButton::clicked, this, [this] { terminate(); });
    connect(help_, &QPushButton::clicked, this, [this] {
        const Question help = supplierHelp(kind_);
        prompt().inform(toQt(help.title), toQt(help.text));
    });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(talk_);
    auto* right = new QVBoxLayout;
    right->addWidget(holder_.frame);
    right->addWidget(renewal_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       bottom);
}

// openSupplierScreen() must run first, since refresh() reads the view for the entry it returns.
// Signing, renewal and dismissal also come back through here, which clears the texts of the
// finished talk.
void SupplierPage::onShow() {
    entry_ = openSupplierScreen(world(), kind_);
    talk_->clearTexts();
    renewal_->clearTexts();
    back_->setEnabled(world().gameRunning());
    refresh();
}

void SupplierPage::refresh() {
    const SupplierView view = supplierView(world(), kind_, entry_);
    std::vector<MarketLine> rows;
    for (const SupplierRow& r : view.rows)
        rows.push_back({{r.name, r.level, r.second, r.years, r.price}, r.closed, {}});
    // The table wants a row from 0, so entry 1 marks row 0.
    fillMarketTable(*list_, rows, entry_ - 1);
    list_->setEnabled(view.listEnabled);

    talk_->refill(offerState(view.amount, view.controls));
    holder_.card->setText(lines(view.card));
    holder_.terminate->setEnabled(view.terminate);

    renewal_->refillRenewal(view.renewal);
}

// takeRow() both judges the row and brings entry_ up to date, so entry_ already means the new
// entry when world() is told. If it returns false, nothing is selected or redrawn.
void SupplierPage::select(int row) {
    if (!talk_->takeRow(row, entry_)) return;
    selectSupplierEntry(world(), kind_, entry_);
    refresh();
}

// The reply may be empty, and then the text in the frame is not replaced. The refresh comes in
// either case, so the controls follow whatever the talk changed.
void SupplierPage::talk() {
    if (const auto reply = negotiateSupplier(world(), kind_, entry_, rng()))
        talk_->setReply(reply->text);
    refresh();
}

// The entry is saved because onShow() replaces entry_ with the one that openSupplierScreen()
// returns; the second refresh() draws the list with the saved entry marked.
void SupplierPage::sign() {
    const int entry = entry_;
    if (!tell(prompt(), signSupplier(world(), kind_, entry_))) return;
    onShow();
    entry_ = entry;  // the list stays where the player was
    refresh();
}

// Works as talk() does, but for the current supplier: it sends the length set in the frame instead
// of a market entry.
void SupplierPage::talkRenewal() {
    if (const auto reply = negotiateSupplierRenewal(world(), kind_, renewal_->years(), rng()))
        renewal_->setReply(reply->text);
    refresh();
}

// A refused renewal leaves the page and its texts as they are, so the player can go on from the
// same terms.
void SupplierPage::renew() {
    if (tell(prompt(), renewSupplier(world(), kind_, renewal_->years()))) onShow();
}

// The question and the dismissal both go by kind_, not by entry_, so the entry marked in the list
// has no part in who is dismissed.
void SupplierPage::terminate() {
    if (askAndRunDestructive(prompt(), askTerminateSupplier(world(), kind_),
                             [this] { return terminateSupplier(world(), kind_); }))
        onShow();
}

}  // namespace kisapomo
