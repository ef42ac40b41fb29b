/*
 * Builds the page on which the current manager sets the grade of each development area, with a
 * slider and a weekly cost per area and a total below them. A slider's move goes into the world
 * first, and the costs are then rewritten from what was stored, so the labels follow the team's
 * record and not the slider. The constructor leaves the sliders without the team's grades; onShow
 * loads them each time the page comes up.
 */
#include "race/screens/development_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "race/development.h"
#include "race/screens/results_table.h"
#include "world/screens/centred_column.h"
#include "world/screens/theme.h"

namespace kisapomo {

using namespace race_pages;

namespace {

// The stored grade of an area as the slider holds it.
int storedGrade(const Team& team, int area) {
    // The fraction is dropped, so a level of 3.7 sits on the slider as 3.
    return static_cast<int>(static_cast<double>(team.devLevel[area]));
}

}  // namespace

DevelopmentPage::DevelopmentPage(ScreenHost& screens) : Page(screens) {
    setFont(scaledFont(font(), 1.1, false));

    auto* title = new QLabel(toQt(translate("Common", "Kehitys")));
    title->setObjectName("titleLabel");
    title->setFont(scaledFont(font(), 1.6, true));

    auto* areas = new QGroupBox;
    areas->setObjectName("areasFrame");
    auto* grid = new QGridLayout(areas);
    grid->setContentsMargins(18, 14, 18, 14);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(14);
    for (int area = 1; area <= kAreas; ++area) {
        // Areas count from 1, the arrays and grid rows from 0: area 7 is index 6.
        const std::size_t i = static_cast<std::size_t>(area - 1);
        auto* caption = new QLabel(toQt(kDevelopmentAreaCaptions[area]));
        caption->setObjectName(QString("areaCaption%1").arg(area));
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QString("areaSlider%1").arg(area));
        caption->setBuddy(slider);
        slider->setRange(1, 10);
        slider->setPageStep(1);
        slider->setSingleStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setMinimumWidth(240);
        auto* cost = new QLabel;
        cost->setObjectName(QString("areaCost%1").arg(area));
        cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cost->setFont(scaledFont(font(), 1.0, true));
        // Room for the grade 10 label is reserved from the start, so the column need not change
        // width while a slider moves. The measure uses the label's own bold font, so setFont has
        // to come before it.
        cost->setMinimumWidth(
            cost->fontMetrics().horizontalAdvance(toQt(developmentCostLabel(10))) + 8);
        // The team is looked up at the time of the move, so one page serves whichever manager is
        // current. The grade must be stored before rewriteCosts, which reads it back from the
        // team; the other way round the labels would lag one move behind.
        connect(slider, &QSlider::valueChanged, this, [this, area](int grade) {
            if (!world().gameRunning()) return;
            setDevelopmentGrade(world(), area, grade);
            rewriteCosts();
        });
        grid->addWidget(caption, area - 1, 0);
        grid->addWidget(slider, area - 1, 1);
        grid->addWidget(cost, area - 1, 2);
        sliders_[i] = slider;
        costs_[i] = cost;
    }
    total_ = new QLabel;
    total_->setObjectName("totalCost");
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setFont(scaledFont(font(), 1.05, true));
    // The areas fill rows 0 to 6, so row kAreas is the first free one below them.
    grid->addWidget(total_, kAreas, 0, 1, 3);
    // Only the slider column has a stretch factor, so spare width goes to the sliders.
    grid->setColumnStretch(1, 1);

    auto* notes = new QFrame;
    notes->setObjectName("notesFrame");
    setThemedStyleSheet(
        notes,
        "QFrame#notesFrame { background: @{#f2f6fb|#2b313a}; border: 1px solid @{#c3d0e0|#556070};"
        " border-radius: 4px; }");
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(14, 10, 14, 10);
    notesLayout->setSpacing(8);
    int n = 0;
    const QString notesTexts[] = {
        tr("Jokainen kehityskohde maksaa joka viikko liukusäätimen vieressä näkyvän summan. Mitä "
           "suurempi panostus, sitä useammin osa kehittyy, mutta kehitystyö voi muuttaa "
           "moottorin, vaihdelaatikon, öljyjen ja elektroniikan luotettavuutta kumpaan suuntaan "
           "tahansa."),
        tr("Heikkoa luotettavuutta ei korjata kehitystyöllä vaan testaamalla. Testaukseen "
           "käytettävän rahan asetat Organisaatio-ruudulla."),
    };
    for (const QString& text : notesTexts) {
        auto* label = makeTextLabel(QString("noteLabel%1").arg(++n));
        label->setText(text);
        label->setFont(font());  // the frame's style sheet does not pass the page's font on
        notesLayout->addWidget(label);
    }

    back_ = new QPushButton(toQt(translate("Common", "Takaisin")));
    back_->setObjectName("backButton");
    back_->setDefault(true);
    back_->setMinimumSize(120, 34);
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back_);

    auto* column = new QVBoxLayout;
    column->setSpacing(14);
    column->addWidget(title);
    column->addWidget(areas);
    column->addWidget(notes);
    column->addLayout(buttons);
    column->addStretch(1);

    layOutCentredColumn(this, column, 760);
}

void DevelopmentPage::onShow() {
    const World& w = world();
    const bool running = w.gameRunning();
    const Team& team = w.team[w.session.currentTeam];
    for (int area = 1; area <= kAreas; ++area) {
        QSlider* s = slider(area);
        // Without the blocker setValue would fire valueChanged and store the grade again. That
        // matters for a stored grade outside the range: the slider turns 0 into 1, and just
        // opening the page would write that 1 to the team.
        const QSignalBlocker quiet(s);
        s->setValue(storedGrade(team, area));
        // Set on each show, since a game may have started or ended since the last one.
        s->setEnabled(running);
    }
    // The blocked signals have not touched the labels, so they are brought up to date here.
    rewriteCosts();
}

// Every label from the grade the team has stored; a grade without a cost leaves its label as
// it was. With no game running the labels are empty.
void DevelopmentPage::rewriteCosts() {
    const World& w = world();
    // The row is looked up before gameRunning is asked, so currentTeam has to be a valid index
    // even with no game.
    const Team& team = w.team[w.session.currentTeam];
    for (int area = 1; area <= kAreas; ++area) {
        if (!w.gameRunning()) {
            costLabel(area)->clear();
            continue;
        }
        const std::string cost = developmentCostLabel(storedGrade(team, area));
        if (!cost.empty()) costLabel(area)->setText(toQt(cost));
    }
    total_->setText(w.gameRunning() ? toQt(developmentTotalLabel(team)) : QString());
}

}  // namespace kisapomo
