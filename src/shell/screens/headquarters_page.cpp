#include "shell/screens/headquarters_page.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "economy/advice.h"
#include "shell/headquarters.h"
#include "stats/charts.h"
#include "stats/screens/chart_area.h"
#include "world/names.h"
#include "world/screens/theme.h"
#include "world/screens/wrapped_label.h"

namespace kisapomo {

namespace {

struct ButtonInfo {
    HeadquartersPage::Button button;
    Text caption;
    const char* objectName;
};

// The captions of the rules' table.
constexpr ButtonInfo kButtons[] = {
    {HeadquartersPage::Button::OtherTeams, KP_TEXT("Headquarters", "Muut tallit"),
     "otherTeamsButton"},
    {HeadquartersPage::Button::Organisation, KP_TEXT("Common", "Organisaatio"),
     "organisationButton"},
    {HeadquartersPage::Button::Drivers, KP_TEXT("Common", "Kuljettajat"), "driversButton"},
    {HeadquartersPage::Button::Engines, KP_TEXT("Common", "Moottorit"), "enginesButton"},
    {HeadquartersPage::Button::Tyres, KP_TEXT("Common", "Renkaat"), "tyresButton"},
    {HeadquartersPage::Button::Oils, KP_TEXT("Common", "Öljyt/bensat"), "oilsButton"},
    {HeadquartersPage::Button::Sponsors, KP_TEXT("Common", "Sponsorit"), "sponsorsButton"},
    {HeadquartersPage::Button::Engineers, KP_TEXT("Common", "Insinöörit"), "engineersButton"},
    {HeadquartersPage::Button::Factory, KP_TEXT("Common", "Tehdas"), "factoryButton"},
    {HeadquartersPage::Button::Development, KP_TEXT("Common", "Kehitys"),
     "developmentButton"},
    {HeadquartersPage::Button::Bank, KP_TEXT("Common", "Pankki"), "bankButton"},
    {HeadquartersPage::Button::Pool, KP_TEXT("Common", "Formulavakio"), "poolButton"},
};

struct ButtonGroup {
    Text title;
    std::initializer_list<HeadquartersPage::Button> buttons;
};

// How the buttons are grouped on the page; "Seuraava viikko" stands apart below them.
using B = HeadquartersPage::Button;
const ButtonGroup kGroups[] = {
    {KP_TEXT("Common", "Talli"), {B::Organisation, B::Factory, B::Development, B::Bank}},
    {KP_TEXT("Headquarters", "Henkilöt"), {B::Drivers, B::Engineers, B::Sponsors}},
    {KP_TEXT("Headquarters", "Toimittajat"), {B::Engines, B::Tyres, B::Oils}},
    {KP_TEXT("Headquarters", "Muut"), {B::OtherTeams, B::Pool}},
};

// The row indices of the level table that have a reliability (engine, gearbox, oils,
// electronics).
constexpr int kReliabilityRows[] = {2, 3, 5, 6};

// The button an advice leads to.
HeadquartersPage::Button buttonOf(AdvicePage page) {
    switch (page) {
        case AdvicePage::Drivers:
            return B::Drivers;
        case AdvicePage::Engines:
            return B::Engines;
        case AdvicePage::Tyres:
            return B::Tyres;
        case AdvicePage::Oils:
            return B::Oils;
        case AdvicePage::Sponsors:
            return B::Sponsors;
        case AdvicePage::Engineers:
            return B::Engineers;
        case AdvicePage::Organisation:
            return B::Organisation;
        case AdvicePage::Factory:
            return B::Factory;
        case AdvicePage::Bank:
            return B::Bank;
        case AdvicePage::Development:
            break;
    }
    return B::Development;
}

QString captionOf(HeadquartersPage::Button button) {
    for (const ButtonInfo& b : kButtons)
        if (b.button == button) return toQt(b.caption);
    return {};
}

// The caption with an access key put on a letter no other key of the page or the menu bar
// takes (a word's first letter where it can), the letter added to `taken`.
QString withAccessKey(const QString& caption, QString& taken) {
    for (const bool wordStart : {true, false})
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            if (!letter.isLetter() || taken.contains(letter)) continue;
            if (wordStart && i > 0 && caption[i - 1].isLetter()) continue;
            taken += letter;
            return caption.left(i) + '&' + caption.mid(i);
        }
    return caption;
}

// Turns a button key into its position in links_, so the enum's values must stay within that
// array.
std::size_t index(HeadquartersPage::Button button) {
    return static_cast<std::size_t>(button);
}

// Returns the same label, so that it can be created, named and placed in one expression.
QLabel* named(QLabel* label, const QString& name) {
    label->setObjectName(name);
    return label;
}

// Works on a copy of the font and takes the factor relative to the size passed in, so calls on the
// same base do not add up.
QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(scaled(label->font(), 1.0, true));
    return label;
}

}  // namespace

HeadquartersPage::HeadquartersPage(ScreenHost& screens, History history)
    : Page(screens), history_(std::move(history)) {
    // The page players see most reads a little larger than the rest.
    setFont(scaled(font(), 1.1, false));
    const QFont base = font();

    // --- Title block, money and motivation --------------------------------------------------
    auto* titleLabels = named(new QLabel(tr("Viikko:\nVuosi:\nManageri: ")), "titleCaptions");
    titleLabels->setFont(scaled(base, 1.25, false));
    title_ = named(new QLabel, "titleLabel");
    title_->setFont(scaled(base, 1.25, true));
    // Room for the longest name a manager can have (12 characters), so that the money beside
    // it stands in the same place for both managers.
    title_->setMinimumWidth(
        QFontMetrics(title_->font())
            .horizontalAdvance(QString(static_cast<int>(kTypedNameLength), 'W')));

    auto* moneyCaption = named(new QLabel(tr("Rahaa")), "moneyCaption");
    moneyCaption->setFont(scaled(base, 1.0, false));
    money_ = named(new QLabel, "moneyLabel");
    money_->setFont(scaled(base, 1.5, true));
    auto* motivationCaption = named(new QLabel(tr("Työmotivaatio:")), "motivationCaption");
    motivation_ = named(new QLabel, "motivationLabel");
    motivation_->setFont(scaled(base, 1.0, true));

    auto* titleBlock = new QHBoxLayout;
    titleBlock->setSpacing(6);
    titleBlock->addWidget(titleLabels, 0, Qt::AlignTop);
    titleBlock->addWidget(title_, 0, Qt::AlignTop);

    auto* moneyBlock = new QGridLayout;
    moneyBlock->setHorizontalSpacing(10);
    moneyBlock->setVerticalSpacing(4);
    moneyBlock->addWidget(moneyCaption, 0, 0, 1, 2);
    moneyBlock->addWidget(money_, 1, 0, 1, 2);
    moneyBlock->addWidget(motivationCaption, 2, 0);
    moneyBlock->addWidget(motivation_, 2, 1);
    moneyBlock->setColumnStretch(1, 1);

    auto* top = new QFrame;
    top->setObjectName("summaryFrame");
    top->setFrameShape(QFrame::StyledPanel);
    // With large texts the money goes below the week and the manager.
    largeText_ = textScale() > 1.4;
    auto* topLayout =
        new QBoxLayout(largeText_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, top);
    topLayout->setContentsMargins(16, 12, 16, 12);
    topLayout->addLayout(titleBlock);
    topLayout->addSpacing(largeText_ ? 8 : 48);
    topLayout->addLayout(moneyBlock);
    topLayout->addStretch();

    // --- Level table ------------------------------------------------------------------------
    auto* levelBox = new QGroupBox;
    levelBox->setObjectName("levelFrame");
    auto* grid = new QGridLayout(levelBox);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    // Columns: caption | level | scale | gap | reliability | scale
    auto* levelHeading = named(heading(toQt(translate("Common", "Taso"))), "levelHeading");
    auto* reliabilityHeading = named(heading(toQt(translate("Common", "Luotettavuus"))), "reliabilityHeading");
    grid->addWidget(levelHeading, 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(reliabilityHeading, 0, 4, 1, 2, Qt::AlignHCenter);
    int row = 1;
    for (std::size_t i = 0; i < kLevelRowCaptions.size(); ++i, ++row) {
        if (i == 7) {
            // A little air between the car and the drivers.
            grid->setRowMinimumHeight(row, 8);
            ++row;
        }
        grid->addWidget(
            named(new QLabel(toQt(kLevelRowCaptions[i])), QString("levelCaption%1").arg(i)), row,
            0);
        levels_[i] = named(new QLabel, QString("level%1").arg(i));
        levels_[i]->setFont(scaled(base, 1.0, true));
        levels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(levels_[i], row, 1);
        grid->addWidget(
            named(new QLabel(QString::fromUtf8(kLevelScales[i])), QString("levelScale%1").arg(i)),
            row, 2);
        if (i < reliabilities_.size()) {
            reliabilities_[i] = named(new QLabel, QString("reliability%1").arg(i));
            reliabilities_[i]->setFont(scaled(base, 1.0, true));
            reliabilities_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(reliabilities_[i], row, 4);
        }
    }
    for (int r : kReliabilityRows)
        grid->addWidget(named(new QLabel("/20"), QString("reliabilityScale%1").arg(r)), r + 1, 5);
    grid->setColumnMinimumWidth(1, 44);
    grid->setColumnMinimumWidth(3, 28);
    grid->setColumnMinimumWidth(4, 44);
    grid->setColumnStretch(6, 1);

    // --- Drivers, next race and warnings ----------------------------------------------------
    drivers_ = new QGroupBox(tr("Pisteet (sijoitus)"));
    drivers_->setObjectName("driversFrame");
    driverNames_ = named(new QLabel, "driverNamesLabel");
    driverPoints_ = named(new QLabel, "driverPointsLabel");
    driverPoints_->setFont(scaled(base, 1.0, true));
    driverPoints_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* driversLayout = new QHBoxLayout(drivers_);
    driversLayout->setContentsMargins(14, 8, 14, 10);
    driversLayout->addWidget(driverNames_, 1, Qt::AlignTop);
    driversLayout->addWidget(driverPoints_, 0, Qt::AlignTop);

    nextRaceBox_ = new QGroupBox(tr("Seuraava kilpailu:"));
    nextRaceBox_->setObjectName("nextRaceFrame");
    nextRace_ = named(new QLabel, "nextRaceLabel");
    auto* nextRaceLayout = new QVBoxLayout(nextRaceBox_);
    nextRaceLayout->setContentsMargins(14, 8, 14, 4);
    nextRaceLayout->addWidget(nextRace_);

    warnings_ = named(new QLabel, "warningsLabel");
    warnings_->setFont(scaled(base, 1.0, true));
    setThemedStyleSheet(warnings_, "QLabel { color: @warning; }");
    warnings_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warningsFrame_ = new QFrame;
    warningsFrame_->setObjectName("warningsFrame");
    setThemedStyleSheet(
        warningsFrame_,
        "QFrame#warningsFrame { background: @warningBackground; border: 1px solid @warningBorder;"
        " border-radius: 4px; }");
    auto* warningsLayout = new QVBoxLayout(warningsFrame_);
    warningsLayout->setContentsMargins(14, 10, 14, 0);
    // The warnings are known by a mark as well as by their colour.
    auto* mark = named(new QLabel(QString::fromUtf8(kWarningMark).trimmed()), "warningsMark");
    mark->setFont(scaled(base, 1.3, true));
    mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mark->setAccessibleName(tr("Varoitukset"));
    setThemedStyleSheet(mark, "QLabel { color: @warning; }");
    auto* warningsRow = new QHBoxLayout;
    warningsRow->setSpacing(8);
    warningsRow->addWidget(mark);
    warningsRow->addWidget(warnings_, 1);
    warningsLayout->addLayout(warningsRow);

    // The week's advice goes under the level table, where it moves neither the money nor the
    // buttons.
    adviceBox_ = new QGroupBox(tr("Neuvot"));
    adviceBox_->setObjectName("adviceFrame");
    auto* adviceLayout = new QVBoxLayout(adviceBox_);
    adviceLayout->setContentsMargins(10, 6, 8, 6);
    adviceScroll_ = new QScrollArea;
    adviceScroll_->setObjectName("adviceScroll");
    adviceScroll_->setWidgetResizable(true);
    adviceScroll_->setFrameShape(QFrame::NoFrame);
    adviceScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adviceScroll_->viewport()->setAutoFillBackground(false);
    adviceLayout->addWidget(adviceScroll_);
    // It takes the room the level table leaves below it and asks for none of its own; a long
    // list scrolls.
    adviceBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    adviceBox_->hide();
    // With large texts the page is one column and scrolls: the side's frames go below the
    // level table, and the advice below them with room for a few headlines of its own.
    if (largeText_) {
        adviceBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        adviceBox_->setMinimumHeight(fontMetrics().height() * 10);
    }

    auto* side = new QVBoxLayout(sideColumn_ = new QWidget);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(12);
    side->addWidget(drivers_);
    side->addWidget(nextRaceBox_);
    side->addWidget(warningsFrame_);
    // The team's money this season at a glance; the statistics' "Kaaviot" has the rest.
    moneyChart_ = new ChartArea(false);
    moneyChart_->setObjectName("moneyChart");
    // Its scales' figures need room in proportion to the text.
    moneyChart_->setMinimumHeight(static_cast<int>(170 * std::max(1.0, textScale())));
    moneyChart_->setMaximumHeight(static_cast<int>(220 * std::max(1.0, textScale())));
    side->addWidget(moneyChart_);
    side->addStretch(1);

    // The level table takes the wider share; the side's frames and chart need less. The
    // advice goes below them (see placeAdvice).
    middle_ = new QGridLayout;
    middle_->setHorizontalSpacing(12);
    middle_->setVerticalSpacing(12);
    middle_->addWidget(levelBox, 0, 0, Qt::AlignTop);
    middle_->setColumnStretch(0, 3);
    middle_->setColumnStretch(1, largeText_ ? 0 : 2);
    middle_->setRowStretch(1, 1);  // the room below the tables, the advice's when it is on
    placeAdvice(false);

    auto* info = new QVBoxLayout;
    info->setSpacing(12);
    info->addWidget(top);
    info->addLayout(middle_, 1);

    // --- Buttons ----------------------------------------------------------------------------
    // Not the default button: Return on the page ends nothing. A click or its access key
    // (Alt+V, or the translation's own) ends the week.
    nextWeek_ = new QPushButton(tr("Seuraava &viikko"));
    // Every button has an access key; the menu bar's (both languages') and the week's are
    // left to them.
    QString taken = QStringLiteral("tashf");
    const qsizetype weekKey = nextWeek_->text().indexOf('&');
    if (weekKey >= 0 && weekKey + 1 < nextWeek_->text().size())
        taken += nextWeek_->text()[weekKey + 1].toLower();
    for (const ButtonInfo& b : kButtons) {
        auto* button = new QPushButton(withAccessKey(toQt(b.caption), taken));
        button->setObjectName(b.objectName);
        button->setAutoDefault(false);
        button->setMinimumHeight(std::max(30, button->sizeHint().height()));
        const Button which = b.button;
        connect(button, &QPushButton::clicked, this, [this, which] {
            // The action is copied: it may show another page, which may attach anew.
            const std::function<void()> action = links_[index(which)].action;
            if (action) action();
        });
        links_[index(b.button)].button = button;
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    for (const ButtonGroup& group : kGroups) {
        auto* box = new QGroupBox(toQt(group.title));
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(10, 6, 10, 8);
        layout->setSpacing(6);
        for (Button b : group.buttons)
            layout->addWidget(links_[index(b)].button);
        column->addWidget(box);
    }
    column->addStretch();
    nextWeek_->setObjectName("nextWeekButton");
    nextWeek_->setAutoDefault(false);
    nextWeek_->setMinimumHeight(44);
    nextWeek_->setFont(scaled(base, 1.15, true));
    connect(nextWeek_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(nextWeek_);
    column->addWidget(nextWeek_);

    // Tab goes through the buttons as they stand, group by group, and then to the week's end.
    QWidget* previous = nullptr;
    for (const ButtonGroup& group : kGroups)
        for (Button b : group.buttons) {
            if (previous) setTabOrder(previous, links_[index(b)].button);
            previous = links_[index(b)].button;
        }
    if (previous) setTabOrder(previous, nextWeek_);

    auto* buttons = new QWidget;
    buttons->setLayout(column);
    // Wide enough for the longest caption at any text size.
    int widest = nextWeek_->sizeHint().width();
    for (const Link& link : links_)
        if (link.button) widest = std::max(widest, link.button->sizeHint().width());
    buttons->setFixedWidth(std::max(220, widest + 48));

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(16);
    page->addLayout(info, 1);
    page->addWidget(buttons);

    refreshButtons();
}

// A shorthand for attachAction with an action that shows a page. The name is captured by copy,
// because the click comes long after this call has returned.
void HeadquartersPage::attachPage(Button button, const QString& pageName) {
    attachAction(button, [this, pageName] { host().showPage(pageName); });
}

// Replaces any earlier action of the button. An empty function detaches it, and the refresh then
// disables the button.
void HeadquartersPage::attachAction(Button button, std::function<void()> action) {
    links_[index(button)].action = std::move(action);
    refreshButtons();
}

QPushButton* HeadquartersPage::button(Button button) const {
    return links_[index(button)].button;
}

// The single place that decides which navigation buttons can be used: a button needs an action.
void HeadquartersPage::refreshButtons() {
    for (const Link& link : links_)
        link.button->setEnabled(static_cast<bool>(link.action));
    // Applied after the loop, because the pool needs an action and an open week as well. The flag
    // can take the button away but cannot enable it without an action.
    if (!poolEnabled_) button(Button::Pool)->setEnabled(false);
}

void HeadquartersPage::onShow() {
    const World& w = world();
    if (w.gameRunning() && w.session.currentManager == 1) {
        host().setSaveEnabled(true);
        host().setStatisticsEnabled(true);
    }
    const HeadquartersView view = headquartersView(w);
    static const SeasonHistory kNoHistory;
    const Chart money = headquartersChart(w, history_ ? history_() : kNoHistory);
    moneyChart_->draw(money, font().pointSizeF());
    moneyChart_->setVisible(w.gameRunning());
    nextRaceBox_->setVisible(view.showNextRace);
    drivers_->setVisible(view.showDrivers);
    poolEnabled_ = view.poolEnabled;
    refreshButtons();

    title_->setText(toQt(view.title));
    money_->setText(toQt(view.money));
    motivation_->setText(toQt(view.motivation));
    driverNames_->setText(toQt(view.driverNames));
    driverPoints_->setText(toQt(view.driverPoints));
    nextRace_->setText(toQt(view.nextRace));
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i]->setText(toQt(view.levels[i]));
    for (std::size_t i = 0; i < reliabilities_.size(); ++i)
        reliabilities_[i]->setText(toQt(view.reliabilities[i]));
    warnings_->setText(toQt(view.warnings));
    warningsFrame_->setVisible(!view.warnings.empty());
    placeAdvice(!view.warnings.empty());
    nextWeek_->setEnabled(w.gameRunning());
    showAdvice();
    focusFirstButton();
}

// Below the side's short frames the advice spans both columns, so that each headline reads
// on one line; beside a long list of warnings it keeps to the room under the level table.
void HeadquartersPage::placeAdvice(bool tallSide) {
    if (middle_->indexOf(sideColumn_) >= 0 && tallSide == sideBesideAdvice_) return;
    sideBesideAdvice_ = tallSide;
    middle_->removeWidget(sideColumn_);
    middle_->removeWidget(adviceBox_);
    if (largeText_) {
        middle_->addWidget(sideColumn_, 1, 0);
        middle_->addWidget(adviceBox_, 2, 0);
        middle_->setRowStretch(1, 0);
        middle_->setRowStretch(2, 1);
        return;
    }
    middle_->addWidget(sideColumn_, 0, 1, tallSide ? 2 : 1, 1);
    middle_->addWidget(adviceBox_, 1, 0, 1, tallSide ? 1 : 2);
}

void HeadquartersPage::showAdvice() {
    const World& w = world();
    const int manager = w.session.currentManager;
    const bool on = w.gameRunning() && adviceShown(w, manager);
    adviceBox_->setVisible(on);
    if (!on) return;
    std::vector<Advice> fresh = weeklyAdvice(w, manager);
    // The same list as the page showed last keeps its widgets, read again from its top; only
    // its buttons follow the page's.
    if (adviceScroll_->widget() && fresh == shownAdvice_) {
        for (const auto& [open, target] : adviceButtons_)
            open->setEnabled(button(target)->isEnabled());
        adviceScroll_->verticalScrollBar()->setValue(0);
        return;
    }
    // The list is short and changes from week to week: another list is laid out anew, and a
    // new week's list is read from its top. The old one goes later, for the list may be shown
    // anew from a click on one of its own buttons.
    if (QWidget* old = adviceScroll_->takeWidget()) old->deleteLater();
    adviceButtons_.clear();
    shownAdvice_ = std::move(fresh);
    const std::vector<Advice>& advice = shownAdvice_;
    auto* list = new QWidget;
    list->setObjectName("adviceList");
    auto* grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 1);
    if (advice.empty()) {
        auto* none = named(new QLabel(tr("Tällä viikolla ei ole huomautettavaa.")), "adviceNone");
        grid->addWidget(none, 0, 0);
        grid->setRowStretch(1, 1);
        adviceScroll_->setWidget(list);
        list->setAutoFillBackground(false);  // the frame's own background shows through
        return;
    }
    // Each advice is one short headline beside the button of its page, so that the whole list
    // is read at a glance; the arrow before it (or the tooltip) opens its reason.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (std::size_t i = 0; i < advice.size(); ++i) {
        const Advice& a = advice[i];
        const QString n = QString::number(i);
        // An amount and its unit stay on one line.
        const QString why =
            toQt(a.reason).replace(QStringLiteral(" M€"), QStringLiteral("\u00a0M€"));
        auto* text = new WrappedLabel(toQt(a.text));
        text->setObjectName("adviceText" + n);
        text->setFont(scaled(font(), 1.0, true));
        text->setToolTip(why);
        auto* reason = new WrappedLabel(why);
        reason->setObjectName("adviceReason" + n);
        reason->hide();
        auto* more = new QToolButton;
        more->setObjectName("adviceMore" + n);
        more->setArrowType(Qt::RightArrow);
        more->setAutoRaise(true);
        more->setMaximumHeight(fontMetrics().height() + 4);
        more->setCheckable(true);
        more->setToolTip(tr("Miksi?"));
        more->setAccessibleName(tr("Miksi: %1").arg(toQt(a.text)));
        connect(more, &QToolButton::toggled, reason, [more, reason](bool open) {
            more->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            reason->setVisible(open);
        });
        const Button target = buttonOf(a.page);
        auto* open = new QPushButton(captionOf(target));
        open->setObjectName("adviceButton" + n);
        open->setAutoDefault(false);
        open->setEnabled(button(target)->isEnabled());
        open->setToolTip(why);
        // A flat button no taller than its line, so that a long week's list shows whole.
        open->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 8px; }"));
        open->setMaximumHeight(fontMetrics().height() + 6);
        adviceButtons_.emplace_back(open, target);
        connect(open, &QPushButton::clicked, this, [this, target] {
            const std::function<void()> action = links_[index(target)].action;
            if (action) action();
        });
        grid->addWidget(more, row, 0, Qt::AlignTop);
        grid->addWidget(text, row, 1, Qt::AlignVCenter);
        grid->addWidget(open, row, 2, Qt::AlignTop);
        grid->addWidget(reason, row + 1, 1, 1, 2);
        row += 2;
    }
    grid->setRowStretch(row, 1);
    adviceScroll_->setWidget(list);  // filled first, so that it shows whole
    list->setAutoFillBackground(false);
}

// Searches in the order seen on the page, not in the order of kButtons, so Organisation gets the
// focus if it has an action. With no enabled button the focus stays where it was.
void HeadquartersPage::focusFirstButton() {
    for (const ButtonGroup& group : kGroups)
        for (Button b : group.buttons)
            if (button(b)->isEnabled()) {
                button(b)->setFocus(Qt::OtherFocusReason);
                return;
            }
}

}  // namespace kisapomo
