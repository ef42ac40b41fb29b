#include "season/screens/new_year_page.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <vector>

#include "season/new_year.h"
#include "stats/screens/list_table.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The arrow between a person's skills before and after the change.
const std::string kArrow = "->";

using SkillRow = std::array<std::string, 4>;

// Name, skills before, arrow, skills after. The columns have the same widths in both tables,
// so that the designer's line stands under his drivers'.
QTableWidget* skillTable(const QString& objectName, const QFont& font) {
    const QFontMetrics metrics(font);
    const int skills = metrics.horizontalAdvance("20 20 20 20 20") + 28;
    const int arrow = metrics.horizontalAdvance(toQt(kArrow)) + 36;
    const int name = metrics.horizontalAdvance("Aaaaaaaaaa Bbbbbbbbbbbbbb") + 28;
    QTableWidget* table = listTable({{"", kLeft, false, name},
                                     {"", kLeft, false, skills},
                                     {"", kCentre, false, arrow},
                                     {"", kLeft, true, 0}},
                                    objectName);
    table->setFont(font);
    table->setMinimumWidth(name + 2 * skills + arrow);
    return table;
}

void showSkillRows(QTableWidget& table, const std::vector<SkillRow>& rows) {
    fillList(table, rows);
    fitListHeight(table, static_cast<int>(rows.size()));
    // "Empty below its heading": no frame of an empty table either.
    table.setVisible(!rows.empty());
}

void showVerdict(QLabel& label, const std::string& text) {
    label.setText(toQt(text));
    label.setVisible(!text.empty());
}

}  // namespace

NewYearPage::NewYearPage(ScreenHost& screens, SeasonWeek week)
    : Page(screens), week_(std::move(week)) {
    setFont(scaledFont(font(), 1.05, false));

    introduction_ = textArea("introductionLabel");
    ruleChanges_ = textArea("ruleChangesLabel");
    ruleChanges_->setFont(scaledFont(font(), 1.0, true));
    auto* announcement = new QFrame;
    announcement->setObjectName("announcementFrame");
    announcement->setFrameShape(QFrame::StyledPanel);
    auto* announcementLayout = new QVBoxLayout(announcement);
    announcementLayout->setContentsMargins(14, 10, 14, 10);
    announcementLayout->setSpacing(8);
    announcementLayout->addWidget(introduction_);
    announcementLayout->addWidget(ruleChanges_);

    sponsorWithdrawal_ = textArea("sponsorWithdrawalLabel");
    sponsorPenalty_ = textArea("sponsorPenaltyLabel");
    for (QLabel* verdict : {sponsorWithdrawal_, sponsorPenalty_}) {
        verdict->setFont(scaledFont(font(), 1.0, true));
        verdict->setStyleSheet("QLabel { color: #a00000; }");
    }

    drivers_ = skillTable("driversTable", font());
    designer_ = skillTable("designerTable", font());

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    // With two managers: whose new year this is.
    header_ = new QLabel;
    header_->setObjectName("headerLabel");
    header_->setTextFormat(Qt::PlainText);
    header_->setFont(scaledFont(font(), 1.1, true));
    header_->setAlignment(Qt::AlignRight);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addWidget(header_);
    column->addWidget(announcement);
    column->addWidget(sponsorWithdrawal_);
    column->addWidget(sponsorPenalty_);
    column->addSpacing(6);
    column->addWidget(listHeading("Kuljettajien taidonmuutokset:", "driversHeading"));
    column->addWidget(drivers_);
    column->addSpacing(6);
    column->addWidget(listHeading("Pääinsinöörin taidonmuutokset:", "designerHeading"));
    column->addWidget(designer_);
    column->addStretch(1);
    column->addLayout(buttons);

    auto* columnWidget = new QWidget;
    columnWidget->setLayout(column);
    columnWidget->setMaximumWidth(820);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(24, 20, 24, 20);
    page->addStretch();
    page->addWidget(columnWidget, 100);
    page->addStretch();
}

void NewYearPage::onShow() {
    const NewYearView& view = week_.newYear();
    header_->setText(toQt(view.header));
    header_->setVisible(!view.header.empty());
    introduction_->setText(toQt(view.introduction));
    ruleChanges_->setText(toQt(view.ruleChanges));
    ruleChanges_->setVisible(!view.ruleChanges.empty());
    showVerdict(*sponsorWithdrawal_, view.sponsorWithdrawal);
    showVerdict(*sponsorPenalty_, view.sponsorPenalty);

    std::vector<SkillRow> drivers;
    for (std::size_t i = 0; i < view.driverNames.size(); ++i)
        drivers.push_back({view.driverNames[i], view.driverSkillsBefore.at(i), kArrow,
                           view.driverSkillsAfter.at(i)});
    showSkillRows(*drivers_, drivers);

    std::vector<SkillRow> designer;
    if (view.hasDesigner)
        designer.push_back(
            {view.designerName, view.designerSkillsBefore, kArrow, view.designerSkillsAfter});
    showSkillRows(*designer_, designer);

    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
