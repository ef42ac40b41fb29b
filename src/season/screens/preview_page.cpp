/*
 * Builds the season preview page once, in the constructor, and refills it from the world each time
 * it is shown. Moving the slider hands the team number to showTeam(), which reads a finished set
 * of texts from previewTeam() and copies them to the labels. onShow() has to run before the page
 * means anything, since it sets the slider's range to the number of teams and fills in the first
 * of them.
 */
#include "season/screens/preview_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "season/preview.h"
#include "stats/screens/list_table.h"
#include "world/screens/centred_column.h"

namespace kisapomo {

PreviewPage::PreviewPage(ScreenHost& screens) : Page(screens) {
    // Set before the labels are made, because the scaledFont(font(), ...) calls below start from
    // the page's own font.
    setFont(scaledFont(font(), 1.05, false));

    introduction_ = textArea("introductionLabel");
    auto* broadcast = new QFrame;
    broadcast->setObjectName("broadcastFrame");
    broadcast->setFrameShape(QFrame::StyledPanel);
    auto* broadcastLayout = new QVBoxLayout(broadcast);
    broadcastLayout->setContentsMargins(14, 10, 14, 10);
    broadcastLayout->addWidget(introduction_);

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setObjectName("teamSlider");
    slider_->setAccessibleName(toQt(translate("Common", "Talli")));
    // A range of one step holds until onShow() knows how many teams there are.
    slider_->setRange(1, 1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    // valueChanged also fires when code moves the slider, not just the player, which is why
    // onShow() blocks it while resetting.
    connect(slider_, &QSlider::valueChanged, this, [this](int t) { showTeam(t); });

    components_ = textArea("componentsLabel");
    verdict_ = textArea("verdictLabel");
    verdict_->setFont(scaledFont(font(), 1.0, true));
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(components_);
    left->addWidget(verdict_);
    left->addStretch();

    name_ = textArea("nameLabel");
    name_->setFont(scaledFont(font(), 1.8, true));
    position_ = textArea("positionLabel");
    firstDriver_ = textArea("firstDriverLabel");
    secondDriver_ = textArea("secondDriverLabel");
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(name_);
    right->addWidget(position_);
    right->addWidget(firstDriver_);
    right->addWidget(secondDriver_);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* markCaption = new QLabel(toQt(translate("PreviewPage", "Arvosana tallille on:")));
    markCaption->setObjectName("markCaption");
    markCaption->setFont(scaledFont(font(), 1.2, false));
    mark_ = new QLabel;
    mark_->setObjectName("markLabel");
    mark_->setFont(scaledFont(font(), 2.4, true));

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(markCaption);
    bottom->addSpacing(12);
    bottom->addWidget(mark_);
    bottom->addStretch();
    bottom->addWidget(ok_, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout;
    column->setSpacing(14);
    column->addWidget(broadcast);
    column->addWidget(slider_);
    column->addLayout(columns, 1);
    column->addLayout(bottom);

    layOutCentredColumn(this, column, 900);
}

void PreviewPage::onShow() {
    const World& w = world();
    introduction_->setText(toQt(previewIntroduction(w)));
    {
        // Without the blocker, a slider left at 5 would fire showTeam() from here, and one already
        // at 1 would fire nothing. Blocking the signal and calling showTeam(1) afterwards fills
        // the labels exactly once in both cases.
        const QSignalBlocker quiet(slider_);
        // The lower limit of 1 keeps the range valid, 1..1, when the world holds no teams.
        slider_->setRange(1, std::max(1, w.session.teamCount));
        slider_->setValue(1);
    }
    showTeam(1);
    ok_->setEnabled(w.gameRunning());
}

// Team numbers start at 1, like the slider's values. The introduction is left alone here, as it is
// the same for every team.
void PreviewPage::showTeam(int t) {
    const PreviewTeamView view = previewTeam(world(), t);
    name_->setText(toQt(view.name));
    position_->setText(
        toQt(withArgs(translate("PreviewPage", "Viimekauden sijoitus: %1"), {view.position})));
    components_->setText(toQt(view.components));
    verdict_->setText(toQt(view.verdict));
    firstDriver_->setText(toQt(view.firstDriver));
    secondDriver_->setText(toQt(view.secondDriver));
    mark_->setText(toQt(view.mark));
}

}  // namespace kisapomo
