/*
 * Shows one team at a time, picked with a slider, from the view otherTeamView makes of the world.
 * The constructor lays out the labels and four driver cards once, without a team's data; onShow
 * fits the slider to the game and shows the first team, and a later move of the slider arrives
 * through valueChanged. Both paths end in showTeam, which rewrites the texts in place and shows
 * the cards of the seats taken. It reaches the widgets through identity_, records_ and boxes_, so
 * the constructor has to fill these before showTeam first runs.
 */
#include "stats/screens/other_teams_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "stats/information.h"
#include "stats/screens/list_table.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

// Plain text keeps a name that happens to hold something like "<b>" from being read as markup. The
// label starts without a parent; the layout it is put into gives it one.
QLabel* valueLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(scaledFont(label->font(), 1.0, true));
    return label;
}

QLabel* captionLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A Field holds its caption at 0 and its value at 1. Both labels must exist already, as neither
// pointer is checked.
void setLine(QLabel* caption, QLabel* value, const Field& field) {
    caption->setText(toQt(field[0]));
    value->setText(toQt(field[1]));
}

}  // namespace

OtherTeamsPage::OtherTeamsPage(ScreenHost& screens) : Page(screens) {
    setFont(scaledFont(font(), 1.05, false));

    auto* intro = textArea("introLabel");
    intro->setText(toQt(kOtherTeamsIntroduction));

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setObjectName("teamSlider");
    slider_->setAccessibleName(toQt(translate("Common", "Talli")));
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setMinimumWidth(260);
    sliderValue_ = valueLabel("teamNumberLabel");
    sliderValue_->setMinimumWidth(30);
    // Nothing further down in the constructor changes the slider's range or value, so showTeam
    // does not run before the labels and cards it writes to are made.
    connect(slider_, &QSlider::valueChanged, this, [this](int team) { showTeam(team); });
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(10);
    sliderRow->addWidget(new QLabel(toQt(kTeamSliderCaption)));
    sliderRow->addWidget(slider_);
    sliderRow->addWidget(sliderValue_);
    sliderRow->addStretch();

    // --- The team -------------------------------------------------------------------------
    auto* teamBox = new QGroupBox(toQt(translate("Common", "Talli")));
    teamBox->setObjectName("teamFrame");
    auto* teamGrid = new QGridLayout(teamBox);
    teamGrid->setContentsMargins(14, 12, 14, 12);
    teamGrid->setHorizontalSpacing(12);
    teamGrid->setVerticalSpacing(5);
    int row = 0;
    for (int i = 0; i < kIdentityFields; ++i, ++row) {
        const QString n = QString::number(i + 1);
        identity_[static_cast<std::size_t>(i)] = {captionLabel("identityCaption" + n),
                                                  valueLabel("identityValue" + n)};
        teamGrid->addWidget(identity_[static_cast<std::size_t>(i)].caption, row, 0);
        teamGrid->addWidget(identity_[static_cast<std::size_t>(i)].value, row, 1);
    }
    // With seven identity fields in rows 0 to 6, row 7 is an empty gap and the records take rows 8
    // to 14. The loop above leaves row at 7, and the increment here steps past the gap.
    teamGrid->setRowMinimumHeight(row++, 10);
    for (int i = 0; i < kRecordFields; ++i, ++row) {
        const QString n = QString::number(i + 1);
        records_[static_cast<std::size_t>(i)] = {captionLabel("recordCaption" + n),
                                                 valueLabel("recordValue" + n)};
        teamGrid->addWidget(records_[static_cast<std::size_t>(i)].caption, row, 0);
        teamGrid->addWidget(records_[static_cast<std::size_t>(i)].value, row, 1);
    }
    teamGrid->setColumnStretch(1, 1);
    // By now row is one past the last record, so the stretch goes to an empty row, which takes the
    // spare height and keeps the lines together at the top.
    teamGrid->setRowStretch(row, 1);
    // The team's frame and the driver cards share the width by their stretch alone, not by
    // the lengths of this team's names, so that the cards stand still from team to team.
    QSizePolicy byStretch(QSizePolicy::Ignored, QSizePolicy::Preferred);
    teamBox->setSizePolicy(byStretch);
    // The Ignored policy leaves the names' lengths out of the width, so this minimum is what keeps
    // the frame readable: 330 at text scale 1.0, 495 at 1.5.
    teamBox->setMinimumWidth(static_cast<int>(330 * textScale()));

    // --- The four seats -------------------------------------------------------------------
    const std::array<std::string, 3> headings = driverBoxHeadings();
    // With large texts the team's frame goes above the seats, and the page scrolls down.
    const bool large = textScale() > 1.4;
    auto* seats = new QGridLayout;
    seats->setSpacing(12);
    for (int s = 0; s < 4; ++s) {
        const QString n = QString::number(s + 1);
        Box& box = boxes_[static_cast<std::size_t>(s)];
        box.frame = new QGroupBox;
        box.frame->setObjectName("driverBox" + n);
        auto* grid = new QGridLayout(box.frame);
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(3);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(new QLabel(toQt(headings[static_cast<std::size_t>(c)])), 0, c);
        box.name = valueLabel("driverName" + n);
        box.nationality = valueLabel("driverNationality" + n);
        box.age = valueLabel("driverAge" + n);
        grid->addWidget(box.name, 1, 0);
        grid->addWidget(box.nationality, 1, 1);
        grid->addWidget(box.age, 1, 2);
        grid->setRowMinimumHeight(2, 6);
        // Row 0 holds the headings, row 1 the driver and row 2 a gap, hence 3 + k. The value spans
        // the last two columns, as a record has no third part.
        for (int k = 0; k < kDriverRecords; ++k) {
            const QString name = n + "_" + QString::number(k + 1);
            Line& line = box.records[static_cast<std::size_t>(k)];
            line = {captionLabel("driverRecordCaption" + name),
                    valueLabel("driverRecordValue" + name)};
            grid->addWidget(line.caption, 3 + k, 0);
            grid->addWidget(line.value, 3 + k, 1, 1, 2);
        }
        grid->setColumnStretch(0, 2);
        grid->setColumnStretch(1, 1);
        // An empty seat keeps its card's room: the others do not move.
        QSizePolicy card(QSizePolicy::Ignored, QSizePolicy::Preferred);
        card.setRetainSizeWhenHidden(true);
        box.frame->setSizePolicy(card);
        // Two cards side by side fit the page's width at the largest text as well.
        box.frame->setMinimumWidth(static_cast<int>((large ? 280 : 300) * textScale()));
        // Seats fill the grid by rows: s = 0 and 1 go to the upper row, 2 and 3 to the lower. Slot
        // 4 is thus the lower right card.
        seats->addWidget(box.frame, s / 2, s % 2, Qt::AlignTop);
        box.frame->hide();
    }
    seats->setColumnStretch(0, 1);
    seats->setColumnStretch(1, 1);
    seats->setRowStretch(2, 1);  // the cards close together at the top, the room below them

    auto* note = new QLabel(toQt(kSeasonNote));
    note->setObjectName("seasonNoteLabel");

    // One box layout serves both arrangements, since only its direction differs. The stretches 2
    // and 5 divide the width when the parts stand side by side.
    auto* body = new QBoxLayout(large ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    body->setSpacing(16);
    body->addWidget(teamBox, 2);
    body->addLayout(seats, 5);

    back_ = new QPushButton(toQt(translate("Common", "Takaisin")));
    back_->setObjectName("backButton");
    back_->setDefault(true);
    back_->setMinimumSize(120, 34);
    connect(back_, &QPushButton::clicked, this, [this] { host().showCurrentStep(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note);
    bottom->addStretch();
    bottom->addWidget(back_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 18, 24, 18);
    page->setSpacing(12);
    page->addWidget(intro);
    page->addLayout(sliderRow);
    page->addLayout(body, 1);
    page->addLayout(bottom);
}

void OtherTeamsPage::onShow() {
    // The count is held between 0 and kTeamRows, so the slider cannot offer a team beyond the
    // table whatever the session says.
    const int teams = std::clamp(world().session.teamCount, 0, kTeamRows);
    {
        // Setting the range and value could emit valueChanged and fill the page an extra time;
        // when the value is 1 already, nothing would be emitted at all. The signals are therefore
        // blocked and showTeam is called once below.
        const QSignalBlocker block(slider_);
        // With no teams the upper end is still 1, so the range is not turned around; the slider is
        // then disabled, as it is for a single team.
        slider_->setRange(1, std::max(teams, 1));
        slider_->setValue(1);
    }
    slider_->setEnabled(world().gameRunning() && teams > 1);
    // Team 0 stands for no team while no game runs.
    showTeam(world().gameRunning() ? 1 : 0);
}

void OtherTeamsPage::showTeam(int team) {
    const OtherTeamView view = otherTeamView(world(), team);
    sliderValue_->setText(view.team > 0 ? QString::number(view.team) : QString());
    // The shorter of the two lengths ends the loop, so neither side is read past its end. The same
    // holds for the records here and on the cards.
    for (std::size_t i = 0; i < identity_.size() && i < view.identity.size(); ++i)
        setLine(identity_[i].caption, identity_[i].value, view.identity[i]);
    for (std::size_t i = 0; i < records_.size() && i < view.records.size(); ++i)
        setLine(records_[i].caption, records_[i].value, view.records[i]);

    // Cards are hidden first because the view lists drivers, not empty seats: going from a team
    // with four drivers to one with two must not leave the earlier team's cards on show.
    for (Box& box : boxes_)
        box.frame->hide();
    for (const DriverBox& driver : view.drivers) {
        // Slots count from 1 and boxes_ from 0. A slot outside 1 to 4 has no card, and the check
        // keeps it from indexing past the array.
        if (driver.slot < 1 || driver.slot > 4) continue;
        Box& box = boxes_[static_cast<std::size_t>(driver.slot - 1)];
        box.frame->setTitle(toQt(driver.title));
        box.name->setText(toQt(driver.name));
        box.nationality->setText(toQt(driver.nationality));
        box.age->setText(toQt(driver.age));
        for (std::size_t k = 0; k < box.records.size() && k < driver.records.size(); ++k)
            setLine(box.records[k].caption, box.records[k].value, driver.records[k]);
        box.frame->show();
    }
}

}  // namespace kisapomo
