/*
 * Shows the news of a new year: an introduction with any rule changes, the sponsor's verdicts, and
 * two tables comparing the skills of the drivers and the designer before and after. The
 * constructor only builds the widgets; onShow() reads the view from week_ and copies it into them
 * each time. Optional texts and tables with nothing to tell are hidden. The OK button hands
 * control back to the host by closing the step.
 */
#include "season/screens/new_year_page.h"

#include <QColor>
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
#include "world/screens/centred_column.h"
#include "world/screens/theme.h"

namespace kisapomo {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// A skill that rose reads green, one that fell red; an unchanged one stays plain.
const QColor kRose(27, 122, 47);
const QColor kFell(179, 38, 30);

// Name and the five skills under their short names. The columns have the same widths in
// both tables, so that the designer's line stands under his drivers'.
QTableWidget* skillTable(const QString& objectName, const QFont& font,
                         const std::array<Text, 6>& shortNames) {
    // Measured in the font the table is given below, so the widths fit the text drawn. A skill
    // column is sized for a change between two two-digit values, and the extra pixels leave a
    // margin, also for the wider bold digits.
    const QFontMetrics metrics(font);
    const int skill = metrics.horizontalAdvance("20 → 20") + 36;
    const int name = metrics.horizontalAdvance("Aaaaaaaaaa Bbbbbbbbbbbbbb") + 28;
    std::vector<ListColumn> columns = {{toQt(translate("Common", "Nimi")), kLeft, false, name}};
    // Entry 0 of shortNames is not used. Skills count from 1, which is also their table column,
    // since the name takes column 0.
    for (int k = 1; k <= 5; ++k)
        columns.push_back({toQt(shortNames[static_cast<std::size_t>(k)]), kCentre, false, skill});
    QTableWidget* table = listTable(columns, objectName);
    table->setFont(font);
    // Equal minimum and maximum pin the width to the columns plus the frame on both sides: a name
    // of 200, skills of 90 and a frame of 1 give 200 + 450 + 2 = 652.
    table->setMinimumWidth(name + 5 * skill + 2 * table->frameWidth());
    table->setMaximumWidth(name + 5 * skill + 2 * table->frameWidth());
    return table;
}

// One person's skills on both sides of the change. Both rows are read at 1 to 5, and the same
// index means the same skill in each.
struct SkillLine {
    std::string name;
    Rows<int, 5> before{};
    Rows<int, 5> after{};
};

// One line a person: his name, then each skill as "17 → 15" when it changed (coloured up
// or down), else the one value.
void showSkillRows(QTableWidget& table, const std::vector<SkillLine>& lines) {
    // Drops the cells of an earlier showing together with their colours and bold type, which would
    // otherwise be at risk of lingering on skills that have not changed this time.
    table.clearContents();
    table.setRowCount(static_cast<int>(lines.size()));
    QFont bold = table.font();
    bold.setBold(true);
    for (int r = 0; r < table.rowCount(); ++r) {
        const SkillLine& line = lines[static_cast<std::size_t>(r)];
        fillListRow(table, r, 0, line.name);
        for (int k = 1; k <= 5; ++k) {
            const int was = line.before[static_cast<std::size_t>(k)];
            const int now = line.after[static_cast<std::size_t>(k)];
            const std::string text = was == now ? std::to_string(now)
                                                : std::to_string(was) + " → " + std::to_string(now);
            fillListRow(table, r, k, text);
            // Only changed cells get past here; the others keep the table's plain font and colour.
            if (was == now) continue;
            // fillListRow() has just filled this cell, so the item is fetched after that call.
            QTableWidgetItem* item = table.item(r, k);
            item->setForeground(now > was ? kRose : kFell);
            item->setFont(bold);
        }
    }
    // Waits until all cells are filled, because the row heights follow their contents, bold ones
    // included.
    table.resizeRowsToContents();
    fitListHeight(table, static_cast<int>(lines.size()));
    // "Empty below its heading": no frame of an empty table either.
    table.setVisible(!lines.empty());
}

// A hidden label takes no room in the layout, so a verdict that was not given leaves no gap.
void showVerdict(QLabel& label, const std::string& text) {
    label.setText(toQt(text));
    label.setVisible(!text.empty());
}

}  // namespace

NewYearPage::NewYearPage(ScreenHost& screens, SeasonWeek week)
    : Page(screens), week_(std::move(week)) {
    // Set first: the fonts below are multiples of it, and both tables measure their columns in it.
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
    // The factor 1.0 keeps the page's size and changes only the weight. Both labels stay in the
    // layout, and onShow() decides which of them is seen.
    for (QLabel* verdict : {sponsorWithdrawal_, sponsorPenalty_}) {
        verdict->setFont(scaledFont(font(), 1.0, true));
        setThemedStyleSheet(verdict, "QLabel { color: @warning; }");
    }

    drivers_ = skillTable("driversTable", font(), kDriverSkillShortNames);
    designer_ = skillTable("designerTable", font(), kDesignerSkillShortNames);
    drivers_->setAccessibleName(toQt(translate("Common", "Kuljettajat")));
    designer_->setAccessibleName(toQt(translate("NewYearPage", "Pääsuunnittelija")));

    title_ = new QLabel;
    title_->setObjectName("titleLabel");
    // The text comes from the view and is shown as written; a "<" in it does not turn the label
    // into rich text.
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(scaledFont(font(), 1.5, true));

    ok_ = new QPushButton("OK");
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    // The page does not choose what follows; it only tells the host that this step is done.
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);

    // With two managers: whose new year this is.
    header_ = new QLabel;
    header_->setObjectName("headerLabel");
    header_->setTextFormat(Qt::PlainText);
    header_->setFont(scaledFont(font(), 1.1, true));
    header_->setAlignment(Qt::AlignRight);

    auto* top = new QHBoxLayout;
    // The title's stretch pushes the header to the right edge, and the bottom alignment sets the
    // smaller header level with the foot of the title.
    top->addWidget(title_, 1);
    top->addWidget(header_, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(announcement);
    column->addWidget(sponsorWithdrawal_);
    column->addWidget(sponsorPenalty_);
    column->addSpacing(6);
    column->addWidget(listHeading(toQt(translate("NewYearPage", "Kuljettajien taidonmuutokset:")),
                                  "driversHeading"));
    column->addWidget(drivers_, 0, Qt::AlignLeft);
    column->addSpacing(6);
    column->addWidget(listHeading(toQt(translate("NewYearPage", "Pääinsinöörin taidonmuutokset:")),
                                  "designerHeading"));
    column->addWidget(designer_, 0, Qt::AlignLeft);
    // Spare height gathers here, which keeps the tables together at the top and the button at the
    // bottom.
    column->addStretch(1);
    column->addLayout(buttons);

    layOutCentredColumn(this, column, 820);
}

// Every text, line and visibility is set again on each showing, so nothing of an earlier view
// remains.
void NewYearPage::onShow() {
    const NewYearView& view = week_.newYear();
    title_->setText(toQt(view.title));
    header_->setText(toQt(view.header));
    // An empty header hides the label, and the title then has the row to itself.
    header_->setVisible(!view.header.empty());
    introduction_->setText(toQt(view.introduction));
    ruleChanges_->setText(toQt(view.ruleChanges));
    ruleChanges_->setVisible(!view.ruleChanges.empty());
    showVerdict(*sponsorWithdrawal_, view.sponsorWithdrawal);
    showVerdict(*sponsorPenalty_, view.sponsorPenalty);

    // The names set the number of lines, so each name needs its values at the same index in both
    // skill lists.
    std::vector<SkillLine> drivers;
    for (std::size_t i = 0; i < view.driverNames.size(); ++i)
        drivers.push_back({view.driverNames[i], view.driverSkillValuesBefore.at(i),
                           view.driverSkillValuesAfter.at(i)});
    showSkillRows(*drivers_, drivers);

    // At most one line. Without a designer the list stays empty and showSkillRows() hides the
    // table, while its heading remains.
    std::vector<SkillLine> designer;
    if (view.hasDesigner)
        designer.push_back(
            {view.designerName, view.designerSkillValuesBefore, view.designerSkillValuesAfter});
    showSkillRows(*designer_, designer);

    // With no game running there is no step to close, so the button is disabled.
    ok_->setEnabled(world().gameRunning());
}

}  // namespace kisapomo
