/*
 * Lays out a page with an introduction on top, the races in a table below it, and a closing text
 * beside an OK button. The constructor builds the widgets once without any broadcast content;
 * onShow then copies the texts and rows from the week's calendar into them. OK ends the step
 * through the host under the page's kName.
 */
#include "stats/screens/calendar_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "stats/screens/list_table.h"
#include "world/screens/centred_column.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

CalendarPage::CalendarPage(ScreenHost& screens, StatsWeek week)
    : Page(screens), week_(std::move(week)) {
    // This comes before the closing text is made, because that one derives its own font from the
    // page's font() as it is by then.
    setFont(scaledFont(font(), 1.05, false));

    introduction_ = textArea("introductionLabel");
    auto* broadcast = new QFrame;
    broadcast->setObjectName("broadcastFrame");
    broadcast->setFrameShape(QFrame::StyledPanel);
    auto* broadcastLayout = new QVBoxLayout(broadcast);
    broadcastLayout->setContentsMargins(14, 10, 14, 10);
    broadcastLayout->addWidget(introduction_);

    // Numbers stand on the right so that their digits line up, names on the left.
    table_ = listTable({{toQt(translate("Common", "Viikko")), kRight, false},
                        {toQt(translate("Common", "Nimi")), kLeft, true},
                        {toQt(translate("Common", "Maa")), kLeft, true},
                        {toQt(translate("Common", "Radan pituus")), kRight, false},
                        {toQt(translate("Common", "Kierroslukumäärä")), kRight, false}},
                       "calendarTable");
    table_->setAccessibleName(toQt(translate("Common", "Kisakalenteri")));

    closing_ = textArea("closingLabel");
    closing_->setFont(scaledFont(font(), 1.0, true));

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(closing_, 1);
    bottom->addSpacing(16);
    bottom->addWidget(ok_, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(broadcast);
    // With stretches of 100 and 1 the table takes nearly all the spare height; the stretch at the
    // end takes what is left once the table can grow no further.
    column->addWidget(table_, 100);
    column->addLayout(bottom);
    column->addStretch(1);

    layOutCentredColumn(this, column, 820);
}

void CalendarPage::onShow() {
    const CalendarBroadcast& view = week_.calendar();
    introduction_->setText(toQt(view.introduction));
    fillList(*table_, view.rows);
    fitListHeight(*table_, 6);
    closing_->setText(toQt(view.closing));
    // Asked anew at each showing, so the button follows the game's state then, not the state when
    // the page was built.
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
