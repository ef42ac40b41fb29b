/*
 * Shows the team's driver slots as cards, with one active slot that hiring, firing, moving and
 * renewing act on. The constructor builds the widgets once, and refresh() fills them from
 * driversView(). Each action goes to a rule function with the world and then ends in refresh(),
 * except a hire, which notes the slot and leaves for the market page. The active slot is kept in
 * activeSlot_ and shown by the slider, and refresh() brings the two together. reply_ holds the
 * last answer in a renewal talk and is cleared when the slot changes.
 */
#include "contracts/screens/drivers_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "contracts/screens/driver_market_page.h"
#include "economy/screens/page_parts.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = driver_texts;

// Endings of the object names of the card lines, so the salary line of slot 2 is "card2Salary".
// The order must match the array of texts in refresh(), and there must be a name for every line of
// a card.
constexpr const char* kLineNames[] = {"Identity", "Skills", "Contract", "Salary", "Condition"};

// Makes a slider that moves by one whole step, whether by arrow key or by a click beside the
// handle. Setting the range also lifts the value from Qt's default 0 to min when min is above it,
// so both sliders of this page start at their lowest value.
QSlider* slider(const QString& name, int min, int max) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    return s;
}

}  // namespace

DriversPage::DriversPage(ScreenHost& screens) : Page(screens) {
    setFont(scaled(font(), 1.05, false));

    auto* cardGrid = new QGridLayout;
    cardGrid->setHorizontalSpacing(14);
    cardGrid->setVerticalSpacing(12);
    for (int s = 1; s <= kDriverSlots; ++s) {
        // Slots count from 1 and index cards_ directly, so the array needs a place for
        // kDriverSlots itself and entry 0 isn't used by this loop.
        CardWidgets& c = cards_[static_cast<std::size_t>(s)];
        c.frame = new QGroupBox;
        c.frame->setObjectName(QString("card%1").arg(s));
        auto* lines = new QVBoxLayout(c.frame);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(4);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            c.lines[i] = named(new QLabel, QString("card%1%2").arg(s).arg(kLineNames[i]));
            if (i == 0) c.lines[i]->setFont(scaled(font(), 1.0, true));
            lines->addWidget(c.lines[i]);
        }
        // Two cards to a row: slot 1 goes to row 0, column 0, slot 2 to row 0, column 1, and slot
        // 3 to row 1, column 0.
        cardGrid->addWidget(c.frame, (s - 1) / 2, (s - 1) % 2);
    }

    // The active slot and what can be done with it.
    activeSlider_ = slider("activeSlider", 1, kDriverSlots);
    activeCaption_ = named(new QLabel, "activeCaption");
    activeCaption_->setFont(scaled(font(), 1.0, true));
    hire_ = button(texts::kHire, "hireButton");
    fire_ = button(texts::kFire, "fireButton");
    moveLeft_ = button("<", "moveLeftButton");
    moveRight_ = button(">", "moveRightButton");
    for (QPushButton* b : {hire_, fire_})
        b->setMinimumWidth(110);

    auto* selector = new QGroupBox(texts::kActiveSelector);
    selector->setObjectName("activeFrame");
    auto* selectorLayout = new QVBoxLayout(selector);
    selectorLayout->addWidget(activeCaption_);
    selectorLayout->addWidget(activeSlider_);
    auto* hireFire = new QHBoxLayout;
    hireFire->addWidget(hire_);
    hireFire->addWidget(fire_);
    hireFire->addStretch();
    selectorLayout->addLayout(hireFire);

    auto* places = new QGroupBox(texts::kChangePlaces);
    places->setObjectName("changePlacesFrame");
    auto* placesLayout = new QHBoxLayout(places);
    placesLayout->addWidget(moveLeft_);
    placesLayout->addWidget(moveRight_);
    placesLayout->addStretch();

    autoTest_ = new QCheckBox(texts::kAutoTestDrivers);
    autoTest_->setObjectName("autoTestBox");

    help_ = button("?", "helpButton");
    help_->setMinimumWidth(40);
    back_ = backButton();

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    side->addWidget(selector);
    side->addWidget(places);
    side->addWidget(buildRenewalFrame());
    side->addStretch();

    auto* middle = new QHBoxLayout;
    middle->setSpacing(18);
    middle->addLayout(cardGrid, 3);
    middle->addLayout(side, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(10);
    page->addWidget(pageTitle(texts::kTitle));
    page->addLayout(middle);
    page->addWidget(autoTest_);
    page->addWidget(explanation(texts::kAutoTestExplanation, "autoTestExplanation"));
    page->addStretch();
    page->addLayout(bottom);

    // Connected only now that the slider has its range, so that building the page doesn't call
    // activate().
    connect(activeSlider_, &QSlider::valueChanged, this, [this](int slot) { activate(slot); });
    connect(hire_, &QPushButton::clicked, this, [this] { hire(); });
    connect(fire_, &QPushButton::clicked, this, [this] { fire(); });
    connect(moveLeft_, &QPushButton::clicked, this, [this] { move(-1); });
    connect(moveRight_, &QPushButton::clicked, this, [this] { move(1); });
    // clicked comes from the user alone. The setChecked() in refresh() doesn't send it, so
    // redrawing the page can't write the setting back to the world.
    connect(autoTest_, &QCheckBox::clicked, this, [this](bool checked) {
        setAutoTestDrivers(world(), checked);
        refresh();
    });
    connect(help_, &QPushButton::clicked, this,
            [this] { prompt().inform(texts::kHelpTitle, texts::kDriversHelp); });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });
}

// Creates the renewal widgets, stores them in the fields and returns the frame for the caller to
// place. refresh() uses these fields unchecked, so the constructor must have called this before
// the page is first shown.
QWidget* DriversPage::buildRenewalFrame() {
    renewalFrame_ = new QGroupBox(texts::kRenewalFrame);
    renewalFrame_->setObjectName("renewalFrame");
    renewalStatus_ = named(new WrappedLabel, "renewalStatus");
    renewalStatus_->setMinimumHeight(40);
    offer_ = valueLabel("offerLabel");
    offer_->setMinimumWidth(60);

    auto* offerRow = new QHBoxLayout;
    offerRow->addWidget(new QLabel(texts::kRenewalOffer));
    offerRow->addWidget(offer_);
    offerRow->addWidget(new QLabel(texts::kRenewalUnit));
    offerRow->addStretch();

    const std::pair<const char*, BidStep> stepButtons[] = {{"<<", BidStep::DownOne},
                                                           {"<", BidStep::DownTenth},
                                                           {">", BidStep::UpTenth},
                                                           {">>", BidStep::UpOne}};
    const char* stepNames[] = {"downOneButton", "downTenthButton", "upTenthButton", "upOneButton"};
    auto* stepRow = new QHBoxLayout;
    // Captions, object names and steps share the index of steps_; changing the order of one array
    // means changing the others.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i] = button(stepButtons[i].first, stepNames[i]);
        steps_[i]->setMinimumWidth(44);
        const BidStep s = stepButtons[i].second;
        connect(steps_[i], &QPushButton::clicked, this, [this, s] { step(s); });
        stepRow->addWidget(steps_[i]);
    }
    stepRow->addStretch();

    lengthSlider_ = slider("renewalLengthSlider", kRenewalYearsMin, kRenewalYearsMax);
    length_ = valueLabel("renewalLengthLabel");
    length_->setText(QString::number(lengthSlider_->value()));
    connect(lengthSlider_, &QSlider::valueChanged, this,
            [this](int years) { length_->setText(QString::number(years)); });
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(texts::kLength));
    lengthRow->addWidget(lengthSlider_, 1);
    lengthRow->addWidget(length_);
    lengthRow->addWidget(new QLabel(texts::kYears));

    negotiate_ = button(texts::kNegotiate, "renewalNegotiateButton");
    renew_ = button("OK", "renewalOkButton");
    connect(negotiate_, &QPushButton::clicked, this, [this] { negotiate(); });
    connect(renew_, &QPushButton::clicked, this, [this] { renew(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(negotiate_);
    buttons->addWidget(renew_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(renewalFrame_);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(renewalStatus_);
    layout->addLayout(offerRow);
    layout->addLayout(stepRow);
    layout->addLayout(lengthRow);
    layout->addLayout(buttons);
    return renewalFrame_;
}

// Each visit starts from slot 1 with no reply. The world learns of the slot before refresh() asks
// for the view.
void DriversPage::onShow() {
    activeSlot_ = 1;
    reply_.clear();
    selectDriverSlot(world(), activeSlot_);
    refresh();
}

void DriversPage::refresh() {
    const DriversView view = driversView(world(), activeSlot_);
    // The view may answer with another slot than the one asked for. The page adopts it, so that
    // the next action concerns the slot that is marked on the screen.
    activeSlot_ = view.activeSlot;
    for (int s = 1; s <= kDriverSlots; ++s) {
        const DriverCard& card = view.cards[s];
        CardWidgets& c = cards_[static_cast<std::size_t>(s)];
        c.frame->setTitle(toQt(card.caption));
        // The same order as kLineNames: the first text is the identity, which the constructor gave
        // a bold font.
        const std::string* lines[] = {&card.identity, &card.skills, &card.contract, &card.salary,
                                      &card.condition};
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            c.lines[i]->setText(toQt(*lines[i]));
        c.frame->setStyleSheet(s == view.activeSlot ? "QGroupBox { font-weight: bold; }" : "");
    }
    {
        // Setting the value from code would otherwise run activate(), which clears the reply and
        // refreshes once more from inside this refresh. If a move takes the active slot from 2 to
        // 3, the slider follows without that detour. The block ends with the braces, so the user's
        // own changes are reported again.
        const QSignalBlocker quiet(activeSlider_);
        activeSlider_->setValue(view.activeSlot);
    }
    activeSlider_->setEnabled(view.slotsEnabled);
    activeCaption_->setText(toQt(view.activeCaption));
    hire_->setEnabled(view.hireEnabled);
    fire_->setEnabled(view.fireEnabled);
    moveLeft_->setEnabled(view.slotsEnabled);
    moveRight_->setEnabled(view.slotsEnabled);

    renewalFrame_->setVisible(view.renewalShown);
    // A reply from the talks covers the status of the view until something clears reply_.
    renewalStatus_->setText(reply_.isEmpty() ? toQt(view.renewalStatus) : reply_);
    offer_->setText(toQt(view.offer));
    for (QPushButton* b : steps_)
        b->setEnabled(view.renewalTalkEnabled);
    lengthSlider_->setEnabled(view.renewalTalkEnabled);
    negotiate_->setEnabled(view.renewalTalkEnabled);
    renew_->setEnabled(view.renewalSignEnabled);

    autoTest_->setEnabled(view.slotsEnabled);
    autoTest_->setChecked(view.autoTestDrivers);
    back_->setEnabled(world().gameRunning());
}

// Runs when the user moves the slider and again after a driver has been fired. The reply is
// dropped because it came from the driver who was in the slot before.
void DriversPage::activate(int slot) {
    activeSlot_ = slot;
    reply_.clear();
    selectDriverSlot(world(), slot);
    refresh();
}

// The slot must be given to the world before the page changes: the market's hire passes only a row
// and a length, not a slot. If tell() returns false, the user stays here.
void DriversPage::hire() {
    if (!tell(prompt(), chooseSlotForHire(world(), activeSlot_))) return;
    host().showPage(DriverMarketPage::kName);
}

// One copy of the slot serves the question, the action and the redraw, so all three concern the
// same driver even if activeSlot_ changes in between. Going through activate() afterwards selects
// the slot anew and drops the old reply.
void DriversPage::fire() {
    const int slot = activeSlot_;
    if (askAndRunDestructive(prompt(), askFireDriver(world(), slot),
                             [this, slot] { return fireDriver(world(), slot); }))
        activate(slot);
}

// The direction is -1 for left and 1 for right. moveDriver() returns the slot that is active
// afterwards, so the limits at either end aren't checked here.
void DriversPage::move(int direction) {
    activeSlot_ = moveDriver(world(), activeSlot_, direction);
    reply_.clear();
    refresh();
}

void DriversPage::step(BidStep step) {
    stepDriverOffer(world(), step, true);
    refresh();
}

// The reply is replaced only when tell() returns true for the refusal, but the page is refreshed
// in both cases. The years come straight from the slider, as the page keeps no copy of them.
void DriversPage::negotiate() {
    const DriverTalk talk =
        negotiateDriverRenewal(world(), rng(), activeSlot_, lengthSlider_->value());
    if (tell(prompt(), talk.refusal)) reply_ = toQt(talk.talk.text);
    refresh();
}

// The result of tell() isn't needed: the reply is cleared whether or not the renewal went through,
// and the view's status line takes its place.
void DriversPage::renew() {
    tell(prompt(), renewDriver(world(), activeSlot_, lengthSlider_->value()));
    reply_.clear();
    refresh();
}

}  // namespace kisapomo
