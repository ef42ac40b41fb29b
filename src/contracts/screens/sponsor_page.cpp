/*
 * Runs the sponsor market, the talks about target and offer, and the renewal or dismissal of the
 * current sponsor. The constructor takes the fixed texts from one view, while onShow() and
 * refresh() fill in what changes. Callbacks from the two offer frames call operations on world(),
 * and when these succeed the page is drawn again. row_ is the market entry counted from 1, one
 * more than the table row. A target the player has picked but not yet negotiated lives only in its
 * combo box, so refresh() must take care not to overwrite it.
 */
#include "contracts/screens/sponsor_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = contract_texts;

// The position in the list is the target's number: the talks send currentIndex() and choose() sets
// it back, so the items must keep the order of targets.
QComboBox* targetList(const QString& name, const std::vector<std::string>& targets) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const std::string& t : targets)
        list->addItem(toQt(t));
    return list;
}

QHBoxLayout* targetRow(QComboBox* list) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(toQt(sponsor_texts::kTargetCaption)));
    row->addWidget(list);
    return row;
}

// Sets the list from code with its signals blocked, so that nothing listening takes it for a
// choice by the player.
void choose(QComboBox& list, int target) {
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(target);
}

}  // namespace

SponsorPage::SponsorPage(ScreenHost& screens) : Page(screens) {
    // Entry 1 is asked for only to get a view; the constructor uses its columns, titles, captions
    // and target names, and the rows wait for refresh().
    const SponsorView fixed = sponsorView(world(), 1);

    list_ = marketTable("marketList", fixed.columns);
    list_->setAccessibleName(toQt(fixed.title));
    onEntrySelected(*list_, *this, [this](int entry) { select(entry); });

    // The market talk: the target is its only term.
    target_ = targetList("targetList", fixed.targets);
    {
        OfferFrame::Parts s;
        s.terms = targetRow(target_);
        s.resultCaption = toQt(texts::kResultFrame);
        talk_ = new OfferFrame(s);
    }
    holder_ = cardFrame(toQt(fixed.cardTitle), toQt(fixed.terminateCaption));

    // The renewal of an expired sponsor: the target and the length.
    renewalTarget_ = targetList("renewalTargetList", fixed.targets);
    {
        OfferFrame::Parts s;
        s.title = toQt(texts::kRenewalFrame);
        s.renewal = true;
        s.yearsMost = kRenewalYearsMax;
        s.yearsCaption = toQt(sponsor_texts::kLength);
        s.terms = targetRow(renewalTarget_);
        renewal_ = new OfferFrame(s);
    }

    back_ = backButton();

    talk_->negotiated = [this] { talk(); };
    talk_->signedUp = [this] { sign(); };
    renewal_->negotiated = [this] { talkRenewal(); };
    renewal_->signedUp = [this] { renew(); };
    connect(holder_.terminate, &QPushButton::clicked, this, [this] { terminate(); });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(talk_);
    auto* right = new QVBoxLayout;
    right->addWidget(holder_.frame);
    right->addWidget(renewal_);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       rightAligned(back_));
}

void SponsorPage::onShow() {
    row_ = 1;
    talk_->clearTexts();
    back_->setEnabled(world().gameRunning());
    // Both target lists start from "Ei mitään" on every visit.
    choose(*target_, 0);
    choose(*renewalTarget_, 0);
    refresh();
    // refresh() writes the target only when its list is locked, so entry 1's own target is put in
    // here, after the reset to 0.
    choose(*target_, sponsorView(world(), row_).target);
}

void SponsorPage::refresh() {
    const SponsorView view = sponsorView(world(), row_);
    std::vector<MarketLine> rows;
    for (const SponsorRow& r : view.rows)
        rows.push_back({{r.name, r.value, r.years}, r.closed, {}});
    // Entry 1 is table row 0, hence the subtraction.
    fillMarketTable(*list_, rows, row_ - 1);
    list_->setEnabled(view.listEnabled);

    // While the list is open it keeps the player's pick; once it is locked, it shows the target
    // held by the view.
    if (!view.targetEnabled) choose(*target_, view.target);
    target_->setEnabled(view.targetEnabled);
    {
        OfferState s;
        s.status = lines(view.result).toStdString();
        s.negotiate = view.negotiate;
        s.sign = view.sign;
        talk_->refill(s);
    }
    holder_.card->setText(lines(view.card));
    holder_.terminate->setEnabled(view.terminate);

    const SponsorRenewalView& r = view.renewal;
    renewal_->setVisible(r.shown);
    // Years above 0 mean that terms are agreed, so the list shows the agreed target. At 0 the
    // player's own pick is left alone.
    if (r.years > 0) choose(*renewalTarget_, r.target);
    renewalTarget_->setEnabled(r.choices);
    {
        OfferState s;
        s.status = lines(r.text).toStdString();
        // The same flag opens the length and the target list, so the two renewal terms lock
        // together.
        s.years = r.choices;
        s.negotiate = r.negotiate;
        s.sign = r.sign;
        s.agreedYears = r.years;
        renewal_->refill(s);
    }
}

void SponsorPage::select(int row) {
    // A negative row means no selection. The entry already chosen is skipped too: with row_ at 3,
    // row 2 returns here, as going on would replace an unsent pick in the target list.
    if (row < 0 || row + 1 == row_) return;
    row_ = row + 1;
    // Needed besides refresh(), which does not touch an open target list; otherwise the new entry
    // would show the target of the previous one.
    choose(*target_, sponsorView(world(), row_).target);
    refresh();
}

// After a refusal the page is not redrawn, so the row and the chosen target stay for another try.
void SponsorPage::talk() {
    if (tell(prompt(), negotiateSponsor(world(), row_, target_->currentIndex(), rng()))) refresh();
}

// onShow() clears the talk's texts and goes back to entry 1. The signed text must therefore be set
// after it, and the row is kept in a local and restored before the last refresh().
void SponsorPage::sign() {
    const int row = row_;
    if (!tell(prompt(), signSponsor(world(), row_))) return;
    onShow();
    row_ = row;  // the list stays where the player was
    talk_->setSigned(toQt(signedSponsorText(world(), false)));
    refresh();
}

void SponsorPage::talkRenewal() {
    if (tell(prompt(), negotiateSponsorRenewal(world(), renewalTarget_->currentIndex(),
                                               renewal_->years(), rng())))
        refresh();
}

// The renewal is announced in the market talk's frame, set after onShow() because that clears it.
// The flag true asks for the renewal's wording, where sign() passes false.
void SponsorPage::renew() {
    if (!tell(prompt(), renewSponsor(world()))) return;
    onShow();
    talk_->setSigned(toQt(signedSponsorText(world(), true)));
    refresh();
}

// The page starts afresh only if the dismissal was carried out; otherwise nothing on it changes.
void SponsorPage::terminate() {
    if (askAndRunDestructive(prompt(), askTerminateSponsor(world()),
                             [this] { return terminateSponsor(world()); }))
        onShow();
}

}  // namespace kisapomo
