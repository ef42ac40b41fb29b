/*
 * Builds and runs the page where a manager negotiates with sponsors, signs one, renews an expired
 * one or dismisses the current one. The constructor creates the widgets once and wires each button
 * to a short method, which calls a sponsor operation on world() and then redraws. Drawing goes
 * through refresh(), which asks sponsorView() for the texts and enabled states of entry row_, so
 * the widgets hold no rules. The page itself remembers just the selected entry, counted from 1,
 * and the text shown right after a signing; onShow() resets both.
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

#include "contracts/screens/supplier_page.h"
#include "economy/screens/page_parts.h"
#include "world/screens/prompt.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
using namespace contract_screens;
namespace texts = supplier_texts;

// The entries keep the order of `targets`, so a list index doubles as the target number: the talks
// send currentIndex(), and choose() puts a view's target back.
QComboBox* targetList(const QString& name, const std::vector<std::string>& targets) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const std::string& t : targets)
        list->addItem(toQt(t));
    return list;
}

QHBoxLayout* targetRow(QComboBox* list) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(sponsor_texts::kTargetCaption));
    row->addWidget(list);
    return row;
}

// Sets the list from code with its signals blocked, so a redraw can't pass for a pick by the user.
void choose(QComboBox& list, int target) {
    const QSignalBlocker quiet(list);
    list.setCurrentIndex(target);
}

}  // namespace

SponsorPage::SponsorPage(ScreenHost& screens) : Page(screens) {
    // Entry 1 is asked for only to get the titles, captions, columns and targets used while
    // building; refresh() fills in the rows.
    const SponsorView fixed = sponsorView(world(), 1);

    list_ = marketTable("marketList", fixed.columns);
    connect(list_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { select(row); });

    // The market talk.
    target_ = targetList("targetList", fixed.targets);
    negotiate_ = button(texts::kNegotiate, "negotiateButton");
    auto* talkRow = targetRow(target_);
    talkRow->addStretch();
    talkRow->addWidget(negotiate_);

    auto* result = new QGroupBox(texts::kResultFrame);
    result->setObjectName("resultFrame");
    result_ = resultLabel("resultLabel");
    result_->setMinimumHeight(80);
    sign_ = button("OK", "signButton");
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->addWidget(result_, 1);
    resultLayout->addWidget(sign_, 0, Qt::AlignBottom);

    // The current sponsor.
    auto* cardFrame = new QGroupBox(toQt(fixed.cardTitle));
    cardFrame->setObjectName("cardFrame");
    card_ = resultLabel("cardLabel");
    terminate_ = button(toQt(fixed.terminateCaption), "terminateButton");
    auto* cardLayout = new QVBoxLayout(cardFrame);
    cardLayout->addWidget(card_);
    cardLayout->addWidget(terminate_);

    // The renewal of an expired sponsor.
    renewalFrame_ = new QGroupBox(texts::kRenewalFrame);
    renewalFrame_->setObjectName("renewalFrame");
    renewalTarget_ = targetList("renewalTargetList", fixed.targets);
    auto* renewalTargetRow = targetRow(renewalTarget_);
    renewalTargetRow->addStretch();
    renewalYears_ = yearsSlider("renewalYearsSlider", kRenewalYearsMax);
    renewalYearsValue_ = valueLabel("renewalYearsLabel");
    renewalNegotiate_ = button(texts::kNegotiate, "renewalNegotiateButton");
    renewalResult_ = resultLabel("renewalResultLabel");
    renewalResult_->setMinimumHeight(80);
    renew_ = button("OK", "renewButton");
    auto* renewalButtons = new QHBoxLayout;
    renewalButtons->addWidget(renewalNegotiate_);
    renewalButtons->addStretch();
    renewalButtons->addWidget(renew_);
    auto* renewalLayout = new QVBoxLayout(renewalFrame_);
    renewalLayout->addLayout(renewalTargetRow);
    renewalLayout->addLayout(yearsRow(renewalYears_, renewalYearsValue_, sponsor_texts::kLength));
    renewalLayout->addWidget(renewalResult_);
    renewalLayout->addLayout(renewalButtons);

    back_ = backButton();

    connect(renewalYears_, &QSlider::valueChanged, this,
            [this](int value) { renewalYearsValue_->setText(QString::number(value)); });
    connect(negotiate_, &QPushButton::clicked, this, [this] { talk(); });
    connect(sign_, &QPushButton::clicked, this, [this] { sign(); });
    connect(renewalNegotiate_, &QPushButton::clicked, this, [this] { talkRenewal(); });
    connect(renew_, &QPushButton::clicked, this, [this] { renew(); });
    connect(terminate_, &QPushButton::clicked, this, [this] { terminate(); });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addLayout(talkRow);
    left->addWidget(result);
    auto* right = new QVBoxLayout;
    right->addWidget(cardFrame);
    right->addWidget(renewalFrame_);
    layOutContractPage(*this, toQt(fixed.title), toQt(fixed.intro), left, right, toQt(fixed.note),
                       rightAligned(back_));
    // The slider got its value of 1 before valueChanged was connected, so the label has to be
    // filled once by hand.
    renewalYearsValue_->setText(QString::number(renewalYears_->value()));
}

void SponsorPage::onShow() {
    row_ = 1;
    signedText_.clear();
    back_->setEnabled(world().gameRunning());
    // Both target lists start from "Ei mitään" on every visit.
    choose(*target_, 0);
    choose(*renewalTarget_, 0);
    refresh();
    // refresh() sets this list only while it is disabled, so an enabled list would stay at 0
    // without this second step.
    choose(*target_, sponsorView(world(), row_).target);
}

// Redraws the whole page from a fresh view of entry row_. It changes neither row_ nor signedText_,
// so it can be called after any operation.
void SponsorPage::refresh() {
    const SponsorView view = sponsorView(world(), row_);
    std::vector<std::vector<std::string>> rows;
    for (const SponsorRow& r : view.rows)
        rows.push_back({r.name, r.value, r.years});
    // row_ counts from 1 and table rows from 0, so entry 3 selects table row 2.
    fillMarketTable(*list_, rows, row_ - 1);
    list_->setEnabled(view.listEnabled);

    // An enabled list is left alone, because it may hold a choice the user has made but not yet
    // sent with talk().
    if (!view.targetEnabled) choose(*target_, view.target);
    target_->setEnabled(view.targetEnabled);
    negotiate_->setEnabled(view.negotiate);
    sign_->setEnabled(view.sign);
    // The signing text takes precedence over the view's result lines until the next onShow()
    // clears it.
    result_->setText(signedText_.empty() ? lines(view.result) : toQt(signedText_));
    card_->setText(lines(view.card));
    terminate_->setEnabled(view.terminate);

    const SponsorRenewalView& r = view.renewal;
    renewalFrame_->setVisible(r.shown);
    // With zero years the view has no length to show, so the target and slider keep what the user
    // set. Otherwise both follow the view, and setValue() updates the number beside the slider
    // through valueChanged.
    if (r.years > 0) {
        choose(*renewalTarget_, r.target);
        renewalYears_->setValue(r.years);
    }
    renewalTarget_->setEnabled(r.choices);
    renewalYears_->setEnabled(r.choices);
    renewalNegotiate_->setEnabled(r.negotiate);
    renew_->setEnabled(r.sign);
    renewalResult_->setText(lines(r.text));
}

// Qt reports row -1 when no cell is current, and reports a move between cells of one row too; both
// are ignored. Table row 2 becomes entry 3, and its target is chosen here because refresh() leaves
// an enabled list as it is.
void SponsorPage::select(int row) {
    if (row < 0 || row + 1 == row_) return;
    row_ = row + 1;
    choose(*target_, sponsorView(world(), row_).target);
    refresh();
}

// Sends the chosen target for the selected entry. When tell() returns false the page isn't
// redrawn, so the user's choice stays in place.
void SponsorPage::talk() {
    if (tell(prompt(), negotiateSponsor(world(), row_, target_->currentIndex(), rng()))) refresh();
}

// The order matters: onShow() returns to entry 1 and clears signedText_, so the text is set after
// it, and a second refresh() is needed to display it.
void SponsorPage::sign() {
    if (!tell(prompt(), signSponsor(world(), row_))) return;
    onShow();
    signedText_ = sponsor_texts::kSigned;
    refresh();
}

// Unlike talk(), this names no entry and also sends the length from the slider.
void SponsorPage::talkRenewal() {
    if (tell(prompt(), negotiateSponsorRenewal(world(), renewalTarget_->currentIndex(),
                                               renewalYears_->value(), rng())))
        refresh();
}

// Follows the same order as sign(), since onShow() would wipe the text. Target and length aren't
// passed here; they went in with talkRenewal().
void SponsorPage::renew() {
    if (!tell(prompt(), renewSponsor(world()))) return;
    onShow();
    signedText_ = sponsor_texts::kSigned;
    refresh();
}

// The dismissal is handed over as a callback together with its question, and the page starts over
// from onShow() only if the call reports true.
void SponsorPage::terminate() {
    if (askAndRunDestructive(prompt(), askTerminateSponsor(world()),
                             [this] { return terminateSponsor(world()); }))
        onShow();
}

}  // namespace kisapomo
