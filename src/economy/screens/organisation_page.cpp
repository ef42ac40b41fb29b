/*
 * Builds the five tabs of the organisation page once and keeps pointers to the widgets that
 * change. Data flows one way through fill(), which copies an OrganisationView into those widgets;
 * user actions go the other way, into operations on the world, followed by refresh(). The hire and
 * fire amount is the exception: it lives in its slider alone until a button is pressed. Sliders
 * report changes made by code as well as by the user, so fill() silences the two that write to the
 * world, whereas check boxes are wired to clicked, which setChecked() does not emit.
 */
#include "economy/screens/organisation_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "economy/screens/page_parts.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

using namespace economy_screens;
namespace texts = organisation_texts;

// Arrow keys move the value by 1, the page keys by `page`, and marks are drawn below at every
// `tick`. The wage slider, for example, uses 100 for both, so one page step moves from one mark to
// the next.
QSlider* slider(const QString& name, int min, int max, int page, int tick) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(page);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(tick);
    s->setMinimumWidth(220);
    return s;
}

QLabel* unit(const QString& text) {
    return new QLabel(text);
}

// A label that keeps its place in the row while hidden.
void keepPlace(QWidget* widget) {
    // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to have
    // any effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The new widget takes over the layout and becomes the parent of the widgets in it. The layout
// must therefore not be installed elsewhere, and margins set on it earlier are overwritten here.
QWidget* tabPage(QLayout* layout) {
    auto* page = new QWidget;
    layout->setContentsMargins(18, 16, 18, 16);
    page->setLayout(layout);
    return page;
}

}  // namespace

OrganisationPage::OrganisationPage(ScreenHost& screens) : Page(screens) {
    // Comes before the tabs are built, since the projection heading derives its font from font().
    setFont(scaled(font(), 1.05, false));

    auto* intro = explanation(toQt(texts::kIntro), "introLabel");
    // Drops the label's own style sheet, so the introduction is drawn in the look it inherits from
    // the page.
    intro->setStyleSheet({});

    tabs_ = new QTabWidget;
    tabs_->setObjectName("organisationTabs");
    // The order of these calls fixes the tab indexes, and onShow() relies on the projection being
    // index 0. Each builder also sets the member pointers that fill() uses without a check, so all
    // five must have run before the page is first filled.
    tabs_->addTab(buildProjectionTab(), toQt(translate("Organisation", "Menot ja tulot")));
    tabs_->addTab(buildStaffTab(), toQt(translate("Organisation", "Työvoima")));
    tabs_->addTab(buildTestingTab(), toQt(translate("Common", "Testaus")));
    tabs_->addTab(buildGadgetTab(), toQt(translate("Organisation", "Härvelit")));
    tabs_->addTab(buildFairPlayTab(), toQt(translate("Organisation", "Reilupeli")));

    back_ = backButton();
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(10);
    page->addWidget(pageTitle(toQt(texts::kTitle)));
    page->addWidget(intro);
    page->addWidget(tabs_, 1);
    page->addLayout(rightAligned(back_));
}

QWidget* OrganisationPage::buildProjectionTab() {
    auto* heading = named(new QLabel(toQt(texts::kProjection)), "projectionHeading");
    heading->setFont(scaled(font(), 1.1, true));
    projection_ = accountTable("projectionTable");
    projection_->setAccessibleName(toQt(texts::kProjection));
    projection_->setMinimumWidth(480);
    projection_->setMaximumWidth(560);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(heading);
    // The table gets 100 of 101 stretch shares, so it takes nearly all the height it can use, and
    // the trailing stretch collects what is left over.
    column->addWidget(projection_, 100);
    column->addStretch(1);

    auto* note = explanation(toQt(texts::kInterestNote), "interestNote");
    auto* noteFrame = new QGroupBox;
    auto* noteLayout = new QVBoxLayout(noteFrame);
    noteLayout->addWidget(note);

    auto* side = new QVBoxLayout;
    // Lowers the note to the top edge of the table in the other column: the heading's height plus
    // that column's spacing of 8. A heading 20 pixels high gives a gap of 28.
    side->addSpacing(heading->sizeHint().height() + 8);
    side->addWidget(noteFrame);
    side->addStretch();

    auto* layout = new QHBoxLayout;
    layout->setSpacing(18);
    layout->addLayout(column, 3);
    layout->addLayout(side, 2);
    return tabPage(layout);
}

QWidget* OrganisationPage::buildStaffTab() {
    staffCount_ = valueLabel("staffCountLabel");
    wage_ = valueLabel("wageLabel");
    weeklyWages_ = valueLabel("weeklyWagesLabel");
    yearlyWages_ = valueLabel("yearlyWagesLabel");
    wageSlider_ = slider("wageSlider", kWageMin, kWageMax, 100, 100);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Places one figure in the shared grid as caption, value and unit in columns 0, 1 and 2, which
    // keeps the values of all rows aligned.
    auto row = [grid](int r, const QString& caption, QLabel* value, const QString& unitText) {
        grid->addWidget(new QLabel(caption), r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(unit(unitText), r, 2);
    };
    row(0, toQt(texts::kStaffCount), staffCount_, toQt(texts::kStaffCountUnit));
    row(1, toQt(texts::kWage), wage_, toQt(texts::kWageUnit));
    grid->addWidget(wageSlider_, 2, 0, 1, 3);
    wageSlider_->setAccessibleName(toQt(texts::kWage));
    // Row 3 holds no widget; it is a gap between the wage with its slider and the sums that follow
    // from it. The next rows therefore start at 4.
    grid->setRowMinimumHeight(3, 6);
    row(4, toQt(texts::kWeeklyWages), weeklyWages_, toQt(texts::kEuroUnit));
    row(5, toQt(texts::kYearlyWages), yearlyWages_, toQt(texts::kEuroUnit));
    grid->setColumnMinimumWidth(1, 90);
    // Column 3 is empty and takes the spare width, which keeps the units next to their values.
    grid->setColumnStretch(3, 1);

    amountSlider_ = slider("amountSlider", kStaffAmountMin, kStaffAmountMax, 5, 5);
    // Set before the signal is connected and before amount_ exists, so no handler runs here. The
    // label gets its first text from fill().
    amountSlider_->setValue(kStaffAmountDefault);
    amount_ = valueLabel("amountLabel");
    amount_->setMinimumWidth(30);
    hire_ = button(toQt(texts::kHire), "hireButton");
    fire_ = button(toQt(texts::kFire), "fireButton");
    for (QPushButton* b : {hire_, fire_})
        b->setMinimumWidth(110);

    auto* hireFire = new QGroupBox(toQt(texts::kHireFireFrame));
    hireFire->setObjectName("hireFireFrame");
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(amountSlider_, 1);
    amountRow->addWidget(amount_);
    amountRow->addWidget(unit(toQt(texts::kAmountUnit)));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hire_);
    buttons->addWidget(fire_);
    buttons->addStretch();
    auto* frameLayout = new QVBoxLayout(hireFire);
    frameLayout->setContentsMargins(12, 10, 12, 10);
    frameLayout->addLayout(amountRow);
    frameLayout->addLayout(buttons);

    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    left->addLayout(grid);
    left->addWidget(hireFire);
    left->addStretch();

    auto* side = new QVBoxLayout;
    side->addWidget(explanation(toQt(texts::kStaffExplanation), "staffExplanation"));
    side->addStretch();

    // Follows the slider while it is being dragged, so each value passed on the way is stored as
    // the wage and the projection is recalculated with it. fill() must set this slider with its
    // signals blocked, or it would end up here again.
    connect(wageSlider_, &QSlider::valueChanged, this, [this](int euros) {
        setWage(world(), euros);
        refresh();
    });
    // Updates the label alone: the amount is not part of the world, so there is nothing to store
    // or refill.
    connect(amountSlider_, &QSlider::valueChanged, this,
            [this](int value) { amount_->setText(QString::number(value)); });
    connect(hire_, &QPushButton::clicked, this, [this] { hire(); });
    connect(fire_, &QPushButton::clicked, this, [this] { fire(); });

    // With the largest texts the side's controls go below the staff's figures.
    auto* layout =
        new QBoxLayout(textScale() > 1.6 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->setSpacing(24);
    layout->addLayout(left, 3);
    layout->addLayout(side, 2);
    return tabPage(layout);
}

// Creates the widgets of one facility and connects them, but leaves placing them to the caller.
// `name` is the prefix of the object names: "windTunnel" gives "windTunnelBuildButton" and
// "windTunnelInUseBox". The struct holds plain pointers, so returning it by value copies no
// widgets.
OrganisationPage::FacilityWidgets OrganisationPage::facilityRow(Facility facility,
                                                                const QString& buildCaption,
                                                                const QString& inUseCaption,
                                                                const QString& name) {
    FacilityWidgets w;
    w.build = button(buildCaption, name + "BuildButton");
    w.build->setMinimumWidth(190);
    w.inUse = new QCheckBox(inUseCaption);
    w.inUse->setObjectName(name + "InUseBox");
    w.extra = valueLabel(name + "ExtraLabel");
    w.extraUnit = named(unit(toQt(texts::kTestingUnit)), name + "ExtraUnit");
    // The extra figure and its unit come and go with the view's showExtra; reserving their space
    // keeps the grid from shifting when they do.
    keepPlace(w.extra);
    keepPlace(w.extraUnit);
    connect(w.build, &QPushButton::clicked, this, [this, facility] { build(facility); });
    connect(w.inUse, &QCheckBox::clicked, this,
            [this, facility](bool checked) { useFacility(facility, checked); });
    return w;
}

QWidget* OrganisationPage::buildTestingTab() {
    testBudgetSlider_ = slider("testBudgetSlider", kTestBudgetMin, kTestBudgetMax, 5, 1);
    testBudget_ = valueLabel("testBudgetLabel");
    testBudget_->setMinimumWidth(36);
    // Stores the budget at every step of a drag, as the wage slider does, and depends on the same
    // signal blocking in fill().
    connect(testBudgetSlider_, &QSlider::valueChanged, this, [this](int value) {
        setTestBudget(world(), value);
        refresh();
    });

    auto* budgetRow = new QHBoxLayout;
    budgetRow->setSpacing(10);
    auto* budgetCaption = new QLabel(toQt(texts::kTesting));
    budgetCaption->setBuddy(testBudgetSlider_);
    budgetRow->addWidget(budgetCaption);
    budgetRow->addWidget(testBudgetSlider_, 1);
    budgetRow->addWidget(testBudget_);
    budgetRow->addWidget(unit(toQt(texts::kTestingUnit)));

    windTunnel_ = facilityRow(Facility::WindTunnel, toQt(texts::kBuildWindTunnel),
                              toQt(texts::kWindTunnelInUse), "windTunnel");
    testTrack_ = facilityRow(Facility::TestTrack, toQt(texts::kBuildTestTrack),
                             toQt(texts::kTestTrackInUse), "testTrack");
    auto* facilities = new QGroupBox;
    facilities->setObjectName("facilitiesFrame");
    auto* grid = new QGridLayout(facilities);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    int r = 0;
    // Both facilities share one grid, the wind tunnel in row 0 and the test track in row 1, so
    // their buttons, boxes and figures line up.
    for (const FacilityWidgets* f : {&windTunnel_, &testTrack_}) {
        grid->addWidget(f->build, r, 0);
        grid->addWidget(f->inUse, r, 1);
        grid->addWidget(f->extra, r, 2);
        grid->addWidget(f->extraUnit, r, 3);
        ++r;
    }
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(16);
    layout->addLayout(budgetRow);
    layout->addWidget(facilities);
    layout->addWidget(explanation(toQt(texts::kTestingExplanation), "testingExplanation"));
    layout->addStretch();
    return tabPage(layout);
}

QWidget* OrganisationPage::buildGadgetTab() {
    auto* maybe = new QGroupBox(toQt(texts::kMaybeAllowedFrame));
    maybe->setObjectName("maybeAllowedFrame");
    auto* banned = new QGroupBox(toQt(texts::kBannedFrame));
    banned->setObjectName("bannedFrame");
    auto* maybeGrid = new QGridLayout(maybe);
    auto* bannedGrid = new QGridLayout(banned);
    for (QGridLayout* grid : {maybeGrid, bannedGrid}) {
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(8);
        grid->setColumnStretch(0, 1);
    }
    // Gadgets count from 1 and slot 0 of the array stays empty. With six ruled gadgets, 1 to 6
    // fill rows 0 to 5 of the first frame together with a ruling label, and 7 to 12 fill rows 0 to
    // 5 of the second: gadget 7 gives 7 - 6 - 1 = 0. The ruling pointer of the second group stays
    // null, which fill() tests.
    for (int g = 1; g <= kGadgets; ++g) {
        GadgetWidgets& w = gadgets_[static_cast<std::size_t>(g)];
        w.box = new QCheckBox(toQt(gadgetCaption(g)));
        w.box->setObjectName(QString("gadget%1Box").arg(g));
        // g is captured by value because the loop variable is gone by the time the box is clicked.
        connect(w.box, &QCheckBox::clicked, this, [this, g](bool checked) {
            setGadget(world(), g, checked);
            refresh();
        });
        if (g <= kRuledGadgets) {
            w.ruling = valueLabel(QString("gadget%1Ruling").arg(g));
            w.ruling->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            maybeGrid->addWidget(w.box, g - 1, 0);
            maybeGrid->addWidget(w.ruling, g - 1, 1);
        } else {
            bannedGrid->addWidget(w.box, g - kRuledGadgets - 1, 0);
        }
    }

    // With the largest texts the banned gadgets go below the allowed ones.
    auto* frames =
        new QBoxLayout(textScale() > 1.6 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    frames->setSpacing(16);
    // Top alignment lets each frame keep its own height instead of being stretched to match the
    // other.
    frames->addWidget(maybe, 1, Qt::AlignTop);
    frames->addWidget(banned, 1, Qt::AlignTop);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->addLayout(frames);
    layout->addSpacing(6);
    layout->addWidget(explanation(toQt(texts::kAllowedExplanation), "allowedExplanation"));
    layout->addWidget(explanation(toQt(texts::kBannedExplanation), "bannedExplanation"));
    layout->addWidget(explanation(toQt(texts::kQualifyingEngineNote), "qualifyingEngineNote"));
    layout->addStretch();
    return tabPage(layout);
}

QWidget* OrganisationPage::buildFairPlayTab() {
    auto* frame = new QGroupBox(toQt(texts::kFairPlayFrame));
    frame->setObjectName("fairPlayFrame");
    equalEquipment_ = new QCheckBox(toQt(texts::kEqualEquipment));
    equalEquipment_->setObjectName("equalEquipmentBox");
    connect(equalEquipment_, &QCheckBox::clicked, this, [this](bool checked) {
        setEqualEquipment(world(), checked);
        refresh();
    });
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(12, 12, 12, 12);
    frameLayout->setSpacing(10);
    frameLayout->addWidget(equalEquipment_);
    frameLayout->addWidget(explanation(toQt(texts::kFairPlayExplanation), "fairPlayExplanation"));

    auto* layout = new QVBoxLayout;
    layout->addWidget(frame);
    layout->addStretch();
    return tabPage(layout);
}

// The view comes from showOrganisation(), which is given the random generator, and not from
// organisationView() as in refresh(). Keep this call for showing the page; an edit on the page
// must go through refresh(), which also leaves the current tab alone. With no game running the
// tabs and the back button are disabled, but the widgets are still filled.
void OrganisationPage::onShow() {
    tabs_->setCurrentIndex(0);
    const bool running = world().gameRunning();
    tabs_->setEnabled(running);
    back_->setEnabled(running);
    fill(showOrganisation(world(), rng()));
}

void OrganisationPage::refresh() {
    fill(organisationView(world()));
}

// Must not write to the world, since it runs after every change made on the page. It touches
// neither the current tab nor the position of the amount slider.
void OrganisationPage::fill(const OrganisationView& view) {
    // The last argument marks a loss: it is true for a total of -1 and false for 0.
    fillAccountTable(
        *projection_, view.projection.lines,
        {texts::kProjectionTotal.source, view.projection.totalEuros, view.projection.totalMillions},
        view.projection.total < 0);

    staffCount_->setText(toQt(view.staffCount));
    wage_->setText(toQt(view.wage));
    weeklyWages_->setText(toQt(view.weeklyWages));
    yearlyWages_->setText(toQt(view.yearlyWages));
    amount_->setText(QString::number(amountSlider_->value()));
    {
        // Unblocked, setValue() would call setWage() and refresh() from inside this refill. The
        // slider also clips values to its range, so a wage outside it would be overwritten by the
        // nearest limit. The label beside it takes its text from the view and is not affected by
        // the clipping.
        const QSignalBlocker quiet(wageSlider_);
        wageSlider_->setValue(view.wageSlider);
    }

    {
        const QSignalBlocker quiet(testBudgetSlider_);
        testBudgetSlider_->setValue(view.testBudgetSlider);
    }
    testBudget_->setText(toQt(view.testBudget));
    // Applies one facility's view to its row. Setting the check box from the view also undoes a
    // click that the world did not accept.
    auto facility = [](const FacilityWidgets& w, const FacilityView& v) {
        w.build->setEnabled(v.buildEnabled);
        w.inUse->setEnabled(v.inUseEnabled);
        w.inUse->setChecked(v.inUse);
        w.extra->setText(toQt(v.extraLabel));
        w.extra->setVisible(v.showExtra);
        w.extraUnit->setVisible(v.showExtra);
    };
    facility(windTunnel_, view.windTunnel);
    facility(testTrack_, view.testTrack);

    for (int g = 1; g <= kGadgets; ++g) {
        const GadgetView& v = view.gadgets[g];
        const GadgetWidgets& w = gadgets_[static_cast<std::size_t>(g)];
        w.box->setText(toQt(v.caption));
        w.box->setChecked(v.fitted);
        // Gadgets without a ruling label are finished here; going on would dereference a null
        // pointer.
        if (!w.ruling) continue;
        w.ruling->setText(toQt(v.ruling));
        // The colour is set anew on each refill, because the same label may have to change from
        // one ruling to the other.
        setThemedStyleSheet(w.ruling,
                            v.allowed ? "QLabel { color: @good; }" : "QLabel { color: @warning; }");
    }
    equalEquipment_->setChecked(view.equalEquipment);
}

// The amount is read before the question is put and captured by value, so the number hired is the
// one that stood on the slider when the button was pressed.
void OrganisationPage::hire() {
    const int amount = amountSlider_->value();
    askAndRun(prompt(), askHireWorkers(world()),
              [this, amount] { return hireWorkers(world(), amount); });
    refresh();
}

// Unlike hiring, the question here depends on the amount too, so question and operation must be
// given the same captured number.
void OrganisationPage::fire() {
    const int amount = amountSlider_->value();
    askAndRunDestructive(prompt(), askFireWorkers(world(), amount),
                         [this, amount] { return fireWorkers(world(), amount); });
    refresh();
}

// Serves both facilities; the value bound in facilityRow() decides which one is asked about and
// built. The refill then updates the button, the in-use box and the projection.
void OrganisationPage::build(Facility facility) {
    askAndRunDestructive(prompt(), askBuildFacility(world(), facility),
                         [this, facility] { return buildFacility(world(), facility); });
    refresh();
}

// The change is made first, while the argument is evaluated, and tell() then passes on what the
// operation returned. The click has already flipped the box on screen, so the refresh is needed to
// show the state the world really holds.
void OrganisationPage::useFacility(Facility facility, bool inUse) {
    tell(prompt(), setFacilityInUse(world(), facility, inUse));
    refresh();
}

}  // namespace kisapomo
