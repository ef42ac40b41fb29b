/*
 * Shows a card for each driver slot and carries out what the player does with the active one.
 * activeSlot_ is the shared state: the slider, the move buttons and onShow() set it, and the
 * operations on world() take it as their target. After an operation refresh() asks driversView()
 * for the whole page again and writes it into the widgets, so no widget holds game state of its
 * own. Hiring leaves for the market page, while renewal talks run here through the callbacks set
 * in buildRenewalFrame(). Slots count from 1.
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
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = driver_texts;

// The order must match the lines array in refresh(), since both are indexed by the same i. There
// must be as many names as CardWidgets::lines has entries. The names end up in the labels' object
// names, such as card1Salary.
constexpr const char* kLineNames[] = {"Identity", "Skills", "Contract", "Salary", "Condition"};

// Single step, page step and tick interval are all 1, so a key press or a click in the groove
// moves one slot and cannot skip over a driver.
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
        // cards_ has one entry more than there are slots, so that the slot number is the index;
        // entry 0 stays empty and its pointers null.
        CardWidgets& c = cards_[static_cast<std::size_t>(s)];
        c.frame = new QGroupBox;
        c.frame->setObjectName(QString("card%1").arg(s));
        auto* lines = new QVBoxLayout(c.frame);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(4);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // For slot 2 and i = 1 the object name becomes card2Skills.
            c.lines[i] = named(new QLabel, QString("card%1%2").arg(s).arg(kLineNames[i]));
            // Each line keeps a font of its own, so that the bold title of the active card
            // never reaches its lines.
            c.lines[i]->setFont(scaled(font(), 1.0, i == 0));
            lines->addWidget(c.lines[i]);
        }
        // Two cards to a row: slots 1 and 2 go to row 0, columns 0 and 1; slot 3 gives (3 - 1) / 2
        // = 1 and (3 - 1) % 2 = 0, the start of row 1.
        cardGrid->addWidget(c.frame, (s - 1) / 2, (s - 1) % 2);
    }

    // The active slot and what can be done with it.
    activeSlider_ = slider("activeSlider", 1, kDriverSlots);
    activeCaption_ = named(new QLabel, "activeCaption");
    activeCaption_->setFont(scaled(font(), 1.0, true));
    hire_ = button(toQt(texts::kHire), "hireButton");
    fire_ = button(toQt(texts::kFire), "fireButton");
    moveLeft_ = button("<", "moveLeftButton");
    moveRight_ = button(">", "moveRightButton");
    for (QPushButton* b : {hire_, fire_})
        b->setMinimumWidth(110);

    auto* selector = new QGroupBox(toQt(texts::kActiveSelector));
    selector->setObjectName("activeFrame");
    auto* selectorLayout = new QVBoxLayout(selector);
    selectorLayout->addWidget(activeCaption_);
    selectorLayout->addWidget(activeSlider_);
    auto* hireFire = new QHBoxLayout;
    hireFire->addWidget(hire_);
    hireFire->addWidget(fire_);
    hireFire->addStretch();
    selectorLayout->addLayout(hireFire);

    auto* places = new QGroupBox(toQt(texts::kChangePlaces));
    places->setObjectName("changePlacesFrame");
    auto* placesLayout = new QHBoxLayout(places);
    placesLayout->addWidget(moveLeft_);
    placesLayout->addWidget(moveRight_);
    placesLayout->addStretch();

    autoTest_ = new QCheckBox(toQt(texts::kAutoTestDrivers));
    autoTest_->setObjectName("autoTestBox");

    help_ = button("?", "helpButton");
    help_->setMinimumWidth(40);
    back_ = backButton();

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    side->addWidget(selector);
    side->addWidget(places);
    // The renewal frame is created here, and refresh() uses it without a null check, so refresh()
    // must not be called before this point.
    side->addWidget(buildRenewalFrame());
    side->addStretch();

    // With the largest texts the cards take the page's width and the controls go below them.
    auto* middle =
        new QBoxLayout(textScale() > 1.6 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    middle->setSpacing(18);
    // The stretch factors share the spare room 3 to 2 between the cards and the controls.
    middle->addLayout(cardGrid, 3);
    middle->addLayout(side, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help_);
    bottom->addStretch();
    bottom->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(10);
    page->addWidget(pageTitle(toQt(texts::kTitle)));
    page->addLayout(middle);
    page->addWidget(autoTest_);
    page->addWidget(explanation(toQt(texts::kAutoTestExplanation), "autoTestExplanation"));
    page->addStretch();
    page->addLayout(bottom);

    // valueChanged also fires when code moves the slider, which is why refresh() blocks the
    // slider's signals.
    connect(activeSlider_, &QSlider::valueChanged, this, [this](int slot) { activate(slot); });
    connect(hire_, &QPushButton::clicked, this, [this] { hire(); });
    connect(fire_, &QPushButton::clicked, this, [this] { fire(); });
    connect(moveLeft_, &QPushButton::clicked, this, [this] { move(-1); });
    connect(moveRight_, &QPushButton::clicked, this, [this] { move(1); });
    // clicked, unlike toggled, is not emitted by setChecked(), so refresh() can set the box
    // without coming back here.
    connect(autoTest_, &QCheckBox::clicked, this, [this](bool checked) {
        setAutoTestDrivers(world(), checked);
        refresh();
    });
    connect(help_, &QPushButton::clicked, this,
            [this] { prompt().inform(toQt(texts::kHelpTitle), toQt(texts::kDriversHelp)); });
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });
}

// Creates the frame and its callbacks, and returns it without a parent; the layout it is added to
// in the constructor takes it into the page.
QWidget* DriversPage::buildRenewalFrame() {
    {
        contract_screens::OfferFrame::Parts s;
        s.title = toQt(contract_texts::kRenewalFrame);
        s.renewal = true;
        s.amountCaption = toQt(contract_texts::kRenewalOffer);
        s.amountUnit = toQt(contract_texts::kPerYear);
        s.yearsMost = kRenewalYearsMax;
        s.yearsCaption = toQt(contract_texts::kLength);
        renewal_ = new contract_screens::OfferFrame(s);
    }
    // The last argument, true, makes this a renewal offer; the market page steps its own offer
    // with false.
    renewal_->stepped = [this](BidStep step) {
        stepDriverOffer(world(), step, true);
        refresh();
    };
    renewal_->negotiated = [this] { negotiate(); };
    renewal_->signedUp = [this] { renew(); };
    // When reopenDriverRenewal() turns the length down, the frame gets false and nothing is
    // redrawn. The slot is read at the time of the call, so the callback follows the active
    // driver.
    renewal_->lengthMoved = [this](int years) {
        if (!reopenDriverRenewal(world(), activeSlot_, years)) return false;
        refresh();
        return true;
    };
    return renewal_;
}

// activeSlot_ and the slot selected in world() are set together, before refresh() reads them, so a
// visit does not start from the slot and texts of the last one.
void DriversPage::onShow() {
    activeSlot_ = 1;
    renewal_->clearTexts();
    selectDriverSlot(world(), activeSlot_);
    refresh();
}

void DriversPage::refresh() {
    const DriversView view = driversView(world(), activeSlot_);
    // The view has the last word on which slot is active; the page takes its answer over, so that
    // the next press acts on the slot that is shown.
    activeSlot_ = view.activeSlot;
    for (int s = 1; s <= kDriverSlots; ++s) {
        const DriverCard& card = view.cards[s];
        CardWidgets& c = cards_[static_cast<std::size_t>(s)];
        c.frame->setTitle(toQt(card.caption));
        // Pointers into view, which lives until the end of the method. The order is that of
        // kLineNames.
        const std::string* lines[] = {&card.identity, &card.skills, &card.contract, &card.salary,
                                      &card.condition};
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            c.lines[i]->setText(toQt(*lines[i]));
        // The active card's title is bold. A font rather than a style sheet: clearing a style
        // sheet gave the card the application's smaller font instead of the page's.
        c.frame->setFont(scaled(font(), 1.0, s == view.activeSlot));
    }
    {
        // Without the blocker a changed value would call activate(), which clears the renewal
        // texts and starts a second refresh() inside this one.
        const QSignalBlocker quiet(activeSlider_);
        activeSlider_->setValue(view.activeSlot);
    }
    // slotsEnabled governs everything that changes or reorders slots, the test box below included;
    // hiring and firing have flags of their own.
    activeSlider_->setEnabled(view.slotsEnabled);
    activeCaption_->setText(toQt(view.activeCaption));
    hire_->setEnabled(view.hireEnabled);
    fire_->setEnabled(view.fireEnabled);
    moveLeft_->setEnabled(view.slotsEnabled);
    moveRight_->setEnabled(view.slotsEnabled);

    renewal_->setVisible(view.renewalShown);
    // The frame is refilled even while hidden, so it holds nothing stale when it is next shown.
    renewal_->refillDriverTalk(view.offer, view.renewalStatus, view.renewalTerms,
                               view.renewalTalkEnabled, view.renewalSignEnabled,
                               view.renewalAgreedYears);

    autoTest_->setEnabled(view.slotsEnabled);
    autoTest_->setChecked(view.autoTestDrivers);
    back_->setEnabled(world().gameRunning());
}

// Serves the slider and a completed dismissal. The renewal texts concern the slot that was active
// before, so they are cleared before the new slot is drawn.
void DriversPage::activate(int slot) {
    activeSlot_ = slot;
    renewal_->clearTexts();
    selectDriverSlot(world(), slot);
    refresh();
}

// The slot is recorded in world() before the page changes, because the market page takes no slot
// from here. If the choice is refused, the player stays on this page.
void DriversPage::hire() {
    if (!tell(prompt(), chooseSlotForHire(world(), activeSlot_))) return;
    host().showPage(DriverMarketPage::kName);
}

// One copy of the slot serves the question, the dismissal and the redraw, so all three concern the
// same driver even if activeSlot_ changes while the prompt is open. If nothing was carried out,
// the page is left as it is.
void DriversPage::fire() {
    const int slot = activeSlot_;
    if (askAndRunDestructive(prompt(), askFireDriver(world(), slot),
                             [this, slot] { return fireDriver(world(), slot); }))
        activate(slot);
}

// direction is -1 for left and 1 for right. moveDriver() returns the slot to be active next, so
// the page need not work out the edges itself; refresh() then brings the slider along.
void DriversPage::move(int direction) {
    activeSlot_ = moveDriver(world(), activeSlot_, direction);
    renewal_->clearTexts();
    refresh();
}

// The length is read from the frame at the moment of the press. A refusal is told and sets no
// reply, but the page is refreshed either way.
void DriversPage::negotiate() {
    const DriverTalk talk = negotiateDriverRenewal(world(), rng(), activeSlot_, renewal_->years());
    if (tell(prompt(), talk.refusal)) renewal_->setReply(talk.talk.text);
    refresh();
}

// The result of tell() is not needed: after a refusal as after a renewal the texts are cleared and
// the page is redrawn from the view.
void DriversPage::renew() {
    tell(prompt(), renewDriver(world(), activeSlot_, renewal_->years()));
    renewal_->clearTexts();
    refresh();
}

}  // namespace kisapomo
